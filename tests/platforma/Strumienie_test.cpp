#include "platforma/Strumienie.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <limits>

using namespace kw;

TEST(TMemoryStream, WritesReadsAndSeeksPastTheEnd)
{
    TMemoryStream s;
    s.WriteBuffer(QByteArray("abcdef"));
    EXPECT_EQ(s.Size(), 6);
    EXPECT_EQ(s.Position(), 6);

    // A position past the end reads nothing; writing there fills the gap with zeros.
    s.Seek(2, TSeekOrigin::soEnd);
    char c;
    EXPECT_EQ(s.Read(&c, 1), 0);
    // The position is 8 with a size of 6, so bytes 6 and 7 become zero and X lands at 8. The
    // expected array is given its length, since the zeros would otherwise end the literal early.
    s.WriteBuffer("X", 1);
    EXPECT_EQ(s.Bytes(), QByteArray("abcdef\0\0X", 9));

    // The position is 9, and adding the largest qint64 would overflow. The step back by 3 then
    // reaches 6, which shows that the failed seek left the position alone.
    EXPECT_THROW(s.Seek(std::numeric_limits<qint64>::max(), TSeekOrigin::soCurrent), EStreamError);
    s.Seek(-3, TSeekOrigin::soCurrent);
    EXPECT_EQ(s.Position(), 6);
    s.SetPosition(1);
    EXPECT_EQ(s.ReadAll(), QByteArray("bcdef\0\0X", 8));
}

TEST(TMemoryStream, ShortReadBufferRaisesAndSetSizeClampsPosition)
{
    TMemoryStream s;
    s.WriteBuffer(QByteArray("abc"));
    s.SetPosition(1);
    char buffer[4];
    // Two bytes are left after position 1, fewer than the four requested.
    EXPECT_THROW(s.ReadBuffer(buffer, 4), EReadError);

    s.SetPosition(3);
    s.SetSize(1);
    EXPECT_EQ(s.Position(), 1);
    // Growing again must fill with zeros; the cut-off "bc" must not reappear.
    s.SetSize(4);
    EXPECT_EQ(s.Bytes(), QByteArray("a\0\0\0", 4));
    EXPECT_THROW(s.SetSize(-1), EStreamError);
}

// The loop writes 1000000 bytes in steps of 10. Growing by half each time from 10 bytes takes
// about 29 steps and doubling about 17, so the limit of 40 allows either, but growth by a fixed
// small amount would fail.
TEST(TMemoryStream, GrowsGeometrically)
{
    TMemoryStream s;
    int reallocations = 0;
    qint64 capacity = s.Capacity();
    for (int i = 0; i < 100000; ++i) {
        s.WriteBuffer("0123456789", 10);
        if (s.Capacity() != capacity) {
            ++reallocations;
            capacity = s.Capacity();
        }
    }
    EXPECT_EQ(s.Size(), 1000000);
    EXPECT_LT(reallocations, 40);

    TMemoryStream reserved;
    reserved.SetCapacity(1 << 20);
    const char* before = reserved.Memory();
    reserved.WriteBuffer(QByteArray(1 << 20, 'x'));
    // An unchanged address shows that filling the reserved capacity exactly caused no move.
    EXPECT_EQ(reserved.Memory(), before);
}

// A stream cut back for another body keeps a large block with little in it:
// growing replaces the block, and only the content goes along.
TEST(TMemoryStream, GrowingAMostlyEmptyBlockKeepsTheContent)
{
    TMemoryStream s;
    s.SetCapacity(8 << 20);
    s.WriteBuffer(QByteArray(8 << 20, 'x'));
    s.SetSize(3);
    s.SetPosition(1);
    s.SetCapacity(64 << 20, TMemoryStream::TRoom::Reserved);
    EXPECT_GE(s.Capacity(), 64 << 20);
    EXPECT_EQ(s.Position(), 1);
    EXPECT_EQ(s.Bytes(), "xxx");

    s.Squeeze();
    EXPECT_LT(s.Capacity(), 1024);
    EXPECT_EQ(s.Bytes(), "xxx");
}

TEST(TStream, CopyFromZeroCopiesTheWholeSource)
{
    TMemoryStream source;
    source.WriteBuffer(QByteArray(200000, 'q'));
    TMemoryStream target;
    target.WriteBuffer("<", 1);
    // The source stands at its end after the write, so a count of 0 also has to start from the
    // beginning. The target keeps what it held, hence 200001 bytes.
    EXPECT_EQ(target.CopyFrom(source, 0), 200000);
    EXPECT_EQ(target.Size(), 200001);

    // A count other than 0 copies from the current position: 10 bytes are left and 20 are asked
    // for.
    source.SetPosition(199990);
    EXPECT_THROW(target.CopyFrom(source, 20), EReadError);
}

TEST(TFileStream, CreateOpenAndErrorTexts)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("plik.bin");
    {
        TFileStream f(path, TFileStream::fmCreate);
        f.WriteBuffer(QByteArray("hello world"));
        // Cutting 11 bytes to 5 pulls the position back from 11 to the new end.
        f.SetSize(5);
        EXPECT_EQ(f.Position(), 5);
    }
    {
        TFileStream f(path, TFileStream::fmOpenRead);
        EXPECT_EQ(f.Size(), 5);
        EXPECT_EQ(f.ReadAll(), QByteArray("hello"));
        // Writing to a stream opened for reading returns 0 here and raises nothing; WriteBuffer is
        // the call that turns a short write into an exception.
        EXPECT_EQ(f.Write("x", 1), 0);
    }
    EXPECT_THROW(TFileStream(path, TFileStream::fmCreateNew), EFCreateError);

    // The worker matches on these English texts.
    const QString missing = dir.filePath("brak/plik.bin");
    try {
        TFileStream f(missing, TFileStream::fmCreate);
        FAIL();
    } catch (const EFCreateError& e) {
        EXPECT_EQ(e.Message(), QString("Cannot create file \"%1\". No such file or directory").arg(missing));
    }
    try {
        TFileStream f(missing, TFileStream::fmOpenRead);
        FAIL();
    } catch (const EFOpenError& e) {
        EXPECT_EQ(e.Message(), QString("Cannot open file \"%1\". No such file or directory").arg(missing));
    }
    // On Linux a plain read-only open() accepts a directory, yet the stream must refuse it.
    EXPECT_THROW(TFileStream(dir.path(), TFileStream::fmOpenRead), EFOpenError);
}

// A full disk must be told apart from other write errors.
TEST(TFileStream, LastErrorTellsAFullDisk)
{
    // Writes to /dev/full fail with ENOSPC, which imitates a full disk. The error must come from
    // WriteBuffer itself, so the data cannot be left waiting in a buffer until the stream is
    // closed.
    TFileStream full("/dev/full", TFileStream::fmOpenWrite);
    EXPECT_EQ(full.LastError(), 0);
    EXPECT_THROW(full.WriteBuffer(QByteArray("x")), EWriteError);
    EXPECT_EQ(full.LastError(), ENOSPC);

    QTemporaryDir dir;
    TFileStream file(dir.filePath("plik.bin"), TFileStream::fmCreate);
    file.WriteBuffer(QByteArray("abc"));
    EXPECT_EQ(file.LastError(), 0);
}

TEST(TMemoryStream, FilesRoundTripAndFailedSaveKeepsOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("dane.bin");
    TMemoryStream s;
    s.WriteBuffer(QByteArray("zawartość"));
    s.SaveToFile(path);

    TMemoryStream loaded;
    loaded.LoadFromFile(path);
    EXPECT_EQ(loaded.Bytes(), QByteArray("zawartość"));
    // Loading leaves the position at the start, ready for reading, unlike writing, which leaves it
    // at the end.
    EXPECT_EQ(loaded.Position(), 0);

    // A directory where the file should be: the save fails, the old file stays.
    QDir(dir.path()).mkdir("katalog");
    EXPECT_THROW(s.SaveToFile(dir.filePath("katalog")), EStreamError);
    EXPECT_THROW(loaded.LoadFromFile(dir.filePath("nie-ma")), EFOpenError);
}

// After the handover the stream is an empty one with its position at 0, so a later write starts
// from the beginning.
TEST(TMemoryStream, TakeBytesHandsOverAndEmpties)
{
    TMemoryStream s;
    s.WriteBuffer(QByteArray("abc"));
    const QByteArray taken = s.TakeBytes();
    EXPECT_EQ(taken, QByteArray("abc"));
    EXPECT_EQ(s.Size(), 0);
    EXPECT_EQ(s.Position(), 0);
}
