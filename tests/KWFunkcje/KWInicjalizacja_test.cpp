#include "KWFunkcje/KWInicjalizacja.h"
#include "KWFunkcje/Srodowisko.h"

#include <gtest/gtest.h>

using namespace kw;

TEST(KWInicjalizacja, CountedStartAndFinish)
{
    ASSERT_EQ(LicznikInicjalizacji(), 0);
    {
        TInicjalizacja biblioteka;
        EXPECT_FALSE(GetDataDirectory().isEmpty());
        EXPECT_FALSE(VersionText().isEmpty());
        Inicjuj();
        EXPECT_EQ(LicznikInicjalizacji(), 2);
        Finalizuj();
        EXPECT_FALSE(GetDataDirectory().isEmpty()) << "only the last Finalizuj undoes the start";
    }
    EXPECT_EQ(LicznikInicjalizacji(), 0);
    EXPECT_TRUE(GetDataDirectory().isEmpty());
    Finalizuj();
    EXPECT_EQ(LicznikInicjalizacji(), 0) << "an unmatched Finalizuj does nothing";
}
