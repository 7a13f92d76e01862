#include "KWFunkcje/Jednostka/Wewnetrzny.h"
