// The library's combo box: neighbour links, requiredness, a special item drawn
// in its own colour, a search filter that narrows the list as the user types,
// and size helpers.
//
// Items carry an optional object (a plain pointer the combo box never owns).
// With the search filter active a copy of the full list is kept aside; the
// shown items are a filtered view of it. Main thread only.
#pragma once

#include "KWKontrolki/KWKontrolkaEdycji.h"
#include "platforma/Vcl/Kolory.h"

#include <QComboBox>
#include <QFlags>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

namespace kw {

class TKWComboBox;

// The search filter's rules, apart from the widget.
// Items shown for a typed text: all for an empty text, else those that start
// with it (case ignored) or, with p_WTekscie, contain it.
[[nodiscard]] QList<qsizetype> ZnajdzPasujace(const QStringList& p_Elementy, const QString& p_Tekst,
                                              bool p_WTekscie);
// sofBlockIfNotFound: whether the typed character is rejected, the text after
// typing it being p_NowyTekst. It is let through when some item would match,
// or when the whole text was selected and some item starts with the character.
[[nodiscard]] bool ZablokujZnak(const QStringList& p_Elementy, const QString& p_NowyTekst, QChar p_Znak,
                                bool p_CalyZaznaczony, bool p_WTekscie);

enum TKWShowOnlyFoundOption : std::uint8_t
{
    sofActive = 1,
    sofBlockIfNotFound = 2,
    sofFindInText = 4,
};
Q_DECLARE_FLAGS(TKWShowOnlyFoundOptions, TKWShowOnlyFoundOption)

// The item list of a TKWComboBox: texts with their objects.
class TKWComboBoxStrings
{
public:
    explicit TKWComboBoxStrings(TKWComboBox& p_Combo) : FCombo(p_Combo) {}

    int Count() const;
    QString Strings(int p_Index) const;
    void* Objects(int p_Index) const;
    int Add(const QString& p_Tekst, void* p_Obiekt = nullptr);
    void Insert(int p_Index, const QString& p_Tekst, void* p_Obiekt = nullptr);
    void Delete(int p_Index);
    void Clear();
    int IndexOf(const QString& p_Tekst) const;
    int IndexOfObject(const void* p_Obiekt) const;
    QStringList Teksty() const;
    void UstawTeksty(const QStringList& p_Teksty);

private:
    TKWComboBox& FCombo;
};

class TKWComboBox : public QComboBox,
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

public:
    explicit TKWComboBox(QWidget* p_Rodzic = nullptr);
    ~TKWComboBox() override;

    TKWComboBoxStrings& Items() { return FItems; }
    const TKWComboBoxStrings& Items() const { return FItems; }

    // Created on the first request.
    IKWKontrolkaEdycji* KontrolkaEdycji() override;
    bool CzyPustaWartosc() const override { return CzyPusto(); }
    bool CzyTylkoDoOdczytu() const override { return false; }

    // The user's key handler, called before the kit's own.
    TKWOnKeyDown OnKeyDown;

    int ItemIndex() const { return currentIndex(); }
    // Notifies the companion's observers and recolours a required field.
    void UstawItemIndex(int p_ItemIndex);
    // p_ItemIndex when it is a valid index, else p_Default.
    void UstawItemIndex(int p_ItemIndex, int p_Default);
    // The item with that text, else none.
    void UstawItemIndex(const QString& p_TrescElem);

    int DropDownWidth() const { return FDropDownWidth; }
    void UstawDropDownWidth(int p_Szerokosc);

    int SpecialIndex() const { return FSpecialIndex; }
    void UstawSpecialIndex(int p_Indeks);
    const void* SpecialObject() const { return FSpecialObject; }
    void UstawSpecialObject(const void* p_Obiekt);
    // The item at SpecialIndex or whose object is the special object.
    bool CzySpecjalny(int p_Indeks) const;

    TColor ActualItemClr() const { return FActualItemClr; }
    void UstawActualItemClr(TColor p_Kolor);
    TColor SpecialItemClr() const { return FSpecialItemClr; }
    void UstawSpecialItemClr(TColor p_Kolor);
    TColor OtherItemsClr() const { return FOtherItemsClr; }
    void UstawOtherItemsClr(TColor p_Kolor);
    // The item that was selected when the list opened (-1 while closed).
    int ElementPrzyOtwarciu() const { return FElementPrzyOtwarciu; }

    TKWShowOnlyFoundOptions ShowOnlyFoundOptions() const { return FShowOnlyFoundOptions; }
    void UstawShowOnlyFoundOptions(TKWShowOnlyFoundOptions p_Opcje);
    // The full item list the filter narrows (equal to the items while the
    // filter is inactive).
    QStringList WszystkieElementy() const;

    // Width of a text in the combo box's font (bold when asked).
    int DajTextWidth(const QString& p_Tekst, bool p_Bold = false) const;
    // The widest item plus 8; the special item in bold when asked.
    int DajMaxTextWidth(bool p_UwzglednijBold = false) const;
    void DopasujRozmiar();
    // Items that fit in the larger of the screen space below and above the
    // control, less 20 pixels.
    int DefDropDownCount() const;

    // Text of the editable styles; empty for a drop-down list with no item.
    QString Tekst() const;
    bool CzyPusto() const;

    void showPopup() override;
    void hidePopup() override;

signals:
    void ZmienionoItemIndex(int p_ItemIndex);

protected:
    void keyPressEvent(QKeyEvent* p_Zdarzenie) override;
    bool eventFilter(QObject* p_Obiekt, QEvent* p_Zdarzenie) override;
    void changeEvent(QEvent* p_Zdarzenie) override;
    void Wczytano() override;

private:
    friend class TKWComboBoxStrings;
    struct TElement
    {
        QString Tekst;
        void* Obiekt = nullptr;
    };

    void PodlaczEdycje();
    void ZastosujFiltr(const QString& p_Tekst);
    bool FiltrujZnak(QKeyEvent* p_Zdarzenie);
    void WstawDate();
    void UstawKolory();
    void KopiujPaleteEdycji();
    QList<TElement> ElementyWidoczne() const;
    void OdbudujWidoczne(const QList<TElement>& p_Elementy);
    bool FiltrAktywny() const { return FShowOnlyFoundOptions.testFlag(sofActive); }

    TKWComboBoxStrings FItems;
    std::unique_ptr<TKWKontrolkaEdycjiComboBox> FKontrolkaEdycji;
    int FDropDownWidth = 0;
    int FSpecialIndex = -1;
    const void* FSpecialObject = nullptr;
    TColor FActualItemClr = clDefault;
    TColor FSpecialItemClr = clDefault;
    TColor FOtherItemsClr = clDefault;
    int FElementPrzyOtwarciu = -1;
    TKWShowOnlyFoundOptions FShowOnlyFoundOptions;
    QList<TElement> FWszystkie; // the full list while the filter is active
    bool FFiltrowanie = false;
    bool FKopiowaniePalety = false;
};

} // namespace kw

Q_DECLARE_OPERATORS_FOR_FLAGS(kw::TKWShowOnlyFoundOptions)
