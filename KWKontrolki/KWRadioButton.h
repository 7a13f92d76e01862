// TKWRadioButton: the kit's radio button with the companion object; every
// change of Checked tells the observers.
#pragma once

#include "KWKontrolki/KWKontrolkaEdycji.h"

#include <QRadioButton>

#include <memory>

namespace kw {

class TKWRadioButton : public QRadioButton, public IZKontrolkaEdycji
{
    Q_OBJECT

public:
    explicit TKWRadioButton(QWidget* p_Parent = nullptr);
    explicit TKWRadioButton(const QString& p_Caption, QWidget* p_Parent = nullptr);
    ~TKWRadioButton() override;

    IKWKontrolkaEdycji* KontrolkaEdycji() override;

private:
    void Inicjuj();

    std::unique_ptr<TKWKontrolkaEdycjiRadioButton> FKontrolkaEdycji;
};

} // namespace kw
