// The program's memory against hostile bodies. Whatever a server sends for a
// download into memory (no announced length, a compression bomb, stacked
// encodings), and with the mirror retry after it, the process stays within
// the memory ceiling. The program runs as a child in console mode; its peak
// resident set is what the kernel reports when it ends. The figures are
// printed.
#include "tests/wspolne/SerweryTestowe.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace kw::testy;

namespace {

constexpr qint64 MiB = 1024 * 1024;
constexpr qint64 LimitMiB = 160;
// What the process may hold beyond its idle self and the body. Without
// sanitizers the idle program holds about 30 MiB, so this keeps it within
// the ceiling + 64 MiB.
constexpr qint64 ZapasMiB = 32;

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer keeps an eighth of a byte of shadow for every byte of the body.
constexpr qint64 CienMiB = LimitMiB / 8;
#else
constexpr qint64 CienMiB = 0;
#endif

struct TPrzebieg
{
    int Kod = -1;
    QString Wyjscie;
    QString Bledy;
    qint64 SzczytMiB = 0; // peak resident set
};

std::vector<char*> JakoTablicaC(QList<QByteArray>& p_Teksty)
{
    std::vector<char*> Tablica;
    for (QByteArray& Tekst : p_Teksty)
        Tablica.push_back(Tekst.data());
    Tablica.push_back(nullptr);
    return Tablica;
}

QList<QByteArray> Srodowisko()
{
    QProcessEnvironment Zmienne = QProcessEnvironment::systemEnvironment();
    for (const char* Zmienna : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "https_proxy", "HTTPS_PROXY",
                                "all_proxy", "ALL_PROXY"})
        Zmienne.remove(Zmienna);
    // Freed blocks would wait in AddressSanitizer's quarantine (256 MiB):
    // the sanitizer's memory, not the program's.
    QStringList Opcje = Zmienne.value("ASAN_OPTIONS").split(':', Qt::SkipEmptyParts);
    Opcje << "quarantine_size_mb=0";
    Zmienne.insert("ASAN_OPTIONS", Opcje.join(':'));
    QList<QByteArray> Wynik;
    for (const QString& Zmienna : Zmienne.toStringList())
        Wynik << Zmienna.toLocal8Bit();
    return Wynik;
}

// Runs the program and waits for it (bounded), collecting its peak resident
// set with wait4: QProcess reaps its children itself and would lose it.
TPrzebieg Uruchom(const QStringList& p_Argumenty)
{
    const QTemporaryDir Katalog;
    const QByteArray Wyjscie = QFile::encodeName(Katalog.filePath("wyjscie.txt"));
    const QByteArray Bledy = QFile::encodeName(Katalog.filePath("bledy.txt"));
    QList<QByteArray> Argumenty{
        QFile::encodeName(QCoreApplication::applicationDirPath() + "/tester-pobierania")};
    for (const QString& Argument : p_Argumenty)
        Argumenty << Argument.toLocal8Bit();
    QList<QByteArray> Zmienne = Srodowisko();
    std::vector<char*> Argv = JakoTablicaC(Argumenty);
    std::vector<char*> Envp = JakoTablicaC(Zmienne);

    posix_spawn_file_actions_t Akcje;
    posix_spawn_file_actions_init(&Akcje);
    posix_spawn_file_actions_addopen(&Akcje, STDOUT_FILENO, Wyjscie.constData(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&Akcje, STDERR_FILENO, Bledy.constData(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    pid_t Proces = 0;
    const int Blad = posix_spawn(&Proces, Argv[0], &Akcje, nullptr, Argv.data(), Envp.data());
    posix_spawn_file_actions_destroy(&Akcje);
    if (Blad != 0) {
        ADD_FAILURE() << "cannot run " << Argv[0] << ": " << std::strerror(Blad);
        return {};
    }

    int Stan = 0;
    rusage Zuzycie{};
    const auto Koniec = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (wait4(Proces, &Stan, WNOHANG, &Zuzycie) == 0) {
        if (std::chrono::steady_clock::now() > Koniec) {
            ADD_FAILURE() << "the program did not end";
            kill(Proces, SIGKILL);
            wait4(Proces, &Stan, 0, &Zuzycie);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const auto Czytaj = [](const QByteArray& p_Plik) {
        QFile Plik(QFile::decodeName(p_Plik));
        return Plik.open(QIODevice::ReadOnly) ? QString::fromUtf8(Plik.readAll()) : QString();
    };
    return {WIFEXITED(Stan) ? WEXITSTATUS(Stan) : -1, Czytaj(Wyjscie), Czytaj(Bledy),
            Zuzycie.ru_maxrss / 1024};
}

QByteArray Le32(quint32 p_Wartosc)
{
    QByteArray Bajty(4, Qt::Uninitialized);
    qToLittleEndian(p_Wartosc, Bajty.data());
    return Bajty;
}

// A zstd stream for five stacked decoders in which each of the first four
// fills a 128 MiB window, while nothing comes out of the last: every frame's
// output is the next decoder's frame followed by a skippable frame of zeros,
// which that decoder skips. About 15 KiB on the wire.
QByteArray ZstdZOknami()
{
    constexpr quint32 Zera = 120 * MiB;
    constexpr quint32 NajwiekszyBlok = 128 * 1024;
    const auto Blok = [](quint32 p_Rodzaj, quint32 p_Rozmiar, bool p_Ostatni) {
        return Le32(p_Rozmiar << 3 | p_Rodzaj << 1 | quint32(p_Ostatni)).left(3);
    };
    // No content size, window 2^(10 + 17); the head as a raw block, then the zeros as RLE blocks.
    const auto Ramka = [&](const QByteArray& p_Poczatek) {
        QByteArray Ramka = Le32(0xFD2FB528) + char(0x00) + char(17 << 3);
        Ramka += Blok(0, quint32(p_Poczatek.size()), false) + p_Poczatek;
        for (quint32 Zapisane = 0; Zapisane < Zera; Zapisane += NajwiekszyBlok)
            Ramka += Blok(1, NajwiekszyBlok, Zapisane + NajwiekszyBlok >= Zera) + char(0);
        return Ramka;
    };
    const QByteArray Pomijana = Le32(0x184D2A50) + Le32(Zera);
    QByteArray Strumien;
    for (int Warstwa = 0; Warstwa < 4; ++Warstwa)
        Strumien = Ramka(Strumien + Pomijana);
    return Strumien;
}

OdpowiedzTestowa Tresc(const QByteArray& p_Tresc)
{
    OdpowiedzTestowa Odpowiedz;
    Odpowiedz.Tresc = p_Tresc;
    return Odpowiedz;
}

} // namespace

TEST(TrybKonsolowyPamiec, HostileBodiesKeepTheProcessWithinTheCeiling)
{
    SerwerHttps Www;
    SerwerHttps Aktualizacje;
    Aktualizacje.Ustaw("/serwis/aktualizacje.php", Tresc("ok"));
    const QStringList Argumenty = {"-konsola",
                                   "-(RodzajPolaczenia)1",
                                   "-(PlikCA)" + Www.PlikCA(),
                                   "-(LimitPobieraniaDoPamieci)" + QString::number(LimitMiB),
                                   "-(SerwerWWW)" + Www.Host(),
                                   "-(SerwerAktualizacji)" + Aktualizacje.Host()};

    // The program's own footprint in this build.
    Www.Ustaw("/nbp/datybraktabel.txt", Tresc("ok"));
    const TPrzebieg Spoczynek = Uruchom(Argumenty);
    ASSERT_EQ(Spoczynek.Kod, 0) << Spoczynek.Wyjscie.toStdString() << Spoczynek.Bledy.toStdString();
    const qint64 DozwoloneMiB = Spoczynek.SzczytMiB + LimitMiB + ZapasMiB + CienMiB;
    std::printf("ceiling %lld MiB, program idle %lld MiB, allowed %lld MiB\n",
                static_cast<long long>(LimitMiB), static_cast<long long>(Spoczynek.SzczytMiB),
                static_cast<long long>(DozwoloneMiB));

    OdpowiedzTestowa Zstd = Tresc(ZstdZOknami());
    Zstd.Naglowki = {{"Content-Encoding", "zstd, zstd, zstd, zstd, zstd"}};
    const QString Limit = QStringLiteral("zasób jest większy niż dopuszczalne %1 MB pobierania do pamięci "
                                         "(parametr LimitPobieraniaDoPamieci)")
                              .arg(LimitMiB);
    struct TPrzypadek
    {
        const char* Nazwa;
        OdpowiedzTestowa Odpowiedz;
        QString Tekst;
    };
    const TPrzypadek Przypadki[] = {
        {"endless chunked body", {.BezKonca = true}, Limit},
        {"10 GiB gzip bomb", {.BombaGzipMiB = 10240}, Limit},
        {"zstd windows, five encodings", Zstd,
         "serwer przysłał zasób zakodowany w sposób, którego program nie obsługuje (Content-Encoding: zstd)"},
    };
    for (const TPrzypadek& P : Przypadki) {
        SCOPED_TRACE(P.Nazwa);
        Www.Ustaw("/nbp/datybraktabel.txt", P.Odpowiedz);
        // The mirror, tried after the failure, sends the same.
        Aktualizacje.Ustaw("/download/nbp/datybraktabel.txt", P.Odpowiedz);
        const TPrzebieg Przebieg = Uruchom(Argumenty);
        std::printf("%-30s peak %lld MiB\n", P.Nazwa, static_cast<long long>(Przebieg.SzczytMiB));
        EXPECT_EQ(Przebieg.Kod, 1) << Przebieg.Bledy.toStdString();
        EXPECT_EQ(Przebieg.Wyjscie.toStdString(), ("Błąd testu https://" + Www.Host() + "/nbp:\n" + P.Tekst +
                                                   "\nSpróbuj ponownie za kilka minut.\n")
                                                      .toStdString());
        EXPECT_LE(Przebieg.SzczytMiB, DozwoloneMiB);
    }
    // Both attempts were made.
    qsizetype Lustro = 0;
    for (const ZadanieHttp& Zadanie : Aktualizacje.Zadania())
        Lustro += Zadanie.Sciezka == "/download/nbp/datybraktabel.txt";
    EXPECT_EQ(Lustro, 3);
}
