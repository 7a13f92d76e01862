/*
 * Sorts link targets by their prefix and carries a mail link from its text to a command line and
 * back to a result. RozbierzMailto splits the target, SprawdzZalaczniki tests the files before the
 * composer starts, ArgumentyPoczty builds its arguments, and WynikPoczty turns the exit code into
 * a number that TekstBleduMAPI puts into words. The program name is the one piece of shared state
 * and has its own lock.
 */
#include "KWKontrolki/OknoPokazPodpowiedz/LinkiPodpowiedzi.h"

#include <QFileInfo>
#include <QMutex>

namespace kw {

namespace {

QMutex& BlokadaProgramu()
{
    static QMutex blokada;
    return blokada;
}

// Hands out a bare reference, so callers hold BlokadaProgramu() while they use it.
QString& Program()
{
    static QString program = QStringLiteral("xdg-email");
    return program;
}

} // namespace

TRodzajLinku RodzajLinku(const QString& p_Cel)
{
    const QString prefiks = p_Cel.section(u':', 0, 0).trimmed().toLower();
    if (prefiks == QLatin1String("http") || prefiks == QLatin1String("https"))
        return TRodzajLinku::rlWww;
    if (prefiks == QLatin1String("ftp"))
        return TRodzajLinku::rlFtp;
    if (prefiks == QLatin1String("mailto"))
        return TRodzajLinku::rlPoczta;
    if (prefiks == QLatin1String("cenwiad"))
        return TRodzajLinku::rlCentrumWiadomosci;
    if (prefiks == QLatin1String("proc"))
        return TRodzajLinku::rlProcedura;
    return TRodzajLinku::rlInny;
}

QString ResztaLinku(const QString& p_Cel)
{
    // Splits at the first colon, so later ones stay in the rest: "proc:a:b" gives "a:b".
    const qsizetype dwukropek = p_Cel.indexOf(u':');
    return dwukropek < 0 ? QString() : p_Cel.mid(dwukropek + 1);
}

TDanePoczty RozbierzMailto(const QString& p_Cel)
{
    const QStringList czesci = ResztaLinku(p_Cel).split(u'|');
    TDanePoczty dane;
    // value() gives an empty string for a part that is not there, so a short target is valid.
    // "mailto:adres|Temat||plik.txt" gives an empty body and one attachment.
    dane.Adres = czesci.value(0).trimmed();
    dane.Temat = czesci.value(1);
    dane.Tresc = czesci.value(2);
    for (qsizetype i = 3; i < czesci.size(); ++i)
        if (!czesci[i].trimmed().isEmpty())
            dane.Zalaczniki.append(czesci[i]);
    return dane;
}

QString TekstBleduMAPI(int p_Wynik)
{
    switch (p_Wynik) {
    case 0:
        return QStringLiteral("The call succeeded and the message was sent.");
    case 1:
        return QStringLiteral("The user canceled one of the dialog boxes.\rNo message was sent.");
    case 2:
        return QStringLiteral("One or more unspecified errors occurred.\rNo message was sent.");
    case 3:
        return QStringLiteral("There was no default logon,\rand the user failed to log on successfully when "
                              "the logon dialog box was displayed.\rNo message was sent.");
    case 5:
        return QStringLiteral("There was insufficient memory to proceed.\rNo message was sent.");
    case 9:
        return QStringLiteral("There were too many file attachments.\rNo message was sent.");
    case 10:
        return QStringLiteral("There were too many recipients.\rNo message was sent.");
    case 11:
        return QStringLiteral("The specified attachment was not found.\rNo message was sent.");
    case 12:
        return QStringLiteral("The specified attachment could not be opened.\rNo message was sent.");
    case 14:
        return QStringLiteral("A recipient did not appear in the address list.\rNo message was sent.");
    case 15:
        return QStringLiteral(
            "The type of a recipient was not MAPI_TO, MAPI_CC, or MAPI_BCC.\rNo message was sent.");
    case 18:
        return QStringLiteral("The text in the message was too large.\rNo message was sent.");
    case 21:
        return QStringLiteral("A recipient matched more than one of the recipient descriptor structures and "
                              "MAPI_DIALOG was not set.\rNo message was sent.");
    case 25:
        return QStringLiteral("One or more recipients were invalid or did not resolve to any address.");
    default:
        // A number without a text of its own is put into the message, so 7 gives "Nieznany błąd
        // MAPI: 7".
        return QStringLiteral("Nieznany błąd MAPI: %1").arg(p_Wynik);
    }
}

QStringList ArgumentyPoczty(const TDanePoczty& p_Dane)
{
    // An empty field leaves out its option altogether. Each value is a list element of its own, so
    // spaces and quotes in it need no escaping.
    QStringList argumenty{QStringLiteral("--utf8")};
    if (!p_Dane.Temat.isEmpty())
        argumenty << QStringLiteral("--subject") << p_Dane.Temat;
    // Hint texts break lines with "\r", while the composer gets "\n".
    if (!p_Dane.Tresc.isEmpty())
        argumenty << QStringLiteral("--body") << QString(p_Dane.Tresc).replace(u'\r', u'\n');
    // Absolute paths do not depend on the directory the composer runs in.
    for (const QString& zalacznik : p_Dane.Zalaczniki)
        argumenty << QStringLiteral("--attach") << QFileInfo(zalacznik).absoluteFilePath();
    if (!p_Dane.Adres.isEmpty())
        argumenty << p_Dane.Adres;
    return argumenty;
}

int WynikPoczty(int p_KodWyjscia)
{
    // xdg-email: 0 success, 2 a file does not exist, 5 no permission; the rest
    // (bad syntax, a failed tool, no tool found) is an unspecified error.
    switch (p_KodWyjscia) {
    case 0:
        return MapiSukces;
    case 2:
        return MapiBrakZalacznika;
    case 5:
        return MapiZalacznikNieOtwarty;
    default:
        return MapiBlad;
    }
}

int SprawdzZalaczniki(const QStringList& p_Zalaczniki)
{
    // The first bad attachment decides the result, and an empty list succeeds. A directory counts
    // as a missing file.
    for (const QString& zalacznik : p_Zalaczniki) {
        const QFileInfo plik(zalacznik);
        if (!plik.exists() || !plik.isFile())
            return MapiBrakZalacznika;
        if (!plik.isReadable())
            return MapiZalacznikNieOtwarty;
    }
    return MapiSukces;
}

QString ProgramPoczty()
{
    QMutexLocker blokada(&BlokadaProgramu());
    // The copy is made while the lock is held, so a later change of the name does not affect the
    // caller.
    return Program();
}

void UstawProgramPoczty(const QString& p_Program)
{
    QMutexLocker blokada(&BlokadaProgramu());
    Program() = p_Program;
}

} // namespace kw
