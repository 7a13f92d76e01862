// Text to numbers: StrToInt, StrToInt64, StrToFloat, StrToCurr on any text.
// The first byte chooses UTF-8 or UTF-16 and the settings. A StrTo... routine
// fails with EConvertError exactly when its TryStrTo... twin says no, and what
// the number routines write reads back.
#pragma once

#include "fuzz/WejscieFuzzera.h"
#include "platforma/KonwersjeLiczb.h"
#include "platforma/Wyjatki.h"

#include <cstdint>

namespace kw::fuzz {

// Runs p_Odczyt and checks it fails exactly when p_Udane is false.
template <typename TOdczyt> void ZgodneZProba(bool p_Udane, TOdczyt p_Odczyt)
{
    try {
        p_Odczyt();
        Wymagaj(p_Udane, "StrTo... read a text its TryStrTo... refused");
    } catch (const EConvertError&) {
        Wymagaj(!p_Udane, "StrTo... refused a text its TryStrTo... read");
    }
}

inline void SprawdzKonwersjeLiczb(QByteArrayView p_Wejscie)
{
    const std::uint8_t opcje = Opcje(p_Wejscie);
    const QString tekst = Tekst(Dane(p_Wejscie), opcje & 1);
    const TFormatSettings& ustawienia = Ustawienia(opcje >> 1);

    std::int32_t i32 = 0;
    const bool jestInt = TryStrToInt(tekst, i32);
    ZgodneZProba(jestInt, [&] { Wymagaj(StrToInt(tekst) == i32, "StrToInt differs from TryStrToInt"); });
    if (jestInt)
        Wymagaj(StrToInt(IntToStr(i32)) == i32, "IntToStr does not read back");

    std::int64_t i64 = 0;
    const bool jestInt64 = TryStrToInt64(tekst, i64);
    ZgodneZProba(jestInt64, [&] { Wymagaj(StrToInt64(tekst) == i64, "StrToInt64 differs"); });
    if (jestInt64)
        Wymagaj(StrToInt64(IntToStr(i64)) == i64, "IntToStr does not read back");

    Extended rozszerzona = 0;
    const bool jestExtended = TryStrToFloat(tekst, rozszerzona, ustawienia);
    ZgodneZProba(jestExtended, [&] { StrToFloat(tekst, ustawienia); });
    if (jestExtended) {
        Extended ponownie = 0;
        Wymagaj(TryStrToFloat(FloatToStr(rozszerzona, ustawienia), ponownie, ustawienia),
                "FloatToStr does not read back");
    }

    // The double reader refuses what overflows a double; it reads nothing the Extended one refuses.
    double podwojna = 0;
    Wymagaj(!TryStrToFloat(tekst, podwojna, ustawienia) || jestExtended,
            "the double reader read a text the Extended one refused");

    Currency kwota;
    const bool jestKwota = TryStrToCurr(tekst, kwota, ustawienia);
    ZgodneZProba(jestKwota, [&] { StrToCurr(tekst, ustawienia); });
    // Beyond 2^53 ten-thousandths the Extended in between may round the last unit.
    constexpr std::int64_t dokladne = std::int64_t(1) << 53;
    if (jestKwota && kwota.Surowa() >= -dokladne && kwota.Surowa() <= dokladne) {
        Currency ponownie;
        Wymagaj(TryStrToCurr(CurrToStr(kwota, ustawienia), ponownie, ustawienia) && ponownie == kwota,
                "CurrToStr does not read back");
    }
}

} // namespace kw::fuzz
