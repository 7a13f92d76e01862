/*
 * Checks the field classes through one shared table. The first test compares what each class
 * object says about itself (name, parent, empty value) with its row; the last one sends a sample
 * text through each class that has one, by way of copying, comparing, the variant form and
 * zeroing. Between them stands a test of the intermediate classes, which can be created but raise
 * EAbstractError when a value operation is called. A new field class is covered by adding a row to
 * Klasy.
 */
#include "KWKontrolki/TypyPolBazowe/PolaCalkowite.h"
#include "KWKontrolki/TypyPolBazowe/PolaDaty.h"
#include "KWKontrolki/TypyPolBazowe/PolaTekstowe.h"
#include "KWKontrolki/TypyPolBazowe/PolaZmiennoprzecinkowe.h"
#include "KWKontrolki/TypyPolBazowe/PoleBoolean.h"
#include "KWKontrolki/TypyPolBazowe/UstawieniaJadra.h"
#include "tests/KWKontrolki/PomocTestowPol.h"

#include <gtest/gtest.h>

using namespace kw;

namespace {

// Marks in PustaWartosc a class that raises EAbstractError when asked for its empty value.
constexpr int Abstrakcyjna = -1;

// One row of the table. Klasa refers to the class object itself, so the tests can compare
// addresses and create instances from it.
struct TOpisKlasy
{
    const TKlasaPola& Klasa;
    const char* Nazwa;
    const char* Rodzic;
    int PustaWartosc;     // the variant type of the empty value, or Abstrakcyjna
    const char* Przyklad; // a text the class reads, or null for the abstract ones
};

// The variant type is that of the family, not of the width: the integer classes give varInteger,
// even for 64 bits, and the floating ones, dates included, give varCurrency. Several samples need
// the full range of their class: 200 does not fit a signed byte, 60000 a signed 16-bit number, nor
// 4000000000 a signed 32-bit one. TPoleDateTimeBazowe is a special case, with an empty value but
// no sample text.
const TOpisKlasy Klasy[] = {
    {TPoleString::KlasaStatyczna(), "TPoleString", "TPole", varUString, "zażółć"},
    {TPoleRawByteString::KlasaStatyczna(), "TPoleRawByteString", "TPole", varString, "zażółć"},
    {TPoleWideString::KlasaStatyczna(), "TPoleWideString", "TPole", varOleStr, "Ĺ‚"},
    {TPoleBoolean::KlasaStatyczna(), "TPoleBoolean", "TPole", varBoolean, "T"},
    {TPoleNumeryczne::KlasaStatyczna(), "TPoleNumeryczne", "TPole", Abstrakcyjna, nullptr},
    {TPoleCalkowitoliczbowe::KlasaStatyczna(), "TPoleCalkowitoliczbowe", "TPoleNumeryczne", Abstrakcyjna,
     nullptr},
    {TPoleZmiennoprzecinkowe::KlasaStatyczna(), "TPoleZmiennoprzecinkowe", "TPoleNumeryczne", Abstrakcyjna,
     nullptr},
    {TPoleByte::KlasaStatyczna(), "TPoleByte", "TPoleCalkowitoliczbowe", varInteger, "200"},
    {TPoleSmallint::KlasaStatyczna(), "TPoleSmallint", "TPoleCalkowitoliczbowe", varInteger, "-300"},
    {TPoleWord::KlasaStatyczna(), "TPoleWord", "TPoleCalkowitoliczbowe", varInteger, "60000"},
    {TPoleInteger::KlasaStatyczna(), "TPoleInteger", "TPoleCalkowitoliczbowe", varInteger, "-70000"},
    {TPoleCardinal::KlasaStatyczna(), "TPoleCardinal", "TPoleCalkowitoliczbowe", varInteger, "4000000000"},
    {TPoleInt64::KlasaStatyczna(), "TPoleInt64", "TPoleCalkowitoliczbowe", varInteger, "-5000000000"},
    {TPoleDouble::KlasaStatyczna(), "TPoleDouble", "TPoleZmiennoprzecinkowe", varCurrency, "2.5"},
    {TPoleCurrency::KlasaStatyczna(), "TPoleCurrency", "TPoleZmiennoprzecinkowe", varCurrency, "2.5"},
    {TPoleDateTimeBazowe::KlasaStatyczna(), "TPoleDateTimeBazowe", "TPoleZmiennoprzecinkowe", varCurrency,
     nullptr},
    {TPoleDate::KlasaStatyczna(), "TPoleDate", "TPoleDateTimeBazowe", varCurrency, "2021-03-18"},
    {TPoleTime::KlasaStatyczna(), "TPoleTime", "TPoleDateTimeBazowe", varCurrency, "10:20:30"},
    {TPoleDateTime::KlasaStatyczna(), "TPoleDateTime", "TPoleDateTimeBazowe", varCurrency,
     "2021-03-18 10:20:30"},
};

} // namespace

TEST(KlasyPol, NamesParentsAndEmptyValues)
{
    for (const TOpisKlasy& k : Klasy) {
        EXPECT_STREQ(k.Klasa.Nazwa(), k.Nazwa);
        EXPECT_STREQ(k.Klasa.UnitName(), "TypyPolBazowe");
        ASSERT_NE(k.Klasa.ClassParent(), nullptr);
        EXPECT_STREQ(k.Klasa.ClassParent()->Nazwa(), k.Rodzic) << k.Nazwa;
        // The row names only the direct parent, so descent from TPole is checked separately.
        EXPECT_TRUE(k.Klasa.InheritsFrom(&TPole::KlasaStatyczna()));
        // Creation goes through the class object, as when the class is known only at run time, and
        // it works for the abstract classes too.
        const KWPtr<TPole> pole = Utworz(k.Klasa);
        EXPECT_EQ(&pole->Klasa(), &k.Klasa);
        EXPECT_EQ(pole->ClassName(), QString::fromLatin1(k.Nazwa));
        // For an abstract class the check ends here, since the lines below need a value to look
        // at.
        if (k.PustaWartosc == Abstrakcyjna) {
            EXPECT_THROW(k.Klasa.PustaWartosc(), EAbstractError) << k.Nazwa;
            continue;
        }
        const Variant pusta = pole->PustaWartosc();
        EXPECT_EQ(pusta.Typ(), k.PustaWartosc) << k.Nazwa;
        // Text and numbers are checked apart: an empty text is compared as a string, the other
        // kinds as the number 0.
        if (pusta.JestTekstem())
            EXPECT_EQ(VarToStr(pusta), QString()) << k.Nazwa;
        else
            EXPECT_EQ(VarToDouble(pusta), 0) << k.Nazwa;
    }
}

TEST(KlasyPol, AbstractSlotsRaiseTheAbstractError)
{
    // Creating the object succeeds; it is the call that fails. A derived class that leaves such an
    // operation out is therefore noticed at the first use, not at creation.
    const KWPtr<TPoleNumeryczne> numeryczne = Utworz<TPoleNumeryczne>();
    EXPECT_THROW(numeryczne->JakoDouble(), EAbstractError);
    EXPECT_THROW(numeryczne->JakoVariant(), EAbstractError);
    EXPECT_THROW(numeryczne->ZerujDane(), EAbstractError);
    const KWPtr<TPoleCalkowitoliczbowe> calkowite = Utworz<TPoleCalkowitoliczbowe>();
    EXPECT_THROW(calkowite->JakoInteger(), EAbstractError);
    EXPECT_THROW(calkowite->JakoInt64(), EAbstractError);
    EXPECT_THROW(calkowite->UstawJakoString(QStringLiteral("1")), EAbstractError);
    const KWPtr<TPoleZmiennoprzecinkowe> zmienne = Utworz<TPoleZmiennoprzecinkowe>();
    EXPECT_THROW(zmienne->JakoDouble(), EAbstractError);
    EXPECT_THROW(zmienne->WartWgMaski(QString(), nullptr), EAbstractError);
    EXPECT_EQ(KomunikatBledu<EAbstractError>([&] { zmienne->JakoString(); }),
              QStringLiteral("Abstract Error"));
}

// Every concrete class: text in, copy, compare, zero, in one round.
TEST(KlasyPol, CopyCompareAndZeroEveryConcreteClass)
{
    // Number and date texts depend on the format settings, so fixed ones are put in place before
    // samples such as "2.5" or "2021-03-18" are read.
    TTymczasoweFormatSettings ustawienia(UstawieniaJadra());
    for (const TOpisKlasy& k : Klasy) {
        // Rows without a sample cannot hold a value and are skipped.
        if (k.Przyklad == nullptr)
            continue;
        const KWPtr<TPole> zrodlo = Utworz(k.Klasa);
        const KWPtr<TPole> kopia = Utworz(k.Klasa);
        const KWPtr<TPole> zero = Utworz(k.Klasa);
        zrodlo->UstawJakoString(QString::fromUtf8(k.Przyklad));
        EXPECT_EQ(zrodlo->JakoString(), QString::fromUtf8(k.Przyklad)) << k.Nazwa;
        // The samples differ from the default value, so zero must be unequal here. These two
        // checks have to come before zero is filled from the variant below.
        EXPECT_NE(zrodlo->Porownaj(zero.get(), nullptr), 0) << k.Nazwa;
        // Swapping the operands must flip the sign: if one order gives 1, the other gives -1.
        EXPECT_EQ(zrodlo->Porownaj(zero.get(), nullptr), -zero->Porownaj(zrodlo.get(), nullptr)) << k.Nazwa;

        TKopierDanych kopier;
        kopia->KopiujDane(zrodlo.get(), &kopier);
        EXPECT_EQ(kopia->Porownaj(zrodlo.get(), nullptr), 0) << k.Nazwa;
        EXPECT_EQ(kopia->JakoString(), zrodlo->JakoString()) << k.Nazwa;

        // The variant form reads back into the same value.
        zero->UstawJakoVariant(zrodlo->JakoVariant());
        EXPECT_EQ(zero->Porownaj(zrodlo.get(), nullptr), 0) << k.Nazwa;

        // A zeroed field must match a newly created one, both in comparison and in the memory it
        // reports, so the copied text may not linger.
        kopia->ZerujDane();
        const KWPtr<TPole> nowe = Utworz(k.Klasa);
        EXPECT_EQ(kopia->Porownaj(nowe.get(), nullptr), 0) << k.Nazwa;
        EXPECT_EQ(kopia->ZajmowanaPamiec(), nowe->ZajmowanaPamiec()) << k.Nazwa;
    }
}
