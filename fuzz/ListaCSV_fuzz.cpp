/*
 * Feeds each libFuzzer input to the CSV round-trip check.
 */
#include "fuzz/ListaCSV_fuzz.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* p_Dane, std::size_t p_Rozmiar)
{
    // The view borrows p_Dane without copying.
    kw::fuzz::SprawdzListaCSV(QByteArrayView(p_Dane, qsizetype(p_Rozmiar)));
    return 0;
}
