/*
 * Adds keyboard handling, forced upper case and the lazily made companion object to two Qt line
 * edits through one template. The constructor wires the text signals: a change of text leads to
 * ZmienionyTekst, which recolours the control and tells the companion, while an edit by the user
 * leads to WymusDuzeLitery. Colouring waits during loading and is caught up in Wczytano.
 */
#include "KWKontrolki/KWLiniaEdycji.h"

#include "platforma/TekstyKW.h"
#include "platforma/Vcl/StrazWyjatkow.h"

#include <QKeyEvent>

namespace kw {

template <typename TBaza>
TKWLiniaEdycji<TBaza>::TKWLiniaEdycji(QWidget* p_Parent)
    : TBaza(p_Parent), TLinkiKWKontrolki(this, ksNastepny), TWymagalnoscKWKontrolki(this)
{
    QObject::connect(this, &QLineEdit::textChanged, this,
                     [this] { ChronWywolanie([this] { ZmienionyTekst(); }); });
    // setText does not emit textEdited, so the upper-case rewrite cannot call itself again.
    QObject::connect(this, &QLineEdit::textEdited, this,
                     [this] { ChronWywolanie([this] { WymusDuzeLitery(); }); });
}

template <typename TBaza> TKWLiniaEdycji<TBaza>::~TKWLiniaEdycji() = default;

template <typename TBaza> void TKWLiniaEdycji<TBaza>::UstawTylkoDuze(bool p_TylkoDuze)
{
    FTylkoDuze = p_TylkoDuze;
    if (FTylkoDuze && this->text() != DuzeZnakPoZnaku(this->text()))
        this->setText(DuzeZnakPoZnaku(this->text()));
}

// Typed text keeps the caret where the user left it.
template <typename TBaza> void TKWLiniaEdycji<TBaza>::WymusDuzeLitery()
{
    const QString Duze = DuzeZnakPoZnaku(this->text());
    if (!FTylkoDuze || this->text() == Duze)
        return;
    // setText moves the caret to the end. Typing "b" between "A" and "C" gives "AbC" with the
    // caret at 2; it would jump to 3 without the restore.
    const int Kursor = this->cursorPosition();
    this->setText(Duze);
    this->setCursorPosition(Kursor);
}

template <typename TBaza> IKWKontrolkaEdycji* TKWLiniaEdycji<TBaza>::KontrolkaEdycji()
{
    if (!FKontrolkaEdycji) {
        // Stored before the hook runs, so a hook that calls KontrolkaEdycji() gets this object
        // instead of creating another.
        FKontrolkaEdycji = UtworzKontrolkeEdycji();
        PoUtworzeniuKontrolkiEdycji();
    }
    return FKontrolkaEdycji.get();
}

template <typename TBaza>
std::unique_ptr<TKWKontrolkaEdycjiEdit> TKWLiniaEdycji<TBaza>::UtworzKontrolkeEdycji()
{
    return std::make_unique<TKWKontrolkaEdycjiEdit>(this);
}

template <typename TBaza> void TKWLiniaEdycji<TBaza>::keyPressEvent(QKeyEvent* p_Zdarzenie)
{
    ChronWywolanie([&] {
        if (WywolajOnKeyDown(OnKeyDown, this, p_Zdarzenie))
            return;
        if (KlawiszWlasny(p_Zdarzenie) || KlawiszKontrolkiEdycji(this, p_Zdarzenie, FPrzycisk)) {
            p_Zdarzenie->accept();
            return;
        }
        WpiszKlawisz(p_Zdarzenie);
    });
}

template <typename TBaza> void TKWLiniaEdycji<TBaza>::changeEvent(QEvent* p_Zdarzenie)
{
    TBaza::changeEvent(p_Zdarzenie);
    ChronWywolanie([&] {
        if (FFontID.PoZmianie(this, p_Zdarzenie))
            ZmienionoPalete();
    });
}

template <typename TBaza> void TKWLiniaEdycji<TBaza>::Wczytano()
{
    // The default colours must be remembered before KolorujWgWymagalnosci can change them.
    if (Wymagalnosc() == wBrak)
        ZapamietajDomyslneKolory();
    KolorujWgWymagalnosci();
}

template <typename TBaza> void TKWLiniaEdycji<TBaza>::ZmienionyTekst()
{
    if (!Wczytywanie())
        KolorujWgWymagalnosci();
    if (FKontrolkaEdycji)
        FKontrolkaEdycji->ZmienionoWartosc();
}

// The member bodies are visible only here, so a further base needs its own line here and an extern
// one in the header.
template class TKWLiniaEdycji<QLineEdit>;
template class TKWLiniaEdycji<TVclMaskEdit>;

} // namespace kw
