// Scoped locks of model objects.
//
// A guard resolves the object's lock once and unlocks exactly that lock, even
// when the object is moved under another parent meanwhile. Two objects are
// locked in address order (once when they share a lock), so two threads that
// copy or compare the same pair in opposite directions cannot deadlock.
#pragma once

#include "KWKontrolki/TypyPolBazowe/ObiektBazowy.h"

namespace kw {

// Locks p_Sekcja for p_Obiekt; a failure becomes KWException
// "<class name> -> <message>".
void ZablokujSekcje(TSekcja& p_Sekcja, const TObiektBazowy& p_Obiekt);

class TBlokada
{
public:
    explicit TBlokada(const TObiektBazowy& p_Obiekt) : FSekcja(p_Obiekt.Sekcja())
    {
        if (FSekcja != nullptr)
            ZablokujSekcje(*FSekcja, p_Obiekt);
    }
    ~TBlokada()
    {
        if (FSekcja != nullptr)
            FSekcja->unlock();
    }
    TBlokada(const TBlokada&) = delete;
    TBlokada& operator=(const TBlokada&) = delete;

private:
    TSekcja* const FSekcja;
};

class TBlokadaDwoch
{
public:
    // p_B may be null.
    TBlokadaDwoch(const TObiektBazowy& p_A, const TObiektBazowy* p_B);
    ~TBlokadaDwoch();
    TBlokadaDwoch(const TBlokadaDwoch&) = delete;
    TBlokadaDwoch& operator=(const TBlokadaDwoch&) = delete;

private:
    TSekcja* FPierwsza = nullptr;
    TSekcja* FDruga = nullptr;
};

} // namespace kw
