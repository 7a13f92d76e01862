// The unit's old name for TEncoding, which lives in the runtime layer beside
// the streams; kept until its last includer moves to platforma/Kodowanie.h.
#pragma once

#include "platforma/Kodowanie.h"
