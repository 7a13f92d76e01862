// The binary reader on outside bytes: reading into the fuzz schema
// gives the object or the format's own error (kw::Exception: a short read, a
// bound, a bad field number or position, the nesting limit), never a crash, a
// hang or an allocation beyond the input. What reads is written, read and
// written again: the two writes must be equal.
#pragma once

#include "KWKontrolki/TypyPolBazowe/ZapisBinarny.h"
#include "fuzz/SchematFuzz.h"
#include "fuzz/WejscieFuzzera.h"
#include "platforma/Strumienie.h"

namespace kw::fuzz {

inline QByteArray ZapiszWezel(const TObiektBazowy& p_Obiekt)
{
    TMemoryStream s;
    p_Obiekt.ZapiszWStrumieniu(s, nullptr);
    return s.Bytes();
}

inline void WczytajWezel(TObiektBazowy& p_Obiekt, QByteArrayView p_Bajty)
{
    TMemoryStream s;
    s.WriteBuffer(p_Bajty.data(), p_Bajty.size());
    s.SetPosition(0);
    p_Obiekt.WczytajZeStrumienia(s, nullptr);
}

inline void SprawdzZapisBinarny(QByteArrayView p_Wejscie)
{
    auto wezel = Utworz<TWezelFuzz>();
    try {
        WczytajWezel(*wezel, p_Wejscie);
    } catch (const Exception&) {
        // The format's answer; what was read before stays, without pointers.
        ZapiszWezel(*wezel);
        return;
    }
    const QByteArray pierwszy = ZapiszWezel(*wezel);
    auto kopia = Utworz<TWezelFuzz>();
    WczytajWezel(*kopia, pierwszy);
    Wymagaj(ZapiszWezel(*kopia) == pierwszy, "the binary form does not read back as written");
}

} // namespace kw::fuzz
