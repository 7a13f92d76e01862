// TPlikIni: an INI file held in memory, read with the original runtime's rules.
//
// Each line is trimmed; blank lines and lines starting with ";" are skipped;
// "[name]" opens a section; "key=value" is split at the first "=" and both
// sides are trimmed. Lines before the first section are ignored. Section and
// key names compare ignoring case, and the first occurrence wins. The file is
// decoded from its BOM (UTF-8, UTF-16), else as UTF-8 when valid, else as code
// page 1250. Values are never un-escaped or split at commas.
//
// The object is not thread safe; its owner locks.
#pragma once

#include "platforma/Wyjatki.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace kw {

class TPlikIni
{
public:
    // Files larger than this are refused: a parameters or settings file is small.
    static constexpr qint64 MaksymalnyRozmiar = 4 * 1024 * 1024;

    TPlikIni() = default;

    // Raises EFOpenError when the file cannot be opened or is no regular file
    // (a FIFO is refused without waiting), KWException when it is larger than
    // MaksymalnyRozmiar.
    static TPlikIni Wczytaj(const QString& p_Plik);
    static TPlikIni ZTekstu(const QString& p_Tekst);

    bool SectionExists(const QString& p_Sekcja) const;
    bool ValueExists(const QString& p_Sekcja, const QString& p_Klucz) const;
    QString ReadString(const QString& p_Sekcja, const QString& p_Klucz, const QString& p_Domyslna = {}) const;
    QStringList ReadSections() const;
    QStringList ReadSection(const QString& p_Sekcja) const;

    // Changes the first occurrence, or appends the key (and the section).
    void WriteString(const QString& p_Sekcja, const QString& p_Klucz, const QString& p_Wartosc);
    void DeleteKey(const QString& p_Sekcja, const QString& p_Klucz);

    // The content as INI text with CRLF line ends.
    QString Tekst() const;
    // Writes UTF-8 through a temporary file, so a failure keeps the old file;
    // raises EFCreateError or EWriteError.
    void Zapisz(const QString& p_Plik) const;

private:
    struct TWpis
    {
        QString Klucz;
        QString Wartosc;
    };
    struct TSekcja
    {
        QString Nazwa;
        std::vector<TWpis> Wpisy;
    };

    const TSekcja* ZnajdzSekcje(const QString& p_Sekcja) const;
    TSekcja* ZnajdzSekcje(const QString& p_Sekcja);

    std::vector<TSekcja> FSekcje;
};

} // namespace kw
