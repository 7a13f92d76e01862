// The check of one identifier type.
#include "KWKontrolki/RegulyIdentyfikatorow.h"

#include "KWKontrolki/RegulyIdentyfikatorow/Wspolne.h"

namespace kw {

using namespace RegulyId;

// Blankness is settled before any rule runs, so the rules called below only ever see text with
// something in it. p_Wymagane therefore matters for blank text alone and never makes a rule
// stricter.
bool SprawdzIdentyfikator(TTypDanych p_Typ, QStringView p_Tekst, bool p_Wymagane, int p_MaxLength,
                          TDateTime p_DataWaznosci, bool p_EdycjaFirmy)
{
    const bool pusty = JestPusty(p_Tekst);
    // These three types refuse blank text even when p_Wymagane is false, so this test must stay
    // ahead of the one that accepts blank optional text.
    if (p_Typ == tdZSLServiceNumber || p_Typ == tdSENTLocatorNumber || p_Typ == tdSENTMobileLocatorNumber) {
        if (pusty)
            return false;
    }
    if (p_Wymagane && pusty)
        return false;
    // A blank optional text is valid, spaces only included.
    if (pusty)
        return true;
    switch (p_Typ) {
    case tdNIP:
        return RegulaNIP(p_Tekst);
    case tdREGON:
        return RegulaREGON(p_Tekst);
    case tdPESEL:
        return RegulaPESEL(p_Tekst);
    case tdTIN:
        return RegulaTIN(p_Tekst);
    case tdEORI:
        return RegulaEORI(p_Tekst);
    case tdMRN:
        // A caller that leaves p_MaxLength out passes on 0 here, not the 18 that RegulaMRN
        // declares as its own default.
        return RegulaMRN(p_Tekst, p_MaxLength);
    case tdMRNlubAwaryjny:
        return RegulaMRNlubAwaryjny(p_Tekst, p_MaxLength);
    case tdGRN:
        return RegulaGRN(p_Tekst);
    case tdOGL:
        return RegulaOGL(p_Tekst);
    case tdPWD:
        return RegulaPWD(p_Tekst);
    case tdOglPwd:
        return RegulaOglPwd(p_Tekst);
    case tdOglPwdMrn:
        return RegulaOglPwdMrn(p_Tekst);
    case tdNrAkcyz:
        return RegulaNrAkcyz(p_Tekst);
    case tdUC:
        return RegulaUC(p_Tekst);
    case tdEAN:
        return RegulaEAN(p_Tekst);
    case tdNrKonta:
        return RegulaNrKonta(p_Tekst);
    case tdEmail:
        return RegulaEmail(p_Tekst);
    case tdWIT:
        return RegulaWIT(p_Tekst, p_DataWaznosci);
    case tdWIP:
        return RegulaWIP(p_Tekst, p_DataWaznosci);
    // One rule serves this whole group and picks the pattern by type, which is why p_Typ is handed
    // on.
    case tdSENT:
    case tdSENTZb:
    case tdSENTKeyGeneric:
    case tdSENTKeySender:
    case tdSENTKeyCarrier:
    case tdSENTKeyRecipient:
    case tdZSLServiceNumber:
    case tdSENTLocatorNumber:
    case tdSENTMobileLocatorNumber:
        return RegulaWzorca(p_Typ, p_Tekst);
    case tdPIN:
        return RegulaPIN(p_Tekst, p_MaxLength);
    case tdKodCN:
        return RegulaKodCN(p_Tekst, p_MaxLength);
    case tdFirma:
        // Without p_EdycjaFirmy the given length is ignored: p_MaxLength 50 still checks against
        // 20. No message pointer is passed, so the reason for a refusal is not available from
        // here.
        return RegulaFirma(p_Tekst, p_EdycjaFirmy ? p_MaxLength : 20);
    // Types such as tdInt or tdData end here, and so does a new enum value until it gets its own
    // case.
    default:
        return true;
    }
}

} // namespace kw
