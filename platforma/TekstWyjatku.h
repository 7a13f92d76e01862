// The user-facing text of an exception, in one place.
//
// A kw::Exception carries its finished Polish sentence; any other
// std::exception gives its what(), read as UTF-8. Callers that stop an
// exception at a boundary (slot, thread, callback) use these instead of
// their own catch ladders.
#pragma once

#include <QString>
#include <exception>

namespace kw {

QString TekstWyjatku(const std::exception& p_Wyjatek);

// The text of the exception being handled; call only inside a catch block.
// An exception that is no std::exception gives a fixed sentence.
QString TekstBiezacegoWyjatku();

// The same for a stored exception; an empty pointer gives the fixed sentence.
QString TekstWyjatku(std::exception_ptr p_Wyjatek);

} // namespace kw
