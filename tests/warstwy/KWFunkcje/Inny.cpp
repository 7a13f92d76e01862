#include "KWFunkcje/Jednostka/Wewnetrzny.h"
#include "app/Program.h"
