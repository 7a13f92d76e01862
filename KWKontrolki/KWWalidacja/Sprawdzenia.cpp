// Value checks per data type: validity, the cleaned text and its colour.
#include "KWKontrolki/KWWalidacja/Wspolne.h"

#include "platforma/OdczytDaty.h"

#include <QFileInfo>

namespace kw {

using namespace Walidacja;

namespace {

// Filled once by SprawdzTekst and passed down to the type checks. Opcje and Ustawienia are
// references, so a TKontekst must not outlive the call that built it. Normalny already reflects
// the requirement level.
struct TKontekst
{
    const TOpcjeWalidacji& Opcje;
    bool Wymagane;
    TColor Normalny;
    bool ReadOnly;
    const TFormatSettings& Ustawienia;
};

// Callers pass the normal colour even for a failed check. The swap to KolorBledu happens here, so
// the flag and the colour cannot disagree.
TWynikSprawdzenia Wynik(bool p_Poprawny, const QString& p_Tekst, TColor p_Normalny)
{
    return TWynikSprawdzenia{p_Poprawny, p_Tekst, p_Poprawny ? p_Normalny : KolorBledu};
}

// Range after a numeric check: only a valid, non-blank value with a bound.
TWynikSprawdzenia ZakresLiczby(const TKontekst& p_K, TWynikSprawdzenia p_Wynik, long double p_Wartosc)
{
    // A result that has already failed skips the bounds test, so the 0 that callers pass for
    // unreadable text is never judged as a number.
    if (p_Wynik.Poprawny && MaGranice(p_K.Opcje) && !WGranicach(p_K.Opcje, p_Wartosc))
        return Wynik(false, p_Wynik.Tekst, p_K.Normalny);
    return p_Wynik;
}

TWynikSprawdzenia SprawdzCalkowita(const TKontekst& p_K, const QString& p_Tekst, bool p_64Bity)
{
    if (Pusty(p_Tekst))
        return Wynik(!p_K.Wymagane, p_Tekst, p_K.Normalny);
    const auto wartosc = RozbierzCalkowita(p_Tekst, p_64Bity);
    // The optional is tested first, because dereferencing it when the text did not parse would be
    // undefined.
    const bool poprawny = wartosc && (p_K.Opcje.UjemneTez || *wartosc >= 0);
    return ZakresLiczby(p_K, Wynik(poprawny, p_Tekst, p_K.Normalny),
                        wartosc ? static_cast<long double>(*wartosc) : 0);
}

TWynikSprawdzenia SprawdzDziesietna(const TKontekst& p_K, const QString& p_Tekst)
{
    if (Pusty(p_Tekst))
        return Wynik(!p_K.Wymagane, p_Tekst, p_K.Normalny);
    const QChar separator = p_K.Ustawienia.DecimalSeparator;
    QString tekst = p_Tekst;
    // Either decimal mark is accepted and turned into the configured one: with a comma set, "1.5"
    // is parsed and returned as "1,5". The converted text is part of the result, so the callers
    // write it back to the control.
    tekst.replace(u'.', separator).replace(u',', separator);
    const auto liczba = RozbierzLiczbe(tekst, separator);
    const TOpcjeWalidacji& o = p_K.Opcje;
    // MaxLiczbaCyfr counts only the digits before the separator, and 0 or less switches it off. A
    // negative Precyzja means no limit, while 0 refuses even a bare separator. With Precyzja 2,
    // "1,25" passes and "1,255" fails.
    const bool poprawny =
        liczba && (o.UjemneTez || !liczba->Ujemna) &&
        (o.MaxLiczbaCyfr <= 0 || liczba->CyfryCalkowite <= o.MaxLiczbaCyfr) &&
        (o.Precyzja < 0 || (o.Precyzja == 0 ? !liczba->Separator : liczba->CyfryUlamka <= o.Precyzja));
    return ZakresLiczby(p_K, Wynik(poprawny, tekst, p_K.Normalny), liczba ? liczba->Wartosc : 0);
}

// A date-like text is blank when it holds nothing but blanks and the mask's
// separators: an untouched masked edit.
bool PustaMaska(const QString& p_Tekst, const TFormatSettings& p_Ustawienia)
{
    // The hyphen and colon count as blank whatever the settings say, because DajDomyslnaWartosc
    // writes its masks with them. Empty text never enters the loop and is blank too.
    for (QChar z : p_Tekst)
        if (z != u' ' && z != u'_' && z != p_Ustawienia.DateSeparator && z != p_Ustawienia.TimeSeparator &&
            z != u'-' && z != u':')
            return false;
    return true;
}

TWynikSprawdzenia SprawdzDate(const TKontekst& p_K, const QString& p_Tekst, TTypDanych p_Typ)
{
    TColor normalny = p_K.Normalny;
    // Only the default colour is replaced. A colour set in the options, or the one for a forbidden
    // value, stays as it is.
    if (normalny == KolorDomyslny)
        normalny = p_K.ReadOnly ? KolorTylkoDoOdczytu : KolorPoprawnyDomyslny;
    // The untouched time mask passes even when a value is required. This has to come before the
    // PustaMaska test, which would refuse it in that case.
    if (p_Typ == tdGodzina && p_Tekst == DajDomyslnaWartosc(tdGodzina))
        return Wynik(true, p_Tekst, normalny);
    if (PustaMaska(p_Tekst, p_K.Ustawienia))
        return Wynik(!p_K.Wymagane, p_Tekst, normalny);
    TDateTime wartosc = 0;
    bool poprawny = false;
    switch (p_Typ) {
    case tdData:
        // Text that parses to day number 0 or below is refused as well, hence the extra
        // comparison.
        poprawny = TryStrToDate(p_Tekst, wartosc, p_K.Ustawienia) && wartosc >= 1;
        break;
    case tdGodzina:
        poprawny = TryStrToTime(p_Tekst, wartosc, p_K.Ustawienia);
        break;
    default: {
        TDateTime czas = 0;
        // The text is cut by position: in "2024-05-01 12:30:00" the first 10 characters are the
        // date and the 8 from index 11 are the time. The mask from DajDomyslnaWartosc has the same
        // layout, so the two must change together.
        poprawny = TryStrToDate(QStringView(p_Tekst).left(10), wartosc, p_K.Ustawienia) && wartosc >= 1 &&
                   TryStrToTime(QStringView(p_Tekst).mid(11, 8), czas, p_K.Ustawienia);
        break;
    }
    }
    return Wynik(poprawny, p_Tekst, normalny);
}

TWynikSprawdzenia SprawdzSlownik(const TKontekst& p_K, const QString& p_Tekst)
{
    const TOpcjeWalidacji& o = p_K.Opcje;
    QString tekst;
    tekst.reserve(p_Tekst.size());
    for (QChar z : p_Tekst) {
        // A hyphen stays whatever the options say, and PolskieTez has an effect only together with
        // Znaki. With just Cyfry set, "ab-12" becomes "-12". Characters are tested as typed and
        // upper-cased afterwards, so ZnakiDodatkowe is compared with the original letter.
        const bool zostaje = z == u'-' || o.ZnakiDodatkowe.contains(z) || (o.Cyfry && Cyfra(z)) ||
                             (o.Znaki && Litera(z)) || (o.Znaki && o.PolskieTez && PolskaLitera(z));
        if (zostaje)
            tekst += o.TylkoDuze ? NaDuza(z) : z;
    }
    // Blankness is judged on the cleaned text, so a required value made up only of removed
    // characters fails.
    return Wynik(!(p_K.Wymagane && Pusty(tekst)), tekst, p_K.Normalny);
}

TWynikSprawdzenia SprawdzIdentyfikatorTypu(const TKontekst& p_K, const QString& p_Tekst, int p_MaxLength)
{
    const TTypDanych typ = p_K.Opcje.TypDanych;
    QString tekst = p_Tekst;
    // Types without a row, and rows marked TylkoRegula, reach SprawdzIdentyfikator exactly as
    // typed.
    if (const TZnakiTypu* wiersz = ZnakiTypu(typ); wiersz && !wiersz->TylkoRegula) {
        // Upper-cased first, so a set of capitals keeps what was typed in lower case.
        if (wiersz->DoDuzych)
            tekst = NaDuze(tekst);
        // Unlisted characters are dropped without an error: a tdNIP text "123-456 78 90" becomes
        // "123-4567890". The rule below sees only this cleaned text.
        QString czysty;
        czysty.reserve(tekst.size());
        for (QChar z : tekst)
            if (NalezyDoKlas(z, wiersz->Zachowane) || QStringView(wiersz->ZachowaneInne).contains(z))
                czysty += z;
        tekst = czysty;
    }
    // For the two MRN types only 35 is taken over from the caller. Any other value, such as 0 or
    // 20, becomes 18.
    int maxLength = p_MaxLength;
    if (typ == tdMRN || typ == tdMRNlubAwaryjny)
        maxLength = p_MaxLength == 35 ? 35 : 18;
    const bool poprawny = SprawdzIdentyfikator(typ, tekst, p_K.Wymagane, maxLength, p_K.Opcje.DataWaznosci);
    return Wynik(poprawny, tekst, p_K.Normalny);
}

} // namespace

// The mask of an untouched edit, or empty text for types without one. SprawdzDate compares the
// time mask character by character, so its spacing matters.
QString DajDomyslnaWartosc(TTypDanych p_Typ)
{
    if (p_Typ == tdGodzina)
        return QStringLiteral("  :  :  ");
    if (p_Typ == tdDataCzas)
        return QStringLiteral("    -  -     :  :  ");
    return {};
}

// Touches no control: it returns the verdict, the text to show and the colour, and the callers
// apply them. Both KWSprawdzPoprawnosc and TWalidacja::DefSprawdzPoprawnosc go through here.
TWynikSprawdzenia SprawdzTekst(const TOpcjeWalidacji& p_Opcje, const QString& p_Tekst, int p_Wymagalnosc,
                               int p_MaxLength, bool p_ReadOnly, const TFormatSettings& p_Ustawienia)
{
    // The forbidden level changes only the normal colour. Wymagane stays false for it, so the text
    // is checked like an optional one. The values follow the field order of TKontekst.
    const TKontekst k{p_Opcje, p_Wymagalnosc == WymagalnoscWymagane,
                      p_Wymagalnosc == WymagalnoscZabronione ? KolorZabronionego : p_Opcje.Kolor, p_ReadOnly,
                      p_Ustawienia};
    switch (p_Opcje.TypDanych) {
    case tdBrak:
        return Wynik(!(k.Wymagane && Pusty(p_Tekst)), p_Tekst, k.Normalny);
    case tdFloat:
        return SprawdzDziesietna(k, p_Tekst);
    case tdInt:
    case tdNumerBDO:
        return SprawdzCalkowita(k, p_Tekst, false);
    case tdInt64:
        return SprawdzCalkowita(k, p_Tekst, true);
    case tdData:
    case tdGodzina:
    case tdDataCzas:
        return SprawdzDate(k, p_Tekst, p_Opcje.TypDanych);
    case tdKodKraju:
    case tdLink:
        return Wynik(true, p_Tekst, k.Normalny);
    case tdKatalog:
        // An empty optional folder is as valid as any other empty optional field.
        if (Pusty(p_Tekst))
            return Wynik(!k.Wymagane, p_Tekst, k.Normalny);
        return Wynik(QFileInfo(p_Tekst).isDir(), p_Tekst, k.Normalny);
    case tdSlownik:
        return SprawdzSlownik(k, p_Tekst);
    default:
        return SprawdzIdentyfikatorTypu(k, p_Tekst, p_MaxLength);
    }
}

// Takes a plain yes or no instead of a requirement level, so the colour of a forbidden value
// cannot come from this path.
bool KWSprawdzPoprawnosc(IKontrolkaZWalidacja& p_Kontrolka, const TOpcjeWalidacji& p_Opcje, bool p_Wymagane,
                         int p_MaxLength)
{
    const QString tekst = p_Kontrolka.Tekst();
    const TWynikSprawdzenia wynik =
        SprawdzTekst(p_Opcje, tekst, p_Wymagane ? WymagalnoscWymagane : WymagalnoscBrak, p_MaxLength,
                     p_Kontrolka.ReadOnly());
    // The text is written back only if the check changed it, so an unchanged value does not
    // disturb the control.
    if (wynik.Tekst != tekst)
        p_Kontrolka.UstawTekstBezZdarzen(wynik.Tekst);
    p_Kontrolka.UstawKolorWartosci(wynik.Kolor);
    return wynik.Poprawny;
}

} // namespace kw
