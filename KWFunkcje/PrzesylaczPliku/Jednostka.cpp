// Start and end of the transfer unit.
#include "KWFunkcje/PrzesylaczPliku.h"

#include "KWFunkcje/PrzesylaczPliku/PobranePliki.h"
#include "platforma/BibliotekaCurl.h"

#include <csignal>

namespace kw {

void InicjujPrzesylaczPliku()
{
    // A peer that closes its end must fail the write, not end the process.
    std::signal(SIGPIPE, SIG_IGN);
    // libcurl itself is loaded by the first transfer.
    WyczyscPobranePliki();
}

void FinalizujPrzesylaczPliku()
{
    WyczyscPobranePliki();
    ZwolnijBibliotekeCurl();
}

} // namespace kw
