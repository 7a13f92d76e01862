// The hint window's pop-up menu: its text or its picture to the clipboard.
#include "KWKontrolki/OknoPokazPodpowiedz/OknoPodpowiedzi.h"

#include <QClipboard>
#include <QGuiApplication>

namespace kw {

QString TOknoPodpowiedzi::TrescBezFormatowania() const
{
    return TekstUkladu(FUklad.Tresc);
}

void TOknoPodpowiedzi::KopiujJakoTekst(bool p_Surowy)
{
    // The clipboard of this system breaks lines with LF.
    QString tekst = p_Surowy ? FTresc : TrescBezFormatowania();
    tekst.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    QGuiApplication::clipboard()->setText(tekst);
}

void TOknoPodpowiedzi::KopiujJakoObrazek()
{
    QGuiApplication::clipboard()->setPixmap(grab());
}

} // namespace kw
