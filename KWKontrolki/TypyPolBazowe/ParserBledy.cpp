/*
 * Builds the foreign-type error, keeping both type names beside the composed message so that a
 * handler can inspect them.
 */
#include "KWKontrolki/TypyPolBazowe/ParserBledy.h"

#include "KWKontrolki/TypyPolBazowe/KomunikatyModelu.h"

namespace kw {

EKWObcyTypError::EKWObcyTypError(const QString& p_OdczytanyTyp, const QString& p_SpodziewanyTyp)
    : EKWParserError(QString::fromUtf8(KomunikatyModelu::ObcyTyp).arg(p_OdczytanyTyp, p_SpodziewanyTyp)),
      FOdczytanyTyp(p_OdczytanyTyp), FSpodziewanyTyp(p_SpodziewanyTyp)
{}

QString EKWObcyTypError::OdczytanyTyp(bool p_BezPrzestrzeniNazw) const
{
    if (!p_BezPrzestrzeniNazw)
        return FOdczytanyTyp;
    // For "a:b:c" the result is "b:c"; a name without a colon comes back whole.
    const qsizetype dwukropek = FOdczytanyTyp.indexOf(u':');
    return dwukropek < 0 ? FOdczytanyTyp : FOdczytanyTyp.mid(dwukropek + 1);
}

} // namespace kw
