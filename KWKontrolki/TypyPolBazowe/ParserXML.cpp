/*
 * Splits XML into tokens using the last byte of the previous one: after ">" it scans a text run,
 * elsewhere a name, number, quoted value or punctuation. SkanujToken clears the caller's one-shot
 * blank flag and the line-break mark, which SkanujPrzebieg may set again.
 */
#include "KWKontrolki/TypyPolBazowe/ParserXML.h"

#include "KWKontrolki/TypyPolBazowe/KomunikatyModelu.h"
#include "KWKontrolki/TypyPolBazowe/ParserZnaki.h"

namespace kw {

using namespace ParserZnaki;

namespace {

bool CiagNazwy(int p_Bajt)
{
    return JestLitera(p_Bajt) || JestCyfra(p_Bajt) || JestBajtNarodowy(p_Bajt) || p_Bajt == '_' ||
           p_Bajt == '-' || p_Bajt == '.' || p_Bajt == ':';
}

} // namespace

TKWXMLParser::TKWXMLParser(TStream& p_Stream) : TKWParser(p_Stream, TBezPierwszegoTokenu{})
{
    // Set before Reset, since the first token may already be a number with a comma.
    UstawPrzecinekDziesietny(true);
    Reset();
}

char TKWXMLParser::SkanujToken()
{
    const bool zachowajSpacje = ZachowajSpacje;
    ZachowajSpacje = false;
    FWasEndOfLine = false;
    // Sampled before anything is skipped or read: it describes where the previous token ended.
    const bool tresc = OstatniBajt() == '>';
    if (!zachowajSpacje)
        PominOdstepy();
    ZacznijToken();
    const int c = Podejrzyj();
    if (c < 0)
        return ZakonczToken(tkKoniec);
    if (tresc && c != '<')
        return SkanujPrzebieg(false);
    if (c == '"') {
        Przesun();
        return SkanujPrzebieg(true);
    }
    if (c == '$' && JestCyfraSzesnastkowa(Podejrzyj(1)))
        return SkanujSzesnastkowa();
    if (JestCyfra(c) || (c == '-' && JestCyfra(Podejrzyj(1))))
        return SkanujLiczbe(true);
    if (ZaczynaSymbol(c)) {
        Przesun();
        while (CiagNazwy(Podejrzyj()))
            Przesun();
        return ZakonczToken(tkSymbol);
    }
    Przesun();
    return ZakonczToken(char(c));
}

char TKWXMLParser::SkanujPrzebieg(bool p_DoCudzyslowu)
{
    Pocz = P;
    int c = Podejrzyj();
    for (; c != '<' && !(p_DoCudzyslowu && c == '"'); c = Podejrzyj()) {
        if (c < 0)
            BladSkanowania(KomunikatyModelu::NieoczekiwanyKoniecPliku);
        if (c == '\n' || c == '\r')
            FWasEndOfLine = true;
        Przesun();
    }
    // Taken before the closing quote is consumed, so the quote stays out of the text.
    const qint64 koniec = P;
    if (c == '"')
        Przesun();
    return ZakonczTekst(tkTekst, Pocz, koniec);
}

} // namespace kw
