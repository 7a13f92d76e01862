// The hint window: a borderless, rounded window coloured by kind, with rich
// text, links, an OK button, a "Nie pokazuj więcej" check box, fades and a time
// limit. Created, shown and closed on the main thread only; requests come
// through PokazPodpowiedz (OknoPokazPodpowiedz.h).
#pragma once

#include "KWKontrolki/KWFormBazowe.h"
#include "KWKontrolki/OknoPokazPodpowiedz/UkladOkna.h"
#include "KWKontrolki/TypyPodpowiedzi.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QPixmap>
#include <QPoint>

class QCheckBox;
class QLabel;
class QMenu;
class QProcess;
class QPushButton;
class QTimer;

namespace kw {

using TBazaOknaPodpowiedzi = TKWFormBazowe;

enum class TStanOknaPodp : std::uint8_t
{
    sopNieustalony,
    sopAktywacja,
    sopWidoczne,
    sopDeaktywacja,
    sopZamkniete
};

inline constexpr int CzasPojawiania = 500;
inline constexpr int CzasZnikania = 1350;
inline constexpr int TaktAnimacji = 50;

class TOknoPodpowiedzi : public TBazaOknaPodpowiedzi
{
    Q_OBJECT

public:
    // The window for a request; nothing is laid out or shown yet.
    explicit TOknoPodpowiedzi(const TDanePodpowiedzi& p_Dane);
    ~TOknoPodpowiedzi() override;

    // Lays out the text and sizes, colours and places the window. Raises on a
    // layout error.
    void RozpakujDane();
    // Shows the window without taking activation, or modally (returns when it
    // has closed; the window is then freed by the caller).
    void PokazNiemodalnie();
    int PokazModalnie();

    // Closes a modeless window at once, without fading.
    void Zamknij();
    // Starts the time limit again (only while fully visible).
    void RestartujLimit();

    // The text as the user reads it.
    QString TrescBezFormatowania() const;
    // "kopiuj do schowka jako tekst" (the raw text with codes when p_Surowy) and
    // "kopiuj do schowka jako obrazek".
    void KopiujJakoTekst(bool p_Surowy);
    void KopiujJakoObrazek();
    // Acts on link p_NrLinku (from 1) as a click on it does.
    void OtworzLink(int p_NrLinku);

    TStanOknaPodp StanOknaPodp() const { return FStanOknaPodp; }
    const QString& Tresc() const { return FTresc; }
    const QString& KodGUID() const { return FKodGUID; }
    int FlagiOkna() const { return FFlagiOkna; }
    int MaxCzas() const { return FMaxCzas; }
    int ModalResult() const { return FModalResult; }
    bool TrwaWysMaila() const { return FTrwaWysMaila; }
    const TUkladOkna& Uklad() const { return FUklad; }
    const std::vector<TElemDispListy>& DispLista() const { return FUklad.Tresc.DispLista; }
    const QStringList& TresciLinkow() const { return FUklad.Tresc.TresciLinkow; }
    QColor KolorOkna() const;
    // Where the pointer is over a link: its number, else 0.
    int LinkWPunkcie(const QPoint& p_Punkt) const;

    // Topmost or not (on X11 changed without re-creating the window).
    void UstawNaWierzchu(bool p_NaWierzchu);
    // The z-order of showing: topmost, and raised above the windows opened
    // since, while the application is active or the window always stays on
    // top; else not topmost.
    void UstawKolejnosc(bool p_AplikacjaAktywna);
    // While a modal window is open: the hint stays usable (Qt would block it
    // as any other window) and moves off the modal window, so that it does
    // not cover its text. Nothing for a modal hint.
    void UstawPrzyOknieModalnym();

    // Every live hint window (main thread).
    static QList<TOknoPodpowiedzi*> Okna();
    // Whether per-window alpha is used for fades (X11 only unless set).
    static bool OknaWarstwowe();
    static void UstawOknaWarstwowe(bool p_Dostepne);

signals:
    // After the window has been closed for good, before it is freed.
    void Zamkniete();

protected:
    bool event(QEvent* p_Zdarzenie) override;
    void paintEvent(QPaintEvent* p_Zdarzenie) override;
    void mouseMoveEvent(QMouseEvent* p_Zdarzenie) override;
    void mousePressEvent(QMouseEvent* p_Zdarzenie) override;
    void mouseReleaseEvent(QMouseEvent* p_Zdarzenie) override;
    void moveEvent(QMoveEvent* p_Zdarzenie) override;
    void showEvent(QShowEvent* p_Zdarzenie) override;
    void closeEvent(QCloseEvent* p_Zdarzenie) override;
    void contextMenuEvent(QContextMenuEvent* p_Zdarzenie) override;
    void keyPressEvent(QKeyEvent* p_Zdarzenie) override;
    bool eventFilter(QObject* p_Obiekt, QEvent* p_Zdarzenie) override;

private:
    void UtworzKontrolki();
    void PrzejdzDoWidocznego();
    void TaktAnimacjiOkna();
    void KoniecLimitu();
    void KliknietoOk();
    void PrzyZamknieciu();
    void Maluj(QPainter& p_Malarz);
    void MalujElement(QPainter& p_Malarz, const TElemDispListy& p_Elem);
    void WyslijMail(const QString& p_Cel);
    void KoniecMaila(int p_Wynik);

    QString FTresc;
    QString FOrygTresc;
    QString FKodGUID;
    int FMaxSzerOkna = -1;
    int FFlagiOkna = 0;
    int FPozX = pozSrodek;
    int FPozY = pozSrodek;
    int FMaxCzas = 0;
    int FRodzajOkna = 0;
    int FModalResult = 0;
    bool FModalna = false;
    bool FKlawiszOk = true;
    bool FTrwaWysMaila = false;
    bool FTrwaWysKom = false;
    bool FZamknieto = false;
    TProcLinkOnClick FProcLinkOnClick;
    TStanOknaPodp FStanOknaPodp = TStanOknaPodp::sopNieustalony;
    TUkladOkna FUklad;
    TDaneStylu FPierwszyStyl;
    QPixmap FObrazek;
    int FAktywnyLink = 0;
    int FKliknietyLink = 0;
    QElapsedTimer FPoczAnimacji;
    int FCzasAnimacji = 0;
    // Dragging by hand where the platform cannot move the window itself.
    bool FPrzeciaganie = false;
    QPoint FPunktChwytu;

    QPushButton* butOk = nullptr;
    QCheckBox* chbNiePokazujWiecej = nullptr;
    QLabel* labNiePokazujWiecej = nullptr;
    QLabel* labTegoKomunikatu = nullptr;
    QTimer* Zegar = nullptr;
    QTimer* FZegarAnimacji = nullptr;
    QMenu* pmMenu = nullptr;
    QProcess* FPoczta = nullptr;
};

} // namespace kw
