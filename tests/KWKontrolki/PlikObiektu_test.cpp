// The file container: identifier, byte-order mark, compression,
// encryption, the resource header, error texts, and saves that never destroy
// the previous file.
#include "KWKontrolki/TypyPolBazowe/PlikObiektu.h"
#include "KWKontrolki/TypyPolBazowe/ZapisBinarny.h"
#include "tests/KWKontrolki/PomocTestowPol.h"
#include "tests/wspolne/KlasyTestowe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <zlib.h>

namespace kw {
namespace {

using testy::TTestowy;

// Uses EXPECT_TRUE because ASSERT_TRUE cannot be used in a function that returns a value. When the
// file does not open, the test fails and the result is empty.
QByteArray Plik(const QString& p_Nazwa)
{
    QFile f(p_Nazwa);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// The letter ż tells the encodings apart: it is one byte, BF, in Windows-1250 and two bytes in
// UTF-8.
KWPtr<TTestowy> Przyklad()
{
    auto o = Utworz<TTestowy>();
    o->SetString(TTestowy::pNazwa, QString::fromUtf8("ż"));
    o->SetInteger(TTestowy::pLiczba, 7);
    return o;
}

// Gives the content alone, without identifier, mark or compression, as the reference for what a
// file should hold after its header.
QByteArray Binarnie(const TObiektBazowy& p_Obiekt)
{
    TMemoryStream s;
    p_Obiekt.ZapiszWStrumieniu(s, nullptr);
    return s.Bytes();
}

// Each test gets its own directory, removed with the fixture, so the file names may repeat between
// tests.
class PlikObiektu : public ::testing::Test
{
protected:
    QTemporaryDir Katalog;
    QString Nazwa(const char* p_Nazwa) const { return Katalog.filePath(QString::fromUtf8(p_Nazwa)); }
};

TEST_F(PlikObiektu, IdentifierWithTheByteOrderMark)
{
    auto o = Przyklad();
    const QString plik = Nazwa("a.dat");
    o->ZapiszWPliku(plik, QStringLiteral("KWDANE"), 0);
    // With no flags the file is the byte-order mark, the identifier and the plain content, in that
    // order.
    EXPECT_EQ(Plik(plik), QByteArray("\xEF\xBB\xBFKWDANE") + Binarnie(*o));
    auto kopia = Utworz<TTestowy>();
    EXPECT_TRUE(kopia->WczytajZPliku(plik, QStringLiteral("KWDANE"), 0));
    EXPECT_EQ(kopia->Porownaj(o.get(), nullptr), 0);

    // The message quotes only as much of the file as the expected identifier is long: four
    // characters for INNY, hence KWDA.
    EXPECT_EQ(KomunikatBledu<KWException>([&] { kopia->WczytajZPliku(plik, QStringLiteral("INNY"), 0); }),
              QString::fromUtf8("Błąd odczytu pliku %1:\rNiewłaściwy typ pliku: \"KWDA\" zamiast \"INNY\"")
                  .arg(plik));
}

TEST_F(PlikObiektu, AnsiWithoutTheMark)
{
    auto o = Przyklad();
    const QString plik = Nazwa("b.dat");
    o->ZapiszWPliku(plik, QStringLiteral("KWDANE"), PlikAnsi);
    const QByteArray bajty = Plik(plik);
    EXPECT_TRUE(bajty.startsWith("KWDANE\x01\x03\x07"));
    // Here ż is the single byte BF, so the ANSI flag changes the content too and does not just
    // leave out the mark.
    EXPECT_TRUE(bajty.endsWith(QByteArray("\x01\xBF", 2)));
    auto kopia = Utworz<TTestowy>();
    // The flags say nothing of ANSI on reading: the absence of the mark has to be enough for ż to
    // come back right.
    kopia->WczytajZPliku(plik, QStringLiteral("KWDANE"), 0);
    EXPECT_EQ(kopia->GetString(TTestowy::pNazwa), QString::fromUtf8("ż"));
}

// Regression: an identifier of one or two characters was read as two bytes
// of the mark and reported as a mismatch.
TEST_F(PlikObiektu, ShortIdentifiersReadBack)
{
    for (const char* id : {"A", "AB", "ABC"}) {
        // Both forms are read back with flags 0, so the reader must work out from the bytes alone
        // whether a three-byte mark precedes an identifier that may be shorter than the mark.
        for (const std::uint16_t typ : {std::uint16_t(0), PlikAnsi}) {
            SCOPED_TRACE(std::string(id) + " " + std::to_string(typ));
            auto o = Przyklad();
            const QString plik = Nazwa("c.dat");
            o->ZapiszWPliku(plik, QString::fromLatin1(id), typ);
            auto kopia = Utworz<TTestowy>();
            EXPECT_NO_THROW(kopia->WczytajZPliku(plik, QString::fromLatin1(id), 0));
            EXPECT_EQ(kopia->Porownaj(o.get(), nullptr), 0);
        }
    }
}

TEST_F(PlikObiektu, CompressedAndEncrypted)
{
    auto o = Przyklad();
    const QString plik = Nazwa("d.dat");
    // The identifier is empty here, so the file is one zlib stream from its first byte and plain
    // uncompress can open it.
    o->ZapiszWPliku(plik, {}, PlikKompresowany);
    const QByteArray spakowane = Plik(plik);
    EXPECT_TRUE(spakowane.startsWith("\x78\xDA"));
    QByteArray rozpakowane(1000, '\0');
    // Holds the room available before the call and the unpacked length after it.
    uLongf dl = uLongf(rozpakowane.size());
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(rozpakowane.data()), &dl,
                         reinterpret_cast<const Bytef*>(spakowane.constData()), uLong(spakowane.size())),
              Z_OK);
    EXPECT_EQ(rozpakowane.left(qsizetype(dl)), Binarnie(*o));

    o->ZapiszWPliku(plik, QStringLiteral("ID"), PlikKompresowany | PlikSzyfrowany, {}, "haslo");
    const QByteArray zaszyfrowane = Plik(plik);
    // The mark (3 bytes) and ID (2 bytes) stay in the clear; the rest is encrypted and must fill
    // whole blocks of 8 bytes.
    EXPECT_EQ((zaszyfrowane.size() - 5) % 8, 0);
    auto kopia = Utworz<TTestowy>();
    EXPECT_TRUE(kopia->WczytajZPliku(plik, QStringLiteral("ID"), PlikKompresowany | PlikSzyfrowany, "haslo"));
    EXPECT_EQ(kopia->Porownaj(o.get(), nullptr), 0);
    EXPECT_FALSE(zaszyfrowane.contains("haslo"));

    // A wrong password: the cipher's error or the reader's, never a crash.
    kopia->ZerujDane();
    try {
        kopia->WczytajZPliku(plik, QStringLiteral("ID"), PlikKompresowany | PlikSzyfrowany, "inne");
        ADD_FAILURE() << "read with a wrong password";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8("Błąd odczytu pliku ")));
        // The password that was tried must not turn up in a text that is shown to the user.
        EXPECT_FALSE(e.Message().contains(QStringLiteral("inne")));
    }
}

TEST_F(PlikObiektu, AFailedSaveKeepsThePreviousFile)
{
    auto o = Przyklad();
    const QString plik = Nazwa("e.dat");
    o->ZapiszWPliku(plik, QStringLiteral("ID"), 0);
    const QByteArray przed = Plik(plik);
    // The text form is not plugged in: the save fails after it has begun.
    EXPECT_THROW(o->ZapiszWPliku(plik, QStringLiteral("ID"), fpTekstowy), KWException);
    EXPECT_EQ(Plik(plik), przed);
    // The directory holds the old file and nothing else, so the failed save left no temporary file
    // behind.
    EXPECT_EQ(QDir(Katalog.path()).entryList(QDir::Files), QStringList{QStringLiteral("e.dat")});

    // The directory brak does not exist, so the file cannot even be created, which is a different
    // error class from a failure while writing.
    EXPECT_TRUE(KomunikatBledu<EFCreateError>([&] {
                    o->ZapiszWPliku(Nazwa("brak/f.dat"), {}, 0);
                }).startsWith(QString::fromUtf8("Błąd utworzenia pliku \"")));
    EXPECT_TRUE(KomunikatBledu<EFOpenError>([&] {
                    o->WczytajZPliku(Nazwa("brak.dat"), {}, 0);
                }).startsWith(QString::fromUtf8("Błąd otwarcia pliku ")));
}

TEST_F(PlikObiektu, FullDiskLeavesTheOldFile)
{
    // The device fails each write as a full disk would; where the system has none, the test is
    // skipped.
    if (!QFile::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full";
    auto o = Przyklad();
    // Through a stream given by the caller: the write error is re-worded.
    TFileStream pelny(QStringLiteral("/dev/full"), TFileStream::fmOpenWrite);
    EXPECT_TRUE(KomunikatBledu<EWriteError>([&] {
                    o->ZapiszWPliku(QStringLiteral("/dev/full"), {}, PlikKompresowany, {}, {}, &pelny);
                }).startsWith(QString::fromUtf8("Błąd zapisu pliku /dev/full:\r")));
}

TEST_F(PlikObiektu, ResourceHeaderOfForm3)
{
    UstawFormePliku(fpTekstowyWZasobie, {[](const TObiektBazowy&, TStream& p_S, const TOpcjePliku&) {
                                             p_S.WriteBuffer("tresc", 5);
                                         },
                                         [](TObiektBazowy&, TStream& p_S, const TOpcjePliku&) {
                                             char b[5];
                                             p_S.ReadBuffer(b, 5);
                                             return QByteArray(b, 5) == "tresc";
                                         }});
    auto o = Przyklad();
    const QString plik = Nazwa("g.rc");
    o->ZapiszWPliku(plik, QStringLiteral("Dane"), fpTekstowyWZasobie);
    // The identifier Dane is stored in upper case with a zero behind it, and the content's length,
    // 5, stands in four bytes just before the content.
    EXPECT_EQ(Plik(plik).toHex(' '), QByteArray("ff 0a 00 44 41 4e 45 00 30 10 05 00 00 00 74 72 65 73 63"));
    EXPECT_TRUE(o->WczytajZPliku(plik, QStringLiteral("Dane"), fpTekstowyWZasobie));
    // The registration outlives the test, so it is emptied again to leave the form as the other
    // tests expect it.
    UstawFormePliku(fpTekstowyWZasobie, {});
}

TEST_F(PlikObiektu, ACompressionBombStopsAtTheLimit)
{
    // Five million integers of zero: 20 MB from some 20 kB, past the 16 MiB floor.
    QByteArray tresc = QByteArray::fromHex("0101") + QByteArray::fromHex("4c80404b");
    // 20,000,000 bytes of zeros, against a floor of 16,777,216.
    tresc += QByteArray(5'000'000 * 4, '\0');
    QByteArray spakowane(int(compressBound(uLong(tresc.size()))), '\0');
    uLongf dl = uLongf(spakowane.size());
    ASSERT_EQ(compress2(reinterpret_cast<Bytef*>(spakowane.data()), &dl,
                        reinterpret_cast<const Bytef*>(tresc.constData()), uLong(tresc.size()), 9),
              Z_OK);
    spakowane.truncate(qsizetype(dl));
    // Precondition of the test: if the limit for this packed size were not below the real size,
    // the read could succeed and prove nothing.
    ASSERT_LT(MaksRozpakowanych(spakowane.size()), tresc.size());
    TMemoryStream s;
    s.WriteBuffer(spakowane);
    s.SetPosition(0);
    auto o = Utworz<testy::TZListamiWartosci>();
    EXPECT_THROW(o->WczytajZPliku(QStringLiteral("x"), {}, PlikKompresowany, {}, &s), EReadError);
}

TEST_F(PlikObiektu, HostileFiles)
{
    auto o = Utworz<TTestowy>();
    // A zlib header followed by bad data, a header with nothing after it, and no bytes at all.
    for (const QByteArray& tresc :
         {QByteArray("\x78\xDA\xFF\xFF", 4), QByteArray("\x78\x9C", 2), QByteArray()}) {
        TMemoryStream s;
        s.WriteBuffer(tresc);
        s.SetPosition(0);
        // The data comes from the stream given last, so x is only a name and no such file is
        // opened.
        EXPECT_THROW(o->WczytajZPliku(QStringLiteral("x"), {}, PlikKompresowany, {}, &s), Exception);
    }
    TMemoryStream s;
    // Thirteen bytes are not a whole number of 8-byte cipher blocks.
    s.WriteBuffer(QByteArray(13, '\x11'));
    s.SetPosition(0);
    EXPECT_THROW(o->WczytajZPliku(QStringLiteral("x"), {}, PlikSzyfrowany, "haslo", &s), KWException);
}

} // namespace
} // namespace kw
