#include "KWKontrolki/TypyPolBazowe/ElementParam.h"

#include "KWFunkcje/Srodowisko.h"
#include "KWKontrolki/TypyPolBazowe/JadroKlas.h"
#include "KWKontrolki/TypyPolBazowe/KomunikatyModelu.h"
#include "KWKontrolki/TypyPolBazowe/Parametry.h"
#include "platforma/TekstWyjatku.h"

#include <utility>

namespace kw {

namespace M = KomunikatyModelu;

const void* RodzinaKlas() noexcept
{
    static const char rodzina = 0;
    return &rodzina;
}

const void* RodzinaInterfejsow() noexcept
{
    static const char rodzina = 0;
    return &rodzina;
}

TVarRec ArgKlasy(const TKlasa* p_Klasa)
{
    return TVarRec::Class(p_Klasa, RodzinaKlas());
}

TVarRec ArgInterfejsu(IKWInterfejs* p_Interfejs)
{
    return TVarRec::Interface(p_Interfejs, RodzinaInterfejsow());
}

namespace {

// The model's family tag a non-null pointer of kind p_Rodzaj must carry, and
// the type named when it does not.
void SprawdzRodzine(const TVarRec& p_Argument, const QString& p_Gdzie)
{
    const void* rodzina = nullptr;
    const char* typ = nullptr;
    switch (p_Argument.VType()) {
    case vtObject:
        rodzina = RodzinaPol();
        typ = "TObject";
        break;
    case vtClass:
        rodzina = RodzinaKlas();
        typ = "TClass";
        break;
    case vtInterface:
        rodzina = RodzinaInterfejsow();
        typ = "IInterface";
        break;
    default:
        return;
    }
    if (p_Argument.VWskaznik() != nullptr && p_Argument.VRodzina() != rodzina)
        throw KWException(QString::fromUtf8(M::InicjalizacjaZrodloTypu).arg(p_Gdzie, QLatin1String(typ)));
}

} // namespace

TElementParam::TElementParam() noexcept : FWartosc(0), FRodzaj(vtInteger) {}

TElementParam::TElementParam(const TVarRec& p_Argument, const QString& p_Gdzie)
    : FWartosc(p_Argument), FRodzaj(p_Argument.VType())
{
    SprawdzRodzine(p_Argument, p_Gdzie);
    Trzymaj();
}

TElementParam::TElementParam(const Variant& p_Wartosc) : FWartosc(p_Wartosc), FRodzaj(vtVariant) {}

TElementParam TElementParam::NieznanegoRodzaju(std::uint8_t p_Rodzaj)
{
    TElementParam element;
    element.FRodzaj = p_Rodzaj;
    return element;
}

TElementParam::TElementParam(const TElementParam& p_Inny) : FWartosc(p_Inny.FWartosc), FRodzaj(p_Inny.FRodzaj)
{
    Trzymaj();
}

TElementParam::TElementParam(TElementParam&& p_Inny) noexcept
    : FWartosc(std::exchange(p_Inny.FWartosc, TVarRec(0))), FRodzaj(std::exchange(p_Inny.FRodzaj, vtInteger))
{}

TElementParam& TElementParam::operator=(const TElementParam& p_Inny)
{
    if (this != &p_Inny) {
        // Counted before the old value goes, in case both hold the same object.
        p_Inny.Trzymaj();
        Pusc();
        FWartosc = p_Inny.FWartosc;
        FRodzaj = p_Inny.FRodzaj;
    }
    return *this;
}

TElementParam& TElementParam::operator=(TElementParam&& p_Inny) noexcept
{
    if (this != &p_Inny) {
        Pusc();
        FWartosc = std::exchange(p_Inny.FWartosc, TVarRec(0));
        FRodzaj = std::exchange(p_Inny.FRodzaj, vtInteger);
    }
    return *this;
}

TElementParam::~TElementParam()
{
    Pusc();
}

bool TElementParam::JestPusty() const noexcept
{
    return FRodzaj == vtInteger && FWartosc.VType() == vtInteger && FWartosc.VInteger() == 0;
}

TPole* TElementParam::Obiekt() const noexcept
{
    if (FRodzaj != vtObject)
        return nullptr;
    // The array counts and frees what it holds, so it needs the object itself.
    return static_cast<TPole*>(const_cast<void*>(FWartosc.VWskaznik()));
}

TKWParamBazowy* TElementParam::ObiektParam() const noexcept
{
    TPole* obiekt = Obiekt();
    return obiekt != nullptr && obiekt->Jest<TKWParamBazowy>() ? static_cast<TKWParamBazowy*>(obiekt)
                                                               : nullptr;
}

const TKlasa* TElementParam::KlasaElementu() const noexcept
{
    return FRodzaj == vtClass ? static_cast<const TKlasa*>(FWartosc.VWskaznik()) : nullptr;
}

IKWInterfejs* TElementParam::Interfejs() const noexcept
{
    if (FRodzaj != vtInterface)
        return nullptr;
    return static_cast<IKWInterfejs*>(const_cast<void*>(FWartosc.VWskaznik()));
}

void TElementParam::Trzymaj() const noexcept
{
    if (TKWParamBazowy* param = ObiektParam())
        param->_AddRef();
    else if (IKWInterfejs* interfejs = Interfejs())
        interfejs->_AddRef();
}

void TElementParam::Pusc() noexcept
{
    try {
        if (TKWParamBazowy* param = ObiektParam())
            param->_Release();
        else if (IKWInterfejs* interfejs = Interfejs())
            interfejs->_Release();
    } catch (...) {
        // Letting go cannot fail its holder; a broken back-link of the freed
        // object is logged, as for every object freed by an owner.
        WriteErrorLog(TekstBiezacegoWyjatku());
    }
    FWartosc = TVarRec(0);
    FRodzaj = vtInteger;
}

} // namespace kw
