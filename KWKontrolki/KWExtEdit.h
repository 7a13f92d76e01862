// The extended edit: a mask edit with side parts placed on its parent (the
// description label, the comment label, the choice button and the action
// button), driven by its validation object.
//
// The side parts are siblings of the edit, created and freed with the options
// (Opcje) and re-placed whenever the edit's bounds change. The data type of
// the validation object decides the edit's MaxLength, mask and side parts.
// Main thread only.
#pragma once

#include "KWKontrolki/KWExtLabel.h"
#include "KWKontrolki/KWMaskEdit.h"
#include "KWKontrolki/KWWalidacja.h"
#include "platforma/DataCzas.h"

#include <QFlags>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>

namespace kw {

class TExtButton;

// The choice button: two arrow halves, up and down; never takes the focus.
class TExtSpinButton : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Szerokosc = 15;
    static constexpr int Wysokosc = 23;

    explicit TExtSpinButton(QWidget* p_Rodzic = nullptr);

signals:
    void WGore();
    void WDol();

protected:
    void paintEvent(QPaintEvent* p_Zdarzenie) override;
    void mousePressEvent(QMouseEvent* p_Zdarzenie) override;
    void mouseReleaseEvent(QMouseEvent* p_Zdarzenie) override;

private:
    int FWcisniety = 0; // 1 the upper half, -1 the lower one
};

enum TOpcjaKWExtEdit : std::uint8_t
{
    opPrzyciskWyboru = 1,
    opPrzyciskAkcji = 2,
    opOpis = 4,
    opKomentarz = 8,
};
Q_DECLARE_FLAGS(TOpcjeKWExtEdit, TOpcjaKWExtEdit)

enum TPozycjaPrzycisku : std::uint8_t
{
    ppPrawo,
};

class TKWExtEdit : public TKWMaskEdit,
                   public IKontrolkaZWalidacja,
                   public IKontrolkaZOpisem,
                   public IKontrolkaZKomentarzem
{
    Q_OBJECT
    Q_PROPERTY(int Opcje READ OpcjeJakoInt WRITE UstawOpcjeJakoInt)
    Q_PROPERTY(bool KreslZera READ KreslZera WRITE UstawKreslZera)
    Q_PROPERTY(QString TextHint READ TextHint WRITE UstawTextHint)
    Q_PROPERTY(QString Sugestia READ Sugestia WRITE UstawSugestie)
    Q_PROPERTY(bool PoprawneDane READ PoprawneDane)
    Q_PROPERTY(int ExtSzerokosc READ ExtSzerokosc)
    Q_PROPERTY(int ExtWysokosc READ ExtWysokosc)
    Q_PROPERTY(int ExtLeft READ ExtLeft)
    Q_PROPERTY(int ExtTop READ ExtTop)

public:
    static constexpr int DomyslnyFontID = 2;
    static constexpr int DomyslnyOdstep = 4;

    explicit TKWExtEdit(QWidget* p_Rodzic = nullptr);
    ~TKWExtEdit() override;

    // Side parts: setting the options creates or frees them.
    TOpcjeKWExtEdit Opcje() const { return FOpcje; }
    void UstawOpcje(TOpcjeKWExtEdit p_Opcje);
    int OpcjeJakoInt() const { return static_cast<int>(FOpcje.toInt()); }
    void UstawOpcjeJakoInt(int p_Opcje) { UstawOpcje(TOpcjeKWExtEdit::fromInt(p_Opcje)); }

    TWalidacja& OpcjeWalidacji() { return *FWalidacja; }
    const TWalidacja& OpcjeWalidacji() const { return *FWalidacja; }
    TTypDanych TypDanych() const { return FWalidacja->TypDanych(); }

    TExtSpinButton* PrzyciskWyboru() const { return FPrzyciskWyboru; }
    TPozycjaPrzycisku PrzyciskWyboruPozycja() const { return FPrzyciskWyboruPozycja; }
    void UstawPrzyciskWyboruPozycja(TPozycjaPrzycisku p_Pozycja);
    int PrzyciskWyboruOdstep() const { return FPrzyciskWyboruOdstep; }
    void UstawPrzyciskWyboruOdstep(int p_Odstep);

    TExtButton* PrzyciskAkcji() const;
    TPozycjaPrzycisku PrzyciskAkcjiPozycja() const { return FPrzyciskAkcjiPozycja; }
    void UstawPrzyciskAkcjiPozycja(TPozycjaPrzycisku p_Pozycja);
    int PrzyciskAkcjiOdstep() const { return FPrzyciskAkcjiOdstep; }
    void UstawPrzyciskAkcjiOdstep(int p_Odstep);

    TOpisLabel* Opis() const { return FOpis; }
    TOpisPoz OpisPozycja() const { return FOpisPozycja; }
    void UstawOpisPozycja(TOpisPoz p_Pozycja);
    int OpisOdstep() const { return FOpisOdstep; }
    void UstawOpisOdstep(int p_Odstep);
    QString OpisTekst() const;
    void UstawOpisTekst(const QString& p_Tekst);

    TKomentarzLabel* Komentarz() const { return FKomentarz; }
    TKomentarzPoz KomentarzPozycja() const { return FKomentarzPozycja; }
    void UstawKomentarzPozycja(TKomentarzPoz p_Pozycja);
    int KomentarzOdstep() const { return FKomentarzOdstep; }
    void UstawKomentarzOdstep(int p_Odstep);
    QString KomentarzTekst() const;
    void UstawKomentarzTekst(const QString& p_Tekst);

    bool KreslZera() const { return FKreslZera; }
    void UstawKreslZera(bool p_Wartosc);
    // Kept only: the keyboard layout is not switched on this platform.
    bool AutoKlawiatura() const { return FAutoKlawiatura; }
    void UstawAutoKlawiatura(bool p_Wartosc) { FAutoKlawiatura = p_Wartosc; }
    bool AutoWidth() const { return FAutoWidth; }
    void UstawAutoWidth(bool p_Wartosc);
    QString TextHint() const { return FTextHint; }
    void UstawTextHint(const QString& p_Tekst);
    QString Sugestia() const { return FSugestia; }
    void UstawSugestie(const QString& p_Tekst);

    // The last check's result.
    bool PoprawneDane() const { return FPoprawneDane; }
    // The edit together with its side parts, in the parent's coordinates.
    QRect ExtProstokat() const;
    int ExtSzerokosc() const { return ExtProstokat().width(); }
    int ExtWysokosc() const { return ExtProstokat().height(); }
    int ExtLeft() const { return ExtProstokat().left(); }
    int ExtTop() const { return ExtProstokat().top(); }

    // Replaces or extends the check (the field feature of the validation
    // function); an empty one restores the default check.
    TGdySprawdzPoprawnosc GdySprawdzPoprawnosc() const { return FGdySprawdzPoprawnosc; }
    void UstawGdySprawdzPoprawnosc(TGdySprawdzPoprawnosc p_Funkcja);
    // Runs the check now (default, then the replacement when set).
    bool SprawdzPoprawnosc();
    bool DefSprawdzPoprawnosc();

    void WpiszData(TDateTime p_Data);
    void WpiszCzas(TDateTime p_Czas);
    void WpiszDataCzas(TDateTime p_DataCzas);
    void DopiszCzasDoDaty(TDateTime p_Czas);
    void IntUp(int p_OIle = 1);
    void IntDown(int p_OIle = 1);
    void Int64Up();
    void Int64Down();
    // The choice button's actions for the edit's data type.
    void PrzyciskWyboruWGore();
    void PrzyciskWyboruWDol();

    // The description without "&" and without a final ":".
    QString DajTrescEtykiety() const;

    // The action button's click; p_Shift as held with the click.
    void PrzyciskAKClick(bool p_Shift = false);
    void PrzyciskAKMouseEnter();
    void PrzyciskAKMouseLeave();

    // Puts p_Tekst in as a paste would: a text with tabs asks how to treat them.
    void WklejTekst(const QString& p_Tekst);

    // Re-places the side parts (also on every change of the edit's bounds).
    void RozmiescCzesci();

    // IKontrolkaZWalidacja
    QString Tekst() const override;
    void UstawTekstBezZdarzen(const QString& p_Tekst) override;
    void UstawTekst(const QString& p_Tekst) override;
    int SelStart() const override;
    int SelLength() const override;
    bool ReadOnly() const override;
    int MaxLength() const override;
    void UstawMaxLength(int p_MaxLength) override;
    void UstawKolorWartosci(TColor p_Kolor) override;
    void UstawTylkoDuze(bool p_TylkoDuze) override;
    void PoczatekZmianyTypuDanych() override;
    void ZmianaTypuDanych(TTypDanych p_Typ) override;
    void KoniecZmianyTypuDanych() override;
    QWidget* WidgetKontrolki() override { return this; }

    // IKontrolkaZOpisem, IKontrolkaZKomentarzem
    void UstawPozycjeOpisu() override;
    void UstawPozycjeKomentarza() override;

signals:
    void PrzyciskAkcjiKlikniety();

protected:
    bool event(QEvent* p_Zdarzenie) override;
    bool eventFilter(QObject* p_Obiekt, QEvent* p_Zdarzenie) override;
    bool KlawiszWlasny(QKeyEvent* p_Zdarzenie) override;
    void WpiszKlawisz(QKeyEvent* p_Zdarzenie) override;
    void PoUtworzeniuKontrolkiEdycji() override;
    void paintEvent(QPaintEvent* p_Zdarzenie) override;
    void mouseReleaseEvent(QMouseEvent* p_Zdarzenie) override;
    void contextMenuEvent(QContextMenuEvent* p_Zdarzenie) override;
    void moveEvent(QMoveEvent* p_Zdarzenie) override;
    void resizeEvent(QResizeEvent* p_Zdarzenie) override;
    void ZmienionyTekst() override;
    std::unique_ptr<TKWKontrolkaEdycjiEdit> UtworzKontrolkeEdycji() override;

private:
    void UtworzPrzyciskWyboru(bool p_Tworz);
    void UtworzPrzyciskAkcji(bool p_Tworz);
    void UtworzOpis(bool p_Tworz);
    void UtworzKomentarz(bool p_Tworz);
    void UstawPodpowiedzPrzyciskuAkcji();
    void PoZmianieGranic();
    void UstawWidocznoscCzesci();
    void UstawDostepnoscPrzyciskow();
    bool ZSekundami() const;
    void KrokDaty(bool p_WGore);
    void KrokGodziny(bool p_WGore);
    // Replaces the text keeping the caret and the selection.
    void ZastapZachowujacKursor(const QString& p_Tekst);
    void WklejZeSchowka(int p_Tryb);
    void IdzDoNastepnego();

    std::unique_ptr<TWalidacja> FWalidacja;
    TOpcjeKWExtEdit FOpcje;
    QPointer<TExtSpinButton> FPrzyciskWyboru;
    QPointer<QWidget> FPrzyciskAkcji; // a TExtButton
    QPointer<TOpisLabel> FOpis;
    QPointer<TKomentarzLabel> FKomentarz;
    TPozycjaPrzycisku FPrzyciskWyboruPozycja = ppPrawo;
    TPozycjaPrzycisku FPrzyciskAkcjiPozycja = ppPrawo;
    int FPrzyciskWyboruOdstep = DomyslnyOdstep;
    int FPrzyciskAkcjiOdstep = DomyslnyOdstep;
    TOpisPoz FOpisPozycja = TOpisPoz::opLewo;
    TKomentarzPoz FKomentarzPozycja = TKomentarzPoz::kpPrawo;
    int FOpisOdstep = DomyslnyOdstep;
    int FKomentarzOdstep = DomyslnyOdstep;
    bool FKreslZera = false;
    bool FAutoKlawiatura = false;
    bool FAutoWidth = true;
    QString FTextHint;
    QString FSugestia;
    bool FPoprawneDane = true;
    bool FWTrakcieRozmieszczania = false;
    bool FZmianaTypu = false;
    bool FPrzesunietyDlaOpisu = false;
    bool FMenuKontekstowe = false;
    TGdySprawdzPoprawnosc FGdySprawdzPoprawnosc;
};

} // namespace kw

Q_DECLARE_OPERATORS_FOR_FLAGS(kw::TOpcjeKWExtEdit)
