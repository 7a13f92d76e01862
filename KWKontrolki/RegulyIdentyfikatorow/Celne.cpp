// Customs and excise documents, binding information, PIN and CN codes.
#include "KWKontrolki/RegulyIdentyfikatorow.h"

#include "KWKontrolki/RegulyIdentyfikatorow/Wspolne.h"

#include "platforma/DataCzas.h"

namespace kw {

using namespace RegulyId;

namespace {

// Gives a digit its own value, an upper letter 10 to 38, and anything else -1.
int Wartosc6346(QChar p_Z)
{
    if (Cyfra(p_Z))
        return Wartosc(p_Z);
    if (!DuzaLitera(p_Z))
        return -1;
    // From A = 10 upward, skipping the multiples of 11.
    int w = 10 + (p_Z.unicode() - u'A');
    // The comparisons use w before the addition, so the limits are 11, 21 and 31 rather than 11,
    // 22 and 33. B goes from 11 to 12, L from 21 to 23, V from 31 to 34.
    w += (w >= 11) + (w >= 21) + (w >= 31);
    return w;
}

int Rok(TDateTime p_Data)
{
    int r = 0, m = 0, d = 0;
    DecodeDate(p_Data, r, m, d);
    return r;
}

} // namespace

bool PasujeDoMaski(QStringView p_Tekst, QStringView p_Maska)
{
    // Equal lengths let one index serve both the text and the mask.
    if (p_Tekst.size() != p_Maska.size())
        return false;
    for (qsizetype i = 0; i < p_Tekst.size(); ++i) {
        const QChar z = p_Tekst[i];
        switch (p_Maska[i].unicode()) {
        case u'0':
            if (!Cyfra(z))
                return false;
            break;
        case u'X':
            if (!DuzaLitera(z))
                return false;
            break;
        case u'*':
            if (!DuzyAlfanum(z))
                return false;
            break;
        default:
            if (z != p_Maska[i])
                return false;
        }
    }
    return true;
}

int CyfraKontrolna6346(QStringView p_Tekst, qsizetype p_Ile)
{
    if (p_Ile > p_Tekst.size())
        return -1;
    long long s = 0;
    for (qsizetype i = 0; i < p_Ile; ++i) {
        const int w = Wartosc6346(p_Tekst[i]);
        if (w < 0)
            return -1;
        // Character i has the weight 2^i. For "1A" the sum is 1 * 1 + 10 * 2 = 21, which leaves 10
        // modulo 11, and the final % 10 turns that into 0.
        s = (s + w * (1LL << i)) % 11;
    }
    return int(s % 10);
}

bool RegulaMRN(QStringView p_Tekst, int p_MaxLength)
{
    // Any maximum other than 35 means 18. Positions given to Wszystkie count from 1 and include
    // both ends.
    const qsizetype dl = p_MaxLength == 35 ? 35 : 18;
    return p_Tekst.size() == dl && Wszystkie(p_Tekst, 1, 2, Cyfra) && Wszystkie(p_Tekst, 3, 4, DuzaLitera) &&
           Wszystkie(p_Tekst, 5, dl, DuzyAlfanum);
}

bool RegulaMRNlubAwaryjny(QStringView p_Tekst, int p_MaxLength)
{
    // The second form is itself 18 characters long and is accepted whatever p_MaxLength says.
    return RegulaMRN(p_Tekst, p_MaxLength) || PasujeDoMaski(p_Tekst, u"A/000000/00/000000");
}

bool RegulaGRN(QStringView t)
{
    const auto Znak = [t](qsizetype p) { return t[p - 1]; };
    // Compares the digit at p_Poz with the one computed from the first p_Ile characters. A result
    // of -1 matches no digit, so a disallowed character among them also fails here.
    const auto Kontrolna = [t](qsizetype p_Poz, qsizetype p_Ile) {
        return Cyfra(t[p_Poz - 1]) && CyfraKontrolna6346(t, p_Ile) == Wartosc(t[p_Poz - 1]);
    };
    const auto Poczatek = [t](qsizetype p_DoCyfr) {
        return Wszystkie(t, 1, 2, Cyfra) && Wszystkie(t, 3, 4, Litera) && Wszystkie(t, 5, p_DoCyfr, Cyfra);
    };
    if (t.size() == 17) {
        const QChar z9 = Znak(9);
        // In this form the letter at position 9 decides what may follow: X and Z need D, while G
        // and Y take D or T. The check digit is at 16 and covers the 15 characters before it.
        if (z9 == u'G' || z9 == u'X' || z9 == u'Y' || z9 == u'Z') {
            const QChar z10 = Znak(10);
            const bool ok10 = (z9 == u'X' || z9 == u'Z') ? z10 == u'D' : (z10 == u'D' || z10 == u'T');
            return Poczatek(8) && ok10 && Wszystkie(t, 11, 15, Cyfra) && Kontrolna(16, 15) && Cyfra(Znak(17));
        }
        // Poczatek(10) does not look at position 11; the check digit calculation does, and it
        // rejects anything but a digit or an upper letter there.
        const bool srodek = Poczatek(10) || (Poczatek(9) && Wszystkie(t, 10, 11, Litera));
        return srodek && Wszystkie(t, 12, 16, Cyfra) && Kontrolna(17, 16);
    }
    if (t.size() == 24)
        return Poczatek(10) && Znak(11) == u'T' && Wszystkie(t, 12, 16, DuzyAlfanum) && Kontrolna(17, 16) &&
               Litera(Znak(18)) && Wszystkie(t, 19, 24, Cyfra);
    return false;
}

namespace {

bool DokumentZRokiem(QStringView p_Tekst, QStringView p_Maska1, QStringView p_Maska2)
{
    // The length test must come first, because last(4) needs at least four characters.
    if (p_Tekst.size() < 4 || !SameCyfry(p_Tekst.last(4)))
        return false;
    const int rok = p_Tekst.last(4).toInt();
    // The year must lie from 1970 to 2037, so a number ending in /1969 is refused even if it fits
    // a mask.
    if (rok < 1970 || rok > 2037)
        return false;
    return PasujeDoMaski(p_Tekst, p_Maska1) || PasujeDoMaski(p_Tekst, p_Maska2);
}

} // namespace

bool RegulaOGL(QStringView p_Tekst)
{
    return DokumentZRokiem(p_Tekst, u"OGL/000000/00/000000/0000", u"OGL/000000/000000/0000");
}

bool RegulaPWD(QStringView p_Tekst)
{
    return DokumentZRokiem(p_Tekst, u"PWD/000000/00/000000/0000", u"PWD/000000/000000/0000");
}

bool RegulaOglPwd(QStringView p_Tekst)
{
    return RegulaOGL(p_Tekst) || RegulaPWD(p_Tekst);
}

bool RegulaOglPwdMrn(QStringView p_Tekst)
{
    // An MRN starts with two digits, so these prefixes cannot turn a valid one away.
    if (p_Tekst.startsWith(u"OGL") || p_Tekst.startsWith(u"PWD"))
        return RegulaOglPwd(p_Tekst);
    return RegulaMRN(p_Tekst, 18);
}

bool RegulaNrAkcyz(QStringView p_Tekst)
{
    return PasujeDoMaski(p_Tekst, u"XX***********");
}

bool RegulaUC(QStringView p_Tekst)
{
    return PasujeDoMaski(p_Tekst, u"XX000000");
}

bool RegulaWIT(QStringView p_Tekst, TDateTime p_DataWaznosci)
{
    if (p_Tekst.startsWith(u"PL")) {
        const QString rok = p_DataWaznosci > 0 ? QString::number(Rok(p_DataWaznosci)) : QString();
        const auto ZRokiem = [&](QStringView p_Maska, qsizetype p_Od) {
            // The mask is tested first, so the slice is always in range. With an expiry date in
            // 2019, "PLWIT201912345" passes because the four characters from position 6 are 2019;
            // without a date any digits do.
            return PasujeDoMaski(p_Tekst, p_Maska) && (rok.isEmpty() || p_Tekst.sliced(p_Od - 1, 4) == rok);
        };
        return ZRokiem(u"PLWIT000000000", 6) || ZRokiem(u"PLBTIWIT0000000000", 9);
    }
    return p_Tekst.size() >= 5 && DuzaLitera(p_Tekst[0]) && DuzaLitera(p_Tekst[1]) &&
           Wszystkie(p_Tekst, 3, p_Tekst.size(), DuzyAlfanum);
}

bool RegulaWIP(QStringView p_Tekst, TDateTime p_DataWaznosci)
{
    // Day 42491 is 1 May 2016, when the year entered the number.
    constexpr TDateTime zmianaNumeru = 42491;
    if (p_Tekst.startsWith(u"PL")) {
        if (p_DataWaznosci <= 0)
            return PasujeDoMaski(p_Tekst, u"PLBOI440000000000");
        // For earlier dates only the characters are checked, not the length or layout.
        if (p_DataWaznosci < zmianaNumeru)
            return Wszystkie(p_Tekst, 1, p_Tekst.size(), DuzyAlfanum);
        const QString rok = QStringLiteral("%1").arg(Rok(p_DataWaznosci) % 100, 2, 10, QChar(u'0'));
        // Characters 12 and 13 hold the last two digits of the expiry year: 21 for a date in 2021.
        return PasujeDoMaski(p_Tekst, u"PLBOI440000000000") && p_Tekst.sliced(11, 2) == rok;
    }
    // More than five characters are required, so the slice is valid and something follows BOI.
    return p_Tekst.size() > 5 && DuzaLitera(p_Tekst[0]) && DuzaLitera(p_Tekst[1]) &&
           p_Tekst.sliced(2, 3).compare(u"BOI", Qt::CaseInsensitive) == 0 &&
           Wszystkie(p_Tekst, 3, p_Tekst.size(), DuzyAlfanum);
}

bool RegulaPIN(QStringView p_Tekst, int p_MaxLength)
{
    // Here p_MaxLength is the exact length: with 4, "1234" passes and "123" does not.
    return p_Tekst.size() == p_MaxLength && SameCyfry(p_Tekst);
}

bool RegulaKodCN(QStringView p_Tekst, int p_MaxLength)
{
    const qsizetype n = p_Tekst.size();
    // Only even lengths from 2 to 10 pass: "1234" is valid, "12345" is not, and ten digits fail
    // under a limit of 8.
    return SameCyfry(p_Tekst) && n >= 2 && n <= 10 && n % 2 == 0 && (p_MaxLength <= 0 || n <= p_MaxLength);
}

} // namespace kw
