// Every fuzz target's body by target name, so the seed corpora and the kept
// findings replay under ctest through exactly the code the fuzzer runs.
// A new target adds its line here (a test checks that none is missing).
#pragma once

#include "fuzz/DataCzas_fuzz.h"
#include "fuzz/Format_fuzz.h"
#include "fuzz/KWStringList_fuzz.h"
#include "fuzz/KodowanieZnakow_fuzz.h"
#include "fuzz/KonwersjeLiczb_fuzz.h"
#include "fuzz/ListaCSV_fuzz.h"
#include "fuzz/Parsery_fuzz.h"
#include "fuzz/PlikIni_fuzz.h"
#include "fuzz/PlikObiektu_fuzz.h"
#include "fuzz/SciezkiPol_fuzz.h"
#include "fuzz/ZapisBinarny_fuzz.h"

namespace kw::fuzz {

struct TCelFuzzera
{
    const char* Nazwa;
    void (*Cialo)(QByteArrayView);
};

inline constexpr TCelFuzzera CeleFuzzera[] = {
    {"DataCzas_fuzz", SprawdzDataCzas},
    {"Format_fuzz", SprawdzFormatowanie},
    {"KWStringList_fuzz", SprawdzKWStringList},
    {"KodowanieZnakow_fuzz", SprawdzKodowanieZnakow},
    {"KonwersjeLiczb_fuzz", SprawdzKonwersjeLiczb},
    {"ListaCSV_fuzz", SprawdzListaCSV},
    {"ParserJSON_fuzz", SprawdzParserJSON},
    {"ParserTekstu_fuzz", SprawdzParserTekstu},
    {"ParserXML_fuzz", SprawdzParserXML},
    {"PlikIni_fuzz", SprawdzPlikIni},
    {"PlikObiektu_fuzz", SprawdzPlikObiektu},
    {"SciezkiPol_fuzz", SprawdzSciezkiPol},
    {"ZapisBinarny_fuzz", SprawdzZapisBinarny},
};

} // namespace kw::fuzz
