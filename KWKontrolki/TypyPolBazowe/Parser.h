// TKWParser: the streaming tokeniser of the text form and the base of the JSON
// and XML tokenisers (ParserJSON.h, ParserXML.h).
//
// A parser reads 8-bit input from a stream it does not own, from the stream's
// position at construction on, one token at a time. Besides asking that
// position (0 when the stream cannot tell) it only calls Read, never Seek or
// Size, so pipes, inflating streams and endless sources work.
// The buffer keeps just the current token and what was read after it, and
// grows only as far as one token needs; a token longer than
// TUstawieniaParserow::MaksymalnaDlugoscTokenu raises instead. Every byte
// counts as data, NUL included: the end of the input is where Read gives 0.
//
// Malformed input raises EKWParserError "<text> w linii <n> na pozycji <k>",
// n being the line of the current token's first byte and k its distance from
// the line feed before it (1 for the first byte of a line). The parser then
// stays on the token that failed: every further read raises the same error.
// A parser is not thread safe.
//
// A reader walks the tokens and checks each as it goes:
//
//   TKWParser parser(strumien);          // stands on the first token
//   parser.CheckTokenSymbol("object");
//   parser.NextToken();
//   parser.CheckToken(tkSymbol);
//   const RawByteString klasa = parser.TokenString();
#pragma once

#include "KWKontrolki/TypyPolBazowe/ParserBledy.h"
#include "platforma/Extended.h"
#include "platforma/KodowanieZnakow.h"
#include "platforma/Strumienie.h"

#include <QByteArrayView>
#include <QString>

#include <concepts>
#include <cstdint>
#include <memory>

namespace kw {

// Token kinds, as the single byte Token() gives. Any other value is the
// punctuation byte itself ("=", "{", "<" ...).
inline constexpr char tkKoniec = 0;       // end of input
inline constexpr char tkSymbol = 1;       // name or bare word
inline constexpr char tkTekst = 2;        // byte string
inline constexpr char tkCalkowita = 3;    // integer: decimal or "$" hexadecimal
inline constexpr char tkUlamkowa = 4;     // float
inline constexpr char tkTekstUnicode = 5; // string of UTF-8 bytes
// Only for CheckToken: an integer that must fit 64 bits.
inline constexpr char tkCalkowita64 = 6;

// Process-wide settings of the tokenisers, taken when a parser is made.
struct TUstawieniaParserow
{
    // The buffer's first size; it doubles while one token fills most of it.
    qint64 RozmiarBufora = 0x20000;
    // The longest token in bytes: the string capacity of the stored forms.
    qint64 MaksymalnaDlugoscTokenu = 0x3FFFFFFF;
};

TUstawieniaParserow UstawieniaParserow();
// For start-up and tests; parsers already made keep what they took.
void UstawUstawieniaParserow(const TUstawieniaParserow& p_Ustawienia);

// For tests: settings for the lifetime of the object.
class TTymczasoweUstawieniaParserow
{
public:
    explicit TTymczasoweUstawieniaParserow(const TUstawieniaParserow& p_Ustawienia);
    ~TTymczasoweUstawieniaParserow();
    TTymczasoweUstawieniaParserow(const TTymczasoweUstawieniaParserow&) = delete;
    TTymczasoweUstawieniaParserow& operator=(const TTymczasoweUstawieniaParserow&) = delete;

private:
    TUstawieniaParserow FPoprzednie;
};

class TKWParser
{
public:
    // Reads the first token; raises EKWParserError when it is malformed.
    explicit TKWParser(TStream& p_Stream);
    virtual ~TKWParser();
    TKWParser(const TKWParser&) = delete;
    TKWParser& operator=(const TKWParser&) = delete;

    // Forgets what was buffered and starts again at line 1 from where the
    // stream now stands, reading the first token.
    void Reset();
    // Moves to the next token and returns its kind.
    char NextToken();

    char Token() const noexcept { return FToken; }
    // The byte right after the current token, taken raw as the token (blanks
    // included; a byte below 6 then reads as a kind code). Raises
    // "Nieoczekiwany koniec pliku" at the end of the input.
    char ReadNextChar();
    // The raw bytes from right after the current token up to the delimiter,
    // which is consumed; they become the current token (a byte string).
    // Raises "Nieoczekiwany koniec pliku" when the delimiter never comes.
    RawByteString ReadTextUpTo(QByteArrayView p_Ogranicznik);
    // As ReadTextUpTo, keeping nothing (any length may be skipped); the
    // current token is then empty.
    void SkipTextUpTo(QByteArrayView p_Ogranicznik);

    // The token's bytes: a string's decoded text, a symbol's or number's
    // spelling, a punctuation byte; nothing at the end of the input.
    RawByteString TokenString() const;
    // The same bytes in place, valid until the parser moves on.
    QByteArrayView TokenStringView() const noexcept;
    qint64 TokenStringLength() const noexcept { return FStringPtr - FTekstPtr; }
    // The current token is the symbol (compared ignoring ASCII case).
    bool TokenSymbolIs(QByteArrayView p_Symbol) const;
    // An integer token, or a string that reads as one or is "T"/"N" (true and
    // false) as 1/0; otherwise "Spodziewana liczba całkowita".
    std::int64_t TokenInt() const;
    // The token's text as a float with "." for the decimal point (the class
    // registry's settings); "Spodziewana liczba ułamkowa" when it is none.
    double StringToFloat() const;
    Extended StringToExtended() const;
    // Pairs of hexadecimal digits of the token's text, written to p_Cel as
    // bytes; "Nieprawidłowa wartość binarna" for anything else.
    void HexToBinary(TStream& p_Cel) const;
    // The stream offset of the current token's first byte (counted from the
    // parser's start when the stream cannot tell its position).
    qint64 SourcePos() const noexcept { return FPozycjaTokenu; }
    // The 1-based line the scanner has reached.
    qint64 SourceLine() const noexcept { return FSourceLine; }

    // Accepts the current token as the kind, or raises:
    //   tkSymbol                  "Spodziewany identyfikator"
    //   tkTekst, tkTekstUnicode   "Spodziewany tekst" (the same kind only)
    //   tkCalkowita               an integer, or a string that reads as a 32-bit
    //                             integer or is "T"/"N": "Spodziewana liczba całkowita"
    //   tkCalkowita64             the same with 64 bits
    //   tkUlamkowa                a float, an integer or a byte string:
    //                             "Spodziewana liczba ułamkowa"
    //   punctuation c             "Spodziewany znak #<code>" and " ('c')" when printable
    void CheckToken(char p_Rodzaj) const;
    // "Spodziewany symbol <s>" unless TokenSymbolIs(p_Symbol).
    void CheckTokenSymbol(QByteArrayView p_Symbol) const;

    // Raises EKWParserError: the message, then the current token's line and position.
    [[noreturn]] void Error(const QString& p_Komunikat) const;
    // The same for a "%1"-style mask (the model's messages) and its arguments.
    template <typename... TArgumenty>
    [[noreturn]] void ErrorFmt(const char* p_Maska, const TArgumenty&... p_Argumenty) const
    {
        Error(QString::fromUtf8(p_Maska).arg(Argument(p_Argumenty)...));
    }

protected:
    // For the tokenisers derived from this one: their constructors call Reset
    // themselves, once their own NextToken is in place.
    struct TBezPierwszegoTokenu
    {
    };
    TKWParser(TStream& p_Stream, TBezPierwszegoTokenu);

    // One token from the scan position P on; every tokeniser has its own.
    virtual char SkanujToken();

    // Scanning. P is the scan position in the buffer; the buffer may move and
    // refill under any call that looks at a byte, so positions kept across
    // such calls live in P, S, Pocz or the token's own members.
    // The byte at P + p_Dalej, or -1 past the end of the input.
    int Podejrzyj(qint64 p_Dalej = 0);
    // Past the byte at P (already looked at), counting a line feed.
    void Przesun();
    void PominOdstepy();
    // The token begins at P.
    void ZacznijToken();
    // The token ends at P; its text is its bytes, or [p_Od, p_Do) of the buffer.
    char ZakonczToken(char p_Rodzaj);
    char ZakonczTekst(char p_Rodzaj, qint64 p_Od, qint64 p_Do);
    // At a digit, or "-" and a digit: an integer or a float. The XML form also
    // takes "," as the decimal mark.
    char SkanujLiczbe(bool p_PrzecinekDziesietny);
    // At "$" and a hexadecimal digit.
    char SkanujSzesnastkowa();
    // A malformed token: the error, from then on raised by every read.
    [[noreturn]] void BladSkanowania(const QString& p_Komunikat);
    [[noreturn]] void BladSkanowania(const char* p_Komunikat);
    // The last byte of the token before the current one (0 at the start).
    char OstatniBajt() const noexcept { return FOstatniBajt; }
    // StringToFloat reads "," as the decimal point too.
    void UstawPrzecinekDziesietny(bool p_Przecinek) noexcept { FPrzecinekDziesietny = p_Przecinek; }

    qint64 P = 0;
    qint64 S = 0;
    qint64 Pocz = 0;

private:
    static QString Argument(const QString& p_Tekst) { return p_Tekst; }
    static QString Argument(const char* p_Tekst) { return QString::fromUtf8(p_Tekst); }
    static QString Argument(QByteArrayView p_Tekst) { return PolskiAnsiNaUnicode(p_Tekst); }
    template <std::integral T> static QString Argument(T p_Liczba) { return QString::number(p_Liczba); }

    // Moves the bytes still in use to the buffer's start and reads more;
    // false at the end of the input.
    bool Doczytaj();
    void PowiekszBufor();
    void SprawdzDlugoscTokenu();
    void PowtorzBlad() const;
    void SzukajOgranicznika(QByteArrayView p_Ogranicznik, bool p_Zachowaj);
    // The text form's strings: adjacent quoted pieces and "#" codes.
    char SkanujTekst();
    void SkanujKawalekWCudzyslowie(char p_Cudzyslow);
    void SkanujKodZnaku();
    // A string token that reads as an integer, or "T"/"N".
    template <typename T> bool LiczbaZTekstu(T& p_Wynik) const;
    QString TekstLiczby() const;

    TStream& FStream;
    const TUstawieniaParserow FUstawienia;
    std::unique_ptr<char[]> FBuffer;
    qint64 ActualBufLength = 0;
    // Stream offset of FBuffer[0].
    qint64 FOrigin = 0;
    // Loaded bytes end here; a NUL follows.
    qint64 FBufEnd = 0;
    bool EndOfFile = false;
    // End of the current token: the next scan starts here.
    qint64 FSourcePtr = 0;
    qint64 FTokenPtr = 0;
    // The token's text: [FTekstPtr, FStringPtr).
    qint64 FTekstPtr = 0;
    qint64 FStringPtr = 0;
    char FToken = tkKoniec;
    char FOstatniBajt = 0;
    bool FPrzecinekDziesietny = false;

    qint64 FSourceLine = 1;
    // Stream offset of the last line feed passed (one before the start when none).
    qint64 FKoniecLinii = -1;
    // Where the current token starts, for SourcePos and the error texts.
    qint64 FPozycjaTokenu = 0;
    qint64 FLiniaTokenu = 1;
    qint64 FKoniecLiniiTokenu = -1;
    // The message of a malformed token, once one was met.
    QString FBladSkanowania;
};

} // namespace kw
