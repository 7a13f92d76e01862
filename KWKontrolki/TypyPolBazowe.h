// The object model: fields, objects, thread-safe objects, class references,
// parameter arrays and objects, and the memory tracer. One include for the
// users of the model.
#pragma once

#include "KWKontrolki/TypyPolBazowe/Blokada.h"
#include "KWKontrolki/TypyPolBazowe/Klasa.h"
#include "KWKontrolki/TypyPolBazowe/Obiekt.h"
#include "KWKontrolki/TypyPolBazowe/ObiektBazowy.h"
#include "KWKontrolki/TypyPolBazowe/ObiektTS.h"
#include "KWKontrolki/TypyPolBazowe/Parametry.h"
#include "KWKontrolki/TypyPolBazowe/PolaCalkowite.h"
#include "KWKontrolki/TypyPolBazowe/PolaDaty.h"
#include "KWKontrolki/TypyPolBazowe/PolaTekstowe.h"
#include "KWKontrolki/TypyPolBazowe/PolaWskaznikowe.h"
#include "KWKontrolki/TypyPolBazowe/PolaZmiennoprzecinkowe.h"
#include "KWKontrolki/TypyPolBazowe/Pole.h"
#include "KWKontrolki/TypyPolBazowe/PoleBoolean.h"
#include "KWKontrolki/TypyPolBazowe/RaportPamieci.h"
#include "KWKontrolki/TypyPolBazowe/SledzeniePamieci.h"
#include "KWKontrolki/TypyPolBazowe/TablicaStalych.h"
