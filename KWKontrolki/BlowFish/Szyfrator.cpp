#include "KWKontrolki/BlowFish.h"

#include "KWKontrolki/BlowFish/StalePi.h"
#include "platforma/Wyjatki.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>

namespace kw {

namespace {

constexpr int Rundy = 16;
constexpr int Blok = 8;

const char* const BlednyKlucz = "Błędny klucz szyfrowania.";
const char* const BladOdszyfrowania = "OdszyfrujStrumien: nie udało się odszyfrować danych.";

// The filler count that makes the padded length a multiple of a block.
int Wypelnienie(qsizetype p_Dlugosc)
{
    return (Blok - int((p_Dlugosc + 1) % Blok)) % Blok;
}

QByteArray ResztaStrumienia(TStream& p_Wejscie)
{
    QByteArray dane;
    const qint64 reszta = p_Wejscie.Size() - p_Wejscie.Position();
    if (reszta > 0) {
        dane.resize(qsizetype(reszta));
        p_Wejscie.ReadBuffer(dane.data(), reszta);
    }
    return dane;
}

void ZastapTresc(TMemoryStream& p_Strumien, const QByteArray& p_Dane)
{
    p_Strumien.Clear();
    p_Strumien.WriteBuffer(p_Dane);
    p_Strumien.SetPosition(0);
}

} // namespace

TSzyfrator::TSzyfrator(const QByteArray& p_Klucz)
{
    if (p_Klucz.isEmpty())
        throw KWException(QString::fromUtf8(BlednyKlucz));
    FSilnyKlucz = Rozszerz(p_Klucz);
    if (FSilnyKlucz)
        return;
    QByteArray klucz = p_Klucz + 'A';
    for (char litera = 'A'; litera <= 'Z'; ++litera) {
        klucz.back() = litera;
        if (Rozszerz(klucz))
            return;
    }
    throw KWException(QString::fromUtf8(BlednyKlucz));
}

bool TSzyfrator::Rozszerz(const QByteArray& p_Klucz)
{
    std::memcpy(FP, BlowFish::PoczatkoweP, sizeof FP);
    std::memcpy(FS[0], BlowFish::PoczatkoweS0, sizeof FS[0]);
    std::memcpy(FS[1], BlowFish::PoczatkoweS1, sizeof FS[1]);
    std::memcpy(FS[2], BlowFish::PoczatkoweS2, sizeof FS[2]);
    std::memcpy(FS[3], BlowFish::PoczatkoweS3, sizeof FS[3]);
    // The key's bytes, big-endian four to a word, cycled over the P-array.
    const auto* klucz = reinterpret_cast<const unsigned char*>(p_Klucz.constData());
    qsizetype j = 0;
    for (std::uint32_t& p : FP) {
        std::uint32_t slowo = 0;
        for (int k = 0; k < 4; ++k) {
            slowo = (slowo << 8) | klucz[j];
            j = (j + 1) % p_Klucz.size();
        }
        p ^= slowo;
    }
    std::uint32_t l = 0;
    std::uint32_t r = 0;
    for (int i = 0; i < 18; i += 2) {
        SzyfrujBlok(l, r);
        FP[i] = l;
        FP[i + 1] = r;
    }
    for (auto& s : FS)
        for (int i = 0; i < 256; i += 2) {
            SzyfrujBlok(l, r);
            s[i] = l;
            s[i + 1] = r;
        }
    for (const auto& s : FS) {
        std::array<std::uint32_t, 256> kopia;
        std::copy(std::begin(s), std::end(s), kopia.begin());
        std::sort(kopia.begin(), kopia.end());
        if (std::adjacent_find(kopia.begin(), kopia.end()) != kopia.end())
            return false;
    }
    return true;
}

std::uint32_t TSzyfrator::F(std::uint32_t p_X) const noexcept
{
    return ((FS[0][p_X >> 24] + FS[1][(p_X >> 16) & 0xFF]) ^ FS[2][(p_X >> 8) & 0xFF]) + FS[3][p_X & 0xFF];
}

void TSzyfrator::SzyfrujBlok(std::uint32_t& p_L, std::uint32_t& p_R) const noexcept
{
    std::uint32_t l = p_L;
    std::uint32_t r = p_R;
    for (int i = 0; i < Rundy; ++i) {
        l ^= FP[i];
        r ^= F(l);
        std::swap(l, r);
    }
    std::swap(l, r);
    r ^= FP[Rundy];
    l ^= FP[Rundy + 1];
    p_L = l;
    p_R = r;
}

void TSzyfrator::OdszyfrujBlok(std::uint32_t& p_L, std::uint32_t& p_R) const noexcept
{
    std::uint32_t l = p_L;
    std::uint32_t r = p_R;
    for (int i = Rundy + 1; i > 1; --i) {
        l ^= FP[i];
        r ^= F(l);
        std::swap(l, r);
    }
    std::swap(l, r);
    r ^= FP[1];
    l ^= FP[0];
    p_L = l;
    p_R = r;
}

void TSzyfrator::SzyfrujBajty(QByteArray& p_Dane) const
{
    if (p_Dane.isEmpty())
        return;
    const int p = Wypelnienie(p_Dane.size());
    p_Dane.append(p, '\x01');
    p_Dane.append(char(p));
    char* dane = p_Dane.data();
    for (qsizetype i = 0; i < p_Dane.size(); i += Blok) {
        std::uint32_t l = qFromLittleEndian<std::uint32_t>(dane + i);
        std::uint32_t r = qFromLittleEndian<std::uint32_t>(dane + i + 4);
        SzyfrujBlok(l, r);
        qToLittleEndian(l, dane + i);
        qToLittleEndian(r, dane + i + 4);
    }
}

bool TSzyfrator::OdszyfrujBajty(QByteArray& p_Dane) const
{
    if (p_Dane.isEmpty())
        return true;
    if (p_Dane.size() % Blok != 0)
        return false;
    char* dane = p_Dane.data();
    for (qsizetype i = 0; i < p_Dane.size(); i += Blok) {
        std::uint32_t l = qFromLittleEndian<std::uint32_t>(dane + i);
        std::uint32_t r = qFromLittleEndian<std::uint32_t>(dane + i + 4);
        OdszyfrujBlok(l, r);
        qToLittleEndian(l, dane + i);
        qToLittleEndian(r, dane + i + 4);
    }
    // Only what encryption writes is accepted: a count of 0..7 fillers of 01
    // after at least one byte of data. Anything else is a wrong key or damage.
    const int p = static_cast<unsigned char>(p_Dane.back());
    if (p >= Blok || p + 1 >= p_Dane.size())
        return false;
    for (qsizetype i = p_Dane.size() - 1 - p; i < p_Dane.size() - 1; ++i)
        if (p_Dane[i] != '\x01')
            return false;
    p_Dane.chop(p + 1);
    return true;
}

void TSzyfrator::SzyfrujStrumien(TMemoryStream& p_Strumien) const
{
    QByteArray dane = p_Strumien.Bytes();
    SzyfrujBajty(dane);
    ZastapTresc(p_Strumien, dane);
}

void TSzyfrator::SzyfrujStrumien(TStream& p_Wejscie, TStream& p_Wyjscie) const
{
    QByteArray dane = ResztaStrumienia(p_Wejscie);
    SzyfrujBajty(dane);
    p_Wyjscie.WriteBuffer(dane);
}

void TSzyfrator::OdszyfrujStrumien(TMemoryStream& p_Strumien) const
{
    QByteArray dane = p_Strumien.Bytes();
    if (!OdszyfrujBajty(dane))
        throw KWException(QString::fromUtf8(BladOdszyfrowania));
    ZastapTresc(p_Strumien, dane);
}

void TSzyfrator::OdszyfrujStrumien(TStream& p_Wejscie, TStream& p_Wyjscie) const
{
    QByteArray dane = ResztaStrumienia(p_Wejscie);
    if (!OdszyfrujBajty(dane))
        throw KWException(QString::fromUtf8(BladOdszyfrowania));
    p_Wyjscie.WriteBuffer(dane);
}

} // namespace kw
