// A tree that breaks every tier rule once, for the check of the build.
#include "platforma/Dobry.h"
#include "KWFunkcje/Jednostka.h"
