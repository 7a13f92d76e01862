#include "KWKontrolki/TypyPolBazowe/ListaCechy.h"

#include "KWKontrolki/TypyPolBazowe/KomunikatyModelu.h"
#include "KWKontrolki/TypyPolBazowe/Obiekt.h"
#include "KWKontrolki/TypyPolBazowe/PorownanieCech.h"

namespace kw::ListaCechy {

namespace M = KomunikatyModelu;

namespace {

bool JestSciezka(const TVarRec& p_Selektor)
{
    return p_Selektor.VType() == vtString || p_Selektor.VType() == vtAnsiString ||
           p_Selektor.VType() == vtUnicodeString;
}

Variant WartoscPola(const TObiektBazowy& p_Obiekt, const TVarRec& p_Selektor, const char* p_Kod)
{
    auto& obiekt = const_cast<TObiektBazowy&>(p_Obiekt);
    if (p_Selektor.VType() == vtInteger)
        return p_Obiekt.Jest<TObiekt>() ? obiekt.VariantPola(std::int16_t(p_Selektor.VInteger()))
                                        : Variant::Null();
    if (JestSciezka(p_Selektor))
        return obiekt.DajTrescWgSciezki(p_Selektor.JakoTekst(), false, false);
    throw KWException(QString::fromUtf8(M::BlednyTypIndeksu).arg(QString::fromLatin1(p_Kod)));
}

} // namespace

bool MaCechy(const TObiektBazowy* p_Element, TArgumenty p_JakiePola, TArgumenty p_JakieWartosci,
             TRozmiarLiter p_RozmLiter)
{
    if (p_Element == nullptr)
        return false;
    KWAssert(p_JakiePola.size() == p_JakieWartosci.size(), QString::fromUtf8(M::AssertionFailure));
    for (std::size_t i = 0; i < p_JakiePola.size(); ++i) {
        const TVarRec& selektor = p_JakiePola[i];
        bool ma = false;
        if (selektor.VType() == vtInteger)
            ma = p_Element->PoleMaCeche(std::int16_t(selektor.VInteger()), p_JakieWartosci[i], p_RozmLiter);
        else if (JestSciezka(selektor))
            ma = p_Element->PoleMaCeche(selektor.JakoTekst(), p_JakieWartosci[i], p_RozmLiter);
        else
            throw KWException(QString::fromUtf8(M::BlednyTypIndeksu).arg(QStringLiteral("OMC")));
        if (!ma)
            return false;
    }
    return true;
}

TWynikPorownania PorownajCechy(const TObiektBazowy* p_Element, TArgumenty p_JakiePola,
                               TArgumenty p_JakieWartosci, TRozmiarLiter p_RozmLiter,
                               std::uint32_t p_LocaleID)
{
    if (p_Element == nullptr)
        return p_JakiePola.empty() ? 0 : 1;
    KWAssert(p_JakiePola.size() == p_JakieWartosci.size(), QString::fromUtf8(M::AssertionFailure));
    for (std::size_t i = 0; i < p_JakiePola.size(); ++i) {
        const TVarRec& selektor = p_JakiePola[i];
        TWynikPorownania wynik = 0;
        if (selektor.VType() == vtInteger)
            wynik = p_Element->PorownajPoleZCecha(std::int16_t(selektor.VInteger()), p_JakieWartosci[i],
                                                  p_RozmLiter, p_LocaleID);
        else if (JestSciezka(selektor))
            wynik = p_Element->PorownajPoleONazwieZCecha(selektor.JakoTekst(), p_JakieWartosci[i],
                                                         p_RozmLiter, p_LocaleID);
        else
            throw KWException(QString::fromUtf8(M::BlednyTypIndeksu).arg(QStringLiteral("POC")));
        if (wynik != 0)
            return wynik;
    }
    return 0;
}

TWynikPorownania PorownajWgPol(const TObiektBazowy* p_A, const TObiektBazowy* p_B, TArgumenty p_JakiePola,
                               TRozmiarLiter p_RozmLiter, std::uint32_t p_LocaleID)
{
    if (p_A == p_B)
        return 0;
    if (p_A == nullptr)
        return -1;
    if (p_B == nullptr)
        return 1;
    if (p_JakiePola.empty())
        return p_A->Porownaj(p_B, nullptr);
    for (const TVarRec& selektor : p_JakiePola) {
        const TWynikPorownania wynik = PorownajVarianty(
            WartoscPola(*p_A, selektor, "PWP"), WartoscPola(*p_B, selektor, "PWP"), p_RozmLiter, p_LocaleID);
        if (wynik != 0)
            return wynik;
    }
    return 0;
}

std::vector<TVarRec> WartosciPol(const TObiektBazowy* p_Obiekt, TArgumenty p_JakiePola)
{
    std::vector<TVarRec> wartosci;
    wartosci.reserve(p_JakiePola.size());
    for (const TVarRec& selektor : p_JakiePola)
        wartosci.emplace_back(p_Obiekt != nullptr ? WartoscPola(*p_Obiekt, selektor, "POC")
                                                  : Variant::Null());
    return wartosci;
}

} // namespace kw::ListaCechy
