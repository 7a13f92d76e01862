// The object model: fields, objects, thread-safe objects, object lists and
// class references. One include for the users of the model.
#pragma once

#include "KWKontrolki/TypyPolBazowe/Blokada.h"
#include "KWKontrolki/TypyPolBazowe/Klasa.h"
#include "KWKontrolki/TypyPolBazowe/ListaBazowa.h"
#include "KWKontrolki/TypyPolBazowe/ListaWskObiektow.h"
#include "KWKontrolki/TypyPolBazowe/ListaZObiektami.h"
#include "KWKontrolki/TypyPolBazowe/Obiekt.h"
#include "KWKontrolki/TypyPolBazowe/ObiektBazowy.h"
#include "KWKontrolki/TypyPolBazowe/ObiektTS.h"
#include "KWKontrolki/TypyPolBazowe/PolaCalkowite.h"
#include "KWKontrolki/TypyPolBazowe/PolaDaty.h"
#include "KWKontrolki/TypyPolBazowe/PolaTekstowe.h"
#include "KWKontrolki/TypyPolBazowe/PolaWskaznikowe.h"
#include "KWKontrolki/TypyPolBazowe/PolaZmiennoprzecinkowe.h"
#include "KWKontrolki/TypyPolBazowe/Pole.h"
#include "KWKontrolki/TypyPolBazowe/PoleBoolean.h"
