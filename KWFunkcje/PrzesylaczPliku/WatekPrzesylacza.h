// Internal to the transfer unit.
//
// TWatekPrzesylacza: the worker thread that carries out one transfer.
//
// Created (not started) by TPrzesylaczPlikow with the semaphore it waits on,
// started by PrzeslijPlik or PrzeslijStrumien; run() executes the transfer
// once and releases the semaphore exactly once at its end, whatever the
// outcome. The owner reads the status record at any time (DaneStatusu) and may
// abort from its own thread (PrzerwijPrzesylanie); everything else of a running
// worker belongs to the worker's thread. The owner waits for the thread to end
// before it reads TrescWyjatku or frees the object.
//
// A list download writes each body into a temporary file beside its target
// and never touches the target itself: on success the owner takes the
// temporaries (ZabierzPlikiPobrane) and puts them in place; on failure the
// worker has removed them already, and the destructor removes any left.
#pragma once

#include "KWFunkcje/PrzesylaczPliku.h"
#include "KWFunkcje/PrzesylaczPliku/KlientHttp.h"
#include "platforma/Wyjatki.h"

#include <QSemaphore>
#include <QString>
#include <QThread>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace kw {

// One item of a list download that succeeded, waiting in its temporary file.
struct TPlikPobrany
{
    QString Adres;
    QString Cel;                 // as the caller named it
    QString Docelowy;            // the file the rename replaces: Cel, or the file its link points to
    QString Tymczasowy;          // beside Docelowy
    bool TylkoGdyNowszy = false; // its key goes to PobranePliki once in place
};

class TWatekPrzesylacza : public QThread, private IZdarzeniaKlienta
{
public:
    TWatekPrzesylacza(const TUstawieniaProxy& UstawieniaProxy, QSemaphore& Semafor);
    ~TWatekPrzesylacza() override;

    // File lists, one item per line: downloads p_Zrodlo's addresses into
    // p_Cel's files, or uploads p_Zrodlo's files to p_Cel's addresses. Both
    // starters raise when the thread cannot be created.
    void PrzeslijPlik(const QString& p_Zrodlo, const QString& p_Cel, TWorkMode p_WorkMode,
                      bool p_ObslugaKompresji, const QString& p_Login, const QString& p_Haslo,
                      bool p_PobierzTylkoGdyNowszy);
    // One address and a stream the caller owns and keeps alive until the end.
    // A download writes from the stream's position, cut back to it before
    // every attempt.
    void PrzeslijStrumien(const QString& p_Zrodlo, TStream& p_Strumien, TWorkMode p_WorkMode,
                          bool p_ObslugaKompresji, const QString& p_Login, const QString& p_Haslo);
    // Sticky: the running request stops at its next callback, and no further
    // request starts. Any thread.
    void PrzerwijPrzesylanie();

    TDaneStatusu DaneStatusu() const;
    // The Polish error text, with its hint, when the transfer ended in swBlad.
    QString TrescWyjatku() const;
    // After the thread ended: hands over the temporaries of a list download
    // that succeeded (empty otherwise).
    std::vector<TPlikPobrany> ZabierzPlikiPobrane();
    // After the thread ended: what the last request went through.
    const TDiagnostykaPrzesylania& Diagnostyka() const { return FDiagnostyka; }

protected:
    void run() override;

private:
    void Rozpocznij(TWorkMode p_WorkMode, bool p_ObslugaKompresji, const QString& p_Login,
                    const QString& p_Haslo);
    void Wykonaj();
    void PrzeslijStrumienCaly();
    void PrzeslijListe();
    void PobierzPozycje(const QString& p_Adres, const QString& p_Cel, bool p_TylkoNowsze);
    void UsunPlikiTymczasowe();
    // One item through the TLS method list, starting at the method that last
    // worked; raises the SSL text when no method connects.
    void PrzeslijZWersjamiSSL(const QString& p_Adres, TStream& p_Strumien);
    void PrzygotujKlienta(TWersjaSSL p_WersjaSSL);
    // One attempt; raises ESSLConnectError when the TLS connection could not be made.
    void WykonajZadanie(const QString& p_Adres, TStream& p_Strumien);
    bool PlikNaSerwerzeNowszy(const QString& p_Adres, qint64 p_Rozmiar, const QDateTime& p_CzasModyfikacji);
    void ObsluzBlad(const Exception& p_Blad);
    void SprawdzPrzerwanie() const;
    bool Pobieranie() const { return FWorkMode == TWorkMode::wmRead; }

    void UstawStan(TStatusPrzesylacza p_Stan);

    // IZdarzeniaKlienta, on the worker's thread.
    void ZmianaStatusu(quint8 p_Status) override;
    void PoczatekPracy(qint64 p_Rozmiar) override;
    void Praca(qint64 p_Licznik) override;
    void KoniecPracy() override;

    // Guards FDaneStatusu and the two times.
    mutable std::mutex FSekcja;
    TDaneStatusu FDaneStatusu;
    TDateTime FCzasStart = 0;
    TDateTime FOstatniCzas = 0;

    std::unique_ptr<TKlientHttp> FDHTTP;
    QString FTrescWyjatku;
    std::atomic<bool> FPrzerwano{false};

    // The owner's settings at creation. Each attempt configures the client
    // from the process-wide settings as they stand then.
    const TUstawieniaProxy FUstawieniaProxy;
    QSemaphore& FSemafor;
    QString FZrodlo;
    QString FCel;
    QString FLogin;
    QString FHaslo;
    TStream* FStrumien = nullptr;
    TWorkMode FWorkMode = TWorkMode::wmRead;
    bool FPobierzTylkoGdyNowszy = false;
    bool FObslugaKompresji = false;
    bool FKompresja = false;
    // The TLS method of the last success; later items start there.
    std::size_t FIndeksWersjiSSL = 0;
    std::vector<TPlikPobrany> FPlikiPobrane;
    TDiagnostykaPrzesylania FDiagnostyka;
};

} // namespace kw
