// CSV files read into a typed list: every file gives a list or the model's
// own error (a kw::Exception), never another error, a crash or a hang. The
// first byte chooses the encoding, the header, the quotes, the separator and
// how columns are mapped. A file that reads is written back and read again:
// the second writing must give the same bytes as the first.
//
// Fields whose text form is a round trip only: a WideString field's text form
// is code page 1250 bytes read as UTF-8, which loses text by design.
//
// The classes are defined here, so this header goes into one file per
// program.
#pragma once

#include "KWKontrolki/TypyPolBazowe.h"
#include "fuzz/WejscieFuzzera.h"
#include "platforma/Strumienie.h"

#include <vector>

namespace kw::fuzz {

class TWierszFuzzCSV : public TObiekt
{
    KW_KLASA(TWierszFuzzCSV, TObiekt)
    KW_POLA(Wl::String("Nazwa"), Wl::Integer("Ilosc"), Wl::Date("Data"), Wl::String("Opis"))

protected:
    TWierszFuzzCSV() = default;
};

class TListaFuzzCSV : public TListaObiektow
{
    KW_LISTA_OBIEKTOW(TListaFuzzCSV, TListaObiektow, TWierszFuzzCSV)
};

KW_KLASA_IMPL(TWierszFuzzCSV, "FuzzCSV")
KW_KLASA_IMPL(TListaFuzzCSV, "FuzzCSV")

struct TOpcjeFuzzCSV
{
    TTypKodowaniaCSV Kodowanie;
    bool Naglowek;
    bool IgnorujCudzyslow;
    bool ZglosBrakKol;
    char Separator;
    std::vector<TVarRec> Pola;
    std::vector<TVarRec> Kolumny;
};

inline TOpcjeFuzzCSV OpcjeCSV(std::uint8_t p_Opcje)
{
    static constexpr char separatory[] = {';', ',', '\t', '"'};
    TOpcjeFuzzCSV opcje{TTypKodowaniaCSV(p_Opcje & 3),
                        (p_Opcje & 4) != 0,
                        (p_Opcje & 8) != 0,
                        (p_Opcje & 16) != 0,
                        separatory[(p_Opcje >> 5) & 3],
                        {},
                        {}};
    if ((p_Opcje & 128) != 0) {
        opcje.Pola = {3, "Nazwa", 1, "Data"};
        if (opcje.Naglowek)
            opcje.Kolumny = {"opis", "NAZWA", 0, 2};
    } else if (opcje.Naglowek) {
        opcje.Kolumny = {"Nazwa", 1, "Data"};
    }
    return opcje;
}

inline QByteArray ZapiszCSV(TListaFuzzCSV& p_Lista, const TOpcjeFuzzCSV& p_Opcje)
{
    TMemoryStream strumien;
    p_Lista.ZapiszWPlikuCSV(QStringLiteral("fuzz.csv"), {}, {}, ';', false, p_Opcje.Kodowanie, &strumien,
                            true);
    return strumien.Bytes();
}

inline void SprawdzListaCSV(QByteArrayView p_Wejscie)
{
    const TOpcjeFuzzCSV opcje = OpcjeCSV(Opcje(p_Wejscie));
    auto lista = Utworz<TListaFuzzCSV>();
    TMemoryStream plik;
    plik.WriteBuffer(Dane(p_Wejscie).data(), Dane(p_Wejscie).size());
    plik.SetPosition(0);
    try {
        lista->WczytajZPlikuCSV(QStringLiteral("fuzz.csv"), opcje.Pola, opcje.Kolumny, opcje.Separator,
                                opcje.Naglowek, opcje.Kodowanie, &plik, opcje.ZglosBrakKol, nullptr,
                                opcje.IgnorujCudzyslow);
    } catch (const Exception&) {
        // The model's answer to a file it cannot read.
        return;
    }
    // What was read is written with every field in order, and reads back so.
    const QByteArray pierwszy = ZapiszCSV(*lista, opcje);
    auto druga = Utworz<TListaFuzzCSV>();
    TMemoryStream zapisany;
    zapisany.WriteBuffer(pierwszy);
    zapisany.SetPosition(0);
    druga->WczytajZPlikuCSV(QStringLiteral("fuzz.csv"), {}, {}, ';', false, opcje.Kodowanie, &zapisany);
    Wymagaj(druga->IleObiektow() == lista->IleObiektow(), "a written list reads back with its count");
    Wymagaj(ZapiszCSV(*druga, opcje) == pierwszy, "a written list reads back the same");
}

} // namespace kw::fuzz
