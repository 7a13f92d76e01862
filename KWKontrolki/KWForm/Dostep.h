// Host services by interface: what a window asks of the program that hosts
// it (configuration objects, a time server, any other service by its IID).
//
// Interfaces are the object model's reference-counted service interfaces
// (IKWInterfejs): QueryInterface gives the implementation of an IID or null.
#pragma once

#include "KWKontrolki/TypyPolBazowe/JadroKlas.h"
#include "platforma/DataCzas.h"

#include <QString>
#include <QUuid>

namespace kw {

class TObiektBazowy;
class TParametryPozycji;

// Supplies interfaces by IID; p_Ident names which instance when there are several.
class IKWDostepBazowy : public IKWInterfejs
{
public:
    static inline const QUuid IID{QStringLiteral("{6B1C5E20-4F3A-4C1D-9E61-2A7D3B8F0C11}")};
    // True when p_Obj was set to the interface p_IID.
    virtual bool DajInterfejs(void*& p_Obj, const QUuid& p_IID, const QString& p_Ident) = 0;

protected:
    ~IKWDostepBazowy() = default;
};

// The host's services: interfaces plus the program's and the user's
// configuration objects (null when the host has none).
class IKWDostep : public IKWDostepBazowy
{
public:
    static inline const QUuid IID{QStringLiteral("{6B1C5E21-4F3A-4C1D-9E61-2A7D3B8F0C11}")};
    virtual TObiektBazowy* DajKonfigProg() = 0;
    virtual TObiektBazowy* DajKonfigUzyt() = 0;

protected:
    ~IKWDostep() = default;
};

// Extended host services of the platform.
class IKWDostepEx : public IKWDostep
{
public:
    static inline const QUuid IID{QStringLiteral("{6B1C5E22-4F3A-4C1D-9E61-2A7D3B8F0C11}")};

protected:
    ~IKWDostepEx() = default;
};

// The host's time server: the current date and time (TDateTime).
class IKWSerwerCzasu : public IKWInterfejs
{
public:
    static inline const QUuid IID{QStringLiteral("{6B1C5E23-4F3A-4C1D-9E61-2A7D3B8F0C11}")};
    virtual TDateTime DajBiezacyCzas() = 0;

protected:
    ~IKWSerwerCzasu() = default;
};

// A control that keeps its own settings in its window's placement entry:
// keys are the prefix (the control's name and ".") followed by its own names.
class IKonfigKontrolki
{
public:
    virtual void WczytajUstawienia(const TParametryPozycji& p_Parametry, const QString& p_Prefiks) = 0;
    virtual void ZapiszUstawienia(TParametryPozycji& p_Parametry, const QString& p_Prefiks) = 0;

protected:
    ~IKonfigKontrolki() = default;
};

} // namespace kw
