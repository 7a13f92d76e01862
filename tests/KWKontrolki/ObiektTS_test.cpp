// Thread-safe objects under load from several threads: accessors of a child
// that borrows its root's lock, and copies and comparisons of two roots in
// opposite directions. Also built with ThreadSanitizer (the tsan preset).
#include "tests/wspolne/KlasyTestowe.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace kw {
namespace {

using testy::TKorzenTS;

constexpr int Powtorzenia = 3000;

TEST(ObiektTS, AccessorsOfABorrowingChildFromManyThreads)
{
    auto korzen = Utworz<TKorzenTS>();
    std::vector<std::thread> watki;
    for (int w = 0; w < 4; ++w)
        watki.emplace_back([&korzen, w] {
            for (int i = 0; i < Powtorzenia; ++i) {
                TBlokada blokada(*korzen);
                auto& dziecko = korzen->Dziecko();
                dziecko.UstawLicznik(dziecko.Licznik() + 1);
                dziecko.UstawTekst(QString::number(w));
                korzen->UstawNumer(i);
            }
        });
    for (std::thread& w : watki)
        w.join();
    EXPECT_EQ(korzen->Dziecko().Licznik(), 4 * Powtorzenia);
}

TEST(ObiektTS, CopiesAndComparisonsInOppositeDirectionsDoNotDeadlock)
{
    auto a = Utworz<TKorzenTS>();
    auto b = Utworz<TKorzenTS>();
    a->UstawNazwa("a");
    a->Dziecko().UstawLicznik(1);
    b->UstawNazwa("b");
    b->Dziecko().UstawLicznik(2);
    std::atomic<int> porownania{0};
    const auto kopiuj = [&porownania](TKorzenTS* p_Do, TKorzenTS* p_Z) {
        for (int i = 0; i < Powtorzenia; ++i) {
            p_Do->KopiujDane(p_Z, nullptr);
            if (p_Do->Porownaj(p_Z, nullptr) != 2)
                ++porownania;
            p_Z->Dziecko().UstawTekst(QString::number(i));
        }
    };
    std::thread doA(kopiuj, a.get(), b.get());
    std::thread doB(kopiuj, b.get(), a.get());
    doA.join();
    doB.join();
    EXPECT_EQ(porownania.load(), 2 * Powtorzenia);
    EXPECT_EQ(a->Porownaj(b.get(), nullptr), a->Porownaj(b.get(), nullptr));
}

} // namespace
} // namespace kw
