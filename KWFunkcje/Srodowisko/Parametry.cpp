// Switches ("-name", "/name") and named parameters ("-(Name)value"), with the
// fallback to section "Params" of the parameters file.
#include "KWFunkcje/Srodowisko.h"
#include "KWFunkcje/Srodowisko/StanSrodowiska.h"

namespace kw {

namespace {

// Looks up settings by scanning Argumenty first and turning to ParamsIni only when no argument
// matches, so the command line wins. IsSwitch compares a whole argument after its first character,
// while GetParameter splits an argument into name and value. Reads of ParamsIni take
// BlokadaSrodowiska(), and a file that is not loaded counts as having no answer.
const QString SekcjaParametrow = QStringLiteral("Params");
const QString NazwaIniFile = QStringLiteral("IniFile");

Qt::CaseSensitivity Wielkosc(bool p_CaseSensitive)
{
    return p_CaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

// The parameters file never answers for "IniFile": it cannot name itself.
bool MaOdpowiedzZPliku(const QString& p_Nazwa)
{
    return QString::compare(p_Nazwa, NazwaIniFile, Qt::CaseInsensitive) != 0;
}

// "offline=0" in the file must not turn the switch on; any other value (an
// empty one too) still does, as files written before this rule expect.
bool WartoscWylacza(const QString& p_Wartosc)
{
    static const QStringList wylaczone = {QStringLiteral("0"), QStringLiteral("false"), QStringLiteral("no"),
                                          QStringLiteral("nie"), QStringLiteral("off")};
    return wylaczone.contains(p_Wartosc.trimmed(), Qt::CaseInsensitive);
}

} // namespace

// Exactly one leading character is dropped, so -offline and /offline match "offline" but --offline
// does not. p_CaseSensitive governs the arguments alone; the file lookup does not receive it.
bool IsSwitch(const QString& p_Nazwa, bool p_CaseSensitive)
{
    const QStringList& argumenty = srodowisko::Stan().Argumenty;
    for (qsizetype i = 1; i < argumenty.size(); ++i) {
        const QString& argument = argumenty[i];
        if ((argument.startsWith(u'-') || argument.startsWith(u'/')) &&
            QStringView(argument).mid(1).compare(p_Nazwa, Wielkosc(p_CaseSensitive)) == 0)
            return true;
    }
    if (!MaOdpowiedzZPliku(p_Nazwa))
        return false;
    std::lock_guard blokada(srodowisko::BlokadaSrodowiska());
    const auto& ini = srodowisko::Stan().ParamsIni;
    // ValueExists has to come first: an absent key read as empty text would not count as switched
    // off.
    return ini && ini->ValueExists(SekcjaParametrow, p_Nazwa) &&
           !WartoscWylacza(ini->ReadString(SekcjaParametrow, p_Nazwa));
}

bool GetParameter(const QString& p_Nazwa, QString& p_Wartosc, bool p_CaseSensitive)
{
    const QStringList& argumenty = srodowisko::Stan().Argumenty;
    for (qsizetype i = 1; i < argumenty.size(); ++i) {
        const QString& argument = argumenty[i];
        if (!argument.startsWith(QLatin1String("-(")))
            continue;
        // The first closing bracket ends the name: in -(Dir)a)b it stands at 5, mid(2, 3) gives
        // Dir and the value is a)b.
        const qsizetype nawias = argument.indexOf(u')', 2);
        if (nawias < 0)
            continue;
        if (QStringView(argument).mid(2, nawias - 2).compare(p_Nazwa, Wielkosc(p_CaseSensitive)) == 0) {
            // A match wins even with nothing after the bracket, so true can come with empty text
            // and the file is then not asked.
            p_Wartosc = argument.mid(nawias + 1);
            return true;
        }
    }
    p_Wartosc.clear();
    if (!MaOdpowiedzZPliku(p_Nazwa))
        return false;
    p_Wartosc = ParametrZPlikuParametrow(p_Nazwa);
    // From the file a blank value means not found, unlike on the command line.
    return !srodowisko::Pusty(p_Wartosc);
}

QString GetParameter(const QString& p_Nazwa, bool p_CaseSensitive)
{
    QString wartosc;
    GetParameter(p_Nazwa, wartosc, p_CaseSensitive);
    return wartosc;
}

QString ParametrZPlikuParametrow(const QString& p_Nazwa)
{
    std::lock_guard blokada(srodowisko::BlokadaSrodowiska());
    const auto& ini = srodowisko::Stan().ParamsIni;
    return ini ? ini->ReadString(SekcjaParametrow, p_Nazwa) : QString();
}

QString GetIniFilePath()
{
    QString plik;
    if (GetParameter(NazwaIniFile, plik))
        return plik;
    // Joined without a separator, so ProgramDirectory must already end with one.
    return srodowisko::Stan().ProgramDirectory + srodowisko::Stan().ProductName + QStringLiteral(".ini");
}

} // namespace kw
