// Conversions between UTF-16 text and the 8-bit code pages the library stores.
//
// The library's 8-bit text ("Polish ANSI") is code page 1250 whatever the
// machine uses. The tables are our own, so results never depend on the Qt build
// or the system locale; the five bytes code page 1250 leaves undefined map to
// U+0081, U+0083, U+0088, U+0090, U+0098 and back, so any byte string survives
// decoding and encoding unchanged.
//
// Supported code pages: 1250, 1251, 1252, 28591 (ISO-8859-1), 28592
// (ISO-8859-2) and 65001 (UTF-8); any other raises EConvertError. All
// functions are thread-safe.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace kw {

// 8-bit text; by convention code page 1250 unless a routine says otherwise.
using RawByteString = QByteArray;

enum TStronaKodowa : int
{
    cpPolskiAnsi = 1250,
    cpCyrylica = 1251,
    cpZachodnia = 1252,
    cpIso88591 = 28591,
    cpIso88592 = 28592,
    cpUtf7 = 65000,
    cpUtf8 = 65001,
};

// The "system ANSI code page" of the fallback rule below and of the file
// container's identifier. Linux has none (its locale encoding is UTF-8, which
// would turn the fallback into a corruption), so it is a setting: 1250 unless
// changed. Set it at start-up or in tests only.
int SystemowaStronaKodowa();
void UstawSystemowaStronaKodowa(int p_Strona);

bool JestObslugiwanaStronaKodowa(int p_Strona);

// Bytes in a code page to text, one UTF-16 unit per byte (UTF-8: the decoder's
// usual rules). An empty input gives an empty text.
QString StronaKodowaNaUnicode(QByteArrayView p_Bajty, int p_Strona);
// As above, but stops at the first zero byte.
QString StronaKodowaNaUnicodeDoZera(QByteArrayView p_Bajty, int p_Strona);
// Code page 1250 to text.
QString PolskiAnsiNaUnicode(QByteArrayView p_Bajty);

// Text to a code page. Characters without a mapping become p_Domyslny, one per
// UTF-16 unit; *p_UzytoDomyslnego (when given) tells whether that happened. For
// UTF-8 no default character is needed and none is reported.
QByteArray UnicodeNaStroneKodowa(QStringView p_Tekst, int p_Strona, char p_Domyslny = '?',
                                 bool* p_UzytoDomyslnego = nullptr);

// Text to code page 1250 with "?" for characters it lacks. When any "?" was
// needed and the system code page converts the text without one, that result
// is taken instead (it is still returned as 1250 text, as the original did).
RawByteString PolskiAnsi(QStringView p_Tekst);

// The text of a file the library reads (string lists, INI files): a UTF-8 or
// UTF-16 byte order mark decides and is dropped; otherwise UTF-8 when the bytes
// are valid UTF-8, else code page 1250.
QString DekodujTekstPliku(QByteArrayView p_Bajty);

// Bytes in a code page to UTF-8.
QByteArray BajtyNaUtf8(QByteArrayView p_Bajty, int p_Strona);

// The 18 Polish letters between code page 1250 and ISO-8859-2; every other byte
// is kept. One-way maps: 1250's "±" (0xB1) stays 0xB1 although it is also the
// ISO-8859-2 byte of "ą".
QByteArray Cp1250NaIso88592(QByteArrayView p_Bajty);
QByteArray Iso88592NaCp1250(QByteArrayView p_Bajty);

} // namespace kw
