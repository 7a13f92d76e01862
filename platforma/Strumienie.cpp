#include "platforma/Strumienie.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kw {

namespace {

// Copy chunk of CopyFrom; large enough to keep system calls few.
constexpr qint64 CopyChunk = 64 * 1024;
// Above this the memory stream grows by half of its size instead of doubling,
// so a large download does not reserve twice its size.
constexpr qint64 DoublingLimit = 64 * 1024 * 1024;
constexpr qint64 MinimumCapacity = 256;
// QByteArray cannot hold more than this.
constexpr qint64 MaxMemorySize = std::numeric_limits<qsizetype>::max() / 2;

// From this size on a block that is about to be filled gets the advice below.
constexpr qint64 LargeBlock = 4 * 1024 * 1024;

// A large block that is about to be filled is worth huge pages: one fault per
// 2 MiB instead of one per 4 KiB page, which on a virtual machine costs more
// than the copy itself; and its range is faulted in at once. Advice only: a
// kernel that declines changes nothing. The advised range is the whole pages
// inside the block, which splits the block's mapping, and the C library cannot
// move a split mapping with mremap: it copies such a block when it grows. So
// only a block of known size gets it, never the spare room of a growing one.
void PrepareFilledBlock(char* p_Begin, qint64 p_Size)
{
    if (p_Size < LargeBlock)
        return;
    const auto page = static_cast<quintptr>(sysconf(_SC_PAGESIZE));
    const quintptr begin = (reinterpret_cast<quintptr>(p_Begin) + page - 1) & ~(page - 1);
    const quintptr end = (reinterpret_cast<quintptr>(p_Begin) + static_cast<quintptr>(p_Size)) & ~(page - 1);
    if (end <= begin)
        return;
    void* const start = reinterpret_cast<void*>(begin);
    madvise(start, end - begin, MADV_HUGEPAGE);
#ifdef MADV_POPULATE_WRITE
    madvise(start, end - begin, MADV_POPULATE_WRITE);
#endif
}

QString FileErrorText(const char* p_Template, const QString& p_FileName, int p_Errno)
{
    return QString::fromLatin1(p_Template).arg(p_FileName, SysErrorMessage(p_Errno));
}

// Repeats a read or write system call until p_Count bytes moved, the end was
// reached or an error other than an interruption came; returns the bytes moved
// and leaves the error's code in p_Error (0 when none came).
template <class F> qint64 Transfer(qint64 p_Count, int& p_Error, F p_Call)
{
    qint64 done = 0;
    p_Error = 0;
    while (done < p_Count) {
        const ssize_t n = p_Call(done, static_cast<size_t>(p_Count - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            p_Error = errno;
        if (n <= 0)
            break;
        done += n;
    }
    return done;
}

} // namespace

QString SysErrorMessage(int p_ErrorCode)
{
    char buffer[256];
    // GNU strerror_r may return a static string instead of filling the buffer.
    const char* text = strerror_r(p_ErrorCode, buffer, sizeof buffer);
    return QString::fromLocal8Bit(text);
}

// ---------------------------------------------------------------- TStream

void TStream::ReadBuffer(void* p_Buffer, qint64 p_Count)
{
    if (p_Count != 0 && Read(p_Buffer, p_Count) != p_Count)
        throw EReadError(QStringLiteral("Stream read error"));
}

void TStream::WriteBuffer(const void* p_Buffer, qint64 p_Count)
{
    if (p_Count != 0 && Write(p_Buffer, p_Count) != p_Count)
        throw EWriteError(QStringLiteral("Stream write error"));
}

qint64 TStream::CopyFrom(TStream& p_Source, qint64 p_Count)
{
    if (p_Count == 0) {
        p_Source.SetPosition(0);
        p_Count = p_Source.Size();
    }
    QByteArray buffer(static_cast<qsizetype>(std::min(p_Count, CopyChunk)), Qt::Uninitialized);
    qint64 remaining = p_Count;
    while (remaining > 0) {
        const qint64 chunk = std::min(remaining, CopyChunk);
        p_Source.ReadBuffer(buffer.data(), chunk);
        WriteBuffer(buffer.constData(), chunk);
        remaining -= chunk;
    }
    return p_Count;
}

qint64 TStream::NewPosition(qint64 p_Current, qint64 p_Size, qint64 p_Offset, TSeekOrigin p_Origin)
{
    const qint64 base = p_Origin == TSeekOrigin::soBeginning ? 0
                        : p_Origin == TSeekOrigin::soCurrent ? p_Current
                                                             : p_Size;
    qint64 position = 0;
    if (__builtin_add_overflow(base, p_Offset, &position))
        throw EStreamError(QStringLiteral("Stream seek error"));
    return position;
}

QByteArray TStream::ReadAll()
{
    const qint64 count = std::max<qint64>(0, Size() - Position());
    QByteArray bytes(static_cast<qsizetype>(count), Qt::Uninitialized);
    ReadBuffer(bytes.data(), count);
    return bytes;
}

// ---------------------------------------------------------------- TMemoryStream

qint64 TMemoryStream::Read(void* p_Buffer, qint64 p_Count)
{
    if (p_Count <= 0 || FPosition < 0 || FPosition >= FData.size())
        return 0;
    const qint64 count = std::min(p_Count, FData.size() - FPosition);
    std::memcpy(p_Buffer, FData.constData() + FPosition, static_cast<size_t>(count));
    FPosition += count;
    return count;
}

qint64 TMemoryStream::Write(const void* p_Buffer, qint64 p_Count)
{
    if (p_Count <= 0 || FPosition < 0)
        return 0;
    if (p_Count > MaxMemorySize - FPosition)
        throw EStreamError(QStringLiteral("Out of memory while expanding memory stream"));
    MakeOwn();
    const qint64 end = FPosition + p_Count;
    const qint64 oldSize = FData.size();
    if (end > oldSize) {
        Reserve(end);
        FData.resize(static_cast<qsizetype>(end));
        // A gap left by seeking past the end reads as zeros.
        if (FPosition > oldSize)
            std::memset(FData.data() + oldSize, 0, static_cast<size_t>(FPosition - oldSize));
    }
    std::memcpy(FData.data() + FPosition, p_Buffer, static_cast<size_t>(p_Count));
    FPosition = end;
    return p_Count;
}

qint64 TMemoryStream::Seek(qint64 p_Offset, TSeekOrigin p_Origin)
{
    FPosition = NewPosition(FPosition, FData.size(), p_Offset, p_Origin);
    return FPosition;
}

void TMemoryStream::SetSize(qint64 p_NewSize)
{
    if (p_NewSize < 0 || p_NewSize > MaxMemorySize)
        throw EStreamError(QStringLiteral("Out of memory while expanding memory stream"));
    MakeOwn();
    Reserve(p_NewSize);
    // Bytes gained by growing are zero, never stale memory.
    const qint64 oldSize = FData.size();
    FData.resize(static_cast<qsizetype>(p_NewSize));
    if (p_NewSize > oldSize)
        std::memset(FData.data() + oldSize, 0, static_cast<size_t>(p_NewSize - oldSize));
    if (FPosition > p_NewSize)
        FPosition = p_NewSize;
}

void TMemoryStream::SetCapacity(qint64 p_Capacity, TRoom p_Room)
{
    if (p_Capacity > MaxMemorySize)
        throw EStreamError(QStringLiteral("Out of memory while expanding memory stream"));
    MakeOwn();
    if (p_Capacity <= FData.capacity())
        return;
    Regrow(p_Capacity);
    if (p_Room == TRoom::Filled)
        PrepareFilledBlock(FData.data() + FData.size(), FData.capacity() - FData.size());
}

void TMemoryStream::Squeeze()
{
    MakeOwn();
    FData.squeeze();
}

// QByteArray grows an unshared block with realloc, and glibc serves blocks past
// its mmap threshold (at most 32 MiB) from their own mapping, which realloc
// moves with mremap: the pages change place, the bytes are not copied. Only
// the small steps below that threshold copy, less than 64 MiB in all.
void TMemoryStream::Reserve(qint64 p_Needed)
{
    const qint64 capacity = FData.capacity();
    if (p_Needed <= capacity)
        return;
    const qint64 growth = capacity < DoublingLimit ? capacity : capacity / 2;
    const qint64 wanted = std::max({p_Needed, capacity + growth, MinimumCapacity});
    Regrow(std::min(wanted, MaxMemorySize));
}

// realloc knows nothing of the content: a block it cannot move is copied
// whole. A mostly empty block (a stream cut back for another body) is
// therefore replaced, its content copied alone and the old block freed
// before the new one is touched.
void TMemoryStream::Regrow(qint64 p_Capacity)
{
    if (FData.size() > FData.capacity() / 2) {
        FData.reserve(static_cast<qsizetype>(p_Capacity));
        return;
    }
    QByteArray fresh;
    fresh.reserve(static_cast<qsizetype>(p_Capacity));
    fresh.append(FData.constData(), FData.size());
    FData.swap(fresh);
}

void TMemoryStream::MakeOwn()
{
    if (FView) {
        FData = QByteArray(FData.constData(), FData.size());
        FView = false;
    }
}

char* TMemoryStream::Memory()
{
    MakeOwn();
    return FData.data();
}

QByteArray TMemoryStream::Bytes() const
{
    return FView ? QByteArray(FData.constData(), FData.size()) : FData;
}

void TMemoryStream::Clear()
{
    FData = QByteArray();
    FPosition = 0;
    FView = false;
}

QByteArray TMemoryStream::TakeBytes()
{
    MakeOwn();
    QByteArray bytes = std::move(FData);
    Clear();
    return bytes;
}

void TMemoryStream::SetBytes(const QByteArray& p_Bytes)
{
    FData = p_Bytes;
    FPosition = 0;
    FView = false;
}

void TMemoryStream::SetView(const char* p_Memory, qint64 p_Size)
{
    FData = QByteArray::fromRawData(p_Memory, static_cast<qsizetype>(p_Size));
    FPosition = 0;
    FView = true;
}

void TMemoryStream::LoadFromStream(TStream& p_Source)
{
    p_Source.SetPosition(0);
    const qint64 size = p_Source.Size();
    SetSize(size);
    FPosition = 0;
    if (size > 0)
        p_Source.ReadBuffer(Memory(), size);
}

void TMemoryStream::SaveToStream(TStream& p_Target) const
{
    p_Target.WriteBuffer(FData.constData(), FData.size());
}

void TMemoryStream::LoadFromFile(const QString& p_FileName)
{
    TFileStream file(p_FileName, TFileStream::fmOpenRead | TFileStream::fmShareDenyWrite);
    LoadFromStream(file);
}

void TMemoryStream::SaveToFile(const QString& p_FileName) const
{
    QSaveFile file(p_FileName);
    if (!file.open(QIODevice::WriteOnly))
        throw EFCreateError(
            QStringLiteral("Cannot create file \"%1\". %2").arg(p_FileName, file.errorString()));
    if (file.write(FData) != FData.size() || !file.commit())
        throw EWriteError(QStringLiteral("Stream write error"));
}

// ---------------------------------------------------------------- TFileStream

TFileStream::TFileStream(const QString& p_FileName, quint32 p_Mode) : FFileName(p_FileName)
{
    const QByteArray path = QFile::encodeName(p_FileName);
    const bool create = (p_Mode & 0xFF00) == 0xFF00;
    int flags = O_CLOEXEC;
    if (p_Mode == fmCreateNew)
        flags |= O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW;
    else if (create)
        flags |= O_RDWR | O_CREAT | O_TRUNC;
    else if ((p_Mode & 3) == fmOpenWrite)
        flags |= O_WRONLY;
    else if ((p_Mode & 3) == fmOpenReadWrite)
        flags |= O_RDWR;
    else
        flags |= O_RDONLY;

    do {
        FHandle = ::open(path.constData(), flags, 0666);
    } while (FHandle < 0 && errno == EINTR);
    if (FHandle < 0) {
        const int error = errno;
        if (create)
            throw EFCreateError(FileErrorText("Cannot create file \"%1\". %2", p_FileName, error));
        throw EFOpenError(FileErrorText("Cannot open file \"%1\". %2", p_FileName, error));
    }
    struct stat info;
    if (::fstat(FHandle, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(FHandle);
        FHandle = -1;
        throw EFOpenError(FileErrorText("Cannot open file \"%1\". %2", p_FileName, EISDIR));
    }
}

TFileStream::~TFileStream()
{
    if (FHandle >= 0)
        ::close(FHandle);
}

qint64 TFileStream::Read(void* p_Buffer, qint64 p_Count)
{
    return Transfer(p_Count, FLastError, [&](qint64 p_Done, size_t p_Left) {
        return ::read(FHandle, static_cast<char*>(p_Buffer) + p_Done, p_Left);
    });
}

qint64 TFileStream::Write(const void* p_Buffer, qint64 p_Count)
{
    return Transfer(p_Count, FLastError, [&](qint64 p_Done, size_t p_Left) {
        return ::write(FHandle, static_cast<const char*>(p_Buffer) + p_Done, p_Left);
    });
}

qint64 TFileStream::Seek(qint64 p_Offset, TSeekOrigin p_Origin)
{
    const int whence = p_Origin == TSeekOrigin::soBeginning ? SEEK_SET
                       : p_Origin == TSeekOrigin::soCurrent ? SEEK_CUR
                                                            : SEEK_END;
    const off_t result = ::lseek(FHandle, static_cast<off_t>(p_Offset), whence);
    if (result < 0)
        throw EStreamError(QStringLiteral("Stream seek error: %1").arg(SysErrorMessage(errno)));
    return result;
}

qint64 TFileStream::Size() const
{
    struct stat info;
    if (::fstat(FHandle, &info) != 0)
        return 0;
    return info.st_size;
}

void TFileStream::SetSize(qint64 p_NewSize)
{
    if (::ftruncate(FHandle, static_cast<off_t>(p_NewSize)) != 0)
        throw EStreamError(QStringLiteral("Stream write error: %1").arg(SysErrorMessage(errno)));
    if (Position() > p_NewSize)
        Seek(0, TSeekOrigin::soEnd);
}

qint64 TFileStream::Position() const
{
    const off_t result = ::lseek(FHandle, 0, SEEK_CUR);
    return result < 0 ? 0 : result;
}

void TFileStream::Flush()
{
    if (::fsync(FHandle) != 0)
        throw EWriteError(QStringLiteral("Stream write error"));
}

} // namespace kw
