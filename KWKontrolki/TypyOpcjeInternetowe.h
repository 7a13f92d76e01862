// Types of the internet connection options.
//
// TUstawieniaProxy carries one connection configuration: whether and how to use
// a proxy server and which HTTP version to speak. It is a plain value; the
// process-wide copy lives in KWFunkcje/UstawieniaPolaczenia.h.
#pragma once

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

} // namespace kw
