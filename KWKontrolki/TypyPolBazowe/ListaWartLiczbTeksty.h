// Internal to the numeric value lists (included only by ListaWartLiczb.cpp):
// the text forms, and reading them back.
#pragma once

#include "KWKontrolki/TypyPolBazowe/KomunikatyModelu.h"
#include "KWKontrolki/TypyPolBazowe/ListaWartLiczb.h"
#include "KWKontrolki/TypyPolBazowe/RegulyTekstowe.h"
#include "platforma/KonwersjeLiczb.h"

namespace kw {

namespace ListyWartWewn {

// A value plus an offset, exact for 32-bit values and wrapping for 64-bit
// ones, as the original's integers did (never a signed overflow).
template <class T> std::int64_t Przesun(T p_Wartosc, T p_ZwiekszO)
{
    if constexpr (std::is_same_v<T, std::int64_t>)
        return std::int64_t(std::uint64_t(p_Wartosc) + std::uint64_t(p_ZwiekszO));
    else
        return std::int64_t(p_Wartosc) + p_ZwiekszO;
}

// Folds consecutive values into ranges in one pass, keeping the last value and the length of the
// current run. With "," as separator and no offset, 1,2,3,5,6 gives "1..3,5,6". The input is not
// sorted here, so 3,2,1 stays "3,2,1", because a run grows only upwards by one.
template <class T>
QString OpisZakresow(std::span<const T> p_Wartosci, const QString& p_Separator, QString p_SeparZakresu,
                     T p_ZwiekszO)
{
    if (p_Wartosci.empty())
        return {};
    // An empty range separator is derived from the list separator: one that contains a space gets
    // the spaced form, so ", " gives "1 .. 3, 5" and "," gives "1..3,5".
    if (p_SeparZakresu.isEmpty())
        p_SeparZakresu =
            p_Separator.contains(QLatin1Char(' ')) ? QStringLiteral(" .. ") : QStringLiteral("..");
    std::int64_t poprzednia = Przesun(p_Wartosci[0], p_ZwiekszO);
    // Distinct values in the run so far.
    int wBiegu = 1;
    QString wynik = QString::number(poprzednia);
    // Ends the current run. Its first value is already in the text, so a run of one adds nothing,
    // a run of two adds its second value as an ordinary item (5,6) and a run of three or more adds
    // the range end.
    const auto zamknijBieg = [&] {
        if (wBiegu >= 3)
            wynik += p_SeparZakresu + QString::number(poprzednia);
        else if (wBiegu == 2)
            wynik += p_Separator + QString::number(poprzednia);
    };
    for (std::size_t i = 1; i < p_Wartosci.size(); ++i) {
        const std::int64_t wartosc = Przesun(p_Wartosci[i], p_ZwiekszO);
        // A repeated neighbour neither extends nor ends the run, so 1,1,2 counts as two values and
        // gives "1,2".
        if (wartosc == poprzednia)
            continue;
        // The test against the maximum comes first because poprzednia + 1 would overflow a signed
        // 64-bit integer there.
        if (poprzednia < std::numeric_limits<std::int64_t>::max() && wartosc == poprzednia + 1) {
            ++wBiegu;
            poprzednia = wartosc;
            continue;
        }
        zamknijBieg();
        wynik += p_Separator + QString::number(wartosc);
        poprzednia = wartosc;
        wBiegu = 1;
    }
    // The loop closes a run only when a new one starts, so the last run is closed here.
    zamknijBieg();
    return wynik;
}

// Separators of the integer text form.
inline bool SeparatorLiczb(char16_t p_Znak)
{
    // A tab is not in this set, so the integer parser refuses it, while the parser for doubles
    // takes it as a separator.
    return p_Znak == u'\n' || p_Znak == u'\r' || p_Znak == u' ' || p_Znak == u',';
}

} // namespace ListyWartWewn

template <class T> QString TListaWartLiczb<T>::TekstowoElemNr(std::int32_t p_NrElem) const
{
    // A position outside the list gives an empty text instead of an error; VariantowoElemNr
    // answers Null in the same case.
    if (p_NrElem < 0 || p_NrElem >= FRozmiar)
        return {};
    if constexpr (Calkowita)
        return QString::number(FWartosci[std::size_t(p_NrElem)]);
    else
        return FloatToStr(FWartosci[std::size_t(p_NrElem)]);
}

template <class T> Variant TListaWartLiczb<T>::VariantowoElemNr(std::int32_t p_NrElem) const
{
    if (p_NrElem < 0 || p_NrElem >= FRozmiar)
        return Variant::Null();
    const T wartosc = FWartosci[std::size_t(p_NrElem)];
    if constexpr (Int32)
        return Variant(int(wartosc));
    else if constexpr (Calkowita)
        return Variant(static_cast<long long>(wartosc));
    else
        return Variant(wartosc);
}

template <class T>
QString TListaWartLiczb<T>::ListaWartosci(const QString& Separator, std::int32_t OdPoz,
                                          std::int32_t DoPoz) const
{
    QString wynik;
    // Both ends are inclusive and clamped to the list: with three values, OdPoz -2 and DoPoz 10
    // give positions 0 to 2. For an empty list ostatnia is at most -1, so the loop does not run
    // and the text is empty.
    const std::int32_t ostatnia = std::min(DoPoz, FRozmiar - 1);
    for (std::int32_t i = std::max(OdPoz, 0); i <= ostatnia; ++i) {
        if (i > std::max(OdPoz, 0))
            wynik += Separator;
        wynik += TekstowoElemNr(i);
    }
    return wynik;
}

template <class T>
QString TListaWartLiczb<T>::ListaWartosci(const QString& Separator, std::int32_t OdPoz, std::int32_t DoPoz,
                                          T p_ZwiekszO) const requires WartosciCalkowite<T>
{
    QString wynik;
    const std::int32_t pierwsza = std::max(OdPoz, 0);
    const std::int32_t ostatnia = std::min(DoPoz, FRozmiar - 1);
    for (std::int32_t i = pierwsza; i <= ostatnia; ++i) {
        // Compared with the clamped start, not with OdPoz, so a negative OdPoz does not put a
        // separator before the first value.
        if (i > pierwsza)
            wynik += Separator;
        // The sum is formatted as a 64-bit number, so in a 32-bit list 2147483647 with an offset
        // of 1 is written as 2147483648 and does not wrap.
        wynik += QString::number(ListyWartWewn::Przesun(FWartosci[std::size_t(i)], p_ZwiekszO));
    }
    return wynik;
}

template <class T>
QString TListaWartLiczb<T>::OpisWartosci(const QString& p_Separator, const QString& p_SeparZakresu,
                                         T p_ZwiekszO) const requires Wartosci32Bitowe<T>
{
    return ListyWartWewn::OpisZakresow(Wartosci(), p_Separator, p_SeparZakresu, p_ZwiekszO);
}

template <class T>
QString TListaWartLiczb<T>::OpisWartosci(const QString& p_Separator) const
    requires(WartosciCalkowite<T> && !Wartosci32Bitowe<T>)
{
    // 64-bit lists take no offset and no range separator here; the empty QString lets OpisZakresow
    // choose one from p_Separator.
    return ListyWartWewn::OpisZakresow(Wartosci(), p_Separator, QString(), T{});
}

// A form for reading by people: integer lists show ranges such as "1..3,5", which
// ParsujLiczbyCalkowite would refuse because of the dots. JakoString gives the form that can be
// read back.
template <class T> QString TListaWartLiczb<T>::OpisTekstowy() const
{
    if constexpr (Int32)
        return OpisWartosci(QStringLiteral(","), QString(), 0);
    else if constexpr (Calkowita)
        return OpisWartosci(QStringLiteral(","));
    else
        // The decimal separator may be a comma.
        return ListaWartosci(QStringLiteral("; "));
}

template <class T> QString TListaWartLiczb<T>::JakoString() const
{
    // A space separates values in both parsers used by UstawJakoString, so this separator must
    // stay one that both accept.
    return ListaWartosci(QStringLiteral(" "));
}

template <class T> void TListaWartLiczb<T>::UstawJakoString(const QString& p_Wartosc)
{
    if (p_Wartosc.startsWith(QLatin1Char('o')) || p_Wartosc.startsWith(QLatin1Char('{')))
        WczytajZTekstuObiektu(p_Wartosc);
    // The parsers add to what the list holds, so it has to be emptied before they run.
    ZerujDane();
    if constexpr (Calkowita)
        ParsujLiczbyCalkowite(p_Wartosc);
    else
        ParsujLiczbyDouble(p_Wartosc);
}

template <class T>
void TListaWartLiczb<T>::ParsujLiczbyCalkowite(const QString& p_Tekst) requires WartosciCalkowite<T>
{
    namespace M = KomunikatyModelu;
    const auto najwieksza = static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    bool minus = false;
    bool cyfry = false;
    std::uint64_t modul = 0;
    // Closes a number at a separator or at the end of the text. Without digits nothing is added,
    // so ", " or repeated spaces make no empty values. The unsigned 0 - modul gives the most
    // negative value without negating a signed number.
    const auto zakonczLiczbe = [&] {
        if (cyfry)
            DodajWartosc(minus ? T(0 - modul) : T(modul), FRozmiar);
        minus = cyfry = false;
        modul = 0;
    };
    for (const QChar znak : p_Tekst) {
        const char16_t c = znak.unicode();
        if (ListyWartWewn::SeparatorLiczb(c)) {
            zakonczLiczbe();
        } else if (c == u'-') {
            if (cyfry)
                throw KWException(QString::fromUtf8(M::PilMinusWSrodku));
            if (minus)
                throw KWException(QString::fromUtf8(M::PilPowtorzonyMinus));
            minus = true;
        } else if (c >= u'0' && c <= u'9') {
            const unsigned cyfra = c - u'0';
            // The magnitude of the most negative value is one above the most positive.
            const std::uint64_t granica = najwieksza + (minus ? 1 : 0);
            // Checked before multiplying, so modul never passes granica. For 32 bits, 214748364
            // followed by 8 is refused when positive, as (2147483647 - 8) / 10 is 214748363, but
            // accepted after a minus, where the limit is one higher and the quotient is 214748364.
            if (modul > (granica - cyfra) / 10)
                throw KWException(QString::fromUtf8(M::PilLiczbaPozaZakresem));
            modul = modul * 10 + cyfra;
            cyfry = true;
        } else {
            throw KWException(QString::fromUtf8(M::PilObcyZnak));
        }
    }
    // The last number has no separator after it and would be lost without this call.
    zakonczLiczbe();
}

template <class T>
void TListaWartLiczb<T>::ParsujLiczbyDouble(const QString& p_Tekst) requires(!WartosciCalkowite<T>)
{
    // The original's delimited text with a space as the delimiter: tokens are
    // separated by characters up to the space; a token opening with a double
    // quote runs to the closing one, "" standing for a quote.
    const qsizetype dlugosc = p_Tekst.size();
    const auto bialy = [&p_Tekst](qsizetype p_Poz) { return p_Tekst[p_Poz].unicode() <= u' '; };
    qsizetype i = 0;
    for (;;) {
        while (i < dlugosc && bialy(i))
            ++i;
        if (i >= dlugosc)
            return;
        QString token;
        if (p_Tekst[i] == QLatin1Char('"')) {
            // A missing closing quote is not an error: the token then runs to the end of the text.
            for (++i; i < dlugosc; ++i) {
                if (p_Tekst[i] != QLatin1Char('"')) {
                    token += p_Tekst[i];
                } else if (i + 1 < dlugosc && p_Tekst[i + 1] == QLatin1Char('"')) {
                    token += QLatin1Char('"');
                    ++i;
                } else {
                    // Steps past the closing quote. No space is needed after it, so "1"2 yields
                    // two tokens, 1 and 2.
                    ++i;
                    break;
                }
            }
        } else {
            const qsizetype poczatek = i;
            while (i < dlugosc && !bialy(i))
                ++i;
            token = p_Tekst.mid(poczatek, i - poczatek);
        }
        DodajWartosc(TekstNaDouble(token), FRozmiar);
    }
}

} // namespace kw
