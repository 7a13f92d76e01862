/*
 * Passes toggles of the button on to a companion object, which exists from the first
 * KontrolkaEdycji call onward.
 */
#include "KWKontrolki/KWRadioButton.h"

#include "platforma/Vcl/StrazWyjatkow.h"

namespace kw {

TKWRadioButton::TKWRadioButton(QWidget* p_Parent) : QRadioButton(p_Parent)
{
    Inicjuj();
}

TKWRadioButton::TKWRadioButton(const QString& p_Caption, QWidget* p_Parent)
    : QRadioButton(p_Caption, p_Parent)
{
    Inicjuj();
}

TKWRadioButton::~TKWRadioButton() = default;

void TKWRadioButton::Inicjuj()
{
    // toggled also fires for a programmatic Checked, as the original's setter notifies.
    connect(this, &QRadioButton::toggled, this, [this] {
        ChronWywolanie([this] {
            if (FKontrolkaEdycji)
                FKontrolkaEdycji->ZmienionoWartosc();
        });
    });
}

IKWKontrolkaEdycji* TKWRadioButton::KontrolkaEdycji()
{
    // Later calls return the same object. The button keeps ownership, so callers must not delete
    // the pointer; before the first call, toggles find it null and notify nobody.
    if (!FKontrolkaEdycji)
        FKontrolkaEdycji = std::make_unique<TKWKontrolkaEdycjiRadioButton>(this);
    return FKontrolkaEdycji.get();
}

} // namespace kw
