// The hint text format, its layout and the window arithmetic, on fixed-width
// metrics: a character is 3/4 of the point size wide (6 px at 8 pt), a line
// is size + 4 high with ascent size + 1; outline adds a pixel per character.
#include "KWKontrolki/OknoPokazPodpowiedz/FormatPodpowiedzi.h"
#include "KWKontrolki/OknoPokazPodpowiedz/KontrolerPodpowiedzi.h"
#include "KWKontrolki/OknoPokazPodpowiedz/LinkiPodpowiedzi.h"
#include "KWKontrolki/OknoPokazPodpowiedz/UkladOkna.h"
#include "KWKontrolki/TypyPodpowiedzi.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

// The value is above the range of a positive std::int32_t, hence the cast. The high byte FF marks
// a system colour, which is carried as a code and not resolved to red, green and blue.
constexpr std::int32_t clWindowText = std::int32_t(0xFF000008);

// Replaces real font metrics by plain arithmetic, so the expected positions don't depend on the
// fonts installed. Every number in the layout tests follows from these functions.
class TMiaraStala final : public TMiaraTekstu
{
public:
    int Szerokosc(const TDaneStylu& p_Styl, const QString& p_Tekst) const override
    {
        // Integer arithmetic: size 8 gives 6, size 16 gives 12 and size 4 gives 3. Size 1 would
        // give 0, so at least one pixel is kept.
        const int znak = std::max(1, p_Styl.Rozm * 3 / 4) + ((p_Styl.StylEx & fsOutline) ? 1 : 0);
        return int(p_Tekst.size()) * znak;
    }
    int WysokoscMg(const TDaneStylu& p_Styl) const override { return p_Styl.Rozm + 4; }
    int Ascent(const TDaneStylu& p_Styl) const override { return p_Styl.Rozm + 1; }
    QSize ZwyklyTekst(const TDaneStylu& p_Styl, const QString& p_Tekst, int p_Szer) const override
    {
        // No wrapping takes place here: the height follows from the line feeds alone, so two of
        // them give three lines, and the width is capped at p_Szer.
        const int linie = int(p_Tekst.count(u'\n')) + 1;
        return {std::min(p_Szer, Szerokosc(p_Styl, p_Tekst)), linie * WysokoscMg(p_Styl)};
    }
};

TDaneStylu Pierwszy()
{
    return PierwszyStylCzcionki(clWindowText, QStringLiteral("Arial"), 8);
}

// Lays a text out from the first style. The default of 300 px holds 50 characters at 6 px, so the
// short samples wrap only where a test passes a smaller width.
TUkladTresci Uloz(const QString& p_Tresc, int p_Szer = 300)
{
    return RozlozTresc(p_Tresc, Pierwszy(), p_Szer, TMiaraStala());
}

// Text of every item, "|" between items.
QString Elementy(const TUkladTresci& p_Uklad)
{
    // Plain text has no items, so it gives an empty string here and its content is seen only
    // through TekstUkladu.
    QStringList teksty;
    for (const TElemDispListy& elem : p_Uklad.DispLista)
        teksty << elem.Tekst;
    return teksty.join(u'|');
}

TEST(FormatPodpowiedzi, TheFirstStyleIsTheWindowFont)
{
    const TDaneStylu styl = Pierwszy();
    EXPECT_EQ(styl.Kolor, clWindowText);
    EXPECT_EQ(styl.Kroj, "Arial");
    EXPECT_EQ(styl.Rozm, 8);
    EXPECT_EQ(styl.Styl, 0);
}

TEST(FormatPodpowiedzi, ReadsTheMarkup)
{
    struct TPrzypadek
    {
        const char* Nazwa;
        QString Tresc;
        QString Tekst;
        QString Elementy;
        QStringList Linki;
        bool Zwykly;
    };
    // Square brackets hold a style list, braces hold a link's text and, after the first bar, its
    // target; further bars belong to the target. An item ends where the style, the link or the
    // line changes. A bracket pair, even an empty one, or a doubled bracket makes the text
    // formatted. In plain text CR becomes a line break and LF is dropped, so "Ala\rma\nkota" reads
    // "Ala\nmakota".
    const TPrzypadek przypadki[] = {
        {"doubled brackets are literal", "a [[b] {{c}", "a [b] {c}", "a [b] {c}", {}, false},
        {"styles, links, a target with bars",
         "[fsBold]Ala[] ma {kota|http://x|y}",
         "Ala ma kota",
         "Ala| ma |kota",
         {"http://x|y"},
         false},
        {"a link without a bar has an empty target",
         "{kota} i {psa|p}",
         "kota i psa",
         "kota| i |psa",
         {"", "p"},
         false},
        {"bar and brace outside a link are text", "a|b} [fsBold]c", "a|b} c", "a|b} |c", {}, false},
        {"a final bracket is literal", "[fsBold]ab[", "ab[", "ab[", {}, false},
        {"an unclosed style takes the rest", "ab[fsBold c", "ab", "ab", {}, false},
        {"other control characters are ignored", "a\nb\tc[]", "abc", "abc", {}, false},
        {"CR ends a line", "[]ab\rcd", "ab\ncd", "ab|cd", {}, false},
        {"plain text without markup", "Ala ma kota", "Ala ma kota", "", {}, true},
        {"plain text keeps its lines", "Ala\rma\nkota", "Ala\nmakota", "", {}, true},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Nazwa);
        const TUkladTresci uklad = Uloz(p.Tresc);
        EXPECT_EQ(TekstUkladu(uklad), p.Tekst);
        // In the row with "a|b} " the first bar belongs to the text and only the second one
        // separates items.
        EXPECT_EQ(Elementy(uklad), p.Elementy);
        EXPECT_EQ(uklad.TresciLinkow, p.Linki);
        EXPECT_EQ(uklad.Zwykly, p.Zwykly);
    }
}

TEST(FormatPodpowiedzi, StyleItemsAndReuse)
{
    // Names match in either letter case, spaces around the list are dropped and the unknown word
    // is skipped without harming the items after it.
    const TDaneStylu styl = ParsujStyl(
        QStringLiteral(" fsbold,FSITALIC,Size=12,bogus,clRed,Name=Courier New,fsOutline "), Pierwszy());
    EXPECT_EQ(styl.Styl, scBold | scItalic);
    EXPECT_EQ(styl.StylEx, fsOutline);
    EXPECT_EQ(styl.Rozm, 12);
    // Colours keep red in the lowest byte, so clRed is 0x0000FF and $00FF0000 is blue.
    EXPECT_EQ(styl.Kolor, 0x0000FF);
    EXPECT_EQ(styl.Kroj, "Courier New");
    // Each style list starts from the first style; malformed sizes are ignored.
    const TDaneStylu rozmiar = ParsujStyl(QStringLiteral("Size=x,Size=0,$00FF0000"), Pierwszy());
    // Neither "x" nor 0 is accepted as a size, so the 8 of the first style stays.
    EXPECT_EQ(rozmiar.Rozm, 8);
    EXPECT_EQ(rozmiar.Kolor, 0xFF0000);

    // Style 0 is the first style and [fsBold] adds style 1. [FSBOLD] is equal to it, so "a" and
    // "b" join into one item. The empty brackets return to style 0 for "c". The last list names
    // the colour the first style already has, so it is equal to style 1 again. That leaves two
    // styles and three items.
    const TUkladTresci uklad = Uloz(QStringLiteral("[fsBold]a[FSBOLD]b[]c[fsBold,clWindowText]d"));
    ASSERT_EQ(uklad.ListaStylow.size(), 2u);
    ASSERT_EQ(uklad.DispLista.size(), 3u);
    EXPECT_EQ(uklad.DispLista[0].Tekst, "ab");
    EXPECT_EQ(uklad.DispLista[0].NrStylu, 1);
    EXPECT_EQ(uklad.DispLista[2].NrStylu, 1);
}

TEST(FormatPodpowiedzi, ColourNotation)
{
    struct TPrzypadek
    {
        const char* Tekst;
        bool Poprawny;
        std::int32_t Kolor;
    };
    // A colour is a name in either letter case, a hexadecimal number after "$" or a decimal
    // number. System colours such as clBtnFace keep their code with the high byte FF.
    const TPrzypadek przypadki[] = {
        {"clWhite", true, 0xFFFFFF},
        {"CLRED", true, 0x0000FF},
        {"$00FF0000", true, 0xFF0000},
        {"255", true, 255},
        {"clBtnFace", true, std::int32_t(0xFF00000F)},
        {"xyz", false, 0},
        {"", false, 0},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Tekst);
        std::int32_t kolor = 0;
        EXPECT_EQ(KolorZTekstu(QString::fromUtf8(p.Tekst), kolor), p.Poprawny);
        // For a text that is no colour only the false result is checked, not what is left in the
        // variable.
        if (p.Poprawny) {
            EXPECT_EQ(kolor, p.Kolor);
        }
    }
    // The reverse direction prefers a name; a colour without one is written as "$" and eight
    // hexadecimal digits.
    EXPECT_EQ(TekstKoloru(clWindowText), "clWindowText");
    EXPECT_EQ(TekstKoloru(0x123456), "$00123456");
}

TEST(FormatPodpowiedzi, WrapsWordsWithinTheWidth)
{
    struct TPrzypadek
    {
        const char* Nazwa;
        QString Tresc;
        QString Tekst;
    };
    // 60 px: ten characters of the first style.
    const TPrzypadek przypadki[] = {
        {"a word that does not fit moves down", "[]aaaa bbbb cccc", "aaaa bbbb\ncccc"},
        {"spaces at a wrapped line's start are dropped", "[]aaaa bbbbb   cc", "aaaa bbbbb\ncc"},
        {"a comma ends a word", "[]aaaa,bbbbbbb", "aaaa,\nbbbbbbb"},
        {"a long word is split where it fits", "[]" + QString(25, u'x'),
         QString(10, u'x') + "\n" + QString(10, u'x') + "\n" + QString(5, u'x')},
        {"a long word after text starts a line", "[]ab " + QString(12, u'y'),
         "ab\n" + QString(10, u'y') + "\nyy"},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Nazwa);
        // The samples start with empty brackets because text without markup would go to
        // ZwyklyTekst, which does not wrap in these metrics.
        const TUkladTresci uklad = Uloz(p.Tresc, 60);
        EXPECT_EQ(TekstUkladu(uklad), p.Tekst);
        for (const TElemDispListy& elem : uklad.DispLista)
            EXPECT_LE(elem.XKon, 60);
    }
}

TEST(FormatPodpowiedzi, ItemsOfALineShareTheBaseline)
{
    // The small text is 12 high with ascent 9, the large letter 20 high with ascent 17. For a
    // common baseline the small item moves down by 8, since 8 + 9 = 17, and the large one stays at
    // 0.
    const TUkladTresci uklad = Uloz(QStringLiteral("[]ab[Size=16]C[]\rd"));
    ASSERT_EQ(uklad.DispLista.size(), 3u);
    const TElemDispListy& male = uklad.DispLista[0];
    const TElemDispListy& duze = uklad.DispLista[1];
    EXPECT_EQ(male.YPocz + male.AscTekstu, duze.YPocz + duze.AscTekstu);
    EXPECT_EQ(duze.YPocz, 0);
    // Two characters of 6 px end at 12, where the large letter starts; it is 12 px wide, which
    // makes the 24 px of the whole text.
    EXPECT_EQ(male.XKon, 12);
    EXPECT_EQ(duze.XPocz, 12);
    // The line is as high as its highest item; the next starts below it.
    EXPECT_EQ(uklad.DispLista[2].YPocz, 20);
    // The first line takes 20 and the second, in the first style again, takes 12.
    EXPECT_EQ(uklad.Wys, 32);
    EXPECT_EQ(uklad.Szer, 24);
}

TEST(FormatPodpowiedzi, OutlineAndShadowLineHeights)
{
    const TMiaraStala miara;
    TDaneStylu styl = Pierwszy();
    // The base is size 8 plus 4. A shadow alone adds nothing, an outline adds one pixel, and the
    // two together add two.
    EXPECT_EQ(WysokoscLiniiStylu(styl, miara), 12);
    styl.StylEx = fsShadow;
    EXPECT_EQ(WysokoscLiniiStylu(styl, miara), 12);
    styl.StylEx = fsOutline;
    EXPECT_EQ(WysokoscLiniiStylu(styl, miara), 13);
    styl.StylEx = fsOutline | fsShadow;
    EXPECT_EQ(WysokoscLiniiStylu(styl, miara), 14);
}

TEST(FormatPodpowiedzi, TitleDecoration)
{
    // A first line of "Uwaga!" gets the large title style, and the line break after it is put in
    // size 4 to keep the gap small. Empty brackets then return to the first style. Spaces and CR
    // at the end are cut off. A text without that first line comes back untouched, with its
    // trailing space.
    EXPECT_EQ(podpowiedzi::UdekorujTytul(QStringLiteral("Uwaga!\rProblem  \r")),
              "[Size=16,fsBold,clWhite,fsOutline,fsItalic,fsShadow]Uwaga![][Size=4]\r[]Problem");
    EXPECT_EQ(podpowiedzi::UdekorujTytul(QStringLiteral("Zwykły ")), "Zwykły ");
    const TUkladTresci uklad = Uloz(podpowiedzi::UdekorujTytul(QStringLiteral("Uwaga!\rProblem")));
    EXPECT_EQ(TekstUkladu(uklad), "Uwaga!\nProblem");
}

TEST(FormatPodpowiedzi, ThreadNoticeWrapsTheOriginalText)
{
    // The notice goes between the heading line and the rest of the original text, whose own markup
    // is kept. The link target carries the subject, the body and the path of the saved text,
    // separated by bars.
    const QString tresc =
        podpowiedzi::TrescZWatku(QStringLiteral("Uwaga!\rProblem [fsbold]NTLM[]"), "/t/P.txt");
    EXPECT_TRUE(
        tresc.startsWith("Uwaga!\rWykryto nieoczekiwane działanie programu (patrz komunikat poniżej).\r"
                         "Proszę powiadom Torvan Software {klikając tutaj|mailto:"));
    EXPECT_TRUE(
        tresc.endsWith("|Podpowiedź modalna z wątku|Patrz zał.|/t/P.txt}.\r\rProblem [fsbold]NTLM[]"));
    // The notice is added before the decoration, and "Uwaga!" must still be the first line at that
    // point, because UdekorujTytul looks for it there. The markup it adds must not break the link.
    const TUkladTresci uklad = Uloz(podpowiedzi::UdekorujTytul(tresc), 2000);
    ASSERT_EQ(uklad.TresciLinkow.size(), 1);
    const TDanePoczty poczta = RozbierzMailto(uklad.TresciLinkow[0]);
    EXPECT_EQ(poczta.Temat, "Podpowiedź modalna z wątku");
    EXPECT_EQ(poczta.Tresc, "Patrz zał.");
    EXPECT_EQ(poczta.Zalaczniki, QStringList{"/t/P.txt"});
}

TEST(DanePodpowiedzi, SummaryOfTheText)
{
    struct TPrzypadek
    {
        QString Tresc;
        QString Skrot;
    };
    // The summary drops markup, the opening phrases, link targets and the spaces around the text.
    // Eighty characters still fit; from a longer text 77 are kept and three dots bring it back to
    // 80. An unclosed style leaves nothing to show.
    const TPrzypadek przypadki[] = {
        {"Uwaga! [fsBold]Zapis[] {pliku|x}", "Zapis pliku"},
        {"  Czy wiesz, że... linki {działają}  ", "linki działają"},
        {QString(80, u'a'), QString(80, u'a')},
        {QString(100, u'a'), QString(77, u'a') + "..."},
        {"[fsBold", ""},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Tresc.toStdString());
        EXPECT_EQ(DajSkrotTresci(p.Tresc), p.Skrot);
    }
}

TEST(DanePodpowiedzi, KindOfMessageIsTheKindBitsOfTheFlags)
{
    struct TPrzypadek
    {
        std::int32_t Flagi;
        std::uint8_t Typ;
    };
    // -1, meaning no flags given, and 0 both read as kind 1. fpSygnal and fpModalna lie outside
    // the kind bits and don't change the result.
    const TPrzypadek odczyt[] = {
        {-1, 1}, {0, 1}, {fpOstrzezenie, 2}, {fpBlad | fpSygnal, 3}, {fpInformacja | fpModalna, 4}};
    auto dane = Utworz<TDanePodpowiedzi>();
    for (const TPrzypadek& p : odczyt) {
        dane->UstawFlagi(p.Flagi);
        EXPECT_EQ(dane->TypKomunikatu(), p.Typ) << p.Flagi;
    }
    // -1 has all bits set, so it has to be replaced and not combined: after setting kind 3 the
    // flags are exactly fpBlad.
    dane->UstawFlagi(-1);
    dane->UstawTypKomunikatu(3);
    EXPECT_EQ(dane->Flagi(), fpBlad);
    dane->UstawFlagi(fpInformacja | fpSygnal);
    // 9 is no known kind. The kind bits are cleared, and fpSygnal, which is not one of them,
    // stays.
    dane->UstawTypKomunikatu(9);
    EXPECT_EQ(dane->Flagi(), fpSygnal);
}

TEST(DanePodpowiedzi, FillingARequestAndAHideRequest)
{
    auto dane = Utworz<TDanePodpowiedzi>();
    // WpiszDane does not take a category, so a value is set beforehand to show that a record being
    // reused is cleared of it.
    dane->UstawKategoria(QStringLiteral("stara"));
    QString wywolano;
    // The order is text, width, identifier, the two positions, the time limit in seconds, flags
    // and callback. The distinct numbers would reveal a swap.
    dane->WpiszDane("Tekst", 400, "ID", -2, -1, 30, fpOstrzezenie, [&](const QString& p) { wywolano = p; });
    EXPECT_EQ(dane->Kategoria(), "");
    EXPECT_EQ(dane->Podpowiedz(), "Tekst");
    EXPECT_EQ(dane->MaxSzerOkna(), 400);
    EXPECT_EQ(dane->PozX(), -2);
    EXPECT_EQ(dane->PozY(), -1);
    EXPECT_EQ(dane->MaxCzasWSek(), 30);
    // Calling an empty function would throw, so its presence is asserted first.
    ASSERT_TRUE(dane->ProcLinkOnClick());
    dane->ProcLinkOnClick()("x");
    EXPECT_EQ(wywolano, "x");
    EXPECT_FALSE(dane->Ukryj());

    // The same record becomes a hide request. The width and the callback of the earlier request
    // must be gone, or they would travel with it.
    dane->WpiszUkrywana("Tekst", "ID");
    EXPECT_TRUE(dane->Ukryj());
    EXPECT_EQ(dane->MaxSzerOkna(), 0);
    EXPECT_FALSE(dane->ProcLinkOnClick());
    EXPECT_FALSE(TDanePodpowiedzi::KlasaStatyczna().PoleZapisywane(8));
    EXPECT_TRUE(TDanePodpowiedzi::KlasaStatyczna().PoleZapisywane(1));
}

TEST(LinkiPodpowiedzi, PrefixesAndMailParts)
{
    EXPECT_EQ(RodzajLinku("HTTPS://x"), TRodzajLinku::rlWww);
    EXPECT_EQ(RodzajLinku("ftp://x"), TRodzajLinku::rlFtp);
    EXPECT_EQ(RodzajLinku("MailTo:a@b"), TRodzajLinku::rlPoczta);
    EXPECT_EQ(RodzajLinku("cenwiad:1"), TRodzajLinku::rlCentrumWiadomosci);
    EXPECT_EQ(RodzajLinku("proc:abc:d"), TRodzajLinku::rlProcedura);
    // A target without a known prefix, such as a file path, falls into the remaining kind.
    EXPECT_EQ(RodzajLinku("/tmp/plik.txt"), TRodzajLinku::rlInny);
    // Only the part up to the first colon is cut off, so later colons stay in the argument.
    EXPECT_EQ(ResztaLinku("proc:abc:d"), "abc:d");

    // The parts are the address, the subject, the body and then any number of attachments. CR in
    // the body becomes LF for the mail program, each attachment gets its own option, and the
    // address comes last.
    const TDanePoczty dane = RozbierzMailto("mailto:a@b.pl|Temat|Linia\rdruga|/x/1|/x/2");
    EXPECT_EQ(ArgumentyPoczty(dane), (QStringList{"--utf8", "--subject", "Temat", "--body", "Linia\ndruga",
                                                  "--attach", "/x/1", "--attach", "/x/2", "a@b.pl"}));
    // Parts that are empty add no option at all, rather than an option with an empty value.
    EXPECT_EQ(ArgumentyPoczty(RozbierzMailto("mailto:")), QStringList{"--utf8"});
    // Turns the exit code of the mail program into an error code for TekstBleduMAPI: exit code 2
    // becomes 11, whose text says that the attachment was not found. A code without a text of its
    // own is reported by number.
    EXPECT_EQ(WynikPoczty(0), 0);
    EXPECT_EQ(WynikPoczty(2), 11);
    EXPECT_EQ(WynikPoczty(5), 12);
    EXPECT_EQ(WynikPoczty(3), 2);
    EXPECT_EQ(TekstBleduMAPI(11), "The specified attachment was not found.\rNo message was sent.");
    EXPECT_EQ(TekstBleduMAPI(25), "One or more recipients were invalid or did not resolve to any address.");
    EXPECT_EQ(TekstBleduMAPI(4), "Nieznany błąd MAPI: 4");
}

// --- window arithmetic -----------------------------------------------------------

TUkladTresci TrescZwykla(int p_Szer, int p_Wys)
{
    // A block of a given size without items, so the window arithmetic can be tested without laying
    // out a real text.
    TUkladTresci tresc;
    tresc.Zwykly = true;
    tresc.Szer = p_Szer;
    tresc.Wys = p_Wys;
    return tresc;
}

// Input common to the window tests. Each test changes only the fields it is about; the others keep
// the defaults of the structure.
TWejscieUkladu Wejscie()
{
    TWejscieUkladu wejscie;
    wejscie.ObszarRoboczy = QRect(0, 0, 1280, 1024);
    wejscie.SzerEtykiety = 90;
    wejscie.SzerTegoKomunikatu = 70;
    return wejscie;
}

TEST(UkladOkna, SizeOfAPlainHint)
{
    int szerTekstu = 0;
    // UlozOkno first works out the width left for the text and passes it to the function, which
    // answers with the size of the content. The window is then built around that size.
    const TUkladOkna u = UlozOkno(Wejscie(), [&](int p_Szer) {
        szerTekstu = p_Szer;
        return TrescZwykla(100, 30);
    });
    // 300 less two margins and 8.
    EXPECT_EQ(szerTekstu, 268);
    // 100 of text and two margins of 12 give 124. The height is 30 of text, a gap of 12, the
    // button's 20 and two margins, 86 in all.
    EXPECT_EQ(u.Okno.size(), QSize(124, 30 + 12 + 20 + 24));
    EXPECT_EQ(u.Okno.topLeft(), QPoint((1280 - 124) / 2, (1024 - 86) / 2));
    // The button is 60 by 20 and stands one margin away from the right and bottom edges, here at
    // (52, 54).
    EXPECT_EQ(u.Przycisk, QRect(124 - 12 - 60, 86 - 12 - 20, 60, 20));
    EXPECT_EQ(u.Tekst, QPoint(12, 12));
    // Without an identifier a choice could not be remembered, so there is no check box.
    EXPECT_FALSE(u.PoleNiePokazuj);
}

TEST(UkladOkna, IconMarginsAndCheckBox)
{
    TWejscieUkladu wejscie = Wejscie();
    wejscie.MaIkone = true;
    wejscie.MaIdentyfikator = true;
    wejscie.Flagi = fpMaleMarginesy | fpBezKlawiszaOk;
    // Far below what the check box and its label need, so the minimum width decides.
    wejscie.MaxSzerOkna = 50;
    int szerTekstu = 0;
    const TUkladOkna u = UlozOkno(wejscie, [&](int p_Szer) {
        szerTekstu = p_Szer;
        return TrescZwykla(40, 10);
    });
    EXPECT_EQ(u.MarginX, 8);
    EXPECT_EQ(u.MarginY, 6);
    EXPECT_FALSE(u.KlawiszOk);
    EXPECT_TRUE(u.PoleNiePokazuj);
    // The minimum: margins, check box and its label (no button).
    const int minimum = 16 + 8 + 15 + 90;
    // 129 less 64 leaves 65 for the text; the 64 are three margins, the icon of 32 and 8 more.
    EXPECT_EQ(szerTekstu, minimum - (3 * 8 + 32 + 8));
    EXPECT_EQ(u.Okno.width(), minimum);
    EXPECT_EQ(u.Tekst, QPoint(8 + 32 + 8, 6));
    // "tego komunikatu" does not fit beside the label: a second row.
    EXPECT_FALSE(u.TegoWLinii);
    // The icon's 32 counts and not the text's 10, because the taller of the two sets the height of
    // the upper part.
    EXPECT_EQ(u.Okno.height(), 32 + 6 + 11 + 12 + 12);
    EXPECT_EQ(u.TegoKomunikatu, u.Etykieta + QPoint(0, 11));
    EXPECT_EQ(u.Etykieta, u.PoleWyboru.topLeft() + QPoint(18, 1));
}

TEST(UkladOkna, WidthIsLimitedByTheWorkArea)
{
    TWejscieUkladu wejscie = Wejscie();
    wejscie.ObszarRoboczy = QRect(0, 0, 200, 100);
    wejscie.MaxSzerOkna = 1000;
    int szerTekstu = 0;
    const TUkladOkna u = UlozOkno(wejscie, [&](int p_Szer) {
        szerTekstu = p_Szer;
        return TrescZwykla(p_Szer, 500);
    });
    // The 1000 asked for is cut to the work area less 24, and then the window's own margins and 8
    // go, which leaves 144.
    EXPECT_EQ(szerTekstu, 200 - 24 - 24 - 8);
    // The 500 of text doesn't fit either, so the window stops at 76, which is again the work area
    // less 24.
    EXPECT_EQ(u.Okno.height(), 100 - 24);
}

TEST(UkladOkna, TextInTheButtonsColumnStaysAboveIt)
{
    TUkladTresci tresc;
    tresc.Szer = 200;
    tresc.Wys = 60;
    // The window is 224 wide, so its button starts at 152, which is 140 in the coordinates of the
    // text. The first line reaches 200 but ends at 13, well above the button. The second stands
    // beside the button but ends at 50, left of it.
    tresc.DispLista.push_back({"a", 0, 0, 200, 13, 10, 0, 0});
    tresc.DispLista.push_back({"b", 0, 47, 50, 60, 10, 0, 0});
    const TUkladOkna u = UlozOkno(Wejscie(), [&](int) { return tresc; });
    // Only the first line reaches into the column: the text is tall enough.
    EXPECT_EQ(u.Okno.height(), 60 + 24);
    // Now the second line also runs into the column of the button, so the button has to go below
    // the whole text and the window grows from 84 to 116.
    tresc.DispLista[1].XKon = 200;
    const TUkladOkna nizej = UlozOkno(Wejscie(), [&](int) { return tresc; });
    EXPECT_EQ(nizej.Okno.height(), 12 + 20 + 60 + 24);
    EXPECT_GE(nizej.Przycisk.top(), 12 + 60);
}

TEST(UkladOkna, PositionCodes)
{
    struct TPrzypadek
    {
        int Kod;
        std::optional<int> SrodekFormy;
        int Pozycja;
    };
    // For a window of 100 in an area of 1000 with a margin of 12. The centre of a form at 300
    // gives 300 - 50 = 250; without a form the centre of the area is used. Plain coordinates are
    // pulled in so that the window fits: 950 becomes 900 and -7 becomes 0.
    const TPrzypadek przypadki[] = {
        {pozMargines, {}, 12},
        {pozDoKonca, {}, 1000 - 12 - 100},
        {pozSrodek, {}, 450},
        {pozSrodekFormy, 300, 250},
        {pozSrodekFormy, {}, 450},
        {700, {}, 700},
        {950, {}, 900},
        {-7, {}, 0},
    };
    for (const TPrzypadek& p : przypadki)
        EXPECT_EQ(PozycjaNaOsi(p.Kod, 100, 1000, 12, p.SrodekFormy), p.Pozycja) << p.Kod;
}

TEST(UkladOkna, BottomRightHintsStackWithoutOverlapping)
{
    const QRect monitor(0, 0, 800, 600);
    const QRect start(800 - 12 - 200, 600 - 12 - 250, 200, 250);
    std::vector<QRect> okna;
    for (int i = 0; i < 5; ++i) {
        // Each place is computed from the windows already placed, so the list has to grow after
        // every step. The starting rectangle stays the same for all five.
        const QRect okno = DajNowaPozycjeOkna(start, okna, monitor);
        for (const QRect& inne : okna)
            EXPECT_FALSE(okno.intersects(inne)) << i;
        okna.push_back(okno);
    }
    EXPECT_EQ(okna[0], start);
    // The second stands on the first; the third no longer fits above and
    // starts a column to the left, back at the bottom.
    EXPECT_EQ(okna[1].bottom(), okna[0].top() - 1);
    EXPECT_EQ(okna[1].left(), start.left());
    EXPECT_EQ(okna[2].right(), okna[0].left() - 1);
    EXPECT_EQ(okna[2].top(), start.top());
    EXPECT_EQ(okna[3].right(), okna[1].left() - 1);
    EXPECT_EQ(okna[3].bottom(), okna[2].top() - 1);
}

TEST(UkladOkna, NoRoomLeftKeepsTheStartingPlace)
{
    const QRect monitor(0, 0, 300, 300);
    const QRect start(100, 100, 200, 200);
    const std::vector<QRect> okna{start};
    // On a screen of 300 a window of 200 fits neither above nor to the left of the first. The
    // starting rectangle comes back even though it overlaps, so the hint is still shown.
    EXPECT_EQ(DajNowaPozycjeOkna(start, okna, monitor), start);
}

} // namespace
} // namespace kw
