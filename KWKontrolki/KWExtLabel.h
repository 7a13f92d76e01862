// The labels placed around the extended edit: TExtLabel (a label with
// FontID), TOpisLabel (the description, left of or above the edit) and
// TKomentarzLabel (the comment, right of or below it), with the placing
// rules. Both labels live on the edit's parent, as siblings of the edit.
#pragma once

#include "KWKontrolki/FontIDKontrolki.h"

#include <QLabel>
#include <QPoint>
#include <QPointer>

namespace kw {

enum class TOpisPoz
{
    opLewo,
    opGora
};

enum class TKomentarzPoz
{
    kpPrawo,
    kpDol
};

// Implemented by an edit that has a description label: re-places it.
class IKontrolkaZOpisem
{
public:
    virtual ~IKontrolkaZOpisem() = default;
    virtual void UstawPozycjeOpisu() = 0;
};

// Implemented by an edit that has a comment label: re-places it.
class IKontrolkaZKomentarzem
{
public:
    virtual ~IKontrolkaZKomentarzem() = default;
    virtual void UstawPozycjeKomentarza() = 0;
};

class TExtLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(int FontID READ FontID WRITE UstawFontID)

public:
    explicit TExtLabel(QWidget* p_Parent = nullptr);

    int FontID() const { return FFontID.Wartosc(); }
    void UstawFontID(int p_FontID);

    // Sets the caption; an autosized label then fits itself to it.
    void UstawTekst(const QString& p_Tekst);

    // Sizes the label to its text (when autosized) and tells the owner.
    bool AutoSize() const { return FAutoSize; }
    void UstawAutoSize(bool p_AutoSize);

protected:
    void changeEvent(QEvent* p_Zdarzenie) override;
    // After the label sized itself to its text.
    virtual void ZmienionyRozmiar() {}
    void DopasujRozmiar();

private:
    TFontIDKontrolki FFontID;
    bool FAutoSize = true;
    bool FDopasowywanie = false;
};

// Name "Opis", caption "Opis:", font entry 1; the edit is its buddy.
class TOpisLabel : public TExtLabel
{
    Q_OBJECT

public:
    // Placed on p_Edit's parent; p_Edit must implement IKontrolkaZOpisem.
    explicit TOpisLabel(QWidget* p_Edit);

    QWidget* Edit() const { return FEdit; }

protected:
    void ZmienionyRozmiar() override;

private:
    QPointer<QWidget> FEdit;
};

// Name "Komentarz", not autosized, word wrap, font entry 3, 15 by 12.
class TKomentarzLabel : public TExtLabel
{
    Q_OBJECT

public:
    explicit TKomentarzLabel(QWidget* p_Edit);

    QWidget* Edit() const { return FEdit; }
    // Draws the text area's frame (dotted grey) and a grey name when empty.
    bool Ramka() const { return FRamka; }
    void UstawRamka(bool p_Ramka);

    // The height of the label's text: its height when autosized, else the
    // text wrapped to its width.
    int WysokoscTekstu() const;

protected:
    void paintEvent(QPaintEvent* p_Zdarzenie) override;

private:
    QPointer<QWidget> FEdit;
    bool FRamka = false;
};

// Where the description label goes. p_ZRamka: the edit has a border.
QPoint PozycjaOpisu(const QRect& p_Edit, bool p_ZRamka, QSize p_Opis, TOpisPoz p_Pozycja, int p_Odstep);
// Where the comment label goes; p_SzerokoscPrzyciskow is the width (with
// gaps) of the visible side buttons.
QPoint PozycjaKomentarza(const QRect& p_Edit, const TKomentarzLabel& p_Komentarz, TKomentarzPoz p_Pozycja,
                         int p_Odstep, int p_SzerokoscPrzyciskow);

} // namespace kw
