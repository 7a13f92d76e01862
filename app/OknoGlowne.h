// The program's main window: the HTTP client name and the "Test" button that
// runs the download test and reports its outcome in one message box.
//
// Plain Qt widgets stand in for the library's header band and edit control.
// While a test runs the button is disabled and the window refuses to close: the
// test may process events (progress window) with this window's handler still on
// the stack.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kw {

class TfrmOknoGlowne : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmOknoGlowne(QWidget* p_Rodzic = nullptr);

    QLabel* Naglowek = nullptr;
    QPushButton* butTest = nullptr;
    QLabel* lblKlientHttp = nullptr;
    QLineEdit* edKlientHttp = nullptr;

    bool CzyTestTrwa() const { return FTestTrwa; }

public slots:
    void butTestClick();

protected:
    void closeEvent(QCloseEvent* p_Zdarzenie) override;

private:
    void UtworzKontrolki();
    void KWFormCreate();

    bool FTestTrwa = false;
};

} // namespace kw
