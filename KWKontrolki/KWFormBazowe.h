// TKWFormBazowe: the lowest layer of the library's windows.
//
// A dialog that answers the library's query whether a window is a hint-like
// window ("CzyOknoPodpowiedzi"): 1122334455 when the window is neither in
// its modal loop nor the application's main window, else nothing. The query
// is an event of a type registered by name, sent synchronously
// (ZapytajCzyOknoPodpowiedzi); a window that does not answer gives 0.
//
// Two-phase construction: AfterConstruction (the window hook) runs once,
// after the most derived constructor, when the window is first polished (at
// the latest on its first show), or earlier through PoKonstrukcji().
//
// Main thread only, like every widget.
#pragma once

#include <QDialog>
#include <QEvent>
#include <QString>

namespace kw {

// A library message sent to a window as an event; the receiver writes its
// answer into Wynik (0 when nobody answers).
class TKomunikatOkna : public QEvent
{
public:
    explicit TKomunikatOkna(QEvent::Type p_Typ, qintptr p_WParam = 0, qintptr p_LParam = 0)
        : QEvent(p_Typ), WParam(p_WParam), LParam(p_LParam)
    {}

    qintptr WParam;
    qintptr LParam;
    qintptr Wynik = 0;
};

// The event type of a library message name; one name gives one type for the
// whole process.
QEvent::Type ZarejestrujKomunikat(const QString& p_Nazwa);
QEvent::Type KomunikatCzyOknoPodpowiedzi();

inline constexpr qintptr OdpowiedzOknaPodpowiedzi = 1122334455;

// Sends "CzyOknoPodpowiedzi" to the window; its answer, 0 when it gives none.
qintptr ZapytajCzyOknoPodpowiedzi(QWidget* p_Okno);

// The application's main window (none by default); the program entry sets it.
QWidget* GlowneOknoAplikacji();
void UstawGlowneOknoAplikacji(QWidget* p_Okno);

class TKWFormBazowe : public QDialog
{
    Q_OBJECT

public:
    explicit TKWFormBazowe(QWidget* p_Owner = nullptr);
    ~TKWFormBazowe() override;

    // Runs AfterConstruction now unless it ran already.
    void PoKonstrukcji();

    // In the modal loop of ShowModal/exec.
    bool CzyModalny() const { return FPoziomModalny > 0; }

    // The modal loop; gives the modal result (the library's codes, mrOk 1,
    // mrCancel 2, ...).
    int exec() override;
    int ShowModal() { return exec(); }

    // The answer this window gives to "CzyOknoPodpowiedzi".
    qintptr OdpowiedzCzyOknoPodpowiedzi() const;

protected:
    // Once, after construction: installs the window hook.
    virtual void AfterConstruction();
    // The hook that answers the query; the descendant may leave it to another
    // party (the header) instead.
    virtual void ZainstalujWndProc();
    // Called by the destructor of the class that installed a hook; nothing here.
    virtual void OdinstalujWndProc();

    bool HakZainstalowany() const { return FHakZainstalowany; }
    bool event(QEvent* p_Zdarzenie) override;

private:
    bool FPoKonstrukcji = false;
    bool FHakZainstalowany = false;
    int FPoziomModalny = 0;
};

} // namespace kw
