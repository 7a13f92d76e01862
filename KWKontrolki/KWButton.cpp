/*
 * Decides what a click on the button does. Inicjuj connects PoKliknieciu and notes how many
 * receivers clicked has; MaOnClick compares with that number, so connecting a handler later turns
 * the menu behaviour off. A menu with several visible items opens already on the left mouse press,
 * while a single item, or a click made by keyboard or code, goes through PoKliknieciu.
 */
#include "KWKontrolki/KWButton.h"

#include "KWKontrolki/KWUnicodeCtrls.h"
#include "platforma/Vcl/StrazWyjatkow.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace kw {

TKWButton::TKWButton(QWidget* p_Parent) : TVclButton(p_Parent), TLinkiKWKontrolki(this, ksDol)
{
    Inicjuj();
}

TKWButton::TKWButton(const QString& p_Caption, QWidget* p_Parent)
    : TVclButton(p_Caption, p_Parent), TLinkiKWKontrolki(this, ksDol)
{
    Inicjuj();
}

void TKWButton::Inicjuj()
{
    connect(this, &QAbstractButton::clicked, this, [this] { ChronWywolanie([this] { PoKliknieciu(); }); });
    // Connections made so far are the button's own; a later one is a handler.
    FWlasniOdbiorcy = receivers(SIGNAL(clicked(bool)));
}

bool TKWButton::MaOnClick() const
{
    return receivers(SIGNAL(clicked(bool))) > FWlasniOdbiorcy;
}

bool TKWButton::ClickIfEnabled()
{
    // Visibility is taken relative to the window: a button in a window not yet shown can be
    // clicked, one hidden inside its window cannot.
    if (!isEnabled() || !isVisibleTo(window()))
        return false;
    click();
    return true;
}

bool TKWButton::JestPrzyciskiemMenu() const
{
    return FPopupMenu != nullptr && !MaOnClick();
}

// For a button 80 wide and 24 high, paCenter gives the local point (40, 24) and paRight (80, 24).
QPoint TKWButton::PunktMenu() const
{
    const QPoint Lewy = mapToGlobal(QPoint(0, height()));
    if (FPopupMenu == nullptr)
        return Lewy;
    switch (FPopupMenu->Alignment()) {
    case TPopupAlignment::paRight:
        return mapToGlobal(QPoint(width(), height()));
    case TPopupAlignment::paCenter:
        return mapToGlobal(QPoint(width() / 2, height()));
    case TPopupAlignment::paLeft:
        break;
    }
    return Lewy;
}

// Needs a menu: both callers ask JestPrzyciskiemMenu first. FPopupMenu is a QPointer, so it turns
// null when the menu is deleted.
void TKWButton::OtworzMenu()
{
    FPopupMenu->UstawPopupComponent(this);
    FPopupMenu->Popup(PunktMenu());
}

void TKWButton::PoKliknieciu()
{
    if (!JestPrzyciskiemMenu())
        return;
    // With no visible item the click does nothing.
    const QList<QAction*> Pozycje = FPopupMenu->WidocznePozycje();
    if (Pozycje.size() == 1)
        Pozycje.first()->trigger();
    else if (Pozycje.size() > 1)
        OtworzMenu();
}

void TKWButton::mousePressEvent(QMouseEvent* p_Zdarzenie)
{
    ChronWywolanie([&] {
        // The menu takes the mouse from here on, so no click follows.
        if (p_Zdarzenie->button() == Qt::LeftButton && JestPrzyciskiemMenu() &&
            FPopupMenu->WidocznePozycje().size() > 1) {
            OtworzMenu();
            p_Zdarzenie->accept();
            return;
        }
        TVclButton::mousePressEvent(p_Zdarzenie);
    });
}

void TKWButton::keyPressEvent(QKeyEvent* p_Zdarzenie)
{
    ChronWywolanie([&] {
        // OnKeyDown goes first; when it takes the key, neither the links nor the base class see
        // it.
        if (WywolajOnKeyDown(OnKeyDown, this, p_Zdarzenie))
            return;
        if (KlawiszKontrolkiPrzelacznika(this, p_Zdarzenie, false)) {
            p_Zdarzenie->accept();
            return;
        }
        TVclButton::keyPressEvent(p_Zdarzenie);
    });
}

} // namespace kw
