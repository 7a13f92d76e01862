// The hint request: one record of the hint queue, and the helpers that read
// its text without the formatting codes.
//
// A record is a plain model object (no lock of its own): it is filled by the
// thread that asks for a hint and handed over whole to the main thread.
#pragma once

#include "KWKontrolki/TypyPolBazowe/Obiekt.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace kw {

// Called with the text after "proc:" of a clicked link.
using TProcLinkOnClick = std::function<void(const QString& p_Tekst)>;

// Flags of a hint (Flagi; -1 means none).
inline constexpr std::int32_t fpNiePokazuj = 0x20000;
inline constexpr std::int32_t fpSygnal = 0x40000;
inline constexpr std::int32_t fpBezRestartuLimitu = 0x80000;
inline constexpr std::int32_t fpMaleMarginesy = 0x200000;
inline constexpr std::int32_t fpBezHistorii = 0x400000;
inline constexpr std::int32_t fpBezNiePokazuj = 0x1000000;
inline constexpr std::int32_t fpBezPojawiania = 0x2000000;
inline constexpr std::int32_t fpBezKlawiszaOk = 0x4000000;
inline constexpr std::int32_t fpZawszeNaWierzchu = 0x8000000;
inline constexpr std::int32_t fpRodzajOkna = 0x30000000;
inline constexpr std::int32_t fpOstrzezenie = 0x10000000;
inline constexpr std::int32_t fpBlad = 0x20000000;
inline constexpr std::int32_t fpInformacja = 0x30000000;
inline constexpr std::int32_t fpModalna = 0x40000000;

inline constexpr std::int32_t BezLimituCzasu = 2147483647;
inline constexpr std::int32_t DomyslnaSzerOkna = 300;

class TDanePodpowiedzi : public TObiekt
{
public:
    struct Meta : TObiekt::Meta
    {
        using TObiekt::Meta::Meta;
        // Ukryj marks a request in flight and is never stored.
        bool PoleZapisywane(std::int16_t p_NrPola) const override;
    };
    KW_KLASA(TDanePodpowiedzi, TObiekt)
    KW_POLA(Wl::Integer("IDHistoria"), Wl::String("Podpowiedz"), Wl::Integer("MaxSzerOkna"),
            Wl::String("KodGUIDPodp"), Wl::Integer("PozX"), Wl::Integer("PozY"), Wl::Integer("MaxCzasWSek"),
            Wl::Integer("Flagi"), Wl::Boolean("Ukryj"), Wl::DateTime("DataPokazania"),
            Wl::String("Uzytkownik"), Wl::Boolean("Przeczytane"), Wl::String("Kategoria"),
            Wl::String("SkrotTresci"), Wl::Integer("IDDane"))
    KW_WLASCIWOSC(Integer, IDHistoria, 0)
    KW_WLASCIWOSC(String, Podpowiedz, 1)
    KW_WLASCIWOSC(Integer, MaxSzerOkna, 2)
    KW_WLASCIWOSC(String, KodGUIDPodp, 3)
    KW_WLASCIWOSC(Integer, PozX, 4)
    KW_WLASCIWOSC(Integer, PozY, 5)
    KW_WLASCIWOSC(Integer, MaxCzasWSek, 6)
    KW_WLASCIWOSC(Integer, Flagi, 7)
    KW_WLASCIWOSC(Boolean, Ukryj, 8)
    KW_WLASCIWOSC(DateTime, DataPokazania, 9)
    KW_WLASCIWOSC(String, Uzytkownik, 10)
    KW_WLASCIWOSC(Boolean, Przeczytane, 11)
    KW_WLASCIWOSC(String, Kategoria, 12)
    KW_WLASCIWOSC(String, SkrotTresci, 13)
    KW_WLASCIWOSC(Integer, IDDane, 14)

    // The callback of the request's "proc" links. A function object is no
    // model value, so it lives beside the fields and is not copied with them.
    const TProcLinkOnClick& ProcLinkOnClick() const { return FProcLinkOnClick; }
    void UstawProcLinkOnClick(TProcLinkOnClick p_Proc) { FProcLinkOnClick = std::move(p_Proc); }

    // 1 no flags or kind 0, 2 warning, 3 error, 4 information. Setting writes
    // the kind bits of Flagi (any other value clears them).
    std::uint8_t TypKomunikatu() const;
    void UstawTypKomunikatu(std::uint8_t p_Typ);

    using TObiekt::WpiszDane;
    // Clears the record and fills the request's fields.
    void WpiszDane(const QString& p_Podpowiedz, std::int32_t p_MaxSzerOkna, const QString& p_KodGUIDPodp,
                   std::int32_t p_PozX, std::int32_t p_PozY, std::int32_t p_MaxCzasWSek, std::int32_t p_Flagi,
                   TProcLinkOnClick p_ProcLinkOnClick);
    // Clears the record and makes it a hide request.
    void WpiszUkrywana(const QString& p_Podpowiedz, const QString& p_KodGUIDPodp);

    QString DajSkrotTresci() const;

protected:
    TDanePodpowiedzi() = default;

private:
    TProcLinkOnClick FProcLinkOnClick;
};

// Stands in for the model's list of hint records.
using TListaDanePodpowiedzi = std::vector<KWPtr<TDanePodpowiedzi>>;

// The hint text without style codes and with links reduced to their visible
// text, trimmed, without a leading "Czy wiesz, że..." or "Uwaga! ", and cut to
// 77 characters and "..." when longer than 80.
QString DajSkrotTresci(const QString& p_Tresc);

} // namespace kw
