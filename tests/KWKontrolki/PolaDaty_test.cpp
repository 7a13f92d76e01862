/*
 * Checks how date, time and date-time fields read text and variants, format themselves, copy and
 * compare. The table-driven tests create a field from its class object, reach Wartosc through the
 * common base TPoleDateTimeBazowe, and check either the new value or the error message. A value is
 * a day count from 1899-12-30 plus a fraction for the time of day, so noon on 18 March 2021 is
 * 44273.5. Text methods that take no settings follow the process-wide ones, so a test that depends
 * on these installs them before the first call.
 */
#include "KWKontrolki/TypyPolBazowe/PolaDaty.h"
#include "KWKontrolki/TypyPolBazowe/UstawieniaJadra.h"
#include "platforma/DataCzas.h"
#include "tests/KWKontrolki/PomocTestowPol.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kw;

namespace {

const TDateTime d18marca = EncodeDate(2021, 3, 18);

TDateTime Czas(int p_H, int p_M, int p_S, double p_Ulamek = 0)
{
    // The milliseconds argument stays 0 and the fraction of a second is added as a part of a day:
    // 0.25 s is 0.25 / 86400, about 0.0000029.
    return EncodeTime(p_H, p_M, p_S, 0) + p_Ulamek / 86400;
}

// Day-first settings with "." between the parts of a date.
TFormatSettings UstawieniaKropkowe()
{
    // Works on a copy, so the kernel settings that other tests compare against stay as they are.
    TFormatSettings u = UstawieniaJadra();
    u.ShortDateFormat = QStringLiteral("dd.MM.yyyy");
    u.DateSeparator = u'.';
    return u;
}

} // namespace

// --- reading stored text ------------------------------------------------------------------

TEST(PolaDaty, ReadFromTextWithKernelSettings)
{
    // The same text gives a different value by class: a Date drops the time, a Time drops the
    // date, a DateTime keeps both. A "Z" or "+01:00" at the end is dropped without shifting the
    // time, so 10:20:30.250+01:00 stays 10:20:30.25.
    const struct
    {
        const TKlasaPola& Klasa;
        const char* Tekst;
        TDateTime Wynik;
    } przypadki[] = {
        {TPoleDate::KlasaStatyczna(), "2021-03-18T10:20:30", d18marca},
        {TPoleDate::KlasaStatyczna(), "2021-03-18 10:20", d18marca},
        {TPoleDate::KlasaStatyczna(), "2021-03-18", d18marca},
        {TPoleDate::KlasaStatyczna(), "2021.03.18", d18marca},
        {TPoleDate::KlasaStatyczna(), "05-MAR-21", EncodeDate(2021, 3, 5)},
        {TPoleDate::KlasaStatyczna(), "20210318", d18marca},
        {TPoleDate::KlasaStatyczna(), "05-OCT-2021 10:20", EncodeDate(2021, 10, 5)},
        {TPoleDateTime::KlasaStatyczna(), "2021-03-18T10:20:30.250+01:00", d18marca + Czas(10, 20, 30, 0.25)},
        {TPoleDateTime::KlasaStatyczna(), "2021-03-18T10:20:30Z", d18marca + Czas(10, 20, 30)},
        {TPoleDateTime::KlasaStatyczna(), "2021-03-18T10:20:30.5Z", d18marca + Czas(10, 20, 30, 0.5)},
        {TPoleDateTime::KlasaStatyczna(), "2021-03-18 10:20", d18marca + Czas(10, 20, 0)},
        {TPoleDateTime::KlasaStatyczna(), "2021-03-18", d18marca},
        // The T of OCT is no date-time separator: the time is kept.
        {TPoleDateTime::KlasaStatyczna(), "05-OCT-2021 10:20", EncodeDate(2021, 10, 5) + Czas(10, 20, 0)},
        {TPoleTime::KlasaStatyczna(), "2021-03-18T10:20:30.25", Czas(10, 20, 30, 0.25)},
        {TPoleTime::KlasaStatyczna(), "10:20:30.125+02:00", Czas(10, 20, 30, 0.125)},
        {TPoleTime::KlasaStatyczna(), "10:20", Czas(10, 20, 0)},
        {TPoleTime::KlasaStatyczna(), "2021-03-18 06:00", Czas(6, 0, 0)},
    };
    for (const auto& p : przypadki) {
        const KWPtr<TPole> pole = Utworz(p.Klasa);
        auto* data = dynamic_cast<TPoleDateTimeBazowe*>(pole.get());
        // Stops the test here if the class is not a date field, since the next lines dereference
        // the pointer.
        ASSERT_NE(data, nullptr);
        data->WczytajZTekstu(QString::fromUtf8(p.Tekst), nullptr);
        // The tolerance is in days: 1e-9 is about 0.09 ms, wide enough for rounding yet far below
        // the quarter and eighth seconds in the table.
        EXPECT_NEAR(data->Wartosc, p.Wynik, 1e-9) << p.Klasa.Nazwa() << " " << p.Tekst;
    }
}

TEST(PolaDaty, ReadFromTextWithGivenSettings)
{
    const TFormatSettings kropkowe = UstawieniaKropkowe();
    const KWPtr<TPoleDateTime> pole = Utworz<TPoleDateTime>();
    pole->WczytajZTekstu(QStringLiteral("18.03.2021 10:20:30"), &kropkowe);
    EXPECT_NEAR(pole->Wartosc, d18marca + Czas(10, 20, 30), 1e-9);
    // Here "-" splits the date although the settings say ".", and "T" is still taken as the
    // separator before the time.
    pole->WczytajZTekstu(QStringLiteral("18-03-2021T08:00"), &kropkowe);
    EXPECT_NEAR(pole->Wartosc, d18marca + Czas(8, 0, 0), 1e-9);

    // Eight digits only when no settings were given.
    const KWPtr<TPoleDate> data = Utworz<TPoleDate>();
    // Starts from a value the text could not produce, so the last check shows that the failed read
    // stored nothing.
    data->Wartosc = 1;
    // Passing the kernel settings explicitly is not the same as passing null: "20210318" is read
    // in the table above with null, but refused here.
    EXPECT_THROW(data->WczytajZTekstu(QStringLiteral("20210318"), &UstawieniaJadra()), EConvertError);
    EXPECT_EQ(data->Wartosc, 1);
}

TEST(PolaDaty, ReadFailuresNameTheTextThatFailedAndKeepTheValue)
{
    // The message quotes just the piece that failed to parse. For "2021-13-45T10:00" that is the
    // date without its time, and for "10:20:30.2x5" it is the fraction, which is converted on its
    // own as "0.2x5".
    const struct
    {
        const TKlasaPola& Klasa;
        const char* Tekst;
        const char* Komunikat;
    } przypadki[] = {
        {TPoleDate::KlasaStatyczna(), "2021-13-45T10:00", "'2021-13-45' nie jest poprawną datą"},
        {TPoleDateTime::KlasaStatyczna(), "2021-13-45 10:00", "'2021-13-45' nie jest poprawną datą"},
        {TPoleTime::KlasaStatyczna(), "10:20:30.2x5", "'0.2x5' nie jest poprawną liczbą zmiennoprzecinkową"},
        {TPoleDateTime::KlasaStatyczna(), "2021-03-18T10:20:30.2x5",
         "'0.2x5' nie jest poprawną liczbą zmiennoprzecinkową"},
        // Without a date-time separator the runtime's own parse has the last word.
        {TPoleDate::KlasaStatyczna(), "jutro", "'jutro' is not a valid date and time"},
        {TPoleDateTime::KlasaStatyczna(), "jutro", "'jutro' is not a valid date and time"},
        {TPoleTime::KlasaStatyczna(), "25:00", "'25:00' is not a valid date and time"},
        // A "-" offset is not recognised.
        {TPoleDateTime::KlasaStatyczna(), "2021-03-18T10:20:30-01:00",
         "'10:20:30-01:00' is not a valid time"},
    };
    for (const auto& p : przypadki) {
        const KWPtr<TPole> pole = Utworz(p.Klasa);
        auto* data = dynamic_cast<TPoleDateTimeBazowe*>(pole.get());
        // 7 marks the old value; a read that stored a half-parsed result before throwing would
        // change it.
        data->Wartosc = 7;
        EXPECT_EQ(
            KomunikatBledu<EConvertError>([&] { data->WczytajZTekstu(QString::fromUtf8(p.Tekst), nullptr); }),
            QString::fromUtf8(p.Komunikat))
            << p.Klasa.Nazwa();
        EXPECT_EQ(data->Wartosc, 7) << p.Tekst;
    }
}

// --- text forms ----------------------------------------------------------------------------

TEST(PolaDaty, TextFormsFollowTheProcessSettings)
{
    // JakoString has no settings parameter, so the expected texts hold only while this object is
    // in place. It needs a name to live until the end of the test.
    TTymczasoweFormatSettings ustawienia(FormatSettingsDlaLokalizacji(QLocale(QLocale::C)));
    // A DateTime leaves out the part that is zero: a whole day shows no time, and 0.5 shows no
    // date. Zero itself still prints as the date 1899-12-30. In -1.25 the sign belongs to the day
    // alone: day -1 is 1899-12-29 and the fraction 0.25 is 06:00.
    const struct
    {
        const TKlasaPola& Klasa;
        TDateTime Wartosc;
        const char* Tekst;
    } przypadki[] = {
        {TPoleDate::KlasaStatyczna(), d18marca, "2021-03-18"},
        {TPoleTime::KlasaStatyczna(), 0.5, "12:00:00"},
        {TPoleTime::KlasaStatyczna(), d18marca + 0.25, "06:00:00"},
        {TPoleDateTime::KlasaStatyczna(), d18marca + 0.5, "2021-03-18 12:00:00"},
        {TPoleDateTime::KlasaStatyczna(), d18marca, "2021-03-18"},
        {TPoleDateTime::KlasaStatyczna(), 0.5, "12:00:00"},
        {TPoleDateTime::KlasaStatyczna(), 0, "1899-12-30"},
        // Before 1899-12-30 with a time: the date is kept.
        {TPoleDateTime::KlasaStatyczna(), -1.25, "1899-12-29 06:00:00"},
    };
    for (const auto& p : przypadki) {
        const KWPtr<TPole> pole = Utworz(p.Klasa);
        static_cast<TPoleDateTimeBazowe*>(pole.get())->Wartosc = p.Wartosc;
        EXPECT_EQ(pole->JakoString(), QString::fromUtf8(p.Tekst)) << p.Klasa.Nazwa();
        // An empty mask with null settings must give the same text as JakoString.
        EXPECT_EQ(pole->WartWgMaski(QString(), nullptr), QString::fromUtf8(p.Tekst)) << p.Klasa.Nazwa();
    }
}

TEST(PolaDaty, WriteTextWithTheProcessSettings)
{
    TTymczasoweFormatSettings ustawienia(UstawieniaKropkowe());
    const KWPtr<TPoleDate> data = Utworz<TPoleDate>();
    const KWPtr<TPoleTime> czas = Utworz<TPoleTime>();
    const KWPtr<TPoleDateTime> dataICzas = Utworz<TPoleDateTime>();
    // The three texts carry both a date and a time, so the checks show which part each class
    // keeps.
    data->UstawJakoString(QStringLiteral("18.03.2021 10:20"));
    czas->UstawJakoString(QStringLiteral("18.03.2021 12:00"));
    dataICzas->UstawJakoString(QStringLiteral("18.03.2021 12:00:00"));
    EXPECT_EQ(data->Wartosc, d18marca);
    EXPECT_NEAR(czas->Wartosc, 0.5, 1e-9);
    EXPECT_NEAR(dataICzas->Wartosc, d18marca + 0.5, 1e-9);
    // Writing through UstawJakoString is stricter than WczytajZTekstu with null settings: the
    // year-first form does not fit the dotted day-first settings, and the earlier value survives.
    EXPECT_THROW(data->UstawJakoString(QStringLiteral("2021-03-18")), EConvertError);
    EXPECT_EQ(data->Wartosc, d18marca);
}

TEST(PolaDaty, VariantsKeepTheClassesPart)
{
    const KWPtr<TPoleDate> data = Utworz<TPoleDate>();
    const KWPtr<TPoleTime> czas = Utworz<TPoleTime>();
    const KWPtr<TPoleDateTime> dataICzas = Utworz<TPoleDateTime>();
    // The casts give the braced list a single element type, which the loop needs in order to
    // deduce it. The three fields then receive the same moment, 18:00 on 18 March.
    for (TPoleDateTimeBazowe* pole :
         {static_cast<TPoleDateTimeBazowe*>(data.get()), static_cast<TPoleDateTimeBazowe*>(czas.get()),
          static_cast<TPoleDateTimeBazowe*>(dataICzas.get())})
        pole->UstawJakoVariant(Variant::Data(d18marca + 0.75));
    EXPECT_EQ(data->Wartosc, d18marca);
    EXPECT_NEAR(czas->Wartosc, 0.75, 1e-9);
    EXPECT_EQ(dataICzas->Wartosc, d18marca + 0.75);
    // The time is the size of the fraction, not the distance from the day below: -1.25 gives 0.25
    // (06:00), not 0.75.
    czas->UstawJakoVariant(Variant(-1.25));
    EXPECT_NEAR(czas->Wartosc, 0.25, 1e-9);
    EXPECT_EQ(data->JakoVariant().Typ(), varDate);
    EXPECT_EQ(data->JakoVariant().Rzeczywista(), d18marca);
}

TEST(PolaDaty, Masks)
{
    const TFormatSettings& jadro = UstawieniaJadra();
    const TFormatSettings kropkowe = UstawieniaKropkowe();
    const KWPtr<TPoleDate> data = Utworz<TPoleDate>();
    const KWPtr<TPoleTime> czas = Utworz<TPoleTime>();
    const KWPtr<TPoleDateTime> dataICzas = Utworz<TPoleDateTime>();
    data->Wartosc = d18marca;
    czas->Wartosc = Czas(10, 20, 30);
    dataICzas->Wartosc = d18marca + 0.5;
    // "/" in a mask stands for the date separator of the given settings, so one mask yields "-"
    // with the kernel settings and "." with the dotted ones.
    EXPECT_EQ(data->WartWgMaski(QStringLiteral("dd/mm/yyyy"), &jadro), QStringLiteral("18-03-2021"));
    EXPECT_EQ(data->WartWgMaski(QStringLiteral("dd/mm/yyyy"), &kropkowe), QStringLiteral("18.03.2021"));
    // With an empty mask the date follows ShortDateFormat of the settings passed in.
    EXPECT_EQ(data->WartWgMaski(QString(), &kropkowe), QStringLiteral("18.03.2021"));
    // Minutes are written "nn", because "mm" means the month.
    EXPECT_EQ(czas->WartWgMaski(QStringLiteral("hh:nn"), &jadro), QStringLiteral("10:20"));
    EXPECT_EQ(czas->WartWgMaski(QString(), &jadro), QStringLiteral("10:20:30"));
    EXPECT_EQ(dataICzas->WartWgMaski(QString(), &kropkowe), QStringLiteral("18.03.2021 12:00:00"));
    // The quotes make T a literal; unquoted it would be read as a time format code.
    EXPECT_EQ(dataICzas->WartWgMaski(QStringLiteral("yyyy-mm-dd\"T\"hh:nn"), &jadro),
              QStringLiteral("2021-03-18T12:00"));
}

TEST(PolaDaty, CopyComparesAndTheBaseIsAbstractForText)
{
    const KWPtr<TPoleDate> a = Utworz<TPoleDate>();
    const KWPtr<TPoleDate> b = Utworz<TPoleDate>();
    a->Wartosc = d18marca;
    b->KopiujDane(a.get(), nullptr);
    EXPECT_EQ(b->Porownaj(a.get(), nullptr), 0);
    b->Wartosc = d18marca + 1;
    EXPECT_EQ(b->Porownaj(a.get(), nullptr), 1);
    // NaN is neither less than nor equal to a number, so the comparison ends in 1 even with NaN on
    // the argument side.
    b->Wartosc = NAN;
    EXPECT_EQ(a->Porownaj(b.get(), nullptr), 1);

    // A Date is no DateTime: neither copies from the other.
    const KWPtr<TPoleDateTime> dataICzas = Utworz<TPoleDateTime>();
    // The assertion names the target class first and the source class after the line break.
    EXPECT_TRUE(
        JestAsercja(KomunikatBledu<EAssertionFailed>([&] { a->KopiujDane(dataICzas.get(), nullptr); }),
                    QStringLiteral("Błąd kopiowania w TPoleDate:\rźródło danych jest typu TPoleDateTime")));
    // ... but either takes the value of the common base.
    const KWPtr<TPoleDateTimeBazowe> baza = Utworz<TPoleDateTimeBazowe>();
    baza->Wartosc = 5;
    a->KopiujDane(baza.get(), nullptr);
    EXPECT_EQ(a->Wartosc, 5);

    // The base holds a value and can be created, but it has no text form: reading and writing text
    // raise EAbstractError, while the numeric reading below works.
    EXPECT_THROW(baza->WczytajZTekstu(QStringLiteral("2021-03-18"), nullptr), EAbstractError);
    EXPECT_THROW(baza->JakoString(), EAbstractError);
    EXPECT_EQ(baza->JakoDouble(), 5);
}
