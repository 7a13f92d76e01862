// Tax, statistical and personal numbers; VAT numbers by country.
#include "KWKontrolki/RegulyIdentyfikatorow.h"

#include "KWKontrolki/RegulyIdentyfikatorow/Wspolne.h"

namespace kw {

using namespace RegulyId;

namespace {

// --- VAT identification numbers ----------------------------------------------------------------

bool LiteraFR(QChar p_Z)
{
    return DuzaLitera(p_Z) && p_Z != u'I' && p_Z != u'O';
}

// Irish check values: digits, A = 1 … V = 22, W = 0; -1 for anything else.
int WartoscIE(QChar p_Z)
{
    if (Cyfra(p_Z))
        return Wartosc(p_Z);
    if (p_Z == u'W')
        return 0;
    if (p_Z >= u'A' && p_Z <= u'V')
        return p_Z.unicode() - u'A' + 1;
    return -1;
}

// Expects 8 or 9 characters. The first seven are weighted 8 down to 2, a ninth counts 9 times, and
// the sum mod 23 must equal the value of the eighth. For 1234567 the sum is 112, remainder 20, so
// T; with a ninth character A it is 121, remainder 6, so F.
bool KontrolaIE(QStringView p_N)
{
    int s = 0;
    for (int i = 0; i < 7; ++i) {
        const int w = WartoscIE(p_N[i]);
        if (w < 0)
            return false;
        s += w * (8 - i);
    }
    if (p_N.size() == 9) {
        const int w = WartoscIE(p_N[8]);
        if (w < 0)
            return false;
        s += w * 9;
    }
    return s % 23 == WartoscIE(p_N[7]);
}

bool NarodowyIE(QStringView n)
{
    const auto AdoW = [](QChar z) { return z >= u'A' && z <= u'W'; };
    if (n.size() == 8 && SameCyfry(n.first(7)) && AdoW(n[7]) && KontrolaIE(n))
        return true;
    if (n.size() == 9 && SameCyfry(n.first(7)) && AdoW(n[7]) &&
        ((n[8] >= u'A' && n[8] <= u'I') || n[8] == u'W') && KontrolaIE(n))
        return true;
    if (n.size() != 8 || !Litera(n[7]))
        return false;
    if (SameCyfry(n.first(7)))
        return true;
    // The other 8-character form has a letter, '*' or '+' in second place, as in 1A23456B. No sum
    // is computed for it.
    if (!Cyfra(n[0]) || !SameCyfry(n.sliced(2, 5)))
        return false;
    return Litera(n[1]) || n[1] == u'*' || n[1] == u'+';
}

bool NarodowyFR(QStringView n)
{
    // The length test comes first because sliced(2) and the two character reads need a text that
    // long.
    if (n.size() != 11 || !SameCyfry(n.sliced(2)))
        return false;
    const bool c0 = Cyfra(n[0]), c1 = Cyfra(n[1]);
    return (c0 || LiteraFR(n[0])) && (c1 || LiteraFR(n[1]));
}

bool NarodowyES(QStringView n)
{
    if (n.size() != 9)
        return false;
    // At least one end must be a letter, with digits everywhere else; nine digits alone are
    // refused.
    return (Litera(n[0]) && SameCyfry(n.sliced(1))) || (SameCyfry(n.first(8)) && Litera(n[8])) ||
           (Litera(n[0]) && SameCyfry(n.sliced(1, 7)) && Litera(n[8]));
}

bool DlugoscCyfr(QStringView n, std::initializer_list<qsizetype> p_Dlugosci)
{
    for (qsizetype d : p_Dlugosci)
        if (n.size() == d)
            return SameCyfry(n);
    return false;
}

} // namespace

bool RegulaNIP(QStringView p_Tekst)
{
    QString t = p_Tekst.toString();
    // Hyphens are removed only from these two layouts. Anywhere else they stay in the text and
    // fail the digit test.
    if (PasujeDoMaski(p_Tekst, u"000-000-00-00") || PasujeDoMaski(p_Tekst, u"000-00-00-000"))
        t.remove(u'-');
    if (t.size() != 10 || !SameCyfry(t))
        return false;
    // For 123456321 the weighted sum is 118, and 118 mod 11 = 8, so the tenth digit must be 8. A
    // remainder of 10 counts as 0 through Suma11.
    static constexpr int wagi[] = {6, 5, 7, 2, 3, 4, 5, 6, 7};
    return Suma11(t, wagi, 9) == Wartosc(t[9]);
}

bool RegulaREGON(QStringView p_Tekst)
{
    if (p_Tekst.isEmpty())
        return false;
    QString t = p_Tekst.toString();
    // One leading capital P is allowed and dropped; any other first character must be a digit. The
    // empty text was refused above, so t[0] exists.
    if (t[0] == u'P')
        t.remove(0, 1);
    else if (!Cyfra(t[0]))
        return false;
    t.remove(u'-');
    if ((t.size() != 9 && t.size() != 14) || !SameCyfry(t))
        return false;
    // The first nine digits must pass this sum in the 14-digit form too. For 12345678 it is 192,
    // and 192 mod 11 = 5, giving 123456785.
    static constexpr int wagi9[] = {8, 9, 2, 3, 4, 5, 6, 7};
    if (Suma11(t, wagi9, 8) != Wartosc(t[8]))
        return false;
    // A long number ending in five zeros is accepted on the nine-digit sum alone, e.g.
    // 12345678500000.
    if (t.size() == 9 || t.endsWith(u"00000"))
        return true;
    // The weight 0 leaves the fifth digit out of this sum; only the nine-digit sum above covers
    // it.
    static constexpr int wagi14[] = {2, 4, 8, 5, 0, 9, 7, 3, 6, 1, 2, 4, 8};
    return Suma11(t, wagi14, 13) == Wartosc(t[13]);
}

bool RegulaPESEL(QStringView p_Tekst)
{
    if (p_Tekst.size() != 11 || !SameCyfry(p_Tekst))
        return false;
    static constexpr int wagi[] = {1, 3, 7, 9, 1, 3, 7, 9, 1, 3};
    int s = 0;
    for (int i = 0; i < 10; ++i)
        s += wagi[i] * Wartosc(p_Tekst[i]);
    // A sum of 43 asks for the check digit 7; a multiple of ten gives 10, which the outer % 10
    // turns into 0.
    return (10 - s % 10) % 10 == Wartosc(p_Tekst[10]);
}

bool RegulaTIN(QStringView p_Tekst)
{
    if (p_Tekst == u"NATURAL PERSON")
        return true;
    // Without two leading letters there is no country code: a Polish NIP.
    QStringView kraj;
    // Letters of either case are split off as a country code, but the comparisons below use
    // capitals. "pl" before a valid NIP therefore matches no country and is refused.
    QStringView n = p_Tekst;
    if (p_Tekst.size() >= 2 && Litera(p_Tekst[0]) && Litera(p_Tekst[1])) {
        kraj = p_Tekst.first(2);
        n = p_Tekst.sliced(2);
    }
    // kraj is captured by value, so this must stay below the code that sets it.
    const auto Jest = [kraj](std::initializer_list<const char16_t*> p_Kody) {
        for (const char16_t* k : p_Kody)
            if (kraj == QStringView(k))
                return true;
        return false;
    };
    if (kraj.isEmpty() || kraj == u"PL")
        return RegulaNIP(n);
    if (Jest({u"BE", u"SK"}))
        return DlugoscCyfr(n, {9, 10});
    if (Jest({u"DK", u"FI", u"LU", u"HU", u"SI", u"MT"}))
        return DlugoscCyfr(n, {8});
    if (Jest({u"EL", u"DE", u"PT", u"EE"}))
        return DlugoscCyfr(n, {9});
    if (Jest({u"IT", u"LV", u"HR"}))
        return DlugoscCyfr(n, {11});
    if (kraj == u"SE")
        return DlugoscCyfr(n, {12});
    if (kraj == u"LT")
        return DlugoscCyfr(n, {9, 12});
    if (kraj == u"CZ")
        return DlugoscCyfr(n, {8, 9, 10});
    if (kraj == u"CY")
        return n.size() == 9 && SameCyfry(n.first(8)) && Litera(n[8]);
    if (kraj == u"FR")
        return NarodowyFR(n);
    if (kraj == u"ES")
        return NarodowyES(n);
    // Nine digits, B and a two-digit suffix other than 00, as in 123456789B01.
    if (kraj == u"NL")
        return n.size() == 12 && SameCyfry(n.first(9)) && n[9] == u'B' && SameCyfry(n.sliced(10)) &&
               n.sliced(10) != u"00";
    if (kraj == u"IE")
        return NarodowyIE(n);
    // Besides the numeric forms, GD or HA with three digits is accepted, as in GD001.
    if (kraj == u"GB")
        return DlugoscCyfr(n, {9, 12}) ||
               (n.size() == 5 && (n.startsWith(u"GD") || n.startsWith(u"HA")) && SameCyfry(n.sliced(2)));
    // For these four the country code alone decides and n is not examined. A code not named in
    // this function is refused.
    return Jest({u"AT", u"RO", u"BG", u"XI"});
}

bool RegulaEORI(QStringView p_Tekst)
{
    if (p_Tekst == u"NATURAL PERSON")
        return true;
    // The size test matters: for a text of just two capitals the range from 3 to 2 is empty and
    // Wszystkie would return true. The hyphen is allowed from the third character on.
    return p_Tekst.size() >= 3 && DuzaLitera(p_Tekst[0]) && DuzaLitera(p_Tekst[1]) &&
           Wszystkie(p_Tekst, 3, p_Tekst.size(), [](QChar z) { return DuzyAlfanum(z) || z == u'-'; });
}

} // namespace kw
