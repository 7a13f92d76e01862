/*
 * Splits JSON input into tokens for TKWParser: SkanujToken skips blanks, looks at the next byte
 * and picks the branch for it. The branches finish through ZakonczToken or ZakonczTekst, whose
 * token kind is returned.
 */
#include "KWKontrolki/TypyPolBazowe/ParserJSON.h"

#include "KWKontrolki/TypyPolBazowe/KomunikatyModelu.h"
#include "KWKontrolki/TypyPolBazowe/ParserZnaki.h"

namespace kw {

using namespace ParserZnaki;

TKWJSONParser::TKWJSONParser(TStream& p_Stream) : TKWParser(p_Stream, TBezPierwszegoTokenu{})
{
    // Called here because a virtual call made in the base constructor would not reach this class's
    // SkanujToken.
    Reset();
}

char TKWJSONParser::SkanujToken()
{
    PominOdstepy();
    ZacznijToken();
    const int c = Podejrzyj();
    if (c < 0)
        return ZakonczToken(tkKoniec);
    if (c == '"')
        return SkanujTekstJSON();
    if (JestCyfra(c) || (c == '-' && JestCyfra(Podejrzyj(1))))
        return SkanujLiczbe(false);
    if (JestMalaLitera(c)) {
        Przesun();
        while (JestMalaLitera(Podejrzyj()))
            Przesun();
        return ZakonczToken(tkSymbol);
    }
    Przesun();
    return ZakonczToken(char(c));
}

char TKWJSONParser::SkanujTekstJSON()
{
    Przesun();
    Pocz = P;
    for (;;) {
        int c = Podejrzyj();
        if (c == '"')
            break;
        if (c == '\\') {
            Przesun();
            c = Podejrzyj();
        }
        // Tested after the backslash step too, so input that ends in a backslash raises this
        // error.
        if (c < 0)
            BladSkanowania(KomunikatyModelu::NieoczekiwanyKoniecPliku);
        if (c < ' ')
            BladSkanowania(KomunikatyModelu::NieprawidlowaStalaTekstowa);
        Przesun();
    }
    const qint64 koniec = P;
    Przesun();
    return ZakonczTekst(tkTekstUnicode, Pocz, koniec);
}

} // namespace kw
