/*
 * Ties a check box to its companion object: KontrolkaEdycji makes the companion on the first call,
 * and from then on state changes are passed to it through ZmienionoWartosc.
 */
#include "KWKontrolki/KWCheckBox.h"

#include "platforma/Vcl/StrazWyjatkow.h"

#include <QKeyEvent>

namespace kw {

TKWCheckBox::TKWCheckBox(QWidget* p_Parent) : QCheckBox(p_Parent), TLinkiKWKontrolki(this, ksNastepny)
{
    Inicjuj();
}

TKWCheckBox::TKWCheckBox(const QString& p_Caption, QWidget* p_Parent)
    : QCheckBox(p_Caption, p_Parent), TLinkiKWKontrolki(this, ksNastepny)
{
    Inicjuj();
}

TKWCheckBox::~TKWCheckBox() = default;

void TKWCheckBox::Inicjuj()
{
    connect(this, &QCheckBox::stateChanged, this, [this] {
        ChronWywolanie([this] {
            // Until someone has asked for the companion there is nothing to notify, and none is
            // made here.
            if (FKontrolkaEdycji)
                FKontrolkaEdycji->ZmienionoWartosc();
        });
    });
}

IKWKontrolkaEdycji* TKWCheckBox::KontrolkaEdycji()
{
    // The check box owns the companion; later calls return the same pointer, which dies with the
    // check box.
    if (!FKontrolkaEdycji)
        FKontrolkaEdycji = std::make_unique<TKWKontrolkaEdycjiCheckBox>(this);
    return FKontrolkaEdycji.get();
}

void TKWCheckBox::keyPressEvent(QKeyEvent* p_Zdarzenie)
{
    ChronWywolanie([&] {
        if (WywolajOnKeyDown(OnKeyDown, this, p_Zdarzenie))
            return;
        if (KlawiszKontrolkiPrzelacznika(this, p_Zdarzenie, true)) {
            p_Zdarzenie->accept();
            return;
        }
        QCheckBox::keyPressEvent(p_Zdarzenie);
    });
}

} // namespace kw
