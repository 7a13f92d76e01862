// Key filters per data type: which typed characters reach the edit.
#include "KWKontrolki/KWWalidacja/Wspolne.h"

#include <QRegularExpression>
#include <algorithm>

namespace kw {

using namespace Walidacja;

namespace {

TWynikFiltra Przyjmij(QChar p_Znak)
{
    return TWynikFiltra{p_Znak, false, {}};
}

// The default result carries a null Znak, which KWFiltrujKlawisz copies into the key as the
// rejection.
TWynikFiltra Odrzuc()
{
    return TWynikFiltra{};
}

// The text as it would read with the character typed in place of the selection.
QString PoWpisaniu(const TStanEdycji& p_Stan, QChar p_Znak)
{
    // Both ends are clamped to the text, so an out-of-range selection cannot reach past it. Typing
    // 9 over the "23" of "1234" (start 1, length 2) gives "194".
    const qsizetype poczatek = std::clamp<qsizetype>(p_Stan.SelStart, 0, p_Stan.Tekst.size());
    const qsizetype dlugosc = std::clamp<qsizetype>(p_Stan.SelLength, 0, p_Stan.Tekst.size() - poczatek);
    QString wynik = p_Stan.Tekst;
    wynik.replace(poczatek, dlugosc, p_Znak);
    return wynik;
}

// A character typed at the start while the text after the selection begins
// with the sign would stand in front of it.
bool PrzedMinusem(const TStanEdycji& p_Stan)
{
    if (p_Stan.SelStart != 0)
        return false;
    // Looks at the character just after the selection. In "-5" with nothing selected that is the
    // sign, so the key is refused; with the sign selected it is "5", and the key may replace the
    // sign.
    const qsizetype za = std::clamp<qsizetype>(p_Stan.SelLength, 0, p_Stan.Tekst.size());
    return za < p_Stan.Tekst.size() && p_Stan.Tekst[za] == u'-';
}

bool MinusDozwolony(const TOpcjeWalidacji& p_Opcje, const TStanEdycji& p_Stan)
{
    if (!p_Opcje.UjemneTez || p_Stan.SelStart != 0)
        return false;
    // A second minus is refused unless the selection, which starts at 0 here, begins with the
    // existing one and so replaces it.
    return !p_Stan.Tekst.contains(u'-') || (p_Stan.SelLength > 0 && p_Stan.SelStart < p_Stan.Tekst.size() &&
                                            p_Stan.Tekst[p_Stan.SelStart] == u'-');
}

TWynikFiltra FiltrCalkowity(const TOpcjeWalidacji& p_Opcje, const TStanEdycji& p_Stan, QChar p_Znak)
{
    if (p_Znak == u'-')
        return MinusDozwolony(p_Opcje, p_Stan) ? Przyjmij(p_Znak) : Odrzuc();
    if (!Cyfra(p_Znak))
        return Odrzuc();
    // This type skips the leading-zero and range rules below, so "000123" can be typed.
    if (p_Opcje.TypDanych == tdNumerBDO)
        return Przyjmij(p_Znak);
    if (PrzedMinusem(p_Stan))
        return Odrzuc();
    // A zero followed by another digit is refused: "0" passes, but "05" and "-05" do not.
    static const QRegularExpression zeroNaPoczatku(QStringLiteral("^-?0{1}[0-9]+"));
    const QString proba = PoWpisaniu(p_Stan, p_Znak);
    if (zeroNaPoczatku.match(proba).hasMatch())
        return Odrzuc();
    // A number past the type's range can never become valid again by typing;
    // a text that is no number at all (pasted) is left to the check.
    const auto wartosc = RozbierzCalkowita(proba, p_Opcje.TypDanych == tdInt64);
    // An empty result means either overflow or text that is no number, and the pattern tells them
    // apart. For tdInt, typing 8 after "214748364" gives 2147483648, which matches the pattern and
    // is rejected; tdInt64 accepts it.
    if (!wartosc) {
        static const QRegularExpression liczba(QStringLiteral("^-?[0-9]+$"));
        return liczba.match(proba).hasMatch() ? Odrzuc() : Przyjmij(p_Znak);
    }
    // The test is looser than the final bounds because the number may be half typed. With bounds
    // 10 to 50, "5" passes since "50" can follow, while "51" is refused.
    if (MaGranice(p_Opcje) && !DoNaprawieniaWGranicach(p_Opcje, static_cast<long double>(*wartosc)))
        return Odrzuc();
    return Przyjmij(p_Znak);
}

TWynikFiltra FiltrDziesietny(const TOpcjeWalidacji& p_Opcje, const TStanEdycji& p_Stan, QChar p_Znak,
                             const TFormatSettings& p_Ustawienia)
{
    const QChar separator = p_Ustawienia.DecimalSeparator;
    QChar znak = p_Znak;
    // Either the dot or the comma enters the configured separator, so from here on znak, not
    // p_Znak, must be tested and returned.
    if (znak == u'.' || znak == u',')
        znak = separator;
    if (znak == separator) {
        if (p_Opcje.Precyzja == 0 || p_Stan.Tekst.contains(separator))
            return Odrzuc();
        // Nothing typed after the separator can bring the value back in bounds.
        if (MaGranice(p_Opcje)) {
            // Judges the text before the key, by the strict bounds. With MinWartosc 10, "5" may
            // still grow to "50", but "5" plus a separator stays below 6, so the separator is
            // refused.
            const auto teraz = RozbierzLiczbe(p_Stan.Tekst, separator);
            if (teraz && !WGranicach(p_Opcje, teraz->Wartosc))
                return Odrzuc();
        }
    } else if (znak == u'-') {
        if (!MinusDozwolony(p_Opcje, p_Stan))
            return Odrzuc();
    } else if (!Cyfra(znak)) {
        return Odrzuc();
    }
    if (PrzedMinusem(p_Stan))
        return Odrzuc();
    const QString proba = PoWpisaniu(p_Stan, znak);
    // A lone sign has no digits to judge yet, so it is accepted ahead of the number rules.
    if (proba == u"-")
        return Przyjmij(znak);
    // Built on each call because the separator comes from the settings, and escaped because a bare
    // dot would match any character. "0,5" passes, since no digit directly follows the zero; "05"
    // does not.
    const QRegularExpression zeroNaPoczatku(
        QStringLiteral("^[-]?0{1}[0-9]+%1?[0-9]*").arg(QRegularExpression::escape(QString(separator))));
    if (zeroNaPoczatku.match(proba).hasMatch())
        return Odrzuc();
    // Text that does not parse skips these limits and the key is accepted. With MaxLiczbaCyfr 3
    // and Precyzja 2, "123,45" passes, while "1234" and "1,234" are refused.
    if (const auto liczba = RozbierzLiczbe(proba, separator)) {
        if (MaGranice(p_Opcje) && !DoNaprawieniaWGranicach(p_Opcje, liczba->Wartosc))
            return Odrzuc();
        if (p_Opcje.MaxLiczbaCyfr > 0 && liczba->CyfryCalkowite > p_Opcje.MaxLiczbaCyfr)
            return Odrzuc();
        if (p_Opcje.Precyzja >= 0 && liczba->CyfryUlamka > p_Opcje.Precyzja)
            return Odrzuc();
    }
    return Przyjmij(znak);
}

TWynikFiltra FiltrSlownika(const TOpcjeWalidacji& p_Opcje, const TStanEdycji& p_Stan, QChar p_Znak)
{
    // Tested before upper-casing, so an extra character listed in lower case stays lower case even
    // with TylkoDuze set.
    if (p_Stan.ReadOnly || p_Opcje.ZnakiDodatkowe.contains(p_Znak))
        return Przyjmij(p_Znak);
    const QChar znak = p_Opcje.TylkoDuze ? NaDuza(p_Znak) : p_Znak;
    // Control characters need their own test here because FiltrujZnak hands over dictionary keys
    // before reaching its shared one.
    if (ZnakSterujacy(znak) || znak == u'-')
        return Przyjmij(znak);
    const bool przyjety = (p_Opcje.Cyfry && Cyfra(znak)) || (p_Opcje.Znaki && Litera(znak)) ||
                          (p_Opcje.PolskieTez && PolskaLitera(znak));
    if (!przyjety)
        return Odrzuc();
    // A one-character field takes the key as its whole value.
    if (p_Stan.MaxLength == 1)
        return TWynikFiltra{QChar(), true, QString(znak)};
    return Przyjmij(znak);
}

TWynikFiltra FiltrFirmy(QChar p_Znak)
{
    const char16_t kod = p_Znak.unicode();
    // Must precede the code test below, which would otherwise refuse control characters under 32.
    if (ZnakSterujacy(p_Znak))
        return Przyjmij(p_Znak);
    if (kod < 32 || kod == 127 || p_Znak == u'"' || p_Znak == u'%' || p_Znak == u'\'')
        return Odrzuc();
    if (MalaLitera(p_Znak) || PolskaLitera(p_Znak))
        return Przyjmij(NaDuza(p_Znak));
    return Przyjmij(p_Znak);
}

TWynikFiltra FiltrIdentyfikatora(const TZnakiTypu& p_Wiersz, QChar p_Znak)
{
    if (p_Wiersz.Typ == tdFirma)
        return FiltrFirmy(p_Znak);
    // Case is changed before the class test, so a lower-case key can satisfy a row that lists just
    // capitals; the converted character is what reaches the edit.
    const QChar znak = p_Wiersz.KlawiszDoDuzej ? NaDuza(p_Znak) : p_Znak;
    if (NalezyDoKlas(znak, p_Wiersz.Klawisze) || QStringView(p_Wiersz.KlawiszeInne).contains(znak))
        return Przyjmij(znak);
    return Odrzuc();
}

} // namespace

TWynikFiltra FiltrujZnak(const TOpcjeWalidacji& p_Opcje, const TStanEdycji& p_Stan, QChar p_Znak,
                         const TFormatSettings& p_Ustawienia)
{
    // The order of the tests matters: the dictionary type applies its own rules to every key, the
    // free-text types accept anything, and control characters are settled before the per-type
    // rules, which would mostly refuse them.
    const TTypDanych typ = p_Opcje.TypDanych;
    if (typ == tdSlownik)
        return FiltrSlownika(p_Opcje, p_Stan, p_Znak);
    if (typ == tdBrak || typ == tdLink || typ == tdKatalog)
        return Przyjmij(p_Znak);
    if (ZnakSterujacy(p_Znak)) {
        if (typ == tdGodzina && p_Znak == QChar(ZnakCtrlX))
            return Odrzuc();
        return Przyjmij(p_Znak);
    }
    switch (typ) {
    case tdInt:
    case tdInt64:
    case tdNumerBDO:
        return FiltrCalkowity(p_Opcje, p_Stan, p_Znak);
    case tdFloat:
        return FiltrDziesietny(p_Opcje, p_Stan, p_Znak, p_Ustawienia);
    case tdData:
        // For dates and times just the character set is tested, not position or count, so "99" can
        // be typed here.
        return Cyfra(p_Znak) || p_Znak == p_Ustawienia.DateSeparator ? Przyjmij(p_Znak) : Odrzuc();
    case tdGodzina:
        return Cyfra(p_Znak) || p_Znak == p_Ustawienia.TimeSeparator ? Przyjmij(p_Znak) : Odrzuc();
    case tdDataCzas:
        return Cyfra(p_Znak) || p_Znak == u' ' || p_Znak == p_Ustawienia.DateSeparator ||
                       p_Znak == p_Ustawienia.TimeSeparator
                   ? Przyjmij(p_Znak)
                   : Odrzuc();
    case tdKodKraju:
        return DuzaLitera(p_Znak) ? Przyjmij(p_Znak) : Odrzuc();
    default:
        break;
    }
    // Types without a case above are driven by their table row; a type with no row accepts any
    // character.
    if (const TZnakiTypu* wiersz = ZnakiTypu(typ))
        return FiltrIdentyfikatora(*wiersz, p_Znak);
    return Przyjmij(p_Znak);
}

} // namespace kw
