// Queries of TKWForm: the cross-window inheritance query and the host
// services by interface.
#include "KWKontrolki/KWForm.h"

#include "platforma/Wyjatki.h"

#include <algorithm>
#include <cmath>

namespace kw {

QString TKWForm::NazwaKlasy(const QMetaObject* p_Klasa)
{
    if (!p_Klasa)
        return QString();
    const QString nazwa = QString::fromLatin1(p_Klasa->className());
    // "kw::TKWForm" gives "TKWForm"; a name without a namespace is returned whole.
    const int dwukropek = nazwa.lastIndexOf(QLatin1String("::"));
    return dwukropek < 0 ? nazwa : nazwa.mid(dwukropek + 2);
}

bool TKWForm::InheritsFrom(const QWidget* p_Okno, const QString& p_Name)
{
    // Only a library window answers; any other window gives false.
    const auto* form = qobject_cast<const TKWForm*>(p_Okno);
    if (!form)
        return false;
    for (const QMetaObject* klasa = form->metaObject(); klasa; klasa = klasa->superClass()) {
        // The walk starts at the form's own class and goes on past TKWForm to Qt's classes, so
        // "QWidget" matches too. Letter case is ignored.
        if (NazwaKlasy(klasa).compare(p_Name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool TKWForm::InheritsFrom(const QWidget* p_Okno, const QMetaObject* p_Class)
{
    const auto* form = qobject_cast<const TKWForm*>(p_Okno);
    return form && p_Class && form->metaObject()->inherits(p_Class);
}

bool TKWForm::IsKWForm(const QWidget* p_Okno)
{
    return InheritsFrom(p_Okno, QStringLiteral("TKWForm"));
}

// --- host services ----------------------------------------------------------------------

void* TKWForm::QueryInterface(const QUuid& p_IID)
{
    // The cast to the exact interface must precede the conversion to void*: under multiple
    // inheritance the bases can have different addresses, and callers cast the pointer straight
    // back to the interface they asked for.
    if (p_IID == IKWDostep::IID)
        return static_cast<IKWDostep*>(this);
    if (p_IID == IKWDostepBazowy::IID)
        return static_cast<IKWDostepBazowy*>(this);
    return nullptr;
}

QString TKWForm::NazwaKlasyImplementacji() const
{
    return NazwaKlasy(metaObject());
}

bool TKWForm::DajInterfejs(void*& p_Obj, const QUuid& p_IID, const QString& p_Ident)
{
    // The first source that answers wins: the assigned host, then the owner itself, then the
    // owner's host services, and last the registry.
    if (FUchwytDostep && FUchwytDostep->DajInterfejs(p_Obj, p_IID, p_Ident))
        return true;
    if (auto* wlasciciel = dynamic_cast<IKWInterfejs*>(FOwner.data())) {
        if (void* wlasny = wlasciciel->QueryInterface(p_IID)) {
            p_Obj = wlasny;
            return true;
        }
        if (auto* dostep = static_cast<IKWDostep*>(wlasciciel->QueryInterface(IKWDostep::IID)))
            if (dostep->DajInterfejs(p_Obj, p_IID, p_Ident))
                return true;
    }
    TRefInterfejsu<> zRejestru = JadroKlas().DajInterfejs(p_IID);
    if (!zRejestru)
        return false;
    // The window hands out plain pointers, valid while it lives (as those of
    // its host and owner are): it keeps one reference per implementing object
    // till then.
    p_Obj = zRejestru.get();
    // Compared by implementing object, not by interface pointer, since one object can offer
    // several interfaces. Repeated queries for it thus do not lengthen the list.
    const bool trzymany = std::any_of(
        FInterfejsyZRejestru.begin(), FInterfejsyZRejestru.end(),
        [&](const TRefInterfejsu<>& p_Ref) { return p_Ref.Wlasciciel() == zRejestru.Wlasciciel(); });
    if (!trzymany)
        FInterfejsyZRejestru.push_back(std::move(zRejestru));
    return true;
}

bool TKWForm::DajInterfejsGdyBrak(void*& p_Obj, const QUuid& p_IID, const QString& p_Ident)
{
    // A pointer already set is kept without a search, so the caller's variable serves as a cache
    // and must start as null.
    return p_Obj || DajInterfejs(p_Obj, p_IID, p_Ident);
}

void TKWForm::DajInterfejsLubBlad(void*& p_Obj, const QUuid& p_IID, const QString& p_Ident,
                                  const QString& p_MaskaBledu)
{
    if (DajInterfejs(p_Obj, p_IID, p_Ident))
        return;
    throw KWException(TekstBrakuInterfejsu(p_IID, p_MaskaBledu));
}

// This performs the full search, so an interface found in the registry is also kept referenced by
// the form, as if it had been requested.
bool TKWForm::JestInterfejs(const QUuid& p_IID, const QString& p_Ident)
{
    void* obiekt = nullptr;
    return DajInterfejs(obiekt, p_IID, p_Ident);
}

namespace {

IKWDostep* DostepWlasciciela(QObject* p_Wlasciciel)
{
    auto* interfejs = dynamic_cast<IKWInterfejs*>(p_Wlasciciel);
    return interfejs ? static_cast<IKWDostep*>(interfejs->QueryInterface(IKWDostep::IID)) : nullptr;
}

} // namespace

TObiektBazowy* TKWForm::DajKonfigProg()
{
    // An assigned host has the final word here, even when it answers null. This differs from
    // DajInterfejs, which goes on to the owner.
    if (FUchwytDostep)
        return FUchwytDostep->DajKonfigProg();
    IKWDostep* dostep = DostepWlasciciela(FOwner.data());
    return dostep ? dostep->DajKonfigProg() : nullptr;
}

TObiektBazowy* TKWForm::DajKonfigUzyt()
{
    if (FUchwytDostep)
        return FUchwytDostep->DajKonfigUzyt();
    IKWDostep* dostep = DostepWlasciciela(FOwner.data());
    return dostep ? dostep->DajKonfigUzyt() : nullptr;
}

TDateTime TKWForm::DajBiezacyCzas(bool p_BladGdyBrakSerwera)
{
    void* obiekt = nullptr;
    if (DajInterfejs(obiekt, IKWSerwerCzasu::IID))
        return static_cast<IKWSerwerCzasu*>(obiekt)->DajBiezacyCzas();
    // The search is repeated for its exception: with no server, DajInterfejsLubBlad throws.
    // Without the flag the local clock is used.
    if (p_BladGdyBrakSerwera)
        DajInterfejsLubBlad(obiekt, IKWSerwerCzasu::IID);
    return Now();
}

TDateTime TKWForm::DajBiezacaDate(bool p_BladGdyBrakSerwera)
{
    // The whole part of a TDateTime is the day and the fraction is the time, so 45000.75 becomes
    // 45000, midnight of that day.
    return std::trunc(DajBiezacyCzas(p_BladGdyBrakSerwera));
}

// --- the object-model wrapper ----------------------------------------------------------------

TNakladkaObiekt* TKWForm::NakladkaObiekt()
{
    // Created on first need and then reused, so all objects made by KWCreateObject share one
    // parent. It holds a plain pointer to this form as the host.
    if (!FNakladkaObiekt) {
        FNakladkaObiekt = Utworz<TNakladkaObiekt>();
        FNakladkaObiekt->UstawKWDostep(this);
    }
    return FNakladkaObiekt.get();
}

KWPtr<TObiektBazowy> TKWForm::KWCreateObject(const TKlasaObiektu& p_KlasaObiektu)
{
    return p_KlasaObiektu.TworzInstancje(NakladkaObiekt());
}

} // namespace kw
