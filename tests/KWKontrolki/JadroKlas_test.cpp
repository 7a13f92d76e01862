#include "KWKontrolki/TypyOpcjeInternetowe.h"
#include "KWKontrolki/TypyPolBazowe.h"
#include "KWKontrolki/TypyPolBazowe/JadroKlas.h"
#include "platforma/DataCzas.h"
#include "platforma/FormatyLiczb.h"
#include "tests/wspolne/KlasyTestowe.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

TEST(JadroKlas, FindsClassesByNameInAnyCase)
{
    TJadroKlas& jadro = JadroKlas();
    const TKlasa* klasa = nullptr;
    EXPECT_TRUE(jadro.JestKlasaONazwie(u"TPoleString", &klasa));
    EXPECT_EQ(klasa, &TPoleString::KlasaStatyczna());
    EXPECT_TRUE(jadro.JestKlasaONazwie(u"topcjeproxy"));
    EXPECT_FALSE(jadro.JestKlasaONazwie(u"TNieMaTakiej"));

    // Sizes are compared with the count at the start, because other classes are registered
    // already. A second registration adds nothing and a second removal takes nothing away.
    const qsizetype ile = jadro.DajListeZnanychKlas().size();
    jadro.RejestrujKlase(testy::TInnyTestowy::KlasaStatyczna());
    jadro.RejestrujKlase(testy::TInnyTestowy::KlasaStatyczna());
    EXPECT_EQ(jadro.DajListeZnanychKlas().size(), ile + 1);
    jadro.WyrejestrujKlase(testy::TInnyTestowy::KlasaStatyczna());
    jadro.WyrejestrujKlase(testy::TInnyTestowy::KlasaStatyczna());
    EXPECT_EQ(jadro.DajListeZnanychKlas().size(), ile);
}

TEST(JadroKlas, EditFunctionsBelongToExactlyOneClass)
{
    TJadroKlas& jadro = JadroKlas();
    int wywolania = 0;
    const TFunEdycji pierwsza = [&](TPole*, bool, TObiektBazowy*) {
        ++wywolania;
        return true;
    };
    const TFunEdycji druga = [](TPole*, bool, TObiektBazowy*) { return false; };
    jadro.RejestrujFunEdycji(TPoleDate::KlasaStatyczna(), pierwsza);
    // The last argument registers only when no function is there yet, so "druga" is dropped. Had
    // it replaced the first, EdytujDane would return false and the counter would stay at 0.
    jadro.RejestrujFunEdycji(TPoleDate::KlasaStatyczna(), druga, true);
    TFunEdycji znaleziona;
    // The lookup goes by the exact class: a function registered for TPoleDate is not found for
    // TPoleDateTime.
    EXPECT_FALSE(jadro.JestFunEdycji(TPoleDateTime::KlasaStatyczna(), znaleziona));
    auto data = Utworz<TPoleDate>();
    EXPECT_TRUE(data->EdytujDane(false));
    EXPECT_EQ(wywolania, 1) << "only-when-missing kept the first";
    // Registering an empty function removes the entry, after which EdytujDane raises an error that
    // names the class.
    jadro.RejestrujFunEdycji(TPoleDate::KlasaStatyczna(), nullptr);
    EXPECT_FALSE(jadro.JestFunEdycji(TPoleDate::KlasaStatyczna(), znaleziona));
    try {
        data->EdytujDane(true);
        FAIL();
    } catch (const EAssertionFailed& e) {
        EXPECT_TRUE(e.Message().startsWith("Brak funkcji edycji typu TPoleDate"));
    }
}

// The count is only recorded and nothing is deleted when it reaches zero, so the objects can live
// on the stack and be read after they are unregistered.
class TUsluga : public IKWInterfejs
{
public:
    static inline const QUuid IID{0x12345678, 0x9abc, 0xdef0, 0x12, 0x34, 0x56, 0x78, 0x9a, 0xbc, 0xde, 0xf0};
    explicit TUsluga(QString p_Nazwa) : FNazwa(std::move(p_Nazwa)) {}
    std::int32_t _AddRef() override { return ++Licznik; }
    std::int32_t _Release() override { return --Licznik; }
    // Hands out the pointer without adding a reference, so the count seen in the test below comes
    // from the registry alone.
    void* QueryInterface(const QUuid& p_IID) override { return p_IID == IID ? this : nullptr; }
    QString NazwaKlasyImplementacji() const override { return FNazwa; }
    int Licznik = 0;

private:
    QString FNazwa;
};

TEST(JadroKlas, TheNewestInterfaceAnswers)
{
    TJadroKlas& jadro = JadroKlas();
    TUsluga a(QStringLiteral("TA"));
    TUsluga b(QStringLiteral("TB"));
    jadro.RejestrujInterfejs(&a);
    jadro.RejestrujInterfejs(&b);
    jadro.RejestrujInterfejs(&b);
    EXPECT_EQ(b.Licznik, 1);
    EXPECT_EQ(jadro.DajInterfejs<TUsluga>().get(), &b);
    EXPECT_TRUE(jadro.WyrejestrujInterfejs(&b));
    EXPECT_EQ(b.Licznik, 0);
    EXPECT_EQ(jadro.DajInterfejs<TUsluga>().get(), &a);
    EXPECT_TRUE(jadro.NazwyObiektowImplementujacych().contains("TA"));
    EXPECT_TRUE(jadro.WyrejestrujInterfejs(&a));
    EXPECT_FALSE(jadro.WyrejestrujInterfejs(&a));
    EXPECT_FALSE(jadro.DajInterfejs<TUsluga>());
}

// What the registry hands out holds a reference: unregistering meanwhile
// cannot free it.
TEST(JadroKlas, AnInterfaceHandedOutOutlivesItsUnregistering)
{
    TJadroKlas& jadro = JadroKlas();
    TUsluga usluga(QStringLiteral("TU"));
    jadro.RejestrujInterfejs(&usluga);
    {
        TRefInterfejsu<TUsluga> ref = jadro.DajInterfejs<TUsluga>();
        EXPECT_EQ(usluga.Licznik, 2);
        EXPECT_TRUE(jadro.WyrejestrujInterfejs(&usluga));
        EXPECT_EQ(usluga.Licznik, 1) << "the caller's reference keeps it";
        EXPECT_EQ(ref->NazwaKlasyImplementacji(), "TU");
    }
    EXPECT_EQ(usluga.Licznik, 0);
}

// Masks are written as the library's messages are: "%s" is the IID's place.
TEST(JadroKlas, AMissingInterfaceIsNamedInTheCallersMask)
{
    const QString guid = QStringLiteral("{12345678-9ABC-DEF0-1234-56789ABCDEF0}");
    const struct
    {
        QString Maska;
        QString Tekst;
    } przypadki[] = {
        {QString(), QStringLiteral("Brak interfejsu ") + guid},
        {QStringLiteral("Brak usługi %s"), QStringLiteral("Brak usługi ") + guid},
        {QStringLiteral("Brak usługi"), QStringLiteral("Brak usługi ") + guid},
        {QStringLiteral("%s: %s"), guid + QStringLiteral(": %s")},
    };
    for (const auto& p : przypadki) {
        try {
            (void)JadroKlas().DajInterfejsLubBlad(TUsluga::IID, p.Maska);
            ADD_FAILURE() << p.Maska.toStdString();
        } catch (const KWException& e) {
            EXPECT_EQ(e.Message(), p.Tekst);
        }
    }
}

TEST(JadroKlas, ListHelpers)
{
    EXPECT_EQ(TJadroKlas::TypObiektowListy(TListaWlasciwosci::KlasaStatyczna()),
              &TWlasciwosc::KlasaStatyczna());
    EXPECT_EQ(TJadroKlas::TypObiektowListy(TListaWskObiektow::KlasaStatyczna()), nullptr);
    EXPECT_EQ(TJadroKlas::TypObiektowListy(TOpisKlasy::KlasaStatyczna()), nullptr);
    EXPECT_TRUE(JadroKlas().JestKlasaONazwie(u"TListaWskObiektow"));

    auto lista = Utworz<testy::TListaElementow>();
    lista->DodajObiekt(nullptr);
    lista->DodajObiekt(nullptr);
    auto nowy = Utworz<testy::TElement>();
    nowy->UstawNazwa("nowy");
    TJadroKlas::UstawElemListy(*lista, 1, nowy.get());
    TObiektBazowy* wstawiony = nowy.release();
    EXPECT_EQ(lista->ObiektyListy(1), wstawiony);
    EXPECT_EQ(wstawiony->Rodzic(), lista.get());
    KWPtr<TObiektBazowy> wyjety(TJadroKlas::NilujElemListy(*lista, 1));
    EXPECT_EQ(wyjety.get(), wstawiony);
    EXPECT_EQ(wyjety->Rodzic(), nullptr);
    EXPECT_EQ(lista->ObiektyListy(1), nullptr);
    EXPECT_THROW(TJadroKlas::UstawElemListy(*lista, 2, nullptr), EAssertionFailed);
}

TEST(JadroKlas, DescriptionsListTheDeclaredProperties)
{
    TJadroKlas& jadro = JadroKlas();
    jadro.WyrejestrujKlase(testy::TTestowyPochodny::KlasaStatyczna());
    const TOpisKlasy& opis = jadro.OpisKlasy(testy::TTestowyPochodny::KlasaStatyczna());
    EXPECT_EQ(&jadro.OpisKlasy(testy::TTestowyPochodny::KlasaStatyczna()), &opis);
    EXPECT_TRUE(jadro.JestKlasaONazwie(u"TTestowyPochodny"));
    EXPECT_EQ(opis.NazwaKlasy(), "TTestowyPochodny");
    EXPECT_EQ(opis.NazwaModulu(), "KlasyTestowe");
    ASSERT_EQ(opis.Wlasciwosci().IleObiektow(), 19);
    EXPECT_EQ(opis.Wlasciwosci()[0]->Nazwa(), "Liczba");
    EXPECT_EQ(opis.Wlasciwosci()[18]->Nazwa(), "Dodatkowe");
    EXPECT_EQ(opis.Wlasciwosci()[18]->NrPola(), 18);
    EXPECT_EQ(opis.Wlasciwosci().Rodzic(), &opis);
    EXPECT_EQ(const_cast<TOpisKlasy&>(opis).TekstowoWgSciezki(u"Wlasciwosci[Nazwa=Slowo].Nazwa"), "Slowo");
    EXPECT_EQ(opis.Wlasciwosc(u"chwila")->KlasaPola(), &TPoleDateTime::KlasaStatyczna());
    EXPECT_EQ(opis.Wlasciwosc(u"Slowo")->KlasaPola(), &TPoleWord::KlasaStatyczna());

    const TOpisKlasy& proxy = jadro.OpisKlasy(TOpcjeProxy::KlasaStatyczna());
    auto obiekt = Utworz<TOpcjeProxy>();
    EXPECT_TRUE(proxy.Wlasciwosc(u"Haslo")->Zapisywane(*obiekt));
    EXPECT_FALSE(proxy.Wlasciwosc(u"Proxy_Haslo")->Zapisywane(*obiekt));

    try {
        jadro.OpisKlasy(testy::TZlaKlasa::KlasaStatyczna());
        FAIL();
    } catch (const KWException& e) {
        EXPECT_EQ(
            e.Message(),
            "Błąd generowania opisu klasy TZlaKlasa dla pola Zbior: TZlaKlasa: nieznany typ pola TZbior");
    }
}

// A space goes between a small letter and a capital, and that capital becomes small if a small
// letter follows: "DataWystawienia" gives "Data wystawienia", but "KodNIP" keeps NIP. No split
// comes after a digit or another capital. Underscores become spaces and are trimmed at the ends.
TEST(JadroKlas, DisplayNamesOfFields)
{
    const struct
    {
        const char* Nazwa;
        const char* NaEkranie;
    } przypadki[] = {
        {"DataWystawienia", "Data wystawienia"},
        {"KodNIP", "Kod NIP"},
        {"AdresEMail", "Adres EMail"},
        {"_Nazwa_", "Nazwa"},
        {"IDDokumentu", "IDDokumentu"},
        {"Cena2Brutto", "Cena2Brutto"},
        {"Nazwa_Pola", "Nazwa Pola"},
        {"", ""},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(TJadroKlas::NazwaPolaNaEkran(QString::fromUtf8(p.Nazwa)), QString::fromUtf8(p.NaEkranie))
            << p.Nazwa;
}

TEST(JadroKlas, CanonicalFormatSettings)
{
    const TFormatSettings& fs = JadroKlas().FormatSettings();
    const TDateTime chwila = EncodeDate(2021, 3, 5) + EncodeTime(14, 7, 0, 0);
    EXPECT_EQ(FormatDateTime(fs.ShortDateFormat, chwila, fs), "2021-03-05");
    EXPECT_EQ(FormatDateTime(fs.LongDateFormat, chwila, fs), "5 marzec 2021");
    EXPECT_EQ(FloatToStrF(-1234.5L, TFloatFormat::ffCurrency, 15, 2, fs), "-1 234.50 zł");
    TFormatSettings json;
    JadroKlas().InicjalizujFormatSettingsJSON(json);
    EXPECT_EQ(json.DecimalSeparator, QLatin1Char('.'));
}

} // namespace
} // namespace kw
