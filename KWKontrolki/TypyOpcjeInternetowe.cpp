#include "KWKontrolki/TypyOpcjeInternetowe.h"

#include "KWKontrolki/TypyPolBazowe/Blokada.h"
#include "KWKontrolki/TypyPolBazowe/PolaCalkowite.h"

namespace kw {

KW_KLASA_IMPL(TOpcjePolaczBezp, "TypyOpcjeInternetowe")
KW_KLASA_IMPL(TOpcjeProxy, "TypyOpcjeInternetowe")
KW_KLASA_IMPL(TOpcjeInternetowe, "TypyOpcjeInternetowe")

namespace {

constexpr std::int16_t NrPort = 2;
constexpr std::int16_t NrProxyPort = 11;
constexpr std::int16_t OdstepLustra = TOpcjeProxy::PierwszeLustro;

// The partner of a field and its mirror, or -1.
std::int16_t Lustro(std::int16_t p_NrPola)
{
    if (p_NrPola >= 0 && p_NrPola < TOpcjeProxy::PierwszeLustro)
        return std::int16_t(p_NrPola + OdstepLustra);
    if (p_NrPola >= TOpcjeProxy::PierwszeLustro && p_NrPola <= TOpcjeProxy::OstatnieLustro)
        return std::int16_t(p_NrPola - OdstepLustra);
    return -1;
}

// Clears a flag for the duration of a mirrored change, also after an error.
class TZmianaLustra
{
public:
    explicit TZmianaLustra(bool& p_Flaga) : FFlaga(p_Flaga) { FFlaga = true; }
    ~TZmianaLustra() { FFlaga = false; }
    TZmianaLustra(const TZmianaLustra&) = delete;
    TZmianaLustra& operator=(const TZmianaLustra&) = delete;

private:
    bool& FFlaga;
};

} // namespace

bool TOpcjeProxy::Meta::PoleZapisywane(std::int16_t p_NrPola) const
{
    if (p_NrPola >= PierwszeLustro && p_NrPola <= OstatnieLustro)
        return false;
    return TObiektITS::Meta::PoleZapisywane(p_NrPola);
}

void TOpcjeProxy::KopiujDoLustra(std::int16_t p_NrPola, std::int16_t p_Lustro)
{
    // Port is a number and Proxy_Port its text: those two go through the text form.
    if (p_NrPola == NrPort || p_NrPola == NrProxyPort)
        Pola(p_Lustro)->UstawJakoString(Pola(p_NrPola)->JakoString());
    else
        Pola(p_Lustro)->KopiujDane(Pola(p_NrPola), nullptr);
}

void TOpcjeProxy::UstawMaWartosc(std::int16_t p_NrPola, bool p_MaWartosc)
{
    TBlokada blokada(*this);
    TObiektITS::UstawMaWartosc(p_NrPola, p_MaWartosc);
    const std::int16_t lustro = Lustro(p_NrPola);
    if (FTrwaZmianaProxy || lustro < 0)
        return;
    TZmianaLustra zmiana(FTrwaZmianaProxy);
    const bool maWartosc = MaWartoscPola(p_NrPola);
    if (maWartosc) {
        try {
            KopiujDoLustra(p_NrPola, lustro);
        } catch (...) {
            // A Proxy_Port that is not a number: the field takes back what its
            // mirror holds, so the pair never disagrees.
            if (MaWartoscPola(lustro))
                KopiujDoLustra(lustro, p_NrPola);
            else
                TObiektITS::UstawMaWartosc(p_NrPola, false);
            throw;
        }
    }
    TObiektITS::UstawMaWartosc(lustro, maWartosc);
}

TUstawieniaProxy TOpcjeProxy::UstawieniaProxy() const
{
    TBlokada blokada(*this);
    TUstawieniaProxy ustawienia;
    ustawienia.Proxy_Uzywaj = GetBoolean(9);
    ustawienia.Proxy_Adres = GetString(10);
    ustawienia.Proxy_Port = GetString(11);
    ustawienia.Proxy_Autentykacja = GetBoolean(12);
    ustawienia.Proxy_NTLM = GetBoolean(13);
    ustawienia.Proxy_Uzytkownik = GetString(14);
    ustawienia.Proxy_Haslo = GetString(15);
    ustawienia.Proxy_Protokol = GetSmallint(16);
    ustawienia.Proxy_TypSerwera = GetSmallint(17);
    return ustawienia;
}

void TOpcjeProxy::UstawUstawieniaProxy(const TUstawieniaProxy& p_Ustawienia)
{
    TBlokada blokada(*this);
    // Checked first, so a bad port leaves every field as it was.
    if (!p_Ustawienia.Proxy_Port.isEmpty())
        Utworz<TPoleInteger>()->UstawJakoString(p_Ustawienia.Proxy_Port);
    SetBoolean(9, p_Ustawienia.Proxy_Uzywaj);
    SetString(10, p_Ustawienia.Proxy_Adres);
    UstawTekstowo(11, p_Ustawienia.Proxy_Port);
    SetBoolean(12, p_Ustawienia.Proxy_Autentykacja);
    SetBoolean(13, p_Ustawienia.Proxy_NTLM);
    SetString(14, p_Ustawienia.Proxy_Uzytkownik);
    SetString(15, p_Ustawienia.Proxy_Haslo);
    SetSmallint(16, p_Ustawienia.Proxy_Protokol);
    SetSmallint(17, p_Ustawienia.Proxy_TypSerwera);
}

} // namespace kw
