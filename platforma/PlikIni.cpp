/*
 * Keeps INI text as an ordered list of sections with their entries, answers lookups from it and
 * turns it back into text. Wczytaj reads and decodes a file and passes it to ZTekstu; Zapisz
 * stores what Tekst builds. Lookups and edits find their section through ZnajdzSekcje and compare
 * names with Rowne, so they agree on which entry a name means. Edits stay in memory until Zapisz,
 * and saving a parsed file drops its comments, which ZTekstu does not keep.
 */
#include "platforma/PlikIni.h"

#include "platforma/KWStringList.h"
#include "platforma/KodowanieZnakow.h"
#include "platforma/PlikZwykly.h"
#include "platforma/Strumienie.h"

#include <QSaveFile>

#include <algorithm>

namespace kw {

namespace {

// Folds case for all of Unicode and regardless of locale, so "Ż" and "ż" match.
bool Rowne(const QString& p_A, const QString& p_B)
{
    return QString::compare(p_A, p_B, Qt::CaseInsensitive) == 0;
}

} // namespace

TPlikIni TPlikIni::Wczytaj(const QString& p_Plik)
{
    return ZTekstu(DekodujTekstPliku(WczytajZwyklyPlik(p_Plik, MaksymalnyRozmiar)));
}

TPlikIni TPlikIni::ZTekstu(const QString& p_Tekst)
{
    TPlikIni ini;
    TSekcja* biezaca = nullptr;
    for (const QString& surowa : PodzielNaLinie(p_Tekst)) {
        const QString linia = surowa.trimmed();
        if (linia.isEmpty() || linia.startsWith(u';'))
            continue;
        if (linia.startsWith(u'[') && linia.endsWith(u']')) {
            // A repeated name adds another section. Lookups see only the first, but ReadSections
            // and Tekst give both.
            ini.FSekcje.push_back(TSekcja{linia.mid(1, linia.size() - 2).trimmed(), {}});
            // push_back may move the sections in memory, so the pointer is taken anew each time.
            biezaca = &ini.FSekcje.back();
            continue;
        }
        if (biezaca == nullptr)
            continue;
        const qsizetype rownosc = linia.indexOf(u'=');
        // A line without "=" names no value.
        if (rownosc >= 0)
            biezaca->Wpisy.push_back(TWpis{linia.left(rownosc).trimmed(), linia.mid(rownosc + 1).trimmed()});
    }
    return ini;
}

// The pointer refers into FSekcje and holds only until a section is added.
const TPlikIni::TSekcja* TPlikIni::ZnajdzSekcje(const QString& p_Sekcja) const
{
    const auto it = std::find_if(FSekcje.begin(), FSekcje.end(),
                                 [&](const TSekcja& s) { return Rowne(s.Nazwa, p_Sekcja); });
    return it == FSekcje.end() ? nullptr : &*it;
}

TPlikIni::TSekcja* TPlikIni::ZnajdzSekcje(const QString& p_Sekcja)
{
    // The cast is legal because this overload runs on a non-const object.
    return const_cast<TSekcja*>(std::as_const(*this).ZnajdzSekcje(p_Sekcja));
}

bool TPlikIni::SectionExists(const QString& p_Sekcja) const
{
    return ZnajdzSekcje(p_Sekcja) != nullptr;
}

// Tells an entry with an empty value from a missing one, which ReadString with its empty default
// cannot.
bool TPlikIni::ValueExists(const QString& p_Sekcja, const QString& p_Klucz) const
{
    const TSekcja* sekcja = ZnajdzSekcje(p_Sekcja);
    return sekcja != nullptr && std::any_of(sekcja->Wpisy.begin(), sekcja->Wpisy.end(),
                                            [&](const TWpis& w) { return Rowne(w.Klucz, p_Klucz); });
}

// A key that is present but empty returns the empty text, not the default.
QString TPlikIni::ReadString(const QString& p_Sekcja, const QString& p_Klucz, const QString& p_Domyslna) const
{
    if (const TSekcja* sekcja = ZnajdzSekcje(p_Sekcja))
        for (const TWpis& wpis : sekcja->Wpisy)
            if (Rowne(wpis.Klucz, p_Klucz))
                return wpis.Wartosc;
    return p_Domyslna;
}

QStringList TPlikIni::ReadSections() const
{
    QStringList nazwy;
    for (const TSekcja& sekcja : FSekcje)
        nazwy.append(sekcja.Nazwa);
    return nazwy;
}

// Keys come in stored order with duplicates; an unknown section gives an empty list.
QStringList TPlikIni::ReadSection(const QString& p_Sekcja) const
{
    QStringList klucze;
    if (const TSekcja* sekcja = ZnajdzSekcje(p_Sekcja))
        for (const TWpis& wpis : sekcja->Wpisy)
            klucze.append(wpis.Klucz);
    return klucze;
}

void TPlikIni::WriteString(const QString& p_Sekcja, const QString& p_Klucz, const QString& p_Wartosc)
{
    TSekcja* sekcja = ZnajdzSekcje(p_Sekcja);
    if (sekcja == nullptr) {
        FSekcje.push_back(TSekcja{p_Sekcja, {}});
        sekcja = &FSekcje.back();
    }
    for (TWpis& wpis : sekcja->Wpisy)
        if (Rowne(wpis.Klucz, p_Klucz)) {
            wpis.Wartosc = p_Wartosc;
            return;
        }
    sekcja->Wpisy.push_back(TWpis{p_Klucz, p_Wartosc});
}

// Removes one entry only, so a later duplicate becomes the one that ReadString finds. A section
// left empty stays.
void TPlikIni::DeleteKey(const QString& p_Sekcja, const QString& p_Klucz)
{
    if (TSekcja* sekcja = ZnajdzSekcje(p_Sekcja)) {
        auto& wpisy = sekcja->Wpisy;
        const auto it =
            std::find_if(wpisy.begin(), wpisy.end(), [&](const TWpis& w) { return Rowne(w.Klucz, p_Klucz); });
        if (it != wpisy.end())
            wpisy.erase(it);
    }
}

QString TPlikIni::Tekst() const
{
    QString tekst;
    for (const TSekcja& sekcja : FSekcje) {
        tekst += u'[' + sekcja.Nazwa + QStringLiteral("]\r\n");
        for (const TWpis& wpis : sekcja.Wpisy)
            tekst += wpis.Klucz + u'=' + wpis.Wartosc + QStringLiteral("\r\n");
        // The blank line only parts the sections; ZTekstu skips it on reading.
        tekst += QStringLiteral("\r\n");
    }
    return tekst;
}

void TPlikIni::Zapisz(const QString& p_Plik) const
{
    QSaveFile plik(p_Plik);
    if (!plik.open(QIODevice::WriteOnly))
        throw EFCreateError(QStringLiteral("Cannot create file \"%1\". %2").arg(p_Plik, plik.errorString()));
    // No BOM is written, so the next Wczytaj must recognise UTF-8 by content.
    const QByteArray bajty = Tekst().toUtf8();
    // commit is tried only after a full write. When this throws, QSaveFile discards its temporary
    // file.
    if (plik.write(bajty) != bajty.size() || !plik.commit())
        throw EWriteError(QStringLiteral("Stream write error"));
}

} // namespace kw
