// The small pieces of the layer: the exception guard, the screen cursor and
// display texts.
#include "platforma/Vcl/KursorEkranu.h"
#include "platforma/Vcl/StrazWyjatkow.h"
#include "platforma/Vcl/Tekst.h"
#include "platforma/Wyjatki.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

#include <stdexcept>

namespace kw {
namespace {

// An exception_ptr can be read only by rethrowing it. p_Wyjatek must be non-null and hold a
// std::exception, as anything else, such as a thrown int, passes this catch.
QString Komunikat(std::exception_ptr p_Wyjatek)
{
    try {
        std::rethrow_exception(p_Wyjatek);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
}

class StrazWyjatkow : public ::testing::Test
{
protected:
    // Restores the default reporting after each test. The first test installs a lambda that refers
    // to its local list, which must not be called once that list is gone.
    void TearDown() override { UstawZglaszanieWyjatkow({}); }
};

TEST_F(StrazWyjatkow, WyjatekTrafiaDoZglaszajacego)
{
    QStringList zgloszone;
    UstawZglaszanieWyjatkow([&](std::exception_ptr p) { zgloszone.append(Komunikat(p)); });
    ChronWywolanie([] { throw KWException(QStringLiteral("Błąd odczytu")); });
    // A call that does not throw reports nothing, so the list below gains no entry from it.
    ChronWywolanie([] {});
    // With a result, the second argument stands in for the value lost to the exception: -1 here,
    // while the next line gets the callable's own 7.
    EXPECT_EQ(ChronWywolanie([]() -> int { throw std::runtime_error("x"); }, -1), -1);
    EXPECT_EQ(ChronWywolanie([] { return 7; }, -1), 7);
    EXPECT_EQ(zgloszone, (QStringList{QStringLiteral("Błąd odczytu"), QStringLiteral("x")}));
}

TEST_F(StrazWyjatkow, ZglaszajacyKtoryRzucaNieWychodziNaZewnatrz)
{
    // The handler throws while handling "pierwotny". The test gets past the next line only if
    // neither exception leaves ChronWywolanie.
    UstawZglaszanieWyjatkow([](std::exception_ptr) { throw std::runtime_error("okno błędu"); });
    ChronWywolanie([] { throw std::runtime_error("pierwotny"); });
    // The empty handler brings the default back. It must cope with types outside std::exception,
    // hence the int.
    UstawZglaszanieWyjatkow({});
    ChronWywolanie([] { throw 42; }); // default: a warning, never a crash
}

TEST(KursorEkranu, JednoNadpisanieNaStosie)
{
    EXPECT_EQ(KursorEkranu(), crDefault);
    // crDefault means no override at all, not an override with an arrow shape.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    {
        TZmianaKursora zmiana;
        EXPECT_EQ(KursorEkranu(), crHourGlass);
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            // The inner change replaces the shape, and its destructor goes back to the hourglass,
            // not to crDefault.
            TZmianaKursora wewnetrzna(crHandPoint);
            EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
        }
        EXPECT_EQ(KursorEkranu(), crHourGlass);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // Only one entry of ours is on Qt's stack.
        QGuiApplication::restoreOverrideCursor();
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        // Puts back the entry popped for the check, so that the destructor of zmiana finds the
        // stack as it left it.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    EXPECT_EQ(KursorEkranu(), crDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    ZarejestrujKursor(3, QCursor(Qt::OpenHandCursor));
    EXPECT_EQ(KursorQt(3).shape(), Qt::OpenHandCursor);
    // 99 was not registered, so the lookup falls back to the arrow.
    EXPECT_EQ(KursorQt(99).shape(), Qt::ArrowCursor);
}

TEST(Tekst, WyswietlanieIAkceleratory)
{
    // A lone \r and the pair \r\n each become one \n, so the result has three line breaks, not
    // four.
    EXPECT_EQ(TekstDoWyswietlenia(QStringLiteral("a\rb\r\nc\nd")), QStringLiteral("a\nb\nc\nd"));
    EXPECT_EQ(BezAkceleratora(QStringLiteral("&Test")), QStringLiteral("Test"));
    // A doubled && stands for a literal ampersand and shrinks to one; a single one disappears,
    // even at the end of the text.
    EXPECT_EQ(BezAkceleratora(QStringLiteral("A && B")), QStringLiteral("A & B"));
    EXPECT_EQ(BezAkceleratora(QStringLiteral("Koniec&")), QStringLiteral("Koniec"));
}

} // namespace
} // namespace kw
