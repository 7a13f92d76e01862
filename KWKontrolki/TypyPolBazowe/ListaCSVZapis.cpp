// Writing a list as a CSV file.
#include "KWKontrolki/TypyPolBazowe/JadroKlas.h"
#include "KWKontrolki/TypyPolBazowe/KomunikatyModelu.h"
#include "KWKontrolki/TypyPolBazowe/ListaBazowa.h"
#include "KWKontrolki/TypyPolBazowe/ListaCSVKodowanie.h"
#include "KWKontrolki/TypyPolBazowe/ListaCSVPlik.h"
#include "KWKontrolki/TypyPolBazowe/Obiekt.h"
#include "KWKontrolki/TypyPolBazowe/PolaDaty.h"
#include "KWKontrolki/TypyPolBazowe/WyborPol.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace kw {

namespace {

// One line at a time: cells are encoded, quoted where needed and joined.
class TZapisLiniiCSV
{
public:
    TZapisLiniiCSV(TStream& p_Strumien, char p_Separator, TTypKodowaniaCSV p_TypKodowania,
                   bool p_ZawszeCudzyslow)
        : FStrumien(p_Strumien), FSeparator(p_Separator), FTypKodowania(p_TypKodowania),
          FZawszeCudzyslow(p_ZawszeCudzyslow), FPierwszaWPliku(p_TypKodowania != TTypKodowaniaCSV::tkcUTF8)
    {}

    // The separator goes in front of a cell, not behind it, so the cells a, empty and c with a
    // semicolon give a;;c with nothing trailing. Bytes gather in FLinia and reach the stream in
    // KoniecLinii.
    void Komorka(const QString& p_Tekst)
    {
        if (FKomorek++ > 0) {
            FLinia.append(FSeparator);
            // A separator now stands before this cell, so its bytes cannot open the file even when
            // the cells before it were empty.
            FPierwszaWPliku = false;
        }
        // An empty text gets no quotes, not even with FZawszeCudzyslow, but it has been counted
        // above, so its column stays in place.
        if (p_Tekst.isEmpty())
            return;
        // Encoding comes first because the checks below must see the bytes that will stand in the
        // file, not the characters of the text.
        const QByteArray bajty = CSV::KodujKomorke(p_Tekst, FTypKodowania);
        // Reads the flag and clears it in one step: once a cell with text has been handled, no
        // later one is tested for a mark.
        const bool pierwszaWPliku = std::exchange(FPierwszaWPliku, false);
        if (FZawszeCudzyslow || WymagaCudzyslowu(bajty) || (pierwszaWPliku && WygladaNaZnacznik(bajty)))
            DopiszWCudzyslowie(bajty);
        else
            FLinia.append(bajty);
    }

    // A line without cells still comes out as a bare CR LF, so an element without fields keeps its
    // row. FKomorek goes back to 0, or the next line would begin with a separator.
    void KoniecLinii()
    {
        FLinia.append("\r\n", 2);
        FStrumien.WriteBuffer(FLinia);
        FLinia.clear();
        FKomorek = 0;
        // Needed for a line whose cells were all empty: its CR LF is already in the file, so the
        // next cell no longer starts it.
        FPierwszaWPliku = false;
    }

private:
    // With a semicolon as separator, a;b needs quotes and a,b does not. The bytes are compared one
    // by one, so the separator is a single byte in any encoding.
    bool WymagaCudzyslowu(const QByteArray& p_Bajty) const
    {
        for (const char znak : p_Bajty)
            if (znak == '\n' || znak == '\r' || znak == '"' || znak == FSeparator)
                return true;
        return false;
    }

    // A file whose first bytes are a byte order mark is read as UTF-16 or
    // loses them: 8-bit text that starts so is quoted to read back whole.
    static bool WygladaNaZnacznik(const QByteArray& p_Bajty)
    {
        return p_Bajty.startsWith(CSV::ZnacznikUtf16LE) || p_Bajty.startsWith(CSV::ZnacznikUtf8);
    }

    // Quotes doubled; a CR without its LF gets one, so a reader that ends a
    // line at CR LF keeps the text whole.
    void DopiszWCudzyslowie(const QByteArray& p_Bajty)
    {
        // The text a"b becomes "a""b". A CR followed by LF passes unchanged, while x CR y becomes
        // x CR LF y. The size is tested before the byte at i + 1 is read, so a CR in last place
        // gets its LF without reading past the end.
        FLinia.append('"');
        for (qsizetype i = 0; i < p_Bajty.size(); ++i) {
            const char znak = p_Bajty[i];
            FLinia.append(znak);
            if (znak == '"')
                FLinia.append('"');
            else if (znak == '\r' && (i + 1 == p_Bajty.size() || p_Bajty[i + 1] != '\n'))
                FLinia.append('\n');
        }
        FLinia.append('"');
    }

    TStream& FStrumien;
    const char FSeparator;
    const TTypKodowaniaCSV FTypKodowania;
    const bool FZawszeCudzyslow;
    // No byte of the file is written yet (8-bit encodings only: UTF-8 starts
    // with its mark).
    bool FPierwszaWPliku;
    QByteArray FLinia;
    // Cells of the current line so far, empty ones included; above zero means the next cell needs
    // a separator.
    int FKomorek = 0;
};

// Null stands both for a missing object and for one that is not a TObiekt, so callers handle the
// two alike. The static_cast is valid only behind the Jest test.
const TObiekt* JakoTObiekt(const TObiektBazowy* p_Obiekt)
{
    return p_Obiekt != nullptr && p_Obiekt->Jest<TObiekt>() ? static_cast<const TObiekt*>(p_Obiekt) : nullptr;
}

// RozmPolaNr(-1): the last declared field; -1 for objects without fields.
std::int16_t OstatniePole(const TObiektBazowy* p_Obiekt)
{
    const TObiekt* obiekt = JakoTObiekt(p_Obiekt);
    return obiekt != nullptr ? obiekt->Klasa().RozmPolaNr(-1) : std::int16_t(-1);
}

// Empty when there is no TObiekt to ask, the selector carries no field number or the number is
// negative. Naglowek still writes the cell, so the later headings keep their columns.
QString AliasPola(const TObiektBazowy* p_Obiekt, std::optional<std::int16_t> p_NrPola)
{
    const TObiekt* obiekt = JakoTObiekt(p_Obiekt);
    if (obiekt == nullptr || !p_NrPola || *p_NrPola < 0)
        return QString();
    return obiekt->Klasa().AliasXMLPolaNr(*p_NrPola, obiekt);
}

// The writing of one call: columns, header and element lines.
class TZapisListyCSV
{
public:
    // The first element stands for the whole list in headings and in the field range.
    // ZapiszWPlikuCSV builds this object only for a list that is not empty. The date format is
    // held by reference and must outlive it.
    TZapisListyCSV(TListaBazowa& p_Lista, TZapisLiniiCSV& p_Linia, TArgumenty p_KtorePola,
                   bool p_WszystkiePola, const TFormatSettings& p_FormatDaty)
        : FLista(p_Lista), FLinia(p_Linia), FKtorePola(p_KtorePola), FWszystkiePola(p_WszystkiePola),
          FFormatDaty(p_FormatDaty), FPierwszy(p_Lista.ObiektyListy(0)), FOstatnie(OstatniePole(FPierwszy))
    {}

    // The headings come from the given names, else from the chosen fields, else from the declared
    // fields of the first element. The number of names is not compared with the number of fields.
    // A name may also be a field number, which then turns into that field's alias.
    void Naglowek(TArgumenty p_NazwyKolumn)
    {
        if (!p_NazwyKolumn.empty()) {
            for (const TVarRec& nazwa : p_NazwyKolumn)
                FLinia.Komorka(NazwaKolumny(TSelektorPola::Czytaj(nazwa, u"CSVN")));
        } else if (!FKtorePola.empty()) {
            for (const TVarRec& pole : FKtorePola)
                FLinia.Komorka(NazwaKolumny(TSelektorPola::Czytaj(pole, u"CSVK")));
        } else {
            for (std::int16_t nr = 0; nr <= FOstatnie; ++nr)
                FLinia.Komorka(AliasPola(FPierwszy, nr));
        }
        FLinia.KoniecLinii();
    }

    // The selectors are read once, before the first row, and reused for all elements. No selectors
    // means all fields, not none.
    void Elementy()
    {
        std::vector<TSelektorPola> selektory;
        selektory.reserve(FKtorePola.size());
        for (const TVarRec& pole : FKtorePola)
            selektory.push_back(TSelektorPola::Czytaj(pole, u"CSVW"));
        for (std::int32_t i = 0; i < FLista.IleObiektow(); ++i) {
            TObiektBazowy* element = FLista.ObiektyListy(i);
            if (selektory.empty())
                WszystkiePola(element);
            else
                WybranePola(element, selektory);
            FLinia.KoniecLinii();
        }
    }

private:
    // A number is looked up as an alias in the first element; a path serves as its own heading.
    QString NazwaKolumny(const TSelektorPola& p_Selektor) const
    {
        return p_Selektor.JestNumerem() ? AliasPola(FPierwszy, p_Selektor.NrPola()) : p_Selektor.Sciezka();
    }

    void WszystkiePola(TObiektBazowy* p_Element)
    {
        const TObiekt* obiekt = JakoTObiekt(p_Element);
        // With FWszystkiePola the rows share one length: FOstatnie of 4 gives five cells, empty
        // ones for a null element. Without it a row ends at the element's own OstUzywanePole, so
        // rows may differ in length, and a null element gives an empty line.
        const std::int16_t ostatnie =
            FWszystkiePola ? FOstatnie : (obiekt != nullptr ? obiekt->OstUzywanePole() : std::int16_t(-1));
        for (std::int16_t nr = 0; nr <= ostatnie; ++nr)
            FLinia.Komorka(TekstPola(p_Element, nr));
    }

    // Writes one cell per selector whatever the element holds, null included, so the columns stay
    // under their headings.
    void WybranePola(TObiektBazowy* p_Element, const std::vector<TSelektorPola>& p_Selektory)
    {
        for (const TSelektorPola& selektor : p_Selektory) {
            if (p_Element == nullptr) {
                FLinia.Komorka(QString());
            } else if (selektor.JestNumerem()) {
                const std::optional<std::int16_t> nr = selektor.NrPola();
                FLinia.Komorka(nr && *nr >= 0 ? TekstPola(p_Element, *nr) : QString());
            } else {
                FLinia.Komorka(TekstSciezki(*p_Element, selektor.Sciezka()));
            }
        }
    }

    QString TekstSciezki(TObiektBazowy& p_Element, const QString& p_Sciezka)
    {
        // Stays below zero when the path leads to an object rather than to one of its fields; the
        // object's own text is then taken.
        std::int16_t nrPola = -1;
        TObiektBazowy* obiekt = p_Element.ObiektIPole(p_Sciezka, nrPola, true);
        if (obiekt == nullptr)
            return QString();
        if (nrPola >= 0)
            return TekstPola(obiekt, nrPola);
        // The object's own text form, which raises until its class has one.
        return obiekt->MaWartoscPola(-1) ? obiekt->JakoString() : QString();
    }

    // Empty for a null object, a field without a value or a number without a field. Date fields go
    // through the format chosen for this call, other fields give their own text.
    QString TekstPola(TObiektBazowy* p_Obiekt, std::int16_t p_NrPola) const
    {
        if (p_Obiekt == nullptr || !p_Obiekt->MaWartoscPola(p_NrPola))
            return QString();
        const TPole* pole = p_Obiekt->PoleWgNumeru(p_NrPola, false);
        if (pole == nullptr)
            return QString();
        if (pole->Jest<TPoleDateTimeBazowe>())
            return pole->WartWgMaski(QString(), &FFormatDaty);
        return pole->JakoString();
    }

    TListaBazowa& FLista;
    TZapisLiniiCSV& FLinia;
    const TArgumenty FKtorePola;
    const bool FWszystkiePola;
    const TFormatSettings& FFormatDaty;
    const TObiektBazowy* const FPierwszy;
    // Computed from FPierwszy in the initializer list, so it must stay declared after it: members
    // are initialized in the order of declaration.
    const std::int16_t FOstatnie;
};

// The platform's create message from its first double quote, which starts
// the file name.
QString KomunikatUtworzenia(const QString& p_Komunikat)
{
    // In Cannot create file "a.csv". Not a regular file, the quote is at index 19: the 19
    // characters before it give way to BladUtworzeniaPliku, and the name and reason stay. A
    // message without a quote is returned whole.
    const qsizetype cudzyslow = p_Komunikat.indexOf(u'"');
    if (cudzyslow < 0)
        return p_Komunikat;
    return QString::fromUtf8(KomunikatyModelu::BladUtworzeniaPliku) + p_Komunikat.mid(cudzyslow);
}

} // namespace

// The target is opened before the list is looked at, so an empty list gives a file with no mark
// and no header. With a caller's stream no file is opened, and p_NazwaPliku appears only in the
// error message.
void TListaBazowa::ZapiszWPlikuCSV(const QString& p_NazwaPliku, TArgumenty p_KtorePola,
                                   TArgumenty p_NazwyKolumn, char p_Separator, bool p_ZapiszNaglowek,
                                   TTypKodowaniaCSV p_TypKodowania, TStream* p_Strumien, bool p_WszystkiePola,
                                   const TFormatSettings* p_FormatDaty, bool p_ZawszeCudzyslow)
{
    std::unique_ptr<CSV::TPlikZapisu> plik;
    if (p_Strumien == nullptr) {
        // Creation has its own try, so its error gets the creation message alone and is not
        // wrapped in BladZapisuPliku as well.
        try {
            plik = std::make_unique<CSV::TPlikZapisu>(p_NazwaPliku);
        } catch (Exception& e) {
            e.SetMessage(KomunikatUtworzenia(e.Message()));
            throw;
        }
    }
    TStream& strumien = p_Strumien != nullptr ? *p_Strumien : *plik;
    try {
        if (!ListaPusta()) {
            // Must come before the first line: TZapisLiniiCSV takes it that a UTF-8 file already
            // has bytes and never checks its first cell for a mark.
            if (p_TypKodowania == TTypKodowaniaCSV::tkcUTF8)
                strumien.WriteBuffer(CSV::ZnacznikUtf8, 3);
            TZapisLiniiCSV linia(strumien, p_Separator, p_TypKodowania, p_ZawszeCudzyslow);
            TZapisListyCSV zapis(*this, linia, p_KtorePola, p_WszystkiePola,
                                 p_FormatDaty != nullptr ? *p_FormatDaty : JadroKlas().DefFormatDatyCSV());
            if (p_ZapiszNaglowek)
                zapis.Naglowek(p_NazwyKolumn);
            zapis.Elementy();
        }
        // Inside the try, so a failed commit is reported like a failed write. If anything above
        // raises, this is skipped and the old file stays. Committing a caller's stream is left to
        // the caller.
        if (plik)
            plik->Zatwierdz();
    } catch (Exception& e) {
        // Changes the message of the caught object itself; the bare throw then passes it on with
        // its original type.
        e.SetMessage(QString::fromUtf8(KomunikatyModelu::BladZapisuPliku).arg(p_NazwaPliku, e.Message()));
        throw;
    }
}

} // namespace kw
