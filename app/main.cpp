// The download tester: one window that downloads two fixed resources and
// reports the outcome; with the switch "konsola" the same test runs without a
// window and prints the outcome.
#include "KWFunkcje/KWAplikacja.h"
#include "KWFunkcje/KWInicjalizacja.h"
#include "KWFunkcje/Srodowisko.h"
#include "KWKontrolki/KWFormBazowe.h"
#include "app/OknoGlowne.h"
#include "app/TrybKonsolowy.h"
#include "app/ZrzutInterfejsu.h"
#include "platforma/TekstWyjatku.h"

#include <QCoreApplication>

namespace {

constexpr int KodBleduUruchomienia = 1;

// An exception that leaves start-up or the event loop ends the program with
// its message reported instead of an abort.
template <class F> int Uruchom(F p_Program)
{
    try {
        return p_Program();
    } catch (...) {
        kw::ReportStartupError(kw::TekstBiezacegoWyjatku());
    }
    return KodBleduUruchomienia;
}

int UruchomOkno(int argc, char** argv)
{
    kw::TKWAplikacja aplikacja(argc, argv);
    return Uruchom([] {
        // The library starts after the application object exists and stops before it goes.
        const kw::TInicjalizacja biblioteka;
        // The window runs on its command line, but says why the file was ignored.
        if (!kw::BladPlikuParametrow().isEmpty())
            kw::ReportStartupError(kw::BladPlikuParametrow());
        kw::TfrmOknoGlowne okno;
        kw::UstawGlowneOknoAplikacji(&okno);
        kw::ZaplanujZrzutInterfejsu(okno);
        okno.show();
        const int kod = QApplication::exec();
        kw::UstawGlowneOknoAplikacji(nullptr);
        return kod;
    });
}

int UruchomKonsole(int argc, char** argv)
{
    // A console run never touches widgets, so it needs no display.
    QCoreApplication aplikacja(argc, argv);
    return Uruchom([] {
        const kw::TInicjalizacja biblioteka;
        return kw::UruchomTrybKonsolowy();
    });
}

} // namespace

int main(int argc, char** argv)
{
    if (kw::CzyTrybKonsolowy(argc, argv))
        return UruchomKonsole(argc, argv);
    return UruchomOkno(argc, argv);
}
