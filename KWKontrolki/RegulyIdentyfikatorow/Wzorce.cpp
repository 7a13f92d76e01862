// Transport-monitoring identifiers, found by pattern.
#include "KWKontrolki/RegulyIdentyfikatorow.h"

#include "KWKontrolki/RegulyIdentyfikatorow/Wspolne.h"

#include <QRegularExpression>

namespace kw {

using namespace RegulyId;

// Looks the pattern up by type. The patterns have no anchors and hasMatch searches the whole text,
// so a match may lie inside a longer one; where the length must be exact, the case tests it
// separately.
bool RegulaWzorca(TTypDanych p_Typ, QStringView p_Tekst)
{
    // Patterns as stored: bracketed commas and spaces are literal members.
    static const QRegularExpression sent(QStringLiteral("[S][E][N][T][1234567890]{8}[1234567890]{6}"));
    // A number with ZB does not match the plain pattern above, which wants a digit right after
    // SENT.
    static const QRegularExpression sentZb(
        QStringLiteral("[S][E][N][T][Z][B][1234567890]{8}[1234567890]{6}"));
    // Covers the three narrower key patterns below: KS-12PL matches here and as a sender's key,
    // but not as a carrier's or recipient's. The digit class has no 0, so KS-10PL fails.
    static const QRegularExpression kluczOgolny(
        QStringLiteral("[K][RSD]{1}[-][123456789]{2}[XLANTCYDRUEFZPHMJSKW]{2}"));
    static const QRegularExpression kluczNadawcy(
        QStringLiteral("[K][S][-][123456789]{2}[XLANTCYDRUEFZPHMJSKW]{2}"));
    static const QRegularExpression kluczPrzewoznika(
        QStringLiteral("[K][D][-][123456789]{2}[XLANTCYDRUEFZPHMJSKW]{2}"));
    static const QRegularExpression kluczOdbiorcy(
        QStringLiteral("[K][R][-][123456789]{2}[XLANTCYDRUEFZPHMJSKW]{2}"));
    static const QRegularExpression zsl(
        QStringLiteral("[Z][S][L]-[A,B,C,E,F,G,H,K,M,N,P,R,S,T,W,X,Y,Z]{4}-[0-9]{1}"));
    // Twelve characters in all, as in Z12-AB34CE-5.
    static const QRegularExpression lokalizator(
        QStringLiteral("[Z, A, U, "
                       "M][0-9]{2}-[A,B,C,E,F,G,H,K,M,N,P,R,S,T,W,X,Y,Z]{2}[0-9]{2}[A,B,C,E,F,G,H,K,M,N,P,R,"
                       "S,T,W,X,Y,Z]{2}-[0-9]{1}"));
    // Differs from the pattern above only in lacking Z as the first character.
    static const QRegularExpression lokalizatorMobilny(
        QStringLiteral("[A, M, "
                       "U][0-9]{2}-[A,B,C,E,F,G,H,K,M,N,P,R,S,T,W,X,Y,Z]{2}[0-9]{2}[A,B,C,E,F,G,H,K,M,N,P,R,"
                       "S,T,W,X,Y,Z]{2}-[0-9]{1}"));
    const auto Jest = [p_Tekst](const QRegularExpression& p_Wzorzec) {
        return p_Wzorzec.match(p_Tekst).hasMatch();
    };
    switch (p_Typ) {
    case tdSENT:
        return Jest(sent);
    case tdSENTZb:
        return Jest(sentZb);
    case tdSENTKeyGeneric:
        return Jest(kluczOgolny);
    case tdSENTKeySender:
        return Jest(kluczNadawcy);
    case tdSENTKeyCarrier:
        return Jest(kluczPrzewoznika);
    case tdSENTKeyRecipient:
        return Jest(kluczOdbiorcy);
    case tdZSLServiceNumber:
        // The pattern itself spans ten characters, as in ZSL-ABCE-1, so the length test leaves no
        // room for text around it. The two locator cases do the same with twelve.
        return p_Tekst.size() == 10 && Jest(zsl);
    case tdSENTLocatorNumber:
        return p_Tekst.size() == 12 && Jest(lokalizator);
    case tdSENTMobileLocatorNumber:
        return p_Tekst.size() == 12 && Jest(lokalizatorMobilny);
    // A type without a pattern is refused here, unlike in SprawdzIdentyfikator, where an unlisted
    // type passes.
    default:
        return false;
    }
}

} // namespace kw
