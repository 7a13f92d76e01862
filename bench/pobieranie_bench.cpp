// One download into memory through the library, as the program makes it:
//   pobieranie_bench URL CA_FILE
// prints "<body bytes> <transfer seconds>" on success, as curl -w does in the
// script. Run as its own process so its peak memory is its own;
// bench/pobieranie.sh compares it with curl on the same server.
#include "KWFunkcje/KWInicjalizacja.h"
#include "KWFunkcje/PrzesylaczPliku.h"
#include "KWFunkcje/UstawieniaPolaczenia.h"
#include "platforma/Strumienie.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication Aplikacja(argc, argv);
    const QStringList Argumenty = QCoreApplication::arguments();
    if (Argumenty.size() != 3) {
        std::fprintf(stderr, "usage: pobieranie_bench URL CA_FILE\n");
        return 2;
    }
    kw::TInicjalizacja Biblioteka;
    kw::UstawPlikCA(Argumenty[2]);
    // Direct, whatever proxy the environment names: only the transfer is measured.
    kw::ZastosujRodzajPolaczenia(kw::RodzajPolaczeniaBezposrednie, kw::GlobalneUstawieniaProxy());

    kw::TMemoryStream Strumien;
    const auto Start = std::chrono::steady_clock::now();
    const QString Blad = kw::PobierzStrumienZSieci(Argumenty[1], Strumien, {}, false);
    const std::chrono::duration<double> Czas = std::chrono::steady_clock::now() - Start;
    if (!Blad.isEmpty()) {
        std::fprintf(stderr, "download failed: %s\n", qUtf8Printable(QString(Blad).replace('\r', '\n')));
        return 1;
    }
    std::printf("%lld %.6f\n", static_cast<long long>(Strumien.Size()), Czas.count());
    return 0;
}
