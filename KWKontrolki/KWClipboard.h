// The process's clipboard as the library uses it: opening with retries,
// Unicode text with an 8-bit (code page 1250) fallback, and the files of a
// copied-files entry. Main thread only.
#pragma once

#include <QString>

#include <functional>

class QClipboard;

namespace kw {

// The MIME type that stands for the registered format "HTML Format".
inline constexpr const char* CF_HTML = "text/html";
// The 8-bit text form kept beside the Unicode one.
inline constexpr const char* CF_TEXT1250 = "text/plain;charset=windows-1250";

class TKWClipBoard
{
public:
    // One try to open the clipboard; true when it is open.
    using TOtwieracz = std::function<bool()>;

    TKWClipBoard();

    // Up to 5 tries; after failed try n it waits n * 150 ms with the
    // hourglass cursor. After the fifth failure: OnOpenError, or, when it is
    // not set, KWException "Schowek Windows jest niedostępny!".
    void Open();
    void Close();
    bool Otwarty() const { return FOtwarcia > 0; }

    // The Unicode text, else the 8-bit text.
    QString AsWideText();
    // Puts the text in both forms.
    void UstawAsWideText(const QString& p_Tekst);

    // Calls p_Plik for each file of a copied-files entry until it answers
    // false; true when all were visited.
    bool EnumFiles(const std::function<bool(const QString& p_Plik)>& p_Plik);

    std::function<void()> OnOpenError;

    // The clipboard of a Linux desktop cannot fail to open; tests give an
    // opener that does (an empty one restores the default).
    void UstawOtwieracz(TOtwieracz p_Otwieracz);

private:
    QClipboard* Schowek() const;

    TOtwieracz FOtwieracz;
    int FOtwarcia = 0;
};

// The process's clipboard object.
TKWClipBoard& Clipboard();

} // namespace kw
