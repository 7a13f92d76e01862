// The program's main window: the connection frame, the HTTP client name and
// the "Test" button that runs the download test and reports its outcome in one
// message box.
//
// While a test runs the button is disabled and the window refuses to close: the
// progress window processes events with this window's handler still on the
// stack.
#pragma once

#include "KWKontrolki/KWForm.h"

namespace kw {

class TFrameEdycjaPolaczenInternet;
class TKWButton;
class TKWExtEdit;
class TKWNaglowek;

class TfrmOknoGlowne : public TKWForm
{
    Q_OBJECT

public:
    explicit TfrmOknoGlowne(QWidget* p_Owner = nullptr);

    TKWNaglowek* Naglowek = nullptr;
    TKWButton* butTest = nullptr;
    TFrameEdycjaPolaczenInternet* fraEdycjaPolaczenInternet = nullptr;
    TKWExtEdit* edKlientHttp = nullptr;

    bool CzyTestTrwa() const { return FTestTrwa; }

public slots:
    void butTestClick(QObject* Sender);
    void KWFormCreate(QObject* Sender);

protected:
    bool CloseQuery() override;

private:
    void UtworzKontrolki();

    bool FTestTrwa = false;
};

} // namespace kw
