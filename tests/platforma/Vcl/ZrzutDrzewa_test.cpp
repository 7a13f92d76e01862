// The window dump: one line per named widget, sorted by path, with the keys
// tests compare against partial golden entries.
#include "platforma/Vcl/ZrzutDrzewa.h"

#include "platforma/Vcl/Czcionka.h"
#include "platforma/Vcl/Maska.h"
#include "platforma/Vcl/Przyciski.h"
#include "tests/wspolne/PomocGui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace kw {
namespace {

// A control with the kit's published properties, as the dump reads them.
class TKontrolkaZLinkami : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QWidget* Dol READ Dol WRITE UstawDol)
    Q_PROPERTY(QWidget* Nastepny READ Nastepny WRITE UstawNastepny)
    Q_PROPERTY(int FontID READ FontID)
    Q_PROPERTY(TOpcja Wymagalnosc READ Wymagalnosc)

public:
    enum TOpcja
    {
        wBrak,
        wWymagane,
        wZabronione
    };
    // Registers the enum with the meta-object, which lets a property value be read by name: the
    // dump is expected to give "wWymagane", not 1.
    Q_ENUM(TOpcja)

    using QLineEdit::QLineEdit;
    QWidget* Dol() const { return FDol; }
    void UstawDol(QWidget* p_Dol) { FDol = p_Dol; }
    QWidget* Nastepny() const { return FNastepny; }
    void UstawNastepny(QWidget* p_Nastepny) { FNastepny = p_Nastepny; }
    // A fixed number, independent of the font actually set on the widget. SetUp applies
    // CzcionkaTabeli(4) separately, so the two agree only because both use 4.
    int FontID() const { return 4; }
    TOpcja Wymagalnosc() const { return wWymagane; }

private:
    // QPointer turns null when the target widget is destroyed, so a link cannot dangle whatever
    // order the window deletes its children in.
    QPointer<QWidget> FDol;
    QPointer<QWidget> FNastepny;
};

class ZrzutDrzewa : public ::testing::Test
{
protected:
    // Builds the window that all tests here dump. Every child gets a parent inside FOkno, so the
    // plain new calls need no delete. The expected values in the tests repeat the numbers and
    // texts set here, so change both together.
    void SetUp() override
    {
        FOkno.setObjectName(QStringLiteral("frmProba"));
        FOkno.setWindowTitle(QStringLiteral("Próba"));
        FOkno.resize(400, 300);

        auto* etykieta = new QLabel(QStringLiteral("&Nazwa:"), &FOkno);
        etykieta->setObjectName(QStringLiteral("lblNazwa"));
        etykieta->setGeometry(8, 10, 60, 13);
        FNazwa = new TKontrolkaZLinkami(&FOkno);
        FNazwa->setObjectName(QStringLiteral("edNazwa"));
        FNazwa->setGeometry(80, 8, 120, 21);
        FNazwa->setText(QStringLiteral("Kowalski"));
        FNazwa->setToolTip(QStringLiteral("Nazwisko"));
        // Source of the Tahoma, 11 pixel, not bold font and of the clBlue colour expected in the
        // entry of edNazwa.
        UstawCzcionke(FNazwa, CzcionkaTabeli(4));
        // The buddy must exist before it is linked, which is why the label is completed only here.
        // The dump shows the link as the path of edNazwa.
        etykieta->setBuddy(FNazwa);

        auto* data = new TVclMaskEdit(&FOkno);
        data->setObjectName(QStringLiteral("edData"));
        data->setGeometry(80, 36, 80, 21);
        // The field is left empty, so the dump shows the mask's blanks: 0000-90-90 gives
        // ____-__-__.
        data->UstawEditMask(QStringLiteral("!0000-90-90;1;"));
        FNazwa->UstawDol(data);
        FNazwa->UstawNastepny(data);

        auto* lista = new QComboBox(&FOkno);
        lista->setObjectName(QStringLiteral("cbTyp"));
        lista->setGeometry(80, 64, 100, 21);
        lista->addItems({QStringLiteral("HTTP"), QStringLiteral("SOCKS")});
        // Adding items to an empty combo box selects the first one. This clears the choice, so the
        // dump has to show -1 next to a filled list.
        lista->setCurrentIndex(-1);

        auto* ramka = new QGroupBox(QStringLiteral("Opcje"), &FOkno);
        ramka->setObjectName(QStringLiteral("gbOpcje"));
        ramka->setGeometry(8, 100, 200, 80);
        // An unnamed container in between is left out of the path.
        auto* panel = new QWidget(ramka);
        // Geometry is relative to the direct parent. The radio button at x 2 in this panel is
        // expected as 2, not as 6 counted from the group box.
        panel->setGeometry(4, 16, 190, 60);
        auto* wybor = new QRadioButton(QStringLiteral("Bezpośrednio"), panel);
        wybor->setObjectName(QStringLiteral("rbBezposrednio"));
        wybor->setGeometry(2, 2, 120, 17);
        wybor->setChecked(true);
        auto* haslo = new QLineEdit(panel);
        haslo->setObjectName(QStringLiteral("edHaslo"));
        haslo->setEchoMode(QLineEdit::Password);
        haslo->setMaxLength(20);
        haslo->setReadOnly(true);
        // An explicit hide() outlasts the show() of the window, which otherwise makes its children
        // visible. The entry must still be in the dump, with visible false.
        haslo->hide();

        auto* przycisk = new TVclButton(QStringLiteral("&Test"), &FOkno);
        przycisk->setObjectName(QStringLiteral("btnTest"));
        przycisk->setGeometry(300, 260, 75, 25);
        przycisk->setEnabled(false);

        FOkno.show();
        // The window is shown through the event loop, so wait until it is really on screen. If
        // this fatal check fails, gtest skips the test body.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&FOkno));
    }

    QWidget FOkno;
    // Owned by FOkno; kept so that SetUp can link the field to widgets created after it.
    TKontrolkaZLinkami* FNazwa = nullptr;
};

TEST_F(ZrzutDrzewa, JedenWierszNaNazwanaKontrolkePosortowany)
{
    const QByteArray zrzut = KWDumpWidgetTree(&FOkno);
    QStringList sciezki;
    // Each line is a JSON document of its own. A line break at the end of the dump gives an empty
    // last piece, which is skipped.
    for (const QByteArray& wiersz : zrzut.split('\n')) {
        if (wiersz.isEmpty())
            continue;
        QJsonParseError blad;
        const QJsonDocument dokument = QJsonDocument::fromJson(wiersz, &blad);
        ASSERT_EQ(blad.error, QJsonParseError::NoError) << wiersz.constData();
        sciezki.append(dokument.object().value(QStringLiteral("path")).toString());
    }
    // The lists are compared in order, so this checks the sorting as well as the set of paths. The
    // unnamed panel has no line of its own, and the window comes first because its path is a
    // prefix of the others.
    EXPECT_EQ(sciezki, (QStringList{QStringLiteral("frmProba"), QStringLiteral("frmProba/btnTest"),
                                    QStringLiteral("frmProba/cbTyp"), QStringLiteral("frmProba/edData"),
                                    QStringLiteral("frmProba/edNazwa"), QStringLiteral("frmProba/gbOpcje"),
                                    QStringLiteral("frmProba/gbOpcje/edHaslo"),
                                    QStringLiteral("frmProba/gbOpcje/rbBezposrednio"),
                                    QStringLiteral("frmProba/lblNazwa")}));
}

TEST_F(ZrzutDrzewa, WpisyMajaKluczeKontrolek)
{
    const QByteArray zrzut = KWDumpWidgetTree(&FOkno);
    // Only the keys listed are compared, so an entry may hold more than a test names.
    test::SprawdzZrzut(zrzut, QStringLiteral("frmProba"),
                       {{"class", "QWidget"}, {"title", "Próba"}, {"w", 400}, {"h", 300}, {"visible", true}});
    test::SprawdzZrzut(zrzut, QStringLiteral("frmProba/lblNazwa"),
                       {{"class", "QLabel"}, {"text", "&Nazwa:"}, {"buddy", "frmProba/edNazwa"}, {"x", 8}});
    // A label takes no keyboard focus, so its entry has no tab key. It does not use up a number
    // either: edNazwa, created after it, is expected to have tab 0.
    EXPECT_FALSE(
        test::WpisZrzutu(zrzut, QStringLiteral("frmProba/lblNazwa")).contains(QStringLiteral("tab")));
    // QLineEdit's own default length limit is 32767, yet 0 is expected here, so 0 stands for a
    // limit nobody set; edHaslo, limited to 20, shows 20. Widget links appear as paths, so both
    // links name edData.
    test::SprawdzZrzut(zrzut, QStringLiteral("frmProba/edNazwa"),
                       {{"class", "TKontrolkaZLinkami"},
                        {"text", "Kowalski"},
                        {"toolTip", "Nazwisko"},
                        {"x", 80},
                        {"y", 8},
                        {"w", 120},
                        {"h", 21},
                        {"maxLength", 0},
                        {"font", QJsonObject{{"family", "Tahoma"}, {"pixelSize", 11}, {"bold", false}}},
                        {"color", clBlue},
                        {"links", QJsonObject{{"Dol", "frmProba/edData"}, {"Nastepny", "frmProba/edData"}}},
                        {"FontID", 4},
                        {"tab", 0},
                        {"Wymagalnosc", "wWymagane"}});
    test::SprawdzZrzut(
        zrzut, QStringLiteral("frmProba/edData"),
        {{"class", "TVclMaskEdit"}, {"text", "____-__-__"}, {"maxLength", 0}, {"readOnly", false}});
    // Both items stay listed although none is selected.
    test::SprawdzZrzut(zrzut, QStringLiteral("frmProba/cbTyp"),
                       {{"items", QJsonArray{"HTTP", "SOCKS"}}, {"currentIndex", -1}});
    test::SprawdzZrzut(zrzut, QStringLiteral("frmProba/gbOpcje"), {{"title", "Opcje"}});
    test::SprawdzZrzut(zrzut, QStringLiteral("frmProba/gbOpcje/rbBezposrednio"),
                       {{"checked", true}, {"x", 2}, {"visible", true}});
    // The expected echo mode converts to its integer value, unlike Wymagalnosc above, which is
    // compared by name.
    test::SprawdzZrzut(
        zrzut, QStringLiteral("frmProba/gbOpcje/edHaslo"),
        {{"visible", false}, {"echoMode", QLineEdit::Password}, {"maxLength", 20}, {"readOnly", true}});
    // The ampersand of the shortcut stays in the text, as it does for the label.
    test::SprawdzZrzut(zrzut, QStringLiteral("frmProba/btnTest"),
                       {{"class", "TVclButton"}, {"text", "&Test"}, {"enabled", false}});
}

TEST_F(ZrzutDrzewa, ZapisDoPliku)
{
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    const QString plik = katalog.filePath(QStringLiteral("zrzut.jsonl"));
    ASSERT_TRUE(KWDumpWidgetTree(&FOkno, plik));
    QFile odczyt(plik);
    ASSERT_TRUE(odczyt.open(QIODevice::ReadOnly));
    // Nothing changes the window between the two calls, so the file must hold the same bytes as a
    // fresh dump.
    EXPECT_EQ(odczyt.readAll(), KWDumpWidgetTree(&FOkno));
    // The directory brak does not exist in the fresh temporary one, so the file cannot be opened
    // and the call has to return false.
    EXPECT_FALSE(KWDumpWidgetTree(&FOkno, katalog.filePath(QStringLiteral("brak/zrzut.jsonl"))));
}

TEST_F(ZrzutDrzewa, PorownanieNazywaSciezkeIKlucz)
{
    const QByteArray zrzut = KWDumpWidgetTree(&FOkno);
    // Passes only if the statement yields exactly one non-fatal failure whose text contains the
    // given part. SetUp made the field 120 wide, so asking for 121 must name the path, the key and
    // both values.
    EXPECT_NONFATAL_FAILURE(test::SprawdzZrzut(zrzut, QStringLiteral("frmProba/edNazwa"), {{"w", 121}}),
                            "frmProba/edNazwa: klucz w jest [120], oczekiwano [121]");
    // Nested objects are compared key by key too: family and pixelSize may be left out, and the
    // message joins the keys with a dot.
    EXPECT_NONFATAL_FAILURE(test::SprawdzZrzut(zrzut, QStringLiteral("frmProba/edNazwa"),
                                               {{"font", QJsonObject{{"bold", true}}}}),
                            "klucz font.bold");
    // A key the entry lacks is reported differently from a key with a wrong value.
    EXPECT_NONFATAL_FAILURE(test::SprawdzZrzut(zrzut, QStringLiteral("frmProba/cbTyp"), {{"checked", true}}),
                            "frmProba/cbTyp: brak klucza checked");
    // Even with no keys to compare, a path absent from the dump is a failure.
    EXPECT_NONFATAL_FAILURE(test::SprawdzZrzut(zrzut, QStringLiteral("frmProba/brak"), {}),
                            "brak kontrolki frmProba/brak");
}

} // namespace
} // namespace kw

#include "ZrzutDrzewa_test.moc"
