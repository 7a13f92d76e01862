// Polling waits for GUI tests under GoogleTest.
//
// Qt's QTRY_* macros report through QtTest's own result log, which GoogleTest
// never reads: a wait that runs out would pass silently. These fail the test.
#pragma once

#include <QTest>
#include <gtest/gtest.h>

// Processes events until the condition holds; fails the test after the time-out.
#define KW_CZEKAJ_AZ_CZAS(warunek, ms)                                                                       \
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(warunek); }, (ms))) << #warunek
#define KW_CZEKAJ_AZ(warunek) KW_CZEKAJ_AZ_CZAS(warunek, 5000)
// As above, until the two values are equal; the failure shows both.
#define KW_CZEKAJ_NA_ROWNE_CZAS(wartosc, oczekiwana, ms)                                                     \
    do {                                                                                                     \
        static_cast<void>(QTest::qWaitFor([&] { return (wartosc) == (oczekiwana); }, (ms)));                 \
        ASSERT_EQ(wartosc, oczekiwana);                                                                      \
    } while (false)
#define KW_CZEKAJ_NA_ROWNE(wartosc, oczekiwana) KW_CZEKAJ_NA_ROWNE_CZAS(wartosc, oczekiwana, 5000)
