// The file container: see PlikObiektu.h.
#include "KWKontrolki/TypyPolBazowe/PlikObiektu.h"
#include "KWKontrolki/TypyPolBazowe/StrumienieZlib.h"

#include "KWKontrolki/BlowFish.h"
#include "KWKontrolki/TypyPolBazowe/ObiektBazowy.h"
#include "KWKontrolki/TypyPolBazowe/ZapisBinarny.h"
#include "platforma/KodowanieZnakow.h"

#include <QSaveFile>

#include <algorithm>
#include <array>
#include <cstring>
#include <mutex>

namespace kw {

namespace {

// ------------------------------------------------------------- form registry

std::mutex& ZamekForm()
{
    // A function-local static is built on first use, so a unit may register its form during static
    // initialisation whatever the order of the units.
    static std::mutex zamek;
    return zamek;
}

std::array<TObslugaFormyPliku, 5>& Formy()
{
    // Indexed directly by form number. Slot 0 stays empty, because UstawFormePliku refuses it and
    // the binary form is handled in ZapiszTresc and WczytajTresc.
    static std::array<TObslugaFormyPliku, 5> formy;
    return formy;
}

// Hands out a copy, so the handler runs after the lock is released and may itself use the
// registry. A number past the table gives empty functions, just like an unregistered form; callers
// test for that.
TObslugaFormyPliku DajForme(std::uint16_t p_Forma)
{
    std::lock_guard blokada(ZamekForm());
    return p_Forma < Formy().size() ? Formy()[p_Forma] : TObslugaFormyPliku{};
}

// A named file written through QSaveFile: the target is replaced only by
// Zatwierdz, after the whole write; otherwise the temporary file goes.
class TStrumienZapisuPliku : public TStream
{
public:
    explicit TStrumienZapisuPliku(const QString& p_Nazwa) : FPlik(p_Nazwa)
    {
        if (!FPlik.open(QIODevice::WriteOnly))
            throw EFCreateError(
                QStringLiteral("Cannot create file \"%1\". %2").arg(p_Nazwa, FPlik.errorString()));
    }
    // A successful commit closes the file, so a file still open here was abandoned, usually by an
    // exception, and its temporary content is dropped.
    ~TStrumienZapisuPliku() override
    {
        if (FPlik.isOpen())
            FPlik.cancelWriting();
    }
    void Zatwierdz()
    {
        if (!FPlik.commit())
            throw EWriteError(QStringLiteral("Stream write error (%1)").arg(FPlik.errorString()));
    }
    qint64 Write(const void* p_Buffer, qint64 p_Count) override
    {
        const qint64 n = FPlik.write(static_cast<const char*>(p_Buffer), p_Count);
        // A failed write is reported as zero bytes, so callers that compare counts see a short
        // write instead of a negative number.
        return n < 0 ? 0 : n;
    }
    qint64 Read(void*, qint64) override { throw EReadError(QStringLiteral("Stream read error")); }
    qint64 Seek(qint64 p_Offset, TSeekOrigin p_Origin) override
    {
        const qint64 nowa = NewPosition(FPlik.pos(), FPlik.size(), p_Offset, p_Origin);
        if (!FPlik.seek(nowa))
            throw EStreamError(QStringLiteral("Stream seek error"));
        return nowa;
    }
    qint64 Size() const override { return FPlik.size(); }
    void SetSize(qint64) override { throw EStreamError(QStringLiteral("Stream seek error")); }
    qint64 Position() const override { return FPlik.pos(); }

private:
    QSaveFile FPlik;
};

// ---------------------------------------------------- form 3's resource header

// The platform's 16-bit resource header: FF 0A 00 (type = ordinal 10), the
// name upper-cased (at most 63 bytes) and 00, flags 30 10, then the body size
// (4 bytes little-endian), patched after the body is written.
constexpr qint64 MaksNazwyZasobu = 63;

// Returns the position of the size field, which PoprawRozmiarZasobu needs once the body's length
// is known.
qint64 ZapiszNaglowekZasobu(TStream& p_Plik, const QString& p_Nazwa)
{
    // The length is given explicitly because the bytes contain a zero, at which a plain C string
    // would end.
    QByteArray naglowek("\xFF\x0A\x00", 3);
    // The cut to 63 applies to the encoded bytes, not to the characters, and matches the limit
    // PominNaglowekZasobu accepts.
    naglowek += UnicodeNaStroneKodowa(p_Nazwa.toUpper(), SystemowaStronaKodowa()).left(MaksNazwyZasobu);
    naglowek += QByteArray("\x00\x30\x10", 3);
    p_Plik.WriteBuffer(naglowek);
    const qint64 gdzieRozmiar = p_Plik.Position();
    p_Plik.WriteBuffer("\0\0\0\0", 4);
    return gdzieRozmiar;
}

void PoprawRozmiarZasobu(TStream& p_Plik, qint64 p_GdzieRozmiar)
{
    const qint64 koniec = p_Plik.Position();
    // The 4 bytes of the size field itself are not counted: with the field at 20 and the end at
    // 124 the size is 100, stored as 64 00 00 00.
    const qint64 rozmiar = koniec - p_GdzieRozmiar - 4;
    const std::uint8_t b[4] = {std::uint8_t(rozmiar), std::uint8_t(rozmiar >> 8), std::uint8_t(rozmiar >> 16),
                               std::uint8_t(rozmiar >> 24)};
    p_Plik.SetPosition(p_GdzieRozmiar);
    p_Plik.WriteBuffer(b, 4);
    // Back to the end, so that whatever the caller writes next to its own stream does not
    // overwrite the body.
    p_Plik.SetPosition(koniec);
}

// Moves the stream to the first byte of the body. The name is passed over without being compared,
// and the stored size is read but not used.
void PominNaglowekZasobu(TStream& p_Plik)
{
    const auto blad = [&] {
        return EReadError(QStringLiteral("Invalid stream format (pozycja %1)").arg(p_Plik.Position()));
    };
    std::uint8_t b[3];
    if (p_Plik.Read(b, 3) != 3 || b[0] != 0xFF || b[1] != 0x0A || b[2] != 0x00)
        throw blad();
    for (qint64 i = 0;; ++i) {
        std::uint8_t z = 0;
        // Index 63 is still allowed, for the zero after a name of 63 bytes; a 65th byte is
        // refused. This keeps a file without a terminator from being scanned to its end.
        if (i > MaksNazwyZasobu || p_Plik.Read(&z, 1) != 1)
            throw blad();
        if (z == 0)
            break;
    }
    // Two flag bytes and the four bytes of the size.
    std::uint8_t reszta[6];
    if (p_Plik.Read(reszta, 6) != 6)
        throw blad();
}

// ------------------------------------------------------------ the identifier

QByteArray BajtyIdentyfikatora(const QString& p_Identyfikator)
{
    return UnicodeNaStroneKodowa(p_Identyfikator, SystemowaStronaKodowa());
}

// Appends up to p_Ile bytes and returns how many came. Read may deliver less than asked, so it is
// repeated until the count is met or nothing more comes; the array is then cut to what was really
// read.
qint64 CzytajIle(TStream& p_Strumien, QByteArray& p_Bajty, qint64 p_Ile)
{
    const qsizetype bylo = p_Bajty.size();
    p_Bajty.resize(bylo + p_Ile);
    qint64 n = 0;
    while (n < p_Ile) {
        const qint64 r = p_Strumien.Read(p_Bajty.data() + bylo + n, p_Ile - n);
        if (r <= 0)
            break;
        n += r;
    }
    p_Bajty.resize(bylo + n);
    return n;
}

// Reads and checks the identifier; answers whether strings are Polish ANSI.
// In form 0 three bytes are looked at first: EF BB BF is the byte-order mark
// (UTF-8 strings) and is dropped; anything else is given back and read as the
// identifier's start (ANSI strings). So identifiers of any length, one and two
// characters included, read back.
bool SprawdzIdentyfikator(TStream& p_Plik, const QString& p_Identyfikator, std::uint16_t p_Forma, bool p_Ansi)
{
    const QByteArray oczekiwane = BajtyIdentyfikatora(p_Identyfikator);
    bool ansi = p_Ansi;
    if (p_Forma == fpBinarny) {
        QByteArray poczatek;
        const qint64 n = CzytajIle(p_Plik, poczatek, 3);
        if (n == 3 && poczatek == QByteArray("\xEF\xBB\xBF", 3)) {
            ansi = false;
        } else {
            ansi = true;
            // Steps back by the number actually read, which is below 3 in a very short file. A
            // file holding just "AB" gives n = 2 and is read again from its start.
            p_Plik.Seek(-n, TSeekOrigin::soCurrent);
        }
    }
    QByteArray odczytane;
    // A file that ends too early leaves a shorter array, which fails the comparison below like a
    // wrong identifier.
    CzytajIle(p_Plik, odczytane, oczekiwane.size());
    if (odczytane != oczekiwane)
        throw KWException(
            QString::fromUtf8("Niewłaściwy typ pliku: \"%1\" zamiast \"%2\"")
                .arg(StronaKodowaNaUnicode(odczytane, SystemowaStronaKodowa()), p_Identyfikator));
    return ansi;
}

// Cuts a message down to its part from the first quote: 'Cannot create file "x". Reason' becomes
// '"x". Reason'. Without a quote the result is empty.
QString OdCudzyslowu(const QString& p_Tekst)
{
    const qsizetype gdzie = p_Tekst.indexOf(QLatin1Char('"'));
    return gdzie < 0 ? QString() : p_Tekst.mid(gdzie);
}

// Writes the bare body to p_Cel, which may be the file, a memory buffer or the compressor; the
// form's writer need not know which.
void ZapiszTresc(const TObiektBazowy& p_Obiekt, TStream& p_Cel, std::uint16_t p_Forma,
                 const TOpcjePliku& p_Opcje)
{
    if (p_Forma == fpBinarny) {
        TZapisywaczDanych zapisywacz;
        zapisywacz.ZapisWszystkichPol = p_Opcje.ZapisWszystkichPol;
        zapisywacz.OpcjeZapisu = p_Opcje.OpcjeZapisu;
        zapisywacz.WykonajPrzebieg(p_Obiekt, p_Cel);
        return;
    }
    const TObslugaFormyPliku forma = DajForme(p_Forma);
    if (!forma.Zapisz)
        p_Obiekt.BladWywolania(QStringLiteral("ZapiszWPliku"));
    forma.Zapisz(p_Obiekt, p_Cel, p_Opcje);
}

// The binary form reports true whenever it does not throw; for the other forms the result is the
// handler's own.
bool WczytajTresc(TObiektBazowy& p_Obiekt, TStream& p_Zrodlo, std::uint16_t p_Forma,
                  const TOpcjePliku& p_Opcje)
{
    if (p_Forma == fpBinarny) {
        TOdczytywaczDanych odczytywacz;
        odczytywacz.FOdczytANSI = p_Opcje.OdczytANSI;
        odczytywacz.WykonajPrzebieg(p_Obiekt, p_Zrodlo);
        return true;
    }
    const TObslugaFormyPliku forma = DajForme(p_Forma);
    if (!forma.Wczytaj)
        p_Obiekt.BladWywolania(QStringLiteral("WczytajZPliku"));
    return forma.Wczytaj(p_Obiekt, p_Zrodlo, p_Opcje);
}

} // namespace

void UstawFormePliku(std::uint16_t p_Forma, TObslugaFormyPliku p_Obsluga)
{
    // The lower bound keeps form 0 from being replaced, the upper one keeps the index inside the
    // table.
    KWAssert(p_Forma >= 1 && p_Forma <= 4, QStringLiteral("UstawFormePliku"));
    std::lock_guard blokada(ZamekForm());
    Formy()[p_Forma] = std::move(p_Obsluga);
}

qint64 MaksRozpakowanych(qint64 p_RozmiarSpakowanych)
{
    constexpr qint64 Minimum = qint64(16) << 20;
    // Tested by division before the multiplication below, which could otherwise overflow.
    if (p_RozmiarSpakowanych > std::numeric_limits<qint64>::max() / 256)
        return std::numeric_limits<qint64>::max();
    // The floor applies up to 65536 packed bytes: 1000 bytes may give 16 MiB, while 1 MiB may give
    // 256 MiB.
    return std::max(Minimum, p_RozmiarSpakowanych * 256);
}

void TObiektBazowy::ZapiszWPliku(const QString& p_NazwaPliku, const QString& p_Identyfikator,
                                 std::uint16_t p_TypZapisu, const QString& p_SzablonXSL,
                                 const QByteArray& p_Haslo, TStream* p_Plik) const
{
    // Strips the option bits: 0xC1, compressed and encrypted text, gives form 1.
    const std::uint16_t forma = p_TypZapisu & MaskaFormyPliku;
    std::unique_ptr<TStrumienZapisuPliku> wlasny;
    if (p_Plik == nullptr) {
        try {
            wlasny = std::make_unique<TStrumienZapisuPliku>(p_NazwaPliku);
        } catch (Exception& e) {
            // Changes the message in place and rethrows, so the exception keeps its class. This
            // stands outside the later try block, hence "Błąd zapisu pliku" is not put in front as
            // well.
            e.SetMessage(QString::fromUtf8("Błąd utworzenia pliku ") + OdCudzyslowu(e.Message()));
            throw;
        }
    }
    TStream& plik = p_Plik != nullptr ? *p_Plik : *wlasny;
    try {
        // Stays -1 when there is no resource header, and then no size is patched at the end.
        qint64 gdzieRozmiar = -1;
        if (forma == fpTekstowyWZasobie) {
            gdzieRozmiar = ZapiszNaglowekZasobu(plik, p_Identyfikator);
        } else if ((forma == fpBinarny || forma == fpTekstowy || forma == fpJSON) &&
                   !p_Identyfikator.isEmpty()) {
            // The mark tells SprawdzIdentyfikator that strings are UTF-8. It is written just
            // together with an identifier; without one the reader relies on the PlikAnsi bit.
            if (forma == fpBinarny && (p_TypZapisu & PlikAnsi) == 0)
                plik.WriteBuffer("\xEF\xBB\xBF", 3);
            plik.WriteBuffer(BajtyIdentyfikatora(p_Identyfikator));
        }
        if (forma <= fpJSON) {
            TOpcjePliku opcje;
            opcje.TypZapisu = p_TypZapisu;
            opcje.ZapisWszystkichPol = (p_TypZapisu & PlikWszystkiePola) != 0;
            // The five option bits 0x10 to 0x100, left in their places.
            opcje.OpcjeZapisu = std::int16_t(p_TypZapisu & 0x1F0);
            opcje.SzablonXSL = p_SzablonXSL;
            // Compression comes before encryption, as cipher text hardly compresses; WczytajZPliku
            // undoes the steps in reverse. The header and identifier are already in the file and
            // stay plain.
            if ((p_TypZapisu & (PlikKompresowany | PlikSzyfrowany)) != 0) {
                TMemoryStream tresc;
                if ((p_TypZapisu & PlikKompresowany) != 0) {
                    TStrumienKompresji kompresja(tresc);
                    ZapiszTresc(*this, kompresja, forma, opcje);
                    // Must come before tresc is encrypted or copied, so that the buffer holds the
                    // complete compressed body.
                    kompresja.Zakoncz();
                } else {
                    ZapiszTresc(*this, tresc, forma, opcje);
                }
                if ((p_TypZapisu & PlikSzyfrowany) != 0)
                    SzyfrujHaslem(tresc, p_Haslo);
                tresc.SetPosition(0);
                for (qint64 zostalo = tresc.Size(); zostalo > 0;) {
                    const qint64 kawalek = std::min(zostalo, KawalekKopiiPliku);
                    // A body of 2.5 MiB goes out as 1, 1 and 0.5 MiB from offsets 0, 1 and 2 MiB.
                    // An empty one skips the loop.
                    plik.WriteBuffer(tresc.Memory() + (tresc.Size() - zostalo), kawalek);
                    zostalo -= kawalek;
                }
            } else {
                ZapiszTresc(*this, plik, forma, opcje);
            }
        }
        // Patched before the commit, while the file can still be changed.
        if (gdzieRozmiar >= 0)
            PoprawRozmiarZasobu(plik, gdzieRozmiar);
        // The last step: an exception anywhere above leaves an existing target file as it was. A
        // caller's stream has no such protection and keeps what was already written.
        if (wlasny)
            wlasny->Zatwierdz();
    } catch (Exception& e) {
        e.SetMessage(QString::fromUtf8("Błąd zapisu pliku %1:\r%2").arg(p_NazwaPliku, e.Message()));
        throw;
    }
}

bool TObiektBazowy::WczytajZPliku(const QString& p_NazwaPliku, const QString& p_Identyfikator,
                                  std::uint16_t p_TypZapisu, const QByteArray& p_Haslo, TStream* p_Plik,
                                  int p_TypKodowania)
{
    const std::uint16_t forma = p_TypZapisu & MaskaFormyPliku;
    std::unique_ptr<TFileStream> wlasny;
    if (p_Plik == nullptr) {
        try {
            wlasny = std::make_unique<TFileStream>(p_NazwaPliku,
                                                   TFileStream::fmOpenRead | TFileStream::fmShareDenyWrite);
        } catch (Exception& e) {
            // Unlike on writing, an opening failure of whatever class becomes EFOpenError.
            throw EFOpenError(
                QString::fromUtf8("Błąd otwarcia pliku %1:\r%2").arg(p_NazwaPliku, e.Message()));
        }
    }
    TStream& plik = p_Plik != nullptr ? *p_Plik : *wlasny;
    try {
        // The caller's bit is the default; an identifier in the binary form overrides it by the
        // presence of the byte-order mark.
        bool ansi = (p_TypZapisu & PlikAnsi) != 0;
        if (forma == fpTekstowyWZasobie)
            PominNaglowekZasobu(plik);
        else if (forma != fpXML && !p_Identyfikator.isEmpty())
            ansi = SprawdzIdentyfikator(plik, p_Identyfikator, forma, ansi);
        // Such a form has no body reader: after the identifier check the call succeeds and a
        // caller's stream is left just past the identifier.
        if (forma > fpJSON)
            return true;
        TOpcjePliku opcje;
        opcje.TypZapisu = p_TypZapisu;
        opcje.OdczytANSI = ansi;
        opcje.TypKodowania = p_TypKodowania;
        TStream* zrodlo = &plik;
        // Declared outside the block below because zrodlo may point to it until the body has been
        // read.
        TMemoryStream odszyfrowane;
        if ((p_TypZapisu & PlikSzyfrowany) != 0) {
            // Measured from the current position, so the header or identifier already consumed is
            // not decrypted. Everything up to the end of the stream counts as cipher text.
            const qint64 reszta = std::max<qint64>(0, plik.Size() - plik.Position());
            if (reszta > 0)
                odszyfrowane.CopyFrom(plik, reszta);
            OdszyfrujHaslem(odszyfrowane, p_Haslo);
            odszyfrowane.SetPosition(0);
            zrodlo = &odszyfrowane;
        }
        if ((p_TypZapisu & PlikKompresowany) != 0) {
            // Measured after decryption, on the bytes the decompressor will really get, and used
            // to cap its output.
            const qint64 spakowane = std::max<qint64>(0, zrodlo->Size() - zrodlo->Position());
            TStrumienDekompresji dekompresja(*zrodlo, MaksRozpakowanych(spakowane));
            return WczytajTresc(*this, dekompresja, forma, opcje);
        }
        return WczytajTresc(*this, *zrodlo, forma, opcje);
    } catch (Exception& e) {
        e.SetMessage(QString::fromUtf8("Błąd odczytu pliku %1:\r%2").arg(p_NazwaPliku, e.Message()));
        throw;
    }
}

} // namespace kw
