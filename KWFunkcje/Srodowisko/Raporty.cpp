// Reports that need no window of the program: the start-up error and the
// system log (syslog stands in for the event log).
#include "KWFunkcje/Srodowisko.h"
#include "KWFunkcje/Srodowisko/StanSrodowiska.h"

#include "KWFunkcje/KWMessageForm.h"
#include "platforma/KWStringList.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <mutex>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <syslog.h>
#include <unistd.h>

namespace kw {

namespace {

// Nobody can close a message box on these platforms: it would block for ever.
bool PlatformaBezEkranu()
{
    const QString platforma = QGuiApplication::platformName();
    return platforma == QLatin1String("offscreen") || platforma == QLatin1String("minimal");
}

int PriorytetSyslog(quint16 p_Typ)
{
    switch (p_Typ) {
    case EVENTLOG_ERROR_TYPE:
        return LOG_ERR;
    case EVENTLOG_WARNING_TYPE:
        return LOG_WARNING;
    case EVENTLOG_AUDIT_SUCCESS:
    case EVENTLOG_AUDIT_FAILURE:
        return LOG_NOTICE;
    default:
        return LOG_INFO;
    }
}

constexpr int LimitWysylaniaS = 2;

std::mutex& BlokadaGniazda()
{
    static std::mutex blokada;
    return blokada;
}

// Under BlokadaGniazda().
QString& GniazdoDziennika()
{
    static QString sciezka = QStringLiteral("/dev/log");
    return sciezka;
}

// "Mmm dd hh:mm:ss" in the C locale, as syslog daemons expect.
QByteArray ZnacznikCzasuSyslog()
{
    const std::time_t teraz = std::time(nullptr);
    std::tm czas{};
    ::localtime_r(&teraz, &czas);
    static const char* const Miesiace[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char bufor[32];
    std::snprintf(bufor, sizeof bufor, "%s %2d %02d:%02d:%02d", Miesiace[czas.tm_mon], czas.tm_mday,
                  czas.tm_hour, czas.tm_min, czas.tm_sec);
    return QByteArray(bufor);
}

// One message to the log socket, as the C library's syslog() sends it: a
// datagram, or a NUL-ended record where the daemon listens on a stream. A busy
// daemon is waited for a moment, a stuck one never for long.
bool WyslijDoDziennika(const QByteArray& p_Wiadomosc)
{
    QByteArray sciezka;
    {
        const std::lock_guard blokada(BlokadaGniazda());
        sciezka = QFile::encodeName(GniazdoDziennika());
    }
    sockaddr_un adres{};
    adres.sun_family = AF_UNIX;
    if (sciezka.size() >= qsizetype(sizeof adres.sun_path))
        return false;
    std::memcpy(adres.sun_path, sciezka.constData(), static_cast<size_t>(sciezka.size()));
    for (const int rodzaj : {SOCK_DGRAM, SOCK_STREAM}) {
        const int gniazdo = ::socket(AF_UNIX, rodzaj | SOCK_CLOEXEC, 0);
        if (gniazdo < 0)
            return false;
        const timeval limit{LimitWysylaniaS, 0};
        ::setsockopt(gniazdo, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
        const bool polaczone =
            ::connect(gniazdo, reinterpret_cast<const sockaddr*>(&adres), sizeof adres) == 0;
        const int blad = errno;
        bool wyslano = false;
        if (polaczone) {
            const QByteArray dane = rodzaj == SOCK_STREAM ? p_Wiadomosc + '\0' : p_Wiadomosc;
            wyslano = ::send(gniazdo, dane.constData(), static_cast<size_t>(dane.size()), MSG_NOSIGNAL) ==
                      ssize_t(dane.size());
        }
        ::close(gniazdo);
        if (polaczone || blad != EPROTOTYPE)
            return wyslano;
    }
    return false;
}

} // namespace

bool ReportToEventLog(const QString& p_Tekst, quint16 p_Typ, const QString& p_Zrodlo, const QString& p_Serwer,
                      quint16 p_Kategoria, quint32 p_IdZdarzenia)
{
    if (!p_Serwer.isEmpty())
        return false;
    QString zrodlo = p_Zrodlo;
    if (zrodlo.isEmpty()) {
        const QStringList argumenty = QCoreApplication::arguments();
        zrodlo = argumenty.isEmpty() ? ProductName() : QFileInfo(argumenty.first()).fileName();
    }
    // Messages keep CR line breaks; syslog wants LF.
    QByteArray tekst = ZLamaniamiLF(p_Tekst).toUtf8();
    if (p_Kategoria != 0 || p_IdZdarzenia != 0)
        tekst += QStringLiteral(" [cat=%1, id=%2]").arg(p_Kategoria).arg(p_IdZdarzenia).toUtf8();
    // The identity travels in each message: no process-wide openlog() state
    // that two threads could swap under each other's message.
    const QByteArray wiadomosc = '<' + QByteArray::number(LOG_USER | PriorytetSyslog(p_Typ)) + '>' +
                                 ZnacznikCzasuSyslog() + ' ' + zrodlo.toUtf8() + '[' +
                                 QByteArray::number(::getpid()) + "]: " + tekst;
    return WyslijDoDziennika(wiadomosc);
}

void UstawGniazdoDziennikaSystemowego(const QString& p_Sciezka)
{
    const std::lock_guard blokada(BlokadaGniazda());
    GniazdoDziennika() = p_Sciezka.isEmpty() ? QStringLiteral("/dev/log") : p_Sciezka;
}

void ReportStartupError(const QString& p_Tekst)
{
    if (ServiceMode()) {
        // A service manager keeps standard error in its journal: the text is
        // not lost when the log refuses it.
        static_cast<void>(ReportToEventLog(p_Tekst, EVENTLOG_ERROR_TYPE));
        WypiszNaKonsole(stderr, p_Tekst);
        return;
    }
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        WypiszNaKonsole(stdout, p_Tekst);
        return;
    }
    if (PlatformaBezEkranu() || !CzyWatekGlowny()) {
        WypiszNaKonsole(stderr, p_Tekst);
        return;
    }
    srodowisko::OknoBleduStartu(p_Tekst)->exec();
}

void WypiszNaKonsole(std::FILE* p_Strumien, const QString& p_Tekst)
{
    const QByteArray bajty = ZLamaniamiLF(p_Tekst).toUtf8() + '\n';
    std::fwrite(bajty.constData(), 1, static_cast<size_t>(bajty.size()), p_Strumien);
    std::fflush(p_Strumien);
}

namespace srodowisko {

std::unique_ptr<TKWMessageForm> OknoBleduStartu(const QString& p_Tekst)
{
    // The library's box: a path or a system message in the text is never read
    // as markup, and CR breaks the line.
    return std::make_unique<TKWMessageForm>(p_Tekst, TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
}

} // namespace srodowisko

} // namespace kw
