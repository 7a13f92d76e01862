// The stream cipher of the stored files: Blowfish over whole memory streams.
//
// A stream is padded to a multiple of 8 bytes (p filler bytes 01 and one byte
// holding p, 0 <= p <= 7) and every 8-byte block is encrypted in place (ECB):
// a block is two little-endian 32-bit words, the first the left half. An empty
// stream stays empty. Instances are read-only after construction, so one may
// serve several threads at once; the process keeps one per password.
#pragma once

#include "platforma/Strumienie.h"

#include <QByteArray>

#include <atomic>
#include <cstdint>

namespace kw {

class TSzyfrator
{
public:
    // The standard key schedule. A weak key (an S-box holding a word twice) is
    // retried with "A" appended, then with that letter changed up to "Z"; when
    // all are weak, KWException "Błędny klucz szyfrowania.". An empty key is
    // refused the same way.
    explicit TSzyfrator(const QByteArray& p_Klucz);
    TSzyfrator(const TSzyfrator&) = delete;
    TSzyfrator& operator=(const TSzyfrator&) = delete;

    // The key was taken as it came.
    bool SilnyKlucz() const noexcept { return FSilnyKlucz; }

    // Pads and encrypts the whole stream in place (position 0 afterwards).
    void SzyfrujStrumien(TMemoryStream& p_Strumien) const;
    // The rest of p_Wejscie, encrypted, appended to p_Wyjscie.
    void SzyfrujStrumien(TStream& p_Wejscie, TStream& p_Wyjscie) const;
    // Decrypts in place and drops the padding. A stream that cannot be the
    // result of SzyfrujStrumien (not whole blocks, padding out of range or
    // damaged: a wrong password, mostly) raises KWException
    // "OdszyfrujStrumien: nie udało się odszyfrować danych." and is left as it was.
    void OdszyfrujStrumien(TMemoryStream& p_Strumien) const;
    void OdszyfrujStrumien(TStream& p_Wejscie, TStream& p_Wyjscie) const;

    // One block, for the published test vectors.
    void SzyfrujBlok(std::uint32_t& p_L, std::uint32_t& p_R) const noexcept;
    void OdszyfrujBlok(std::uint32_t& p_L, std::uint32_t& p_R) const noexcept;

    // Operations running on this instance (the cache waits for them).
    int TrwaSzyfrowanie() const noexcept { return FTrwaSzyfrowanie.load(); }

private:
    friend class TOperacjaSzyfratora;

    // The schedule with p_Klucz; false when the key is weak.
    bool Rozszerz(const QByteArray& p_Klucz);
    std::uint32_t F(std::uint32_t p_X) const noexcept;
    void SzyfrujBajty(QByteArray& p_Dane) const;
    // Decrypted, unpadded; false when the bytes cannot be a cipher text.
    bool OdszyfrujBajty(QByteArray& p_Dane) const;

    std::uint32_t FP[18];
    std::uint32_t FS[4][256];
    bool FSilnyKlucz = false;
    mutable std::atomic<int> FTrwaSzyfrowanie{0};
};

// The file container's routines: the password (its first 255 bytes count)
// selects a cached instance. An empty password means the key given to the
// process in the named parameter KluczSzyfrowania; without one they raise
// "Brak klucza szyfrowania: hasło jest puste, a parametr KluczSzyfrowania nie został podany.".
void SzyfrujHaslem(TMemoryStream& p_Strumien, const QByteArray& p_Haslo);
void OdszyfrujHaslem(TMemoryStream& p_Strumien, const QByteArray& p_Haslo);

// Unit shutdown: empties the cache, waiting in steps of 100 ms until no
// instance is in use.
void ZwolnijSzyfratory();

} // namespace kw
