/*
 * Converts text for display, working on copies so that the caller's string stays as it was.
 */
#include "platforma/Vcl/Tekst.h"

namespace kw {

QString TekstDoWyswietlenia(const QString& p_Tekst)
{
    QString wynik = p_Tekst;
    // CRLF goes first: done after the lone CRs, "a\r\nb" would end up with two line breaks.
    wynik.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    wynik.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return wynik;
}

QString BezAkceleratora(const QString& p_Tekst)
{
    QString wynik;
    wynik.reserve(p_Tekst.size());
    for (qsizetype i = 0; i < p_Tekst.size(); ++i) {
        // "A&&B&C" gives "A&BC"; a single "&" at the end is dropped.
        if (p_Tekst[i] == QLatin1Char('&')) {
            // "&&" is one literal ampersand; a lone one marks the accelerator.
            if (i + 1 < p_Tekst.size() && p_Tekst[i + 1] == QLatin1Char('&')) {
                wynik += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        wynik += p_Tekst[i];
    }
    return wynik;
}

} // namespace kw
