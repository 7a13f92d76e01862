#include "KWKontrolki/KWEdit.h"

#include <cstdlib>

namespace kw {

// Qt's own "no limit": setMaxLength(0) would forbid all text.
static constexpr int BezLimitu = 32767;

TKWEdit::TKWEdit(QWidget* p_Parent) : TKWLiniaEdycji(p_Parent)
{
    setMaxLength(BezLimitu);
}

TKWEdit::~TKWEdit() = default;

int TKWEdit::MaxLength() const
{
    return maxLength() >= BezLimitu ? 0 : maxLength();
}

void TKWEdit::UstawMaxLength(int p_MaxLength)
{
    setMaxLength(p_MaxLength <= 0 ? BezLimitu : p_MaxLength);
}

void TKWEdit::UstawRozmiarPola(int p_IleZnakow)
{
    // For example, 10 gives a limit of 10 and a width of 78, -10 the same limit with the width
    // untouched, and 0 no limit.
    UstawMaxLength(std::abs(p_IleZnakow));
    if (p_IleZnakow > 0)
        resize(p_IleZnakow * 7 + 8, height());
}

} // namespace kw
