// Size and place of a hint window: the arithmetic of its layout, the position
// codes and the stacking of bottom-right hints. Pure functions.
#pragma once

#include "KWKontrolki/OknoPokazPodpowiedz/FormatPodpowiedzi.h"

#include <QRect>

#include <functional>
#include <optional>
#include <vector>

namespace kw {

// Position codes of PozX / PozY.
inline constexpr int pozMargines = -1;
inline constexpr int pozDoKonca = -2;
inline constexpr int pozSrodek = -3;
inline constexpr int pozSrodekFormy = -4;

struct TWejscieUkladu
{
    int MaxSzerOkna = -1;
    int Flagi = -1;
    bool MaIdentyfikator = false;
    bool MaIkone = false;
    QSize Ikona{32, 32};
    QSize Przycisk{60, 20};
    QSize PoleWyboru{15, 15};
    int SzerEtykiety = 0;
    int SzerTegoKomunikatu = 0;
    int WysEtykiety = 11;
    // The work area of the monitor the window goes to.
    QRect ObszarRoboczy;
    // The active form, for code -4.
    std::optional<QRect> AktywnaForma;
    int PozX = pozSrodek;
    int PozY = pozSrodek;
    // Visible hint windows, for the stacking of (-2, -2).
    std::vector<QRect> InneOkna;
};

// Where everything goes; child positions relative to the window.
struct TUkladOkna
{
    int MarginX = 12;
    int MarginY = 12;
    bool KlawiszOk = true;
    bool PoleNiePokazuj = false;
    QRect Okno;
    QRect Przycisk;
    QRect PoleWyboru;
    QPoint Etykieta;
    // "tego komunikatu" appended to the label, else shown below it.
    bool TegoWLinii = true;
    QPoint TegoKomunikatu;
    // Top-left corner of the text and of the icon.
    QPoint Tekst;
    QPoint Ikona;
    // The width the text was laid out in.
    int SzerTekstu = 0;
    TUkladTresci Tresc;
};

// The layout of a window for a text: p_Uloz lays the text out within a width.
TUkladOkna UlozOkno(const TWejscieUkladu& p_Wejscie, const std::function<TUkladTresci(int)>& p_Uloz);

// The window's place on one axis (work-area coordinates) for a position code.
int PozycjaNaOsi(int p_Kod, int p_Rozmiar, int p_Obszar, int p_Margines, std::optional<int> p_SrodekFormy);

// Moves p_Nowy (starting at the bottom-right corner) off the other windows:
// upwards, then in new columns to the left, then as far right as it stays
// free. Gives the starting place back when nothing is free.
QRect DajNowaPozycjeOkna(const QRect& p_Nowy, const std::vector<QRect>& p_Okna, const QRect& p_Monitor);

} // namespace kw
