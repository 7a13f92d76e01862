// The extended edit's action button: 23 by 23, in the tab order, with a glyph
// chosen by Ikonka. It stays where its edit places it.
#pragma once

#include "KWKontrolki/KWBitBtn.h"

#include <cstdint>

namespace kw {

enum TIkonka : std::uint8_t
{
    ikBrak,
    ikKalendarz,
    ikZegar,
    ikKatalog,
    ikKsiazka,
    ikLupka,
    ikGumka,
};

class TExtButton : public TKWBitBtn
{
    Q_OBJECT
    Q_PROPERTY(int Ikonka READ IkonkaJakoInt WRITE UstawIkonkaJakoInt)

public:
    static constexpr int Rozmiar = 23;

    explicit TExtButton(QWidget* p_Rodzic = nullptr);

    TIkonka Ikonka() const { return FIkonka; }
    void UstawIkonka(TIkonka p_Ikonka);
    int IkonkaJakoInt() const { return FIkonka; }
    void UstawIkonkaJakoInt(int p_Ikonka) { UstawIkonka(static_cast<TIkonka>(p_Ikonka)); }

signals:
    void MyszWeszla();
    void MyszWyszla();

protected:
    void enterEvent(QEnterEvent* p_Zdarzenie) override;
    void leaveEvent(QEvent* p_Zdarzenie) override;

private:
    TIkonka FIkonka = ikBrak;
};

// The glyph of an icon, 16 by 16 (null for ikBrak).
QPixmap ObrazIkonki(TIkonka p_Ikonka);

} // namespace kw
