// Enumerators of the object lists.
//
// Forward walks read the count at every step, so elements appended or removed
// during the walk never make it read past the end. The backward walk jumps to
// the new last element when elements behind it were removed, so removing the
// current element during the walk is safe and every remaining element is
// visited once. All of them work by position, never by pointer into the
// array, which may be reallocated under them.
#pragma once

#include <cstdint>

namespace kw {

class TListaBazowa;
class TObiektBazowy;
class TObiekt;

class TEnumListaBazowa
{
public:
    explicit TEnumListaBazowa(const TListaBazowa& p_Lista) noexcept : FLista(&p_Lista) {}
    bool MoveNext() noexcept;
    TObiektBazowy* GetCurrent() const noexcept;

private:
    const TListaBazowa* FLista;
    std::int32_t FKtory = -1;
};

// The same walk, the current element as a TObiekt (null when it is not one).
class TEnumListaObiektow
{
public:
    explicit TEnumListaObiektow(const TListaBazowa& p_Lista) noexcept : FEnum(p_Lista) {}
    bool MoveNext() noexcept { return FEnum.MoveNext(); }
    TObiekt* GetCurrent() const noexcept;

private:
    TEnumListaBazowa FEnum;
};

class TEnumListaBazowaOdKonca
{
public:
    explicit TEnumListaBazowaOdKonca(const TListaBazowa& p_Lista) noexcept;
    bool MoveNext() noexcept;
    TObiektBazowy* GetCurrent() const noexcept;

private:
    const TListaBazowa* FLista;
    std::int32_t FKtory;
};

struct TKoniecZakresu
{
};

// A range-for over an enumerator: for (TObiektBazowy* o : lista).
template <class TEnum> class TZakres
{
public:
    explicit TZakres(const TListaBazowa& p_Lista) noexcept : FLista(&p_Lista) {}

    class TIterator
    {
    public:
        explicit TIterator(const TListaBazowa& p_Lista) noexcept : FEnum(p_Lista)
        {
            FJest = FEnum.MoveNext();
        }
        auto operator*() const noexcept { return FEnum.GetCurrent(); }
        TIterator& operator++() noexcept
        {
            FJest = FEnum.MoveNext();
            return *this;
        }
        bool operator!=(TKoniecZakresu) const noexcept { return FJest; }

    private:
        TEnum FEnum;
        bool FJest;
    };

    TIterator begin() const noexcept { return TIterator(*FLista); }
    TKoniecZakresu end() const noexcept { return {}; }

private:
    const TListaBazowa* FLista;
};

} // namespace kw
