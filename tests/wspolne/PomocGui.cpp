/*
 * Checks a window's dump, which is one JSON object per line, against the few keys a test cares
 * about. SprawdzZrzut finds the line by its "path" through WpisZrzutu and hands each expected key
 * to PorownajCzesciowo, which descends into nested objects. Differences are non-fatal failures, so
 * one run reports them all.
 */
#include "tests/wspolne/PomocGui.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QList>
#include <gtest/gtest.h>

namespace kw::test {

namespace {

// Recurses only while both sides are objects, and walks the expected keys, so extra keys in the
// dump are ignored: {"size":9} matches {"size":9,"bold":true}. p_Klucz grows on the way down, as
// "font" then "font.size", to name the exact place in a failure. Arrays are not partial: they must
// be equal as a whole.
void PorownajCzesciowo(const QString& p_Sciezka, const QString& p_Klucz, const QJsonValue& p_Jest,
                       const QJsonValue& p_Oczekiwane)
{
    if (p_Oczekiwane.isObject() && p_Jest.isObject()) {
        const QJsonObject jest = p_Jest.toObject();
        const QJsonObject oczekiwane = p_Oczekiwane.toObject();
        for (auto it = oczekiwane.begin(); it != oczekiwane.end(); ++it) {
            const QString klucz = p_Klucz + QLatin1Char('.') + it.key();
            if (!jest.contains(it.key())) {
                ADD_FAILURE() << p_Sciezka.toStdString() << ": brak klucza " << klucz.toStdString();
                continue;
            }
            PorownajCzesciowo(p_Sciezka, klucz, jest.value(it.key()), it.value());
        }
        return;
    }
    // Numbers compare as numbers, whatever JSON type the reader chose.
    if (p_Oczekiwane.isDouble() && p_Jest.isDouble() && p_Oczekiwane.toDouble() == p_Jest.toDouble())
        return;
    if (p_Jest != p_Oczekiwane) {
        // QJsonDocument holds only an array or an object, so a plain value is wrapped in an array
        // and 9 prints as [9].
        const auto tekst = [](const QJsonValue& v) {
            return QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact).toStdString();
        };
        ADD_FAILURE() << p_Sciezka.toStdString() << ": klucz " << p_Klucz.toStdString() << " jest "
                      << tekst(p_Jest) << ", oczekiwano " << tekst(p_Oczekiwane);
    }
}

} // namespace

QJsonObject WpisZrzutu(const QByteArray& p_Zrzut, const QString& p_Sciezka)
{
    for (const QByteArray& wiersz : p_Zrzut.split('\n')) {
        if (wiersz.isEmpty())
            continue;
        const QJsonObject wpis = QJsonDocument::fromJson(wiersz).object();
        if (wpis.value(QStringLiteral("path")).toString() == p_Sciezka)
            return wpis;
    }
    return {};
}

void SprawdzZrzut(const QByteArray& p_Zrzut, const QString& p_Sciezka, const QJsonObject& p_Oczekiwane)
{
    const QJsonObject wpis = WpisZrzutu(p_Zrzut, p_Sciezka);
    if (wpis.isEmpty()) {
        ADD_FAILURE() << "w zrzucie brak kontrolki " << p_Sciezka.toStdString();
        return;
    }
    for (auto it = p_Oczekiwane.begin(); it != p_Oczekiwane.end(); ++it) {
        if (!wpis.contains(it.key())) {
            ADD_FAILURE() << p_Sciezka.toStdString() << ": brak klucza " << it.key().toStdString();
            continue;
        }
        PorownajCzesciowo(p_Sciezka, it.key(), wpis.value(it.key()), it.value());
    }
}

} // namespace kw::test
