// Product name and version: compiled into the program in place of a version
// resource.
#include "KWFunkcje/Srodowisko.h"

#include "WersjaProduktu.h"

namespace kw {

namespace {

// Only the running program has a version here; its own path counts as it.
bool ToTenProgram(const QString& p_Plik)
{
    return p_Plik.isEmpty();
}

} // namespace

QString GetVersionProductName(const QString& p_Plik)
{
    return ToTenProgram(p_Plik) ? QStringLiteral(KW_PRODUCT_NAME) : QString();
}

int GetVersionNumber(const QString& p_Plik)
{
    return ToTenProgram(p_Plik) ? KW_VERSION_MAJOR * 100 + KW_VERSION_MINOR : 0;
}

int GetReleaseNumber(const QString& p_Plik)
{
    return ToTenProgram(p_Plik) ? KW_VERSION_RELEASE : 0;
}

QString FormatVersionNumber(int p_Numer)
{
    return QStringLiteral("%1.%2").arg(p_Numer / 100).arg(p_Numer % 100, 2, 10, QLatin1Char('0'));
}

QString TekstWersji(int p_NumerWersji, int p_NumerWydania)
{
    if (p_NumerWersji == 0)
        return QStringLiteral("?.??");
    QString tekst = FormatVersionNumber(p_NumerWersji);
    if (p_NumerWydania > 0)
        tekst += u'.' + QString::number(p_NumerWydania);
    return tekst;
}

} // namespace kw
