// Internal to the validation: character classes, the per-type character
// table, number scanning and the bound rules shared by the checks and filters.
#pragma once

#include "KWKontrolki/KWWalidacja.h"

#include <QChar>
#include <QString>
#include <QStringView>
#include <optional>

namespace kw::Walidacja {

inline constexpr char16_t PolskieLitery[] = u"ąćęłńóśźżĄĆĘŁŃÓŚŹŻ";

inline bool Cyfra(QChar p_Z)
{
    return p_Z >= u'0' && p_Z <= u'9';
}

inline bool DuzaLitera(QChar p_Z)
{
    return p_Z >= u'A' && p_Z <= u'Z';
}

inline bool MalaLitera(QChar p_Z)
{
    return p_Z >= u'a' && p_Z <= u'z';
}

inline bool Litera(QChar p_Z)
{
    return DuzaLitera(p_Z) || MalaLitera(p_Z);
}

inline bool PolskaLitera(QChar p_Z)
{
    return QStringView(PolskieLitery).contains(p_Z);
}

// Upper case one character at a time: a whole-text conversion would turn
// "ß" into two characters and shift the caret.
QChar NaDuza(QChar p_Z);
QString NaDuze(const QString& p_Tekst);

inline bool ZnakSterujacy(QChar p_Z)
{
    const char16_t k = p_Z.unicode();
    return k == ZnakCtrlC || k == ZnakBackspace || k == ZnakEnter || k == ZnakCtrlV || k == ZnakCtrlX;
}

// Character classes of the per-type table.
enum TKlasaZnakow : unsigned
{
    kzCyfry = 1,
    kzDuze = 2, // A-Z
    kzMale = 4, // a-z
    kzPolskie = 8,
    kzSpacja = 16,
    kzLitery = kzDuze | kzMale,
    kzAlfanum = kzCyfry | kzLitery,
};

bool NalezyDoKlas(QChar p_Z, unsigned p_Klasy);

// One identifier type: what the check keeps and upper-cases, what the key
// filter accepts and whether it upper-cases a typed letter first.
struct TZnakiTypu
{
    TTypDanych Typ;
    bool TylkoRegula;              // the check neither removes nor converts
    unsigned Zachowane;            // classes the check keeps
    const char16_t* ZachowaneInne; // further characters the check keeps
    bool DoDuzych;                 // the check upper-cases
    unsigned Klawisze;             // classes the key filter accepts
    const char16_t* KlawiszeInne;
    bool KlawiszDoDuzej; // a typed letter is upper-cased first
};

// The row of an identifier type, or null for the other types.
const TZnakiTypu* ZnakiTypu(TTypDanych p_Typ);

// A decimal number as typed: optional "-", digits, optional separator and
// digits; at least one digit. Nothing else (no blanks, no exponent).
struct TLiczba
{
    bool Ujemna = false;
    int CyfryCalkowite = 0;
    int CyfryUlamka = 0;
    bool Separator = false;
    long double Wartosc = 0;
};
std::optional<TLiczba> RozbierzLiczbe(QStringView p_Tekst, QChar p_Separator);

// A whole number in decimal with an optional leading "-", within 32 or 64 bits.
std::optional<std::int64_t> RozbierzCalkowita(QStringView p_Tekst, bool p_64Bity);

// The value lies within the bounds (0 = no bound).
bool WGranicach(const TOpcjeWalidacji& p_Opcje, long double p_Wartosc);
// The value is in bounds or may still get there by more typing: with a
// minimum of at least 1 a positive value up to the maximum; with a negative
// maximum a negative value not below the minimum.
bool DoNaprawieniaWGranicach(const TOpcjeWalidacji& p_Opcje, long double p_Wartosc);
inline bool MaGranice(const TOpcjeWalidacji& p_Opcje)
{
    return p_Opcje.MinWartosc != 0 || p_Opcje.MaxWartosc != 0;
}

// Blank: nothing but spaces.
inline bool Pusty(QStringView p_Tekst)
{
    return p_Tekst.trimmed().isEmpty();
}

} // namespace kw::Walidacja
