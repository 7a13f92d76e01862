#include "KWKontrolki/TypyPolBazowe/ListaCSVPlik.h"

#include "KWKontrolki/TypyPolBazowe/KomunikatyModelu.h"
#include "platforma/PlikZwykly.h"

#include <QFile>

#include <algorithm>
#include <sys/stat.h>

namespace kw::CSV {

namespace {

// Something that exists under the name but is not a regular file (a FIFO, a
// device, a directory, through links or not).
bool JestInnyNizZwykly(const QString& p_NazwaPliku)
{
    struct stat info;
    return ::stat(QFile::encodeName(p_NazwaPliku).constData(), &info) == 0 && !S_ISREG(info.st_mode);
}

} // namespace

TPlikZapisu::TPlikZapisu(const QString& p_NazwaPliku) : FPlik(p_NazwaPliku)
{
    // Saving renames a new file over the old one, which would put a regular
    // file in place of a device or a FIFO.
    if (JestInnyNizZwykly(p_NazwaPliku))
        throw EFCreateError(
            QStringLiteral("Cannot create file \"%1\". Not a regular file").arg(p_NazwaPliku));
    if (!FPlik.open(QIODevice::WriteOnly))
        throw EFCreateError(
            QStringLiteral("Cannot create file \"%1\". %2").arg(p_NazwaPliku, FPlik.errorString()));
}

qint64 TPlikZapisu::Read(void* p_Buffer, qint64 p_Count)
{
    (void)p_Buffer;
    (void)p_Count;
    return 0;
}

qint64 TPlikZapisu::Write(const void* p_Buffer, qint64 p_Count)
{
    return std::max<qint64>(FPlik.write(static_cast<const char*>(p_Buffer), p_Count), 0);
}

qint64 TPlikZapisu::Seek(qint64 p_Offset, TSeekOrigin p_Origin)
{
    const qint64 nowa = NewPosition(FPlik.pos(), FPlik.size(), p_Offset, p_Origin);
    if (!FPlik.seek(nowa))
        throw EStreamError(QStringLiteral("Stream seek error"));
    return nowa;
}

void TPlikZapisu::SetSize(qint64 p_NewSize)
{
    if (!FPlik.resize(p_NewSize))
        throw EStreamError(QStringLiteral("Stream size error"));
}

void TPlikZapisu::Zatwierdz()
{
    if (!FPlik.commit())
        throw EWriteError(QStringLiteral("Stream write error: %1").arg(FPlik.errorString()));
}

QByteArray WczytajPlik(const QString& p_NazwaPliku)
{
    return WczytajZwyklyPlik(p_NazwaPliku, MaksRozmiarDanych);
}

QByteArray WczytajStrumien(TStream& p_Strumien)
{
    // The size a stream reports only sizes the first block (a stream may
    // claim more than it holds): reading goes on until the stream gives
    // nothing, never past the ceiling.
    constexpr qint64 pierwszyBlok = qint64(64) << 20;
    const qint64 zostalo = std::max<qint64>(p_Strumien.Size() - p_Strumien.Position(), 0);
    QByteArray bajty;
    bajty.resize(qsizetype(std::min(zostalo, pierwszyBlok) + 1));
    qint64 przeczytano = 0;
    for (;;) {
        if (przeczytano == bajty.size()) {
            if (przeczytano > MaksRozmiarDanych)
                throw KWException(QString::fromUtf8(KomunikatyModelu::CSVZaDuzo).arg(MaksRozmiarDanych));
            bajty.resize(qsizetype(std::min(przeczytano * 2, MaksRozmiarDanych + 1)));
        }
        const qint64 n = p_Strumien.Read(bajty.data() + przeczytano, bajty.size() - przeczytano);
        if (n <= 0)
            break;
        przeczytano += n;
    }
    if (przeczytano > MaksRozmiarDanych)
        throw KWException(QString::fromUtf8(KomunikatyModelu::CSVZaDuzo).arg(MaksRozmiarDanych));
    bajty.truncate(qsizetype(przeczytano));
    return bajty;
}

} // namespace kw::CSV
