// Objects described in words: "name: text" of their fields.
#include "KWKontrolki/TypyPolBazowe/Blokada.h"
#include "KWKontrolki/TypyPolBazowe/Obiekt.h"
#include "KWKontrolki/TypyPolBazowe/PoleBoolean.h"

#include <QStringList>

#include <algorithm>

namespace kw {

namespace {

// Falls back to the declared name, so an entry does not start with a bare colon when the screen
// name is empty.
QString NazwaWOpisie(const TKlasaTObiekt& p_Klasa, std::int16_t p_NrPola)
{
    const QString naEkranie = p_Klasa.NazwaEdycjiPolaNr(p_NrPola);
    return naEkranie.isEmpty() ? p_Klasa.NazwaPolaNr(p_NrPola) : naEkranie;
}

// The entry of field n, or nothing when it has no value (or is an object and
// objects are left out).
bool DodajWpis(const TObiekt& p_Obiekt, std::int16_t p_NrPola, bool p_ZObiektami, QStringList& p_Wpisy)
{
    const TPole* pole = p_Obiekt.IstniejacePole(p_NrPola);
    // Both tests are needed: a field may exist as an object in memory and still be marked as
    // having no value.
    if (pole == nullptr || !p_Obiekt.MaWartoscWewn(p_NrPola))
        return false;
    const bool obiekt = pole->JestObiektem();
    if (obiekt && !p_ZObiektami)
        return false;
    // A nested object describes itself, while a plain field is turned into text by its owner.
    const QString tekst =
        obiekt ? static_cast<const TObiektBazowy*>(pole)->OpisTekstowy() : p_Obiekt.Tekstowo(p_NrPola);
    p_Wpisy.append(NazwaWOpisie(p_Obiekt.Klasa(), p_NrPola) + QStringLiteral(": ") + tekst);
    return true;
}

QString Polacz(const QStringList& p_Wpisy)
{
    return p_Wpisy.join(QStringLiteral("; "));
}

} // namespace

QString TObiekt::OpisTekstowy() const
{
    return OpisTekstowyOprocz({});
}

// Follows the caller's list: its order is kept, a repeated number gives a repeated entry, and
// fields without a value are dropped. Object fields are included, unlike in OpisTekstowyOprocz.
QString TObiekt::OpisTekstowyPol(const std::vector<std::int16_t>& p_NryPol) const
{
    TBlokada blokada(*this);
    QStringList wpisy;
    for (const std::int16_t nr : p_NryPol)
        DodajWpis(*this, nr, true, wpisy);
    return Polacz(wpisy);
}

// Goes through the used fields in number order, skipping the listed ones and all object fields.
// OpisTekstowy passes an empty list, so it shows every plain field that has a value.
QString TObiekt::OpisTekstowyOprocz(const std::vector<std::int16_t>& p_NryPol) const
{
    TBlokada blokada(*this);
    QStringList wpisy;
    for (std::int16_t n = 0; n <= OstUzywanePole(); ++n)
        if (std::find(p_NryPol.begin(), p_NryPol.end(), n) == p_NryPol.end())
            DodajWpis(*this, n, false, wpisy);
    return Polacz(wpisy);
}

// Picks the text in a fixed order: the formatted value if there is one, then p_GdyPuste, then the
// third part of the mask. The last applies to boolean fields only; any other empty field gives an
// empty text.
QString TObiekt::WgMaski(std::int16_t p_NrPola, const QString& p_Maska,
                         const std::optional<QString>& p_GdyPuste, const TFormatSettings* p_FS) const
{
    TBlokada blokada(*this);
    if (const TPole* pole = IstniejacePole(p_NrPola); pole != nullptr && MaWartoscWewn(p_NrPola))
        return pole->WartWgMaski(p_Maska, p_FS);
    // Tests whether the option was given, not whether it has text, so an empty p_GdyPuste also
    // takes precedence over the mask.
    if (p_GdyPuste)
        return *p_GdyPuste;
    const TKlasaPola* klasa = Klasa().TypPolaNr(p_NrPola);
    if (klasa == nullptr || !klasa->InheritsFrom(&TPoleBoolean::KlasaStatyczna()) || p_Maska.isEmpty())
        return {};
    // 'Tak;Nie;brak': the third part names the empty value.
    const QStringView maska = p_Maska.startsWith(u'?') ? QStringView(p_Maska).mid(1) : QStringView(p_Maska);
    // '?Tak;Nie;brak' loses its question mark and splits into three parts, giving 'brak';
    // 'Tak;Nie' has only two and gives an empty text. The parts are views into p_Maska, so the
    // chosen one is copied out by toString.
    const QList<QStringView> czesci = maska.split(u';');
    return czesci.size() > 2 ? czesci[2].toString() : QString();
}

} // namespace kw
