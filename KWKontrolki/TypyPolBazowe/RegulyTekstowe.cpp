/*
 * Turns text from people and other programs into Booleans, numbers and dates by trying exact
 * readings before looser ones. A number is first rewritten by TekstDlaJadra to the separators of
 * UstawieniaJadra and then parsed by the runtime; a date passes through a chain of attempts, each
 * reached only when the earlier ones failed. The one piece of shared mutable state is the
 * installed date-parsing function, which is guarded by a mutex and copied out before it is called.
 */
#include "KWKontrolki/TypyPolBazowe/RegulyTekstowe.h"

#include "KWKontrolki/TypyPolBazowe/KomunikatyModelu.h"
#include "KWKontrolki/TypyPolBazowe/UstawieniaJadra.h"
#include "platforma/KonwersjeLiczb.h"
#include "platforma/OdczytDaty.h"
#include "platforma/TekstyKW.h"
#include "platforma/Wyjatki.h"

#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace kw {

namespace M = KomunikatyModelu;

namespace {

using namespace Qt::StringLiterals;

// --- Boolean ---------------------------------------------------------------

bool PierwszaLiteraJest(const QString& p_Tekst, const char* p_Komunikat)
{
    // The whole text must equal that first letter, case included: for "Tak", "T" matches but "t"
    // and "Tak" do not, and they fall through to the later checks.
    return p_Tekst == QString::fromUtf8(p_Komunikat).left(1);
}

// --- decimal numbers -------------------------------------------------------

// The text the kernel's settings can read, or nothing when the separators make
// no sense.
std::optional<QString> TekstDlaJadra(QStringView p_Tekst)
{
    const TFormatSettings& jadro = UstawieniaJadra();
    bool saSpacje = false;
    qsizetype pozDziesietnego = -1;
    QChar dziesietny;
    QChar grupujacy;
    // Scanning from the right makes the last separator the decimal one and any earlier one a
    // grouping mark. In "1.234,5" the comma at index 5 is met first and becomes decimal, then the
    // dot becomes grouping.
    for (qsizetype i = p_Tekst.size() - 1; i >= 0; --i) {
        const QChar znak = p_Tekst[i];
        if (znak == u' ') {
            saSpacje = true;
        } else if (znak == u',' || znak == u'.') {
            if (pozDziesietnego < 0) {
                pozDziesietnego = i;
                dziesietny = znak;
            } else if (grupujacy.isNull()) {
                grupujacy = znak;
            } else if (grupujacy != znak) {
                // A further separator that differs from the grouping one means mixed grouping, as
                // in "1,234.567,8", so the text is refused.
                return std::nullopt;
            }
        }
    }
    if (pozDziesietnego >= 0 && !grupujacy.isNull() && dziesietny == grupujacy)
        return std::nullopt;
    // A separator the kernel already uses needs no rewriting; clearing its mark lets the copy loop
    // pass it through, or lets the text return unchanged below.
    if (pozDziesietnego >= 0 && dziesietny == jadro.DecimalSeparator)
        pozDziesietnego = -1;
    if (!grupujacy.isNull() && grupujacy == jadro.ThousandSeparator)
        grupujacy = QChar();
    if (!saSpacje && pozDziesietnego < 0 && grupujacy.isNull())
        return p_Tekst.toString();

    QString wynik;
    wynik.reserve(p_Tekst.size());
    // Spaces are dropped wherever they stand. With a decimal "." and a space for thousands, "1
    // 234,5" and "1,234.5" both come out as "1234.5".
    for (qsizetype i = 0; i < p_Tekst.size(); ++i) {
        const QChar znak = p_Tekst[i];
        if (znak == u' ')
            continue;
        if (i == pozDziesietnego)
            wynik += jadro.DecimalSeparator;
        else if (!grupujacy.isNull() && znak == grupujacy) {
            // A space as the kernel's thousands separator is left out, in line with the spaces
            // dropped above.
            if (jadro.ThousandSeparator != u' ')
                wynik += jadro.ThousandSeparator;
        } else
            wynik += znak;
    }
    return wynik;
}

template <typename T> bool TryTolerancyjnie(QStringView p_Tekst, T& p_Wynik)
{
    // When the separators make no sense the parser is not called and p_Wynik keeps its value. The
    // template parses straight into the target type, so an Extended result does not pass through
    // double.
    const std::optional<QString> tekst = TekstDlaJadra(p_Tekst);
    return tekst && TryStrToFloat(*tekst, p_Wynik, UstawieniaJadra());
}

[[noreturn]] void BladLiczby(QStringView p_Tekst)
{
    // The message quotes the text as the caller gave it, not the rewritten form.
    throw EConvertError(QString::fromUtf8(M::NiepoprawnaLiczba).arg(p_Tekst));
}

// --- dates -----------------------------------------------------------------

std::mutex& BlokadaFunParsowania()
{
    // A function-local static is built on first use, so the lock is ready even for a call made
    // during static initialisation elsewhere.
    static std::mutex blokada;
    return blokada;
}

// Gives a reference to the shared slot itself, so callers must hold BlokadaFunParsowania while
// they read or replace it.
std::shared_ptr<const TFunParsowaniaDaty>& FunParsowania()
{
    static std::shared_ptr<const TFunParsowaniaDaty> funkcja;
    return funkcja;
}

// Copies the pointer under the lock and lets the caller run the function without it. The copy
// keeps the function alive if another thread replaces it meanwhile, and a parser may install
// another one without deadlock.
std::shared_ptr<const TFunParsowaniaDaty> ZainstalowanaFunParsowania()
{
    const std::lock_guard blokada(BlokadaFunParsowania());
    return FunParsowania();
}

// "DD<sep>MON<sep>YYYY" with an English month abbreviation; trailing text after
// the year's four places is ignored.
bool TryDataZeSkrotemMiesiaca(const QString& p_Tekst, QChar p_Separator, TDateTime& p_Wynik)
{
    static constexpr const char* Miesiace[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                               "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    // The length test must come first, as it protects the reads at 2 and 6; nine characters is the
    // shortest form, "05-MAR-24".
    if (p_Tekst.size() <= 8 || p_Tekst[2] != p_Separator || p_Tekst[6] != p_Separator)
        return false;
    std::int32_t dzien = 0;
    std::int32_t rok = 0;
    if (!TryStrToInt(QStringView(p_Tekst).left(2), dzien) || dzien < 1 || dzien > 31)
        return false;
    if (!TryStrToInt(QStringView(p_Tekst).mid(7, 4), rok) || rok < 0)
        return false;
    // A two-digit year lands in this century: "24" gives 2024 and "99" gives 2099.
    if (rok < 100)
        rok += 2000;
    const QString skrot = UpperCase(QStringView(p_Tekst).mid(3, 3));
    // The day was checked only against 1 to 31; whether the month has that day is left to
    // TryEncodeDate.
    for (int miesiac = 1; miesiac <= 12; ++miesiac)
        if (skrot == QLatin1StringView(Miesiace[miesiac - 1]))
            return TryEncodeDate(rok, miesiac, dzien, p_Wynik);
    return false;
}

// Splits by position: "20240315" gives 2024, 03 and 15. The length is exact, so a longer text is
// not cut down to a date.
bool TryDataOsmioCyfrowa(const QString& p_Tekst, TDateTime& p_Wynik)
{
    if (p_Tekst.size() != 8)
        return false;
    std::int32_t rok = 0;
    std::int32_t miesiac = 0;
    std::int32_t dzien = 0;
    const QStringView tekst(p_Tekst);
    return TryStrToInt(tekst.left(4), rok) && TryStrToInt(tekst.mid(4, 2), miesiac) &&
           TryStrToInt(tekst.mid(6, 2), dzien) && TryEncodeDate(rok, miesiac, dzien, p_Wynik);
}

} // namespace

// The word checks must precede StrToInt, which raises on text that is not an integer.
bool TekstNaBoolean(const QString& p_Tekst)
{
    if (p_Tekst.isEmpty())
        return false;
    if (PierwszaLiteraJest(p_Tekst, M::Tak))
        return true;
    if (PierwszaLiteraJest(p_Tekst, M::Nie))
        return false;
    if (p_Tekst == u"1"_s)
        return true;
    if (p_Tekst == u"0"_s)
        return false;
    if (SameText(p_Tekst, u"true") || SameText(p_Tekst, u"yes") || SameText(p_Tekst, u"tak") ||
        SameText(p_Tekst, QString::fromUtf8(M::Tak)))
        return true;
    if (SameText(p_Tekst, u"false") || SameText(p_Tekst, u"no") || SameText(p_Tekst, u"nie") ||
        SameText(p_Tekst, QString::fromUtf8(M::Nie)))
        return false;
    if (SameText(p_Tekst, u"t") || SameText(p_Tekst, u"y"))
        return true;
    if (SameText(p_Tekst, u"n"))
        return false;
    // Reached by other numbers too: "2" and "-1" are true, "00" is false.
    return StrToInt(p_Tekst) != 0;
}

bool TryTekstNaLiczbe(QStringView p_Tekst, Extended& p_Wynik)
{
    return TryTolerancyjnie(p_Tekst, p_Wynik);
}

bool TryTekstNaLiczbe(QStringView p_Tekst, double& p_Wynik)
{
    return TryTolerancyjnie(p_Tekst, p_Wynik);
}

Extended TekstNaExtended(QStringView p_Tekst)
{
    Extended wynik = 0;
    if (!TryTekstNaLiczbe(p_Tekst, wynik))
        BladLiczby(p_Tekst);
    return wynik;
}

double TekstNaDouble(QStringView p_Tekst)
{
    double wynik = 0;
    if (!TryTekstNaLiczbe(p_Tekst, wynik))
        BladLiczby(p_Tekst);
    return wynik;
}

TDateTime TolerancyjnaData(const QString& p_Tekst, const TFormatSettings& p_Ustawienia, bool p_BezUstawien)
{
    TDateTime wynik = 0;
    if (TryStrToDate(p_Tekst, wynik, p_Ustawienia))
        return wynik;

    const QChar separator = p_Ustawienia.DateSeparator;
    QString tekst = p_Tekst;
    bool zamieniono = false;
    for (QChar& znak : tekst)
        if ((znak == u'-' || znak == u'.' || znak == u'/') && znak != separator) {
            znak = separator;
            zamieniono = true;
        }
    // Without a replacement the text equals the one already tried, so the second scan is skipped.
    if (zamieniono && TryStrToDate(tekst, wynik, p_Ustawienia))
        return wynik;
    // Works on the rewritten text, so "15.MAR.2024" and "15/MAR/2024" match whichever of the three
    // separators the settings use.
    if (TryDataZeSkrotemMiesiaca(tekst, separator, wynik))
        return wynik;
    if (p_BezUstawien && TryDataOsmioCyfrowa(tekst, wynik))
        return wynik;

    // The installed function receives the original text, not the rewritten one, and its own
    // exceptions reach the caller.
    if (const auto funkcja = ZainstalowanaFunParsowania(); funkcja && *funkcja)
        return (*funkcja)(p_Tekst, p_Ustawienia);
    throw EConvertError(QString::fromUtf8(M::NiepoprawnaData).arg(p_Tekst));
}

TFunParsowaniaDaty UstawFunParsowaniaDaty(TFunParsowaniaDaty p_Funkcja)
{
    // An empty function is stored as a null pointer, and the allocation is done before the lock is
    // taken.
    auto nowa = p_Funkcja ? std::make_shared<const TFunParsowaniaDaty>(std::move(p_Funkcja)) : nullptr;
    const std::lock_guard blokada(BlokadaFunParsowania());
    std::shared_ptr<const TFunParsowaniaDaty> poprzednia = std::exchange(FunParsowania(), std::move(nowa));
    return poprzednia ? *poprzednia : TFunParsowaniaDaty();
}

qsizetype SeparatorDatyICzasu(QStringView p_Tekst)
{
    // The whole text is searched for "T" before any space is considered. In "05-OCT-2024 10:00"
    // the T is followed by "-", so the space at index 11 is the answer.
    for (const QChar separator : {QChar(u'T'), QChar(u' ')}) {
        for (qsizetype i = p_Tekst.indexOf(separator); i >= 0; i = p_Tekst.indexOf(separator, i + 1))
            if (i + 1 < p_Tekst.size() && p_Tekst[i + 1] >= u'0' && p_Tekst[i + 1] <= u'9')
                return i;
    }
    return -1;
}

} // namespace kw
