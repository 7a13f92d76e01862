// TKWJSONParser: the tokeniser of the JSON form.
//
// Strings are kept raw: the text of a string token is its bytes between the
// quotes, escapes and all, for the reader to decode (a backslash only keeps
// the byte after it from ending the string). A byte below 32 inside a string
// raises "Nieprawidłowa stała tekstowa". Numbers are read as by the text
// form's tokeniser, without "$"; a run of lower-case letters ("true", "false",
// "null") is a symbol; every other byte is punctuation.
#pragma once

#include "KWKontrolki/TypyPolBazowe/Parser.h"

namespace kw {

class TKWJSONParser : public TKWParser
{
public:
    // Reads the first token; raises EKWParserError when it is malformed.
    explicit TKWJSONParser(TStream& p_Stream);

protected:
    char SkanujToken() override;

private:
    char SkanujTekstJSON();
};

} // namespace kw
