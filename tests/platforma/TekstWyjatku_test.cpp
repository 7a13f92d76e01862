/*
 * Checks the text obtained from an exception, both from an object passed directly and from one
 * being handled in a catch block, including a thrown int and an empty exception_ptr, which share
 * one general message.
 */
#include "platforma/TekstWyjatku.h"

#include "platforma/Wyjatki.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace kw;

namespace {

template <typename F> QString TekstZCatch(F p_Rzuc)
{
    try {
        p_Rzuc();
    } catch (...) {
        // The call has to stay inside the handler: there is a current exception only while one is
        // being handled.
        return TekstBiezacegoWyjatku();
    }
    return QStringLiteral("<nic>");
}

} // namespace

TEST(TekstWyjatku, EveryKindOfExceptionGivesItsText)
{
    // A changed message counts, not the text given at construction.
    KWException Nasz("pierwotny");
    Nasz.SetMessage("Błąd zapisu pliku „raport.txt”.");
    EXPECT_EQ(TekstWyjatku(Nasz), QString("Błąd zapisu pliku „raport.txt”."));
    EXPECT_EQ(TekstWyjatku(std::runtime_error("zażółć gęślą jaźń")), QString("zażółć gęślą jaźń"));

    EXPECT_EQ(TekstZCatch([] { throw EConvertError("'x' nie jest liczbą"); }),
              QString("'x' nie jest liczbą"));
    EXPECT_EQ(TekstZCatch([] { throw std::bad_alloc(); }), QString::fromUtf8(std::bad_alloc().what()));
    EXPECT_EQ(TekstZCatch([] { throw 42; }), QString("Nieoczekiwany błąd programu."));
    EXPECT_EQ(TekstWyjatku(std::exception_ptr()), QString("Nieoczekiwany błąd programu."));
}
