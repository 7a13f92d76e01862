// Buttons with the original's dialog roles: Default (Enter), Cancel (Esc) and
// ModalResult (the result a click gives its modal window).
#pragma once

#include <QPushButton>

namespace kw {

enum TModalResult : int
{
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrClose = 8,
    mrHelp = 9,
    mrAll = 12,
    mrNoToAll = 13,
    mrYesToAll = 14
};

// A push button as the original's: never Qt's auto-default; Enter and Esc
// reach it through TKlawiszeDialogu. A click with ModalResult other than
// mrNone calls done(ModalResult) on its window when that is a QDialog; the
// window closes when the click's handlers have run and control returns to
// its event loop.
class TVclButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(bool Default READ Default WRITE UstawDefault)
    Q_PROPERTY(bool Cancel READ Cancel WRITE UstawCancel)
    Q_PROPERTY(int ModalResult READ ModalResult WRITE UstawModalResult)

public:
    explicit TVclButton(QWidget* p_Rodzic = nullptr);
    explicit TVclButton(const QString& p_Caption, QWidget* p_Rodzic = nullptr);

    bool Default() const { return FDefault; }
    void UstawDefault(bool p_Default);
    bool Cancel() const { return FCancel; }
    void UstawCancel(bool p_Cancel);
    int ModalResult() const { return FModalResult; }
    void UstawModalResult(int p_ModalResult) { FModalResult = p_ModalResult; }

    // Enabled and visible within its window: what Enter and Esc may click.
    bool MoznaKliknac() const;

private:
    void PoKliknieciu();

    bool FDefault = false;
    bool FCancel = false;
    int FModalResult = mrNone;
};

} // namespace kw
