/*
 * Implements a list of strings with an object pointer beside each, optionally kept sorted,
 * readable as name=value pairs and convertible to and from text, streams and files. When FSorted
 * is set, AddObject and IndexOf use the binary search in Find, which needs the items ordered by
 * CompareStrings under the current FCaseSensitive. Loading decodes the bytes and splits them into
 * lines; saving ends each item with CR LF and encodes the text as UTF-8.
 */
#include "platforma/KWStringList.h"

#include "platforma/KodowanieZnakow.h"
#include "platforma/Strumienie.h"

#include <algorithm>

namespace kw {

namespace {

// The text is UTF-8 whatever p_Kodowanie says; Utf8Bom just puts the byte order mark in front,
// even when the text is empty.
QByteArray EncodeText(const QString& p_Text, TKodowanieTekstu p_Kodowanie)
{
    QByteArray bytes;
    if (p_Kodowanie == TKodowanieTekstu::Utf8Bom)
        bytes = "\xEF\xBB\xBF";
    bytes += p_Text.toUtf8();
    return bytes;
}

} // namespace

// CR LF, a lone CR and a lone LF each end one line. A terminator at the very end adds no empty
// line: "a\r\n\nb\n" gives "a", "" and "b".
QStringList PodzielNaLinie(const QString& p_Text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype length = p_Text.size();
    qsizetype i = 0;
    while (i < length) {
        const QChar c = p_Text.at(i);
        if (c == u'\r' || c == u'\n') {
            lines.append(p_Text.mid(start, i - start));
            if (c == u'\r' && i + 1 < length && p_Text.at(i + 1) == u'\n')
                ++i;
            start = i + 1;
        }
        ++i;
    }
    if (start < length)
        lines.append(p_Text.mid(start));
    return lines;
}

QString ZLamaniamiLF(const QString& p_Text)
{
    QString text = p_Text;
    // Pairs go first; otherwise the next step would turn each CR LF into two line feeds.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

void KWStringList::CheckIndex(int p_Index) const
{
    if (p_Index < 0 || p_Index >= Count())
        throw EStringListError(QStringLiteral("List index out of bounds (%1)").arg(p_Index));
}

const QString& KWStringList::Strings(int p_Index) const
{
    CheckIndex(p_Index);
    return FItems[static_cast<size_t>(p_Index)].S;
}

void KWStringList::SetStrings(int p_Index, const QString& p_Value)
{
    // Replacing a string in place could break the order that Find relies on.
    if (FSorted)
        throw EStringListError(QStringLiteral("Operation not allowed on sorted list"));
    CheckIndex(p_Index);
    FItems[static_cast<size_t>(p_Index)].S = p_Value;
}

void* KWStringList::Objects(int p_Index) const
{
    CheckIndex(p_Index);
    return FItems[static_cast<size_t>(p_Index)].O;
}

void KWStringList::SetObjects(int p_Index, void* p_Object)
{
    CheckIndex(p_Index);
    FItems[static_cast<size_t>(p_Index)].O = p_Object;
}

int KWStringList::AddObject(const QString& p_Value, void* p_Object)
{
    // Stays at the end for an unsorted list, where duplicates are not checked. On a sorted list
    // Find overwrites it with the insertion place even when it returns false.
    int index = Count();
    if (FSorted && Find(p_Value, index)) {
        switch (FDuplicates) {
        case TDuplicates::dupIgnore:
            // The item already in the list keeps its own object; p_Object is not stored.
            return index;
        case TDuplicates::dupError:
            throw EStringListError(QStringLiteral("String list does not allow duplicates"));
        case TDuplicates::dupAccept:
            // The new item goes in front of its equals, because Find gives the place of the first
            // one.
            break;
        }
    }
    FItems.insert(FItems.begin() + index, TItem{p_Value, p_Object});
    return index;
}

void KWStringList::AddStrings(const QStringList& p_Values)
{
    for (const QString& value : p_Values)
        Add(value);
}

void KWStringList::AddStrings(const KWStringList& p_Other)
{
    for (const TItem& item : p_Other.FItems)
        AddObject(item.S, item.O);
}

void KWStringList::InsertObject(int p_Index, const QString& p_Value, void* p_Object)
{
    if (FSorted)
        throw EStringListError(QStringLiteral("Operation not allowed on sorted list"));
    // Count() itself is allowed here and appends, which CheckIndex would reject.
    if (p_Index < 0 || p_Index > Count())
        throw EStringListError(QStringLiteral("List index out of bounds (%1)").arg(p_Index));
    FItems.insert(FItems.begin() + p_Index, TItem{p_Value, p_Object});
}

void KWStringList::Delete(int p_Index)
{
    CheckIndex(p_Index);
    // The object pointer goes with the item; the object it points to is not deleted here.
    FItems.erase(FItems.begin() + p_Index);
}

void KWStringList::Exchange(int p_Index1, int p_Index2)
{
    // Both indexes are checked before the swap, so a bad one leaves the list unchanged.
    CheckIndex(p_Index1);
    CheckIndex(p_Index2);
    std::swap(FItems[static_cast<size_t>(p_Index1)], FItems[static_cast<size_t>(p_Index2)]);
}

int KWStringList::CompareStrings(const QString& p_A, const QString& p_B) const
{
    return QString::compare(p_A, p_B, FCaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

int KWStringList::IndexOf(const QString& p_Value) const
{
    if (FSorted) {
        int index = 0;
        return Find(p_Value, index) ? index : -1;
    }
    for (int i = 0; i < Count(); ++i)
        if (CompareStrings(FItems[static_cast<size_t>(i)].S, p_Value) == 0)
            return i;
    return -1;
}

int KWStringList::IndexOfObject(const void* p_Object) const
{
    // Compares addresses, so a null p_Object finds the first item without an object.
    for (int i = 0; i < Count(); ++i)
        if (FItems[static_cast<size_t>(i)].O == p_Object)
            return i;
    return -1;
}

// Binary search that sets p_Index to the first item not less than p_Value, whether or not it is
// found. In "a", "b", "b", "c" the value "b" gives 1 and true, and "bb" gives 3 and false. On an
// empty list p_Index is 0.
bool KWStringList::Find(const QString& p_Value, int& p_Index) const
{
    // The first of equal items, so IndexOf on a list with duplicates is stable.
    int low = 0;
    int high = Count() - 1;
    bool found = false;
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        const int c = CompareStrings(FItems[static_cast<size_t>(middle)].S, p_Value);
        if (c < 0) {
            low = middle + 1;
        } else {
            // An equal item also moves the upper bound down, so the search goes on to the left for
            // an earlier equal one.
            high = middle - 1;
            if (c == 0)
                found = true;
        }
    }
    p_Index = low;
    return found;
}

void KWStringList::SetSorted(bool p_Sorted)
{
    // A list already marked as sorted is not sorted again, and clearing the flag leaves the items
    // in their present order.
    if (p_Sorted && !FSorted)
        Sort();
    FSorted = p_Sorted;
}

void KWStringList::Sort()
{
    // Being stable, the sort keeps the relative order of items that compare equal, such as "a" and
    // "A" without case sensitivity. FSorted is not changed.
    std::stable_sort(FItems.begin(), FItems.end(),
                     [this](const TItem& a, const TItem& b) { return CompareStrings(a.S, b.S) < 0; });
}

void KWStringList::SetCaseSensitive(bool p_CaseSensitive)
{
    if (p_CaseSensitive == FCaseSensitive)
        return;
    // Must be set before Sort, whose comparison reads it. Without the new sort, Find would search
    // by one order in items arranged by another.
    FCaseSensitive = p_CaseSensitive;
    if (FSorted)
        Sort();
}

QString KWStringList::Names(int p_Index) const
{
    const QString& s = Strings(p_Index);
    // The first "=" divides the item, so "a=b=c" has the name "a" and the value "b=c". An item
    // without "=" has neither.
    const qsizetype separator = s.indexOf(u'=');
    return separator < 0 ? QString() : s.left(separator);
}

QString KWStringList::ValueFromIndex(int p_Index) const
{
    const QString& s = Strings(p_Index);
    const qsizetype separator = s.indexOf(u'=');
    return separator < 0 ? QString() : s.mid(separator + 1);
}

// Scans from the start even in a sorted list, since Find compares whole items and not names. Items
// without "=" are skipped, and case counts as CompareStrings decides.
int KWStringList::IndexOfName(const QString& p_Name) const
{
    for (int i = 0; i < Count(); ++i) {
        const QString& s = FItems[static_cast<size_t>(i)].S;
        const qsizetype separator = s.indexOf(u'=');
        if (separator >= 0 && CompareStrings(s.left(separator), p_Name) == 0)
            return i;
    }
    return -1;
}

QString KWStringList::Values(const QString& p_Name) const
{
    const int index = IndexOfName(p_Name);
    // An empty result can mean a missing name or an empty value; IndexOfName tells the two apart.
    return index < 0 ? QString() : ValueFromIndex(index);
}

void KWStringList::SetValues(const QString& p_Name, const QString& p_Value)
{
    const int index = IndexOfName(p_Name);
    // Setting an empty value removes the first item with that name, or does nothing if there is
    // none.
    if (p_Value.isEmpty()) {
        if (index >= 0)
            Delete(index);
        return;
    }
    const QString item = p_Name + u'=' + p_Value;
    if (index < 0) {
        Add(item);
    } else if (FSorted) {
        // Re-added so the list stays in order.
        void* object = FItems[static_cast<size_t>(index)].O;
        // The old item must go before the new one is added: a value differing only in case could
        // otherwise match it as a duplicate.
        Delete(index);
        AddObject(item, object);
    } else {
        // Keeps the item's place and object, while the name takes the spelling of p_Name.
        FItems[static_cast<size_t>(index)].S = item;
    }
}

QString KWStringList::Text() const
{
    QString text;
    for (const TItem& item : FItems) {
        text += item.S;
        // The last item gets a line end too, so an empty last item survives a pass through
        // PodzielNaLinie.
        text += QStringLiteral("\r\n");
    }
    return text;
}

void KWStringList::SetText(const QString& p_Text)
{
    Clear();
    AddStrings(PodzielNaLinie(p_Text));
}

QString KWStringList::CommaText() const
{
    QStringList parts;
    for (const TItem& item : FItems) {
        const QString& s = item.S;
        // An empty item is quoted so that it shows up as "" between the commas. Control
        // characters, spaces, commas and quotes also call for quoting, and inner quotes are
        // doubled: a"b becomes "a""b".
        const bool quote = s.isEmpty() || std::any_of(s.begin(), s.end(), [](QChar c) {
                               return c.unicode() <= u' ' || c == u',' || c == u'"';
                           });
        if (quote) {
            QString quoted = s;
            quoted.replace(u'"', QStringLiteral("\"\""));
            parts.append(u'"' + quoted + u'"');
        } else {
            parts.append(s);
        }
    }
    return parts.join(u',');
}

QStringList KWStringList::ToStringList() const
{
    QStringList list;
    list.reserve(Count());
    for (const TItem& item : FItems)
        list.append(item.S);
    return list;
}

void KWStringList::LoadFromStream(TStream& p_Stream)
{
    // Reading and decoding finish before SetText clears the list, so an exception from either
    // leaves the old items in place.
    SetText(DekodujTekstPliku(p_Stream.ReadAll()));
}

void KWStringList::SaveToStream(TStream& p_Stream, TKodowanieTekstu p_Kodowanie) const
{
    p_Stream.WriteBuffer(EncodeText(Text(), p_Kodowanie));
}

void KWStringList::LoadFromFile(const QString& p_FileName)
{
    TFileStream file(p_FileName, TFileStream::fmOpenRead | TFileStream::fmShareDenyWrite);
    LoadFromStream(file);
}

void KWStringList::SaveToFile(const QString& p_FileName, TKodowanieTekstu p_Kodowanie) const
{
    TMemoryStream memory;
    // The whole text is encoded in memory first, so a failure there comes before p_FileName is
    // used.
    SaveToStream(memory, p_Kodowanie);
    memory.SaveToFile(p_FileName);
}

} // namespace kw
