// Object lists against what a C++ programmer would reach for instead.
//
// 100 000 records with an integer key that repeats every 1000 records are
// sorted by the key and then rid of duplicates (the first of each key stays),
// held two ways in one run: as a typed list of the model (PosortujWgPol,
// UsunDuplikaty) and as a std::vector of structs (std::stable_sort, then one
// pass that keeps the first of each key in list order). Each operation runs in
// interleaved rounds; the median and the spread of the rounds are printed,
// with the ratios.
#include "KWKontrolki/TypyPolBazowe.h"
#include "KWKontrolki/TypyPolBazowe/WyborPol.h"

#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <unordered_set>
#include <vector>

namespace kw {
namespace {

class TRekord : public TObiekt
{
    KW_KLASA(TRekord, TObiekt)
    KW_POLA(Wl::Integer("Klucz"), Wl::String("Nazwa"))
    KW_WLASCIWOSC(Integer, Klucz, 0)
    KW_WLASCIWOSC(String, Nazwa, 1)

protected:
    TRekord() = default;
};

class TListaRekordow : public TListaObiektow
{
    KW_LISTA_OBIEKTOW(TListaRekordow, TListaObiektow, TRekord)
};

KW_KLASA_IMPL(TRekord, "listy_bench")
KW_KLASA_IMPL(TListaRekordow, "listy_bench")

struct TStruktura
{
    std::int32_t Klucz = 0;
    QString Nazwa;
};

constexpr int Ile = 100'000;
constexpr int Rundy = 7;

std::int32_t Klucz(int i)
{
    // A fixed shuffle of the keys, so the sort has work to do.
    return std::int32_t((i * 7919) % Ile % 1000);
}

KWPtr<TListaRekordow> Lista()
{
    KWPtr<TListaRekordow> lista = Utworz<TListaRekordow>();
    lista->UstawPojemnoscListy(Ile);
    for (int i = 0; i < Ile; ++i) {
        auto* rekord = static_cast<TRekord*>(lista->DodajObiekt(nullptr));
        rekord->UstawKlucz(Klucz(i));
        rekord->UstawNazwa(QString::number(i));
    }
    return lista;
}

std::vector<TStruktura> Wektor()
{
    std::vector<TStruktura> wektor(Ile);
    for (int i = 0; i < Ile; ++i)
        wektor[std::size_t(i)] = {Klucz(i), QString::number(i)};
    return wektor;
}

double Milisekundy(const std::function<void()>& p_Praca)
{
    const auto start = std::chrono::steady_clock::now();
    p_Praca();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

struct TWynik
{
    std::vector<double> Czasy;
    double Mediana()
    {
        std::sort(Czasy.begin(), Czasy.end());
        return Czasy[Czasy.size() / 2];
    }
};

} // namespace
} // namespace kw

int main()
{
    using namespace kw;
    TWynik sortLista, sortWektor, duplikatyLista, duplikatyWektor;
    const TVarRec klucz[] = {0};
    for (int runda = 0; runda < Rundy; ++runda) {
        KWPtr<TListaRekordow> lista = Lista();
        sortLista.Czasy.push_back(Milisekundy([&] { lista->PosortujWgPol(klucz); }));
        KWPtr<TListaRekordow> druga = Lista();
        duplikatyLista.Czasy.push_back(
            Milisekundy([&] { druga->UsunDuplikaty(klucz, TRozmiarLiter::rlRozmLiterNiewazny, false); }));

        std::vector<TStruktura> wektor = Wektor();
        sortWektor.Czasy.push_back(Milisekundy([&] {
            std::stable_sort(wektor.begin(), wektor.end(),
                             [](const TStruktura& a, const TStruktura& b) { return a.Klucz < b.Klucz; });
        }));
        std::vector<TStruktura> drugi = Wektor();
        duplikatyWektor.Czasy.push_back(Milisekundy([&] {
            std::unordered_set<std::int32_t> widziane;
            drugi.erase(std::remove_if(drugi.begin(), drugi.end(),
                                       [&](const TStruktura& s) { return !widziane.insert(s.Klucz).second; }),
                        drugi.end());
        }));
        if (druga->IleObiektow() != std::int32_t(drugi.size()))
            std::printf("różne wyniki: %d i %zu\n", druga->IleObiektow(), drugi.size());
    }
    const auto wiersz = [](const char* p_Nazwa, TWynik& p_Lista, TWynik& p_Wektor) {
        const double a = p_Lista.Mediana();
        const double b = p_Wektor.Mediana();
        std::printf(
            "%-28s lista %9.2f ms   wektor %9.2f ms   lista/wektor %6.1fx   (rozrzut listy %.2f..%.2f ms)\n",
            p_Nazwa, a, b, a / b, p_Lista.Czasy.front(), p_Lista.Czasy.back());
    };
    std::printf("%d rekordów, %d rund\n", Ile, Rundy);
    wiersz("sortowanie wg klucza", sortLista, sortWektor);
    wiersz("usuwanie duplikatów klucza", duplikatyLista, duplikatyWektor);
    return 0;
}
