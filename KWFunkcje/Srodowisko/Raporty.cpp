// Reports that need no window of the program: the start-up error and the
// system log (syslog stands in for the event log).
#include "KWFunkcje/Srodowisko.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QThread>

#include <cstdio>
#include <syslog.h>

namespace kw {

namespace {

// Messages keep CR line breaks; a terminal and syslog want LF.
QByteArray DoKonsoli(const QString& p_Tekst)
{
    QString tekst = p_Tekst;
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    tekst.replace(u'\r', u'\n');
    return tekst.toUtf8();
}

bool WatekGlowny()
{
    const QCoreApplication* aplikacja = QCoreApplication::instance();
    return aplikacja != nullptr && QThread::currentThread() == aplikacja->thread();
}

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
    QByteArray tekst = DoKonsoli(p_Tekst);
    if (p_Kategoria != 0 || p_IdZdarzenia != 0)
        tekst += QStringLiteral(" [cat=%1, id=%2]").arg(p_Kategoria).arg(p_IdZdarzenia).toUtf8();
    // openlog keeps the pointer: the identity must outlive the call.
    static QByteArray tozsamosc;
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
        std::fprintf(stderr, "%s\n", DoKonsoli(p_Tekst).constData());
        return;
    }
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        std::fprintf(stdout, "%s\n", DoKonsoli(p_Tekst).constData());
        std::fflush(stdout);
        return;
    }
    if (PlatformaBezEkranu() || !WatekGlowny()) {
        std::fprintf(stderr, "%s\n", DoKonsoli(p_Tekst).constData());
        return;
    }
    QMessageBox::critical(nullptr, QStringLiteral("Błąd"), QString::fromUtf8(DoKonsoli(p_Tekst)));
}

} // namespace kw
