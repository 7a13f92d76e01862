// Lists compared on chosen fields: the count first, then the elements pair by
// pair.
#include "KWKontrolki/TypyPolBazowe/KomunikatyModelu.h"
#include "KWKontrolki/TypyPolBazowe/ListaBazowa.h"

#include <functional>

namespace kw {

namespace M = KomunikatyModelu;

namespace {

// Orders two lists on selected or excluded fields, with PorownajParami deciding the result. Both
// methods first assert that the argument is a list, then pass in a lambda that calls the method of
// the same name on each pair of elements. The field list and the comparer go down to the elements
// unchanged.
TWynikPorownania
PorownajParami(const TListaBazowa& p_A, const TListaBazowa& p_B,
               const std::function<TWynikPorownania(const TObiektBazowy&, const TObiektBazowy&)>& p_Porownaj)
{
    // A list of 3 beats a list of 2 whatever they hold. Past this point the counts are equal, so
    // one index serves both lists.
    if (p_A.IleObiektow() != p_B.IleObiektow())
        return p_A.IleObiektow() > p_B.IleObiektow() ? 1 : -1;
    for (std::int32_t i = 0; i < p_A.IleObiektow(); ++i) {
        const TObiektBazowy* a = p_A.ObiektyListy(i);
        const TObiektBazowy* b = p_B.ObiektyListy(i);
        // Nulls are settled before the dereference below: two nulls are equal, and a null sorts
        // before an object.
        if (a == nullptr || b == nullptr) {
            if (a != b)
                return a == nullptr ? -1 : 1;
            continue;
        }
        // The first non-zero result wins: pairs giving 0, -1, 1 yield -1.
        if (const TWynikPorownania wynik = p_Porownaj(*a, *b))
            return wynik;
    }
    return 0;
}

} // namespace

TWynikPorownania TListaBazowa::WykonajPorownWgPol(const TObiektBazowy* p_Obiekt, TArgumenty p_JakiePola,
                                                  TPorownywaczDanych* p_Porownywacz) const
{
    static const QString metoda = QStringLiteral("WykonajPorownWgPol");
    // This has to come first, as the next assertion already dereferences p_Obiekt.
    KWAssert(p_Obiekt != nullptr, QString::fromUtf8(M::PorownanieBezDanych).arg(ClassName(), metoda));
    KWAssert(p_Obiekt->Jest<TListaBazowa>(),
             QString::fromUtf8(M::PorownanieInnegoTypu).arg(ClassName(), metoda, p_Obiekt->ClassName()));
    return PorownajParami(*this, static_cast<const TListaBazowa&>(*p_Obiekt),
                          [&](const TObiektBazowy& p_A, const TObiektBazowy& p_B) {
                              return p_A.WykonajPorownWgPol(&p_B, p_JakiePola, p_Porownywacz);
                          });
}

TWynikPorownania TListaBazowa::WykonajPorownOproczPol(const TObiektBazowy* p_Obiekt, TArgumenty p_PominPola,
                                                      TPorownywaczDanych* p_Porownywacz) const
{
    // The caller hands a list; anything else is a programming error.
    KWAssert(p_Obiekt != nullptr && p_Obiekt->Jest<TListaBazowa>(), QString::fromUtf8(M::AssertionFailure));
    return PorownajParami(*this, static_cast<const TListaBazowa&>(*p_Obiekt),
                          [&](const TObiektBazowy& p_A, const TObiektBazowy& p_B) {
                              return p_A.WykonajPorownOproczPol(&p_B, p_PominPola, p_Porownywacz);
                          });
}

} // namespace kw
