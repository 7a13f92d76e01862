// Texts of the system as controls show them.
#pragma once

#include <QString>

namespace kw {

// The system's texts break lines with CR (or CRLF); Qt breaks them on LF. For
// display only: the stored text keeps its CRs.
QString TekstDoWyswietlenia(const QString& p_Tekst);

// A caption without its accelerator mark: "&Test" -> "Test", "&&" -> "&".
QString BezAkceleratora(const QString& p_Tekst);

} // namespace kw
