// The character encodings of the CSV files of lists: one cell's text to the
// file's bytes and back.
//
// Code page 1250 goes through the library's Polish ANSI conversions; the
// ISO-8859-2 form is code page 1250 with only the 18 Polish letters mapped
// (other Central European letters stay as 1250 bytes, so files written by
// older programs read back unchanged).
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <cstdint>

namespace kw {

enum class TTypKodowaniaCSV : std::uint8_t
{
    // The process-wide default: code page 1250.
    tkcDomyslny = 0,
    tkcWin1250 = 1,
    // UTF-8; the writer puts the byte order mark first.
    tkcUTF8 = 2,
    tkcISO88592 = 3
};

namespace CSV {

// The byte order marks a reader recognises.
inline constexpr char ZnacznikUtf8[] = "\xEF\xBB\xBF";
inline constexpr char ZnacznikUtf16LE[] = "\xFF\xFE";

QByteArray KodujKomorke(QStringView p_Tekst, TTypKodowaniaCSV p_TypKodowania);
QString DekodujKomorke(QByteArrayView p_Bajty, TTypKodowaniaCSV p_TypKodowania);

} // namespace CSV
} // namespace kw
