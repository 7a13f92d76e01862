/*
 * Builds text from a format string with "%" specifiers and a list of typed arguments. Wynik copies
 * plain text and passes each specifier to Specyfikator, which reads index, alignment, width,
 * precision and type, then pads what Wartosc returns. The steps share one argument counter,
 * FNrArgumentu, so the order in which they read decides which argument each one gets. A malformed
 * specifier, an argument of the wrong type or a missing one raises EConvertError.
 */
#include "platforma/Format.h"

#include "platforma/FormatyLiczb.h"
#include "platforma/KomunikatyRTL.h"
#include "platforma/Wyjatki.h"

#include <cstdint>

namespace kw {

namespace {

using namespace Qt::StringLiterals;

class TFormatowanie
{
public:
    TFormatowanie(QStringView p_Format, TArgumenty p_Argumenty, const TFormatSettings& p_Ustawienia)
        : FFormat(p_Format), FArgumenty(p_Argumenty), FUstawienia(p_Ustawienia)
    {}

    QString Wynik()
    {
        qsizetype i = 0;
        while (i < FFormat.size()) {
            const qsizetype procent = FFormat.indexOf(u'%', i);
            if (procent < 0) {
                FWynik += FFormat.sliced(i);
                break;
            }
            FWynik += FFormat.sliced(i, procent - i);
            i = Specyfikator(procent + 1);
        }
        return FWynik;
    }

private:
    [[noreturn]] void Blad() const
    {
        throw EConvertError(QString::fromLatin1(KomunikatyRTL::SInvalidFormat).arg(FFormat));
    }

    // The range is checked here and not where an index is read, so "%9:d" with too few arguments
    // fails at this point.
    const TVarRec& NastepnyArgument()
    {
        if (FNrArgumentu >= FArgumenty.size())
            throw EConvertError(QString::fromLatin1(KomunikatyRTL::SArgumentMissing).arg(FFormat));
        return FArgumenty[FNrArgumentu++];
    }

    // False past the end as well, so loops over digits need no bounds test of their own.
    bool Cyfra(qsizetype i) const { return i < FFormat.size() && FFormat[i] >= u'0' && FFormat[i] <= u'9'; }

    // A number or "*" at i; -1 when neither stands there.
    int Liczba(qsizetype& i)
    {
        if (i < FFormat.size() && FFormat[i] == u'*') {
            ++i;
            const TVarRec& arg = NastepnyArgument();
            if (arg.VType() != vtInteger)
                Blad();
            return arg.VInteger();
        }
        if (!Cyfra(i))
            return -1;
        int wartosc = 0;
        while (Cyfra(i)) {
            // Far beyond any sensible width; stop before the int overflows.
            if (wartosc > 100000)
                Blad();
            // The largest result is 100000 * 10 + 9 = 1000009, well inside int.
            wartosc = wartosc * 10 + (FFormat[i++].unicode() - u'0');
        }
        return wartosc;
    }

    qsizetype Specyfikator(qsizetype i)
    {
        if (i < FFormat.size() && FFormat[i] == u'%') {
            FWynik += u'%';
            return i + 1;
        }
        // This number may be an index or a width; only a ":" after it tells which. In "%1:5d" the
        // 1 is the zero-based index and 5 the width.
        int pierwsza = Liczba(i);
        if (i < FFormat.size() && FFormat[i] == u':') {
            if (pierwsza < 0)
                pierwsza = 0;
            // Later specifiers go on from here: in "%1:s %s" the second one takes argument 2.
            FNrArgumentu = std::size_t(pierwsza);
            ++i;
            pierwsza = -1;
        }
        bool doLewej = false;
        if (pierwsza < 0 && i < FFormat.size() && FFormat[i] == u'-') {
            doLewej = true;
            ++i;
        }
        // A "*" takes its argument as it is read, so the arguments come in the order width,
        // precision, value.
        const int szerokosc = pierwsza >= 0 ? pierwsza : Liczba(i);
        // -1 means no precision, so the type's default applies. A lone "." means 0: "%f" shows two
        // decimals, "%.f" none.
        int precyzja = -1;
        if (i < FFormat.size() && FFormat[i] == u'.') {
            ++i;
            precyzja = Liczba(i);
            if (precyzja < 0)
                precyzja = 0;
        }
        // A string that ends inside a specifier, such as "100%", is an error; a literal percent
        // sign is written "%%".
        if (i >= FFormat.size())
            Blad();
        const QString tekst = Wartosc(FFormat[i].toLower().unicode(), precyzja);
        // The width only pads; longer text is kept whole. A missing width is -1, which no size is
        // below.
        if (tekst.size() < szerokosc)
            FWynik += doLewej ? tekst.leftJustified(szerokosc) : tekst.rightJustified(szerokosc);
        else
            FWynik += tekst;
        return i + 1;
    }

    QString Wartosc(char16_t p_Typ, int p_Precyzja)
    {
        switch (p_Typ) {
        case u'd':
        case u'u':
        case u'x':
            return Calkowita(p_Typ, p_Precyzja);
        // For e and g the specifier's precision goes in as p_Precyzja; for f, n and m it goes in
        // as p_Cyfry, while p_Precyzja stays at MaksCyfrExtended.
        case u'e':
            return Zmiennoprzecinkowa(TFloatFormat::ffExponent, p_Precyzja < 0 ? 15 : p_Precyzja, 3);
        case u'f':
            return Zmiennoprzecinkowa(TFloatFormat::ffFixed, MaksCyfrExtended,
                                      p_Precyzja < 0 ? 2 : p_Precyzja);
        case u'g':
            return Zmiennoprzecinkowa(TFloatFormat::ffGeneral, p_Precyzja < 0 ? 15 : p_Precyzja, 3);
        case u'n':
            return Zmiennoprzecinkowa(TFloatFormat::ffNumber, MaksCyfrExtended,
                                      p_Precyzja < 0 ? 2 : p_Precyzja);
        case u'm':
            return Zmiennoprzecinkowa(TFloatFormat::ffCurrency, MaksCyfrExtended,
                                      p_Precyzja < 0 ? FUstawienia.CurrencyDecimals : p_Precyzja);
        case u'p': {
            const TVarRec& arg = NastepnyArgument();
            if (arg.VType() != vtPointer)
                Blad();
            return QString::number(reinterpret_cast<std::uintptr_t>(arg.VWskaznik()), 16)
                .toUpper()
                .rightJustified(8, u'0');
        }
        case u's': {
            const TVarRec& arg = NastepnyArgument();
            QString tekst;
            if (arg.JestTekstem())
                tekst = arg.JakoTekst();
            else if (arg.VType() == vtVariant)
                tekst = VarToStr(arg.VVariant());
            else
                Blad();
            // For text the precision is a maximum length: "%.3s" of "abcdef" gives "abc".
            return p_Precyzja >= 0 ? tekst.left(p_Precyzja) : tekst;
        }
        default:
            Blad();
        }
    }

    QString Calkowita(char16_t p_Typ, int p_Precyzja)
    {
        const TVarRec& arg = NastepnyArgument();
        std::int64_t wartosc = 0;
        // Set for vtInteger only, so "%x" of -1 gives FFFFFFFF there and sixteen F digits for
        // vtInt64 or a variant.
        bool szerokosc32 = false;
        switch (arg.VType()) {
        case vtInteger:
            wartosc = arg.VInteger();
            szerokosc32 = true;
            break;
        case vtInt64:
            wartosc = arg.VInt64();
            break;
        case vtVariant:
            wartosc = VarToInt64(arg.VVariant());
            break;
        default:
            Blad();
        }
        QString cyfry;
        bool minus = false;
        if (p_Typ == u'd') {
            minus = wartosc < 0;
            // The magnitude is taken in unsigned arithmetic, because negating the lowest int64
            // would overflow; it gives 9223372036854775808 here.
            cyfry = QString::number(minus ? 0 - std::uint64_t(wartosc) : std::uint64_t(wartosc));
        } else {
            // u and x read the bits unsigned, in the argument's own width.
            const std::uint64_t bity = szerokosc32 ? std::uint32_t(wartosc) : std::uint64_t(wartosc);
            cyfry = p_Typ == u'x' ? QString::number(bity, 16).toUpper() : QString::number(bity);
        }
        // For integers the precision is a minimum digit count. Zeros go in before the sign, so
        // "%.5d" of -42 is "-00042".
        if (p_Precyzja > cyfry.size())
            cyfry = cyfry.rightJustified(p_Precyzja, u'0');
        return minus ? u'-' + cyfry : cyfry;
    }

    // There is no conversion from integers: a vtInteger argument given to "%f" raises an error.
    QString Zmiennoprzecinkowa(TFloatFormat p_Format, int p_Precyzja, int p_Cyfry)
    {
        const TVarRec& arg = NastepnyArgument();
        switch (arg.VType()) {
        case vtExtended:
            return FloatToStrF(arg.VExtended(), p_Format, p_Precyzja, p_Cyfry, FUstawienia);
        case vtCurrency:
            // The fixed, number and currency styles format the Currency directly; the others
            // convert it to Extended first.
            return p_Format == TFloatFormat::ffFixed || p_Format == TFloatFormat::ffNumber ||
                           p_Format == TFloatFormat::ffCurrency
                       ? CurrToStrF(arg.VCurrency(), p_Format, p_Cyfry, FUstawienia)
                       : FloatToStrF(arg.VCurrency().JakoExtended(), p_Format, p_Precyzja, p_Cyfry,
                                     FUstawienia);
        case vtVariant:
            return FloatToStrF(VarToDouble(arg.VVariant()), p_Format, p_Precyzja, p_Cyfry, FUstawienia);
        default:
            Blad();
        }
    }

    // A view, not a copy, so the caller's string must live as long as this object.
    QStringView FFormat;
    TArgumenty FArgumenty;
    const TFormatSettings& FUstawienia;
    std::size_t FNrArgumentu = 0;
    QString FWynik;
};

} // namespace

QString Format(QStringView p_Format, TArgumenty p_Argumenty, const TFormatSettings& p_Ustawienia)
{
    return TFormatowanie(p_Format, p_Argumenty, p_Ustawienia).Wynik();
}

QString Format(QStringView p_Format, TArgumenty p_Argumenty)
{
    return Format(p_Format, p_Argumenty, FormatSettings());
}

QString Format(QStringView p_Format, std::initializer_list<TVarRec> p_Argumenty,
               const TFormatSettings& p_Ustawienia)
{
    // The caller's list keeps its array alive for the whole call, so the pointer stays valid while
    // formatting runs.
    return Format(p_Format, TArgumenty(p_Argumenty.begin(), p_Argumenty.size()), p_Ustawienia);
}

QString Format(QStringView p_Format, std::initializer_list<TVarRec> p_Argumenty)
{
    return Format(p_Format, p_Argumenty, FormatSettings());
}

} // namespace kw
