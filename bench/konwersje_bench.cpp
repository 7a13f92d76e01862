// Speed of the runtime conversions against the tools a C++ programmer would
// use instead: FloatToStr / StrToFloat against std::to_chars / from_chars on
// the same values, and the code page 1250 conversions against glibc's iconv
// on the same 100 MB of Polish text. Prints each ratio at the end.
#include "platforma/KodowanieZnakow.h"
#include "platforma/KonwersjeLiczb.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <iconv.h>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace kw;

constexpr std::size_t LiczbaWartosci = 100'000;
// 100 * 2^20 = 104,857,600 bytes.
constexpr std::size_t RozmiarTekstu = 100u << 20;

// The fixed seed gives the same numbers on each run of one build, so results can be compared. The
// list is built on the first call and shared by the benchmarks after that.
const std::vector<double>& Wartosci()
{
    static const std::vector<double> wartosci = [] {
        std::mt19937_64 los(1250);
        std::uniform_real_distribution<double> mantysa(1.0, 10.0);
        std::uniform_int_distribution<int> wykladnik(-20, 20);
        std::vector<double> w(LiczbaWartosci);
        // Magnitudes spread over about forty decimal exponents, so short fixed forms and long
        // exponents both occur. A mantissa of 2.5, an exponent of 3 and an even last draw give
        // -2500.
        for (double& x : w)
            x = mantysa(los) * std::pow(10.0, wykladnik(los)) * (los() % 2 ? 1 : -1);
        return w;
    }();
    return wartosci;
}

// The parsing benchmarks read what FloatToStr wrote for Wartosci, so every parser gets the same
// digits.
const std::vector<QString>& TekstyWartosci()
{
    static const std::vector<QString> teksty = [] {
        std::vector<QString> t;
        for (double x : Wartosci())
            t.push_back(FloatToStr(x, KanoniczneFormatSettings()));
        return t;
    }();
    return teksty;
}

// std::from_chars reads char ranges, not UTF-16. Converting here, once, keeps that cost out of
// each parse.
const std::vector<std::string>& TekstyWartosciUtf8()
{
    static const std::vector<std::string> teksty = [] {
        std::vector<std::string> t;
        for (const QString& s : TekstyWartosci())
            t.push_back(s.toStdString());
        return t;
    }();
    return teksty;
}

// 100 MB of Polish-looking code page 1250 text (only bytes iconv also knows).
const QByteArray& Tekst1250()
{
    static const QByteArray tekst = [] {
        const QByteArray wzor = PolskiAnsi(u"Zażółć gęślą jaźń. Pchnąć w tę łódź jeża lub ośm skrzyń fig. "
                                           u"ZAŻÓŁĆ GĘŚLĄ JAŹŃ 0123456789\r\n");
        QByteArray t;
        t.reserve(qsizetype(RozmiarTekstu));
        // Only whole lines are added, so no line is cut at the end. The pattern is 91 characters,
        // one byte each in code page 1250: 1,152,281 repeats give 104,857,571 bytes, 29 short of
        // the limit.
        while (std::size_t(t.size()) + std::size_t(wzor.size()) <= RozmiarTekstu)
            t += wzor;
        return t;
    }();
    return tekst;
}

// Made from Tekst1250, so both directions convert the same characters and each of them has a code
// page 1250 byte.
const QString& TekstUtf16()
{
    static const QString tekst = PolskiAnsiNaUnicode(Tekst1250());
    return tekst;
}

void FloatToStr_kw(benchmark::State& stan)
{
    for (auto _ : stan)
        for (double x : Wartosci())
            benchmark::DoNotOptimize(FloatToStr(x, KanoniczneFormatSettings()));
    // Items are single numbers, not passes over the list, which makes the reported rate
    // conversions per second.
    stan.SetItemsProcessed(std::int64_t(stan.iterations() * LiczbaWartosci));
}

void FloatToStr_to_chars_general15(benchmark::State& stan)
{
    char bufor[64];
    for (auto _ : stan)
        for (double x : Wartosci()) {
            // Precision 15 with the general format means at most 15 significant digits, in fixed
            // or exponent form depending on the value. That fits easily into the 64 bytes, so the
            // error code needs no check.
            auto wynik = std::to_chars(bufor, bufor + sizeof bufor, x, std::chars_format::general, 15);
            benchmark::DoNotOptimize(wynik);
            // wynik holds just an end pointer and an error code. The clobber makes the compiler
            // treat the characters in bufor as read, so writing them cannot be dropped.
            benchmark::ClobberMemory();
        }
    stan.SetItemsProcessed(std::int64_t(stan.iterations() * LiczbaWartosci));
}

void FloatToStr_to_chars_shortest(benchmark::State& stan)
{
    char bufor[64];
    for (auto _ : stan)
        for (double x : Wartosci()) {
            // Without a precision the digit count depends on the value: as many as are needed to
            // read the same double back.
            auto wynik = std::to_chars(bufor, bufor + sizeof bufor, x);
            benchmark::DoNotOptimize(wynik);
            benchmark::ClobberMemory();
        }
    stan.SetItemsProcessed(std::int64_t(stan.iterations() * LiczbaWartosci));
}

void StrToFloat_kw_double(benchmark::State& stan)
{
    for (auto _ : stan)
        for (const QString& s : TekstyWartosci()) {
            double x = 0;
            // Both the success flag and the parsed value are kept alive; otherwise the compiler
            // could drop part of the parsing.
            benchmark::DoNotOptimize(TryStrToFloat(s, x, KanoniczneFormatSettings()));
            benchmark::DoNotOptimize(x);
        }
    stan.SetItemsProcessed(std::int64_t(stan.iterations() * LiczbaWartosci));
}

void StrToFloat_kw_extended(benchmark::State& stan)
{
    for (auto _ : stan)
        for (const QString& s : TekstyWartosci()) {
            // The type of x is the one difference from StrToFloat_kw_double: the texts and format
            // settings are the same.
            Extended x = 0;
            benchmark::DoNotOptimize(TryStrToFloat(s, x, KanoniczneFormatSettings()));
            benchmark::DoNotOptimize(x);
        }
    stan.SetItemsProcessed(std::int64_t(stan.iterations() * LiczbaWartosci));
}

void StrToFloat_from_chars(benchmark::State& stan)
{
    for (auto _ : stan)
        for (const std::string& s : TekstyWartosciUtf8()) {
            double x = 0;
            benchmark::DoNotOptimize(std::from_chars(s.data(), s.data() + s.size(), x));
            benchmark::DoNotOptimize(x);
        }
    stan.SetItemsProcessed(std::int64_t(stan.iterations() * LiczbaWartosci));
}

void Cp1250NaUnicode_kw(benchmark::State& stan)
{
    // Fetched before the loop, so building the big text is not timed.
    const QByteArray& tekst = Tekst1250();
    for (auto _ : stan)
        benchmark::DoNotOptimize(PolskiAnsiNaUnicode(tekst));
    stan.SetBytesProcessed(std::int64_t(stan.iterations()) * tekst.size());
}

// One iconv conversion of the whole input into a fresh, uninitialised buffer:
// the same work our conversions do when they return a new string.
std::unique_ptr<char[]> Iconv(iconv_t p_Konwerter, const char* p_Wejscie, std::size_t p_Dlugosc,
                              std::size_t p_RozmiarWyjscia)
{
    // Plain new char[] leaves the bytes unset. std::make_unique<char[]> would zero them first and
    // charge iconv for an extra pass over the buffer.
    std::unique_ptr<char[]> bufor(new char[p_RozmiarWyjscia]);
    // iconv takes a non-const pointer by its signature but does not write to the input.
    char* wejscie = const_cast<char*>(p_Wejscie);
    char* wyjscie = bufor.get();
    // iconv advances the pointers and lowers the counters as it goes, so it works on these locals
    // while bufor keeps the start of the output.
    std::size_t zostalo = p_Dlugosc;
    std::size_t miejsce = p_RozmiarWyjscia;
    // A call with null buffers puts the descriptor back into its initial state, since one
    // descriptor serves all iterations.
    iconv(p_Konwerter, nullptr, nullptr, nullptr, nullptr);
    if (iconv(p_Konwerter, &wejscie, &zostalo, &wyjscie, &miejsce) == std::size_t(-1))
        std::perror("iconv");
    return bufor;
}

void Cp1250NaUnicode_iconv(benchmark::State& stan)
{
    const QByteArray& tekst = Tekst1250();
    // iconv_open takes the target first, then the source. Naming the byte order (LE) means no byte
    // order mark is written, so two output bytes per input byte are enough.
    iconv_t konwerter = iconv_open("UTF-16LE", "WINDOWS-1250");
    for (auto _ : stan)
        benchmark::DoNotOptimize(
            Iconv(konwerter, tekst.data(), std::size_t(tekst.size()), std::size_t(tekst.size()) * 2));
    iconv_close(konwerter);
    stan.SetBytesProcessed(std::int64_t(stan.iterations()) * tekst.size());
}

void UnicodeNaCp1250_kw(benchmark::State& stan)
{
    const QString& tekst = TekstUtf16();
    for (auto _ : stan)
        benchmark::DoNotOptimize(PolskiAnsi(tekst));
    stan.SetBytesProcessed(std::int64_t(stan.iterations()) * tekst.size());
}

void UnicodeNaCp1250_iconv(benchmark::State& stan)
{
    const QString& tekst = TekstUtf16();
    // Lengths passed to Iconv are in bytes: two per UTF-16 unit going in, at most one per unit
    // coming out.
    iconv_t konwerter = iconv_open("WINDOWS-1250", "UTF-16LE");
    for (auto _ : stan)
        benchmark::DoNotOptimize(Iconv(konwerter, reinterpret_cast<const char*>(tekst.utf16()),
                                       std::size_t(tekst.size()) * 2, std::size_t(tekst.size())));
    iconv_close(konwerter);
    // Counts one byte per character, the size on the code page 1250 side, so the rates of both
    // directions can be compared.
    stan.SetBytesProcessed(std::int64_t(stan.iterations()) * tekst.size());
}

BENCHMARK(FloatToStr_kw)->Unit(benchmark::kMillisecond);
BENCHMARK(FloatToStr_to_chars_general15)->Unit(benchmark::kMillisecond);
BENCHMARK(FloatToStr_to_chars_shortest)->Unit(benchmark::kMillisecond);
BENCHMARK(StrToFloat_kw_double)->Unit(benchmark::kMillisecond);
BENCHMARK(StrToFloat_kw_extended)->Unit(benchmark::kMillisecond);
BENCHMARK(StrToFloat_from_chars)->Unit(benchmark::kMillisecond);
// A fixed iteration count becomes part of the benchmark's name as "/iterations:5". The lookups in
// main must use that suffix, so change the two together.
BENCHMARK(Cp1250NaUnicode_kw)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Cp1250NaUnicode_iconv)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(UnicodeNaCp1250_kw)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(UnicodeNaCp1250_iconv)->Unit(benchmark::kMillisecond)->Iterations(5);

// Keeps the time per iteration of every run for the ratios.
class TZbieraczCzasow : public benchmark::ConsoleReporter
{
public:
    // The library calls this with finished runs. Times are stored by full name, a later run of the
    // same name replacing the earlier one, and the base class then prints the usual table.
    void ReportRuns(const std::vector<Run>& p_Przebiegi) override
    {
        for (const Run& przebieg : p_Przebiegi)
            FCzasy[przebieg.benchmark_name()] = przebieg.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(p_Przebiegi);
    }

    // p_Cel 0: shown for information, no goal.
    void WypiszStosunek(const char* p_Opis, const char* p_Nasz, const char* p_Wzorzec, double p_Cel) const
    {
        const auto nasz = FCzasy.find(p_Nasz);
        const auto wzorzec = FCzasy.find(p_Wzorzec);
        // A benchmark left out by a command-line filter has no time, so its ratio is skipped
        // without a message.
        if (nasz == FCzasy.end() || wzorzec == FCzasy.end())
            return;
        // Both times must be in the same unit, which holds because every benchmark is registered
        // in milliseconds. With 30 ms against 12 ms the ratio is 2.5, which meets a goal of 3.0.
        const double stosunek = nasz->second / wzorzec->second;
        if (p_Cel > 0)
            std::printf("%-44s %6.2fx  (goal <= %.1fx: %s)\n", p_Opis, stosunek, p_Cel,
                        stosunek <= p_Cel ? "met" : "NOT met");
        else
            std::printf("%-44s %6.2fx  (for information)\n", p_Opis, stosunek);
    }

private:
    std::map<std::string, double> FCzasy;
};

} // namespace

int main(int argc, char** argv)
{
    // Takes the library's own flags out of argv, so it comes before the run.
    benchmark::Initialize(&argc, argv);
    TZbieraczCzasow zbieracz;
    benchmark::RunSpecifiedBenchmarks(&zbieracz);
    std::printf("\nTime ratios (ours / reference):\n");
    zbieracz.WypiszStosunek("FloatToStr / to_chars(general, 15)", "FloatToStr_kw",
                            "FloatToStr_to_chars_general15", 3.0);
    // The shortest round-trip form is other output (up to 17 digits): shown to place the numbers.
    zbieracz.WypiszStosunek("FloatToStr / to_chars(shortest)", "FloatToStr_kw",
                            "FloatToStr_to_chars_shortest", 0);
    zbieracz.WypiszStosunek("StrToFloat(double) / from_chars", "StrToFloat_kw_double",
                            "StrToFloat_from_chars", 3.0);
    zbieracz.WypiszStosunek("StrToFloat(Extended) / from_chars", "StrToFloat_kw_extended",
                            "StrToFloat_from_chars", 3.0);
    zbieracz.WypiszStosunek("1250 -> UTF-16 / iconv (100 MB)", "Cp1250NaUnicode_kw/iterations:5",
                            "Cp1250NaUnicode_iconv/iterations:5", 1.0);
    zbieracz.WypiszStosunek("UTF-16 -> 1250 / iconv (100 MB)", "UnicodeNaCp1250_kw/iterations:5",
                            "UnicodeNaCp1250_iconv/iterations:5", 1.0);
    benchmark::Shutdown();
    return 0;
}
