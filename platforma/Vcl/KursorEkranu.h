// The screen cursor (the original's Screen.Cursor): one process-wide value,
// backed by Qt's override cursor, of which this unit keeps at most one on
// Qt's stack so that restoring a saved value is exact.
//
// Main thread only.
#pragma once

#include <QCursor>

namespace kw {

using TCursor = int;

inline constexpr TCursor crDefault = 0;
inline constexpr TCursor crNone = -1;
inline constexpr TCursor crArrow = -2;
inline constexpr TCursor crCross = -3;
inline constexpr TCursor crIBeam = -4;
inline constexpr TCursor crSizeNESW = -6;
inline constexpr TCursor crSizeNS = -7;
inline constexpr TCursor crSizeNWSE = -8;
inline constexpr TCursor crSizeWE = -9;
inline constexpr TCursor crUpArrow = -10;
inline constexpr TCursor crHourGlass = -11;
inline constexpr TCursor crDrag = -12;
inline constexpr TCursor crNoDrop = -13;
inline constexpr TCursor crHSplit = -14;
inline constexpr TCursor crVSplit = -15;
inline constexpr TCursor crMultiDrag = -16;
inline constexpr TCursor crSQLWait = -17;
inline constexpr TCursor crNo = -18;
inline constexpr TCursor crAppStart = -19;
inline constexpr TCursor crHelp = -20;
inline constexpr TCursor crHandPoint = -21;
inline constexpr TCursor crSizeAll = -22;

// Registers the shape of a positive (kit) cursor number.
void ZarejestrujKursor(TCursor p_Kursor, const QCursor& p_Ksztalt);
// The Qt shape of a cursor number; unknown numbers give the arrow.
QCursor KursorQt(TCursor p_Kursor);

// crDefault removes the override, any other value sets or changes it.
void UstawKursorEkranu(TCursor p_Kursor);
TCursor KursorEkranu();

// Sets the screen cursor for its lifetime and restores the previous one.
class TZmianaKursora
{
public:
    explicit TZmianaKursora(TCursor p_Kursor = crHourGlass);
    ~TZmianaKursora();
    TZmianaKursora(const TZmianaKursora&) = delete;
    TZmianaKursora& operator=(const TZmianaKursora&) = delete;

private:
    TCursor FPoprzedni;
};

} // namespace kw
