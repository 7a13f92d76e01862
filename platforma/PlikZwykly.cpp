/*
 * Opens a path with POSIX calls, accepts only a regular file and reads it up to a byte limit.
 * OtworzZwykly opens and checks, and reports failure as -1 with a message; WczytajZwyklyPlik turns
 * that into an exception, CzyCzytelnyZwyklyPlik into a flag. Both hand the descriptor to
 * TUchwytPliku at once, which closes it on return and on a throw.
 */
#include "platforma/PlikZwykly.h"

#include "platforma/Strumienie.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kw {

namespace {

class TUchwytPliku
{
public:
    explicit TUchwytPliku(int p_Uchwyt) : FUchwyt(p_Uchwyt) {}
    ~TUchwytPliku()
    {
        if (FUchwyt >= 0)
            ::close(FUchwyt);
    }
    // A copy would close the same number twice, and by then it could belong to another file.
    TUchwytPliku(const TUchwytPliku&) = delete;
    TUchwytPliku& operator=(const TUchwytPliku&) = delete;
    int Get() const { return FUchwyt; }

private:
    int FUchwyt;
};

QString BladOtwarcia(const QString& p_Plik, const QString& p_Powod)
{
    return QStringLiteral("Cannot open file \"%1\". %2").arg(p_Plik, p_Powod);
}

// Opens for reading; O_NONBLOCK keeps a FIFO from waiting for a writer and
// means nothing for a regular file.
int OtworzZwykly(const QString& p_Plik, qint64& p_Rozmiar, QString& p_Blad)
{
    int uchwyt;
    // A signal can interrupt open, which is no failure, so the call is repeated.
    do {
        uchwyt = ::open(QFile::encodeName(p_Plik).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    } while (uchwyt < 0 && errno == EINTR);
    if (uchwyt < 0) {
        p_Blad = BladOtwarcia(p_Plik, SysErrorMessage(errno));
        return -1;
    }
    // The open descriptor is examined, not the path, so the file checked is the file read even if
    // the path is replaced meanwhile.
    struct stat info;
    if (::fstat(uchwyt, &info) != 0 || !S_ISREG(info.st_mode)) {
        const int kod = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        ::close(uchwyt);
        p_Blad = kod == EISDIR ? BladOtwarcia(p_Plik, SysErrorMessage(kod))
                               : BladOtwarcia(p_Plik, QStringLiteral("Not a regular file"));
        return -1;
    }
    p_Rozmiar = info.st_size;
    return uchwyt;
}

} // namespace

QByteArray WczytajZwyklyPlik(const QString& p_Plik, qint64 p_MaksymalnyRozmiar)
{
    qint64 rozmiar = 0;
    QString blad;
    const TUchwytPliku uchwyt(OtworzZwykly(p_Plik, rozmiar, blad));
    if (uchwyt.Get() < 0)
        throw EFOpenError(blad);
    const auto zaDuzy = [&](qint64 p_Rozmiar) {
        return KWException(QStringLiteral("Plik %1 jest za duży (%2 B, dopuszczalne %3 B).")
                               .arg(p_Plik)
                               .arg(p_Rozmiar)
                               .arg(p_MaksymalnyRozmiar));
    };
    if (rozmiar > p_MaksymalnyRozmiar)
        throw zaDuzy(rozmiar);
    // The size may change while reading: read to the end, one byte past the limit at most.
    QByteArray bajty;
    // The spare byte lets the read that finds the end run without growing the buffer.
    bajty.resize(static_cast<qsizetype>(rozmiar) + 1);
    qint64 przeczytano = 0;
    for (;;) {
        // A full buffer must grow before the next read, since a read of zero bytes would look like
        // the end. With a limit of 10 and a reported size of 3 the buffer goes 4, 9, 11, and
        // filling 11 raises the error.
        if (przeczytano == bajty.size()) {
            if (przeczytano > p_MaksymalnyRozmiar)
                throw zaDuzy(przeczytano);
            bajty.resize(
                static_cast<qsizetype>(std::min<qint64>(przeczytano * 2 + 1, p_MaksymalnyRozmiar + 1)));
        }
        const ssize_t n =
            ::read(uchwyt.Get(), bajty.data() + przeczytano, static_cast<size_t>(bajty.size() - przeczytano));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw EReadError(QStringLiteral("Stream read error"));
        if (n == 0)
            break;
        przeczytano += n;
    }
    if (przeczytano > p_MaksymalnyRozmiar)
        throw zaDuzy(przeczytano);
    bajty.truncate(static_cast<qsizetype>(przeczytano));
    return bajty;
}

bool CzyCzytelnyZwyklyPlik(const QString& p_Plik, QString* p_Blad)
{
    qint64 rozmiar = 0;
    QString blad;
    const TUchwytPliku uchwyt(OtworzZwykly(p_Plik, rozmiar, blad));
    // On success this stores an empty text, clearing an older message.
    if (p_Blad != nullptr)
        *p_Blad = blad;
    return uchwyt.Get() >= 0;
}

} // namespace kw
