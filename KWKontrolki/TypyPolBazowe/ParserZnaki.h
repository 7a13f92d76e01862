// Internal to the tokenisers: the byte classes they scan by.
#pragma once

namespace kw::ParserZnaki {

// The tokenisers see bytes as 0..255, -1 being the end of the input.
constexpr bool JestCyfra(int p_Bajt)
{
    return p_Bajt >= '0' && p_Bajt <= '9';
}

constexpr bool JestCyfraSzesnastkowa(int p_Bajt)
{
    return JestCyfra(p_Bajt) || (p_Bajt >= 'A' && p_Bajt <= 'F') || (p_Bajt >= 'a' && p_Bajt <= 'f');
}

constexpr int WartoscCyfrySzesnastkowej(int p_Bajt)
{
    return JestCyfra(p_Bajt) ? p_Bajt - '0' : (p_Bajt | 0x20) - 'a' + 10;
}

constexpr bool JestLitera(int p_Bajt)
{
    return (p_Bajt >= 'A' && p_Bajt <= 'Z') || (p_Bajt >= 'a' && p_Bajt <= 'z');
}

constexpr bool JestMalaLitera(int p_Bajt)
{
    return p_Bajt >= 'a' && p_Bajt <= 'z';
}

// 8-bit letters of a code page. 254 and 255 stay punctuation, so a UTF-16
// byte-order mark is never taken for a name.
constexpr bool JestBajtNarodowy(int p_Bajt)
{
    return p_Bajt >= 128 && p_Bajt <= 253;
}

constexpr bool ZaczynaSymbol(int p_Bajt)
{
    return JestLitera(p_Bajt) || p_Bajt == '_' || JestBajtNarodowy(p_Bajt);
}

constexpr bool JestOdstepem(int p_Bajt)
{
    return p_Bajt >= 0 && p_Bajt <= ' ';
}

} // namespace kw::ParserZnaki
