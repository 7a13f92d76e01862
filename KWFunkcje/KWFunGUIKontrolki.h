// Helpers on any control of a window: moving the focus along the kit's
// neighbour links, the validity colour, and edit-like access (text,
// selection, read-only, requiredness, parent, font) whatever the control's
// class. Main thread only.
#pragma once

#include "platforma/Vcl/Czcionka.h"
#include "platforma/Vcl/Kolory.h"

#include <QString>

class QWidget;

namespace kw {

// Whether the control can take the focus: enabled, shown within its window
// and accepting focus.
bool CanFocus(const QWidget* p_Kontrolka);

// Moves the focus from p_Kontrolka along link p_Indeks (0 = the control
// itself, 1..5 = Gora, Lewo, Prawo, Dol, Nastepny), passing over controls
// that cannot take the focus and stopping at a cycle. A single step sets the
// target's opposite link back to p_Kontrolka. Answers whether the focus
// could be given.
bool KWIdzDo(QWidget* p_Kontrolka, int p_Indeks);

// Validity colour: applied to the control's font; a read-only edit shows any
// colour but red as green.
void KWUstawKolorWartosci(QWidget* p_Kontrolka, TColor p_Kolor);

// The text of an edit, combo box, button, label, check box, group box; the
// window title of a window.
QString KWText(const QWidget* p_Kontrolka);
void KWSetText(QWidget* p_Kontrolka, const QString& p_Tekst);

// Edits and combo boxes; otherwise KWException
// "KWGetSelStart: błędna klasa <class>" (and KWSetSelStart).
int KWSelStart(const QWidget* p_Kontrolka);
void KWSetSelStart(QWidget* p_Kontrolka, int p_SelStart);
// Edits and editable combo boxes; otherwise "KWGetSelText: błędna klasa ..."
// (and KWSetSelText).
QString KWSelText(const QWidget* p_Kontrolka);
void KWSetSelText(QWidget* p_Kontrolka, const QString& p_Tekst);
// Edits; a combo box answers false; otherwise "KWGetReadonly: błędna klasa ...".
bool KWReadOnly(const QWidget* p_Kontrolka);
void KWSetReadOnly(QWidget* p_Kontrolka, bool p_ReadOnly);

// Requiredness of a control that has it (0 = wBrak otherwise); setting is
// ignored by controls without it.
int KWWymagalnosc(const QWidget* p_Kontrolka);
void KWSetWymagalnosc(QWidget* p_Kontrolka, int p_Wymagalnosc);

QWidget* KWParent(const QWidget* p_Kontrolka);
// Moves the control into p_Rodzic at the same place relative to its window,
// keeping its size and visibility. A missing parent, or a control that is not
// on a window, is an assertion failure.
void KWSetParent(QWidget* p_Kontrolka, QWidget* p_Rodzic);

KWFont KWGetFont(const QWidget* p_Kontrolka);

// The text, or empty when it is only a blank time mask ("__:__", "  :  :  ").
QString GodzinaBezMaski(const QWidget* p_Kontrolka);

// The class name the kit reports ("TKWEdit"; the Qt class for others).
QString NazwaKlasyKontrolki(const QWidget* p_Kontrolka);

} // namespace kw
