/*
 * Copies a field name in one pass, looking one character back to find a word break and one ahead
 * to keep abbreviations in capitals.
 */
#include "KWKontrolki/TypyPolBazowe/NazwaPolaNaEkran.h"

#include "platforma/TekstyKW.h"

namespace kw {

QString NazwaPolaNaEkran(QStringView p_NazwaPola)
{
    QString wynik;
    wynik.reserve(p_NazwaPola.size() + 4);
    for (qsizetype i = 0; i < p_NazwaPola.size(); ++i) {
        const QChar znak = p_NazwaPola[i];
        if (znak == QLatin1Char('_')) {
            wynik += QLatin1Char(' ');
            continue;
        }
        // A "_" before the capital is no letter, so "Data_Wystawienia" gets one space, not two,
        // and keeps its "W".
        const bool poMalej = i > 0 && p_NazwaPola[i - 1].isLetter() && !p_NazwaPola[i - 1].isUpper();
        if (znak.isUpper() && poMalej) {
            wynik += QLatin1Char(' ');
            const bool dalejWielka = i + 1 < p_NazwaPola.size() && p_NazwaPola[i + 1].isUpper();
            wynik += dalejWielka ? znak : znak.toLower();
            continue;
        }
        wynik += znak;
    }
    return Trim(wynik);
}

} // namespace kw
