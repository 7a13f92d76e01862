// What a link of a hint does, by the part of its target before the first ":".
//
// There is no Simple MAPI here: "mailto" opens the user's mail composer through
// xdg-email (argument list, never a shell), so the user sees and sends the
// message; its exit codes are read as the mail interface's result numbers.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace kw {

enum class TRodzajLinku : std::uint8_t
{
    rlWww,
    rlFtp,
    rlPoczta,
    rlCentrumWiadomosci,
    rlProcedura,
    rlInny
};

TRodzajLinku RodzajLinku(const QString& p_Cel);
// The target after its prefix and ":" ("" when there is no ":").
QString ResztaLinku(const QString& p_Cel);

// "mailto:address|subject|body|attachment|...".
struct TDanePoczty
{
    QString Adres;
    QString Temat;
    QString Tresc;
    QStringList Zalaczniki;
};
TDanePoczty RozbierzMailto(const QString& p_Cel);

// The mail interface's result numbers.
inline constexpr int MapiSukces = 0;
inline constexpr int MapiBlad = 2;
inline constexpr int MapiBrakZalacznika = 11;
inline constexpr int MapiZalacznikNieOtwarty = 12;
// The text of a result number ("Nieznany błąd MAPI: %d" for an unknown one).
QString TekstBleduMAPI(int p_Wynik);

// The composer's arguments: --utf8, subject, body, attachments, then the address.
QStringList ArgumentyPoczty(const TDanePoczty& p_Dane);
// The mail interface's result number for the composer's exit code.
int WynikPoczty(int p_KodWyjscia);
// Checks the attachments before the composer starts: 0, 11 (missing) or 12
// (unreadable).
int SprawdzZalaczniki(const QStringList& p_Zalaczniki);

// The composer program: "xdg-email" unless set (tests point it elsewhere).
QString ProgramPoczty();
void UstawProgramPoczty(const QString& p_Program);

} // namespace kw
