// The operations on chosen fields, as lists apply them: to every element, and
// for the typed list's copies element by element.
#include "KWKontrolki/TypyPolBazowe/Blokada.h"
#include "KWKontrolki/TypyPolBazowe/KomunikatyModelu.h"
#include "KWKontrolki/TypyPolBazowe/ListaZObiektami.h"
#include "KWKontrolki/TypyPolBazowe/Obiekt.h"

namespace kw {

namespace M = KomunikatyModelu;

// Places in the list that hold no object are skipped, here and in the operations below.
void TListaBazowa::ZerujDanePol(TArgumenty p_KtorePola)
{
    WykonajProc([&](TObiektBazowy* p_Obiekt) {
        if (p_Obiekt != nullptr)
            p_Obiekt->ZerujDanePol(p_KtorePola);
    });
}

void TListaBazowa::ZerujDaneOprocz(TArgumenty p_PominPola)
{
    WykonajProc([&](TObiektBazowy* p_Obiekt) {
        if (p_Obiekt != nullptr)
            p_Obiekt->ZerujDaneOprocz(p_PominPola);
    });
}

// The same p_CoPrzycieto is handed to each element, so one callback hears about the whole list.
void TListaBazowa::PrzytnijPolaWgRozm(bool p_Trymuj, bool p_UsunObceZnaki, bool p_DoLinii,
                                      const TProcCoPrzycieto& p_CoPrzycieto)
{
    WykonajProc([&](TObiektBazowy* p_Obiekt) {
        if (p_Obiekt != nullptr)
            p_Obiekt->PrzytnijPolaWgRozm(p_Trymuj, p_UsunObceZnaki, p_DoLinii, p_CoPrzycieto);
    });
}

// The flag is passed on as it is: whether subobjects are included is decided in the element, not
// here.
void TListaBazowa::TrymujPolaTekstowe(bool p_PodobiektyTez)
{
    WykonajProc([&](TObiektBazowy* p_Obiekt) {
        if (p_Obiekt != nullptr)
            p_Obiekt->TrymujPolaTekstowe(p_PodobiektyTez);
    });
}

void TListaBazowa::UsunZnakiSterujZPol(bool p_PodobiektyTez)
{
    WykonajProc([&](TObiektBazowy* p_Obiekt) {
        if (p_Obiekt != nullptr)
            p_Obiekt->UsunZnakiSterujZPol(p_PodobiektyTez);
    });
}

// Appends the non-null elements in list order, keeps what p_Obiekty already holds and does not
// descend into the elements. The pointers are plain ones, usable while the elements live.
void TListaBazowa::DajPoddrzewo(std::vector<TObiektBazowy*>& p_Obiekty, bool)
{
    for (TObiektBazowy* obiekt : *this)
        if (obiekt != nullptr)
            p_Obiekty.push_back(obiekt);
}

// --- the typed list's copies of chosen fields -----------------------------------------------

bool TListaObiektow::PrzygotujKopiePol(const TObiektBazowy* p_Pole)
{
    // Null has to be ruled out first, because the checks that follow call methods of p_Pole.
    KWAssert(p_Pole != nullptr, QString::fromUtf8(M::KopiowanieBezDanych).arg(ClassName()));
    KWAssert(p_Pole->Jest<TListaBazowa>(),
             QString::fromUtf8(M::KopiowanieInnegoTypu).arg(ClassName(), p_Pole->ClassName()));
    // For a copy onto itself, false makes KopiujElementami return before it locks one list as both
    // sides and releases references in its own source.
    if (p_Pole == this)
        return false;
    // Only a typed list can name its element class up front. For other lists KopiujElementami
    // checks the elements one by one.
    if (p_Pole->Jest<TListaObiektow>()) {
        const TKlasaObiektu* moja = TypObiektowListy();
        const TKlasaObiektu* jego = static_cast<const TListaObiektow*>(p_Pole)->TypObiektowListy();
        const QString mojaNazwa = moja != nullptr ? moja->ClassName() : QStringLiteral("nil");
        const QString jegoNazwa = jego != nullptr ? jego->ClassName() : QStringLiteral("nil");
        const TKlasa& tobiekt = TObiekt::KlasaStatyczna();
        KWAssert(moja != nullptr && jego != nullptr && moja->InheritsFrom(&tobiekt) &&
                     jego->InheritsFrom(&tobiekt),
                 QString::fromUtf8(M::KopiowanieNieTObiekt).arg(ClassName(), mojaNazwa, jegoNazwa));
        // Either class may be the ancestor, so copying from base to derived and back both pass,
        // while two sibling classes under TObiekt do not.
        KWAssert(moja->InheritsFrom(jego) || jego->InheritsFrom(moja),
                 QString::fromUtf8(M::KopiowanieNiezgodneTypy).arg(ClassName(), mojaNazwa, jegoNazwa));
    }
    return true;
}

// The common course of the three copies below: check the source, lock both lists, bring this one
// to the source's length, then call p_Kopiuj for the pairs at equal positions.
void TListaObiektow::KopiujElementami(const TObiektBazowy* p_Pole,
                                      const std::function<void(TObiekt&, const TObiekt&)>& p_Kopiuj)
{
    if (!PrzygotujKopiePol(p_Pole))
        return;
    const auto& zrodlo = static_cast<const TListaBazowa&>(*p_Pole);
    // Lives to the end of the function, so the lock spans the resizing and the copying, which rely
    // on both counts staying put.
    TBlokadaDwoch blokada(*this, &zrodlo);
    for (std::int32_t i = 0; i < std::min(IleObiektow(), zrodlo.IleObiektow()); ++i)
        ObiektyListy(i)->ZwolnijReferencje();
    // The loop below runs to this list's count and reads the source at the same index, so the
    // lengths must agree from here on.
    WyrownajDoListy(&zrodlo, false);
    for (std::int32_t i = 0; i < IleObiektow(); ++i) {
        const TObiektBazowy* skad = zrodlo.ObiektyListy(i);
        TObiekt* dokad = Element<TObiekt>(i);
        // A null source element passes the check, and its counterpart is then left as
        // WyrownajDoListy made it. A missing target or a source that is not a TObiekt fails, which
        // keeps the cast below valid.
        KWAssert(dokad != nullptr && (skad == nullptr || skad->Jest<TObiekt>()),
                 QString::fromUtf8(M::KopiowanieInnegoTypu)
                     .arg(ClassName(), skad != nullptr ? skad->ClassName() : QStringLiteral("nil")));
        if (skad != nullptr)
            p_Kopiuj(*dokad, static_cast<const TObiekt&>(*skad));
    }
}

// Element i of the source goes to element i here; elements are paired by position, not by key. The
// field choice and the mode are applied by the target element.
void TListaObiektow::KopiujDanePol(const TObiektBazowy* p_Pole, TArgumenty p_KtorePola,
                                   TTrybKopiowaniaPol p_TrybKopiowania)
{
    KopiujElementami(p_Pole, [&](TObiekt& p_Dokad, const TObiekt& p_Skad) {
        p_Dokad.KopiujDanePol(&p_Skad, p_KtorePola, p_TrybKopiowania);
    });
}

void TListaObiektow::KopiujDaneOprocz(const TObiektBazowy* p_Pole, TArgumenty p_PominPola,
                                      TTrybKopiowaniaPol p_TrybKopiowania)
{
    KopiujElementami(p_Pole, [&](TObiekt& p_Dokad, const TObiekt& p_Skad) {
        p_Dokad.KopiujDaneOprocz(&p_Skad, p_PominPola, p_TrybKopiowania);
    });
}

// The class list is passed to each target element unchanged; the check that the two lists fit
// together has been made by then.
void TListaObiektow::KopiujDaneKlas(const TObiektBazowy* p_Pole,
                                    const std::vector<const TKlasaTObiekt*>& p_KtoreKlasy)
{
    KopiujElementami(p_Pole, [&](TObiekt& p_Dokad, const TObiekt& p_Skad) {
        p_Dokad.KopiujDaneKlas(&p_Skad, p_KtoreKlasy);
    });
}

} // namespace kw
