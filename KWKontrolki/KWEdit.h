// TKWEdit: the kit's one-line edit: the common edit behaviour of
// TKWLiniaEdycji, and a length limit where 0 means none.
#pragma once

#include "KWKontrolki/KWLiniaEdycji.h"

#include <QLineEdit>

namespace kw {

class TKWEdit : public TKWLiniaEdycji<QLineEdit>
{
    Q_OBJECT
    Q_PROPERTY(QWidget* Gora READ Gora WRITE UstawGora)
    Q_PROPERTY(QWidget* Lewo READ Lewo WRITE UstawLewo)
    Q_PROPERTY(QWidget* Prawo READ Prawo WRITE UstawPrawo)
    Q_PROPERTY(QWidget* Dol READ Dol WRITE UstawDol)
    Q_PROPERTY(QWidget* Nastepny READ Nastepny WRITE UstawNastepny)
    Q_PROPERTY(kw::TKWTypyKontrolek::TOpcjaWymagalnosci Wymagalnosc READ Wymagalnosc WRITE UstawWymagalnosc)
    Q_PROPERTY(int FontID READ FontID WRITE UstawFontID)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE UstawMaxLength)

public:
    explicit TKWEdit(QWidget* p_Parent = nullptr);
    ~TKWEdit() override;

    // 0 means no limit.
    int MaxLength() const;
    void UstawMaxLength(int p_MaxLength);
    // MaxLength = |p_IleZnakow|; a positive count also sets the width to
    // p_IleZnakow * 7 + 8.
    void UstawRozmiarPola(int p_IleZnakow);

    bool CzyPusto() const { return text().isEmpty(); }
    bool CzyPustaWartosc() const override { return CzyPusto(); }
};

} // namespace kw
