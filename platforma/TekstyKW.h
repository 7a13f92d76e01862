// Small text utilities with the original runtime's exact rules: "blank" means
// a character below 33, and the plain case functions touch ASCII letters only.
#pragma once

#include <QString>
#include <QStringView>

namespace kw {

QString Trim(QStringView p_Tekst);
QString TrimLeft(QStringView p_Tekst);
QString TrimRight(QStringView p_Tekst);
// Trims both ends, then keeps at most p_MaksZnakow characters (all when negative).
QString PrzytnijTekst(QStringView p_Tekst, qsizetype p_MaksZnakow = -1);

QString UpperCase(QStringView p_Tekst);
QString LowerCase(QStringView p_Tekst);
// The whole Unicode case mapping.
QString AnsiUpperCase(QStringView p_Tekst);
QString AnsiLowerCase(QStringView p_Tekst);
// Upper case character by character: the text keeps its length ("ß" stays,
// where the whole mapping would make it "SS").
QString DuzeZnakPoZnaku(QStringView p_Tekst);

// Ordinal comparison; CompareText and SameText fold ASCII letters only.
int CompareStr(QStringView p_A, QStringView p_B);
int CompareText(QStringView p_A, QStringView p_B);
bool SameText(QStringView p_A, QStringView p_B);

} // namespace kw
