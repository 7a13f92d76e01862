/*
 * Checks that a message changed through a base-class reference survives a rethrow with the thrown
 * type intact, and that a failed assertion throws an exception naming its text, source file and
 * line.
 */
#include "platforma/Wyjatki.h"

#include <gtest/gtest.h>

using namespace kw;

TEST(Wyjatki, MessageCanBePrefixedAndRethrown)
{
    try {
        try {
            throw KWException("brak pliku");
        } catch (Exception& e) {
            e.SetMessage("błąd przesyłania pliku:\r" + e.Message());
            // Rethrows the same object. Writing "throw e" would copy just the Exception part, and
            // the outer handler for KWException would not match.
            throw;
        }
    } catch (const KWException& e) {
        EXPECT_EQ(e.Message(), QString("błąd przesyłania pliku:\rbrak pliku"));
        EXPECT_STREQ(e.what(), "błąd przesyłania pliku:\rbrak pliku");
        EXPECT_STREQ(e.ClassName(), "KWException");
    }
}

TEST(Wyjatki, AssertionNamesFileAndLine)
{
    try {
        KWAssert(1 + 1 == 3, "KWMessageDlg poza głównym wątkiem");
        FAIL() << "no exception";
    } catch (const EAssertionFailed& e) {
        EXPECT_TRUE(e.Message().startsWith("KWMessageDlg poza głównym wątkiem (Wyjatki_test.cpp, line "))
            << e.what();
    }
}
