// Internal to KWKontrolki/KWExtEdit: pasted text with tabs, either aligned in
// columns or with every tab turned into a space.
#pragma once

#include <QString>

namespace kw {

// True when the pasted text holds a tab and the user is to be asked.
[[nodiscard]] bool TekstZTabulatorami(const QString& p_Tekst);

// Every line split at tabs; each cell loses its trailing blanks; every cell but
// the last of its line is padded to the widest cell of its column; cells are
// joined with single spaces. Line breaks are kept as they came. The result
// stops at p_MaksDlugosc characters (what the edit can hold), so padding never
// costs more than that.
[[nodiscard]] QString WyrownajKolumny(const QString& p_Tekst, qsizetype p_MaksDlugosc);

[[nodiscard]] QString TabulatoryNaSpacje(const QString& p_Tekst);

} // namespace kw
