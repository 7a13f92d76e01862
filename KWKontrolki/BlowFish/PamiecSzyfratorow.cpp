// The process-wide instances of the cipher, one per key, for the file
// container's password routines.
#include "KWKontrolki/BlowFish.h"

#include "KWFunkcje/Srodowisko.h"
#include "platforma/KodowanieZnakow.h"
#include "platforma/Wyjatki.h"

#include <QMutex>
#include <QMutexLocker>
#include <QThread>

#include <map>
#include <memory>
#include <vector>

namespace kw {

// Counts an operation on an instance for as long as it runs.
class TOperacjaSzyfratora
{
public:
    explicit TOperacjaSzyfratora(std::shared_ptr<const TSzyfrator> p_Szyfrator)
        : FSzyfrator(std::move(p_Szyfrator))
    {
        ++FSzyfrator->FTrwaSzyfrowanie;
    }
    ~TOperacjaSzyfratora() { --FSzyfrator->FTrwaSzyfrowanie; }
    TOperacjaSzyfratora(const TOperacjaSzyfratora&) = delete;
    TOperacjaSzyfratora& operator=(const TOperacjaSzyfratora&) = delete;

    const TSzyfrator& operator*() const { return *FSzyfrator; }

private:
    std::shared_ptr<const TSzyfrator> FSzyfrator;
};

namespace {

// The password's bytes count up to this many, as the stored files have it.
constexpr qsizetype MaksDlugoscHasla = 255;
constexpr unsigned long KrokCzekania = 100; // ms

struct TPamiec
{
    QMutex Blokada;
    std::map<QByteArray, std::shared_ptr<const TSzyfrator>> Szyfratory;
};

TPamiec& Pamiec()
{
    static TPamiec pamiec;
    return pamiec;
}

// The key of a password: an empty one stands for the deployment's key.
QByteArray KluczHasla(const QByteArray& p_Haslo)
{
    if (!p_Haslo.isEmpty())
        return p_Haslo.left(MaksDlugoscHasla);
    QString klucz;
    if (!GetParameter(QStringLiteral("KluczSzyfrowania"), klucz) || klucz.isEmpty())
        throw KWException(QStringLiteral(
            "Brak klucza szyfrowania: hasło jest puste, a parametr KluczSzyfrowania nie został podany."));
    return PolskiAnsi(klucz).left(MaksDlugoscHasla);
}

std::shared_ptr<const TSzyfrator> SzyfratorHasla(const QByteArray& p_Haslo)
{
    const QByteArray klucz = KluczHasla(p_Haslo);
    TPamiec& pamiec = Pamiec();
    QMutexLocker blokada(&pamiec.Blokada);
    auto it = pamiec.Szyfratory.find(klucz);
    if (it == pamiec.Szyfratory.end())
        it = pamiec.Szyfratory.emplace(klucz, std::make_shared<const TSzyfrator>(klucz)).first;
    return it->second;
}

} // namespace

void SzyfrujHaslem(TMemoryStream& p_Strumien, const QByteArray& p_Haslo)
{
    const TOperacjaSzyfratora szyfrator(SzyfratorHasla(p_Haslo));
    (*szyfrator).SzyfrujStrumien(p_Strumien);
}

void OdszyfrujHaslem(TMemoryStream& p_Strumien, const QByteArray& p_Haslo)
{
    const TOperacjaSzyfratora szyfrator(SzyfratorHasla(p_Haslo));
    (*szyfrator).OdszyfrujStrumien(p_Strumien);
}

void ZwolnijSzyfratory()
{
    std::vector<std::weak_ptr<const TSzyfrator>> zwalniane;
    {
        TPamiec& pamiec = Pamiec();
        QMutexLocker blokada(&pamiec.Blokada);
        for (const auto& [klucz, szyfrator] : pamiec.Szyfratory)
            zwalniane.push_back(szyfrator);
        pamiec.Szyfratory.clear();
    }
    // An instance still in use lives on in its operation; wait for it to end.
    for (const auto& slaby : zwalniane)
        while (const auto szyfrator = slaby.lock()) {
            if (szyfrator->TrwaSzyfrowanie() == 0)
                break;
            QThread::msleep(KrokCzekania);
        }
}

} // namespace kw
