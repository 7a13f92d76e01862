// The binary layout of parameter arrays: a count, then per
// element its kind's tag and payload.
//
// Pointer and interface elements write the low 32 bits of the address (a
// fingerprint still tells them apart) and read back as null: no address is
// ever made of file data. An object element read from a file belongs to the
// array (it is created with the array as its parent) unless it is a counted
// parameter object, which belongs to its counts. Objects inside an array are
// not in the write list, so reading them registers nothing either.
#include "KWKontrolki/TypyPolBazowe/JadroKlas.h"
#include "KWKontrolki/TypyPolBazowe/KomunikatyModelu.h"
#include "KWKontrolki/TypyPolBazowe/LiczbyZwarte.h"
#include "KWKontrolki/TypyPolBazowe/Parametry.h"
#include "KWKontrolki/TypyPolBazowe/TablicaStalych.h"
#include "KWKontrolki/TypyPolBazowe/ZapisBinarny.h"
#include "platforma/Extended.h"

namespace kw {

namespace M = KomunikatyModelu;

namespace {

constexpr qint64 MaksKrotkiegoNapisu = 255;

void ZapiszTekst(TStream& p_Strumien, const QString& p_Tekst)
{
    ZapiszNapis(p_Strumien, p_Tekst.toUtf8());
}

QString WczytajTekst(TStream& p_Strumien)
{
    // Inverse of ZapiszTekst: a length-prefixed byte string decoded to text. Class names and the
    // three UTF-16 string kinds go through this pair, so both sides have to change together.
    return TOdczytywaczDanych::TekstZBajtow(WczytajNapis(p_Strumien), false);
}

std::uint32_t Nizsze32(const void* p_Adres)
{
    // On a 64-bit build the upper half is dropped: 0x00007FF612345678 is written as 0x12345678.
    // Two addresses that differ only in the upper half therefore give the same number.
    return std::uint32_t(reinterpret_cast<std::uintptr_t>(p_Adres) & 0xFFFFFFFFu);
}

// The class of an element by name: the array's own class and its ancestors
// first, then the registry; letter case ignored.
const TKlasa* KlasaONazwie(const TArrayOfConst& p_Tablica, const QString& p_Nazwa)
{
    // The walk starts at the array's own class, so a name found among it and its ancestors wins
    // over a registered class of the same name.
    for (const TKlasa* klasa = &p_Tablica.Klasa(); klasa != nullptr; klasa = klasa->ClassParent())
        if (klasa->ClassName().compare(p_Nazwa, Qt::CaseInsensitive) == 0)
            return klasa;
    const TKlasa* klasa = nullptr;
    // Null means that neither place knows the name; the callers turn it into an exception.
    return JadroKlas().JestKlasaONazwie(p_Nazwa, &klasa) ? klasa : nullptr;
}

} // namespace

// Elements carry no length, only a tag, so WykonajOdczyt has to consume exactly the bytes written
// here for each kind. A changed payload needs the same change there. An exception midway leaves
// the count and the earlier elements already in the stream.
void TArrayOfConst::WykonajZapis(TStream& p_Strumien, TZapisywaczDanych& p_Zapisywacz) const
{
    ZapiszKrotkaLiczbe(p_Strumien, IleParam());
    for (const TElementParam& element : FParametry) {
        const std::uint8_t rodzaj = element.Rodzaj();
        // Both refusals come before the tag is written, so a rejected element adds no bytes of its
        // own.
        if (!element.ZnanyRodzaj())
            throw KWException(QString::fromUtf8(M::WrongParam).arg(ClassName()));
        if (rodzaj == vtVariant)
            throw KWException(
                QString::fromUtf8("Brak implementacji %1").arg(QStringLiteral("ZapiszVariantWStrumieniu")));
        ZapiszLE<std::uint8_t>(p_Strumien, rodzaj);
        const TVarRec& w = element.Wartosc();
        switch (rodzaj) {
        case vtInteger:
            ZapiszLE<std::int32_t>(p_Strumien, w.VInteger());
            break;
        case vtBoolean:
            ZapiszLE<std::uint8_t>(p_Strumien, w.VBoolean() ? 1 : 0);
            break;
        case vtChar:
            ZapiszLE<std::uint8_t>(p_Strumien, w.VChar());
            break;
        // The packed bytes go out raw with no length in front; the reader relies on the fixed size
        // of TExtended10.
        case vtExtended: {
            const TExtended10 bajty = SpakujExtended(w.VExtended());
            p_Strumien.WriteBuffer(bajty.data(), qint64(bajty.size()));
            break;
        }
        // The three byte-string kinds share one layout. The tag alone tells the reader which of
        // them to rebuild.
        case vtString:
        case vtPChar:
        case vtAnsiString:
            ZapiszNapis(p_Strumien, w.VBajty());
            break;
        case vtPointer:
        case vtInterface:
            ZapiszLE<std::uint32_t>(p_Strumien, Nizsze32(w.VWskaznik()));
            break;
        case vtObject: {
            const TPole* obiekt = element.Obiekt();
            if (obiekt == nullptr) {
                // A null object is a name with nothing after it. The reader recognises exactly
                // this spelling and asks for no content.
                ZapiszNapis(p_Strumien, QByteArrayView("nil"));
                break;
            }
            // JestObiektem is what makes the static_cast below valid: a plain field has no content
            // of its own to write here.
            if (!obiekt->JestObiektem())
                throw KWException(QString::fromUtf8(M::BlednaKlasa)
                                      .arg(QLatin1String(p_Strumien.ClassName()),
                                           QStringLiteral("WykonajZapis"), obiekt->ClassName()));
            ZapiszTekst(p_Strumien, obiekt->ClassName());
            // The object writes its own content straight after its class name, because the reader
            // needs the class first to create the object that will read the rest.
            static_cast<const TObiektBazowy*>(obiekt)->WykonajZapis(p_Strumien, p_Zapisywacz);
            break;
        }
        case vtClass: {
            const TKlasa* klasa = element.KlasaElementu();
            ZapiszTekst(p_Strumien, klasa != nullptr ? klasa->ClassName() : QStringLiteral("nil"));
            break;
        }
        case vtWideChar:
            ZapiszLE<std::uint16_t>(p_Strumien, std::uint16_t(w.VWideChar()));
            break;
        case vtPWideChar:
        case vtWideString:
        case vtUnicodeString:
            ZapiszTekst(p_Strumien, w.VTekst());
            break;
        case vtCurrency:
            // The raw 64-bit integer is stored and later handed to ZSurowej, so the amount does
            // not pass through floating point.
            ZapiszLE<std::int64_t>(p_Strumien, w.VCurrency().Surowa());
            break;
        case vtInt64:
            ZapiszLE<std::int64_t>(p_Strumien, w.VInt64());
            break;
        default:
            break;
        }
    }
}

// Replaces the whole content. The old elements go first and the array grows by one with each
// element read, so when reading fails midway the elements before the failure remain.
void TArrayOfConst::WykonajOdczyt(TStream& p_Strumien, TOdczytywaczDanych& p_Odczytywacz)
{
    ZerujDane();
    // The count comes from the file, so it is compared with the bytes left before the first
    // element is read: a count of 1000 asks for at least 2000 more bytes.
    const std::int32_t ile = WczytajKrotkaLiczbe(p_Strumien);
    // A tag and at least one payload byte per element.
    SprawdzPozostalo(p_Strumien, ile, 2);
    const QString gdzie = ClassName() + QStringLiteral(".WykonajOdczyt");
    for (std::int32_t i = 0; i < ile; ++i) {
        const std::uint8_t rodzaj = WczytajLE<std::uint8_t>(p_Strumien);
        // Only a starting value: each case below assigns it, throws, or stores its element itself
        // and continues.
        TVarRec wartosc(0);
        switch (rodzaj) {
        case vtInteger:
            wartosc = TVarRec(int(WczytajLE<std::int32_t>(p_Strumien)));
            break;
        case vtBoolean:
            // The comparison yields a bool and so picks the bool constructor; a bare byte would be
            // promoted to int and change the element's kind. Any nonzero byte reads as true.
            wartosc = TVarRec(WczytajLE<std::uint8_t>(p_Strumien) != 0);
            break;
        case vtChar:
            wartosc = TVarRec::Char(WczytajLE<std::uint8_t>(p_Strumien));
            break;
        case vtExtended: {
            TExtended10 bajty;
            p_Strumien.ReadBuffer(bajty.data(), qint64(bajty.size()));
            wartosc = TVarRec(RozpakujExtended(bajty));
            break;
        }
        case vtString: {
            const QByteArray bajty = WczytajNapis(p_Strumien);
            // Checked before the short string is built: 255 bytes pass, 256 throw.
            if (bajty.size() > MaksKrotkiegoNapisu)
                throw KWException(
                    QStringLiteral("przekroczono pojemność formatu: string (%1)").arg(bajty.size()));
            wartosc = TVarRec::ShortString(bajty);
            break;
        }
        case vtPChar:
            wartosc = TVarRec::PChar(WczytajNapis(p_Strumien));
            break;
        case vtAnsiString:
            wartosc = TVarRec::AnsiString(WczytajNapis(p_Strumien));
            break;
        case vtPointer:
            // The value is discarded but its four bytes must still be consumed, or the next tag
            // would be read from the middle of this payload.
            WczytajLE<std::uint32_t>(p_Strumien);
            wartosc = TVarRec::Pointer(nullptr);
            break;
        case vtInterface:
            WczytajLE<std::uint32_t>(p_Strumien);
            wartosc = ArgInterfejsu(nullptr);
            break;
        case vtObject: {
            const QString nazwa = WczytajTekst(p_Strumien);
            // Compared with letter case and before any class lookup, so this name ends the element
            // with a null object.
            if (nazwa == QLatin1String("nil")) {
                wartosc = ArgPola(nullptr);
                break;
            }
            const TKlasa* klasa = KlasaONazwie(*this, nazwa);
            // The cast gives null both for an unknown name and for a class that cannot create
            // objects, so one check covers the two.
            const auto* klasaObiektu = dynamic_cast<const TKlasaObiektu*>(klasa);
            if (klasaObiektu == nullptr)
                throw KWException(
                    QString::fromUtf8(M::BlednaKlasa)
                        .arg(QLatin1String(p_Strumien.ClassName()), QStringLiteral("WykonajOdczyt"), nazwa));
            const bool liczony = klasaObiektu->InheritsFrom(&TKWParamBazowy::KlasaStatyczna());
            // The pointer holds the new object until an element has it, so an exception while its
            // content is read does not leave it without a holder.
            KWPtr<TPole> nowy(klasaObiektu->Create(liczony ? nullptr : this));
            auto* obiekt = static_cast<TObiektBazowy*>(nowy.get());
            {
                TOdczytywaczDanych::TPoziom poziom(p_Odczytywacz, p_Strumien);
                // A counter and not a flag, as an object in an array may itself contain an array
                // with objects: it goes 1, 2 and back to 1, still inside the outer array. It has
                // to be lowered on the exception path too, since the reader outlives this call.
                ++p_Odczytywacz.WTablicy;
                try {
                    obiekt->WykonajOdczyt(p_Strumien, p_Odczytywacz);
                } catch (...) {
                    --p_Odczytywacz.WTablicy;
                    throw;
                }
                --p_Odczytywacz.WTablicy;
            }
            // The array grows only once the object has been read whole, so a failed read leaves no
            // empty slot behind.
            SetIleParam(i + 1);
            // The element holds a counted object (its count goes to 1) or owns
            // the object it is the parent of. A counted object let go while
            // counted belongs to its counts from then on.
            UstawParametr(i, TElementParam(ArgPola(nowy.get()), gdzie));
            if (liczony)
                nowy.reset();
            else
                nowy.release();
            // The element is already stored. Going on to the common code after the switch would
            // overwrite it with the starting value 0.
            continue;
        }
        case vtClass: {
            const QString nazwa = WczytajTekst(p_Strumien);
            const TKlasa* klasa = KlasaONazwie(*this, nazwa);
            // No object is created here, so any class found by name will do, including one that
            // the object case would refuse.
            if (klasa == nullptr)
                throw KWException(
                    QStringLiteral("%1: nieznana klasa %2")
                        .arg(QLatin1String(p_Strumien.ClassName()) + QStringLiteral(".WykonajOdczyt"),
                             nazwa));
            wartosc = ArgKlasy(klasa);
            break;
        }
        case vtWideChar:
            // Without the cast to char16_t the 16-bit number would be promoted to int and the
            // element would come back as vtInteger.
            wartosc = TVarRec(char16_t(WczytajLE<std::uint16_t>(p_Strumien)));
            break;
        case vtPWideChar:
            // This kind and the next two have the same payload; only the choice of factory or
            // constructor restores which one was written.
            wartosc = TVarRec::PWideChar(WczytajTekst(p_Strumien));
            break;
        case vtWideString:
            wartosc = TVarRec::WideString(WczytajTekst(p_Strumien));
            break;
        case vtUnicodeString:
            wartosc = TVarRec(WczytajTekst(p_Strumien));
            break;
        case vtCurrency:
            wartosc = TVarRec(Currency::ZSurowej(WczytajLE<std::int64_t>(p_Strumien)));
            break;
        case vtInt64:
            // std::int64_t is long on some platforms, which would match neither the int nor the
            // long long constructor exactly; the cast settles the choice.
            wartosc = TVarRec((long long)WczytajLE<std::int64_t>(p_Strumien));
            break;
        case vtVariant:
            throw KWException(
                QString::fromUtf8("Brak implementacji %1").arg(QStringLiteral("WczytajVariantZeStrumienia")));
        default:
            // With no length in the layout an unknown tag cannot be skipped, so reading ends here.
            throw KWException(QString::fromUtf8(M::WrongParam).arg(ClassName()));
        }
        // Grow first, then set: index i must exist before it is assigned. With i = 2 the array
        // gets its third element.
        SetIleParam(i + 1);
        UstawParametr(i, TElementParam(wartosc, gdzie));
    }
}

} // namespace kw
