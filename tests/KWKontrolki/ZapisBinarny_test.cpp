// The binary form: golden bytes, round trips and hostile input.
#include "KWKontrolki/TypyPolBazowe/JadroKlas.h"
#include "KWKontrolki/TypyPolBazowe/LiczbyZwarte.h"
#include "KWKontrolki/TypyPolBazowe/Parametry.h"
#include "KWKontrolki/TypyPolBazowe/WyborPol.h"
#include "KWKontrolki/TypyPolBazowe/ZapisBinarny.h"
#include "tests/KWKontrolki/PomocTestowPol.h"
#include "tests/wspolne/KlasyTestowe.h"

#include <gtest/gtest.h>

namespace kw {

// The class of the golden case below.
class TWzorcowa : public TObiekt
{
    // The order in KW_POLA sets the field numbers, Nazwa 0 to Pod 4. Moving or inserting a field
    // changes both the golden bytes and the fingerprint below.
    KW_KLASA(TWzorcowa, TObiekt)
    KW_POLA(Wl::String("Nazwa"), Wl::Integer("Ilosc"), Wl::Boolean("Flaga"), Wl::Double("Cena"),
            Wl::Pole<testy::TPodobiekt>("Pod"))

protected:
    TWzorcowa() = default;
};
KW_KLASA_IMPL(TWzorcowa, "ZapisBinarny_test")

// A class nesting itself, for the depth limit.
class TWezel : public TObiekt
{
    // Dalej is field 1, so a node holding only a nested node starts with the bytes 01 02. The
    // depth test builds its input from that pair.
    KW_KLASA(TWezel, TObiekt)
    KW_POLA(Wl::Integer("Wartosc"), Wl::Pole<TWezel>("Dalej"))

protected:
    TWezel() = default;
};
KW_KLASA_IMPL(TWezel, "ZapisBinarny_test")

// A parameter array beside a nested object and a pointer to it.
class TZTablica : public TObiekt
{
    // Tablica stands before Pod on purpose of the position test: its elements are read before Pod
    // gets its number, so an element wrongly counted would shift the position that Wsk refers to.
    KW_KLASA(TZTablica, TObiekt)
    KW_POLA(Wl::Pole<TArrayOfConst>("Tablica"), Wl::Pole<testy::TPodobiekt>("Pod"), Wl::WskObiektu("Wsk"))

protected:
    TZTablica() = default;
};
KW_KLASA_IMPL(TZTablica, "ZapisBinarny_test")

namespace {

using testy::TTestowy;
using testy::TZListamiObiektow;
using testy::TZListamiWartosci;

QByteArray Hex(const char* p_Hex)
{
    return QByteArray::fromHex(p_Hex);
}

QByteArray Zapisz(const TObiektBazowy& p_Obiekt)
{
    TMemoryStream s;
    p_Obiekt.ZapiszWStrumieniu(s, nullptr);
    return s.Bytes();
}

void Wczytaj(TObiektBazowy& p_Obiekt, const QByteArray& p_Bajty)
{
    // Writing leaves the position at the end, so it must go back to 0 before reading. An exception
    // from the read passes through to the caller, which the hostile cases rely on.
    TMemoryStream s;
    s.WriteBuffer(p_Bajty);
    s.SetPosition(0);
    p_Obiekt.WczytajZeStrumienia(s, nullptr);
}

template <class F> QByteArray Bajty(F&& p_Pisz)
{
    TMemoryStream s;
    p_Pisz(s);
    return s.Bytes();
}

// ------------------------------------------------------------ compact integers

TEST(LiczbyZwarte, EveryBoundary)
{
    struct Wiersz
    {
        // A null text in a row means that this form is not checked for the value, because the
        // number is too large for it.
        std::int32_t Wartosc;
        // Short form: one byte up to 127, otherwise two bytes, high byte first, with the top bit
        // set as the mark. 0x1234 becomes 92 34, since 12 with the top bit is 92. Fifteen bits
        // remain, so 0x7FFF is the largest value.
        const char* Krotka;
        // Long form: one little-endian word up to 0x7FFF, otherwise two words, the high one first
        // with its top bit set. 0x12345 has the high word 1, stored as 8001 and so 01 80, then the
        // low word 2345 as 45 23.
        const char* Dluga;
        // Form for string lengths: the two top bits of the first byte tell the size. 0x1234 takes
        // two bytes, 92 34; from 0x4000 on there are four, starting with both bits set, so 0x12345
        // gives c0 01 and then the low word as 45 23. Thirty bits are left for the value, which
        // makes 0x3FFFFFFF the limit.
        const char* Napis;
    };
    const Wiersz wiersze[] = {
        {0, "00", "0000", "00"},
        {127, "7f", "7f00", "7f"},
        {128, "8080", "8000", "8080"},
        {0x1234, "9234", "3412", "9234"},
        {0x3FFF, "bfff", "ff3f", "bfff"},
        {0x4000, "c000", "0040", "c0000040"},
        {0x7FFF, "ffff", "ff7f", "c0007f"},
        {0x8000, nullptr, "00800080", "c0000080"},
        {0x12345, nullptr, "01804523", "c0014523"},
        {0x3FFFFFFF, nullptr, "ffbfffff", "ffffffff"},
        {0x7FFFFFFF, nullptr, "ffffffff", nullptr},
    };
    // Each form is checked both ways, and the reader gets the bytes just compared with the table.
    for (const Wiersz& w : wiersze) {
        SCOPED_TRACE(w.Wartosc);
        if (w.Krotka != nullptr) {
            const QByteArray b = Bajty([&](TStream& s) { ZapiszKrotkaLiczbe(s, w.Wartosc); });
            EXPECT_EQ(b.toHex(), QByteArray(w.Krotka));
            TMemoryStream s;
            s.WriteBuffer(b);
            s.SetPosition(0);
            EXPECT_EQ(WczytajKrotkaLiczbe(s), w.Wartosc);
        }
        const QByteArray d = Bajty([&](TStream& s) { ZapiszDlugaLiczbe(s, w.Wartosc); });
        EXPECT_EQ(d.toHex(), QByteArray(w.Dluga));
        TMemoryStream sd;
        sd.WriteBuffer(d);
        sd.SetPosition(0);
        EXPECT_EQ(WczytajDlugaLiczbe(sd), w.Wartosc);
        if (w.Napis != nullptr && w.Wartosc != 0x7FFF) {
            const QByteArray n = Bajty([&](TStream& s) { ZapiszDlugoscNapisu(s, w.Wartosc); });
            EXPECT_EQ(n.toHex(), QByteArray(w.Napis));
            TMemoryStream sn;
            sn.WriteBuffer(n);
            sn.SetPosition(0);
            EXPECT_EQ(WczytajDlugoscNapisu(sn), w.Wartosc);
        }
    }
}

TEST(LiczbyZwarte, AStringLongerThanTheStreamFailsAtOnce)
{
    TMemoryStream s;
    // The first four bytes announce a text of 0x3FFFFFFF bytes and only one byte follows.
    s.WriteBuffer(Hex("ffffffff41"));
    s.SetPosition(0);
    EXPECT_THROW(WczytajNapis(s), EReadError);
}

// ------------------------------------------------------------------ payloads

TEST(ZapisBinarny, GoldenObjectAndFingerprint)
{
    auto o = Utworz<TWzorcowa>();
    o->SetString(0, QStringLiteral("ab"));
    o->SetInteger(1, -5);
    o->SetBoolean(2, true);
    o->SetDouble(3, 1.5);
    o->GetObiekt<testy::TPodobiekt>(4).UstawX(1);
    // 01 is the length of the field bitmap and 1f marks fields 0 to 4. Then come the values in
    // field order: length 2 and "ab", -5 as four little-endian bytes, 01 for true, eight bytes of
    // the double 1.5, and the nested object with a bitmap of its own and X equal to 1.
    EXPECT_EQ(Zapisz(*o).toHex(' '),
              QByteArray("01 1f 02 61 62 fb ff ff ff 01 00 00 00 00 00 00 f8 3f 01 01 01 00 00 00"));
    EXPECT_EQ(o->DajWyroznikObiektu(), 0xD4410E34u);

    auto kopia = Utworz<TWzorcowa>();
    Wczytaj(*kopia, Zapisz(*o));
    EXPECT_EQ(kopia->Porownaj(o.get(), nullptr), 0);
    EXPECT_EQ(kopia->DajWyroznikObiektu(), 0xD4410E34u);
    // Only Ilosc changes, so the fingerprint without field 1 must still agree with the original
    // while the one made of field 1 alone must differ.
    kopia->SetInteger(1, -6);
    EXPECT_NE(kopia->DajWyroznikObiektu(), 0xD4410E34u);
    EXPECT_EQ(kopia->DajWyroznikOprocz(Argumenty({1})), o->DajWyroznikOprocz(Argumenty({1})));
    EXPECT_NE(kopia->DajWyroznikPol(Argumenty({1})), o->DajWyroznikPol(Argumenty({1})));
}

TEST(ZapisBinarny, EmptyObjectIsOneZeroByte)
{
    auto o = Utworz<TTestowy>();
    EXPECT_EQ(Zapisz(*o).toHex(), QByteArray("00"));
    // The same number as the checksum register gives for a single zero byte, which ties the
    // fingerprint of an empty object to its binary form.
    EXPECT_EQ(o->DajWyroznikObiektu(), 0x2DFD1072u);
    // Reading replaces the content and does not merge into it: the 3 set here must be gone after
    // an empty object is read.
    o->UstawLiczba(3);
    Wczytaj(*o, Hex("00"));
    EXPECT_FALSE(o->MaWartoscPola(-1));
}

TEST(ZapisBinarny, OnePayloadPerFieldClass)
{
    struct Wiersz
    {
        std::int16_t Pole;
        std::function<void(TTestowy&)> Ustaw;
        // Hex of the value alone; the loop below puts the bitmap in front of it.
        const char* Ladunek;
    };
    // Both String and WideString store UTF-8 behind a byte length, so one letter ż gives 02 c5 bc,
    // while the 8-bit string keeps its raw byte. Currency is stored as its raw 64-bit integer,
    // 12345 being 39 30 and zeros, and a date as a double.
    const Wiersz wiersze[] = {
        {TTestowy::pLiczba, [](TTestowy& o) { o.SetInteger(TTestowy::pLiczba, -2); }, "feffffff"},
        {TTestowy::pNazwa, [](TTestowy& o) { o.SetString(TTestowy::pNazwa, QString::fromUtf8("ż")); },
         "02c5bc"},
        {TTestowy::pFlaga, [](TTestowy& o) { o.SetBoolean(TTestowy::pFlaga, true); }, "01"},
        {TTestowy::pSlowo, [](TTestowy& o) { o.SetWord(TTestowy::pSlowo, 0xABCD); }, "cdab"},
        {TTestowy::pBajt, [](TTestowy& o) { o.SetByte(TTestowy::pBajt, 0x7F); }, "7f"},
        {TTestowy::pKrotka, [](TTestowy& o) { o.SetSmallint(TTestowy::pKrotka, -2); }, "feff"},
        {TTestowy::pBezZnaku, [](TTestowy& o) { o.SetCardinal(TTestowy::pBezZnaku, 0x80000001u); },
         "01000080"},
        {TTestowy::pDuza, [](TTestowy& o) { o.SetInt64(TTestowy::pDuza, -1); }, "ffffffffffffffff"},
        {TTestowy::pUlamek, [](TTestowy& o) { o.SetDouble(TTestowy::pUlamek, 1.5); }, "000000000000f83f"},
        {TTestowy::pKwota, [](TTestowy& o) { o.SetCurrency(TTestowy::pKwota, Currency::ZSurowej(12345)); },
         "3930000000000000"},
        {TTestowy::pChwila, [](TTestowy& o) { o.SetDateTime(TTestowy::pChwila, 45000.75); },
         "0000000018f9e540"},
        {TTestowy::pAnsi, [](TTestowy& o) { o.SetRawByteString(TTestowy::pAnsi, QByteArray("\xBF", 1)); },
         "01bf"},
        {TTestowy::pSzeroki, [](TTestowy& o) { o.SetWideString(TTestowy::pSzeroki, QString::fromUtf8("ł")); },
         "02c582"},
    };
    for (const Wiersz& w : wiersze) {
        SCOPED_TRACE(w.Pole);
        auto o = Utworz<TTestowy>();
        w.Ustaw(*o);
        // The bitmap is only as long as the highest written field needs. Field 7 gives 15 / 8 = 1
        // byte and field 8 gives 16 / 8 = 2, with the bit at Pole % 8 of the last byte.
        const int k = (w.Pole + 8) / 8;
        QByteArray oczekiwane(1, char(k));
        QByteArray mapa(k, '\0');
        mapa[w.Pole / 8] = char(1 << (w.Pole % 8));
        oczekiwane += mapa + Hex(w.Ladunek);
        EXPECT_EQ(Zapisz(*o).toHex(' '), oczekiwane.toHex(' '));
        auto kopia = Utworz<TTestowy>();
        // Reads the bytes put together by hand, not those written by the object, so a mistake
        // shared by writer and reader would still show.
        Wczytaj(*kopia, oczekiwane);
        EXPECT_EQ(kopia->Porownaj(o.get(), nullptr), 0);
    }
}

TEST(ZapisBinarny, OnlyFieldNineWritesTwoBitmapBytes)
{
    auto o = Utworz<TTestowy>();
    // Field 9 is bit 1 of the second byte, hence 00 02; the empty first byte has to stay because a
    // bit's place gives the field number.
    o->SetCardinal(TTestowy::pBezZnaku, 7);
    EXPECT_EQ(Zapisz(*o).toHex(' '), QByteArray("02 00 02 07 00 00 00"));
}

TEST(ZapisBinarny, DateKeepsDaysTimeKeepsTheFraction)
{
    auto o = Utworz<TTestowy>();
    // The bits c0 in the second bitmap byte are fields 14 and 15, and both receive the double
    // 45000.75. The split happens on reading: the date field drops .75 and the time field drops
    // the days.
    Wczytaj(*o, Hex("02") + Hex("00c0") + Hex("0000000018f9e540") + Hex("0000000018f9e540"));
    EXPECT_EQ(o->GetDateTime(TTestowy::pDzien), 45000.0);
    EXPECT_EQ(o->GetDateTime(TTestowy::pGodzina), 0.75);
}

TEST(ZapisBinarny, AnsiStringsWithOption0x100)
{
    auto o = Utworz<TTestowy>();
    o->SetString(TTestowy::pNazwa, QString::fromUtf8("ż"));
    o->SetWideString(TTestowy::pSzeroki, QString::fromUtf8("ż"));
    TMemoryStream s;
    TZapisywaczDanych z;
    // The option must be set before the pass. It affects String only: ż in Nazwa shrinks to the
    // single byte bf, while the WideString beside it stays in UTF-8 as c5 bc.
    z.OpcjeZapisu = OpcjaZapisuAnsi;
    z.WykonajPrzebieg(*o, s);
    EXPECT_EQ(s.Bytes().toHex(' '), QByteArray("03 02 00 02 01 bf 02 c5 bc"));
}

// --------------------------------------------------------------- references

TEST(ZapisBinarny, ReferencesAsPositions)
{
    auto o = Utworz<TTestowy>();
    auto obcy = Utworz<TTestowy>();
    o->Podobiekt().UstawX(1);
    // References are written as two-byte positions in the order in which the objects were written,
    // counting from 1. Odnosnik points at the root and gives 01 00; Wskaznik points at the nested
    // object and gives 02 00.
    o->SetRef(TTestowy::pOdnosnik, o.get());
    o->SetWsk(TTestowy::pWskaznik, &o->Podobiekt());
    // The root is 1, the nested object 2.
    EXPECT_EQ(Zapisz(*o).toHex(' '), QByteArray("01 70 01 01 01 00 00 00 01 00 02 00"));

    auto kopia = Utworz<TTestowy>();
    // Positions are resolved among the objects being read, so the pointers of the copy must lead
    // into the copy and not back to the source.
    Wczytaj(*kopia, Zapisz(*o));
    EXPECT_EQ(kopia->GetRef(TTestowy::pOdnosnik), kopia.get());
    EXPECT_TRUE(kopia->MaRefOd(kopia->IstniejacePole(TTestowy::pOdnosnik)));
    EXPECT_EQ(kopia->GetWsk(TTestowy::pWskaznik), &kopia->Podobiekt());

    // A target outside the tree leaves the bit clear.
    o->SetWsk(TTestowy::pWskaznik, obcy.get());
    // A null reference clears its bit just as the foreign target does, so the bitmap falls from 70
    // to 10 and only the nested object remains.
    o->SetRef(TTestowy::pOdnosnik, nullptr);
    EXPECT_EQ(Zapisz(*o).toHex(' '), QByteArray("01 10 01 01 01 00 00 00"));
}

TEST(ZapisBinarny, OwningAndPointerLists)
{
    auto o = Utworz<TZListamiObiektow>();
    auto obcy = Utworz<TTestowy>();
    // Given null, the owning list supplies the new element itself and returns it, ready to be
    // filled.
    auto* a = static_cast<testy::TElement*>(o->Elementy().DodajObiekt(nullptr));
    auto* b = static_cast<testy::TElement*>(o->Elementy().DodajObiekt(nullptr));
    a->SetString(0, QStringLiteral("a"));
    b->SetInteger(1, 2);
    o->Wskazania().DodajObiekt(b);
    // This object belongs to no part of the written tree, so its entry is dropped and the stored
    // count is 2, not 3.
    o->Wskazania().DodajObiekt(obcy.get());
    o->Wskazania().DodajObiekt(o.get());
    // Write list: root 1, list 2, a 3, b 4; the pointer list holds 4 and 1.
    EXPECT_EQ(Zapisz(*o).toHex(' '),
              QByteArray("01 06 02 00 01 01 01 61 01 02 02 00 00 00 02 00 04 00 01 00"));

    auto kopia = Utworz<TZListamiObiektow>();
    Wczytaj(*kopia, Zapisz(*o));
    ASSERT_EQ(kopia->Elementy().IleObiektow(), 2);
    ASSERT_EQ(kopia->Wskazania().IleObiektow(), 2);
    // The pointer to the second element must find the second element of the copy's own list, which
    // works because the elements are read before the pointers to them.
    EXPECT_EQ(kopia->Wskazania().ObiektyListy(0), kopia->Elementy().ObiektyListy(1));
    EXPECT_EQ(kopia->Wskazania().ObiektyListy(1), kopia.get());
}

TEST(ZapisBinarny, ValueLists)
{
    // The five lists are written one after another, each as a two-byte count and its values in the
    // order of adding, so 1 precedes -1 in the bytes.
    auto o = Utworz<TZListamiWartosci>();
    o->Numery().DodajWartosc(1, MaxInt);
    o->Numery().DodajWartosc(-1, MaxInt);
    o->Teksty().Wartosc.Add(QString::fromUtf8("ż"));
    o->Szerokie().Wartosc.Add(QStringLiteral("x"));
    o->Ulamki().DodajWartosc(0.5, MaxInt);
    o->Duze().DodajWartosc(-2, MaxInt);
    EXPECT_EQ(Zapisz(*o).toHex(' '),
              QByteArray("01 1f 02 00 01 00 00 00 ff ff ff ff 01 00 02 c5 bc 01 00 01 78 "
                         "01 00 00 00 00 00 00 00 e0 3f 01 00 fe ff ff ff ff ff ff ff"));
    auto kopia = Utworz<TZListamiWartosci>();
    Wczytaj(*kopia, Zapisz(*o));
    EXPECT_EQ(kopia->Porownaj(o.get(), nullptr), 0);
}

// ---------------------------------------------------------- parameter arrays

TEST(ZapisBinarny, ParameterArrayGolden)
{
    auto t = Utworz<TArrayOfConst>();
    // The bytes start with the count 03, and each element is a type tag with its value: 00 and a
    // four-byte 7, 03 and a ten-byte extended 2.5, 11 and the UTF-8 text with its length. The
    // failing inputs below have one element each: an unknown tag 20, then tags 07 and 08 followed
    // by the class name XYZ.
    t->Inicjuj({7, 2.5, QString::fromUtf8("ż")});
    EXPECT_EQ(Zapisz(*t).toHex(' '),
              QByteArray("03 00 07 00 00 00 03 00 00 00 00 00 00 00 a0 00 40 11 02 c5 bc"));
    auto kopia = Utworz<TArrayOfConst>();
    Wczytaj(*kopia, Zapisz(*t));
    EXPECT_EQ(kopia->Porownaj(t.get(), nullptr), 0);
    EXPECT_EQ(KomunikatBledu<KWException>([&] { Wczytaj(*kopia, Hex("012000")); }),
              "TArrayOfConst: wrong param");
    EXPECT_EQ(KomunikatBledu<KWException>([&] { Wczytaj(*kopia, Hex("01070358595a")); }),
              QString::fromUtf8("TMemoryStream.WykonajOdczyt: błędna klasa XYZ"));
    EXPECT_EQ(KomunikatBledu<KWException>([&] { Wczytaj(*kopia, Hex("01080358595a")); }),
              QString::fromUtf8("TMemoryStream.WykonajOdczyt: nieznana klasa XYZ"));
}

TEST(ZapisBinarny, ParameterObjectElementsBelongToTheirCounts)
{
    // An object element is stored with the name of its class, so the class must be registered
    // before reading can create the object.
    JadroKlas().RejestrujKlase(TKWParam::KlasaStatyczna());
    auto param = Utworz<TKWParam>();
    auto t = Utworz<TArrayOfConst>();
    t->Inicjuj({ArgPola(param.get()), 3});
    auto kopia = Utworz<TArrayOfConst>();
    Wczytaj(*kopia, Zapisz(*t));
    ASSERT_EQ(kopia->IleParam(), 2);
    const TKWParamBazowy* wczytany = kopia->Parametry(0).ObiektParam();
    ASSERT_NE(wczytany, nullptr);
    // The only count on the object just read is the one held by the array, so nothing else keeps
    // it alive.
    EXPECT_EQ(wczytany->RefCount(), 1);
    EXPECT_EQ(kopia->GetParamInteger(1), 3);
    // Clearing the array lets the last count go and frees it (the tracer of
    // the ASan build reports a leak otherwise).
    kopia->ZerujDane();
    // Registration outlives the local objects, so it is taken back here and later tests start
    // without this class.
    JadroKlas().WyrejestrujKlase(TKWParam::KlasaStatyczna());
}

// Regression (5.11): reading an object element registered its objects though
// writing never listed them, so later pointer positions shifted.
TEST(ZapisBinarny, ObjectElementsOfAnArrayRegisterNothing)
{
    JadroKlas().RejestrujKlase(TWzorcowa::KlasaStatyczna());
    auto element = Utworz<TWzorcowa>();
    // The element has a nested object as well, so counting the element's objects on reading would
    // shift later positions by more than one.
    element->GetObiekt<testy::TPodobiekt>(4).UstawX(5);
    auto o = Utworz<TZTablica>();
    o->GetObiekt<TArrayOfConst>(0).Inicjuj({ArgPola(element.get())});
    o->GetObiekt<testy::TPodobiekt>(1).UstawX(1);
    o->SetWsk(2, &o->GetObiekt<testy::TPodobiekt>(1));
    auto kopia = Utworz<TZTablica>();
    Wczytaj(*kopia, Zapisz(*o));
    EXPECT_EQ(kopia->GetWsk(2), &kopia->GetObiekt<testy::TPodobiekt>(1));
    const TPole* wczytany = kopia->GetObiekt<TArrayOfConst>(0).Parametry(0).Obiekt();
    ASSERT_NE(wczytany, nullptr);
    // The cast holds because the element was written as a TWzorcowa, which derives from TObiekt.
    EXPECT_EQ(static_cast<const TObiekt*>(wczytany)->Porownaj(element.get(), nullptr), 0);
    JadroKlas().WyrejestrujKlase(TWzorcowa::KlasaStatyczna());
}

// ------------------------------------------------------------ hostile input

TEST(ZapisBinarnyWrogi, HugeCountsFailAtOnce)
{
    auto l = Utworz<TZListamiObiektow>();
    // Field 1 is the list and ffffffff reads as the count 0x7FFFFFFF with no elements behind it.
    // The zero capacity checked next shows that no room was reserved on the strength of the count.
    EXPECT_THROW(Wczytaj(*l, Hex("0102ffffffff")), EReadError);
    EXPECT_EQ(l->Elementy().PojemnoscListy(), 0);
    auto w = Utworz<TZListamiWartosci>();
    EXPECT_THROW(Wczytaj(*w, Hex("0101ffffffff00")), EReadError);
    EXPECT_THROW(Wczytaj(*w, Hex("0102ffffffff")), EReadError);
    auto t = Utworz<TTestowy>();
    EXPECT_THROW(Wczytaj(*t, Hex("0102ffffffff41")), EReadError);
    // Here the length of the bitmap itself is too large, with a single byte left in the stream.
    EXPECT_THROW(Wczytaj(*t, Hex("ffff00")), EReadError);
}

TEST(ZapisBinarnyWrogi, BadReferencePositionsLeaveNoPointer)
{
    auto o = Utworz<TTestowy>();
    // Bit 5 is Odnosnik and its position is 0. Positions start at 1, so 0 turns into index -1 and
    // is refused before any pointer is set.
    EXPECT_EQ(KomunikatBledu<KWException>([&] { Wczytaj(*o, Hex("01200000")); }),
              "List index out of bounds (-1)");
    EXPECT_EQ(o->GetRef(TTestowy::pOdnosnik), nullptr);
    EXPECT_FALSE(o->MaWartoscPola(TTestowy::pOdnosnik));
    // A short read after a good reference: the reference is reset too.
    EXPECT_THROW(Wczytaj(*o, Hex("01610100")), EReadError);
    EXPECT_EQ(o->GetRef(TTestowy::pOdnosnik), nullptr);
    EXPECT_FALSE(o->MaRefOd(o->IstniejacePole(TTestowy::pOdnosnik)));
    auto l = Utworz<TZListamiObiektow>();
    // Field 2 is the pointer list, holding one entry whose position is 0; the bad entry must not
    // stay in the list.
    EXPECT_THROW(Wczytaj(*l, Hex("010401000000")), KWException);
    EXPECT_EQ(l->Wskazania().IleObiektow(), 0);
}

TEST(ZapisBinarnyWrogi, UnknownFieldNumber)
{
    auto o = Utworz<testy::TPodobiekt>();
    // Bit 2 of the bitmap asks for field 2, which TPodobiekt does not have. The size of the value
    // is then unknown, so reading cannot just skip it.
    EXPECT_EQ(KomunikatBledu<KWException>([&] { Wczytaj(*o, Hex("0104")); }),
              QString::fromUtf8("TPodobiekt: Błędny nr pola = 2 w "));
}

TEST(ZapisBinarnyWrogi, DeepNestingStopsAtTheLimit)
{
    // Each pair 01 02 opens one more nested node and the closing 00 is an empty one. The input is
    // complete and well formed, so only the depth limit can refuse it, and it must do so before
    // the recursion uses up the stack.
    QByteArray b;
    for (int i = 0; i < 100000; ++i)
        b += Hex("0102");
    b += Hex("00");
    auto w = Utworz<TWezel>();
    EXPECT_THROW(Wczytaj(*w, b), KWException);
    // Within the limit the tree reads.
    QByteArray plytki;
    // The same object is read again after the failure, so this also shows that a refused read
    // leaves it usable.
    for (int i = 0; i < 50; ++i)
        plytki += Hex("0102");
    plytki += Hex("00");
    EXPECT_NO_THROW(Wczytaj(*w, plytki));
}

} // namespace
} // namespace kw
