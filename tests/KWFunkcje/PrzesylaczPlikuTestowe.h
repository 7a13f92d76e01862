// The environment of the transfer tests: the library's units started on
// chosen arguments and parameters file, the test CA trusted, short time-outs
// and a direct connection; and the texts the tests expect.
#pragma once

#include "KWFunkcje/PrzesylaczPliku.h"
#include "KWFunkcje/Srodowisko.h"
#include "KWFunkcje/UstawieniaPolaczenia.h"
#include "platforma/Strumienie.h"
#include "tests/wspolne/SerweryTestowe.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace kw {

using namespace kw::testy;

inline const QString Ponow = QStringLiteral("\rSpróbuj ponownie za kilka minut.");
inline const QString NieZnaleziono =
    QStringLiteral("nie znaleziono żądanego zasobu na serwerze (błąd HTTP 404)");
inline const QString CzasPrzesylania = QStringLiteral("przekroczony czas oczekiwania na przesyłanie");
inline const QString CzasPolaczenia = QStringLiteral("przekroczony czas oczekiwania na połączenie");
// An error status other than 404: the Polish sentence, then the status line as the detail.
inline QString BladSerwera(const QString& p_Serwer, int p_Kod, const QString& p_LiniaStatusu)
{
    return QStringLiteral("błąd po stronie serwera %1 (błąd HTTP %2)\rSzczegóły techniczne: %3")
        .arg(p_Serwer)
        .arg(p_Kod)
        .arg(p_LiniaStatusu);
}
inline const QString BrakSSL = QStringLiteral(
    "Nie udało się zainicjować połączenia wspieranymi przez aplikację wersjami protokołu SSL.");

// The process environment started on given arguments and a parameters file
// with the given [Params] lines, and the connection settings started on it;
// all stopped again when the object goes.
class TSrodowiskoTestowe
{
public:
    explicit TSrodowiskoTestowe(QStringList p_Argumenty, const QByteArray& p_Parametry = {})
    {
        const QString Ini = FKatalog.filePath(QStringLiteral("parametry.ini"));
        QFile Plik(Ini);
        EXPECT_TRUE(Plik.open(QIODevice::WriteOnly));
        Plik.write("[Params]\r\n" + p_Parametry);
        Plik.close();
        p_Argumenty.prepend(QStringLiteral("tester"));
        p_Argumenty << QStringLiteral("-(IniFile)") + Ini;
        InicjujSrodowisko(p_Argumenty);
        InicjujUstawieniaPolaczenia();
        InicjujSprawdzanieSSL();
    }
    ~TSrodowiskoTestowe()
    {
        FinalizujUstawieniaPolaczenia();
        FinalizujSrodowisko();
    }
    TSrodowiskoTestowe(const TSrodowiskoTestowe&) = delete;
    TSrodowiskoTestowe& operator=(const TSrodowiskoTestowe&) = delete;

private:
    QTemporaryDir FKatalog;
};

class TPrzesylanie : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InicjujPrzesylaczPliku(); }
    static void TearDownTestSuite() { FinalizujPrzesylaczPliku(); }

    void SetUp() override { UruchomSrodowisko({}); }
    void TearDown() override { FSrodowisko.reset(); }

    // The process environment on these arguments and [Params] lines, with the
    // test CA trusted, short time-outs and a direct connection.
    void UruchomSrodowisko(QStringList p_Argumenty, const QByteArray& p_Parametry = {})
    {
        FSrodowisko.reset();
        FSrodowisko.emplace(std::move(p_Argumenty), p_Parametry);
        UstawPlikCA(CertyfikatyTestowe::Wspolne().PlikCA());
        UstawCzasOczekiwaniaNaPolaczenie(1000);
        UstawCzasOczekiwaniaNaDane(800);
        ZastosujRodzajPolaczenia(RodzajPolaczeniaBezposrednie, {});
    }

    QString Plik(const QString& p_Nazwa) const { return FKatalog.filePath(p_Nazwa); }
    static void Zapisz(const QString& p_Plik, const QByteArray& p_Tresc)
    {
        QFile Plik(p_Plik);
        ASSERT_TRUE(Plik.open(QIODevice::WriteOnly | QIODevice::Truncate));
        Plik.write(p_Tresc);
    }
    static QByteArray Czytaj(const QString& p_Plik)
    {
        QFile Plik(p_Plik);
        return Plik.open(QIODevice::ReadOnly) ? Plik.readAll() : QByteArray();
    }

    QTemporaryDir FKatalog;
    std::optional<TSrodowiskoTestowe> FSrodowisko;
};

inline OdpowiedzTestowa Tresc(const QByteArray& p_Tresc)
{
    OdpowiedzTestowa O;
    O.Tresc = p_Tresc;
    return O;
}

inline QString PobierzDoPamieci(const QString& p_Adres, TMemoryStream& p_Strumien, bool p_Kompresja = true,
                                const TPostepPrzesylacza& p_Postep = {})
{
    return PobierzStrumienZSieci(p_Adres, p_Strumien, p_Postep, p_Kompresja);
}

} // namespace kw
