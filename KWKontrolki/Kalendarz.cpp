/*
 * Runs a modal calendar window for choosing a day and holds the date arithmetic and limit rules
 * behind it. The grid's selected date is the one record of the choice: arrows, month menu, today
 * button and keys compute a new date from it and write it back through UstawDateKalendarza, which
 * also refreshes the captions. Limits are not applied while browsing; Zatwierdz tests them when
 * the user confirms and keeps the window open on a refusal. The free routines at the end wrap the
 * window for a date value, a date text and a date-and-time text, and change the caller's variable
 * only after Ok.
 */
#include "KWKontrolki/Kalendarz.h"

#include "KWFunkcje/KWFunGUI.h"
#include "KWKontrolki/KWBitBtn.h"
#include "KWKontrolki/KWButton.h"
#include "KWKontrolki/KWKursory.h"
#include "KWKontrolki/KWNaglowek.h"
#include "KWKontrolki/KWUnicodeCtrls.h"
#include "platforma/OdczytDaty.h"
#include "platforma/Vcl/Czcionka.h"
#include "platforma/Vcl/Geometria.h"
#include "platforma/Vcl/KlawiszeDialogu.h"
#include "platforma/Vcl/KursorEkranu.h"
#include "platforma/Vcl/Przyciski.h"
#include "platforma/Vcl/StrazWyjatkow.h"
#include "platforma/Wyjatki.h"

#include <QAction>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTableView>

#include <cmath>

namespace kw {

// Index 0 is January, so callers subtract 1 from a month number. The table is built on the first
// call and lives until the program ends, which keeps the returned reference valid.
const std::array<QString, 12>& NazwyMiesiecy()
{
    static const std::array<QString, 12> nazwy = {
        QStringLiteral("styczeń"),     QStringLiteral("luty"),     QStringLiteral("marzec"),
        QStringLiteral("kwiecień"),    QStringLiteral("maj"),      QStringLiteral("czerwiec"),
        QStringLiteral("lipiec"),      QStringLiteral("sierpień"), QStringLiteral("wrzesień"),
        QStringLiteral("październik"), QStringLiteral("listopad"), QStringLiteral("grudzień"),
    };
    return nazwy;
}

namespace Kalendarz {

namespace {

// The same span is given to the grid in UtworzKontrolki; the two must stay equal, or the grid
// could offer days that ZQDate refuses.
const QDate PierwszyDzien(1, 1, 1);
const QDate OstatniDzien(9999, 12, 31);

QDate WZakresie(const QDate& p_Data)
{
    if (p_Data < PierwszyDzien)
        return PierwszyDzien;
    if (p_Data > OstatniDzien)
        return OstatniDzien;
    return p_Data;
}

QString JakoRrrrMmDd(const QDate& p_Data)
{
    return QString::asprintf("%04d-%02d-%02d", p_Data.year(), p_Data.month(), p_Data.day());
}

} // namespace

// Answers a null QDate for anything that cannot be a day, so callers test isValid() and need not
// catch EConvertError.
QDate DoQDate(TDateTime p_Data)
{
    // The finiteness test is needed besides the range: NaN compares false with both bounds and
    // would otherwise reach DecodeDate.
    if (!std::isfinite(p_Data) || p_Data < MinDateTime || p_Data > MaxDateTime)
        return {};
    try {
        int rok = 0, miesiac = 0, dzien = 0;
        DecodeDate(p_Data, rok, miesiac, dzien);
        return QDate(rok, miesiac, dzien);
    } catch (const EConvertError&) {
        return {};
    }
}

// The reverse of DoQDate, giving a whole day without a time. For a date that is invalid or outside
// the range it returns false before touching p_Wynik.
bool ZQDate(const QDate& p_Data, TDateTime& p_Wynik)
{
    if (!p_Data.isValid() || p_Data < PierwszyDzien || p_Data > OstatniDzien)
        return false;
    return TryEncodeDate(p_Data.year(), p_Data.month(), p_Data.day(), p_Wynik);
}

// Moves by whole months and shortens the day to fit the target month. For 31 January 2023 plus 1
// the index is 2023 * 12 + 0 + 1 = 24277, which gives year 2023, month 2, and day min(31, 28) =
// 28. The cut day is not remembered: going back one month gives 28 January. An invalid date is
// returned as it came.
QDate DodajMiesiace(const QDate& p_Data, int p_Miesiace)
{
    if (!p_Data.isValid())
        return p_Data;
    // Arithmetic on month numbers: QDate has no year 0 and would skip it.
    const long long indeks = static_cast<long long>(p_Data.year()) * 12 + (p_Data.month() - 1) + p_Miesiace;
    // Index 12 is January of year 1 and 9999 * 12 + 11 is December 9999. Past either end the
    // result is the very first or last day of the range, whatever the day of the month was.
    if (indeks < 12)
        return PierwszyDzien;
    if (indeks > 9999LL * 12 + 11)
        return OstatniDzien;
    const int rok = static_cast<int>(indeks / 12);
    const int miesiac = static_cast<int>(indeks % 12) + 1;
    return QDate(rok, miesiac, std::min(p_Data.day(), DaysInMonth(rok, miesiac)));
}

// Going through months gives years the same day shortening and range ends: 29 February 2024 plus
// one year is 28 February 2025.
QDate DodajLata(const QDate& p_Data, int p_Lata)
{
    return DodajMiesiace(p_Data, p_Lata * 12);
}

// Keeps the year and shortens the day when needed: 31 March moved to June becomes 30 June. A month
// outside 1 to 12 leaves the date as it is.
QDate UstawMiesiac(const QDate& p_Data, int p_Miesiac)
{
    if (!p_Data.isValid() || p_Miesiac < 1 || p_Miesiac > 12)
        return p_Data;
    return WZakresie(
        QDate(p_Data.year(), p_Miesiac, std::min(p_Data.day(), DaysInMonth(p_Data.year(), p_Miesiac))));
}

// Brings a limit to a whole day, with 0 meaning no limit; an infinite or NaN limit also becomes 0.
// KomunikatLimitu compares limits with whole days, so a time part would shut out the limit's own
// day: day 45000 is below a minimum of 45000.6 but not below 45000.
TDateTime NormalizujLimit(TDateTime p_Limit)
{
    if (!std::isfinite(p_Limit) || p_Limit == 0)
        return 0;
    TDateTime wynik = 0;
    if (ZQDate(DoQDate(p_Limit), wynik))
        return wynik;
    // Beyond the range: the nearest day it can hold.
    return p_Limit < 0 ? MinDateTime : std::floor(MaxDateTime);
}

// An empty answer means the date is allowed; a date that cannot be converted also gives an empty
// answer. Both limits are inclusive and are expected as NormalizujLimit leaves them.
QString KomunikatLimitu(const QDate& p_Data, TDateTime p_MinData, TDateTime p_MaxData)
{
    TDateTime d = 0;
    if (!ZQDate(p_Data, d))
        return {};
    QString powod;
    if (p_MinData != 0 && d < p_MinData)
        powod = QStringLiteral("wcześniejsza niż ") + JakoRrrrMmDd(DoQDate(p_MinData));
    // Both reasons can hold at once when the minimum lies above the maximum. With limits of day
    // 200 and day 100, day 150 is too early and too late, and the two parts are joined by "oraz".
    if (p_MaxData != 0 && d > p_MaxData) {
        if (!powod.isEmpty())
            powod += QStringLiteral(" oraz ");
        powod += QStringLiteral("późniejsza niż ") + JakoRrrrMmDd(DoQDate(p_MaxData));
    }
    if (powod.isEmpty())
        return {};
    return QStringLiteral("Uwaga!\rData nie może być ") + powod;
}

} // namespace Kalendarz

namespace {

// Falls back on Qt's clock if the platform's date does not convert, so the window has a valid day
// to start from.
QDate Dzisiaj()
{
    const QDate d = Kalendarz::DoQDate(Date());
    return d.isValid() ? d : QDate::currentDate();
}

// The parent owns the button, so the returned pointer must not be deleted by the caller. T needs a
// constructor taking the text and then the parent.
template <class T>
T* UtworzPrzycisk(QWidget* p_Rodzic, const char* p_Nazwa, const QString& p_Tekst, const QRect& p_Miejsce)
{
    auto* przycisk = new T(p_Tekst, p_Rodzic);
    przycisk->setObjectName(QLatin1String(p_Nazwa));
    przycisk->setGeometry(p_Miejsce);
    return przycisk;
}

// Sets a position but no size: Odswiez fits the label to its caption each time the text changes.
// The white text relies on the navy face painted in paintEvent.
TKWLabel* UtworzEtykiete(QWidget* p_Rodzic, const char* p_Nazwa, const QPoint& p_Miejsce)
{
    auto* etykieta = new TKWLabel(p_Rodzic);
    etykieta->setObjectName(QLatin1String(p_Nazwa));
    etykieta->setTextFormat(Qt::PlainText);
    etykieta->setAttribute(Qt::WA_TranslucentBackground);
    UstawCzcionke(etykieta, CzcionkaVcl(QStringLiteral("Tahoma"), -11, clWhite, fsBold));
    etykieta->move(p_Miejsce);
    return etykieta;
}

} // namespace

TOknoKalendarza::TOknoKalendarza(QWidget* p_Owner) : TKWForm(p_Owner)
{
    setObjectName(QStringLiteral("OknoKalendarza"));
    UtworzKontrolki();
}

// Builds the window with fixed coordinates, without a layout, so a change to one size means
// adjusting its neighbours by hand. The header comes first because later siblings are stacked
// above earlier ones, which keeps the arrows and labels on top of it.
void TOknoKalendarza::UtworzKontrolki()
{
    setWindowTitle(QStringLiteral("Kalendarz"));
    UstawBorderStyle(TFormBorderStyle::bsDialog);
    UstawBorderIcons({});
    setFixedSize(213, 182);
    UstawCzcionke(this, CzcionkaVcl(QStringLiteral("Tahoma"), -11, clWindowText, 0));

    auto* naglowek = new TKWNaglowek(this);
    naglowek->setObjectName(QStringLiteral("Naglowek"));
    naglowek->UstawCaption(QStringLiteral(" "));
    UstawWyrownanie(naglowek, TAlign::alTop);
    // The point arrives in the header's coordinates while the label's geometry is in the window's,
    // hence the mapping before the comparison.
    naglowek->OnHitTest = [this](const QPoint& p_Punkt, bool& p_Pomin) {
        // A click on the month name opens its menu, it does not drag the window.
        const QPoint punkt = Naglowek->mapTo(this, p_Punkt);
        if (labMiesiac->geometry().contains(punkt))
            p_Pomin = true;
    };
    naglowek->OnKodNaglowka = [](TKWNaglowek*, QString& p_Kod) { p_Kod.clear(); };
    Naglowek = naglowek;

    sbtPoprzRok = UtworzPrzycisk<TKWBitBtn>(this, "sbtPoprzRok", QStringLiteral("«"), QRect(5, 7, 24, 25));
    sbtPoprzedni = UtworzPrzycisk<TKWBitBtn>(this, "sbtPoprzedni", QStringLiteral("‹"), QRect(29, 7, 19, 25));
    labMiesiac = UtworzEtykiete(this, "labMiesiac", QPoint(57, 13));
    labMiesiac->setCursor(KursorQt(crPalec));
    labMiesiac->installEventFilter(this);
    labRok = UtworzEtykiete(this, "labRok", QPoint(127, 13));
    sbtNastepny = UtworzPrzycisk<TKWBitBtn>(this, "sbtNastepny", QStringLiteral("›"), QRect(164, 7, 19, 25));
    sbtNastRok = UtworzPrzycisk<TKWBitBtn>(this, "sbtNastRok", QStringLiteral("»"), QRect(183, 7, 24, 25));
    // Clicking an arrow leaves the focus in the grid, so the keys handled in eventFilter go on
    // working afterwards.
    for (TKWBitBtn* strzalka : {sbtPoprzRok, sbtPoprzedni, sbtNastepny, sbtNastRok})
        strzalka->setFocusPolicy(Qt::NoFocus);

    calKalendarz = new QCalendarWidget(this);
    calKalendarz->setObjectName(QStringLiteral("calKalendarz"));
    calKalendarz->setGeometry(2, 38, 209, 105);
    calKalendarz->setNavigationBarVisible(false);
    // Day names in the language of the month names above the grid.
    calKalendarz->setLocale(QLocale(QLocale::Polish, QLocale::Poland));
    calKalendarz->setFirstDayOfWeek(Qt::Monday);
    calKalendarz->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calKalendarz->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    calKalendarz->setDateEditEnabled(false);
    calKalendarz->setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
    // The keyboard focus sits in the table view inside the calendar widget, so the key filter has
    // to be installed there and not on calKalendarz.
    if (auto* widok = calKalendarz->findChild<QTableView*>())
        widok->installEventFilter(this);

    butUstawDzisiaj = UtworzPrzycisk<TKWButton>(
        this, "butUstawDzisiaj", QStringLiteral("ustaw &dzisiejszą datę"), QRect(2, 143, 210, 19));
    butOk = UtworzPrzycisk<TKWButton>(this, "butOk", QStringLiteral("&Ok"), QRect(2, 162, 105, 19));
    auto* anuluj =
        UtworzPrzycisk<TKWButton>(this, "butAnuluj", QStringLiteral("Anuluj"), QRect(107, 162, 105, 19));
    // This button needs no click handler here: its modal result closes the window as cancelled.
    anuluj->UstawCancel(true);
    anuluj->UstawModalResult(mrCancel);
    butAnuluj = anuluj;

    pmMiesiace = new TKWPopupMenu(this);
    pmMiesiace->setObjectName(QStringLiteral("pmMiesiace"));
    for (int m = 1; m <= 12; ++m) {
        QAction* pozycja = pmMiesiace->addAction(NazwyMiesiecy()[static_cast<std::size_t>(m - 1)]);
        pozycja->setData(m);
        connect(pozycja, &QAction::triggered, this, [this, m] {
            ChronWywolanie([&] { UstawDateKalendarza(Kalendarz::UstawMiesiac(DataKalendarza(), m)); });
        });
    }

    connect(sbtPoprzRok, &QPushButton::clicked, this, [this] {
        ChronWywolanie([&] { UstawDateKalendarza(Kalendarz::DodajLata(DataKalendarza(), -1)); });
    });
    connect(sbtPoprzedni, &QPushButton::clicked, this, [this] {
        ChronWywolanie([&] { UstawDateKalendarza(Kalendarz::DodajMiesiace(DataKalendarza(), -1)); });
    });
    connect(sbtNastepny, &QPushButton::clicked, this, [this] {
        ChronWywolanie([&] { UstawDateKalendarza(Kalendarz::DodajMiesiace(DataKalendarza(), 1)); });
    });
    connect(sbtNastRok, &QPushButton::clicked, this, [this] {
        ChronWywolanie([&] { UstawDateKalendarza(Kalendarz::DodajLata(DataKalendarza(), 1)); });
    });
    connect(butUstawDzisiaj, &QPushButton::clicked, this,
            [this] { ChronWywolanie([&] { UstawDateKalendarza(Dzisiaj()); }); });
    connect(butOk, &QPushButton::clicked, this, [this] { ChronWywolanie([&] { Zatwierdz(); }); });
    // Double-clicking a day confirms it through the same limit test as Ok.
    connect(calKalendarz, &QCalendarWidget::activated, this,
            [this] { ChronWywolanie([&] { Zatwierdz(); }); });
    connect(calKalendarz, &QCalendarWidget::selectionChanged, this,
            [this] { ChronWywolanie([&] { Odswiez(); }); });
    // Paging the grid by itself moves the chosen day along, so the grid's date
    // is always the month it shows.
    connect(calKalendarz, &QCalendarWidget::currentPageChanged, this, [this](int p_Rok, int p_Miesiac) {
        // Setting a date from code can also turn the page, but by then the selected date already
        // has that year and month, so the comparison ends the chain. When the page moved by itself
        // from 31 March to April, the selection follows to 30 April.
        ChronWywolanie([&] {
            const QDate d = DataKalendarza();
            if (d.isValid() && (d.year() != p_Rok || d.month() != p_Miesiac))
                UstawDateKalendarza(
                    QDate(p_Rok, p_Miesiac, std::min(d.day(), DaysInMonth(p_Rok, p_Miesiac))));
        });
    });

    calKalendarz->setFocus();
    // Comes last because it refreshes the labels and goes through the connections made above.
    UstawDateKalendarza(Dzisiaj());
}

// Fills the window before exec(). A date that does not convert is replaced by today. The starting
// date is not moved into the limits; one outside them is shown and refused on confirming.
void TOknoKalendarza::Ustaw(TDateTime p_Data, const QString& p_Tytul, TDateTime p_MinData,
                            TDateTime p_MaxData)
{
    const QDate d = Kalendarz::DoQDate(p_Data);
    UstawDateKalendarza(d.isValid() ? d : Dzisiaj());
    MinData = Kalendarz::NormalizujLimit(p_MinData);
    MaxData = Kalendarz::NormalizujLimit(p_MaxData);
    BezTytulu = p_Tytul.isEmpty();
    if (!BezTytulu)
        setWindowTitle(p_Tytul);
    // The refresh inside UstawDateKalendarza ran with the previous BezTytulu, so the title needs
    // another one now that the flag is set.
    Odswiez();
}

QDate TOknoKalendarza::DataKalendarza() const
{
    return calKalendarz->selectedDate();
}

// The common way for code to change the chosen day; an invalid date is ignored.
void TOknoKalendarza::UstawDateKalendarza(const QDate& p_Data)
{
    if (!p_Data.isValid())
        return;
    calKalendarz->setSelectedDate(p_Data);
    // The grid sends no selectionChanged when the date is the one it already has, as when the
    // window first opens on today, so the captions are refreshed explicitly.
    Odswiez();
}

// The chosen day without a time part, or 0 if it cannot be converted.
TDateTime TOknoKalendarza::WybranaData() const
{
    TDateTime wynik = 0;
    if (!Kalendarz::ZQDate(DataKalendarza(), wynik))
        return 0;
    return wynik;
}

// Copies the grid's date into the labels and, when the caller gave no title, into the window
// title. Resizing labMiesiac matters beyond its looks: the header's hit test and the place of the
// month menu both use its geometry.
void TOknoKalendarza::Odswiez()
{
    const QDate d = DataKalendarza();
    if (!d.isValid())
        return;
    labMiesiac->UstawCaption(NazwyMiesiecy()[static_cast<std::size_t>(d.month() - 1)]);
    labMiesiac->adjustSize();
    labRok->UstawCaption(QString::number(d.year()));
    labRok->adjustSize();
    if (BezTytulu)
        setWindowTitle(QStringLiteral("Wybrana data: ") +
                       QString::asprintf("%04d-%02d-%02d", d.year(), d.month(), d.day()));
}

// Ok, a double click and Enter all end here, so the limits cannot be passed by one route and
// tested on another. After a refusal the window stays open with the date unchanged.
void TOknoKalendarza::Zatwierdz()
{
    const QString komunikat = Kalendarz::KomunikatLimitu(DataKalendarza(), MinData, MaxData);
    if (!komunikat.isEmpty()) {
        KWMessageDlg(komunikat, TMsgDlgType::mtInformation);
        return;
    }
    done(mrOk);
}

void TOknoKalendarza::PokazMenuMiesiecy()
{
    pmMiesiace->popup(labMiesiac->mapToGlobal(QPoint(0, labMiesiac->height() + 2)));
}

// Serves two watched objects: the month label, for the mouse, and the grid's inner view, for the
// keys. Returning true keeps the event from its target.
bool TOknoKalendarza::eventFilter(QObject* p_Obiekt, QEvent* p_Zdarzenie)
{
    return ChronWywolanie(
        [&] {
            if (p_Obiekt == labMiesiac) {
                if (p_Zdarzenie->type() == QEvent::MouseButtonPress &&
                    static_cast<QMouseEvent*>(p_Zdarzenie)->button() == Qt::LeftButton) {
                    PokazMenuMiesiecy();
                    return true;
                }
                return false;
            }
            // A key can arrive twice, first as ShortcutOverride and then as KeyPress. Accepting
            // the first claims the key from shortcuts so that the press is delivered here; the
            // action runs on the press alone, otherwise Alt+Left could move two months.
            if (p_Zdarzenie->type() != QEvent::KeyPress && p_Zdarzenie->type() != QEvent::ShortcutOverride)
                return false;
            auto* klawisz = static_cast<QKeyEvent*>(p_Zdarzenie);
            // Enter on the numeric keypad carries the keypad modifier; without this mask it would
            // count as a modified key and be passed on.
            const Qt::KeyboardModifiers modyfikatory = klawisz->modifiers() & ~Qt::KeypadModifier;
            const bool nacisniecie = p_Zdarzenie->type() == QEvent::KeyPress;
            switch (klawisz->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                if (modyfikatory != Qt::NoModifier)
                    return false;
                if (nacisniecie)
                    Zatwierdz();
                klawisz->accept();
                return true;
            case Qt::Key_Escape:
                if (modyfikatory != Qt::NoModifier)
                    return false;
                if (nacisniecie)
                    done(mrCancel);
                klawisz->accept();
                return true;
            case Qt::Key_Left:
            case Qt::Key_Right:
                // Arrows without Alt go on to the grid, which moves the chosen day with them.
                if (modyfikatory != Qt::AltModifier)
                    return false;
                if (nacisniecie)
                    UstawDateKalendarza(
                        Kalendarz::DodajMiesiace(DataKalendarza(), klawisz->key() == Qt::Key_Left ? -1 : 1));
                klawisz->accept();
                return true;
            default:
                return false;
            }
        },
        false);
}

void TOknoKalendarza::paintEvent(QPaintEvent* p_Zdarzenie)
{
    // The navy face is painted, not set in the palette, so that the buttons
    // and the grid keep their own colours.
    QPainter malarz(this);
    malarz.fillRect(rect(), KolorQt(clNavy));
    TKWForm::paintEvent(p_Zdarzenie);
}

void TOknoKalendarza::showEvent(QShowEvent* p_Zdarzenie)
{
    TKWForm::showEvent(p_Zdarzenie);
    ChronWywolanie([&] { Odswiez(); });
}

// The routines.

bool WybierzDate(TDateTime& p_Data, const QString& p_Tytul, TDateTime p_MinData, TDateTime p_MaxData)
{
    // The window has no parent and lives for this call. On cancel p_Data keeps its value; on Ok it
    // receives a whole day, so a caller that needs the time must save it beforehand.
    TOknoKalendarza okno;
    okno.Ustaw(p_Data, p_Tytul, p_MinData, p_MaxData);
    if (okno.exec() != mrOk)
        return false;
    p_Data = okno.WybranaData();
    return true;
}

// Text that cannot be read as a date opens the calendar on today. Reading and writing use the same
// settings, and after a cancel the text is left exactly as typed.
bool WybierzDateTekstu(QString& p_Tekst, const QString& p_Tytul, TDateTime p_MinData, TDateTime p_MaxData)
{
    const TFormatSettings& ustawienia = FormatSettings();
    TDateTime data = 0;
    if (!TryStrToDate(p_Tekst, data, ustawienia))
        data = Date();
    if (!WybierzDate(data, p_Tytul, p_MinData, p_MaxData))
        return false;
    p_Tekst = FormatDateTime(ustawienia.ShortDateFormat, data, ustawienia);
    return true;
}

bool WybierzDateCzasTekstu(QString& p_Tekst, const QString& p_Tytul, TDateTime p_MinData, TDateTime p_MaxData)
{
    const TFormatSettings& ustawienia = FormatSettings();
    // The time part of the mask: positions 12 to 19; blanks are "_" or " ".
    QString czesc = p_Tekst.mid(11, 8);
    // An unfilled time such as "__:__:__" is reduced to nothing here, while "12:__:__" leaves "12"
    // and counts as a time.
    czesc.remove(QLatin1Char(':')).remove(QLatin1Char('_'));
    const bool bezCzasu = czesc.trimmed().isEmpty();
    // Without a time the whole text cannot be read: the date part alone
    // is, so a typed date is not lost.
    TDateTime wartosc = 0;
    const bool odczytana = bezCzasu
                               ? TryStrToDate(QStringView(p_Tekst).left(10).trimmed(), wartosc, ustawienia)
                               : TryStrToDateTime(p_Tekst, wartosc, ustawienia);
    // If the text cannot be read, both the starting day and the time come from the current moment.
    if (!odczytana)
        wartosc = Now();
    int godz = 0, min = 0, sek = 0, msek = 0;
    // The time is fixed before the window opens, since WybierzDate returns a day alone. A date
    // typed without a time keeps its day and gets the current time.
    DecodeTime(bezCzasu ? Now() : wartosc, godz, min, sek, msek);
    const TDateTime czas = EncodeTime(godz, min, sek, msek);

    TDateTime data = 0;
    if (!Kalendarz::ZQDate(Kalendarz::DoQDate(wartosc), data))
        data = Date();
    if (!WybierzDate(data, p_Tytul, p_MinData, p_MaxData))
        return false;
    // Joins the chosen day with the saved time. In this mask "nn" stands for minutes, because "mm"
    // is the month; milliseconds are dropped.
    p_Tekst = FormatDateTime(QStringLiteral("yyyy/mm/dd hh:nn:ss"), ComposeDateTime(data, czas), ustawienia);
    return true;
}

} // namespace kw
