// Start and end of the transfer unit.
#include "KWFunkcje/PrzesylaczPliku.h"

#include "KWFunkcje/PrzesylaczPliku/PobranePliki.h"
#include "platforma/Wyjatki.h"

#include <curl/curl.h>

#include <csignal>

namespace kw {

void InicjujPrzesylaczPliku()
{
    // A peer that closes its end must fail the write, not end the process.
    std::signal(SIGPIPE, SIG_IGN);
    const CURLcode Wynik = curl_global_init(CURL_GLOBAL_DEFAULT);
    KWAssert(Wynik == CURLE_OK,
             QStringLiteral("curl_global_init: ") + QString::fromUtf8(curl_easy_strerror(Wynik)));
    WyczyscPobranePliki();
}

void FinalizujPrzesylaczPliku()
{
    WyczyscPobranePliki();
    curl_global_cleanup();
}

} // namespace kw
