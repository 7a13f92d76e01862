/*
 * Binds one code page number, checked on construction, to the shared conversion functions.
 */
#include "platforma/Kodowanie.h"

#include "platforma/KodowanieZnakow.h"
#include "platforma/Wyjatki.h"

namespace kw {

TEncoding::TEncoding(int p_CodePage) : FCodePage(p_CodePage)
{
    // Checked here so that GetBytes and GetString never meet an unsupported page; cpUtf7, though
    // it has a constant, is refused.
    if (!JestObslugiwanaStronaKodowa(p_CodePage))
        throw EConvertError(
            QStringLiteral("No mapping for the Unicode character exists in the target multi-byte "
                           "code page (%1)")
                .arg(p_CodePage));
}

QByteArray TEncoding::GetBytes(const QString& p_Tekst) const
{
    return UnicodeNaStroneKodowa(p_Tekst, FCodePage);
}

QString TEncoding::GetString(const QByteArray& p_Bajty) const
{
    return StronaKodowaNaUnicode(p_Bajty, FCodePage);
}

} // namespace kw
