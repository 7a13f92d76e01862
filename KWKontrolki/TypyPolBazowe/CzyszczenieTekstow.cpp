// Cleaning the texts of fields: trimming, cutting to size, control
// characters, line breaks; rounding Double fields.
#include "KWKontrolki/TypyPolBazowe/CzyszczenieTekstow.h"

#include "KWKontrolki/TypyPolBazowe/Blokada.h"
#include "KWKontrolki/TypyPolBazowe/Obiekt.h"
#include "KWKontrolki/TypyPolBazowe/PolaTekstowe.h"
#include "KWKontrolki/TypyPolBazowe/PolaZmiennoprzecinkowe.h"
#include "KWKontrolki/TypyPolBazowe/WyborPol.h"
#include "platforma/TekstyKW.h"

#include <cmath>
#include <vector>

namespace kw {

// --- text rules ----------------------------------------------------------------------

QString UsunZnakiSterujace(QStringView p_Tekst)
{
    QString wynik;
    wynik.reserve(p_Tekst.size());
    for (const QChar znak : p_Tekst)
        if (znak.unicode() >= 32 || znak == u'\t' || znak == u'\n' || znak == u'\r')
            wynik += znak;
    return wynik;
}

QString DoJednejLinii(QStringView p_Tekst)
{
    QString wynik;
    wynik.reserve(p_Tekst.size());
    for (qsizetype i = 0; i < p_Tekst.size(); ++i) {
        const QChar znak = p_Tekst[i];
        if (znak == u'\r' || znak == u'\n') {
            if (znak == u'\r' && i + 1 < p_Tekst.size() && p_Tekst[i + 1] == u'\n')
                ++i;
            wynik += u' ';
        } else {
            wynik += znak;
        }
    }
    return wynik;
}

QString PrzytnijWgRozmiaru(const QString& p_Tekst, qsizetype p_Rozmiar, bool p_Trymuj, bool p_UsunObceZnaki,
                           bool p_DoLinii)
{
    const qsizetype limit = p_Rozmiar > 0 ? p_Rozmiar : -1;
    QString tekst = p_UsunObceZnaki ? UsunZnakiSterujace(p_Tekst) : p_Tekst;
    if (p_DoLinii) {
        tekst = DoJednejLinii(tekst);
        return p_Rozmiar > 0 ? PrzytnijTekst(tekst, limit) : tekst;
    }
    if (p_Trymuj)
        return PrzytnijTekst(tekst, limit);
    return p_Rozmiar > 0 && tekst.size() > p_Rozmiar ? tekst.left(p_Rozmiar) : tekst;
}

double ZaokraglijDoMiejsc(double p_Wartosc, std::uint8_t p_Miejsc)
{
    if (!std::isfinite(p_Wartosc))
        return p_Wartosc;
    const long double mnoznik = std::pow(10.0L, static_cast<long double>(p_Miejsc));
    const long double modul = std::fabs(static_cast<long double>(p_Wartosc));
    const long double a = p_Miejsc > 2 ? mnoznik * modul + 1e-8L : mnoznik * (modul + 1e-8L);
    // From 2^52 on, a double has no fraction left to round.
    if (!std::isfinite(a) || a >= 4503599627370496.0L)
        return p_Wartosc;
    long double calosc = std::floor(a);
    if (a - calosc >= 0.5L)
        calosc += 1;
    const long double wynik = calosc / mnoznik;
    return static_cast<double>(p_Wartosc < 0 ? -wynik : wynik);
}

// --- on objects ----------------------------------------------------------------------

namespace {

// The text of a String or WideString field (its value itself, so a wide text
// is never cut inside its 8-bit form); null for other fields.
QString* TekstWartosci(TPole* p_Pole)
{
    if (p_Pole->Jest<TPoleString>())
        return &static_cast<TPoleString*>(p_Pole)->Wartosc;
    if (p_Pole->Jest<TPoleWideString>())
        return &static_cast<TPoleWideString*>(p_Pole)->Wartosc;
    return nullptr;
}

// Runs p_Dzialanie on p_Korzen and, with p_Podobiekty, on every TObiekt below
// it in object fields with a value, depth first, from a stack of its own.
// Other objects below (lists) are handed to p_Inne, which does their part.
template <class TDzialanie, class TInne>
void NaPoddrzewie(TObiekt& p_Korzen, bool p_Podobiekty, TDzialanie p_Dzialanie, TInne p_Inne)
{
    std::vector<TObiekt*> stos{&p_Korzen};
    while (!stos.empty()) {
        TObiekt& obiekt = *stos.back();
        stos.pop_back();
        TBlokada blokada(obiekt);
        p_Dzialanie(obiekt);
        if (!p_Podobiekty)
            continue;
        for (std::int16_t n = obiekt.OstUzywanePole(); n >= 0; --n) {
            TPole* pole = obiekt.IstniejacePole(n);
            if (pole == nullptr || !pole->JestObiektem() || !obiekt.MaWartoscWewn(n))
                continue;
            if (pole->Jest<TObiekt>())
                stos.push_back(static_cast<TObiekt*>(pole));
            else
                p_Inne(static_cast<TObiektBazowy&>(*pole));
        }
    }
}

} // namespace

void TObiekt::ZmienTekstPola(std::int16_t p_NrPola, const std::function<QString(const QString&)>& p_Zmiana,
                             const TProcCoPrzycieto& p_CoPrzycieto)
{
    TPole* pole = IstniejacePole(p_NrPola);
    if (pole == nullptr || !MaWartoscWewn(p_NrPola))
        return;
    QString* tekst = TekstWartosci(pole);
    if (tekst == nullptr)
        return;
    const QString stary = *tekst;
    const QString nowy = p_Zmiana(stary);
    if (nowy == stary)
        return;
    if (nowy.isEmpty())
        UstawMaWartosc(p_NrPola, false);
    else
        *tekst = nowy;
    PoZmianiePola(p_NrPola);
    if (p_CoPrzycieto)
        p_CoPrzycieto(this, p_NrPola, nowy, stary);
}

void TObiekt::ZmienTekstyPol(bool p_PodobiektyTez, const std::function<QString(const QString&)>& p_Zmiana,
                             const std::function<void(TObiektBazowy&)>& p_Inne)
{
    NaPoddrzewie(
        *this, p_PodobiektyTez,
        [&](TObiekt& p_Obiekt) {
            for (std::int16_t n = 0; n <= p_Obiekt.OstUzywanePole(); ++n)
                p_Obiekt.ZmienTekstPola(n, p_Zmiana, {});
        },
        p_Inne);
}

void TObiektBazowy::PrzytnijPolaWgRozm(bool, bool, bool, const TProcCoPrzycieto&) {}

void TObiektBazowy::TrymujPolaTekstowe(bool) {}

void TObiektBazowy::UsunZnakiSterujZPol(bool) {}

void TObiekt::PrzytnijPoleWgRozm(std::int16_t p_NrPola, bool p_Trymuj, bool p_UsunObceZnaki, bool p_DoLinii,
                                 const TProcCoPrzycieto& p_CoPrzycieto)
{
    TBlokada blokada(*this);
    if (p_NrPola == -1) {
        PrzytnijPolaWgRozm(p_Trymuj, p_UsunObceZnaki, p_DoLinii, p_CoPrzycieto);
        return;
    }
    TPole* pole = IstniejacePole(p_NrPola);
    if (pole == nullptr || !MaWartoscWewn(p_NrPola))
        return;
    if (pole->JestObiektem()) {
        static_cast<TObiektBazowy*>(pole)->PrzytnijPolaWgRozm(p_Trymuj, p_UsunObceZnaki, p_DoLinii,
                                                              p_CoPrzycieto);
        return;
    }
    const qsizetype rozmiar = Klasa().RozmPolaNr(p_NrPola);
    ZmienTekstPola(
        p_NrPola,
        [&](const QString& p_Tekst) {
            return PrzytnijWgRozmiaru(p_Tekst, rozmiar, p_Trymuj, p_UsunObceZnaki, p_DoLinii);
        },
        p_CoPrzycieto);
}

void TObiekt::PrzytnijPolaWgRozm(bool p_Trymuj, bool p_UsunObceZnaki, bool p_DoLinii,
                                 const TProcCoPrzycieto& p_CoPrzycieto)
{
    NaPoddrzewie(
        *this, true,
        [&](TObiekt& p_Obiekt) {
            for (std::int16_t n = 0; n <= p_Obiekt.OstUzywanePole(); ++n) {
                const qsizetype rozmiar = p_Obiekt.Klasa().RozmPolaNr(n);
                p_Obiekt.ZmienTekstPola(
                    n,
                    [&](const QString& p_Tekst) {
                        return PrzytnijWgRozmiaru(p_Tekst, rozmiar, p_Trymuj, p_UsunObceZnaki, p_DoLinii);
                    },
                    p_CoPrzycieto);
            }
        },
        [&](TObiektBazowy& p_Inny) {
            p_Inny.PrzytnijPolaWgRozm(p_Trymuj, p_UsunObceZnaki, p_DoLinii, p_CoPrzycieto);
        });
}

void TObiekt::PrzytnijPolaWgRozm(TArgumenty p_KtorePola, bool p_Trymuj, bool p_UsunObceZnaki, bool p_DoLinii,
                                 const TProcCoPrzycieto& p_CoPrzycieto)
{
    TBlokada blokada(*this);
    for (const TVarRec& argument : p_KtorePola) {
        const TCelSelektora cel =
            RozwiazSelektor(*this, TSelektorPola::Czytaj(argument, u"DajObiektIPoleWg"), false);
        if (!cel)
            continue;
        if (cel.Obiekt->Jest<TObiekt>())
            static_cast<TObiekt*>(cel.Obiekt)
                ->PrzytnijPoleWgRozm(cel.NrPola, p_Trymuj, p_UsunObceZnaki, p_DoLinii, p_CoPrzycieto);
        else if (cel.NrPola < 0)
            cel.Obiekt->PrzytnijPolaWgRozm(p_Trymuj, p_UsunObceZnaki, p_DoLinii, p_CoPrzycieto);
    }
}

void TObiekt::TrymujPola(TArgumenty p_KtorePola)
{
    TBlokada blokada(*this);
    const auto trymuj = [](const QString& p_Tekst) { return Trim(p_Tekst); };
    for (const TVarRec& argument : p_KtorePola) {
        const TCelSelektora cel =
            RozwiazSelektor(*this, TSelektorPola::Czytaj(argument, u"DajObiektIPoleWg"), false);
        if (!cel)
            continue;
        if (cel.NrPola < 0) {
            cel.Obiekt->TrymujPolaTekstowe(false);
        } else if (cel.Obiekt->Jest<TObiekt>()) {
            auto& obiekt = static_cast<TObiekt&>(*cel.Obiekt);
            TBlokada krok(obiekt);
            if (TPole* pole = obiekt.IstniejacePole(cel.NrPola); pole != nullptr && pole->JestObiektem())
                static_cast<TObiektBazowy*>(pole)->TrymujPolaTekstowe(false);
            else
                obiekt.ZmienTekstPola(cel.NrPola, trymuj, {});
        }
    }
}

void TObiekt::TrymujPolaTekstowe(bool p_PodobiektyTez)
{
    ZmienTekstyPol(
        p_PodobiektyTez, [](const QString& p_Tekst) { return Trim(p_Tekst); },
        [](TObiektBazowy& p_Inny) { p_Inny.TrymujPolaTekstowe(true); });
}

void TObiekt::UsunZnakiSterujZPol(bool p_PodobiektyTez)
{
    ZmienTekstyPol(
        p_PodobiektyTez, [](const QString& p_Tekst) { return UsunZnakiSterujace(p_Tekst); },
        [](TObiektBazowy& p_Inny) { p_Inny.UsunZnakiSterujZPol(true); });
}

void TObiekt::ZaokraglPola(TArgumenty p_KtorePola, std::uint8_t p_IleMiejscPoPrzecinku)
{
    TBlokada blokada(*this);
    for (const TVarRec& argument : p_KtorePola) {
        const TSelektorPola selektor = TSelektorPola::Czytaj(argument, u"ZP");
        if (!selektor.JestNumerem())
            BladTypuIndeksu(u"ZP");
        const std::optional<std::int16_t> nr = selektor.NrPola();
        if (!nr || *nr < 0 || !MaWartoscWewn(*nr))
            continue;
        TPole* pole = IstniejacePole(*nr);
        if (!pole->Jest<TPoleDouble>())
            BladTypuPola(u"ZP", Klasa().NazwaPolaNr(*nr));
        double& wartosc = static_cast<TPoleDouble*>(pole)->Wartosc;
        wartosc = ZaokraglijDoMiejsc(wartosc, p_IleMiejscPoPrzecinku);
        PoZmianiePola(*nr);
    }
}

} // namespace kw
