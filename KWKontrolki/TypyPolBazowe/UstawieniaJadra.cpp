/*
 * Forwards to KanoniczneFormatSettings, so readers and writers share one source.
 */
#include "KWKontrolki/TypyPolBazowe/UstawieniaJadra.h"

namespace kw {

const TFormatSettings& UstawieniaJadra()
{
    return KanoniczneFormatSettings();
}

} // namespace kw
