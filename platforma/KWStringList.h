// KWStringList: the runtime's list of strings with an objects column.
//
// Text() joins the items with CRLF (a line break after every item); SetText()
// splits at CR, LF or CRLF, and a final line break adds no empty item. A sorted
// list keeps its order on Add and finds items by binary search; Duplicates
// decides what adding an equal item does there. Comparison follows
// CaseSensitive (false by default). The objects column holds one opaque
// pointer per item and owns nothing. Not thread safe.
#pragma once

#include "platforma/Wyjatki.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace kw {

class TStream;

KW_DECLARE_EXCEPTION(EStringListError, Exception);

enum class TDuplicates
{
    dupIgnore,
    dupAccept,
    dupError
};

// How SaveToFile/SaveToStream encode the text. LoadFromFile recognises a BOM
// (UTF-8, UTF-16) and otherwise reads UTF-8, falling back to the 8-bit code
// page when the bytes are not valid UTF-8.
enum class TKodowanieTekstu
{
    Utf8,
    Utf8Bom
};

class KWStringList
{
public:
    KWStringList() = default;
    explicit KWStringList(const QString& p_Text) { SetText(p_Text); }

    int Count() const { return static_cast<int>(FItems.size()); }
    bool IsEmpty() const { return FItems.empty(); }

    // Raise EStringListError "List index out of bounds (<n>)".
    const QString& Strings(int p_Index) const;
    void SetStrings(int p_Index, const QString& p_Value);
    const QString& operator[](int p_Index) const { return Strings(p_Index); }
    void* Objects(int p_Index) const;
    void SetObjects(int p_Index, void* p_Object);

    // Returns the index of the new item; in a sorted list with dupIgnore the
    // index of the equal item already there.
    int Add(const QString& p_Value) { return AddObject(p_Value, nullptr); }
    int AddObject(const QString& p_Value, void* p_Object);
    void AddStrings(const QStringList& p_Values);
    void AddStrings(const KWStringList& p_Other);
    // Not allowed on a sorted list ("Operation not allowed on sorted list").
    void Insert(int p_Index, const QString& p_Value) { InsertObject(p_Index, p_Value, nullptr); }
    void InsertObject(int p_Index, const QString& p_Value, void* p_Object);
    void Delete(int p_Index);
    void Exchange(int p_Index1, int p_Index2);
    void Clear() { FItems.clear(); }

    // -1 when absent.
    int IndexOf(const QString& p_Value) const;
    int IndexOfObject(const void* p_Object) const;
    // Binary search of a sorted list: true when found; p_Index is the item's
    // index, or where it would be inserted.
    bool Find(const QString& p_Value, int& p_Index) const;

    bool Sorted() const { return FSorted; }
    void SetSorted(bool p_Sorted);
    void Sort();
    TDuplicates Duplicates() const { return FDuplicates; }
    void SetDuplicates(TDuplicates p_Duplicates) { FDuplicates = p_Duplicates; }
    bool CaseSensitive() const { return FCaseSensitive; }
    void SetCaseSensitive(bool p_CaseSensitive);

    // "name=value" items.
    QString Names(int p_Index) const;
    QString ValueFromIndex(int p_Index) const;
    int IndexOfName(const QString& p_Name) const;
    QString Values(const QString& p_Name) const;
    // An empty value removes the item, as in the original runtime.
    void SetValues(const QString& p_Name, const QString& p_Value);

    QString Text() const;
    void SetText(const QString& p_Text);
    // Items joined with commas, items with spaces, commas or quotes quoted.
    QString CommaText() const;
    QStringList ToStringList() const;

    void LoadFromStream(TStream& p_Stream);
    void SaveToStream(TStream& p_Stream, TKodowanieTekstu p_Kodowanie = TKodowanieTekstu::Utf8) const;
    // Raise EFOpenError / EFCreateError; a failed save leaves the old file.
    void LoadFromFile(const QString& p_FileName);
    void SaveToFile(const QString& p_FileName, TKodowanieTekstu p_Kodowanie = TKodowanieTekstu::Utf8) const;

    // The list's comparison of two strings (<0, 0, >0).
    int CompareStrings(const QString& p_A, const QString& p_B) const;

private:
    struct TItem
    {
        QString S;
        void* O = nullptr;
    };

    void CheckIndex(int p_Index) const;

    std::vector<TItem> FItems;
    bool FSorted = false;
    bool FCaseSensitive = false;
    TDuplicates FDuplicates = TDuplicates::dupIgnore;
};

// Splits text into lines at CR, LF or CRLF; a final line break adds no item.
QStringList PodzielNaLinie(const QString& p_Text);
// The text with every CRLF and CR turned into LF: the system's texts break
// lines with CR, which a label or a terminal does not show as a break.
QString ZLamaniamiLF(const QString& p_Text);

} // namespace kw
