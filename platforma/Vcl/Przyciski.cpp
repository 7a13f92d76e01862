#include "platforma/Vcl/Przyciski.h"

#include "platforma/Vcl/StrazWyjatkow.h"

#include <QDialog>

namespace kw {

TVclButton::TVclButton(QWidget* p_Rodzic) : TVclButton(QString(), p_Rodzic) {}

TVclButton::TVclButton(const QString& p_Caption, QWidget* p_Rodzic) : QPushButton(p_Caption, p_Rodzic)
{
    // Qt's auto-default would let a focused button take Enter from the
    // window's Default button in its own way; TKlawiszeDialogu decides.
    setAutoDefault(false);
    connect(this, &QAbstractButton::clicked, this, [this] { ChronWywolanie([this] { PoKliknieciu(); }); });
}

void TVclButton::UstawDefault(bool p_Default)
{
    if (FDefault == p_Default)
        return;
    FDefault = p_Default;
    // Qt's default flag gives the default button its look.
    setDefault(p_Default);
}

void TVclButton::UstawCancel(bool p_Cancel)
{
    FCancel = p_Cancel;
}

bool TVclButton::MoznaKliknac() const
{
    return isEnabled() && isVisibleTo(window());
}

void TVclButton::PoKliknieciu()
{
    if (FModalResult == mrNone)
        return;
    if (auto* dialog = qobject_cast<QDialog*>(window()))
        dialog->done(FModalResult);
}

} // namespace kw
