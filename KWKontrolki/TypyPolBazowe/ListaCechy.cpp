/*
 * Compares list elements with criteria or with one another, and reads field values back out as
 * criteria. The comparing functions settle null elements here and pass the rest to the element's
 * method of the same name. WartosciPol works the other way: it turns an object's fields into a
 * list that can be handed to the others as p_JakieWartosci.
 */
#include "KWKontrolki/TypyPolBazowe/ListaCechy.h"

#include "KWKontrolki/TypyPolBazowe/Obiekt.h"
#include "KWKontrolki/TypyPolBazowe/WyborPol.h"

namespace kw::ListaCechy {

namespace {

// A value as the criterion of its own kind, so that searching for it and
// matching it follow the same text and number rules.
TVarRec JakoCecha(const Variant& p_Wartosc)
{
    switch (p_Wartosc.Typ()) {
    case varUString:
    case varOleStr:
        return TVarRec(p_Wartosc.Tekst());
    case varSmallint:
    case varInteger:
    case varShortInt:
    case varByte:
    case varWord:
        return TVarRec(int(p_Wartosc.Calkowita()));
    // An unsigned 32-bit value such as 4294967295 does not fit an int, so it takes the wide form
    // together with varInt64.
    case varLongWord:
    case varInt64:
        return TVarRec(static_cast<long long>(p_Wartosc.Calkowita()));
    case varBoolean:
        return TVarRec(p_Wartosc.Calkowita() != 0);
    case varSingle:
    case varDouble:
        return TVarRec(p_Wartosc.Rzeczywista());
    default:
        return TVarRec(p_Wartosc);
    }
}

} // namespace

// A null element does not match even when no fields are asked for.
bool MaCechy(const TObiektBazowy* p_Element, TArgumenty p_JakiePola, TArgumenty p_JakieWartosci,
             TRozmiarLiter p_RozmLiter)
{
    return p_Element != nullptr && p_Element->MaCechy(p_JakiePola, p_JakieWartosci, p_RozmLiter);
}

// For a null element the result is 1, meaning the criterion is the greater side; with no fields
// there is nothing to compare and the result is 0.
TWynikPorownania PorownajCechy(const TObiektBazowy* p_Element, TArgumenty p_JakiePola,
                               TArgumenty p_JakieWartosci, TRozmiarLiter p_RozmLiter,
                               std::uint32_t p_LocaleID)
{
    // A missing element lies before any criterion.
    if (p_Element == nullptr)
        return p_JakiePola.empty() ? 0 : 1;
    return p_Element->PorownajCechy(p_JakiePola, p_JakieWartosci, p_RozmLiter, p_LocaleID);
}

TWynikPorownania PorownajWgPol(const TObiektBazowy* p_A, const TObiektBazowy* p_B, TArgumenty p_JakiePola,
                               TRozmiarLiter p_RozmLiter, std::uint32_t p_LocaleID)
{
    // Also covers two nulls, so below this at most one side is missing, and the missing one comes
    // first.
    if (p_A == p_B)
        return 0;
    if (p_A == nullptr || p_B == nullptr)
        return p_A == nullptr ? -1 : 1;
    return p_A->PorownajWgPol(p_B, p_JakiePola, p_RozmLiter, p_LocaleID);
}

std::vector<TVarRec> WartosciPol(const TObiektBazowy* p_Obiekt, TArgumenty p_JakiePola)
{
    std::vector<TVarRec> wartosci;
    wartosci.reserve(p_JakiePola.size());
    const TObiekt* obiekt =
        p_Obiekt != nullptr && p_Obiekt->Jest<TObiekt>() ? static_cast<const TObiekt*>(p_Obiekt) : nullptr;
    for (const TVarRec& selektor : p_JakiePola) {
        const TSelektorPola wybor = TSelektorPola::Czytaj(selektor, u"POC");
        // Null stays when the object is not a TObiekt or the selector has no field number. An
        // entry is added all the same, so wartosci[i] belongs to p_JakiePola[i].
        Variant wartosc = Variant::Null();
        if (obiekt != nullptr && wybor.JestNumerem() && wybor.NrPola().has_value())
            wartosc = obiekt->Variantowo(*wybor.NrPola());
        else if (obiekt != nullptr && !wybor.JestNumerem())
            wartosc = obiekt->DajJakoVariant(wybor.Sciezka());
        wartosci.push_back(JakoCecha(wartosc));
    }
    return wartosci;
}

} // namespace kw::ListaCechy
