/*
 * Computes the geometry of a hint window from plain numbers and rectangles, without touching a
 * widget. UlozOkno fixes the margins and text width first, has the caller's function lay out the
 * text once, and then derives width, height, position and child places in that order, each step
 * using the results before it. PozycjaNaOsi turns a position code into a coordinate for one axis,
 * and DajNowaPozycjeOkna shifts the result when both codes ask for the far corner. No state is
 * kept between calls.
 */
#include "KWKontrolki/OknoPokazPodpowiedz/UkladOkna.h"

#include "KWKontrolki/TypyPodpowiedzi.h"

#include <algorithm>

namespace kw {

namespace {

// Room left of the OK button that "tego komunikatu" may not take.
constexpr int OdstepOdPrzycisku = 4;
constexpr int PrzesuniecieEtykiety = 18;
constexpr int OdstepTegoKomunikatu = 11;
constexpr int DrugiWierszEtykiety = 12;
constexpr int KrokWPrawo = 10;

// Gives the first overlapping window in list order, as a pointer into p_Okna, valid only while
// that vector is unchanged. QRect edges are inclusive, so rectangles that merely touch do not
// count.
const QRect* Nachodzi(const QRect& p_Okno, const std::vector<QRect>& p_Okna)
{
    for (const QRect& okno : p_Okna)
        if (okno.intersects(p_Okno))
            return &okno;
    return nullptr;
}

} // namespace

int PozycjaNaOsi(int p_Kod, int p_Rozmiar, int p_Obszar, int p_Margines, std::optional<int> p_SrodekFormy)
{
    switch (p_Kod) {
    case pozMargines:
        return p_Margines;
    case pozDoKonca:
        return p_Obszar - p_Margines - p_Rozmiar;
    case pozSrodek:
        return (p_Obszar - p_Rozmiar) / 2;
    case pozSrodekFormy:
        return p_SrodekFormy ? *p_SrodekFormy - p_Rozmiar / 2 : (p_Obszar - p_Rozmiar) / 2;
    default:
        // Any other value is a plain coordinate, kept inside the area: with an area of 1920 and a
        // size of 300, 1800 becomes 1620. The inner max keeps the bounds of clamp in order when
        // the window is larger than the area; the result is then 0.
        return std::clamp(p_Kod, 0, std::max(0, p_Obszar - p_Rozmiar));
    }
}

QRect DajNowaPozycjeOkna(const QRect& p_Nowy, const std::vector<QRect>& p_Okna, const QRect& p_Monitor)
{
    QRect okno = p_Nowy;
    // Each step moves past one window, so this many steps always suffice.
    const std::size_t limitKrokow = (p_Okna.size() + 1) * (p_Okna.size() + 1);
    std::size_t kroki = 0;
    bool nowaKolumna = false;
    while (const QRect* inne = Nachodzi(okno, p_Okna)) {
        if (++kroki > limitKrokow)
            return p_Nowy;
        // Moving keeps the size. A window 100 high that hits one with its top at 968 gets bottom
        // 967 and top 868, and is then tested against the whole list again.
        okno.moveBottom(inne->top() - 1);
        if (okno.top() < p_Monitor.top()) {
            // The column is full: go left of the window that blocked it and start again at the
            // original height.
            okno.moveRight(inne->left() - 1);
            okno.moveTop(p_Nowy.top());
            nowaKolumna = true;
            if (okno.left() < p_Monitor.left())
                return p_Nowy;
        }
    }
    // A new column closes up to the windows on its right; the first column
    // keeps its margin.
    if (!nowaKolumna)
        return okno;
    // Tries steps of 10 pixels, then closes the last gap exactly. With the right edge at 1399 and
    // a neighbour starting at 1608, 1599 is free, 1609 overlaps, and the edge ends at 1607.
    for (;;) {
        const QRect dalej = okno.translated(KrokWPrawo, 0);
        if (dalej.right() > p_Monitor.right())
            return okno;
        if (const QRect* inne = Nachodzi(dalej, p_Okna)) {
            okno.moveRight(inne->left() - 1);
            return okno;
        }
        okno = dalej;
    }
}

TUkladOkna UlozOkno(const TWejscieUkladu& p_Wejscie, const std::function<TUkladTresci(int)>& p_Uloz)
{
    TUkladOkna u;
    // -1 means no flags given; as a bit mask it would switch on every option.
    const int flagi = p_Wejscie.Flagi == -1 ? 0 : p_Wejscie.Flagi;
    if (flagi & fpMaleMarginesy) {
        u.MarginX = 8;
        u.MarginY = 6;
    }
    const int mx = u.MarginX;
    const int my = u.MarginY;
    u.KlawiszOk = !(flagi & fpBezKlawiszaOk);
    u.PoleNiePokazuj = p_Wejscie.MaIdentyfikator && !(flagi & fpBezNiePokazuj);
    const int szerIkony = p_Wejscie.MaIkone ? p_Wejscie.Ikona.width() : 0;
    const int wysIkony = p_Wejscie.MaIkone ? p_Wejscie.Ikona.height() : 0;
    const QSize przycisk = p_Wejscie.Przycisk;
    const QRect obszar = p_Wejscie.ObszarRoboczy;

    // The narrowest width at which the bottom row still fits. The icon counts only when there is
    // no check box.
    int minSzer = 2 * mx + (u.KlawiszOk ? przycisk.width() : 0);
    if (u.PoleNiePokazuj)
        minSzer += mx + p_Wejscie.PoleWyboru.width() + p_Wejscie.SzerEtykiety;
    else if (p_Wejscie.MaIkone)
        minSzer += mx + szerIkony;

    int szer = p_Wejscie.MaxSzerOkna == -1 ? DomyslnaSzerOkna : p_Wejscie.MaxSzerOkna;
    szer = std::max(szer, minSzer);
    // The work area is applied last, so on a narrow screen it wins over the minimum when the text
    // width is chosen.
    szer = std::min(szer, obszar.width() - 2 * mx);
    // What is left for text: a 400 wide window with margins of 12 and a 32 wide icon gives 400 -
    // 76 = 324, without the icon 368.
    szer -= p_Wejscie.MaIkone ? 3 * mx + szerIkony + 8 : 2 * mx + 8;
    u.SzerTekstu = std::max(szer, 1);
    u.Tresc = p_Uloz(u.SzerTekstu);

    const int xTekstu = mx + (p_Wejscie.MaIkone ? szerIkony + mx : 0);
    u.Tekst = QPoint(xTekstu, my);
    u.Ikona = QPoint(mx, my);

    // The window shrinks to the width the text really took, so a short hint does not keep the full
    // permitted width.
    int szerOkna = u.Tresc.Szer + (p_Wejscie.MaIkone ? mx + szerIkony : 0) + 2 * mx;
    szerOkna = std::max(szerOkna, minSzer);

    const int lewyPrzycisku = szerOkna - mx - przycisk.width();
    const int xEtykiety = mx + PrzesuniecieEtykiety;
    const int granicaEtykiety = u.KlawiszOk ? lewyPrzycisku - OdstepOdPrzycisku : szerOkna - mx;
    u.TegoWLinii = xEtykiety + p_Wejscie.SzerEtykiety + p_Wejscie.SzerTegoKomunikatu <= granicaEtykiety;

    int wys = std::max(u.Tresc.Wys, wysIkony);
    if (u.KlawiszOk) {
        // The check box row spans the window, so it goes below the text and icon. Without it the
        // button may sit beside short last lines: text 60 high whose only long line ends at 15
        // needs max(60, 12 + 20 + 15), and the height stays 60.
        if (u.PoleNiePokazuj || u.Tresc.DispLista.empty()) {
            wys += my + przycisk.height();
        } else {
            // Text that reaches into the button's column must stay above it.
            const int kolumna = lewyPrzycisku - xTekstu;
            int dol = 0;
            for (const TElemDispListy& elem : u.Tresc.DispLista)
                if (elem.XKon > kolumna)
                    dol = std::max(dol, elem.YKon);
            wys = std::max(wys, my + przycisk.height() + dol);
        }
    } else if (u.PoleNiePokazuj) {
        wys += my + p_Wejscie.WysEtykiety + (u.TegoWLinii ? 0 : DrugiWierszEtykiety);
    }
    wys += 2 * my;
    wys = std::min(wys, obszar.height() - 2 * my);

    std::optional<int> srodekX;
    std::optional<int> srodekY;
    if (p_Wejscie.AktywnaForma) {
        // PozycjaNaOsi works in work-area coordinates, so the origin is subtracted here and added
        // back when u.Okno is built.
        srodekX = p_Wejscie.AktywnaForma->center().x() - obszar.left();
        srodekY = p_Wejscie.AktywnaForma->center().y() - obszar.top();
    }
    const int x = PozycjaNaOsi(p_Wejscie.PozX, szerOkna, obszar.width(), mx, srodekX);
    const int y = PozycjaNaOsi(p_Wejscie.PozY, wys, obszar.height(), my, srodekY);
    u.Okno = QRect(obszar.left() + x, obszar.top() + y, szerOkna, wys);
    if (p_Wejscie.PozX == pozDoKonca && p_Wejscie.PozY == pozDoKonca)
        u.Okno = DajNowaPozycjeOkna(u.Okno, p_Wejscie.InneOkna, obszar);

    // Filled in even when the button or check box is absent; KlawiszOk and PoleNiePokazuj tell
    // which places count.
    u.Przycisk = QRect(QPoint(lewyPrzycisku, wys - my - przycisk.height()), przycisk);
    const QSize pole = p_Wejscie.PoleWyboru;
    int yPola = 0;
    if (u.KlawiszOk)
        yPola = u.Przycisk.top() + (przycisk.height() - pole.height()) / 2;
    else
        yPola = wys - my - p_Wejscie.WysEtykiety - (u.TegoWLinii ? 0 : DrugiWierszEtykiety) - 1;
    // The label sits one pixel below the top of the box, which cancels the - 1 above: with height
    // 100, margin 12 and a one-line label of 11, the box is at 76 and the label at 77, ending on
    // the margin at 88.
    u.PoleWyboru = QRect(QPoint(mx, yPola), pole);
    u.Etykieta = QPoint(mx + PrzesuniecieEtykiety, yPola + 1);
    u.TegoKomunikatu = u.Etykieta + QPoint(0, OdstepTegoKomunikatu);
    return u;
}

} // namespace kw
