// A small JSON Schema checker for the tests: the keywords our schemas use
// (type, properties, required, additionalProperties, items, enum, const,
// minimum, maximum, $ref into $defs), and a refusal of any other, so a schema
// never silently asks for more than is checked.
#pragma once

#include <QJsonObject>
#include <QStringList>

namespace kw::testy {

// Each line names the path in the document and what is wrong; empty: valid.
QStringList SprawdzSchemat(const QJsonObject& Schemat, const QJsonValue& Dokument);

// The schema of the repository's docs/ folder.
QJsonObject WczytajSchemat(const QString& NazwaPliku);

} // namespace kw::testy
