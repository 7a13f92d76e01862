// The modal message box shown by KWMessageDlg.
//
// Caption by dialog type, an icon, the text as plain text with CR shown as a
// line break, and one button per bit of the button set in a fixed order. exec()
// returns the modal result of the pressed button; the window's close button
// gives mrCancel. The default button is OK, else Yes, else Retry, else the first;
// Esc presses Cancel, else No, else OK, when that button is shown. An Enter held
// when the box is made, and whatever is typed while it stays down, is ignored
// until its release (TStrazKlawisza), so it cannot press the default button.
#pragma once

#include "KWFunkcje/KWFunGUI.h"

#include <QDialog>
#include <QMap>

class QLabel;
class QPushButton;

namespace kw {

class TKWMessageForm : public QDialog
{
    Q_OBJECT

public:
    TKWMessageForm(const QString& p_Tresc, TMsgDlgType p_Typ, TMsgDlgButtons p_Przyciski,
                   QWidget* p_Rodzic = nullptr);

    static QString Tytul(TMsgDlgType p_Typ);

    // The button shown for p_Przycisk, or nullptr when it is not in the set.
    QPushButton* Przycisk(TMsgDlgBtn p_Przycisk) const;
    QPushButton* PrzyciskDomyslny() const { return FDomyslny; }
    QPushButton* PrzyciskAnuluj() const { return FAnuluj; }
    QString Tresc() const;

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* p_Zdarzenie) override;
    bool eventFilter(QObject* p_Obiekt, QEvent* p_Zdarzenie) override;

private:
    QLabel* UtworzIkone(TMsgDlgType p_Typ);
    void UtworzPrzyciski(TMsgDlgButtons p_Przyciski);
    void WyznaczDomyslnyIAnuluj(TMsgDlgButtons p_Przyciski);
    void Wysrodkuj();

    QLabel* FTresc = nullptr;
    QMap<TMsgDlgBtn, QPushButton*> FPrzyciski;
    QPushButton* FDomyslny = nullptr;
    QPushButton* FAnuluj = nullptr;
};

} // namespace kw
