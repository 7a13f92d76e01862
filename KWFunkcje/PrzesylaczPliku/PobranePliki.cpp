/*
 * Remembers downloads as text keys in one process-wide set: building a key touches no shared
 * state, and the three list operations each hold the same mutex for their whole work. An entry is
 * never updated; a local file whose size or time changes yields another key, so the old one just
 * stops matching.
 */
#include "KWFunkcje/PrzesylaczPliku/PobranePliki.h"

#include <mutex>
#include <set>

namespace kw {

namespace {

struct TBezWielkosciLiter
{
    bool operator()(const QString& p_A, const QString& p_B) const
    {
        return p_A.compare(p_B, Qt::CaseInsensitive) < 0;
    }
};

struct TPobranePliki
{
    std::mutex Blokada;
    std::set<QString, TBezWielkosciLiter> Klucze;
};

TPobranePliki& Lista()
{
    // Created on first use; C++ makes this initialisation thread-safe, so several threads may
    // arrive here at once.
    static TPobranePliki L;
    return L;
}

} // namespace

QString KluczPobranegoPliku(const QString& p_Zrodlo, const QString& p_Cel, qint64 p_Rozmiar,
                            const QDateTime& p_CzasModyfikacji)
{
    // The key never leaves the process, so any fixed time format will do.
    return QStringLiteral("%1*%2*%3*%4")
        .arg(p_Zrodlo, p_Cel, QString::number(p_Rozmiar),
             p_CzasModyfikacji.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

bool CzyPlikPobrany(const QString& p_Klucz)
{
    TPobranePliki& L = Lista();
    std::lock_guard Blokada(L.Blokada);
    return L.Klucze.count(p_Klucz) > 0;
}

void DodajPobranyPlik(const QString& p_Klucz)
{
    TPobranePliki& L = Lista();
    std::lock_guard Blokada(L.Blokada);
    L.Klucze.insert(p_Klucz);
}

void WyczyscPobranePliki()
{
    TPobranePliki& L = Lista();
    std::lock_guard Blokada(L.Blokada);
    L.Klucze.clear();
}

} // namespace kw
