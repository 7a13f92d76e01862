#pragma once
#include "KWFunkcje/Jednostka.h"
#include "WersjaProduktu.h"
#include "tests/wspolne/SerweryTestowe.h"
