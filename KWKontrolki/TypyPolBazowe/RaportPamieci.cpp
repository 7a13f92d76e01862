/*
 * Switches on tracing of model objects when a settings file asks for it, and at the end reports
 * the roots still alive and the errors recorded. One tracer serves the process: initialisation
 * creates it and hands the model a raw pointer, finalisation withdraws that pointer, writes the
 * report file and logs a summary. The decision to write, the file and the summary all use the same
 * filtered list of roots, so their counts agree as long as the tracer's contents stay the same.
 */
#include "KWKontrolki/TypyPolBazowe/RaportPamieci.h"

#include "KWFunkcje/Srodowisko.h"
#include "KWKontrolki/TypyPolBazowe/JadroKlas.h"
#include "KWKontrolki/TypyPolBazowe/KomunikatyModelu.h"
#include "KWKontrolki/TypyPolBazowe/OpisKlasy.h"
#include "KWKontrolki/TypyPolBazowe/RegulyTekstowe.h"
#include "platforma/PlikIni.h"
#include "platforma/PlikZwykly.h"
#include "platforma/TekstWyjatku.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace kw {

namespace M = KomunikatyModelu;

namespace {

// Returns a reference so that callers can test, fill and empty the one owner. An empty pointer
// means tracing is off.
std::unique_ptr<TKWOKMemTracer>& Sledzenie()
{
    static std::unique_ptr<TKWOKMemTracer> sledzenie;
    return sledzenie;
}

// The roots listed in the error log; the report file lists them all.
constexpr qsizetype MaksKorzeniWDzienniku = 20;

QString ZmienRozszerzenie(const QString& p_Sciezka, const QString& p_Rozszerzenie)
{
    // A dot counts only after the last slash: "/a.d/prog" becomes "/a.d/prog.ini", not "/a.ini".
    // With neither character both positions are -1 and the extension is simply appended.
    const qsizetype ukosnik = p_Sciezka.lastIndexOf(u'/');
    const qsizetype kropka = p_Sciezka.lastIndexOf(u'.');
    return (kropka > ukosnik ? p_Sciezka.left(kropka) : p_Sciezka) + p_Rozszerzenie;
}

// The registry is made once and never freed; neither are its descriptions.
bool ZyjeZProcesem(const TObiektBazowy& p_Obiekt)
{
    return p_Obiekt.Jest<TJadroKlas>() || p_Obiekt.Jest<TOpisKlasy>();
}

QString Adres(const void* p_Obiekt)
{
    return QStringLiteral("0x") + QString::number(reinterpret_cast<quintptr>(p_Obiekt), 16).toUpper();
}

// For a damaged root only the class and the address recorded by the tracer are used; the object
// itself is not called, as its contents cannot be relied on.
QString OpisKorzenia(const TKWOKMemTracer::TKorzen& p_Korzen)
{
    QString opis = p_Korzen.Klasa->ClassName() + QLatin1Char(' ') + Adres(p_Korzen.Obiekt);
    if (p_Korzen.Uszkodzony)
        return opis + QString::fromUtf8(M::RaportUszkodzony);
    return opis + QString::fromUtf8(M::RaportRozmiar).arg(p_Korzen.Obiekt->ZajmowanaPamiec());
}

bool ZapiszWszystko(int p_Uchwyt, const QByteArray& p_Dane)
{
    qsizetype zapisano = 0;
    // write() may take only part of the data: if 6 of 10 bytes go out, the next round sends 4 from
    // offset 6. An interrupted call is repeated, any other failure ends the loop.
    while (zapisano < p_Dane.size()) {
        const ssize_t n =
            ::write(p_Uchwyt, p_Dane.constData() + zapisano, std::size_t(p_Dane.size() - zapisano));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        zapisano += n;
    }
    // Flushed before the caller renames the file, so that the new name does not appear ahead of
    // the data.
    return ::fsync(p_Uchwyt) == 0;
}

// A new file beside the report, renamed over it: a link in the report's place
// is replaced, not followed, and a failed write leaves the previous report.
bool ZapiszPlik(const QString& p_Plik, const QByteArray& p_Dane)
{
    const QByteArray docelowy = QFile::encodeName(p_Plik);
    // The process number keeps two processes from sharing a temporary file, and staying in the
    // same directory keeps the rename within one file system.
    const QByteArray tymczasowy = docelowy + '.' + QByteArray::number(qint64(::getpid())) + ".tmp";
    // O_EXCL refuses a name that already exists, links included; mode 0600 limits the file to its
    // owner.
    const int uchwyt =
        ::open(tymczasowy.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (uchwyt < 0)
        return false;
    const bool zapisany = ZapiszWszystko(uchwyt, p_Dane);
    // Evaluated on its own line so that the descriptor is closed even after a failed write. An
    // error on closing also counts as a failed save.
    const bool zamkniety = ::close(uchwyt) == 0;
    if (zapisany && zamkniety && ::rename(tymczasowy.constData(), docelowy.constData()) == 0)
        return true;
    ::unlink(tymczasowy.constData());
    return false;
}

} // namespace

// --- switching on --------------------------------------------------------------------

QString PlikParametrowSledzenia(const QStringList& p_Argumenty)
{
    static const QString przelacznik = QStringLiteral("-(IniFile)");
    // Starts at 1 because element 0 is the program path. The file name follows the switch
    // directly, as in "-(inifile)/a/b.ini", and the first match wins. A switch with nothing after
    // it gives an empty path, which leaves tracing off.
    for (qsizetype i = 1; i < p_Argumenty.size(); ++i)
        if (p_Argumenty[i].left(przelacznik.size()).compare(przelacznik, Qt::CaseInsensitive) == 0)
            return p_Argumenty[i].mid(przelacznik.size());
    return ZmienRozszerzenie(p_Argumenty.value(0), QStringLiteral(".ini"));
}

bool SledzenieWlaczone(const QStringList& p_Argumenty)
{
    const QString plik = PlikParametrowSledzenia(p_Argumenty);
    if (plik.isEmpty() || !QFile::exists(plik))
        return false;
    // A settings file that raises Exception while being read or converted is logged and treated as
    // tracing off, so it does not stop the program from starting. A missing entry counts as
    // "false".
    try {
        const TPlikIni ini = TPlikIni::Wczytaj(plik);
        return TekstNaBoolean(ini.ReadString(QStringLiteral("Params"), QStringLiteral("SledzeniePamieci"),
                                             QStringLiteral("false")));
    } catch (const Exception& e) {
        WriteErrorLog(plik + QStringLiteral(": SledzeniePamieci: ") + e.Message());
        return false;
    }
}

void InicjujSledzeniePamieci()
{
    QStringList argumenty = QCoreApplication::arguments();
    // The first argument may be a bare or relative name; the full path makes the default settings
    // file the one beside the executable.
    if (!argumenty.isEmpty())
        argumenty[0] = QCoreApplication::applicationFilePath();
    InicjujSledzeniePamieci(argumenty);
}

void InicjujSledzeniePamieci(const QStringList& p_Argumenty)
{
    // A tracer already running is kept, so a repeated call does not lose what it has gathered.
    if (Sledzenie() || !SledzenieWlaczone(p_Argumenty))
        return;
    Sledzenie() = std::make_unique<TKWOKMemTracer>();
    // Only a raw pointer is passed on; ownership stays with Sledzenie(), so the model must let go
    // of it before the tracer is destroyed.
    UstawSledzeniePamieci(Sledzenie().get());
}

// Null while tracing is off. The pointer must not be kept past ZakonczSledzeniePamieci, which
// destroys the tracer.
TKWOKMemTracer* SledzenieProcesu()
{
    return Sledzenie().get();
}

void FinalizujSledzeniePamieci()
{
    ZakonczSledzeniePamieci(GetDataDirectory());
}

QString ZakonczSledzeniePamieci(const QString& p_Katalog)
{
    if (!Sledzenie())
        return QString();
    // Withdrawn first, so the model no longer points to a tracer that is destroyed when this
    // function returns.
    UstawSledzeniePamieci(nullptr);
    // Moving it out leaves Sledzenie() empty, so a second call returns an empty string. The local
    // owner keeps the tracer alive for the report and the log message.
    const std::unique_ptr<TKWOKMemTracer> sledzenie = std::move(Sledzenie());
    const QString plik = ZapiszRaportPamieci(*sledzenie, p_Katalog);
    if (!plik.isEmpty())
        WriteErrorLog(KomunikatRaportuPamieci(*sledzenie, plik));
    return plik;
}

// --- the report ----------------------------------------------------------------------------

std::vector<TKWOKMemTracer::TKorzen> NiezwolnioneKorzenie(const TKWOKMemTracer& p_Sledzenie)
{
    std::vector<TKWOKMemTracer::TKorzen> korzenie = p_Sledzenie.DajKorzenie();
    std::erase_if(korzenie, [](const TKWOKMemTracer::TKorzen& p_K) {
        // The damage flag is tested first so that ZyjeZProcesem never touches a damaged object.
        // Such roots always stay in the list.
        return !p_K.Uszkodzony && ZyjeZProcesem(*p_K.Obiekt);
    });
    return korzenie;
}

QString KomunikatRaportuPamieci(const TKWOKMemTracer& p_Sledzenie, const QString& p_Plik)
{
    const std::vector<TKWOKMemTracer::TKorzen> korzenie = NiezwolnioneKorzenie(p_Sledzenie);
    QStringList linie;
    linie.append(QString::fromUtf8(M::NiezwolnioneWKorzeniach).arg(korzenie.size()));
    bool uszkodzone = false;
    // Runs through all the roots although only 20 are named: with 25, the log gets 20 class names
    // and "...", yet damage in the last one still sets the flag.
    for (std::size_t i = 0; i < korzenie.size(); ++i) {
        uszkodzone = uszkodzone || korzenie[i].Uszkodzony;
        if (qsizetype(i) < MaksKorzeniWDzienniku)
            linie.append(korzenie[i].Klasa->ClassName());
    }
    if (qsizetype(korzenie.size()) > MaksKorzeniWDzienniku)
        linie.append(QStringLiteral("..."));
    if (uszkodzone)
        linie.append(QString::fromUtf8(M::WykrytoUszkodzenia));
    const QStringList bledy = p_Sledzenie.Bledy();
    linie.append(bledy.mid(0, MaksKorzeniWDzienniku));
    linie.append(QString::fromUtf8(M::RaportZapisano).arg(p_Plik));
    // Joined by a lone carriage return, while the report file ends its lines with CR and LF.
    return linie.join(u'\r');
}

QString TrescRaportuPamieci(const TKWOKMemTracer& p_Sledzenie)
{
    const std::vector<TKWOKMemTracer::TKorzen> korzenie = NiezwolnioneKorzenie(p_Sledzenie);
    QStringList linie;
    linie.append(QString::fromUtf8(M::RaportNaglowek).arg(ProductName(), VersionText()));
    linie.append(QString::fromUtf8(M::RaportCzas)
                     .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                     .arg(qint64(::getpid())));
    linie.append(
        QString::fromUtf8(M::RaportObiekty).arg(p_Sledzenie.IleObiektow()).arg(p_Sledzenie.MaksObiektow()));
    linie.append(QString());
    linie.append(QString::fromUtf8(M::NiezwolnioneWKorzeniach).arg(korzenie.size()));
    bool uszkodzone = false;
    for (const TKWOKMemTracer::TKorzen& korzen : korzenie) {
        uszkodzone = uszkodzone || korzen.Uszkodzony;
        linie.append(QStringLiteral("  ") + OpisKorzenia(korzen));
    }
    if (uszkodzone)
        linie.append(QString::fromUtf8(M::WykrytoUszkodzenia));
    linie.append(QString());
    linie.append(QString::fromUtf8(M::RaportBledy).arg(p_Sledzenie.IleBledow()));
    for (const QString& blad : p_Sledzenie.Bledy())
        linie.append(QStringLiteral("  ") + blad);
    linie.append(QString());
    linie.append(QString::fromUtf8(M::RaportWgKlas));
    for (const auto& [klasa, ile] : p_Sledzenie.ObiektyWgKlas())
        linie.append(QStringLiteral("  %1: %2").arg(klasa).arg(ile));
    return linie.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

QString ZapiszRaportPamieci(const TKWOKMemTracer& p_Sledzenie, const QString& p_Katalog)
{
    // Recorded errors alone are enough for a report, even with no roots left. When there is
    // nothing to say, a report from an earlier run is left in place.
    if (p_Katalog.isEmpty() || (NiezwolnioneKorzenie(p_Sledzenie).empty() && p_Sledzenie.IleBledow() == 0))
        return QString();
    QString katalog = p_Katalog;
    if (!katalog.endsWith(u'/'))
        katalog += u'/';
    const QString plik = katalog + QLatin1String(NazwaRaportuPamieci);
    if (!ZapiszPlik(plik, TrescRaportuPamieci(p_Sledzenie).toUtf8())) {
        // The count of roots still reaches the log when the file cannot be written; the empty
        // result keeps ZakonczSledzeniePamieci from announcing a saved report.
        WriteErrorLog(
            QString::fromUtf8(M::NiezwolnioneWKorzeniach).arg(NiezwolnioneKorzenie(p_Sledzenie).size()));
        return QString();
    }
    return plik;
}

} // namespace kw
