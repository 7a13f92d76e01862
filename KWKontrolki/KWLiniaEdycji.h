// TKWLiniaEdycji: what the kit's edit (on QLineEdit) and mask edit (on
// TVclMaskEdit) add to their Qt base alike: the neighbour links with the
// arrow/Enter navigation, the attached button (Insert clicks it), Ctrl+D for
// a date, the user's key handler first, upper case only, FontID,
// requiredness with its colours and the companion object.
//
// A template cannot carry Q_OBJECT: each control declares its published
// properties itself. Instantiated for the two bases only (KWLiniaEdycji.cpp).
#pragma once

#include "KWKontrolki/FontIDKontrolki.h"
#include "KWKontrolki/KWKontrolkaEdycji.h"
#include "platforma/Vcl/Maska.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPointer>

#include <memory>

namespace kw {

template <typename TBaza>
class TKWLiniaEdycji : public TBaza,
                       public TLinkiKWKontrolki,
                       public TWymagalnoscKWKontrolki,
                       public IZKontrolkaEdycji
{
public:
    explicit TKWLiniaEdycji(QWidget* p_Parent);
    ~TKWLiniaEdycji() override;

    QAbstractButton* Przycisk() const { return FPrzycisk; }
    void UstawPrzycisk(QAbstractButton* p_Przycisk) { FPrzycisk = p_Przycisk; }

    int FontID() const { return FFontID.Wartosc(); }
    void UstawFontID(int p_FontID) { FFontID.Ustaw(this, p_FontID); }

    // Created on the first request through UtworzKontrolkeEdycji.
    IKWKontrolkaEdycji* KontrolkaEdycji() override;
    // The companion when it exists already, else nullptr.
    TKWKontrolkaEdycjiEdit* IstniejacaKontrolkaEdycji() const { return FKontrolkaEdycji.get(); }

    bool CzyTylkoDoOdczytu() const override { return this->isReadOnly(); }

    // Character case: upper case only (typed and present text), letter by
    // letter so the length is kept.
    bool TylkoDuze() const { return FTylkoDuze; }
    virtual void UstawTylkoDuze(bool p_TylkoDuze);

    TKWOnKeyDown OnKeyDown;

protected:
    // A derived control may give its own companion class.
    virtual std::unique_ptr<TKWKontrolkaEdycjiEdit> UtworzKontrolkeEdycji();
    // Once the companion exists (KontrolkaEdycji() reaches it from then on).
    virtual void PoUtworzeniuKontrolkiEdycji() {}
    // The user's handler first; then the control's own keys (KlawiszWlasny),
    // the navigation keys, and last what is left goes to WpiszKlawisz.
    void keyPressEvent(QKeyEvent* p_Zdarzenie) override;
    // A derived control's keys, seen before navigation; true: handled.
    virtual bool KlawiszWlasny(QKeyEvent*) { return false; }
    // A key no one took: the Qt base types it.
    virtual void WpiszKlawisz(QKeyEvent* p_Zdarzenie) { TBaza::keyPressEvent(p_Zdarzenie); }
    void changeEvent(QEvent* p_Zdarzenie) override;
    void Wczytano() override;
    // After each change of the text: requiredness colours, observers.
    virtual void ZmienionyTekst();

private:
    void WymusDuzeLitery();

    QPointer<QAbstractButton> FPrzycisk;
    std::unique_ptr<TKWKontrolkaEdycjiEdit> FKontrolkaEdycji;
    TFontIDKontrolki FFontID;
    bool FTylkoDuze = false;
};

extern template class TKWLiniaEdycji<QLineEdit>;
extern template class TKWLiniaEdycji<TVclMaskEdit>;

} // namespace kw
