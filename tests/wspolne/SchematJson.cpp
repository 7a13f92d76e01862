/*
 * Walks a schema and a JSON value side by side and gathers the mismatches as lines of text.
 * SprawdzSchemat makes one TSprawdzanie for each call; its Sprawdz calls itself for a $ref target
 * and for array items, and through SprawdzObiekt for properties, with the path growing on the way
 * down. All levels add to the one list Bledy, so a single run reports many faults. WczytajSchemat
 * stands apart and reads a schema from disk.
 */
#include "tests/wspolne/SchematJson.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace kw::testy {

namespace {

// $schema, $id, title and description are accepted here but never checked against the value. A
// word added to this list also needs its check in Sprawdz.
const QStringList ZnaneSlowa = {"$schema",     "$id",      "title",
                                "description", "$defs",    "type",
                                "properties",  "required", "additionalProperties",
                                "items",       "enum",     "const",
                                "minimum",     "maximum",  "$ref"};

// Gives the JSON name of a value's type. Whole numbers are "number" too; PasujeTyp tells integers
// apart.
QString Typ(const QJsonValue& p_Wartosc)
{
    switch (p_Wartosc.type()) {
    case QJsonValue::Null:
        return "null";
    case QJsonValue::Bool:
        return "boolean";
    case QJsonValue::Double:
        return "number";
    case QJsonValue::String:
        return "string";
    case QJsonValue::Array:
        return "array";
    case QJsonValue::Object:
        return "object";
    default:
        return "undefined";
    }
}

bool PasujeTyp(const QString& p_Typ, const QJsonValue& p_Wartosc)
{
    // The number must equal its own integer form: 3.0 passes as an integer, 3.5 does not.
    if (p_Typ == "integer")
        return p_Wartosc.isDouble() && p_Wartosc.toDouble() == static_cast<double>(p_Wartosc.toInteger());
    return p_Typ == Typ(p_Wartosc);
}

class TSprawdzanie
{
public:
    explicit TSprawdzanie(const QJsonObject& p_Korzen) : FKorzen(p_Korzen) {}

    void Sprawdz(const QJsonObject& p_Schemat, const QJsonValue& p_Wartosc, const QString& p_Sciezka)
    {
        // Runs for each schema object reached, so an unknown keyword under a property that the
        // document lacks goes unreported.
        for (auto it = p_Schemat.begin(); it != p_Schemat.end(); ++it)
            if (!ZnaneSlowa.contains(it.key()))
                Blad(p_Sciezka, "the schema uses an unsupported keyword " + it.key());
        if (p_Schemat.contains("$ref")) {
            const QString Ref = p_Schemat["$ref"].toString();
            const QString Przedrostek = "#/$defs/";
            // References resolve against the root's $defs whatever the depth: "#/$defs/plik" loses
            // its 8-character prefix and looks up "plik".
            const QJsonValue Cel = FKorzen["$defs"].toObject()[Ref.mid(Przedrostek.size())];
            if (!Ref.startsWith(Przedrostek) || !Cel.isObject())
                return Blad(p_Sciezka, "unresolved $ref " + Ref);
            // No return here: keywords beside the $ref are checked as well.
            Sprawdz(Cel.toObject(), p_Wartosc, p_Sciezka);
        }
        if (p_Schemat.contains("type")) {
            const QJsonValue Typy = p_Schemat["type"];
            // "type" may be one name or an array of names; matching one of them is enough.
            const QStringList Lista =
                Typy.isArray() ? Typy.toVariant().toStringList() : QStringList{Typy.toString()};
            bool Pasuje = false;
            for (const QString& T : Lista)
                Pasuje = Pasuje || PasujeTyp(T, p_Wartosc);
            // Stops at this value, as the checks below would just repeat the wrong type in other
            // words.
            if (!Pasuje)
                return Blad(p_Sciezka, Typ(p_Wartosc) + " is not " + Lista.join('|'));
        }
        if (p_Schemat.contains("const") && p_Schemat["const"] != p_Wartosc)
            Blad(p_Sciezka, "not the constant value");
        if (p_Schemat.contains("enum") && !p_Schemat["enum"].toArray().contains(p_Wartosc))
            Blad(p_Sciezka,
                 QString::fromUtf8(QJsonDocument(QJsonArray{p_Wartosc}).toJson(QJsonDocument::Compact)) +
                     " is not one of the enumerated values");
        // Both limits are inclusive: a value equal to the minimum passes.
        if (p_Wartosc.isDouble()) {
            if (p_Schemat.contains("minimum") && p_Wartosc.toDouble() < p_Schemat["minimum"].toDouble())
                Blad(p_Sciezka, "below the minimum");
            if (p_Schemat.contains("maximum") && p_Wartosc.toDouble() > p_Schemat["maximum"].toDouble())
                Blad(p_Sciezka, "above the maximum");
        }
        if (p_Wartosc.isObject())
            SprawdzObiekt(p_Schemat, p_Wartosc.toObject(), p_Sciezka);
        if (p_Wartosc.isArray() && p_Schemat.contains("items")) {
            const QJsonArray Tablica = p_Wartosc.toArray();
            for (qsizetype i = 0; i < Tablica.size(); ++i)
                Sprawdz(p_Schemat["items"].toObject(), Tablica[i],
                        p_Sciezka + '[' + QString::number(i) + ']');
        }
    }

    QStringList Bledy;

private:
    void SprawdzObiekt(const QJsonObject& p_Schemat, const QJsonObject& p_Obiekt, const QString& p_Sciezka)
    {
        const QJsonObject Wlasciwosci = p_Schemat["properties"].toObject();
        for (const QJsonValue& Wymagana : p_Schemat["required"].toArray())
            if (!p_Obiekt.contains(Wymagana.toString()))
                Blad(p_Sciezka, "missing " + Wymagana.toString());
        // Only a literal false forbids unknown properties; without the keyword they pass
        // unchecked.
        for (auto it = p_Obiekt.begin(); it != p_Obiekt.end(); ++it) {
            const QString Sciezka = p_Sciezka + '/' + it.key();
            if (Wlasciwosci.contains(it.key()))
                Sprawdz(Wlasciwosci[it.key()].toObject(), it.value(), Sciezka);
            else if (p_Schemat["additionalProperties"] == QJsonValue(false))
                Blad(Sciezka, "not allowed by the schema");
        }
    }

    void Blad(const QString& p_Sciezka, const QString& p_Tresc)
    {
        // The root has an empty path, shown as "/".
        Bledy << (p_Sciezka.isEmpty() ? QStringLiteral("/") : p_Sciezka) + ": " + p_Tresc;
    }

    const QJsonObject FKorzen;
};

} // namespace

QStringList SprawdzSchemat(const QJsonObject& Schemat, const QJsonValue& Dokument)
{
    TSprawdzanie Sprawdzanie(Schemat);
    Sprawdzanie.Sprawdz(Schemat, Dokument, QString());
    return Sprawdzanie.Bledy;
}

QJsonObject WczytajSchemat(const QString& NazwaPliku)
{
    // A file that cannot be opened and one that does not parse both give an empty object.
    // SprawdzSchemat finds no fault in anything against an empty schema, so a caller tells the
    // failure by isEmpty().
    QFile Plik(QStringLiteral(KW_KATALOG_DOCS) + '/' + NazwaPliku);
    if (!Plik.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(Plik.readAll()).object();
}

} // namespace kw::testy
