// TFontIDKontrolki: the FontID a control remembers. It is the table entry the
// control was given, or, after its font or palette changed from outside, the
// entry that font now matches (0 for none).
#pragma once

class QEvent;
class QWidget;

namespace kw {

class TFontIDKontrolki
{
public:
    int Wartosc() const { return FFontID; }

    // Applies entry 1..12 to the control's font; any other value stores 0 and
    // leaves the font alone.
    void Ustaw(QWidget* p_Kontrolka, int p_FontID);

    // For the control's changeEvent: true on a font or palette change, with
    // the ID recomputed unless Ustaw made the change.
    bool PoZmianie(const QWidget* p_Kontrolka, const QEvent* p_Zdarzenie);

private:
    int FFontID = 0;
    bool FUstawianie = false;
};

} // namespace kw
