// The folder browser of the folder type.
#include "KWKontrolki/KWWalidacja.h"

#include "platforma/Wyjatki.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace kw {

bool TWalidacja::PobierzKatalog()
{
    KWAssert(FOwner != nullptr, QStringLiteral("TWalidacja.PobierzKatalog: brak kontrolki"));
    const QString tekst = FOwner->Tekst().trimmed();
    const QString start = !tekst.isEmpty() && QFileInfo(tekst).isDir() ? tekst : QDir::homePath();
    // The library's own dialog: the same on every desktop, and reachable by tests.
    QFileDialog dialog(FOwner->WidgetKontrolki(), QStringLiteral("Wybierz katalog") + u':', start);
    dialog.setObjectName(QStringLiteral("dlgWybierzKatalog"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    FOwner->UstawTekst(QDir::toNativeSeparators(dialog.selectedFiles().constFirst()));
    return true;
}

} // namespace kw
