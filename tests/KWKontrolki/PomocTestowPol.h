// Helpers of the field tests: the message of an expected error, readable texts.
#pragma once

#include "platforma/Wyjatki.h"
#include "tests/platforma/WypisywanieQt.h"

#include <QString>
#include <gtest/gtest.h>

#include <ostream>

QT_BEGIN_NAMESPACE
// Texts in the notes of failed expectations.
inline std::ostream& operator<<(std::ostream& p_Strumien, const QString& p_Tekst)
{
    return p_Strumien << p_Tekst.toStdString();
}
QT_END_NAMESPACE

// The message of the E that p_Akcja raises; a test failure when it raises none.
template <typename E, typename F> QString KomunikatBledu(F&& p_Akcja)
{
    try {
        p_Akcja();
    } catch (const E& e) {
        return e.Message();
    }
    ADD_FAILURE() << "no exception raised";
    return QString();
}

// An assertion message is "<text> (<file>, line <n>)": its start is the text.
inline bool JestAsercja(const QString& p_Komunikat, const QString& p_Tekst)
{
    return p_Komunikat.startsWith(p_Tekst + QStringLiteral(" ("));
}
