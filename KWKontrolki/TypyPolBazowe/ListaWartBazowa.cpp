/*
 * Resolves the path steps of value lists and gathers values into a list from the fields of an
 * object. A step such as "[7]" goes through one parser both on the class level and on a live list,
 * but only the live list checks the position against its size. The operations that depend on the
 * kind of value raise an abstract error here; the shared code calls them as virtuals, so a derived
 * list supplies the count and the adding, while selection, locking and path handling stay in one
 * place.
 */
#include "KWKontrolki/TypyPolBazowe/ListaWartBazowa.h"

#include "KWKontrolki/TypyPolBazowe/Blokada.h"
#include "KWKontrolki/TypyPolBazowe/KomunikatyModelu.h"
#include "KWKontrolki/TypyPolBazowe/Obiekt.h"

#include <limits>

namespace kw {

namespace M = KomunikatyModelu;

KW_KLASA_IMPL(TListaWartBazowa, "TypyPolBazowe")

namespace ListyWart {

// Only the characters 0 to 9 count, so a sign, a space or a non-ASCII digit gives -1, while
// leading zeros pass: "007" is 7. For "32768" the running value is 3276 after four digits and
// 32768 after the fifth, which is over the limit and gives -1.
std::int32_t PozycjaSelektora(QStringView p_Selektor)
{
    constexpr std::int32_t najwieksza = std::numeric_limits<std::int16_t>::max();
    if (p_Selektor.isEmpty())
        return -1;
    std::int32_t pozycja = 0;
    for (const QChar znak : p_Selektor) {
        if (znak < QLatin1Char('0') || znak > QLatin1Char('9'))
            return -1;
        pozycja = pozycja * 10 + (znak.unicode() - u'0');
        // Checked at every digit, so no length of digits can overflow.
        if (pozycja > najwieksza)
            return -1;
    }
    return pozycja;
}

} // namespace ListyWart

namespace {

// The element a "[i]" step names, and what follows the bracket; -1 when the
// step is not a valid position.
std::int32_t PozycjaKroku(QStringView p_Sciezka)
{
    // Both callers have already found "[" at index 0, so the text between the brackets starts at 1
    // and has koniec - 1 characters. In "[12]" koniec is 3 and "12" is taken; "[]" leaves an empty
    // text and so gives -1.
    const qsizetype koniec = p_Sciezka.indexOf(QLatin1Char(']'));
    if (koniec < 0)
        return -1;
    return ListyWart::PozycjaSelektora(p_Sciezka.mid(1, koniec - 1));
}

} // namespace

// --- the class -------------------------------------------------------------------

const TKlasaObiektu* TKlasaListyWart::KrokKlasy(QStringView p_Sciezka, QStringView& p_Reszta,
                                                std::int16_t& p_IDPola) const
{
    if (!p_Sciezka.startsWith(QLatin1Char('[')))
        return TKlasaObiektu::KrokKlasy(p_Sciezka, p_Reszta, p_IDPola);
    p_Reszta = {};
    p_IDPola = -1;
    // No list exists at this level, so every position up to 32767 is accepted; whether the element
    // exists is decided only in TListaWartBazowa::KrokSciezki.
    const std::int32_t nr = PozycjaKroku(p_Sciezka);
    if (nr < 0)
        return nullptr;
    p_IDPola = std::int16_t(nr);
    return this;
}

// --- abstract operations ---------------------------------------------------------

bool TListaWartBazowa::DolaczWartosc(TObiektBazowy*, std::int16_t, bool, bool)
{
    throw EAbstractError(QString::fromUtf8(M::AbstractError));
}

std::int32_t TListaWartBazowa::IleWartosci() const
{
    throw EAbstractError(QString::fromUtf8(M::AbstractError));
}

QString TListaWartBazowa::TekstowoElemNr(std::int32_t) const
{
    throw EAbstractError(QString::fromUtf8(M::AbstractError));
}

Variant TListaWartBazowa::VariantowoElemNr(std::int32_t) const
{
    throw EAbstractError(QString::fromUtf8(M::AbstractError));
}

// --- adding from an object -------------------------------------------------------

bool TListaWartBazowa::DolaczZObiektu(TObiekt* p_Obiekt, TArgumenty p_KtorePola, bool p_DuplikatyOk,
                                      bool p_Posortowana)
{
    if (p_Obiekt == nullptr)
        return false;
    TBlokada blokadaObiektu(*p_Obiekt);
    TBlokada blokadaListy(*this);
    bool dodano = false;
    for (const TVarRec& selektor : p_KtorePola) {
        switch (selektor.VType()) {
        case vtInteger: {
            const std::int32_t nr = selektor.VInteger();
            // Tested before narrowing, since a number such as 65536 would become field 0 as a
            // 16-bit value.
            if (nr < 0 || nr > std::numeric_limits<std::int16_t>::max())
                break; // no field has that number, so none has a value there
            if (p_Obiekt->MaWartosc(std::int16_t(nr)) &&
                DolaczWartosc(p_Obiekt, std::int16_t(nr), p_DuplikatyOk, p_Posortowana))
                dodano = true;
            break;
        }
        case vtString:
        case vtAnsiString:
        case vtUnicodeString: {
            std::int16_t nr = -1;
            // A path can end in another object than p_Obiekt, so the test and the adding use the
            // object and field number it came to.
            TObiektBazowy* obiekt = p_Obiekt->ObiektIPole(selektor.JakoTekst(), nr, false);
            if (obiekt != nullptr && obiekt->MaWartoscPola(nr) &&
                DolaczWartosc(obiekt, nr, p_DuplikatyOk, p_Posortowana))
                dodano = true;
            break;
        }
        default:
            // Raised in mid-loop, so the values that earlier selectors added stay in the list.
            throw KWException(
                QString::fromUtf8(M::BlednyTypIndeksu).arg(ClassName() + QStringLiteral(".DolaczZObiektu")));
        }
    }
    return dodano;
}

// --- has-value, paths, variants ----------------------------------------------------

bool TListaWartBazowa::MaWartoscPola(std::int16_t) const
{
    return IleWartosci() > 0;
}

void TListaWartBazowa::UstawMaWartosc(std::int16_t, bool p_MaWartosc)
{
    if (!p_MaWartosc)
        ZerujDane();
}

TObiektBazowy* TListaWartBazowa::KrokSciezki(QStringView p_Sciezka, QStringView& p_Reszta,
                                             std::int16_t& p_IDPola, bool p_Tworz)
{
    if (!p_Sciezka.startsWith(QLatin1Char('[')))
        return TObiektBazowy::KrokSciezki(p_Sciezka, p_Reszta, p_IDPola, p_Tworz);
    p_Reszta = {};
    p_IDPola = -1;
    // Elements are not created through paths: the position must exist.
    const std::int32_t nr = PozycjaKroku(p_Sciezka);
    if (nr < 0 || nr >= IleWartosci())
        return nullptr;
    // An element is a plain value: the walk ends there, as at a plain field.
    p_IDPola = std::int16_t(nr);
    return this;
}

Variant TListaWartBazowa::JakoVariant() const
{
    return Variant(JakoString());
}

void TListaWartBazowa::UstawJakoVariant(const Variant& p_Wartosc)
{
    UstawJakoString(VarToStr(p_Wartosc));
}

void TListaWartBazowa::WczytajZTekstuObiektu(const QString&)
{
    BladWywolania(QStringLiteral("WczytajZTekstu"));
}

} // namespace kw
