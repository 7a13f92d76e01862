/*
 * Tells whether the masked edit is empty, asking the mask when one is set.
 */
#include "KWKontrolki/KWMaskEdit.h"

namespace kw {

TKWMaskEdit::TKWMaskEdit(QWidget* p_Parent) : TKWLiniaEdycji(p_Parent) {}

TKWMaskEdit::~TKWMaskEdit() = default;

bool TKWMaskEdit::CzyPusto() const
{
    return JestMaska() ? Maska().PustyTekst(text()) : text().isEmpty();
}

} // namespace kw
