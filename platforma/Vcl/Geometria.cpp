/*
 * Places aligned child widgets along the edges of their parent, and finds the screen and work area
 * for a rectangle. UstawWyrownanie stores alignment and margins as dynamic properties on the child
 * and attaches one TWyrownywacz to the parent. That object filters the events of the parent and
 * the aligned children, and on each relevant change reads the properties again and repeats the
 * whole layout. The screen functions are independent of this.
 */
#include "platforma/Vcl/Geometria.h"

#include "platforma/Wyjatki.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <climits>

namespace kw {

namespace {

constexpr char WlasnoscWyrownanie[] = "kwWyrownanie";
constexpr char WlasnoscMarginesy[] = "kwMarginesy";

// Watches a parent with aligned children and its aligned children, and places
// them again whenever something that moves them changes.
class TWyrownywacz final : public QObject
{
public:
    // As a QObject child of the watched parent it is deleted along with it, so nobody else has to
    // own it.
    explicit TWyrownywacz(QWidget* p_Rodzic) : QObject(p_Rodzic), FRodzic(p_Rodzic)
    {
        setObjectName(QStringLiteral("kwWyrownywacz"));
        p_Rodzic->installEventFilter(this);
    }

    static TWyrownywacz* Dla(QWidget* p_Rodzic, bool p_Utworz)
    {
        // The class has no Q_OBJECT, so the object name is what identifies the aligner. Searching
        // direct children only keeps the aligner of a nested parent from being returned.
        auto* istniejacy =
            p_Rodzic->findChild<TWyrownywacz*>(QStringLiteral("kwWyrownywacz"), Qt::FindDirectChildrenOnly);
        if (istniejacy == nullptr && p_Utworz)
            istniejacy = new TWyrownywacz(p_Rodzic);
        return istniejacy;
    }

    // Repeated calls are harmless: Qt keeps a filter object once per watched object.
    void Obserwuj(QWidget* p_Dziecko) { p_Dziecko->installEventFilter(this); }

    void Wyrownaj();

protected:
    bool eventFilter(QObject* p_Obiekt, QEvent* p_Zdarzenie) override
    {
        switch (p_Zdarzenie->type()) {
        case QEvent::Resize:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
        case QEvent::ChildRemoved:
        case QEvent::ContentsRectChange:
            // A child later set to alNone keeps the filter, so its alignment is checked again
            // here.
            if (p_Obiekt == FRodzic || DajWyrownanie(static_cast<QWidget*>(p_Obiekt)) != TAlign::alNone)
                Wyrownaj();
            break;
        default:
            break;
        }
        // The event is only observed; returning true would keep it from the widget.
        return false;
    }

private:
    QWidget* FRodzic;
    bool FWTrakcie = false;
};

// Each placed child cuts its strip off the free area. In a 200 x 100 parent without margins, a top
// child 20 high and a bottom child 10 high leave 70 in height; a left child 50 wide then leaves
// 150 x 70 at (50, 20) for the client.
void TWyrownywacz::Wyrownaj()
{
    // Our own moves send resize events to the children: no re-entry.
    if (FWTrakcie)
        return;
    FWTrakcie = true;
    const QRect obszar = FRodzic->contentsRect();
    int lewo = obszar.left();
    int gora = obszar.top();
    // Right and bottom are exclusive, unlike QRect::right() and bottom(), so free sizes are plain
    // differences.
    int prawo = obszar.left() + obszar.width();
    int dol = obszar.top() + obszar.height();

    QList<QWidget*> dzieci;
    for (QObject* obiekt : FRodzic->children())
        if (obiekt->isWidgetType())
            dzieci.append(static_cast<QWidget*>(obiekt));

    // The order of passes sets priority: top and bottom children span the full width, left and
    // right ones share the height between them, and the client takes the rest. Within one pass the
    // order of children() decides, the first lying outermost.
    for (TAlign wyrownanie :
         {TAlign::alTop, TAlign::alBottom, TAlign::alLeft, TAlign::alRight, TAlign::alClient}) {
        for (QWidget* w : dzieci) {
            // isHidden() rather than !isVisible(), so children are also placed while their window
            // is not shown yet.
            if (DajWyrownanie(w) != wyrownanie || w->isHidden())
                continue;
            const QMargins m = w->property(WlasnoscMarginesy).value<QMargins>();
            const int szer = w->width();
            const int wys = w->height();
            // Stops at 0 when the earlier children have used up more than the parent offers.
            const int wolnaSzer = std::max(0, prawo - lewo - m.left() - m.right());
            const int wolnaWys = std::max(0, dol - gora - m.top() - m.bottom());
            switch (wyrownanie) {
            case TAlign::alTop:
                w->setGeometry(lewo + m.left(), gora + m.top(), wolnaSzer, wys);
                gora += m.top() + wys + m.bottom();
                break;
            case TAlign::alBottom:
                w->setGeometry(lewo + m.left(), dol - m.bottom() - wys, wolnaSzer, wys);
                dol -= m.top() + wys + m.bottom();
                break;
            case TAlign::alLeft:
                w->setGeometry(lewo + m.left(), gora + m.top(), szer, wolnaWys);
                lewo += m.left() + szer + m.right();
                break;
            case TAlign::alRight:
                w->setGeometry(prawo - m.right() - szer, gora + m.top(), szer, wolnaWys);
                prawo -= m.left() + szer + m.right();
                break;
            case TAlign::alClient:
                // The free area is not reduced, so several client children cover the same
                // rectangle.
                w->setGeometry(lewo + m.left(), gora + m.top(), wolnaSzer, wolnaWys);
                break;
            case TAlign::alNone:
                break;
            }
        }
    }
    FWTrakcie = false;
}

} // namespace

void UstawWyrownanie(QWidget* p_Kontrolka, TAlign p_Wyrownanie, QMargins p_Marginesy)
{
    KWAssert(p_Kontrolka != nullptr && p_Kontrolka->parentWidget() != nullptr,
             QStringLiteral("UstawWyrownanie: kontrolka bez rodzica"));
    p_Kontrolka->setProperty(WlasnoscWyrownanie, static_cast<int>(p_Wyrownanie));
    p_Kontrolka->setProperty(WlasnoscMarginesy, QVariant::fromValue(p_Marginesy));
    // With alNone the widget keeps its current geometry, and later layouts pass over it.
    if (p_Wyrownanie == TAlign::alNone)
        return;
    TWyrownywacz* wyrownywacz = TWyrownywacz::Dla(p_Kontrolka->parentWidget(), true);
    wyrownywacz->Obserwuj(p_Kontrolka);
    wyrownywacz->Wyrownaj();
}

TAlign DajWyrownanie(const QWidget* p_Kontrolka)
{
    const QVariant wartosc = p_Kontrolka->property(WlasnoscWyrownanie);
    if (!wartosc.isValid())
        return TAlign::alNone;
    return static_cast<TAlign>(wartosc.toInt());
}

void Wyrownaj(QWidget* p_Rodzic)
{
    if (TWyrownywacz* wyrownywacz = TWyrownywacz::Dla(p_Rodzic, false))
        wyrownywacz->Wyrownaj();
}

// Takes the screen with the largest overlap; on a tie the first in Qt's list stays, as the
// comparison is strict.
QScreen* EkranDlaProstokata(const QRect& p_Prostokat)
{
    QScreen* najlepszy = nullptr;
    qint64 najwiekszePole = 0;
    for (QScreen* ekran : QGuiApplication::screens()) {
        const QRect czesc = ekran->geometry().intersected(p_Prostokat);
        const qint64 pole = czesc.isEmpty() ? 0 : qint64(czesc.width()) * czesc.height();
        if (pole > najwiekszePole) {
            najwiekszePole = pole;
            najlepszy = ekran;
        }
    }
    if (najlepszy != nullptr)
        return najlepszy;
    // No overlap: the screen whose edge is nearest to the rectangle's centre.
    const QPoint srodek = p_Prostokat.center();
    qint64 najmniejszaOdleglosc = LLONG_MAX;
    for (QScreen* ekran : QGuiApplication::screens()) {
        const QRect g = ekran->geometry();
        // A coordinate within the screen's span counts as 0. For a screen of 1920 x 1080 at the
        // origin and a centre of (2000, 500), dx is 2000 - 1919 = 81 and dy is 0, giving 6561.
        // Squares are enough, since distances are only compared.
        const qint64 dx = srodek.x() < g.left()    ? g.left() - srodek.x()
                          : srodek.x() > g.right() ? srodek.x() - g.right()
                                                   : 0;
        const qint64 dy = srodek.y() < g.top()      ? g.top() - srodek.y()
                          : srodek.y() > g.bottom() ? srodek.y() - g.bottom()
                                                    : 0;
        const qint64 odleglosc = dx * dx + dy * dy;
        if (odleglosc < najmniejszaOdleglosc) {
            najmniejszaOdleglosc = odleglosc;
            najlepszy = ekran;
        }
    }
    return najlepszy != nullptr ? najlepszy : QGuiApplication::primaryScreen();
}

QRect ObszarRoboczy(const QRect& p_Prostokat)
{
    QScreen* ekran = EkranDlaProstokata(p_Prostokat);
    // An empty rectangle tells the caller that there is no screen at all.
    return ekran != nullptr ? ekran->availableGeometry() : QRect();
}

} // namespace kw
