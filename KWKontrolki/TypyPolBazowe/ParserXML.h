// TKWXMLParser: the tokeniser of the XML form.
//
// Names begin with a letter, "_" or a byte 128..253 and go on with letters,
// digits, "_", "-", ".", ":" and bytes 128..253, so "prefix:name" is one
// symbol. A double quote begins a value that runs to the next double quote
// (consumed) or "<" (left for the next token). After a token that ends with
// ">" everything up to the next "<" is one run of text content, a leading
// quote included; blanks before it are skipped unless ZachowajSpacje is set.
// Both are byte strings of raw bytes: references and entities are left for
// the reader. Numbers also take "," as the decimal mark; "$" hexadecimal is
// an integer; every other byte is punctuation.
#pragma once

#include "KWKontrolki/TypyPolBazowe/Parser.h"

namespace kw {

class TKWXMLParser : public TKWParser
{
public:
    // Reads the first token; raises EKWParserError when it is malformed.
    explicit TKWXMLParser(TStream& p_Stream);

    // The next token keeps the blanks before it (text content); cleared by
    // every token read.
    bool ZachowajSpacje = false;
    // The current value or text run holds a line break.
    bool WasEndOfLine() const noexcept { return FWasEndOfLine; }

protected:
    char SkanujToken() override;

private:
    // From P to "<", or to a double quote as well when p_DoCudzyslowu.
    char SkanujPrzebieg(bool p_DoCudzyslowu);

    bool FWasEndOfLine = false;
};

} // namespace kw
