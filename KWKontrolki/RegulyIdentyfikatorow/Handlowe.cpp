// Goods codes, bank accounts, e-mail addresses and company names.
#include "KWKontrolki/RegulyIdentyfikatorow.h"

#include "KWKontrolki/RegulyIdentyfikatorow/Wspolne.h"

#include "platforma/KodowanieZnakow.h"

namespace kw {

using namespace RegulyId;

namespace {

// --- e-mail ------------------------------------------------------------------------------------

bool ZnakAdresu(QChar z)
{
    const char16_t c = z.unicode();
    // The range from '#' to the apostrophe also takes in $, % and &; the one from '^' to '~' takes
    // in the lower-case letters, _, the backtick and braces. Space, comma and semicolon stay
    // outside.
    return c == u'!' || (c >= u'#' && c <= u'\'') || c == u'*' || c == u'+' || c == u'-' || c == u'/' ||
           Cyfra(z) || c == u'=' || c == u'?' || DuzaLitera(z) || (c >= u'^' && c <= u'~') || c == u'.' ||
           c == u'@';
}

bool Adres(QStringView a)
{
    // Wszystkie is true for an empty text, so emptiness needs its own test; a.back() further down
    // also needs at least one character.
    if (a.isEmpty() || !Wszystkie(a, 1, a.size(), ZnakAdresu))
        return false;
    if (a.count(u'@') != 1 || a.back() == u'@')
        return false;
    if (a.contains(u"..") || !a.contains(u'.') || a.back() == u'.')
        return false;
    return true;
}

} // namespace

bool RegulaEAN(QStringView p_Tekst)
{
    if ((p_Tekst.size() != 8 && p_Tekst.size() != 13) || !SameCyfry(p_Tekst))
        return false;
    // Weights 3, 1, 3 … from the digit next to the check digit leftward.
    int s = 0;
    // For 96385074 the sum over 7, 0, 5, 8, 3, 6, 9 is 21 + 0 + 15 + 8 + 9 + 6 + 27 = 86, which
    // asks for the check digit 4. The outer % 10 turns a 10 into 0 when the sum ends in 0.
    const qsizetype n = p_Tekst.size() - 1;
    for (qsizetype i = 0; i < n; ++i)
        s += Wartosc(p_Tekst[n - 1 - i]) * (i % 2 == 0 ? 3 : 1);
    return (10 - s % 10) % 10 == Wartosc(p_Tekst[n]);
}

bool RegulaNrKonta(QStringView p_Tekst)
{
    // A blank account number passes, but one made up only of separators is refused once they are
    // dropped.
    if (JestPusty(p_Tekst))
        return true;
    QString t;
    for (QChar z : p_Tekst)
        if (Cyfra(z) || Litera(z))
            t += z;
    if (t.isEmpty())
        return false;
    // A leading capital starts a country code and needs a second one. Lower-case letters are kept
    // by the filter, so they make the number fail in the loop below instead of vanishing.
    if (DuzaLitera(t[0]) && !(t.size() >= 2 && DuzaLitera(t[1])))
        return false;
    if (!DuzaLitera(t[0]))
        t.prepend(u"PL");
    // ISO 13616 caps an IBAN at 34 characters; a national part is needed.
    if (t.size() < 5 || t.size() >= 35)
        return false;
    // The country code and check digits move to the end before the remainder is taken. It is
    // reduced at each character, so r stays below 97 and cannot overflow. A letter adds two
    // digits: with r = 3, 'P' (25) gives 325 % 97 = 34.
    const QString przestawiony = t.sliced(4) + t.first(4);
    int r = 0;
    for (QChar z : przestawiony) {
        // Letters of the national part count as the standard says (A = 10 … Z = 35).
        if (Cyfra(z))
            r = (r * 10 + Wartosc(z)) % 97;
        else if (DuzaLitera(z))
            r = (r * 100 + 10 + (z.unicode() - u'A')) % 97;
        else
            return false;
    }
    return r == 1;
}

bool RegulaEmail(QStringView p_Tekst)
{
    // The separator that comes first splits the list. Empty pieces are kept, so a trailing
    // separator makes the whole list fail.
    const qsizetype sr = p_Tekst.indexOf(u';'), pr = p_Tekst.indexOf(u',');
    QChar sep;
    if (sr >= 0 && (pr < 0 || sr < pr))
        sep = u';';
    else if (pr >= 0)
        sep = u',';
    if (sep.isNull())
        return Adres(p_Tekst);
    // Any address then holding the other separator fails on its characters.
    for (QStringView a : p_Tekst.split(sep))
        if (!Adres(a))
            return false;
    return true;
}

// Reports one problem at most: a forbidden character first, then the length, then characters
// outside the Polish code page. p_Komunikat may be null; on success it receives an empty text.
bool RegulaFirma(QStringView p_Tekst, int p_Limit, QString* p_Komunikat)
{
    QString komunikat;
    for (QChar z : p_Tekst) {
        const char16_t c = z.unicode();
        if (c < 32) {
            komunikat = QStringLiteral("- zawiera niedozwolony znak o kodzie ") + QString::number(c);
            break;
        }
        if (c == u'"' || c == u'%' || c == u'\'') {
            komunikat = QStringLiteral("- zawiera niedozwolony znak ") + z;
            break;
        }
    }
    if (komunikat.isEmpty() && p_Tekst.size() > p_Limit) {
        const qsizetype n = p_Tekst.size() - p_Limit;
        // Polish plural forms: 1 has its own, 2-4 and 22-24 take "znaki", while 12-14 and 21 take
        // "znaków". Hence the test of the last two digits beside the last one.
        const qsizetype jednosci = n % 10, setki = n % 100;
        const char16_t* wzor = u"- jest za długi o %1 znaki";
        if (n == 1)
            wzor = u"- jest za długi o %1 znak";
        else if ((setki >= 12 && setki <= 14) || jednosci < 2 || jednosci > 4)
            wzor = u"- jest za długi o %1 znaków";
        komunikat = QString::fromUtf16(wzor).arg(n);
    }
    if (komunikat.isEmpty()) {
        // The converted text is dropped; only the flag set by the conversion is used.
        bool niepolskie = false;
        (void)UnicodeNaStroneKodowa(p_Tekst, cpPolskiAnsi, '?', &niepolskie);
        if (niepolskie)
            komunikat = QStringLiteral(" - zawiera niepolskie znaki");
    }
    if (p_Komunikat)
        *p_Komunikat = komunikat;
    return komunikat.isEmpty();
}

} // namespace kw
