/*
 * Answers how a data type shapes an edit, from two sources: a constant table of lengths and a
 * switch over the side parts and mask. The length functions share one lookup, which tells a type
 * without a row from a row holding 0. Nothing here keeps state or touches the edit; the caller
 * applies the answers.
 */
#include "KWKontrolki/KWExtEdit/TypyDanychEdycji.h"

#include <QString>

#include <algorithm>

namespace kw {

namespace {

struct TDlugoscTypu
{
    TTypDanych Typ;
    int Dlugosc;
};

constexpr TDlugoscTypu DlugosciTypow[] = {
    {tdNIP, 13},
    {tdTIN, 17},
    {tdEORI, 17},
    {tdPESEL, 11},
    {tdNrAkcyz, 13},
    {tdKodKraju, 2},
    {tdUC, 8},
    {tdFirma, 20},
    {tdData, 10},
    {tdGodzina, 8},
    {tdDataCzas, 19},
    {tdEAN, 13},
    {tdWaluta, 3},
    {tdNrKonta, 34},
    {tdOGL, 25},
    {tdPWD, 25},
    {tdOglPwd, 25},
    {tdOglPwdMrn, 25},
    {tdGRN, 24},
    {tdWIT, 35},
    {tdWIP, 35},
    {tdSENT, 18},
    {tdSENTKeyGeneric, 7},
    {tdSENTKeySender, 7},
    {tdSENTKeyCarrier, 7},
    {tdSENTKeyRecipient, 7},
    {tdSENTZb, 20},
    {tdKatalog, 0},
};

// Points into the constant table, so the result stays valid; nullptr means the type has no row.
const TDlugoscTypu* ZnajdzTyp(TTypDanych p_Typ)
{
    for (const TDlugoscTypu& wiersz : DlugosciTypow)
        if (wiersz.Typ == p_Typ)
            return &wiersz;
    return nullptr;
}

} // namespace

int DomyslnaDlugoscTypu(TTypDanych p_Typ)
{
    const TDlugoscTypu* wiersz = ZnajdzTyp(p_Typ);
    return wiersz ? wiersz->Dlugosc : 0;
}

bool TypMaDomyslnaDlugosc(TTypDanych p_Typ)
{
    return ZnajdzTyp(p_Typ) != nullptr;
}

int MaxLengthDlaTypu(TTypDanych p_Typ, int p_Obecna, std::int64_t p_MinWartosc, std::int64_t p_MaxWartosc)
{
    switch (p_Typ) {
    case tdInt:
    case tdInt64:
    case tdNumerBDO:
        // Two zero bounds count as no bounds, so the current length stays.
        if (p_MinWartosc == 0 && p_MaxWartosc == 0)
            return p_Obecna;
        // The minus sign takes a place too: bounds -1000 and 999 are 5 and 3 characters long, so
        // the answer is 5.
        return static_cast<int>(
            std::max(QString::number(p_MinWartosc).size(), QString::number(p_MaxWartosc).size()));
    default:
        break;
    }
    // The row is tested apart from its length, so tdKatalog answers its 0 instead of keeping
    // p_Obecna.
    return TypMaDomyslnaDlugosc(p_Typ) ? DomyslnaDlugoscTypu(p_Typ) : p_Obecna;
}

TZmianyTypu ZmianyDlaTypu(TTypDanych p_Typ, bool p_ZObiektemEdycji)
{
    using enum TZmianaCzesci;
    switch (p_Typ) {
    case tdNIP:
        return {Usun, Usun, Bez, {}};
    case tdTIN:
    case tdEORI:
    case tdPESEL:
    case tdNrAkcyz:
    case tdKodKraju:
    case tdUC:
    case tdFirma:
        return {Usun, Bez, Bez, {}};
    case tdData:
        // With the companion object a date gets the choice button and its mask; without it the
        // choice button goes and the mask is left alone.
        if (p_ZObiektemEdycji)
            return {Dodaj, Dodaj, Dodaj, MaskaDaty};
        return {Usun, Dodaj, Dodaj, {}};
    case tdGodzina:
        return {Dodaj, Dodaj, Dodaj, MaskaGodziny};
    case tdDataCzas:
        return {Dodaj, Dodaj, Dodaj, MaskaDatyCzasu};
    case tdKatalog:
        return {Usun, Dodaj, Dodaj, {}};
    default:
        // The default members leave each part and the mask as they are.
        return {};
    }
}

} // namespace kw
