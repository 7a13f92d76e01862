/*
 * Maps cursor numbers to Qt shapes and keeps the current screen cursor. UstawKursorEkranu records
 * the number and mirrors it in Qt's override cursor, with a flag telling whether an override has
 * to be set, changed or removed. TZmianaKursora builds on it to change the cursor for a scope.
 */
#include "platforma/Vcl/KursorEkranu.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>

namespace kw {

namespace {

TCursor g_Kursor = crDefault;
// Whether this unit has its one override cursor on Qt's stack.
bool g_MaNadpisanie = false;

// Built on first use, so a registration does not depend on the order in which static objects are
// initialised.
QHash<TCursor, QCursor>& Zarejestrowane()
{
    static QHash<TCursor, QCursor> kursory;
    return kursory;
}

} // namespace

void ZarejestrujKursor(TCursor p_Kursor, const QCursor& p_Ksztalt)
{
    // Picture cursors must go while the application object still exists.
    static const bool sprzatanie = [] {
        // The static initialiser runs once, so the clean-up is queued once however many cursors
        // are registered. Qt calls it while the application object is being destroyed.
        qAddPostRoutine([] { Zarejestrowane().clear(); });
        return true;
    }();
    Q_UNUSED(sprzatanie);
    Zarejestrowane().insert(p_Kursor, p_Ksztalt);
}

QCursor KursorQt(TCursor p_Kursor)
{
    // The fixed numbers are tried before the registry, so registering a shape under one of them
    // has no effect. crDefault and crArrow have no case and end at the arrow unless registered.
    switch (p_Kursor) {
    case crNone:
        return QCursor(Qt::BlankCursor);
    case crCross:
        return QCursor(Qt::CrossCursor);
    case crIBeam:
        return QCursor(Qt::IBeamCursor);
    case crSizeNESW:
        return QCursor(Qt::SizeBDiagCursor);
    case crSizeNS:
    case crVSplit:
        return QCursor(Qt::SizeVerCursor);
    case crSizeNWSE:
        return QCursor(Qt::SizeFDiagCursor);
    case crSizeWE:
    case crHSplit:
        return QCursor(Qt::SizeHorCursor);
    case crUpArrow:
        return QCursor(Qt::UpArrowCursor);
    case crHourGlass:
    case crSQLWait:
        return QCursor(Qt::WaitCursor);
    case crDrag:
    case crMultiDrag:
        return QCursor(Qt::DragMoveCursor);
    case crNoDrop:
    case crNo:
        return QCursor(Qt::ForbiddenCursor);
    case crAppStart:
        return QCursor(Qt::BusyCursor);
    case crHelp:
        return QCursor(Qt::WhatsThisCursor);
    case crHandPoint:
        return QCursor(Qt::PointingHandCursor);
    case crSizeAll:
        return QCursor(Qt::SizeAllCursor);
    default:
        break;
    }
    const auto znaleziony = Zarejestrowane().constFind(p_Kursor);
    if (znaleziony != Zarejestrowane().constEnd())
        return *znaleziony;
    return QCursor(Qt::ArrowCursor);
}

void UstawKursorEkranu(TCursor p_Kursor)
{
    if (p_Kursor == g_Kursor)
        return;
    g_Kursor = p_Kursor;
    if (p_Kursor == crDefault) {
        if (g_MaNadpisanie)
            QGuiApplication::restoreOverrideCursor();
        g_MaNadpisanie = false;
    } else if (g_MaNadpisanie) {
        // Replaces the entry on Qt's stack instead of pushing a second one, so a single restore is
        // enough later.
        QGuiApplication::changeOverrideCursor(KursorQt(p_Kursor));
    } else {
        QGuiApplication::setOverrideCursor(KursorQt(p_Kursor));
        g_MaNadpisanie = true;
    }
}

TCursor KursorEkranu()
{
    return g_Kursor;
}

// Objects must end in reverse order of creation. Nested hourglasses work: the outer saves 0 and
// sets -11, the inner saves -11 and changes nothing, and only the outer's end returns to 0.
TZmianaKursora::TZmianaKursora(TCursor p_Kursor) : FPoprzedni(KursorEkranu())
{
    UstawKursorEkranu(p_Kursor);
}

TZmianaKursora::~TZmianaKursora()
{
    UstawKursorEkranu(FPoprzedni);
}

} // namespace kw
