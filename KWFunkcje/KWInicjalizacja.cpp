#include "KWFunkcje/KWInicjalizacja.h"

#include "KWFunkcje/KWFunGUI.h"
#include "KWFunkcje/Srodowisko.h"
// UNIT HEADERS: one include per unit of the table below.
#include "KWFunkcje/PrzesylaczPliku.h"
#include "KWFunkcje/UstawieniaPolaczenia.h"
#include "KWKontrolki/BlowFish.h"
#include "KWKontrolki/KWDataModuleManager.h"
#include "KWKontrolki/KWForm.h"
#include "KWKontrolki/ObslugaOkienNiemodalnych.h"
#include "KWKontrolki/TypyPolBazowe/RaportPamieci.h"

#include <cstddef>
#include <iterator>

namespace kw {

namespace {

struct TJednostka
{
    void (*Inicjuj)();
    void (*Finalizuj)();
};

// The units in start-up order; shutdown runs from the bottom up. Order:
// environment, the memory tracer, message dialogs, base forms, modeless
// windows, data modules, connection settings, TLS check, transfer unit, the
// cipher's instances. The tracer reports when every unit after it has freed
// its objects, while the data directory is still known.
const TJednostka Jednostki[] = {
    {static_cast<void (*)()>(&InicjujSrodowisko), &FinalizujSrodowisko},
    {static_cast<void (*)()>(&InicjujSledzeniePamieci), &FinalizujSledzeniePamieci},
    {&InicjujKWFunGUI, &FinalizujKWFunGUI},
    {&InicjujKWForm, &FinalizujKWForm},
    {[] {}, &TObslugaOkienNiemodalnych::Finalizuj},
    {&InicjujKWDataModuleManager, &FinalizujKWDataModuleManager},
    // UNITS: one line per unit below, {InicjujX, FinalizujX} in the order above
    // (FinalizujX may be nullptr), with the unit's header included at the top.
    {&InicjujUstawieniaPolaczenia, &FinalizujUstawieniaPolaczenia},
    {&InicjujSprawdzanieSSL, nullptr},
    {&InicjujPrzesylaczPliku, &FinalizujPrzesylaczPliku},
    {[] {}, &ZwolnijSzyfratory},
};

int Licznik = 0;

void FinalizujOd(std::size_t p_Liczba)
{
    while (p_Liczba > 0) {
        --p_Liczba;
        if (Jednostki[p_Liczba].Finalizuj != nullptr)
            Jednostki[p_Liczba].Finalizuj();
    }
}

} // namespace

void Inicjuj()
{
    if (Licznik++ > 0)
        return;
    std::size_t uruchomione = 0;
    try {
        for (const TJednostka& jednostka : Jednostki) {
            jednostka.Inicjuj();
            ++uruchomione;
        }
    } catch (...) {
        // A failed start leaves nothing half started.
        FinalizujOd(uruchomione);
        Licznik = 0;
        throw;
    }
}

void Finalizuj()
{
    if (Licznik == 0 || --Licznik > 0)
        return;
    FinalizujOd(std::size(Jednostki));
}

int LicznikInicjalizacji()
{
    return Licznik;
}

} // namespace kw
