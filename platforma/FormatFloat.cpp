#include "platforma/FormatFloat.h"

#include "platforma/KonwersjeLiczb.h"
#include "platforma/RozkladDziesietny.h"

#include <algorithm>
#include <cmath>

namespace kw {

namespace {

// Larger integer parts fall back to the general format.
constexpr int MaksCyfrCalkowitych = 18;

QStringView Sekcja(QStringView p_Format, int p_Numer)
{
    qsizetype poczatek = 0;
    int numer = 0;
    QChar cudzyslow;
    for (qsizetype i = 0; i < p_Format.size(); ++i) {
        const QChar znak = p_Format[i];
        if (!cudzyslow.isNull()) {
            if (znak == cudzyslow)
                cudzyslow = QChar();
        } else if (znak == u'\'' || znak == u'"') {
            cudzyslow = znak;
        } else if (znak == u';') {
            if (numer == p_Numer)
                return p_Format.sliced(poczatek, i - poczatek);
            ++numer;
            poczatek = i + 1;
        }
    }
    return numer == p_Numer ? p_Format.sliced(poczatek) : QStringView();
}

// What the scan of one section finds.
struct TOpisSekcji
{
    int Cyfry = 0;              // all digit placeholders
    int CyfryCalkowite = 0;     // placeholders before the decimal point
    int WymaganeCalkowite = 0;  // from the first "0" to the point
    int WymaganeDziesietne = 0; // up to the last "0" after the point
    bool Tysiace = false;
    bool Naukowy = false;
};

bool JestWykladnikiem(QStringView p_Sekcja, qsizetype i)
{
    return (p_Sekcja[i] == u'E' || p_Sekcja[i] == u'e') && i + 1 < p_Sekcja.size() &&
           (p_Sekcja[i + 1] == u'+' || p_Sekcja[i + 1] == u'-');
}

qsizetype PominCytat(QStringView p_Sekcja, qsizetype i)
{
    const QChar cudzyslow = p_Sekcja[i++];
    while (i < p_Sekcja.size() && p_Sekcja[i] != cudzyslow)
        ++i;
    return i; // at the closing quote or the end
}

TOpisSekcji Skanuj(QStringView p_Sekcja)
{
    TOpisSekcji opis;
    int pierwszeZero = -1;
    int ostatnieZero = 0;
    int kropka = -1;
    for (qsizetype i = 0; i < p_Sekcja.size(); ++i) {
        const QChar znak = p_Sekcja[i];
        if (znak == u'#') {
            ++opis.Cyfry;
        } else if (znak == u'0') {
            if (pierwszeZero < 0)
                pierwszeZero = opis.Cyfry;
            ++opis.Cyfry;
            ostatnieZero = opis.Cyfry;
        } else if (znak == u'.') {
            if (kropka < 0)
                kropka = opis.Cyfry;
        } else if (znak == u',') {
            opis.Tysiace = true;
        } else if (JestWykladnikiem(p_Sekcja, i)) {
            opis.Naukowy = true;
            i += 1;
            while (i + 1 < p_Sekcja.size() && p_Sekcja[i + 1] == u'0')
                ++i;
        } else if (znak == u'\'' || znak == u'"') {
            i = PominCytat(p_Sekcja, i);
        }
    }
    opis.CyfryCalkowite = kropka < 0 ? opis.Cyfry : kropka;
    opis.WymaganeCalkowite = pierwszeZero < 0 ? 0 : std::max(0, opis.CyfryCalkowite - pierwszeZero);
    opis.WymaganeDziesietne = std::max(0, ostatnieZero - opis.CyfryCalkowite);
    return opis;
}

// Writes one section as the runtime walks it. FMiejsce counts the integer
// places still to come: 0 is the first decimal, where the decimal separator
// goes. FRoznica is how many more integer digits the value has than the
// picture (negative: picture places in front of the value's digits). Every
// other character of the picture is written where it stands, so "# ##0"
// gives " 5" for 5: callers that show such pictures trim the result.
class TPisanieLiczby
{
public:
    TPisanieLiczby(QStringView p_Sekcja, const TOpisSekcji& p_Opis, const TRozkladDziesietny& p_Rozklad,
                   const TFormatSettings& p_Ustawienia)
        : FSekcja(p_Sekcja), FOpis(p_Opis), FRozklad(p_Rozklad), FUstawienia(p_Ustawienia)
    {
        if (FOpis.Naukowy) {
            FMiejsce = FOpis.CyfryCalkowite;
            FWykladnik = FRozklad.JestZerem() ? 0 : FRozklad.Wykladnik - FOpis.CyfryCalkowite;
        } else {
            FRoznica = FRozklad.Wykladnik - FOpis.CyfryCalkowite;
            FMiejsce = FRoznica > 0 ? FRozklad.Wykladnik : FOpis.CyfryCalkowite;
        }
    }

    QString Pisz(bool p_Minus)
    {
        if (p_Minus)
            FWynik += u'-';
        for (qsizetype i = 0; i < FSekcja.size(); ++i) {
            const QChar znak = FSekcja[i];
            if (znak == u'#' || znak == u'0') {
                MiejsceCyfry();
            } else if (znak == u'.' || znak == u',') {
                // Both separators are written with the digits.
            } else if (FOpis.Naukowy && JestWykladnikiem(FSekcja, i)) {
                i = PiszWykladnik(i);
            } else if (znak == u'\'' || znak == u'"') {
                const qsizetype koniec = PominCytat(FSekcja, i);
                FWynik += FSekcja.sliced(i + 1, koniec - i - 1);
                i = koniec;
            } else {
                FWynik += znak;
            }
        }
        return FWynik;
    }

private:
    // One "0" or "#" of the picture.
    void MiejsceCyfry()
    {
        if (FRoznica < 0) {
            ++FRoznica;
            if (FMiejsce <= FOpis.WymaganeCalkowite)
                PiszCyfre('0');
            else
                --FMiejsce;
            return;
        }
        // The first placeholder also takes the digits the picture has no places for.
        for (; FRoznica > 0; --FRoznica)
            NastepnaCyfra();
        NastepnaCyfra();
    }

    void NastepnaCyfra()
    {
        if (FIndeks < FRozklad.LiczbaCyfr)
            PiszCyfre(FRozklad.Cyfry[FIndeks++]);
        else if (FMiejsce <= -FOpis.WymaganeDziesietne)
            --FMiejsce; // an optional decimal past the value's digits
        else
            PiszCyfre('0');
    }

    void PiszCyfre(char p_Cyfra)
    {
        if (FMiejsce == 0)
            FWynik += FUstawienia.DecimalSeparator;
        FWynik += QChar(p_Cyfra);
        --FMiejsce;
        if (FOpis.Tysiace && FMiejsce > 0 && FMiejsce % 3 == 0)
            FWynik += FUstawienia.ThousandSeparator;
    }

    qsizetype PiszWykladnik(qsizetype i)
    {
        FWynik += FSekcja[i];
        const bool zawszeZnak = FSekcja[i + 1] == u'+';
        i += 1;
        int minCyfr = 0;
        while (i + 1 < FSekcja.size() && FSekcja[i + 1] == u'0') {
            ++i;
            ++minCyfr;
        }
        if (FWykladnik < 0)
            FWynik += u'-';
        else if (zawszeZnak)
            FWynik += u'+';
        FWynik += QString::number(std::abs(FWykladnik)).rightJustified(std::min(minCyfr, 4), u'0');
        return i;
    }

    QStringView FSekcja;
    const TOpisSekcji& FOpis;
    const TRozkladDziesietny& FRozklad;
    const TFormatSettings& FUstawienia;
    int FIndeks = 0; // the next digit of the value to write
    int FMiejsce = 0;
    int FRoznica = 0;
    int FWykladnik = 0;
    QString FWynik;
};

} // namespace

QString FormatFloat(const QString& p_Format, Extended p_Wartosc, const TFormatSettings& p_Ustawienia)
{
    if (p_Format.isEmpty() || !std::isfinite(p_Wartosc))
        return FloatToStr(p_Wartosc, p_Ustawienia);
    const TRozkladDziesietny wstepny = RozlozLiczbe(p_Wartosc, 15, BezLimituMiejsc);
    int numer = wstepny.JestZerem() ? 2 : wstepny.Ujemna ? 1 : 0;
    QStringView sekcja = Sekcja(p_Format, numer);
    if (sekcja.isEmpty()) {
        numer = 0;
        sekcja = Sekcja(p_Format, 0);
    }
    const TOpisSekcji opis = Skanuj(sekcja);
    if (!opis.Naukowy && wstepny.Wykladnik > MaksCyfrCalkowitych)
        return FloatToStr(p_Wartosc, p_Ustawienia);
    const TRozkladDziesietny rozklad =
        opis.Naukowy ? RozlozLiczbe(p_Wartosc, std::clamp(opis.Cyfry, 1, MaksCyfrExtended), BezLimituMiejsc)
                     : RozlozLiczbe(p_Wartosc, MaksCyfrExtended, opis.Cyfry - opis.CyfryCalkowite);
    // A negative value that rounds to zero is shown without a sign.
    const bool minus = numer == 0 && rozklad.Ujemna && !rozklad.JestZerem();
    return TPisanieLiczby(sekcja, opis, rozklad, p_Ustawienia).Pisz(minus);
}

QString FormatFloat(const QString& p_Format, Extended p_Wartosc)
{
    return FormatFloat(p_Format, p_Wartosc, FormatSettings());
}

} // namespace kw
