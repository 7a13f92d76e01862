/*
 * Holds date-time fields as a double counted in days and turns them into text and back. The
 * classes differ in which part of the value they keep: the date class cuts the time off on input,
 * the time class keeps the time of day, and the combined class stores both. Values arrive as
 * variants, as text in the process-wide settings, or as stored text through WczytajZTekstu, which
 * looks for a date/time separator first and falls back to a general scan. Copying, comparing and
 * clearing live in the base and work on the shared Wartosc.
 */
#include "KWKontrolki/TypyPolBazowe/PolaDaty.h"

#include "KWKontrolki/TypyPolBazowe/KomunikatyModelu.h"
#include "KWKontrolki/TypyPolBazowe/RegulyTekstowe.h"
#include "KWKontrolki/TypyPolBazowe/UstawieniaJadra.h"
#include "platforma/OdczytDaty.h"

#include <cmath>
#include <optional>

namespace kw {

namespace M = KomunikatyModelu;

KW_KLASA_IMPL(TPoleDateTimeBazowe, "TypyPolBazowe")
KW_KLASA_IMPL(TPoleDate, "TypyPolBazowe")
KW_KLASA_IMPL(TPoleTime, "TypyPolBazowe")
KW_KLASA_IMPL(TPoleDateTime, "TypyPolBazowe")

namespace {

const TFormatSettings& Ustawienia(const TFormatSettings* p_FS)
{
    // Without given settings, reading uses the kernel's, not the process-wide ones that
    // DataWgMaski falls back to.
    return p_FS != nullptr ? *p_FS : UstawieniaJadra();
}

TDateTime CzescDaty(TDateTime p_Wartosc)
{
    // Truncation goes toward zero because the fraction is a time even in negative values: -1.25
    // gives day -1, where rounding down would give -2, the day before.
    return std::trunc(p_Wartosc);
}

// The time of day of a value; dates before 1899-12-30 keep a positive time.
TDateTime CzescCzasu(TDateTime p_Wartosc)
{
    // For -1.25 the difference is -0.25, and its absolute value 0.25 is 06:00.
    return std::fabs(p_Wartosc - std::trunc(p_Wartosc));
}

QString TekstDatyICzasu(TDateTime p_Wartosc, const TFormatSettings& p_Ustawienia)
{
    // Whole values are tested first, so 0 is shown as a date and not as midnight.
    if (p_Wartosc == std::trunc(p_Wartosc))
        return DateToStr(p_Wartosc, p_Ustawienia);
    // A negative value with a fraction is a date before 1899-12-30 with a time:
    // only a value in [0, 1) is a time alone.
    if (p_Wartosc >= 0 && p_Wartosc < 1)
        return TimeToStr(p_Wartosc, p_Ustawienia);
    // -1.25 lands here and shows 1899-12-29 with 06:00.
    return DateToStr(p_Wartosc, p_Ustawienia) + u' ' + TimeToStr(p_Wartosc, p_Ustawienia);
}

QString DataWgMaski(TDateTime p_Wartosc, const QString& p_Maska, const TFormatSettings* p_FS)
{
    return FormatDateTime(p_Maska, p_Wartosc, p_FS != nullptr ? *p_FS : FormatSettings());
}

// A time with fractional seconds after the first ".": "10:20:30.250+01:00" is
// 10:20:30 and 0.25 s (the offset is cut off). Nothing when there is no ".".
std::optional<TDateTime> CzasZUlamkiemSekund(const QString& p_Tekst, const TFormatSettings& p_Ustawienia)
{
    const qsizetype kropka = p_Tekst.indexOf(u'.');
    if (kropka < 0)
        return std::nullopt;
    // Only the text before the point goes to the time parser; the digits after it are read
    // separately below.
    const TDateTime czas = StrToTime(QStringView(p_Tekst).left(kropka), p_Ustawienia);
    QString ulamek = p_Tekst.mid(kropka + 1);
    if (const qsizetype plus = ulamek.indexOf(u'+'); plus >= 0)
        ulamek.truncate(plus);
    // The "0." prefix makes the digits a fraction whatever their count: "250" becomes 0.25 and "5"
    // becomes 0.5.
    const Extended sekundy = TekstNaExtended(QStringLiteral("0.") + ulamek);
    // Seconds become days by dividing by 86400, the number of seconds in a day.
    return czas + static_cast<double>(sekundy / 86400);
}

} // namespace

// --- TPoleDateTimeBazowe -------------------------------------------------------

Variant TPoleDateTimeBazowe::JakoVariant() const
{
    return Variant::Data(Wartosc);
}

void TPoleDateTimeBazowe::ZerujDane()
{
    Wartosc = 0;
}

void TPoleDateTimeBazowe::KopiujDane(const TPole* p_Pole, TKopierDanych* p_Kopier)
{
    // A source of an unrelated class (copying by common ancestor) holds no date.
    if (const auto* zrodlo = JakoTyp<TPoleDateTimeBazowe>(p_Pole, SprawdzKopiowane(p_Pole, p_Kopier)))
        Wartosc = zrodlo->Wartosc;
}

TWynikPorownania TPoleDateTimeBazowe::Porownaj(const TPole* p_Pole, TPorownywaczDanych*) const
{
    SprawdzPorownywane(p_Pole);
    // The cast checks nothing itself, so SprawdzPorownywane has to run before it.
    const TDateTime inna = static_cast<const TPoleDateTimeBazowe*>(p_Pole)->Wartosc;
    // Both "<" tests below are false for a NaN, which would make it equal to every value; a NaN on
    // either side gives 1 instead.
    if (std::isnan(Wartosc) || std::isnan(inna))
        return 1;
    return TWynikPorownania(Wartosc < inna ? -1 : (inna < Wartosc ? 1 : 0));
}

double TPoleDateTimeBazowe::JakoDouble() const
{
    return Wartosc;
}

void TPoleDateTimeBazowe::WczytajZTekstu(const QString&, const TFormatSettings*)
{
    throw EAbstractError(QString::fromUtf8(M::AbstractError));
}

// --- TPoleDate -------------------------------------------------------------------

void TPoleDate::UstawJakoVariant(const Variant& p_Wartosc)
{
    Wartosc = CzescDaty(VarToDateTime(p_Wartosc));
}

QString TPoleDate::JakoString() const
{
    return DateToStr(Wartosc);
}

void TPoleDate::UstawJakoString(const QString& p_Wartosc)
{
    // Text with a time is accepted too, and the time is cut off. The assignment comes after the
    // conversion, so an exception leaves the old value.
    Wartosc = CzescDaty(StrToDateTime(p_Wartosc));
}

QString TPoleDate::WartWgMaski(const QString& p_Maska, const TFormatSettings* p_FS) const
{
    if (!p_Maska.isEmpty())
        return DataWgMaski(Wartosc, p_Maska, p_FS);
    return p_FS != nullptr ? DateToStr(Wartosc, *p_FS) : JakoString();
}

void TPoleDate::WczytajZTekstu(const QString& p_Tekst, const TFormatSettings* p_FS)
{
    const TFormatSettings& ustawienia = Ustawienia(p_FS);
    const bool bezUstawien = p_FS == nullptr;
    const qsizetype separator = SeparatorDatyICzasu(p_Tekst);
    // Whatever follows the separator is ignored and never parsed, so it cannot make the reading
    // fail.
    if (separator >= 0) {
        Wartosc = CzescDaty(TolerancyjnaData(p_Tekst.left(separator), ustawienia, bezUstawien));
        return;
    }
    // The result is collected in a local, so Wartosc changes only once one of the two readings has
    // succeeded.
    TDateTime wynik = 0;
    try {
        wynik = TolerancyjnaData(p_Tekst, ustawienia, bezUstawien);
    } catch (const Exception&) {
        // An exception from this second attempt is not caught and reaches the caller.
        wynik = StrToDateTime(p_Tekst, ustawienia);
    }
    Wartosc = CzescDaty(wynik);
}

// --- TPoleTime -------------------------------------------------------------------

void TPoleTime::UstawJakoVariant(const Variant& p_Wartosc)
{
    Wartosc = CzescCzasu(VarToDateTime(p_Wartosc));
}

QString TPoleTime::JakoString() const
{
    return TimeToStr(Wartosc);
}

void TPoleTime::UstawJakoString(const QString& p_Wartosc)
{
    Wartosc = CzescCzasu(StrToDateTime(p_Wartosc));
}

QString TPoleTime::WartWgMaski(const QString& p_Maska, const TFormatSettings* p_FS) const
{
    if (!p_Maska.isEmpty())
        return DataWgMaski(Wartosc, p_Maska, p_FS);
    return p_FS != nullptr ? TimeToStr(Wartosc, *p_FS) : JakoString();
}

void TPoleTime::WczytajZTekstu(const QString& p_Tekst, const TFormatSettings* p_FS)
{
    const TFormatSettings& ustawienia = Ustawienia(p_FS);
    // A "T" takes precedence over a space. With neither, poczatek stays -1 and mid(0) below takes
    // the whole text, so a bare time works as well.
    qsizetype poczatek = p_Tekst.indexOf(u'T');
    if (poczatek < 0)
        poczatek = p_Tekst.indexOf(u' ');
    const QString czas = p_Tekst.mid(poczatek + 1);
    // The fraction has to be handled before the plain readings; nullopt means there is no point in
    // the text.
    if (const std::optional<TDateTime> zUlamkiem = CzasZUlamkiemSekund(czas, ustawienia)) {
        Wartosc = *zUlamkiem;
        return;
    }
    TDateTime wynik = 0;
    // Text that is not a plain time gets a full date-time scan, from which only the time of day is
    // kept.
    if (TryStrToTime(czas, wynik, ustawienia))
        Wartosc = wynik;
    else
        Wartosc = CzescCzasu(StrToDateTime(czas, ustawienia));
}

// --- TPoleDateTime -----------------------------------------------------------------

void TPoleDateTime::UstawJakoVariant(const Variant& p_Wartosc)
{
    Wartosc = VarToDateTime(p_Wartosc);
}

QString TPoleDateTime::JakoString() const
{
    return TekstDatyICzasu(Wartosc, FormatSettings());
}

void TPoleDateTime::UstawJakoString(const QString& p_Wartosc)
{
    Wartosc = StrToDateTime(p_Wartosc);
}

QString TPoleDateTime::WartWgMaski(const QString& p_Maska, const TFormatSettings* p_FS) const
{
    if (!p_Maska.isEmpty())
        return DataWgMaski(Wartosc, p_Maska, p_FS);
    return p_FS != nullptr ? TekstDatyICzasu(Wartosc, *p_FS) : JakoString();
}

void TPoleDateTime::WczytajZTekstu(const QString& p_Tekst, const TFormatSettings* p_FS)
{
    const TFormatSettings& ustawienia = Ustawienia(p_FS);
    const bool bezUstawien = p_FS == nullptr;
    const qsizetype separator = SeparatorDatyICzasu(p_Tekst);
    // With no separator the text is tried as a date alone first, giving a value at midnight, and
    // only then as a full date-time.
    if (separator < 0) {
        try {
            Wartosc = TolerancyjnaData(p_Tekst, ustawienia, bezUstawien);
        } catch (const Exception&) {
            Wartosc = StrToDateTime(p_Tekst, UstawieniaJadra());
        }
        return;
    }
    const TDateTime data = TolerancyjnaData(p_Tekst.left(separator), ustawienia, bezUstawien);
    // For "10:20:30.250+01:00" the cut falls at index 12 and leaves "10:20:30.250"; with no zone
    // mark both searches give -1 and nothing is cut.
    QString czas = p_Tekst.mid(separator + 1);
    // The time zone is dropped, never applied.
    if (const qsizetype strefa = std::max(czas.lastIndexOf(u'+'), czas.lastIndexOf(u'Z')); strefa >= 0)
        czas.truncate(strefa);
    const std::optional<TDateTime> zUlamkiem = CzasZUlamkiemSekund(czas, ustawienia);
    // Plain addition would be wrong before 1899-12-30, where the time extends away from zero: day
    // -1 at 06:00 is -1.25, not -0.75.
    Wartosc = ComposeDateTime(data, zUlamkiem ? *zUlamkiem : StrToTime(czas, ustawienia));
}

} // namespace kw
