// The extended edit's value actions: the choice button's steps, writing dates
// and times, the action button.
#include "KWKontrolki/KWExtEdit.h"

#include "KWFunkcje/KWFunGUIKontrolki.h"
#include "KWKontrolki/KWExtButton.h"
#include "KWKontrolki/KWExtEdit/KontrolkaEdycjiExtEdit.h"
#include "KWKontrolki/KWExtEdit/KrokWartosci.h"
#include "KWKontrolki/KWExtEdit/WpisywanieCzasu.h"
#include "KWKontrolki/Kalendarz.h"
#include "KWKontrolki/OknoEdycjiGodzMin.h"
#include "platforma/OdczytDaty.h"
#include "platforma/Vcl/StrazWyjatkow.h"

namespace kw {

// The companion keeps a plain pointer back to this edit, so it must not be used once the edit is
// gone.
std::unique_ptr<TKWKontrolkaEdycjiEdit> TKWExtEdit::UtworzKontrolkeEdycji()
{
    return std::make_unique<TKWKontrolkaEdycjiExtEdit>(this);
}

// --- writing values ----------------------------------------------------------------------------

bool TKWExtEdit::ZSekundami() const
{
    // The mask "!90:00:00;1;" gives colon, colon, semicolon, so seconds are written; "!90:00;1;"
    // gives a colon and then a semicolon, so they are not.
    return MaskaZSekundami(EditMask());
}

void TKWExtEdit::WpiszData(TDateTime p_Data)
{
    UstawText(TekstDaty(p_Data));
}

void TKWExtEdit::WpiszCzas(TDateTime p_Czas)
{
    UstawText(TekstCzasu(p_Czas, ZSekundami()));
}

void TKWExtEdit::WpiszDataCzas(TDateTime p_DataCzas)
{
    UstawText(TekstDatyCzasu(p_DataCzas, ZSekundami()));
}

void TKWExtEdit::DopiszCzasDoDaty(TDateTime p_Czas)
{
    UstawText(TekstZDopisanymCzasem(Text(), p_Czas, ZSekundami()));
}

// --- choice button -----------------------------------------------------------------------------

void TKWExtEdit::IntUp(int p_OIle)
{
    const TWalidacja& w = *FWalidacja;
    // An empty edit starts from the lower bound: with a minimum of 5 the first click gives "5",
    // the next "6". At the maximum the clamped result equals the old number, so nothing is
    // written.
    if (const auto nowy =
            KrokInt(Text(), p_OIle, w.MinWartosc(), [&w](std::int64_t v) { return w.PoprawWgMinMax(v); }))
        UstawText(*nowy);
}

void TKWExtEdit::IntDown(int p_OIle)
{
    const TWalidacja& w = *FWalidacja;
    // An empty edit starts from the upper bound here. The step is widened before the minus, since
    // negating the smallest int would overflow.
    if (const auto nowy = KrokInt(Text(), -std::int64_t{p_OIle}, w.MaxWartosc(),
                                  [&w](std::int64_t v) { return w.PoprawWgMinMax(v); }))
        UstawText(*nowy);
}

void TKWExtEdit::Int64Up()
{
    // The minimum and maximum are not consulted here, unlike in the 32-bit steps.
    if (const auto nowy = KrokInt64(Text(), true, FWalidacja->UjemneTez()))
        UstawText(*nowy);
}

void TKWExtEdit::Int64Down()
{
    if (const auto nowy = KrokInt64(Text(), false, FWalidacja->UjemneTez()))
        UstawText(*nowy);
}

void TKWExtEdit::ZastapZachowujacKursor(const QString& p_Tekst)
{
    // Caret and selection are read before the text is set, because setting it resets both. They
    // return by index, so the new text must keep the old layout.
    const int kursor = cursorPosition();
    const bool zaznaczenie = hasSelectedText();
    const int poczatek = selectionStart();
    const int dlugosc = static_cast<int>(selectedText().size());
    UstawText(p_Tekst);
    // A negative length selects backwards and leaves the caret at the left end: characters 5 to 7
    // with the caret at 5 come back as setSelection(7, -2).
    if (zaznaczenie) {
        // Keep the caret at the end it was on.
        if (kursor == poczatek)
            setSelection(poczatek + dlugosc, -dlugosc);
        else
            setSelection(poczatek, dlugosc);
    } else {
        setCursorPosition(kursor);
    }
}

void TKWExtEdit::KrokDaty(bool p_WGore)
{
    // Without focus the caret may stand anywhere, so it is put at the end of the ten characters of
    // yyyy-mm-dd to make the step act on the date.
    if (!hasFocus())
        setCursorPosition(10);
    if (const auto nowy = KrokCzesciDaty(EditText(), cursorPosition(), p_WGore))
        ZastapZachowujacKursor(*nowy);
}

void TKWExtEdit::KrokGodziny(bool p_WGore)
{
    if (const auto nowy = KrokCzesciGodziny(EditText(), cursorPosition(), p_WGore))
        ZastapZachowujacKursor(*nowy);
}

void TKWExtEdit::PrzyciskWyboruWGore()
{
    if (isReadOnly())
        return;
    switch (TypDanych()) {
    case tdInt:
    case tdNumerBDO:
        IntUp(1);
        break;
    case tdInt64:
        Int64Up();
        break;
    case tdData:
    case tdDataCzas:
        KrokDaty(true);
        break;
    case tdGodzina:
        KrokGodziny(true);
        break;
    default:
        break;
    }
}

void TKWExtEdit::PrzyciskWyboruWDol()
{
    if (isReadOnly())
        return;
    switch (TypDanych()) {
    case tdInt:
    case tdNumerBDO:
        IntDown(1);
        break;
    case tdInt64:
        Int64Down();
        break;
    case tdData:
    case tdDataCzas:
        KrokDaty(false);
        break;
    case tdGodzina:
        KrokGodziny(false);
        break;
    default:
        break;
    }
}

// --- action button -----------------------------------------------------------------------------

void TKWExtEdit::IdzDoNastepnego()
{
    KWIdzDo(this, ksNastepny);
}

void TKWExtEdit::PrzyciskAKClick(bool p_Shift)
{
    if (isReadOnly())
        return;
    // Emitted for every data type and before the edit's own action, so a directly connected slot
    // still sees the old value.
    emit PrzyciskAkcjiKlikniety();
    switch (TypDanych()) {
    case tdData:
        // Shift writes today's date at once and the focus stays; a date accepted in the dialog
        // moves on to the next control.
        if (p_Shift) {
            WpiszData(Date());
        } else {
            QString tekst = Text();
            if (WybierzDateTekstu(tekst)) {
                UstawText(tekst);
                IdzDoNastepnego();
            }
        }
        break;
    case tdGodzina:
        if (CzyPusto()) {
            WpiszCzas(Time());
        } else {
            TDateTime czas = 0;
            // maWartosc starts as whether the text parses as a time. After an accepted dialog,
            // true writes the time and false clears the edit; a cancelled dialog leaves the text
            // alone.
            bool maWartosc = TryStrToTime(Text(), czas, FormatSettings());
            if (WybierzGodzine(czas, maWartosc)) {
                if (maWartosc)
                    WpiszCzas(czas);
                else
                    UstawText(QString());
            }
        }
        break;
    case tdKatalog:
        FWalidacja->PobierzKatalog();
        break;
    case tdDataCzas:
        // Shift skips the dialog: an empty edit gets the current date and time, while "2024-05-17
        // 08:30:00" at 14:05:00 keeps its date and becomes "2024-05-17 14:05:00".
        if (!p_Shift) {
            QString tekst = Text();
            if (WybierzDateCzasTekstu(tekst)) {
                UstawText(tekst);
                IdzDoNastepnego();
            }
        } else if (CzyPusto()) {
            WpiszDataCzas(Now());
        } else {
            DopiszCzasDoDaty(Time());
        }
        break;
    default:
        break;
    }
}

void TKWExtEdit::PrzyciskAKMouseEnter()
{
    if (FPrzyciskAkcji)
        FPrzyciskAkcji->setCursor(Qt::PointingHandCursor);
}

void TKWExtEdit::PrzyciskAKMouseLeave()
{
    if (FPrzyciskAkcji)
        FPrzyciskAkcji->unsetCursor();
}

} // namespace kw
