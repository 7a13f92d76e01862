/*
 * Converts one cell between text and file bytes with two mirrored switches, one for each
 * direction. The default encoding shares the code page 1250 path after the switch, and ISO-8859-2
 * passes through code page 1250 both ways, so a change to one function needs its counterpart in
 * the other.
 */
#include "KWKontrolki/TypyPolBazowe/ListaCSVKodowanie.h"

#include "platforma/KodowanieZnakow.h"

#include <QStringDecoder>

namespace kw::CSV {

QByteArray KodujKomorke(QStringView p_Tekst, TTypKodowaniaCSV p_TypKodowania)
{
    switch (p_TypKodowania) {
    case TTypKodowaniaCSV::tkcUTF8:
        return p_Tekst.toUtf8();
    case TTypKodowaniaCSV::tkcISO88592:
        return Cp1250NaIso88592(PolskiAnsi(p_Tekst));
    case TTypKodowaniaCSV::tkcDomyslny:
    case TTypKodowaniaCSV::tkcWin1250:
        break;
    }
    return PolskiAnsi(p_Tekst);
}

QString DekodujKomorke(QByteArrayView p_Bajty, TTypKodowaniaCSV p_TypKodowania)
{
    switch (p_TypKodowania) {
    case TTypKodowaniaCSV::tkcUTF8: {
        // The file's mark is gone already: a cell's leading U+FEFF is text.
        QStringDecoder dekoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
        return dekoder.decode(p_Bajty);
    }
    case TTypKodowaniaCSV::tkcISO88592:
        // Bytes become code page 1250 first, the form PolskiAnsiNaUnicode is given below too.
        return PolskiAnsiNaUnicode(Iso88592NaCp1250(p_Bajty));
    case TTypKodowaniaCSV::tkcDomyslny:
    case TTypKodowaniaCSV::tkcWin1250:
        break;
    }
    return PolskiAnsiNaUnicode(p_Bajty);
}

} // namespace kw::CSV
