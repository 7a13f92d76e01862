// Shared by the program's tests: the library started once per test program, as
// main() starts it, and the process-wide connection settings a test changes
// put back after it.
#pragma once

#include "KWFunkcje/KWInicjalizacja.h"
#include "KWFunkcje/UstawieniaPolaczenia.h"

#include <gtest/gtest.h>

namespace kw::testy {

class TBibliotekaTestow : public ::testing::Environment
{
public:
    void SetUp() override { Inicjuj(); }
    void TearDown() override { Finalizuj(); }
};
inline const auto* const BibliotekaTestow = ::testing::AddGlobalTestEnvironment(new TBibliotekaTestow);

// While alive: a direct connection; at the end the hosts, CA file, proxy,
// client name and offline mode are what they were before.
class TUstawieniaTestu
{
public:
    TUstawieniaTestu() { ZastosujRodzajPolaczenia(RodzajPolaczeniaBezposrednie, TUstawieniaProxy{}); }
    ~TUstawieniaTestu()
    {
        UstawNazweKlientaHttp(FNazwaKlienta);
        UstawSerwerWWW(FSerwerWWW);
        UstawSerwerAktualizacji(FSerwerAktualizacji);
        UstawPlikCA(FPlikCA);
        UstawGlobalneUstawieniaProxy(FProxy);
        UstawTrybOffline(false);
    }
    TUstawieniaTestu(const TUstawieniaTestu&) = delete;
    TUstawieniaTestu& operator=(const TUstawieniaTestu&) = delete;

private:
    const QString FNazwaKlienta = NazwaKlientaHttp();
    const QString FSerwerWWW = SerwerWWW();
    const QString FSerwerAktualizacji = SerwerAktualizacji();
    const QString FPlikCA = PlikCA();
    const TUstawieniaProxy FProxy = GlobalneUstawieniaProxy();
};

} // namespace kw::testy
