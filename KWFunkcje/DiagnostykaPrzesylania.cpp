#include "KWFunkcje/DiagnostykaPrzesylania.h"

#include <utility>

namespace kw {

namespace {

// The collector of this thread: the service reports on the caller's thread,
// so the progress window's path needs no parameter of its own.
thread_local TZapisDiagnostyki* GZapis = nullptr;

// Records beyond this many are dropped: a caller that forgets its collector
// in a loop must not grow without bound.
constexpr qsizetype NajwiecejProb = 1000;

} // namespace

QString IdentyfikatorFazy(TFazaPrzesylania p_Faza)
{
    switch (p_Faza) {
    case TFazaPrzesylania::Przygotowanie:
        return QStringLiteral("przygotowanie");
    case TFazaPrzesylania::Nazwa:
        return QStringLiteral("nazwa");
    case TFazaPrzesylania::Polaczenie:
        return QStringLiteral("polaczenie");
    case TFazaPrzesylania::Proxy:
        return QStringLiteral("proxy");
    case TFazaPrzesylania::Tls:
        return QStringLiteral("tls");
    case TFazaPrzesylania::Http:
        return QStringLiteral("http");
    case TFazaPrzesylania::Tresc:
        return QStringLiteral("tresc");
    case TFazaPrzesylania::Koniec:
        return QStringLiteral("koniec");
    }
    return {};
}

QString NazwaFazy(TFazaPrzesylania p_Faza)
{
    switch (p_Faza) {
    case TFazaPrzesylania::Przygotowanie:
        return QStringLiteral("przygotowanie połączenia");
    case TFazaPrzesylania::Nazwa:
        return QStringLiteral("wyszukiwanie adresu serwera");
    case TFazaPrzesylania::Polaczenie:
        return QStringLiteral("nawiązywanie połączenia");
    case TFazaPrzesylania::Proxy:
        return QStringLiteral("uzgadnianie z serwerem proxy");
    case TFazaPrzesylania::Tls:
        return QStringLiteral("połączenie szyfrowane (TLS)");
    case TFazaPrzesylania::Http:
        return QStringLiteral("żądanie i odpowiedź HTTP");
    case TFazaPrzesylania::Tresc:
        return QStringLiteral("pobieranie treści");
    case TFazaPrzesylania::Koniec:
        return QStringLiteral("zakończone");
    }
    return {};
}

TZapisDiagnostyki::TZapisDiagnostyki() : FPoprzedni(std::exchange(GZapis, this)) {}

TZapisDiagnostyki::~TZapisDiagnostyki()
{
    GZapis = FPoprzedni;
}

QList<TDiagnostykaPrzesylania> TZapisDiagnostyki::Zabierz()
{
    return std::exchange(FProby, {});
}

void ZapiszDiagnostyke(const TDiagnostykaPrzesylania& p_Proba)
{
    if (GZapis != nullptr && GZapis->FProby.size() < NajwiecejProb)
        GZapis->FProby.append(p_Proba);
}

} // namespace kw
