// The library's start-up and shutdown.
//
// kw::Inicjuj() runs the start-up of every unit in a fixed order; kw::Finalizuj()
// undoes them in reverse. Both are counted: only the first Inicjuj and the
// matching last Finalizuj do the work. Call them on the main thread, after the
// Qt application object exists (the environment may need a message box) and
// before the first window is created.
#pragma once

namespace kw {

void Inicjuj();
void Finalizuj();

// For tests: how many Inicjuj calls are not yet matched by Finalizuj.
int LicznikInicjalizacji();

// Releases the library on scope exit: `kw::TInicjalizacja biblioteka;` in main.
class TInicjalizacja
{
public:
    TInicjalizacja() { Inicjuj(); }
    ~TInicjalizacja() { Finalizuj(); }
    TInicjalizacja(const TInicjalizacja&) = delete;
    TInicjalizacja& operator=(const TInicjalizacja&) = delete;
};

} // namespace kw
