// Internal to KWKontrolki/KWExtEdit: pasted text with tabs, either aligned in
// columns or with every tab turned into a space.
#pragma once

#include <QString>

namespace kw {

// True when the pasted text holds a tab and the user is to be asked.
[[nodiscard]] bool TekstZTabulatorami(const QString& p_Tekst);

// Every line split at tabs; each cell loses its trailing blanks; every cell but
// the last of its line is padded to the widest cell of its column; cells are
// joined with single spaces. Line breaks are kept as they came.
[[nodiscard]] QString WyrownajKolumny(const QString& p_Tekst);

[[nodiscard]] QString TabulatoryNaSpacje(const QString& p_Tekst);

} // namespace kw
