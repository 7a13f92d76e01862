// Date and time fields: days since 1899-12-30 in a double, the fraction being
// the time of day.
//
// Two ways in from text: UstawJakoString reads what the user's settings show
// (the runtime's date-time scan with the process-wide settings);
// WczytajZTekstu reads stored and exchanged data (ISO 8601 "T", fractional
// seconds, time zones ignored, "DD-MON-YYYY", "YYYYMMDD") with the given
// settings or the kernel's.
#pragma once

#include "KWKontrolki/TypyPolBazowe/PolaZmiennoprzecinkowe.h"
#include "platforma/DataCzas.h"

namespace kw {

// Base of the date-time fields: holds the value, compares and copies it. Its
// text slots are abstract.
class TPoleDateTimeBazowe : public TPoleZmiennoprzecinkowe
{
public:
    using Meta = TMetaPolaZmiennoprzecinkowego;
    KW_KLASA(TPoleDateTimeBazowe, TPoleZmiennoprzecinkowe)
    KW_ZAPIS_BINARNY

    TDateTime Wartosc = 0;

    Variant JakoVariant() const override;
    void ZerujDane() override;
    void KopiujDane(const TPole* p_Pole, TKopierDanych* p_Kopier) override;
    // Numerically; a NaN compares greater than anything.
    TWynikPorownania Porownaj(const TPole* p_Pole, TPorownywaczDanych* p_Porownywacz) const override;
    double JakoDouble() const override;
    // Reads stored or exchanged text with p_FS, or with the kernel's settings
    // when p_FS is null; abstract here. Failure raises EConvertError and keeps
    // the value.
    virtual void WczytajZTekstu(const QString& p_Tekst, const TFormatSettings* p_FS);

protected:
    TPoleDateTimeBazowe() = default;
    ~TPoleDateTimeBazowe() override = default;
};

// Whole days only. Text form: the short date format.
class TPoleDate : public TPoleDateTimeBazowe
{
public:
    KW_KLASA(TPoleDate, TPoleDateTimeBazowe)

    void UstawJakoVariant(const Variant& p_Wartosc) override;
    QString JakoString() const override;
    void UstawJakoString(const QString& p_Wartosc) override;
    // A mask is a date-time picture; without one, the short date of p_FS.
    QString WartWgMaski(const QString& p_Maska, const TFormatSettings* p_FS) const override;
    void WczytajZTekstu(const QString& p_Tekst, const TFormatSettings* p_FS) override;

protected:
    TPoleDate() = default;
    ~TPoleDate() override = default;
};

// The time of day only. Text form: the long time format.
class TPoleTime : public TPoleDateTimeBazowe
{
public:
    KW_KLASA(TPoleTime, TPoleDateTimeBazowe)

    void UstawJakoVariant(const Variant& p_Wartosc) override;
    QString JakoString() const override;
    void UstawJakoString(const QString& p_Wartosc) override;
    QString WartWgMaski(const QString& p_Maska, const TFormatSettings* p_FS) const override;
    void WczytajZTekstu(const QString& p_Tekst, const TFormatSettings* p_FS) override;

protected:
    TPoleTime() = default;
    ~TPoleTime() override = default;
};

// Date and time. Text form: the short date when there is no time, the long
// time alone for a pure time (0 <= value < 1), otherwise both.
class TPoleDateTime : public TPoleDateTimeBazowe
{
public:
    KW_KLASA(TPoleDateTime, TPoleDateTimeBazowe)

    void UstawJakoVariant(const Variant& p_Wartosc) override;
    QString JakoString() const override;
    void UstawJakoString(const QString& p_Wartosc) override;
    QString WartWgMaski(const QString& p_Maska, const TFormatSettings* p_FS) const override;
    void WczytajZTekstu(const QString& p_Tekst, const TFormatSettings* p_FS) override;

protected:
    TPoleDateTime() = default;
    ~TPoleDateTime() override = default;
};

} // namespace kw
