/*
 * Checks two write streams: one that keeps only a running CRC of what is written, and one that
 * gathers small writes before passing them to a target stream. Both refuse an operation they
 * cannot serve with EStreamError: reading from the first, seeking in the second.
 */
#include "KWKontrolki/TypyPolBazowe/BuforZapisu.h"
#include "KWKontrolki/TypyPolBazowe/StrumienCRC.h"

#include <gtest/gtest.h>

using namespace kw;

namespace {

// The register is the complement of the standard CRC-32, written at once or
// in pieces.
TEST(TKWCRCStream, RegisterIsTheComplementOfTheStandardCrc)
{
    TKWCRCStream crc;
    EXPECT_EQ(crc.DataCRC(), 0xFFFFFFFFu);
    crc.WriteBuffer(QByteArray("123456789"));
    EXPECT_EQ(crc.DataCRC(), ~0xCBF43926u) << "the standard check value of \"123456789\"";
    crc.Reset();
    for (char znak : QByteArray("123456789"))
        crc.WriteBuffer(&znak, 1);
    EXPECT_EQ(crc.DataCRC(), ~0xCBF43926u);
    // Nine and not eighteen, so Reset() clears the position along with the register.
    EXPECT_EQ(crc.Position(), 9);
    char bajt = 0;
    EXPECT_THROW(crc.Read(&bajt, 1), EStreamError);
}

TEST(TBuforZapisu, WritesReachTheTargetWhole)
{
    TMemoryStream cel;
    QByteArray oczekiwane;
    {
        TBuforZapisu bufor(cel, 16);
        for (int i = 0; i < 100; ++i) {
            const QByteArray kawalek = QByteArray::number(i) + ',';
            bufor.WriteBuffer(kawalek);
            oczekiwane += kawalek;
        }
        // Larger than the 16-byte buffer, so it cannot be held whole and must still arrive after
        // the pieces already waiting.
        const QByteArray duzy(50, 'x');
        bufor.WriteBuffer(duzy);
        oczekiwane += duzy;
        bufor.WriteBuffer(QByteArray("koniec"));
        oczekiwane += "koniec";
        EXPECT_EQ(bufor.Position(), oczekiwane.size());
        bufor.Flush();
        EXPECT_THROW(bufor.Seek(0, TSeekOrigin::soBeginning), EStreamError);
    }
    EXPECT_EQ(cel.Bytes(), oczekiwane);
}

} // namespace
