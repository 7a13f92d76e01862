// The errors every reader of the text, XML and JSON forms raises.
//
// EKWParserError: malformed input; the tokenisers (Parser.h) add the line and
// the position. EKWObcyTypError: the input describes an object of a type the
// target object cannot read; it is made by the readers directly, so its text
// carries no position.
#pragma once

#include "platforma/Wyjatki.h"

#include <QString>

namespace kw {

KW_DECLARE_EXCEPTION(EKWParserError, EParserError);

class EKWObcyTypError : public EKWParserError
{
public:
    // "Obcy typ <read>, spodziewany <expected>".
    EKWObcyTypError(const QString& p_OdczytanyTyp, const QString& p_SpodziewanyTyp);

    const char* ClassName() const noexcept override { return "EKWObcyTypError"; }

    // The type read; without its namespace prefix (the part up to the first
    // ":") when asked.
    QString OdczytanyTyp(bool p_BezPrzestrzeniNazw = false) const;
    const QString& SpodziewanyTyp() const noexcept { return FSpodziewanyTyp; }

private:
    QString FOdczytanyTyp;
    QString FSpodziewanyTyp;
};

} // namespace kw
