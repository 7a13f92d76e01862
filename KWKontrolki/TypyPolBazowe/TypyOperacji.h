// Modes and callbacks of the operations on chosen fields of an object.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <unordered_set>

namespace kw {

class TObiektBazowy;

enum class TTrybKopiowaniaPol : std::uint8_t
{
    // A source field without a value clears the target field.
    tkpZawsze,
    // Only source fields with a value are copied.
    tkpGdyZrodloNiepuste,
    // Only target fields without a value are written.
    tkpGdyCelPusty
};

enum class TKtorychPolDotyczy : std::uint8_t
{
    kpdWszystkie,
    kpdKtorekolwiek
};

// Told about every text a trimming operation cut: the object, the field
// number, the new text and the old one.
using TProcCoPrzycieto = std::function<void(TObiektBazowy*, std::int16_t, const QString&, const QString&)>;

// Whether field p_NrPola of p_Obiekt is written (a write filter).
using TFunCzyZapisac = std::function<bool(const TObiektBazowy* p_Obiekt, std::int16_t p_NrPola)>;

// The objects a tree walk has visited.
class TOdwiedzone
{
public:
    // False when p_Obiekt was visited already.
    bool Dodaj(const TObiektBazowy* p_Obiekt) { return FObiekty.insert(p_Obiekt).second; }
    bool Zawiera(const TObiektBazowy* p_Obiekt) const { return FObiekty.count(p_Obiekt) != 0; }

private:
    std::unordered_set<const TObiektBazowy*> FObiekty;
};

} // namespace kw
