// The original class library's edit masks and a line edit driven by them.
//
// Notation ("!0000-90-90;1;_"): the part before the first ';' gives one
// position per character: "0" required digit, "9" optional digit, "#" optional
// digit or sign, "L"/"l" required/optional letter, "A"/"a" required/optional
// letter or digit, "C"/"c" required/optional any character; ">" turns the
// letters after it to upper case, "<" to lower case, "<>" ends that; "\"
// makes the next character a literal; "/" and ":" are the date and time
// separators of the format settings; "!" is accepted and dropped; anything
// else is a literal. The second field ("1", default) keeps the literals in
// Text, "0" drops them; the third gives the blank character (default "_").
// Note that "0" and "9" mean the opposite of Qt's input-mask digits.
#pragma once

#include <QChar>
#include <QLineEdit>
#include <QString>
#include <QVector>

#include <cstdint>

class QMenu;

namespace kw {

class TMaskaEdycji
{
public:
    TMaskaEdycji() = default;
    explicit TMaskaEdycji(const QString& p_EditMask);

    const QString& EditMask() const { return FEditMask; }
    // No positions: the edit is a plain line edit.
    bool Pusta() const { return FPozycje.isEmpty(); }
    // Number of positions of the edit text.
    int Dlugosc() const { return FPozycje.size(); }
    bool JestLiteral(int p_Poz) const;
    // Whether the character may stand at the (non-literal) position, after
    // the position's case conversion.
    bool ZnakPasuje(int p_Poz, QChar p_Znak) const;
    // The character as it is stored at the position (case conversion).
    QChar Przeksztalc(int p_Poz, QChar p_Znak) const;
    bool Wymagana(int p_Poz) const;
    QChar ZnakPusty() const { return FZnakPusty; }
    bool ZapisujLiteraly() const { return FZapisujLiteraly; }

    // The edit text with every position blank and the literals in place.
    QString TekstPusty() const;
    // Puts a text into the mask's shape. With ZapisujLiteraly the text is read
    // position by position (its literals matched where they stand, missing ones
    // tolerated); without, its characters fill the non-literal positions in
    // order. Spaces, blanks and characters that do not fit leave the position
    // blank; surplus characters are dropped.
    QString Sformatuj(const QString& p_Tekst) const;
    // The VCL Text of an edit text: a space for every blank, literals only
    // when kept.
    QString TekstVcl(const QString& p_EditText) const;
    // Whether the edit text has the mask's shape: right length, literals in
    // place, every other position blank or fitting.
    bool MaKsztalt(const QString& p_EditText) const;
    // Every required position of the edit text filled.
    bool Kompletny(const QString& p_EditText) const;
    // No position of the edit text filled.
    bool PustyTekst(const QString& p_EditText) const;

    // Places p_Wstawiany into the edit text from position p_Od on, as typing
    // it would (literal positions skipped, a literal character of the text
    // matched to the literal it meets). False, with p_EditText untouched, when
    // a character fits nowhere or the text runs past the end. p_Koniec gets the
    // position after the last character placed.
    bool Wstaw(QString& p_EditText, int p_Od, const QString& p_Wstawiany, int* p_Koniec = nullptr) const;

private:
    enum class TRodzaj : std::uint8_t
    {
        Literal,
        Cyfra,
        CyfraZnak,
        Litera,
        LiteraCyfra,
        Dowolny
    };
    enum class TWielkosc : std::uint8_t
    {
        Bez,
        Duze,
        Male
    };
    struct TPozycja
    {
        TRodzaj Rodzaj = TRodzaj::Literal;
        bool Wymagana = false;
        TWielkosc Wielkosc = TWielkosc::Bez;
        QChar Literal;
    };

    QString FEditMask;
    QVector<TPozycja> FPozycje;
    bool FZapisujLiteraly = true;
    QChar FZnakPusty = QLatin1Char('_');
};

// A line edit with the original's masked-edit behaviour: typing overwrites the
// position under the caret and skips literals; Backspace and Delete blank
// positions; paste, cut and drop run through the mask, and a pasted text that
// does not fit is refused whole. Without a mask it is a plain line edit.
class TVclMaskEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QString EditMask READ EditMask WRITE UstawEditMask)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE UstawMaxLength)

public:
    explicit TVclMaskEdit(QWidget* p_Rodzic = nullptr);

    QString EditMask() const { return FMaska.EditMask(); }
    // Keeps the current Text, put into the new mask's shape.
    void UstawEditMask(const QString& p_EditMask);
    const TMaskaEdycji& Maska() const { return FMaska; }
    bool JestMaska() const { return !FMaska.Pusta(); }

    // VCL Text: with a mask, the edit text with a space for every blank, the
    // literals only when the mask keeps them; without, the plain text.
    QString Text() const;
    // With a mask the text is put into its shape (TMaskaEdycji::Sformatuj).
    void UstawText(const QString& p_Tekst);
    // The text as shown, with literals and blanks.
    QString EditText() const { return text(); }
    // Every required position filled (true without a mask).
    bool MaskaKompletna() const;

    // 0 = no limit. With a mask the mask's length rules instead.
    int MaxLength() const { return FMaxLength; }
    virtual void UstawMaxLength(int p_MaxLength);

protected:
    void keyPressEvent(QKeyEvent* p_Zdarzenie) override;
    void inputMethodEvent(QInputMethodEvent* p_Zdarzenie) override;
    void contextMenuEvent(QContextMenuEvent* p_Zdarzenie) override;
    void dropEvent(QDropEvent* p_Zdarzenie) override;

private:
    // Each returns whether the edit text changed.
    bool WpiszZnak(QChar p_Znak);
    bool Wyczysc(bool p_Wstecz);
    bool WklejTekst(const QString& p_Tekst);
    void Wytnij();
    void ZmienTekst(const QString& p_EditText, int p_Kursor);
    void PoZmianieTekstu();
    void DostosujMenu(QMenu* p_Menu);

    TMaskaEdycji FMaska;
    int FMaxLength = 0;
    bool FWZmianie = false;
};

} // namespace kw
