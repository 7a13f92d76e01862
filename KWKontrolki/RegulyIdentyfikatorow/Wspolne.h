// Internal to the identifier rules: the character classes and sums the rule
// families share.
#pragma once

#include "platforma/TekstyKW.h"

#include <QChar>
#include <QStringView>

namespace kw::RegulyId {

inline bool Cyfra(QChar p_Z)
{
    return p_Z >= u'0' && p_Z <= u'9';
}

inline bool DuzaLitera(QChar p_Z)
{
    return p_Z >= u'A' && p_Z <= u'Z';
}

inline bool Litera(QChar p_Z)
{
    return DuzaLitera(p_Z) || (p_Z >= u'a' && p_Z <= u'z');
}

inline bool DuzyAlfanum(QChar p_Z)
{
    return Cyfra(p_Z) || DuzaLitera(p_Z);
}

inline int Wartosc(QChar p_Z)
{
    return p_Z.unicode() - u'0';
}

// Positions are 1-based, as the rules count them; the range must lie in the text.
template <typename F> bool Wszystkie(QStringView p_T, qsizetype p_Od, qsizetype p_Do, F p_Warunek)
{
    if (p_Od < 1 || p_Do > p_T.size())
        return false;
    for (qsizetype i = p_Od; i <= p_Do; ++i)
        if (!p_Warunek(p_T[i - 1]))
            return false;
    return true;
}

inline bool SameCyfry(QStringView p_T)
{
    return Wszystkie(p_T, 1, p_T.size(), Cyfra);
}

inline bool JestPusty(QStringView p_T)
{
    return Trim(p_T).isEmpty();
}

// Weighted sum of the first digits, mod 11, mod 10.
inline int Suma11(QStringView p_T, const int* p_Wagi, int p_Ile)
{
    int s = 0;
    for (int i = 0; i < p_Ile; ++i)
        s += p_Wagi[i] * Wartosc(p_T[i]);
    return s % 11 % 10;
}

} // namespace kw::RegulyId
