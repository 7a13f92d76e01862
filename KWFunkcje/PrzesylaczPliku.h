// The transfer service: downloads and uploads over HTTP(S) on a worker thread.
//
// Every entry returns one text: empty on success, otherwise a Polish message
// (CR line breaks) that can be shown to the user as it stands. Transfer errors
// never escape as exceptions; only a failure of the service itself does (its
// message then begins with "błąd przesyłania pliku:" + CR).
//
// The calling thread blocks for the whole call. With a progress callback it
// wakes once a second and calls it on its own thread; the callback may abort.
// Lists of addresses and files are texts with one item per line.
#pragma once

#include "KWKontrolki/TypyOpcjeInternetowe.h"
#include "platforma/DataCzas.h"

#include <QSemaphore>
#include <QString>

#include <functional>

namespace kw {

class TStream;
class TWatekPrzesylacza;
struct TDiagnostykaPrzesylania;

enum class TStatusPrzesylacza : quint8
{
    swInicjowany = 0,   // created, or the next item is being prepared
    swPrzesyla = 1,     // a body is being transferred
    swPrzerwany = 2,    // aborted by the caller
    swBlad = 3,         // ended with an error
    swKoniecSukces = 4, // every item succeeded
};

// Direction of the current body (TDaneStatusu::WorkMode).
enum class TWorkMode : quint8
{
    wmRead = 0, // download
    wmWrite = 1 // upload
};

// The status record of a transfer, handed to progress callbacks as a copy.
struct TDaneStatusu
{
    TStatusPrzesylacza StatusPrzesylacza = TStatusPrzesylacza::swInicjowany;
    TWorkMode WorkMode = TWorkMode::wmRead;
    qint64 WorkCountMax = 0; // bytes announced for the current body; 0: unknown
    qint64 WorkCount = 0;    // bytes of the current body so far (as on the wire)
    quint8 Status = 0;       // connection status: 0 resolving ... 4 disconnected
    QString StatusText;
    QString Zrodlo;            // source of the current item
    QString Cel;               // destination of the current item
    double Transfer = 0;       // KB/s between the last two work events
    TDateTime CzasDoKonca = 0; // estimated time to completion, in days
};

// Called with the current status; set Przerwij to true to abort the transfer.
using TPostepPrzesylacza = std::function<void(const TDaneStatusu& DaneStatusu, bool& Przerwij)>;

// Carries one call at a time; not for use by two threads at once.
class TPrzesylaczPlikow
{
public:
    TPrzesylaczPlikow();
    ~TPrzesylaczPlikow();
    TPrzesylaczPlikow(const TPrzesylaczPlikow&) = delete;
    TPrzesylaczPlikow& operator=(const TPrzesylaczPlikow&) = delete;

    // Downloads the addresses of p_Zrodlo into the files of p_Cel (same count
    // and order). Login and password go to the server (empty: none). Only-if-
    // newer skips files whose local copy is current. Each body goes to a
    // temporary file beside its target; the targets are replaced only when
    // the whole list succeeded, so on failure or abort every file of p_Cel
    // stays as it was. Downloads from the web-server host that fail are tried
    // once more on the mirror (see CzyAdresSerweraWWW).
    [[nodiscard]] QString PobierzPlik(const QString& p_Zrodlo, const QString& p_Cel,
                                      const TPostepPrzesylacza& p_PostepPrzesylania, const QString& p_Login,
                                      const QString& p_Haslo, bool p_PobierzTylkoGdyNowszy,
                                      bool p_ObslugaKompresji);
    // Downloads the one address p_Zrodlo into p_Strumien from the stream's
    // position; every attempt (TLS fallback, mirror) first cuts the stream
    // back to that position, so no byte of a failed attempt stays. Into a
    // memory stream a body may hold at most LimitPobieraniaDoPamieci bytes,
    // and the stream is given no more room than that.
    [[nodiscard]] QString PobierzPlikDoStrumienia(const QString& p_Zrodlo, TStream& p_Strumien,
                                                  const TPostepPrzesylacza& p_PostepPrzesylania,
                                                  bool p_ObslugaKompresji, const QString& p_Login = {},
                                                  const QString& p_Haslo = {});
    // Uploads the files of p_Zrodlo to the addresses of p_Cel with PUT.
    [[nodiscard]] QString WyslijPlik(const QString& p_Zrodlo, const QString& p_Cel,
                                     const TPostepPrzesylacza& p_PostepPrzesylania, bool p_ObslugaKompresji,
                                     const QString& p_Login = {}, const QString& p_Haslo = {});

    // The process-wide connection settings as they stood at creation, with the
    // system's proxy filled in.
    TUstawieniaProxy UstawieniaProxy;

private:
    // How a transfer ended; the mirror is tried after a failure only.
    enum class TRodzajWyniku
    {
        Sukces,
        Przerwano,
        BrakBibliotekSSL,
        Blad
    };
    struct TWynik
    {
        TRodzajWyniku Rodzaj = TRodzajWyniku::Sukces;
        QString Tekst; // empty on success
    };
    using TUruchomienie = std::function<void(TWatekPrzesylacza&)>;
    using TOcena = std::function<TWynik(TWatekPrzesylacza& p_Watek)>;

    TWynik PobierzZLustrem(const QString& p_Zrodlo, const std::function<TWynik(const QString&)>& p_Przeslij);
    TWynik WykonajPrzeslanie(const QString& p_Zrodlo, const QString& p_Cel, TWorkMode p_Kierunek,
                             bool p_ObslugaKompresji, const QString& p_Login, const QString& p_Haslo,
                             bool p_PobierzTylkoGdyNowszy);
    TWynik WykonajPrzeslanieStrumienia(const QString& p_Zrodlo, TStream& p_Strumien, qint64 p_Poczatek,
                                       bool p_ObslugaKompresji, const QString& p_Login,
                                       const QString& p_Haslo);
    // Runs one worker, started by p_Uruchom, to its end; the result is what
    // p_Ocen makes of it once it has ended, and the callback sees its final
    // status last.
    TWynik Przeprowadz(const TUruchomienie& p_Uruchom, const TOcena& p_Ocen);
    void RozpocznijWywolanie(const TPostepPrzesylacza& p_PostepPrzesylania);
    void ZglosPostep();
    static void ZapiszProbe(TDiagnostykaPrzesylania p_Proba, const TWynik& p_Wynik);
    int OdstepSprawdzania() const;

    QSemaphore FSemafor;
    TPostepPrzesylacza FPostepPrzesylania;
    TWatekPrzesylacza* FWatekPrzesylacza = nullptr;
    TStatusPrzesylacza FStatus = TStatusPrzesylacza::swInicjowany;
};

// Each creates its own TPrzesylaczPlikow for the call. In offline mode they
// answer "włączony tryb offline" at once, without network access.
[[nodiscard]] QString PobierzPlikZSieci(const QString& p_Zrodlo, const QString& p_Cel,
                                        const TPostepPrzesylacza& p_PostepPrzesylania, const QString& p_Login,
                                        const QString& p_Haslo, bool p_PobierzTylkoGdyNowszy,
                                        bool p_ObslugaKompresji);
[[nodiscard]] QString PobierzStrumienZSieci(const QString& p_Zrodlo, TStream& p_Strumien,
                                            const TPostepPrzesylacza& p_PostepPrzesylania,
                                            bool p_ObslugaKompresji, const QString& p_Login = {},
                                            const QString& p_Haslo = {});
[[nodiscard]] QString WyslijPlikDoSieci(const QString& p_Zrodlo, const QString& p_Cel,
                                        const TPostepPrzesylacza& p_PostepPrzesylania,
                                        bool p_ObslugaKompresji, const QString& p_Login = {},
                                        const QString& p_Haslo = {});

// The download tester's entry: downloads Adres into Strumien and leaves the
// stream at position 0 (in offline mode the stream is not touched). When
// CzyPokazywacPostep, the download runs through the progress window, with
// Naglowek as its heading (empty: the default) and shown after
// CzasDoPokazania milliseconds; otherwise it is silent.
[[nodiscard]] QString PobierzDoStrumienia(const QString& Adres, TStream& Strumien, const QString& Login,
                                          const QString& Haslo, const QString& Naglowek,
                                          bool ObslugaKompresji, int CzasDoPokazania);

// True outside the dialogs' silent mode on the main thread of a widgets
// application: transfers may then show the progress window.
bool CzyPokazywacPostep();

// Deletes every file named in the list (one per line); failures are ignored.
void UsunPliki(const QString& p_Pliki);

// The mirror rule: an address on the web-server host (SerwerWWW, any case) is
// also served by the update host under "/download".
bool CzyAdresSerweraWWW(const QString& p_Adres);
QString ZamienNaSerwerLustrzany(const QString& p_Adres);

// Unit start (libcurl's global state, SIGPIPE ignored, the list of files
// downloaded with only-if-newer) and end (after every worker has ended).
void InicjujPrzesylaczPliku();
void FinalizujPrzesylaczPliku();

} // namespace kw
