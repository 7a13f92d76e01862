// Identifier rules of the extended edit's validation: tax, statistical and
// personal numbers, customs and excise documents, transport-monitoring keys,
// bank accounts, e-mail addresses and company names.
//
// Every rule is a pure function of an already cleaned and upper-cased text
// (and, for some, a length or a date); they keep no state and are thread-safe.
// The per-type check answers valid or invalid only; colouring is the caller's.
#pragma once

#include "platforma/DataCzas.h"

#include <QString>
#include <QStringView>

namespace kw {

// The data types of the validation object, in the stored order.
enum TTypDanych : int
{
    tdBrak,
    tdFloat,
    tdInt,
    tdInt64,
    tdMRN,
    tdMRNlubAwaryjny,
    tdNIP,
    tdTIN,
    tdREGON,
    tdPESEL,
    tdNrAkcyz,
    tdKodKraju,
    tdEmail,
    tdData,
    tdGodzina,
    tdSlownik,
    tdEORI,
    tdLink,
    tdKatalog,
    tdUC,
    tdEAN,
    tdWaluta,
    tdNrKonta,
    tdOGL,
    tdPWD,
    tdOglPwd,
    tdOglPwdMrn,
    tdGRN,
    tdWIT,
    tdWIP,
    tdSENT,
    tdSENTKeyGeneric,
    tdSENTKeySender,
    tdSENTKeyCarrier,
    tdSENTKeyRecipient,
    tdFirma,
    tdZSLServiceNumber,
    tdSENTLocatorNumber,
    tdSENTMobileLocatorNumber,
    tdNumerBDO,
    tdDataCzas,
    tdSENTZb,
    tdPIN,
    tdKodCN,
};

// "0" a digit, "X" an upper letter, "*" either; any other character literal.
[[nodiscard]] bool PasujeDoMaski(QStringView p_Tekst, QStringView p_Maska);
// ISO 6346-style check digit of the first p_Ile characters, or -1 when one of
// them is neither a digit nor an upper letter (or the text is shorter).
[[nodiscard]] int CyfraKontrolna6346(QStringView p_Tekst, qsizetype p_Ile);

[[nodiscard]] bool RegulaNIP(QStringView p_Tekst);
[[nodiscard]] bool RegulaREGON(QStringView p_Tekst);
[[nodiscard]] bool RegulaPESEL(QStringView p_Tekst);
[[nodiscard]] bool RegulaTIN(QStringView p_Tekst);
[[nodiscard]] bool RegulaEORI(QStringView p_Tekst);
// Length 18, or 35 when the edit's maximum length is 35.
[[nodiscard]] bool RegulaMRN(QStringView p_Tekst, int p_MaxLength = 18);
[[nodiscard]] bool RegulaMRNlubAwaryjny(QStringView p_Tekst, int p_MaxLength = 18);
[[nodiscard]] bool RegulaGRN(QStringView p_Tekst);
[[nodiscard]] bool RegulaOGL(QStringView p_Tekst);
[[nodiscard]] bool RegulaPWD(QStringView p_Tekst);
[[nodiscard]] bool RegulaOglPwd(QStringView p_Tekst);
[[nodiscard]] bool RegulaOglPwdMrn(QStringView p_Tekst);
[[nodiscard]] bool RegulaNrAkcyz(QStringView p_Tekst);
[[nodiscard]] bool RegulaUC(QStringView p_Tekst);
[[nodiscard]] bool RegulaEAN(QStringView p_Tekst);
[[nodiscard]] bool RegulaNrKonta(QStringView p_Tekst);
[[nodiscard]] bool RegulaEmail(QStringView p_Tekst);
// p_DataWaznosci above 0 is a set expiry date.
[[nodiscard]] bool RegulaWIT(QStringView p_Tekst, TDateTime p_DataWaznosci);
[[nodiscard]] bool RegulaWIP(QStringView p_Tekst, TDateTime p_DataWaznosci);
// The transport-monitoring patterns (tdSENT … tdSENTMobileLocatorNumber and
// tdSENTZb); false for any other type.
[[nodiscard]] bool RegulaWzorca(TTypDanych p_Typ, QStringView p_Tekst);
[[nodiscard]] bool RegulaPIN(QStringView p_Tekst, int p_MaxLength);
// A maximum length of 0 means no limit.
[[nodiscard]] bool RegulaKodCN(QStringView p_Tekst, int p_MaxLength);
// Company name within p_Limit characters; on failure *p_Komunikat (when given)
// receives the reason, else it is cleared.
[[nodiscard]] bool RegulaFirma(QStringView p_Tekst, int p_Limit, QString* p_Komunikat = nullptr);

// The check of one identifier type: requiredness, blank text, then the rule.
// p_EdycjaFirmy: the edit is a company-name edit, whose maximum length is then
// the name's limit (else 20). Types without an identifier rule are valid here.
[[nodiscard]] bool SprawdzIdentyfikator(TTypDanych p_Typ, QStringView p_Tekst, bool p_Wymagane,
                                        int p_MaxLength = 0, TDateTime p_DataWaznosci = 0,
                                        bool p_EdycjaFirmy = false);

} // namespace kw
