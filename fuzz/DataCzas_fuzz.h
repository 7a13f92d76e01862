// Dates and times as text: StrToDate, StrToTime, StrToDateTime on any text,
// and FormatDateTime with any picture and any value. The first byte chooses
// the mode, UTF-8 or UTF-16 and the settings. Failures are EConvertError only,
// and exactly when the TryStrTo... twin says no; a date written with the
// settings' short picture reads back as the same day.
#pragma once

#include "fuzz/WejscieFuzzera.h"
#include "platforma/DataCzas.h"
#include "platforma/OdczytDaty.h"
#include "platforma/Wyjatki.h"

#include <algorithm>
#include <cstring>

namespace kw::fuzz {

template <typename TProba, typename TOdczyt>
void OdczytajDate(const QString& p_Tekst, const TFormatSettings& p_Ustawienia, TProba p_Proba,
                  TOdczyt p_Odczyt)
{
    TDateTime wartosc = 0;
    const bool udane = p_Proba(p_Tekst, wartosc, p_Ustawienia);
    try {
        Wymagaj(p_Odczyt(p_Tekst, p_Ustawienia) == wartosc && udane, "StrTo... differs from TryStrTo...");
    } catch (const EConvertError&) {
        Wymagaj(!udane, "StrTo... refused a text its TryStrTo... read");
    }
}

inline void SprawdzOdczytDaty(const QString& p_Tekst, const TFormatSettings& p_Ustawienia)
{
    OdczytajDate(p_Tekst, p_Ustawienia, TryStrToDate,
                 [](const QString& t, const TFormatSettings& u) { return StrToDate(t, u); });
    OdczytajDate(p_Tekst, p_Ustawienia, TryStrToTime,
                 [](const QString& t, const TFormatSettings& u) { return StrToTime(t, u); });
    OdczytajDate(p_Tekst, p_Ustawienia, TryStrToDateTime,
                 [](const QString& t, const TFormatSettings& u) { return StrToDateTime(t, u); });

    TDateTime data = 0;
    if (TryStrToDate(p_Tekst, data, p_Ustawienia) &&
        p_Ustawienia.ShortDateFormat.contains(QStringLiteral("yyyy"))) {
        TDateTime ponownie = 0;
        Wymagaj(TryStrToDate(DateToStr(data, p_Ustawienia), ponownie, p_Ustawienia) && ponownie == data,
                "DateToStr does not read back");
    }
}

// The first eight bytes are the value (NaN, infinities and any range
// included), the rest is the picture.
inline void SprawdzFormatDateTime(QByteArrayView p_Dane, bool p_Utf16, const TFormatSettings& p_Ustawienia)
{
    double wartosc = 0;
    const qsizetype dlugosc = std::min<qsizetype>(sizeof wartosc, p_Dane.size());
    if (dlugosc > 0)
        std::memcpy(&wartosc, p_Dane.data(), std::size_t(dlugosc));
    const QString wzorzec = Tekst(p_Dane.sliced(dlugosc), p_Utf16);
    const bool wZakresie = wartosc >= MinDateTime && wartosc <= MaxDateTime;
    try {
        FormatDateTime(wzorzec, wartosc, p_Ustawienia);
    } catch (const EConvertError&) {
        Wymagaj(!wZakresie, "a date in range was refused");
    }
}

inline void SprawdzDataCzas(QByteArrayView p_Wejscie)
{
    const std::uint8_t opcje = Opcje(p_Wejscie);
    const bool utf16 = opcje & 1;
    const TFormatSettings& ustawienia = Ustawienia(opcje >> 2);
    if (opcje & 2)
        SprawdzFormatDateTime(Dane(p_Wejscie), utf16, ustawienia);
    else
        SprawdzOdczytDaty(Tekst(Dane(p_Wejscie), utf16), ustawienia);
}

} // namespace kw::fuzz
