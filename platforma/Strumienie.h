// The stream family of the runtime layer: an abstract byte stream with 64-bit
// positions, a growable memory stream and a file stream over a POSIX descriptor.
//
// Semantics follow the original runtime: Read and Write move as many bytes as
// they can and return the count; ReadBuffer and WriteBuffer insist on the whole
// count and raise EReadError / EWriteError otherwise. A position may be set past
// the end; reading there gives nothing and writing there extends the stream.
// A stream is not thread safe.
#pragma once

#include "platforma/Wyjatki.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace kw {

KW_DECLARE_EXCEPTION(EStreamError, Exception);
KW_DECLARE_EXCEPTION(EFileStreamError, EStreamError);
// "Cannot create file \"<path>\". <system message>"
KW_DECLARE_EXCEPTION(EFCreateError, EFileStreamError);
// "Cannot open file \"<path>\". <system message>"
KW_DECLARE_EXCEPTION(EFOpenError, EFileStreamError);
KW_DECLARE_EXCEPTION(EReadError, EStreamError);
KW_DECLARE_EXCEPTION(EWriteError, EStreamError);

enum class TSeekOrigin
{
    soBeginning,
    soCurrent,
    soEnd
};

class TStream
{
public:
    TStream() = default;
    TStream(const TStream&) = delete;
    TStream& operator=(const TStream&) = delete;
    virtual ~TStream() = default;

    // Moves up to p_Count bytes; returns how many were moved (0 at the end).
    virtual qint64 Read(void* p_Buffer, qint64 p_Count) = 0;
    virtual qint64 Write(const void* p_Buffer, qint64 p_Count) = 0;
    // Returns the new position.
    virtual qint64 Seek(qint64 p_Offset, TSeekOrigin p_Origin) = 0;
    virtual qint64 Size() const = 0;
    virtual void SetSize(qint64 p_NewSize) = 0;
    virtual qint64 Position() const = 0;
    void SetPosition(qint64 p_Position) { Seek(p_Position, TSeekOrigin::soBeginning); }

    // The class name the original runtime reports, used in error texts.
    virtual const char* ClassName() const noexcept { return "TStream"; }

    // All or nothing: raise EReadError "Stream read error" / EWriteError
    // "Stream write error" when fewer bytes move.
    void ReadBuffer(void* p_Buffer, qint64 p_Count);
    void WriteBuffer(const void* p_Buffer, qint64 p_Count);
    void WriteBuffer(const QByteArray& p_Bytes) { WriteBuffer(p_Bytes.constData(), p_Bytes.size()); }

    // Copies p_Count bytes from the source's position; 0 copies the whole source
    // from its beginning. Returns the number of bytes copied.
    qint64 CopyFrom(TStream& p_Source, qint64 p_Count = 0);

    // The bytes from the current position to the end (convenience for tests and
    // small payloads).
    QByteArray ReadAll();

protected:
    // The position a Seek moves to; raises EStreamError "Stream seek error" when
    // it cannot be represented.
    static qint64 NewPosition(qint64 p_Current, qint64 p_Size, qint64 p_Offset, TSeekOrigin p_Origin);
};

// A stream in memory. Capacity grows geometrically, so appending is amortised
// constant time; SetCapacity reserves ahead. Growing a large block does not
// copy its bytes: the C library moves such a block by remapping its pages
// (see Reserve), and a mostly empty block is replaced instead of grown.
class TMemoryStream : public TStream
{
public:
    TMemoryStream() = default;

    qint64 Read(void* p_Buffer, qint64 p_Count) override;
    qint64 Write(const void* p_Buffer, qint64 p_Count) override;
    qint64 Seek(qint64 p_Offset, TSeekOrigin p_Origin) override;
    qint64 Size() const override { return FData.size(); }
    void SetSize(qint64 p_NewSize) override;
    qint64 Position() const override { return FPosition; }
    const char* ClassName() const noexcept override { return "TMemoryStream"; }

    // What SetCapacity prepares.
    enum class TRoom
    {
        // The caller is about to write all of it: a large block gets huge
        // pages and is made resident at once. Such a block grows only by a
        // copy of itself (see PrepareFilledBlock).
        Filled,
        // Address space only: pages become resident as they are written.
        Reserved,
    };
    qint64 Capacity() const { return FData.capacity(); }
    // Room for p_Capacity bytes; a smaller value than the capacity changes nothing.
    void SetCapacity(qint64 p_Capacity, TRoom p_Room = TRoom::Filled);
    // Gives back the room past the content.
    void Squeeze();
    void Clear();

    // The content. Memory() of a stream over a foreign block makes a private
    // copy first, so the foreign block is never written.
    const char* Memory() const { return FData.constData(); }
    char* Memory();
    // The content (implicitly shared; a stream over a foreign block gives a copy,
    // which outlives the block).
    QByteArray Bytes() const;
    // Hands the content over and leaves the stream empty.
    QByteArray TakeBytes();

    void LoadFromStream(TStream& p_Source);
    void SaveToStream(TStream& p_Target) const;
    // Raise EFOpenError / EFCreateError; SaveToFile replaces the file only when
    // the whole content was written.
    void LoadFromFile(const QString& p_FileName);
    void SaveToFile(const QString& p_FileName) const;

protected:
    // The bytes become the content, shared without a copy; position 0.
    void SetBytes(const QByteArray& p_Bytes);
    // Reads a foreign block in place; the owner keeps it alive while the stream
    // uses it. Changing the content copies it first.
    void SetView(const char* p_Memory, qint64 p_Size);

private:
    void Reserve(qint64 p_Needed);
    void Regrow(qint64 p_Capacity);
    // Ends a view of a foreign block before the content changes.
    void MakeOwn();

    QByteArray FData;
    qint64 FPosition = 0;
    bool FView = false;
};

// A stream over a file, opened with the original runtime's mode flags.
class TFileStream : public TStream
{
public:
    enum : quint32
    {
        fmOpenRead = 0x0000,
        fmOpenWrite = 0x0001,
        fmOpenReadWrite = 0x0002,
        // Share flags are accepted and ignored: POSIX has no share modes.
        fmShareExclusive = 0x0010,
        fmShareDenyWrite = 0x0020,
        fmShareDenyNone = 0x0040,
        // Creates or truncates, opened for reading and writing.
        fmCreate = 0xFF00,
        // Creates a new file and fails when the name exists (no symlink followed).
        fmCreateNew = 0xFF01,
    };

    // Raises EFCreateError (create modes) or EFOpenError.
    TFileStream(const QString& p_FileName, quint32 p_Mode);
    ~TFileStream() override;

    qint64 Read(void* p_Buffer, qint64 p_Count) override;
    qint64 Write(const void* p_Buffer, qint64 p_Count) override;
    qint64 Seek(qint64 p_Offset, TSeekOrigin p_Origin) override;
    qint64 Size() const override;
    void SetSize(qint64 p_NewSize) override;
    qint64 Position() const override;
    const char* ClassName() const noexcept override { return "TFileStream"; }

    const QString& FileName() const { return FFileName; }
    // Forces the written bytes to the disk; raises EWriteError on failure.
    void Flush();
    // The system's error code of the last Read or Write that moved fewer
    // bytes than asked (ENOSPC: the disk is full); 0 when none failed.
    int LastError() const { return FLastError; }

private:
    QString FFileName;
    int FHandle = -1;
    int FLastError = 0;
};

// The text of the last system error (errno), as the original's SysErrorMessage.
QString SysErrorMessage(int p_ErrorCode);

} // namespace kw
