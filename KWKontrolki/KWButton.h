// TKWButton: the kit's push button. Adds the links Gora, Lewo, Prawo, Dol
// (arrow keys move along them), ClickIfEnabled, and the menu-button
// behaviour: with a pop-up menu and no click handler, a click runs the only
// visible item or opens the menu.
#pragma once

#include "KWKontrolki/KWKontrolkaEdycji.h"
#include "KWKontrolki/KWUnicodeCtrls.h"
#include "platforma/Vcl/Przyciski.h"

#include <QPointer>

namespace kw {

class TKWButton : public TVclButton, public TLinkiKWKontrolki
{
    Q_OBJECT
    Q_PROPERTY(QWidget* Gora READ Gora WRITE UstawGora)
    Q_PROPERTY(QWidget* Lewo READ Lewo WRITE UstawLewo)
    Q_PROPERTY(QWidget* Prawo READ Prawo WRITE UstawPrawo)
    Q_PROPERTY(QWidget* Dol READ Dol WRITE UstawDol)

public:
    explicit TKWButton(QWidget* p_Parent = nullptr);
    explicit TKWButton(const QString& p_Caption, QWidget* p_Parent = nullptr);

    TKWPopupMenu* PopupMenu() const { return FPopupMenu; }
    void UstawPopupMenu(TKWPopupMenu* p_Menu) { FPopupMenu = p_Menu; }

    // Clicks when the button is visible and enabled; answers whether it did.
    bool ClickIfEnabled();

    // Whether someone besides the button itself handles its clicks.
    bool MaOnClick() const;

    // Where the menu opens (global): the bottom edge, at the left edge, the
    // right edge or the centre as the menu's alignment says.
    QPoint PunktMenu() const;

    TKWOnKeyDown OnKeyDown;

protected:
    void keyPressEvent(QKeyEvent* p_Zdarzenie) override;
    void mousePressEvent(QMouseEvent* p_Zdarzenie) override;

private:
    void Inicjuj();
    void PoKliknieciu();
    bool JestPrzyciskiemMenu() const;
    void OtworzMenu();

    QPointer<TKWPopupMenu> FPopupMenu;
    int FWlasniOdbiorcy = 0;
};

} // namespace kw
