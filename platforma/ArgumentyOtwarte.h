// Open argument lists: ordered, tagged arguments of the eighteen kinds of the
// original platform, each owning its value.
//
// Built from ordinary C++ values at the call site:
//     Format("%s: %d", {u"plik"_s, 12});
// A `const char*` is UTF-8 text and becomes a Unicode string, never 8-bit
// text; 8-bit kinds are made explicitly (TVarRec::AnsiString(...)). Objects,
// classes and interfaces are carried as opaque pointers the object model
// gives meaning to.
#pragma once

#include "platforma/Currency.h"
#include "platforma/Extended.h"
#include "platforma/Variant.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <variant>

namespace kw {

enum TVarRecKind : std::uint8_t
{
    vtInteger = 0,
    vtBoolean = 1,
    vtChar = 2,
    vtExtended = 3,
    vtString = 4,
    vtPointer = 5,
    vtPChar = 6,
    vtObject = 7,
    vtClass = 8,
    vtWideChar = 9,
    vtPWideChar = 10,
    vtAnsiString = 11,
    vtCurrency = 12,
    vtVariant = 13,
    vtInterface = 14,
    vtWideString = 15,
    vtInt64 = 16,
    vtUnicodeString = 17,
};

class TVarRec
{
public:
    TVarRec(int p_Wartosc) : FRodzaj(vtInteger), FWartosc(std::int32_t(p_Wartosc)) {}
    TVarRec(unsigned p_Wartosc) : FRodzaj(vtInt64), FWartosc(std::int64_t(p_Wartosc)) {}
    TVarRec(long p_Wartosc) : FRodzaj(vtInt64), FWartosc(std::int64_t(p_Wartosc)) {}
    TVarRec(long long p_Wartosc) : FRodzaj(vtInt64), FWartosc(std::int64_t(p_Wartosc)) {}
    TVarRec(bool p_Wartosc) : FRodzaj(vtBoolean), FWartosc(p_Wartosc) {}
    TVarRec(double p_Wartosc) : FRodzaj(vtExtended), FWartosc(Extended(p_Wartosc)) {}
    TVarRec(long double p_Wartosc) : FRodzaj(vtExtended), FWartosc(p_Wartosc) {}
    TVarRec(Currency p_Wartosc) : FRodzaj(vtCurrency), FWartosc(p_Wartosc) {}
    TVarRec(const Variant& p_Wartosc) : FRodzaj(vtVariant), FWartosc(p_Wartosc) {}
    TVarRec(const QString& p_Wartosc) : FRodzaj(vtUnicodeString), FWartosc(p_Wartosc) {}
    TVarRec(const char* p_Utf8) : FRodzaj(vtUnicodeString), FWartosc(QString::fromUtf8(p_Utf8)) {}
    TVarRec(char16_t p_Znak) : FRodzaj(vtWideChar), FWartosc(p_Znak) {}
    TVarRec(QChar p_Znak) : FRodzaj(vtWideChar), FWartosc(char16_t(p_Znak.unicode())) {}
    TVarRec(std::nullptr_t) : FRodzaj(vtPointer), FWartosc(static_cast<const void*>(nullptr)) {}
    // A plain char would silently become an integer; say TVarRec::Char or use char16_t.
    TVarRec(char) = delete;
    // Any other pointer would silently become a Boolean: say TVarRec::Pointer, Object,
    // Class or Interface, or pass text as a QString.
    template <typename T> TVarRec(T*) = delete;

    // 8-bit kinds hold code page 1250 text; ShortString keeps at most 255 bytes.
    static TVarRec Char(std::uint8_t p_Znak);
    static TVarRec ShortString(const QByteArray& p_Tekst);
    static TVarRec PChar(const QByteArray& p_Tekst);
    static TVarRec AnsiString(const QByteArray& p_Tekst);
    static TVarRec PWideChar(const QString& p_Tekst);
    static TVarRec WideString(const QString& p_Tekst);
    static TVarRec Pointer(const void* p_Wskaznik);
    // An object of a family the caller does not name: readers that expect
    // their own objects refuse it rather than reinterpret it.
    static TVarRec Object(const void* p_Obiekt);
    // An object of the family p_Rodzina, a tag the layer that owns the
    // object's type gives (the object model's fields, for one).
    static TVarRec Object(const void* p_Obiekt, const void* p_Rodzina);
    static TVarRec Class(const void* p_Klasa);
    static TVarRec Interface(const void* p_Interfejs);
    // A class or an interface of the family p_Rodzina, as for Object.
    static TVarRec Class(const void* p_Klasa, const void* p_Rodzina);
    static TVarRec Interface(const void* p_Interfejs, const void* p_Rodzina);

    TVarRecKind VType() const { return FRodzaj; }

    std::int32_t VInteger() const { return std::get<std::int32_t>(FWartosc); }
    std::int64_t VInt64() const { return std::get<std::int64_t>(FWartosc); }
    bool VBoolean() const { return std::get<bool>(FWartosc); }
    std::uint8_t VChar() const { return std::get<std::uint8_t>(FWartosc); }
    char16_t VWideChar() const { return std::get<char16_t>(FWartosc); }
    Extended VExtended() const { return std::get<Extended>(FWartosc); }
    Currency VCurrency() const { return std::get<Currency>(FWartosc); }
    const Variant& VVariant() const { return std::get<Variant>(FWartosc); }
    // ShortString, PChar, AnsiString.
    const QByteArray& VBajty() const { return std::get<QByteArray>(FWartosc); }
    // PWideChar, WideString, UnicodeString.
    const QString& VTekst() const { return std::get<QString>(FWartosc); }
    // Pointer, Object, Class, Interface.
    const void* VWskaznik() const
    {
        if (const auto* obiekt = std::get_if<TObiektArg>(&FWartosc))
            return obiekt->Wskaznik;
        return std::get<const void*>(FWartosc);
    }
    // The family tag of an Object, Class or Interface argument; null when none
    // was given.
    const void* VRodzina() const
    {
        const auto* obiekt = std::get_if<TObiektArg>(&FWartosc);
        return obiekt != nullptr ? obiekt->Rodzina : nullptr;
    }

    // Any text kind (Char, WideChar and the string kinds) as UTF-16, 8-bit kinds
    // decoded from code page 1250.
    bool JestTekstem() const;
    QString JakoTekst() const;

private:
    struct TObiektArg
    {
        const void* Wskaznik;
        const void* Rodzina;
    };

    TVarRec(TVarRecKind p_Rodzaj, auto p_Wartosc) : FRodzaj(p_Rodzaj), FWartosc(std::move(p_Wartosc)) {}

    TVarRecKind FRodzaj;
    std::variant<std::int32_t, std::int64_t, bool, std::uint8_t, char16_t, Extended, Currency, Variant,
                 QByteArray, QString, const void*, TObiektArg>
        FWartosc;
};

// An open argument list as a routine receives it.
using TArgumenty = std::span<const TVarRec>;

} // namespace kw
