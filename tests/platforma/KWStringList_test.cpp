/*
 * Checks a list of strings that splits text into lines, can keep itself sorted, carries an object
 * pointer beside each item and reads items as name=value pairs. Loading from a file or stream
 * works out the encoding from the bytes before the text is split. Several tests change one list
 * step by step, so each expectation depends on the calls above it.
 */
#include "platforma/KWStringList.h"
#include "platforma/Strumienie.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kw;

TEST(KWStringList, SetTextSplitsAtAnyLineBreakWithoutTrailingItem)
{
    // "\r\n" is one break but "\n\r" is two, so "a\n\r" gives "a" and an empty item. A break at
    // the very end closes the last item and adds none.
    struct Case
    {
        const char* text;
        QStringList items;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
        {"a\n\nb\r\n", {"a", "", "b"}},
        {"\r\n", {""}},
        {"a\n\r", {"a", ""}},
    };
    for (const Case& c : cases) {
        KWStringList list;
        list.SetText(QString::fromUtf8(c.text));
        EXPECT_EQ(list.ToStringList(), c.items) << c.text;
    }
    KWStringList list(QStringLiteral("x\ny"));
    // Text() ends each item with "\r\n", the last one too, whichever break was read.
    EXPECT_EQ(list.Text(), QString("x\r\ny\r\n"));
}

TEST(KWStringList, SortedListWithDuplicateOptions)
{
    KWStringList list;
    list.SetSorted(true);
    list.Add("gamma");
    list.Add("Alfa");
    list.Add("beta");
    EXPECT_EQ(list.ToStringList(), QStringList({"Alfa", "beta", "gamma"}));

    // Case-insensitive by default: "ALFA" equals "Alfa".
    EXPECT_EQ(list.Add("ALFA"), 0);
    // By default a duplicate is dropped, and Add returns the index of the item already there.
    EXPECT_EQ(list.Count(), 3);
    int index = -1;
    EXPECT_TRUE(list.Find("BETA", index));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(list.Find("delta", index));
    // After a failed search the index is the place for insertion: "delta" belongs between "beta"
    // and "gamma".
    EXPECT_EQ(index, 2);

    list.SetDuplicates(TDuplicates::dupError);
    EXPECT_THROW(list.Add("beta"), EStringListError);
    list.SetDuplicates(TDuplicates::dupAccept);
    list.Add("beta");
    // One more than before, so the rejected Add left nothing behind.
    EXPECT_EQ(list.Count(), 4);
    // A sorted list refuses a position chosen by the caller, since that could break its order.
    EXPECT_THROW(list.Insert(0, "x"), EStringListError);

    list.SetCaseSensitive(true);
    EXPECT_EQ(list.IndexOf("BETA"), -1);
    // Two equal items now stand at 1 and 2, and the search returns the first.
    EXPECT_EQ(list.IndexOf("beta"), 1);
}

TEST(KWStringList, ObjectsColumnFollowsItems)
{
    // The list gets only the addresses, so both variables are declared before it and outlive it.
    int a = 1, b = 2;
    KWStringList list;
    list.AddObject("b", &b);
    list.AddObject("a", &a);
    // Sorting must move each pointer together with its string.
    list.SetSorted(true);
    EXPECT_EQ(list.Objects(0), &a);
    EXPECT_EQ(list.IndexOfObject(&b), 1);
    list.Delete(0);
    EXPECT_EQ(list.Objects(0), &b);
    try {
        list.Objects(1);
        FAIL();
    } catch (const EStringListError& e) {
        EXPECT_EQ(e.Message(), QString("List index out of bounds (1)"));
    }
}

TEST(KWStringList, NameValuePairs)
{
    KWStringList list(QStringLiteral("Host=example\rPort=443\rgoły tekst"));
    EXPECT_EQ(list.Values("host"), QString("example"));
    EXPECT_EQ(list.Names(1), QString("Port"));
    EXPECT_EQ(list.ValueFromIndex(1), QString("443"));
    EXPECT_EQ(list.Values("brak"), QString());
    // An existing name is changed in place, a new one is added at the end, and an empty value
    // removes the pair. The line without "=" stays untouched.
    list.SetValues("Port", "8443");
    list.SetValues("Nowy", "1");
    list.SetValues("Host", "");
    EXPECT_EQ(list.ToStringList(), QStringList({"Port=8443", "goły tekst", "Nowy=1"}));
}

TEST(KWStringList, FilesRoundTripWithEncodings)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("lista.txt");
    KWStringList list(QStringLiteral("zażółć\rgęślą"));
    list.SaveToFile(path, TKodowanieTekstu::Utf8Bom);
    KWStringList loaded;
    loaded.LoadFromFile(path);
    EXPECT_EQ(loaded.ToStringList(), list.ToStringList());

    // Not UTF-8: read as the 8-bit Polish code page.
    TMemoryStream cp1250;
    cp1250.WriteBuffer(QByteArray("\xB9\xE6\r\n"));
    // Writing leaves the position at the end, and loading starts from the current position, so the
    // stream has to be rewound.
    cp1250.SetPosition(0);
    loaded.LoadFromStream(cp1250);
    EXPECT_EQ(loaded.ToStringList(), QStringList({QString::fromUtf8("ąć")}));

    // UTF-16 with its byte order mark, either order: the mark is not text.
    for (const QByteArray& utf16 : {QByteArray("\xFF\xFE"
                                               "a\0"
                                               "\x05\x01"
                                               "\r\0\n\0",
                                               10),
                                    QByteArray("\xFE\xFF"
                                               "\0a"
                                               "\x01\x05"
                                               "\0\r\0\n",
                                               10)}) {
        TMemoryStream stream;
        // The arrays were built with an explicit length of 10, because UTF-16 text contains zero
        // bytes that would otherwise end them.
        stream.WriteBuffer(utf16);
        stream.SetPosition(0);
        loaded.LoadFromStream(stream);
        EXPECT_EQ(loaded.ToStringList(), QStringList({QString::fromUtf8("aą")}));
    }
}
