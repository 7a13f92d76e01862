// Scope guards: a guard frees the one object it holds when the last copy of
// the guard goes away, on every path out of a routine.
//
//     IAutoFree<> af;
//     TMemoryStream* strumien = af.MemoryStream();
//     IAutoFree<TOpcjeInternetowe> opcje(new TOpcjeInternetowe);
//
// Copies of a guard share it (the handle is reference-counted, the count is
// thread safe); the guarded object is not. A guard guards one object: asking
// it for a second raises KWException "obiekt został już zainicjowany!" (and
// frees the second object, which nobody would free otherwise).
#pragma once

#include "platforma/Kodowanie.h"
#include "platforma/Wyjatki.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace kw {

class KWStringList;
class TMemoryStream;
class TStringStream;

// The shared part of a guard: the one guarded object and how to free it.
class TImplemAutoFree
{
public:
    using TUsun = void (*)(void*);

    TImplemAutoFree() = default;
    ~TImplemAutoFree();
    TImplemAutoFree(const TImplemAutoFree&) = delete;
    TImplemAutoFree& operator=(const TImplemAutoFree&) = delete;

    // Takes the object; raises (after freeing it) when one is guarded already.
    void Ustaw(void* p_Obiekt, TUsun p_Usun);
    void* Obiekt() const { return FObject; }
    // Forgets the object without freeing it.
    void Zapomnij();

private:
    void* FObject = nullptr;
    TUsun FUsun = nullptr;
};

template <class T = void> class IAutoFree;

// The guard of any one object.
template <> class IAutoFree<void>
{
public:
    IAutoFree() : F(std::make_shared<TImplemAutoFree>()) {}

    template <class T> T* Obj(T* p_Obiekt)
    {
        F->Ustaw(p_Obiekt, [](void* p) { delete static_cast<T*>(p); });
        return p_Obiekt;
    }
    template <class T> T* Obj(T*& p_Zmienna, T* p_Obiekt) { return p_Zmienna = Obj(p_Obiekt); }

    // A string list filled from the text (lines split at CR, LF or CRLF).
    KWStringList* StringList(const QString& p_Tekst = {});
    KWStringList* StringList(KWStringList*& p_Lista, const QString& p_Tekst = {});
    TMemoryStream* MemoryStream();
    TMemoryStream* MemoryStream(TMemoryStream*& p_Strumien);
    // Over a Unicode text (system code page) or over a byte string.
    TStringStream* StringStream(const QString& p_Tekst);
    TStringStream* StringStream(TStringStream*& p_Strumien, const QString& p_Tekst);
    TStringStream* StringStream(const QByteArray& p_Bajty);
    TStringStream* StringStream(TStringStream*& p_Strumien, const QByteArray& p_Bajty);
    TEncoding* Encoding(int p_CodePage);
    TEncoding* Encoding(TEncoding*& p_Kodowanie, int p_CodePage);
    TEncoding* Encoding(TEncoding* p_Kodowanie) { return Obj(p_Kodowanie); }

    void* AutoFreeObj() const { return F->Obiekt(); }
    template <class T> T* AutoFreeObj() const { return static_cast<T*>(F->Obiekt()); }
    void ClearAutoFreeObj() { F->Zapomnij(); }

private:
    // Refuses before creating, so a refused request creates nothing.
    void SprawdzWolny() const;

    std::shared_ptr<TImplemAutoFree> F;
};

// The typed guard: holds one T.
template <class T> class IAutoFree
{
public:
    IAutoFree() : F(std::make_shared<TStan>()) {}
    explicit IAutoFree(T* p_Obiekt) : IAutoFree() { Obj(p_Obiekt); }

    T* Obj(T* p_Obiekt)
    {
        F->FObject.Ustaw(p_Obiekt, [](void* p) { delete static_cast<T*>(p); });
        F->FObjectDestroyed = false;
        return p_Obiekt;
    }
    T* Obj() const { return static_cast<T*>(F->FObject.Obiekt()); }
    T* operator->() const { return Obj(); }
    T& operator*() const { return *Obj(); }
    T* AutoFreeObj() const { return Obj(); }

    // Frees the object now; the guard then holds nothing.
    void Zwolnij()
    {
        T* obiekt = Obj();
        F->FObject.Zapomnij();
        delete obiekt;
        F->FObjectDestroyed = true;
    }
    bool ObjectDestroyed() const { return F->FObjectDestroyed; }
    void ClearAutoFreeObj() { F->FObject.Zapomnij(); }

private:
    struct TStan
    {
        TImplemAutoFree FObject;
        bool FObjectDestroyed = false;
    };
    std::shared_ptr<TStan> F;
};

} // namespace kw
