// The grammar of object paths: "Self", a leading "^" for the parent, field
// names separated by ".", list positions in "[...]".
#pragma once

#include <QString>
#include <QStringView>

#include <functional>

namespace kw::Sciezki {

// "Self" in any letter case.
bool JestSelf(QStringView p_Sciezka);

// The path without one leading ".".
QStringView BezKropki(QStringView p_Sciezka);

// Splits a path at its first "." or "[": the first segment, and the rest
// (after the ".", or from the "["). Empty rest: the segment was the last.
void Rozdziel(QStringView p_Sciezka, QStringView& p_Segment, QStringView& p_Reszta);

// The on-screen form of a path: "[i]" becomes " (i+1)", names go through
// p_NazwaNaEkran (called in order, root first), name segments are joined with
// " -> ".
QString NaEkran(QStringView p_Sciezka, const std::function<QString(QStringView)>& p_NazwaNaEkran);

} // namespace kw::Sciezki
