// The binary layouts of objects, object lists and value lists:
// the field bitmap of TObiekt, the counted lists, and the write-list
// collection that gives references their positions.
#include "KWKontrolki/TypyPolBazowe/LiczbyZwarte.h"
#include "KWKontrolki/TypyPolBazowe/ListaWartDouble.h"
#include "KWKontrolki/TypyPolBazowe/ListaWartInt.h"
#include "KWKontrolki/TypyPolBazowe/ListaWartInt64.h"
#include "KWKontrolki/TypyPolBazowe/ListaWartTekstow.h"
#include "KWKontrolki/TypyPolBazowe/ListaWskObiektow.h"
#include "KWKontrolki/TypyPolBazowe/ListaZObiektami.h"
#include "KWKontrolki/TypyPolBazowe/Obiekt.h"
#include "KWKontrolki/TypyPolBazowe/PolaWskaznikowe.h"
#include "KWKontrolki/TypyPolBazowe/ZapisBinarny.h"

#include <QtEndian>

#include <vector>

namespace kw {

// ------------------------------------------------------------------ TObiekt

namespace {

// Field j of p_Obiekt goes into its layout: the writer says so and, for a
// pointer field, its target is written too.
bool PoleWchodzi(const TObiekt& p_Obiekt, std::int16_t p_NrPola, const TPole& p_Pole,
                 TZapisywaczDanych& p_Zap)
{
    if (!p_Zap.CzyZapisacPoleObiektu(p_NrPola, &p_Obiekt))
        return false;
    // A pointer to null or to an object outside the write list has no position to write. Its bit
    // stays clear, and the field comes back without a value.
    if (p_Pole.Jest<TPoleWskObiektu>()) {
        std::int32_t pozycja = -1;
        return p_Zap.PodlegaZapisowi(static_cast<const TPoleWskObiektu&>(p_Pole).Wartosc, pozycja);
    }
    return true;
}

} // namespace

void TObiekt::DajObiektyDoZapisu(TZapisywaczDanych& p_Zapisywacz) const
{
    // The object goes ahead of its fields because the reader registers it before reading them.
    // Field order and field test must stay the same as in WykonajZapis, or positions stop matching
    // the objects read.
    p_Zapisywacz.DodajObiekt(this);
    for (std::size_t j = 0; j < FPola.size(); ++j) {
        const TPole* pole = FPola[j];
        if (pole != nullptr && pole->JestObiektem() &&
            p_Zapisywacz.CzyZapisacPoleObiektu(std::int16_t(j), this))
            static_cast<const TObiektBazowy*>(pole)->DajObiektyDoZapisu(p_Zapisywacz);
    }
}

void TObiekt::WykonajZapis(TStream& p_Strumien, TZapisywaczDanych& p_Zapisywacz) const
{
    const std::size_t n = FPola.size();
    // One bit per field, rounded up to whole bytes: 10 fields need 17 / 8 = 2 bytes. Field j has
    // bit j % 8 of byte j / 8, so field 9 is bit 1 of byte 1.
    std::vector<std::uint8_t> mapa((n + 7) / 8, 0);
    std::int32_t ostatnie = -1;
    for (std::size_t j = 0; j < n; ++j) {
        const TPole* pole = FPola[j];
        if (pole != nullptr && PoleWchodzi(*this, std::int16_t(j), *pole, p_Zapisywacz)) {
            mapa[j / 8] |= std::uint8_t(1u << (j % 8));
            ostatnie = std::int32_t(j);
        }
    }
    // Empty bytes after the last written field are cut off. With no field, ostatnie is -1 and 7 /
    // 8 gives 0; field 7 gives 15 / 8 = 1 and field 8 gives 16 / 8 = 2.
    const std::int32_t k = (ostatnie + 8) / 8;
    ZapiszKrotkaLiczbe(p_Strumien, k);
    if (k > 0)
        p_Strumien.WriteBuffer(mapa.data(), k);
    // Payloads follow in ascending field order without any number of their own, so the bitmap
    // alone tells the reader which field each one belongs to.
    for (std::int32_t j = 0; j <= ostatnie; ++j)
        if ((mapa[std::size_t(j) / 8] >> (j % 8)) & 1u)
            FPola[std::size_t(j)]->ZapiszWStrumieniu(p_Strumien, &p_Zapisywacz);
}

void TObiekt::WykonajOdczyt(TStream& p_Strumien, TOdczytywaczDanych& p_Odczytywacz)
{
    // A field missing from the bitmap is not touched below, so old values have to go first, also
    // when the bitmap is empty.
    ZerujDane();
    const std::int32_t k = WczytajKrotkaLiczbe(p_Strumien);
    if (k == 0)
        return;
    // The count is checked against the stream before memory is taken for the bitmap.
    SprawdzPozostalo(p_Strumien, k, 1);
    std::vector<std::uint8_t> mapa(std::size_t(k), 0);
    p_Strumien.ReadBuffer(mapa.data(), k);
    const TKlasaTObiekt& klasa = Klasa();
    for (std::int32_t j = 0; j < 8 * k; ++j) {
        if (((mapa[std::size_t(j) / 8] >> (j % 8)) & 1u) == 0)
            continue;
        // A set bit without a field in the class has to stop the read: the payload's type, and so
        // its size, is unknown and it cannot be skipped. The limit test comes first because the
        // cast to 16 bits would turn 32768 into -32768.
        if (j > 0x7FFF || klasa.TypPolaNr(std::int16_t(j)) == nullptr)
            throw KWException(QString::fromUtf8("%1: Błędny nr pola = %2 w %3")
                                  .arg(ClassName())
                                  .arg(j)
                                  .arg(DajSciezkeDoSiebie()));
        const std::int16_t nr = std::int16_t(j);
        TPole* pole = DajPole(nr, true);
        // Set anew for each field, because reading a nested object moves the reader's current
        // field to its own. DodajReferencje takes the owner and number from here.
        p_Odczytywacz.UstawBiezacePole(this, nr);
        pole->WczytajZeStrumienia(p_Strumien, &p_Odczytywacz);
        // The flag follows the payload, so a field whose read throws is not marked as having a
        // value.
        UstawMaWartosc(nr, true);
    }
}

// ----------------------------------------------------------- owning lists

void TListaZObiektami::DajObiektyDoZapisu(TZapisywaczDanych& p_Zapisywacz) const
{
    // The list takes a position of its own before its elements, just as the reader registers it
    // before them.
    p_Zapisywacz.DodajObiekt(this);
    for (std::int32_t i = 0; i < IleObiektow(); ++i)
        if (const TObiektBazowy* obiekt = ObiektyListy(i))
            obiekt->DajObiektyDoZapisu(p_Zapisywacz);
}

void TListaZObiektami::WykonajZapis(TStream& p_Strumien, TZapisywaczDanych& p_Zapisywacz) const
{
    // Null entries are not written, so they are left out of the count too. Five entries with two
    // nulls go out as 3 and come back as a list of three.
    std::int32_t ile = 0;
    for (std::int32_t i = 0; i < IleObiektow(); ++i)
        ile += ObiektyListy(i) != nullptr ? 1 : 0;
    ZapiszDlugaLiczbe(p_Strumien, ile);
    for (std::int32_t i = 0; i < IleObiektow(); ++i)
        if (const TObiektBazowy* obiekt = ObiektyListy(i))
            obiekt->ZapiszWStrumieniu(p_Strumien, &p_Zapisywacz);
}

void TListaZObiektami::WykonajOdczyt(TStream& p_Strumien, TOdczytywaczDanych& p_Odczytywacz)
{
    ZerujDane();
    const std::int32_t ile = WczytajDlugaLiczbe(p_Strumien);
    if (ile == 0)
        return;
    // Without an element class DodajObiekt(nil) would hold nil.
    if (TypObiektowListy() == nullptr)
        BladWywolania(QStringLiteral("WykonajOdczyt"));
    // Every element takes at least its one-byte bitmap count.
    UstawPojemnoscListy(BezpiecznaPojemnosc(p_Strumien, ile, 1));
    for (std::int32_t i = 0; i < ile; ++i) {
        TObiektBazowy* obiekt = DodajObiekt(nullptr);
        if (obiekt == nullptr)
            BladWywolania(QStringLiteral("WykonajOdczyt"));
        // Passing the reader on makes the new element register itself, in the same order in which
        // the writer listed it.
        obiekt->WczytajZeStrumienia(p_Strumien, &p_Odczytywacz);
    }
}

// ----------------------------------------------------------- pointer lists

void TListaWskObiektow::WykonajZapis(TStream& p_Strumien, TZapisywaczDanych& p_Zapisywacz) const
{
    // The count stands ahead of the positions, but is known only after each lookup, so the
    // positions are gathered first. Null and unwritten targets drop out. Targets at positions 0
    // and 4 are written as 2, 1, 5.
    std::vector<std::int32_t> pozycje;
    pozycje.reserve(std::size_t(IleObiektow()));
    for (std::int32_t i = 0; i < IleObiektow(); ++i) {
        std::int32_t pozycja = -1;
        if (p_Zapisywacz.PodlegaZapisowi(ObiektyListy(i), pozycja))
            pozycje.push_back(pozycja);
    }
    ZapiszDlugaLiczbe(p_Strumien, std::int32_t(pozycje.size()));
    for (const std::int32_t pozycja : pozycje)
        ZapiszDlugaLiczbe(p_Strumien, pozycja + 1);
}

void TListaWskObiektow::WykonajOdczyt(TStream& p_Strumien, TOdczytywaczDanych& p_Odczytywacz)
{
    ZerujDane();
    const std::int32_t ile = WczytajDlugaLiczbe(p_Strumien);
    std::vector<std::int32_t> pozycje;
    // The reserve follows what the stream can hold, not the count as read, so a false count does
    // not claim memory in advance.
    pozycje.reserve(std::size_t(BezpiecznaPojemnosc(p_Strumien, ile, 2)));
    for (std::int32_t i = 0; i < ile; ++i)
        pozycje.push_back(WczytajDlugaLiczbe(p_Strumien));
    // The list stays empty until KorygujReferencje, since its targets may come later in the
    // stream.
    p_Odczytywacz.DodajReferencje(this, std::move(pozycje));
}

// ------------------------------------------------------------ value lists

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "value lists move their block as it lies in memory");

template <class T> void TListaWartLiczb<T>::WykonajZapis(TStream& p_Strumien, TZapisywaczDanych&) const
{
    ZapiszDlugaLiczbe(p_Strumien, FRozmiar);
    // The product is taken in 64 bits: 300 million doubles make 2.4 billion bytes, more than a
    // 32-bit int can hold.
    if (FRozmiar > 0)
        p_Strumien.WriteBuffer(FWartosci.get(), qint64(FRozmiar) * qint64(sizeof(T)));
}

template <class T> void TListaWartLiczb<T>::WykonajOdczyt(TStream& p_Strumien, TOdczytywaczDanych&)
{
    ZerujDane();
    const std::int32_t ile = WczytajDlugaLiczbe(p_Strumien);
    // One block when the stream can say it holds it; from a stream of unknown
    // size in chunks, so the list grows only with what really arrives.
    std::int32_t wczytano = 0;
    // If 400 of 1000 values are allowed at a time, the rounds end at 400, 800 and 1000. The resize
    // has to keep the values already read, and the block's address is taken afresh after it.
    while (wczytano < ile) {
        const std::int32_t kawalek = BezpiecznaPojemnosc(p_Strumien, ile - wczytano, sizeof(T));
        UstawRozmiar(wczytano + kawalek, false);
        p_Strumien.ReadBuffer(FWartosci.get() + wczytano, qint64(kawalek) * qint64(sizeof(T)));
        wczytano += kawalek;
    }
}

// The template bodies are in this file, so a further element type needs its own pair of lines
// here, or its users will not link.
template void TListaWartLiczb<std::int32_t>::WykonajZapis(TStream&, TZapisywaczDanych&) const;
template void TListaWartLiczb<std::int64_t>::WykonajZapis(TStream&, TZapisywaczDanych&) const;
template void TListaWartLiczb<double>::WykonajZapis(TStream&, TZapisywaczDanych&) const;
template void TListaWartLiczb<std::int32_t>::WykonajOdczyt(TStream&, TOdczytywaczDanych&);
template void TListaWartLiczb<std::int64_t>::WykonajOdczyt(TStream&, TOdczytywaczDanych&);
template void TListaWartLiczb<double>::WykonajOdczyt(TStream&, TOdczytywaczDanych&);

namespace {

// Wide lists are UTF-8 whatever the writer's options and skip NormalizujTekst too; the other lists
// go through BajtyTekstu and follow both.
void ZapiszTeksty(TStream& p_Strumien, const KWStringList& p_Lista, TZapisywaczDanych& p_Zap, bool p_Wide)
{
    ZapiszDlugaLiczbe(p_Strumien, p_Lista.Count());
    for (int i = 0; i < p_Lista.Count(); ++i)
        ZapiszNapis(p_Strumien,
                    p_Wide ? p_Lista.Strings(i).toUtf8() : p_Zap.BajtyTekstu(p_Lista.Strings(i), true, true));
}

void WczytajTeksty(TStream& p_Strumien, KWStringList& p_Lista, TOdczytywaczDanych& p_Odcz, bool p_Wide)
{
    p_Lista.Clear();
    const std::int32_t ile = WczytajDlugaLiczbe(p_Strumien);
    // Each text takes at least one byte, so a count above the bytes left is refused before
    // anything is added.
    SprawdzPozostalo(p_Strumien, ile, 1);
    // FOdczytANSI decides the encoding and must agree with the option the texts were written with.
    // Wide lists ignore it, as their writer ignores OpcjaZapisuAnsi.
    for (std::int32_t i = 0; i < ile; ++i)
        p_Lista.Add(
            TOdczytywaczDanych::TekstZBajtow(WczytajNapis(p_Strumien), !p_Wide && p_Odcz.FOdczytANSI));
    p_Odcz.UzyjCache(p_Lista);
}

} // namespace

void TPoleStrList::WykonajZapis(TStream& p_Strumien, TZapisywaczDanych& p_Zapisywacz) const
{
    ZapiszTeksty(p_Strumien, Wartosc, p_Zapisywacz, false);
}

void TPoleStrList::WykonajOdczyt(TStream& p_Strumien, TOdczytywaczDanych& p_Odczytywacz)
{
    WczytajTeksty(p_Strumien, Wartosc, p_Odczytywacz, false);
}

void TPoleWideStrList::WykonajZapis(TStream& p_Strumien, TZapisywaczDanych& p_Zapisywacz) const
{
    ZapiszTeksty(p_Strumien, Wartosc, p_Zapisywacz, true);
}

void TPoleWideStrList::WykonajOdczyt(TStream& p_Strumien, TOdczytywaczDanych& p_Odczytywacz)
{
    WczytajTeksty(p_Strumien, Wartosc, p_Odczytywacz, true);
}

} // namespace kw
