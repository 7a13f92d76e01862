#include "platforma/BibliotekaCurl.h"

#include <QFile>

#include <gtest/gtest.h>

namespace kw {
namespace {

bool ZmapowanaBiblioteka(const char* p_Nazwa)
{
    QFile Mapy(QStringLiteral("/proc/self/maps"));
    return Mapy.open(QIODevice::ReadOnly) && Mapy.readAll().contains(p_Nazwa);
}

// One test: the process starts without libcurl, so the order matters.
TEST(BibliotekaCurl, LoadsOnFirstUseAndInitialisesAgainAfterRelease)
{
    EXPECT_FALSE(ZmapowanaBiblioteka("libcurl")) << "the program must not link libcurl";
    EXPECT_FALSE(ZmapowanaBiblioteka("libcrypto")) << "nor OpenSSL";
    EXPECT_FALSE(BibliotekaCurlZaladowana());
    ZwolnijStanWatkuOpenSSL(); // nothing loaded yet: a no-op that loads nothing
    EXPECT_FALSE(ZmapowanaBiblioteka("libcurl"));

    QString Blad;
    const TBibliotekaCurl* Curl = BibliotekaCurl(&Blad);
    ASSERT_NE(Curl, nullptr) << Blad.toStdString();
    EXPECT_TRUE(BibliotekaCurlZaladowana());
    EXPECT_TRUE(ZmapowanaBiblioteka("libcurl"));
    const curl_version_info_data* Wersja = Curl->version_info(CURLVERSION_NOW);
    ASSERT_NE(Wersja, nullptr);
    EXPECT_TRUE(QByteArray(Wersja->ssl_version).startsWith("OpenSSL/")) << Wersja->ssl_version;

    // A handle works through the loaded functions.
    CURL* Uchwyt = Curl->easy_init();
    ASSERT_NE(Uchwyt, nullptr);
    EXPECT_EQ(Curl->easy_setopt(Uchwyt, CURLOPT_URL, "http://127.0.0.1:9/"), CURLE_OK);
    Curl->easy_cleanup(Uchwyt);
    ZwolnijStanWatkuOpenSSL();

    ZwolnijBibliotekeCurl();
    EXPECT_FALSE(BibliotekaCurlZaladowana());
    EXPECT_EQ(BibliotekaCurl(), Curl);
    EXPECT_TRUE(BibliotekaCurlZaladowana());
    ZwolnijBibliotekeCurl();
}

} // namespace
} // namespace kw
