// A textual picture of a window for tests and for the program's layout dump:
// one JSON object per line for every widget with an object name, sorted by
// path (the chain of object names from the root, joined by "/"; unnamed
// widgets in between are left out of the chain).
//
// Keys: path, class, x, y, w, h (relative to the parent), visible (to the
// root's window), enabled; where the widget has them: text (or title),
// alignment, font {family, pixelSize, bold, italic, underline}, color (text
// colour as TColor decimal), baseColor, echoMode, maxLength, readOnly, items,
// currentIndex, checked, toolTip, buddy (path), tab (position in the Tab
// chain among the named widgets Tab reaches); links (the QWidget* properties
// Gora, Lewo, Prawo, Dol, Nastepny, as paths), and the properties Caption,
// Opcje, TloNaglowka, FontID, Wymagalnosc when the class declares them.
//
// Main thread only.
#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

namespace kw {

QByteArray KWDumpWidgetTree(const QWidget* p_Korzen);
// Writes the dump to the file; false when it cannot be written.
[[nodiscard]] bool KWDumpWidgetTree(const QWidget* p_Korzen, const QString& p_Plik);

} // namespace kw
