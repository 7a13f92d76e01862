// TEncoding: an object that converts text to and from one code page, for
// routines that take an encoding as a value (string streams, scope guards).
#pragma once

#include <QByteArray>
#include <QString>

namespace kw {

class TEncoding
{
public:
    // Raises EConvertError for a code page the library does not know.
    explicit TEncoding(int p_CodePage);

    int CodePage() const { return FCodePage; }
    QByteArray GetBytes(const QString& p_Tekst) const;
    QString GetString(const QByteArray& p_Bajty) const;

private:
    int FCodePage;
};

} // namespace kw
