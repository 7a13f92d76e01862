// Lists written as CSV bytes: cells, quoting, encodings, headers, selectors,
// dates, errors, and the named file replaced only by a whole write.
#include "KWKontrolki/TypyPolBazowe/WyborPol.h"
#include "platforma/Strumienie.h"
#include "tests/KWKontrolki/KlasyCSV.h"
#include "tests/KWKontrolki/PomocTestowPol.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <vector>

namespace kw {
namespace {

using testy::TListaWierszyCSV;
using testy::TWierszCSV;

// Holds the arguments of one write, so each test sets only those it is about. Empty Pola and Nazwy
// mean that no fields and no column names are chosen.
struct TOpcjeZapisu
{
    std::vector<TVarRec> Pola;
    std::vector<TVarRec> Nazwy;
    char Separator = ';';
    bool Naglowek = false;
    TTypKodowaniaCSV Kodowanie = TTypKodowaniaCSV::tkcWin1250;
    bool WszystkiePola = false;
    // Borrowed, not owned: the settings must outlive the call to Zapisz. Null selects the CSV date
    // format of the class kernel.
    const TFormatSettings* FormatDaty = nullptr;
    bool ZawszeCudzyslow = false;
};

// Passes a memory stream, so no file is made and x.csv matters only as the name that error
// messages quote. An exception from the write passes straight through, which is why the error
// tests call this inside KomunikatBledu.
QByteArray Zapisz(TListaBazowa& p_Lista, const TOpcjeZapisu& p_Opcje)
{
    TMemoryStream strumien;
    p_Lista.ZapiszWPlikuCSV(QStringLiteral("x.csv"), p_Opcje.Pola, p_Opcje.Nazwy, p_Opcje.Separator,
                            p_Opcje.Naglowek, p_Opcje.Kodowanie, &strumien, p_Opcje.WszystkiePola,
                            p_Opcje.FormatDaty, p_Opcje.ZawszeCudzyslow);
    return strumien.Bytes();
}

// A null argument makes the list create the element itself and keep it; the returned pointer is
// only borrowed. The cast is unchecked, so the list must be one that creates TWierszCSV elements.
TWierszCSV* Dodaj(TListaBazowa& p_Lista, const QString& p_Nazwa)
{
    auto* wiersz = static_cast<TWierszCSV*>(p_Lista.DodajObiekt(nullptr));
    // An empty name leaves the field untouched instead of setting it to empty text.
    if (!p_Nazwa.isEmpty())
        wiersz->UstawNazwa(p_Nazwa);
    return wiersz;
}

KWPtr<TListaWierszyCSV> Lista(std::initializer_list<const char*> p_Nazwy)
{
    auto lista = Utworz<TListaWierszyCSV>();
    for (const char* nazwa : p_Nazwy)
        Dodaj(*lista, QString::fromUtf8(nazwa));
    return lista;
}

TEST(ListaCSVZapis, CellsAreQuotedWhenTheirBytesNeedIt)
{
    struct TPrzypadek
    {
        const char* Opis;
        const char* Nazwa;
        char Separator;
        bool Zawsze;
        // Built from a literal, so it ends at the first zero byte; an expected value with an
        // embedded zero would need an explicit length.
        QByteArray Oczekiwane;
    };
    // Quotes appear when the text holds the separator in use, a quote, CR or LF: a;b is quoted
    // under ';' but plain under ','. A lone CR also grows into CR LF, so a, CR, b becomes a, CR,
    // LF, b within quotes, while a lone LF is kept. Forced quoting covers the number 5 too, yet
    // leaves an empty cell bare.
    const TPrzypadek przypadki[] = {
        {"plain", "abc", ';', false, "abc;5\r\n"},
        {"separator", "a;b", ';', false, "\"a;b\";5\r\n"},
        {"other separator is plain", "a;b", ',', false, "a;b,5\r\n"},
        {"quote doubled", "x\"y", ';', false, "\"x\"\"y\";5\r\n"},
        {"lone CR gets its LF", "a\rb", ';', false, "\"a\r\nb\";5\r\n"},
        {"CR LF stays", "a\r\nb", ';', false, "\"a\r\nb\";5\r\n"},
        {"lone LF stays", "a\nb", ';', false, "\"a\nb\";5\r\n"},
        {"trailing CR", "a\r", ';', false, "\"a\r\n\";5\r\n"},
        {"always quoted", "abc", ';', true, "\"abc\";\"5\"\r\n"},
        {"empty stays empty when always quoted", "", ';', true, ";\"5\"\r\n"},
    };
    for (const TPrzypadek& p : przypadki) {
        auto lista = Lista({});
        TWierszCSV* wiersz = Dodaj(*lista, QString::fromUtf8(p.Nazwa));
        wiersz->UstawIlosc(5);
        TOpcjeZapisu opcje;
        // Fields 0 and 1 are Nazwa and Ilosc, hence the 5 after every name.
        opcje.Pola = {0, 1};
        opcje.Separator = p.Separator;
        opcje.ZawszeCudzyslow = p.Zawsze;
        EXPECT_EQ(Zapisz(*lista, opcje), p.Oczekiwane) << p.Opis;
    }
}

TEST(ListaCSVZapis, EncodingsGiveTheirBytes)
{
    struct TPrzypadek
    {
        TTypKodowaniaCSV Kodowanie;
        QByteArray Oczekiwane;
    };
    // The letter ą shows the difference: B9 in Windows-1250, B1 in ISO 8859-2, C4 85 in UTF-8. The
    // default encoding gives the same bytes as Windows-1250, and only UTF-8 output starts with a
    // byte order mark.
    const TPrzypadek przypadki[] = {
        {TTypKodowaniaCSV::tkcDomyslny, "\xB9\x9C\x9F\xF3\r\n"},
        {TTypKodowaniaCSV::tkcWin1250, "\xB9\x9C\x9F\xF3\r\n"},
        {TTypKodowaniaCSV::tkcISO88592, "\xB1\xB6\xBC\xF3\r\n"},
        {TTypKodowaniaCSV::tkcUTF8, "\xEF\xBB\xBF\xC4\x85\xC5\x9B\xC5\xBA\xC3\xB3\r\n"},
    };
    for (const TPrzypadek& p : przypadki) {
        auto lista = Lista({"ąśźó"});
        TOpcjeZapisu opcje;
        opcje.Kodowanie = p.Kodowanie;
        EXPECT_EQ(Zapisz(*lista, opcje), p.Oczekiwane) << int(p.Kodowanie);
    }
}

TEST(ListaCSVZapis, AFirstCellThatLooksLikeAByteOrderMarkIsQuoted)
{
    struct TPrzypadek
    {
        const char* Nazwa;
        TTypKodowaniaCSV Kodowanie;
        QByteArray Oczekiwane;
    };
    // In Windows-1250 the first two names encode to FF FE and EF BB BF, which a reader could take
    // for a UTF-16 or UTF-8 mark, so quotes go in front. In UTF-8 the same letters become CB 99 C5
    // A3 after a real mark and need none. The literals are split because a following a or b would
    // be read as another digit of the hex escape.
    const TPrzypadek przypadki[] = {
        {"˙ţa", TTypKodowaniaCSV::tkcWin1250,
         "\"\xFF\xFE"
         "a\"\r\n\xFF\xFE"
         "a\r\n"},
        {"ď»żb", TTypKodowaniaCSV::tkcWin1250,
         "\"\xEF\xBB\xBF"
         "b\"\r\n\xEF\xBB\xBF"
         "b\r\n"},
        {"˙ţa", TTypKodowaniaCSV::tkcUTF8,
         "\xEF\xBB\xBF\xCB\x99\xC5\xA3"
         "a\r\n\xCB\x99\xC5\xA3"
         "a\r\n"},
    };
    for (const TPrzypadek& p : przypadki) {
        // The name is used twice to show that only the cell opening the output is quoted; the same
        // bytes in the second row stay plain.
        auto lista = Lista({p.Nazwa, p.Nazwa});
        TOpcjeZapisu opcje;
        opcje.Kodowanie = p.Kodowanie;
        EXPECT_EQ(Zapisz(*lista, opcje), p.Oczekiwane) << p.Nazwa;
    }
}

// The mark comes once, before the header. The header uses the same separator and line end as the
// rows, and a minus sign alone does not cause quoting.
TEST(ListaCSVZapis, TwoElementsWithAHeaderInUtf8)
{
    auto lista = Lista({"a;b", "x\"y"});
    lista->Element<TWierszCSV>(0)->UstawIlosc(5);
    lista->Element<TWierszCSV>(1)->UstawIlosc(-1);
    TOpcjeZapisu opcje;
    opcje.Pola = {0, 1};
    opcje.Naglowek = true;
    opcje.Kodowanie = TTypKodowaniaCSV::tkcUTF8;
    EXPECT_EQ(Zapisz(*lista, opcje), QByteArray("\xEF\xBB\xBFNazwa;Ilosc\r\n\"a;b\";5\r\n\"x\"\"y\";-1\r\n"));
}

TEST(ListaCSVZapis, WithoutAFieldListLinesEndAtTheLastUsedFieldUnlessAllAreAsked)
{
    auto lista = Lista({"a", ""});
    lista->Element<TWierszCSV>(1)->UstawIlosc(7);
    TOpcjeZapisu opcje;
    // The first row has only Nazwa, so it ends there. The second has only Ilosc, so its unused
    // first cell still needs a separator to keep 7 in the second column.
    EXPECT_EQ(Zapisz(*lista, opcje), QByteArray("a\r\n;7\r\n"));
    // Now each row runs through all four fields, so the row with only a name becomes a;;; with
    // three separators.
    opcje.WszystkiePola = true;
    opcje.Naglowek = true;
    EXPECT_EQ(Zapisz(*lista, opcje), QByteArray("Nazwa;Ilosc;Data;Pod\r\na;;;\r\n;7;;\r\n"));
}

TEST(ListaCSVZapis, HeadersAndSelectorsByNumberNameAndPath)
{
    struct TPrzypadek
    {
        const char* Opis;
        std::vector<TVarRec> Pola;
        std::vector<TVarRec> Nazwy;
        QByteArray Oczekiwane;
    };
    // A number takes the field's alias as its header, while a text is repeated as spelled, so
    // ilosc stays in lower case though it still finds Ilosc. Nazwy replaces the headers and may be
    // longer than Pola: two titles stand over one cell in the third case. A selector that finds
    // nothing yields an empty cell, not an error, and a number past the fields has an empty header
    // as well.
    const std::vector<TPrzypadek> przypadki = {
        {"numbers give aliases", {1, 0}, {}, "Ilosc;Nazwa\r\n3;a\r\n"},
        {"a name is a path", {"ilosc", "Pod.Opis"}, {}, "ilosc;Pod.Opis\r\n3;w\r\n"},
        {"column names: numbers and texts", {0}, {1, "Własna"}, "Ilosc;Własna\r\na\r\n"},
        {"a path to nowhere and a number past the fields", {"Brak", 70000, 40}, {}, "Brak;;\r\n;;\r\n"},
        {"the sub-object's field by path", {"Pod.X"}, {}, "Pod.X\r\n\r\n"},
    };
    for (const TPrzypadek& p : przypadki) {
        auto lista = Lista({"a"});
        lista->Element<TWierszCSV>(0)->UstawIlosc(3);
        // Field 1 of the sub-object is the one that the path Pod.Opis reads.
        lista->Element<TWierszCSV>(0)->Pod().SetString(1, QStringLiteral("w"));
        TOpcjeZapisu opcje;
        opcje.Pola = p.Pola;
        opcje.Nazwy = p.Nazwy;
        opcje.Naglowek = true;
        opcje.Kodowanie = TTypKodowaniaCSV::tkcUTF8;
        EXPECT_EQ(Zapisz(*lista, opcje), QByteArray("\xEF\xBB\xBF") + p.Oczekiwane) << p.Opis;
    }
}

TEST(ListaCSVZapis, DatesUseTheCsvSettingsOrTheCallers)
{
    auto lista = Lista({"a"});
    lista->Element<TWierszCSV>(0)->UstawData(EncodeDate(2021, 3, 4));
    TOpcjeZapisu opcje;
    opcje.Pola = {2};
    EXPECT_EQ(Zapisz(*lista, opcje), QByteArray("2021-03-04\r\n"));
    // A copy of the kernel's settings, so changing it below leaves the shared defaults alone.
    TFormatSettings wlasne = JadroKlas().DefFormatDatyCSV();
    wlasne.ShortDateFormat = QStringLiteral("dd.MM.yyyy");
    wlasne.DateSeparator = u'.';
    // The same date, 4 March 2021, now comes out day first, because the caller's settings win over
    // the defaults.
    opcje.FormatDaty = &wlasne;
    EXPECT_EQ(Zapisz(*lista, opcje), QByteArray("04.03.2021\r\n"));
}

TEST(ListaCSVZapis, AnObjectCellTakesTheObjectsTextFormOnlyWhenItHoldsData)
{
    auto lista = Lista({"a"});
    TOpcjeZapisu opcje;
    // The name of the sub-object alone selects the whole object as a cell, unlike a path such as
    // Pod.X that goes on to one of its fields.
    opcje.Pola = {"Pod"};
    EXPECT_EQ(Zapisz(*lista, opcje), QByteArray("\r\n"));
    // The object's text form does not exist yet: asking for it raises.
    lista->Element<TWierszCSV>(0)->Pod().SetInteger(0, 1);
    const QString blad = KomunikatBledu<KWException>([&] { Zapisz(*lista, opcje); });
    // The writer puts its own prefix with the file name before the original message, split by a
    // CR. Only the two ends are compared, leaving the class name in between open.
    EXPECT_TRUE(blad.startsWith(QStringLiteral("Błąd zapisu pliku x.csv:\rBłędne wywołanie "))) << blad;
    EXPECT_TRUE(blad.endsWith(QStringLiteral(".JakoString"))) << blad;
}

TEST(ListaCSVZapis, ABadSelectorKindNamesWhereItWasMet)
{
    struct TPrzypadek
    {
        std::vector<TVarRec> Pola;
        std::vector<TVarRec> Nazwy;
        bool Naglowek;
        const char* Kod;
    };
    // Numbers and texts are valid selectors; a bool or a double is not. The code tells the stage:
    // CSVK for a header made from Pola, CSVN for one made from Nazwy, CSVW for a row. In the last
    // case there is no header and field 0 is fine, so the error comes from the second cell.
    const std::vector<TPrzypadek> przypadki = {
        {{true}, {}, true, "CSVK"},
        {{0}, {1.5}, true, "CSVN"},
        {{0, true}, {}, false, "CSVW"},
    };
    for (const TPrzypadek& p : przypadki) {
        auto lista = Lista({"a"});
        TOpcjeZapisu opcje;
        opcje.Pola = p.Pola;
        opcje.Nazwy = p.Nazwy;
        opcje.Naglowek = p.Naglowek;
        EXPECT_EQ(KomunikatBledu<KWException>([&] { Zapisz(*lista, opcje); }),
                  QStringLiteral("Błąd zapisu pliku x.csv:\r%1: Błędny typ indeksu").arg(p.Kod));
    }
}

TEST(ListaCSVZapis, APointerListWritesTheElementsItPointsAt)
{
    auto lista = Lista({"a", "b"});
    auto wskazania = Utworz<TListaWskObiektow>();
    // Added in reverse, so the rows b, a prove that the pointer list's own order counts. The
    // columns come from the class of the elements pointed at.
    wskazania->DodajObiekt(lista->ObiektyListy(1));
    wskazania->DodajObiekt(lista->ObiektyListy(0));
    TOpcjeZapisu opcje;
    opcje.Naglowek = true;
    EXPECT_EQ(Zapisz(*wskazania, opcje), QByteArray("Nazwa;Ilosc;Data;Pod\r\nb\r\na\r\n"));
}

TEST(ListaCSVZapis, AnEmptyListWritesNothing)
{
    auto lista = Lista({});
    TOpcjeZapisu opcje;
    opcje.Naglowek = true;
    opcje.Kodowanie = TTypKodowaniaCSV::tkcUTF8;
    // With no elements, neither the header nor the UTF-8 mark is written, though both were asked
    // for.
    EXPECT_EQ(Zapisz(*lista, opcje), QByteArray());

    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("pusty.csv"));
    // A named file is still created in this case, with zero bytes.
    lista->ZapiszWPlikuCSV(plik, {}, {}, ';', true, TTypKodowaniaCSV::tkcUTF8);
    EXPECT_TRUE(QFile::exists(plik));
    EXPECT_EQ(testy::ZawartoscPliku(plik), QByteArray());
}

TEST(ListaCSVZapis, AStreamIsWrittenFromItsPositionAndKept)
{
    auto lista = Lista({"a"});
    TMemoryStream strumien;
    strumien.WriteBuffer(QByteArray("xyz"));
    // Writing starts after x, so the three bytes a, CR, LF cover y and z and add one more. The
    // stream is neither rewound nor cleared first.
    strumien.SetPosition(1);
    lista->ZapiszWPlikuCSV(QStringLiteral("x"), {}, {}, ';', false, TTypKodowaniaCSV::tkcWin1250, &strumien);
    EXPECT_EQ(strumien.Bytes(), QByteArray("xa\r\n"));
}

TEST(ListaCSVZapis, ANamedFileIsReplacedOnlyByAWholeWrite)
{
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("dane.csv"));
    testy::ZapiszPlik(plik, "stare\r\n");
    auto lista = Lista({"a", "b"});
    lista->ZapiszWPlikuCSV(plik, {}, {}, ';', false, TTypKodowaniaCSV::tkcWin1250);
    EXPECT_EQ(testy::ZawartoscPliku(plik), QByteArray("a\r\nb\r\n"));

    // The second element's cell fails: the first line never reaches the file.
    lista->Element<TWierszCSV>(1)->Pod().SetInteger(0, 1);
    // Row one is valid, but the sub-object of row two now holds data and has no text form, so the
    // write fails midway. The file must still hold the result of the earlier successful write.
    const QString blad = KomunikatBledu<KWException>([&] {
        lista->ZapiszWPlikuCSV(plik, Argumenty({0, "Pod"}), {}, ';', false, TTypKodowaniaCSV::tkcWin1250);
    });
    EXPECT_TRUE(blad.startsWith(QStringLiteral("Błąd zapisu pliku %1:\r").arg(plik))) << blad;
    EXPECT_EQ(testy::ZawartoscPliku(plik), QByteArray("a\r\nb\r\n"));
    // The failed write must not leave a second file beside the target.
    EXPECT_EQ(QDir(katalog.path()).entryList(QDir::Files), QStringList{QStringLiteral("dane.csv")});
}

TEST(ListaCSVZapis, WhatIsNotARegularFileIsNotReplaced)
{
    QTemporaryDir katalog;
    const QString fifo = katalog.filePath(QStringLiteral("fifo.csv"));
    // Opening a FIFO for writing normally blocks until a reader appears, so the path has to be
    // refused before any such open, or this test would hang.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    auto lista = Lista({"a"});
    for (const QString& zly : {fifo, katalog.path()}) {
        const QString blad = KomunikatBledu<EFCreateError>(
            [&] { lista->ZapiszWPlikuCSV(zly, {}, {}, ';', false, TTypKodowaniaCSV::tkcWin1250); });
        EXPECT_EQ(blad, QStringLiteral("Błąd utworzenia pliku\"%1\". Not a regular file").arg(zly));
    }
    // Checks the path again after the refusal: it must still be a FIFO, not a regular file put in
    // its place.
    struct stat info;
    ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST(ListaCSVZapis, AFileThatCannotBeCreatedIsNamedInTheMessage)
{
    QTemporaryDir katalog;
    // The directory brak is never made, so creating the file fails. Only the start of the message
    // is compared, since the reason after the path is not fixed here.
    const QString plik = katalog.filePath(QStringLiteral("brak/x.csv"));
    auto lista = Lista({"a"});
    const QString blad = KomunikatBledu<EFCreateError>(
        [&] { lista->ZapiszWPlikuCSV(plik, {}, {}, ';', false, TTypKodowaniaCSV::tkcWin1250); });
    EXPECT_TRUE(blad.startsWith(QStringLiteral("Błąd utworzenia pliku\"%1\". ").arg(plik))) << blad;
}

} // namespace
} // namespace kw
