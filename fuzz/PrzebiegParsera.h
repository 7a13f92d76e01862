// A tokeniser run over bytes, written down as one text: every token's kind,
// text, position and line, the values its checks give, and the error that
// ended the run. The fuzz targets compare two runs of the same input, one
// through a large buffer and one through a small buffer fed in small pieces,
// so every refill path must give what the plain path gives; the tests use the
// same text to state what a tokeniser must produce.
#pragma once

#include "KWKontrolki/TypyPolBazowe/Parser.h"
#include "KWKontrolki/TypyPolBazowe/ParserXML.h"
#include "fuzz/WejscieFuzzera.h"
#include "platforma/Strumienie.h"

#include <QByteArray>
#include <QByteArrayView>

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace kw::fuzz {

// A stream that hands out at most p_Porcja bytes per Read and cannot seek or
// tell its size, as a pipe or an inflating stream would.
class TStrumienPorcjami : public TStream
{
public:
    TStrumienPorcjami(QByteArrayView p_Dane, qint64 p_Porcja)
        : FDane(p_Dane), FPorcja(std::max<qint64>(p_Porcja, 1))
    {}

    qint64 Read(void* p_Bufor, qint64 p_Ile) override
    {
        const qint64 ile = std::min({p_Ile, FPorcja, qint64(FDane.size()) - FPozycja});
        if (ile <= 0)
            return 0;
        std::memcpy(p_Bufor, FDane.data() + FPozycja, std::size_t(ile));
        FPozycja += ile;
        return ile;
    }
    qint64 Write(const void*, qint64) override { throw EWriteError(QStringLiteral("Stream write error")); }
    qint64 Seek(qint64, TSeekOrigin) override { throw EStreamError(QStringLiteral("Stream seek error")); }
    qint64 Size() const override { throw EStreamError(QStringLiteral("Stream seek error")); }
    void SetSize(qint64) override { throw EStreamError(QStringLiteral("Stream seek error")); }
    qint64 Position() const override { throw EStreamError(QStringLiteral("Stream seek error")); }

private:
    QByteArrayView FDane;
    qint64 FPorcja;
    qint64 FPozycja = 0;
};

struct TOpcjePrzebiegu
{
    qint64 RozmiarBufora = 0x20000;
    // Bytes per Read; 0 reads everything at once.
    qint64 Porcja = 0;
    // Positions and lines of the tokens in the text.
    bool Pozycje = false;
    // The XML tokeniser keeps the blanks before text content.
    bool ZachowajSpacje = false;
    // After "!" the text up to ">" is read raw, after "?" skipped up to "?>",
    // and after "~" one raw byte is read.
    bool SuroweOdczyty = false;
};

// A byte as the text shows it: printable ASCII as itself, "#n" otherwise.
inline void DopiszBajt(QByteArray& p_Tekst, char p_Bajt)
{
    const int kod = static_cast<unsigned char>(p_Bajt);
    if (kod > ' ' && kod < 127 && kod != '#')
        p_Tekst += p_Bajt;
    else
        p_Tekst += '#' + QByteArray::number(kod);
}

inline QByteArray OpisBajtow(QByteArrayView p_Bajty)
{
    QByteArray opis;
    for (const char bajt : p_Bajty)
        DopiszBajt(opis, bajt);
    return opis;
}

// One token: "S:name", "B:text" (byte string), "U:text" (UTF-8 string),
// "I:-5=-5" (integer and its value, "=?" when it has none), "F:1.5",
// or the punctuation byte itself; then "@pos:line" when asked.
inline QByteArray OpisTokenu(const TKWParser& p_Parser, bool p_Pozycje)
{
    QByteArray opis;
    const char rodzaj = p_Parser.Token();
    switch (rodzaj) {
    case tkSymbol:
        opis = "S:";
        break;
    case tkTekst:
        opis = "B:";
        break;
    case tkTekstUnicode:
        opis = "U:";
        break;
    case tkCalkowita:
        opis = "I:";
        break;
    case tkUlamkowa:
        opis = "F:";
        break;
    default:
        break;
    }
    if (opis.isEmpty())
        DopiszBajt(opis, rodzaj);
    else
        opis += OpisBajtow(p_Parser.TokenStringView());
    if (rodzaj == tkCalkowita) {
        try {
            opis += '=' + QByteArray::number(qlonglong(p_Parser.TokenInt()));
        } catch (const EKWParserError&) {
            opis += "=?";
        }
    }
    if (p_Pozycje)
        opis +=
            '@' + QByteArray::number(p_Parser.SourcePos()) + ':' + QByteArray::number(p_Parser.SourceLine());
    return opis;
}

// Every kind a reader may ask for, so each check runs on every token.
inline QByteArray Sprawdzenia(const TKWParser& p_Parser)
{
    QByteArray wynik;
    for (const char rodzaj :
         {tkSymbol, tkTekst, tkTekstUnicode, tkCalkowita, tkCalkowita64, tkUlamkowa, '=', '>'}) {
        try {
            p_Parser.CheckToken(rodzaj);
            wynik += '+';
        } catch (const EKWParserError&) {
            wynik += '-';
        }
    }
    return wynik;
}

// The whole run as text, tokens separated by spaces; an error ends it as
// "! <message>". p_Sprawdzenia adds each token's check results.
template <class TParser>
QByteArray Przebieg(QByteArrayView p_Wejscie, const TOpcjePrzebiegu& p_Opcje, bool p_Sprawdzenia = false)
{
    TUstawieniaParserow ustawienia = UstawieniaParserow();
    ustawienia.RozmiarBufora = p_Opcje.RozmiarBufora;
    const TTymczasoweUstawieniaParserow tymczasowe(ustawienia);
    TMemoryStream pamiec;
    TStrumienPorcjami porcjami(p_Wejscie, p_Opcje.Porcja);
    if (p_Opcje.Porcja == 0) {
        pamiec.WriteBuffer(p_Wejscie.data(), p_Wejscie.size());
        pamiec.SetPosition(0);
    }
    TStream& strumien = p_Opcje.Porcja == 0 ? static_cast<TStream&>(pamiec) : porcjami;
    QByteArray wynik;
    try {
        TParser parser(strumien);
        qint64 pozycja = 0;
        qint64 linia = 1;
        // Every token takes at least one byte, and a few raw reads only add more.
        for (qsizetype krok = 0; krok <= 2 * p_Wejscie.size() + 2; ++krok) {
            Wymagaj(parser.SourcePos() >= pozycja && parser.SourcePos() <= p_Wejscie.size(),
                    "a token's position moved back or past the input");
            Wymagaj(parser.SourceLine() >= linia, "the line number moved back");
            Wymagaj(parser.TokenStringLength() >= 0 && parser.TokenStringLength() <= p_Wejscie.size(),
                    "a token's text is longer than the input");
            pozycja = parser.SourcePos();
            linia = parser.SourceLine();
            if (!wynik.isEmpty())
                wynik += ' ';
            wynik += OpisTokenu(parser, p_Opcje.Pozycje);
            // A failed check costs an exception: the first tokens are enough.
            if (p_Sprawdzenia && krok < 8)
                wynik += '[' + Sprawdzenia(parser) + ']';
            if (parser.Token() == tkKoniec)
                return wynik;
            switch (p_Opcje.SuroweOdczyty ? parser.Token() : tkKoniec) {
            case '!':
                // The raw reads, as the XML reader uses them for comments and declarations.
                wynik += " R:" + OpisBajtow(parser.ReadTextUpTo(">"));
                break;
            case '?':
                parser.SkipTextUpTo("?>");
                wynik += " K";
                break;
            case '~':
                wynik += " C:" + QByteArray::number(static_cast<unsigned char>(parser.ReadNextChar()));
                break;
            default:
                break;
            }
            if constexpr (std::is_same_v<TParser, TKWXMLParser>)
                parser.ZachowajSpacje = p_Opcje.ZachowajSpacje && parser.Token() == '>';
            parser.NextToken();
        }
        wynik += " ! no end";
    } catch (const EKWParserError& e) {
        Wymagaj(e.Message().contains(QStringLiteral(" w linii ")), "an error without its line");
        wynik += (wynik.isEmpty() ? "! " : " ! ") + e.Message().toUtf8();
    }
    return wynik;
}

} // namespace kw::fuzz
