/*
 * Tests TArrayOfConst, a growing list of typed values, from filling and reading it to comparing,
 * copying and freeing it. Most tests build a list with Tablica and call one operation on it, often
 * row by row from a local table of cases. Elements keep the kind they were stored with; the
 * getters convert on reading and raise an error that carries the number of the kind when they
 * cannot. The last tests cover ownership: objects whose parent is the array live and die with
 * their element, other objects are only referenced, and the array itself can be reference counted.
 */
#include "KWKontrolki/TypyPolBazowe.h"
#include "KWKontrolki/TypyPolBazowe/JadroKlas.h"
#include "KWKontrolki/TypyPolBazowe/PamiecModelu.h"
#include "KWKontrolki/TypyPolBazowe/UstawieniaJadra.h"
#include "platforma/KodowanieZnakow.h"
#include "platforma/KonwersjeLiczb.h"
#include "tests/KWKontrolki/PomocTestowPol.h"
#include "tests/KWKontrolki/SledzenieTestowe.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace kw;

namespace {

// Each call gives a fresh array, and the empty default gives one without elements. Numbers, texts
// and variants in the braces turn into TVarRec implicitly, and that choice fixes the kind of the
// element.
KWPtr<TArrayOfConst> Tablica(std::initializer_list<TVarRec> p_Elementy = {})
{
    KWPtr<TArrayOfConst> tablica = Utworz<TArrayOfConst>();
    tablica->DolaczParam(p_Elementy);
    return tablica;
}

// Gives an 8-bit string element, where a bare QString would give a Unicode one; the two kinds
// compare and convert differently.
TVarRec Ansi(const QString& p_Tekst)
{
    return TVarRec::AnsiString(PolskiAnsi(p_Tekst));
}

// One reading of one element: the value it gives, or the error it raises.
template <typename T> struct TOdczyt
{
    TVarRec Element;
    std::optional<T> Wartosc;
    // Looked at only when Wartosc is empty. The default lets rows with a value leave it out.
    QString Blad = {};
};

// Reads each element at position 0 of an array of its own, so no row can affect the next. T is
// named at every call, as it cannot be deduced from nested braces.
template <typename T>
void SprawdzOdczyty(std::initializer_list<TOdczyt<T>> p_Przypadki,
                    T (TArrayOfConst::*p_Getter)(std::int32_t) const)
{
    for (const TOdczyt<T>& przypadek : p_Przypadki) {
        const KWPtr<TArrayOfConst> tablica = Tablica({przypadek.Element});
        SCOPED_TRACE(QStringLiteral("kind %1").arg(int(przypadek.Element.VType())).toStdString());
        if (przypadek.Wartosc) {
            EXPECT_EQ(((*tablica).*p_Getter)(0), *przypadek.Wartosc);
        } else {
            // If the getter raises nothing, the lambda returns an empty text, which differs from
            // the expected message, so a missing error fails the row too.
            const QString blad = [&] {
                try {
                    ((*tablica).*p_Getter)(0);
                } catch (const Exception& e) {
                    // Catching the base Exception lets one table mix errors about the kind with
                    // conversion errors about the text.
                    return e.Message();
                }
                return QString();
            }();
            EXPECT_EQ(blad, przypadek.Blad);
        }
    }
}

// A minimal interface for the registry tests. It counts references but never deletes itself, so it
// can live on the stack of a test.
class TUslugaZGuid : public IKWInterfejs
{
public:
    static inline const QUuid IID{QStringLiteral("{0A1B2C3D-4E5F-4061-8293-A4B5C6D7E8F9}")};
    std::int32_t _AddRef() override { return ++Licznik; }
    std::int32_t _Release() override { return --Licznik; }
    // Answers only for its own IID; any other gives null, and the count is left alone in both
    // cases.
    void* QueryInterface(const QUuid& p_IID) override { return p_IID == IID ? this : nullptr; }
    QString NazwaKlasyImplementacji() const override { return QStringLiteral("TUslugaZGuid"); }
    QUuid GUIDInterfejsu() const override { return IID; }
    int Licznik = 0;
};

} // namespace

// --- growth and bounds ----------------------------------------------------------------------

TEST(TablicaStalych, ASetterBeyondTheEndGrowsTheArrayWithEmptyElements)
{
    const KWPtr<TArrayOfConst> tablica = Tablica();
    // Position 5 in an empty array needs 5 + 1 = 6 elements, so 0 to 4 are filled with empty ones.
    tablica->SetParamString(5, QStringLiteral("x"));
    ASSERT_EQ(tablica->IleParam(), 6);
    for (std::int32_t i = 0; i < 5; ++i)
        EXPECT_TRUE(tablica->Parametry(i).JestPusty()) << i;
    EXPECT_EQ(tablica->GetParamString(0), "0") << "the empty element is the integer 0";
    EXPECT_EQ(tablica->Parametry(5).Rodzaj(), vtUnicodeString);
    EXPECT_EQ(tablica->GetParamString(5), "x");
}

TEST(TablicaStalych, GettersOutsideTheArrayGiveTheEmptyValue)
{
    const KWPtr<TArrayOfConst> tablica = Tablica({7});
    // Before the start, just past the single element, and far beyond. Reading there neither raises
    // an error nor grows the array, while writing past the end does grow it.
    for (const std::int32_t nr : {-1, 1, 99}) {
        EXPECT_EQ(tablica->GetParamString(nr), "");
        EXPECT_EQ(tablica->GetParamWideString(nr), "");
        EXPECT_EQ(tablica->GetParamInteger(nr), 0);
        EXPECT_EQ(tablica->GetParamInt64(nr), 0);
        EXPECT_FALSE(tablica->GetParamBoolean(nr));
        EXPECT_EQ(tablica->GetParamExtended(nr), 0.0L);
        EXPECT_TRUE(tablica->GetParamVariant(nr).JestNull());
    }
}

TEST(TablicaStalych, EachSetterStoresItsKindOverWhateverWasThere)
{
    // One array serves all rows, so each setter overwrites the kind left by the row before it,
    // starting from a text.
    const KWPtr<TArrayOfConst> tablica = Tablica({QStringLiteral("stary")});
    const struct
    {
        // The setters differ in their value types, so each row wraps its call in a function of one
        // common shape.
        std::function<void(TArrayOfConst&)> Ustaw;
        TVarRecKind Rodzaj;
    } przypadki[] = {
        {[](TArrayOfConst& t) { t.SetParamString(0, QStringLiteral("a")); }, vtUnicodeString},
        {[](TArrayOfConst& t) { t.SetParamWideString(0, QStringLiteral("a")); }, vtWideString},
        {[](TArrayOfConst& t) { t.SetParamInteger(0, 3); }, vtInteger},
        {[](TArrayOfConst& t) { t.SetParamInt64(0, 3); }, vtInt64},
        {[](TArrayOfConst& t) { t.SetParamBoolean(0, true); }, vtBoolean},
        {[](TArrayOfConst& t) { t.SetParamExtended(0, 2.5L); }, vtExtended},
        {[](TArrayOfConst& t) { t.SetParamVariant(0, Variant(4)); }, vtVariant},
    };
    for (const auto& przypadek : przypadki) {
        przypadek.Ustaw(*tablica);
        EXPECT_EQ(tablica->Parametry(0).Rodzaj(), przypadek.Rodzaj);
        EXPECT_EQ(tablica->IleParam(), 1);
    }
}

// A number from outside must not make the array allocate without bound.
TEST(TablicaStalych, CountsBeyondTheLimitOrNegativeAreRefused)
{
    const KWPtr<TArrayOfConst> tablica = Tablica({1, 2, 3});
    const QString blad = QStringLiteral("TArrayOfConst.SetIleParam");
    EXPECT_EQ(KomunikatBledu<KWException>([&] { tablica->SetIleParam(-1); }), blad);
    EXPECT_EQ(KomunikatBledu<KWException>([&] { tablica->SetIleParam(TArrayOfConst::MaksIleParam + 1); }),
              blad);
    // The highest 32-bit number: the needed count, one more, does not fit in std::int32_t, so it
    // has to be refused before it is computed that way.
    EXPECT_EQ(KomunikatBledu<KWException>([&] { tablica->SetParamInteger(0x7FFFFFFF, 1); }), blad);
    // A negative position is an error for a setter, though a getter answers it with an empty
    // value.
    EXPECT_EQ(KomunikatBledu<KWException>([&] { tablica->SetParamString(-1, QStringLiteral("x")); }), blad);
    EXPECT_EQ(tablica->IleParam(), 3) << "a refused number changes nothing";
    // The highest position allowed, as it makes the count exactly MaksIleParam. The array really
    // grows to that size here.
    tablica->SetParamInteger(TArrayOfConst::MaksIleParam - 1, 1);
    EXPECT_EQ(tablica->IleParam(), TArrayOfConst::MaksIleParam);
    // Shrinking drops elements from the end, so the first one keeps its value 1.
    tablica->SetIleParam(1);
    EXPECT_EQ(tablica->IleParam(), 1);
    EXPECT_EQ(tablica->GetParamInteger(0), 1);
}

TEST(TablicaStalych, ForeignPointersAreRefusedAndNothingIsAppended)
{
    const KWPtr<TArrayOfConst> tablica = Tablica({1});
    // The address of a plain int stands for a pointer that the array knows nothing about.
    int obcy = 0;
    const struct
    {
        TVarRec Argument;
        const char* Typ;
    } przypadki[] = {
        {TVarRec::Object(&obcy), "TObject"},
        {TVarRec::Class(&obcy), "TClass"},
        {TVarRec::Interface(&obcy), "IInterface"},
    };
    for (const auto& przypadek : przypadki) {
        EXPECT_EQ(KomunikatBledu<KWException>([&] {
                      // The valid 2 comes before the refused argument, yet the count stays at 1:
                      // the list is appended whole or not at all.
                      tablica->DolaczParam({2, przypadek.Argument});
                  }),
                  QStringLiteral("Błąd inicjalizacji w TArrayOfConst:\rźródło danych jest typu %1")
                      .arg(przypadek.Typ));
        EXPECT_EQ(tablica->IleParam(), 1);
    }
    // The same three kinds are accepted when the pointer is null, and take positions 1 to 3 after
    // the initial element.
    tablica->DolaczParam({TVarRec::Object(nullptr), TVarRec::Class(nullptr), TVarRec::Interface(nullptr)});
    EXPECT_EQ(tablica->GetParamString(1), "nil");
    EXPECT_EQ(tablica->GetParamString(2), "nil");
    EXPECT_EQ(tablica->GetParamString(3), "nil");
}

// --- conversions ----------------------------------------------------------------------------------

TEST(TablicaStalych, GetParamInteger)
{
    // Taken from StrToInt itself, so the test demands the same error as a direct conversion
    // without fixing its wording.
    const QString zlyTekst = KomunikatBledu<EConvertError>([] { StrToInt(u"abc"); });
    // The number in the message is the kind of the element. Floating-point and currency values
    // convert only when nothing is lost: 2.0 gives 2, while 2.5 has a fraction and 3e9 exceeds the
    // 32-bit limit of 2147483647. A character gives its code, so 'A' reads as 65, but a wide '7'
    // is read as text and gives 7.
    SprawdzOdczyty<std::int32_t>(
        {
            {7, 7},
            {true, 1},
            {TVarRec::Char('A'), 65},
            {2.0L, 2},
            {2.5L, std::nullopt, "błędny typ parametru: 3"},
            {3e9L, std::nullopt, "błędny typ parametru: 3"},
            {QStringLiteral("42"), 42},
            {Ansi("12"), 12},
            {QChar('7'), 7},
            {Currency::ZLiczby(5), 5},
            {Currency::ZLiczby(1.5L), std::nullopt, "błędny typ parametru: 12"},
            {Variant(9), 9},
            {5LL, 5},
            {1LL << 40, std::nullopt, "błędny typ parametru: 16"},
            {TVarRec::Pointer(reinterpret_cast<const void*>(0x1234)), 0x1234},
            {ArgPola(nullptr), std::nullopt, "błędny typ parametru: 7"},
            {ArgKlasy(nullptr), std::nullopt, "błędny typ parametru: 8"},
            {ArgInterfejsu(nullptr), std::nullopt, "błędny typ parametru: 14"},
            {QStringLiteral("abc"), std::nullopt, zlyTekst},
        },
        &TArrayOfConst::GetParamInteger);
}

TEST(TablicaStalych, GetParamInt64)
{
    // The same rule as for 32 bits with a wider range: 1LL << 40 now fits, while 1e19 is above the
    // limit of about 9.22e18. A text inside a variant is converted as well.
    SprawdzOdczyty<std::int64_t>(
        {
            {7, 7},
            {false, 0},
            {2.0L, 2},
            {1e19L, std::nullopt, "błędny typ parametru: 3"},
            {0.5L, std::nullopt, "błędny typ parametru: 3"},
            {Currency::ZLiczby(3), 3},
            {Currency::ZLiczby(0.25L), std::nullopt, "błędny typ parametru: 12"},
            {1LL << 40, 1LL << 40},
            {QStringLiteral("9000000000"), 9000000000LL},
            {Variant(QStringLiteral("12")), 12},
            {ArgPola(nullptr), std::nullopt, "błędny typ parametru: 7"},
        },
        &TArrayOfConst::GetParamInt64);
}

TEST(TablicaStalych, GetParamBoolean)
{
    // Floating-point and currency values are refused even when whole, unlike in the integer
    // getters. Texts may be words or numbers, and a number other than zero, such as "7", is true.
    SprawdzOdczyty<bool>(
        {
            {QStringLiteral("tak"), true},
            {QStringLiteral("7"), true},
            {QStringLiteral("0"), false},
            {Ansi("Nie"), false},
            {true, true},
            {0, false},
            // Every bit counts, not only the low byte.
            {256, true},
            {512LL, true},
            {TVarRec::Char(0), false},
            {TVarRec::Pointer(nullptr), false},
            {Variant(true), true},
            {3.0L, std::nullopt, "błędny typ parametru: 3"},
            {Currency::ZLiczby(1), std::nullopt, "błędny typ parametru: 12"},
            {ArgKlasy(nullptr), std::nullopt, "błędny typ parametru: 8"},
        },
        &TArrayOfConst::GetParamBoolean);
    // Only the type of the error matters here, so this case stands outside the table, which
    // compares messages.
    const KWPtr<TArrayOfConst> tablica = Tablica({QStringLiteral("abc")});
    EXPECT_THROW(tablica->GetParamBoolean(0), EConvertError);
}

TEST(TablicaStalych, GetParamExtended)
{
    // Lives to the end of the test, so it spans every conversion in the table, including "1 234,5"
    // with its space and comma.
    TTymczasoweFormatSettings ustawienia(UstawieniaJadra());
    // Char('5') is read as text and gives 5, whereas GetParamInteger gives the code of a
    // character. A boolean is refused here, although it reads as 1 there. The fractions used are
    // exact in binary, so plain equality is enough.
    SprawdzOdczyty<Extended>(
        {
            {7, 7.0L},
            {TVarRec::Char('5'), 5.0L},
            {QStringLiteral("1 234,5"), 1234.5L},
            {2.5L, 2.5L},
            {Currency::ZLiczby(1.5L), 1.5L},
            {123456789012LL, 123456789012.0L},
            {Variant(0.25), 0.25L},
            {true, std::nullopt, "błędny typ parametru: 1"},
            {TVarRec::Pointer(nullptr), std::nullopt, "błędny typ parametru: 5"},
            {QStringLiteral("x"), std::nullopt, "'x' nie jest poprawną liczbą zmiennoprzecinkową"},
        },
        &TArrayOfConst::GetParamExtended);
}

TEST(TablicaStalych, GetParamString)
{
    TTymczasoweFormatSettings ustawienia(UstawieniaJadra());
    const KWPtr<TPoleInteger> pole = Utworz<TPoleInteger>();
    pole->Wartosc = 5;
    TUslugaZGuid usluga;
    // Registered before the table runs, because the last row expects the class name after the
    // GUID.
    JadroKlas().RejestrujInterfejs(&usluga);
    // Numbers come out with a dot, "2.5" and "1.5", though the Extended getter reads a comma. A
    // pointer is written in hexadecimal padded to eight digits, and a null one as "nil". A field
    // object gives its value, a class its name. The single byte 0xB3 must pass through the Polish
    // code page to become "ł".
    SprawdzOdczyty<QString>(
        {
            {42, "42"},
            {true, "True"},
            {false, "False"},
            {TVarRec::Char(0xB3), "ł"},
            {2.5L, "2.5"},
            {TVarRec::ShortString(PolskiAnsi(QStringLiteral("zł"))), "zł"},
            {TVarRec::PChar(PolskiAnsi(QStringLiteral("łąka"))), "łąka"},
            {TVarRec::Pointer(nullptr), "nil"},
            {TVarRec::Pointer(reinterpret_cast<const void*>(0x1234)), "00001234"},
            {QChar(u'ż'), "ż"},
            {TVarRec::PWideChar(QStringLiteral("ab")), "ab"},
            {Ansi("żółw"), "żółw"},
            {Currency::ZLiczby(1.5L), "1.5"},
            {Variant(QStringLiteral("v")), "v"},
            {TVarRec::WideString(QStringLiteral("w")), "w"},
            {9000000000LL, "9000000000"},
            {QStringLiteral("u"), "u"},
            {ArgPola(pole.get()), "5"},
            {ArgPola(nullptr), "nil"},
            {ArgKlasy(&TPoleInteger::KlasaStatyczna()), "TPoleInteger"},
            {ArgInterfejsu(&usluga), "{0A1B2C3D-4E5F-4061-8293-A4B5C6D7E8F9} (TUslugaZGuid)"},
        },
        &TArrayOfConst::GetParamString);
    // Must happen before usluga goes out of scope, or the registry would keep a pointer to a dead
    // object. It also sets up the next check, where only the GUID is left.
    JadroKlas().WyrejestrujInterfejs(&usluga);
    const KWPtr<TArrayOfConst> tablica = Tablica({ArgInterfejsu(&usluga)});
    EXPECT_EQ(tablica->GetParamString(0), "{0A1B2C3D-4E5F-4061-8293-A4B5C6D7E8F9}")
        << "the implementing class only when the registry knows it";
}

TEST(TablicaStalych, GetParamVariantGivesTheMatchingType)
{
    // 8-bit texts, Unicode texts and WideString each get a variant type of their own, and Extended
    // becomes varDouble. An element that is already a variant keeps its inner type, so a date
    // stays varDate.
    const struct
    {
        TVarRec Element;
        TVarType Typ;
    } przypadki[] = {
        {7, varInteger},
        {true, varBoolean},
        {TVarRec::Char('a'), varString},
        {2.5L, varDouble},
        {Ansi("a"), varString},
        {QStringLiteral("a"), varUString},
        {QChar('a'), varUString},
        {TVarRec::WideString(QStringLiteral("a")), varOleStr},
        {Currency::ZLiczby(1), varCurrency},
        {5LL, varInt64},
        {Variant::Data(1.0), varDate},
    };
    for (const auto& przypadek : przypadki) {
        const KWPtr<TArrayOfConst> tablica = Tablica({przypadek.Element});
        EXPECT_EQ(tablica->GetParamVariant(0).Typ(), przypadek.Typ) << int(przypadek.Element.VType());
    }
    // An object has no matching variant type, so even a null one is an error here, while
    // GetParamString would give "nil".
    const KWPtr<TArrayOfConst> tablica = Tablica({ArgPola(nullptr)});
    EXPECT_EQ(KomunikatBledu<KWException>([&] { tablica->GetParamVariant(0); }), "błędny typ parametru: 7");
}

TEST(TablicaStalych, AnElementOfAnUnknownKindIsReportedNotRead)
{
    const KWPtr<TArrayOfConst> tablica = Tablica({1});
    // Plants a kind that no operation handles, to see that each one stops at it instead of
    // guessing how to read the value.
    tablica->UstawParametr(0, TElementParam::NieznanegoRodzaju(40));
    EXPECT_EQ(KomunikatBledu<KWException>([&] { tablica->GetParamString(0); }), "błędny typ parametru: 40");
    std::int32_t pozycja = 0;
    // A search must raise the error rather than answer "not found" when it meets such an element.
    EXPECT_EQ(KomunikatBledu<KWException>([&] { tablica->JestTakiParam(TElementParam(), pozycja); }),
              "TArrayOfConst: wrong param");
    // Both arrays hold one element, so the comparison cannot end at the counts and has to look at
    // the kinds.
    const KWPtr<TArrayOfConst> inna = Tablica({1});
    EXPECT_EQ(KomunikatBledu<KWException>([&] { tablica->Porownaj(inna.get(), nullptr); }),
              "TArrayOfConst: wrong param");
    // The description alone does not raise an error: it puts a question mark in place of the
    // element.
    EXPECT_EQ(tablica->OpisTekstowy(), "?");
}

// --- whole lists ---------------------------------------------------------------------------

TEST(TablicaStalych, InicjujReplacesDolaczParamAppendsVariantsAsVariants)
{
    const KWPtr<TArrayOfConst> tablica = Tablica({1, 2});
    // Drops both earlier elements. The appends that follow bring the count from 1 to 3 and then to
    // 4.
    tablica->Inicjuj({QStringLiteral("a")});
    EXPECT_EQ(tablica->IleParam(), 1);
    const std::vector<Variant> warianty{Variant(1), Variant(QStringLiteral("b"))};
    tablica->DolaczParam(warianty);
    tablica->DolaczParam(Variant(2.5));
    ASSERT_EQ(tablica->IleParam(), 4);
    // A variant is stored as a variant and not unpacked into the kind of its content, even when it
    // holds a plain integer.
    EXPECT_EQ(tablica->Parametry(1).Rodzaj(), vtVariant);
    EXPECT_EQ(tablica->Parametry(3).Rodzaj(), vtVariant);
    tablica->Inicjuj(warianty);
    EXPECT_EQ(tablica->IleParam(), 2);
    tablica->Inicjuj(Variant(7));
    EXPECT_EQ(tablica->IleParam(), 1);
    EXPECT_EQ(tablica->GetParamInteger(0), 7);

    // The 99 put in beforehand has to disappear: the result has three items and not four, so the
    // target is replaced.
    std::vector<Variant> wypakowane{Variant(99)};
    // This array is a temporary that is gone after the statement, so the variants checked below
    // must hold values of their own.
    Tablica({1, QStringLiteral("x"), Variant::Null()})->WypakujDo(wypakowane);
    ASSERT_EQ(wypakowane.size(), 3u);
    EXPECT_EQ(wypakowane[0].Typ(), varInteger);
    EXPECT_EQ(VarToStr(wypakowane[1]), "x");
    EXPECT_TRUE(wypakowane[2].JestNull());
}

TEST(TablicaStalych, SearchesFindTheHighestPosition)
{
    // 7 stands at positions 0 and 2, so the search for it tells the highest match from the first.
    // The null QByteArray makes a nil character pointer.
    const KWPtr<TArrayOfConst> tablica = Tablica({7, QStringLiteral("x"), 7, TVarRec::PChar(QByteArray())});
    std::int32_t pozycja = 0;
    EXPECT_TRUE(tablica->JestTakiParam(7, pozycja));
    EXPECT_EQ(pozycja, 2);
    EXPECT_TRUE(tablica->JestTakiParam(QStringLiteral("x"), pozycja));
    EXPECT_EQ(pozycja, 1);
    EXPECT_TRUE(tablica->JestTakiParam(QString(), pozycja))
        << "a nil character pointer matches the empty text";
    EXPECT_EQ(pozycja, 3);
    EXPECT_FALSE(tablica->JestTakiParam(8, pozycja));
    // A failed search overwrites the position with -1, so the result of an earlier search does not
    // linger.
    EXPECT_EQ(pozycja, -1);
    EXPECT_FALSE(tablica->JestTakiParamWide(QStringLiteral("7"), pozycja)) << "integers are not texts";
    EXPECT_TRUE(tablica->JestTakiParam(TElementParam(7, "t"), pozycja));
    EXPECT_EQ(pozycja, 2);
    // The value 7 is present, but as a 32-bit integer, and a 64-bit 7 is another kind.
    EXPECT_FALSE(tablica->JestTakiParam(TElementParam(7LL, "t"), pozycja)) << "kinds must match";
}

TEST(TablicaStalych, ElementsAreEqualByKindAndValue)
{
    // The kind comes first: a Unicode "a" and a WideString "a" differ despite the same text.
    // Within variants the value decides, so integer 1 equals floating 1.0, while Null equals only
    // Null and not 0.
    const struct
    {
        TVarRec A;
        TVarRec B;
        bool Rowne;
    } przypadki[] = {
        // Short strings are equal by their text.
        {TVarRec::ShortString("ab"), TVarRec::ShortString("ab"), true},
        {TVarRec::ShortString("ab"), TVarRec::ShortString("AB"), false},
        {TVarRec::PWideChar(QStringLiteral("a")), TVarRec::PWideChar(QStringLiteral("a")), true},
        {2.5L, 2.5L, true},
        {Currency::ZLiczby(1), Currency::ZLiczby(1), true},
        {Variant(1), Variant(1.0), true},
        {Variant::Null(), Variant::Null(), true},
        {Variant::Null(), Variant(0), false},
        {QStringLiteral("a"), TVarRec::WideString(QStringLiteral("a")), false},
    };
    for (const auto& przypadek : przypadki) {
        const KWPtr<TArrayOfConst> tablica = Tablica({przypadek.A});
        std::int32_t pozycja = 0;
        EXPECT_EQ(tablica->JestTakiParam(TElementParam(przypadek.B, "t"), pozycja), przypadek.Rowne)
            << int(przypadek.A.VType());
    }
}

TEST(TablicaStalych, DodajGdyBrakAndUsunParamNr)
{
    const KWPtr<TArrayOfConst> tablica = Tablica({1});
    // Each item is checked against the array as it grows. 1 is there already, "a" is added, the
    // second 1 is skipped, 2 is added, and the last "a" now finds the one just added.
    tablica->DodajGdyBrak({1, QStringLiteral("a"), 1, 2, QStringLiteral("a")});
    EXPECT_EQ(tablica->OpisTekstowy(), "1, a, 2");
    // Removing position 1 moves the later element down, so no gap stays behind.
    tablica->UsunParamNr(1);
    EXPECT_EQ(tablica->OpisTekstowy(), "1, 2");
    // Positions outside the array are ignored without an error, unlike in the setters.
    tablica->UsunParamNr(5);
    tablica->UsunParamNr(-1);
    EXPECT_EQ(tablica->IleParam(), 2);
}

// --- field operations ------------------------------------------------------------------------

TEST(TablicaStalych, ComparisonCountsFirstThenKindsThenValues)
{
    // A shorter array comes first whatever it holds: {5, 5} is above {9} on count alone. With
    // equal counts the kind decides, so true is above 5 because the boolean kind ranks after the
    // integer one. Only then do values count: as wide text "a" collates before "B", but as bytes
    // 97 is above 66.
    const struct
    {
        KWPtr<TArrayOfConst> A;
        KWPtr<TArrayOfConst> B;
        int Wynik;
    } przypadki[] = {
        {Tablica({1, "a", 2}), Tablica({1, "a", 3}), -1},
        {Tablica({1, "a", 2}), Tablica({1, "a", 2}), 0},
        {Tablica({1, "a"}), Tablica({1, "a", 0}), -1},
        {Tablica({5, 5}), Tablica({9}), 1},
        {Tablica({true}), Tablica({5}), 1},
        {Tablica({false}), Tablica({true}), -1},
        // Wide texts collate, 8-bit texts go by their bytes.
        {Tablica({"a"}), Tablica({"B"}), -1},
        {Tablica({Ansi("a")}), Tablica({Ansi("B")}), 1},
        {Tablica({2.5L}), Tablica({2.25L}), 1},
        {Tablica({Currency::ZLiczby(1)}), Tablica({Currency::ZLiczby(2)}), -1},
        {Tablica({ArgKlasy(&TPoleString::KlasaStatyczna())}),
         Tablica({ArgKlasy(&TPoleInteger::KlasaStatyczna())}), 1},
        // Variants as field criteria compare them: case ignored by default.
        {Tablica({Variant("abc")}), Tablica({Variant("ABC")}), 0},
        {Tablica({Variant::Null()}), Tablica({Variant(0)}), -1},
    };
    for (const auto& przypadek : przypadki)
        EXPECT_EQ(przypadek.A->Porownaj(przypadek.B.get(), nullptr), przypadek.Wynik)
            << przypadek.A->OpisTekstowy() << " vs " << przypadek.B->OpisTekstowy();
}

TEST(TablicaStalych, ObjectElementsCompareByTheirOwnComparison)
{
    // Each field is owned by its handle. The temporary arrays below are not their parents, so
    // freeing those arrays leaves the fields alone.
    const KWPtr<TPoleInteger> trzy = Utworz<TPoleInteger>();
    const KWPtr<TPoleInteger> piec = Utworz<TPoleInteger>();
    trzy->Wartosc = 3;
    piec->Wartosc = 5;
    EXPECT_EQ(Tablica({ArgPola(trzy.get())})->Porownaj(Tablica({ArgPola(piec.get())}).get(), nullptr), -1);
    // A null object comes before any real one, with no call to the comparison of the missing
    // object.
    EXPECT_EQ(Tablica({ArgPola(nullptr)})->Porownaj(Tablica({ArgPola(piec.get())}).get(), nullptr), -1);
}

TEST(TablicaStalych, CopyingMakesIndependentCopies)
{
    const KWPtr<TArrayOfConst> zrodlo = Tablica({1, QStringLiteral("a"), Variant(QStringLiteral("v"))});
    // Starts longer than the source, so the copy has to drop the surplus fourth element as well as
    // overwrite the others.
    const KWPtr<TArrayOfConst> kopia = Tablica({9, 9, 9, 9});
    kopia->KopiujDane(zrodlo.get(), nullptr);
    EXPECT_EQ(kopia->Porownaj(zrodlo.get(), nullptr), 0);
    // Changing the source after the copy shows that the text is not shared between the two arrays.
    zrodlo->SetParamString(1, QStringLiteral("zmienione"));
    EXPECT_EQ(kopia->GetParamString(1), "a");
    // Copying onto itself must not clear the target first, since that would destroy the source;
    // all three elements remain.
    kopia->KopiujDane(kopia.get(), nullptr);
    EXPECT_EQ(kopia->IleParam(), 3);
    const KWPtr<TPoleInteger> pole = Utworz<TPoleInteger>();
    // A source of another class is refused by an assertion whose message names both classes.
    EXPECT_TRUE(JestAsercja(KomunikatBledu<EAssertionFailed>([&] { kopia->KopiujDane(pole.get(), nullptr); }),
                            "Błąd kopiowania w TArrayOfConst:\rźródło danych jest typu TPoleInteger"));
}

TEST(TablicaStalych, HasAValueWhenItHoldsAnElement)
{
    const KWPtr<TArrayOfConst> tablica = Tablica();
    EXPECT_FALSE(tablica->MaWartoscPola(-1));
    // The one element holds zero and still counts as a value: what matters is that an element
    // exists, not what is in it.
    tablica->DolaczParam({0});
    EXPECT_TRUE(tablica->MaWartoscPola(-1));
    // Taking the value away removes the elements themselves and does not just set a flag.
    tablica->UstawMaWartosc(-1, false);
    EXPECT_EQ(tablica->IleParam(), 0);
}

TEST(TablicaStalych, MemorySizeCountsTheSlotsAndTheOwnedBlocks)
{
    // The size of an empty array is the base, so the lines below state only what the elements add.
    const std::int64_t pusta = Tablica()->ZajmowanaPamiec();
    // 8 bytes per slot (one block of 16), plus the element's own block.
    EXPECT_EQ(Tablica({7})->ZajmowanaPamiec(), pusta + 16);
    EXPECT_EQ(Tablica({2.5L})->ZajmowanaPamiec(), pusta + 16 + 16);
    // A short string is charged for its full fixed size, so even one character adds 260 bytes.
    EXPECT_EQ(Tablica({TVarRec::ShortString("a")})->ZajmowanaPamiec(), pusta + 16 + 260);
    // A Unicode string is charged by its length instead, 24 bytes for three characters, on top of
    // the slot block.
    EXPECT_EQ(Tablica({QStringLiteral("abc")})->ZajmowanaPamiec(), pusta + 16 + 24);
    // Three slots take 3 * 8 = 24 bytes and are counted as one block of 28, not as three blocks of
    // 16. Integers sit in their slots and add nothing more.
    EXPECT_EQ(Tablica({1, 2, 3})->ZajmowanaPamiec(), pusta + 28);
}

// An object made with the array as its parent belongs to it.
TEST(TablicaStalych, AnObjectItOwnsGoesWithItsElementAndIsClonedByACopy)
{
    // Installed before anything is made and destroyed last, so it sees the whole life of every
    // object below.
    TSledzenieTestu sledzenie;
    KWPtr<TArrayOfConst> tablica = Tablica();
    // The array is the parent and will free this object, so the handle has to let go of it;
    // otherwise it would be freed twice.
    TObiekt* const wlasny = Utworz<TObiekt>(tablica.get()).release();
    // Has no parent, so its handle remains the owner although the array refers to it.
    const KWPtr<TObiekt> obcy = Utworz<TObiekt>();
    tablica->DolaczParam({ArgPola(wlasny), ArgPola(obcy.get())});

    const KWPtr<TArrayOfConst> kopia = Tablica();
    kopia->KopiujDane(tablica.get(), nullptr);
    const auto* klon = static_cast<const TObiektBazowy*>(kopia->Parametry(0).Obiekt());
    ASSERT_NE(klon, wlasny) << "the copy gets an object of its own";
    // The clone is tied to the copy and not to the source array, which is what lets it outlive the
    // source further down.
    EXPECT_EQ(klon->Rodzic(), kopia.get());
    EXPECT_EQ(kopia->Parametry(1).Obiekt(), obcy.get()) << "what it does not own is referenced";

    // Removing the element frees the object with it, because the array is its parent.
    tablica->UsunParamNr(0);
    // The pointer is dangling by now, so it may only be looked up by address and never followed.
    EXPECT_FALSE(sledzenie.Zyje(wlasny));
    // Frees the source array. The foreign object stays, as it was only referenced, and the clone
    // stays, as it belongs to the copy.
    tablica.reset();
    EXPECT_TRUE(sledzenie.Zyje(obcy.get()));
    EXPECT_TRUE(sledzenie.Zyje(klon));
    // Clearing the copy frees its clone, just as removing a single element would. From here klon
    // may not be followed either.
    kopia->ZerujDane();
    EXPECT_FALSE(sledzenie.Zyje(klon));
}

// --- counting the array itself ------------------------------------------------------------------

TEST(TablicaStalych, ACountedArrayCannotBeFreedAndDiesWithItsLastCount)
{
    KWPtr<TArrayOfConst> tablica = Tablica({5});
    // From now on the count keeps the array alive, although the handle still holds it too.
    EXPECT_EQ(tablica->_AddRef(), 1);
    // While the count is 1, a direct free raises an error and must do so before anything is torn
    // down, as the next read shows.
    EXPECT_EQ(KomunikatBledu<KWException>([&] { tablica->Zwolnij(); }),
              "Błędne wywołanie TArrayOfConst.Destroy");
    EXPECT_EQ(tablica->GetParamInteger(0), 5) << "still whole";
    // The last count frees it: the handle must not free it again.
    EXPECT_EQ(tablica.release()->_Release(), 0);
}

TEST(TablicaStalych, AnArrayWithAParentIsNotCounted)
{
    // The parameter owns its inner array, so the lifetime of that array follows the parameter and
    // not a count.
    const TRefParam<TKWParam> param = TKWParam::Create({1});
    EXPECT_EQ(KomunikatBledu<KWException>([&] { param->Parametry()._AddRef(); }),
              "Błędne wywołanie Parametry._AddRef");
    // The refused call must leave the count at 0; a stray reference would stand in the way when
    // the parameter frees the array.
    EXPECT_EQ(param->Parametry().RefCount(), 0);
}
