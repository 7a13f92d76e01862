/*
 * Describes a widget tree as text, one compact JSON object per line for each named widget, sorted
 * by path. KWDumpWidgetTree gathers the root and its descendants, numbers the Tab order, has
 * OpisKontrolki build each object and then joins the sorted lines; the overload with a file name
 * writes the same bytes to disk. The path made by Sciezka is both the sort key and the way one
 * widget refers to another, so object names decide how readable and how stable the result is.
 */
#include "platforma/Vcl/ZrzutDrzewa.h"

#include "platforma/Vcl/Czcionka.h"
#include "platforma/Vcl/Kolory.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace kw {

namespace {

// QLineEdit's own default maxLength, which the dump writes as 0, the same value MaxLength uses for
// no limit.
constexpr int BezLimitu = 32767;
// Properties looked up by name on every widget; a class that does not declare one is passed over.
// These are expected to point to other objects and go under "links", while WlasnosciKw are written
// as plain values.
constexpr const char* Polaczenia[] = {"Gora", "Lewo", "Prawo", "Dol", "Nastepny"};
constexpr const char* WlasnosciKw[] = {"Caption", "Opcje", "TloNaglowka", "FontID", "Wymagalnosc"};

// The chain of object names from the root down to the widget.
QString Sciezka(const QWidget* p_Korzen, const QObject* p_Obiekt)
{
    // Unnamed objects add no part: an "Edit1" in an unnamed panel of "Form" gives "Form/Edit1".
    // For an object outside the root the walk goes on to its topmost parent.
    QStringList nazwy;
    for (const QObject* o = p_Obiekt; o != nullptr; o = o->parent()) {
        if (!o->objectName().isEmpty())
            nazwy.prepend(o->objectName());
        if (o == p_Korzen)
            break;
    }
    return nazwy.join(QLatin1Char('/'));
}

bool JestPod(const QWidget* p_Korzen, const QObject* p_Obiekt)
{
    // The root counts as being under itself; a null object does not.
    for (const QObject* o = p_Obiekt; o != nullptr; o = o->parent())
        if (o == p_Korzen)
            return true;
    return false;
}

QString NazwaKlasy(const QWidget* p_Kontrolka)
{
    QString nazwa = QString::fromLatin1(p_Kontrolka->metaObject()->className());
    // Drops the namespace: "kw::TVclButton" becomes "TVclButton". Without "::" the index is -1 and
    // the whole name is kept.
    const qsizetype separator = nazwa.lastIndexOf(QLatin1String("::"));
    return separator >= 0 ? nazwa.mid(separator + 2) : nazwa;
}

QJsonObject OpisCzcionki(const QFont& p_Czcionka)
{
    return QJsonObject{{QStringLiteral("family"), p_Czcionka.family()},
                       {QStringLiteral("pixelSize"), -WysokoscVcl(p_Czcionka)},
                       {QStringLiteral("bold"), p_Czcionka.bold()},
                       {QStringLiteral("italic"), p_Czcionka.italic()},
                       {QStringLiteral("underline"), p_Czcionka.underline()}};
}

QJsonValue WartoscWlasnosci(const QObject* p_Obiekt, const QMetaProperty& p_Wlasnosc)
{
    const QVariant wartosc = p_Wlasnosc.read(p_Obiekt);
    if (p_Wlasnosc.isEnumType()) {
        const QMetaEnum wyliczenie = p_Wlasnosc.enumerator();
        const int liczba = wartosc.toInt();
        // Enums are written by key name and flags as keys joined with "|". valueToKey returns null
        // for a value without a key, which makes the array empty, and the bare number is written
        // instead; flags stay text even when empty.
        const QByteArray nazwa =
            wyliczenie.isFlag() ? wyliczenie.valueToKeys(liczba) : QByteArray(wyliczenie.valueToKey(liczba));
        if (!nazwa.isEmpty() || wyliczenie.isFlag())
            return QString::fromLatin1(nazwa);
        return liczba;
    }
    return QJsonValue::fromVariant(wartosc);
}

QJsonObject OpisKontrolki(const QWidget* p_Korzen, const QWidget* w)
{
    // Geometry is relative to the parent widget, not to the root. Visibility and enabling of
    // descendants are judged up to the root, so dumping a hidden or disabled form does not mark
    // all its controls hidden or disabled.
    const QRect g = w->geometry();
    QJsonObject opis{{QStringLiteral("path"), Sciezka(p_Korzen, w)},
                     {QStringLiteral("class"), NazwaKlasy(w)},
                     {QStringLiteral("x"), g.x()},
                     {QStringLiteral("y"), g.y()},
                     {QStringLiteral("w"), g.width()},
                     {QStringLiteral("h"), g.height()},
                     {QStringLiteral("visible"), w == p_Korzen ? !w->isHidden() : w->isVisibleTo(p_Korzen)},
                     {QStringLiteral("enabled"), w == p_Korzen ? w->isEnabled() : w->isEnabledTo(p_Korzen)},
                     {QStringLiteral("font"), OpisCzcionki(w->font())}};

    const auto rola = static_cast<QPalette::ColorRole>(RolaKoloruTekstu(w));
    // The Active group is read explicitly, so the colours do not depend on whether the window has
    // focus at the time. A background colour is added only for widgets whose text role is Text or
    // that fill their own background.
    opis.insert(QStringLiteral("color"), KolorVcl(w->palette().color(QPalette::Active, rola)));
    if (rola == QPalette::Text)
        opis.insert(QStringLiteral("baseColor"),
                    KolorVcl(w->palette().color(QPalette::Active, QPalette::Base)));
    else if (w->autoFillBackground())
        opis.insert(QStringLiteral("baseColor"),
                    KolorVcl(w->palette().color(QPalette::Active, w->backgroundRole())));

    if (w->isWindow() && !w->windowTitle().isEmpty())
        opis.insert(QStringLiteral("title"), w->windowTitle());
    // The first matching class adds its own keys; a widget of none of these classes keeps just the
    // common ones.
    if (const auto* etykieta = qobject_cast<const QLabel*>(w)) {
        opis.insert(QStringLiteral("text"), etykieta->text());
        opis.insert(QStringLiteral("alignment"), static_cast<int>(etykieta->alignment()));
        if (etykieta->buddy() != nullptr)
            opis.insert(QStringLiteral("buddy"), Sciezka(p_Korzen, etykieta->buddy()));
    } else if (const auto* przycisk = qobject_cast<const QAbstractButton*>(w)) {
        opis.insert(QStringLiteral("text"), przycisk->text());
        // The key is left out for a button that cannot be checked, which keeps that apart from an
        // unchecked one.
        if (przycisk->isCheckable())
            opis.insert(QStringLiteral("checked"), przycisk->isChecked());
    } else if (const auto* edycja = qobject_cast<const QLineEdit*>(w)) {
        opis.insert(QStringLiteral("text"), edycja->text());
        opis.insert(QStringLiteral("alignment"), static_cast<int>(edycja->alignment()));
        opis.insert(QStringLiteral("echoMode"), static_cast<int>(edycja->echoMode()));
        // A control's own MaxLength, as in TVclMaskEdit, takes precedence over Qt's maxLength. So
        // 10 stays 10, while 0 and 32767 both come out as 0.
        const QVariant maxLength = w->property("MaxLength");
        const int dlugosc = maxLength.isValid() ? maxLength.toInt() : edycja->maxLength();
        opis.insert(QStringLiteral("maxLength"), dlugosc == BezLimitu ? 0 : dlugosc);
        opis.insert(QStringLiteral("readOnly"), edycja->isReadOnly());
    } else if (const auto* lista = qobject_cast<const QComboBox*>(w)) {
        opis.insert(QStringLiteral("text"), lista->currentText());
        QJsonArray pozycje;
        for (int i = 0; i < lista->count(); ++i)
            pozycje.append(lista->itemText(i));
        opis.insert(QStringLiteral("items"), pozycje);
        opis.insert(QStringLiteral("currentIndex"), lista->currentIndex());
    } else if (const auto* ramka = qobject_cast<const QGroupBox*>(w)) {
        opis.insert(QStringLiteral("title"), ramka->title());
        opis.insert(QStringLiteral("alignment"), static_cast<int>(ramka->alignment()));
        if (ramka->isCheckable())
            opis.insert(QStringLiteral("checked"), ramka->isChecked());
    } else if (const auto* tekst = qobject_cast<const QPlainTextEdit*>(w)) {
        opis.insert(QStringLiteral("text"), tekst->toPlainText());
        opis.insert(QStringLiteral("readOnly"), tekst->isReadOnly());
    } else if (const auto* tekst2 = qobject_cast<const QTextEdit*>(w)) {
        opis.insert(QStringLiteral("text"), tekst2->toPlainText());
        opis.insert(QStringLiteral("readOnly"), tekst2->isReadOnly());
    }
    if (!w->toolTip().isEmpty())
        opis.insert(QStringLiteral("toolTip"), w->toolTip());

    const QMetaObject* meta = w->metaObject();
    QJsonObject linki;
    for (const char* nazwa : Polaczenia) {
        const int indeks = meta->indexOfProperty(nazwa);
        if (indeks < 0)
            continue;
        const QVariant wartosc = meta->property(indeks).read(w);
        // A property of the same name that holds something other than a QObject pointer is not a
        // link.
        if (!(wartosc.metaType().flags() & QMetaType::PointerToQObject))
            continue;
        // Null targets are skipped. A target under the root is given by path, one outside it by
        // its object name alone.
        const QObject* cel = wartosc.value<QObject*>();
        if (cel != nullptr)
            linki.insert(QString::fromLatin1(nazwa),
                         JestPod(p_Korzen, cel) ? Sciezka(p_Korzen, cel) : cel->objectName());
    }
    if (!linki.isEmpty())
        opis.insert(QStringLiteral("links"), linki);
    for (const char* nazwa : WlasnosciKw) {
        const int indeks = meta->indexOfProperty(nazwa);
        if (indeks >= 0)
            opis.insert(QString::fromLatin1(nazwa), WartoscWlasnosci(w, meta->property(indeks)));
    }
    return opis;
}

} // namespace

QByteArray KWDumpWidgetTree(const QWidget* p_Korzen)
{
    if (p_Korzen == nullptr)
        return {};
    // findChildren searches all levels but leaves out the root, so the root is put in by hand.
    QList<const QWidget*> kontrolki{p_Korzen};
    for (const QWidget* w : p_Korzen->findChildren<QWidget*>())
        kontrolki.append(w);

    // Position in the Tab chain, counted over the named widgets Tab can reach.
    QHash<const QWidget*, int> kolejnoscTab;
    // The focus chain is a ring, so the walk starts after the root and ends on returning to it.
    // The step limit, one more than the number of collected widgets, stops it if the root is not
    // met. The map's size before each insertion is the next number, starting from 0.
    const QWidget* w = p_Korzen->nextInFocusChain();
    for (int krok = 0; w != p_Korzen && krok < kontrolki.size() + 1; ++krok, w = w->nextInFocusChain())
        if (!w->objectName().isEmpty() && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
            JestPod(p_Korzen, w) && !kolejnoscTab.contains(w))
            kolejnoscTab.insert(w, static_cast<int>(kolejnoscTab.size()));

    QList<std::pair<QString, QByteArray>> wiersze;
    for (const QWidget* kontrolka : kontrolki) {
        // An unnamed widget would share its parent's path, so it gets no line; its named
        // descendants are in the list on their own.
        if (kontrolka->objectName().isEmpty())
            continue;
        QJsonObject opis = OpisKontrolki(p_Korzen, kontrolka);
        if (kolejnoscTab.contains(kontrolka))
            opis.insert(QStringLiteral("tab"), kolejnoscTab.value(kontrolka));
        wiersze.append({opis.value(QStringLiteral("path")).toString(),
                        QJsonDocument(opis).toJson(QJsonDocument::Compact)});
    }
    // Widgets with equal paths, such as siblings of the same name, keep the order in which they
    // were collected.
    std::stable_sort(wiersze.begin(), wiersze.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QByteArray wynik;
    for (const auto& wiersz : wiersze) {
        wynik += wiersz.second;
        // Compact JSON escapes line breaks inside strings, so this is the only newline in a
        // record.
        wynik += '\n';
    }
    return wynik;
}

bool KWDumpWidgetTree(const QWidget* p_Korzen, const QString& p_Plik)
{
    QFile plik(p_Plik);
    // Opening empties an existing file before the dump is built; a null root therefore leaves an
    // empty file.
    if (!plik.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray zrzut = KWDumpWidgetTree(p_Korzen);
    // A short write counts as failure, and flush brings out errors still hidden by buffering.
    return plik.write(zrzut) == zrzut.size() && plik.flush();
}

} // namespace kw
