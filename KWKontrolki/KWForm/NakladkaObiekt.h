// TNakladkaObiekt: a window seen from the object model. Objects a window
// creates (KWCreateObject) have it as their parent, so they reach the
// window's host services through it.
#pragma once

#include "KWKontrolki/TypyPolBazowe/Obiekt.h"

namespace kw {

class IKWDostep;

class TNakladkaObiekt : public TObiekt
{
    KW_KLASA(TNakladkaObiekt, TObiekt)

public:
    // The wrapped window's host services; fails an assertion when it wraps none.
    IKWDostep* KWDostep() const;
    void UstawKWDostep(IKWDostep* p_Dostep) { FKWDostep = p_Dostep; }
    // The same without the assertion (null when none).
    IKWDostep* UchwytDostep() const { return FKWDostep; }

protected:
    TNakladkaObiekt() = default;

private:
    IKWDostep* FKWDostep = nullptr;
};

} // namespace kw
