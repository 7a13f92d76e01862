#include "KWFunkcje/Jednostka.h"
#include "KWFunkcje/Jednostka/Wewnetrzny.h"
