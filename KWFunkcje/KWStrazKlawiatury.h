// The keyboard guard of the message dialogs and of KWWaitForKeyRelease.
//
// Linux offers no portable physical key state, so the guard works from the
// application's own key events: TStanKlawiszy, an application event filter,
// records which keys were pressed and not yet released (autorepeat ignored).
// TStrazKlawisza drops a held key's events until its release, so that holding
// Enter cannot press a button of the next window. Main thread only.
#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>

class QWidget;

namespace kw {

class TStanKlawiszy : public QObject
{
    Q_OBJECT

public:
    // The application's tracker, created and installed on first use.
    static TStanKlawiszy& Instancja();
    // Removes the tracker (unit shutdown); a later Instancja() makes a new one.
    static void Usun();

    bool CzyWcisniety(int p_Key) const;
    // Records a key press or release; other events are ignored.
    void Zarejestruj(const QEvent* p_Zdarzenie);
    // Forgets a key whose release was never seen (e.g. released in another program).
    void Zapomnij(int p_Key);

    // Return and the keypad's Enter are one key, as the platform's virtual key 13.
    static int Normalizuj(int p_Key);

signals:
    void Zwolniony(int p_Key);

protected:
    bool eventFilter(QObject* p_Obiekt, QEvent* p_Zdarzenie) override;

private:
    explicit TStanKlawiszy(QObject* p_Rodzic);

    QSet<int> FWcisniete;
    static QPointer<TStanKlawiszy> FInstancja;
};

// Keeps a held key from acting twice, without waiting for it: armed when the
// key is down at construction, it drops the key's presses (auto-repeats
// included) and its release until that release arrives, or until p_MaxWaitMs
// pass (the release went to another program). Nothing waits: events go on
// flowing, the guard only filters them.
//
// With a window (a dialog guarding itself), only input aimed at that window
// is filtered, and every key typed while the key is held is dropped with it.
// Without one, the key's own events are filtered wherever they go and the
// guard deletes itself once disarmed. Main thread only.
class TStrazKlawisza : public QObject
{
    Q_OBJECT

public:
    TStrazKlawisza(TStanKlawiszy& p_Stan, int p_Key, QWidget* p_Okno, int p_MaxWaitMs);
    ~TStrazKlawisza() override;

    TStrazKlawisza(const TStrazKlawisza&) = delete;
    TStrazKlawisza& operator=(const TStrazKlawisza&) = delete;

    bool Uzbrojona() const { return FUzbrojona; }
    // The application-wide guard of this key, when one is armed.
    static TStrazKlawisza* GlobalnaDla(int p_Key);

protected:
    bool eventFilter(QObject* p_Obiekt, QEvent* p_Zdarzenie) override;

private:
    void Rozbroj();
    bool CzyWZakresie(const QObject* p_Obiekt) const;

    // Watched: the tracker goes at unit shutdown, a guard may still be queued.
    QPointer<TStanKlawiszy> FStan;
    const int FKey;
    QPointer<QWidget> FOkno;
    const bool FZOknem;
    bool FUzbrojona = false;
};

} // namespace kw
