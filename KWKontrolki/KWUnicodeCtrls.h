// The library's label and pop-up menu types.
#pragma once

#include <QLabel>
#include <QMenu>
#include <QPointer>

namespace kw {

// A label showing its caption as plain text (CR line breaks shown as breaks).
class TKWLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE UstawCaption)

public:
    explicit TKWLabel(QWidget* p_Parent = nullptr);
    explicit TKWLabel(const QString& p_Caption, QWidget* p_Parent = nullptr);

    // The caption as the system keeps it (CR line breaks).
    QString Caption() const { return FCaption; }
    void UstawCaption(const QString& p_Caption);

private:
    QString FCaption;
};

// Where a menu opens relative to the point it is given.
enum class TPopupAlignment
{
    paLeft,
    paRight,
    paCenter
};

// A pop-up menu with the original's alignment and the control it was last
// opened for.
class TKWPopupMenu : public QMenu
{
    Q_OBJECT

public:
    explicit TKWPopupMenu(QWidget* p_Parent = nullptr);

    TPopupAlignment Alignment() const { return FAlignment; }
    void UstawAlignment(TPopupAlignment p_Alignment) { FAlignment = p_Alignment; }

    QWidget* PopupComponent() const { return FPopupComponent; }
    void UstawPopupComponent(QWidget* p_Kontrolka) { FPopupComponent = p_Kontrolka; }

    // Visible items that are not separators.
    QList<QAction*> WidocznePozycje() const;

    // Opens the menu with its anchor at p_Punkt (global) as the alignment says.
    void Popup(const QPoint& p_Punkt);
    // The top-left corner Popup uses for an anchor point.
    QPoint PunktOtwarcia(const QPoint& p_Punkt) const;

private:
    TPopupAlignment FAlignment = TPopupAlignment::paLeft;
    QPointer<QWidget> FPopupComponent;
};

} // namespace kw
