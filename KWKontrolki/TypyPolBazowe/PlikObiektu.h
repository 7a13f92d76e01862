// The file container of the stored forms: identifier, form 3's
// resource header, zlib compression and Blowfish encryption around the body
// of any form. TObiektBazowy::ZapiszWPliku / WczytajZPliku are its entries.
//
// p_TypZapisu: the form is (p_TypZapisu & 0xFE0F): 0 binary, 1 text, 2 XML, 3
// text inside a resource header, 4 JSON; the option bits below. The binary
// form is built in; the others plug in here, in one place, through
// UstawFormePliku. A form without a registered handler raises BladWywolania
// ("Błędne wywołanie <object>.ZapiszWPliku" / ".WczytajZPliku").
//
// Hostile files: the form and flags come from the caller, the rest from the
// file; every length is bounded by the file, decompression by
// MaksRozpakowanych, and a wrong password or a damaged cipher text gives the
// cipher's error inside "Błąd odczytu pliku %s:\r%s". Passwords appear in no
// message.
#pragma once

#include "platforma/Strumienie.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace kw {

class TObiektBazowy;

inline constexpr std::uint16_t MaskaFormyPliku = 0xFE0F;
inline constexpr std::uint16_t PlikXMLTyp1 = 0x10;
inline constexpr std::uint16_t PlikWszystkiePola = 0x20;
inline constexpr std::uint16_t PlikSzyfrowany = 0x40;
inline constexpr std::uint16_t PlikKompresowany = 0x80;
inline constexpr std::uint16_t PlikAnsi = 0x100;
// The body is built in memory and copied to the file in chunks of this size.
inline constexpr qint64 KawalekKopiiPliku = 0x100000;

enum TFormaPliku : std::uint16_t
{
    fpBinarny = 0,
    fpTekstowy = 1,
    fpXML = 2,
    fpTekstowyWZasobie = 3,
    fpJSON = 4,
};

// What a form's writer and reader are given by the container.
struct TOpcjePliku
{
    std::uint16_t TypZapisu = 0;
    // The writer's ZapisWszystkichPol and OpcjeZapisu (p_TypZapisu & 0x1F0).
    bool ZapisWszystkichPol = false;
    std::int16_t OpcjeZapisu = 0;
    QString SzablonXSL;
    // Reading: strings in Polish ANSI (decided by the identifier or bit 0x100).
    bool OdczytANSI = false;
    int TypKodowania = 0;
};

struct TObslugaFormyPliku
{
    std::function<void(const TObiektBazowy&, TStream&, const TOpcjePliku&)> Zapisz;
    std::function<bool(TObiektBazowy&, TStream&, const TOpcjePliku&)> Wczytaj;
};

// Installs the writer and reader of form p_Forma (1 to 4); the binary form 0
// is fixed. Call at unit start-up, before files are written or read.
void UstawFormePliku(std::uint16_t p_Forma, TObslugaFormyPliku p_Obsluga);

// Decompressed bytes a container may give: 256 times the compressed body, at
// least 16 MiB. Past it reading fails as a short read.
qint64 MaksRozpakowanych(qint64 p_RozmiarSpakowanych);

} // namespace kw
