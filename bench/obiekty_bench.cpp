// The object model against what a Qt programmer would reach for instead.
//
// One million records of ten fields (integers, texts, a float, a Boolean, a
// date) are created and filled, compared with their copies, copied and freed,
// held three ways in one run: as objects of the model (TObiekt), as
// QVariantMaps, and as a plain C++ struct (the floor). Each operation runs in
// interleaved rounds; the median and the spread of the rounds are printed,
// with the ratios and the heap bytes per record.
//
// A copy is a copy the program can change on its own: the map is detached
// (a plain assignment would only share it until the first write).
#include "KWKontrolki/TypyPolBazowe.h"

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace kw {
namespace {

// The number in each KW_WLASCIWOSC is the field's place in KW_POLA, counted from 0: "Cena" is the
// fourth entry and has index 3. Moving or adding a field means renumbering here, and the field
// must also be matched in TStruktura and in the map keys to keep the three forms comparable.
class TRekord : public TObiekt
{
    KW_KLASA(TRekord, TObiekt)
    KW_POLA(Wl::Integer("Id"), Wl::String("Nazwa"), Wl::String("Miasto"), Wl::Double("Cena"),
            Wl::Boolean("Aktywny"), Wl::Int64("Licznik"), Wl::DateTime("Utworzono"), Wl::Integer("Ilosc"),
            Wl::String("Kod"), Wl::Smallint("Stan"))
    KW_WLASCIWOSC(Integer, Id, 0)
    KW_WLASCIWOSC(String, Nazwa, 1)
    KW_WLASCIWOSC(String, Miasto, 2)
    KW_WLASCIWOSC(Double, Cena, 3)
    KW_WLASCIWOSC(Boolean, Aktywny, 4)
    KW_WLASCIWOSC(Int64, Licznik, 5)
    KW_WLASCIWOSC(DateTime, Utworzono, 6)
    KW_WLASCIWOSC(Integer, Ilosc, 7)
    KW_WLASCIWOSC(String, Kod, 8)
    KW_WLASCIWOSC(Smallint, Stan, 9)

protected:
    // Not public, so records are made through Utworz and not as plain local variables.
    TRekord() = default;
};

KW_KLASA_IMPL(TRekord, "obiekty_bench")

struct TStruktura
{
    std::int32_t Id = 0;
    QString Nazwa;
    QString Miasto;
    double Cena = 0;
    bool Aktywny = false;
    std::int64_t Licznik = 0;
    double Utworzono = 0;
    std::int32_t Ilosc = 0;
    QString Kod;
    std::int16_t Stan = 0;

    // Compares the members in declared order and stops at the first difference. Equal records, the
    // case measured here, go through all ten.
    friend bool operator==(const TStruktura&, const TStruktura&) = default;
};

// Records and rounds; the command line may give others: obiekty_bench [records [rounds]].
int LiczbaRekordow = 1'000'000;
int Rundy = 5;

// The texts of record i, made once so every form stores the same strings.
struct TDane
{
    // Indexed by record number, with LiczbaRekordow entries each.
    std::vector<QString> Nazwy, Miasta, Kody;
    TDane()
    {
        const QString miasta[] = {"Kraków", "Łódź", "Gdańsk", "Wrocław"};
        for (int i = 0; i < LiczbaRekordow; ++i) {
            Nazwy.push_back(QStringLiteral("Towar %1").arg(i));
            Miasta.push_back(miasta[i % 4]);
            Kody.push_back(QString::number(i * 7919, 36));
        }
    }
};

// Made once, so filling a map does not build its key texts anew for every record.
const QString KId = QStringLiteral("Id"), KNazwa = QStringLiteral("Nazwa"),
              KMiasto = QStringLiteral("Miasto"), KCena = QStringLiteral("Cena"),
              KAktywny = QStringLiteral("Aktywny"), KLicznik = QStringLiteral("Licznik"),
              KUtworzono = QStringLiteral("Utworzono"), KIlosc = QStringLiteral("Ilosc"),
              KKod = QStringLiteral("Kod"), KStan = QStringLiteral("Stan");

// One way of holding the records.
struct TForma
{
    // The functions share the global vectors below and depend on order: UtworzIWypelnij, then
    // Kopiuj, then Porownaj, which indexes the copies, and Zwolnij last.
    const char* Nazwa;
    std::function<void(const TDane&)> UtworzIWypelnij;
    std::function<int()> Porownaj; // with the copies; counts the equal ones
    std::function<void()> Kopiuj;
    std::function<void()> Zwolnij; // frees records and copies
};

struct TPomiar
{
    // One list per operation, in the order of operacje in main: 0 create+fill, 1 compare, 2 copy,
    // 3 free. Each round adds one time to each list.
    std::vector<double> Czasy[4];
    long long Bajty = 0;
};

// Empty at the start of each form's turn; the fill and copy steps append and rely on that.
std::vector<KWPtr<TRekord>> Obiekty, KopieObiektow;
std::vector<QVariantMap> Mapy, KopieMap;
std::vector<std::unique_ptr<TStruktura>> Struktury, KopieStruktur;

// Empties a vector and gives its memory back.
template <class T> void Zwolnij(std::vector<T>& p_Wektor)
{
    // clear() would keep the capacity. The swapped-out contents die with the temporary at the end
    // of this statement, so their destructors fall inside the timed step.
    std::vector<T>().swap(p_Wektor);
}

TForma FormaObiektow()
{
    return {"TObiekt",
            [](const TDane& d) {
                // Reserving first keeps regrowth of the vector out of the time; all three forms do
                // the same.
                Obiekty.reserve(LiczbaRekordow);
                for (int i = 0; i < LiczbaRekordow; ++i) {
                    KWPtr<TRekord> r = Utworz<TRekord>();
                    r->UstawId(i);
                    r->UstawNazwa(d.Nazwy[i]);
                    r->UstawMiasto(d.Miasta[i]);
                    r->UstawCena(i * 0.25);
                    r->UstawAktywny(i % 2 == 0);
                    // Widened before the shift: from record 4096 on the result is 2^32 or more and
                    // would not fit 32 bits.
                    r->UstawLicznik(std::int64_t(i) << 20);
                    r->UstawUtworzono(44000.5 + i);
                    r->UstawIlosc(i % 100);
                    r->UstawKod(d.Kody[i]);
                    r->UstawStan(std::int16_t(i % 7));
                    Obiekty.push_back(std::move(r));
                }
            },
            [] {
                int rowne = 0;
                // Porownaj gives 0 for equal data, so each equal pair adds 1 to the count.
                for (int i = 0; i < LiczbaRekordow; ++i)
                    rowne += Obiekty[i]->Porownaj(KopieObiektow[i].get(), nullptr) == 0;
                return rowne;
            },
            [] {
                KopieObiektow.reserve(LiczbaRekordow);
                for (const KWPtr<TRekord>& r : Obiekty) {
                    KWPtr<TRekord> kopia = Utworz<TRekord>();
                    kopia->KopiujDane(r.get(), nullptr);
                    KopieObiektow.push_back(std::move(kopia));
                }
            },
            [] {
                Zwolnij(Obiekty);
                Zwolnij(KopieObiektow);
            }};
}

TForma FormaMap()
{
    return {"QVariantMap",
            [](const TDane& d) {
                Mapy.reserve(LiczbaRekordow);
                for (int i = 0; i < LiczbaRekordow; ++i) {
                    QVariantMap m;
                    // Values and their types follow the object form field by field; a change in
                    // one fill must be made in all three.
                    m.insert(KId, i);
                    m.insert(KNazwa, d.Nazwy[i]);
                    m.insert(KMiasto, d.Miasta[i]);
                    m.insert(KCena, i * 0.25);
                    m.insert(KAktywny, i % 2 == 0);
                    m.insert(KLicznik, qint64(i) << 20);
                    m.insert(KUtworzono, 44000.5 + i);
                    m.insert(KIlosc, i % 100);
                    m.insert(KKod, d.Kody[i]);
                    m.insert(KStan, qint16(i % 7));
                    Mapy.push_back(std::move(m));
                }
            },
            [] {
                int rowne = 0;
                for (int i = 0; i < LiczbaRekordow; ++i)
                    rowne += Mapy[i] == KopieMap[i];
                return rowne;
            },
            [] {
                KopieMap.reserve(LiczbaRekordow);
                for (const QVariantMap& m : Mapy) {
                    QVariantMap kopia = m;
                    // After the assignment both maps share one set of nodes. Detaching gives the
                    // copy its own nodes, while the texts inside them stay implicitly shared until
                    // written.
                    kopia.detach();
                    KopieMap.push_back(std::move(kopia));
                }
            },
            [] {
                Zwolnij(Mapy);
                Zwolnij(KopieMap);
            }};
}

TForma FormaStruktur()
{
    return {"struct",
            [](const TDane& d) {
                Struktury.reserve(LiczbaRekordow);
                for (int i = 0; i < LiczbaRekordow; ++i) {
                    // A heap block per record, as with the objects, rather than one contiguous
                    // array that would make the floor unfairly low.
                    auto s = std::make_unique<TStruktura>();
                    s->Id = i;
                    s->Nazwa = d.Nazwy[i];
                    s->Miasto = d.Miasta[i];
                    s->Cena = i * 0.25;
                    s->Aktywny = i % 2 == 0;
                    s->Licznik = std::int64_t(i) << 20;
                    s->Utworzono = 44000.5 + i;
                    s->Ilosc = i % 100;
                    s->Kod = d.Kody[i];
                    s->Stan = std::int16_t(i % 7);
                    Struktury.push_back(std::move(s));
                }
            },
            [] {
                int rowne = 0;
                // The pointers are dereferenced: the contents are compared, not the addresses,
                // which always differ.
                for (int i = 0; i < LiczbaRekordow; ++i)
                    rowne += *Struktury[i] == *KopieStruktur[i];
                return rowne;
            },
            [] {
                KopieStruktur.reserve(LiczbaRekordow);
                for (const auto& s : Struktury)
                    KopieStruktur.push_back(std::make_unique<TStruktura>(*s));
            },
            [] {
                Zwolnij(Struktury);
                Zwolnij(KopieStruktur);
            }};
}

double Sekundy(const std::function<void()>& p_Dzialanie)
{
    // The steady clock never jumps back, so a change of system time cannot spoil a measurement.
    const auto start = std::chrono::steady_clock::now();
    p_Dzialanie();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Taken by value because sorting must not reorder the caller's list. With an even count the upper
// middle is used: of 4 times, the third smallest. The list must not be empty, which the minimum of
// one round ensures.
double Mediana(std::vector<double> p_Wartosci)
{
    std::sort(p_Wartosci.begin(), p_Wartosci.end());
    return p_Wartosci[p_Wartosci.size() / 2];
}

// Largest minus smallest: 1.2, 1.0 and 1.5 give 0.5, and a single round gives 0.
double Rozrzut(const std::vector<double>& p_Wartosci)
{
    const auto [min, max] = std::minmax_element(p_Wartosci.begin(), p_Wartosci.end());
    return *max - *min;
}

} // namespace
} // namespace kw

int main(int argc, char** argv)
{
    using namespace kw;
    // Must come before dane, whose constructor reads LiczbaRekordow. Text that is not a number
    // gives 0 from atoi and is raised to 1.
    if (argc > 1)
        LiczbaRekordow = std::max(1, std::atoi(argv[1]));
    if (argc > 2)
        Rundy = std::max(1, std::atoi(argv[2]));
    // The texts exist before the first heap reading, so they are not charged to whichever form
    // runs first.
    const TDane dane;
    // The order is fixed by the printed columns and by the indexes in the ratios: 0 objects, 1
    // maps, 2 structs.
    const TForma formy[] = {FormaObiektow(), FormaMap(), FormaStruktur()};
    TPomiar pomiary[3];
    const char* operacje[] = {"create+fill", "compare", "copy", "free"};

    for (int runda = 0; runda < Rundy; ++runda) {
        // Each round runs all the forms in turn, so a slow drift of the machine touches them alike
        // instead of only the last one.
        for (int f = 0; f < 3; ++f) {
            const TForma& forma = formy[f];
            TPomiar& p = pomiary[f];
            // Hands free heap memory back to the system, so a form does not profit from pages the
            // previous one left behind.
            malloc_trim(0);
            // uordblks is the number of bytes in allocated blocks. mallinfo2 has size_t fields, so
            // the figure does not wrap above 2 GB as in the older mallinfo.
            const long long przed = (long long)mallinfo2().uordblks;
            p.Czasy[0].push_back(Sekundy([&] { forma.UtworzIWypelnij(dane); }));
            // The first round starts from nothing, so it shows what the records take.
            if (runda == 0)
                p.Bajty = ((long long)mallinfo2().uordblks - przed) / LiczbaRekordow;
            // Copying comes before comparing although its index is higher, because the comparison
            // needs the copies.
            p.Czasy[2].push_back(Sekundy(forma.Kopiuj));
            int rowne = 0;
            p.Czasy[1].push_back(Sekundy([&] { rowne = forma.Porownaj(); }));
            // Checks that the copies are complete, and using the count also keeps the comparison
            // from being optimised away.
            if (rowne != LiczbaRekordow)
                std::printf("%s: only %d of the copies compared equal\n", forma.Nazwa, rowne);
            // Covers the records and their copies, two sets in all, and leaves the vectors empty
            // for the next round.
            p.Czasy[3].push_back(Sekundy(forma.Zwolnij));
        }
    }

    std::printf("%d records of ten fields, %d interleaved rounds; median seconds (spread)\n\n",
                LiczbaRekordow, Rundy);
    std::printf("%-12s %20s %20s %20s %16s %14s\n", "operation", "TObiekt", "QVariantMap", "struct",
                "QVariantMap/TObiekt", "TObiekt/struct");
    for (int o = 0; o < 4; ++o) {
        double mediany[3];
        std::printf("%-12s", operacje[o]);
        for (int f = 0; f < 3; ++f) {
            mediany[f] = Mediana(pomiary[f].Czasy[o]);
            std::printf(" %11.3f (%6.3f)", mediany[f], Rozrzut(pomiary[f].Czasy[o]));
        }
        // The two ratios point different ways: with medians of 0.2 s for objects, 0.6 s for maps
        // and 0.1 s for structs they print 3.00x and 2.00x. A high first figure favours the
        // objects, a high second one is their cost over the floor.
        std::printf(" %15.2fx %13.2fx\n", mediany[1] / mediany[0], mediany[0] / mediany[2]);
    }
    std::printf("%-12s %20lld %20lld %20lld %15.2fx %13.2fx\n", "bytes/record", pomiary[0].Bajty,
                pomiary[1].Bajty, pomiary[2].Bajty, double(pomiary[1].Bajty) / double(pomiary[0].Bajty),
                double(pomiary[0].Bajty) / double(pomiary[2].Bajty));
    return 0;
}
