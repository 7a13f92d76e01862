// TKWCheckBox: the kit's check box, with the links 1..5 (Enter and the arrow
// keys move along them) and the companion object.
#pragma once

#include "KWKontrolki/KWKontrolkaEdycji.h"

#include <QCheckBox>

#include <memory>

namespace kw {

class TKWCheckBox : public QCheckBox, public TLinkiKWKontrolki, public IZKontrolkaEdycji
{
    Q_OBJECT
    Q_PROPERTY(QWidget* Gora READ Gora WRITE UstawGora)
    Q_PROPERTY(QWidget* Lewo READ Lewo WRITE UstawLewo)
    Q_PROPERTY(QWidget* Prawo READ Prawo WRITE UstawPrawo)
    Q_PROPERTY(QWidget* Dol READ Dol WRITE UstawDol)
    Q_PROPERTY(QWidget* Nastepny READ Nastepny WRITE UstawNastepny)

public:
    explicit TKWCheckBox(QWidget* p_Parent = nullptr);
    explicit TKWCheckBox(const QString& p_Caption, QWidget* p_Parent = nullptr);
    ~TKWCheckBox() override;

    IKWKontrolkaEdycji* KontrolkaEdycji() override;

    TKWOnKeyDown OnKeyDown;

protected:
    void keyPressEvent(QKeyEvent* p_Zdarzenie) override;

private:
    void Inicjuj();

    std::unique_ptr<TKWKontrolkaEdycjiCheckBox> FKontrolkaEdycji;
};

} // namespace kw
