/*
 * Trims, re-cases and compares UTF-16 text without changing its arguments, which are read-only
 * views. The ASCII case changes and the comparisons share two templates that take a per-character
 * function, so a folding rule is passed in rather than written into each loop. The Ansi functions
 * leave the mapping to Qt.
 */
#include "platforma/TekstyKW.h"

#include <algorithm>

namespace kw {

namespace {

// Space (32), tab, line breaks and NUL count as blank; the no-break space (160) does not.
bool Pusty(QChar p_Znak)
{
    return p_Znak.unicode() < 33;
}

char16_t WielkaAscii(char16_t p_Znak)
{
    return p_Znak >= u'a' && p_Znak <= u'z' ? char16_t(p_Znak - 32) : p_Znak;
}

char16_t MalaAscii(char16_t p_Znak)
{
    return p_Znak >= u'A' && p_Znak <= u'Z' ? char16_t(p_Znak + 32) : p_Znak;
}

template <typename F> QString Mapuj(QStringView p_Tekst, F p_Funkcja)
{
    QString wynik(p_Tekst.size(), Qt::Uninitialized);
    std::transform(p_Tekst.begin(), p_Tekst.end(), wynik.begin(),
                   [&](QChar znak) { return QChar(p_Funkcja(znak.unicode())); });
    return wynik;
}

// Gives the first difference between folded code units, else the difference in length. Only the
// sign has a fixed meaning: "ab" against "abcd" gives -2.
template <typename F> int Porownaj(QStringView p_A, QStringView p_B, F p_Funkcja)
{
    const qsizetype n = std::min(p_A.size(), p_B.size());
    for (qsizetype i = 0; i < n; ++i) {
        const int roznica = int(p_Funkcja(p_A[i].unicode())) - int(p_Funkcja(p_B[i].unicode()));
        if (roznica != 0)
            return roznica;
    }
    return int(p_A.size() - p_B.size());
}

} // namespace

QString Trim(QStringView p_Tekst)
{
    qsizetype poczatek = 0;
    qsizetype koniec = p_Tekst.size();
    while (poczatek < koniec && Pusty(p_Tekst[poczatek]))
        ++poczatek;
    while (koniec > poczatek && Pusty(p_Tekst[koniec - 1]))
        --koniec;
    return p_Tekst.sliced(poczatek, koniec - poczatek).toString();
}

QString TrimLeft(QStringView p_Tekst)
{
    qsizetype poczatek = 0;
    while (poczatek < p_Tekst.size() && Pusty(p_Tekst[poczatek]))
        ++poczatek;
    return p_Tekst.sliced(poczatek).toString();
}

QString TrimRight(QStringView p_Tekst)
{
    qsizetype koniec = p_Tekst.size();
    while (koniec > 0 && Pusty(p_Tekst[koniec - 1]))
        --koniec;
    return p_Tekst.first(koniec).toString();
}

QString PrzytnijTekst(QStringView p_Tekst, qsizetype p_MaksZnakow)
{
    // Trimming first keeps leading blanks from using up the limit. The cut itself can leave a
    // blank at the end: "  ab cd" with limit 3 gives "ab ".
    QString wynik = Trim(p_Tekst);
    if (p_MaksZnakow >= 0 && wynik.size() > p_MaksZnakow)
        wynik.truncate(p_MaksZnakow);
    return wynik;
}

QString UpperCase(QStringView p_Tekst)
{
    return Mapuj(p_Tekst, WielkaAscii);
}

QString LowerCase(QStringView p_Tekst)
{
    return Mapuj(p_Tekst, MalaAscii);
}

QString AnsiUpperCase(QStringView p_Tekst)
{
    return p_Tekst.toString().toUpper();
}

QString AnsiLowerCase(QStringView p_Tekst)
{
    return p_Tekst.toString().toLower();
}

QString DuzeZnakPoZnaku(QStringView p_Tekst)
{
    QString wynik = p_Tekst.toString();
    for (QChar& znak : wynik)
        znak = znak.toUpper();
    return wynik;
}

int CompareStr(QStringView p_A, QStringView p_B)
{
    return Porownaj(p_A, p_B, [](char16_t znak) { return znak; });
}

// Folding to upper case decides how letters sort against signs: "a" against "_" gives 65 - 95 =
// -30 here, but 97 - 95 = 2 in CompareStr.
int CompareText(QStringView p_A, QStringView p_B)
{
    return Porownaj(p_A, p_B, WielkaAscii);
}

bool SameText(QStringView p_A, QStringView p_B)
{
    return p_A.size() == p_B.size() && CompareText(p_A, p_B) == 0;
}

} // namespace kw
