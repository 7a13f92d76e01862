// Field selectors and paths from outside text, through the operations on
// chosen fields of a small tree of options objects: every path gives an
// answer or the model's own error (KWException), never another error, a crash
// or a hang. The first byte chooses UTF-16 over UTF-8 and the operations'
// letter case.
#pragma once

#include "KWKontrolki/TypyOpcjeInternetowe.h"
#include "KWKontrolki/TypyPolBazowe/WyborPol.h"
#include "fuzz/WejscieFuzzera.h"

#include <vector>

namespace kw::fuzz {

inline void SprawdzSciezkiPol(QByteArrayView p_Wejscie)
{
    const std::uint8_t opcje = Opcje(p_Wejscie);
    const QString sciezka = Tekst(Dane(p_Wejscie), opcje & 1);
    const TRozmiarLiter rozmLiter =
        (opcje & 2) != 0 ? TRozmiarLiter::rlRozmLiterNiewazny : TRozmiarLiter::rlRozmLiterWazny;

    auto opcjeA = Utworz<TOpcjeInternetowe>();
    opcjeA->WpiszDane({"OpcjeProxy.Adres", "OpcjeProxy.Port", "RodzajPolaczenia"}, {"proxy", 3128, 2});
    auto opcjeB = Utworz<TOpcjeInternetowe>();
    opcjeB->WpiszDane({"OpcjeProxy.Adres"}, {" inny\r\n"});

    const auto sprawdz = [](auto&& p_Operacja) {
        try {
            p_Operacja();
        } catch (const KWException&) {
            // The model's answer to a path it cannot follow.
        }
    };
    const std::vector<TVarRec> pola{sciezka};
    const std::vector<TVarRec> puste{""};
    sprawdz([&] { opcjeA->MaCechy(pola, puste, rozmLiter); });
    sprawdz([&] { opcjeA->PorownajCechy(pola, puste, rozmLiter, 0); });
    sprawdz([&] { opcjeA->PolaMajaWartosc(pola, TKtorychPolDotyczy::kpdKtorekolwiek); });
    sprawdz([&] { opcjeA->PorownajWgPol(opcjeB.get(), pola, rozmLiter, 0); });
    sprawdz([&] { opcjeA->PorownajOproczPol(opcjeB.get(), pola, rozmLiter, 0); });
    sprawdz([&] { opcjeA->DajJakoVariant(sciezka); });
    sprawdz([&] { opcjeB->TrymujPola(pola); });
    sprawdz([&] { opcjeB->PrzytnijPolaWgRozm(pola, true, true, true, {}); });
    sprawdz([&] { opcjeB->KopiujDanePol(opcjeA.get(), pola); });
    sprawdz([&] { opcjeB->PrzepiszDane(opcjeA.get(), pola, pola); });
    sprawdz([&] { opcjeB->ZerujDaneOprocz(pola); });
    sprawdz([&] { opcjeB->ZerujDanePol(pola); });
    sprawdz([&] { opcjeA->ZerujPole(sciezka); });
}

} // namespace kw::fuzz
