/*
 * Reads dates and times with a cursor that moves over the text. The public Try functions make a
 * TSkaner, pass it to SkanujDate or SkanujCzas, and accept the result only if the cursor then
 * stands at the end. Both scanners share that cursor, so each step starts where the one before it
 * stopped, and the order of the calls is the grammar. The raising functions wrap the Try functions
 * through KomunikatyRTL::OdczytajLubBlad.
 */
#include "platforma/OdczytDaty.h"

#include "platforma/KomunikatyRTL.h"
#include "platforma/Wyjatki.h"

#include <QDate>

namespace kw {

namespace {

using namespace Qt::StringLiterals;

enum class TKolejnoscDaty
{
    MDY,
    DMY,
    YMD
};

TKolejnoscDaty KolejnoscDaty(QStringView p_Wzorzec)
{
    for (const QChar znak : p_Wzorzec) {
        // Clearing bit 0x20 folds ASCII case, so "d" (0x64) becomes "D" (0x44) and one label
        // serves both.
        switch (znak.toLatin1() & 0xDF) {
        case 'E':
        case 'Y':
            return TKolejnoscDaty::YMD;
        case 'M':
            return TKolejnoscDaty::MDY;
        case 'D':
            return TKolejnoscDaty::DMY;
        default:
            break;
        }
    }
    // A picture with none of these letters, an empty one included, counts as month first.
    return TKolejnoscDaty::MDY;
}

// A cursor over the text with the runtime's scanning primitives.
class TSkaner
{
public:
    explicit TSkaner(QStringView p_Tekst) : FTekst(p_Tekst) {}

    qsizetype Pozycja() const { return FPozycja; }
    void UstawPozycje(qsizetype p_Pozycja) { FPozycja = p_Pozycja; }
    bool NaKoncu() const { return FPozycja >= FTekst.size(); }

    void PominOdstepy()
    {
        while (FPozycja < FTekst.size() && FTekst[FPozycja] == u' ')
            ++FPozycja;
    }

    // Digits until the value reaches 1000, so at most four of them.
    bool Liczba(int& p_Wartosc, int& p_Cyfry)
    {
        PominOdstepy();
        qsizetype i = FPozycja;
        int wartosc = 0;
        // The value is tested before each digit, so it cannot pass 9999: "20215" gives 2021 and
        // leaves "5" for the next step.
        while (i < FTekst.size() && FTekst[i] >= u'0' && FTekst[i] <= u'9' && wartosc < 1000) {
            wartosc = wartosc * 10 + (FTekst[i].unicode() - u'0');
            ++i;
        }
        if (i == FPozycja)
            return false;
        // Leading zeros count as digits. SkanujDate relies on this: "0021" stays the year 21,
        // while "21" is moved into a century.
        p_Cyfry = int(i - FPozycja);
        p_Wartosc = wartosc;
        FPozycja = i;
        return true;
    }

    bool Znak(QChar p_Znak)
    {
        // Blanks stay consumed even when the character does not match; later steps skip blanks
        // anyway.
        PominOdstepy();
        if (FPozycja < FTekst.size() && FTekst[FPozycja] == p_Znak) {
            ++FPozycja;
            return true;
        }
        return false;
    }

    bool Slowo(QStringView p_Slowo)
    {
        // Every text starts with an empty word, so without this test an empty TimeAMString would
        // turn any time into a morning one.
        if (p_Slowo.isEmpty())
            return false;
        PominOdstepy();
        if (FTekst.sliced(FPozycja).startsWith(p_Slowo, Qt::CaseInsensitive)) {
            FPozycja += p_Slowo.size();
            return true;
        }
        return false;
    }

private:
    // A view only: the caller's text must outlive the scanner.
    QStringView FTekst;
    qsizetype FPozycja = 0;
};

// Taken from the local clock, so the same short text can give another date in another year.
int RokBiezacy()
{
    return QDate::currentDate().year();
}

bool SkanujDate(TSkaner& s, TDateTime& p_Data, const TFormatSettings& p_Ustawienia)
{
    const TKolejnoscDaty kolejnosc = KolejnoscDaty(p_Ustawienia.ShortDateFormat);
    int n1 = 0, n2 = 0, n3 = 0, c1 = 0, c2 = 0, c3 = 0;
    if (!(s.Liczba(n1, c1) && s.Znak(p_Ustawienia.DateSeparator) && s.Liczba(n2, c2)))
        return false;
    int rok = 0, miesiac = 0, dzien = 0;
    // Once this second separator is read, a third number is required.
    if (s.Znak(p_Ustawienia.DateSeparator)) {
        if (!s.Liczba(n3, c3))
            return false;
        int cyfryRoku = c3;
        switch (kolejnosc) {
        case TKolejnoscDaty::MDY:
            rok = n3, miesiac = n1, dzien = n2;
            break;
        case TKolejnoscDaty::DMY:
            rok = n3, miesiac = n2, dzien = n1;
            break;
        case TKolejnoscDaty::YMD:
            rok = n1, miesiac = n2, dzien = n3, cyfryRoku = c1;
            break;
        }
        if (cyfryRoku <= 2) {
            // In 2021 with a window of 50 the start is 1971 and its century 1900: "85" becomes
            // 1985, while "21" becomes 1921, lies before 1971 and moves on to 2021. With a window
            // of 0 the current century is used as it is.
            const int poczatekOkna = RokBiezacy() - p_Ustawienia.TwoDigitYearCenturyWindow;
            rok += poczatekOkna / 100 * 100;
            if (p_Ustawienia.TwoDigitYearCenturyWindow > 0 && rok < poczatekOkna)
                rok += 100;
        }
    } else {
        // Day and month alone: only a day-first picture puts the day first.
        rok = RokBiezacy();
        if (kolejnosc == TKolejnoscDaty::DMY)
            miesiac = n2, dzien = n1;
        else
            miesiac = n1, dzien = n2;
    }
    s.Znak(p_Ustawienia.DateSeparator); // a closing separator, as in "18.03.2021."
    // Trailing blanks must go before the callers test NaKoncu.
    s.PominOdstepy();
    // No range is checked while scanning; TryEncodeDate decides whether the three numbers form a
    // date.
    return TryEncodeDate(rok, miesiac, dzien, p_Data);
}

bool SkanujCzas(TSkaner& s, TDateTime& p_Czas, const TFormatSettings& p_Ustawienia)
{
    // Gives the hours to add, 0 or 12, or -1 when no word stands at the cursor. The settings' own
    // words are tried before the English ones.
    auto poraDnia = [&]() -> int {
        if (s.Slowo(p_Ustawienia.TimeAMString) || s.Slowo(u"AM"))
            return 0;
        if (s.Slowo(p_Ustawienia.TimePMString) || s.Slowo(u"PM"))
            return 12;
        return -1;
    };
    int bazaGodzin = poraDnia();
    if (bazaGodzin >= 0)
        s.PominOdstepy();
    int godzina = 0, minuta = 0, sekunda = 0, ms = 0, cyfry = 0;
    if (!s.Liczba(godzina, cyfry))
        return false;
    // Each smaller unit is looked for only after the larger one, so "7" alone is seven o'clock and
    // a fraction can only follow seconds.
    if (s.Znak(p_Ustawienia.TimeSeparator)) {
        if (!s.Liczba(minuta, cyfry))
            return false;
        if (s.Znak(p_Ustawienia.TimeSeparator)) {
            if (!s.Liczba(sekunda, cyfry))
                return false;
            // Milliseconds are a plain number: ".5" is 5 ms, as in the original.
            if (s.Znak(p_Ustawienia.DecimalSeparator) && !s.Liczba(ms, cyfry))
                return false;
        }
    }
    // A word after the time is sought only if none came before it; a second word stays unread and
    // makes the callers refuse the text.
    if (bazaGodzin < 0)
        bazaGodzin = poraDnia();
    if (bazaGodzin >= 0) {
        // With a word the hour must be 1 to 12: 12 AM becomes 0, 12 PM stays 12 and 5 PM becomes
        // 17. Without one, the hour goes to TryEncodeTime as read.
        if (godzina == 0 || godzina > 12)
            return false;
        godzina = (godzina == 12 ? 0 : godzina) + bazaGodzin;
    }
    s.PominOdstepy();
    return TryEncodeTime(godzina, minuta, sekunda, ms, p_Czas);
}

} // namespace

bool TryStrToDate(QStringView p_Tekst, TDateTime& p_Wynik, const TFormatSettings& p_Ustawienia)
{
    TSkaner s(p_Tekst);
    TDateTime data = 0;
    if (!SkanujDate(s, data, p_Ustawienia) || !s.NaKoncu())
        return false;
    // Assigned only on success, so a failed read leaves the caller's value as it was.
    p_Wynik = data;
    return true;
}

bool TryStrToTime(QStringView p_Tekst, TDateTime& p_Wynik, const TFormatSettings& p_Ustawienia)
{
    TSkaner s(p_Tekst);
    TDateTime czas = 0;
    if (!SkanujCzas(s, czas, p_Ustawienia) || !s.NaKoncu())
        return false;
    p_Wynik = czas;
    return true;
}

bool TryStrToDateTime(QStringView p_Tekst, TDateTime& p_Wynik, const TFormatSettings& p_Ustawienia)
{
    TSkaner s(p_Tekst);
    TDateTime data = 0;
    TDateTime czas = 0;
    if (SkanujDate(s, data, p_Ustawienia)) {
        // A date that ends the text leaves the time at 0. Once a date has been read, the rest must
        // be a time; the text is not tried again as a time alone.
        if (!s.NaKoncu() && !(SkanujCzas(s, czas, p_Ustawienia) && s.NaKoncu()))
            return false;
    } else {
        // The failed date scan may have used up the first number, as in "12:30", so the time scan
        // has to start over.
        s.UstawPozycje(0);
        if (!SkanujCzas(s, data, p_Ustawienia) || !s.NaKoncu())
            return false;
    }
    p_Wynik = ComposeDateTime(data, czas);
    return true;
}

// The three raising functions differ only in the Try function and the message they pass on.
TDateTime StrToDate(QStringView p_Tekst, const TFormatSettings& p_Ustawienia)
{
    return KomunikatyRTL::OdczytajLubBlad(KomunikatyRTL::SInvalidDate, TryStrToDate, p_Tekst, p_Ustawienia);
}

// The settings are fetched from FormatSettings() on each call.
TDateTime StrToDate(QStringView p_Tekst)
{
    return StrToDate(p_Tekst, FormatSettings());
}

TDateTime StrToTime(QStringView p_Tekst, const TFormatSettings& p_Ustawienia)
{
    return KomunikatyRTL::OdczytajLubBlad(KomunikatyRTL::SInvalidTime, TryStrToTime, p_Tekst, p_Ustawienia);
}

TDateTime StrToTime(QStringView p_Tekst)
{
    return StrToTime(p_Tekst, FormatSettings());
}

TDateTime StrToDateTime(QStringView p_Tekst, const TFormatSettings& p_Ustawienia)
{
    return KomunikatyRTL::OdczytajLubBlad(KomunikatyRTL::SInvalidDateTime, TryStrToDateTime, p_Tekst,
                                          p_Ustawienia);
}

TDateTime StrToDateTime(QStringView p_Tekst)
{
    return StrToDateTime(p_Tekst, FormatSettings());
}

} // namespace kw
