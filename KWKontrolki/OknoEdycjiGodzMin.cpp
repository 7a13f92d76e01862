/*
 * Runs a modal window that picks an hour and a minute from two grids of toggle buttons and hands
 * them back as a time of day. WybierzGodzine loads the caller's value through RozpakujDane, runs
 * the window, and reads the choice with SpakujDane if it ended with mrOk. User clicks and loaded
 * values both pass through KliknietoPrzycisk, which keeps one selected button per group and may
 * press OK itself. Layout follows from the width: DopasujWysokosc computes the sizes, fixes the
 * height and places the controls, while FUkladanie blocks re-entry. Two process-wide flags carry
 * the view and the closing option from one window to the next.
 */
#include "KWKontrolki/OknoEdycjiGodzMin.h"

#include "KWFunkcje/KWFunGUI.h"
#include "KWKontrolki/KWBitBtn.h"
#include "KWKontrolki/KWButton.h"
#include "KWKontrolki/KWCheckBox.h"
#include "KWKontrolki/KWNaglowek.h"
#include "KWKontrolki/KWUnicodeCtrls.h"
#include "platforma/Vcl/Czcionka.h"
#include "platforma/Vcl/Geometria.h"
#include "platforma/Vcl/KlawiszeDialogu.h"
#include "platforma/Vcl/Przyciski.h"
#include "platforma/Vcl/StrazWyjatkow.h"
#include "platforma/Wyjatki.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace kw {

namespace {

// True while all 60 minutes are shown, false when just the multiples of five are. Shared by
// successive windows, so a new one opens in the view last used.
bool GPelnyWidok = false;
// The last state of the closing check box: written by done(), copied into the box by showEvent().
bool GZamykaPoWyborze = false;

// Buttons stay at the right edge by this distance from their left side.
constexpr int OdPrawejKrawedzi = 530 - 442;

KWFont CzcionkaTahoma8()
{
    return CzcionkaVcl(QStringLiteral("Tahoma"), -11, clBtnText, 0);
}

template <class T = TKWButton>
T* UtworzPrzycisk(QWidget* p_Rodzic, const char* p_Nazwa, const QString& p_Tekst, const QRect& p_Miejsce)
{
    auto* przycisk = new T(p_Tekst, p_Rodzic);
    przycisk->setObjectName(QLatin1String(p_Nazwa));
    przycisk->setGeometry(p_Miejsce);
    UstawCzcionke(przycisk, CzcionkaTahoma8());
    return przycisk;
}

TKWLabel* UtworzEtykiete(QWidget* p_Rodzic, const char* p_Nazwa, const QString& p_Tekst,
                         const QRect& p_Miejsce, const KWFont& p_Czcionka)
{
    auto* etykieta = new TKWLabel(p_Tekst, p_Rodzic);
    etykieta->setObjectName(QLatin1String(p_Nazwa));
    etykieta->setTextFormat(Qt::PlainText);
    etykieta->setAttribute(Qt::WA_TranslucentBackground);
    UstawCzcionke(etykieta, p_Czcionka);
    etykieta->setGeometry(p_Miejsce);
    return etykieta;
}

QString DwieCyfry(int p_Liczba)
{
    return QString::asprintf("%02d", p_Liczba);
}

} // namespace

// A grid unit is one twelfth of the width left beside the OK button; about 10/12 of it is the
// button and the rest the gap. Width 530 with Lewo 18 and an OK button of 75 gives 419 / 12 = 34,
// so Rozm is 28 and Odstep 6. The heights repeat the vertical steps of Rozmiesc, so the two must
// change together: with GoraGodzin 46 and both labels 13 high, RozmBezMinut is 46 + 13 + 13 + 42 +
// 84 + 18 = 216 and PelnyRozmiar is 216 + 30 + 112 = 358.
TRozmiaryEdycjiGodzMin ObliczRozmiaryEdycjiGodzMin(int p_SzerokoscKlienta, const TUkladEdycjiGodzMin& p_Uklad)
{
    TRozmiaryEdycjiGodzMin r;
    const int jednostka = (p_SzerokoscKlienta - 2 * p_Uklad.Lewo - p_Uklad.SzerPrzyciskuOk) / 12;
    // A window too narrow for the grid makes the unit negative; both sizes then stop at 0.
    r.Rozm = std::max(jednostka * 10 / 12, 0);
    r.Odstep = std::max(jednostka - r.Rozm, 0);
    const int s = r.Rozm;
    const int g = r.Odstep;
    r.RozmBezMinut =
        p_Uklad.GoraGodzin + p_Uklad.WysEtykietyGodz + p_Uklad.WysEtykietyMin + 7 * g + 3 * s + p_Uklad.Lewo;
    r.PelnyRozmiar = r.RozmBezMinut + 5 * g + 4 * s;
    return r;
}

// False means the value has no usable time, and callers treat it like an absent one. Values
// rejected by the range test leave p_Godz and p_Min as they were.
bool RozlozGodzMin(TDateTime p_Wartosc, int& p_Godz, int& p_Min)
{
    // NaN would pass both range comparisons, since each is false for it, hence the separate
    // finiteness test.
    if (!std::isfinite(p_Wartosc) || p_Wartosc < MinDateTime || p_Wartosc > MaxDateTime)
        return false;
    try {
        int sek = 0, msek = 0;
        DecodeTime(p_Wartosc, p_Godz, p_Min, sek, msek);
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

bool PelnyWidokEdycjiGodzMin()
{
    return GPelnyWidok;
}

bool ZamykaniePoWyborzeMinuty()
{
    return GZamykaPoWyborze;
}

void ZerujStanEdycjiGodzMin()
{
    GPelnyWidok = false;
    GZamykaPoWyborze = false;
}

TfrmEdycjaGodzMin::TfrmEdycjaGodzMin(QWidget* p_Owner) : TKWForm(p_Owner)
{
    setObjectName(QStringLiteral("frmEdycjaGodzMin"));
    UtworzKontrolki();
}

void TfrmEdycjaGodzMin::UtworzKontrolki()
{
    // Held until all controls exist: a resize handled earlier would reach PrzeliczRozmiary, which
    // reads labels and buttons that are still null.
    FUkladanie = true;
    setWindowTitle(QStringLiteral("Edycja godziny"));
    UstawBorderStyle(TFormBorderStyle::bsSizeable);
    UstawBorderIcons(TBorderIcons(TBorderIcon::biSystemMenu) | TBorderIcon::biMaximize);
    UstawCzcionke(this, CzcionkaVcl(QStringLiteral("Arial"), -14, clWindowText, 0));

    auto* naglowek = new TKWNaglowek(this);
    naglowek->setObjectName(QStringLiteral("Naglowek"));
    naglowek->UstawCaption(QStringLiteral("Wybierz godzinę: "));
    UstawWyrownanie(naglowek, TAlign::alTop);
    Naglowek = naglowek;

    const KWFont etykieta = CzcionkaVcl(QStringLiteral("Tahoma"), -11, clNavy, fsBold);
    labGodziny =
        UtworzEtykiete(this, "labGodziny", QStringLiteral("Godziny:"), QRect(18, 46, 52, 13), etykieta);
    labMinuty =
        UtworzEtykiete(this, "labMinuty", QStringLiteral("Minuty:"), QRect(18, 149, 45, 13), etykieta);
    // The shadow is created before labGodzina and one pixel right and down of it. Siblings created
    // later are drawn on top, so the order keeps the yellow text over the black, and both over the
    // header.
    labGodzCien = UtworzEtykiete(this, "labGodzCien", QString(), QRect(217, 4, 90, 34),
                                 CzcionkaVcl(QStringLiteral("Arial"), -29, clBlack, fsBold | fsItalic));
    labGodzina = UtworzEtykiete(this, "labGodzina", QString(), QRect(216, 3, 90, 34),
                                CzcionkaVcl(QStringLiteral("Arial"), -29, clYellow, fsBold | fsItalic));

    auto* ok = UtworzPrzycisk(this, "butOk", QStringLiteral("&OK"), QRect(442, 51, 75, 25));
    auto* anuluj = UtworzPrzycisk(this, "butAnuluj", QStringLiteral("Anuluj"), QRect(442, 82, 75, 25));
    anuluj->UstawModalResult(mrCancel);
    auto* biezaca = UtworzPrzycisk(this, "butBiezaca", QStringLiteral("&Bieżąca"), QRect(442, 113, 75, 25));
    auto* zeruj = UtworzPrzycisk(this, "butZeruj", QStringLiteral("&Zeruj"), QRect(442, 144, 75, 25));
    auto* wiecej =
        UtworzPrzycisk<TKWBitBtn>(this, "butWiecej", QStringLiteral("W&ięcej"), QRect(442, 175, 75, 25));
    // Shares its place with butWiecej; UstawWidok shows one of the two at a time.
    auto* mniej =
        UtworzPrzycisk<TKWBitBtn>(this, "butMniej", QStringLiteral("Mn&iej"), QRect(442, 175, 75, 25));
    wiecej->UstawGlyph(style()->standardPixmap(QStyle::SP_ArrowDown));
    mniej->UstawGlyph(style()->standardPixmap(QStyle::SP_ArrowUp));
    wiecej->UstawLayout(TButtonLayout::blGlyphRight);
    mniej->UstawLayout(TButtonLayout::blGlyphRight);

    auto* zamyka = new TKWCheckBox(
        QStringLiteral("z&amknij okno po wyborze minuty lub kliknięciu \"Bieżąca\", \"Zeruj\" "), this);
    zamyka->setObjectName(QStringLiteral("chbWyborMinutyZamyka"));
    zamyka->setGeometry(67, 148, 326, 17);
    UstawCzcionke(zamyka, CzcionkaVcl(QStringLiteral("Tahoma"), -11, clWindowText, 0));

    // Neighbour links, as designed (not mirrored while building).
    const std::initializer_list<TKWButton*> przyciski = {ok, anuluj, biezaca, zeruj, wiecej, mniej};
    for (TKWButton* przycisk : przyciski)
        przycisk->RozpocznijWczytywanie();
    zamyka->RozpocznijWczytywanie();
    ok->UstawDol(anuluj);
    anuluj->UstawGora(ok);
    anuluj->UstawDol(biezaca);
    biezaca->UstawGora(anuluj);
    biezaca->UstawDol(zeruj);
    zeruj->UstawGora(biezaca);
    // Both butWiecej and butMniej link up to butZeruj, but its single downward link goes to
    // butWiecej.
    zeruj->UstawDol(wiecej);
    wiecej->UstawGora(zeruj);
    mniej->UstawGora(zeruj);
    for (TKWButton* przycisk : przyciski) {
        przycisk->UstawLewo(zamyka);
        przycisk->ZakonczWczytywanie();
    }
    zamyka->UstawPrawo(ok);
    zamyka->ZakonczWczytywanie();

    butOk = ok;
    butAnuluj = anuluj;
    butBiezaca = biezaca;
    butZeruj = zeruj;
    butWiecej = wiecej;
    butMniej = mniej;
    chbWyborMinutyZamyka = zamyka;

    for (int i = 0; i < 24; ++i) {
        auto* przycisk = new QToolButton(this);
        przycisk->setObjectName(QStringLiteral("sbtGodz") + DwieCyfry(i));
        przycisk->setText(DwieCyfry(i));
        // The number SpakujDane reads back; the button's text serves the display.
        przycisk->setProperty("Tag", i);
        // A checkable button toggles before clicked is emitted, so KliknietoPrzycisk sees the new
        // state. The buttons are not exclusive among themselves, which lets a second click clear
        // the choice.
        przycisk->setCheckable(true);
        // Clicking in the grid leaves the keyboard focus where it was.
        przycisk->setFocusPolicy(Qt::NoFocus);
        connect(przycisk, &QToolButton::clicked, this,
                [this, przycisk] { ChronWywolanie([&] { KliknietoPrzycisk(przycisk, true); }); });
        FPrzyciskiGodz[static_cast<std::size_t>(i)] = przycisk;
    }
    for (int i = 0; i < 60; ++i) {
        auto* przycisk = new QToolButton(this);
        przycisk->setObjectName(QStringLiteral("sbtMin") + DwieCyfry(i));
        przycisk->setText(DwieCyfry(i));
        przycisk->setProperty("Tag", i);
        przycisk->setCheckable(true);
        przycisk->setFocusPolicy(Qt::NoFocus);
        connect(przycisk, &QToolButton::clicked, this,
                [this, przycisk] { ChronWywolanie([&] { KliknietoPrzycisk(przycisk, false); }); });
        FPrzyciskiMin[static_cast<std::size_t>(i)] = przycisk;
    }

    connect(butOk, &QPushButton::clicked, this, [this] { ChronWywolanie([&] { Ok(); }); });
    connect(butBiezaca, &QPushButton::clicked, this, [this] { ChronWywolanie([&] { Biezaca(); }); });
    connect(butZeruj, &QPushButton::clicked, this, [this] { ChronWywolanie([&] { Zeruj(); }); });
    connect(butWiecej, &QPushButton::clicked, this,
            [this] { ChronWywolanie([&] { UstawWidok(!GPelnyWidok); }); });
    connect(butMniej, &QPushButton::clicked, this,
            [this] { ChronWywolanie([&] { UstawWidok(!GPelnyWidok); }); });

    // Limits of the window with its frame.
    UstawConstraints({500, 243, 750, 0});
    resize(530, 219);
    FUkladanie = false;
    // The first layout pass; it places every hour and minute button, so it has to come after both
    // loops.
    UstawWidok(GPelnyWidok);
    OdswiezWyswietlanie();
}

void TfrmEdycjaGodzMin::PrzeliczRozmiary(int p_Szerokosc)
{
    TUkladEdycjiGodzMin uklad;
    uklad.Lewo = labGodziny->x();
    uklad.GoraGodzin = labGodziny->y();
    uklad.WysEtykietyGodz = labGodziny->height();
    uklad.WysEtykietyMin = labMinuty->height();
    uklad.SzerPrzyciskuOk = butOk->width();
    const TRozmiaryEdycjiGodzMin r = ObliczRozmiaryEdycjiGodzMin(p_Szerokosc, uklad);
    FRozm = r.Rozm;
    FOdstep = r.Odstep;
    FRozmBezMinut = r.RozmBezMinut;
    FPelnyRozmiar = r.PelnyRozmiar;
}

// Uses the sizes stored by PrzeliczRozmiary, so that must run first for the current width.
// Positions depend on the width and not on the height, which is why one pass is enough after the
// height is fixed.
void TfrmEdycjaGodzMin::Rozmiesc()
{
    const int l = labGodziny->x();
    const int s = FRozm;
    const int g = FOdstep;
    const int krok = s + g;

    const int y = labGodziny->y() + labGodziny->height() + 2 * g;
    // Two rows of twelve: hour 13 lands in column 1 of row 1.
    for (int i = 0; i < 24; ++i)
        FPrzyciskiGodz[static_cast<std::size_t>(i)]->setGeometry(l + (i % 12) * krok, y + (i / 12) * krok, s,
                                                                 s);

    labMinuty->move(labMinuty->x(), y + krok + s + 2 * g);
    // The caption is wider here than in the design's font: the box takes what
    // it needs, short of the buttons.
    const int szerokoscPola = std::min(std::max(326, chbWyborMinutyZamyka->sizeHint().width()),
                                       width() - OdPrawejKrawedzi - 4 - chbWyborMinutyZamyka->x());
    chbWyborMinutyZamyka->setGeometry(chbWyborMinutyZamyka->x(), labMinuty->y() - 2, szerokoscPola, 17);

    int gora = labMinuty->y() + labMinuty->height() + 2 * g;
    // Minutes run down the columns: row r, column k holds r + 5 * k, so row 2, column 3 is minute
    // 17. Row 0 is therefore 00, 05 to 55, the part that stays visible in the short view.
    for (int r = 0; r < 5; ++r) {
        for (int k = 0; k < 12; ++k) {
            QToolButton* przycisk = FPrzyciskiMin[static_cast<std::size_t>(r + 5 * k)];
            przycisk->setGeometry(l + k * krok, gora, s, s);
            przycisk->setVisible(r == 0 || GPelnyWidok);
        }
        // The first row is set off from the other four by a double gap, which the 5 * g in
        // PelnyRozmiar accounts for.
        gora += r == 0 ? s + 2 * g : krok;
    }

    // The text is half a button high, at most 17 pixels: buttons of 28 give 14. A size of 0 is
    // skipped because QFont accepts only positive pixel sizes.
    const int f = std::min(s / 2, 17);
    if (f > 0 && WysokoscVcl(font()) != -f) {
        QFont czcionka = font();
        czcionka.setPixelSize(f);
        setFont(czcionka);
        // Selected buttons carry a font of their own for the bold weight, so it is set again after
        // the window's font changes.
        for (QToolButton* wybrany : {FWybranaGodz, FWybranaMin})
            if (wybrany != nullptr)
                Zaznacz(wybrany, true);
    }

    const int x = width() - OdPrawejKrawedzi;
    const QToolButton* minuta0 = FPrzyciskiMin[0];
    // The bottom edge lines up with the bottom of the first minute row.
    butWiecej->move(x, minuta0->y() + minuta0->height() - butWiecej->height());
    butMniej->move(x, butWiecej->y());
    // Spreads the space between butOk and butWiecej, less four button heights, over four gaps of
    // at most 6. With butOk at 51, butWiecej at 173 and heights of 25 that is (173 - 51 - 100) / 4
    // = 5.
    const int d = std::min((butWiecej->y() - butOk->y() - 4 * butOk->height()) / 4, 6);
    butOk->move(x, butOk->y());
    TKWButton* powyzej = butOk;
    for (TKWButton* przycisk : {butAnuluj, butBiezaca, butZeruj}) {
        przycisk->move(x, powyzej->y() + powyzej->height() + d);
        powyzej = przycisk;
    }
}

void TfrmEdycjaGodzMin::resizeEvent(QResizeEvent* p_Zdarzenie)
{
    TKWForm::resizeEvent(p_Zdarzenie);
    if (FUkladanie)
        return;
    // The height follows the width and the view; the guard stops the resize
    // this causes from coming back here.
    FUkladanie = true;
    ChronWywolanie([&] { DopasujWysokosc(); });
    FUkladanie = false;
}

// Changed limits can move the minimum height, so the height is worked out again under the same
// guard as in resizeEvent.
void TfrmEdycjaGodzMin::PoZmianieOgraniczen()
{
    if (FUkladanie)
        return;
    FUkladanie = true;
    ChronWywolanie([&] { DopasujWysokosc(); });
    FUkladanie = false;
}

// Call it with FUkladanie set: setFixedHeight can raise a resize event, which would otherwise
// start the layout again from inside itself.
void TfrmEdycjaGodzMin::DopasujWysokosc()
{
    PrzeliczRozmiary(width());
    // Never below the window's minimum height.
    const int wysokosc =
        std::max(GPelnyWidok ? FPelnyRozmiar : FRozmBezMinut, MinimalnyRozmiarKlienta().height());
    // The minimum and maximum are compared too, so the height is fixed again when something else
    // has altered them while the height itself still fits.
    if (height() != wysokosc || minimumHeight() != wysokosc || maximumHeight() != wysokosc)
        setFixedHeight(wysokosc);
    Rozmiesc();
}

void TfrmEdycjaGodzMin::Zaznacz(QToolButton* p_Przycisk, bool p_Pogrubiony)
{
    if (p_Pogrubiony) {
        // Only the weight is set: size and face follow the window's font.
        QFont pogrubiona;
        pogrubiona.setBold(true);
        p_Przycisk->setFont(pogrubiona);
    } else {
        p_Przycisk->setFont(QFont());
    }
}

void TfrmEdycjaGodzMin::KliknietoPrzycisk(QToolButton* p_Przycisk, bool p_Godzina)
{
    // A reference to the field itself, so the assignments below change the group's selection.
    QToolButton*& wybrany = p_Godzina ? FWybranaGodz : FWybranaMin;
    if (wybrany != nullptr) {
        Zaznacz(wybrany, false);
        // One button of a group is down at a time.
        if (wybrany != p_Przycisk && p_Przycisk->isChecked())
            wybrany->setChecked(false);
    }
    if (p_Przycisk->isChecked()) {
        wybrany = p_Przycisk;
        Zaznacz(p_Przycisk, true);
    } else {
        wybrany = nullptr;
    }
    // Only a minute can close the window, and only once an hour is chosen. This goes through
    // butOk, so the checks in Ok still apply.
    if (!p_Godzina && FWybranaGodz != nullptr && FWybranaMin != nullptr && chbWyborMinutyZamyka->isChecked())
        butOk->click();
    OdswiezWyswietlanie();
}

void TfrmEdycjaGodzMin::OdswiezWyswietlanie()
{
    const QString tekst =
        (FWybranaGodz != nullptr ? FWybranaGodz->text() : QStringLiteral("??")) + QLatin1Char(':') +
        (FWybranaMin != nullptr ? FWybranaMin->text() : QStringLiteral("??")) + QLatin1Char(' ');
    labGodzina->UstawCaption(tekst);
    labGodzCien->UstawCaption(tekst);
}

// Replaces the whole selection; a missing or unreadable value clears it. The hour is set before
// the minute because choosing the minute may confirm the window, and that needs the new hour in
// place.
void TfrmEdycjaGodzMin::RozpakujDane(TDateTime p_GodzMin, bool p_MaWartosc)
{
    int godz = 0, min = 0;
    if (p_MaWartosc && RozlozGodzMin(p_GodzMin, godz, min)) {
        QToolButton* przyciskGodz = FPrzyciskiGodz[static_cast<std::size_t>(godz)];
        przyciskGodz->setChecked(true);
        KliknietoPrzycisk(przyciskGodz, true);
        QToolButton* przyciskMin = FPrzyciskiMin[static_cast<std::size_t>(min)];
        przyciskMin->setChecked(true);
        KliknietoPrzycisk(przyciskMin, false);
        // A minute such as 17 has its button outside the first row, so the full view is needed to
        // show it. A multiple of five leaves the view as it was.
        if (min % 5 != 0)
            GPelnyWidok = true;
    } else {
        if (QToolButton* godzina = FWybranaGodz) {
            // Unchecked first, so that KliknietoPrzycisk takes it as a deselection and empties the
            // field.
            godzina->setChecked(false);
            KliknietoPrzycisk(godzina, true);
        }
        if (QToolButton* minuta = FWybranaMin) {
            minuta->setChecked(false);
            KliknietoPrzycisk(minuta, false);
        }
        OdswiezWyswietlanie();
    }
    UstawWidok(GPelnyWidok);
}

// A value exists only with both parts chosen; half a choice gives 0 and false. Seconds are zero
// and the date of the loaded value is not carried over.
void TfrmEdycjaGodzMin::SpakujDane(TDateTime& p_GodzMin, bool& p_MaWartosc) const
{
    p_MaWartosc = FWybranaGodz != nullptr && FWybranaMin != nullptr;
    p_GodzMin = p_MaWartosc ? EncodeTime(FWybranaGodz->property("Tag").toInt(),
                                         FWybranaMin->property("Tag").toInt(), 0, 0)
                            : 0;
}

// Also records the view for later windows. It sets and then clears FUkladanie without restoring
// the earlier state, so calling it inside a guarded section would end that guard early.
void TfrmEdycjaGodzMin::UstawWidok(bool p_Pelny)
{
    GPelnyWidok = p_Pelny;
    butWiecej->setVisible(!p_Pelny);
    butMniej->setVisible(p_Pelny);
    // Esc clicks the visible one of these.
    butAnuluj->UstawCancel(!p_Pelny);
    butMniej->UstawCancel(p_Pelny);
    // Height follows the view; position and width stay.
    FUkladanie = true;
    DopasujWysokosc();
    FUkladanie = false;
}

void TfrmEdycjaGodzMin::Ok()
{
    if (FWybranaGodz == nullptr) {
        KWMessageDlg(QStringLiteral("Wybierz godzinę."), TMsgDlgType::mtInformation);
        return;
    }
    if (FWybranaMin == nullptr) {
        KWMessageDlg(QStringLiteral("Wybierz minutę."), TMsgDlgType::mtInformation);
        return;
    }
    done(mrOk);
}

// Loads the current time as if the user had clicked it, so with the box ticked the minute has
// normally closed the window by the time RozpakujDane returns.
void TfrmEdycjaGodzMin::Biezaca()
{
    RozpakujDane(Time(), true);
    if (chbWyborMinutyZamyka->isChecked()) {
        // Choosing the minute may have closed the window already.
        if (result() != mrOk)
            done(mrOk);
        return;
    }
    if (FWybranaMin != nullptr && FWybranaMin->property("Tag").toInt() % 5 != 0)
        UstawWidok(true);
}

// With the box ticked this closes with mrOk and nothing selected, so WybierzGodzine returns true
// with p_MaWartosc false: a cleared value, as distinct from a cancel. With the box unticked the
// window stays open.
void TfrmEdycjaGodzMin::Zeruj()
{
    RozpakujDane(0, false);
    if (chbWyborMinutyZamyka->isChecked())
        done(mrOk);
}

void TfrmEdycjaGodzMin::keyPressEvent(QKeyEvent* p_Zdarzenie)
{
    const bool obsluzony = ChronWywolanie(
        [&] {
            // The keypad flag is ignored, but Esc with Shift, Ctrl or another modifier goes on to
            // the base form.
            if (p_Zdarzenie->key() != Qt::Key_Escape ||
                (p_Zdarzenie->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
                return false;
            // Esc first leaves the full view, then cancels.
            if (GPelnyWidok)
                UstawWidok(false);
            else
                done(mrCancel);
            return true;
        },
        true);
    if (obsluzony)
        p_Zdarzenie->accept();
    else
        TKWForm::keyPressEvent(p_Zdarzenie);
}

void TfrmEdycjaGodzMin::showEvent(QShowEvent* p_Zdarzenie)
{
    TKWForm::showEvent(p_Zdarzenie);
    // Ticked here rather than during construction: WybierzGodzine loads the value before showing
    // the window, and a ticked box would make that minute press OK at once.
    chbWyborMinutyZamyka->setChecked(GZamykaPoWyborze);
}

// Remembers the box for the next window whatever the result, cancelling included.
void TfrmEdycjaGodzMin::done(int p_Wynik)
{
    GZamykaPoWyborze = chbWyborMinutyZamyka->isChecked();
    TKWForm::done(p_Wynik);
}

// On false both arguments keep their values. On true p_MaWartosc still has to be checked, since
// the user may have cleared the time.
bool WybierzGodzine(TDateTime& p_GodzMin, bool& p_MaWartosc)
{
    TfrmEdycjaGodzMin okno;
    okno.RozpakujDane(p_GodzMin, p_MaWartosc);
    if (okno.exec() != mrOk)
        return false;
    okno.SpakujDane(p_GodzMin, p_MaWartosc);
    return true;
}

} // namespace kw
