/*
 * Keeps one heap object per shared state and frees it through a stored deleter. The factories of
 * IAutoFree<void> check that the guard is free, create the object and hand it to Obj, which ends
 * in Ustaw; the overloads with a reference parameter also store the pointer there. Ustaw itself
 * refuses a second object too, and Zapomnij gives ownership back to the caller.
 */
#include "KWFunkcje/KWFunAutoFree.h"

#include "KWFunkcje/KWStrumienie.h"
#include "platforma/KWStringList.h"

namespace kw {

namespace {

const QString JuzZainicjowany = QStringLiteral("obiekt został już zainicjowany!");

} // namespace

TImplemAutoFree::~TImplemAutoFree()
{
    if (FObject != nullptr)
        FUsun(FObject);
}

void TImplemAutoFree::Ustaw(void* p_Obiekt, TUsun p_Usun)
{
    if (FObject != nullptr) {
        // The same pointer given twice is not freed here, since the guard still owns it and the
        // destructor would free it again.
        if (p_Obiekt != nullptr && p_Obiekt != FObject)
            p_Usun(p_Obiekt);
        throw KWException(JuzZainicjowany);
    }
    FObject = p_Obiekt;
    FUsun = p_Usun;
}

void TImplemAutoFree::Zapomnij()
{
    FObject = nullptr;
    FUsun = nullptr;
}

void IAutoFree<void>::SprawdzWolny() const
{
    if (F->Obiekt() != nullptr)
        throw KWException(JuzZainicjowany);
}

KWStringList* IAutoFree<void>::StringList(const QString& p_Tekst)
{
    SprawdzWolny();
    return Obj(new KWStringList(p_Tekst));
}

KWStringList* IAutoFree<void>::StringList(KWStringList*& p_Lista, const QString& p_Tekst)
{
    // The assignment comes after the call, so a refusal leaves p_Lista as it was.
    return p_Lista = StringList(p_Tekst);
}

TMemoryStream* IAutoFree<void>::MemoryStream()
{
    SprawdzWolny();
    return Obj(new TMemoryStream);
}

TMemoryStream* IAutoFree<void>::MemoryStream(TMemoryStream*& p_Strumien)
{
    return p_Strumien = MemoryStream();
}

TStringStream* IAutoFree<void>::StringStream(const QString& p_Tekst)
{
    SprawdzWolny();
    return Obj(new TStringStream(p_Tekst));
}

TStringStream* IAutoFree<void>::StringStream(TStringStream*& p_Strumien, const QString& p_Tekst)
{
    return p_Strumien = StringStream(p_Tekst);
}

TStringStream* IAutoFree<void>::StringStream(const QByteArray& p_Bajty)
{
    SprawdzWolny();
    return Obj(new TStringStream(p_Bajty));
}

TStringStream* IAutoFree<void>::StringStream(TStringStream*& p_Strumien, const QByteArray& p_Bajty)
{
    return p_Strumien = StringStream(p_Bajty);
}

TEncoding* IAutoFree<void>::Encoding(int p_CodePage)
{
    SprawdzWolny();
    return Obj(new TEncoding(p_CodePage));
}

TEncoding* IAutoFree<void>::Encoding(TEncoding*& p_Kodowanie, int p_CodePage)
{
    return p_Kodowanie = Encoding(p_CodePage);
}

} // namespace kw
