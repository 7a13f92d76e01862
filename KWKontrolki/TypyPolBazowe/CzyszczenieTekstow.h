// The text rules of the cleaning operations on fields.
#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>

namespace kw {

// Keeps every character with a code of 32 or more, and TAB, LF and CR.
QString UsunZnakiSterujace(QStringView p_Tekst);

// Every line break (CR LF, CR or LF) becomes one space.
QString DoJednejLinii(QStringView p_Tekst);

// A text brought within p_Rozmiar characters (0: no limit), as the field
// cleaning does it: with p_UsunObceZnaki control characters go; with
// p_DoLinii the lines are joined and, with a limit, the text is trimmed and
// cut after its leading blanks; otherwise it is trimmed (p_Trymuj) and cut, or
// only cut. Trimming removes characters below 33 at both ends.
QString PrzytnijWgRozmiaru(const QString& p_Tekst, qsizetype p_Rozmiar, bool p_Trymuj, bool p_UsunObceZnaki,
                           bool p_DoLinii);

// p_Wartosc rounded to p_Miejsc decimals, half away from zero, with the small
// bias the rounding of stored amounts has always had (so 2.675 gives 2.68).
// Values too large to carry that many decimals, and non-finite ones, stay as
// they are.
double ZaokraglijDoMiejsc(double p_Wartosc, std::uint8_t p_Miejsc);

} // namespace kw
