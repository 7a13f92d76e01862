// TStringStream: a memory stream over a text in an encoding.
#pragma once

#include "platforma/Kodowanie.h"
#include "platforma/Strumienie.h"

#include <QByteArray>
#include <QString>

namespace kw {

// A memory stream over a text in an encoding (default: the system code page);
// over a byte string it holds those bytes unchanged.
class TStringStream : public TMemoryStream
{
public:
    explicit TStringStream(const QString& p_Tekst);
    TStringStream(const QString& p_Tekst, const TEncoding& p_Kodowanie);
    explicit TStringStream(const QByteArray& p_Bajty);
    const char* ClassName() const noexcept override { return "TStringStream"; }

    // The whole content decoded with the stream's code page.
    QString DataString() const;
    int CodePage() const { return FCodePage; }

private:
    int FCodePage;
};

} // namespace kw
