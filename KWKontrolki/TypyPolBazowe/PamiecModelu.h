// Memory estimates of the object model, and the hook of the memory tracer.
//
// The estimates count heap blocks as the original allocator did: a block of n
// bytes takes n rounded up to a multiple of 4, plus 4, and at least 16.
#pragma once

#include <QtGlobal>

#include <cstdint>

namespace kw {

class TObiektBazowy;

constexpr std::int64_t BlokPamieci(std::int64_t p_Bajty)
{
    if (p_Bajty <= 0)
        return 0;
    const std::int64_t zaokraglone = (p_Bajty + 3) / 4 * 4 + 4;
    return zaokraglone < 16 ? 16 : zaokraglone;
}

// The text blocks of the three string kinds; an empty text has none.
constexpr std::int64_t BlokTekstuUnicode(qsizetype p_Dlugosc)
{
    return p_Dlugosc == 0 ? 0 : BlokPamieci(2 * std::int64_t(p_Dlugosc) + 14);
}
constexpr std::int64_t BlokTekstuOle(qsizetype p_Dlugosc)
{
    return p_Dlugosc == 0 ? 0 : BlokPamieci(2 * std::int64_t(p_Dlugosc) + 6);
}
constexpr std::int64_t BlokTekstu8Bit(qsizetype p_Dlugosc)
{
    return p_Dlugosc == 0 ? 0 : BlokPamieci(std::int64_t(p_Dlugosc) + 13);
}

// Told about every object created and freed while installed. None is by
// default; the tracer must outlive its installation and be thread-safe.
class ISledzeniePamieci
{
public:
    virtual void Utworzono(const TObiektBazowy* p_Obiekt) = 0;
    virtual void Zwolniono(const TObiektBazowy* p_Obiekt) = 0;

protected:
    ~ISledzeniePamieci() = default;
};

ISledzeniePamieci* SledzeniePamieci() noexcept;
// Installs a tracer (null removes it).
void UstawSledzeniePamieci(ISledzeniePamieci* p_Sledzenie) noexcept;

} // namespace kw
