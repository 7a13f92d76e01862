/*
 * Turns exceptions that escape event handling into an error dialog: the constructor registers the
 * reporter for guarded slots, notify catches what still reaches the event loop, and both paths end
 * in the same noexcept function.
 */
#include "KWFunkcje/KWAplikacja.h"

#include "KWFunkcje/KWFunGUI.h"
#include "KWFunkcje/Srodowisko.h"
#include "KWKontrolki/KWKursory.h"
#include "platforma/TekstWyjatku.h"
#include "platforma/Vcl/Czcionka.h"
#include "platforma/Vcl/StrazWyjatkow.h"

namespace kw {

void ZglosWyjatekAplikacji(std::exception_ptr p_Wyjatek) noexcept
{
    // Kept outside the try so the handler can still log the text when only the dialog failed;
    // empty if reading the message threw.
    QString tresc;
    try {
        tresc = TekstWyjatku(p_Wyjatek);
        KWMessageDlg(tresc, TMsgDlgType::mtError);
    } catch (...) {
        WriteErrorLog(tresc);
    }
}

TKWAplikacja::TKWAplikacja(int& p_Argc, char** p_Argv) : QApplication(p_Argc, p_Argv)
{
    UstawZglaszanieWyjatkow(&ZglosWyjatekAplikacji);
    ZaladujCzcionkiAplikacji();
    ZarejestrujKursoryKW();
}

TKWAplikacja::~TKWAplikacja()
{
    UstawZglaszanieWyjatkow({});
}

bool TKWAplikacja::notify(QObject* p_Odbiorca, QEvent* p_Zdarzenie)
{
    try {
        return QApplication::notify(p_Odbiorca, p_Zdarzenie);
    } catch (...) {
        ZglosWyjatekAplikacji(std::current_exception());
        return false;
    }
}

} // namespace kw
