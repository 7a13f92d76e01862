/*
 * Builds tagged values and converts or compares them. A value's type code tells which of four
 * payload fields holds it, so each reader switches on the code before touching a field. The VarTo
 * functions settle Null and special cases first, then mostly go through JakoLiczba or
 * JakoCalkowita64, which throw a cast error for a type or text with no numeric reading. Both
 * comparison functions deal with Empty and Null themselves and leave the rest to
 * PorownajUstawione.
 */
#include "platforma/Variant.h"

#include "platforma/KodowanieZnakow.h"
#include "platforma/KomunikatyRTL.h"
#include "platforma/KonwersjeLiczb.h"
#include "platforma/OdczytDaty.h"

#include <cmath>
#include <limits>

namespace kw {

namespace {

using namespace Qt::StringLiterals;

[[noreturn]] void BladRzutowania(TVarType p_Z, TVarType p_Na)
{
    throw EVariantTypeCastError(QString::fromLatin1(KomunikatyRTL::SVarTypeCouldNotConvert)
                                    .arg(VarTypeAsText(p_Z), VarTypeAsText(p_Na)));
}

[[noreturn]] void BladZakresu()
{
    throw EVariantOverflowError(QString::fromLatin1(KomunikatyRTL::SVarOverflow));
}

// Boolean and Currency also sit in the integer payload but are left out, because their stored
// number is not their numeric value and needs its own conversion.
bool JestCalkowitym(TVarType p_Typ)
{
    switch (p_Typ) {
    case varSmallint:
    case varInteger:
    case varShortInt:
    case varByte:
    case varWord:
    case varLongWord:
    case varInt64:
    case varUInt64:
        return true;
    default:
        return false;
    }
}

bool JestZmiennoprzecinkowym(TVarType p_Typ)
{
    return p_Typ == varSingle || p_Typ == varDouble || p_Typ == varDate;
}

// Text of any text kind, 8-bit text decoded from code page 1250.
QString TekstUnicode(const Variant& p_Wartosc)
{
    return p_Wartosc.Typ() == varString || p_Wartosc.Typ() == varStrArg
               ? PolskiAnsiNaUnicode(p_Wartosc.Bajty())
               : p_Wartosc.Tekst();
}

// The numeric value, or a cast error naming the target type.
long double JakoLiczba(const Variant& p_Wartosc, TVarType p_Cel)
{
    const TVarType typ = p_Wartosc.Typ();
    if (typ == varEmpty)
        return 0;
    if (typ == varBoolean)
        return p_Wartosc.Calkowita() ? -1 : 0;
    // This test must precede the general integer one. The payload holds the unsigned bits in a
    // signed field, so 18446744073709551615 would otherwise be read as -1.
    if (typ == varUInt64)
        return static_cast<long double>(std::uint64_t(p_Wartosc.Calkowita()));
    if (JestCalkowitym(typ))
        return static_cast<long double>(p_Wartosc.Calkowita());
    if (JestZmiennoprzecinkowym(typ))
        return p_Wartosc.Rzeczywista();
    if (typ == varCurrency)
        return Currency::ZSurowej(p_Wartosc.Calkowita()).JakoExtended();
    if (p_Wartosc.JestTekstem()) {
        Extended liczba = 0;
        if (TryStrToFloat(TekstUnicode(p_Wartosc), liczba, FormatSettings()))
            return liczba;
    }
    // Reached by Null, by text that does not parse as a number and by types without a numeric
    // reading.
    BladRzutowania(typ, p_Cel);
}

// Rounds as the runtime's Round does (to nearest, ties to even) into 64 bits.
std::int64_t ZaokraglijDo64(long double p_Wartosc)
{
    constexpr long double granica = 9223372036854775808.0L;
    // The bound is 2^63, one above the largest signed value, hence the strict upper comparison.
    // Written as a negation, the test also rejects NaN, for which both comparisons are false.
    if (!(p_Wartosc >= -granica && p_Wartosc < granica))
        BladZakresu();
    // llrint follows the current rounding mode; in the default one 2.5 gives 2 and 3.5 gives 4.
    return std::llrint(p_Wartosc);
}

// Integers, and text that reads as an integer, never pass through floating point here, so no
// digits are lost where long double is no wider than double. Text refused by TryStrToInt64 gets a
// second chance as a float and is then rounded.
std::int64_t JakoCalkowita64(const Variant& p_Wartosc, TVarType p_Cel)
{
    const TVarType typ = p_Wartosc.Typ();
    if (typ == varBoolean)
        return p_Wartosc.Calkowita() ? -1 : 0;
    if (typ == varUInt64) {
        if (std::uint64_t(p_Wartosc.Calkowita()) > std::uint64_t(std::numeric_limits<std::int64_t>::max()))
            BladZakresu();
        return p_Wartosc.Calkowita();
    }
    if (JestCalkowitym(typ))
        return p_Wartosc.Calkowita();
    if (p_Wartosc.JestTekstem()) {
        std::int64_t wynik = 0;
        if (TryStrToInt64(TekstUnicode(p_Wartosc), wynik))
            return wynik;
    }
    return ZaokraglijDo64(JakoLiczba(p_Wartosc, p_Cel));
}

template <typename T> int Znak(T a, T b)
{
    // Uses only the less-than operator, so a NaN would come out as equal; callers with floating
    // values must rule it out first.
    return a < b ? -1 : (b < a ? 1 : 0);
}

TVariantRelationship Relacja(int p_Znak)
{
    return p_Znak < 0   ? TVariantRelationship::vrLessThan
           : p_Znak > 0 ? TVariantRelationship::vrGreaterThan
                        : TVariantRelationship::vrEqual;
}

// The result for values that have no order (a NaN on either side).
constexpr int Nieporownywalne = 2;

// Neither side may be Empty or Null: JakoLiczba would read Empty as 0 and throw on Null. The
// result is -1, 0, 1 or Nieporownywalne. Comparing a number with text that does not parse throws a
// cast error.
int PorownajUstawione(const Variant& a, const Variant& b)
{
    const TVarType ta = a.Typ();
    const TVarType tb = b.Typ();
    if (a.JestTekstem() && b.JestTekstem()) {
        // Two 8-bit texts are ordered by their bytes, not by Unicode. In code page 1250 "ż" (0xBF)
        // comes before "ó" (0xF3), whereas decoded they are U+017C and U+00F3 and the order is
        // reversed.
        if ((ta == varString || ta == varStrArg) && (tb == varString || tb == varStrArg))
            return Znak(a.Bajty().compare(b.Bajty()), 0);
        return Znak(QStringView(TekstUnicode(a)).compare(TekstUnicode(b)), 0);
    }
    // Handled apart from the numbers because JakoLiczba turns true into -1, which would put it
    // below false.
    if (ta == varBoolean && tb == varBoolean)
        return Znak(a.Calkowita(), b.Calkowita()); // false < true
    // Both raw values have the same scale, so comparing them directly is exact.
    if (ta == varCurrency && tb == varCurrency)
        return Znak(a.Calkowita(), b.Calkowita());
    if (JestCalkowitym(ta) && JestCalkowitym(tb)) {
        const bool aBezZnaku = ta == varUInt64, bBezZnaku = tb == varUInt64;
        if (aBezZnaku == bBezZnaku)
            return aBezZnaku ? Znak(std::uint64_t(a.Calkowita()), std::uint64_t(b.Calkowita()))
                             : Znak(a.Calkowita(), b.Calkowita());
        // One unsigned beyond the signed range is larger than any signed value.
        const std::int64_t bezZnaku = aBezZnaku ? a.Calkowita() : b.Calkowita();
        const std::int64_t zeZnakiem = aBezZnaku ? b.Calkowita() : a.Calkowita();
        // A negative payload here means an unsigned value of 2^63 or more. The result is from the
        // unsigned side's view, so it is negated when that side is b: for a = -5 and b = 3
        // unsigned, Znak(3, -5) is 1 and the function returns -1.
        const int wynik = bezZnaku < 0 ? 1 : Znak(bezZnaku, zeZnakiem);
        return aBezZnaku ? wynik : -wynik;
    }
    // Mixed kinds meet here as numbers, so true against an integer counts as -1.
    const long double la = JakoLiczba(a, varDouble);
    const long double lb = JakoLiczba(b, varDouble);
    if (std::isnan(la) || std::isnan(lb))
        return Nieporownywalne;
    return Znak(la, lb);
}

} // namespace

// Stored as 1, although numeric conversions yield -1; code that reads the payload directly sees 0
// or 1.
Variant::Variant(bool p_Wartosc) : FTyp(varBoolean), FCalkowita(p_Wartosc ? 1 : 0) {}
Variant::Variant(int p_Wartosc) : FTyp(varInteger), FCalkowita(p_Wartosc) {}
Variant::Variant(unsigned p_Wartosc) : FTyp(varLongWord), FCalkowita(p_Wartosc) {}
Variant::Variant(long p_Wartosc) : FTyp(varInt64), FCalkowita(p_Wartosc) {}
Variant::Variant(long long p_Wartosc) : FTyp(varInt64), FCalkowita(p_Wartosc) {}
// Keeps the bit pattern, so values from 2^63 up look negative in the payload. Readers must check
// for varUInt64 and cast back.
Variant::Variant(unsigned long p_Wartosc) : FTyp(varUInt64), FCalkowita(std::int64_t(p_Wartosc)) {}
Variant::Variant(unsigned long long p_Wartosc) : FTyp(varUInt64), FCalkowita(std::int64_t(p_Wartosc)) {}
Variant::Variant(double p_Wartosc) : FTyp(varDouble), FRzeczywista(p_Wartosc) {}
Variant::Variant(Currency p_Wartosc) : FTyp(varCurrency), FCalkowita(p_Wartosc.Surowa()) {}
Variant::Variant(const QString& p_Wartosc) : FTyp(varUString), FTekst(p_Wartosc) {}
Variant::Variant(const char* p_Utf8) : FTyp(varUString), FTekst(QString::fromUtf8(p_Utf8)) {}

Variant Variant::Null()
{
    return Variant(varNull);
}

Variant Variant::Smallint(std::int16_t p_Wartosc)
{
    return Variant(varSmallint, p_Wartosc);
}

Variant Variant::ShortInt(std::int8_t p_Wartosc)
{
    return Variant(varShortInt, p_Wartosc);
}

Variant Variant::Byte(std::uint8_t p_Wartosc)
{
    return Variant(varByte, p_Wartosc);
}

Variant Variant::Word(std::uint16_t p_Wartosc)
{
    return Variant(varWord, p_Wartosc);
}

Variant Variant::LongWord(std::uint32_t p_Wartosc)
{
    return Variant(unsigned(p_Wartosc));
}

Variant Variant::Single(float p_Wartosc)
{
    Variant v(varSingle);
    // Widening to double keeps the float's own value: 0.1f stays about 0.10000000149 and does not
    // become 0.1.
    v.FRzeczywista = p_Wartosc;
    return v;
}

Variant Variant::Data(TDateTime p_Wartosc)
{
    Variant v(varDate);
    v.FRzeczywista = p_Wartosc;
    return v;
}

Variant Variant::OleStr(const QString& p_Wartosc)
{
    Variant v(varOleStr);
    v.FTekst = p_Wartosc;
    return v;
}

Variant Variant::AnsiString(const QByteArray& p_Wartosc)
{
    Variant v(varString);
    v.FBajty = p_Wartosc;
    return v;
}

bool Variant::JestTekstem() const
{
    return FTyp == varOleStr || FTyp == varUString || FTyp == varUStrArg || FTyp == varString ||
           FTyp == varStrArg;
}

bool Variant::JestLiczba() const
{
    return JestCalkowitym(FTyp) || FTyp == varSingle || FTyp == varDouble || FTyp == varCurrency;
}

QString VarTypeAsText(TVarType p_Typ)
{
    // Indexed by the type code itself, so the order is fixed. The "$000F" entry fills an unused
    // code and keeps ShortInt at 0x0010; without it all later names would shift by one.
    static const char* const Nazwy[] = {"Empty",    "Null",     "Smallint", "Integer",  "Single",   "Double",
                                        "Currency", "Date",     "OleStr",   "Dispatch", "Error",    "Boolean",
                                        "Variant",  "Unknown",  "Decimal",  "$000F",    "ShortInt", "Byte",
                                        "Word",     "LongWord", "Int64",    "UInt64"};
    // Strips the array and by-reference flags, which come back as prefixes below: 0x6003 gives
    // "Ref Array Integer". A code with no name is printed in hex, so varStrArg gives "$0048".
    const int podstawowy = p_Typ & 0x0FFF;
    QString nazwa;
    if (podstawowy < int(std::size(Nazwy)))
        nazwa = QString::fromLatin1(Nazwy[podstawowy]);
    else if (podstawowy == varString)
        nazwa = u"String"_s;
    else if (podstawowy == varAny)
        nazwa = u"Any"_s;
    else if (podstawowy == varUString)
        nazwa = u"UnicodeString"_s;
    else
        nazwa = u"$"_s + QString::number(podstawowy, 16).toUpper().rightJustified(4, u'0');
    if (p_Typ & varArray)
        nazwa = u"Array "_s + nazwa;
    if (p_Typ & varByRef)
        nazwa = u"Ref "_s + nazwa;
    return nazwa;
}

QString VarToStr(const Variant& p_Wartosc)
{
    const TVarType typ = p_Wartosc.Typ();
    switch (typ) {
    case varEmpty:
    case varNull:
        return QString();
    case varBoolean:
        return p_Wartosc.Calkowita() ? u"True"_s : u"False"_s;
    case varUInt64:
        return UIntToStr(std::uint64_t(p_Wartosc.Calkowita()));
    case varSingle:
    case varDouble:
        return FloatToStr(p_Wartosc.Rzeczywista());
    case varCurrency:
        return CurrToStr(Currency::ZSurowej(p_Wartosc.Calkowita()));
    case varDate:
        return DateTimeToStr(p_Wartosc.Rzeczywista());
    // Only signed and narrower unsigned integers reach the integer branch, as varUInt64 has its
    // own case above.
    default:
        if (JestCalkowitym(typ))
            return IntToStr(p_Wartosc.Calkowita());
        if (p_Wartosc.JestTekstem())
            return TekstUnicode(p_Wartosc);
        BladRzutowania(typ, varUString);
    }
}

std::int32_t VarToInt(const Variant& p_Wartosc)
{
    if (p_Wartosc.JestNull())
        BladRzutowania(varNull, varInteger);
    if (p_Wartosc.JestPusty())
        return 0;
    const std::int64_t wartosc = JakoCalkowita64(p_Wartosc, varInteger);
    // The range is checked after rounding: 2147483647.4 passes as 2147483647, while 2147483647.5
    // rounds up to 2147483648 and raises the overflow error.
    if (wartosc < std::numeric_limits<std::int32_t>::min() ||
        wartosc > std::numeric_limits<std::int32_t>::max())
        BladZakresu();
    return std::int32_t(wartosc);
}

std::int64_t VarToInt64(const Variant& p_Wartosc)
{
    if (p_Wartosc.JestNull())
        BladRzutowania(varNull, varInt64);
    if (p_Wartosc.JestPusty())
        return 0;
    return JakoCalkowita64(p_Wartosc, varInt64);
}

double VarToDouble(const Variant& p_Wartosc)
{
    if (p_Wartosc.JestNull())
        BladRzutowania(varNull, varDouble);
    const long double wartosc = JakoLiczba(p_Wartosc, varDouble);
    // Catches finite values that only a wider long double can hold. Infinities and NaN are passed
    // on as they are.
    if (std::isfinite(wartosc) && std::fabs(wartosc) > std::numeric_limits<double>::max())
        BladZakresu();
    return static_cast<double>(wartosc);
}

Currency VarToCurrency(const Variant& p_Wartosc)
{
    const TVarType typ = p_Wartosc.Typ();
    if (typ == varNull)
        BladRzutowania(varNull, varCurrency);
    // Copying the raw value avoids a trip through floating point.
    if (typ == varCurrency)
        return Currency::ZSurowej(p_Wartosc.Calkowita());
    if (p_Wartosc.JestTekstem()) {
        Currency wynik;
        // Text is parsed straight into Currency and never as a float first. A parse failure is a
        // cast error, whereas a number that Currency cannot hold is an overflow error below.
        if (TryStrToCurr(TekstUnicode(p_Wartosc), wynik, FormatSettings()))
            return wynik;
        BladRzutowania(typ, varCurrency);
    }
    Currency wynik;
    if (!Currency::TryZLiczby(JakoLiczba(p_Wartosc, varCurrency), wynik))
        BladZakresu();
    return wynik;
}

TDateTime VarToDateTime(const Variant& p_Wartosc)
{
    const TVarType typ = p_Wartosc.Typ();
    if (typ == varNull)
        BladRzutowania(varNull, varDate);
    if (p_Wartosc.JestTekstem()) {
        TDateTime wynik = 0;
        // Text is tried only as a date and time; unlike in VarToDouble, there is no fallback to
        // reading it as a plain number.
        if (TryStrToDateTime(TekstUnicode(p_Wartosc), wynik, FormatSettings()))
            return wynik;
        BladRzutowania(typ, varDate);
    }
    return static_cast<TDateTime>(JakoLiczba(p_Wartosc, varDate));
}

bool VarToBool(const Variant& p_Wartosc)
{
    const TVarType typ = p_Wartosc.Typ();
    if (typ == varNull)
        BladRzutowania(varNull, varBoolean);
    if (typ == varBoolean)
        return p_Wartosc.Calkowita() != 0;
    if (p_Wartosc.JestTekstem()) {
        // The words are tried before the number, in any letter case. Then "0" gives false and "2"
        // gives true, and any other text raises a cast error.
        const QString tekst = TekstUnicode(p_Wartosc);
        if (tekst.compare(u"True"_s, Qt::CaseInsensitive) == 0)
            return true;
        if (tekst.compare(u"False"_s, Qt::CaseInsensitive) == 0)
            return false;
        Extended liczba = 0;
        if (TryStrToFloat(tekst, liczba, FormatSettings()))
            return liczba != 0;
        BladRzutowania(typ, varBoolean);
    }
    return JakoLiczba(p_Wartosc, varBoolean) != 0;
}

TVariantRelationship VarCompareValue(const Variant& p_A, const Variant& p_B)
{
    // Once this side is set, only the other can still be clear, so both checks together keep
    // PorownajUstawione's precondition. Empty against Null is not equal.
    if (p_A.JestPusty() || p_A.JestNull())
        return p_B.Typ() == p_A.Typ() ? TVariantRelationship::vrEqual : TVariantRelationship::vrNotEqual;
    if (VarIsClear(p_B))
        return TVariantRelationship::vrNotEqual;
    const int wynik = PorownajUstawione(p_A, p_B);
    return wynik == Nieporownywalne ? TVariantRelationship::vrNotEqual : Relacja(wynik);
}

int VarPorownaj(const Variant& p_A, const Variant& p_B)
{
    const bool aPusty = VarIsClear(p_A);
    const bool bPusty = VarIsClear(p_B);
    // Empty and Null count as equal to each other here, unlike in VarCompareValue.
    if (aPusty || bPusty)
        return aPusty && bPusty ? 0 : aPusty ? -1 : 1;
    const int wynik = PorownajUstawione(p_A, p_B);
    // The unordered marker must not leak out as 2. With a NaN, swapping the arguments does not
    // flip the sign: both orders give 1.
    return wynik == Nieporownywalne ? 1 : wynik;
}

} // namespace kw
