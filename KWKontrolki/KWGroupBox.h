// TKWGroupBox: a group box whose caption has its own font and colour. Qt
// hands a widget's font down to its children, so the caption font is kept
// apart and painted by the box itself; the children keep the window's font.
#pragma once

#include "platforma/Vcl/Czcionka.h"

#include <QGroupBox>

#include <optional>

namespace kw {

class TKWGroupBox : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ title WRITE setTitle)

public:
    explicit TKWGroupBox(QWidget* p_Parent = nullptr);
    explicit TKWGroupBox(const QString& p_Caption, QWidget* p_Parent = nullptr);

    // The caption's font: the box's own font until one is set.
    KWFont CzcionkaTytulu() const;
    void UstawCzcionkeTytulu(const KWFont& p_Czcionka);
    // Whether a caption font was set (the original stores the font only then).
    bool MaWlasnaCzcionke() const { return FCzcionkaTytulu.has_value(); }

protected:
    void paintEvent(QPaintEvent* p_Zdarzenie) override;

private:
    std::optional<KWFont> FCzcionkaTytulu;
};

} // namespace kw
