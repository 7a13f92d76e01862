/*
 * Checks for the TLS libraries and reports their absence as a hint whose page address is a link.
 */
#include "app/PowiadomienieSSL.h"

#include "KWFunkcje/KWFunGUI.h"
#include "KWFunkcje/UstawieniaPolaczenia.h"
#include "KWKontrolki/OknoPokazPodpowiedz.h"
#include "KWKontrolki/TypyPodpowiedzi.h"

namespace kw {

namespace {

constexpr int SzerokoscPowiadomienia = 500;
constexpr int CzasPowiadomieniaS = 30;

} // namespace

QString TekstPowiadomieniaBrakuSSL()
{
    const QString adres = AdresStronyBibliotekSSL();
    QString tekst = KomunikatBrakuBibliotekSSL();
    // The address serves as both halves of the link; a message without it stays unchanged.
    return tekst.replace(adres, QStringLiteral("{%1|%1}").arg(adres));
}

bool BrakBibliotekSSLZPowiadomieniem()
{
    if (!BrakBibliotekSSL(false))
        return false;
    // Other threads get only the result, without a hint.
    if (CzyWatekGlowny())
        PokazPodpowiedz(TekstPowiadomieniaBrakuSSL(), SzerokoscPowiadomienia, {}, {}, fpOstrzezenie,
                        CzasPowiadomieniaS, pozSrodek, pozSrodek);
    return true;
}

} // namespace kw
