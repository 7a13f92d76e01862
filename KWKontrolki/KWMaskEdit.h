// TKWMaskEdit: the kit's edit with an edit mask, the base of the extended
// edit. Adds what TKWEdit adds: links 1..5 with navigation, the attached
// button, Ctrl+D, requiredness, FontID, the companion object.
#pragma once

#include "KWKontrolki/KWKontrolkaEdycji.h"
#include "platforma/Vcl/Maska.h"

#include <QAbstractButton>
#include <QPointer>

#include <memory>

namespace kw {

class TKWMaskEdit : public TVclMaskEdit,
                    public TLinkiKWKontrolki,
                    public TWymagalnoscKWKontrolki,
                    public IZKontrolkaEdycji
{
    Q_OBJECT
    Q_PROPERTY(QWidget* Gora READ Gora WRITE UstawGora)
    Q_PROPERTY(QWidget* Lewo READ Lewo WRITE UstawLewo)
    Q_PROPERTY(QWidget* Prawo READ Prawo WRITE UstawPrawo)
    Q_PROPERTY(QWidget* Dol READ Dol WRITE UstawDol)
    Q_PROPERTY(QWidget* Nastepny READ Nastepny WRITE UstawNastepny)
    Q_PROPERTY(kw::TKWTypyKontrolek::TOpcjaWymagalnosci Wymagalnosc READ Wymagalnosc WRITE UstawWymagalnosc)
    Q_PROPERTY(int FontID READ FontID WRITE UstawFontID)

public:
    explicit TKWMaskEdit(QWidget* p_Parent = nullptr);
    ~TKWMaskEdit() override;

    QAbstractButton* Przycisk() const { return FPrzycisk; }
    void UstawPrzycisk(QAbstractButton* p_Przycisk) { FPrzycisk = p_Przycisk; }

    int FontID() const { return FFontID; }
    void UstawFontID(int p_FontID);

    // True when no position holds a character of its own: an empty text, or
    // with a mask only literals and blanks.
    bool CzyPusto() const;

    // Created on the first request through UtworzKontrolkeEdycji.
    IKWKontrolkaEdycji* KontrolkaEdycji() override;
    // The companion when it exists already, else nullptr.
    TKWKontrolkaEdycjiEdit* IstniejacaKontrolkaEdycji() const { return FKontrolkaEdycji.get(); }

    bool CzyPustaWartosc() const override { return CzyPusto(); }
    bool CzyTylkoDoOdczytu() const override { return isReadOnly(); }

    // Character case: upper case only (typed and present text).
    bool TylkoDuze() const { return FTylkoDuze; }
    void UstawTylkoDuze(bool p_TylkoDuze);

    TKWOnKeyDown OnKeyDown;

protected:
    // The extended edit gives its own companion class.
    virtual std::unique_ptr<TKWKontrolkaEdycjiEdit> UtworzKontrolkeEdycji();
    // The user's handler, then the navigation keys; the base class gets what
    // is left.
    void keyPressEvent(QKeyEvent* p_Zdarzenie) override;
    void changeEvent(QEvent* p_Zdarzenie) override;
    void Wczytano() override;
    // After each change of the text: requiredness colours, observers.
    virtual void ZmienionyTekst();

private:
    QPointer<QAbstractButton> FPrzycisk;
    std::unique_ptr<TKWKontrolkaEdycjiEdit> FKontrolkaEdycji;
    int FFontID = 0;
    bool FUstawianieFontu = false;
    bool FTylkoDuze = false;
};

} // namespace kw
