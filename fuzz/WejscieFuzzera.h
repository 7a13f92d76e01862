// What the fuzz targets share: how an input is split into options and data,
// the settings a conversion runs with, and the check for a broken contract.
//
// The bodies live in headers so that a regression test can run a saved input
// through exactly the code the fuzzer ran.
#pragma once

#include "platforma/FormatSettings.h"

#include <QByteArrayView>
#include <QLocale>
#include <QString>

#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace kw::fuzz {

// A broken contract is a finding. It is thrown as something no reader throws,
// so libFuzzer reports it as a crash and a test as a failure.
inline void Wymagaj(bool p_Warunek, const char* p_Opis)
{
    if (!p_Warunek)
        throw std::logic_error(p_Opis);
}

// The first byte of an input chooses options; the rest is the data.
inline std::uint8_t Opcje(QByteArrayView p_Wejscie)
{
    return p_Wejscie.isEmpty() ? 0 : std::uint8_t(p_Wejscie.front());
}

inline QByteArrayView Dane(QByteArrayView p_Wejscie)
{
    return p_Wejscie.isEmpty() ? p_Wejscie : p_Wejscie.sliced(1);
}

// Bytes as UTF-16 code units (host order), so lone surrogates and every other
// unit reach the reader; an odd last byte is dropped.
inline QString TekstUtf16(QByteArrayView p_Bajty)
{
    QString tekst(p_Bajty.size() / 2, Qt::Uninitialized);
    if (!tekst.isEmpty())
        std::memcpy(tekst.data(), p_Bajty.data(), std::size_t(tekst.size()) * sizeof(QChar));
    return tekst;
}

// UTF-8 mutates well from readable seeds; UTF-16 reaches what UTF-8 cannot.
inline QString Tekst(QByteArrayView p_Bajty, bool p_Utf16)
{
    return p_Utf16 ? TekstUtf16(p_Bajty) : QString::fromUtf8(p_Bajty);
}

// Three settings that differ where the readers look: the stored canonical form
// (year first, "." decimal), a day-first picture with "," and "." separators,
// and month-first with 12-hour words and no century window.
inline const TFormatSettings& Ustawienia(std::uint8_t p_Wybor)
{
    static const std::array<TFormatSettings, 3> ustawienia = [] {
        std::array<TFormatSettings, 3> u;
        u[0] = KanoniczneFormatSettings();
        u[1] = FormatSettingsDlaLokalizacji(QLocale(QLocale::C));
        u[1].ShortDateFormat = QStringLiteral("dd.MM.yyyy");
        u[1].DateSeparator = u'.';
        u[2] = FormatSettingsDlaLokalizacji(QLocale(QLocale::English, QLocale::UnitedStates));
        u[2].ShortDateFormat = QStringLiteral("M/d/yy");
        u[2].LongTimeFormat = QStringLiteral("h:nn:ss ampm");
        u[2].DateSeparator = u'/';
        u[2].TwoDigitYearCenturyWindow = 0;
        return u;
    }();
    return ustawienia[p_Wybor % ustawienia.size()];
}

} // namespace kw::fuzz
