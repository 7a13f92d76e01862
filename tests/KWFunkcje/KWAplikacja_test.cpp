/*
 * Checks where an exception ends up when an event handler lets it out: normally in a message, and
 * in the error log when showing the message fails too. The fixture starts the environment with its
 * data directory under a temporary one and installs a hook that records messages in Komunikaty, so
 * the tests compare texts and open no window.
 */
#include "KWFunkcje/KWAplikacja.h"

#include "KWFunkcje/KWFunGUI.h"
#include "KWFunkcje/Srodowisko.h"
#include "platforma/Wyjatki.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace kw;

namespace {

QStringList Komunikaty;

int ZapamietajKomunikat(const QString& p_Tresc, TMsgDlgType p_Typ, TMsgDlgButtons, int)
{
    // The number of the dialog type goes in front, so "1:zły stan" checks type and text in one
    // comparison.
    Komunikaty << QString::number(static_cast<int>(p_Typ)) + ":" + p_Tresc;
    return 1;
}

class KWAplikacjaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InicjujSrodowisko({"tester-pobierania", "-(KatalogDanych)" + FTmp.filePath("dane")});
        Komunikaty.clear();
        KWMessageDlgHook = &ZapamietajKomunikat;
    }
    void TearDown() override
    {
        KWMessageDlgHook = nullptr;
        FinalizujSrodowisko();
    }

    // Created before SetUp and destroyed after TearDown, so the directory outlives the environment
    // that uses it.
    QTemporaryDir FTmp;
};

// An object whose event handler fails, as a slot or handler that forgot to catch.
class TZawodnyObiekt : public QObject
{
public:
    std::function<void()> Rzuc;

protected:
    bool event(QEvent* p_Zdarzenie) override
    {
        if (p_Zdarzenie->type() == QEvent::User)
            Rzuc();
        return QObject::event(p_Zdarzenie);
    }
};

} // namespace

TEST_F(KWAplikacjaTest, ExceptionFromAnEventHandlerIsShownAsAnErrorAndTheLoopGoesOn)
{
    struct TPrzypadek
    {
        std::function<void()> Rzuc;
        QString Komunikat;
    };
    const TPrzypadek przypadki[] = {
        {[] { throw KWException("brak danych\rw obiekcie"); }, "1:brak danych\rw obiekcie"},
        {[] { throw std::runtime_error("zły stan"); }, "1:zły stan"},
        {[] { throw 42; }, "1:Nieoczekiwany błąd programu."},
    };
    for (const TPrzypadek& p : przypadki) {
        Komunikaty.clear();
        TZawodnyObiekt obiekt;
        obiekt.Rzuc = p.Rzuc;
        QEvent zdarzenie(QEvent::User);
        // The handler threw before it could return a result, so a plain false here means the
        // exception was caught on the way and did not reach the sender.
        EXPECT_FALSE(QCoreApplication::sendEvent(&obiekt, &zdarzenie));
        EXPECT_EQ(Komunikaty, QStringList{p.Komunikat});
    }
}

TEST_F(KWAplikacjaTest, FailingReportGoesToTheErrorLog)
{
    KWMessageDlgHook = [](const QString&, TMsgDlgType, TMsgDlgButtons, int) -> int {
        throw KWException("okno niedostępne");
    };
    try {
        throw KWException("błąd w obsłudze przycisku");
    } catch (...) {
        // std::current_exception() is non-null only while an exception is being handled, so the
        // call has to stay inside the catch block.
        ZglosWyjatekAplikacji(std::current_exception());
    }
    QFile dziennik(ErrorLogPath());
    ASSERT_TRUE(dziennik.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(dziennik.readAll()).contains("\tbłąd w obsłudze przycisku\r\n"));
}
