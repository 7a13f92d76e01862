// Reports that need no window of the program: the start-up error and the
// system log (syslog stands in for the event log).
#include "KWFunkcje/Srodowisko.h"
#include "KWFunkcje/Srodowisko/StanSrodowiska.h"

#include "KWFunkcje/KWMessageForm.h"
#include "platforma/KWStringList.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>
#include <mutex>
#include <syslog.h>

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
    // openlog keeps the pointer: the identity must outlive the call, and two
    // threads must not swap it under each other's message.
    static std::mutex blokada;
    static QByteArray tozsamosc;
    const std::lock_guard lock(blokada);
    tozsamosc = zrodlo.toUtf8();
    ::openlog(tozsamosc.constData(), LOG_PID, LOG_USER);
    ::syslog(PriorytetSyslog(p_Typ), "%s", tekst.constData());
    ::closelog();
    return true;
}

void ReportStartupError(const QString& p_Tekst)
{
    if (ServiceMode()) {
        ReportToEventLog(p_Tekst, EVENTLOG_ERROR_TYPE);
        // A service manager keeps standard error in its journal.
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
