#include "KWKontrolki/TypyPolBazowe/JadroKlas.h"

#include "KWKontrolki/TypyOpcjeInternetowe.h"
#include "KWKontrolki/TypyPolBazowe.h"
#include "KWKontrolki/TypyPolBazowe/KomunikatyModelu.h"
#include "KWKontrolki/TypyPolBazowe/NazwaPolaNaEkran.h"
#include "KWKontrolki/TypyPolBazowe/UstawieniaJadra.h"

#include <QMutex>

#include <algorithm>
#include <atomic>

namespace kw {

namespace M = KomunikatyModelu;

KW_KLASA_IMPL(TJadroKlas, "TypyPolBazowe")

namespace {

// The release store in UstawJadroKlas pairs with the acquire load in JadroKlas(), so a thread that
// sees the pointer also sees the registry completely built.
std::atomic<TJadroKlas*> ZainstalowaneJadro{nullptr};
std::atomic<bool> JadroUtworzone{false};

// Guards the global edit function separately from the registry's lock. It is not recursive, so it
// must not be held while an edit function runs.
QMutex FunkcjaGlobalnaBlokada;
TFunEdycji& FunkcjaGlobalna()
{
    static TFunEdycji funkcja;
    return funkcja;
}

void RejestrujKlasyBiblioteki(TJadroKlas& p_Jadro)
{
    p_Jadro.RejestrujKlasy({&TPole::KlasaStatyczna(),
                            &TPoleString::KlasaStatyczna(),
                            &TPoleRawByteString::KlasaStatyczna(),
                            &TPoleWideString::KlasaStatyczna(),
                            &TPoleBoolean::KlasaStatyczna(),
                            &TPoleNumeryczne::KlasaStatyczna(),
                            &TPoleCalkowitoliczbowe::KlasaStatyczna(),
                            &TPoleByte::KlasaStatyczna(),
                            &TPoleSmallint::KlasaStatyczna(),
                            &TPoleWord::KlasaStatyczna(),
                            &TPoleInteger::KlasaStatyczna(),
                            &TPoleCardinal::KlasaStatyczna(),
                            &TPoleInt64::KlasaStatyczna(),
                            &TPoleZmiennoprzecinkowe::KlasaStatyczna(),
                            &TPoleDouble::KlasaStatyczna(),
                            &TPoleCurrency::KlasaStatyczna(),
                            &TPoleDateTimeBazowe::KlasaStatyczna(),
                            &TPoleDate::KlasaStatyczna(),
                            &TPoleTime::KlasaStatyczna(),
                            &TPoleDateTime::KlasaStatyczna(),
                            &TPoleWskObiektu::KlasaStatyczna(),
                            &TPoleRefObiektu::KlasaStatyczna(),
                            &TObiektBazowy::KlasaStatyczna(),
                            &TObiekt::KlasaStatyczna(),
                            &TObiektTS::KlasaStatyczna(),
                            &TObiektITS::KlasaStatyczna(),
                            &TListaBazowa::KlasaStatyczna(),
                            &TListaZObiektami::KlasaStatyczna(),
                            &TListaObiektow::KlasaStatyczna(),
                            &TListaWskObiektow::KlasaStatyczna(),
                            &TListaWlasciwosci::KlasaStatyczna(),
                            &TOpisKlasy::KlasaStatyczna(),
                            &TWlasciwosc::KlasaStatyczna(),
                            &TOpcjeInternetowe::KlasaStatyczna(),
                            &TOpcjeProxy::KlasaStatyczna(),
                            &TOpcjePolaczBezp::KlasaStatyczna(),
                            &TArrayOfConst::KlasaStatyczna(),
                            &TKWParamBazowy::KlasaStatyczna(),
                            &TKWParam::KlasaStatyczna()});
}

} // namespace

TJadroKlas& JadroKlas()
{
    if (TJadroKlas* jadro = ZainstalowaneJadro.load(std::memory_order_acquire))
        return *jadro;
    // Made once and never freed: static destructors must not release the
    // registered interfaces after their owners are gone.
    static TJadroKlas* const wlasne = [] {
        // Raised before the registry is built, so an installation attempted during the build
        // already fails the assertion in UstawJadroKlas.
        JadroUtworzone = true;
        TJadroKlas* jadro = Utworz<TJadroKlas>().release();
        RejestrujKlasyBiblioteki(*jadro);
        return jadro;
    }();
    return *wlasne;
}

void UstawJadroKlas(TJadroKlas* p_Jadro)
{
    KWAssert(!JadroUtworzone.load(), QString::fromUtf8(M::AssertionFailure));
    ZainstalowaneJadro.store(p_Jadro, std::memory_order_release);
}

void UstawGlobalnaFunEdycji(const TFunEdycji& p_Funkcja)
{
    QMutexLocker blokada(&FunkcjaGlobalnaBlokada);
    FunkcjaGlobalna() = p_Funkcja;
}

TFunEdycji GlobalnaFunEdycji()
{
    QMutexLocker blokada(&FunkcjaGlobalnaBlokada);
    return FunkcjaGlobalna();
}

// --- classes ---------------------------------------------------------------------

void TJadroKlas::RejestrujKlase(const TKlasa& p_Klasa)
{
    TBlokada blokada(*this);
    // emplace leaves an existing entry alone, and the map ignores letter case: after "TPoleDate",
    // a class named "tpoledate" would not be added. The map keeps a bare pointer, which relies on
    // metaclasses living as long as the process.
    FListaKlas.emplace(p_Klasa.ClassName(), &p_Klasa);
}

void TJadroKlas::RejestrujKlasy(std::initializer_list<const TKlasa*> p_Klasy)
{
    TBlokada blokada(*this);
    for (const TKlasa* klasa : p_Klasy)
        RejestrujKlase(*klasa);
}

void TJadroKlas::WyrejestrujKlase(const TKlasa& p_Klasa)
{
    TBlokada blokada(*this);
    // Removes the entry by name, not by metaclass address. An edit function or description kept
    // for the class stays in its own table.
    FListaKlas.erase(p_Klasa.ClassName());
}

void TJadroKlas::WyrejestrujKlasy(std::initializer_list<const TKlasa*> p_Klasy)
{
    TBlokada blokada(*this);
    for (const TKlasa* klasa : p_Klasy)
        WyrejestrujKlase(*klasa);
}

bool TJadroKlas::JestKlasaONazwie(QStringView p_Nazwa, const TKlasa** p_Klasa) const
{
    TBlokada blokada(*this);
    const auto it = FListaKlas.find(p_Nazwa.toString());
    if (it == FListaKlas.end())
        return false;
    // A null p_Klasa asks only whether the name is known. When the name is not found, the caller's
    // pointer is left unchanged.
    if (p_Klasa != nullptr)
        *p_Klasa = it->second;
    return true;
}

QStringList TJadroKlas::DajListeZnanychKlas() const
{
    TBlokada blokada(*this);
    QStringList nazwy;
    for (const auto& [nazwa, klasa] : FListaKlas)
        nazwy.append(nazwa);
    return nazwy;
}

// --- edit functions --------------------------------------------------------------

void TJadroKlas::RejestrujFunEdycji(const TKlasa& p_Klasa, const TFunEdycji& p_Funkcja, bool p_TylkoGdyBrak)
{
    TBlokada blokada(*this);
    RejestrujKlase(p_Klasa);
    // This map compares keys case-sensitively, unlike the class map, so names are upper-cased here
    // and in JestFunEdycji; both must build the key the same way. An empty function erases the
    // entry even with p_TylkoGdyBrak set, while a non-empty one then leaves an existing entry as
    // it is.
    const QString klucz = p_Klasa.ClassName().toUpper();
    if (!p_Funkcja)
        FListaFunEdycji.erase(klucz);
    else if (!p_TylkoGdyBrak || !FListaFunEdycji.contains(klucz))
        FListaFunEdycji[klucz] = p_Funkcja;
}

bool TJadroKlas::JestFunEdycji(const TKlasa& p_Klasa, TFunEdycji& p_Funkcja) const
{
    TBlokada blokada(*this);
    const auto it = FListaFunEdycji.find(p_Klasa.ClassName().toUpper());
    if (it == FListaFunEdycji.end())
        return false;
    // Hands out a copy, so the caller can run the function after the lock is released, even if the
    // entry is replaced meanwhile.
    p_Funkcja = it->second;
    return true;
}

// --- interfaces -------------------------------------------------------------------

void TJadroKlas::RejestrujInterfejs(IKWInterfejs* p_Interfejs)
{
    if (p_Interfejs == nullptr)
        return;
    TBlokada blokada(*this);
    const bool jest =
        std::any_of(FInterfejsy.begin(), FInterfejsy.end(),
                    [p_Interfejs](const TInterfejs& p_I) { return p_I.Interfejs == p_Interfejs; });
    if (jest)
        return;
    p_Interfejs->_AddRef();
    // The class name is stored at registration, so listing the names later needs no call into the
    // implementing objects.
    FInterfejsy.push_back({p_Interfejs, p_Interfejs->NazwaKlasyImplementacji()});
}

bool TJadroKlas::WyrejestrujInterfejs(IKWInterfejs* p_Interfejs)
{
    TBlokada blokada(*this);
    const auto it =
        std::find_if(FInterfejsy.begin(), FInterfejsy.end(),
                     [p_Interfejs](const TInterfejs& p_I) { return p_I.Interfejs == p_Interfejs; });
    if (it == FInterfejsy.end())
        return false;
    // The entry goes before the reference is given up, because _Release may destroy the object and
    // the list must not still point to it. Null is never stored, so passing it answers false.
    FInterfejsy.erase(it);
    p_Interfejs->_Release();
    return true;
}

TRefInterfejsu<> TJadroKlas::DajInterfejs(const QUuid& p_IID) const
{
    TBlokada blokada(*this);
    for (auto it = FInterfejsy.rbegin(); it != FInterfejsy.rend(); ++it)
        if (void* obiekt = it->Interfejs->QueryInterface(p_IID)) {
            // Counted under the lock, so unregistering cannot free it meanwhile.
            it->Interfejs->_AddRef();
            return TRefInterfejsu<>(obiekt, it->Interfejs);
        }
    return {};
}

bool TJadroKlas::DajInterfejsGdyBrak(const QUuid& p_IID, TRefInterfejsu<>& p_Obiekt) const
{
    if (!p_Obiekt)
        p_Obiekt = DajInterfejs(p_IID);
    return bool(p_Obiekt);
}

TRefInterfejsu<> TJadroKlas::DajInterfejsLubBlad(const QUuid& p_IID, const QString& p_MaskaBledu) const
{
    TRefInterfejsu<> interfejs = DajInterfejs(p_IID);
    if (!interfejs)
        throw KWException(TekstBrakuInterfejsu(p_IID, p_MaskaBledu));
    return interfejs;
}

QString TekstBrakuInterfejsu(const QUuid& p_IID, const QString& p_MaskaBledu)
{
    const QString guid = p_IID.toString(QUuid::WithBraces).toUpper();
    if (p_MaskaBledu.isEmpty())
        return QString::fromUtf8(M::BrakInterfejsu).arg(guid);
    QString maska = p_MaskaBledu;
    if (!maska.contains(QLatin1String("%s")))
        maska += QLatin1String(" %s");
    // Only the first "%s" is the GUID's place, as in the format routine.
    const qsizetype miejsce = maska.indexOf(QLatin1String("%s"));
    return maska.left(miejsce) + guid + maska.mid(miejsce + 2);
}

QStringList TJadroKlas::NazwyObiektowImplementujacych() const
{
    TBlokada blokada(*this);
    QStringList nazwy;
    for (const TInterfejs& interfejs : FInterfejsy)
        nazwy.append(interfejs.NazwaKlasy);
    return nazwy;
}

QString TJadroKlas::NazwaObiektuImplementujacego(const IKWInterfejs* p_Interfejs) const
{
    TBlokada blokada(*this);
    for (const TInterfejs& interfejs : FInterfejsy)
        if (interfejs.Interfejs == p_Interfejs)
            return interfejs.NazwaKlasy;
    return QString();
}

void TJadroKlas::ZwolnijInterfejsy()
{
    TBlokada blokada(*this);
    // Releases in reverse order of registration. Each entry is removed before its _Release, and
    // the list is read afresh on every pass, so a release that itself changes the list does not
    // leave a stale iterator.
    while (!FInterfejsy.empty()) {
        IKWInterfejs* interfejs = FInterfejsy.back().Interfejs;
        FInterfejsy.pop_back();
        interfejs->_Release();
    }
}

// --- descriptions -----------------------------------------------------------------

const TOpisKlasy& TJadroKlas::OpisKlasy(const TKlasaPola& p_Klasa)
{
    TBlokada blokada(*this);
    auto it = FOpisy.find(&p_Klasa);
    if (it == FOpisy.end()) {
        // Describing comes first: if it throws, the class is neither registered nor cached, and
        // the next request tries again.
        KWPtr<TOpisKlasy> opis = TOpisKlasy::Opisz(p_Klasa);
        RejestrujKlase(p_Klasa);
        it = FOpisy.emplace(&p_Klasa, std::move(opis)).first;
    }
    // The reference stays usable after the lock is released, since map insertions do not move
    // existing entries and the description is owned by the map.
    return *it->second;
}

const TKlasaPola* TJadroKlas::TypPolaKlasy(const TKlasaTObiekt& p_Klasa, std::int16_t p_NrPola) const
{
    return p_Klasa.TypPolaNr(p_NrPola);
}

const TKlasaObiektu* TJadroKlas::TypObiektowListy(const TKlasa& p_KlasaListy)
{
    const auto* lista = dynamic_cast<const TKlasaListy*>(&p_KlasaListy);
    return lista != nullptr ? lista->KlasaObiektowListy() : nullptr;
}

QString TJadroKlas::NazwaPolaNaEkran(QStringView p_NazwaPola)
{
    return kw::NazwaPolaNaEkran(p_NazwaPola);
}

// --- format settings ----------------------------------------------------------------

const TFormatSettings& TJadroKlas::FormatSettings() const
{
    return UstawieniaJadra();
}

const TFormatSettings& TJadroKlas::DefFormatDatyCSV() const
{
    return UstawieniaJadra();
}

void TJadroKlas::InicjalizujFormatSettingsJSON(TFormatSettings& p_Ustawienia) const
{
    // Changes the caller's copy; the shared settings keep their own decimal separator.
    p_Ustawienia = UstawieniaJadra();
    p_Ustawienia.DecimalSeparator = QLatin1Char('.');
}

// --- links ------------------------------------------------------------------------------

void TJadroKlas::DodajLinkOd(TObiektBazowy& p_Obiekt, TPole* p_Pole)
{
    // Locks the object whose link list changes, so work on objects with different locks does not
    // wait for the registry.
    TBlokada blokada(p_Obiekt);
    p_Obiekt.DodajLink(p_Pole);
}

void TJadroKlas::ZwolnijLinkOd(TObiektBazowy& p_Obiekt, TPole* p_Pole)
{
    TBlokada blokada(p_Obiekt);
    p_Obiekt.UsunLink(p_Pole);
}

void TJadroKlas::ZwolnijLinki(TObiektBazowy& p_Obiekt)
{
    TBlokada blokada(p_Obiekt);
    p_Obiekt.ZwolnijReferencje();
}

void TJadroKlas::UstawElemListy(TListaBazowa& p_Lista, std::int32_t p_Nr, TObiektBazowy* p_Obiekt)
{
    p_Lista.UstawElement(p_Nr, p_Obiekt);
}

TObiektBazowy* TJadroKlas::NilujElemListy(TListaBazowa& p_Lista, std::int32_t p_Nr)
{
    return p_Lista.NilujElement(p_Nr);
}

void TJadroKlas::UstawRefCount(TKWParamBazowy& p_Obiekt, std::int32_t p_Licznik)
{
    p_Obiekt.FRefCount.store(p_Licznik);
    p_Obiekt.FNalezyDoLicznikow.store(true);
}

void TJadroKlas::UstawRefCount(TArrayOfConst& p_Tablica, std::int32_t p_Licznik)
{
    p_Tablica.FRefCount.store(p_Licznik);
}

} // namespace kw
