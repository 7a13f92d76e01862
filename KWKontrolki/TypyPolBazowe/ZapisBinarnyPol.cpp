// The payloads of the field classes in the binary form: fixed-size
// little-endian values, strings, and pointers as write-list positions.
#include "KWKontrolki/TypyPolBazowe/LiczbyZwarte.h"
#include "KWKontrolki/TypyPolBazowe/PolaCalkowite.h"
#include "KWKontrolki/TypyPolBazowe/PolaDaty.h"
#include "KWKontrolki/TypyPolBazowe/PolaTekstowe.h"
#include "KWKontrolki/TypyPolBazowe/PolaWskaznikowe.h"
#include "KWKontrolki/TypyPolBazowe/PolaZmiennoprzecinkowe.h"
#include "KWKontrolki/TypyPolBazowe/PoleBoolean.h"
#include "KWKontrolki/TypyPolBazowe/ZapisBinarny.h"

#include <cmath>

namespace kw {

// A field class with a binary form overrides this method and the reading one as a pair; these two
// only report the call.
void TPole::ZapiszWStrumieniu(TStream&, TZapisywaczDanych*) const
{
    BladWywolania(QStringLiteral("ZapiszWStrumieniu"));
}

void TPole::WczytajZeStrumienia(TStream&, TOdczytywaczDanych*)
{
    BladWywolania(QStringLiteral("WczytajZeStrumienia"));
}

// The fixed-size classes: the stored value, little-endian.
#define KW_LADUNEK_STALY(TKlasa, TTyp)                                                                       \
    void TKlasa::ZapiszWStrumieniu(TStream& p_Strumien, TZapisywaczDanych*) const                            \
    {                                                                                                        \
        ZapiszLE<TTyp>(p_Strumien, TTyp(Wartosc));                                                           \
    }                                                                                                        \
    void TKlasa::WczytajZeStrumienia(TStream& p_Strumien, TOdczytywaczDanych*)                               \
    {                                                                                                        \
        Wartosc = WczytajLE<TTyp>(p_Strumien);                                                               \
    }
// A payload has neither type nor length, so the field's class alone fixes how many bytes are read.
// Another width here would shift everything after it in existing data. TPoleWord writes 258, or
// 0x0102, as the bytes 02 01.
KW_LADUNEK_STALY(TPoleByte, std::uint8_t)
KW_LADUNEK_STALY(TPoleSmallint, std::int16_t)
KW_LADUNEK_STALY(TPoleWord, std::uint16_t)
KW_LADUNEK_STALY(TPoleInteger, std::int32_t)
KW_LADUNEK_STALY(TPoleCardinal, std::uint32_t)
KW_LADUNEK_STALY(TPoleInt64, std::int64_t)
KW_LADUNEK_STALY(TPoleDouble, double)
#undef KW_LADUNEK_STALY

void TPoleBoolean::ZapiszWStrumieniu(TStream& p_Strumien, TZapisywaczDanych*) const
{
    // The byte goes out as it is held; only reading reduces it to 0 or 1.
    ZapiszLE<std::uint8_t>(p_Strumien, Wartosc);
}

void TPoleBoolean::WczytajZeStrumienia(TStream& p_Strumien, TOdczytywaczDanych*)
{
    // Any byte but 0 is true, stored as 1.
    Wartosc = WczytajLE<std::uint8_t>(p_Strumien) != 0 ? 1 : 0;
}

void TPoleCurrency::ZapiszWStrumieniu(TStream& p_Strumien, TZapisywaczDanych*) const
{
    // The raw integer is stored, so an amount does not pass through a double and cannot be rounded
    // on the way.
    ZapiszLE<std::int64_t>(p_Strumien, Wartosc.Surowa());
}

void TPoleCurrency::WczytajZeStrumienia(TStream& p_Strumien, TOdczytywaczDanych*)
{
    Wartosc = Currency::ZSurowej(WczytajLE<std::int64_t>(p_Strumien));
}

void TPoleDateTimeBazowe::ZapiszWStrumieniu(TStream& p_Strumien, TZapisywaczDanych*) const
{
    // Dates, times and full timestamps share this one layout, a single double; the difference
    // between the classes is applied on reading.
    ZapiszLE<double>(p_Strumien, Wartosc);
}

void TPoleDateTimeBazowe::WczytajZeStrumienia(TStream& p_Strumien, TOdczytywaczDanych*)
{
    const double v = WczytajLE<double>(p_Strumien);
    // A date keeps the whole part and a time the fraction: 45000.75 becomes 45000 in a TPoleDate
    // and 0.75 in a TPoleTime. trunc cuts towards zero, so -1.25 splits into -1 and -0.25.
    if (Jest<TPoleDate>())
        Wartosc = std::trunc(v);
    else if (Jest<TPoleTime>())
        Wartosc = v - std::trunc(v);
    else
        Wartosc = v;
}

void TPoleString::ZapiszWStrumieniu(TStream& p_Strumien, TZapisywaczDanych* p_Zapisywacz) const
{
    // Without a writer there are no options to follow: the text goes out as UTF-8, not normalised.
    ZapiszNapis(p_Strumien,
                p_Zapisywacz != nullptr ? p_Zapisywacz->BajtyTekstu(Wartosc, true, true) : Wartosc.toUtf8());
}

void TPoleString::WczytajZeStrumienia(TStream& p_Strumien, TOdczytywaczDanych* p_Odczytywacz)
{
    // Without a reader the bytes are tried as UTF-8 first and the text is not pooled.
    const bool ansi = p_Odczytywacz != nullptr && p_Odczytywacz->FOdczytANSI;
    Wartosc = TOdczytywaczDanych::TekstZBajtow(WczytajNapis(p_Strumien), ansi);
    if (p_Odczytywacz != nullptr)
        p_Odczytywacz->UzyjCache(Wartosc);
}

void TPoleWideString::ZapiszWStrumieniu(TStream& p_Strumien, TZapisywaczDanych* p_Zapisywacz) const
{
    // The last argument keeps this class in UTF-8 even when OpcjaZapisuAnsi is set, though the
    // text is still normalised.
    ZapiszNapis(p_Strumien,
                p_Zapisywacz != nullptr ? p_Zapisywacz->BajtyTekstu(Wartosc, true, false) : Wartosc.toUtf8());
}

void TPoleWideString::WczytajZeStrumienia(TStream& p_Strumien, TOdczytywaczDanych* p_Odczytywacz)
{
    // The fixed false matches the writing side: FOdczytANSI has no say over wide text.
    Wartosc = TOdczytywaczDanych::TekstZBajtow(WczytajNapis(p_Strumien), false);
    if (p_Odczytywacz != nullptr)
        p_Odczytywacz->UzyjCache(Wartosc);
}

void TPoleRawByteString::ZapiszWStrumieniu(TStream& p_Strumien, TZapisywaczDanych*) const
{
    // Bytes are not text: they are neither normalised nor re-encoded, and reading neither decodes
    // nor pools them.
    ZapiszNapis(p_Strumien, Wartosc);
}

void TPoleRawByteString::WczytajZeStrumienia(TStream& p_Strumien, TOdczytywaczDanych*)
{
    Wartosc = WczytajNapis(p_Strumien);
}

void TPoleWskObiektu::ZapiszWStrumieniu(TStream& p_Strumien, TZapisywaczDanych* p_Zapisywacz) const
{
    // A pointer can be written only as a position in a run's write list, so a call without a
    // writer is an error, unlike in the text fields.
    if (p_Zapisywacz == nullptr)
        BladWywolania(QStringLiteral("ZapiszWStrumieniu"));
    std::int32_t pozycja = -1;
    // The object layout includes a pointer only when its target is written.
    KWAssert(p_Zapisywacz->PodlegaZapisowi(Wartosc, pozycja),
             QStringLiteral("TPoleWskObiektu.ZapiszWStrumieniu"));
    // Numbers in the stream start at 1: a pointer to the root, position 0, is written as 1, and
    // KorygujReferencje takes the 1 off again.
    ZapiszDlugaLiczbe(p_Strumien, pozycja + 1);
}

void TPoleWskObiektu::WczytajZeStrumienia(TStream& p_Strumien, TOdczytywaczDanych* p_Odczytywacz)
{
    if (p_Odczytywacz == nullptr)
        BladWywolania(QStringLiteral("WczytajZeStrumienia"));
    const std::int32_t pozycja = WczytajDlugaLiczbe(p_Strumien);
    // The raw number waits beside the field, never in it, until the fix-up.
    ZerujDane();
    // The field stays cleared until the fix-up, although TObiekt marks it as having a value as
    // soon as this returns. Code that runs during the read must not rely on the target.
    p_Odczytywacz->DodajReferencje(this, {pozycja});
}

} // namespace kw
