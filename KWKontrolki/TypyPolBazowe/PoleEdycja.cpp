// Editing a field through the edit function registered for its class.
#include "KWKontrolki/TypyPolBazowe/JadroKlas.h"
#include "KWKontrolki/TypyPolBazowe/KomunikatyModelu.h"
#include "KWKontrolki/TypyPolBazowe/Parametry.h"

namespace kw {

namespace M = KomunikatyModelu;

bool TPole::EdytujDane(TObiektBazowy* p_ParamEdycji, bool p_Podglad)
{
    // The edit function may let go of what it was given: it stays for the call.
    const TPrzytrzymanieParam przytrzymanie(p_ParamEdycji);
    TFunEdycji funkcja;
    if (!JadroKlas().JestFunEdycji(Klasa(), funkcja))
        funkcja = GlobalnaFunEdycji();
    KWAssert(bool(funkcja), QString::fromUtf8(M::BrakFunkcjiEdycji).arg(ClassName()));
    return funkcja(this, p_Podglad, p_ParamEdycji);
}

bool TPole::EdytujDane(TArgumenty p_ParamEdycji, bool p_Podglad)
{
    const TRefParam<TKWParam> param = TKWParam::Create(p_ParamEdycji);
    return EdytujDane(param.get(), p_Podglad);
}

} // namespace kw
