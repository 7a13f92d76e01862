#include "KWFunkcje/UstawOpcjeInternetowe.h"

#include "KWFunkcje/UstawieniaPolaczenia.h"
#include "KWKontrolki/TypyPolBazowe/Blokada.h"

namespace kw {

namespace {

TUstawieniaProxy UstawieniaZOpcji(TOpcjeInternetowe& p_Opcje)
{
    TUstawieniaProxy ustawienia;
    TOpcjeProxy& proxy = p_Opcje.OpcjeProxy();
    ustawienia.Proxy_Adres = proxy.Adres();
    // Without a value the port stays empty, which the transfer reads as the
    // default port (a "0" would name no port at all).
    ustawienia.Proxy_Port = proxy.Tekstowo(2);
    ustawienia.Proxy_Autentykacja = proxy.Autentykacja();
    ustawienia.Proxy_NTLM = proxy.NTLM();
    ustawienia.Proxy_Uzytkownik = proxy.Uzytkownik();
    ustawienia.Proxy_Haslo = proxy.Haslo();
    ustawienia.Proxy_Protokol = proxy.Protokol();
    ustawienia.Proxy_TypSerwera = proxy.TypSerwera();
    if (p_Opcje.RodzajPolaczenia() == RodzajPolaczeniaBezposrednie)
        ustawienia.Proxy_Protokol = qint16(p_Opcje.OpcjePolaczBezp().Protokol());
    return ustawienia;
}

} // namespace

void UstawOpcjeInternetowe(TOpcjeInternetowe* Opcje)
{
    if (Opcje == nullptr)
        throw KWException(QStringLiteral("PrzesylaczPliku: Niezainicjowany obiekt opcji internetowych."));
    TBlokada blokada(*Opcje);
    ZastosujRodzajPolaczenia(Opcje->RodzajPolaczenia(), UstawieniaZOpcji(*Opcje));
}

} // namespace kw
