// The binary reader on outside bytes: reading into the fuzz schema
// gives the object or the format's own error (kw::Exception: a short read, a
// bound, a bad field number or position, the nesting limit), never a crash, a
// hang or an allocation beyond the input. What reads is written and read
// back until it settles: after one round the form must be a fixed point.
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
    // A hostile input may hold what a writer never writes (an empty list that
    // a pointer names): its first writing drops that, so it is the form after
    // one round that must read back exactly as written.
    const QByteArray pierwszy = ZapiszWezel(*wezel);
    auto kopia = Utworz<TWezelFuzz>();
    WczytajWezel(*kopia, pierwszy);
    const QByteArray drugi = ZapiszWezel(*kopia);
    auto trzecia = Utworz<TWezelFuzz>();
    WczytajWezel(*trzecia, drugi);
    Wymagaj(ZapiszWezel(*trzecia) == drugi, "the binary form does not read back as written");
}

} // namespace kw::fuzz
