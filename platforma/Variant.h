// Variant: a tagged value with the original platform's type codes.
//
// The conversions follow the original runtime: Empty reads as 0, "" or false;
// Null raises EVariantTypeCastError on every conversion but to text (which
// gives ""); Boolean true reads as -1 in numbers; text converts to numbers and
// dates through the process-wide format settings. 8-bit text is code page
// 1250.
#pragma once

#include "platforma/Currency.h"
#include "platforma/DataCzas.h"
#include "platforma/Wyjatki.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace kw {

enum TVarType : std::uint16_t
{
    varEmpty = 0x0000,
    varNull = 0x0001,
    varSmallint = 0x0002,
    varInteger = 0x0003,
    varSingle = 0x0004,
    varDouble = 0x0005,
    varCurrency = 0x0006,
    varDate = 0x0007,
    varOleStr = 0x0008,
    varDispatch = 0x0009,
    varError = 0x000A,
    varBoolean = 0x000B,
    varVariant = 0x000C,
    varUnknown = 0x000D,
    varShortInt = 0x0010,
    varByte = 0x0011,
    varWord = 0x0012,
    varLongWord = 0x0013,
    varInt64 = 0x0014,
    varUInt64 = 0x0015,
    varStrArg = 0x0048,
    varUStrArg = 0x004A,
    varString = 0x0100,
    varAny = 0x0101,
    varUString = 0x0102,
    varArray = 0x2000,
    varByRef = 0x4000,
};

KW_DECLARE_EXCEPTION(EVariantError, EConvertError);
// A conversion the value's type does not allow, e.g. Null to a number.
KW_DECLARE_EXCEPTION(EVariantTypeCastError, EVariantError);
// A value outside the target type's range.
KW_DECLARE_EXCEPTION(EVariantOverflowError, EVariantError);

class Variant
{
public:
    Variant() = default;
    Variant(bool p_Wartosc);
    Variant(int p_Wartosc);
    Variant(unsigned p_Wartosc);
    Variant(long p_Wartosc);
    Variant(long long p_Wartosc);
    Variant(unsigned long p_Wartosc);
    Variant(unsigned long long p_Wartosc);
    Variant(double p_Wartosc);
    Variant(Currency p_Wartosc);
    Variant(const QString& p_Wartosc);
    // UTF-8 text (as C++ literals are), never 8-bit code page text.
    Variant(const char* p_Utf8);
    // Any other pointer would silently become a Boolean.
    template <typename T> Variant(T*) = delete;

    static Variant Null();
    static Variant Smallint(std::int16_t p_Wartosc);
    static Variant ShortInt(std::int8_t p_Wartosc);
    static Variant Byte(std::uint8_t p_Wartosc);
    static Variant Word(std::uint16_t p_Wartosc);
    static Variant LongWord(std::uint32_t p_Wartosc);
    static Variant Single(float p_Wartosc);
    static Variant Data(TDateTime p_Wartosc);
    static Variant OleStr(const QString& p_Wartosc);
    // 8-bit text in code page 1250.
    static Variant AnsiString(const QByteArray& p_Wartosc);

    TVarType Typ() const { return FTyp; }
    bool JestNull() const { return FTyp == varNull; }
    bool JestPusty() const { return FTyp == varEmpty; }
    bool JestTekstem() const; // OleStr, UString, UStrArg, String, StrArg
    bool JestLiczba() const;  // integer, float and currency kinds (not Boolean, not Date)

    // Raw payloads, for callers that switch on Typ().
    std::int64_t Calkowita() const { return FCalkowita; } // integers, Boolean (0/1), Currency (raw)
    double Rzeczywista() const { return FRzeczywista; }   // Single, Double, Date
    const QString& Tekst() const { return FTekst; }       // OleStr, UString
    const QByteArray& Bajty() const { return FBajty; }    // String

private:
    explicit Variant(TVarType p_Typ) : FTyp(p_Typ) {}
    Variant(TVarType p_Typ, std::int64_t p_Calkowita) : FTyp(p_Typ), FCalkowita(p_Calkowita) {}

    TVarType FTyp = varEmpty;
    std::int64_t FCalkowita = 0;
    double FRzeczywista = 0;
    QString FTekst;
    QByteArray FBajty;
};

inline TVarType VarType(const Variant& p_Wartosc)
{
    return p_Wartosc.Typ();
}
inline bool VarIsNull(const Variant& p_Wartosc)
{
    return p_Wartosc.JestNull();
}
inline bool VarIsEmpty(const Variant& p_Wartosc)
{
    return p_Wartosc.JestPusty();
}
// Empty or Null.
inline bool VarIsClear(const Variant& p_Wartosc)
{
    return p_Wartosc.JestPusty() || p_Wartosc.JestNull();
}

// "Empty", "Null", "Integer", ..., "String", "UnicodeString".
QString VarTypeAsText(TVarType p_Typ);

QString VarToStr(const Variant& p_Wartosc);
std::int32_t VarToInt(const Variant& p_Wartosc);
std::int64_t VarToInt64(const Variant& p_Wartosc);
double VarToDouble(const Variant& p_Wartosc);
Currency VarToCurrency(const Variant& p_Wartosc);
TDateTime VarToDateTime(const Variant& p_Wartosc);
bool VarToBool(const Variant& p_Wartosc);

enum class TVariantRelationship
{
    vrEqual,
    vrLessThan,
    vrGreaterThan,
    vrNotEqual
};

// The platform's value comparison: Empty and Null equal only themselves and
// are "not equal" to anything else; numbers (Boolean and Date included)
// compare by value, text ordinally, text against a number as a number.
TVariantRelationship VarCompareValue(const Variant& p_A, const Variant& p_B);
// The same as the sign of (a - b): -1, 0, +1. Empty and Null are smaller than
// any value; a NaN makes the result +1.
int VarPorownaj(const Variant& p_A, const Variant& p_B);

} // namespace kw
