// Programs, documents and web addresses, started without a shell: the file or
// address is always one argument, so no name can change the command.
#include "KWFunkcje/Srodowisko.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace kw {

namespace {

// The original's result codes: above 32 is success.
constexpr int WynikSukces = 42;
constexpr int WynikBrakPliku = 2;
constexpr int WynikBlad = 31;

bool Uruchom(const QString& p_Program, const QStringList& p_Argumenty, int& p_Wynik)
{
    p_Wynik = QProcess::startDetached(p_Program, p_Argumenty) ? WynikSukces : WynikBlad;
    return p_Wynik > 32;
}

// The desktop's handler for a document, folder or address.
bool Otworz(const QString& p_Cel, int& p_Wynik)
{
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (xdgOpen.isEmpty()) {
        p_Wynik = WynikBlad;
        return false;
    }
    return Uruchom(xdgOpen, {p_Cel}, p_Wynik);
}

} // namespace

bool RunProgram(const QString& p_Plik, int& p_Wynik, const QStringList& p_Argumenty, int p_Pokaz,
                const QString& p_Operacja)
{
    Q_UNUSED(p_Pokaz);
    const bool otworz =
        p_Operacja.isEmpty() || p_Operacja.compare(QLatin1String("open"), Qt::CaseInsensitive) == 0;
    const bool przegladaj = p_Operacja.compare(QLatin1String("explore"), Qt::CaseInsensitive) == 0;
    if (!otworz && !przegladaj) {
        p_Wynik = WynikBlad;
        return false;
    }
    const QFileInfo plik(p_Plik);
    if (plik.exists()) {
        // Absolute, so a name starting with "-" is never read as an option.
        const QString sciezka = plik.absoluteFilePath();
        if (otworz && plik.isFile() && plik.isExecutable())
            return Uruchom(sciezka, p_Argumenty, p_Wynik);
        return Otworz(sciezka, p_Wynik);
    }
    if (otworz && !p_Plik.contains(u'/')) {
        const QString program = QStandardPaths::findExecutable(p_Plik);
        if (!program.isEmpty())
            return Uruchom(program, p_Argumenty, p_Wynik);
    }
    p_Wynik = WynikBrakPliku;
    return false;
}

bool OpenDocument(const QString& p_Plik, int& p_Wynik, const QStringList& p_Argumenty, int p_Pokaz)
{
    return RunProgram(p_Plik, p_Wynik, p_Argumenty, p_Pokaz, QStringLiteral("open"));
}

bool OpenWebAddress(const QString& p_Adres)
{
    QString adres = p_Adres;
    if (!adres.startsWith(QLatin1String("http"), Qt::CaseInsensitive))
        adres.prepend(QStringLiteral("http://"));
    int wynik = 0;
    return Otworz(adres, wynik);
}

} // namespace kw
