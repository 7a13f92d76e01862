// The class registry's canonical format settings: what every stored text
// form and every tolerant reader of the object model uses, so data read the
// same on every machine (decimal ".", thousands " ", dates "yyyy-MM-dd").
#pragma once

#include "platforma/FormatSettings.h"

namespace kw {

const TFormatSettings& UstawieniaJadra();

} // namespace kw
