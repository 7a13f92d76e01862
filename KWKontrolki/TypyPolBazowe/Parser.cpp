/*
 * Cuts a byte stream into tokens and converts or checks the current one. NextToken goes through
 * the virtual SkanujToken, which skips blanks, marks the start with ZacznijToken and picks a
 * scanner from the next one or two bytes. The scanners look with Podejrzyj, step with Przesun and
 * end in ZakonczTekst, which sets the kind and text range that the conversions and checks read
 * without moving on. Podejrzyj may refill through Doczytaj, which shifts or replaces the buffer,
 * so positions are indices held in members. A scanning error is stored and raised again by later
 * reads until Reset.
 */
#include "KWKontrolki/TypyPolBazowe/Parser.h"

#include "KWKontrolki/TypyPolBazowe/KomunikatyModelu.h"
#include "KWKontrolki/TypyPolBazowe/ParserZnaki.h"
#include "KWKontrolki/TypyPolBazowe/UstawieniaJadra.h"
#include "platforma/KonwersjeLiczb.h"

#include <algorithm>
#include <cstring>
#include <mutex>

namespace kw {

using namespace ParserZnaki;

namespace {

// Room past the token limit for the bytes a scanner looks ahead.
constexpr qint64 ZapasBufora = 64;
// Even this size leaves Doczytaj room to read: with 12 bytes kept it does not grow and 16 - 1 - 12
// = 3 are free, and with 13 it grows first.
constexpr qint64 NajmniejszyBufor = 16;

std::mutex& BlokadaUstawien()
{
    static std::mutex blokada;
    return blokada;
}

TUstawieniaParserow& UstawieniaProcesu()
{
    static TUstawieniaParserow ustawienia;
    return ustawienia;
}

QString Komunikat(const char* p_Tekst)
{
    return QString::fromUtf8(p_Tekst);
}

// The registry's settings with "." as the decimal point, whatever they hold.
const TFormatSettings& UstawieniaLiczb()
{
    // Copied once, on first use: later changes to UstawieniaJadra() do not reach the float
    // conversions.
    static const TFormatSettings ustawienia = [] {
        TFormatSettings u = UstawieniaJadra();
        u.DecimalSeparator = u'.';
        return u;
    }();
    return ustawienia;
}

// Only a text of exactly one byte counts, compared with case. p_Wartosc is left untouched when the
// result is false.
bool JestLiteraLogiczna(QByteArrayView p_Tekst, bool& p_Wartosc)
{
    if (p_Tekst.size() != 1)
        return false;
    if (p_Tekst.front() == KomunikatyModelu::Tak[0])
        p_Wartosc = true;
    else if (p_Tekst.front() == KomunikatyModelu::Nie[0])
        p_Wartosc = false;
    else
        return false;
    return true;
}

// A stream that cannot tell its position is read from "0" on.
qint64 PozycjaStrumienia(const TStream& p_Strumien)
{
    try {
        return std::max<qint64>(p_Strumien.Position(), 0);
    } catch (const EStreamError&) {
        return 0;
    }
}

bool JestTekstem(char p_Rodzaj)
{
    return p_Rodzaj == tkTekst || p_Rodzaj == tkTekstUnicode;
}

} // namespace

TUstawieniaParserow UstawieniaParserow()
{
    const std::lock_guard blokada(BlokadaUstawien());
    return UstawieniaProcesu();
}

void UstawUstawieniaParserow(const TUstawieniaParserow& p_Ustawienia)
{
    const std::lock_guard blokada(BlokadaUstawien());
    // The raw value and its clamped length are both written under one lock, so no reader sees the
    // unclamped one. RozmiarBufora is stored as given; each parser clamps it in its constructor.
    UstawieniaProcesu() = p_Ustawienia;
    // Beyond this the buffer arithmetic would overflow; no stored form comes near it.
    UstawieniaProcesu().MaksymalnaDlugoscTokenu =
        std::clamp<qint64>(p_Ustawienia.MaksymalnaDlugoscTokenu, 1, qint64(1) << 40);
}

// Saves the settings in force and puts them back at the end, so nested objects must end in reverse
// order for the outermost values to return.
TTymczasoweUstawieniaParserow::TTymczasoweUstawieniaParserow(const TUstawieniaParserow& p_Ustawienia)
    : FPoprzednie(UstawieniaParserow())
{
    UstawUstawieniaParserow(p_Ustawienia);
}

TTymczasoweUstawieniaParserow::~TTymczasoweUstawieniaParserow()
{
    UstawUstawieniaParserow(FPoprzednie);
}

// --- construction ------------------------------------------------------------------------

TKWParser::TKWParser(TStream& p_Stream) : TKWParser(p_Stream, TBezPierwszegoTokenu{})
{
    // A virtual call made here reaches this class's SkanujToken, even when a derived object is
    // being built. That is why derived tokenisers use the other constructor and call Reset from
    // their own.
    Reset();
}

TKWParser::TKWParser(TStream& p_Stream, TBezPierwszegoTokenu)
    : FStream(p_Stream), FUstawienia(UstawieniaParserow())
{
    // The stored limit is at least 1, so this is at least 1 + 64 = 65 and the bounds of the clamp
    // below stay in order.
    const qint64 najwiekszy = FUstawienia.MaksymalnaDlugoscTokenu + ZapasBufora;
    ActualBufLength = std::clamp(FUstawienia.RozmiarBufora, NajmniejszyBufor, najwiekszy);
    FBuffer = std::make_unique_for_overwrite<char[]>(std::size_t(ActualBufLength));
}

TKWParser::~TKWParser() = default;

void TKWParser::Reset()
{
    // The stream is not moved back: bytes read ahead into the buffer are lost, and scanning
    // resumes where the last Read left off.
    FOrigin = PozycjaStrumienia(FStream);
    FBufEnd = 0;
    FBuffer[0] = 0;
    EndOfFile = false;
    P = S = Pocz = 0;
    FSourcePtr = FTokenPtr = FTekstPtr = FStringPtr = 0;
    FToken = tkKoniec;
    FOstatniBajt = 0;
    FSourceLine = 1;
    // As if a line feed stood just before the start, so the first byte gets position FOrigin -
    // (FOrigin - 1) = 1.
    FKoniecLinii = FOrigin - 1;
    FBladSkanowania.clear();
    ZacznijToken();
    NextToken();
}

// --- the buffer --------------------------------------------------------------------------

bool TKWParser::Doczytaj()
{
    if (EndOfFile)
        return false;
    SprawdzDlugoscTokenu();
    // Everything before the token is done with; the positions move with the bytes.
    const qint64 zachowaj = FTokenPtr;
    if (zachowaj > 0) {
        std::memmove(FBuffer.get(), FBuffer.get() + zachowaj, std::size_t(FBufEnd - zachowaj));
        FOrigin += zachowaj;
        FBufEnd -= zachowaj;
        // Positions may lie before the kept bytes, such as the previous token's text while blanks
        // are skipped; these stop at 0 instead of going negative.
        for (qint64* pozycja : {&P, &S, &Pocz, &FSourcePtr, &FTokenPtr, &FTekstPtr, &FStringPtr})
            *pozycja = std::max<qint64>(*pozycja - zachowaj, 0);
    }
    // Measured after the move, so only a long current token or its look-ahead makes the buffer
    // grow. With 131072 bytes the threshold is 131072 / 5 * 4 = 104856.
    if (FBufEnd > ActualBufLength / 5 * 4)
        PowiekszBufor();
    // One byte is held back for the NUL written after the data. No room is left only when the
    // buffer has reached its largest size and is full.
    const qint64 miejsce = ActualBufLength - 1 - FBufEnd;
    if (miejsce <= 0)
        BladSkanowania(Komunikat(KomunikatyModelu::PrzekroczonaPojemnoscString).arg(P - FTokenPtr));
    const qint64 przeczytano = FStream.Read(FBuffer.get() + FBufEnd, miejsce);
    if (przeczytano <= 0) {
        // Stays set until Reset, so the stream is not read again once it has given 0.
        EndOfFile = true;
        FBuffer[FBufEnd] = 0;
        return false;
    }
    FBufEnd += std::min(przeczytano, miejsce);
    FBuffer[FBufEnd] = 0;
    return true;
}

void TKWParser::PowiekszBufor()
{
    // Doubles up to the cap; at the cap the buffer stays as it is and Doczytaj uses what room
    // remains.
    const qint64 nowy = std::min(ActualBufLength * 2, FUstawienia.MaksymalnaDlugoscTokenu + ZapasBufora);
    if (nowy <= ActualBufLength)
        return;
    auto bufor = std::make_unique_for_overwrite<char[]>(std::size_t(nowy));
    std::memcpy(bufor.get(), FBuffer.get(), std::size_t(FBufEnd + 1));
    FBuffer = std::move(bufor);
    ActualBufLength = nowy;
}

void TKWParser::SprawdzDlugoscTokenu()
{
    const qint64 dlugosc = P - FTokenPtr;
    if (dlugosc > FUstawienia.MaksymalnaDlugoscTokenu)
        BladSkanowania(Komunikat(KomunikatyModelu::PrzekroczonaPojemnoscString).arg(dlugosc));
}

// --- scanning ----------------------------------------------------------------------------

int TKWParser::Podejrzyj(qint64 p_Dalej)
{
    // One read may bring fewer bytes than needed, hence the loop. The sum is taken anew each time
    // because Doczytaj moves P.
    while (P + p_Dalej >= FBufEnd)
        if (!Doczytaj())
            return -1;
    // Through unsigned char a byte 0xFF gives 255 and cannot be taken for the -1 that means the
    // end.
    return static_cast<unsigned char>(FBuffer[P + p_Dalej]);
}

void TKWParser::Przesun()
{
    if (FBuffer[P] == '\n') {
        ++FSourceLine;
        // Kept as a stream offset, not a buffer index, so it stays right when the buffer shifts.
        FKoniecLinii = FOrigin + P;
    }
    ++P;
}

void TKWParser::PominOdstepy()
{
    for (;;) {
        if (P >= FBufEnd) {
            // Blanks are never kept.
            FTokenPtr = FSourcePtr = P;
            if (!Doczytaj())
                return;
        }
        if (!JestOdstepem(static_cast<unsigned char>(FBuffer[P])))
            return;
        Przesun();
    }
}

void TKWParser::ZacznijToken()
{
    // S and Pocz start here too: strings are decoded from S on, and SzukajOgranicznika takes its
    // text from Pocz.
    FTokenPtr = FSourcePtr = FTekstPtr = FStringPtr = S = Pocz = P;
    FPozycjaTokenu = FOrigin + P;
    FLiniaTokenu = FSourceLine;
    FKoniecLiniiTokenu = FKoniecLinii;
}

char TKWParser::ZakonczToken(char p_Rodzaj)
{
    return ZakonczTekst(p_Rodzaj, FTokenPtr, P);
}

char TKWParser::ZakonczTekst(char p_Rodzaj, qint64 p_Od, qint64 p_Do)
{
    // Doczytaj checks the length only on a refill; a token that was already wholly in the buffer
    // is checked here.
    SprawdzDlugoscTokenu();
    FToken = p_Rodzaj;
    FTekstPtr = p_Od;
    FStringPtr = p_Do;
    FSourcePtr = P;
    // Written only when a token ends, so while the next one is scanned it still describes the
    // previous token. An empty token, as at the end of the input, gives 0.
    FOstatniBajt = P > FTokenPtr ? FBuffer[P - 1] : char(0);
    return p_Rodzaj;
}

// The first step takes the digit or the minus. After the decimal mark or exponent letter any run
// of digits, signs and E is taken, so "1.5e-3" is one token, but so is "1.+"; whether the spelling
// is a number is decided only in StringToFloat or StringToExtended.
char TKWParser::SkanujLiczbe(bool p_PrzecinekDziesietny)
{
    Przesun();
    while (JestCyfra(Podejrzyj()))
        Przesun();
    const int znak = Podejrzyj();
    if (znak != '.' && znak != 'E' && znak != 'e' && !(p_PrzecinekDziesietny && znak == ','))
        return ZakonczToken(tkCalkowita);
    Przesun();
    for (int c = Podejrzyj(); JestCyfra(c) || c == '+' || c == '-' || c == 'E' || c == 'e'; c = Podejrzyj())
        Przesun();
    return ZakonczToken(tkUlamkowa);
}

char TKWParser::SkanujSzesnastkowa()
{
    Przesun();
    while (JestCyfraSzesnastkowa(Podejrzyj()))
        Przesun();
    return ZakonczToken(tkCalkowita);
}

void TKWParser::BladSkanowania(const char* p_Komunikat)
{
    BladSkanowania(Komunikat(p_Komunikat));
}

void TKWParser::BladSkanowania(const QString& p_Komunikat)
{
    // The lines counted inside the token are given back, so the counter and
    // the error text agree.
    P = FSourcePtr;
    FSourceLine = FLiniaTokenu;
    FKoniecLinii = FKoniecLiniiTokenu;
    try {
        Error(p_Komunikat);
    } catch (const EKWParserError& e) {
        FBladSkanowania = e.Message();
        throw;
    }
}

void TKWParser::PowtorzBlad() const
{
    // The stored message already holds the line and position, so it is thrown directly; going
    // through Error would add them a second time.
    if (!FBladSkanowania.isEmpty())
        throw EKWParserError(FBladSkanowania);
}

char TKWParser::NextToken()
{
    PowtorzBlad();
    return SkanujToken();
}

char TKWParser::SkanujToken()
{
    PominOdstepy();
    ZacznijToken();
    const int c = Podejrzyj();
    if (c < 0)
        return ZakonczToken(tkKoniec);
    if (ZaczynaSymbol(c)) {
        Przesun();
        for (int d = Podejrzyj(); JestLitera(d) || JestCyfra(d) || d == '_'; d = Podejrzyj())
            Przesun();
        return ZakonczToken(tkSymbol);
    }
    if (c == '\'' || c == '"' || c == '#')
        return SkanujTekst();
    // The second byte decides: "$" without a hexadecimal digit, like "-" without a digit below,
    // falls through and becomes a punctuation token.
    if (c == '$' && JestCyfraSzesnastkowa(Podejrzyj(1)))
        return SkanujSzesnastkowa();
    if (JestCyfra(c) || (c == '-' && JestCyfra(Podejrzyj(1))))
        return SkanujLiczbe(false);
    Przesun();
    return ZakonczToken(char(c));
}

char TKWParser::SkanujTekst()
{
    // The decoded bytes go over the raw ones: S never passes P.
    char rodzaj = tkTekst;
    // Pieces that touch form one token: 'ab'#13"c" gives the bytes a, b, 13, c. One double-quoted
    // piece makes the whole token tkTekstUnicode.
    for (;;) {
        const int c = Podejrzyj();
        if (c == '\'' || c == '"') {
            if (c == '"')
                rodzaj = tkTekstUnicode;
            SkanujKawalekWCudzyslowie(char(c));
        } else if (c == '#') {
            SkanujKodZnaku();
        } else {
            return ZakonczTekst(rodzaj, FTokenPtr, S);
        }
    }
}

void TKWParser::SkanujKawalekWCudzyslowie(char p_Cudzyslow)
{
    Przesun();
    for (;;) {
        const int c = Podejrzyj();
        if (c < 0)
            BladSkanowania(KomunikatyModelu::NieoczekiwanyKoniecPliku);
        // A line break cannot stand inside quotes; it has to be written as a code, such as #13#10.
        if (c == '\n' || c == '\r')
            BladSkanowania(KomunikatyModelu::NieprawidlowaStalaTekstowa);
        // A doubled quote stands for one: the first is stepped over here and the second is stored
        // below, so 'it''s' gives it's. The other kind of quote is plain data.
        if (c == static_cast<unsigned char>(p_Cudzyslow)) {
            if (Podejrzyj(1) != c) {
                Przesun();
                return;
            }
            Przesun();
        }
        FBuffer[S++] = char(c);
        Przesun();
    }
}

void TKWParser::SkanujKodZnaku()
{
    Przesun();
    if (!JestCyfra(Podejrzyj()))
        BladSkanowania(KomunikatyModelu::NieprawidlowaStalaTekstowa);
    int wartosc = 0;
    for (int c = Podejrzyj(); JestCyfra(c); c = Podejrzyj()) {
        // Takes every digit that follows, so #65 is the byte A but #651 raises. Checking after
        // each digit keeps the value from overflowing, however many there are.
        wartosc = wartosc * 10 + (c - '0');
        if (wartosc > 255)
            BladSkanowania(KomunikatyModelu::NieprawidlowaStalaTekstowa);
        Przesun();
    }
    FBuffer[S++] = char(wartosc);
}

// --- raw reading -------------------------------------------------------------------------

char TKWParser::ReadNextChar()
{
    PowtorzBlad();
    // Starts right at P without PominOdstepy, which is how a blank can become the token.
    ZacznijToken();
    const int c = Podejrzyj();
    if (c < 0)
        BladSkanowania(KomunikatyModelu::NieoczekiwanyKoniecPliku);
    Przesun();
    return ZakonczToken(char(c));
}

RawByteString TKWParser::ReadTextUpTo(QByteArrayView p_Ogranicznik)
{
    PowtorzBlad();
    SzukajOgranicznika(p_Ogranicznik, true);
    return TokenString();
}

void TKWParser::SkipTextUpTo(QByteArrayView p_Ogranicznik)
{
    PowtorzBlad();
    SzukajOgranicznika(p_Ogranicznik, false);
}

void TKWParser::SzukajOgranicznika(QByteArrayView p_Ogranicznik, bool p_Zachowaj)
{
    KWAssert(!p_Ogranicznik.isEmpty(), QStringLiteral("TKWParser: empty delimiter"));
    ZacznijToken();
    const auto pasuje = [&] {
        for (qsizetype i = 0; i < p_Ogranicznik.size(); ++i)
            if (Podejrzyj(i) != static_cast<unsigned char>(p_Ogranicznik[i]))
                return false;
        return true;
    };
    // Moves one byte at a time, so a delimiter that begins inside a failed match is found: "]]>"
    // in "]]]>" matches at the second byte. When nothing is kept, the token's start follows P,
    // which lets Doczytaj drop the skipped bytes and keeps the length limit out of play.
    while (!pasuje()) {
        if (Podejrzyj() < 0)
            BladSkanowania(KomunikatyModelu::NieoczekiwanyKoniecPliku);
        Przesun();
        if (!p_Zachowaj)
            FTokenPtr = Pocz = P;
    }
    // This index stays valid because the match has already loaded the whole delimiter and Przesun
    // does not refill. Stepping over it byte by byte still counts its line feeds.
    const qint64 koniec = P;
    for (qsizetype i = 0; i < p_Ogranicznik.size(); ++i)
        Przesun();
    ZakonczTekst(tkTekst, Pocz, koniec);
}

// --- the token ---------------------------------------------------------------------------

RawByteString TKWParser::TokenString() const
{
    return TokenStringView().toByteArray();
}

QByteArrayView TKWParser::TokenStringView() const noexcept
{
    return QByteArrayView(FBuffer.get() + FTekstPtr, FStringPtr - FTekstPtr);
}

bool TKWParser::TokenSymbolIs(QByteArrayView p_Symbol) const
{
    const QByteArrayView tekst = TokenStringView();
    // The kind must match as well, so a quoted 'object' is not the symbol object.
    return FToken == tkSymbol && tekst.size() == p_Symbol.size() &&
           qstrnicmp(tekst.data(), tekst.size(), p_Symbol.data(), p_Symbol.size()) == 0;
}

QString TKWParser::TekstLiczby() const
{
    QString tekst = QString::fromLatin1(TokenStringView());
    if (FPrzecinekDziesietny)
        tekst.replace(u',', u'.');
    return tekst;
}

template <typename T> bool TKWParser::LiczbaZTekstu(T& p_Wynik) const
{
    bool logiczna = false;
    if (JestLiteraLogiczna(TokenStringView(), logiczna)) {
        p_Wynik = logiczna ? 1 : 0;
        return true;
    }
    // The width of T sets the accepted range: a string '3000000000' fails for 32 bits and passes
    // for 64.
    if constexpr (sizeof(T) == 4)
        return TryStrToInt(QString::fromLatin1(TokenStringView()), p_Wynik);
    else
        return TryStrToInt64(QString::fromLatin1(TokenStringView()), p_Wynik);
}

std::int64_t TKWParser::TokenInt() const
{
    std::int64_t wynik = 0;
    const bool dobra = FToken == tkCalkowita ? TryStrToInt64(QString::fromLatin1(TokenStringView()), wynik)
                                             : JestTekstem(FToken) && LiczbaZTekstu(wynik);
    if (!dobra)
        Error(Komunikat(KomunikatyModelu::SpodziewanaLiczbaCalkowita));
    return wynik;
}

double TKWParser::StringToFloat() const
{
    double wynik = 0;
    if (FToken == tkKoniec || !TryStrToFloat(TekstLiczby(), wynik, UstawieniaLiczb()))
        Error(Komunikat(KomunikatyModelu::SpodziewanaLiczbaUlamkowa));
    return wynik;
}

Extended TKWParser::StringToExtended() const
{
    Extended wynik = 0;
    if (FToken == tkKoniec || !TryStrToFloat(TekstLiczby(), wynik, UstawieniaLiczb()))
        Error(Komunikat(KomunikatyModelu::SpodziewanaLiczbaUlamkowa));
    return wynik;
}

void TKWParser::HexToBinary(TStream& p_Cel) const
{
    const QByteArrayView tekst = TokenStringView();
    // The whole text is checked before anything is written, so a bad digit leaves p_Cel untouched.
    // An empty string passes and gives no bytes; a "$" number fails on its "$".
    const bool dobre =
        FToken != tkKoniec && tekst.size() % 2 == 0 && std::all_of(tekst.begin(), tekst.end(), [](char c) {
            return JestCyfraSzesnastkowa(static_cast<unsigned char>(c));
        });
    if (!dobre)
        Error(Komunikat(KomunikatyModelu::NieprawidlowaWartoscBinarna));
    QByteArray bajty(tekst.size() / 2, Qt::Uninitialized);
    // The first digit of a pair is the high half: "1F" gives 1 * 16 + 15 = 31.
    for (qsizetype i = 0; i < bajty.size(); ++i)
        bajty[i] = char(WartoscCyfrySzesnastkowej(static_cast<unsigned char>(tekst[2 * i])) * 16 +
                        WartoscCyfrySzesnastkowej(static_cast<unsigned char>(tekst[2 * i + 1])));
    p_Cel.WriteBuffer(bajty);
}

// --- checks ------------------------------------------------------------------------------

void TKWParser::CheckToken(char p_Rodzaj) const
{
    switch (p_Rodzaj) {
    case tkSymbol:
        if (FToken != tkSymbol)
            Error(Komunikat(KomunikatyModelu::SpodziewanyIdentyfikator));
        return;
    case tkTekst:
    case tkTekstUnicode:
        if (FToken != p_Rodzaj)
            Error(Komunikat(KomunikatyModelu::SpodziewanyTekst));
        return;
    case tkCalkowita:
    case tkCalkowita64: {
        std::int32_t calkowita = 0;
        std::int64_t calkowita64 = 0;
        // An integer token passes by its kind alone, whatever its size; only strings are tried
        // against the 32 or 64 bits.
        const bool dobra = FToken == tkCalkowita ||
                           (JestTekstem(FToken) && (p_Rodzaj == tkCalkowita ? LiczbaZTekstu(calkowita)
                                                                            : LiczbaZTekstu(calkowita64)));
        if (!dobra)
            Error(Komunikat(KomunikatyModelu::SpodziewanaLiczbaCalkowita));
        return;
    }
    case tkUlamkowa:
        // Looks at the kind only: a byte string passes here even if StringToFloat then refuses its
        // text.
        if (FToken != tkUlamkowa && FToken != tkCalkowita && FToken != tkTekst)
            Error(Komunikat(KomunikatyModelu::SpodziewanaLiczbaUlamkowa));
        return;
    default:
        // Punctuation and tkKoniec arrive here. For "=" the message gets code 61 and the character
        // itself; a blank or control byte gets the code alone.
        if (FToken != p_Rodzaj) {
            const int kod = static_cast<unsigned char>(p_Rodzaj);
            const QString drukowalny = kod > ' ' && kod < 127
                                           ? Komunikat(KomunikatyModelu::ZnakDrukowalny).arg(QChar(kod))
                                           : QString();
            ErrorFmt(KomunikatyModelu::SpodziewanyZnak, kod, drukowalny);
        }
    }
}

void TKWParser::CheckTokenSymbol(QByteArrayView p_Symbol) const
{
    if (!TokenSymbolIs(p_Symbol))
        ErrorFmt(KomunikatyModelu::SpodziewanySymbol, p_Symbol);
}

void TKWParser::Error(const QString& p_Komunikat) const
{
    // Uses the token's start, not the scan position: a token at offset 7 after a line feed at
    // offset 4 is at position 3.
    throw EKWParserError(Komunikat(KomunikatyModelu::BladParsera)
                             .arg(p_Komunikat, QString::number(FLiniaTokenu),
                                  QString::number(FPozycjaTokenu - FKoniecLiniiTokenu)));
}

} // namespace kw
