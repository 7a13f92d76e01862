// TKWMaskEdit: the kit's edit with an edit mask, the base of the extended
// edit: the common edit behaviour of TKWLiniaEdycji on the masked edit.
#pragma once

#include "KWKontrolki/KWLiniaEdycji.h"
#include "platforma/Vcl/Maska.h"

namespace kw {

class TKWMaskEdit : public TKWLiniaEdycji<TVclMaskEdit>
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

    // True when no position holds a character of its own: an empty text, or
    // with a mask only literals and blanks.
    bool CzyPusto() const;
    bool CzyPustaWartosc() const override { return CzyPusto(); }
};

} // namespace kw
