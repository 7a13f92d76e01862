// The value accessors of TObiekt: by text, by variant, by line, and typed.
#include "KWKontrolki/TypyPolBazowe/Blokada.h"
#include "KWKontrolki/TypyPolBazowe/KomunikatyModelu.h"
#include "KWKontrolki/TypyPolBazowe/ListaWartTekstow.h"
#include "KWKontrolki/TypyPolBazowe/Obiekt.h"
#include "KWKontrolki/TypyPolBazowe/PolaCalkowite.h"
#include "KWKontrolki/TypyPolBazowe/PolaDaty.h"
#include "KWKontrolki/TypyPolBazowe/PolaTekstowe.h"
#include "KWKontrolki/TypyPolBazowe/PolaWskaznikowe.h"
#include "KWKontrolki/TypyPolBazowe/PolaZmiennoprzecinkowe.h"
#include "KWKontrolki/TypyPolBazowe/PoleBoolean.h"

#include <QRegularExpression>

#include <exception>

namespace kw {

namespace M = KomunikatyModelu;

// Reads and writes the numbered fields of a TObiekt under its lock. Typed getters and setters
// share OdczytajWartosc and ZapiszWartosc, while text and variant writes go through ZapiszTekst;
// both write helpers store the value first, then set the has-value flag, then call PoZmianiePola.
// Line access splits a field's text, changes one line and writes the whole text back through the
// text setters, unless the field is a string list, which handles the line itself. Pointer setters
// follow the same order but write the pointer themselves. Accessors call one another while holding
// the lock, which relies on TSekcja being re-entrant.
template <class TKlasaPola> auto TObiekt::OdczytajWartosc(std::int16_t p_NrPola) const
{
    TBlokada blokada(*this);
    const TPole* pole = DajIstniejace(p_NrPola, TKlasaPola::KlasaStatyczna());
    using TWartosc = decltype(TKlasaPola::Wartosc);
    // The result is a copy made before blokada lets go of the lock. A field that is not there
    // reads as the value-initialised TWartosc: 0 for numbers, null for pointers, empty for texts.
    return pole != nullptr ? static_cast<const TKlasaPola*>(pole)->Wartosc : TWartosc{};
}

// The field is created if needed and assigned even when p_MaWartosc is false: SetString with ""
// stores the empty text and marks the field as having no value.
template <class TKlasaPola, class TWartosc>
void TObiekt::ZapiszWartosc(std::int16_t p_NrPola, const TWartosc& p_Wartosc, bool p_MaWartosc)
{
    TBlokada blokada(*this);
    // The static_cast checks nothing at run time, so it depends on DajPole being given the same
    // class the cast names.
    static_cast<TKlasaPola*>(DajPole(p_NrPola, true, &TKlasaPola::KlasaStatyczna()))->Wartosc = p_Wartosc;
    // Flag and value change under one lock, and PoZmianiePola comes last so that it finds both
    // already in their new state.
    UstawMaWartosc(p_NrPola, p_MaWartosc);
    PoZmianiePola(p_NrPola);
}

// p_Zapis does the conversion into the field, so one routine serves text, ANSI, wide and variant
// writes. If it throws, neither the flag update nor PoZmianiePola runs, and the lock is released
// by blokada's destructor.
template <class TZapis> void TObiekt::ZapiszTekst(std::int16_t p_NrPola, bool p_Pusty, TZapis p_Zapis)
{
    const TKlasaPola* klasa = Klasa().TypPolaNr(p_NrPola);
    // A number with no declared field is ignored silently: no lock, no change, no exception.
    if (klasa == nullptr)
        return;
    TBlokada blokada(*this);
    // An empty value is not passed to the field's converter; it only withdraws the has-value flag.
    // This is how "" clears a numeric field instead of being parsed as a number.
    if (p_Pusty) {
        UstawMaWartosc(p_NrPola, false);
    } else {
        // The declared class is handed to DajPole, so a field created here has the type the
        // object's class gives it.
        p_Zapis(*DajPole(p_NrPola, true, klasa));
        UstawMaWartosc(p_NrPola, true);
    }
    PoZmianiePola(p_NrPola);
}

// --- by text and variant ---------------------------------------------------------

QString TObiekt::Tekstowo(std::int16_t p_NrPola) const
{
    TBlokada blokada(*this);
    const TPole* pole = IstniejacePole(p_NrPola);
    // A missing field and a field without a value look the same to the caller: both give an empty
    // text. Reading does not ask for the field to be created.
    return pole != nullptr && MaWartoscPola(p_NrPola) ? pole->JakoString() : QString();
}

void TObiekt::UstawTekstowo(std::int16_t p_NrPola, const QString& p_Wartosc)
{
    ZapiszTekst(p_NrPola, p_Wartosc.isEmpty(), [&](TPole& p_Pole) { p_Pole.UstawJakoString(p_Wartosc); });
}

RawByteString TObiekt::TekstowoAnsi(std::int16_t p_NrPola) const
{
    TBlokada blokada(*this);
    const TPole* pole = IstniejacePole(p_NrPola);
    return pole != nullptr && MaWartoscPola(p_NrPola) ? pole->JakoKWAnsiString() : RawByteString();
}

void TObiekt::UstawTekstowoAnsi(std::int16_t p_NrPola, const RawByteString& p_Wartosc)
{
    ZapiszTekst(p_NrPola, p_Wartosc.isEmpty(),
                [&](TPole& p_Pole) { p_Pole.UstawJakoKWAnsiString(p_Wartosc); });
}

// Wide fields hand out their stored QString or list text directly, bypassing JakoString; other
// field types fall back to it. UstawTekstowoWide makes the same distinction, so the two must be
// changed together.
QString TObiekt::TekstowoWide(std::int16_t p_NrPola) const
{
    TBlokada blokada(*this);
    const TPole* pole = IstniejacePole(p_NrPola);
    if (pole == nullptr || !MaWartoscPola(p_NrPola))
        return {};
    if (pole->Jest<TPoleWideString>())
        return static_cast<const TPoleWideString*>(pole)->Wartosc;
    if (pole->Jest<TPoleWideStrList>())
        return static_cast<const TPoleWideStrList*>(pole)->Wartosc.Text();
    return pole->JakoString();
}

void TObiekt::UstawTekstowoWide(std::int16_t p_NrPola, const QString& p_Wartosc)
{
    ZapiszTekst(p_NrPola, p_Wartosc.isEmpty(), [&](TPole& p_Pole) {
        if (p_Pole.Jest<TPoleWideString>())
            static_cast<TPoleWideString&>(p_Pole).Wartosc = p_Wartosc;
        else if (p_Pole.Jest<TPoleWideStrList>())
            static_cast<TPoleWideStrList&>(p_Pole).Wartosc.SetText(p_Wartosc);
        else
            p_Pole.UstawJakoString(p_Wartosc);
    });
}

Variant TObiekt::Variantowo(std::int16_t p_NrPola) const
{
    TBlokada blokada(*this);
    const TPole* pole = IstniejacePole(p_NrPola);
    // Null, unlike an empty text or 0, lets the caller tell "no value" from a real value.
    return pole != nullptr && MaWartoscPola(p_NrPola) ? pole->JakoVariant() : Variant::Null();
}

void TObiekt::UstawVariantowo(std::int16_t p_NrPola, const Variant& p_Wartosc)
{
    // VarToStr is reached only for a variant that holds text, so a number such as 0 is not taken
    // for empty and is written as a value.
    const bool pusty = VarIsClear(p_Wartosc) || (p_Wartosc.JestTekstem() && VarToStr(p_Wartosc).isEmpty());
    ZapiszTekst(p_NrPola, pusty, [&](TPole& p_Pole) { p_Pole.UstawJakoVariant(p_Wartosc); });
}

void TObiekt::UstawVariantPola(std::int16_t p_NrPola, const Variant& p_Wartosc)
{
    UstawVariantowo(p_NrPola, p_Wartosc);
}

// --- lines -------------------------------------------------------------------------

namespace {

// Splits at CRLF, CR or LF, in any mixture. "a\r\nb\r\n" splits into "a", "b", "" and gives two
// lines; "a\n\n" gives "a" and "", since just one closing empty part is dropped. An empty text
// gives no lines at all.
QStringList Linie(const QString& p_Tekst)
{
    // CRLF must stand first in the alternation; otherwise the CR would match alone and each
    // Windows line break would yield an extra empty line.
    static const QRegularExpression koniecLinii(QStringLiteral("\r\n|\r|\n"));
    QStringList linie = p_Tekst.split(koniecLinii);
    // A closing line break ends the last line; it does not begin another.
    if (!linie.isEmpty() && linie.back().isEmpty())
        linie.removeLast();
    return linie;
}

// The string list declared as field n, or null.
const TKlasaPola* KlasaListyTekstow(const TKlasaTObiekt& p_Klasa, std::int16_t p_NrPola)
{
    // Decided from the declared class, not from an instance, so it also works for a list field
    // that has not been created yet.
    const TKlasaPola* klasa = p_Klasa.TypPolaNr(p_NrPola);
    const bool lista = klasa != nullptr && (klasa->InheritsFrom(&TPoleStrList::KlasaStatyczna()) ||
                                            klasa->InheritsFrom(&TPoleWideStrList::KlasaStatyczna()));
    return lista ? klasa : nullptr;
}

} // namespace

// Lines are counted from 1; a number below 1 or past the last line gives an empty text, not an
// error.
QString TObiekt::Linia(std::int16_t p_NrPola, int p_Linia, bool p_Wide) const
{
    if (p_Linia < 1)
        return {};
    TBlokada blokada(*this);
    // The dynamic_cast of a null field is null, so a missing field drops to the text route below
    // and ends up with no lines.
    if (const auto* lista = dynamic_cast<const TListaWartTekstow*>(IstniejacePole(p_NrPola)))
        return lista->Linia(p_Linia);
    const QStringList linie = Linie(p_Wide ? TekstowoWide(p_NrPola) : Tekstowo(p_NrPola));
    return p_Linia <= linie.size() ? linie[p_Linia - 1] : QString();
}

// Replaces line p_Linia, counted from 1, padding with empty lines when the text is shorter; a
// number below 1 is ignored. Except for string lists, the text is rebuilt with CRLF, so other line
// breaks are normalised and a closing one is lost.
void TObiekt::ZapiszLinie(std::int16_t p_NrPola, int p_Linia, const QString& p_Wartosc, bool p_Wide)
{
    if (p_Linia < 1)
        return;
    TBlokada blokada(*this);
    // The empty lines appended are bounded, so a line number cannot demand
    // unbounded memory.
    const auto sprawdzDopisane = [&](qsizetype p_Jest) {
        if (p_Linia - p_Jest > MaksDopisanychLinii)
            throw KWException(QString::fromUtf8(M::BlednyNrLinii)
                                  .arg(ClassName(), QString::number(p_Linia), Klasa().NazwaPolaNr(p_NrPola)));
    };
    if (const TKlasaPola* klasaListy = KlasaListyTekstow(Klasa(), p_NrPola)) {
        auto& lista = dynamic_cast<TListaWartTekstow&>(PoleKlasy(p_NrPola, *klasaListy));
        sprawdzDopisane(lista.IleWartosci());
        lista.UstawLinie(p_Linia, p_Wartosc, MaksDopisanychLinii, Klasa().NazwaPolaNr(p_NrPola));
        PoZmianiePola(p_NrPola);
        return;
    }
    QStringList linie = Linie(p_Wide ? TekstowoWide(p_NrPola) : Tekstowo(p_NrPola));
    // Checked before the padding loop, so a refused line number costs no memory and leaves the
    // text as it was.
    sprawdzDopisane(linie.size());
    while (linie.size() < p_Linia)
        linie.append(QString());
    linie[p_Linia - 1] = p_Wartosc;
    // Through Tekstowo, so the line is visible and the change reported.
    const QString tekst = linie.join(QStringLiteral("\r\n"));
    if (p_Wide)
        UstawTekstowoWide(p_NrPola, tekst);
    else
        UstawTekstowo(p_NrPola, tekst);
}

QString TObiekt::LiniaPola(std::int16_t p_NrPola, int p_Linia) const
{
    return Linia(p_NrPola, p_Linia, false);
}

void TObiekt::UstawLiniePola(std::int16_t p_NrPola, int p_Linia, const QString& p_Wartosc)
{
    ZapiszLinie(p_NrPola, p_Linia, p_Wartosc, false);
}

QString TObiekt::LiniaPolaWide(std::int16_t p_NrPola, int p_Linia) const
{
    return Linia(p_NrPola, p_Linia, true);
}

void TObiekt::UstawLiniePolaWide(std::int16_t p_NrPola, int p_Linia, const QString& p_Wartosc)
{
    ZapiszLinie(p_NrPola, p_Linia, p_Wartosc, true);
}

// Tries to store the text and reports whether that succeeded; a text the field rejects leaves it
// without a value. An empty text also leaves it without a value but returns true, as clearing is
// not a failure.
bool TObiekt::WpiszLubZeruj(std::int16_t p_NrPola, const QString& p_Wartosc)
{
    // Held across the attempt and the clearing, so no other thread using the lock sees the state
    // between them.
    TBlokada blokada(*this);
    try {
        UstawTekstowo(p_NrPola, p_Wartosc);
        return true;
    } catch (const std::exception&) {
        UstawMaWartosc(p_NrPola, false);
        return false;
    }
}

// Stores true as a value but false as the absence of one, unlike SetBoolean, where false is a
// value of its own. The field must be declared as TPoleBoolean.
void TObiekt::WpiszTrueLubZeruj(std::int16_t p_NrPola, bool p_Wartosc)
{
    KWAssert(Klasa().PoleNrJestTypu(p_NrPola, &TPoleBoolean::KlasaStatyczna()),
             QString::fromUtf8(M::AssertionFailure));
    TBlokada blokada(*this);
    if (p_Wartosc) {
        SetBoolean(p_NrPola, true);
        return;
    }
    UstawMaWartosc(p_NrPola, false);
    PoZmianiePola(p_NrPola);
}

// --- typed ----------------------------------------------------------------------------

QString TObiekt::GetString(std::int16_t p_NrPola) const
{
    return OdczytajWartosc<TPoleString>(p_NrPola);
}

void TObiekt::SetString(std::int16_t p_NrPola, const QString& p_Wartosc)
{
    // For texts, empty means no value; the numeric setters below pass true instead, so a stored 0
    // still counts as a value.
    ZapiszWartosc<TPoleString>(p_NrPola, p_Wartosc, !p_Wartosc.isEmpty());
}

RawByteString TObiekt::GetRawByteString(std::int16_t p_NrPola) const
{
    return OdczytajWartosc<TPoleRawByteString>(p_NrPola);
}

void TObiekt::SetRawByteString(std::int16_t p_NrPola, const RawByteString& p_Wartosc)
{
    ZapiszWartosc<TPoleRawByteString>(p_NrPola, p_Wartosc, !p_Wartosc.isEmpty());
}

QString TObiekt::GetWideString(std::int16_t p_NrPola) const
{
    return OdczytajWartosc<TPoleWideString>(p_NrPola);
}

void TObiekt::SetWideString(std::int16_t p_NrPola, const QString& p_Wartosc)
{
    ZapiszWartosc<TPoleWideString>(p_NrPola, p_Wartosc, !p_Wartosc.isEmpty());
}

bool TObiekt::GetBoolean(std::int16_t p_NrPola) const
{
    // The field holds a byte, and any non-zero byte reads as true.
    return OdczytajWartosc<TPoleBoolean>(p_NrPola) != 0;
}

void TObiekt::SetBoolean(std::int16_t p_NrPola, bool p_Wartosc)
{
    ZapiszWartosc<TPoleBoolean>(p_NrPola, std::uint8_t(p_Wartosc ? 1 : 0), true);
}

void TObiekt::SetBooleanBajt(std::int16_t p_NrPola, std::int64_t p_Wartosc)
{
    // The parameter is 64 bits wide so that the range is tested before any narrowing: 256 is
    // refused here, whereas cut to a byte it would become 0 and pass as false.
    if (p_Wartosc != 0 && p_Wartosc != 1)
        throw KWException(QString::fromUtf8(M::BlednaWartoscBoolean).arg(p_Wartosc));
    SetBoolean(p_NrPola, p_Wartosc == 1);
}

std::uint8_t TObiekt::GetByte(std::int16_t p_NrPola) const
{
    return OdczytajWartosc<TPoleByte>(p_NrPola);
}

void TObiekt::SetByte(std::int16_t p_NrPola, std::uint8_t p_Wartosc)
{
    ZapiszWartosc<TPoleByte>(p_NrPola, p_Wartosc, true);
}

std::int16_t TObiekt::GetSmallint(std::int16_t p_NrPola) const
{
    return OdczytajWartosc<TPoleSmallint>(p_NrPola);
}

void TObiekt::SetSmallint(std::int16_t p_NrPola, std::int16_t p_Wartosc)
{
    ZapiszWartosc<TPoleSmallint>(p_NrPola, p_Wartosc, true);
}

std::uint16_t TObiekt::GetWord(std::int16_t p_NrPola) const
{
    return OdczytajWartosc<TPoleWord>(p_NrPola);
}

void TObiekt::SetWord(std::int16_t p_NrPola, std::uint16_t p_Wartosc)
{
    ZapiszWartosc<TPoleWord>(p_NrPola, p_Wartosc, true);
}

std::int32_t TObiekt::GetInteger(std::int16_t p_NrPola) const
{
    return OdczytajWartosc<TPoleInteger>(p_NrPola);
}

void TObiekt::SetInteger(std::int16_t p_NrPola, std::int32_t p_Wartosc)
{
    ZapiszWartosc<TPoleInteger>(p_NrPola, p_Wartosc, true);
}

std::uint32_t TObiekt::GetCardinal(std::int16_t p_NrPola) const
{
    return OdczytajWartosc<TPoleCardinal>(p_NrPola);
}

void TObiekt::SetCardinal(std::int16_t p_NrPola, std::uint32_t p_Wartosc)
{
    ZapiszWartosc<TPoleCardinal>(p_NrPola, p_Wartosc, true);
}

std::int64_t TObiekt::GetInt64(std::int16_t p_NrPola) const
{
    return OdczytajWartosc<TPoleInt64>(p_NrPola);
}

void TObiekt::SetInt64(std::int16_t p_NrPola, std::int64_t p_Wartosc)
{
    ZapiszWartosc<TPoleInt64>(p_NrPola, p_Wartosc, true);
}

double TObiekt::GetDouble(std::int16_t p_NrPola) const
{
    return OdczytajWartosc<TPoleDouble>(p_NrPola);
}

void TObiekt::SetDouble(std::int16_t p_NrPola, double p_Wartosc)
{
    ZapiszWartosc<TPoleDouble>(p_NrPola, p_Wartosc, true);
}

Currency TObiekt::GetCurrency(std::int16_t p_NrPola) const
{
    return OdczytajWartosc<TPoleCurrency>(p_NrPola);
}

void TObiekt::SetCurrency(std::int16_t p_NrPola, Currency p_Wartosc)
{
    ZapiszWartosc<TPoleCurrency>(p_NrPola, p_Wartosc, true);
}

TDateTime TObiekt::GetDateTime(std::int16_t p_NrPola) const
{
    return OdczytajWartosc<TPoleDateTimeBazowe>(p_NrPola);
}

void TObiekt::SetDateTime(std::int16_t p_NrPola, TDateTime p_Wartosc)
{
    ZapiszWartosc<TPoleDateTimeBazowe>(p_NrPola, p_Wartosc, true);
}

// The lock covers reading the pointer, not the object it points to; the caller must see to it that
// the target stays alive.
TObiektBazowy* TObiekt::GetRef(std::int16_t p_NrPola) const
{
    return OdczytajWartosc<TPoleRefObiektu>(p_NrPola);
}

void TObiekt::SetRef(std::int16_t p_NrPola, TObiektBazowy* p_Wartosc)
{
    TBlokada blokada(*this);
    // Uses the field's UstawWartosc rather than the plain assignment in ZapiszWartosc, so SetRef
    // must not be folded into that helper like the other typed setters.
    PoleTypu<TPoleRefObiektu>(p_NrPola).UstawWartosc(p_Wartosc);
    // A pointer field has a value exactly when it points somewhere.
    UstawMaWartosc(p_NrPola, p_Wartosc != nullptr);
    PoZmianiePola(p_NrPola);
}

TObiektBazowy* TObiekt::GetWsk(std::int16_t p_NrPola) const
{
    return OdczytajWartosc<TPoleWskObiektu>(p_NrPola);
}

void TObiekt::SetWsk(std::int16_t p_NrPola, TObiektBazowy* p_Wartosc)
{
    TBlokada blokada(*this);
    TPoleWskObiektu& pole = PoleTypu<TPoleWskObiektu>(p_NrPola);
    // A field reached as TPoleWskObiektu may really be a TPoleRefObiektu, which has to be set
    // through its own UstawWartosc. Without this test such a field would have its pointer
    // overwritten directly, bypassing what SetRef does.
    if (pole.Jest<TPoleRefObiektu>())
        static_cast<TPoleRefObiektu&>(pole).UstawWartosc(p_Wartosc);
    else
        pole.Wartosc = p_Wartosc;
    // As in SetRef, writing null leaves the field without a value.
    UstawMaWartosc(p_NrPola, p_Wartosc != nullptr);
    PoZmianiePola(p_NrPola);
}

} // namespace kw
