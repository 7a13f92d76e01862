// Types of the internet connection options.
//
// TUstawieniaProxy carries one connection configuration: whether and how to use
// a proxy server and which HTTP version to speak. It is a plain value; the
// process-wide copy lives in KWFunkcje/UstawieniaPolaczenia.h.
//
// TOpcjeInternetowe, TOpcjeProxy and TOpcjePolaczBezp are the same
// configuration as objects of the model, so they can be copied, compared and
// stored like any other. They guard nothing themselves (TObiektITS: the lock
// of a thread-safe parent, if any). Haslo holds the proxy password in clear:
// never put an options object's text into a log or a message.
#pragma once

#include "KWKontrolki/TypyPolBazowe/ObiektTS.h"

#include <QString>
#include <QtGlobal>

namespace kw {

// Proxy_Protokol
inline constexpr qint16 ProtokolHttp11 = 0;
inline constexpr qint16 ProtokolHttp10 = 1;

// Proxy_TypSerwera
inline constexpr qint16 TypSerweraHttp = 0;
inline constexpr qint16 TypSerweraSocks4 = 1;
inline constexpr qint16 TypSerweraSocks5 = 2;

struct TUstawieniaProxy
{
    // With an empty Proxy_Adres: use the system's proxy.
    bool Proxy_Uzywaj = false;
    // Host, optionally with a leading "http://" or "https://".
    QString Proxy_Adres;
    // Empty or not a number means 80.
    QString Proxy_Port;
    bool Proxy_Autentykacja = false;
    bool Proxy_NTLM = false;
    // With NTLM optionally "domain\user".
    QString Proxy_Uzytkownik;
    QString Proxy_Haslo;
    qint16 Proxy_Protokol = ProtokolHttp11;
    qint16 Proxy_TypSerwera = TypSerweraHttp;

    bool operator==(const TUstawieniaProxy&) const = default;
};

class TOpcjePolaczBezp : public TObiektITS
{
    KW_KLASA(TOpcjePolaczBezp, TObiektITS)
    KW_POLA(Wl::Byte("Protokol"))
    // HTTP version of a direct connection: ProtokolHttp11 or ProtokolHttp10.
    KW_WLASCIWOSC(Byte, Protokol, 0)

protected:
    TOpcjePolaczBezp() = default;
};

class TOpcjeProxy : public TObiektITS
{
public:
    struct Meta : TObiektITS::Meta
    {
        using TObiektITS::Meta::Meta;
        // The mirror fields Proxy_... are never saved.
        bool PoleZapisywane(std::int16_t p_NrPola) const override;
    };
    KW_KLASA(TOpcjeProxy, TObiektITS)
    KW_POLA(Wl::Boolean("Uzywaj"), Wl::String("Adres"), Wl::Integer("Port"), Wl::Boolean("Autentykacja"),
            Wl::Boolean("NTLM"), Wl::String("Uzytkownik"), Wl::String("Haslo"), Wl::Smallint("Protokol"),
            Wl::Smallint("TypSerwera"),
            // Mirrors of fields 0-8, named and typed as TUstawieniaProxy.
            Wl::Boolean("Proxy_Uzywaj"), Wl::String("Proxy_Adres"), Wl::String("Proxy_Port"),
            Wl::Boolean("Proxy_Autentykacja"), Wl::Boolean("Proxy_NTLM"), Wl::String("Proxy_Uzytkownik"),
            Wl::String("Proxy_Haslo"), Wl::Smallint("Proxy_Protokol"), Wl::Smallint("Proxy_TypSerwera"),
            Wl::Boolean("HasloSzyfrowane"), Wl::Boolean("AutoryzLoginemProg"))
    KW_WLASCIWOSC(Boolean, Uzywaj, 0)
    KW_WLASCIWOSC(String, Adres, 1)
    KW_WLASCIWOSC(Integer, Port, 2)
    KW_WLASCIWOSC(Boolean, Autentykacja, 3)
    KW_WLASCIWOSC(Boolean, NTLM, 4)
    KW_WLASCIWOSC(String, Uzytkownik, 5)
    KW_WLASCIWOSC(String, Haslo, 6)
    KW_WLASCIWOSC(Smallint, Protokol, 7)
    KW_WLASCIWOSC(Smallint, TypSerwera, 8)
    KW_WLASCIWOSC(Boolean, HasloSzyfrowane, 18)
    KW_WLASCIWOSC(Boolean, AutoryzLoginemProg, 19)

    static constexpr std::int16_t PierwszeLustro = 9;
    static constexpr std::int16_t OstatnieLustro = 17;

    // Fields 9-17 as a record, read and written under the object's lock; a
    // write is mirrored to fields 0-8. A Proxy_Port that is not a whole number
    // is refused before anything changes.
    TUstawieniaProxy UstawieniaProxy() const;
    void UstawUstawieniaProxy(const TUstawieniaProxy& p_Ustawienia);

    // Keeps each field and its mirror equal: a value written on either side
    // can be read on both, and clearing one clears the other.
    void UstawMaWartosc(std::int16_t p_NrPola, bool p_MaWartosc) override;

protected:
    TOpcjeProxy() = default;

private:
    void KopiujDoLustra(std::int16_t p_NrPola, std::int16_t p_Lustro);

    bool FTrwaZmianaProxy = false;
};

class TOpcjeInternetowe : public TObiektITS
{
    KW_KLASA(TOpcjeInternetowe, TObiektITS)
    KW_POLA(Wl::Byte("RodzajPolaczenia"), Wl::Pole<TOpcjeProxy>("OpcjeProxy"),
            Wl::Pole<TOpcjeProxy>("OpcjeProxySystemowe"), Wl::Pole<TOpcjePolaczBezp>("OpcjePolaczBezp"))
    // 0 the system's settings, 1 direct, 2 through OpcjeProxy.
    KW_WLASCIWOSC(Byte, RodzajPolaczenia, 0)
    KW_PODOBIEKT(TOpcjeProxy, OpcjeProxy, 1)
    // Nothing in the download tester fills or reads it.
    KW_PODOBIEKT(TOpcjeProxy, OpcjeProxySystemowe, 2)
    KW_PODOBIEKT(TOpcjePolaczBezp, OpcjePolaczBezp, 3)

protected:
    TOpcjeInternetowe() = default;
};

} // namespace kw
