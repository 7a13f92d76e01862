// TJadroKlas: the process-wide registry of the object model.
//
// It maps class names to classes (readers create only classes registered
// here: the registry is their allow-list), keeps editing functions per class,
// holds the service interfaces parts of the program publish for each other,
// describes classes from their declarations, and gives the canonical format
// settings every stored form uses. Every operation takes the registry's lock;
// any thread may use it.
#pragma once

#include "KWKontrolki/TypyPolBazowe/ObiektTS.h"
#include "KWKontrolki/TypyPolBazowe/OpisKlasy.h"

#include <QStringList>
#include <QUuid>

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace kw {

class TArrayOfConst;
class TKWParamBazowy;

// Edits p_Pole (p_Podglad: show only); answers whether the value was changed.
using TFunEdycji = std::function<bool(TPole* p_Pole, bool p_Podglad, TObiektBazowy* p_ParamEdycji)>;

// A reference-counted service interface, identified by its IID.
class IKWInterfejs
{
public:
    virtual std::int32_t _AddRef() = 0;
    virtual std::int32_t _Release() = 0;
    // The interface p_IID of the implementing object, or null.
    virtual void* QueryInterface(const QUuid& p_IID) = 0;
    // The class name of the implementing object.
    virtual QString NazwaKlasyImplementacji() const { return QStringLiteral("?"); }
    // The IID of the interface this reference is; null when it does not say.
    virtual QUuid GUIDInterfejsu() const { return QUuid(); }

protected:
    ~IKWInterfejs() = default;
};

// A counted reference to an interface handed out by the registry: it holds
// one reference of the implementing object for as long as it lives, so the
// interface outlives a concurrent WyrejestrujInterfejs. Move-only.
template <class I = void> class TRefInterfejsu
{
public:
    TRefInterfejsu() = default;
    // Takes over one reference of p_Wlasciciel, already counted by the caller.
    TRefInterfejsu(I* p_Interfejs, IKWInterfejs* p_Wlasciciel) noexcept
        : FInterfejs(p_Interfejs), FWlasciciel(p_Wlasciciel)
    {}
    template <class J>
    explicit TRefInterfejsu(TRefInterfejsu<J>&& p_Inny) noexcept
        : FInterfejs(static_cast<I*>(p_Inny.FInterfejs)),
          FWlasciciel(std::exchange(p_Inny.FWlasciciel, nullptr))
    {
        p_Inny.FInterfejs = nullptr;
    }
    TRefInterfejsu(TRefInterfejsu&& p_Inny) noexcept
        : FInterfejs(std::exchange(p_Inny.FInterfejs, nullptr)),
          FWlasciciel(std::exchange(p_Inny.FWlasciciel, nullptr))
    {}
    TRefInterfejsu& operator=(TRefInterfejsu&& p_Inny) noexcept
    {
        if (this != &p_Inny) {
            Zwolnij();
            FInterfejs = std::exchange(p_Inny.FInterfejs, nullptr);
            FWlasciciel = std::exchange(p_Inny.FWlasciciel, nullptr);
        }
        return *this;
    }
    TRefInterfejsu(const TRefInterfejsu&) = delete;
    TRefInterfejsu& operator=(const TRefInterfejsu&) = delete;
    ~TRefInterfejsu() { Zwolnij(); }

    I* get() const noexcept { return FInterfejs; }
    // The implementing object whose reference this is.
    IKWInterfejs* Wlasciciel() const noexcept { return FWlasciciel; }
    I* operator->() const noexcept { return FInterfejs; }
    explicit operator bool() const noexcept { return FInterfejs != nullptr; }
    void Zwolnij() noexcept
    {
        if (FWlasciciel != nullptr)
            FWlasciciel->_Release();
        FWlasciciel = nullptr;
        FInterfejs = nullptr;
    }

private:
    template <class> friend class TRefInterfejsu;

    I* FInterfejs = nullptr;
    IKWInterfejs* FWlasciciel = nullptr;
};

// The error text for a missing interface: p_MaskaBledu with the IID (in
// braces, upper case) in the place of its first "%s" (" %s" appended when it
// has none), or the standard message when the mask is empty.
QString TekstBrakuInterfejsu(const QUuid& p_IID, const QString& p_MaskaBledu);

class TJadroKlas : public TObiektTS
{
public:
    KW_KLASA(TJadroKlas, TObiektTS)

    // --- classes --------------------------------------------------------------
    // A name already present keeps its first class.
    void RejestrujKlase(const TKlasa& p_Klasa);
    void RejestrujKlasy(std::initializer_list<const TKlasa*> p_Klasy);
    void WyrejestrujKlase(const TKlasa& p_Klasa);
    void WyrejestrujKlasy(std::initializer_list<const TKlasa*> p_Klasy);
    // Lookup by class name, letter case ignored.
    bool JestKlasaONazwie(QStringView p_Nazwa, const TKlasa** p_Klasa = nullptr) const;
    QStringList DajListeZnanychKlas() const;

    // --- edit functions -----------------------------------------------------------
    // Registers the class too; an empty function removes the entry; an existing
    // one is replaced unless p_TylkoGdyBrak.
    void RejestrujFunEdycji(const TKlasa& p_Klasa, const TFunEdycji& p_Funkcja, bool p_TylkoGdyBrak = false);
    // The function of exactly this class.
    bool JestFunEdycji(const TKlasa& p_Klasa, TFunEdycji& p_Funkcja) const;

    // --- interfaces ---------------------------------------------------------------
    // Adds a non-null interface once, taking a reference.
    void RejestrujInterfejs(IKWInterfejs* p_Interfejs);
    bool WyrejestrujInterfejs(IKWInterfejs* p_Interfejs);
    // The most recently registered interface that supports p_IID, as a
    // counted reference (empty when none does).
    TRefInterfejsu<> DajInterfejs(const QUuid& p_IID) const;
    // Only when p_Obiekt is still empty.
    bool DajInterfejsGdyBrak(const QUuid& p_IID, TRefInterfejsu<>& p_Obiekt) const;
    // Raises KWException with TekstBrakuInterfejsu when none supports p_IID.
    TRefInterfejsu<> DajInterfejsLubBlad(const QUuid& p_IID, const QString& p_MaskaBledu = QString()) const;
    template <class I> TRefInterfejsu<I> DajInterfejs() const
    {
        return TRefInterfejsu<I>(DajInterfejs(I::IID));
    }
    // The class names of the implementing objects, parallel to the list.
    QStringList NazwyObiektowImplementujacych() const;
    // The class name recorded for a registered interface; empty when p_Interfejs
    // is not registered.
    QString NazwaObiektuImplementujacego(const IKWInterfejs* p_Interfejs) const;
    // Releases every interface (at the end of the process).
    void ZwolnijInterfejsy();

    // --- descriptions ---------------------------------------------------------------
    // Built on first request and kept; building registers the class.
    const TOpisKlasy& OpisKlasy(const TKlasaPola& p_Klasa);
    const TKlasaPola* TypPolaKlasy(const TKlasaTObiekt& p_Klasa, std::int16_t p_NrPola) const;
    // The element class a list class declares; null for other classes.
    static const TKlasaObiektu* TypObiektowListy(const TKlasa& p_KlasaListy);
    static QString NazwaPolaNaEkran(QStringView p_NazwaPola);

    // --- format settings --------------------------------------------------------------
    const TFormatSettings& FormatSettings() const;
    const TFormatSettings& DefFormatDatyCSV() const;
    // The canonical settings with "." as the decimal separator.
    void InicjalizujFormatSettingsJSON(TFormatSettings& p_Ustawienia) const;

    // --- links (kept by the objects themselves; here for the model's readers) --------
    static void DodajLinkOd(TObiektBazowy& p_Obiekt, TPole* p_Pole);
    static void ZwolnijLinkOd(TObiektBazowy& p_Obiekt, TPole* p_Pole);
    static void ZwolnijLinki(TObiektBazowy& p_Obiekt);
    // Element p_Nr of the list (a valid position) becomes p_Obiekt; an owning
    // list adopts it without the checks of adding, and frees what it held there.
    static void UstawElemListy(TListaBazowa& p_Lista, std::int32_t p_Nr, TObiektBazowy* p_Obiekt);
    // Empties slot p_Nr and hands its element over (an owning list's element
    // then belongs to the caller).
    static TObiektBazowy* NilujElemListy(TListaBazowa& p_Lista, std::int32_t p_Nr);
    // The reference count of a parameter object or array as stored data gives
    // it (readers only: no object is freed here). A parameter object belongs
    // to its counts from then on.
    static void UstawRefCount(TKWParamBazowy& p_Obiekt, std::int32_t p_Licznik);
    static void UstawRefCount(TArrayOfConst& p_Tablica, std::int32_t p_Licznik);

protected:
    TJadroKlas() = default;

private:
    struct TBezWielkosciLiter
    {
        bool operator()(const QString& p_A, const QString& p_B) const
        {
            return QString::compare(p_A, p_B, Qt::CaseInsensitive) < 0;
        }
    };
    struct TInterfejs
    {
        IKWInterfejs* Interfejs;
        QString NazwaKlasy;
    };

    std::map<QString, const TKlasa*, TBezWielkosciLiter> FListaKlas;
    std::map<QString, TFunEdycji> FListaFunEdycji;
    std::vector<TInterfejs> FInterfejsy;
    std::map<const TKlasaPola*, KWPtr<TOpisKlasy>> FOpisy;
};

// The registry installed by the application, else one made on first use (with
// the model's own classes registered).
TJadroKlas& JadroKlas();
// Installs the application's registry; must come before the first JadroKlas().
void UstawJadroKlas(TJadroKlas* p_Jadro);

// Called for fields whose class has no edit function; none by default.
void UstawGlobalnaFunEdycji(const TFunEdycji& p_Funkcja);
// The function installed by UstawGlobalnaFunEdycji (empty when none).
TFunEdycji GlobalnaFunEdycji();

} // namespace kw
