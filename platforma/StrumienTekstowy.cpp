/*
 * Encodes a text into the memory stream at construction and keeps the code page, with which
 * DataString later decodes the current bytes.
 */
#include "platforma/StrumienTekstowy.h"

#include "platforma/KodowanieZnakow.h"

namespace kw {

TStringStream::TStringStream(const QString& p_Tekst)
    : TStringStream(p_Tekst, TEncoding(SystemowaStronaKodowa()))
{}

TStringStream::TStringStream(const QString& p_Tekst, const TEncoding& p_Kodowanie)
    : FCodePage(p_Kodowanie.CodePage())
{
    SetBytes(p_Kodowanie.GetBytes(p_Tekst));
}

TStringStream::TStringStream(const QByteArray& p_Bajty) : FCodePage(cpPolskiAnsi)
{
    // No conversion here: the code page matters only to DataString.
    SetBytes(p_Bajty);
}

QString TStringStream::DataString() const
{
    return StronaKodowaNaUnicode(Bytes(), FCodePage);
}

} // namespace kw
