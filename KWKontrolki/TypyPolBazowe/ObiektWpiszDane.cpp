// Writing an object's data from two open argument lists: field selectors and
// values, pair by pair.
#include "KWKontrolki/TypyPolBazowe/Blokada.h"
#include "KWKontrolki/TypyPolBazowe/KomunikatyModelu.h"
#include "KWKontrolki/TypyPolBazowe/Obiekt.h"
#include "KWKontrolki/TypyPolBazowe/PolaWskaznikowe.h"
#include "KWKontrolki/TypyPolBazowe/WyborPol.h"
#include "platforma/KodowanieZnakow.h"

#include <limits>

namespace kw {

namespace M = KomunikatyModelu;

namespace {

// Where one value goes: a field of Obiekt, or Obiekt itself when NrPola is negative. It only
// points at the object and does not own it.
struct TCel
{
    TObiektBazowy* Obiekt;
    std::int16_t NrPola;
};

// Resolves a selector to its target. A number names a field of p_Obiekt itself, while a text is a
// path that may lead into a nested object.
TCel CelWg(TObiekt& p_Obiekt, const TVarRec& p_Selektor)
{
    static const QString nazwa = QStringLiteral("DajObiektIPoleWg");
    switch (p_Selektor.VType()) {
    case vtInteger: {
        // Field numbers are 16-bit: a wider one names no field, it must not wrap.
        const std::int32_t nr = p_Selektor.VInteger();
        // The check precedes the cast below: cut down to 16 bits, 65537 would become 1 and the
        // value would land in field 1.
        if (nr < 0 || nr > std::numeric_limits<std::int16_t>::max())
            throw KWException(
                QString::fromUtf8(M::BlednyNrPola)
                    .arg(p_Obiekt.ClassName(), QString::number(nr), p_Obiekt.DajSciezkeDoSiebie()));
        return {&p_Obiekt, std::int16_t(nr)};
    }
    case vtString:
    case vtAnsiString:
    case vtUnicodeString: {
        const QString sciezka = p_Selektor.JakoTekst();
        std::int16_t nr = -1;
        // The last argument lets the walk make missing fields, so a value can be written into a
        // nested object that does not exist yet.
        TObiektBazowy* obiekt = p_Obiekt.ObiektIPole(sciezka, nr, true);
        if (obiekt == nullptr)
            throw KWException(QString::fromUtf8(M::BlednePodpole).arg(nazwa, sciezka));
        return {obiekt, nr};
    }
    default:
        throw KWException(QString::fromUtf8(M::BlednyTypIndeksu).arg(nazwa));
    }
}

// Keeps the kind of text it was given: 8-bit strings stay AnsiString, vtWideString becomes OleStr,
// and only vtPChar is decoded to Unicode here. vtPointer and vtObject do not arrive, as
// WpiszWartosc handles them first.
Variant JakoVariant(const TVarRec& p_Wartosc)
{
    switch (p_Wartosc.VType()) {
    case vtInteger:
        return Variant(int(p_Wartosc.VInteger()));
    case vtBoolean:
        return Variant(p_Wartosc.VBoolean());
    case vtExtended:
        return Variant(double(p_Wartosc.VExtended()));
    case vtInt64:
        return Variant(static_cast<long long>(p_Wartosc.VInt64()));
    case vtVariant:
        return p_Wartosc.VVariant();
    case vtChar:
        return Variant::AnsiString(QByteArray(1, char(p_Wartosc.VChar())));
    case vtString:
    case vtAnsiString:
        return Variant::AnsiString(p_Wartosc.VBajty());
    case vtPChar:
        return Variant(PolskiAnsiNaUnicode(p_Wartosc.VBajty()));
    case vtWideString:
        return Variant::OleStr(p_Wartosc.VTekst());
    case vtWideChar:
    case vtPWideChar:
    case vtUnicodeString:
        return Variant(p_Wartosc.JakoTekst());
    default:
        throw KWException(QString::fromUtf8(M::BlednyTypWartosci)
                              .arg(QStringLiteral("WD"), QString::number(p_Wartosc.VType())));
    }
}

// Used for error texts. Only a TObiekt can name a field by its number, so other targets, and whole
// objects, are named by their class.
QString NazwaPola(const TCel& p_Cel)
{
    if (p_Cel.NrPola >= 0 && p_Cel.Obiekt->Jest<TObiekt>())
        return static_cast<const TObiekt*>(p_Cel.Obiekt)->Klasa().NazwaPolaNr(p_Cel.NrPola);
    return p_Cel.Obiekt->ClassName();
}

// Objects are passed as their TPole.
void WpiszObiekt(const TCel& p_Cel, const TPole* p_Wartosc)
{
    const auto blad = [&](const QString& p_Typ) {
        return KWException(QString::fromUtf8(M::InicjalizacjaWartoscTypu)
                               .arg(p_Cel.Obiekt->ClassName(), p_Typ, NazwaPola(p_Cel)));
    };
    // Checked before PoleWgNumeru, so a refused argument does not cause the target field to be
    // created.
    if (p_Wartosc == nullptr || !p_Wartosc->JestObiektem())
        throw blad(p_Wartosc == nullptr ? QStringLiteral("nil") : p_Wartosc->ClassName());
    auto* obiekt = const_cast<TObiektBazowy*>(static_cast<const TObiektBazowy*>(p_Wartosc));
    TPole* pole = p_Cel.NrPola < 0 ? p_Cel.Obiekt : p_Cel.Obiekt->PoleWgNumeru(p_Cel.NrPola, true);
    if (pole == nullptr)
        throw blad(obiekt->ClassName());
    // Reference and pointer fields come first because they take the object itself; the other
    // branches copy its data. A TObiekt target goes through PrzepiszDane. For other targets
    // KopiujDane serves when one class descends from the other, and KopiujDanePrzodkow when the
    // two are unrelated.
    if (pole->Jest<TPoleRefObiektu>())
        static_cast<TPoleRefObiektu*>(pole)->UstawWartosc(obiekt);
    else if (pole->Jest<TPoleWskObiektu>())
        static_cast<TPoleWskObiektu*>(pole)->Wartosc = obiekt;
    else if (!pole->JestObiektem())
        throw blad(obiekt->ClassName());
    else if (p_Cel.Obiekt->Jest<TObiekt>())
        static_cast<TObiekt*>(p_Cel.Obiekt)
            ->PrzepiszDane(obiekt, Argumenty({-1}), Argumenty({int(p_Cel.NrPola)}),
                           TTrybKopiowaniaPol::tkpZawsze);
    else if (pole->InheritsFrom(obiekt->Klasa()) || obiekt->InheritsFrom(pole->Klasa()))
        pole->KopiujDane(obiekt, nullptr);
    else
        static_cast<TObiektBazowy*>(pole)->KopiujDanePrzodkow(obiekt, nullptr);
    // Only the reference and pointer branches get here with a field that is no object. They set
    // the field directly, so its value mark has to be set on the owner.
    if (p_Cel.NrPola >= 0 && !pole->JestObiektem())
        p_Cel.Obiekt->UstawMaWartosc(p_Cel.NrPola, true);
}

// Sends a value one of three ways: a nil pointer takes the field's value away, an object goes to
// WpiszObiekt, and anything else is turned into a Variant.
void WpiszWartosc(const TCel& p_Cel, const TVarRec& p_Wartosc)
{
    switch (p_Wartosc.VType()) {
    case vtPointer:
        // An untyped pointer says nothing about its data, so only nil is accepted.
        if (p_Wartosc.VWskaznik() != nullptr)
            throw KWException(QString::fromUtf8(M::InicjalizacjaZrodloTypu)
                                  .arg(p_Cel.Obiekt->ClassName(), QStringLiteral("Pointer")));
        p_Cel.Obiekt->UstawMaWartosc(p_Cel.NrPola, false);
        return;
    case vtObject:
        WpiszObiekt(p_Cel, PoleZArgumentu(p_Wartosc, p_Cel.Obiekt->ClassName()));
        return;
    default:
        break;
    }
    const Variant wartosc = JakoVariant(p_Wartosc);
    if (p_Cel.NrPola < 0)
        p_Cel.Obiekt->UstawJakoVariant(wartosc);
    else
        p_Cel.Obiekt->UstawVariantPola(p_Cel.NrPola, wartosc);
}

} // namespace

// Writes the pairs in order under one lock. The sizes are compared before anything is written.
// Each selector is resolved just before its own value is written, so a path may pass through a
// pointer set by an earlier pair, and of two pairs for the same plain field the later one wins.
TObiekt& TObiekt::WpiszDane(TArgumenty p_KtorePola, TArgumenty p_JakieWartosci)
{
    KWAssert(p_KtorePola.size() == p_JakieWartosci.size(), QString::fromUtf8(M::AssertionFailure));
    TBlokada blokada(*this);
    // A failing pair leaves the pairs before it written.
    for (std::size_t i = 0; i < p_KtorePola.size(); ++i)
        WpiszWartosc(CelWg(*this, p_KtorePola[i]), p_JakieWartosci[i]);
    return *this;
}

// Holds the lock over both clearing and writing, so other threads that take it do not meet the
// emptied object; WpiszDane locks again, which needs a re-entrant lock. The clearing comes first:
// if a pair then fails, the former data is already gone.
TObiekt& TObiekt::Inicjuj(TArgumenty p_KtorePola, TArgumenty p_JakieWartosci)
{
    TBlokada blokada(*this);
    ZerujDane();
    return WpiszDane(p_KtorePola, p_JakieWartosci);
}

} // namespace kw
