/*
 * Implements fields that hold a list of texts: a shared part for adding, line access, comparing
 * and copying, and two field classes that differ in how the list becomes one text and back. All of
 * them work on the string list Wartosc, whose own sorting and duplicate settings decide what an
 * Add does. Code that rebuilds the contents therefore takes a copy of the entries, clears the list
 * and adds them one by one. FSzeroka selects the comparison and the memory formula.
 */
#include "KWKontrolki/TypyPolBazowe/ListaWartTekstow.h"

#include "KWKontrolki/TypyPolBazowe/KomunikatyModelu.h"
#include "KWKontrolki/TypyPolBazowe/Obiekt.h"
#include "KWKontrolki/TypyPolBazowe/PamiecModelu.h"
#include "KWKontrolki/TypyPolBazowe/PorownanieCech.h"
#include "platforma/KodowanieZnakow.h"
#include "platforma/PorownanieTekstow.h"
#include "platforma/TekstyKW.h"

#include <vector>

namespace kw {

namespace M = KomunikatyModelu;

KW_KLASA_IMPL(TPoleStrList, "TypyPolBazowe")
KW_KLASA_IMPL(TPoleWideStrList, "TypyPolBazowe")

namespace {

// Returns copies, so callers can clear or change the list while they still go through its former
// entries.
std::vector<QString> Pozycje(const KWStringList& p_Lista)
{
    std::vector<QString> pozycje;
    pozycje.reserve(std::size_t(p_Lista.Count()));
    for (int i = 0; i < p_Lista.Count(); ++i)
        pozycje.push_back(p_Lista[i]);
    return pozycje;
}

bool ZnakSterujacy(QChar p_Znak)
{
    // Tab, line feed and carriage return stay, since they belong to ordinary text; the other
    // characters below 32 count as control characters.
    return p_Znak.unicode() < 32 && p_Znak != u'\t' && p_Znak != u'\n' && p_Znak != u'\r';
}

} // namespace

// --- the shared part -----------------------------------------------------------------

bool TListaWartTekstow::DolaczWartosc(TObiektBazowy* p_Obiekt, std::int16_t p_NrPola, bool p_DuplikatyOk,
                                      bool p_Posortowana)
{
    // The two flags have no other effect here: Add follows the list's own settings, so the
    // caller's wishes must agree with them.
    KWAssert(p_DuplikatyOk == (Wartosc.Duplicates() == TDuplicates::dupAccept) &&
                 p_Posortowana == Wartosc.Sorted(),
             QString::fromUtf8(M::AssertionFailure));
    if (p_Obiekt == nullptr)
        throw KWException(QString::fromUtf8(M::BledneUzycieMetody));
    const int przed = Wartosc.Count();
    // The order of the tests matters. A TObiekt with a field number gives that field's text, a
    // list gives one entry per value and ignores p_NrPola, and any other object becomes a single
    // entry.
    if (auto* obiekt = dynamic_cast<TObiekt*>(p_Obiekt); obiekt != nullptr && p_NrPola >= 0) {
        Wartosc.Add(obiekt->Tekstowo(p_NrPola));
    } else if (const auto* lista = dynamic_cast<const TListaWartBazowa*>(p_Obiekt)) {
        // Gathered first: the list may be this one.
        std::vector<QString> teksty;
        for (std::int32_t i = 0; i < lista->IleWartosci(); ++i)
            teksty.push_back(lista->TekstowoElemNr(i));
        for (const QString& tekst : teksty)
            Wartosc.Add(tekst);
    } else {
        Wartosc.Add(p_Obiekt->JakoString());
    }
    // Compares counts, so an Add that stored nothing, or an empty source list, gives false.
    return Wartosc.Count() > przed;
}

QString TListaWartTekstow::TekstowoElemNr(std::int32_t p_NrElem) const
{
    return p_NrElem >= 0 && p_NrElem < Wartosc.Count() ? Wartosc[p_NrElem] : QString();
}

Variant TListaWartTekstow::VariantowoElemNr(std::int32_t p_NrElem) const
{
    return p_NrElem >= 0 && p_NrElem < Wartosc.Count() ? Variant(Wartosc[p_NrElem]) : Variant::Null();
}

QString TListaWartTekstow::Linia(int p_Linia) const
{
    return TekstowoElemNr(p_Linia - 1);
}

// Sets a line counted from 1, padding the list with empty entries up to it. A number below 1 is
// ignored. Both refusals come before the padding, so they leave the list unchanged.
void TListaWartTekstow::UstawLinie(int p_Linia, const QString& p_Wartosc, qsizetype p_MaksDopisanych,
                                   const QString& p_NazwaPola)
{
    if (p_Linia < 1)
        return;
    if (p_Linia - qsizetype(Wartosc.Count()) > p_MaksDopisanych)
        throw KWException(
            QString::fromUtf8(M::BlednyNrLinii).arg(ClassName(), QString::number(p_Linia), p_NazwaPola));
    // Writing at a chosen position, or padding with empty entries, would not fit an order the list
    // keeps itself.
    if (Wartosc.Sorted())
        throw EStringListError(QStringLiteral("Operation not allowed on sorted list"));
    while (Wartosc.Count() < p_Linia)
        Wartosc.Add(QString());
    Wartosc.SetStrings(p_Linia - 1, p_Wartosc);
}

void TListaWartTekstow::UsunZnakiSterujZPol(bool)
{
    std::vector<QString> pozycje = Pozycje(Wartosc);
    bool zmiana = false;
    for (QString& pozycja : pozycje) {
        const qsizetype przed = pozycja.size();
        pozycja.removeIf(ZnakSterujacy);
        // Characters are only removed, never replaced, so a changed length is enough to detect a
        // change. Without one the list is not rebuilt.
        zmiana = zmiana || pozycja.size() != przed;
    }
    if (!zmiana)
        return;
    // Added again, so a sorted list stays sorted by its own rules.
    Wartosc.Clear();
    for (const QString& pozycja : pozycje)
        Wartosc.Add(pozycja);
}

std::int64_t TListaWartTekstow::ZajmowanaPamiec() const
{
    // Sums the base part, the list object, a block growing with the number of entries and one
    // block per text. The result is computed on each call, in time proportional to the number of
    // entries.
    std::int64_t pamiec = TListaWartBazowa::ZajmowanaPamiec() +
                          BlokPamieci(std::int64_t(sizeof(KWStringList))) +
                          BlokPamieci(8 * std::int64_t(Wartosc.Count()));
    for (int i = 0; i < Wartosc.Count(); ++i)
        pamiec += FSzeroka ? BlokTekstuOle(Wartosc[i].size()) : BlokTekstuUnicode(Wartosc[i].size());
    return pamiec;
}

TWynikPorownania TListaWartTekstow::WykonajPorownanie(const TObiektBazowy* p_Obiekt,
                                                      TPorownywaczDanych* p_Porownywacz) const
{
    // Must come before the static_cast below, which does not check the type itself.
    SprawdzPorownywane(p_Obiekt);
    const KWStringList& inna = static_cast<const TListaWartTekstow&>(*p_Obiekt).Wartosc;
    // The number of entries decides before any text is looked at: three entries rank above two
    // whatever they contain.
    if (Wartosc.Count() != inna.Count())
        return Wartosc.Count() > inna.Count() ? 1 : -1;
    const TRozmiarLiter rozmLiter =
        p_Porownywacz != nullptr ? p_Porownywacz->RozmLiter : TRozmiarLiter::rlRozmLiterNiewazny;
    const std::uint32_t locale = p_Porownywacz != nullptr ? p_Porownywacz->LocaleID : LocaleNiestandardowy;
    // The first pair that differs gives the result, so the order of entries matters and equal
    // lists must match position by position.
    for (int i = 0; i < Wartosc.Count(); ++i) {
        const TWynikPorownania wynik = FSzeroka
                                           ? PorownajTekstyPorzadkowo(Wartosc[i], inna[i], rozmLiter, locale)
                                           : PorownajTekstyWgLocale(Wartosc[i], inna[i], rozmLiter, locale);
        if (wynik != 0)
            return wynik;
    }
    return 0;
}

void TListaWartTekstow::WykonajKopiowanie(const TObiektBazowy* p_Obiekt, TKopierDanych*)
{
    const auto* zrodlo = dynamic_cast<const TListaWartTekstow*>(p_Obiekt);
    // A source that is not a text list is passed over without an error, and copying a list onto
    // itself does nothing.
    if (zrodlo == nullptr || zrodlo == this)
        return;
    const std::vector<QString> pozycje = Pozycje(zrodlo->Wartosc);
    // Only the entries are copied. The sorting and duplicate settings of this list stay and apply
    // to the added texts.
    Wartosc.Clear();
    for (const QString& pozycja : pozycje)
        Wartosc.Add(pozycja);
}

// --- TPoleStrList ----------------------------------------------------------------------

QString TPoleStrList::JakoString() const
{
    return Wartosc.Text();
}

void TPoleStrList::UstawJakoString(const QString& p_Wartosc)
{
    Wartosc.SetText(p_Wartosc);
}

QString TPoleStrList::OpisTekstowy() const
{
    // Meant for display: entries are not quoted, so one that contains ", " looks like two.
    return Wartosc.ToStringList().join(QStringLiteral(", "));
}

// --- TPoleWideStrList ------------------------------------------------------------------

QString TPoleWideStrList::JakoString() const
{
    // The UTF-8 bytes of the list are read as characters of the Polish ANSI code page. ASCII text
    // comes out unchanged, while a stored "ą" takes two bytes and so becomes two characters.
    // UstawJakoString makes the opposite conversion, so the two must change together.
    return PolskiAnsiNaUnicode(Wartosc.Text().toUtf8());
}

void TPoleWideStrList::UstawJakoString(const QString& p_Wartosc)
{
    Wartosc.SetText(QString::fromUtf8(UnicodeNaStroneKodowa(p_Wartosc, cpPolskiAnsi)));
}

QString TPoleWideStrList::OpisTekstowy() const
{
    // Trimming first drops the line break after the last entry, which would otherwise leave a
    // space at the end.
    QString opis = Trim(Wartosc.Text());
    // With "\n" gone, a "\r\n" break is a single "\r", which then becomes a space: "a\r\nb" gives
    // "a b".
    opis.remove(QLatin1Char('\n'));
    opis.replace(QLatin1Char('\r'), QLatin1Char(' '));
    QString wynik;
    wynik.reserve(opis.size());
    // A space is skipped when the result already ends with one, so "a   b" gives "a b".
    for (const QChar znak : opis)
        if (znak != QLatin1Char(' ') || !wynik.endsWith(QLatin1Char(' ')))
            wynik += znak;
    return wynik;
}

} // namespace kw
