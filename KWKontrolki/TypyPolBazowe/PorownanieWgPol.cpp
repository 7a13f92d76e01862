// Comparing two objects on chosen fields: by a field list, or by all fields
// but the listed ones. Values are compared as variants.
#include "KWKontrolki/TypyPolBazowe/Blokada.h"
#include "KWKontrolki/TypyPolBazowe/KomunikatyModelu.h"
#include "KWKontrolki/TypyPolBazowe/Obiekt.h"
#include "KWKontrolki/TypyPolBazowe/PomocOperacji.h"
#include "KWKontrolki/TypyPolBazowe/PorownanieCech.h"
#include "KWKontrolki/TypyPolBazowe/WyborPol.h"
#include "platforma/PorownanieTekstow.h"

#include <algorithm>
#include <vector>

namespace kw {

namespace M = KomunikatyModelu;
using namespace PomocOperacji;

namespace {

// What a path holds, without creating anything.
Variant WartoscWgSciezki(const TObiektBazowy& p_Obiekt, QStringView p_Sciezka)
{
    // Looking up without creation changes nothing.
    const TPole* pole = const_cast<TObiektBazowy&>(p_Obiekt).PoleONazwie(p_Sciezka, false);
    // A path that finds no field gives Null rather than an error, so an object lacking the field
    // can still be compared with one that has it.
    if (pole == nullptr)
        return Variant::Null();
    // An object stands for its description, so two different objects with the same description
    // count as the same value.
    if (pole->JestObiektem())
        return Variant(static_cast<const TObiektBazowy*>(pole)->OpisTekstowy());
    return pole->JakoVariant();
}

// Field n as compared: Null without a value; an object field by its
// description, as a name selector gives it.
Variant WartoscPola(const TObiektBazowy& p_Obiekt, std::int16_t p_NrPola)
{
    // Numbered fields exist only in TObiekt; this test is what makes the static_cast below valid.
    if (!p_Obiekt.Jest<TObiekt>())
        return Variant::Null();
    const auto& obiekt = static_cast<const TObiekt&>(p_Obiekt);
    // Must stay ahead of IstniejacePole: the pointer it returns is dereferenced on the strength of
    // this test.
    if (!obiekt.MaWartoscWewn(p_NrPola))
        return Variant::Null();
    const TPole* pole = obiekt.IstniejacePole(p_NrPola);
    if (pole->JestObiektem())
        return Variant(static_cast<const TObiektBazowy*>(pole)->OpisTekstowy());
    return pole->JakoVariant();
}

// Reads one selected field, by path or by number. A numeric selector that yields no field number,
// or a negative one, gives Null.
Variant WartoscWgSelektora(const TObiektBazowy& p_Obiekt, const TSelektorPola& p_Selektor)
{
    if (!p_Selektor.JestNumerem())
        return WartoscWgSciezki(p_Obiekt, p_Selektor.Sciezka());
    const std::optional<std::int16_t> nr = p_Selektor.NrPola();
    return nr && *nr >= 0 ? WartoscPola(p_Obiekt, *nr) : Variant::Null();
}

// Without a comparer, letter case is ignored and the default locale applies; otherwise both rules
// come from the comparer.
TWynikPorownania PorownajWartosci(const Variant& p_A, const Variant& p_B,
                                  const TPorownywaczDanych* p_Porownywacz)
{
    if (p_Porownywacz == nullptr)
        return PorownajVarianty(p_A, p_B, TRozmiarLiter::rlRozmLiterNiewazny, LocaleNiestandardowy);
    return PorownajVarianty(p_A, p_B, p_Porownywacz->RozmLiter, p_Porownywacz->LocaleID);
}

// p_Metoda goes into the message, so the error names the method that was called without a second
// object.
void SprawdzObiektDoPorownania(const TObiektBazowy& p_Obiekt, const TObiektBazowy* p_Inny,
                               const QString& p_Metoda)
{
    KWAssert(p_Inny != nullptr,
             QString::fromUtf8(M::PorownanieBezDanych).arg(p_Obiekt.ClassName(), p_Metoda));
}

} // namespace

// --- entry points ------------------------------------------------------------------

TWynikPorownania TObiektBazowy::PorownajWgPol(const TObiektBazowy* p_Obiekt, TArgumenty p_JakiePola,
                                              TRozmiarLiter p_RozmLiter, std::uint32_t p_LocaleID,
                                              TPorownywaczDanych* p_Porownywacz) const
{
    // An object equals itself, whatever the fields. This returns before the selectors are read, so
    // a malformed selector goes unreported here.
    if (p_Obiekt == this)
        return 0;
    // A comparer means a comparison is already set up: no lock is taken here, and p_RozmLiter and
    // p_LocaleID are ignored in favour of the comparer's own settings.
    if (p_Porownywacz != nullptr)
        return WykonajPorownWgPol(p_Obiekt, p_JakiePola, p_Porownywacz);
    SprawdzObiektDoPorownania(*this, p_Obiekt, QStringLiteral("PorownajWgPol"));
    TPorownywaczDanych porownywacz(this, p_Obiekt, TRodzajPorownPol::rpWszystkiePola, p_RozmLiter, p_LocaleID,
                                   TTrybPorownRef::tprRefJakoWskazn);
    // Both objects stay locked until the result is ready, since the fields are read one after
    // another. The null check has to come before this.
    TBlokadaDwoch blokada(*this, p_Obiekt);
    return WykonajPorownWgPol(p_Obiekt, p_JakiePola, &porownywacz);
}

TWynikPorownania TObiektBazowy::PorownajOproczPol(const TObiektBazowy* p_Obiekt, TArgumenty p_PominPola,
                                                  TRozmiarLiter p_RozmLiter, std::uint32_t p_LocaleID,
                                                  TPorownywaczDanych* p_Porownywacz) const
{
    if (p_Obiekt == this)
        return 0;
    if (p_Porownywacz != nullptr)
        return WykonajPorownOproczPol(p_Obiekt, p_PominPola, p_Porownywacz);
    SprawdzObiektDoPorownania(*this, p_Obiekt, QStringLiteral("PorownajOproczPol"));
    // The comparer is set up for all fields here as well; the exceptions travel separately in
    // p_PominPola.
    TPorownywaczDanych porownywacz(this, p_Obiekt, TRodzajPorownPol::rpWszystkiePola, p_RozmLiter, p_LocaleID,
                                   TTrybPorownRef::tprRefJakoWskazn);
    TBlokadaDwoch blokada(*this, p_Obiekt);
    return WykonajPorownOproczPol(p_Obiekt, p_PominPola, &porownywacz);
}

// A plain base object has no numbered fields to choose from, so this version and the next only
// report a wrong call. TObiekt supplies the working ones.
TWynikPorownania TObiektBazowy::WykonajPorownWgPol(const TObiektBazowy*, TArgumenty,
                                                   TPorownywaczDanych*) const
{
    BladWywolania(QStringLiteral("WykonajPorownWgPol"));
}

TWynikPorownania TObiektBazowy::WykonajPorownOproczPol(const TObiektBazowy*, TArgumenty,
                                                       TPorownywaczDanych*) const
{
    BladWywolania(QStringLiteral("WykonajPorownOproczPol"));
}

// --- TObiekt ---------------------------------------------------------------------------

Variant TObiekt::DajJakoVariant(QStringView p_NazwaPola) const
{
    // Held for both the lookup and the conversion, so the field found is still the one read.
    TBlokada blokada(*this);
    return WartoscWgSciezki(*this, p_NazwaPola);
}

TWynikPorownania TObiekt::WykonajPorownWgPol(const TObiektBazowy* p_Obiekt, TArgumenty p_JakiePola,
                                             TPorownywaczDanych* p_Porownywacz) const
{
    static const QString metoda = QStringLiteral("WykonajPorownWgPol");
    // Repeated here because PorownajWgPol skips its own check when it is given a comparer.
    SprawdzObiektDoPorownania(*this, p_Obiekt, metoda);
    // Every selector is checked, even past the field that decides.
    for (const TVarRec& argument : p_JakiePola)
        (void)TSelektorPola::Czytaj(argument, u"PWP");
    if (!Pokrewne(*this, *p_Obiekt)) {
        // Objects of unrelated classes compare only on what both have.
        const std::int16_t ostatnie = OstatniePolePrzodka(Klasa(), p_Obiekt->Klasa());
        for (const TVarRec& argument : p_JakiePola) {
            const TSelektorPola selektor = TSelektorPola::Czytaj(argument, u"PWP");
            const std::optional<std::int16_t> nr = selektor.NrPola();
            // A numeric selector must lie within the fields of the common ancestor: if ostatnie is
            // 4, then 4 passes and 5 fails. A path must exist in both classes.
            const bool jest = selektor.JestNumerem()
                                  ? nr && *nr >= 0 && *nr <= ostatnie
                                  : Klasa().SciezkaIstnieje(selektor.Sciezka()) &&
                                        p_Obiekt->Klasa().SciezkaIstnieje(selektor.Sciezka());
            KWAssert(
                jest,
                QString::fromUtf8(M::PorownanieInnegoTypu).arg(ClassName(), metoda, p_Obiekt->ClassName()));
        }
    }
    // Duplicate removal calls this for every pair: the selectors are read in
    // place, with no array to allocate.
    for (const TVarRec& argument : p_JakiePola) {
        // The list order is the order of precedence: with fields 2 and 0 given, field 0 matters
        // only where field 2 gives 0. The first non-zero result ends the loop.
        const TSelektorPola selektor = TSelektorPola::Czytaj(argument, u"PWP");
        if (const TWynikPorownania wynik = PorownajWartosci(
                WartoscWgSelektora(*this, selektor), WartoscWgSelektora(*p_Obiekt, selektor), p_Porownywacz))
            return wynik;
    }
    return 0;
}

TWynikPorownania TObiekt::WykonajPorownOproczPol(const TObiektBazowy* p_Obiekt, TArgumenty p_PominPola,
                                                 TPorownywaczDanych* p_Porownywacz) const
{
    SprawdzObiektDoPorownania(*this, p_Obiekt, QStringLiteral("WykonajPorownOproczPol"));
    // The exclusions are resolved once, against this object's class, and then asked by field
    // number in the loop.
    const TPolaPominiete pominiete(Klasa(), p_PominPola, u"POP");
    // With -1 the other object adds nothing to the maximum below, so only this object's last used
    // field counts.
    const std::int16_t innyOstatni = p_Obiekt->Jest<TObiekt>()
                                         ? static_cast<const TObiekt*>(p_Obiekt)->OstUzywanePole()
                                         : std::int16_t(-1);
    // The larger of the two last used fields is taken, so a value present on one side only is
    // still compared, against Null. The common ancestor then caps it: with 5 and 8 in use and the
    // ancestor ending at 6, fields 0 to 6 are compared.
    const std::int16_t ostatnie =
        std::min(std::max(OstUzywanePole(), innyOstatni), OstatniePolePrzodka(Klasa(), p_Obiekt->Klasa()));
    const bool pominChwilowe = p_Porownywacz != nullptr && p_Porownywacz->PominChwilowe;
    for (std::int16_t n = 0; n <= ostatnie; ++n) {
        // Fields that are not saved are left out only when the comparer asks for it; with no
        // comparer they take part.
        if ((pominChwilowe && !Klasa().PoleZapisywane(n)) || pominiete.Zawiera(n))
            continue;
        if (const TWynikPorownania wynik =
                PorownajWartosci(WartoscPola(*this, n), WartoscPola(*p_Obiekt, n), p_Porownywacz))
            return wynik;
    }
    return 0;
}

} // namespace kw
