// The header's properties and painting; the cooperation with its window is in
// KWNaglowek/WspolpracaOkna.cpp.
#include "KWKontrolki/KWNaglowek.h"

#include "platforma/Vcl/Geometria.h"
#include "platforma/Vcl/StrazWyjatkow.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

// Resources of a static library are registered by hand, outside any namespace.
static void ZarejestrujLoga()
{
    Q_INIT_RESOURCE(LogaFirmy);
}

namespace kw {

namespace {

QFont CzcionkaTahoma(bool p_Pogrubiona = false)
{
    // Every attribute set: the painter fills unset ones from the widget's
    // (italic title) font.
    QFont f(QStringLiteral("Tahoma"));
    // A size in pixels keeps the text in step with the company data rows, which lie 11 pixels
    // apart at 1, 12 and 23.
    f.setPixelSize(11);
    f.setBold(p_Pogrubiona);
    f.setItalic(false);
    f.setUnderline(false);
    f.setStrikeOut(false);
    return f;
}

QColor DoQColor(TColor p_Kolor)
{
    // ColorToRGB comes first so that the bytes taken apart below are real colour parts. Red is in
    // the lowest byte: 12500735 is 0xBEBEFF and gives red 255, green 190, blue 190.
    const TColor k = ColorToRGB(p_Kolor);
    return {k & 0xFF, (k >> 8) & 0xFF, (k >> 16) & 0xFF};
}

const QPixmap& LogoProcesu(bool p_Biale)
{
    // Both pictures load on the first call, whichever is asked for, and then stay for the life of
    // the process. The resources must be registered before a path into them is opened.
    static const QPixmap biale = [] {
        ZarejestrujLoga();
        return QPixmap(QStringLiteral(":/KWKontrolki/LogoFirmyBiale"));
    }();
    static const QPixmap czarne = [] {
        ZarejestrujLoga();
        return QPixmap(QStringLiteral(":/KWKontrolki/LogoFirmyCzarne"));
    }();
    return p_Biale ? biale : czarne;
}

TDaneFirmy& DaneFirmyProcesu()
{
    // One record serves all headers of the process; these values hold until UstawDaneFirmy
    // replaces them.
    static TDaneFirmy dane{QStringLiteral("TORVAN SOFTWARE"),   QStringLiteral("ul. Przykładowa 1"),
                           QStringLiteral("00-950 Warszawa"),   QStringLiteral("www.torvan.pl"),
                           QStringLiteral("tel. 22 000 00 00"), QStringLiteral("faks 22 000 00 01")};
    return dane;
}

} // namespace

const TDaneFirmy& DajDaneFirmy()
{
    return DaneFirmyProcesu();
}

void UstawDaneFirmy(const TDaneFirmy& p_Dane)
{
    // No header is repainted here, so one already on screen shows the new data at its next paint.
    DaneFirmyProcesu() = p_Dane;
}

TKWNaglowek::TKWNaglowek(QWidget* p_Rodzic) : TKWGradientBazowy(p_Rodzic)
{
    UstawCaption(QStringLiteral("Nagłówek"));
    // A starting width for the first partial repaint; PoZmianieCaption replaces it with the
    // measured one.
    FOldSzer = 135;
    OznaczZmianeWysokosci();
    if (p_Rodzic != nullptr) {
        UstawWyrownanie(this, TAlign::alTop);
        FWyrownany = true;
        PrzypnijWndProc();
    }
}

TKWNaglowek::~TKWNaglowek()
{
    // A header destroyed while FCelownik is set would leave the mouse grabbed and the window with
    // a changed title, so both are undone first. The window may already be gone, hence the inner
    // test.
    if (FCelownik) {
        releaseMouse();
        if (FOkno)
            FOkno->setWindowTitle(FOldCaption);
    }
    OdepnijWndProc();
    PrzywrocOldAppHandle();
}

void TKWNaglowek::UstawOpcje(TOpcjeNaglowka p_Opcje)
{
    if (p_Opcje == FOpcje)
        return;
    FOpcje = p_Opcje;
    // The options take part in DajWysokosc, so a change of them can change the height and not just
    // the picture.
    OznaczZmianeWysokosci();
}

void TKWNaglowek::UstawColor1(TColor p_Kolor)
{
    if (p_Kolor != FColor1) {
        FColor1 = p_Kolor;
        update();
    }
}

void TKWNaglowek::UstawColor2(TColor p_Kolor)
{
    if (p_Kolor != FColor2) {
        FColor2 = p_Kolor;
        update();
    }
}

void TKWNaglowek::UstawColor3(TColor p_Kolor)
{
    if (p_Kolor != FColor3) {
        FColor3 = p_Kolor;
        update();
    }
}

void TKWNaglowek::UstawDaneColor(TColor p_Kolor)
{
    if (p_Kolor != FDaneColor) {
        FDaneColor = p_Kolor;
        update();
    }
}

void TKWNaglowek::UstawBialeLogo(bool p_Biale)
{
    if (p_Biale == FBialeLogo)
        return;
    // The new value is kept even when the logo is off; only the repaint depends on the option.
    FBialeLogo = p_Biale;
    if (FOpcje.testFlag(LogoFirmy))
        update();
}

void TKWNaglowek::UstawBezPluginow(bool p_Wartosc)
{
    FBezPluginow = p_Wartosc;
}

QPixmap TKWNaglowek::Logo() const
{
    return LogoProcesu(FBialeLogo);
}

int TKWNaglowek::DajWysokosc() const
{
    // The logo and the three rows of company data need at least 38 pixels. With either option a
    // base height of 30 becomes 38 and 45 stays 45; Prostokaty alone doesn't raise it.
    const int wysokosc = TKWGradientBazowy::DajWysokosc();
    if (wysokosc < 38 && (FOpcje.testFlag(LogoFirmy) || FOpcje.testFlag(DaneFirmy)))
        return 38;
    return wysokosc;
}

void TKWNaglowek::DajKodNaglowka(QString& p_Kod)
{
    // Cleared first, so without a handler the caller gets an empty string, which means no code.
    p_Kod.clear();
    if (OnKodNaglowka)
        OnKodNaglowka(this, p_Kod);
}

int TKWNaglowek::SzerNapisuZKodem()
{
    QString kod;
    DajKodNaglowka(kod);
    // The 12 pixels are the shift of the title in paintEvent, from x = 10 to x = 22, when there is
    // a code.
    return SzerNapisu() + (kod.isEmpty() ? 0 : 12);
}

void TKWNaglowek::PrzywrocOldAppHandle()
{
    // The library always runs as its own program here: there is no foreign
    // application window to give back.
    OldAppHandle = 0;
}

void TKWNaglowek::PoZmianieCaption(const QString&)
{
    // Without options only the caption strip is repainted, as wide as the wider of the old and new
    // captions, so that no rest of a longer one stays. With FOldSzer 135 and a caption 80 wide,
    // nowa is 105 and 135 pixels are repainted. With options the whole header is repainted,
    // because the other parts are placed by where the title ends.
    const int nowa = SzerNapisu() + 25;
    if (!FOpcje)
        update(0, 0, std::max(FOldSzer, nowa), height());
    else
        update();
    FOldSzer = nowa;
}

bool TKWNaglowek::WyszarzanieDziala() const
{
    return !NieWyszarzaj() && !NaglowkiNigdyNieWyszarzaj();
}

// Paints from both sides towards the middle: e is where the title ends on the left, and r is the
// left edge of what already stands on the right. Company data, logo and rectangles each check the
// room between them and are left out if it is too small, so their order also sets their priority.
void TKWNaglowek::paintEvent(QPaintEvent*)
{
    ChronWywolanie([&] {
        QPainter p(this);
        const bool aktywne = OknoAktywne();
        QString kod;
        DajKodNaglowka(kod);
        const bool szklo = CzyRysowacSzklo(aktywne);
        const int x = kod.isEmpty() ? 10 : 22;
        const int e = RysujTloITytul(p, x, aktywne, szklo);
        if (!kod.isEmpty()) {
            p.save();
            p.setPen(DoQColor(MieszajKolory(KolorPoczatkowy(aktywne, szklo), clWhite, 20)));
            RysujKod(p, kod);
            p.restore();
        }
        int r = width();
        if (FOpcje.testFlag(DaneFirmy))
            r = RysujDaneFirmy(p, e);
        // Cleared at each paint, so no old rectangle remains when the logo is switched off or
        // doesn't fit.
        FProstokatLogo = {};
        if (FOpcje.testFlag(LogoFirmy))
            r = RysujLogo(p, e, r);
        if (FOpcje.testFlag(Prostokaty))
            RysujProstokaty(p, e, r, aktywne, szklo);
    });
}

void TKWNaglowek::RysujKod(QPainter& p_Painter, const QString& p_Kod)
{
    const QFont czcionka = CzcionkaTahoma();
    const QFontMetrics fm(czcionka);
    p_Painter.setFont(czcionka);
    // One character at a time from the bottom up, the whole run centred.
    int y = (height() + fm.horizontalAdvance(p_Kod)) / 2;
    // After the turn by -90 degrees text runs upwards, so y falls by each character's width. With
    // height 60 and a code 40 wide, the run starts at y = 50 and ends near 10.
    for (const QChar znak : p_Kod) {
        p_Painter.save();
        p_Painter.translate(0, y);
        p_Painter.rotate(-90);
        p_Painter.drawText(QRect(0, 0, 100, fm.height()), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                           QString(znak));
        p_Painter.restore();
        y -= fm.horizontalAdvance(znak);
    }
    const int linia = fm.height() + 1;
    p_Painter.drawLine(linia, 0, linia, height() - 1);
}

int TKWNaglowek::RysujDaneFirmy(QPainter& p_Painter, int p_E)
{
    // The right column begins 94 pixels from the edge and the left one 110 before it, 204 in all.
    // At width 800 they start at 706 and 596; a title reaching 596 drops the whole block, and the
    // returned width leaves the space to the logo.
    const int b = width() - 204;
    if (p_E >= b)
        return width();
    const TDaneFirmy& dane = DajDaneFirmy();
    const int x2 = width() - 94;
    const auto pisz = [&](int p_X, int p_Y, const QString& p_Tekst) {
        // The left column is 110 pixels wide; a face wider than the one it was
        // designed for is narrowed rather than run into the right column.
        if (p_X == b) {
            // Three pixels stay free between the columns, which leaves 107. A text 120 wide is
            // scaled by 107 / 120, about 0.89, in width only; the factor never falls below 0.5.
            const int dostepne = x2 - b - 3;
            const int szerokosc = QFontMetrics(p_Painter.font()).horizontalAdvance(p_Tekst);
            if (szerokosc > dostepne) {
                p_Painter.save();
                p_Painter.translate(p_X, p_Y);
                p_Painter.scale(std::max(0.5, double(dostepne) / szerokosc), 1.0);
                p_Painter.drawText(QRect(0, 0, szerokosc, 32767),
                                   Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, p_Tekst);
                p_Painter.restore();
                return;
            }
        }
        p_Painter.drawText(QRect(p_X, p_Y, 32767, 32767), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                           p_Tekst);
    };
    p_Painter.setPen(DoQColor(FDaneColor));
    p_Painter.setFont(CzcionkaTahoma(true));
    pisz(b, 1, dane.Nazwa);
    p_Painter.setFont(CzcionkaTahoma());
    pisz(b, 12, dane.Ulica);
    pisz(b, 23, dane.KodIMiasto);
    pisz(x2, 1, dane.Www);
    pisz(x2, 12, dane.Telefon1);
    pisz(x2, 23, dane.Telefon2);
    return b;
}

int TKWNaglowek::RysujLogo(QPainter& p_Painter, int p_E, int p_R)
{
    const QPixmap& logo = LogoProcesu(FBialeLogo);
    // A picture that failed to load or has no room leaves p_R unchanged. With p_R 800 and a logo
    // 100 wide, r is 694, and the title must end before that.
    if (logo.isNull() || p_E >= p_R - logo.width() - 6)
        return p_R;
    const int r = p_R - logo.width() - 6;
    p_Painter.drawPixmap(r, 2, logo);
    FProstokatLogo = QRect(QPoint(r, 2), logo.size());
    return r;
}

void TKWNaglowek::RysujProstokaty(QPainter& p_Painter, int p_E, int p_R, bool p_Aktywne, bool p_Szklo)
{
    // Three boxes at a step of 18 take 54 pixels: 15 for each box and 3 for the gap after it.
    if (p_E >= p_R - 54)
        return;
    const TColor naglowek = KolorPoczatkowy(p_Aktywne, p_Szklo);
    const TColor kolory[] = {FColor1, FColor2, FColor3};
    const int dol = height() - 7;
    // The lighter upper part scales with the header. At height 30 it is 28 * 10 / 28 + 2 = 12, so
    // a box from 7 down to 22 is lightened from 7 to 11. Multiplying first keeps the integer
    // division from giving 0.
    const int gornaCzesc = (height() - 2) * 10 / 28 + 2;
    for (int i = 0; i < 3; ++i) {
        TColor kolor = kolory[i];
        // An inactive window's boxes are mixed with the grey before the glass effect, so the
        // lighter part below is derived from the dimmed colour.
        if (!p_Aktywne && WyszarzanieDziala())
            kolor = MieszajKolory(kolor, KolorWyszarzenia, 50);
        const int x = p_E + 18 * i;
        p_Painter.fillRect(QRect(x, 7, 15, dol - 7), DoQColor(kolor));
        if (p_Szklo) {
            p_Painter.fillRect(QRect(x, 7, 15, gornaCzesc - 7), DoQColor(RozjasnijKolor(kolor, 32)));
            // The left and bottom edges are drawn in the header's own starting colour after both
            // fills, which would otherwise cover them.
            p_Painter.setPen(DoQColor(naglowek));
            p_Painter.drawLine(x, 7, x, dol - 1);
            p_Painter.drawLine(x, dol - 1, x + 14, dol - 1);
        }
    }
}

} // namespace kw
