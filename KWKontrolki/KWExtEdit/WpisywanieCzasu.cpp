/*
 * Formats dates and times as text for the edit; the caller picks the form with seconds, which can
 * be read from the edit mask.
 */
#include "KWKontrolki/KWExtEdit/WpisywanieCzasu.h"

namespace kw {

bool MaskaZSekundami(const QString& p_EditMask)
{
    // "!90:00:00;1;" collects "::" and has seconds, while "!90:00;1;" collects ":;" and has none.
    QString separatory;
    for (const QChar znak : p_EditMask) {
        if (znak == u':' || znak == u';')
            separatory += znak;
        if (separatory.size() == 2)
            break;
    }
    return separatory == u"::";
}

QString TekstDaty(TDateTime p_Data)
{
    return FormatDateTime(QStringLiteral("YYYY/MM/DD"), p_Data);
}

QString TekstCzasu(TDateTime p_Czas, bool p_ZSekundami)
{
    return FormatDateTime(p_ZSekundami ? QStringLiteral("HH:NN:SS") : QStringLiteral("HH:NN"), p_Czas);
}

QString TekstDatyCzasu(TDateTime p_DataCzas, bool p_ZSekundami)
{
    return FormatDateTime(p_ZSekundami ? QStringLiteral("YYYY/MM/DD HH:NN:SS")
                                       : QStringLiteral("YYYY/MM/DD HH:NN"),
                          p_DataCzas);
}

QString TekstZDopisanymCzasem(const QString& p_Tekst, TDateTime p_Czas, bool p_ZSekundami)
{
    // A text shorter than 11 characters is kept whole, without padding before the time.
    return p_Tekst.left(11) + TekstCzasu(p_Czas, p_ZSekundami);
}

} // namespace kw
