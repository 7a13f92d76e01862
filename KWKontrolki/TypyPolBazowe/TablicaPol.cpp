// Describing a class: its declarations, ancestors first, become numbered
// fields with a field class each.
#include "KWKontrolki/TypyPolBazowe/TablicaPol.h"
#include "KWKontrolki/TypyPolBazowe/KomunikatyModelu.h"
#include "KWKontrolki/TypyPolBazowe/ListaWartTekstow.h"
#include "KWKontrolki/TypyPolBazowe/Obiekt.h"
#include "KWKontrolki/TypyPolBazowe/PolaCalkowite.h"
#include "KWKontrolki/TypyPolBazowe/PolaDaty.h"
#include "KWKontrolki/TypyPolBazowe/PolaTekstowe.h"
#include "KWKontrolki/TypyPolBazowe/PolaWskaznikowe.h"
#include "KWKontrolki/TypyPolBazowe/PolaZmiennoprzecinkowe.h"
#include "KWKontrolki/TypyPolBazowe/PoleBoolean.h"

#include <algorithm>
#include <vector>

namespace kw {

namespace M = KomunikatyModelu;

namespace {

// Several types share the Float kind, so the declared type name, compared without regard to case,
// picks the field class. A name not listed here, "Double" or "Single" for example, gets
// TPoleDouble.
const TKlasaPola* KlasaZmiennoprzecinkowa(const char* p_NazwaTypu)
{
    const QString typ = QString::fromLatin1(p_NazwaTypu);
    const auto jest = [&typ](const char* p_Nazwa) {
        return typ.compare(QLatin1String(p_Nazwa), Qt::CaseInsensitive) == 0;
    };
    if (jest("TDateTime"))
        return &TPoleDateTime::KlasaStatyczna();
    if (jest("TDate"))
        return &TPoleDate::KlasaStatyczna();
    if (jest("TTime"))
        return &TPoleTime::KlasaStatyczna();
    if (jest("Currency"))
        return &TPoleCurrency::KlasaStatyczna();
    return &TPoleDouble::KlasaStatyczna();
}

} // namespace

// Maps the kind of a declaration to the one static field class that serves it. p_Klasa plays no
// part in the choice; it only supplies the class name for the error.
const TKlasaPola* KlasaPolaDeklaracji(const TDeklaracjaPola& p_Deklaracja, const TKlasa& p_Klasa)
{
    switch (p_Deklaracja.Typ) {
    case TTypWlasciwosci::Byte:
        return &TPoleByte::KlasaStatyczna();
    case TTypWlasciwosci::Smallint:
        return &TPoleSmallint::KlasaStatyczna();
    case TTypWlasciwosci::Word:
        return &TPoleWord::KlasaStatyczna();
    case TTypWlasciwosci::Integer:
        return &TPoleInteger::KlasaStatyczna();
    case TTypWlasciwosci::Cardinal:
        return &TPoleCardinal::KlasaStatyczna();
    case TTypWlasciwosci::Boolean:
        return &TPoleBoolean::KlasaStatyczna();
    case TTypWlasciwosci::Float:
        return KlasaZmiennoprzecinkowa(p_Deklaracja.NazwaTypu);
    case TTypWlasciwosci::StrList:
        return &TPoleStrList::KlasaStatyczna();
    case TTypWlasciwosci::WideStrList:
        return &TPoleWideStrList::KlasaStatyczna();
    case TTypWlasciwosci::RefObiektu:
        return &TPoleRefObiektu::KlasaStatyczna();
    case TTypWlasciwosci::WskObiektu:
        return &TPoleWskObiektu::KlasaStatyczna();
    case TTypWlasciwosci::KlasaPola:
        // This kind carries its field class in the declaration itself, so that class is returned
        // instead of a fixed one.
        return &p_Deklaracja.Klasa();
    case TTypWlasciwosci::RawByteString:
        return &TPoleRawByteString::KlasaStatyczna();
    case TTypWlasciwosci::WideString:
        return &TPoleWideString::KlasaStatyczna();
    case TTypWlasciwosci::Int64:
        return &TPoleInt64::KlasaStatyczna();
    case TTypWlasciwosci::UnicodeString:
        return &TPoleString::KlasaStatyczna();
    default:
        throw KWException(QString::fromUtf8(M::NieznanyTypPola)
                              .arg(p_Klasa.ClassName(), QString::fromLatin1(p_Deklaracja.NazwaTypu)));
    }
}

// Collects the chain from p_Klasa up to its root, then walks it backwards so that inherited fields
// come first. If an ancestor declares two properties, they are numbers 0 and 1 in the descendant
// too, and its own first one is 2.
std::vector<TOpisPola> OpiszDeklaracje(const TKlasaPola& p_Klasa)
{
    std::vector<const TKlasaPola*> rodowod;
    // The cast is unchecked: each class up the ClassParent chain must be a TKlasaPola.
    for (const TKlasa* klasa = &p_Klasa; klasa != nullptr; klasa = klasa->ClassParent())
        rodowod.push_back(static_cast<const TKlasaPola*>(klasa));
    std::vector<TOpisPola> pola;
    for (auto klasa = rodowod.rbegin(); klasa != rodowod.rend(); ++klasa) {
        for (const TDeklaracjaPola& deklaracja : (*klasa)->WlasneWlasciwosci()) {
            const QString nazwa = QString::fromLatin1(deklaracja.Nazwa);
            try {
                // The field gets the address of the declaration, so the declarations must outlive
                // the table.
                pola.push_back({nazwa, KlasaPolaDeklaracji(deklaracja, p_Klasa), &deklaracja});
            } catch (Exception& e) {
                // The message is changed in the caught object and a bare throw passes it on, so
                // callers still see the original exception type.
                e.SetMessage(
                    QString::fromUtf8(M::BladOpisuKlasy).arg(p_Klasa.ClassName(), nazwa, e.Message()));
                throw;
            }
        }
    }
    return pola;
}

// Builds the table on first use and afterwards returns it without locking. The acquire load pairs
// with the release store below, so a thread that sees the pointer also sees the finished table.
const TTablicaPol& TKlasaTObiekt::TablicaPol() const
{
    if (const TTablicaPol* opisana = FOpisana.load(std::memory_order_acquire))
        return *opisana;
    // Threads arriving together wait for one builder. If describing the class raises, the once
    // flag stays unset and FTablica untouched, so the next call tries again.
    std::call_once(FOpisano, [this] {
        auto tablica = std::make_unique<TTablicaPol>();
        tablica->Pola = OpiszDeklaracje(*this);
        // Names are keyed in upper case, so a lookup must convert its text the same way. A number
        // is a field's index in Pola, held in 16 bits, which leaves room for 0 to 32767.
        for (std::size_t n = 0; n < tablica->Pola.size(); ++n)
            tablica->Numery.insert(tablica->Pola[n].Nazwa.toUpper(), std::int16_t(n));
        FTablica = std::move(tablica);
        // Published last, once FTablica owns the table.
        FOpisana.store(FTablica.get(), std::memory_order_release);
    });
    return *FTablica;
}

} // namespace kw
