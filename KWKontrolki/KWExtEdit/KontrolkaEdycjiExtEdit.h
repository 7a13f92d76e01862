// Internal to KWKontrolki/KWExtEdit: the extended edit's companion object,
// which adds the name, the validation settings and the validation function to
// the edit's field features.
#pragma once

#include "KWKontrolki/KWKontrolkaEdycji.h"

namespace kw {

class TKWExtEdit;

class TKWKontrolkaEdycjiExtEdit : public TKWKontrolkaEdycjiEdit
{
public:
    explicit TKWKontrolkaEdycjiExtEdit(TKWExtEdit* p_Edit);

protected:
    bool UstawCecheKontrolki(const ICechaPola& p_CechaPola) override;

private:
    TKWExtEdit* FExtEdit;
};

} // namespace kw
