#include "tests/wspolne/SerweryTestowe.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace kw::testy {

namespace {

// Limits the start of the process and then, counted anew, the wait for its port.
constexpr int CzasStartuMs = 20000;
// Applies to each of the two waits in Zatrzymaj, and also bounds ProxySquid::Dziennik.
constexpr int CzasZatrzymaniaMs = 5000;
constexpr int ProbyStartu = 3; // a free port may be taken before the server binds it

// Marked noreturn so that a function with a result, such as CzekajNaWypisanyPort, may end in a
// call to it.
[[noreturn]] void Blad(const QString& Tresc)
{
    throw std::runtime_error(Tresc.toStdString());
}

QString PlikSerwerow(const QString& Nazwa)
{
    const QString Katalog = QStringLiteral(KW_TEST_SERVERS_DIR);
    return QDir::cleanPath(Katalog + QLatin1Char('/') + Nazwa);
}

// A TCP socket on 127.0.0.1 that closes itself.
class Gniazdo
{
public:
    // SOCK_CLOEXEC keeps the descriptor out of the servers started later, which would otherwise
    // hold the socket open after it is closed here.
    Gniazdo() : FDeskryptor(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        if (FDeskryptor < 0)
            Blad(QStringLiteral("cannot create a socket: %1").arg(qt_error_string(errno)));
    }
    // A copy would close the same descriptor twice, and the second close could hit an unrelated
    // file that had got the number meanwhile.
    Gniazdo(const Gniazdo&) = delete;
    Gniazdo& operator=(const Gniazdo&) = delete;
    ~Gniazdo() { close(FDeskryptor); }
    int operator*() const { return FDeskryptor; }

private:
    const int FDeskryptor;
};

// Port and address go in network byte order. Port 0 asks the system to choose a free one when the
// address is bound.
sockaddr_in AdresLokalny(quint16 Port)
{
    sockaddr_in Adres{};
    Adres.sin_family = AF_INET;
    Adres.sin_port = htons(Port);
    Adres.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return Adres;
}

// The program by name on PATH or in the system folders (sbin is often not on PATH).
QString ZnajdzProgram(const QString& Nazwa, const QString& Pakiet)
{
    QString Sciezka = QStandardPaths::findExecutable(Nazwa);
    if (Sciezka.isEmpty())
        Sciezka = QStandardPaths::findExecutable(Nazwa, {"/usr/sbin", "/sbin", "/usr/local/sbin"});
    if (Sciezka.isEmpty())
        Blad(QStringLiteral("%1 not found: install the Debian package %2").arg(Nazwa, Pakiet));
    return Sciezka;
}

// The helpers lie in squid's own folder and not on PATH, so the full path is built and checked
// before squid is given it.
QString ZnajdzPomocnikaSquid(const QString& Nazwa)
{
    const QString Sciezka = "/usr/lib/squid/" + Nazwa;
    if (!QFileInfo(Sciezka).isExecutable())
        Blad(QStringLiteral("%1 not found: install the Debian package squid").arg(Sciezka));
    return Sciezka;
}

// Binds to port 0 and asks which port the system chose. The socket closes on return, so the number
// is a likely free port and not a reservation; callers that pass it to a server repeat the start
// when it fails.
quint16 WolnyPort()
{
    const Gniazdo Wolne;
    sockaddr_in Adres = AdresLokalny(0);
    socklen_t Dlugosc = sizeof Adres;
    if (bind(*Wolne, reinterpret_cast<const sockaddr*>(&Adres), sizeof Adres) != 0 ||
        getsockname(*Wolne, reinterpret_cast<sockaddr*>(&Adres), &Dlugosc) != 0)
        Blad(QStringLiteral("no free port on 127.0.0.1: %1").arg(qt_error_string(errno)));
    return ntohs(Adres.sin_port);
}

// An absent file and an empty one look the same to the caller. The log readers rely on this:
// before a server has created its log, they see no entries.
QByteArray CzytajPlik(const QString& Sciezka)
{
    QFile Plik(Sciezka);
    if (!Plik.open(QIODevice::ReadOnly))
        return {};
    return Plik.readAll();
}

// QSaveFile writes to a temporary file and renames it on commit, so a server reading at that
// moment finds the old content or the new, never half of it. The file is a new one each time,
// which also resets its owner.
void ZapiszPlik(const QString& Sciezka, const QByteArray& Tresc)
{
    QSaveFile Plik(Sciezka);
    if (!Plik.open(QIODevice::WriteOnly) || Plik.write(Tresc) != Tresc.size() || !Plik.commit())
        Blad("cannot write " + Sciezka + ": " + Plik.errorString());
}

// Fills the @NAME@ fields of a configuration template from tests/serwery.
void WypelnijSzablon(const QString& Szablon, const QString& Cel, const QList<QPair<QString, QString>>& Pola)
{
    QString Tresc = QString::fromUtf8(CzytajPlik(PlikSerwerow(Szablon)));
    if (Tresc.isEmpty())
        Blad("cannot read " + PlikSerwerow(Szablon));
    // Fields are replaced in the order given, and a field of the template that is not in the list
    // stays as it is.
    for (const auto& [Nazwa, Wartosc] : Pola)
        Tresc.replace('@' + Nazwa + '@', Wartosc);
    ZapiszPlik(Cel, Tresc.toUtf8());
}

// Complete lines of a JSON-lines log; a line still being written is left out.
QList<QJsonObject> CzytajDziennikJson(const QString& Sciezka)
{
    QList<QJsonObject> Wpisy;
    const QByteArray Tresc = CzytajPlik(Sciezka);
    qsizetype Poczatek = 0;
    // Each step needs a newline, so text after the last one is left for the next call. With
    // "{..}\n{..", one entry is returned.
    for (qsizetype Koniec = Tresc.indexOf('\n'); Koniec >= 0; Koniec = Tresc.indexOf('\n', Poczatek)) {
        // A complete line that does not parse still adds an empty object, so the number of entries
        // equals the number of lines.
        Wpisy.append(QJsonDocument::fromJson(Tresc.mid(Poczatek, Koniec - Poczatek)).object());
        Poczatek = Koniec + 1;
    }
    return Wpisy;
}

// The base name shared by a certificate and its key; the callers add ".pem" or ".key". The names
// must match the files that certyfikaty.sh makes.
QString NazwaPliku(RodzajCertyfikatu Rodzaj)
{
    switch (Rodzaj) {
    case RodzajCertyfikatu::Poprawny:
        return QStringLiteral("serwer");
    case RodzajCertyfikatu::ZlaNazwaHosta:
        return QStringLiteral("zla-nazwa");
    case RodzajCertyfikatu::Samopodpisany:
        return QStringLiteral("samopodpisany");
    case RodzajCertyfikatu::Wygasly:
        return QStringLiteral("wygasly");
    }
    return {};
}

// squid run by root drops to the user "proxy", which must own its folder; the
// folder stays closed to everyone else (it holds the password file and the log).
void UdostepnijDlaSquid(const QString& Katalog)
{
    // Without root squid cannot change its user and runs as the owner of the folder, so there is
    // nothing to hand over.
    if (geteuid() != 0)
        return;
    const passwd* Proxy = getpwnam("proxy");
    if (Proxy == nullptr)
        Blad("squid runs as the user \"proxy\", which does not exist: install the Debian package squid");
    // The added "." stands for the folder itself. Subfolders are not entered.
    const QStringList Nazwy = QDir(Katalog).entryList(QDir::Files) << QStringLiteral(".");
    for (const QString& Nazwa : Nazwy) {
        const QByteArray Sciezka = QFile::encodeName(Katalog + '/' + Nazwa);
        if (chown(Sciezka.constData(), Proxy->pw_uid, Proxy->pw_gid) != 0)
            Blad("cannot hand " + QString::fromLocal8Bit(Sciezka) + " to the user \"proxy\"");
    }
}

} // namespace

// A blocking connect, answered at once on the loopback when the port listens or refuses. The
// socket closes on return, so the server sees a connection without a request. On a port whose
// queue is full, such as that of PortBezOdpowiedzi, it would wait for the system's own time-out.
bool PrzyjmujePolaczenia(quint16 Port)
{
    const Gniazdo Klient;
    const sockaddr_in Adres = AdresLokalny(Port);
    return connect(*Klient, reinterpret_cast<const sockaddr*>(&Adres), sizeof Adres) == 0;
}

// Makes a port on which connecting neither succeeds nor fails: it listens, nothing accepts, and
// the queue is filled in advance, so a client's connect hangs until its own time-out.
PortBezOdpowiedzi::PortBezOdpowiedzi()
{
    auto NoweGniazdo = [this] {
        // Non-blocking, as a filler that finds the queue full would otherwise hang this
        // constructor in connect.
        const int Deskryptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (Deskryptor < 0)
            Blad(QStringLiteral("cannot create a socket: %1").arg(qt_error_string(errno)));
        // Recorded before anything else can throw, so the catch block below and the destructor
        // close every descriptor.
        FGniazda.append(Deskryptor);
        return Deskryptor;
    };
    try {
        const int Nasluch = NoweGniazdo();
        sockaddr_in Adres = AdresLokalny(0);
        socklen_t Dlugosc = sizeof Adres;
        // Backlog 0 queues one connection; Linux drops the SYNs of any more.
        if (bind(Nasluch, reinterpret_cast<const sockaddr*>(&Adres), sizeof Adres) != 0 ||
            listen(Nasluch, 0) != 0 ||
            getsockname(Nasluch, reinterpret_cast<sockaddr*>(&Adres), &Dlugosc) != 0)
            Blad(QStringLiteral("cannot listen on 127.0.0.1: %1").arg(qt_error_string(errno)));
        FPort = ntohs(Adres.sin_port);
        // Three fillers for a queue of one leave no room for the test's connection. EINPROGRESS is
        // the normal answer of a non-blocking connect.
        for (int i = 0; i < 3; ++i) {
            const int Klient = NoweGniazdo();
            if (connect(Klient, reinterpret_cast<const sockaddr*>(&Adres), sizeof Adres) != 0 &&
                errno != EINPROGRESS)
                Blad(QStringLiteral("cannot fill the queue of port %1: %2")
                         .arg(FPort)
                         .arg(qt_error_string(errno)));
        }
        // Let the handshakes of the fillers complete, so the queue is full when the test connects.
        QThread::msleep(100);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the descriptors
        // are closed here.
        for (const int Deskryptor : std::as_const(FGniazda))
            close(Deskryptor);
        throw;
    }
}

PortBezOdpowiedzi::~PortBezOdpowiedzi()
{
    for (const int Deskryptor : std::as_const(FGniazda))
        close(Deskryptor);
}

// Bytes count 0 to 250 and start again. As 251 is prime, the pattern does not line up with block
// sizes that are powers of two: byte 256 is 5, not 0, so a block that is lost, repeated or
// misplaced shows in a comparison.
QByteArray WzorTresci(qint64 Rozmiar)
{
    QByteArray Wzor(Rozmiar, Qt::Uninitialized);
    for (qint64 i = 0; i < Rozmiar; ++i)
        Wzor[i] = static_cast<char>(i % 251);
    return Wzor;
}

// ---------------------------------------------------------------------------

CertyfikatyTestowe::CertyfikatyTestowe()
{
    if (!FKatalog.isValid())
        Blad("cannot create a temporary folder: " + FKatalog.errorString());
    // Called for its error alone: a missing openssl is reported with the name of the package
    // before the script runs.
    ZnajdzProgram("openssl", "openssl");
    QProcess Skrypt;
    // Error output joins the normal output, so the message below holds whatever the script
    // printed.
    Skrypt.setProcessChannelMode(QProcess::MergedChannels);
    Skrypt.start("/bin/sh", {PlikSerwerow("certyfikaty.sh"), FKatalog.path()});
    if (!Skrypt.waitForFinished(30000) || Skrypt.exitStatus() != QProcess::NormalExit ||
        Skrypt.exitCode() != 0)
        Blad("making the test certificates failed: " + QString::fromLocal8Bit(Skrypt.readAll()) +
             Skrypt.errorString());
}

const CertyfikatyTestowe& CertyfikatyTestowe::Wspolne()
{
    // Made at the first call and kept until the process ends, so the script runs once for all
    // servers. If the constructor throws, the next call tries again.
    static const CertyfikatyTestowe Certyfikaty;
    return Certyfikaty;
}

QString CertyfikatyTestowe::PlikCA() const
{
    return FKatalog.filePath("ca.pem");
}

QString CertyfikatyTestowe::Certyfikat(RodzajCertyfikatu Rodzaj) const
{
    return FKatalog.filePath(NazwaPliku(Rodzaj) + ".pem");
}

QString CertyfikatyTestowe::Klucz(RodzajCertyfikatu Rodzaj) const
{
    return FKatalog.filePath(NazwaPliku(Rodzaj) + ".key");
}

// ---------------------------------------------------------------------------

QList<QByteArray> ZadanieHttp::Naglowki(const QByteArray& Nazwa) const
{
    QList<QByteArray> Wartosci;
    const QList<QByteArray> Wiersze = Glowa.split('\n');
    for (qsizetype i = 1; i < Wiersze.size(); ++i) {
        const QByteArray& Wiersz = Wiersze[i];
        const qsizetype Dwukropek = Wiersz.indexOf(':');
        if (Dwukropek > 0 && Wiersz.left(Dwukropek).trimmed().compare(Nazwa, Qt::CaseInsensitive) == 0)
            Wartosci.append(Wiersz.mid(Dwukropek + 1).trimmed());
    }
    return Wartosci;
}

std::optional<QByteArray> ZadanieHttp::Naglowek(const QByteArray& Nazwa) const
{
    // An absent header gives nullopt and a header without a value gives an empty array, so a test
    // can tell the two apart.
    const QList<QByteArray> Wartosci = Naglowki(Nazwa);
    if (Wartosci.isEmpty())
        return std::nullopt;
    return Wartosci.first();
}

// Reads the user out of the last NTLM message, the one with type 3, which the client sends in
// Proxy-Authorization. Another scheme, another message type or a message too short gives an empty
// result.
QByteArray WpisSquid::UzytkownikNtlm() const
{
    if (!ProxyAuthorization.startsWith("NTLM "))
        return {};
    const QByteArray Wiadomosc = QByteArray::fromBase64(ProxyAuthorization.mid(5));
    // The fixed part read below ends at 64: the flags are the four bytes from 60. Checking the
    // size first keeps these reads inside the message.
    constexpr qsizetype Naglowek = 64;
    if (Wiadomosc.size() < Naglowek || !Wiadomosc.startsWith(QByteArrayLiteral("NTLMSSP\0")) ||
        Wiadomosc[8] != 3)
        return {};
    // Numbers are little-endian, so the loop goes from the last byte to the first: bytes 05 01
    // give 1, then 1 * 256 + 5 = 261.
    auto Liczba = [&](qsizetype Pozycja, int Bajty) {
        quint32 Wynik = 0;
        for (int i = Bajty - 1; i >= 0; --i)
            Wynik = (Wynik << 8) | static_cast<quint8>(Wiadomosc[Pozycja + i]);
        return Wynik;
    };
    const bool Unicode = (Liczba(60, 4) & 1) != 0;
    // A field descriptor holds the length in two bytes and, four bytes from its start, the offset
    // of the text in the message.
    auto Pole = [&](qsizetype Pozycja) {
        const quint32 Dlugosc = Liczba(Pozycja, 2);
        const quint32 Przesuniecie = Liczba(Pozycja + 4, 4);
        // The offset is compared first so that the subtraction cannot go below zero. In a message
        // of 100 bytes, offset 90 with length 20 fails, as 20 is more than the 10 left.
        if (Przesuniecie > static_cast<quint32>(Wiadomosc.size()) ||
            Dlugosc > Wiadomosc.size() - Przesuniecie)
            return QByteArray();
        const QByteArray Surowe = Wiadomosc.mid(Przesuniecie, Dlugosc);
        if (!Unicode)
            return Surowe;
        // The text is UTF-16, two bytes a unit, hence the halved size.
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(Surowe.constData()), Surowe.size() / 2)
            .toUtf8();
    };
    const QByteArray Domena = Pole(28);
    const QByteArray Uzytkownik = Pole(36);
    return Domena.isEmpty() ? Uzytkownik : Domena + '\\' + Uzytkownik;
}

// ---------------------------------------------------------------------------

ProcesSerwera::ProcesSerwera()
{
    if (!FKatalog.isValid())
        Blad("cannot create a temporary folder: " + FKatalog.errorString());
}

// Runs before the members are destroyed, so the process has stopped by the time its temporary
// folder goes. It also covers a server whose own constructor throws after Uruchom, since the base
// part is already complete.
ProcesSerwera::~ProcesSerwera()
{
    Zatrzymaj();
}

void ProcesSerwera::Uruchom(const QString& Nazwa, const QString& Program, const QStringList& Argumenty)
{
    // Ends an earlier process first, which lets the proxies call Uruchom again in their retry
    // loops.
    Zatrzymaj();
    FNazwa = Nazwa;
    FProces = std::make_unique<QProcess>();
    FProces->setProgram(Program);
    FProces->setArguments(Argumenty);
    FProces->setWorkingDirectory(Katalog());
    FProces->setStandardInputFile(QProcess::nullDevice());
    // Appends, so the output of a failed attempt stays in the file and shows up in a later error
    // message.
    FProces->setStandardOutputFile(FKatalog.filePath("wyjscie.log"), QIODevice::Append);
    FProces->setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment Srodowisko = QProcessEnvironment::systemEnvironment();
    Srodowisko.insert("PYTHONDONTWRITEBYTECODE", "1");
    FProces->setProcessEnvironment(Srodowisko);
    // The function runs in the child between fork and exec, so it may use plain system calls but
    // must not allocate or touch Qt objects.
    FProces->setChildProcessModifier([] {
        // Own process group, so helpers the server forks stop with it; and no
        // server outlives a test process that crashed.
        setpgid(0, 0);
        // Linux ties this signal to the thread that started the child, not to the whole process: a
        // server started from a short-lived thread dies with that thread.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
    });
    FProces->start();
    if (!FProces->waitForStarted(CzasStartuMs))
        Blad(QStringLiteral("%1 (%2) did not start: %3").arg(Nazwa, Program, FProces->errorString()));
}

void ProcesSerwera::Zatrzymaj()
{
    if (!FProces)
        return;
    // Taken before the waits, since QProcess reports 0 once the process has ended, while the last
    // kill below still needs the number.
    const qint64 Pid = FProces->processId();
    if (FProces->state() != QProcess::NotRunning && Pid > 0) {
        // A negative number addresses the whole group made in Uruchom. The test for Pid > 0
        // matters: kill with 0 would signal the group of the test itself.
        kill(static_cast<pid_t>(-Pid), SIGTERM);
        // SIGTERM gets five seconds to work, then SIGKILL follows with a second wait, so the
        // process is collected before the object is dropped.
        if (!FProces->waitForFinished(CzasZatrzymaniaMs)) {
            kill(static_cast<pid_t>(-Pid), SIGKILL);
            FProces->waitForFinished(CzasZatrzymaniaMs);
        }
    }
    // Helpers of the group that ignored SIGTERM.
    if (Pid > 0)
        kill(static_cast<pid_t>(-Pid), SIGKILL);
    FProces.reset();
}

QString ProcesSerwera::Wyjscie() const
{
    return QString::fromLocal8Bit(CzytajPlik(FKatalog.filePath("wyjscie.log")));
}

// Polls by connecting every 50 ms, for servers that are told their port. Each successful probe is
// a real connection that the server may log.
void ProcesSerwera::CzekajNaPort(quint16 Port)
{
    const QDeadlineTimer Termin(CzasStartuMs);
    while (!Termin.hasExpired()) {
        if (FProces->state() == QProcess::NotRunning)
            Blad(QStringLiteral("%1 ended before it accepted connections on port %2:\n%3")
                     .arg(FNazwa)
                     .arg(Port)
                     .arg(Wyjscie()));
        if (PrzyjmujePolaczenia(Port))
            return;
        QThread::msleep(50);
    }
    Blad(QStringLiteral("%1 did not accept connections on port %2 within %3 ms:\n%4")
             .arg(FNazwa)
             .arg(Port)
             .arg(CzasStartuMs)
             .arg(Wyjscie()));
}

// For servers that choose their own port and print it as "PORT n". The first such line in the
// output counts, and the output file is appended to, so this suits one start per object.
quint16 ProcesSerwera::CzekajNaWypisanyPort()
{
    const QDeadlineTimer Termin(CzasStartuMs);
    while (!Termin.hasExpired()) {
        const QString Tekst = Wyjscie();
        const qsizetype Pozycja = Tekst.indexOf(QLatin1String("PORT "));
        const qsizetype Koniec = Tekst.indexOf('\n', Pozycja);
        // The newline must have arrived, or half a number could be taken for the port. For "PORT
        // 40123\n" the positions are 0 and 10, and the five characters from 5 are the number.
        if (Pozycja >= 0 && Koniec > Pozycja) {
            bool Liczba = false;
            const uint Port = Tekst.mid(Pozycja + 5, Koniec - Pozycja - 5).toUInt(&Liczba);
            if (Liczba && Port > 0 && Port <= 65535)
                return static_cast<quint16>(Port);
        }
        if (FProces->state() == QProcess::NotRunning)
            Blad(FNazwa + " ended before it printed its port:\n" + Tekst);
        QThread::msleep(20);
    }
    Blad(QStringLiteral("%1 printed no port within %2 ms:\n%3").arg(FNazwa).arg(CzasStartuMs).arg(Wyjscie()));
}

// ---------------------------------------------------------------------------

SerwerHttp::SerwerHttp() : SerwerHttp(std::nullopt) {}

// The plain constructor passes nullopt here. The certificates are requested in the TLS case alone,
// so a test with plain HTTP does not need openssl.
SerwerHttp::SerwerHttp(const std::optional<Tls>& p_Tls) : FTls(p_Tls.has_value())
{
    QStringList Argumenty{"-B", PlikSerwerow("origin.py"), "--folder", Katalog()};
    if (p_Tls) {
        const CertyfikatyTestowe& Certyfikaty = CertyfikatyTestowe::Wspolne();
        Argumenty << "--cert" << Certyfikaty.Certyfikat(p_Tls->Rodzaj) << "--key"
                  << Certyfikaty.Klucz(p_Tls->Rodzaj) << "--zerwij-uzgadnianie"
                  << QString::number(p_Tls->ZerwijUzgadnianie);
    }
    Uruchom(FTls ? "HTTPS origin" : "HTTP origin", ZnajdzProgram("python3", "python3"), Argumenty);
    // The server binds first and prints the port afterwards, so no other process can take it in
    // between and no retry is needed.
    FPort = CzekajNaWypisanyPort();
}

QString SerwerHttp::Host() const
{
    return QStringLiteral("127.0.0.1:%1").arg(Port());
}

QString SerwerHttp::Adres(const QString& Sciezka) const
{
    return (FTls ? QStringLiteral("https://") : QStringLiteral("http://")) + Host() + Sciezka;
}

// Turns the answer into one JSON route. Optional settings are written when they differ from their
// "not set" value, so the file names just what the test asked for.
void SerwerHttp::Ustaw(const QString& Sciezka, const OdpowiedzTestowa& Odpowiedz)
{
    QJsonObject Trasa{{"Status", Odpowiedz.Status}};
    if (!Odpowiedz.Powod.isEmpty())
        Trasa["Powod"] = QString::fromLatin1(Odpowiedz.Powod);
    // Base64, because JSON text cannot carry arbitrary bytes. A body that is given, even an empty
    // one, takes precedence over Rozmiar.
    if (Odpowiedz.Tresc)
        Trasa["Tresc"] = QString::fromLatin1(Odpowiedz.Tresc->toBase64());
    else if (Odpowiedz.Rozmiar >= 0)
        Trasa["Rozmiar"] = Odpowiedz.Rozmiar;
    if (!Odpowiedz.Naglowki.isEmpty()) {
        QJsonArray Naglowki;
        // Pairs in an array instead of an object keep the order of the headers and allow the same
        // name twice.
        for (const auto& [Nazwa, Wartosc] : Odpowiedz.Naglowki)
            Naglowki.append(QJsonArray{QString::fromLatin1(Nazwa), QString::fromLatin1(Wartosc)});
        Trasa["Naglowki"] = Naglowki;
    }
    if (Odpowiedz.OstatniaZmiana >= 0)
        Trasa["OstatniaZmiana"] = Odpowiedz.OstatniaZmiana;
    if (Odpowiedz.Gzip)
        Trasa["Gzip"] = true;
    if (Odpowiedz.ZwlokaPrzedNaglowkamiMs > 0)
        Trasa["ZwlokaPrzedNaglowkamiMs"] = Odpowiedz.ZwlokaPrzedNaglowkamiMs;
    // Zero is a valid position here, so -1 and not 0 means "not set". The delay and the break
    // describe what happens at that position and are written with it.
    if (Odpowiedz.PoBajtach >= 0) {
        Trasa["PoBajtach"] = Odpowiedz.PoBajtach;
        Trasa["ZwlokaWTresciMs"] = Odpowiedz.ZwlokaWTresciMs;
        Trasa["Zerwij"] = Odpowiedz.Zerwij;
    }
    if (Odpowiedz.BajtowNaSekunde > 0)
        Trasa["BajtowNaSekunde"] = Odpowiedz.BajtowNaSekunde;
    if (!Odpowiedz.Przekierowanie.isEmpty())
        Trasa["Przekierowanie"] = QString::fromLatin1(Odpowiedz.Przekierowanie);
    if (Odpowiedz.Porcjami)
        Trasa["Porcjami"] = true;
    if (Odpowiedz.BezKonca)
        Trasa["BezKonca"] = true;
    if (Odpowiedz.BombaGzipMiB > 0)
        Trasa["BombaGzipMiB"] = Odpowiedz.BombaGzipMiB;
    // Replaces an earlier answer for the same path and keeps the others; the file is then written
    // whole, with all routes.
    FOdpowiedzi[Sciezka] = Trasa;
    ZapiszPlik(QDir(Katalog()).filePath("trasy.json"),
               QJsonDocument(FOdpowiedzi).toJson(QJsonDocument::Compact));
}

void SerwerHttp::UsunOdpowiedzi()
{
    FOdpowiedzi = {};
    // An empty object, not a deleted file, so that there is still a table to read and it holds no
    // routes.
    ZapiszPlik(QDir(Katalog()).filePath("trasy.json"), "{}");
}

// Reads the whole log anew at each call, in the order of its lines. The head and the body are
// base64 there, so they return byte for byte.
QList<ZadanieHttp> SerwerHttp::Zadania() const
{
    QList<ZadanieHttp> Zadania;
    for (const QJsonObject& Wpis : CzytajDziennikJson(QDir(Katalog()).filePath("zadania.jsonl"))) {
        ZadanieHttp Zadanie;
        Zadanie.Metoda = Wpis["Metoda"].toString().toLatin1();
        Zadanie.Sciezka = Wpis["Sciezka"].toString().toLatin1();
        Zadanie.Wersja = Wpis["Wersja"].toString().toLatin1();
        Zadanie.Glowa = QByteArray::fromBase64(Wpis["Glowa"].toString().toLatin1());
        Zadanie.Tresc = QByteArray::fromBase64(Wpis["Tresc"].toString().toLatin1());
        Zadanie.DlugoscTresci = Wpis["DlugoscTresci"].toInteger();
        Zadanie.Tls = Wpis["Tls"].toBool();
        Zadania.append(Zadanie);
    }
    return Zadania;
}

void SerwerHttp::WyczyscZadania()
{
    // Truncates instead of deleting: a process that has the file open goes on with the same file.
    QFile(QDir(Katalog()).filePath("zadania.jsonl")).resize(0);
}

// ---------------------------------------------------------------------------

SerwerHttps::SerwerHttps(RodzajCertyfikatu Rodzaj, int ZerwijUzgadnianie)
    : SerwerHttp(Tls{Rodzaj, ZerwijUzgadnianie})
{}

QString SerwerHttps::PlikCA() const
{
    return CertyfikatyTestowe::Wspolne().PlikCA();
}

// One entry for each line of the handshake log, with the listed versions as numbers and a mark for
// a broken handshake.
QList<UzgadnianieTls> SerwerHttps::Uzgadnianie() const
{
    QList<UzgadnianieTls> Lista;
    for (const QJsonObject& Wpis : CzytajDziennikJson(QDir(Katalog()).filePath("uzgadnianie.jsonl"))) {
        UzgadnianieTls Uzgadnianie;
        for (const QJsonValue& Wersja : Wpis["Wersje"].toArray())
            Uzgadnianie.Wersje.append(Wersja.toInt());
        Uzgadnianie.Zerwane = Wpis["Zerwane"].toBool();
        Lista.append(Uzgadnianie);
    }
    return Lista;
}

// ---------------------------------------------------------------------------

FrontTls::FrontTls(quint16 PortCelu, RodzajCertyfikatu Rodzaj)
{
    // The front gets its own certificate and the port of the target behind it; like the HTTP
    // origin, it prints the port it has chosen.
    const CertyfikatyTestowe& Certyfikaty = CertyfikatyTestowe::Wspolne();
    Uruchom("TLS front", ZnajdzProgram("python3", "python3"),
            {"-B", PlikSerwerow("front_tls.py"), "--folder", Katalog(), "--cert",
             Certyfikaty.Certyfikat(Rodzaj), "--key", Certyfikaty.Klucz(Rodzaj), "--cel",
             QString::number(PortCelu)});
    FPort = CzekajNaWypisanyPort();
}

QStringList FrontTls::Polaczenia() const
{
    const QString Tresc = QString::fromLatin1(CzytajPlik(QDir(Katalog()).filePath("polaczenia.log")));
    // Without SkipEmptyParts the newline at the end would add an empty entry and spoil a count of
    // connections.
    return Tresc.split(u'\n', Qt::SkipEmptyParts);
}

// ---------------------------------------------------------------------------

ProxySquid::ProxySquid(LogowanieProxy Logowanie, const QString& Uzytkownik, const QString& Haslo)
{
    const QString Squid = ZnajdzProgram("squid", "squid");
    const QDir Folder(Katalog());
    QString Pomocnik;
    QString Schemat;
    if (Logowanie == LogowanieProxy::Basic) {
        // The password file has the form "user:hash", one user a line, so a colon or a newline in
        // the name would change its meaning.
        if (Uzytkownik.isEmpty() || Uzytkownik.contains(':') || Uzytkownik.contains('\n'))
            Blad("a Basic proxy user must be a non-empty name without ':'");
        // The hash comes through standard input: no password on a command line.
        QProcess Openssl;
        Openssl.start(ZnajdzProgram("openssl", "openssl"), {"passwd", "-apr1", "-stdin"});
        // openssl reads passwords line by line, hence the newline; closing the channel afterwards
        // tells it that there are no more.
        Openssl.write(Haslo.toUtf8() + '\n');
        Openssl.closeWriteChannel();
        if (!Openssl.waitForFinished(10000) || Openssl.exitCode() != 0)
            Blad("openssl passwd failed: " + QString::fromLocal8Bit(Openssl.readAllStandardError()));
        ZapiszPlik(Folder.filePath("hasla"),
                   Uzytkownik.toUtf8() + ':' + Openssl.readAllStandardOutput().trimmed() + '\n');
        Pomocnik = ZnajdzPomocnikaSquid("basic_ncsa_auth") + ' ' + Folder.filePath("hasla");
        Schemat = "basic";
    } else {
        // On this path the user and password arguments are not used and no password file is
        // written.
        Pomocnik = ZnajdzPomocnikaSquid("ntlm_fake_auth");
        Schemat = "ntlm";
    }
    // WolnyPort gives up its port before squid binds it, so a start may fail through no fault of
    // the test. Each attempt takes a new port and writes the configuration again, as the port is
    // part of it.
    for (int Proba = 1;; ++Proba) {
        FPort = WolnyPort();
        WypelnijSzablon("squid.conf.in", Folder.filePath("squid.conf"),
                        {{"PORT", QString::number(FPort)},
                         {"KATALOG", Katalog()},
                         {"LOGOWANIE", "auth_param " + Schemat + " program " + Pomocnik},
                         {"SCHEMAT", Schemat}});
        // Needed in each attempt and after the files are written: the new squid.conf belongs to
        // the test's user until it is handed over.
        UdostepnijDlaSquid(Katalog());
        // -N: stay in the foreground, so the process id is squid's own; -n: a
        // service name of its own, so two squids in one test do not meet.
        Uruchom("squid", Squid,
                {"-N", "-f", Folder.filePath("squid.conf"), "-n", QStringLiteral("kwtest%1").arg(FPort)});
        // Only the wait for the port is retried. A failure of Uruchom itself leaves the loop at
        // once, as another port would not help.
        try {
            CzekajNaPort(FPort);
            return;
        } catch (const std::runtime_error& Wyjatek) {
            // squid writes its reasons to cache.log and not to the captured output, so the last
            // error adds that file.
            if (Proba == ProbyStartu)
                Blad(QString::fromStdString(Wyjatek.what()) + "\ncache.log:\n" +
                     QString::fromLocal8Bit(CzytajPlik(Folder.filePath("cache.log"))));
        }
    }
}

// The log may lag behind the client's answer, so this waits up to five seconds for the number of
// entries asked for. It returns what there is when the time runs out, so the caller still has to
// check the size.
QList<WpisSquid> ProxySquid::Dziennik(qsizetype Najmniej) const
{
    const QDeadlineTimer Termin(CzasZatrzymaniaMs);
    QList<WpisSquid> Wpisy = CzytajDziennik();
    while (Wpisy.size() < Najmniej && !Termin.hasExpired()) {
        QThread::msleep(20);
        Wpisy = CzytajDziennik();
    }
    return Wpisy;
}

QList<WpisSquid> ProxySquid::CzytajDziennik() const
{
    QList<WpisSquid> Wpisy;
    const QByteArray Tresc = CzytajPlik(QDir(Katalog()).filePath("access.log"));
    for (const QByteArray& Wiersz : Tresc.split('\n')) {
        // "method URL status user Proxy-Authorization", "-" for an empty field;
        // the last field keeps its inner space ("Basic abc=").
        const QList<QByteArray> Pola = Wiersz.split(' ');
        // "error:..." marks a connection that sent no request, such as the start-up probe.
        if (Pola.size() < 5 || Pola[1].startsWith("error:"))
            continue;
        auto Pole = [](const QByteArray& Tekst) { return Tekst == "-" ? QByteArray() : Tekst; };
        WpisSquid Wpis;
        Wpis.Metoda = Pola[0];
        Wpis.Adres = Pola[1];
        Wpis.Status = Pola[2].toInt();
        Wpis.Uzytkownik = Pole(Pola[3]);
        // Joins the fields from the fifth on again: "GET url 200 ala Basic abc=" splits into six
        // parts, and the last two return as "Basic abc=".
        Wpis.ProxyAuthorization = Pole(Pola.mid(4).join(' '));
        Wpisy.append(Wpis);
    }
    return Wpisy;
}

// ---------------------------------------------------------------------------

ProxyDante::ProxyDante()
{
    const QString Dante = ZnajdzProgram("danted", "dante-server");
    const QDir Folder(Katalog());
    // Changing users needs root; an ordinary user runs it as itself.
    const QString Uzytkownicy =
        geteuid() == 0 ? QStringLiteral("user.privileged: root\nuser.unprivileged: nobody") : QString();
    // The same retry as in ProxySquid: a new port, a new configuration, and Uruchom stopping the
    // process of the attempt before.
    for (int Proba = 1;; ++Proba) {
        FPort = WolnyPort();
        WypelnijSzablon(
            "danted.conf.in", Folder.filePath("danted.conf"),
            {{"PORT", QString::number(FPort)}, {"KATALOG", Katalog()}, {"UZYTKOWNICY", Uzytkownicy}});
        // The pid file goes to the server's own folder, so several instances do not share one.
        Uruchom("dante", Dante, {"-f", Folder.filePath("danted.conf"), "-p", Folder.filePath("danted.pid")});
        try {
            CzekajNaPort(FPort);
            return;
        } catch (const std::runtime_error& Wyjatek) {
            // As with squid, the reason is in a log file of its own, which the final message
            // includes.
            if (Proba == ProbyStartu)
                Blad(QString::fromStdString(Wyjatek.what()) + "\ndanted.log:\n" +
                     QString::fromLocal8Bit(CzytajPlik(Folder.filePath("danted.log"))));
        }
    }
}

QString ProxyDante::Dziennik() const
{
    return QString::fromLocal8Bit(CzytajPlik(QDir(Katalog()).filePath("danted.log")));
}

// ---------------------------------------------------------------------------

ProxyMicrosocks::ProxyMicrosocks(const QString& Uzytkownik, const QString& Haslo)
{
    const QString Microsocks = ZnajdzProgram("microsocks", "microsocks");
    // The port is an argument here, so a retry needs no configuration file.
    for (int Proba = 1;; ++Proba) {
        FPort = WolnyPort();
        // microsocks takes its login only as arguments; this is a throw-away test pair.
        Uruchom("microsocks", Microsocks,
                {"-i", "127.0.0.1", "-p", QString::number(FPort), "-u", Uzytkownik, "-P", Haslo});
        try {
            CzekajNaPort(FPort);
            return;
        } catch (const std::runtime_error&) {
            // Rethrown as it is, because the message of CzekajNaPort already contains the captured
            // output, and that is the one log read for microsocks.
            if (Proba == ProbyStartu)
                throw;
        }
    }
}

// There is no separate log file, so this is the captured output of all start attempts together.
QString ProxyMicrosocks::Dziennik() const
{
    return Wyjscie();
}

} // namespace kw::testy
