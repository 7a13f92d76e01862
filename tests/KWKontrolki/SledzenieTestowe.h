// A memory tracer installed for one test, so the test can tell which model
// objects are alive.
#pragma once

#include "KWKontrolki/TypyPolBazowe/SledzeniePamieci.h"

class TSledzenieTestu
{
public:
    TSledzenieTestu() { kw::UstawSledzeniePamieci(&Sledzenie); }
    ~TSledzenieTestu() { kw::UstawSledzeniePamieci(nullptr); }
    TSledzenieTestu(const TSledzenieTestu&) = delete;
    TSledzenieTestu& operator=(const TSledzenieTestu&) = delete;
    bool Zyje(const kw::TObiektBazowy* p_Obiekt) const { return Sledzenie.Zyje(p_Obiekt); }

    kw::TKWOKMemTracer Sledzenie;
};
