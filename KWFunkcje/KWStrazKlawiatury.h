// The keyboard guard behind KWWaitForKeyRelease.
//
// Linux offers no portable physical key state, so the guard works from the
// application's own key events: TStanKlawiszy, an application event filter,
// records which keys were pressed and not yet released (autorepeat ignored).
// While a guard waits, TPolykaczWejscia swallows user input so that a held or
// typed-ahead key cannot reach any window. Main thread only.
#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>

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

// While alive, swallows keyboard input and mouse presses of the whole
// application, after letting the tracker see the key events.
class TPolykaczWejscia : public QObject
{
    Q_OBJECT

public:
    explicit TPolykaczWejscia(TStanKlawiszy& p_Stan);
    ~TPolykaczWejscia() override;

    TPolykaczWejscia(const TPolykaczWejscia&) = delete;
    TPolykaczWejscia& operator=(const TPolykaczWejscia&) = delete;

protected:
    bool eventFilter(QObject* p_Obiekt, QEvent* p_Zdarzenie) override;

private:
    TStanKlawiszy& FStan;
};

} // namespace kw
