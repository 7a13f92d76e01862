#include "KWKontrolki/FontIDKontrolki.h"

#include "KWKontrolki/KWKontrolkaEdycji.h"

#include <QEvent>

namespace kw {

void TFontIDKontrolki::Ustaw(QWidget* p_Kontrolka, int p_FontID)
{
    // The font change arrives while the entry is applied: it is ours.
    FUstawianie = true;
    FFontID = ZastosujFontID(p_Kontrolka, p_FontID);
    FUstawianie = false;
}

bool TFontIDKontrolki::PoZmianie(const QWidget* p_Kontrolka, const QEvent* p_Zdarzenie)
{
    const QEvent::Type Typ = p_Zdarzenie->type();
    if (Typ != QEvent::FontChange && Typ != QEvent::PaletteChange)
        return false;
    if (!FUstawianie)
        FFontID = WyliczFontID(p_Kontrolka);
    return true;
}

} // namespace kw
