// The exception hierarchy of the runtime layer.
//
// Every exception of the library derives from kw::Exception. Its message can be
// changed after construction, so a routine can prefix context and rethrow the
// same object with `throw;`. Messages are the finished Polish sentences (with CR
// line breaks) that reach the user; what() gives them as UTF-8.
#pragma once

#include <QString>
#include <exception>
#include <string>

namespace kw {

class Exception : public std::exception
{
public:
    explicit Exception(const QString& message);

    const QString& Message() const noexcept { return FMessage; }
    void SetMessage(const QString& message);

    const char* what() const noexcept override { return FUtf8.c_str(); }

    // The class name the original runtime would report, e.g. "EConvertError".
    virtual const char* ClassName() const noexcept { return "Exception"; }

private:
    QString FMessage;
    std::string FUtf8;
};

#define KW_DECLARE_EXCEPTION(Name, Base)                                                                     \
    class Name : public Base                                                                                 \
    {                                                                                                        \
    public:                                                                                                  \
        using Base::Base;                                                                                    \
        const char* ClassName() const noexcept override { return #Name; }                                    \
    }

// Data and usage errors of the library.
KW_DECLARE_EXCEPTION(KWException, Exception);
// Text that cannot be read as a number, date or time.
KW_DECLARE_EXCEPTION(EConvertError, Exception);
// A broken invariant: see KWAssert.
KW_DECLARE_EXCEPTION(EAssertionFailed, Exception);
// Operating-system errors, e.g. an unknown locale identifier.
KW_DECLARE_EXCEPTION(EOSError, Exception);
// Malformed structured text (the base of the library's tokeniser errors).
KW_DECLARE_EXCEPTION(EParserError, Exception);

// Always-on assertion (never tied to NDEBUG). The message reads
// "<message> (<file>, line <n>)", as the original runtime formats it.
[[noreturn]] void AssertionFailed(const QString& message, const char* file, int line);

} // namespace kw

#define KWAssert(condition, message)                                                                         \
    do {                                                                                                     \
        if (!(condition))                                                                                    \
            ::kw::AssertionFailed((message), __FILE__, __LINE__);                                            \
    } while (false)
