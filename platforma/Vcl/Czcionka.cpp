/*
 * Converts between VCL font terms and Qt, and reads and writes such fonts on widgets.
 * UstawCzcionke spreads a KWFont over the widget's font, its palette and two dynamic properties,
 * and DajCzcionke puts it together again from the same places, so both must agree on the palette
 * role and the property names. The font table is matched through TeSameCzcionki, which compares in
 * VCL terms. ZaladujCzcionkiAplikacji registers the faces and substitutes that DostepnyKroj later
 * looks up.
 */
#include "platforma/Vcl/Czcionka.h"

#include "platforma/Wyjatki.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QVariant>
#include <QWidget>

#include <array>
#include <cmath>

namespace kw {

namespace {

// Dynamic properties that carry what QFont cannot: the character set, and the
// TColor the text colour was given as (a system colour stays one).
constexpr char WlasnoscCharset[] = "kwCharset";
constexpr char WlasnoscKolor[] = "kwKolorCzcionki";

// Where the Windows compatibility package keeps the faces the library names.
constexpr char KatalogCzcionekWine[] = "/usr/share/wine/fonts/";

} // namespace

// A height of -11 gives 11 pixels and 8 gives 8 points; 0 leaves the default size of QFont.
KWFont CzcionkaVcl(const QString& p_Kroj, int p_Height, TColor p_Kolor, TFontStyles p_Styl,
                   std::uint8_t p_Charset)
{
    KWFont wynik;
    wynik.Czcionka.setFamily(p_Kroj);
    if (p_Height < 0)
        wynik.Czcionka.setPixelSize(-p_Height);
    else if (p_Height > 0)
        wynik.Czcionka.setPointSize(p_Height);
    UstawStylVcl(wynik.Czcionka, p_Styl);
    wynik.Kolor = p_Kolor;
    wynik.Charset = p_Charset;
    return wynik;
}

// QFont reports a pixel size of -1 when its size was set in points, so such fonts are converted: 8
// points give 8 * 96 / 72 = 10.67, rounded to a height of -11.
int WysokoscVcl(const QFont& p_Czcionka)
{
    if (p_Czcionka.pixelSize() > 0)
        return -p_Czcionka.pixelSize();
    // Points at the original's 96 dpi.
    return -static_cast<int>(std::lround(p_Czcionka.pointSizeF() * 96.0 / 72.0));
}

TFontStyles StylVcl(const QFont& p_Czcionka)
{
    TFontStyles styl = 0;
    if (p_Czcionka.bold())
        styl |= fsBold;
    if (p_Czcionka.italic())
        styl |= fsItalic;
    if (p_Czcionka.underline())
        styl |= fsUnderline;
    if (p_Czcionka.strikeOut())
        styl |= fsStrikeOut;
    return styl;
}

// Sets or clears all four attributes, so a style missing from the set is removed from the font.
void UstawStylVcl(QFont& p_Czcionka, TFontStyles p_Styl)
{
    p_Czcionka.setBold((p_Styl & fsBold) != 0);
    p_Czcionka.setItalic((p_Styl & fsItalic) != 0);
    p_Czcionka.setUnderline((p_Styl & fsUnderline) != 0);
    p_Czcionka.setStrikeOut((p_Styl & fsStrikeOut) != 0);
}

// The casts also accept subclasses, so a class derived from QLineEdit gets the Text role. A null
// widget fails each cast and gives WindowText.
int RolaKoloruTekstu(const QWidget* p_Kontrolka)
{
    if (qobject_cast<const QLineEdit*>(p_Kontrolka) || qobject_cast<const QComboBox*>(p_Kontrolka) ||
        qobject_cast<const QAbstractSpinBox*>(p_Kontrolka) || qobject_cast<const QTextEdit*>(p_Kontrolka) ||
        qobject_cast<const QPlainTextEdit*>(p_Kontrolka) ||
        qobject_cast<const QAbstractItemView*>(p_Kontrolka))
        return QPalette::Text;
    if (qobject_cast<const QPushButton*>(p_Kontrolka) || qobject_cast<const QToolButton*>(p_Kontrolka))
        return QPalette::ButtonText;
    return QPalette::WindowText;
}

KWFont DajCzcionke(const QWidget* p_Kontrolka)
{
    KWFont wynik;
    if (p_Kontrolka == nullptr)
        return wynik;
    wynik.Czcionka = p_Kontrolka->font();
    const auto rola = static_cast<QPalette::ColorRole>(RolaKoloruTekstu(p_Kontrolka));
    const QColor kolor = p_Kontrolka->palette().color(QPalette::Active, rola);
    const QVariant zapisany = p_Kontrolka->property(WlasnoscKolor);
    // The stored TColor counts only while it still resolves to the colour in the palette; if the
    // palette was changed by other means, the palette wins. Returning the stored value keeps a
    // system colour symbolic instead of turning it into fixed RGB. Alpha is dropped before
    // comparing.
    if (zapisany.isValid() && KolorQt(zapisany.toInt()) == QColor(kolor.red(), kolor.green(), kolor.blue()))
        wynik.Kolor = zapisany.toInt();
    else
        wynik.Kolor = KolorVcl(kolor);
    // The walk starts at the widget itself and stops at the first one carrying a character set, so
    // a widget's own value overrides its ancestors'.
    for (const QWidget* w = p_Kontrolka; w != nullptr; w = w->parentWidget()) {
        const QVariant charset = w->property(WlasnoscCharset);
        if (charset.isValid()) {
            wynik.Charset = static_cast<std::uint8_t>(charset.toUInt());
            break;
        }
    }
    return wynik;
}

void UstawCzcionke(QWidget* p_Kontrolka, const KWFont& p_Czcionka)
{
    KWAssert(p_Kontrolka != nullptr, QStringLiteral("UstawCzcionke: brak kontrolki"));
    p_Kontrolka->setFont(p_Czcionka.Czcionka);
    p_Kontrolka->setProperty(WlasnoscCharset, static_cast<uint>(p_Czcionka.Charset));
    const auto rola = static_cast<QPalette::ColorRole>(RolaKoloruTekstu(p_Kontrolka));
    QPalette paleta = p_Kontrolka->palette();
    QColor kolor = KolorQt(p_Czcionka.Kolor);
    // An invalid colour means no colour of its own: the application's palette for this widget
    // class supplies it, which also undoes a colour set by an earlier call.
    if (!kolor.isValid())
        kolor = QApplication::palette(p_Kontrolka).color(QPalette::Active, rola);
    // The disabled colour stays the palette's, as a disabled control greys its text.
    paleta.setColor(QPalette::Active, rola, kolor);
    // Without the inactive group the text would change colour when the window loses focus.
    paleta.setColor(QPalette::Inactive, rola, kolor);
    p_Kontrolka->setPalette(paleta);
    p_Kontrolka->setProperty(WlasnoscKolor, static_cast<int>(p_Czcionka.Kolor));
}

// Heights are compared in pixels, so a font of 8 points equals one of 11 pixels. Colours are
// compared as TColor values, so a system colour differs from a fixed colour that looks the same.
bool TeSameCzcionki(const KWFont& p_A, const KWFont& p_B)
{
    return p_A.Kolor == p_B.Kolor && WysokoscVcl(p_A.Czcionka) == WysokoscVcl(p_B.Czcionka) &&
           StylVcl(p_A.Czcionka) == StylVcl(p_B.Czcionka) && p_A.Charset == p_B.Charset &&
           p_A.Czcionka.family().compare(p_B.Czcionka.family(), Qt::CaseInsensitive) == 0;
}

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const KWFont& CzcionkaTabeli(int p_FontID)
{
    KWAssert(p_FontID >= 1 && p_FontID <= LiczbaCzcionekTabeli,
             QStringLiteral("Błędny numer czcionki: %1").arg(p_FontID));
    static const std::array<KWFont, LiczbaCzcionekTabeli> tabela = {
        CzcionkaVcl(QStringLiteral("Tahoma"), -11, clNavy, fsBold),
        CzcionkaVcl(QStringLiteral("Courier New"), -12, clBlue, 0),
        CzcionkaVcl(QStringLiteral("Small font"), -9, clGreen, 0),
        CzcionkaVcl(QStringLiteral("Tahoma"), -11, clBlue, 0),
        CzcionkaVcl(QStringLiteral("Tahoma"), -11, clNavy, 0),
        CzcionkaVcl(QStringLiteral("Tahoma"), -11, clBlue, 0),
        CzcionkaVcl(QStringLiteral("Small font"), -9, clBlue, 0),
        CzcionkaVcl(QStringLiteral("Tahoma"), -11, clAqua, 0),
        CzcionkaVcl(QStringLiteral("Small font"), -9, clAqua, 0),
        CzcionkaVcl(QStringLiteral("Tahoma"), -11, clBlue, fsUnderline),
        CzcionkaVcl(QStringLiteral("Courier New"), -12, clRed, 0),
        CzcionkaVcl(QStringLiteral("Tahoma"), -11, clBlack, 0),
    };
    return tabela[static_cast<std::size_t>(p_FontID - 1)];
}

// Entries 4 and 6 are identical, so 4 is returned for both. The table entries all carry
// EASTEUROPE_CHARSET, so a font with DEFAULT_CHARSET matches none and gives 0.
int ZnajdzFontID(const KWFont& p_Czcionka)
{
    for (int id = 1; id <= LiczbaCzcionekTabeli; ++id)
        if (TeSameCzcionki(CzcionkaTabeli(id), p_Czcionka))
            return id;
    return 0;
}

QString DostepnyKroj(const QString& p_Kroj)
{
    if (QFontDatabase::hasFamily(p_Kroj))
        return p_Kroj;
    const QString zastepczy = QFont::substitute(p_Kroj);
    return zastepczy.isEmpty() ? p_Kroj : zastepczy;
}

void ZaladujCzcionkiAplikacji()
{
    static bool zaladowane = false;
    if (zaladowane)
        return;
    // Set before loading, so a face that failed to load is not tried again by later calls.
    zaladowane = true;

    const auto zaladuj = [](const char* p_Plik) {
        return QFontDatabase::addApplicationFont(QString::fromLatin1(KatalogCzcionekWine) +
                                                 QString::fromLatin1(p_Plik)) >= 0;
    };
    // Only the regular face: the bold one of this set draws its stems as
    // thin as the regular's at the small sizes of the windows once smoothed,
    // so a bold Tahoma would not look bold. Qt emboldens the regular face.
    const bool tahoma = zaladuj("tahoma.ttf");
    const bool maleCzcionki = zaladuj("small_fonts.ttf");
    const bool msSansSerif = zaladuj("ms_sans_serif.ttf");

    // Faces missing on Linux go to their metric twins, so texts keep the width
    // the positions of the windows were designed for.
    const QString sans = QStringLiteral("Liberation Sans");
    if (!tahoma)
        QFont::insertSubstitution(QStringLiteral("Tahoma"), sans);
    // Registered in both cases, because the name the library uses, "Small font", differs from the
    // family "Small Fonts".
    QFont::insertSubstitution(QStringLiteral("Small font"),
                              maleCzcionki ? QStringLiteral("Small Fonts") : sans);
    if (!msSansSerif)
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("Arial"), sans);
    QFont::insertSubstitution(QStringLiteral("Arial Black"), sans);
    QFont::insertSubstitution(QStringLiteral("Impact"), sans);
}

} // namespace kw
