// Value lists against what a C++/Qt programmer would reach for instead.
//
// Three jobs the library gives its integer lists, each on the same random
// values in one run: a sorted set built by adding one value at a time
// (TPoleIntList::DodajWartoscGdyBrak against std::set and a sorted QList with
// std::lower_bound), sorting (PosortujWartosci against std::sort on a
// QList), and the text form written and read back (JakoString and
// UstawJakoString against QStringList join, split and toInt). Each job runs
// in interleaved rounds; the median of the rounds and the ratio to the first
// peer are printed.
//
// listy_wartosci_bench [values [rounds]]
#include "KWKontrolki/TypyPolBazowe.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <set>
#include <vector>

namespace kw {
namespace {

// Set by main before the values are drawn. It gives both the number of values and the range they
// come from.
int LiczbaWartosci = 200'000;
int Rundy = 5;

// One contender in a job. Praca does the whole job from the shared input each time it is called,
// so it can be repeated every round; Czasy starts empty and gains one time in milliseconds per
// round.
struct TWariant
{
    const char* Nazwa;
    std::function<long long()> Praca; // returns a checksum, so nothing is optimised away
    std::vector<double> Czasy;
};

// Sorts its own copy, so the recorded times keep their order. Five rounds give the third smallest
// time; an even count gives the upper of the two middle ones.
double Mediana(std::vector<double> p_Czasy)
{
    std::sort(p_Czasy.begin(), p_Czasy.end());
    return p_Czasy[p_Czasy.size() / 2];
}

// Runs every variant once per round before the next round starts, so changes in machine speed are
// spread over all of them. The first variant is the yardstick: it prints as x1.00, and x2.00 means
// twice its time. The list of variants must not be empty.
void Porownaj(const char* p_Zadanie, std::vector<TWariant> p_Warianty)
{
    for (int runda = 0; runda < Rundy; ++runda) {
        for (TWariant& wariant : p_Warianty) {
            const auto start = std::chrono::steady_clock::now();
            const long long suma = wariant.Praca();
            const std::chrono::duration<double, std::milli> czas = std::chrono::steady_clock::now() - start;
            wariant.Czasy.push_back(czas.count());
            // Using the checksum in a visible effect keeps the compiler from dropping the work.
            // The only trace is an empty line in the output when the sum happens to be 42.
            if (suma == 42)
                std::puts("");
        }
    }
    std::printf("%s (%d values, median of %d rounds)\n", p_Zadanie, LiczbaWartosci, Rundy);
    const double wzorzec = Mediana(p_Warianty.front().Czasy);
    for (const TWariant& wariant : p_Warianty) {
        const double mediana = Mediana(wariant.Czasy);
        std::printf("  %-34s %9.2f ms  x%.2f\n", wariant.Nazwa, mediana, mediana / wzorzec);
    }
}

std::vector<std::int32_t> LosoweWartosci()
{
    // The fixed seed makes every run with the same count draw the same values, so runs can be
    // compared with each other.
    std::mt19937 los(12345);
    // The range holds 2n + 1 numbers for n draws, so some values repeat: of 200,000 about 157,000
    // are distinct. The sorted set job therefore meets both new values and ones it already has.
    std::uniform_int_distribution<std::int32_t> rozklad(-LiczbaWartosci, LiczbaWartosci);
    std::vector<std::int32_t> wartosci(static_cast<std::size_t>(LiczbaWartosci));
    for (std::int32_t& w : wartosci)
        w = rozklad(los);
    return wartosci;
}

} // namespace
} // namespace kw

int main(int argc, char** argv)
{
    using namespace kw;
    // At least one value is needed, since the sorting job reads the first element of its result.
    // Text that atoi reads as 0 becomes 1.
    if (argc > 1)
        LiczbaWartosci = std::max(1, std::atoi(argv[1]));
    if (argc > 2)
        Rundy = std::max(1, std::atoi(argv[2]));
    const std::vector<std::int32_t> wartosci = LosoweWartosci();

    // The lambdas hold the values by reference, which is fine because Porownaj calls them before
    // it returns. Each starts from an empty container and returns the number of distinct values as
    // its checksum.
    Porownaj("Sorted set, one value at a time", {{"TPoleIntList::DodajWartoscGdyBrak",
                                                  [&] {
                                                      auto lista = Utworz<TPoleIntList>();
                                                      for (const std::int32_t w : wartosci)
                                                          lista->DodajWartoscGdyBrak(w);
                                                      return static_cast<long long>(lista->Rozmiar());
                                                  },
                                                  {}},
                                                 {"std::set::insert",
                                                  [&] {
                                                      std::set<std::int32_t> zbior;
                                                      for (const std::int32_t w : wartosci)
                                                          zbior.insert(w);
                                                      return static_cast<long long>(zbior.size());
                                                  },
                                                  {}},
                                                 {"QList + std::lower_bound",
                                                  [&] {
                                                      QList<std::int32_t> lista;
                                                      for (const std::int32_t w : wartosci) {
                                                          const auto miejsce =
                                                              std::lower_bound(lista.begin(), lista.end(), w);
                                                          // The end has to be tested before the iterator is
                                                          // read. With 3, 7, 9 in the list, 7 is found and
                                                          // skipped, while 8 lands on 9 and is inserted before
                                                          // it, which shifts the tail and keeps the order.
                                                          if (miejsce == lista.end() || *miejsce != w)
                                                              lista.insert(miejsce, w);
                                                      }
                                                      return static_cast<long long>(lista.size());
                                                  },
                                                  {}}});

    Porownaj("Sorting", {{"TPoleIntList::PosortujWartosci",
                          [&] {
                              // The unsorted copy is made anew inside the timed work, here and in
                              // the peer below. Sorting a shared list in place would give every
                              // later round input that is already sorted.
                              auto lista = TPoleIntList::CreateAs(std::span<const std::int32_t>(wartosci));
                              lista->PosortujWartosci(TRodzajSortowania::rsRosnaco);
                              // After an ascending sort the first element is the smallest value,
                              // so the checksum depends on the sort having been done.
                              return static_cast<long long>(lista->GetWartosci(0));
                          },
                          {}},
                         {"std::sort on a QList",
                          [&] {
                              QList<std::int32_t> lista(wartosci.begin(), wartosci.end());
                              std::sort(lista.begin(), lista.end());
                              return static_cast<long long>(lista.front());
                          },
                          {}}});

    Porownaj("Text form written and read back",
             {{"JakoString + UstawJakoString",
               [&] {
                   auto lista = TPoleIntList::CreateAs(std::span<const std::int32_t>(wartosci));
                   const QString tekst = lista->JakoString();
                   auto odczytana = Utworz<TPoleIntList>();
                   odczytana->UstawJakoString(tekst);
                   return static_cast<long long>(odczytana->Rozmiar());
               },
               {}},
              {"QStringList join, split, toInt",
               [&] {
                   QStringList teksty;
                   teksty.reserve(static_cast<qsizetype>(wartosci.size()));
                   for (const std::int32_t w : wartosci)
                       teksty.append(QString::number(w));
                   const QString tekst = teksty.join(QLatin1Char(' '));
                   QList<std::int32_t> odczytane;
                   // The parts are views into tekst, so no string is allocated for each number;
                   // tekst must stay alive and unchanged until the loop ends.
                   for (const QStringView slowo :
                        QStringView(tekst).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                       odczytane.append(slowo.toInt());
                   return static_cast<long long>(odczytane.size());
               },
               {}}});
    return 0;
}
