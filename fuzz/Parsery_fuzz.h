// The tokenisers on any bytes. The first byte chooses a small buffer, the
// size of the pieces the stream hands out, and whether the raw reads and the
// XML tokeniser's kept blanks are used; the run through that small buffer
// must give exactly the tokens, positions, lines, values and error of a run
// that has the whole input in one buffer. Every run ends, by the end of the
// input or by one parser error.
#pragma once

#include "KWKontrolki/TypyPolBazowe/ParserJSON.h"
#include "KWKontrolki/TypyPolBazowe/ParserXML.h"
#include "fuzz/PrzebiegParsera.h"
#include "fuzz/WejscieFuzzera.h"

namespace kw::fuzz {

template <class TParser> void SprawdzParser(QByteArrayView p_Wejscie)
{
    const std::uint8_t opcje = Opcje(p_Wejscie);
    const QByteArrayView dane = Dane(p_Wejscie);
    TOpcjePrzebiegu calosc;
    calosc.Pozycje = true;
    calosc.SuroweOdczyty = (opcje & 0x40) != 0;
    calosc.ZachowajSpacje = (opcje & 0x80) != 0;
    TOpcjePrzebiegu kawalki = calosc;
    kawalki.RozmiarBufora = 16 + (opcje & 0x0F);
    kawalki.Porcja = 1 + ((opcje >> 4) & 0x03) * 3;
    Wymagaj(Przebieg<TParser>(dane, calosc, true) == Przebieg<TParser>(dane, kawalki, true),
            "a small buffer fed in pieces gives other tokens");
}

inline void SprawdzParserTekstu(QByteArrayView p_Wejscie)
{
    SprawdzParser<TKWParser>(p_Wejscie);
}

inline void SprawdzParserJSON(QByteArrayView p_Wejscie)
{
    SprawdzParser<TKWJSONParser>(p_Wejscie);
}

inline void SprawdzParserXML(QByteArrayView p_Wejscie)
{
    SprawdzParser<TKWXMLParser>(p_Wejscie);
}

} // namespace kw::fuzz
