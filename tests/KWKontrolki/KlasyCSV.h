// The classes the CSV tests write and read: a row of text, number, date and a
// sub-object, and its typed list. Included by one test file per executable.
#pragma once

#include "KWKontrolki/TypyPolBazowe.h"
#include "KWKontrolki/TypyPolBazowe/JadroKlas.h"
#include "tests/wspolne/KlasyTestowe.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

namespace kw::testy {

class TWierszCSV : public TObiekt
{
    KW_KLASA(TWierszCSV, TObiekt)
    KW_POLA(Wl::String("Nazwa"), Wl::Integer("Ilosc"), Wl::Date("Data"), Wl::Pole<TPodobiekt>("Pod"))
    KW_WLASCIWOSC(String, Nazwa, 0)
    KW_WLASCIWOSC(Integer, Ilosc, 1)
    KW_WLASCIWOSC(DateTime, Data, 2)
    KW_PODOBIEKT(TPodobiekt, Pod, 3)

protected:
    TWierszCSV() = default;
};

class TListaWierszyCSV : public TListaObiektow
{
    KW_LISTA_OBIEKTOW(TListaWierszyCSV, TListaObiektow, TWierszCSV)
};

KW_KLASA_IMPL(TWierszCSV, "TestyCSV")
KW_KLASA_IMPL(TListaWierszyCSV, "TestyCSV")

inline QByteArray ZawartoscPliku(const QString& p_Plik)
{
    QFile plik(p_Plik);
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray("<brak pliku>");
}

inline void ZapiszPlik(const QString& p_Plik, const QByteArray& p_Bajty)
{
    QFile plik(p_Plik);
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    ASSERT_EQ(plik.write(p_Bajty), p_Bajty.size());
}

} // namespace kw::testy
