/*
 * Turns floating-point and Currency values into text in the general, exponent, fixed, number and
 * currency formats. FloatToStrF and CurrToStrF wrap their value in a TZrodloLiczby and pass it to
 * Formatuj, which has it broken into rounded decimal digits and then lets a helper lay those
 * digits out. In that breakdown the decimal point stands before the first digit, moved right by
 * Wykladnik: 1234.5 has the digits 12345 and Wykladnik 4.
 */
#include "platforma/FormatyLiczb.h"

#include "platforma/KonwersjeLiczb.h"

#include <algorithm>
#include <cmath>

namespace kw {

namespace {

using namespace Qt::StringLiterals;

// The value as a decimal expansion for a given precision and decimals.
struct TZrodloLiczby
{
    // Selects which of the two values below is read; the other keeps its default.
    bool Kwota = false;
    Extended Liczba = 0;
    Currency Pieniadze;

    TRozkladDziesietny Rozloz(int p_Precyzja, int p_Miejsca) const
    {
        return Kwota ? RozlozKwote(Pieniadze.Surowa(), p_Precyzja, p_Miejsca)
                     : RozlozLiczbe(Liczba, p_Precyzja, p_Miejsca);
    }
    // CurrToStrF passes 19 as its precision, so the clamp in Formatuj leaves it unchanged.
    int MaksPrecyzja() const { return Kwota ? 19 : MaksCyfrExtended; }
};

QString Wykladnik(int p_Wartosc, bool p_ZawszeZnak, int p_MinCyfr)
{
    QString wynik = p_Wartosc < 0 ? u"-"_s : p_ZawszeZnak ? u"+"_s : QString();
    return wynik + QString::number(std::abs(p_Wartosc)).rightJustified(p_MinCyfr, u'0');
}

QString FormatWykladniczy(const TRozkladDziesietny& r, int p_Precyzja, int p_Cyfry, QChar p_Separator)
{
    QString wynik = r.Ujemna ? u"-"_s : QString();
    // Positions past the stored digits read as "0", which covers a zero value and a value with
    // fewer digits than the precision: 1.5 at precision 3 gives "1.50E+0".
    const auto cyfra = [&](int i) { return i < r.LiczbaCyfr ? QChar(r.Cyfry[i]) : QChar(u'0'); };
    wynik += cyfra(0);
    if (p_Precyzja > 1) {
        wynik += p_Separator;
        for (int i = 1; i < p_Precyzja; ++i)
            wynik += cyfra(i);
    }
    wynik += u'E';
    // One less than Wykladnik, because one digit stands before the point: 1234.5 has Wykladnik 4,
    // so precision 3 with p_Cyfry 2 gives "1.23E+03". Zero takes exponent 0.
    wynik += Wykladnik(r.JestZerem() ? 0 : r.Wykladnik - 1, true, p_Cyfry);
    return wynik;
}

// The magnitude in fixed notation with exactly p_Cyfry decimals.
QString Staloprzecinkowo(const TRozkladDziesietny& r, int p_Cyfry, const TFormatSettings& p_Ustawienia,
                         bool p_Tysiace)
{
    QString calkowita;
    const int wykladnik = r.JestZerem() ? 0 : r.Wykladnik;
    for (int i = 0; i < wykladnik; ++i) {
        // The number of integer digits still to follow. In 1234 the first digit has rzad 3, so a
        // separator comes after it; the last has 0 and gets none.
        const int rzad = wykladnik - 1 - i;
        calkowita += i < r.LiczbaCyfr ? QChar(r.Cyfry[i]) : QChar(u'0');
        if (p_Tysiace && rzad > 0 && rzad % 3 == 0)
            calkowita += p_Ustawienia.ThousandSeparator;
    }
    if (calkowita.isEmpty())
        calkowita = u"0"_s;
    if (p_Cyfry <= 0)
        return calkowita;
    QString ulamek;
    for (int i = 0; i < p_Cyfry; ++i) {
        // A negative index stands for a zero between the point and the first digit: 0.05 has
        // Wykladnik -1, so the indexes -1 and 0 give "05".
        const int indeks = wykladnik + i;
        ulamek += indeks >= 0 && indeks < r.LiczbaCyfr ? QChar(r.Cyfry[indeks]) : QChar(u'0');
    }
    return calkowita + p_Ustawienia.DecimalSeparator + ulamek;
}

// p_Kwota is the bare magnitude, and the minus or brackets are added here. Values without a case
// of their own take the default: from 3 up for CurrencyFormat, from 15 up for NegCurrFormat.
QString ZWaluta(const QString& p_Kwota, bool p_Ujemna, const TFormatSettings& u)
{
    const QString& w = u.CurrencyString;
    if (!p_Ujemna) {
        switch (u.CurrencyFormat) {
        case 0:
            return w + p_Kwota;
        case 1:
            return p_Kwota + w;
        case 2:
            return w + u' ' + p_Kwota;
        default:
            return p_Kwota + u' ' + w;
        }
    }
    switch (u.NegCurrFormat) {
    case 0:
        return u'(' + w + p_Kwota + u')';
    case 1:
        return u'-' + w + p_Kwota;
    case 2:
        return w + u'-' + p_Kwota;
    case 3:
        return w + p_Kwota + u'-';
    case 4:
        return u'(' + p_Kwota + w + u')';
    case 5:
        return u'-' + p_Kwota + w;
    case 6:
        return p_Kwota + u'-' + w;
    case 7:
        return p_Kwota + w + u'-';
    case 8:
        return u'-' + p_Kwota + u' ' + w;
    case 9:
        return u'-' + w + u' ' + p_Kwota;
    case 10:
        return p_Kwota + u' ' + w + u'-';
    case 11:
        return w + u' ' + p_Kwota + u'-';
    case 12:
        return w + u' ' + u'-' + p_Kwota;
    case 13:
        return p_Kwota + u'-' + u' ' + w;
    case 14:
        return u'(' + w + u' ' + p_Kwota + u')';
    default:
        return u'(' + p_Kwota + u' ' + w + u')';
    }
}

QString Formatuj(const TZrodloLiczby& z, TFloatFormat p_Format, int p_Precyzja, int p_Cyfry,
                 const TFormatSettings& u)
{
    // NaN and infinities ignore the requested format and precision and go to FormatOgolny with
    // fixed arguments.
    if (!z.Kwota && !std::isfinite(z.Liczba))
        return FormatOgolny(z.Rozloz(1, BezLimituMiejsc), 15, 0, u.DecimalSeparator);
    const int precyzja = std::clamp(p_Precyzja, 1, z.MaksPrecyzja());
    switch (p_Format) {
    case TFloatFormat::ffGeneral:
        return FormatOgolny(z.Rozloz(precyzja, BezLimituMiejsc), precyzja, std::clamp(p_Cyfry, 0, 4),
                            u.DecimalSeparator);
    case TFloatFormat::ffExponent:
        return FormatWykladniczy(z.Rozloz(precyzja, BezLimituMiejsc), precyzja, std::clamp(p_Cyfry, 0, 4),
                                 u.DecimalSeparator);
    default:
        break;
    }
    // From here on p_Cyfry means decimals; in the two formats above it is the minimum number of
    // exponent digits.
    const int cyfry = std::clamp(p_Cyfry, 0, 18);
    // Precision limits the significant digits here too: (1234567.89, 7, 2) gives "1234568.00".
    const TRozkladDziesietny r = z.Rozloz(precyzja, cyfry);
    // The precision does not cover all the integer digits, so the general format takes over:
    // 12345678 at precision 7 has Wykladnik 8. The value is broken up again because r was also
    // limited to cyfry decimals.
    if (!r.JestZerem() && r.Wykladnik > precyzja)
        return FormatOgolny(z.Rozloz(precyzja, BezLimituMiejsc), precyzja, 0, u.DecimalSeparator);
    const bool tysiace = p_Format != TFloatFormat::ffFixed;
    const QString kwota = Staloprzecinkowo(r, cyfry, u, tysiace);
    // Returns before the minus is added below, since ZWaluta places the sign itself.
    if (p_Format == TFloatFormat::ffCurrency)
        return ZWaluta(kwota, r.Ujemna, u);
    return r.Ujemna ? u'-' + kwota : kwota;
}

} // namespace

QString FloatToStrF(Extended p_Wartosc, TFloatFormat p_Format, int p_Precyzja, int p_Cyfry,
                    const TFormatSettings& p_Ustawienia)
{
    TZrodloLiczby z;
    z.Liczba = p_Wartosc;
    return Formatuj(z, p_Format, p_Precyzja, p_Cyfry, p_Ustawienia);
}

QString FloatToStrF(Extended p_Wartosc, TFloatFormat p_Format, int p_Precyzja, int p_Cyfry)
{
    return FloatToStrF(p_Wartosc, p_Format, p_Precyzja, p_Cyfry, FormatSettings());
}

QString CurrToStrF(Currency p_Wartosc, TFloatFormat p_Format, int p_Cyfry,
                   const TFormatSettings& p_Ustawienia)
{
    TZrodloLiczby z;
    z.Kwota = true;
    z.Pieniadze = p_Wartosc;
    return Formatuj(z, p_Format, 19, p_Cyfry, p_Ustawienia);
}

QString CurrToStrF(Currency p_Wartosc, TFloatFormat p_Format, int p_Cyfry)
{
    return CurrToStrF(p_Wartosc, p_Format, p_Cyfry, FormatSettings());
}

} // namespace kw
