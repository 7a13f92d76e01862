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

using testy::TDzieckoITS;
using testy::TKorzenTS;

constexpr int Powtorzenia = 3000;

// Each accessor takes the lock itself: no thread holds one of its own here.
TEST(ObiektTS, AccessorsOfABorrowingChildFromManyThreads)
{
    auto korzen = Utworz<TKorzenTS>();
    std::vector<std::thread> watki;
    for (int w = 0; w < 4; ++w)
        watki.emplace_back([&korzen, w] {
            for (int i = 0; i < Powtorzenia; ++i) {
                auto& dziecko = korzen->Dziecko();
                dziecko.UstawTekst(QString::number(w));
                korzen->UstawNumer(i);
                korzen->UstawTekstowoWgSciezki(u"Dziecko.Licznik", QString::number(i));
                (void)korzen->TekstowoWgSciezki(u"Dziecko.Tekst");
            }
        });
    for (std::thread& w : watki)
        w.join();
    EXPECT_EQ(korzen->Dziecko().Tekst().size(), 1);
}

// The first access creates the sub-object: every thread must get that one.
TEST(ObiektTS, ThreadsRacingForANewSubObjectGetTheSameOne)
{
    constexpr int Watki = 4;
    for (int proba = 0; proba < 200; ++proba) {
        auto korzen = Utworz<TKorzenTS>();
        std::atomic<int> gotowe{0};
        std::vector<TDzieckoITS*> otrzymane(Watki, nullptr);
        std::vector<std::thread> watki;
        for (int w = 0; w < Watki; ++w)
            watki.emplace_back([&, w] {
                ++gotowe;
                while (gotowe.load() < Watki) {
                }
                TDzieckoITS& dziecko = korzen->Dziecko();
                dziecko.UstawLicznik(w + 1);
                otrzymane[std::size_t(w)] = &dziecko;
            });
        for (std::thread& w : watki)
            w.join();
        for (TDzieckoITS* dziecko : otrzymane)
            ASSERT_EQ(dziecko, &korzen->Dziecko()) << "attempt " << proba;
    }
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
