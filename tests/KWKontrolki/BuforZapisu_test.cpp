#include "KWKontrolki/TypyPolBazowe/BuforZapisu.h"

#include <gtest/gtest.h>

using namespace kw;

namespace {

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
