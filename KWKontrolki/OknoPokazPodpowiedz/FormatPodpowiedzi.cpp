/*
 * Turns hint markup into positioned text. RozlozTresc is the entry: TParser passes once over the
 * text and yields a style table, link targets and a list of atoms, then TUkladacz fills lines with
 * those atoms and emits display items in pixels. Text without markup whose words each fit the
 * width skips the second step and stays one string for word-wrapped drawing. Pieces name their
 * style by index, so the style table must stay in place until the layout step ends. The other
 * functions convert colours and styles between text, numbers and Qt types, and TMiaraQt measures
 * with the fonts CzcionkaStylu builds.
 */
#include "KWKontrolki/OknoPokazPodpowiedz/FormatPodpowiedzi.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <array>

namespace kw {

namespace {

struct TNazwaKoloru
{
    const char* Nazwa;
    std::uint32_t Kolor;
};

// Red is the low byte, so clMaroon is 0x000080. Each value appears once, so a name turned into a
// number and back gives the same name. Keep the array size equal to the number of rows: a larger
// one would end in rows with a null name and colour 0.
constexpr std::array<TNazwaKoloru, 52> NazwyKolorow = {{
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0},
    {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0},
    {"clActiveBorder", 0xFF00000A},
    {"clActiveCaption", 0xFF000002},
    {"clAppWorkSpace", 0xFF00000C},
    {"clBackground", 0xFF000001},
    {"clBtnFace", 0xFF00000F},
    {"clBtnHighlight", 0xFF000014},
    {"clBtnShadow", 0xFF000010},
    {"clBtnText", 0xFF000012},
    {"clCaptionText", 0xFF000009},
    {"clDefault", 0x20000000},
    {"clGradientActiveCaption", 0xFF00001B},
    {"clGradientInactiveCaption", 0xFF00001C},
    {"clGrayText", 0xFF000011},
    {"clHighlight", 0xFF00000D},
    {"clHighlightText", 0xFF00000E},
    {"clHotLight", 0xFF00001A},
    {"clInactiveBorder", 0xFF00000B},
    {"clInactiveCaption", 0xFF000003},
    {"clInactiveCaptionText", 0xFF000013},
    {"clInfoBk", 0xFF000018},
    {"clInfoText", 0xFF000017},
    {"clMenu", 0xFF000004},
    {"clMenuBar", 0xFF00001E},
    {"clMenuHighlight", 0xFF00001D},
    {"clMenuText", 0xFF000007},
    {"clNone", 0x1FFFFFFF},
    {"clScrollBar", 0xFF000000},
    {"cl3DDkShadow", 0xFF000015},
    {"cl3DLight", 0xFF000016},
    {"clWindow", 0xFF000005},
    {"clWindowFrame", 0xFF000006},
    {"clWindowText", 0xFF000008},
}};

// One run of characters in one style and link.
struct TKawalek
{
    QString Tekst;
    // Index into the style table of the same parse; 0 is the first style.
    int Styl = 0;
    // Link number counted from 1, or 0 outside a link.
    int Link = 0;
};

enum class TRodzajAtomu : std::uint8_t
{
    Slowo,
    Spacje,
    KoniecLinii
};

// A word, a run of spaces, or a line end; a word may change style inside.
struct TAtom
{
    TRodzajAtomu Rodzaj = TRodzajAtomu::Slowo;
    // Empty for a line end, so front() may be taken only after checking that the atom is a word or
    // spaces.
    std::vector<TKawalek> Czesci;
    // The style in force at a line end (the height of an empty line).
    int Styl = 0;
};

struct TRozbior
{
    std::vector<TDaneStylu> Style;
    QStringList Linki;
    std::vector<TAtom> Atomy;
};

// Returns the index of an equal style and appends only a new one. Equal styles therefore share an
// index, which lets the layout compare indexes instead of whole styles: "[fsBold]a[]b[fsBold]c"
// needs just the indexes 0 and 1.
int NrStylu(std::vector<TDaneStylu>& p_Style, const TDaneStylu& p_Styl)
{
    const auto it = std::find(p_Style.begin(), p_Style.end(), p_Styl);
    if (it != p_Style.end())
        return int(it - p_Style.begin());
    p_Style.push_back(p_Styl);
    return int(p_Style.size()) - 1;
}

// Holds only a reference to the text, which must outlive the parser. Good for one Parsuj call,
// since the result is moved out at its end.
class TParser
{
public:
    TParser(const QString& p_Tresc, const TDaneStylu& p_PierwszyStyl) : FTresc(p_Tresc)
    {
        FWynik.Style.push_back(p_PierwszyStyl);
    }

    TRozbior Parsuj()
    {
        const qsizetype dlugosc = FTresc.size();
        for (qsizetype i = 0; i < dlugosc; ++i) {
            const QChar znak = FTresc[i];
            const bool ostatni = i + 1 == dlugosc;
            // As the last character, "[" opens nothing and falls through to the ordinary
            // characters below; the same holds for "{".
            if (znak == u'[' && !ostatni) {
                if (FTresc[i + 1] == u'[') {
                    DodajZnak(znak);
                    ++i;
                    continue;
                }
                qsizetype koniec = FTresc.indexOf(u']', i + 1);
                // Without a closing bracket the rest of the text is taken as the style list and
                // nothing more is shown.
                if (koniec < 0)
                    koniec = dlugosc;
                const QString opisStylu = FTresc.mid(i + 1, koniec - i - 1);
                // The list is applied to the first style, not to the one in force, so styles do
                // not add up: after "[fsBold]a[fsItalic]b" the "b" is italic only.
                FStyl = NrStylu(FWynik.Style, ParsujStyl(opisStylu, FWynik.Style.front()));
                i = koniec;
            } else if (znak == u'{' && FLink == 0 && !ostatni) {
                if (FTresc[i + 1] == u'{') {
                    DodajZnak(znak);
                    ++i;
                    continue;
                }
                // The empty target is stored at once, so "{text}" without "|" still has its entry
                // and link n stays at index n - 1. Links do not nest: while one is open, a further
                // "{" is an ordinary character.
                FWynik.Linki.append(QString());
                FLink = int(FWynik.Linki.size());
            } else if (FLink != 0 && znak == u'}') {
                FLink = 0;
            } else if (FLink != 0 && znak == u'|') {
                // The target runs to the next "}" and may hold further "|".
                qsizetype koniec = FTresc.indexOf(u'}', i + 1);
                if (koniec < 0)
                    koniec = dlugosc;
                // For "{Otworz|a|b}" the shown text is "Otworz" and the target "a|b". Brackets
                // inside the target are not read as styles.
                FWynik.Linki[FLink - 1] = FTresc.mid(i + 1, koniec - i - 1);
                FLink = 0;
                i = koniec;
            } else if (znak == u'\r') {
                // The pending word must go out before the line end to keep the order. An open link
                // or style carries on into the next line.
                ZamknijAtom();
                TAtom koniecLinii;
                koniecLinii.Rodzaj = TRodzajAtomu::KoniecLinii;
                koniecLinii.Styl = FStyl;
                FWynik.Atomy.push_back(std::move(koniecLinii));
            } else if (znak.unicode() >= 32) {
                DodajZnak(znak);
            }
        }
        ZamknijAtom();
        return std::move(FWynik);
    }

private:
    // Adds one character to the current atom. A change between space and non-space starts a new
    // atom; a change of style or link starts only a new piece, so a word with one bold letter
    // still wraps as a whole.
    void DodajZnak(QChar p_Znak)
    {
        const TRodzajAtomu rodzaj = p_Znak == u' ' ? TRodzajAtomu::Spacje : TRodzajAtomu::Slowo;
        if (FAtom.Rodzaj != rodzaj)
            ZamknijAtom();
        FAtom.Rodzaj = rodzaj;
        if (FAtom.Czesci.empty() || FAtom.Czesci.back().Styl != FStyl || FAtom.Czesci.back().Link != FLink)
            FAtom.Czesci.push_back({QString(), FStyl, FLink});
        FAtom.Czesci.back().Tekst += p_Znak;
        // A comma ends its word, so a line may break after it: "a,b" gives the atoms "a," and "b".
        if (p_Znak == u',')
            ZamknijAtom();
    }

    void ZamknijAtom()
    {
        if (!FAtom.Czesci.empty())
            FWynik.Atomy.push_back(std::move(FAtom));
        // The atom was moved from, so it is replaced by a fresh one before further use.
        FAtom = TAtom();
    }

    const QString& FTresc;
    TRozbior FWynik;
    TAtom FAtom;
    int FStyl = 0;
    int FLink = 0;
};

// Places atoms into lines and lines into display items.
class TUkladacz
{
public:
    // Keeps references to the style table, the measure and the output list; all three must outlive
    // it. A width of zero or less counts as 1.
    TUkladacz(const std::vector<TDaneStylu>& p_Style, int p_MaxSzer, const TMiaraTekstu& p_Miara,
              std::vector<TElemDispListy>& p_Lista)
        : FStyle(p_Style), FMaxSzer(std::max(p_MaxSzer, 1)), FMiara(p_Miara), FLista(p_Lista)
    {}

    // The last line is closed only if it holds something, so a CR at the very end of the text adds
    // no further empty line.
    void Uloz(const std::vector<TAtom>& p_Atomy)
    {
        for (const TAtom& atom : p_Atomy) {
            switch (atom.Rodzaj) {
            case TRodzajAtomu::KoniecLinii:
                // Set before closing, because an empty line has no item to take its height from.
                FStylKonca = atom.Styl;
                ZamknijLinie(false);
                break;
            case TRodzajAtomu::Spacje:
                // Spaces that would open a wrapped line are dropped; those opening the text or
                // following a CR stay as an indent.
                if (!(FZawinieta && FLinia.empty()))
                    Dodaj(atom.Czesci);
                break;
            case TRodzajAtomu::Slowo:
                UlozSlowo(atom.Czesci);
                break;
            }
        }
        if (!FLinia.empty())
            ZamknijLinie(false);
    }

    int Szer() const { return FSzer; }
    int Wys() const { return FY; }

private:
    int SzerCzesci(const std::vector<TKawalek>& p_Czesci) const
    {
        int szer = 0;
        for (const TKawalek& czesc : p_Czesci)
            szer += FMiara.Szerokosc(FStyle[std::size_t(czesc.Styl)], czesc.Tekst);
        return szer;
    }

    // True when the open line holds more than spaces.
    bool MaTresc() const
    {
        for (const TKawalek& czesc : FLinia)
            for (QChar znak : czesc.Tekst)
                if (znak != u' ')
                    return true;
        return false;
    }

    void Dodaj(const std::vector<TKawalek>& p_Czesci)
    {
        for (const TKawalek& czesc : p_Czesci)
            FLinia.push_back(czesc);
        FX += SzerCzesci(p_Czesci);
    }

    // The first p_Ile characters of a word.
    static std::vector<TKawalek> Poczatek(const std::vector<TKawalek>& p_Czesci, qsizetype p_Ile)
    {
        std::vector<TKawalek> wynik;
        for (const TKawalek& czesc : p_Czesci) {
            if (p_Ile <= 0)
                break;
            wynik.push_back({czesc.Tekst.left(p_Ile), czesc.Styl, czesc.Link});
            p_Ile -= czesc.Tekst.size();
        }
        return wynik;
    }

    // The counterpart of Poczatek: for the same p_Ile the two together give the whole word, styles
    // and links kept. Pieces used up entirely are skipped, so the result is empty once the whole
    // word is taken.
    static std::vector<TKawalek> Reszta(const std::vector<TKawalek>& p_Czesci, qsizetype p_Ile)
    {
        std::vector<TKawalek> wynik;
        for (const TKawalek& czesc : p_Czesci) {
            if (p_Ile >= czesc.Tekst.size()) {
                p_Ile -= czesc.Tekst.size();
                continue;
            }
            wynik.push_back({czesc.Tekst.mid(p_Ile), czesc.Styl, czesc.Link});
            p_Ile = 0;
        }
        return wynik;
    }

    static qsizetype Dlugosc(const std::vector<TKawalek>& p_Czesci)
    {
        qsizetype dlugosc = 0;
        for (const TKawalek& czesc : p_Czesci)
            dlugosc += czesc.Tekst.size();
        return dlugosc;
    }

    // Puts a word on the open line if it fits, else on a new one, and cuts it only when it is
    // wider than a whole line. Takes its own copy because the cutting consumes it.
    void UlozSlowo(std::vector<TKawalek> p_Czesci)
    {
        int szer = SzerCzesci(p_Czesci);
        if (FX + szer <= FMaxSzer) {
            Dodaj(p_Czesci);
            return;
        }
        // A line of spaces alone is emptied rather than closed, so an indent before a long word
        // does not leave a blank line above it.
        if (MaTresc())
            ZamknijLinie(true);
        else
            WyczyscLinie();
        while (szer > FMaxSzer - FX) {
            // The longest prefix that fits, found by halving.
            qsizetype od = 0;
            qsizetype doIlu = Dlugosc(p_Czesci);
            while (od < doIlu) {
                // Rounding up matters: with od = 0 and doIlu = 1 rounding down would give 0 again
                // and never end. With 6-pixel characters, 10 of them and a width of 20, the tries
                // are 5, 2, 3, 4 and od ends at 3; the word is laid out as 3 + 3 + 3 + 1.
                const qsizetype srodek = (od + doIlu + 1) / 2;
                if (FX + SzerCzesci(Poczatek(p_Czesci, srodek)) <= FMaxSzer)
                    od = srodek;
                else
                    doIlu = srodek - 1;
            }
            // One character is taken even if it is wider than the line; otherwise nothing would be
            // consumed and the outer loop would not end.
            if (od == 0)
                od = 1;
            Dodaj(Poczatek(p_Czesci, od));
            p_Czesci = Reszta(p_Czesci, od);
            // Returning before the line is closed leaves the last characters on the open line, so
            // the next word can follow them.
            if (p_Czesci.empty())
                return;
            ZamknijLinie(true);
            szer = SzerCzesci(p_Czesci);
        }
        Dodaj(p_Czesci);
    }

    void WyczyscLinie()
    {
        FLinia.clear();
        FX = 0;
    }

    // Turns the open line into display items and moves FY below it. p_NastepnaZawinieta tells
    // whether the next line starts because of wrapping, which decides what Uloz does with leading
    // spaces.
    void ZamknijLinie(bool p_NastepnaZawinieta)
    {
        // Trailing spaces do not count.
        while (!FLinia.empty()) {
            QString& tekst = FLinia.back().Tekst;
            while (tekst.endsWith(u' '))
                tekst.chop(1);
            if (!tekst.isEmpty())
                break;
            FLinia.pop_back();
        }
        // Words and the spaces between them become one item as long as style and link stay the
        // same.
        std::vector<TKawalek> elementy;
        for (const TKawalek& czesc : FLinia) {
            if (!elementy.empty() && elementy.back().Styl == czesc.Styl && elementy.back().Link == czesc.Link)
                elementy.back().Tekst += czesc.Tekst;
            else
                elementy.push_back(czesc);
        }
        int wysokosc = 0;
        int ascent = 0;
        if (elementy.empty()) {
            const TDaneStylu& styl = FStyle[std::size_t(FStylKonca)];
            wysokosc = WysokoscLiniiStylu(styl, FMiara);
        }
        for (const TKawalek& element : elementy) {
            const TDaneStylu& styl = FStyle[std::size_t(element.Styl)];
            wysokosc = std::max(wysokosc, WysokoscLiniiStylu(styl, FMiara));
            ascent = std::max(ascent, FMiara.Ascent(styl));
        }
        int x = 0;
        for (const TKawalek& element : elementy) {
            const TDaneStylu& styl = FStyle[std::size_t(element.Styl)];
            TElemDispListy elem;
            elem.Tekst = element.Tekst;
            elem.XPocz = x;
            // Measured again on the joined text, not summed from the pieces, so the item's width
            // is that of the string it holds. The next item starts exactly where this one ends.
            elem.XKon = x + FMiara.Szerokosc(styl, element.Tekst);
            elem.AscTekstu = FMiara.Ascent(styl);
            // Puts the items of a line on a common baseline: with ascents 10 and 14 the smaller
            // text starts 4 pixels lower.
            elem.YPocz = FY + ascent - elem.AscTekstu;
            elem.YKon = elem.YPocz + WysokoscLiniiStylu(styl, FMiara);
            elem.NrLinku = element.Link;
            elem.NrStylu = element.Styl;
            x = elem.XKon;
            FLista.push_back(std::move(elem));
        }
        FSzer = std::max(FSzer, x);
        FY += std::max(wysokosc, ascent);
        WyczyscLinie();
        FZawinieta = p_NastepnaZawinieta;
        // An empty line closed later without a line end of its own, such as one of trailing
        // spaces, takes its height from this style.
        if (!elementy.empty())
            FStylKonca = elementy.back().Styl;
    }

    const std::vector<TDaneStylu>& FStyle;
    const int FMaxSzer;
    const TMiaraTekstu& FMiara;
    std::vector<TElemDispListy>& FLista;
    std::vector<TKawalek> FLinia;
    int FX = 0;
    int FY = 0;
    int FSzer = 0;
    int FStylKonca = 0;
    bool FZawinieta = false;
};

bool RowneBezWielkosci(const QString& p_A, const char* p_B)
{
    return p_A.compare(QLatin1String(p_B), Qt::CaseInsensitive) == 0;
}

} // namespace

// Names are tried first, then "$" or "0x" as hexadecimal, then decimal. Surrounding spaces are
// ignored. On failure p_Kolor is left unchanged.
bool KolorZTekstu(const QString& p_Tekst, std::int32_t& p_Kolor)
{
    const QString tekst = p_Tekst.trimmed();
    for (const TNazwaKoloru& nazwa : NazwyKolorow)
        if (RowneBezWielkosci(tekst, nazwa.Nazwa)) {
            p_Kolor = std::int32_t(nazwa.Kolor);
            return true;
        }
    bool ok = false;
    qlonglong liczba = 0;
    if (tekst.startsWith(u'$'))
        liczba = tekst.mid(1).toLongLong(&ok, 16);
    else if (tekst.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        liczba = tekst.mid(2).toLongLong(&ok, 16);
    else
        liczba = tekst.toLongLong(&ok, 10);
    // The range covers both the signed and the unsigned spelling of a 32-bit colour: -16777211 and
    // $FF000005 both give clWindow.
    if (!ok || liczba < INT32_MIN || liczba > UINT32_MAX)
        return false;
    p_Kolor = std::int32_t(std::uint32_t(liczba));
    return true;
}

QString TekstKoloru(std::int32_t p_Kolor)
{
    for (const TNazwaKoloru& nazwa : NazwyKolorow)
        if (std::int32_t(nazwa.Kolor) == p_Kolor)
            return QLatin1String(nazwa.Nazwa);
    // Always eight digits after "$", a form KolorZTekstu reads back to the same value.
    return QStringLiteral("$%1").arg(std::uint32_t(p_Kolor), 8, 16, QLatin1Char('0')).toUpper();
}

QColor KolorEkranowy(std::int32_t p_Kolor)
{
    const auto kolor = std::uint32_t(p_Kolor);
    // A zero top byte means a plain colour, with blue in the third byte and red in the first;
    // QColor takes them the other way round.
    if ((kolor & 0xFF000000u) == 0) {
        return QColor(int(kolor & 0xFF), int((kolor >> 8) & 0xFF), int((kolor >> 16) & 0xFF));
    }
    // The fallback for system colours not listed below, and for clDefault and clNone, whose top
    // byte is not 0xFF.
    QPalette::ColorRole rola = QPalette::WindowText;
    if ((kolor & 0xFF000000u) == 0xFF000000u) {
        // The low byte is the system colour's index, written here in decimal: case 18 is
        // clBtnText, 0xFF000012 in the table.
        switch (kolor & 0xFF) {
        case 5:
            rola = QPalette::Base;
            break;
        case 13:
            rola = QPalette::Highlight;
            break;
        case 14:
            rola = QPalette::HighlightedText;
            break;
        case 15:
            rola = QPalette::Button;
            break;
        case 18:
            rola = QPalette::ButtonText;
            break;
        case 17:
            rola = QPalette::PlaceholderText;
            break;
        case 23:
            rola = QPalette::ToolTipText;
            break;
        case 24:
            rola = QPalette::ToolTipBase;
            break;
        default:
            break;
        }
    }
    return QGuiApplication::palette().color(rola);
}

TDaneStylu ParsujStyl(const QString& p_OpisStylu, const TDaneStylu& p_PierwszyStyl)
{
    // Starting from a copy means a list can add font styles but not take away those of the first
    // style. For face, size and colour the last valid item wins.
    TDaneStylu styl = p_PierwszyStyl;
    const QStringList elementy = p_OpisStylu.trimmed().split(u',');
    for (const QString& element : elementy) {
        std::int32_t kolor = 0;
        if (RowneBezWielkosci(element, "fsBold"))
            styl.Styl |= scBold;
        else if (RowneBezWielkosci(element, "fsItalic"))
            styl.Styl |= scItalic;
        else if (RowneBezWielkosci(element, "fsUnderline"))
            styl.Styl |= scUnderline;
        else if (RowneBezWielkosci(element, "fsStrikeOut"))
            styl.Styl |= scStrikeOut;
        else if (RowneBezWielkosci(element, "fsOutline"))
            styl.StylEx |= fsOutline;
        else if (RowneBezWielkosci(element, "fsShadow"))
            styl.StylEx |= fsShadow;
        else if (element.startsWith(QLatin1String("Name="), Qt::CaseInsensitive)) {
            // An empty face name leaves the face as it was.
            if (element.size() > 5)
                styl.Kroj = element.mid(5);
        } else if (element.startsWith(QLatin1String("Size="), Qt::CaseInsensitive)) {
            bool ok = false;
            const int rozm = element.mid(5).toInt(&ok);
            // A size no screen could show is taken as a typing error.
            if (ok && rozm > 0 && rozm <= 1000)
                styl.Rozm = rozm;
        } else if (KolorZTekstu(element, kolor)) {
            styl.Kolor = kolor;
        }
    }
    return styl;
}

// Built on a default TDaneStylu, so a size outside 1 to 1000 leaves the default 8 and no font
// styles are set. Colour 0, face "Sans" and 10 points give "clBlack,Name=Sans,Size=10".
TDaneStylu PierwszyStylCzcionki(std::int32_t p_Kolor, const QString& p_Kroj, int p_Punkty)
{
    const QString opisStylu =
        QStringLiteral("%1,Name=%2,Size=%3").arg(TekstKoloru(p_Kolor), p_Kroj).arg(p_Punkty);
    return ParsujStyl(opisStylu, TDaneStylu());
}

int WysokoscLiniiStylu(const TDaneStylu& p_Styl, const TMiaraTekstu& p_Miara)
{
    int wysokosc = p_Miara.WysokoscMg(p_Styl);
    // Shadow counts only together with outline; alone it adds no height.
    if (p_Styl.StylEx & fsOutline)
        wysokosc += (p_Styl.StylEx & fsShadow) ? 2 : 1;
    return wysokosc;
}

TUkladTresci RozlozTresc(const QString& p_Tresc, const TDaneStylu& p_PierwszyStyl, int p_MaxSzer,
                         const TMiaraTekstu& p_Miara)
{
    TUkladTresci uklad;
    TRozbior rozbior = TParser(p_Tresc, p_PierwszyStyl).Parsuj();
    // Without either bracket there is one style and no link, so each word or run of spaces is a
    // single piece and front() is the whole of it. A doubled bracket also counts as markup here
    // and takes the longer path.
    if (!p_Tresc.contains(u'[') && !p_Tresc.contains(u'{')) {
        bool miesci = true;
        // One word wider than the limit rules out the plain form, because only TUkladacz cuts
        // inside words.
        for (const TAtom& atom : rozbior.Atomy)
            if (atom.Rodzaj == TRodzajAtomu::Slowo &&
                p_Miara.Szerokosc(p_PierwszyStyl, atom.Czesci.front().Tekst) > p_MaxSzer)
                miesci = false;
        if (miesci) {
            // Rebuilt from the atoms rather than copied, so ignored control characters are gone
            // and each CR has become LF.
            QString tekst;
            for (const TAtom& atom : rozbior.Atomy)
                tekst += atom.Rodzaj == TRodzajAtomu::KoniecLinii ? QStringLiteral("\n")
                                                                  : atom.Czesci.front().Tekst;
            uklad.ListaStylow = std::move(rozbior.Style);
            uklad.Zwykly = true;
            uklad.TekstZwykly = tekst;
            const QSize rozmiar = p_Miara.ZwyklyTekst(p_PierwszyStyl, tekst, p_MaxSzer);
            uklad.Szer = rozmiar.width();
            uklad.Wys = rozmiar.height();
            return uklad;
        }
    }
    TUkladacz ukladacz(rozbior.Style, p_MaxSzer, p_Miara, uklad.DispLista);
    ukladacz.Uloz(rozbior.Atomy);
    // Only after Uloz may the styles be moved out, as the layout reads them by reference.
    uklad.ListaStylow = std::move(rozbior.Style);
    uklad.TresciLinkow = std::move(rozbior.Linki);
    uklad.Szer = ukladacz.Szer();
    uklad.Wys = ukladacz.Wys();
    return uklad;
}

QString TekstUkladu(const TUkladTresci& p_Uklad)
{
    if (p_Uklad.DispLista.empty())
        return p_Uklad.TekstZwykly;
    QString tekst;
    int poprzKoniec = 0;
    bool pierwszy = true;
    for (const TElemDispListy& elem : p_Uklad.DispLista) {
        // Items on one line touch, and each new line starts at x = 0. Empty lines have no items,
        // so a run of them shows here as a single break.
        if (!pierwszy && elem.XPocz < poprzKoniec)
            tekst += u'\n';
        tekst += elem.Tekst;
        poprzKoniec = elem.XKon;
        pierwszy = false;
    }
    return tekst;
}

QFont CzcionkaStylu(const TDaneStylu& p_Styl)
{
    QFont czcionka(p_Styl.Kroj);
    // Points at 96 dpi, rounded as the class library does.
    czcionka.setPixelSize(std::max(1, (p_Styl.Rozm * 96 + 36) / 72));
    czcionka.setBold(p_Styl.Styl & scBold);
    czcionka.setItalic(p_Styl.Styl & scItalic);
    czcionka.setUnderline(p_Styl.Styl & scUnderline);
    czcionka.setStrikeOut(p_Styl.Styl & scStrikeOut);
    // Set on the font itself, so the widths measured with it already contain the extra pixel.
    if (p_Styl.StylEx & fsOutline)
        czcionka.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    return czcionka;
}

int TMiaraQt::Szerokosc(const TDaneStylu& p_Styl, const QString& p_Tekst) const
{
    return QFontMetrics(CzcionkaStylu(p_Styl)).horizontalAdvance(p_Tekst);
}

int TMiaraQt::WysokoscMg(const TDaneStylu& p_Styl) const
{
    // The height GetTextExtent gives for "Mg": the font's ascent plus descent.
    return QFontMetrics(CzcionkaStylu(p_Styl)).height();
}

int TMiaraQt::Ascent(const TDaneStylu& p_Styl) const
{
    return QFontMetrics(CzcionkaStylu(p_Styl)).ascent();
}

QSize TMiaraQt::ZwyklyTekst(const TDaneStylu& p_Styl, const QString& p_Tekst, int p_Szer) const
{
    // The rectangle's height is just a bound far beyond a hint's size; the width is what makes the
    // text wrap.
    return QFontMetrics(CzcionkaStylu(p_Styl))
        .boundingRect(QRect(0, 0, p_Szer, 100000), Qt::TextWordWrap, p_Tekst)
        .size();
}

} // namespace kw
