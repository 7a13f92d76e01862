/*
 * Keeps each exception's text twice, as QString and as UTF-8, and formats failed assertions.
 */
#include "platforma/Wyjatki.h"

#include <QFileInfo>

namespace kw {

Exception::Exception(const QString& message)
{
    SetMessage(message);
}

void Exception::SetMessage(const QString& message)
{
    FMessage = message;
    // what() points into this string, so a pointer taken earlier must not be used afterwards.
    FUtf8 = message.toStdString();
}

void AssertionFailed(const QString& message, const char* file, int line)
{
    throw EAssertionFailed(QStringLiteral("%1 (%2, line %3)")
                               .arg(message, QFileInfo(QString::fromLocal8Bit(file)).fileName())
                               .arg(line));
}

} // namespace kw
