// The string value lists: TPoleStrList (texts) and TPoleWideStrList (wide
// texts), each a field that wraps one string list, Wartosc.
//
// The list's own settings (sorted, duplicates rule, letter case) belong to
// the code that uses it and govern every addition, copies included. The
// text form is the list's text, an item per line; the wide list carries it
// as UTF-8 read as code page 1250 characters, as a wide string field does.
#pragma once

#include "KWKontrolki/TypyPolBazowe/ListaWartBazowa.h"
#include "platforma/KWStringList.h"

namespace kw {

// What the two string lists share; not a class of the model itself.
class TListaWartTekstow : public TListaWartBazowa
{
public:
    KWStringList Wartosc;

    // p_DuplikatyOk must match the duplicates rule (dupAccept) and
    // p_Posortowana the list's sorting ("Assertion failure" otherwise). Adds
    // the text of field p_NrPola of a TObiekt, every text of a value list, or
    // the text form of any other object; true when the list grew.
    bool DolaczWartosc(TObiektBazowy* p_Obiekt, std::int16_t p_NrPola, bool p_DuplikatyOk,
                       bool p_Posortowana) override;
    std::int32_t IleWartosci() const override { return Wartosc.Count(); }
    // The item; "" outside the list.
    QString TekstowoElemNr(std::int32_t p_NrElem) const override;
    // The item as a UString; Null outside the list.
    Variant VariantowoElemNr(std::int32_t p_NrElem) const override;

    // Item p_Linia (from 1); "" outside the list.
    QString Linia(int p_Linia) const;
    // Appends empty items up to p_Linia, at most p_MaksDopisanych of them
    // ("%1: Błędny nr linii = %2 w polu %3", naming p_NazwaPola, beyond), and
    // replaces item p_Linia. A sorted list refuses before anything changes
    // ("Operation not allowed on sorted list").
    void UstawLinie(int p_Linia, const QString& p_Wartosc, qsizetype p_MaksDopisanych,
                    const QString& p_NazwaPola);
    // Removes the control characters below 32 other than tab, line feed and
    // carriage return from every item.
    void UsunZnakiSterujZPol(bool p_PodobiektyTez) override;

    void ZerujDane() override { Wartosc.Clear(); }
    std::int64_t ZajmowanaPamiec() const override;

protected:
    explicit TListaWartTekstow(bool p_Szeroka) : FSzeroka(p_Szeroka) {}
    ~TListaWartTekstow() override = default;

    // The longer list is greater; then items in order, by the text
    // comparison rule with the comparer's locale and letter case (the wide
    // list: ordinal for locales 0, 4096 and 127).
    TWynikPorownania WykonajPorownanie(const TObiektBazowy* p_Obiekt,
                                       TPorownywaczDanych* p_Porownywacz) const override;
    // Clears this list and adds the source's items under this list's rules.
    void WykonajKopiowanie(const TObiektBazowy* p_Obiekt, TKopierDanych* p_Kopier) override;

private:
    const bool FSzeroka;
};

class TPoleStrList : public TListaWartTekstow
{
public:
    KW_KLASA(TPoleStrList, TListaWartBazowa)
    KW_UKLAD_BINARNY

    // Every item followed by CR LF; writing replaces the items by the lines.
    QString JakoString() const override;
    void UstawJakoString(const QString& p_Wartosc) override;
    // The items joined with ", ".
    QString OpisTekstowy() const override;

protected:
    TPoleStrList() : TListaWartTekstow(false) {}
};

class TPoleWideStrList : public TListaWartTekstow
{
public:
    KW_KLASA(TPoleWideStrList, TListaWartBazowa)
    KW_UKLAD_BINARNY

    // The list's text as UTF-8, each byte read as a code page 1250
    // character; writing reverses it.
    QString JakoString() const override;
    void UstawJakoString(const QString& p_Wartosc) override;
    // The text on one line: trimmed, line feeds dropped, carriage returns as
    // spaces, runs of spaces as one.
    QString OpisTekstowy() const override;

protected:
    TPoleWideStrList() : TListaWartTekstow(true) {}
};

} // namespace kw
