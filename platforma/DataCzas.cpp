/*
 * Converts between calendar fields, TDateTime day counts and text. Encoding checks the fields,
 * then turns a date into a day number and a time into a fraction of a day. Decoding goes through
 * RozlozDateICzas, which rounds to whole milliseconds, checks the range and splits the result.
 * Formatting walks a picture letter by letter in TFormatowanieDaty, which decodes the value when a
 * field first needs it and calls itself for the pictures held in the settings. DateToStr,
 * TimeToStr and DateTimeToStr are fixed pictures handed to FormatDateTime.
 */
#include "platforma/DataCzas.h"

#include "platforma/KomunikatyRTL.h"
#include "platforma/Wyjatki.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace kw {

namespace {

using namespace Qt::StringLiterals;

// Days from 1970-01-01 to 1899-12-30.
constexpr std::int64_t DniOd1970DoEpoki = -25569;

// Proleptic Gregorian calendar on day numbers relative to 1970-01-01
// (H. Hinnant's civil calendar algorithms).
std::int64_t DniZDaty(std::int64_t p_Rok, unsigned p_Miesiac, unsigned p_Dzien)
{
    // The year is counted from March, so the leap day falls at its very end and January and
    // February belong to the year before.
    p_Rok -= p_Miesiac <= 2;
    // Division truncates toward zero, so a negative year is shifted by 399 first to get the floor;
    // rokEry then stays in 0..399.
    const std::int64_t era = (p_Rok >= 0 ? p_Rok : p_Rok - 399) / 400;
    const unsigned rokEry = unsigned(p_Rok - era * 400);
    // March is month 0 here, and (153 * m + 2) / 5 gives the days before month m: 0, 31, 61, 92
    // and so on. The -3 wraps as unsigned, which cancels out in the sum.
    const unsigned dzienRoku = (153 * (p_Miesiac + (p_Miesiac > 2 ? -3 : 9)) + 2) / 5 + p_Dzien - 1;
    const unsigned dzienEry = rokEry * 365 + rokEry / 4 - rokEry / 100 + dzienRoku;
    // For 1899-12-30 the era is 4 and dzienEry 109511, so 584388 + 109511 - 719468 = -25569, the
    // value of DniOd1970DoEpoki.
    return era * 146097 + std::int64_t(dzienEry) - 719468;
}

// Inverse of DniZDaty: splits off the 400-year era of 146097 days, then the year, month and day,
// counted from 1 March.
void DataZDni(std::int64_t p_Dni, int& p_Rok, int& p_Miesiac, int& p_Dzien)
{
    p_Dni += 719468;
    const std::int64_t era = (p_Dni >= 0 ? p_Dni : p_Dni - 146096) / 146097;
    const unsigned dzienEry = unsigned(p_Dni - era * 146097);
    // Leap days are taken out before dividing by 365, so the last day of a leap year does not
    // spill into the next; the last term keeps day 146096 in year 399.
    const unsigned rokEry = (dzienEry - dzienEry / 1460 + dzienEry / 36524 - dzienEry / 146096) / 365;
    const unsigned dzienRoku = dzienEry - (365 * rokEry + rokEry / 4 - rokEry / 100);
    const unsigned mp = (5 * dzienRoku + 2) / 153;
    p_Dzien = int(dzienRoku - (153 * mp + 2) / 5 + 1);
    // mp 10 and 11 are January and February, which belong to the next calendar year; the year line
    // tests p_Miesiac, so it must come after this one.
    p_Miesiac = int(mp < 10 ? mp + 3 : mp - 9);
    p_Rok = int(std::int64_t(rokEry) + era * 400 + (p_Miesiac <= 2));
}

[[noreturn]] void BladZakresu(TDateTime p_Wartosc)
{
    throw EConvertError(
        QString::fromLatin1(KomunikatyRTL::SInvalidDateTimeFloat).arg(QString::number(p_Wartosc, 'g', 15)));
}

// The value in whole milliseconds, rounded as the original runtime rounds
// (to nearest, ties to even), after the range check that keeps the
// conversion to an integer defined.
std::int64_t Milisekundy(TDateTime p_Wartosc)
{
    // A negative value's date is its whole part, so the first day reaches down to -693593.999...
    if (!(p_Wartosc > MinDateTime - 1.0 && p_Wartosc < MaxDateTime + 1.0))
        BladZakresu(p_Wartosc);
    // Where long double is wider than double, the product is not rounded to a double first, which
    // could shift a tie.
    const std::int64_t ms = std::llrint(static_cast<long double>(p_Wartosc) * MSecsPerDay);
    const std::int64_t dni = ms / MSecsPerDay;
    // Rounding can carry a value over the edge after the first check: 2958465.999999999 becomes a
    // full day 2958466 and is refused here.
    if (dni < std::int64_t(MinDateTime) || dni > std::int64_t(MaxDateTime))
        BladZakresu(p_Wartosc);
    return ms;
}

// Pads with zeros but never cuts: 7 with one digit asked is "7", with two "07", and 12 with one
// digit stays "12".
QString Liczba(int p_Wartosc, int p_Cyfry)
{
    return QString::number(p_Wartosc).rightJustified(p_Cyfry, u'0');
}

bool ZaczynaSieOd(const QChar* p_Pozycja, const QChar* p_Koniec, QLatin1StringView p_Wzorzec)
{
    // The length test comes first, so the view below never reaches past the end of the picture.
    if (p_Koniec - p_Pozycja < p_Wzorzec.size())
        return false;
    return QStringView(p_Pozycja, p_Wzorzec.size()).compare(p_Wzorzec, Qt::CaseInsensitive) == 0;
}

// Renders one picture; pictures nested through c, ddddd, dddddd, t and tt
// are expanded one level deep only, as in the original.
class TFormatowanieDaty
{
public:
    // The settings are held by reference and must outlive the object.
    TFormatowanieDaty(TDateTime p_Wartosc, const TFormatSettings& p_Ustawienia)
        : FWartosc(p_Wartosc), FUstawienia(p_Ustawienia)
    {}

    QString Wynik(const QString& p_Format)
    {
        Dopisz(p_Format.isEmpty() ? u"C"_s : p_Format);
        return FWynik;
    }

private:
    // Decodes once, on first use. A picture made only of quoted text or separators never gets
    // here, so it does no range check.
    const TRozlozonaData& Rozlozona()
    {
        if (!FRozlozono) {
            FRozlozona = RozlozDateICzas(FWartosc);
            FRozlozono = true;
        }
        return FRozlozona;
    }

    void Dopisz(QStringView p_Format)
    {
        // The caller's picture runs at level 1 and one from the settings at level 2; anything
        // deeper adds nothing, so a ShortDateFormat that contains "ddddd" cannot recurse forever.
        if (FPoziom >= 2)
            return;
        ++FPoziom;
        const QChar* p = p_Format.begin();
        const QChar* const koniec = p_Format.end();
        // Both variables belong to this call, so a nested picture neither sees nor changes the
        // outer picture's last letter or clock.
        QChar ostatniToken = u' ';
        bool zegar12 = false;
        while (p != koniec) {
            const QChar poczatek = *p++;
            QChar token = poczatek >= u'a' && poczatek <= u'z' ? QChar(poczatek.unicode() - 32) : poczatek;
            if (token >= u'A' && token <= u'Z') {
                // In "hh:mm" the colon is no letter, so the last token is still H and "mm" means
                // minutes. The token then becomes N, so a later "m" is a month again.
                if (token == u'M' && ostatniToken == u'H')
                    token = u'N';
                ostatniToken = token;
            }
            // Consumes the rest of a run of the same character and returns its length. The case
            // must match too, so "Dd" is two runs of one.
            auto policz = [&] {
                int liczba = 1;
                while (p != koniec && *p == poczatek) {
                    ++p;
                    ++liczba;
                }
                return liczba;
            };
            switch (token.unicode()) {
            case u'Y': {
                const int liczba = policz();
                const int rok = Rozlozona().Rok;
                FWynik += liczba <= 2 ? Liczba(rok % 100, 2) : Liczba(rok, 4);
                break;
            }
            case u'M': {
                const int liczba = policz();
                const int miesiac = Rozlozona().Miesiac;
                if (liczba <= 2)
                    FWynik += Liczba(miesiac, liczba);
                else if (liczba == 3)
                    FWynik += FUstawienia.ShortMonthNames[miesiac - 1];
                else
                    FWynik += FUstawienia.LongMonthNames[miesiac - 1];
                break;
            }
            case u'D': {
                const int liczba = policz();
                if (liczba <= 2)
                    FWynik += Liczba(Rozlozona().Dzien, liczba);
                else if (liczba == 3)
                    FWynik += FUstawienia.ShortDayNames[Rozlozona().DzienTygodnia - 1];
                else if (liczba == 4)
                    FWynik += FUstawienia.LongDayNames[Rozlozona().DzienTygodnia - 1];
                else if (liczba == 5)
                    Dopisz(FUstawienia.ShortDateFormat);
                else
                    Dopisz(FUstawienia.LongDateFormat);
                break;
            }
            case u'H': {
                // The run has to be consumed before the look-ahead, which would otherwise stop at
                // this hour's own second "h".
                const int liczba = std::min(policz(), 2);
                if (ZegarDwunastogodzinnyDalej(p, koniec))
                    zegar12 = true;
                int godzina = Rozlozona().Godzina;
                // On the 12-hour clock 0 shows as 12, 12 stays 12 and 13 becomes 1. Once set, the
                // flag holds for the rest of this picture.
                if (zegar12)
                    godzina = godzina == 0 ? 12 : godzina > 12 ? godzina - 12 : godzina;
                FWynik += Liczba(godzina, liczba);
                break;
            }
            case u'N':
                FWynik += Liczba(Rozlozona().Minuta, std::min(policz(), 2));
                break;
            case u'S':
                FWynik += Liczba(Rozlozona().Sekunda, std::min(policz(), 2));
                break;
            case u'T':
                Dopisz(policz() == 1 ? FUstawienia.ShortTimeFormat : FUstawienia.LongTimeFormat);
                break;
            case u'Z':
                FWynik += Liczba(Rozlozona().MSek, std::min(policz(), 3));
                break;
            case u'A':
                // p has already moved past the "a", and the matcher needs to see it, hence the
                // step back.
                p = DopiszPoreDnia(p - 1, koniec, zegar12);
                break;
            case u'C': {
                // Only moves p past the run, so "cc" gives the same as "c".
                policz();
                Dopisz(FUstawienia.ShortDateFormat);
                const auto& r = Rozlozona();
                // The time is added only when some part of it is not zero, so an exact midnight
                // shows the date alone.
                if (r.Godzina != 0 || r.Minuta != 0 || r.Sekunda != 0 || r.MSek != 0) {
                    FWynik += u' ';
                    Dopisz(FUstawienia.LongTimeFormat);
                }
                break;
            }
            case u'/':
                if (!FUstawienia.DateSeparator.isNull())
                    FWynik += FUstawienia.DateSeparator;
                break;
            case u':':
                if (!FUstawienia.TimeSeparator.isNull())
                    FWynik += FUstawienia.TimeSeparator;
                break;
            case u'\'':
            case u'"': {
                // The text ends at the same kind of quote that opened it, so the other kind can
                // stand inside. Without a closing quote it runs to the end of the picture.
                const QChar* tekst = p;
                while (p != koniec && *p != poczatek)
                    ++p;
                FWynik += QStringView(tekst, p);
                if (p != koniec)
                    ++p;
                break;
            }
            default:
                FWynik += poczatek;
            }
        }
        --FPoziom;
    }

    // Whether an am/pm marker follows the hour before the next hour letter
    // (quoted text skipped), so the hour is shown on the 12-hour clock.
    static bool ZegarDwunastogodzinnyDalej(const QChar* p, const QChar* koniec)
    {
        bool wCudzyslowie = false;
        for (; p != koniec; ++p) {
            switch (p->unicode()) {
            case u'A':
            case u'a':
                // The first unquoted "a" settles the answer, so a weekday run such as "aaa" leaves
                // the hour on the 24-hour clock.
                if (!wCudzyslowie)
                    return ZaczynaSieOd(p, koniec, "AM/PM"_L1) || ZaczynaSieOd(p, koniec, "A/P"_L1) ||
                           ZaczynaSieOd(p, koniec, "AMPM"_L1);
                break;
            case u'H':
            case u'h':
                return false;
            case u'\'':
            case u'"':
                wCudzyslowie = !wCudzyslowie;
                break;
            default:
                break;
            }
        }
        return false;
    }

    // p points at the "a"; returns the position after what was consumed.
    const QChar* DopiszPoreDnia(const QChar* p, const QChar* koniec, bool& p_Zegar12)
    {
        // The marker is copied out of the picture, so its letter case is kept: at 15:00 "am/pm"
        // gives "pm" and "AM/PM" gives "PM".
        if (ZaczynaSieOd(p, koniec, "AM/PM"_L1)) {
            FWynik += QStringView(p + (Rozlozona().Godzina >= 12 ? 3 : 0), 2);
            p_Zegar12 = true;
            return p + 5;
        }
        if (ZaczynaSieOd(p, koniec, "A/P"_L1)) {
            FWynik += *(p + (Rozlozona().Godzina >= 12 ? 2 : 0));
            p_Zegar12 = true;
            return p + 3;
        }
        if (ZaczynaSieOd(p, koniec, "AMPM"_L1)) {
            FWynik += Rozlozona().Godzina < 12 ? FUstawienia.TimeAMString : FUstawienia.TimePMString;
            p_Zegar12 = true;
            return p + 4;
        }
        // Has to be tried before "AAA", which would also match the first three letters of this
        // one.
        if (ZaczynaSieOd(p, koniec, "AAAA"_L1)) {
            FWynik += FUstawienia.LongDayNames[Rozlozona().DzienTygodnia - 1];
            return p + 4;
        }
        if (ZaczynaSieOd(p, koniec, "AAA"_L1)) {
            FWynik += FUstawienia.ShortDayNames[Rozlozona().DzienTygodnia - 1];
            return p + 3;
        }
        FWynik += *p;
        return p + 1;
    }

    TDateTime FWartosc;
    const TFormatSettings& FUstawienia;
    TRozlozonaData FRozlozona;
    bool FRozlozono = false;
    int FPoziom = 0;
    QString FWynik;
};

} // namespace

// 2000 is a leap year, 1900 is not.
bool IsLeapYear(int p_Rok)
{
    return p_Rok % 4 == 0 && (p_Rok % 100 != 0 || p_Rok % 400 == 0);
}

// Returns 0 for a month outside 1..12; TryEncodeDate relies on this to refuse such a month, since
// any day from 1 up exceeds 0.
int DaysInMonth(int p_Rok, int p_Miesiac)
{
    static constexpr int dni[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (p_Miesiac < 1 || p_Miesiac > 12)
        return 0;
    return dni[p_Miesiac - 1] + (p_Miesiac == 2 && IsLeapYear(p_Rok));
}

// On failure p_Data is left untouched.
bool TryEncodeDate(int p_Rok, int p_Miesiac, int p_Dzien, TDateTime& p_Data)
{
    if (p_Rok < 1 || p_Rok > 9999 || p_Dzien < 1 || p_Dzien > DaysInMonth(p_Rok, p_Miesiac))
        return false;
    // Moves the origin from 1970 to 1899-12-30: 1900-01-01 is -25567 there, and -25567 + 25569 =
    // 2.
    p_Data = TDateTime(DniZDaty(p_Rok, unsigned(p_Miesiac), unsigned(p_Dzien)) - DniOd1970DoEpoki);
    return true;
}

TDateTime EncodeDate(int p_Rok, int p_Miesiac, int p_Dzien)
{
    TDateTime wynik = 0;
    if (!TryEncodeDate(p_Rok, p_Miesiac, p_Dzien, wynik))
        throw EConvertError(QString::fromLatin1(KomunikatyRTL::SDateEncodeError));
    return wynik;
}

bool TryEncodeTime(int p_Godzina, int p_Minuta, int p_Sekunda, int p_MSek, TDateTime& p_Czas)
{
    if (p_Godzina < 0 || p_Godzina > 23 || p_Minuta < 0 || p_Minuta > 59 || p_Sekunda < 0 || p_Sekunda > 59 ||
        p_MSek < 0 || p_MSek > 999)
        return false;
    // Summed in whole milliseconds and divided once, so rounding happens a single time: 06:00 is
    // 21600000 / 86400000 = 0.25.
    const std::int64_t ms = ((std::int64_t(p_Godzina) * 60 + p_Minuta) * 60 + p_Sekunda) * 1000 + p_MSek;
    p_Czas = TDateTime(ms) / TDateTime(MSecsPerDay);
    return true;
}

TDateTime EncodeTime(int p_Godzina, int p_Minuta, int p_Sekunda, int p_MSek)
{
    TDateTime wynik = 0;
    if (!TryEncodeTime(p_Godzina, p_Minuta, p_Sekunda, p_MSek, wynik))
        throw EConvertError(QString::fromLatin1(KomunikatyRTL::STimeEncodeError));
    return wynik;
}

// For day -1 and 0.25 this gives -1.25. Plain addition would give -0.75, which decodes as 18:00 on
// day 0.
TDateTime ComposeDateTime(TDateTime p_Data, TDateTime p_Czas)
{
    return p_Data < 0 ? p_Data - p_Czas : p_Data + p_Czas;
}

// Both parts come from one rounded millisecond count, so a carry past midnight moves the date and
// the time together.
TRozlozonaData RozlozDateICzas(TDateTime p_Wartosc)
{
    const std::int64_t ms = Milisekundy(p_Wartosc);
    // Whole days toward zero; the time of day is the distance from that day's start.
    const std::int64_t dni = ms / MSecsPerDay;
    // The remainder takes the sign of ms: -1.25 is -108000000 ms, giving day -1 and -21600000,
    // which is turned into 06:00.
    std::int64_t czas = ms % MSecsPerDay;
    if (czas < 0)
        czas = -czas;
    TRozlozonaData r;
    DataZDni(dni + DniOd1970DoEpoki, r.Rok, r.Miesiac, r.Dzien);
    r.MSek = int(czas % 1000);
    czas /= 1000;
    r.Sekunda = int(czas % 60);
    czas /= 60;
    r.Minuta = int(czas % 60);
    r.Godzina = int(czas / 60);
    // 0001-01-01 (day -693593) was a Monday.
    r.DzienTygodnia = int(((dni + 693593) % 7 + 7) % 7 + 1) % 7 + 1;
    return r;
}

void DecodeDate(TDateTime p_Wartosc, int& p_Rok, int& p_Miesiac, int& p_Dzien)
{
    const TRozlozonaData r = RozlozDateICzas(p_Wartosc);
    p_Rok = r.Rok;
    p_Miesiac = r.Miesiac;
    p_Dzien = r.Dzien;
}

void DecodeTime(TDateTime p_Wartosc, int& p_Godzina, int& p_Minuta, int& p_Sekunda, int& p_MSek)
{
    const TRozlozonaData r = RozlozDateICzas(p_Wartosc);
    p_Godzina = r.Godzina;
    p_Minuta = r.Minuta;
    p_Sekunda = r.Sekunda;
    p_MSek = r.MSek;
}

// Day 0 is 693593 days after a Monday, 5 modulo 7, which gives 7, a Saturday.
int DayOfWeek(TDateTime p_Wartosc)
{
    return RozlozDateICzas(p_Wartosc).DzienTygodnia;
}

TDateTime Now()
{
    // The clock is read once, so the date and the time cannot come from different sides of
    // midnight.
    const QDateTime teraz = QDateTime::currentDateTime();
    const QDate data = teraz.date();
    const QTime czas = teraz.time();
    return EncodeDate(data.year(), data.month(), data.day()) +
           EncodeTime(czas.hour(), czas.minute(), czas.second(), czas.msec());
}

TDateTime Date()
{
    return std::trunc(Now());
}

// Separate calls to Date and Time read the clock twice and may straddle midnight; use Now when
// both are needed. For present-day dates the fraction is off by less than a microsecond, which
// decoding rounds away.
TDateTime Time()
{
    const TDateTime teraz = Now();
    return teraz - std::trunc(teraz);
}

QString FormatDateTime(const QString& p_Format, TDateTime p_Wartosc, const TFormatSettings& p_Ustawienia)
{
    return TFormatowanieDaty(p_Wartosc, p_Ustawienia).Wynik(p_Format);
}

QString FormatDateTime(const QString& p_Format, TDateTime p_Wartosc)
{
    return FormatDateTime(p_Format, p_Wartosc, FormatSettings());
}

QString DateToStr(TDateTime p_Wartosc, const TFormatSettings& p_Ustawienia)
{
    return FormatDateTime(u"ddddd"_s, p_Wartosc, p_Ustawienia);
}

QString DateToStr(TDateTime p_Wartosc)
{
    return DateToStr(p_Wartosc, FormatSettings());
}

QString TimeToStr(TDateTime p_Wartosc, const TFormatSettings& p_Ustawienia)
{
    return FormatDateTime(u"tt"_s, p_Wartosc, p_Ustawienia);
}

QString TimeToStr(TDateTime p_Wartosc)
{
    return TimeToStr(p_Wartosc, FormatSettings());
}

// The empty picture becomes "C" in Wynik, so the time is left out at midnight.
QString DateTimeToStr(TDateTime p_Wartosc, const TFormatSettings& p_Ustawienia)
{
    return FormatDateTime(QString(), p_Wartosc, p_Ustawienia);
}

QString DateTimeToStr(TDateTime p_Wartosc)
{
    return DateTimeToStr(p_Wartosc, FormatSettings());
}

} // namespace kw
