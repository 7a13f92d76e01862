/*
 * Builds tagged arguments of explicitly named kinds and turns the text kinds back into UTF-16.
 * Each factory pairs its tag with a value whose type picks the variant alternative, and the
 * header's accessors read that same alternative, so tag and value type must change together.
 */
#include "platforma/ArgumentyOtwarte.h"

#include "platforma/KodowanieZnakow.h"

namespace kw {

TVarRec TVarRec::Char(std::uint8_t p_Znak)
{
    return TVarRec(vtChar, p_Znak);
}

TVarRec TVarRec::ShortString(const QByteArray& p_Tekst)
{
    // Longer input is cut without an error: of 300 bytes the first 255 stay.
    return TVarRec(vtString, p_Tekst.left(255));
}

TVarRec TVarRec::PChar(const QByteArray& p_Tekst)
{
    return TVarRec(vtPChar, p_Tekst);
}

TVarRec TVarRec::AnsiString(const QByteArray& p_Tekst)
{
    return TVarRec(vtAnsiString, p_Tekst);
}

TVarRec TVarRec::PWideChar(const QString& p_Tekst)
{
    return TVarRec(vtPWideChar, p_Tekst);
}

TVarRec TVarRec::WideString(const QString& p_Tekst)
{
    return TVarRec(vtWideString, p_Tekst);
}

TVarRec TVarRec::Pointer(const void* p_Wskaznik)
{
    return TVarRec(vtPointer, p_Wskaznik);
}

TVarRec TVarRec::Object(const void* p_Obiekt)
{
    return TVarRec(vtObject, TObiektArg{p_Obiekt, nullptr});
}

TVarRec TVarRec::Object(const void* p_Obiekt, const void* p_Rodzina)
{
    return TVarRec(vtObject, TObiektArg{p_Obiekt, p_Rodzina});
}

TVarRec TVarRec::Class(const void* p_Klasa)
{
    // Stored as a bare pointer, not as the TObiektArg that Object uses; VWskaznik reads both
    // forms, and VRodzina gives null here.
    return TVarRec(vtClass, p_Klasa);
}

TVarRec TVarRec::Interface(const void* p_Interfejs)
{
    return TVarRec(vtInterface, p_Interfejs);
}

TVarRec TVarRec::Class(const void* p_Klasa, const void* p_Rodzina)
{
    return TVarRec(vtClass, TObiektArg{p_Klasa, p_Rodzina});
}

TVarRec TVarRec::Interface(const void* p_Interfejs, const void* p_Rodzina)
{
    return TVarRec(vtInterface, TObiektArg{p_Interfejs, p_Rodzina});
}

// Must list the same kinds that JakoTekst converts.
bool TVarRec::JestTekstem() const
{
    switch (FRodzaj) {
    case vtChar:
    case vtString:
    case vtPChar:
    case vtAnsiString:
    case vtWideChar:
    case vtPWideChar:
    case vtWideString:
    case vtUnicodeString:
        return true;
    default:
        return false;
    }
}

QString TVarRec::JakoTekst() const
{
    switch (FRodzaj) {
    case vtChar: {
        const char bajt = char(VChar());
        return PolskiAnsiNaUnicode(QByteArrayView(&bajt, 1));
    }
    case vtString:
    case vtPChar:
    case vtAnsiString:
        return PolskiAnsiNaUnicode(VBajty());
    case vtWideChar:
        return QString(QChar(VWideChar()));
    case vtPWideChar:
    case vtWideString:
    case vtUnicodeString:
        return VTekst();
    default:
        // An argument that is not text also gives an empty string; only JestTekstem tells it from
        // empty text.
        return QString();
    }
}

} // namespace kw
