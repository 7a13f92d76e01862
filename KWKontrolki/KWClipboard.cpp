/*
 * Wraps the Qt clipboard in counted Open and Close calls. The text and file methods each open it,
 * work through Schowek() and close it again, so they can also run inside a caller's own Open.
 */
#include "KWKontrolki/KWClipboard.h"

#include "platforma/KodowanieZnakow.h"
#include "platforma/Vcl/KursorEkranu.h"
#include "platforma/Wyjatki.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QThread>
#include <QUrl>

namespace kw {

static constexpr int LiczbaProb = 5;
static constexpr int KrokCzekaniaMs = 150;

TKWClipBoard::TKWClipBoard()
{
    UstawOtwieracz({});
}

void TKWClipBoard::UstawOtwieracz(TOtwieracz p_Otwieracz)
{
    // An empty function gives the default opener, which succeeds at the first try.
    FOtwieracz = p_Otwieracz ? std::move(p_Otwieracz) : TOtwieracz([] { return true; });
}

QClipboard* TKWClipBoard::Schowek() const
{
    QClipboard* Schowek = QGuiApplication::clipboard();
    KWAssert(Schowek != nullptr, QStringLiteral("TKWClipBoard: brak aplikacji"));
    return Schowek;
}

void TKWClipBoard::Open()
{
    // Nested calls only count: after two Open calls the clipboard stays open until the second
    // Close.
    if (FOtwarcia > 0) {
        ++FOtwarcia;
        return;
    }
    const TCursor Poprzedni = KursorEkranu();
    for (int Proba = 1; Proba <= LiczbaProb; ++Proba) {
        if (FOtwieracz()) {
            // The cursor was changed only if the first try failed, so only then is it put back.
            if (Proba > 1)
                UstawKursorEkranu(Poprzedni);
            FOtwarcia = 1;
            return;
        }
        if (Proba == 1)
            UstawKursorEkranu(crHourGlass);
        // This blocks the calling thread. Five failures wait 150 + 300 + 450 + 600 + 750 = 2250
        // ms, the last wait included.
        QThread::msleep(static_cast<unsigned long>(Proba * KrokCzekaniaMs));
    }
    UstawKursorEkranu(Poprzedni);
    if (OnOpenError) {
        OnOpenError();
        return;
    }
    throw KWException(QStringLiteral("Schowek Windows jest niedostępny!"));
}

void TKWClipBoard::Close()
{
    // A surplus Close is ignored, so the count cannot go below zero.
    if (FOtwarcia > 0)
        --FOtwarcia;
}

QString TKWClipBoard::AsWideText()
{
    Open();
    QString Tekst;
    if (const QMimeData* Dane = Schowek()->mimeData()) {
        if (Dane->hasText())
            Tekst = Dane->text();
        else if (Dane->hasFormat(QString::fromLatin1(CF_TEXT1250)))
            Tekst = StronaKodowaNaUnicodeDoZera(Dane->data(QString::fromLatin1(CF_TEXT1250)), 1250);
    }
    Close();
    return Tekst;
}

void TKWClipBoard::UstawAsWideText(const QString& p_Tekst)
{
    Open();
    auto* Dane = new QMimeData;
    Dane->setText(p_Tekst);
    Dane->setData(QString::fromLatin1(CF_TEXT1250), UnicodeNaStroneKodowa(p_Tekst, 1250));
    // The clipboard takes ownership of Dane, so it is not deleted here.
    Schowek()->setMimeData(Dane);
    Close();
}

bool TKWClipBoard::EnumFiles(const std::function<bool(const QString& p_Plik)>& p_Plik)
{
    Open();
    QList<QUrl> Adresy;
    if (const QMimeData* Dane = Schowek()->mimeData())
        Adresy = Dane->urls();
    // Closed before the callbacks: they work on the copied list and may use the clipboard
    // themselves. Addresses that are not local files are skipped.
    Close();
    for (const QUrl& Adres : Adresy)
        if (Adres.isLocalFile() && !p_Plik(Adres.toLocalFile()))
            return false;
    return true;
}

TKWClipBoard& Clipboard()
{
    static TKWClipBoard Schowek;
    return Schowek;
}

} // namespace kw
