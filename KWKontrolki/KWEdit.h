// TKWEdit: the kit's one-line edit. Adds the neighbour links 1..5 with the
// arrow/Enter navigation, the attached button (Insert clicks it), Ctrl+D for a
// date, requiredness with its colours, FontID and the companion object.
#pragma once

#include "KWKontrolki/KWKontrolkaEdycji.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPointer>

#include <memory>

namespace kw {

class TKWEdit : public QLineEdit,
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
    Q_PROPERTY(int MaxLength READ MaxLength WRITE UstawMaxLength)

public:
    explicit TKWEdit(QWidget* p_Parent = nullptr);
    ~TKWEdit() override;

    QAbstractButton* Przycisk() const { return FPrzycisk; }
    void UstawPrzycisk(QAbstractButton* p_Przycisk) { FPrzycisk = p_Przycisk; }

    // 0 means no limit.
    int MaxLength() const;
    void UstawMaxLength(int p_MaxLength);
    // MaxLength = |p_IleZnakow|; a positive count also sets the width to
    // p_IleZnakow * 7 + 8.
    void UstawRozmiarPola(int p_IleZnakow);

    int FontID() const { return FFontID; }
    void UstawFontID(int p_FontID);

    bool CzyPusto() const { return text().isEmpty(); }

    IKWKontrolkaEdycji* KontrolkaEdycji() override;

    bool CzyPustaWartosc() const override { return CzyPusto(); }
    bool CzyTylkoDoOdczytu() const override { return isReadOnly(); }

    // Character case: upper case only (typed and present text).
    bool TylkoDuze() const { return FTylkoDuze; }
    void UstawTylkoDuze(bool p_TylkoDuze);

    TKWOnKeyDown OnKeyDown;

protected:
    void keyPressEvent(QKeyEvent* p_Zdarzenie) override;
    void changeEvent(QEvent* p_Zdarzenie) override;
    void Wczytano() override;

private:
    void ZmienionyTekst();

    QPointer<QAbstractButton> FPrzycisk;
    std::unique_ptr<TKWKontrolkaEdycjiEdit> FKontrolkaEdycji;
    int FFontID = 0;
    bool FUstawianieFontu = false;
    bool FTylkoDuze = false;
};

} // namespace kw
