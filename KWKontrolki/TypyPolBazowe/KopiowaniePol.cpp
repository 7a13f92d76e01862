// Copying and moving chosen fields between objects.
#include "KWKontrolki/TypyPolBazowe/Blokada.h"
#include "KWKontrolki/TypyPolBazowe/KomunikatyModelu.h"
#include "KWKontrolki/TypyPolBazowe/Obiekt.h"
#include "KWKontrolki/TypyPolBazowe/PolaCalkowite.h"
#include "KWKontrolki/TypyPolBazowe/PomocOperacji.h"
#include "KWKontrolki/TypyPolBazowe/WyborPol.h"

#include <algorithm>
#include <initializer_list>

namespace kw {

namespace M = KomunikatyModelu;
using namespace PomocOperacji;

namespace {

// The unlocked copy of p_Zrodlo into p_Cel: between related classes as a whole,
// between others by their common ancestor's fields.
void KopiujObiekt(TObiektBazowy& p_Cel, const TPole* p_Zrodlo, TKopierDanych& p_Kopier)
{
    // Only a source that is an object of an unrelated class takes the ancestor route; a source
    // that is no object goes to KopiujDane, which decides what to do with it.
    if (p_Zrodlo->JestObiektem() && !Pokrewne(p_Cel, *p_Zrodlo))
        p_Cel.KopiujDanePrzodkow(p_Zrodlo, &p_Kopier);
    else
        p_Cel.KopiujDane(p_Zrodlo, &p_Kopier);
}

template <class T> bool JestKlasy(const TPole& p_Pole)
{
    // Compares the class descriptors by address, so only the exact class matches; a field of a
    // class derived from T does not count.
    return &p_Pole.Klasa() == &T::KlasaStatyczna();
}

template <class... T> bool JestJednaZ(const TPole& p_Pole)
{
    return (JestKlasy<T>(p_Pole) || ...);
}

// Integer pairs whose values need not fit the target: refused, as the range
// check of a variant would not see every case (a Word into a Smallint).
bool OdmowaPrzepisania(const TPole& p_Cel, const TPole& p_Zrodlo)
{
    // A Byte holds 0 to 255, so all the other integer classes listed are refused by class,
    // whatever the value: even a Word field holding 5 is not taken.
    if (JestKlasy<TPoleByte>(p_Cel))
        return JestJednaZ<TPoleSmallint, TPoleWord, TPoleInteger, TPoleCardinal, TPoleInt64>(p_Zrodlo);
    // A Word reaches 65535 and a Smallint only 32767. Byte is not in the list, as each of its
    // values fits.
    if (JestKlasy<TPoleSmallint>(p_Cel))
        return JestJednaZ<TPoleWord, TPoleInteger, TPoleCardinal, TPoleInt64>(p_Zrodlo);
    // Smallint is refused for its negative half: -1 has no Word value.
    if (JestKlasy<TPoleWord>(p_Cel))
        return JestJednaZ<TPoleSmallint, TPoleInteger, TPoleCardinal, TPoleInt64>(p_Zrodlo);
    // A Cardinal reaches 4294967295, above the Integer limit of 2147483647; Byte, Smallint and
    // Word fit whole and are let through.
    if (JestKlasy<TPoleInteger>(p_Cel))
        return JestJednaZ<TPoleCardinal, TPoleInt64>(p_Zrodlo);
    if (JestKlasy<TPoleCardinal>(p_Cel))
        return JestKlasy<TPoleInt64>(p_Zrodlo);
    if (JestKlasy<TPoleInt64>(p_Cel))
        return JestKlasy<TPoleCardinal>(p_Zrodlo);
    return false;
}

bool ZawieraObiekt(const TObiektBazowy& p_Przodek, const TObiektBazowy* p_Obiekt)
{
    // Climbs from p_Obiekt through its parents, starting with the object itself, so an object
    // counts as containing itself; null gives false.
    for (; p_Obiekt != nullptr; p_Obiekt = p_Obiekt->Rodzic())
        if (p_Obiekt == &p_Przodek)
            return true;
    return false;
}

} // namespace

// --- by field lists -----------------------------------------------------------------------

void TObiekt::KopiujPoleNr(std::int16_t p_NrPola, const TObiekt* p_Zrodlo, TTrybKopiowaniaPol p_Tryb,
                           TKopierDanych& p_Kopier)
{
    // A number unknown to the target's class is passed over without an error, so callers may walk
    // number ranges that belong to the source or to another class.
    if (Klasa().TypPolaNr(p_NrPola) == nullptr)
        return;
    if (p_Tryb == TTrybKopiowaniaPol::tkpGdyCelPusty && MaWartoscWewn(p_NrPola))
        return;
    // PoleZWartoscia gives null when there is no value to copy, and also has to accept a null
    // p_Zrodlo, which KopiujDanePol and KopiujDaneOprocz pass for a source that is no TObiekt.
    if (const TPole* zrodlo = PoleZWartoscia(p_Zrodlo, p_NrPola)) {
        DajPole(p_NrPola, true)->KopiujDane(zrodlo, &p_Kopier);
        // Marked only after the copy, so a KopiujDane that throws does not reach the mark.
        UstawMaWartosc(p_NrPola, true);
    } else if (p_Tryb == TTrybKopiowaniaPol::tkpZawsze) {
        // In tkpZawsze the target mirrors the source, emptiness included; the other modes leave
        // the target's value alone.
        UstawMaWartosc(p_NrPola, false);
    }
}

void TObiekt::KopiujWgSciezki(const TSelektorPola& selektor, const TObiektBazowy& p_Zrodlo,
                              TTrybKopiowaniaPol p_Tryb, TKopierDanych& p_Kopier)
{
    // Looking up without creation changes nothing in the source.
    const TCelSelektora skad = RozwiazSelektor(const_cast<TObiektBazowy&>(p_Zrodlo), selektor, false);
    // With nothing at the source, the target path is looked up without creation: emptying a field
    // must not first build the objects that lead to it.
    if (!skad) {
        if (p_Tryb != TTrybKopiowaniaPol::tkpZawsze)
            return;
        if (const TCelSelektora dokad = RozwiazSelektor(*this, selektor, false))
            dokad.Obiekt->UstawMaWartosc(dokad.NrPola, false);
        return;
    }
    const TCelSelektora dokad = RozwiazSelektor(*this, selektor, true);
    if (!dokad)
        return;
    // The path may end in nested objects, other than the two the caller has locked, so the pair
    // actually copied is locked here, and the target is tested for a value only under that lock.
    TBlokadaDwoch blokada(*dokad.Obiekt, skad.Obiekt);
    if (p_Tryb == TTrybKopiowaniaPol::tkpGdyCelPusty && dokad.Obiekt->MaWartoscPola(dokad.NrPola))
        return;
    TPole* cel = dokad.Pole(true);
    cel->KopiujDane(skad.Pole(false), &p_Kopier);
    // A negative number means the path led to an object itself, which has no numbered slot to
    // mark.
    if (dokad.NrPola >= 0)
        dokad.Obiekt->UstawMaWartosc(dokad.NrPola, true);
}

void TObiekt::KopiujDanePol(const TObiektBazowy* p_Pole, TArgumenty p_KtorePola,
                            TTrybKopiowaniaPol p_TrybKopiowania)
{
    KWAssert(p_Pole != nullptr, QString::fromUtf8(M::KopiowanieBezDanych).arg(ClassName()));
    // Copying an object onto itself would change nothing, so it ends before any lock is taken.
    if (p_Pole == this)
        return;
    // One copier serves all the selectors, and PrzepnijReferencje runs on it once, after the last
    // field, when everything chosen has been copied.
    TKopierDanych kopier;
    TBlokadaDwoch blokada(*this, p_Pole);
    for (const TVarRec& argument : p_KtorePola) {
        const TSelektorPola selektor = TSelektorPola::Czytaj(argument, u"KDP");
        // A path goes its own way, since it may lead into nested objects. A number that does not
        // fit 16 bits or is negative is ignored, so -1 does not mean the whole object here as it
        // does in PrzepiszDane.
        if (!selektor.JestNumerem())
            KopiujWgSciezki(selektor, *p_Pole, p_TrybKopiowania, kopier);
        else if (const std::optional<std::int16_t> nr = selektor.NrPola(); nr && *nr >= 0)
            KopiujPoleNr(*nr, JakoTObiekt(p_Pole), p_TrybKopiowania, kopier);
    }
    kopier.PrzepnijReferencje();
}

void TObiekt::KopiujDaneOprocz(const TObiektBazowy* p_Pole, TArgumenty p_PominPola,
                               TTrybKopiowaniaPol p_TrybKopiowania)
{
    KWAssert(p_Pole != nullptr, QString::fromUtf8(M::KopiowanieBezDanych).arg(ClassName()));
    if (p_Pole == this)
        return;
    // Fields are matched by number alone below, and the same number means the same field only
    // between related classes.
    KWAssert(Pokrewne(*this, *p_Pole),
             QString::fromUtf8(M::KopiowanieInnegoTypu).arg(ClassName(), p_Pole->ClassName()));
    const TPolaPominiete pominiete(Klasa(), p_PominPola, u"KDO");
    const TObiekt* zrodlo = JakoTObiekt(p_Pole);
    TKopierDanych kopier;
    TBlokadaDwoch blokada(*this, p_Pole);
    // Starts at -1 for a source that is no TObiekt, which makes the loop empty unless the next
    // step extends it.
    std::int16_t ostatnie = zrodlo != nullptr ? zrodlo->OstUzywanePole() : std::int16_t(-1);
    // The target's fields past the source's last one must be visited to be emptied. With the
    // source used up to 3 and the target up to 7, numbers 4 to 7 find no source value and are
    // cleared.
    if (p_TrybKopiowania == TTrybKopiowaniaPol::tkpZawsze)
        ostatnie = std::max(ostatnie, OstUzywanePole());
    for (std::int16_t n = 0; n <= ostatnie; ++n)
        if (!pominiete.Zawiera(n))
            KopiujPoleNr(n, zrodlo, p_TrybKopiowania, kopier);
    kopier.PrzepnijReferencje();
}

void TObiekt::KopiujDaneKlas(const TObiektBazowy* p_Pole,
                             const std::vector<const TKlasaTObiekt*>& p_KtoreKlasy)
{
    KWAssert(p_Pole != nullptr, QString::fromUtf8(M::KopiowanieBezDanych).arg(ClassName()));
    if (p_Pole == this)
        return;
    const TObiekt* zrodlo = JakoTObiekt(p_Pole);
    KWAssert(zrodlo != nullptr,
             QString::fromUtf8(M::KopiowanieInnegoTypu).arg(ClassName(), p_Pole->ClassName()));
    TKopierDanych kopier;
    TBlokadaDwoch blokada(*this, p_Pole);
    for (const TKlasaTObiekt* klasa : p_KtoreKlasy) {
        if (klasa == nullptr)
            continue;
        // Only the fields a class adds itself are copied, not the inherited ones. RozmPolaNr(-1)
        // serves as the number of the last field: with 4 for the parent and 7 for the class,
        // fields 5 to 7 are copied. A class without a TKlasaTObiekt parent starts at 0.
        const auto* rodzic = dynamic_cast<const TKlasaTObiekt*>(klasa->ClassParent());
        const int pierwsze = (rodzic != nullptr ? rodzic->RozmPolaNr(-1) : -1) + 1;
        for (int n = pierwsze; n <= klasa->RozmPolaNr(-1); ++n)
            KopiujPoleNr(std::int16_t(n), zrodlo, TTrybKopiowaniaPol::tkpZawsze, kopier);
    }
    kopier.PrzepnijReferencje();
}

// --- between fields of other classes and positions ---------------------------------------

void TObiekt::PrzepiszDane(const TObiektBazowy* p_Obiekt, TArgumenty p_ZPol, TArgumenty p_DoPol,
                           TTrybKopiowaniaPol p_TrybKopiowania)
{
    // The lists are read in pairs, p_ZPol[i] into p_DoPol[i], so unequal lengths are refused
    // before anything is written.
    KWAssert(p_ZPol.size() == p_DoPol.size(),
             QString::fromUtf8(M::PrzepisanieRoznaLiczbaPol).arg(ClassName()));
    KWAssert(p_Obiekt != nullptr, QString::fromUtf8(M::PrzepisanieBezDanych).arg(ClassName()));
    TKopierDanych kopier;
    TBlokadaDwoch blokada(*this, p_Obiekt);
    // Pairs run in order and read the source anew. If the source is this object, a later pair sees
    // what an earlier one wrote: 1 into 2, then 2 into 3, carries field 1 on to 3.
    for (std::size_t i = 0; i < p_ZPol.size(); ++i)
        PrzepiszPare(*p_Obiekt, TSelektorPola::Czytaj(p_ZPol[i], u"PD"),
                     TSelektorPola::Czytaj(p_DoPol[i], u"PD"), p_TrybKopiowania, kopier);
    kopier.PrzepnijReferencje();
}

void TObiekt::PrzepiszPare(const TObiektBazowy& p_Obiekt, const TSelektorPola& p_Skad,
                           const TSelektorPola& p_Dokad, TTrybKopiowaniaPol p_Tryb, TKopierDanych& p_Kopier)
{
    // The source, found without creation; a number counts only with a value.
    const TPole* zrodlo = nullptr;
    const TObiektBazowy* obiektZrodla = &p_Obiekt;
    if (p_Skad.JestNumerem()) {
        const std::optional<std::int16_t> nr = p_Skad.NrPola();
        // Number -1 stands for the whole source object and works for a source that is no TObiekt
        // too, hence the test before the cast.
        if (nr == std::optional<std::int16_t>(-1)) {
            zrodlo = p_Obiekt.MaWartoscPola(-1) ? &p_Obiekt : nullptr;
        } else {
            const TObiekt* obiekt = JakoTObiekt(&p_Obiekt);
            KWAssert(obiekt != nullptr,
                     QString::fromUtf8(M::PrzepisanieZrodloTypu).arg(ClassName(), p_Obiekt.ClassName()));
            zrodlo = nr ? PoleZWartoscia(obiekt, *nr) : nullptr;
        }
    } else if (const TCelSelektora skad =
                   RozwiazSelektor(const_cast<TObiektBazowy&>(p_Obiekt), p_Skad, false)) {
        obiektZrodla = skad.Obiekt;
        zrodlo = skad.Pole(false);
    }
    // The target path is created only when there is a value to put there.
    const TCelSelektora dokad = RozwiazSelektor(*this, p_Dokad, zrodlo != nullptr);
    if (!dokad) {
        if (zrodlo == nullptr)
            return;
        // The error takes a 16-bit number, so the selector's is clamped: 70000 is reported as
        // 32767, where a bare cast would show 4464.
        if (p_Dokad.JestNumerem())
            BladNumeruPola(std::int16_t(std::clamp(p_Dokad.Numer(), -32768, 32767)));
        BladPodpola(u"PD", p_Dokad.Sciezka());
    }
    TBlokadaDwoch blokada(*dokad.Obiekt, obiektZrodla);
    if (zrodlo == nullptr) {
        if (p_Tryb == TTrybKopiowaniaPol::tkpZawsze)
            dokad.Obiekt->UstawMaWartosc(dokad.NrPola, false);
        return;
    }
    if (p_Tryb == TTrybKopiowaniaPol::tkpGdyCelPusty && dokad.Obiekt->MaWartoscPola(dokad.NrPola))
        return;
    TPole* cel = dokad.Pole(true);
    // Three ways to write: objects by their fields, simple fields of the same class directly, the
    // rest through a variant. The refusal test has to precede the variant, and equal classes never
    // get to it.
    if (cel->JestObiektem()) {
        KopiujObiekt(static_cast<TObiektBazowy&>(*cel), zrodlo, p_Kopier);
    } else if (&cel->Klasa() == &zrodlo->Klasa()) {
        cel->KopiujDane(zrodlo, &p_Kopier);
    } else {
        KWAssert(!OdmowaPrzepisania(*cel, *zrodlo),
                 QString::fromUtf8(M::PrzepisaniePolaTypu)
                     .arg(ClassName(), zrodlo->ClassName(), cel->ClassName()));
        cel->UstawJakoVariant(zrodlo->JakoVariant());
    }
    if (dokad.NrPola >= 0)
        dokad.Obiekt->UstawMaWartosc(dokad.NrPola, true);
}

// --- moving --------------------------------------------------------------------------------

void TObiekt::PrzepnijLubKopiuj(TObiekt* p_ObiektZrodlowy, std::int16_t p_IDPolaSkad,
                                std::int16_t p_IDPolaGdzie)
{
    // Builds the exception only when a check fails, and copes with a null source, because the
    // first check reports exactly that.
    const auto blad = [&](const char* p_Powod) {
        return KWException(
            QString::fromUtf8(M::BledneParametryPol)
                .arg(ClassName(), QStringLiteral("PrzepnijLubKopiuj"),
                     p_ObiektZrodlowy != nullptr ? p_ObiektZrodlowy->ClassName() : QStringLiteral("nil"),
                     QString::number(p_IDPolaSkad), QString::number(p_IDPolaGdzie),
                     QString::fromUtf8(p_Powod)));
    };
    if (p_ObiektZrodlowy == nullptr)
        throw blad(M::PoleZrodloweNieIstnieje);
    if (p_ObiektZrodlowy == this && p_IDPolaSkad == p_IDPolaGdzie)
        return;
    // Two slots of one object hold separate fields; anything else within one
    // tree would free what is being moved.
    const bool dwaSloty = p_ObiektZrodlowy == this && p_IDPolaSkad >= 0 && p_IDPolaGdzie >= 0;
    // Asked in both directions, since either object may be the ancestor of the other. It also
    // stops a whole object from being moved into its own field, or a field into the object that
    // holds it.
    if (!dwaSloty && (ZawieraObiekt(*this, p_ObiektZrodlowy) || ZawieraObiekt(*p_ObiektZrodlowy, this)))
        throw blad(M::ZrodloICelWJednymDrzewie);
    // -1 means the whole object and is allowed; lower numbers and numbers unknown to the class are
    // refused. These checks run before the lock and before the first change.
    if (p_IDPolaSkad < -1 ||
        (p_IDPolaSkad >= 0 && p_ObiektZrodlowy->Klasa().TypPolaNr(p_IDPolaSkad) == nullptr))
        throw blad(M::PoleZrodloweNieIstnieje);
    if (p_IDPolaGdzie < -1 || (p_IDPolaGdzie >= 0 && Klasa().TypPolaNr(p_IDPolaGdzie) == nullptr))
        throw blad(M::PoleDoceloweNieIstnieje);
    // The calls below, and the overload taking a list, lock the same pair again while this lock is
    // held, so TBlokadaDwoch must allow the same thread to do so.
    TBlokadaDwoch blokada(*this, p_ObiektZrodlowy);
    if (p_IDPolaSkad == -1 && p_IDPolaGdzie == -1) {
        PrzepnijWszystkie(*p_ObiektZrodlowy);
        return;
    }
    if (p_IDPolaSkad == -1) {
        // The check makes the static_cast below valid. It comes before DajPole, so a refused call
        // does not create the field.
        if (!Klasa().TypPolaNr(p_IDPolaGdzie)->InheritsFrom(&TObiekt::KlasaStatyczna()))
            throw blad(M::PoleDoceloweNieObiekt);
        static_cast<TObiekt*>(DajPole(p_IDPolaGdzie, true))->PrzepnijLubKopiuj(p_ObiektZrodlowy, -1, -1);
        return;
    }
    TPole* zrodlo = p_ObiektZrodlowy->IstniejacePole(p_IDPolaSkad);
    // Nothing at the source empties the target, as a move of "no value"; no source field is
    // created for it.
    if (zrodlo == nullptr) {
        UstawMaWartosc(p_IDPolaGdzie, false);
        return;
    }
    if (p_IDPolaGdzie == -1) {
        if (!zrodlo->Jest<TObiekt>())
            throw blad(M::PoleZrodloweNieObiekt);
        PrzepnijLubKopiuj(static_cast<TObiekt*>(zrodlo), -1, -1);
        return;
    }
    // Both numbers are 0 or more by now, as PrzepnijPole requires.
    PrzepnijPole(*p_ObiektZrodlowy, p_IDPolaSkad, p_IDPolaGdzie);
}

// Hands over the field object itself where the classes are the same, and falls back to copying
// where they differ. It looks for the source field again because PrzepnijWszystkie calls it
// directly.
void TObiekt::PrzepnijPole(TObiekt& p_Zrodlo, std::int16_t p_Skad, std::int16_t p_Gdzie)
{
    TPole* zrodlo = p_Zrodlo.IstniejacePole(p_Skad);
    if (zrodlo == nullptr) {
        UstawMaWartosc(p_Gdzie, false);
        return;
    }
    // Only a field of exactly the slot's class can be put there. Otherwise the value goes through
    // PrzepiszDane, with its refusals, and the source keeps its field.
    if (Klasa().TypPolaNr(p_Gdzie) != &zrodlo->Klasa()) {
        PrzepiszDane(&p_Zrodlo, Argumenty({int(p_Skad)}), Argumenty({int(p_Gdzie)}),
                     TTrybKopiowaniaPol::tkpZawsze);
        return;
    }
    // A simple field may exist without a value, and then the target is emptied. An object is moved
    // even without the mark.
    if (!zrodlo->JestObiektem() && !p_Zrodlo.MaWartoscWewn(p_Skad)) {
        UstawMaWartosc(p_Gdzie, false);
        return;
    }
    // The KWPtr owns the field while it belongs to neither object; release() passes that ownership
    // to WepnijPole.
    KWPtr<TPole> pole = p_Zrodlo.WypnijPole(p_Skad, this);
    WepnijPole(p_Gdzie, pole.release());
}

void TObiekt::PrzepnijWszystkie(TObiekt& p_Zrodlo)
{
    std::int16_t ostatnie = std::max(OstUzywanePole(), p_Zrodlo.OstUzywanePole());
    // Between different classes a number means the same field only up to the common ancestor's
    // last one, so the move stops there.
    if (&Klasa() != &p_Zrodlo.Klasa())
        ostatnie = std::min(ostatnie, OstatniePolePrzodka(Klasa(), p_Zrodlo.Klasa()));
    for (std::int16_t n = 0; n <= ostatnie; ++n)
        PrzepnijPole(p_Zrodlo, n, n);
    // Empties what the target still uses beyond the shared fields. With a shared last field of 4
    // and a target used up to 9, 0 to 4 are moved and 5 to 9 cleared. For equal classes the first
    // loop has already covered everything.
    for (std::int16_t n = ostatnie + 1; n <= OstUzywanePole(); ++n)
        UstawMaWartosc(n, false);
}

void TObiekt::PrzepnijLubKopiuj(TObiekt* p_ObiektZrodlowy, TArgumenty p_KtorePola)
{
    if (p_ObiektZrodlowy == nullptr)
        throw KWException(QString::fromUtf8(M::BledneParametry)
                              .arg(ClassName(), QStringLiteral("PrzepnijLubKopiuj"),
                                   QString::fromUtf8(M::PoleZrodloweNieIstnieje)));
    TBlokadaDwoch blokada(*this, p_ObiektZrodlowy);
    for (const TVarRec& argument : p_KtorePola) {
        const TSelektorPola selektor = TSelektorPola::Czytaj(argument, u"PLK");
        // A text is looked up whole as a field name of this class, so a path into a nested object
        // is not followed here; what gives no number or a negative one is skipped.
        const std::optional<std::int16_t> nr =
            selektor.JestNumerem() ? selektor.NrPola()
                                   : std::optional<std::int16_t>(Klasa().NrPolaONazwie(selektor.Sciezka()));
        if (!nr || *nr < 0)
            continue;
        // Asking first keeps a source without that field from raising an error in the other
        // overload: the target's field is just emptied.
        if (p_ObiektZrodlowy->IstniejacePole(*nr) != nullptr)
            PrzepnijLubKopiuj(p_ObiektZrodlowy, *nr, *nr);
        else
            UstawMaWartosc(*nr, false);
    }
}

} // namespace kw
