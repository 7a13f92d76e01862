/*
 * Holds a truth value as a byte and moves it between variant, text, mask and copy forms. Every
 * setter here stores just 0 or 1, while readers test for non-zero, so any other byte still reads
 * as true. Text goes in through TekstNaBoolean, which the variant setter also uses for types other
 * than varBoolean.
 */
#include "KWKontrolki/TypyPolBazowe/PoleBoolean.h"

#include "KWKontrolki/TypyPolBazowe/KomunikatyModelu.h"
#include "KWKontrolki/TypyPolBazowe/RegulyTekstowe.h"

namespace kw {

namespace M = KomunikatyModelu;

KW_KLASA_IMPL(TPoleBoolean, "TypyPolBazowe")

Variant TPoleBoolean::Meta::PustaWartosc() const
{
    return Variant(false);
}

Variant TPoleBoolean::JakoVariant() const
{
    return Variant(Wartosc != 0);
}

void TPoleBoolean::UstawJakoVariant(const Variant& p_Wartosc)
{
    if (p_Wartosc.Typ() == varBoolean)
        Wartosc = p_Wartosc.Calkowita() != 0 ? 1 : 0;
    else
        Wartosc = TekstNaBoolean(VarToStr(p_Wartosc)) ? 1 : 0;
}

QString TPoleBoolean::JakoString() const
{
    return QString::fromUtf8(Wartosc != 0 ? M::Tak : M::Nie).left(1);
}

void TPoleBoolean::UstawJakoString(const QString& p_Wartosc)
{
    Wartosc = TekstNaBoolean(p_Wartosc) ? 1 : 0;
}

void TPoleBoolean::ZerujDane()
{
    Wartosc = 0;
}

QString TPoleBoolean::WartWgMaski(const QString& p_Maska, const TFormatSettings*) const
{
    if (p_Maska.isEmpty())
        return JakoString();
    const qsizetype srednik = p_Maska.indexOf(u';');
    if (srednik < 0)
        return Wartosc != 0 ? p_Maska : QString();
    if (Wartosc != 0)
        return p_Maska.left(srednik);
    // Items past a second ";" are ignored: for false, "yes;no;x" has separators at 3 and 6, so
    // mid(4, 2) gives "no". Without a second ";" the length -1 takes the rest.
    const qsizetype drugi = p_Maska.indexOf(u';', srednik + 1);
    return p_Maska.mid(srednik + 1, drugi < 0 ? -1 : drugi - srednik - 1);
}

void TPoleBoolean::KopiujDane(const TPole* p_Pole, TKopierDanych* p_Kopier)
{
    // The class check runs first and may raise; a permitted source of an unrelated class yields
    // null and leaves the value unchanged.
    if (const auto* zrodlo = JakoTyp<TPoleBoolean>(p_Pole, SprawdzKopiowane(p_Pole, p_Kopier)))
        Wartosc = zrodlo->Wartosc != 0 ? 1 : 0;
}

TWynikPorownania TPoleBoolean::Porownaj(const TPole* p_Pole, TPorownywaczDanych*) const
{
    // Must precede the static_cast below: it raises for null or another class.
    SprawdzPorownywane(p_Pole);
    const bool a = Wartosc != 0;
    const bool b = static_cast<const TPoleBoolean*>(p_Pole)->Wartosc != 0;
    return TWynikPorownania(int(a) - int(b));
}

} // namespace kw
