// The binary reader on outside bytes: reading into the fuzz schema
// gives the object or the format's own error (kw::Exception: a short read, a
// bound, a bad field number or position, the nesting limit), never a crash, a
// hang or an allocation beyond the input. What reads is written and read
// back until it settles, which it must within the nesting limit.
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
    // a pointer names): each writing drops one level of that, so the form must
    // settle within the nesting limit and then read back exactly as written.
    QByteArray poprzedni = ZapiszWezel(*wezel);
    for (int runda = 0;; ++runda) {
        auto kopia = Utworz<TWezelFuzz>();
        WczytajWezel(*kopia, poprzedni);
        QByteArray nastepny = ZapiszWezel(*kopia);
        if (nastepny == poprzedni)
            return;
        Wymagaj(runda < MaksGlebokoscDrzewa && nastepny.size() <= poprzedni.size(),
                "the binary form does not settle when read back");
        poprzedni = std::move(nastepny);
    }
}

} // namespace kw::fuzz
