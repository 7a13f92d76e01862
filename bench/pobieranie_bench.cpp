// One download into a file through the library, as a program of the maker
// makes it:
//   pobieranie_bench URL CA_FILE TARGET_FILE
// prints "<body bytes> <transfer seconds>" on success, as curl -w does in
// bench/pobieranie.sh, which runs it beside `curl -o` to the same file system.
// Its own process, so its peak memory is its own.
#include "KWFunkcje/KWInicjalizacja.h"
#include "KWFunkcje/PrzesylaczPliku.h"
#include "KWFunkcje/UstawieniaPolaczenia.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication Aplikacja(argc, argv);
    const QStringList Argumenty = QCoreApplication::arguments();
    if (Argumenty.size() != 4) {
        std::fprintf(stderr, "usage: pobieranie_bench URL CA_FILE TARGET_FILE\n");
        return 2;
    }
    kw::TInicjalizacja Biblioteka;
    kw::UstawPlikCA(Argumenty[2]);
    // Direct, whatever proxy the environment names: only the transfer is measured.
    kw::ZastosujRodzajPolaczenia(kw::RodzajPolaczeniaBezposrednie, kw::GlobalneUstawieniaProxy());

    const auto Start = std::chrono::steady_clock::now();
    const QString Blad = kw::PobierzPlikZSieci(Argumenty[1], Argumenty[3], {}, {}, {}, false, false);
    const std::chrono::duration<double> Czas = std::chrono::steady_clock::now() - Start;
    if (!Blad.isEmpty()) {
        std::fprintf(stderr, "download failed: %s\n", qUtf8Printable(QString(Blad).replace('\r', '\n')));
        return 1;
    }
    std::printf("%lld %.6f\n", static_cast<long long>(QFileInfo(Argumenty[3]).size()), Czas.count());
    return 0;
}
