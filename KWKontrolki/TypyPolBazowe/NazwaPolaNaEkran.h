// The on-screen form of a field name: "_" becomes a space, and a word break
// goes before each upper-case letter that follows a letter that is not upper
// case ("DataWystawienia" -> "Data wystawienia", "KodNIP" -> "Kod NIP").
#pragma once

#include <QString>
#include <QStringView>

namespace kw {

QString NazwaPolaNaEkran(QStringView p_NazwaPola);

} // namespace kw
