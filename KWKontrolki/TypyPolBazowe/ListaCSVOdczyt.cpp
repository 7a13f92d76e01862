// Reading a typed list from a CSV file.
#include "KWKontrolki/TypyPolBazowe/JadroKlas.h"
#include "KWKontrolki/TypyPolBazowe/KomunikatyModelu.h"
#include "KWKontrolki/TypyPolBazowe/ListaCSVKodowanie.h"
#include "KWKontrolki/TypyPolBazowe/ListaCSVKomorki.h"
#include "KWKontrolki/TypyPolBazowe/ListaCSVPlik.h"
#include "KWKontrolki/TypyPolBazowe/ListaZObiektami.h"
#include "KWKontrolki/TypyPolBazowe/Obiekt.h"
#include "KWKontrolki/TypyPolBazowe/PolaDaty.h"
#include "KWKontrolki/TypyPolBazowe/WyborPol.h"

#include <QHash>
#include <QtEndian>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace kw {

namespace {

constexpr char16_t KodMapy[] = u"WczytajZPlikuCSV,Map";
constexpr char16_t KodOdczytu[] = u"WczytajZPlikuCSV,Read";

QString TekstKomorki(const std::string& p_Komorka, TTypKodowaniaCSV p_TypKodowania)
{
    return CSV::DekodujKomorke(QByteArrayView(p_Komorka.data(), qsizetype(p_Komorka.size())), p_TypKodowania);
}

// UTF-16 units are text already, so the encoding is ignored. The parameter only lets the templates
// call both overloads alike.
QString TekstKomorki(const std::u16string& p_Komorka, TTypKodowaniaCSV)
{
    return QString(reinterpret_cast<const QChar*>(p_Komorka.data()), qsizetype(p_Komorka.size()));
}

QString NazwaPola(const TObiektBazowy& p_Obiekt, std::int16_t p_NrPola)
{
    if (p_Obiekt.Jest<TObiekt>())
        return static_cast<const TObiekt&>(p_Obiekt).Klasa().NazwaPolaNr(p_NrPola);
    return QString::number(p_NrPola);
}

// The reading of one call: header, column map and the element lines.
class TOdczytListyCSV
{
public:
    // The list and the date format are held by reference and must outlive this object.
    TOdczytListyCSV(TListaObiektow& p_Lista, TArgumenty p_KtorePola, TArgumenty p_KtoreKolumny,
                    bool p_JestNaglowek, bool p_ZglosBrakKol, TTypKodowaniaCSV p_TypKodowania,
                    const TFormatSettings& p_FormatDaty)
        : FLista(p_Lista), FKtoreKolumny(p_KtoreKolumny), FJestNaglowek(p_JestNaglowek),
          FZglosBrakKol(p_ZglosBrakKol), FTypKodowania(p_TypKodowania), FFormatDaty(p_FormatDaty)
    {
        // Without a TKlasaTObiekt the last field stays -1, so reading by position alone adds
        // elements but writes no fields.
        const auto* klasa = dynamic_cast<const TKlasaTObiekt*>(p_Lista.TypObiektowListy());
        FOstatniePole = klasa != nullptr ? klasa->RozmPolaNr(-1) : std::int16_t(-1);
        FSelektory.reserve(p_KtorePola.size());
        for (const TVarRec& pole : p_KtorePola) {
            try {
                FSelektory.push_back(TSelektorPola::Czytaj(pole, KodOdczytu));
            } catch (const KWException&) {
                // A bad kind is reported on the first line that reaches it.
                FSelektory.push_back(std::nullopt);
            }
        }
    }

    template <class TZnak> void Czytaj(CSV::TCzytnikKomorek<TZnak>& p_Czytnik)
    {
        // Runs before the header and the column map are checked, so an error in either comes after
        // the list has been cut.
        FLista.SkrocListe(0, true);
        // Counts from 1, header included, in reader lines: a quoted cell with line breaks inside
        // still belongs to one line.
        std::int64_t nrLinii = 0;
        if (FJestNaglowek) {
            ++nrLinii;
            CzytajNaglowek(p_Czytnik);
        } else if (!FKtoreKolumny.empty()) {
            MapaBezNaglowka();
        }
        // Must follow the building of the map, whose highest column it takes.
        UstalPotrzebneKolumny();
        // A final line break adds no element, but an empty line before it does: "a\r\n\r\n" gives
        // two elements, the second with nothing written.
        while (!p_Czytnik.KoniecTekstu()) {
            ++nrLinii;
            const qsizetype ileKomorek = CzytajKomorki(p_Czytnik);
            try {
                // The element joins the list before its fields are written, and nothing here
                // removes it when a write throws.
                TObiektBazowy* element = FLista.DodajObiekt(nullptr);
                WpiszLinie(*element, ileKomorek);
            } catch (Exception& e) {
                // The message may already carry the field's name from WpiszDoPola. Rethrowing with
                // a bare throw keeps the exception's own type.
                e.SetMessage(QString::fromUtf8(KomunikatyModelu::BladLiniiCSV)
                                 .arg(QString::number(nrLinii), e.Message()));
                throw;
            }
        }
        FLista.SkrocListe(FLista.IleObiektow(), false);
    }

private:
    // The header's cells are only looked at for the names asked for, so a
    // header of any width costs one cell at a time.
    template <class TZnak> void CzytajNaglowek(CSV::TCzytnikKomorek<TZnak>& p_Czytnik)
    {
        // Case-folded names asked for, each starting at -1, meaning not found. A repeated header
        // name overwrites the earlier position: for "id", the cells Id, Name, ID give column 2.
        QHash<QString, qsizetype> pozycje;
        for (const TVarRec& kolumna : FKtoreKolumny)
            if (kolumna.VType() == vtString || kolumna.VType() == vtAnsiString ||
                kolumna.VType() == vtUnicodeString)
                pozycje.insert(kolumna.JakoTekst().toCaseFolded(), -1);
        // The line is read even when no columns were asked for, because the reader has to move
        // past it to the data.
        const qsizetype ileNazw = p_Czytnik.CzytajLinie([&](qsizetype p_Poz, const auto& p_Komorka) {
            if (pozycje.isEmpty())
                return;
            const auto znaleziona = pozycje.find(TekstKomorki(p_Komorka, FTypKodowania).toCaseFolded());
            if (znaleziona != pozycje.end())
                *znaleziona = p_Poz;
        });
        if (FKtoreKolumny.empty())
            return;
        FMapa.emplace();
        for (const TVarRec& kolumna : FKtoreKolumny) {
            // Unlike the field selectors in the constructor, a column selector that cannot be read
            // throws at once, before any data line.
            const TSelektorPola selektor = TSelektorPola::Czytaj(kolumna, KodMapy);
            FMapa->push_back(selektor.JestNumerem() ? KolumnaONumerze(selektor.Numer(), ileNazw - 1)
                                                    : KolumnaONazwie(selektor.Sciezka(), pozycje));
        }
    }

    // With three names (last index 2), number 2 stays 2, -5 becomes -1 (no column), and 3 either
    // throws or becomes -1, depending on FZglosBrakKol.
    qsizetype KolumnaONumerze(std::int32_t p_Numer, qsizetype p_OstatniaNazwa) const
    {
        if (p_Numer <= p_OstatniaNazwa)
            return std::max<qsizetype>(p_Numer, -1);
        if (FZglosBrakKol)
            throw KWException(QString::fromUtf8(KomunikatyModelu::BlednaWartoscIndeksu)
                                  .arg(QString::fromUtf16(KodMapy), QString::number(p_Numer)));
        return -1;
    }

    qsizetype KolumnaONazwie(const QString& p_Nazwa, const QHash<QString, qsizetype>& p_Pozycje) const
    {
        const qsizetype pozycja = p_Pozycje.value(p_Nazwa.toCaseFolded(), -1);
        if (pozycja < 0 && FZglosBrakKol)
            throw KWException(
                QString::fromUtf8(KomunikatyModelu::BlednaSciezka).arg(QString::fromUtf16(KodMapy), p_Nazwa));
        return pozycja;
    }

    void MapaBezNaglowka()
    {
        FMapa.emplace();
        for (const TVarRec& kolumna : FKtoreKolumny) {
            const TSelektorPola selektor = TSelektorPola::Czytaj(kolumna, KodMapy);
            if (!selektor.JestNumerem())
                FLista.BladWywolania(QString::fromUtf16(KodMapy));
            // There is no header to give an upper limit, so a large number is kept; Komorka finds
            // it missing on lines that are too short.
            FMapa->push_back(std::max<qsizetype>(selektor.Numer(), -1));
        }
    }

    // Only the cells some field takes are kept.
    void UstalPotrzebneKolumny()
    {
        // The map decides even when selectors exist, since their cells are then found through it.
        // A map of 4, -1, 2 gives 4, so cells 0 to 4 are kept.
        if (FMapa)
            FOstatniaKolumna = FMapa->empty() ? -1 : *std::max_element(FMapa->begin(), FMapa->end());
        else if (!FSelektory.empty())
            FOstatniaKolumna = qsizetype(FSelektory.size()) - 1;
        else
            FOstatniaKolumna = FOstatniePole;
    }

    // Returns the count of all cells on the line, not of those kept: with FOstatniaKolumna at 1, a
    // line of five cells returns 5 and stores two. The rest are passed over without decoding.
    template <class TZnak> qsizetype CzytajKomorki(CSV::TCzytnikKomorek<TZnak>& p_Czytnik)
    {
        FKomorki.clear();
        return p_Czytnik.CzytajLinie([&](qsizetype p_Poz, const auto& p_Komorka) {
            if (p_Poz <= FOstatniaKolumna)
                FKomorki.push_back(TekstKomorki(p_Komorka, FTypKodowania));
        });
    }

    // The cell of column p_Kolumna on this line, or null when there is none
    // or it is empty.
    const QString* Komorka(qsizetype p_Kolumna) const
    {
        // The range tests must come first, as they guard the indexing. An empty cell counts as
        // missing, so its field is not written. The returned pointer holds only until the next
        // line is read.
        if (p_Kolumna < 0 || p_Kolumna >= qsizetype(FKomorki.size()) ||
            FKomorki[std::size_t(p_Kolumna)].isEmpty())
            return nullptr;
        return &FKomorki[std::size_t(p_Kolumna)];
    }

    // Fields are written from the last to the first.
    void WpiszLinie(TObiektBazowy& p_Element, qsizetype p_IleKomorek)
    {
        if (!FSelektory.empty()) {
            for (qsizetype j = qsizetype(FSelektory.size()) - 1; j >= 0; --j)
                WpiszWgSelektora(p_Element, j);
        } else if (FMapa) {
            // The index in the map is the field number and the value is the column: a map of 2, 0
            // writes column 0 to field 1, then column 2 to field 0. The limit keeps the cast to 16
            // bits from wrapping.
            for (qsizetype k = qsizetype(FMapa->size()) - 1; k >= 0; --k)
                if (const QString* komorka = Komorka((*FMapa)[std::size_t(k)]);
                    komorka != nullptr && k <= std::numeric_limits<std::int16_t>::max())
                    WpiszDoPola(p_Element, std::int16_t(k), *komorka);
        } else {
            // Starts at the smaller of the last cell and the last field: three cells and a last
            // field of 9 start at 2.
            for (qsizetype i = std::min<qsizetype>(p_IleKomorek - 1, FOstatniePole); i >= 0; --i)
                if (const QString* komorka = Komorka(i))
                    WpiszDoPola(p_Element, std::int16_t(i), *komorka);
        }
    }

    void WpiszWgSelektora(TObiektBazowy& p_Element, qsizetype p_Nr)
    {
        const std::optional<TSelektorPola>& selektor = FSelektory[std::size_t(p_Nr)];
        // Tested before the cell, so an unreadable selector is reported even where its cell is
        // empty. The code below dereferences selektor and relies on this call not returning.
        if (!selektor)
            BladTypuIndeksu(KodOdczytu);
        // Without a map, selector n takes column n. Selectors beyond the end of the map get no
        // column: three fields with one column fill only the first.
        const qsizetype kolumna =
            !FMapa ? p_Nr : (p_Nr < qsizetype(FMapa->size()) ? (*FMapa)[std::size_t(p_Nr)] : -1);
        const QString* komorka = Komorka(kolumna);
        if (komorka == nullptr)
            return;
        if (selektor->JestNumerem()) {
            if (const std::optional<std::int16_t> nr = selektor->NrPola(); nr && *nr >= 0)
                WpiszDoPola(p_Element, *nr, *komorka);
            return;
        }
        std::int16_t nrPola = -1;
        // The path may lead into another object, which then receives the text instead of
        // p_Element. A negative field number means the path names the object itself, and the
        // object takes the whole text.
        TObiektBazowy* obiekt = p_Element.ObiektIPole(selektor->Sciezka(), nrPola, true);
        if (obiekt == nullptr)
            return;
        if (nrPola < 0)
            obiekt->UstawJakoString(*komorka);
        else
            WpiszDoPola(*obiekt, nrPola, *komorka);
    }

    void WpiszDoPola(TObiektBazowy& p_Obiekt, std::int16_t p_NrPola, const QString& p_Tekst)
    {
        try {
            TPole* pole = p_Obiekt.PoleWgNumeru(p_NrPola, true);
            // Date fields are tested first because only this branch passes on the caller's date
            // format. The text goes straight into the field object, so the owner's has-value flag
            // is set separately.
            if (pole != nullptr && pole->Jest<TPoleDateTimeBazowe>()) {
                static_cast<TPoleDateTimeBazowe*>(pole)->WczytajZTekstu(p_Tekst, &FFormatDaty);
                p_Obiekt.UstawMaWartosc(p_NrPola, true);
            } else if (p_Obiekt.Jest<TObiekt>()) {
                static_cast<TObiekt&>(p_Obiekt).UstawTekstowo(p_NrPola, p_Tekst);
            } else {
                p_Obiekt.UstawVariantPola(p_NrPola, Variant(p_Tekst));
            }
        } catch (Exception& e) {
            e.SetMessage(QString::fromUtf8(KomunikatyModelu::BladPolaCSV)
                             .arg(NazwaPola(p_Obiekt, p_NrPola), e.Message()));
            throw;
        }
    }

    TListaObiektow& FLista;
    const TArgumenty FKtoreKolumny;
    const bool FJestNaglowek;
    const bool FZglosBrakKol;
    const TTypKodowaniaCSV FTypKodowania;
    const TFormatSettings& FFormatDaty;
    std::int16_t FOstatniePole = -1;
    std::vector<std::optional<TSelektorPola>> FSelektory;
    // Disengaged means columns are taken by position; an entry of -1 means that field has no
    // column.
    std::optional<std::vector<qsizetype>> FMapa;
    qsizetype FOstatniaKolumna = -1;
    std::vector<QString> FKomorki;
};

QString KomunikatPliku(const char* p_Maska, const QString& p_NazwaPliku, const QString& p_Komunikat)
{
    return QString::fromUtf8(p_Maska).arg(p_NazwaPliku, p_Komunikat);
}

// A given stream takes precedence over the file, but the file name still appears in the error
// messages.
QByteArray WczytajDane(const QString& p_NazwaPliku, TStream* p_Strumien)
{
    try {
        return p_Strumien != nullptr ? CSV::WczytajStrumien(*p_Strumien) : CSV::WczytajPlik(p_NazwaPliku);
    } catch (EFOpenError& e) {
        e.SetMessage(KomunikatPliku(KomunikatyModelu::BladOtwarciaPliku, p_NazwaPliku, e.Message()));
        throw;
    } catch (Exception& e) {
        e.SetMessage(KomunikatPliku(KomunikatyModelu::BladOdczytuPliku, p_NazwaPliku, e.Message()));
        throw;
    }
}

bool JestUtf16LE(const QByteArray& p_Bajty)
{
    // Requiring more than two bytes also keeps the size in TekstUtf16LE from going negative.
    return p_Bajty.size() > 2 && p_Bajty.startsWith(CSV::ZnacznikUtf16LE);
}

// The units after the mark; an odd last byte is dropped.
std::u16string TekstUtf16LE(const QByteArray& p_Bajty)
{
    // Nine bytes give (9 - 2) / 2 = 3 units.
    std::u16string tekst(std::size_t(p_Bajty.size() - 2) / 2, u'\0');
    const char* dane = p_Bajty.constData() + 2;
    for (std::size_t i = 0; i < tekst.size(); ++i)
        tekst[i] = char16_t(qFromLittleEndian<quint16>(dane + 2 * i));
    return tekst;
}

} // namespace

void TListaObiektow::WczytajZPlikuCSV(const QString& p_NazwaPliku, TArgumenty p_KtorePola,
                                      TArgumenty p_KtoreKolumny, char p_Separator, bool p_JestNaglowek,
                                      TTypKodowaniaCSV p_TypKodowania, TStream* p_Strumien,
                                      bool p_ZglosBrakKol, const TFormatSettings* p_FormatDaty,
                                      bool p_IgnorujCudzyslow)
{
    // Lengths are compared only when both lists have at least two entries, so an empty or
    // single-entry list goes with any length of the other.
    if (p_KtorePola.size() >= 2 && p_KtoreKolumny.size() >= 2 && p_KtorePola.size() != p_KtoreKolumny.size())
        BladWywolania(QStringLiteral("WczytajZPlikuCSV"));
    // Done before the list is touched, so a failed open or read leaves its elements as they were.
    QByteArray bajty = WczytajDane(p_NazwaPliku, p_Strumien);
    TOdczytListyCSV odczyt(*this, p_KtorePola, p_KtoreKolumny, p_JestNaglowek, p_ZglosBrakKol, p_TypKodowania,
                           p_FormatDaty != nullptr ? *p_FormatDaty : JadroKlas().DefFormatDatyCSV());
    // The UTF-16 mark overrides p_TypKodowania.
    if (JestUtf16LE(bajty)) {
        const std::u16string tekst = TekstUtf16LE(bajty);
        bajty.clear();
        // The reader keeps only a pointer, so tekst must live until Czytaj returns. The cast
        // through uint8_t stops a negative char from being sign-extended: byte 0xA7 becomes
        // 0x00A7, not 0xFFA7.
        CSV::TCzytnikKomorek<char16_t> czytnik(tekst.data(), qsizetype(tekst.size()),
                                               char16_t(std::uint8_t(p_Separator)), p_IgnorujCudzyslow);
        odczyt.Czytaj(czytnik);
        return;
    }
    // Empty data ends here, before any header or column check, so missing columns are not
    // reported.
    if (bajty.isEmpty()) {
        ZerujDane();
        return;
    }
    // The mark is only skipped; cells are still decoded by p_TypKodowania.
    const qsizetype poczatek = bajty.startsWith(CSV::ZnacznikUtf8) ? 3 : 0;
    CSV::TCzytnikKomorek<char> czytnik(bajty.constData() + poczatek, bajty.size() - poczatek, p_Separator,
                                       p_IgnorujCudzyslow);
    odczyt.Czytaj(czytnik);
}

} // namespace kw
