// Object lists against what a C++ and a Qt programmer would reach for instead.
//
// Records of ten fields (the record of obiekty_bench) are held three ways in
// one run: as a typed list of the model (TListaObiektow), as a std::vector of
// a plain struct (the floor) and as a QList<QVariantMap>. Measured: building
// the list (100k, 1M and 4M records, so the growth shows), sorting 1M by an
// integer field and by a text field (PosortujWgPol against std::sort with the
// same comparison), bisection (WyszukajWgPol against std::lower_bound),
// removing duplicates from 100k records of which 10% repeat an earlier key
// (UsunDuplikaty against one pass with a hash set), and copying the whole
// list. Texts are ordered as the model orders them (code page 1250, letter
// case ignored) through the library's own text comparison, and the three
// forms are checked to end in the same order. Each operation runs in
// interleaved rounds; the median and the spread of the rounds are printed,
// with the ratios.
//
// Usage: listy_bench [records [rounds]] (the build sizes scale with records).
#include "KWKontrolki/TypyPolBazowe.h"
#include "platforma/PorownanieTekstow.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

namespace kw {
namespace {

// The record of the typed list form. The last argument of each KW_WLASCIWOSC is the field's
// position in KW_POLA, from 0 for Id to 9 for Stan, so moving a field means changing both. PoleId
// and PoleNazwa repeat the first two positions for sorting and searching.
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
    TRekord() = default;
};

// Ties the list to TRekord as its item class. TFormaListy::Buduj relies on this when it casts what
// DodajObiekt returns to TRekord.
class TListaRekordow : public TListaObiektow
{
    KW_LISTA_OBIEKTOW(TListaRekordow, TListaObiektow, TRekord)
};

KW_KLASA_IMPL(TRekord, "listy_bench")
KW_KLASA_IMPL(TListaRekordow, "listy_bench")

struct TStruktura
{
    // The same ten fields as TRekord, in the same order and filled with the same values. A field
    // added to one form has to be added to all three, or the timings no longer compare equal work.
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
};

// The base size n: main may replace it before any data is made. The builds use n / 10, n and 4 * n
// records, while sorting, searching and copying use n.
int LiczbaRekordow = 1'000'000;
int Rundy = 5;
constexpr int IleSzukanych = 100'000;
// Field positions as declared in KW_POLA of TRekord; the list form sorts, searches and removes
// duplicates by position, not by name.
constexpr std::int16_t PoleId = 0;
constexpr std::int16_t PoleNazwa = 1;

// The model's order of texts: code page 1250, letter case ignored.
int PorownajNazwy(const QString& p_A, const QString& p_B)
{
    return PorownajTeksty(p_A, p_B, true, LocaleNiestandardowy);
}

// The texts of every record, made once so every form stores the same strings.
// Record i of a list of n has the key Id(i, n), a fixed shuffle of 0 ... n - 1,
// and the name of that key, so sorting by either field has work to do.
struct TDane
{
    // Nazwy is indexed by key, Miasta and Kody by record number. Record i therefore takes its name
    // from Nazwy[Id(i, n)] but its town from Miasta[i], and the keys must stay below the size
    // given to the constructor.
    std::vector<QString> Nazwy, Miasta, Kody;
    explicit TDane(int p_Ile)
    {
        const QString miasta[] = {"Kraków", "Łódź", "Gdańsk", "Wrocław"};
        for (int i = 0; i < p_Ile; ++i) {
            Nazwy.push_back(Nazwa(i));
            Miasta.push_back(miasta[i % 4]);
            Kody.push_back(QString::number(i * 7919, 36));
        }
    }
    static QString Nazwa(int p_Id)
    {
        // The number at the end makes every name different, so the order by name has no ties. That
        // matters because std::sort is not stable: equal names could end in a different order in
        // each form and fail the check. Key 13 gives word 3, "żuraw towar 13".
        static const QString slowa[] = {"Łódź",   "łąka", "Zażółć", "żuraw", "Ćma",
                                        "ćwierć", "ąb",   "Sąd",    "śruba", "ósemka"};
        return slowa[p_Id % 10] + QStringLiteral(" towar %1").arg(p_Id);
    }
};

// The product is taken in 64 bits because it outgrows 32: record 999,999 gives about 7.9 thousand
// million before the remainder. In a list of 1,000,000, record 200 gets 1,583,800 % 1,000,000 =
// 583,800.
std::int32_t Id(int p_Nr, int p_Ile)
{
    // 7919 is a prime that divides none of the counts used, so this is a permutation.
    return std::int32_t((std::int64_t(p_Nr) * 7919) % p_Ile);
}

// The keys of the duplicates test: 100k records over 90k keys, so 10% repeat.
constexpr int IleZDuplikatami = 100'000;
// The keys run modulo 90,000, so records i and i + 90,000 share one: record 0 and record 90,000
// both get key 0. The first 90,000 records have distinct keys and the last 10,000 repeat the keys
// of the first 10,000.
std::int32_t IdZDuplikatem(int p_Nr)
{
    return std::int32_t((std::int64_t(p_Nr) * 7919) % (IleZDuplikatami * 9 / 10));
}

// Made once for the whole run. QString shares its data between copies, so inserting a field into a
// map does not allocate the text of its key again.
const QString KId = QStringLiteral("Id"), KNazwa = QStringLiteral("Nazwa"),
              KMiasto = QStringLiteral("Miasto"), KCena = QStringLiteral("Cena"),
              KAktywny = QStringLiteral("Aktywny"), KLicznik = QStringLiteral("Licznik"),
              KUtworzono = QStringLiteral("Utworzono"), KIlosc = QStringLiteral("Ilosc"),
              KKod = QStringLiteral("Kod"), KStan = QStringLiteral("Stan");

// One way of holding the records. Buduj makes the list of p_Ile records
// with key p_Klucz(i) and the name of that key.
class TForma
{
public:
    virtual ~TForma() = default;
    virtual const char* Nazwa() const = 0;
    // Expects a form that is empty or has been through Zwolnij, because the vector and map forms
    // append to what they hold. Each key that p_Klucz returns is also an index into p_Dane.Nazwy.
    virtual void Buduj(const TDane& p_Dane, int p_Ile, const std::function<std::int32_t(int)>& p_Klucz) = 0;
    // Sorting by a field has to come directly before searching by it: both searches bisect, and
    // bisection gives meaningless positions on a list in another order. Runda keeps this sequence.
    virtual void SortujWgId() = 0;
    virtual void SortujWgNazwy() = 0;
    // The sum of the positions found, so the forms can be checked against each other.
    virtual long long SzukajId(const std::vector<std::int32_t>& p_Klucze) const = 0;
    virtual long long SzukajNazw(const std::vector<QString>& p_Nazwy) const = 0;
    // Keeps one record for each Id. It is run on a fresh list with repeated keys, not on the
    // sorted one.
    virtual void UsunDuplikaty() = 0;
    // The copy is kept in a member until Zwolnij, so the time measured for copying does not
    // include destroying the copy.
    virtual void Kopiuj() = 0;
    virtual std::vector<std::int32_t> Klucze() const = 0;
    virtual void Zwolnij() = 0;
};

class TFormaListy : public TForma
{
public:
    const char* Nazwa() const override { return "lista"; }
    void Buduj(const TDane& d, int p_Ile, const std::function<std::int32_t(int)>& p_Klucz) override
    {
        FLista = Utworz<TListaRekordow>();
        for (int i = 0; i < p_Ile; ++i) {
            // The list creates the record itself and hands back a pointer to it; the pointer is
            // only used to fill the fields and the list stays the holder. The cast is valid
            // because the list's item class is TRekord.
            auto* r = static_cast<TRekord*>(FLista->DodajObiekt(nullptr));
            const std::int32_t id = p_Klucz(i);
            r->UstawId(id);
            r->UstawNazwa(d.Nazwy[std::size_t(id)]);
            r->UstawMiasto(d.Miasta[std::size_t(i)]);
            r->UstawCena(i * 0.25);
            r->UstawAktywny(i % 2 == 0);
            // Widened to 64 bits before the shift, since i << 20 leaves the 32-bit range from i =
            // 2048 on. Record 3 gets 3,145,728. The other forms store the same number.
            r->UstawLicznik(std::int64_t(i) << 20);
            r->UstawUtworzono(44000.5 + i);
            r->UstawIlosc(i % 100);
            r->UstawKod(d.Kody[std::size_t(i)]);
            r->UstawStan(std::int16_t(i % 7));
        }
    }
    void SortujWgId() override
    {
        const TVarRec pola[] = {int(PoleId)};
        FLista->PosortujWgPol(pola);
    }
    void SortujWgNazwy() override
    {
        const TVarRec pola[] = {int(PoleNazwa)};
        FLista->PosortujWgPol(pola);
    }
    long long SzukajId(const std::vector<std::int32_t>& p_Klucze) const override
    {
        const TVarRec pola[] = {int(PoleId)};
        long long suma = 0;
        for (const std::int32_t klucz : p_Klucze) {
            const TVarRec wartosci[] = {int(klucz)};
            std::int32_t gdzie = 0;
            // The position comes back through gdzie, which is set to 0 anew for every key so that
            // nothing carries over from the previous search. Only the positions enter the sum; the
            // call's own result is not used.
            FLista->WyszukajWgPol(pola, wartosci, gdzie);
            suma += gdzie;
        }
        return suma;
    }
    long long SzukajNazw(const std::vector<QString>& p_Nazwy) const override
    {
        const TVarRec pola[] = {int(PoleNazwa)};
        long long suma = 0;
        for (const QString& nazwa : p_Nazwy) {
            const TVarRec wartosci[] = {nazwa};
            std::int32_t gdzie = 0;
            FLista->WyszukajWgPol(pola, wartosci, gdzie);
            suma += gdzie;
        }
        return suma;
    }
    void UsunDuplikaty() override
    {
        const TVarRec pola[] = {int(PoleId)};
        FLista->UsunDuplikaty(pola, TRozmiarLiter::rlRozmLiterNiewazny, false);
    }
    void Kopiuj() override
    {
        KWPtr<TListaRekordow> kopia = Utworz<TListaRekordow>();
        kopia->KopiujDane(FLista.get(), nullptr);
        // The finished copy moves into the member, so it outlives the timed call and is released
        // later by Zwolnij.
        FKopia = std::move(kopia);
    }
    std::vector<std::int32_t> Klucze() const override
    {
        std::vector<std::int32_t> klucze;
        for (std::int32_t i = 0; i < FLista->IleObiektow(); ++i)
            klucze.push_back((*FLista)[i]->Id());
        return klucze;
    }
    void Zwolnij() override
    {
        FLista = {};
        FKopia = {};
    }

private:
    KWPtr<TListaRekordow> FLista, FKopia;
};

class TFormaWektora : public TForma
{
public:
    const char* Nazwa() const override { return "vector"; }
    void Buduj(const TDane& d, int p_Ile, const std::function<std::int32_t(int)>& p_Klucz) override
    {
        for (int i = 0; i < p_Ile; ++i) {
            // The vector grows by itself, with no reserve, so the build time includes its
            // reallocations. The reference s is good only until the next emplace_back, which may
            // move the records.
            TStruktura& s = FWektor.emplace_back();
            s.Id = p_Klucz(i);
            s.Nazwa = d.Nazwy[std::size_t(s.Id)];
            s.Miasto = d.Miasta[std::size_t(i)];
            s.Cena = i * 0.25;
            s.Aktywny = i % 2 == 0;
            s.Licznik = std::int64_t(i) << 20;
            s.Utworzono = 44000.5 + i;
            s.Ilosc = i % 100;
            s.Kod = d.Kody[std::size_t(i)];
            s.Stan = std::int16_t(i % 7);
        }
    }
    void SortujWgId() override
    {
        std::sort(FWektor.begin(), FWektor.end(),
                  [](const TStruktura& a, const TStruktura& b) { return a.Id < b.Id; });
    }
    void SortujWgNazwy() override
    {
        // Goes through the same text comparison as the bisection in SzukajNazw. The two must
        // agree, as lower_bound is only right in the order that the sort produced.
        std::sort(FWektor.begin(), FWektor.end(), [](const TStruktura& a, const TStruktura& b) {
            return PorownajNazwy(a.Nazwa, b.Nazwa) < 0;
        });
    }
    long long SzukajId(const std::vector<std::int32_t>& p_Klucze) const override
    {
        // lower_bound returns the first record not less than the key, and its distance from the
        // start is the position. In a list sorted over keys 0 ... n - 1, key 47,290 stands at
        // position 47,290.
        long long suma = 0;
        for (const std::int32_t klucz : p_Klucze)
            suma += std::lower_bound(FWektor.begin(), FWektor.end(), klucz,
                                     [](const TStruktura& s, std::int32_t k) { return s.Id < k; }) -
                    FWektor.begin();
        return suma;
    }
    long long SzukajNazw(const std::vector<QString>& p_Nazwy) const override
    {
        long long suma = 0;
        for (const QString& nazwa : p_Nazwy)
            suma += std::lower_bound(
                        FWektor.begin(), FWektor.end(), nazwa,
                        [](const TStruktura& s, const QString& n) { return PorownajNazwy(s.Nazwa, n) < 0; }) -
                    FWektor.begin();
        return suma;
    }
    void UsunDuplikaty() override
    {
        std::unordered_set<std::int32_t> widziane;
        // insert reports false in second when the Id is already in the set, and that record goes.
        // The set is captured by reference because the algorithm may copy the predicate, and every
        // copy has to see the same Ids.
        FWektor.erase(std::remove_if(FWektor.begin(), FWektor.end(),
                                     [&](const TStruktura& s) { return !widziane.insert(s.Id).second; }),
                      FWektor.end());
    }
    // Copies every struct, but the texts are shared: copying a QString raises a reference count
    // and does not duplicate the characters.
    void Kopiuj() override { FKopia = FWektor; }
    std::vector<std::int32_t> Klucze() const override
    {
        std::vector<std::int32_t> klucze;
        for (const TStruktura& s : FWektor)
            klucze.push_back(s.Id);
        return klucze;
    }
    void Zwolnij() override
    {
        // Swapping with an empty temporary gives the memory back, whereas clear would keep the
        // capacity and spare the next build its reallocations.
        std::vector<TStruktura>().swap(FWektor);
        std::vector<TStruktura>().swap(FKopia);
    }

private:
    std::vector<TStruktura> FWektor, FKopia;
};

class TFormaMap : public TForma
{
public:
    const char* Nazwa() const override { return "QVariantMap"; }
    void Buduj(const TDane& d, int p_Ile, const std::function<std::int32_t(int)>& p_Klucz) override
    {
        for (int i = 0; i < p_Ile; ++i) {
            QVariantMap m;
            const std::int32_t id = p_Klucz(i);
            // Every value is wrapped in a QVariant and stored under its name in a sorted tree, so
            // one record costs ten map nodes, against one contiguous struct in the vector form.
            m.insert(KId, id);
            m.insert(KNazwa, d.Nazwy[std::size_t(id)]);
            m.insert(KMiasto, d.Miasta[std::size_t(i)]);
            m.insert(KCena, i * 0.25);
            m.insert(KAktywny, i % 2 == 0);
            m.insert(KLicznik, qint64(i) << 20);
            m.insert(KUtworzono, 44000.5 + i);
            m.insert(KIlosc, i % 100);
            m.insert(KKod, d.Kody[std::size_t(i)]);
            m.insert(KStan, qint16(i % 7));
            FMapy.push_back(std::move(m));
        }
    }
    void SortujWgId() override
    {
        // The maps are const here, so operator[] looks the key up and returns a copy of the value
        // without inserting anything. Every comparison thus pays for two lookups by text and two
        // QVariant copies.
        std::sort(FMapy.begin(), FMapy.end(),
                  [](const QVariantMap& a, const QVariantMap& b) { return a[KId].toInt() < b[KId].toInt(); });
    }
    void SortujWgNazwy() override
    {
        std::sort(FMapy.begin(), FMapy.end(), [](const QVariantMap& a, const QVariantMap& b) {
            return PorownajNazwy(a[KNazwa].toString(), b[KNazwa].toString()) < 0;
        });
    }
    long long SzukajId(const std::vector<std::int32_t>& p_Klucze) const override
    {
        long long suma = 0;
        for (const std::int32_t klucz : p_Klucze)
            suma +=
                std::lower_bound(FMapy.begin(), FMapy.end(), klucz,
                                 [](const QVariantMap& m, std::int32_t k) { return m[KId].toInt() < k; }) -
                FMapy.begin();
        return suma;
    }
    long long SzukajNazw(const std::vector<QString>& p_Nazwy) const override
    {
        long long suma = 0;
        for (const QString& nazwa : p_Nazwy)
            suma += std::lower_bound(FMapy.begin(), FMapy.end(), nazwa,
                                     [](const QVariantMap& m, const QString& n) {
                                         return PorownajNazwy(m[KNazwa].toString(), n) < 0;
                                     }) -
                    FMapy.begin();
        return suma;
    }
    void UsunDuplikaty() override
    {
        std::unordered_set<std::int32_t> widziane;
        // The same single pass as in the vector form: a map stays only when its Id enters the set
        // for the first time.
        FMapy.removeIf([&](const QVariantMap& m) { return !widziane.insert(m[KId].toInt()).second; });
    }
    void Kopiuj() override
    {
        // A copy the program can change on its own: every map detached.
        QList<QVariantMap> kopia = FMapy;
        // Assigning a QList only shares its data, so without the two detach steps the copy would
        // cost almost nothing. The first separates the list, the loop then separates each map; the
        // strings inside remain shared.
        kopia.detach();
        for (QVariantMap& m : kopia)
            m.detach();
        FKopia = std::move(kopia);
    }
    std::vector<std::int32_t> Klucze() const override
    {
        std::vector<std::int32_t> klucze;
        for (const QVariantMap& m : FMapy)
            klucze.push_back(m[KId].toInt());
        return klucze;
    }
    void Zwolnij() override
    {
        FMapy = {};
        FKopia = {};
    }

private:
    QList<QVariantMap> FMapy, FKopia;
};

// The values index the timings, the medians and the printed labels, so the labels in main must
// follow this order. The 100k, 1M and 4M in the names hold for the default size; IleOperacji must
// stay last, as it is the count.
enum TOperacja
{
    opBuduj100k,
    opBuduj1M,
    opBuduj4M,
    opSortujId,
    opSortujNazwy,
    opSzukajId,
    opSzukajNazw,
    opDuplikaty,
    opKopiuj,
    IleOperacji
};

// Uses the steady clock, which never goes back when the system time is changed.
double Sekundy(const std::function<void()>& p_Dzialanie)
{
    const auto start = std::chrono::steady_clock::now();
    p_Dzialanie();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy because it sorts. With an even number of rounds it gives the upper of the two
// middle values: of 1, 2, 3 and 4 it returns 3. The input must not be empty, which main ensures by
// running at least one round.
double Mediana(std::vector<double> p_Wartosci)
{
    std::sort(p_Wartosci.begin(), p_Wartosci.end());
    return p_Wartosci[p_Wartosci.size() / 2];
}

// The gap between the slowest and the fastest round, in seconds. It is 0 when there is only one
// round.
double Rozrzut(const std::vector<double>& p_Wartosci)
{
    const auto [min, max] = std::minmax_element(p_Wartosci.begin(), p_Wartosci.end());
    return *max - *min;
}

// What one form gave in a round, for the check that all forms agree.
struct TSlady
{
    // The keys in order after each of the two sorts. Comparing whole vectors shows a single record
    // out of place, which a sum could hide.
    std::vector<std::int32_t> PoId, PoNazwach;
    long long PozycjeId = 0, PozycjeNazw = 0;
    std::size_t BezDuplikatow = 0;
    bool operator==(const TSlady&) const = default;
};

// One round of every operation on one form.
TSlady Runda(TForma& p_Forma, const TDane& p_Dane, std::vector<double> (&p_Czasy)[IleOperacji],
             const std::vector<std::int32_t>& p_Klucze, const std::vector<QString>& p_Nazwy)
{
    const int n = LiczbaRekordow;
    const auto buduj = [&](TOperacja p_Op, int p_Ile) {
        // Hands freed heap memory back to the system before the clock starts, so that a build does
        // not profit from pages left by the form or the size before it.
        malloc_trim(0);
        p_Czasy[p_Op].push_back(
            Sekundy([&] { p_Forma.Buduj(p_Dane, p_Ile, [p_Ile](int i) { return Id(i, p_Ile); }); }));
    };
    buduj(opBuduj4M, 4 * n);
    p_Forma.Zwolnij();
    buduj(opBuduj100k, n / 10);
    p_Forma.Zwolnij();
    // This list is not released, as the sorts, searches and the copy below work on it. The two
    // builds above serve only their timings.
    buduj(opBuduj1M, n);

    TSlady slady;
    p_Czasy[opSortujId].push_back(Sekundy([&] { p_Forma.SortujWgId(); }));
    // Read outside the timed calls, so the check adds nothing to the results. The sort by name
    // that follows starts from the order by Id, the same in every form.
    slady.PoId = p_Forma.Klucze();
    p_Czasy[opSzukajId].push_back(Sekundy([&] { slady.PozycjeId = p_Forma.SzukajId(p_Klucze); }));
    p_Czasy[opSortujNazwy].push_back(Sekundy([&] { p_Forma.SortujWgNazwy(); }));
    slady.PoNazwach = p_Forma.Klucze();
    p_Czasy[opSzukajNazw].push_back(Sekundy([&] { slady.PozycjeNazw = p_Forma.SzukajNazw(p_Nazwy); }));
    p_Czasy[opKopiuj].push_back(Sekundy([&] { p_Forma.Kopiuj(); }));
    p_Forma.Zwolnij();

    // Built without timing, as only the removal is measured here. Of the 100,000 records 90,000
    // should remain, and the check compares that number between the forms.
    p_Forma.Buduj(p_Dane, IleZDuplikatami, IdZDuplikatem);
    p_Czasy[opDuplikaty].push_back(Sekundy([&] { p_Forma.UsunDuplikaty(); }));
    slady.BezDuplikatow = p_Forma.Klucze().size();
    p_Forma.Zwolnij();
    return slady;
}

} // namespace
} // namespace kw

int main(int argc, char** argv)
{
    using namespace kw;
    // A smaller number, or text that atoi reads as 0, is raised to 100,000, so the smallest build
    // never has fewer than 10,000 records.
    if (argc > 1)
        LiczbaRekordow = std::max(IleZDuplikatami, std::atoi(argv[1]));
    if (argc > 2)
        Rundy = std::max(1, std::atoi(argv[2]));
    // Made once for the largest build, whose keys reach 4 * n - 1; the smaller lists use the front
    // part of the same texts.
    const TDane dane(4 * LiczbaRekordow);
    std::vector<std::int32_t> klucze;
    std::vector<QString> nazwy;
    for (int j = 0; j < IleSzukanych; ++j) {
        // Spreads the searches over the whole range instead of walking it in order. With 1,000,000
        // records, j = 10 gives 1,047,290 % 1,000,000 = 47,290. The keys stay below n, where the
        // sorted list has its keys.
        klucze.push_back(std::int32_t((std::int64_t(j) * 104729) % LiczbaRekordow));
        nazwy.push_back(TDane::Nazwa(klucze.back()));
    }

    // The order here fixes the first index of the timings and medians: 0 is the list, 1 the
    // vector, 2 the maps. The agreement check and the ratio columns rely on it.
    std::unique_ptr<TForma> formy[] = {std::make_unique<TFormaListy>(), std::make_unique<TFormaWektora>(),
                                       std::make_unique<TFormaMap>()};
    std::vector<double> czasy[3][IleOperacji];
    bool zgodne = true;
    for (int runda = 0; runda < Rundy; ++runda) {
        TSlady slady[3];
        // All forms run within each round, so a slow spell of the machine falls on all of them and
        // not on one alone.
        for (int f = 0; f < 3; ++f)
            slady[f] = Runda(*formy[f], dane, czasy[f], klucze, nazwy);
        for (int f = 1; f < 3; ++f)
            if (!(slady[f] == slady[0])) {
                zgodne = false;
                std::printf("round %d: %s and %s disagree (order, positions or survivors)\n", runda,
                            formy[0]->Nazwa(), formy[f]->Nazwa());
            }
    }

    const int n = LiczbaRekordow;
    std::printf("%d records of ten fields, %d interleaved rounds; median seconds (spread); %s\n\n", n, Rundy,
                zgodne ? "the three forms agree on every order, position and survivor"
                       : "THE FORMS DISAGREE");
    const QString operacje[IleOperacji] = {QStringLiteral("build %1").arg(n / 10),
                                           QStringLiteral("build %1").arg(n),
                                           QStringLiteral("build %1").arg(4 * n),
                                           QStringLiteral("sort by Id"),
                                           QStringLiteral("sort by Nazwa"),
                                           QStringLiteral("search %1 Id").arg(IleSzukanych),
                                           QStringLiteral("search %1 Nazwa").arg(IleSzukanych),
                                           QStringLiteral("dedup %1 (10%)").arg(IleZDuplikatami),
                                           QStringLiteral("copy %1").arg(n)};
    std::printf("%-20s %18s %18s %18s %12s %14s\n", "operation", "lista", "vector", "QVariantMap",
                "lista/vector", "QVariantMap/lista");
    double mediany[3][IleOperacji];
    for (int o = 0; o < IleOperacji; ++o) {
        std::printf("%-20s", qPrintable(operacje[o]));
        for (int f = 0; f < 3; ++f) {
            mediany[f][o] = Mediana(czasy[f][o]);
            std::printf(" %9.4f (%6.4f)", mediany[f][o], Rozrzut(czasy[f][o]));
        }
        // The two ratios point in opposite directions. Above 1 the first says that the list is
        // slower than the vector, the second that the maps are slower than the list.
        std::printf(" %11.2fx %13.2fx\n", mediany[0][o] / mediany[1][o], mediany[2][o] / mediany[0][o]);
    }
    // The time ratio divided by the size ratio. If 100,000 records take 0.05 s and 1,000,000 take
    // 0.60 s, the first column shows 0.60 / 0.05 / 10 = 1.20, or 20% more time for each record.
    std::printf("\nbuild time per record, %d against %d and %d against %d (1.00 is linear):\n", n, n / 10,
                4 * n, n);
    for (int f = 0; f < 3; ++f)
        std::printf("%-12s %5.2f %5.2f\n", formy[f]->Nazwa(),
                    mediany[f][opBuduj1M] / mediany[f][opBuduj100k] / 10,
                    mediany[f][opBuduj4M] / mediany[f][opBuduj1M] / 4);
    return 0;
}
