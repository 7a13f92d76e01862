// Readable gtest output for Qt text types.
#pragma once

#include <QByteArray>
#include <QString>

#include <ostream>

// gtest finds PrintTo by argument-dependent lookup, so the overloads must share the namespace of
// the Qt types, if Qt has one.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& p_Tekst, std::ostream* p_Strumien)
{
    *p_Strumien << '"' << p_Tekst.toStdString() << '"';
}
// Hex makes control bytes visible: "\r\n" prints as 0d 0a.
inline void PrintTo(const QByteArray& p_Bajty, std::ostream* p_Strumien)
{
    *p_Strumien << p_Bajty.toHex(' ').toStdString();
}
QT_END_NAMESPACE
