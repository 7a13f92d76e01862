// Typed lists read from CSV bytes: cells and quotes, encodings and marks,
// headers and column maps, field selectors, the messages, round trips, files
// that are not regular files, and hostile input.
#include "KWKontrolki/TypyPolBazowe/WyborPol.h"
#include "platforma/Strumienie.h"
#include "tests/KWKontrolki/KlasyCSV.h"
#include "tests/KWKontrolki/PomocTestowPol.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace kw {
namespace {

using testy::TListaWierszyCSV;
using testy::TWierszCSV;

// Arguments of one read, with defaults so that a test sets just what it is about. Empty Pola and
// Kolumny mean that cells go to fields by position. FormatDaty is only borrowed and has to outlive
// the read.
struct TOpcjeOdczytu
{
    std::vector<TVarRec> Pola;
    std::vector<TVarRec> Kolumny;
    char Separator = ';';
    bool Naglowek = false;
    TTypKodowaniaCSV Kodowanie = TTypKodowaniaCSV::tkcWin1250;
    bool ZglosBrakKol = false;
    const TFormatSettings* FormatDaty = nullptr;
    bool IgnorujCudzyslow = false;
};

void Wczytaj(TListaObiektow& p_Lista, const QByteArray& p_Bajty, const TOpcjeOdczytu& p_Opcje = {})
{
    TMemoryStream strumien;
    strumien.WriteBuffer(p_Bajty);
    // Reading starts at the stream's current position, which is the end after writing; without the
    // rewind the list would come out empty.
    strumien.SetPosition(0);
    p_Lista.WczytajZPlikuCSV(QStringLiteral("x.csv"), p_Opcje.Pola, p_Opcje.Kolumny, p_Opcje.Separator,
                             p_Opcje.Naglowek, p_Opcje.Kodowanie, &strumien, p_Opcje.ZglosBrakKol,
                             p_Opcje.FormatDaty, p_Opcje.IgnorujCudzyslow);
}

// Every element as "<Nazwa>|<Ilosc>", "-" for a field without a value.
QStringList Wiersze(const TListaBazowa& p_Lista)
{
    QStringList wiersze;
    // The cast holds only for lists of TWierszCSV, although the parameter accepts any list.
    for (TObiektBazowy* obiekt : p_Lista) {
        auto* wiersz = static_cast<TWierszCSV*>(obiekt);
        // Tells a field that was never set from one holding an empty text: the first gives "-",
        // the second nothing.
        const auto pole = [&](std::int16_t p_Nr) {
            return wiersz->MaWartosc(p_Nr) ? wiersz->Tekstowo(p_Nr) : QStringLiteral("-");
        };
        wiersze.append(pole(0) + u'|' + pole(1));
    }
    return wiersze;
}

QStringList Wczytane(const QByteArray& p_Bajty, const TOpcjeOdczytu& p_Opcje = {})
{
    auto lista = Utworz<TListaWierszyCSV>();
    Wczytaj(*lista, p_Bajty, p_Opcje);
    return Wiersze(*lista);
}

// Catches the common Exception type, so one helper serves messages of different error classes.
// What was read before the error is dropped with the list.
QString BladOdczytu(const QByteArray& p_Bajty, const TOpcjeOdczytu& p_Opcje)
{
    auto lista = Utworz<TListaWierszyCSV>();
    return KomunikatBledu<Exception>([&] { Wczytaj(*lista, p_Bajty, p_Opcje); });
}

TEST(ListaCSVOdczyt, CellsQuotesAndLineEnds)
{
    struct TPrzypadek
    {
        const char* Opis;
        QByteArray Bajty;
        QStringList Oczekiwane;
        bool IgnorujCudzyslow = false;
    };
    // A quote switches quoting on or off anywhere in a cell, so ab"c;d"e is the single cell
    // abc;de, and a doubled quote inside quotes gives one quote. The line end after the last row
    // adds no element, while an empty line between rows does.
    const std::vector<TPrzypadek> przypadki = {
        {"plain", "a;5\r\nb;6\r\n", {"a|5", "b|6"}},
        {"two bytes: a letter and LF", "a\n", {"a|-"}},
        {"no line end at the end", "a;5", {"a|5"}},
        {"CR, LF and CR LF all end a line", "a\rb\nc\r\nd", {"a|-", "b|-", "c|-", "d|-"}},
        {"an empty line gives an element without values", "a\r\n\r\nb\r\n", {"a|-", "-|-", "b|-"}},
        {"cells past the last field are ignored", "a;5;;;x;y;z\r\n", {"a|5"}},
        {"a quoted separator", "\"a;b\";5", {"a;b|5"}},
        {"a doubled quote", "\"x\"\"y\";5", {"x\"y|5"}},
        {"line breaks inside quotes", "\"a\r\nb\rc\";5\r\nd", {"a\r\nb\rc|5", "d|-"}},
        {"a quote opens mid-cell and closes before a letter", "ab\"c;d\"e;5", {"abc;de|5"}},
        {"a quote that never closes takes the rest", "\"abc;5\r\nx", {"abc;5\r\nx|-"}},
        {"quotes ignored", "\"a\";5", {"\"a\"|5"}, true},
        {"an empty file", "", {}},
    };
    for (const TPrzypadek& p : przypadki) {
        TOpcjeOdczytu opcje;
        opcje.IgnorujCudzyslow = p.IgnorujCudzyslow;
        EXPECT_EQ(Wczytane(p.Bajty, opcje), p.Oczekiwane) << p.Opis;
    }
}

TEST(ListaCSVOdczyt, EncodingsAndMarks)
{
    struct TPrzypadek
    {
        const char* Opis;
        QByteArray Bajty;
        TTypKodowaniaCSV Kodowanie;
        QStringList Oczekiwane;
    };
    // A UTF-16 mark overrides the requested encoding. A UTF-8 mark is only skipped: under 1250 the
    // bytes C4 85 after it still read as two letters. Data with zero bytes needs an explicit
    // length, since QByteArray would stop at the first zero. The 9-byte text is split after \xFE
    // because the "a" would otherwise join the hex escape; its odd last byte is dropped.
    const std::vector<TPrzypadek> przypadki = {
        {"1250", "\xB9\x9C\x9F;1", TTypKodowaniaCSV::tkcWin1250, {"ąśź|1"}},
        {"default is 1250", "\xB9\x9C\x9F;1", TTypKodowaniaCSV::tkcDomyslny, {"ąśź|1"}},
        {"ISO-8859-2", "\xB1\xB6\xBC;1", TTypKodowaniaCSV::tkcISO88592, {"ąśź|1"}},
        {"UTF-8 with its mark", "\xEF\xBB\xBF\xC4\x85;1", TTypKodowaniaCSV::tkcUTF8, {"ą|1"}},
        {"a cell's own U+FEFF stays",
         "\xEF\xBB\xBF\xEF\xBB\xBFx;1",
         TTypKodowaniaCSV::tkcUTF8,
         {QChar(0xFEFF) + QStringLiteral("x|1")}},
        {"the UTF-8 mark skipped under 1250",
         "\xEF\xBB\xBF\xC4\x85;1",
         TTypKodowaniaCSV::tkcWin1250,
         {"Ä…|1"}},
        {"UTF-16 whatever is asked",
         QByteArray("\xFF\xFE\x05\x01;\0001\0\r\0\n\0", 12),
         TTypKodowaniaCSV::tkcUTF8,
         {"ą|1"}},
        {"UTF-16 with an odd last byte",
         QByteArray("\xFF\xFE"
                    "a\0;\0"
                    "7\0x",
                    9),
         TTypKodowaniaCSV::tkcWin1250,
         {"a|7"}},
        {"two bytes are never UTF-16", "\xFF\xFE", TTypKodowaniaCSV::tkcWin1250, {"˙ţ|-"}},
    };
    for (const TPrzypadek& p : przypadki) {
        TOpcjeOdczytu opcje;
        opcje.Kodowanie = p.Kodowanie;
        EXPECT_EQ(Wczytane(p.Bajty, opcje), p.Oczekiwane) << p.Opis;
    }
}

TEST(ListaCSVOdczyt, ColumnMapsByNumberAndByName)
{
    struct TPrzypadek
    {
        const char* Opis;
        QByteArray Bajty;
        bool Naglowek;
        std::vector<TVarRec> Pola;
        std::vector<TVarRec> Kolumny;
        QStringList Oczekiwane;
    };
    // The header has the columns in the opposite order to the fields, so a map that was ignored
    // would show up as swapped values.
    const QByteArray plik = "Ilosc;NAZWA\r\n5;a\r\n6;b\r\n";
    // Entry i of Kolumny tells which column feeds field i, or field Pola[i] when a field list is
    // given: {1, 0} takes Nazwa from column 1 and Ilosc from column 0. Without a map, Pola itself
    // goes by column, so {1, "Nazwa"} puts the first cell into Ilosc. An entry with no matching
    // column leaves its field without a value.
    const std::vector<TPrzypadek> przypadki = {
        {"names in other letter case", plik, true, {}, {"nazwa", "ilosc"}, {"a|5", "b|6"}},
        {"numbers under a header", plik, true, {}, {1, 0}, {"a|5", "b|6"}},
        {"numbers without a header", "5;a\r\n", false, {}, {1, 0}, {"a|5"}},
        {"a name not in the header is ignored", plik, true, {}, {"Brak", "ilosc"}, {"-|5", "-|6"}},
        {"a number past the header is ignored", plik, true, {}, {7, 0}, {"-|5", "-|6"}},
        {"the last of equal names", "x;X\r\na;b\r\n", true, {}, {"x"}, {"b|-"}},
        {"a header and no map: cells by position", "Nazwa;Ilosc\r\na;5\r\n", true, {}, {}, {"a|5"}},
        {"a field list by column position", "5;a\r\n", false, {1, "Nazwa"}, {}, {"a|5"}},
        {"a field list through the map", plik, true, {"ilosc", 0}, {"ilosc", "nazwa"}, {"a|5", "b|6"}},
        {"a field path reaching a sub-object", "7\r\n", false, {"Pod.X"}, {}, {"-|-"}},
    };
    for (const TPrzypadek& p : przypadki) {
        TOpcjeOdczytu opcje;
        opcje.Naglowek = p.Naglowek;
        opcje.Pola = p.Pola;
        opcje.Kolumny = p.Kolumny;
        EXPECT_EQ(Wczytane(p.Bajty, opcje), p.Oczekiwane) << p.Opis;
    }
    // Wczytane shows only Nazwa and Ilosc, so values that land in the sub-object have to be read
    // from the element itself.
    auto lista = Utworz<TListaWierszyCSV>();
    TOpcjeOdczytu opcje;
    opcje.Pola = {"Pod.X", "Pod.Opis"};
    Wczytaj(*lista, "7;w\r\n", opcje);
    EXPECT_EQ(lista->Element<TWierszCSV>(0)->Pod().GetInteger(0), 7);
    EXPECT_EQ(lista->Element<TWierszCSV>(0)->Pod().GetString(1), QStringLiteral("w"));
}

TEST(ListaCSVOdczyt, MessagesOfBadCallsAndMissingColumns)
{
    struct TPrzypadek
    {
        const char* Opis;
        bool Naglowek;
        bool ZglosBrakKol;
        std::vector<TVarRec> Pola;
        std::vector<TVarRec> Kolumny;
        QString Oczekiwany;
    };
    const QString wywolanie = QStringLiteral("Błędne wywołanie TListaWierszyCSV.");
    // ZglosBrakKol turns a missing column into an error; the other mistakes are reported without
    // it. They are found while the map is being built, except for the bad field kind, which
    // appears only when a line is read and therefore carries the line number.
    const std::vector<TPrzypadek> przypadki = {
        {"a missing name", true, true, {}, {0, "Brak"}, "WczytajZPlikuCSV,Map: Błędna ścieżka : Brak"},
        {"a number past the header", true, true, {}, {5}, "WczytajZPlikuCSV,Map: Błędna wartość indeksu = 5"},
        {"a bad column kind", true, false, {}, {true}, "WczytajZPlikuCSV,Map: Błędny typ indeksu"},
        {"a name without a header", false, false, {}, {"Nazwa"}, wywolanie + "WczytajZPlikuCSV,Map"},
        {"lists of different lengths", true, false, {0, 1}, {0, 1, 2}, wywolanie + "WczytajZPlikuCSV"},
        {"a bad field kind on the first line",
         false,
         false,
         {0, 2.5},
         {},
         "Linia 1: WczytajZPlikuCSV,Read: Błędny typ indeksu"},
    };
    for (const TPrzypadek& p : przypadki) {
        TOpcjeOdczytu opcje;
        opcje.Naglowek = p.Naglowek;
        opcje.ZglosBrakKol = p.ZglosBrakKol;
        opcje.Pola = p.Pola;
        opcje.Kolumny = p.Kolumny;
        EXPECT_EQ(BladOdczytu("Nazwa;Ilosc\r\na;5\r\n", opcje), p.Oczekiwany) << p.Opis;
    }
}

TEST(ListaCSVOdczyt, ABadCellNamesItsLineAndFieldAndKeepsWhatWasRead)
{
    auto lista = Utworz<TListaWierszyCSV>();
    TOpcjeOdczytu opcje;
    opcje.Naglowek = true;
    const QString blad = KomunikatBledu<EConvertError>(
        [&] { Wczytaj(*lista, "Nazwa;Ilosc;Data\r\na;1;2021-03-04\r\nb;2;2021-13-45\r\n", opcje); });
    // The date parser's own message follows the field's name.
    EXPECT_TRUE(blad.startsWith(QStringLiteral("Linia 3: pole Data: '2021-13-45' "))) << blad;
    // Two elements, because the one being filled was already in the list when its date failed; the
    // finished first row is kept as well.
    ASSERT_EQ(lista->IleObiektow(), 2);
    EXPECT_EQ(lista->Element<TWierszCSV>(0)->Data(), EncodeDate(2021, 3, 4));
    // Fields go from the last to the first: the incomplete element got none.
    EXPECT_EQ(Wiersze(*lista), (QStringList{"a|1", "-|-"}));

    const QString liczba = BladOdczytu("a;x\r\n", {});
    EXPECT_TRUE(liczba.startsWith(QStringLiteral("Linia 1: pole Ilosc: "))) << liczba;
}

TEST(ListaCSVOdczyt, DatesReadWithTheCsvSettingsOrTheCallers)
{
    auto lista = Utworz<TListaWierszyCSV>();
    TOpcjeOdczytu opcje;
    // The only column goes straight to field 2, Data.
    opcje.Pola = {2};
    Wczytaj(*lista, "2021-03-04\r\n", opcje);
    EXPECT_EQ(lista->Element<TWierszCSV>(0)->Data(), EncodeDate(2021, 3, 4));
    EXPECT_TRUE(lista->Element<TWierszCSV>(0)->MaWartosc(2));
    // A copy of the CSV settings with just the date pattern and separator changed. The read gets a
    // pointer to it, so it must live until the call ends.
    TFormatSettings wlasne = JadroKlas().DefFormatDatyCSV();
    wlasne.ShortDateFormat = QStringLiteral("dd.MM.yyyy");
    wlasne.DateSeparator = u'.';
    opcje.FormatDaty = &wlasne;
    Wczytaj(*lista, "05.06.2022\r\n", opcje);
    EXPECT_EQ(lista->Element<TWierszCSV>(0)->Data(), EncodeDate(2022, 6, 5));
}

TEST(ListaCSVOdczyt, ReadingReplacesTheListAndAStreamIsReadFromItsPosition)
{
    auto lista = Utworz<TListaWierszyCSV>();
    Wczytaj(*lista, "a\r\nb\r\nc\r\n");
    TMemoryStream strumien;
    strumien.WriteBuffer(QByteArray("xyz;9"));
    // Skips "xy", so the first cell is "z". Bytes before the position must not be read.
    strumien.SetPosition(2);
    lista->WczytajZPlikuCSV(QStringLiteral("x"), {}, {}, ';', false, TTypKodowaniaCSV::tkcWin1250, &strumien);
    EXPECT_EQ(Wiersze(*lista), QStringList{"z|9"});
    // The three old elements are gone and the capacity fits the new content exactly. Input without
    // any bytes, read next, empties the list too.
    EXPECT_EQ(lista->PojemnoscListy(), 1);
    Wczytaj(*lista, "");
    EXPECT_TRUE(lista->ListaPusta());
}

TEST(ListaCSVOdczyt, WrittenListsReadBackTheSame)
{
    for (const TTypKodowaniaCSV kodowanie :
         {TTypKodowaniaCSV::tkcWin1250, TTypKodowaniaCSV::tkcUTF8, TTypKodowaniaCSV::tkcISO88592}) {
        for (const bool zawsze : {false, true}) {
            auto lista = Utworz<TListaWierszyCSV>();
            // Each name tests one thing that writing has to protect: the separator, a quote, a
            // line break, a lone CR, an empty text, and letters that exist in all three encodings.
            const QStringList nazwy = {"zwykła", "a;b", "x\"y", "dwie\r\nlinie", "cr\rsam", "", "ŻÓŁĆ"};
            for (int i = 0; i < nazwy.size(); ++i) {
                auto* wiersz = static_cast<TWierszCSV*>(lista->DodajObiekt(nullptr));
                wiersz->UstawNazwa(nazwy[i]);
                // Runs from -2 to 4, so negative numbers and zero make the round trip too.
                wiersz->UstawIlosc(i - 2);
                wiersz->UstawData(EncodeDate(2020, 1, 1 + i));
            }
            TMemoryStream strumien;
            lista->ZapiszWPlikuCSV(QStringLiteral("x"), Argumenty({0, 1, "Data"}), {}, ';', true, kodowanie,
                                   &strumien, false, nullptr, zawsze);
            strumien.SetPosition(0);
            auto wczytana = Utworz<TListaWierszyCSV>();
            // Columns are found by header names in another letter case. The final true makes a
            // column missing from the header an error instead of a silently empty field.
            wczytana->WczytajZPlikuCSV(QStringLiteral("x"), Argumenty({0, 1, 2}),
                                       Argumenty({"nazwa", "ilosc", "data"}), ';', true, kodowanie, &strumien,
                                       true);
            // A lone CR comes back as the CR LF it was written as.
            lista->Element<TWierszCSV>(4)->UstawNazwa(QStringLiteral("cr\r\nsam"));
            // Zero means equal, so a single differing field in any of the seven rows fails the
            // check.
            EXPECT_EQ(wczytana->Porownaj(lista.get(), nullptr), 0) << int(kodowanie) << zawsze;
        }
    }
}

TEST(ListaCSVOdczyt, HostileInputEndsWithAResult)
{
    // A line of a million cells, a quote that never closes, NUL bytes.
    EXPECT_EQ(Wczytane("a;5" + QByteArray(1'000'000, ';')), QStringList{"a|5"});
    // The open quote takes everything up to the end, so a million characters make one element and
    // not an error.
    EXPECT_EQ(Wczytane("\"" + QByteArray(1'000'000, 'x')).size(), 1);
    // The length 7 is given explicitly because of the zero byte, which has to survive as a
    // character inside the cell.
    EXPECT_EQ(Wczytane(QByteArray("a\0b;1\r\n", 7)), QStringList{QStringLiteral("a") + QChar(0) + "b|1"});
    // Each empty line gives an element, so 100,000 line ends give as many elements.
    const QByteArray puste(100'000, '\n');
    EXPECT_EQ(Wczytane(puste).size(), 100'000);
}

TEST(ListaCSVOdczyt, ANamedFileIsReadAndWhatIsNotARegularFileIsRefused)
{
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("dane.csv"));
    testy::ZapiszPlik(plik, "a;1\r\n");
    auto lista = Utworz<TListaWierszyCSV>();
    lista->WczytajZPlikuCSV(plik, {}, {}, ';', false, TTypKodowaniaCSV::tkcWin1250);
    EXPECT_EQ(Wiersze(*lista), QStringList{"a|1"});

    const QString link = katalog.filePath(QStringLiteral("link.csv"));
    // A link is judged by its target: one to a regular file reads like the file itself.
    ASSERT_TRUE(QFile::link(plik, link));
    lista->WczytajZPlikuCSV(link, {}, {}, ';', false, TTypKodowaniaCSV::tkcWin1250);
    EXPECT_EQ(Wiersze(*lista), QStringList{"a|1"});

    const QString fifo = katalog.filePath(QStringLiteral("fifo.csv"));
    // Opening a pipe that nobody writes to would normally block, and /dev/zero never ends, so both
    // have to be refused rather than read.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString doUrzadzenia = katalog.filePath(QStringLiteral("zero.csv"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), doUrzadzenia));
    // A pipe, a link to a device, a directory and a missing file all end in the same EFOpenError,
    // whose message begins with the path that was asked for.
    for (const QString& zly :
         {fifo, doUrzadzenia, katalog.path(), katalog.filePath(QStringLiteral("brak.csv"))}) {
        const QString blad = KomunikatBledu<EFOpenError>(
            [&] { lista->WczytajZPlikuCSV(zly, {}, {}, ';', false, TTypKodowaniaCSV::tkcWin1250); });
        EXPECT_TRUE(blad.startsWith(QStringLiteral("Błąd otwarcia pliku %1:\rCannot open file \"").arg(zly)))
            << blad;
    }
    EXPECT_EQ(Wiersze(*lista), QStringList{"a|1"}) << "a refused file leaves the list as it was";
}

} // namespace
} // namespace kw
