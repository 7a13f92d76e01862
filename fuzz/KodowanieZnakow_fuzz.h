// The code-page conversions on any bytes and any UTF-16 text. The first byte
// chooses the code page (unsupported ones included) and the system code page;
// an unsupported page is the only error. Single-byte pages keep one character
// per byte, and decoding then encoding gives the bytes back.
#pragma once

#include "fuzz/WejscieFuzzera.h"
#include "platforma/KodowanieZnakow.h"
#include "platforma/Wyjatki.h"

namespace kw::fuzz {

inline void SprawdzKodowanieZnakow(QByteArrayView p_Wejscie)
{
    static constexpr int strony[] = {cpPolskiAnsi, cpCyrylica, cpZachodnia, cpIso88591,
                                     cpIso88592,   cpUtf8,     cpUtf7,      437};
    static constexpr int systemowe[] = {cpPolskiAnsi, cpCyrylica, cpZachodnia, cpIso88592};
    const std::uint8_t opcje = Opcje(p_Wejscie);
    const QByteArrayView bajty = Dane(p_Wejscie);
    const int strona = strony[opcje % std::size(strony)];
    const bool jednobajtowa = strona != cpUtf8 && JestObslugiwanaStronaKodowa(strona);

    try {
        const QString tekst = StronaKodowaNaUnicode(bajty, strona);
        bool uzyto = true;
        const QByteArray zakodowane = UnicodeNaStroneKodowa(tekst, strona, '?', &uzyto);
        if (jednobajtowa) {
            Wymagaj(tekst.size() == bajty.size(), "a byte decoded to other than one character");
            Wymagaj(zakodowane == bajty && !uzyto, "decoded bytes do not encode back");
        }
        StronaKodowaNaUnicodeDoZera(bajty, strona);
        BajtyNaUtf8(bajty, strona);
        const QString dowolny = TekstUtf16(bajty);
        const QByteArray zDowolnego = UnicodeNaStroneKodowa(dowolny, strona, '?');
        if (jednobajtowa)
            Wymagaj(zDowolnego.size() == dowolny.size(), "a character encoded to other than one byte");
    } catch (const EConvertError&) {
        Wymagaj(!JestObslugiwanaStronaKodowa(strona), "a supported code page was refused");
    }

    Wymagaj(Cp1250NaIso88592(bajty).size() == bajty.size(), "1250 to ISO-8859-2 changed the length");
    Wymagaj(Iso88592NaCp1250(bajty).size() == bajty.size(), "ISO-8859-2 to 1250 changed the length");
    Wymagaj(PolskiAnsiNaUnicode(bajty).size() == bajty.size(), "1250 decoded to another length");
    DekodujTekstPliku(bajty);

    UstawSystemowaStronaKodowa(systemowe[(opcje >> 3) % std::size(systemowe)]);
    const QString dowolny = TekstUtf16(bajty);
    const RawByteString ansi = PolskiAnsi(dowolny);
    UstawSystemowaStronaKodowa(cpPolskiAnsi);
    Wymagaj(ansi.size() == dowolny.size(), "PolskiAnsi changed the length");
}

} // namespace kw::fuzz
