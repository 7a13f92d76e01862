/*
 * Compares two UTF-16 texts under an order picked by a numeric locale identifier and returns only
 * the sign of the result. Two of the orders share one template loop that weighs single code units:
 * one looks weights up in a 65536-entry table, the other uses the units themselves. The remaining
 * identifiers go through a collator that is built on first use and then kept. The weight table is
 * shared by all threads and not changed once built, while collators are cached separately in each
 * thread.
 */
#include "platforma/PorownanieTekstow.h"

#include "platforma/KodowanieZnakow.h"
#include "platforma/Wyjatki.h"

#include <QCollator>

#include <array>
#include <map>
#include <memory>

namespace kw {

namespace {

using namespace Qt::StringLiterals;

using TWagi = std::array<std::uint16_t, 0x10000>;

// Starts with every unit weighing itself, then overwrites entries for the upper half of the code
// page. Byte 0xB9 is "ą" (U+0105), so U+0105 gets weight 0xB9 and U+00B9 gets weight 0x0105.
std::unique_ptr<TWagi> ZbudujWagi()
{
    auto wagi = std::make_unique<TWagi>();
    for (std::uint32_t u = 0; u < 0x10000; ++u)
        (*wagi)[u] = std::uint16_t(u);
    QByteArray gornaPolowa(128, Qt::Uninitialized);
    for (int i = 0; i < 128; ++i)
        gornaPolowa[i] = char(0x80 + i);
    // Both loops below index this text by byte - 0x80, so decoding must give one UTF-16 unit for
    // each of the 128 bytes.
    const QString znaki = PolskiAnsiNaUnicode(gornaPolowa);
    // Second rule first, so that the first rule (a character 1250 encodes) wins where both apply.
    for (int bajt = 0x80; bajt <= 0xFF; ++bajt) {
        const char16_t znak = znaki[bajt - 0x80].unicode();
        if (znak != bajt)
            (*wagi)[bajt] = znak;
    }
    for (int bajt = 0x80; bajt <= 0xFF; ++bajt)
        (*wagi)[znaki[bajt - 0x80].unicode()] = std::uint16_t(bajt);
    return wagi;
}

const TWagi& Wagi()
{
    // Initialisation of a local static runs once even when threads race here; later calls only
    // read the table, so no lock is needed.
    static const std::unique_ptr<TWagi> wagi = ZbudujWagi();
    return *wagi;
}

char16_t WielkaAscii(char16_t p_Znak)
{
    // Letters outside ASCII pass unchanged, so "ą" and "Ą" stay different even when case is
    // ignored.
    return p_Znak >= u'a' && p_Znak <= u'z' ? char16_t(p_Znak - 32) : p_Znak;
}

int Znak(int p_Wartosc)
{
    return (p_Wartosc > 0) - (p_Wartosc < 0);
}

template <typename F> int PorownajWg(QStringView p_A, QStringView p_B, F p_Waga)
{
    const qsizetype n = std::min(p_A.size(), p_B.size());
    // Equal code units weigh the same, so a common prefix (sorted texts share
    // long ones) is skipped without looking its weights up.
    qsizetype i = 0;
    while (i < n && p_A[i] == p_B[i])
        ++i;
    for (; i < n; ++i) {
        // Widening to int keeps the difference of two 16-bit weights from wrapping.
        const int roznica = int(p_Waga(p_A[i].unicode())) - int(p_Waga(p_B[i].unicode()));
        if (roznica != 0)
            return Znak(roznica);
    }
    // Reached when all n compared weights are equal, so length decides: sizes 2 and 3 give 0 - 1 =
    // -1.
    return Znak(int(p_A.size() > p_B.size()) - int(p_A.size() < p_B.size()));
}

struct TLcid
{
    std::uint32_t Id;
    const char* Nazwa;
};

// Windows locale identifiers of the languages the products meet.
constexpr TLcid TablicaLCID[] = {
    {1025, "ar_SA"}, {1026, "bg_BG"}, {1027, "ca_ES"}, {1028, "zh_TW"},      {1029, "cs_CZ"},
    {1030, "da_DK"}, {1031, "de_DE"}, {1032, "el_GR"}, {1033, "en_US"},      {1035, "fi_FI"},
    {1036, "fr_FR"}, {1037, "he_IL"}, {1038, "hu_HU"}, {1039, "is_IS"},      {1040, "it_IT"},
    {1041, "ja_JP"}, {1042, "ko_KR"}, {1043, "nl_NL"}, {1044, "nb_NO"},      {1045, "pl_PL"},
    {1046, "pt_BR"}, {1048, "ro_RO"}, {1049, "ru_RU"}, {1050, "hr_HR"},      {1051, "sk_SK"},
    {1053, "sv_SE"}, {1055, "tr_TR"}, {1058, "uk_UA"}, {1059, "be_BY"},      {1060, "sl_SI"},
    {1061, "et_EE"}, {1062, "lv_LV"}, {1063, "lt_LT"}, {2052, "zh_CN"},      {2055, "de_CH"},
    {2057, "en_GB"}, {2058, "es_MX"}, {2070, "pt_PT"}, {2074, "sr_Latn_RS"}, {3079, "de_AT"},
    {3081, "en_AU"}, {3082, "es_ES"}, {3084, "fr_CA"}, {3098, "sr_Cyrl_RS"}, {4105, "en_CA"},
};

// The user's and the system's default locale identifiers.
constexpr std::uint32_t LocaleUzytkownika = 0x0400;
constexpr std::uint32_t LocaleSystemu = 0x0800;

// The reference stays valid as the cache grows, because map nodes do not move, but it belongs to
// the calling thread.
const QCollator& Kolator(std::uint32_t p_LocaleID, bool p_BezWielkosciLiter)
{
    // QCollator is not meant to be shared between threads: one cache per thread.
    thread_local std::map<std::pair<std::uint32_t, bool>, QCollator> kolatory;
    // Case sensitivity is set once per collator, so it has to be part of the key.
    const auto klucz = std::pair{p_LocaleID, p_BezWielkosciLiter};
    auto it = kolatory.find(klucz);
    if (it == kolatory.end()) {
        // An unknown identifier throws before anything is cached, so each later call with it
        // throws again.
        const std::optional<QLocale> lokalizacja = LokalizacjaDlaLCID(p_LocaleID);
        if (!lokalizacja)
            throw EOSError(u"System Error.  Code: 87.\r\nThe parameter is incorrect"_s);
        QCollator kolator(*lokalizacja);
        kolator.setCaseSensitivity(p_BezWielkosciLiter ? Qt::CaseInsensitive : Qt::CaseSensitive);
        it = kolatory.emplace(klucz, std::move(kolator)).first;
    }
    return it->second;
}

} // namespace

std::optional<QLocale> LokalizacjaDlaLCID(std::uint32_t p_LocaleID)
{
    if (p_LocaleID == LocaleUzytkownika || p_LocaleID == LocaleSystemu)
        return QLocale::system();
    for (const TLcid& lcid : TablicaLCID)
        if (lcid.Id == p_LocaleID)
            return QLocale(QString::fromLatin1(lcid.Nazwa));
    return std::nullopt;
}

int PorownajWgCp1250(QStringView p_A, QStringView p_B, bool p_BezWielkosciLiter)
{
    const TWagi& wagi = Wagi();
    // Folding comes before the lookup, which also moves letters relative to punctuation: "a" (97)
    // sorts after "_" (95), but folded to 65 it sorts before.
    if (p_BezWielkosciLiter)
        return PorownajWg(p_A, p_B, [&](char16_t znak) { return wagi[WielkaAscii(znak)]; });
    return PorownajWg(p_A, p_B, [&](char16_t znak) { return wagi[znak]; });
}

int PorownajPorzadkowo(QStringView p_A, QStringView p_B, bool p_BezWielkosciLiter)
{
    if (p_BezWielkosciLiter)
        return PorownajWg(p_A, p_B, WielkaAscii);
    return PorownajWg(p_A, p_B, [](char16_t znak) { return znak; });
}

int PorownajTeksty(QStringView p_A, QStringView p_B, bool p_BezWielkosciLiter, std::uint32_t p_LocaleID)
{
    switch (p_LocaleID) {
    case LocaleKodowaniePolskie:
    case LocaleNiestandardowy:
        return PorownajWgCp1250(p_A, p_B, p_BezWielkosciLiter);
    case LocaleNiezmienny:
        return PorownajPorzadkowo(p_A, p_B, p_BezWielkosciLiter);
    default:
        // The collator promises only the sign of its result, so it is reduced to -1, 0 or +1 like
        // the other branches.
        return Znak(Kolator(p_LocaleID, p_BezWielkosciLiter).compare(p_A, p_B));
    }
}

} // namespace kw
