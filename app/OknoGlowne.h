// The program's main window: the connection frame, the HTTP client name and
// the "Test" button that runs the download test and reports its outcome in one
// message box.
//
// While a test runs the button is disabled and the window refuses to close: the
// progress window processes events with this window's handler still on the
// stack.
#pragma once

#include "KWKontrolki/KWForm.h"

#include <memory>

namespace kw {

class TFrameEdycjaPolaczenInternet;
class TKWButton;
class TKWExtEdit;
class TKWNaglowek;
struct TRaportTestu;

class TfrmOknoGlowne : public TKWForm
{
    Q_OBJECT

public:
    explicit TfrmOknoGlowne(QWidget* p_Owner = nullptr);
    ~TfrmOknoGlowne() override;

    TKWNaglowek* Naglowek = nullptr;
    TKWButton* butTest = nullptr;
    TFrameEdycjaPolaczenInternet* fraEdycjaPolaczenInternet = nullptr;
    TKWExtEdit* edKlientHttp = nullptr;
    // The last test's report: saved to a file or copied, from its menu.
    TKWButton* butRaport = nullptr;

    bool CzyTestTrwa() const { return FTestTrwa; }

    // The last test's report as text; empty before the first test.
    QString TekstRaportu() const;
    // Saves it whole or not at all; says why in a message box when it cannot.
    bool ZapiszRaport(const QString& p_Plik);
    void KopiujRaport();

public slots:
    void butTestClick(QObject* Sender);
    void KWFormCreate(QObject* Sender);

protected:
    bool CloseQuery() override;

private:
    void UtworzKontrolki();
    void UtworzPrzyciskRaportu();
    void ZapiszRaportJako();

    bool FTestTrwa = false;
    std::unique_ptr<TRaportTestu> FRaport;
};

} // namespace kw
