/*
 * Fills hint records as show or hide requests, packs the message kind into their flags, and
 * reduces hint text to a short plain form. Both filling methods clear the record before writing,
 * so values of an earlier request do not linger; a hide request is told apart by Ukryj, which is
 * kept out of storage. The shortening is a free function usable on any text, and the record's
 * method of the same name passes its own text to it.
 */
#include "KWKontrolki/TypyPodpowiedzi.h"

#include "KWKontrolki/TypyPolBazowe/PolaCalkowite.h"
#include "KWKontrolki/TypyPolBazowe/PolaDaty.h"
#include "KWKontrolki/TypyPolBazowe/PolaTekstowe.h"
#include "KWKontrolki/TypyPolBazowe/PoleBoolean.h"

namespace kw {

KW_KLASA_IMPL(TDanePodpowiedzi, "TypyPodpowiedzi")

namespace {

// Must equal the position of Ukryj in the KW_POLA list, counted from 0.
constexpr std::int16_t NrUkryj = 8;

} // namespace

bool TDanePodpowiedzi::Meta::PoleZapisywane(std::int16_t p_NrPola) const
{
    if (p_NrPola == NrUkryj)
        return false;
    return TObiekt::Meta::PoleZapisywane(p_NrPola);
}

std::uint8_t TDanePodpowiedzi::TypKomunikatu() const
{
    const std::int32_t flagi = Flagi();
    // -1 has every bit set, so without this test the mask would yield fpInformacja and the result
    // would be 4.
    if (flagi == -1)
        return 1;
    // fpInformacja is the warning and error bits together, so the masked value is compared whole
    // instead of bit by bit.
    switch (flagi & fpRodzajOkna) {
    case fpOstrzezenie:
        return 2;
    case fpBlad:
        return 3;
    case fpInformacja:
        return 4;
    default:
        return 1;
    }
}

void TDanePodpowiedzi::UstawTypKomunikatu(std::uint8_t p_Typ)
{
    // -1 becomes 0 first, or every other flag would stay switched on. Setting type 3 on -1 gives
    // just 0x20000000.
    std::int32_t flagi = Flagi();
    if (flagi == -1)
        flagi = 0;
    // Both kind bits are cleared before the new one is added; a warning added over an error would
    // read as information.
    flagi &= ~fpRodzajOkna;
    if (p_Typ == 2)
        flagi |= fpOstrzezenie;
    else if (p_Typ == 3)
        flagi |= fpBlad;
    else if (p_Typ == 4)
        flagi |= fpInformacja;
    UstawFlagi(flagi);
}

void TDanePodpowiedzi::WpiszDane(const QString& p_Podpowiedz, std::int32_t p_MaxSzerOkna,
                                 const QString& p_KodGUIDPodp, std::int32_t p_PozX, std::int32_t p_PozY,
                                 std::int32_t p_MaxCzasWSek, std::int32_t p_Flagi,
                                 TProcLinkOnClick p_ProcLinkOnClick)
{
    ZerujDane();
    UstawPodpowiedz(p_Podpowiedz);
    UstawMaxSzerOkna(p_MaxSzerOkna);
    UstawKodGUIDPodp(p_KodGUIDPodp);
    UstawPozX(p_PozX);
    UstawPozY(p_PozY);
    UstawMaxCzasWSek(p_MaxCzasWSek);
    UstawFlagi(p_Flagi);
    FProcLinkOnClick = std::move(p_ProcLinkOnClick);
}

void TDanePodpowiedzi::WpiszUkrywana(const QString& p_Podpowiedz, const QString& p_KodGUIDPodp)
{
    ZerujDane();
    // The callback is not a model field, so it is reset separately.
    FProcLinkOnClick = nullptr;
    UstawPodpowiedz(p_Podpowiedz);
    UstawKodGUIDPodp(p_KodGUIDPodp);
    UstawUkryj(true);
}

QString TDanePodpowiedzi::DajSkrotTresci() const
{
    // The kw:: prefix is needed because the method's own name hides the free function.
    return kw::DajSkrotTresci(Podpowiedz());
}

QString DajSkrotTresci(const QString& p_Tresc)
{
    QString wynik;
    wynik.reserve(p_Tresc.size());
    const qsizetype dlugosc = p_Tresc.size();
    // True while the visible part of a link is being copied. "Zob. {tu|proc:x} [b]ok" becomes
    // "Zob. tu ok".
    bool wLinku = false;
    for (qsizetype i = 0; i < dlugosc; ++i) {
        const QChar znak = p_Tresc[i];
        if (znak == u'[') {
            // A bracketed style code is skipped whole; if it is never closed, the rest of the text
            // is dropped.
            const qsizetype koniec = p_Tresc.indexOf(u']', i + 1);
            if (koniec < 0)
                break;
            i = koniec;
        } else if (znak == u'{' && !wLinku) {
            // A doubled brace stands for one literal '{' and opens no link.
            if (i + 1 < dlugosc && p_Tresc[i + 1] == u'{') {
                wynik += u'{';
                ++i;
            } else {
                wLinku = true;
            }
        } else if (wLinku && (znak == u'|' || znak == u'}')) {
            // The target is not part of what the user reads.
            if (znak == u'|') {
                // Jumps to the closing brace, which the loop then steps over; without one, i =
                // dlugosc ends the loop.
                const qsizetype koniec = p_Tresc.indexOf(u'}', i + 1);
                i = koniec < 0 ? dlugosc : koniec;
            }
            wLinku = false;
        } else {
            wynik += znak;
        }
    }
    // Trimmed before the prefix tests, so spaces left in front by removed codes do not hide a
    // prefix.
    wynik = wynik.trimmed();
    static const QString CzyWiesz = QStringLiteral("Czy wiesz, że...");
    static const QString Uwaga = QStringLiteral("Uwaga! ");
    // The phrase has 16 characters; the 17th removed is the one following it. Uwaga already
    // includes its space.
    if (wynik.startsWith(CzyWiesz))
        wynik.remove(0, 17);
    else if (wynik.startsWith(Uwaga))
        wynik.remove(0, Uwaga.size());
    // 80 characters stay as they are; 81 become 77 plus the dots, so the result never exceeds 80.
    if (wynik.size() > 80)
        wynik = wynik.left(77) + QStringLiteral("...");
    return wynik;
}

} // namespace kw
