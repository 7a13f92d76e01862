#include "KWKontrolki/BlowFish.h"

#include "KWFunkcje/Srodowisko.h"
#include "platforma/KodowanieZnakow.h"
#include "platforma/Wyjatki.h"

#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace kw;

namespace {

QByteArray Hex(const char* p_Hex)
{
    return QByteArray::fromHex(p_Hex);
}

// The cipher's published vectors: key, plain block, cipher block (big-endian
// bytes, the left half first).
TEST(TSzyfrator, PublishedVectors)
{
    const struct
    {
        const char* Klucz;
        const char* Jawny;
        const char* Szyfr;
    } wektory[] = {
        {"0000000000000000", "0000000000000000", "4EF997456198DD78"},
        {"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
        {"3000000000000000", "1000000000000001", "7D856F9A613063F2"},
        {"1111111111111111", "1111111111111111", "2466DD878B963C9D"},
        {"0123456789ABCDEF", "1111111111111111", "61F9C3802281B096"},
        {"FEDCBA9876543210", "0123456789ABCDEF", "0ACEAB0FC6A0A28D"},
        {"6162636465666768696A6B6C6D6E6F707172737475767778797A", "424C4F5746495348", "324ED0FEF413A203"},
    };
    for (const auto& w : wektory) {
        const TSzyfrator szyfrator(Hex(w.Klucz));
        ASSERT_TRUE(szyfrator.SilnyKlucz()) << w.Klucz;
        const QByteArray jawny = Hex(w.Jawny);
        std::uint32_t l = qFromBigEndian<std::uint32_t>(jawny.constData());
        std::uint32_t r = qFromBigEndian<std::uint32_t>(jawny.constData() + 4);
        szyfrator.SzyfrujBlok(l, r);
        QByteArray szyfr(8, '\0');
        qToBigEndian(l, szyfr.data());
        qToBigEndian(r, szyfr.data() + 4);
        EXPECT_EQ(szyfr.toHex().toUpper(), QByteArray(w.Szyfr)) << w.Klucz;
        szyfrator.OdszyfrujBlok(l, r);
        EXPECT_EQ(qFromBigEndian<std::uint32_t>(jawny.constData()), l);
        EXPECT_EQ(qFromBigEndian<std::uint32_t>(jawny.constData() + 4), r);
    }
}

QByteArray Zaszyfrowane(const TSzyfrator& p_Szyfrator, const QByteArray& p_Dane)
{
    TMemoryStream strumien;
    strumien.WriteBuffer(p_Dane);
    p_Szyfrator.SzyfrujStrumien(strumien);
    return strumien.Bytes();
}

TEST(TSzyfrator, StreamsArePaddedToWholeBlocksAndComeBackExactly)
{
    const TSzyfrator szyfrator("tajne");
    EXPECT_EQ(Zaszyfrowane(szyfrator, QByteArray(7, 'x')).size(), 8);
    EXPECT_EQ(Zaszyfrowane(szyfrator, QByteArray(8, 'x')).size(), 16);
    EXPECT_TRUE(Zaszyfrowane(szyfrator, QByteArray()).isEmpty()) << "an empty stream stays empty";
    for (int dlugosc = 1; dlugosc <= 40; ++dlugosc) {
        QByteArray dane(dlugosc, '\0');
        for (int i = 0; i < dlugosc; ++i)
            dane[i] = char(i * 37 + dlugosc);
        TMemoryStream strumien;
        strumien.WriteBuffer(Zaszyfrowane(szyfrator, dane));
        ASSERT_EQ(strumien.Size() % 8, 0);
        szyfrator.OdszyfrujStrumien(strumien);
        EXPECT_EQ(strumien.Bytes(), dane) << dlugosc;

        TMemoryStream wejscie;
        TMemoryStream wyjscie;
        wejscie.WriteBuffer(dane);
        wejscie.SetPosition(0);
        szyfrator.SzyfrujStrumien(wejscie, wyjscie);
        wyjscie.SetPosition(0);
        TMemoryStream odszyfrowane;
        szyfrator.OdszyfrujStrumien(wyjscie, odszyfrowane);
        EXPECT_EQ(odszyfrowane.Bytes(), dane) << dlugosc;
    }
}

// Decryption trusts nothing of what it decrypts: a wrong key or damaged bytes
// give the error and leave the stream as it was.
TEST(TSzyfrator, AWrongKeyOrDamagedDataIsRefused)
{
    const TSzyfrator szyfrator("tajne");
    const QByteArray szyfr = Zaszyfrowane(szyfrator, QByteArray("Dane poufne, kilka bloków długie."));
    QByteArray uszkodzony = szyfr;
    uszkodzony[uszkodzony.size() - 1] = char(uszkodzony.back() ^ 0x5A);
    const TSzyfrator inny("inne hasło");
    struct
    {
        const char* Nazwa;
        const TSzyfrator& Szyfrator;
        QByteArray Dane;
    } przypadki[] = {
        {"wrong key", inny, szyfr},
        {"last block damaged", szyfrator, uszkodzony},
        {"not whole blocks", szyfrator, szyfr.left(szyfr.size() - 3)},
    };
    for (const auto& p : przypadki) {
        TMemoryStream strumien;
        strumien.WriteBuffer(p.Dane);
        try {
            p.Szyfrator.OdszyfrujStrumien(strumien);
            ADD_FAILURE() << p.Nazwa;
        } catch (const KWException& e) {
            EXPECT_EQ(e.Message(), "OdszyfrujStrumien: nie udało się odszyfrować danych.") << p.Nazwa;
        }
        EXPECT_EQ(strumien.Bytes(), p.Dane) << p.Nazwa;
    }
}

// "klucz18981" makes an S-box hold a word twice; with "A" after it, it does not.
TEST(TSzyfrator, AWeakKeyIsRetriedWithALetterAppended)
{
    const TSzyfrator slaby("klucz18981");
    const TSzyfrator poprawiony("klucz18981A");
    EXPECT_FALSE(slaby.SilnyKlucz());
    EXPECT_TRUE(poprawiony.SilnyKlucz());
    EXPECT_EQ(Zaszyfrowane(slaby, "tekst jawny"), Zaszyfrowane(poprawiony, "tekst jawny"));
}

TEST(TSzyfrator, AnEmptyKeyIsRefused)
{
    try {
        TSzyfrator szyfrator{QByteArray()};
        ADD_FAILURE();
    } catch (const KWException& e) {
        EXPECT_EQ(e.Message(), "Błędny klucz szyfrowania.");
    }
}

// The password routines: one instance per key, shared by threads; the empty
// password needs the deployment's key.
class SzyfrowanieHaslem : public ::testing::Test
{
protected:
    void Start(QStringList p_Argumenty)
    {
        p_Argumenty.prepend(QStringLiteral("tester-pobierania"));
        p_Argumenty.append("-(KatalogDanych)" + FTmp.filePath("dane"));
        InicjujSrodowisko(p_Argumenty);
    }
    void TearDown() override
    {
        ZwolnijSzyfratory();
        FinalizujSrodowisko();
    }
    QTemporaryDir FTmp;
};

TEST_F(SzyfrowanieHaslem, ThreadsShareTheInstanceOfAPassword)
{
    Start({});
    const QByteArray dane("rekordy do zapisania w pliku");
    std::vector<std::thread> watki;
    std::vector<QByteArray> wyniki(4);
    for (int w = 0; w < 4; ++w)
        watki.emplace_back([&, w] {
            for (int i = 0; i < 200; ++i) {
                TMemoryStream strumien;
                strumien.WriteBuffer(dane);
                SzyfrujHaslem(strumien, "hasło");
                OdszyfrujHaslem(strumien, "hasło");
                wyniki[std::size_t(w)] = strumien.Bytes();
            }
        });
    for (std::thread& w : watki)
        w.join();
    for (const QByteArray& wynik : wyniki)
        EXPECT_EQ(wynik, dane);
}

TEST_F(SzyfrowanieHaslem, AnEmptyPasswordUsesTheConfiguredKey)
{
    Start({});
    TMemoryStream strumien;
    strumien.WriteBuffer(QByteArray("x"));
    try {
        SzyfrujHaslem(strumien, QByteArray());
        ADD_FAILURE();
    } catch (const KWException& e) {
        EXPECT_EQ(
            e.Message(),
            "Brak klucza szyfrowania: hasło jest puste, a parametr KluczSzyfrowania nie został podany.");
    }
    EXPECT_EQ(strumien.Bytes(), QByteArray("x"));
    FinalizujSrodowisko();

    Start({"-(KluczSzyfrowania)klucz wdrożenia"});
    SzyfrujHaslem(strumien, QByteArray());
    EXPECT_EQ(strumien.Bytes(), Zaszyfrowane(TSzyfrator(PolskiAnsi(u"klucz wdrożenia")), "x"))
        << "the key is the parameter's text in the library's 8-bit code page";
    OdszyfrujHaslem(strumien, QByteArray());
    EXPECT_EQ(strumien.Bytes(), QByteArray("x"));
}

} // namespace
