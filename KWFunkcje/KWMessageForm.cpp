/*
 * Builds a modal message box whose size follows its text. The constructor sets the frame, adds the
 * text, an optional icon and the buttons, then picks the default and cancel buttons and centres
 * the box last, once its contents are known. One table drives the buttons: its order is the layout
 * order, and its rows carry the modal results that clicks pass to done(). Created buttons are kept
 * in a map by their flag, where later steps look them up and get null for those not asked for.
 */
#include "KWFunkcje/KWMessageForm.h"

#include "KWFunkcje/KWStrazKlawiatury.h"
#include "KWKontrolki/KWForm.h"
#include "platforma/KWStringList.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <QTextOption>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kw {

namespace {

// Tekst is UTF-8, with & before the shortcut letter. A Wynik of mrNone marks a button whose click
// leaves the box open.
struct TOpisPrzycisku
{
    TMsgDlgBtn Przycisk;
    const char* Tekst;
    int Wynik;
};

// The order in which buttons are laid out, left to right.
constexpr TOpisPrzycisku OpisyPrzyciskow[] = {
    {TMsgDlgBtn::mbYes, "&Tak", mrYes},
    {TMsgDlgBtn::mbNo, "&Nie", mrNo},
    {TMsgDlgBtn::mbOK, "OK", mrOk},
    {TMsgDlgBtn::mbCancel, "Anuluj", mrCancel},
    {TMsgDlgBtn::mbAbort, "Prze&rwij", mrAbort},
    {TMsgDlgBtn::mbRetry, "Ponów p&róbę", mrRetry},
    {TMsgDlgBtn::mbIgnore, "&Ignoruj", mrIgnore},
    {TMsgDlgBtn::mbAll, "&Wszystkie", mrAll},
    {TMsgDlgBtn::mbNoToAll, "Nie na wszystkie", mrNoToAll},
    {TMsgDlgBtn::mbYesToAll, "Tak na wszystkie", mrYesToAll},
    // No help system exists: the button stays and does not close the box.
    {TMsgDlgBtn::mbHelp, "&Pomoc", mrNone},
    {TMsgDlgBtn::mbClose, "&Zamknij", mrClose},
};

constexpr int SzerokoscPrzycisku = 75;
constexpr int WysokoscPrzycisku = 25;
constexpr int RozmiarIkony = 32;

// Qt gives the main Enter key and the keypad one different codes.
bool CzyEnter(int p_Key)
{
    return p_Key == Qt::Key_Return || p_Key == Qt::Key_Enter;
}

// The parent's screen, else the primary one. The result can be null, so callers check it before
// use.
QScreen* EkranDialogu(const QWidget* p_Rodzic)
{
    if (p_Rodzic != nullptr && p_Rodzic->screen() != nullptr)
        return p_Rodzic->screen();
    return QGuiApplication::primaryScreen();
}

// The message text, plain: wrapped at word boundaries and, where one word
// alone is wider than the line (a long address), inside it, so that no text
// runs off the screen. As wide as the text needs, up to p_MaxSzerokosc.
class TTrescKomunikatu : public QLabel
{
public:
    TTrescKomunikatu(const QString& p_Tekst, int p_MaxSzerokosc, QWidget* p_Rodzic)
        : QLabel(p_Rodzic), FMaxSzerokosc(std::max(p_MaxSzerokosc, 1))
    {
        setTextFormat(Qt::PlainText);
        setText(p_Tekst);
        // Must follow setText, because Uloz copies the label's text into the document it measures
        // and draws.
        Uloz();
    }

protected:
    // A new font moves the line breaks and changes the fixed size, so the text is laid out again.
    void changeEvent(QEvent* p_Zdarzenie) override
    {
        QLabel::changeEvent(p_Zdarzenie);
        if (p_Zdarzenie->type() == QEvent::FontChange)
            Uloz();
    }

    // Draws the document instead of the label's own text, so what is seen matches the measured
    // line breaks. The layout paints with the Text role, hence the label's foreground colour is
    // copied into that role.
    void paintEvent(QPaintEvent* /*p_Zdarzenie*/) override
    {
        QPainter malarz(this);
        QAbstractTextDocumentLayout::PaintContext kontekst;
        kontekst.palette = palette();
        kontekst.palette.setColor(QPalette::Text, palette().color(foregroundRole()));
        FDokument.documentLayout()->draw(&malarz, kontekst);
    }

private:
    void Uloz()
    {
        QTextOption opcje;
        opcje.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        FDokument.setDefaultTextOption(opcje);
        FDokument.setDefaultFont(font());
        FDokument.setDocumentMargin(0);
        FDokument.setPlainText(text());
        FDokument.setTextWidth(-1);
        const int szerokosc = std::min(int(std::ceil(FDokument.idealWidth())), FMaxSzerokosc);
        FDokument.setTextWidth(szerokosc);
        setFixedSize(szerokosc, int(std::ceil(FDokument.size().height())));
    }

    int FMaxSzerokosc;
    QTextDocument FDokument;
};

} // namespace

TKWMessageForm::TKWMessageForm(const QString& p_Tresc, TMsgDlgType p_Typ, TMsgDlgButtons p_Przyciski,
                               QWidget* p_Rodzic)
    : QDialog(p_Rodzic)
{
    setWindowTitle(Tytul(p_Typ));
    // The platform's message box: a dialog border with a close button only.
    setWindowFlags(FlagiRamki(TFormBorderStyle::bsDialog, TBorderIcon::biSystemMenu));
    setModal(true);

    // Long lines wrap at half the width of the screen the box is on, as the
    // platform's box does. Only the display turns the system's CR into a
    // line break.
    const QScreen* ekran = EkranDialogu(p_Rodzic);
    // A screen 1920 wide gives a limit of 960; 640 applies when there is no screen at all.
    const int szerokoscMaks = ekran != nullptr ? ekran->availableGeometry().width() / 2 : 640;
    FTresc = new TTrescKomunikatu(ZLamaniamiLF(p_Tresc), szerokoscMaks, this);
    FTresc->setObjectName(QStringLiteral("Tresc"));

    auto* gora = new QHBoxLayout;
    if (QLabel* ikona = UtworzIkone(p_Typ))
        gora->addWidget(ikona, 0, Qt::AlignTop);
    gora->addWidget(FTresc, 1);

    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(gora);
    uklad->addSpacing(8);
    // Only creates the buttons and fills the map; the loop below places them, so this call has to
    // come first.
    UtworzPrzyciski(p_Przyciski);
    auto* dol = new QHBoxLayout;
    dol->addStretch();
    for (const TOpisPrzycisku& opis : OpisyPrzyciskow) {
        if (QPushButton* przycisk = Przycisk(opis.Przycisk))
            dol->addWidget(przycisk);
    }
    dol->addStretch();
    uklad->addLayout(dol);
    // Ties the box to its layout's size hint: the user cannot resize it, and it follows the text
    // when a font change alters the label's size.
    uklad->setSizeConstraint(QLayout::SetFixedSize);

    WyznaczDomyslnyIAnuluj(p_Przyciski);
    Wysrodkuj();

    // An Enter held when the box opens (it may have opened the box) must not
    // press its default button: ignored until released. Owned by the box.
    if (CzyWatekGlowny())
        new TStrazKlawisza(TStanKlawiszy::Instancja(), Qt::Key_Return, this,
                           KWDomyslnyLimitCzekaniaNaKlawisz);
}

QString TKWMessageForm::Tytul(TMsgDlgType p_Typ)
{
    switch (p_Typ) {
    case TMsgDlgType::mtWarning:
        return QStringLiteral("UWAGA!");
    case TMsgDlgType::mtError:
        return QStringLiteral("Błąd");
    case TMsgDlgType::mtInformation:
        return QStringLiteral("Informacja");
    case TMsgDlgType::mtConfirmation:
        return QStringLiteral("Potwierdź");
    case TMsgDlgType::mtCustom:
        break;
    }
    return QGuiApplication::applicationDisplayName();
}

QString TKWMessageForm::Tresc() const
{
    return FTresc->text();
}

QPushButton* TKWMessageForm::Przycisk(TMsgDlgBtn p_Przycisk) const
{
    return FPrzyciski.value(p_Przycisk, nullptr);
}

// Returns null for mtCustom, and the constructor then gives the whole row to the text. The icon is
// a child of the box, which frees it.
QLabel* TKWMessageForm::UtworzIkone(TMsgDlgType p_Typ)
{
    QStyle::StandardPixmap rodzaj;
    switch (p_Typ) {
    case TMsgDlgType::mtWarning:
        rodzaj = QStyle::SP_MessageBoxWarning;
        break;
    case TMsgDlgType::mtError:
        rodzaj = QStyle::SP_MessageBoxCritical;
        break;
    case TMsgDlgType::mtInformation:
        rodzaj = QStyle::SP_MessageBoxInformation;
        break;
    case TMsgDlgType::mtConfirmation:
        rodzaj = QStyle::SP_MessageBoxQuestion;
        break;
    default:
        return nullptr;
    }
    auto* ikona = new QLabel(this);
    ikona->setObjectName(QStringLiteral("Ikona"));
    ikona->setPixmap(style()->standardIcon(rodzaj, nullptr, this).pixmap(RozmiarIkony, RozmiarIkony));
    return ikona;
}

void TKWMessageForm::UtworzPrzyciski(TMsgDlgButtons p_Przyciski)
{
    for (const TOpisPrzycisku& opis : OpisyPrzyciskow) {
        if (!p_Przyciski.testFlag(opis.Przycisk))
            continue;
        auto* przycisk = new QPushButton(QString::fromUtf8(opis.Tekst), this);
        przycisk->setMinimumSize(SzerokoscPrzycisku, WysokoscPrzycisku);
        // As on the platform, Enter presses the focused button.
        przycisk->setAutoDefault(true);
        // Key presses go to the focused button before the box, so the check for a held Enter has
        // to watch the buttons themselves.
        przycisk->installEventFilter(this);
        const int wynik = opis.Wynik;
        // done() closes the box whatever the result, so a button with mrNone gets no connection.
        if (wynik != mrNone)
            connect(przycisk, &QPushButton::clicked, this, [this, wynik] { done(wynik); });
        FPrzyciski.insert(opis.Przycisk, przycisk);
    }
}

// The default is OK, then Yes, then Retry, and failing these the first button present in table
// order: Abort with Ignore gives Abort. With an empty set both pointers stay null.
void TKWMessageForm::WyznaczDomyslnyIAnuluj(TMsgDlgButtons p_Przyciski)
{
    for (const TMsgDlgBtn kandydat : {TMsgDlgBtn::mbOK, TMsgDlgBtn::mbYes, TMsgDlgBtn::mbRetry}) {
        if (p_Przyciski.testFlag(kandydat)) {
            FDomyslny = Przycisk(kandydat);
            break;
        }
    }
    if (FDomyslny == nullptr) {
        for (const TOpisPrzycisku& opis : OpisyPrzyciskow) {
            if ((FDomyslny = Przycisk(opis.Przycisk)) != nullptr)
                break;
        }
    }
    if (FDomyslny != nullptr) {
        FDomyslny->setDefault(true);
        FDomyslny->setFocus();
    }

    // Escape stands for Cancel, then No, then OK. With just Abort and Retry none of these exists,
    // so FAnuluj is null.
    const TMsgDlgBtn anuluj = p_Przyciski.testFlag(TMsgDlgBtn::mbCancel) ? TMsgDlgBtn::mbCancel
                              : p_Przyciski.testFlag(TMsgDlgBtn::mbNo)   ? TMsgDlgBtn::mbNo
                                                                         : TMsgDlgBtn::mbOK;
    FAnuluj = Przycisk(anuluj);
}

void TKWMessageForm::Wysrodkuj()
{
    // The size must be settled first, since centring uses the window's present size.
    adjustSize();
    WysrodkujNaEkranie(*this, EkranDialogu(parentWidget()));
}

// QDialog also comes here when the title bar's close button is used, so a caller can get mrCancel
// from a box that has no Cancel button.
void TKWMessageForm::reject()
{
    done(mrCancel);
}

// Plain Escape clicks the chosen button, so a box with Yes and No returns mrNo. The key is
// consumed even when there is nothing to click: QDialog would otherwise call reject() and close
// the box with mrCancel.
void TKWMessageForm::keyPressEvent(QKeyEvent* p_Zdarzenie)
{
    if (p_Zdarzenie->key() == Qt::Key_Escape && p_Zdarzenie->modifiers() == Qt::NoModifier) {
        if (FAnuluj != nullptr)
            FAnuluj->click();
        p_Zdarzenie->accept();
        return;
    }
    QDialog::keyPressEvent(p_Zdarzenie);
}

bool TKWMessageForm::eventFilter(QObject* p_Obiekt, QEvent* p_Zdarzenie)
{
    // A held Enter must not press a button: only a fresh press counts.
    if (p_Zdarzenie->type() == QEvent::KeyPress) {
        const auto* klawisz = static_cast<const QKeyEvent*>(p_Zdarzenie);
        // Returning true ends the event here. Repeats of other keys, such as Tab, still reach the
        // button.
        if (klawisz->isAutoRepeat() && CzyEnter(klawisz->key()))
            return true;
    }
    return QDialog::eventFilter(p_Obiekt, p_Zdarzenie);
}

} // namespace kw
