// Screen events shared by many listeners: the application's "active control
// changed" and "active form changed" go to every registered component, the
// last registered first. Main thread only.
#pragma once

#include <QObject>

#include <functional>
#include <vector>

namespace kw {

using TNotifyEvent = std::function<void(QObject* p_Sender)>;

class TKWCustomScreenEvents : public QObject
{
    Q_OBJECT

public:
    // Registers itself with the multicaster; unregisters when destroyed.
    explicit TKWCustomScreenEvents(QObject* p_Owner = nullptr);
    ~TKWCustomScreenEvents() override;

    // Moves this component to the end of the order, so it is called first; a
    // call during a dispatch takes effect when the dispatch ends.
    void Activate();
    // Components not yet called in the current dispatch are skipped.
    void CancelDispatch();

protected:
    TNotifyEvent FOnActiveControlChange;
    TNotifyEvent FOnActiveFormChange;

    friend class TKWScreenMultiCaster;
};

class TKWScreenEvents : public TKWCustomScreenEvents
{
    Q_OBJECT

public:
    using TKWCustomScreenEvents::TKWCustomScreenEvents;

    const TNotifyEvent& OnActiveControlChange() const { return FOnActiveControlChange; }
    void UstawOnActiveControlChange(TNotifyEvent p_Zdarzenie)
    {
        FOnActiveControlChange = std::move(p_Zdarzenie);
    }
    const TNotifyEvent& OnActiveFormChange() const { return FOnActiveFormChange; }
    void UstawOnActiveFormChange(TNotifyEvent p_Zdarzenie) { FOnActiveFormChange = std::move(p_Zdarzenie); }
};

// The one listener of the application's two events; made on first use.
class TKWScreenMultiCaster : public QObject
{
    Q_OBJECT

public:
    static TKWScreenMultiCaster& Instancja();

    // The two events as the application raises them.
    void ActiveControlChange();
    void ActiveFormChange();

private:
    friend class TKWCustomScreenEvents;

    TKWScreenMultiCaster();
    void Zarejestruj(TKWCustomScreenEvents* p_Komponent);
    void Wyrejestruj(TKWCustomScreenEvents* p_Komponent);
    void Aktywuj(TKWCustomScreenEvents* p_Komponent);
    void Rozeslij(TNotifyEvent TKWCustomScreenEvents::*p_Zdarzenie);

    std::vector<TKWCustomScreenEvents*> FKomponenty;
    std::vector<TKWCustomScreenEvents*> FDoAktywacji;
    int FPoziomRozsylania = 0;
    bool FPrzerwij = false;
};

} // namespace kw
