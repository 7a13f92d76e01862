/*
 * Turns the argument elements that name fields into field numbers or paths and finds what they
 * lead to. Czytaj sorts an element into a number or a text; RozwiazSelektor then answers a number
 * directly and hands a text to ObiektIPole, while TPolaPominiete gathers field numbers in a set.
 * The error functions put the caller's code into the KWException and do not return.
 */
#include "KWKontrolki/TypyPolBazowe/WyborPol.h"

#include "KWKontrolki/TypyPolBazowe/KomunikatyModelu.h"
#include "KWKontrolki/TypyPolBazowe/Obiekt.h"

#include <limits>

namespace kw {

namespace M = KomunikatyModelu;

void BladTypuIndeksu(QStringView p_Kod)
{
    throw KWException(QString::fromUtf8(M::BlednyTypIndeksu).arg(p_Kod));
}

void BladPodpola(QStringView p_Kod, QStringView p_Sciezka)
{
    throw KWException(QString::fromUtf8(M::BlednePodpole).arg(p_Kod, p_Sciezka));
}

void BladTypuPola(QStringView p_Kod, QStringView p_Sciezka)
{
    throw KWException(QString::fromUtf8(M::BlednyTypPola).arg(p_Kod, p_Sciezka));
}

bool JestProstaNazwa(QStringView p_Sciezka)
{
    return !p_Sciezka.contains(QLatin1Char('.')) && !p_Sciezka.contains(QLatin1Char('['));
}

TSelektorPola TSelektorPola::Czytaj(const TVarRec& p_Selektor, QStringView p_Kod)
{
    TSelektorPola selektor;
    switch (p_Selektor.VType()) {
    case vtInteger:
        selektor.FJestNumerem = true;
        selektor.FNumer = p_Selektor.VInteger();
        return selektor;
    case vtString:
    case vtAnsiString:
    case vtUnicodeString:
        selektor.FSciezka = p_Selektor.JakoTekst();
        return selektor;
    default:
        BladTypuIndeksu(p_Kod);
    }
}

std::optional<std::int16_t> TSelektorPola::NrPola() const noexcept
{
    // Tested before the narrowing cast, which would turn 65536 into 0, a valid field number; -1
    // and 32767 pass, -2 and 32768 give nothing.
    if (!FJestNumerem || FNumer < -1 || FNumer > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return std::int16_t(FNumer);
}

bool TSelektorPola::JestProstaNazwa() const
{
    return !FJestNumerem && kw::JestProstaNazwa(FSciezka);
}

TPole* TCelSelektora::Pole(bool p_Tworz) const
{
    if (Obiekt == nullptr)
        return nullptr;
    return NrPola < 0 ? Obiekt : Obiekt->PoleWgNumeru(NrPola, p_Tworz);
}

TCelSelektora RozwiazSelektor(TObiektBazowy& p_Obiekt, const TSelektorPola& p_Selektor, bool p_Tworz)
{
    if (p_Selektor.JestNumerem()) {
        const std::optional<std::int16_t> nr = p_Selektor.NrPola();
        if (!nr)
            return {};
        // Whether p_Obiekt has such a field is not checked here; that shows when Pole looks it up.
        return {&p_Obiekt, *nr};
    }
    TCelSelektora cel;
    cel.Obiekt = p_Obiekt.ObiektIPole(p_Selektor.Sciezka(), cel.NrPola, p_Tworz);
    return cel;
}

TPolaPominiete::TPolaPominiete(const TKlasaTObiekt& p_Klasa, TArgumenty p_PominPola, QStringView p_Kod)
{
    for (const TVarRec& argument : p_PominPola) {
        const TSelektorPola selektor = TSelektorPola::Czytaj(argument, p_Kod);
        if (const std::optional<std::int16_t> nr = selektor.NrPola()) {
            // -1 is stored as it stands and not expanded to the single fields.
            FNumery.insert(*nr);
            continue;
        }
        // JestProstaNazwa is false for a number, so without this test 40000 would raise
        // BladPodpola instead of being skipped.
        if (selektor.JestNumerem())
            continue;
        if (!selektor.JestProstaNazwa())
            BladPodpola(p_Kod, selektor.Sciezka());
        // RozmPolaNr(-1) serves as the highest field number, inclusive; the search runs on after a
        // match.
        for (int n = 0; n <= p_Klasa.RozmPolaNr(-1); ++n)
            if (p_Klasa.NazwaPolaNr(std::int16_t(n)).compare(selektor.Sciezka(), Qt::CaseInsensitive) == 0)
                FNumery.insert(std::int16_t(n));
    }
}

} // namespace kw
