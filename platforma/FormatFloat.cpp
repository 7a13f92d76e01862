#include "platforma/FormatFloat.h"

#include "platforma/KonwersjeLiczb.h"
#include "platforma/RozkladDziesietny.h"

#include <algorithm>
#include <cmath>
#include <string>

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

class TPisanieLiczby
{
public:
    TPisanieLiczby(QStringView p_Sekcja, const TOpisSekcji& p_Opis, const TRozkladDziesietny& p_Rozklad,
                   const TFormatSettings& p_Ustawienia)
        : FSekcja(p_Sekcja), FOpis(p_Opis), FUstawienia(p_Ustawienia)
    {
        RozdzielCyfry(p_Rozklad);
    }

    QString Pisz(bool p_Minus)
    {
        if (p_Minus)
            FWynik += u'-';
        int miejsce = 0; // digit placeholders passed
        bool poKropce = false;
        for (qsizetype i = 0; i < FSekcja.size(); ++i) {
            const QChar znak = FSekcja[i];
            if (znak == u'#' || znak == u'0') {
                if (poKropce)
                    PiszDziesietna(miejsce - FOpis.CyfryCalkowite);
                else
                    PiszCalkowita(FOpis.CyfryCalkowite - 1 - miejsce);
                ++miejsce;
            } else if (znak == u'.') {
                if (!poKropce) {
                    poKropce = true;
                    if (FOpis.WymaganeDziesietne > 0 || !FUlamek.empty())
                        FWynik += FUstawienia.DecimalSeparator;
                }
            } else if (znak == u',') {
            } else if (JestWykladnikiem(FSekcja, i)) {
                i = PiszWykladnik(i);
            } else if (znak == u'\'' || znak == u'"') {
                const qsizetype koniec = PominCytat(FSekcja, i);
                Literal(FSekcja.sliced(i + 1, koniec - i - 1), poKropce, miejsce);
                i = koniec;
            } else {
                Literal(FSekcja.sliced(i, 1), poKropce, miejsce);
            }
        }
        return FWynik;
    }

private:
    void RozdzielCyfry(const TRozkladDziesietny& p_Rozklad)
    {
        const std::string cyfry(p_Rozklad.Cyfry, std::size_t(p_Rozklad.LiczbaCyfr));
        if (p_Rozklad.JestZerem())
            return;
        if (FOpis.Naukowy) {
            const int calkowite = FOpis.CyfryCalkowite;
            FCalkowita = cyfry.substr(0, std::size_t(calkowite));
            FCalkowita.append(std::size_t(std::max(0, calkowite - int(FCalkowita.size()))), '0');
            FUlamek = int(cyfry.size()) > calkowite ? cyfry.substr(std::size_t(calkowite)) : std::string();
            FWykladnik = p_Rozklad.Wykladnik - calkowite;
            return;
        }
        const int wykladnik = p_Rozklad.Wykladnik;
        if (wykladnik <= 0) {
            FUlamek = std::string(std::size_t(-wykladnik), '0') + cyfry;
        } else {
            FCalkowita = cyfry.substr(0, std::size_t(wykladnik));
            FCalkowita.append(std::size_t(wykladnik - int(FCalkowita.size())), '0');
            FUlamek = int(cyfry.size()) > wykladnik ? cyfry.substr(std::size_t(wykladnik)) : std::string();
        }
    }

    // p_Rzad: the place value of this placeholder (0 = units).
    void PiszCalkowita(int p_Rzad)
    {
        const int dlugosc = int(FCalkowita.size());
        if (p_Rzad == FOpis.CyfryCalkowite - 1 && dlugosc > FOpis.CyfryCalkowite) {
            // Digits beyond the placeholders go with the first one.
            for (int rzad = dlugosc - 1; rzad > p_Rzad; --rzad)
                PiszCyfre(FCalkowita[std::size_t(dlugosc - 1 - rzad)], rzad);
        }
        if (p_Rzad < dlugosc)
            PiszCyfre(FCalkowita[std::size_t(dlugosc - 1 - p_Rzad)], p_Rzad);
        else if (p_Rzad < FOpis.WymaganeCalkowite)
            PiszCyfre('0', p_Rzad);
    }

    void PiszCyfre(char p_Cyfra, int p_Rzad)
    {
        FWynik += QChar(p_Cyfra);
        FCyfraCalkowita = true;
        if (FOpis.Tysiace && p_Rzad > 0 && p_Rzad % 3 == 0)
            FWynik += FUstawienia.ThousandSeparator;
    }

    void PiszDziesietna(int p_Pozycja)
    {
        if (p_Pozycja < int(FUlamek.size()))
            FWynik += QChar(FUlamek[std::size_t(p_Pozycja)]);
        else if (p_Pozycja < FOpis.WymaganeDziesietne)
            FWynik += u'0';
    }

    void Literal(QStringView p_Tekst, bool p_PoKropce, int p_Miejsce)
    {
        const bool wsrodCyfrCalkowitych = !p_PoKropce && p_Miejsce > 0 && p_Miejsce < FOpis.CyfryCalkowite;
        if (wsrodCyfrCalkowitych && !FCyfraCalkowita)
            return;
        FWynik += p_Tekst;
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
    const TFormatSettings& FUstawienia;
    std::string FCalkowita; // integer digits of the value, no leading zeros
    std::string FUlamek;    // fraction digits, no trailing zeros
    int FWykladnik = 0;
    bool FCyfraCalkowita = false;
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
