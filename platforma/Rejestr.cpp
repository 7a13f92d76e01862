/*
 * Maps a registry key path and root to an INI file and section, then reads or updates string
 * values there. Rozbierz does the mapping first and turns away paths that are not kept. Reads and
 * writes then load the file anew under one process-wide mutex, so no values are cached between
 * calls. An Exception raised on the way becomes a false result.
 */
#include "platforma/Rejestr.h"

#include "platforma/PlikIni.h"
#include "platforma/Producent.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <mutex>

namespace kw {

namespace {

const QString Firma = FolderProducenta();
const QString SekcjaKluczaProduktu = QStringLiteral("General");

// One mutex serves all files, so the load, change and save of one write cannot interleave with
// another in this process.
std::mutex& BlokadaRejestru()
{
    static std::mutex blokada;
    return blokada;
}

QString& KatalogMaszyny()
{
    static QString katalog;
    return katalog;
}

QString KatalogGlowny(TKluczGlowny p_Root)
{
    if (p_Root == TKluczGlowny::HKEY_CURRENT_USER)
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString& katalog = KatalogMaszyny();
    return katalog.isEmpty() ? QStringLiteral("/etc/xdg") : katalog;
}

struct TMiejsce
{
    QString Plik;
    QString Sekcja;
};

// "Software\TorvanSoftware\Product\Sub" -> file of Product, section "Sub".
bool Rozbierz(const QString& p_Klucz, TKluczGlowny p_Root, TMiejsce& p_Miejsce)
{
    // Empty parts are dropped, so a leading or doubled backslash does not change the result.
    QStringList czesci = p_Klucz.split(u'\\', Qt::SkipEmptyParts);
    if (czesci.size() < 3 ||
        QString::compare(czesci[0], QStringLiteral("Software"), Qt::CaseInsensitive) != 0 ||
        QString::compare(czesci[1], Firma, Qt::CaseInsensitive) != 0)
        return false;
    const QString produkt = czesci[2];
    // The product becomes a file name: no path may hide in it.
    if (produkt == QLatin1String(".") || produkt == QLatin1String("..") || produkt.contains(u'/'))
        return false;
    const QString katalogGlowny = KatalogGlowny(p_Root);
    if (katalogGlowny.isEmpty())
        return false;
    p_Miejsce.Plik = katalogGlowny + u'/' + Firma + u'/' + produkt + QStringLiteral(".ini");
    // "Software\<maker>\P\A\B" has five parts, so the section is "A\B"; with three parts it is
    // "General".
    p_Miejsce.Sekcja = czesci.size() == 3 ? SekcjaKluczaProduktu : czesci.mid(3).join(u'\\');
    return true;
}

} // namespace

QString PlikRejestru(const QString& p_Klucz, TKluczGlowny p_Root)
{
    TMiejsce miejsce;
    return Rozbierz(p_Klucz, p_Root, miejsce) ? miejsce.Plik : QString();
}

bool ReadRegistryString(const QString& p_Nazwa, const QString& p_Klucz, TKluczGlowny p_Root,
                        QString& p_Wartosc)
{
    TMiejsce miejsce;
    if (!Rozbierz(p_Klucz, p_Root, miejsce))
        return false;
    std::lock_guard<std::mutex> blokada(BlokadaRejestru());
    if (!QFileInfo(miejsce.Plik).isFile())
        return false;
    try {
        const TPlikIni ini = TPlikIni::Wczytaj(miejsce.Plik);
        // A missing value leaves p_Wartosc untouched, so a caller's default survives.
        if (!ini.ValueExists(miejsce.Sekcja, p_Nazwa))
            return false;
        p_Wartosc = ini.ReadString(miejsce.Sekcja, p_Nazwa);
        return true;
    } catch (const Exception&) {
        return false;
    }
}

bool WriteRegistryValues(const QStringList& p_Linie, const QString& p_Klucz, TKluczGlowny p_Root)
{
    TMiejsce miejsce;
    if (!Rozbierz(p_Klucz, p_Root, miejsce))
        return false;
    std::lock_guard<std::mutex> blokada(BlokadaRejestru());
    try {
        if (!QDir().mkpath(QFileInfo(miejsce.Plik).path()))
            return false;
        // Starts from the existing content, so the file's other sections and values are kept when
        // the whole is saved back.
        TPlikIni ini = QFileInfo(miejsce.Plik).isFile() ? TPlikIni::Wczytaj(miejsce.Plik) : TPlikIni();
        for (const QString& linia : p_Linie) {
            const qsizetype rownosc = linia.indexOf(u'=');
            // Rejects a line without "=" (-1) and one with an empty name (0). Only the first "="
            // splits: "a=b=c" gives name "a" and value "b=c".
            if (rownosc <= 0)
                return false;
            // A line break in a value would split it into several INI lines.
            const QString wartosc = linia.mid(rownosc + 1);
            if (wartosc.contains(u'\r') || wartosc.contains(u'\n'))
                return false;
            ini.WriteString(miejsce.Sekcja, linia.left(rownosc), wartosc);
        }
        // Saved once, after every line has passed; an earlier return drops only the copy in
        // memory.
        ini.Zapisz(miejsce.Plik);
        return true;
    } catch (const Exception&) {
        return false;
    }
}

void UstawKatalogRejestruMaszyny(const QString& p_Katalog)
{
    std::lock_guard<std::mutex> blokada(BlokadaRejestru());
    KatalogMaszyny() = p_Katalog;
}

} // namespace kw
