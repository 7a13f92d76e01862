#include "KWFunkcje/KWAplikacja.h"

#include "KWFunkcje/KWFunGUI.h"
#include "KWFunkcje/Srodowisko.h"
#include "platforma/Wyjatki.h"

namespace kw {

namespace {

QString TrescWyjatku(std::exception_ptr p_Wyjatek)
{
    try {
        std::rethrow_exception(p_Wyjatek);
    } catch (const Exception& e) {
        return e.Message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Nieoczekiwany błąd programu.");
    }
}

} // namespace

void ZglosWyjatekAplikacji(std::exception_ptr p_Wyjatek) noexcept
{
    QString tresc;
    try {
        tresc = TrescWyjatku(p_Wyjatek);
        KWMessageDlg(tresc, TMsgDlgType::mtError);
    } catch (...) {
        WriteErrorLog(tresc);
    }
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
