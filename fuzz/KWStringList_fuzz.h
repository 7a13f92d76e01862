// The string list loading a stream: decoding, splitting at CR, LF and CRLF,
// and the sorted, case and duplicate options chosen by the first byte. A
// duplicate refused by dupError is the list's own error; anything else must
// leave a list whose text splits back into the same items.
#pragma once

#include "fuzz/WejscieFuzzera.h"
#include "platforma/KWStringList.h"
#include "platforma/Strumienie.h"

namespace kw::fuzz {

inline void SprawdzKWStringList(QByteArrayView p_Wejscie)
{
    const std::uint8_t opcje = Opcje(p_Wejscie);
    TMemoryStream strumien;
    strumien.WriteBuffer(Dane(p_Wejscie).data(), Dane(p_Wejscie).size());
    strumien.SetPosition(0);

    KWStringList lista;
    lista.SetCaseSensitive(opcje & 1);
    lista.SetDuplicates(TDuplicates((opcje >> 1) % 3));
    lista.SetSorted(opcje & 8);
    try {
        lista.LoadFromStream(strumien);
    } catch (const EStringListError&) {
        Wymagaj(lista.Sorted() && lista.Duplicates() == TDuplicates::dupError, "unexpected list error");
        return;
    }

    // Lookups by value are linear in an unsorted list: a few suffice there.
    constexpr int wyszukiwaniaLiniowe = 64;
    for (int i = 0; i < lista.Count(); ++i) {
        if (lista.Sorted() || i < wyszukiwaniaLiniowe)
            Wymagaj(lista.IndexOf(lista[i]) >= 0, "an item is not found");
        if (lista.Sorted() && i > 0)
            Wymagaj(lista.CompareStrings(lista[i - 1], lista[i]) <= 0, "a sorted list is out of order");
        const QString nazwa = lista.Names(i);
        if (!nazwa.isEmpty() && i < wyszukiwaniaLiniowe)
            Wymagaj(lista.IndexOfName(nazwa) >= 0, "a name is not found");
        lista.ValueFromIndex(i);
    }
    lista.CommaText();

    KWStringList ponownie;
    ponownie.SetText(lista.Text());
    Wymagaj(ponownie.ToStringList() == lista.ToStringList(), "the list's text splits into other items");
}

} // namespace kw::fuzz
