// The INI reader on the bytes of a file: decoding (BOM, UTF-8, 1250, UTF-16),
// line splitting, sections and keys. Reading never fails, and what Tekst()
// writes reads back as the same file.
#pragma once

#include "fuzz/WejscieFuzzera.h"
#include "platforma/KodowanieZnakow.h"
#include "platforma/PlikIni.h"

namespace kw::fuzz {

inline void SprawdzPlikIni(QByteArrayView p_Wejscie)
{
    const TPlikIni ini = TPlikIni::ZTekstu(DekodujTekstPliku(p_Wejscie));
    for (const QString& sekcja : ini.ReadSections()) {
        Wymagaj(ini.SectionExists(sekcja), "a listed section is not found");
        for (const QString& klucz : ini.ReadSection(sekcja))
            Wymagaj(ini.ValueExists(sekcja, klucz), "a listed key is not found");
    }
    const QString tekst = ini.Tekst();
    Wymagaj(TPlikIni::ZTekstu(tekst).Tekst() == tekst, "the written text reads back differently");
}

} // namespace kw::fuzz
