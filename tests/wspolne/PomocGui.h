// Helpers of the GUI tests: checking a window's dump (KWDumpWidgetTree)
// against partial golden entries.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace kw::test {

// The dump's entry with the path, or an empty object.
QJsonObject WpisZrzutu(const QByteArray& p_Zrzut, const QString& p_Sciezka);

// Checks the keys given in p_Oczekiwane (and only those; nested objects such
// as "font" partially too) against the dump's entry with the path. Each
// difference is a gtest failure naming the path and the key.
void SprawdzZrzut(const QByteArray& p_Zrzut, const QString& p_Sciezka, const QJsonObject& p_Oczekiwane);

} // namespace kw::test
