// Internal to the numeric value lists (included only by ListaWartLiczb.cpp):
// values taken from fields, other lists, lists of objects and argument
// arrays.
#pragma once

#include "KWKontrolki/TypyPolBazowe/Blokada.h"
#include "KWKontrolki/TypyPolBazowe/KomunikatyModelu.h"
#include "KWKontrolki/TypyPolBazowe/ListaWartLiczb.h"
#include "KWKontrolki/TypyPolBazowe/Obiekt.h"
#include "KWKontrolki/TypyPolBazowe/PolaCalkowite.h"
#include "KWKontrolki/TypyPolBazowe/PolaZmiennoprzecinkowe.h"

namespace kw {

namespace ListyWartWewn {

// The field classes a copy from a list of objects takes into a list of T
// (with their descendants).
template <class T> bool PrzyjmujeKlasePola(const TKlasaPola& p_Klasa)
{
    const auto jest = [&p_Klasa](const TKlasaPola& p_Przyjmowana) {
        return p_Klasa.InheritsFrom(&p_Przyjmowana);
    };
    // These four integer classes are accepted for every T. TPoleInt64 is added only for 64-bit
    // lists and TPoleDouble only for lists of doubles, so a list of doubles refuses a TPoleInt64
    // field.
    if (jest(TPoleInteger::KlasaStatyczna()) || jest(TPoleSmallint::KlasaStatyczna()) ||
        jest(TPoleWord::KlasaStatyczna()) || jest(TPoleByte::KlasaStatyczna()))
        return true;
    if constexpr (std::is_same_v<T, std::int64_t>)
        return jest(TPoleInt64::KlasaStatyczna());
    else if constexpr (std::is_same_v<T, double>)
        return jest(TPoleDouble::KlasaStatyczna());
    else
        return false;
}

// The value of an integer field as the list holds it.
template <class T> T WartoscCalkowita(const TPoleCalkowitoliczbowe& p_Pole)
{
    // The other element types read 64 bits. In a list of doubles the result is then converted,
    // which is exact for magnitudes up to 2^53.
    if constexpr (std::is_same_v<T, std::int32_t>)
        return p_Pole.JakoInteger();
    else
        return T(p_Pole.JakoInt64());
}

} // namespace ListyWartWewn

// Adds what one source holds, trying in turn an integer field, a list of the same type and a list
// of a narrower integer type. A source that fits none of them ends in the exception at the bottom.
template <class T>
bool TListaWartLiczb<T>::DolaczWartosc(TObiektBazowy* p_Obiekt, std::int16_t p_NrPola, bool p_DuplikatyOk,
                                       bool p_Posortowana)
{
    const QString bledneUzycie = QString::fromUtf8(ListyWartWewn::M::BledneUzycieMetody);
    if (p_Obiekt == nullptr)
        throw KWException(bledneUzycie);
    // A negative field number means that p_Obiekt itself is the source. If zrodlo is null, each
    // dynamic_cast below gives null too and the call ends in the exception.
    const TPole* zrodlo = p_NrPola < 0 ? p_Obiekt : p_Obiekt->PoleWgNumeru(p_NrPola, true);
    if (const auto* calkowite = dynamic_cast<const TPoleCalkowitoliczbowe*>(zrodlo))
        return DodajWartosc(ListyWartWewn::WartoscCalkowita<T>(*calkowite), p_DuplikatyOk, p_Posortowana);
    if (const auto* lista = dynamic_cast<const TListaWartLiczb*>(zrodlo))
        return DolaczDane(lista, p_DuplikatyOk, p_Posortowana);
    // A narrower integer list goes value by value.
    const auto dolaczKazda = [&](const auto& p_Lista) {
        // The result tells whether the list has grown, not how many values were offered, so an
        // empty source gives false.
        const std::int32_t przed = FRozmiar;
        const std::vector<typename std::decay_t<decltype(p_Lista)>::TWartosc> wartosci(p_Lista.begin(),
                                                                                       p_Lista.end());
        for (const auto wartosc : wartosci)
            DodajWartosc(T(wartosc), p_DuplikatyOk, p_Posortowana);
        return FRozmiar > przed;
    };
    // An int32 list has no narrower source. An int64 list takes int32 lists, and a list of doubles
    // takes both integer kinds.
    if constexpr (!Int32)
        if (const auto* lista = dynamic_cast<const TListaWartLiczb<std::int32_t>*>(zrodlo))
            return dolaczKazda(*lista);
    if constexpr (!Calkowita)
        if (const auto* lista = dynamic_cast<const TListaWartLiczb<std::int64_t>*>(zrodlo))
            return dolaczKazda(*lista);
    throw KWException(bledneUzycie);
}

// Reads one field for both KopiujZPola methods. A null field returns false and leaves p_Wartosc as
// the caller set it, while a field of a class the list does not take throws.
template <class T>
bool TListaWartLiczb<T>::WartoscZPola(const TPole* p_Pole, const QString& p_NazwaKlasy, T& p_Wartosc) const
{
    if (p_Pole == nullptr)
        return false;
    if (!ListyWartWewn::PrzyjmujeKlasePola<T>(p_Pole->Klasa()))
        throw KWException(
            QString::fromUtf8(ListyWartWewn::M::KopiowanieInnegoTypu).arg(ClassName(), p_NazwaKlasy));
    // The static casts rely on the class check above: an integer list has let only integer field
    // classes through, and a list of doubles only numeric ones.
    if constexpr (Calkowita)
        p_Wartosc = ListyWartWewn::WartoscCalkowita<T>(static_cast<const TPoleCalkowitoliczbowe&>(*p_Pole));
    else
        p_Wartosc = static_cast<const TPoleNumeryczne&>(*p_Pole).JakoDouble();
    return true;
}

template <class T> void TListaWartLiczb<T>::KopiujZPola(const TElementyListy& p_Lista, std::int16_t p_IDPola)
{
    // The size is checked before the vector is allocated, because one value is reserved for each
    // element, with or without a value in the field.
    if (p_Lista.Obiekty.size() > std::size_t(MaksPojemnosc))
        BladPojemnosci(std::int64_t(MaksPojemnosc) + 1);
    // A typed list answers for all its elements at once.
    if (const auto* klasa = dynamic_cast<const TKlasaTObiekt*>(p_Lista.KlasaElementow))
        if (const TKlasaPola* klasaPola = klasa->TypPolaNr(p_IDPola))
            if (!ListyWartWewn::PrzyjmujeKlasePola<T>(*klasaPola))
                throw KWException(QString::fromUtf8(ListyWartWewn::M::KopiowanieInnegoTypu)
                                      .arg(ClassName(), klasaPola->ClassName()));
    // Gathered aside, so a refused field leaves the list as it was.
    std::vector<T> wartosci(p_Lista.Obiekty.size(), T{});
    // Position i of the result belongs to element i of the source. Elements that are skipped keep
    // the zero set above, so fields with 5, no value and 7 give 5, 0, 7.
    for (std::size_t i = 0; i < wartosci.size(); ++i) {
        auto* obiekt = dynamic_cast<TObiekt*>(p_Lista.Obiekty[i]);
        // A null element, or one that is not a TObiekt, fails the cast and counts as zero. A
        // negative field number makes every value zero.
        if (obiekt == nullptr || p_IDPola < 0)
            continue;
        // Lives to the end of the iteration, so the test for a value and the read happen under the
        // same TBlokada.
        TBlokada blokada(*obiekt);
        if (!obiekt->MaWartoscWewn(p_IDPola))
            continue;
        const TPole* pole = obiekt->IstniejacePole(p_IDPola);
        WartoscZPola(pole, pole->ClassName(), wartosci[i]);
    }
    // The old contents are replaced only once every element has been read.
    Zastap(wartosci);
}

// Resolves the path once when the list's element class knows it as a field name, and then leaves
// the work to the overload taking a number. Otherwise each element resolves the path by itself, so
// the fields reached may belong to different objects and classes.
template <class T> void TListaWartLiczb<T>::KopiujZPola(const TElementyListy& p_Lista, QStringView p_Sciezka)
{
    if (!p_Lista.Obiekty.empty())
        if (const auto* klasa = dynamic_cast<const TKlasaTObiekt*>(p_Lista.KlasaElementow))
            if (const std::int16_t nr = klasa->NrPolaONazwie(p_Sciezka); nr >= 0)
                return KopiujZPola(p_Lista, nr);
    if (p_Lista.Obiekty.size() > std::size_t(MaksPojemnosc))
        BladPojemnosci(std::int64_t(MaksPojemnosc) + 1);
    std::vector<T> wartosci(p_Lista.Obiekty.size(), T{});
    for (std::size_t i = 0; i < wartosci.size(); ++i) {
        TObiektBazowy* element = p_Lista.Obiekty[i];
        if (element == nullptr)
            continue;
        // Reset for every element, so a number found for the previous one cannot be taken for this
        // one's.
        std::int16_t nr = -1;
        TObiektBazowy* obiekt = element->ObiektIPole(p_Sciezka, nr, false);
        // A path that leads to no object for this element leaves zero at its position.
        if (obiekt == nullptr)
            continue;
        // Here the path has led to an object but to no field number, so there is no value to copy.
        // The whole copy is refused and the list keeps its contents.
        if (nr < 0)
            throw KWException(QString::fromUtf8(ListyWartWewn::M::KopiowanieInnegoTypu)
                                  .arg(ClassName(), obiekt->ClassName()));
        // Taken on the object that owns the field, which the path may have reached through the
        // element.
        TBlokada blokada(*obiekt);
        if (!obiekt->MaWartoscPola(nr))
            continue;
        if (const TPole* pole = obiekt->PoleWgNumeru(nr, false))
            WartoscZPola(pole, pole->ClassName(), wartosci[i]);
    }
    Zastap(wartosci);
}

template <class T>
TListaWartLiczb<T>&
TListaWartLiczb<T>::KopiujZArrayOfInt(std::span<const T> p_Array) requires Wartosci32Bitowe<T>
{
    // Replaces the whole contents, so an empty span leaves no values from before. Returning the
    // list allows calls to be chained.
    Zastap(p_Array);
    return *this;
}

template <class T>
TListaWartLiczb<T>&
TListaWartLiczb<T>::KopiujZArrayOfDouble(std::span<const T> p_Array) requires(!WartosciCalkowite<T>)
{
    Zastap(p_Array);
    return *this;
}

// Accepts integer arguments for every T, 64-bit ones only for an int64 list and vtExtended only
// for a list of doubles. Values are gathered aside, so an exception at a later argument leaves the
// list unchanged.
template <class T> TListaWartLiczb<T>& TListaWartLiczb<T>::KopiujZArrayOfConst(TArgumenty p_Array)
{
    if (p_Array.size() > std::size_t(MaksPojemnosc))
        BladPojemnosci(std::int64_t(MaksPojemnosc) + 1);
    std::vector<T> wartosci;
    wartosci.reserve(p_Array.size());
    for (const TVarRec& argument : p_Array) {
        if (argument.VType() == vtInteger) {
            wartosci.push_back(T(argument.VInteger()));
        } else if (std::is_same_v<T, std::int64_t> && argument.VType() == vtInt64) {
            wartosci.push_back(T(argument.VInt64()));
        } else if constexpr (!Calkowita) {
            // A list of doubles refuses vtInt64 as well; the message then carries the number of
            // the argument's type in place of a class name.
            if (argument.VType() != vtExtended)
                throw KWException(QString::fromUtf8(ListyWartWewn::M::KopiowanieInnegoTypu)
                                      .arg(ClassName(), QString::number(int(argument.VType()))));
            wartosci.push_back(T(argument.VExtended()));
        } else {
            KWAssert(false, QString::fromUtf8(ListyWartWewn::M::AssertionFailure));
        }
    }
    Zastap(wartosci);
    return *this;
}

template <class T>
const TListaWartLiczb<T>& TListaWartLiczb<T>::KopiujDoArrayOfSmallint(
    std::vector<std::int16_t>& p_Array) const requires WartosciCalkowite<T>
{
    // All values are tested before p_Array is touched, since assign would narrow them silently.
    // The range is -32768 to 32767, so a single 32768 makes miesci false; an empty list passes and
    // empties p_Array.
    const bool miesci = std::all_of(begin(), end(), [](T p_Wartosc) {
        return p_Wartosc >= std::numeric_limits<std::int16_t>::min() &&
               p_Wartosc <= std::numeric_limits<std::int16_t>::max();
    });
    KWAssert(miesci, QString::fromUtf8(ListyWartWewn::M::AssertionFailure));
    p_Array.assign(begin(), end());
    return *this;
}

template <class T>
std::vector<TVarRec> TListaWartLiczb<T>::JakoArrayOfConst() const requires Wartosci32Bitowe<T>
{
    // The result is a separate vector with one integer argument per value, in list order.
    std::vector<TVarRec> argumenty;
    argumenty.reserve(std::size_t(FRozmiar));
    for (const T wartosc : *this)
        argumenty.emplace_back(int(wartosc));
    return argumenty;
}

} // namespace kw
