// Clearing chosen fields and asking whether chosen fields have values.
#include "KWKontrolki/TypyPolBazowe/Blokada.h"
#include "KWKontrolki/TypyPolBazowe/KomunikatyModelu.h"
#include "KWKontrolki/TypyPolBazowe/Obiekt.h"
#include "KWKontrolki/TypyPolBazowe/PolaWskaznikowe.h"
#include "KWKontrolki/TypyPolBazowe/Sciezki.h"
#include "KWKontrolki/TypyPolBazowe/WyborPol.h"

#include <algorithm>

namespace kw {

namespace M = KomunikatyModelu;

void TObiektBazowy::ZerujDanePol(TArgumenty)
{
    // TObiekt supplies the working version; an object that has only this one reports the call by
    // the method's name.
    BladWywolania(QStringLiteral("ZerujDanePol"));
}

void TObiektBazowy::ZerujDaneOprocz(TArgumenty)
{
    BladWywolania(QStringLiteral("ZerujDaneOprocz"));
}

void TObiekt::ZerujDanePol(TArgumenty p_KtorePola)
{
    // Held across all arguments. ZerujPole takes it again on the same object, so the lock has to
    // allow nesting.
    TBlokada blokada(*this);
    for (const TVarRec& argument : p_KtorePola) {
        const TSelektorPola selektor = TSelektorPola::Czytaj(argument, u"ZDP");
        // A path may lead into nested objects, while a number means a field of this object. A
        // number selector that yields no field number is passed over.
        if (!selektor.JestNumerem())
            ZerujPole(selektor.Sciezka());
        else if (const std::optional<std::int16_t> nr = selektor.NrPola())
            UstawMaWartosc(*nr, false);
    }
}

void TObiekt::ZerujDaneOprocz(TArgumenty p_PominPola)
{
    TBlokada blokada(*this);
    // Built before the loop, so an exception over an argument leaves all fields as they were. With
    // last used field 4 and fields 1 and 3 omitted, 0, 2 and 4 are cleared; an empty list omits
    // nothing.
    const TPolaPominiete pominiete(Klasa(), p_PominPola, u"ZDO");
    for (std::int16_t n = 0; n <= OstUzywanePole(); ++n)
        if (!pominiete.Zawiera(n))
            UstawMaWartosc(n, false);
}

void TObiekt::ZerujPole(QStringView p_Sciezka)
{
    TBlokada blokada(*this);
    // One segment at a time, so a path of any length costs no stack.
    TObiektBazowy* obiekt = this;
    QStringView sciezka = p_Sciezka;
    for (;;) {
        // An object that is not a TObiekt gets the rest of the path through its own ZerujPole.
        // Past this check the cast below is valid.
        if (!obiekt->Jest<TObiekt>()) {
            obiekt->ZerujPole(sciezka);
            return;
        }
        auto& biezacy = static_cast<TObiekt&>(*obiekt);
        TBlokada krok(biezacy);
        QStringView segment;
        QStringView reszta;
        Sciezki::Rozdziel(sciezka, segment, reszta);
        std::int16_t nr = -1;
        if (!biezacy.ZnajdzPoleONazwie(segment, nr, true))
            return;
        // Only the last segment is cleared; the ones before it are just steps to the object that
        // has the field.
        if (reszta.isEmpty()) {
            biezacy.UstawMaWartosc(nr, false);
            return;
        }
        TPole* pole = biezacy.IstniejacePole(nr);
        // Two kinds of field lead further: one that is itself an object and one that points to an
        // object. Anything else cannot have a remaining path, and the error quotes the whole path.
        if (pole->JestObiektem())
            obiekt = static_cast<TObiektBazowy*>(pole);
        else if (pole->Jest<TPoleWskObiektu>())
            obiekt = static_cast<TPoleWskObiektu*>(pole)->Wartosc;
        else
            BladTypuPola(u"ZP", p_Sciezka);
        // A null pointer on the way means there is nothing to clear, which is not an error.
        if (obiekt == nullptr)
            return;
        sciezka = reszta;
    }
}

bool TObiekt::PolaMajaWartosc(TArgumenty p_KtorePola, TKtorychPolDotyczy p_KtorychDotyczy) const
{
    const bool wszystkie = p_KtorychDotyczy == TKtorychPolDotyczy::kpdWszystkie;
    if (!wszystkie && p_KtorychDotyczy != TKtorychPolDotyczy::kpdKtorekolwiek)
        throw KWException(QString::fromUtf8(M::BledneUzycieMetody));
    // No fields asked about gives false in both modes, also when all are required.
    if (p_KtorePola.empty())
        return false;
    TBlokada blokada(*this);
    // The answer of one field: all must have one, or any may.
    const auto rozstrzyga = [wszystkie](bool p_MaWartosc) { return wszystkie ? !p_MaWartosc : p_MaWartosc; };
    // A sole -1 stands for all fields of the class. Next to other arguments it is an ordinary
    // negative number and counts as a field without a value.
    if (p_KtorePola.size() == 1 && p_KtorePola[0].VType() == vtInteger && p_KtorePola[0].VInteger() == -1) {
        for (int n = 0; n <= Klasa().RozmPolaNr(-1); ++n)
            if (rozstrzyga(MaWartoscWewn(std::int16_t(n))))
                return !wszystkie;
        return wszystkie;
    }
    // Looking up without creation changes nothing.
    auto& obiekt = const_cast<TObiekt&>(*this);
    for (const TVarRec& argument : p_KtorePola) {
        const TSelektorPola selektor = TSelektorPola::Czytaj(argument, u"DajObiektIPoleWg");
        const std::optional<std::int16_t> nr = selektor.NrPola();
        bool maWartosc = false;
        if (selektor.JestNumerem())
            maWartosc = nr && *nr >= 0 && MaWartoscWewn(*nr);
        else if (const TCelSelektora cel = RozwiazSelektor(obiekt, selektor, false))
            maWartosc = cel.Obiekt->MaWartoscPola(cel.NrPola);
        // The first deciding field ends the loop. For fields with, without and with a value, "all"
        // stops at the second with false and "any" at the first with true.
        if (rozstrzyga(maWartosc))
            return !wszystkie;
    }
    return wszystkie;
}

// Takes plain field numbers, not selectors. Repeated numbers or ones beyond the last used field
// have no effect.
bool TObiekt::PolaPusteOprocz(const std::vector<std::int16_t>& p_NryPol) const
{
    TBlokada blokada(*this);
    for (std::int16_t n = 0; n <= OstUzywanePole(); ++n)
        if (std::find(p_NryPol.begin(), p_NryPol.end(), n) == p_NryPol.end() && MaWartoscWewn(n))
            return false;
    return true;
}

} // namespace kw
