// The file container on outside bytes: the first byte picks the
// form (0 to 5), the second the flags (0x20, 0x40, 0x80, 0x100), the third the
// identifier expected; the rest is the file. Reading gives the object or an
// error re-worded "Błąd odczytu pliku ..." (kw::Exception), never a crash,
// a hang or an allocation beyond the input's bounds.
#pragma once

#include "KWKontrolki/TypyPolBazowe/PlikObiektu.h"
#include "fuzz/SchematFuzz.h"
#include "fuzz/WejscieFuzzera.h"

namespace kw::fuzz {

inline void SprawdzPlikObiektu(QByteArrayView p_Wejscie)
{
    if (p_Wejscie.size() < 3)
        return;
    const std::uint8_t forma = std::uint8_t(p_Wejscie[0]) % 6;
    const std::uint8_t flagi = std::uint8_t(p_Wejscie[1]);
    const std::uint16_t typ = std::uint16_t(forma | ((flagi & 0x0E) << 4) | ((flagi & 1) << 8));
    static const QString Identyfikatory[] = {QString(), QStringLiteral("A"), QStringLiteral("KWDANE")};
    const QString& identyfikator = Identyfikatory[std::uint8_t(p_Wejscie[2]) % 3];
    const QByteArrayView plik = p_Wejscie.sliced(3);

    TMemoryStream s;
    s.WriteBuffer(plik.data(), plik.size());
    s.SetPosition(0);
    auto wezel = Utworz<TWezelFuzz>();
    try {
        wezel->WczytajZPliku(QStringLiteral("fuzz.dat"), identyfikator, typ, "haslo", &s);
    } catch (const Exception& e) {
        Wymagaj(e.Message().startsWith(QString::fromUtf8("Błąd odczytu pliku fuzz.dat:\r")),
                "a container error without the file's wording");
        Wymagaj(!e.Message().contains(QStringLiteral("haslo")), "the password in a message");
    }
}

} // namespace kw::fuzz
