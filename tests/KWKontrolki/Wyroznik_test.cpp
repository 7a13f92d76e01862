/*
 * Checks the checksum stream behind object fingerprints and the filter that decides which fields
 * are written. TKWCRCStream only takes bytes in and keeps a running register, while
 * TObslugaZapisuDanych answers for one root object, either keeping the listed fields or dropping
 * them.
 */
#include "KWKontrolki/TypyPolBazowe/WyborPol.h"
#include "KWKontrolki/TypyPolBazowe/Wyroznik.h"
#include "tests/KWKontrolki/PomocTestowPol.h"
#include "tests/wspolne/KlasyTestowe.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

using testy::TTestowy;

std::uint32_t Rejestr(const QByteArray& p_Bajty)
{
    TKWCRCStream crc;
    crc.WriteBuffer(p_Bajty);
    return crc.DataCRC();
}

TEST(StrumienCRC, RegisterIsTheComplementOfTheStandardCrc)
{
    // The standard CRC-32 of these nine digits is CBF43926, and its complement is the value
    // expected here.
    EXPECT_EQ(Rejestr(QByteArray("123456789")), 0x340BC6D9u);
    // The binary form of an object without values is one zero byte.
    EXPECT_EQ(Rejestr(QByteArray(1, '\0')), 0x2DFD1072u);
    EXPECT_EQ(Rejestr(QByteArray()), 0xFFFFFFFFu);

    // Splitting the input must not change the register.
    TKWCRCStream poKawalku;
    poKawalku.WriteBuffer(QByteArray("1234"));
    poKawalku.WriteBuffer(QByteArray("56789"));
    EXPECT_EQ(poKawalku.DataCRC(), 0x340BC6D9u);
    EXPECT_EQ(poKawalku.Position(), 9);
    EXPECT_EQ(poKawalku.Seek(0, TSeekOrigin::soCurrent), 9);
    // Seeking may only ask for the current position; moving back is refused because bytes already
    // summed cannot be taken out.
    EXPECT_THROW(poKawalku.Seek(0, TSeekOrigin::soBeginning), EStreamError);
    char bajt = 0;
    EXPECT_EQ(KomunikatBledu<EReadError>([&] { poKawalku.Read(&bajt, 1); }), "TKWCRCStream.Read");
    poKawalku.Reset();
    EXPECT_EQ(poKawalku.DataCRC(), 0xFFFFFFFFu);
}

TEST(FiltrZapisu, ChosenFieldsOfTheRootOnly)
{
    auto o = Utworz<TTestowy>();
    o->UstawLiczba(1);
    o->UstawNazwa(QStringLiteral("x"));
    o->Podobiekt().UstawX(2);

    const TObslugaZapisuDanych tylko(
        *o, Argumenty({TTestowy::pLiczba, TTestowy::pPodobiekt, TTestowy::pFlaga}), true);
    EXPECT_TRUE(tylko.CzyZapisacPole(o.get(), TTestowy::pLiczba));
    EXPECT_TRUE(tylko.CzyZapisacPole(o.get(), TTestowy::pPodobiekt));
    EXPECT_FALSE(tylko.CzyZapisacPole(o.get(), TTestowy::pNazwa));
    // Listed without a value: not kept.
    EXPECT_FALSE(tylko.CzyZapisacPole(o.get(), TTestowy::pFlaga));
    // Objects below the root are written whole.
    EXPECT_TRUE(tylko.Funkcja()(&o->Podobiekt(), 1));

    // With false the list names the fields to drop, and the last argument caps the field numbers
    // that are kept.
    const TObslugaZapisuDanych oprocz(*o, Argumenty({TTestowy::pLiczba}), false, TTestowy::pPodobiekt);
    EXPECT_FALSE(oprocz.CzyZapisacPole(o.get(), TTestowy::pLiczba));
    EXPECT_TRUE(oprocz.CzyZapisacPole(o.get(), TTestowy::pNazwa));
    EXPECT_FALSE(oprocz.CzyZapisacPole(o.get(), TTestowy::pOdnosnik)) << "above the highest field";

    // This filter takes numbers only; even a plain field name is a wrong type.
    EXPECT_EQ(KomunikatBledu<KWException>([&] { TObslugaZapisuDanych(*o, Argumenty({"Liczba"}), true); }),
              "OBW: Błędny typ indeksu");
}

} // namespace
} // namespace kw
