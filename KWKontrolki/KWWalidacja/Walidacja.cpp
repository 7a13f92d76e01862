// The validation object of one control: its settings and their effects on
// the control (maximum length, character case, data-type announcement).
#include "KWKontrolki/KWWalidacja.h"

#include "platforma/Wyjatki.h"

namespace kw {

// The owner may be null. The setters then only store the options, while the check and the key
// filter assert that it is there.
TWalidacja::TWalidacja(IKontrolkaZWalidacja* p_Owner) : FOwner(p_Owner) {}

void TWalidacja::UstawTypDanych(TTypDanych p_Typ)
{
    if (p_Typ == FOpcje.TypDanych)
        return;
    // Read once, so that the start and end announcements stay paired even if the loading state
    // changes in between. While loading, only ZmianaTypuDanych is sent.
    const bool ladowanie = FOwner != nullptr && FOwner->Ladowanie();
    if (FOwner != nullptr && !ladowanie)
        FOwner->PoczatekZmianyTypuDanych();
    // The type is stored and the length recomputed before ZmianaTypuDanych, so a control that
    // reads them there finds the new values.
    FOpcje.TypDanych = p_Typ;
    PrzeliczMaxLength();
    if (FOwner != nullptr) {
        FOwner->ZmianaTypuDanych(p_Typ);
        if (!ladowanie)
            FOwner->KoniecZmianyTypuDanych();
    }
}

void TWalidacja::UstawUjemneTez(bool p_Wartosc)
{
    FOpcje.UjemneTez = p_Wartosc;
}

void TWalidacja::UstawTylkoDuze(bool p_Wartosc)
{
    FOpcje.TylkoDuze = p_Wartosc;
    if (FOwner != nullptr)
        FOwner->UstawTylkoDuze(p_Wartosc);
}

void TWalidacja::UstawMaxLiczbaCyfr(std::int16_t p_Wartosc)
{
    FOpcje.MaxLiczbaCyfr = p_Wartosc;
}

void TWalidacja::UstawPrecyzja(std::int16_t p_Wartosc)
{
    FOpcje.Precyzja = p_Wartosc;
}

// 0 is "no bound", so a single bound never conflicts with the other.
void TWalidacja::SprawdzMinMax(std::int32_t p_Min, std::int32_t p_Max) const
{
    // The pair 10 and 5 throws, while 10 and 0 passes because the maximum is absent.
    if (p_Min != 0 && p_Max != 0 && p_Max < p_Min)
        throw KWException(QString::fromUtf8(KomunikatMaxMniejszaOdMin));
}

void TWalidacja::UstawMinWartosc(std::int32_t p_Wartosc)
{
    if (p_Wartosc == FOpcje.MinWartosc)
        return;
    // Bounds set one at a time may conflict for a moment: going from 1..5 to 10..20, the new
    // minimum 10 meets the old maximum 5. This setter therefore checks the pair only at design
    // time and not during loading.
    if (FOwner != nullptr && FOwner->Projektowanie() && !FOwner->Ladowanie())
        SprawdzMinMax(p_Wartosc, FOpcje.MaxWartosc);
    FOpcje.MinWartosc = p_Wartosc;
    PrzeliczMaxLength();
}

void TWalidacja::UstawMaxWartosc(std::int32_t p_Wartosc)
{
    if (p_Wartosc == FOpcje.MaxWartosc)
        return;
    if (FOwner != nullptr && FOwner->Projektowanie() && !FOwner->Ladowanie())
        SprawdzMinMax(FOpcje.MinWartosc, p_Wartosc);
    FOpcje.MaxWartosc = p_Wartosc;
    PrzeliczMaxLength();
}

void TWalidacja::WpiszOpcjeWalidacji(std::int32_t p_MinWartosc, std::int32_t p_MaxWartosc, bool p_UjemneTez,
                                     std::int16_t p_MaxLiczbaCyfr, std::int16_t p_Precyzja)
{
    // Checked before the first assignment, so a conflicting pair throws and leaves the old options
    // whole. Unlike the single setters, this check does not depend on the owner's state.
    SprawdzMinMax(p_MinWartosc, p_MaxWartosc);
    FOpcje.MinWartosc = p_MinWartosc;
    FOpcje.MaxWartosc = p_MaxWartosc;
    FOpcje.UjemneTez = p_UjemneTez;
    FOpcje.MaxLiczbaCyfr = p_MaxLiczbaCyfr;
    FOpcje.Precyzja = p_Precyzja;
    PrzeliczMaxLength();
}

void TWalidacja::UstawDomyslneOpcjeWalidacji()
{
    const TOpcjeWalidacji domyslne;
    // The type goes through its setter first, so that the control hears of the change. Had FOpcje
    // been overwritten before, the setter would see an equal type and return at once.
    UstawTypDanych(domyslne.TypDanych);
    FOpcje = domyslne;
    if (FOwner != nullptr)
        FOwner->UstawTylkoDuze(FOpcje.TylkoDuze);
}

void TWalidacja::PrzeliczMaxLength()
{
    if (FOwner == nullptr || !FOwner->MaMaxLength())
        return;
    const int dlugosc = WyliczMaxLength(FOpcje);
    // A negative length means the options dictate none, and the control keeps the maximum it has.
    if (dlugosc >= 0)
        FOwner->UstawMaxLength(dlugosc);
}

// Passes the full requirement level on, so the forbidden colour can appear here. The text is read
// once and compared with the result, and it is written back only if it differs.
bool TWalidacja::DefSprawdzPoprawnosc(int p_Wymagalnosc, int p_MaxLength)
{
    KWAssert(FOwner != nullptr, QStringLiteral("TWalidacja.DefSprawdzPoprawnosc: brak kontrolki"));
    const QString tekst = FOwner->Tekst();
    const TWynikSprawdzenia wynik =
        SprawdzTekst(FOpcje, tekst, p_Wymagalnosc, p_MaxLength, FOwner->ReadOnly());
    if (wynik.Tekst != tekst)
        FOwner->UstawTekstBezZdarzen(wynik.Tekst);
    FOwner->UstawKolorWartosci(wynik.Kolor);
    return wynik.Poprawny;
}

void TWalidacja::FiltrujKlawisz(QChar& p_Key)
{
    KWAssert(FOwner != nullptr, QStringLiteral("TWalidacja.FiltrujKlawisz: brak kontrolki"));
    KWFiltrujKlawisz(*FOwner, FOpcje, p_Key);
}

} // namespace kw
