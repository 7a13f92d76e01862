// The hint controller and the process-wide state of hints: the queue filled
// from any thread, the window count, and the identifiers the user chose not to
// see again. One lock guards the queue, the count and the lists; it is never
// held while a window is created or shown.
#pragma once

#include "KWKontrolki/TypyPodpowiedzi.h"

#include <QObject>

#include <functional>

namespace kw {

class TOknoPodpowiedzi;

// Lives on the main thread from its first use to the end of the process;
// takes the queue there and keeps hint windows above the application's own.
class TOknoPodpowCtrl : public QObject
{
    Q_OBJECT

public:
    // Created on first use (from any thread) and moved to the main thread.
    static TOknoPodpowCtrl& Kontroler();

    // Takes the whole queue: a hide request cancels an earlier show of the
    // same identifier and text; the rest is shown or hidden in order.
    void PrzetworzKolejke();

private:
    TOknoPodpowCtrl();
    void ZmianaStanuAplikacji(Qt::ApplicationState p_Stan);
    void ZmianaOknaAktywnego();
};

namespace podpowiedzi {

// Windows counted at the controller (shown or queued).
int LiczbaOkien();
void ZmienLiczbeOkien(int p_Zmiana);
// The user ticked "Nie pokazuj więcej" for the identifier.
bool NiePokazywac(const QString& p_KodGUID);
// A closed window files its identifier in one of the two lists.
void ZapamietajZamkniete(const QString& p_KodGUID, bool p_NiePokazujWiecej);
bool BylPokazany(const QString& p_KodGUID);
// Empties both lists (tests).
void ZapomnijWybory();

// Shows a request on the main thread at once.
void PokazNaWatkuGlownym(const TDanePodpowiedzi& p_Dane);
// Closes the main thread's hint windows that match (empty matches anything).
void UkryjNaWatkuGlownym(const QString& p_KodGUIDPodp, const QString& p_Podpowiedz);

// The "Uwaga!" title decoration.
QString UdekorujTytul(const QString& p_Tresc);
// The text a modal request from a worker thread becomes, p_Plik holding the
// original text.
QString TrescZWatku(const QString& p_Tresc, const QString& p_Plik);

// Runs before every layout; a test makes layouts fail through it.
void UstawPrzeszkodeUkladu(std::function<void()> p_Przeszkoda);
void SprawdzPrzeszkodeUkladu();

} // namespace podpowiedzi

} // namespace kw
