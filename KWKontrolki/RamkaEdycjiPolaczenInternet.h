// The frame that chooses how the program connects to the internet: the
// system's settings, a direct connection (with its HTTP version) or a proxy
// server, whose data the embedded TFrameEdycjaOpcjiProxy edits.
//
// The frame holds no data beyond its controls: RozpakujDane fills them from an
// options object, SpakujDane writes them back. SpakujDane does not check the
// input and raises EConvertError on a port that is not a number; call
// PoprawneDane first, which shows its own message and answers false.
//
// Main thread only. The controls are owned by the frame.
#pragma once

#include <QWidget>

namespace kw {

class TFrameEdycjaOpcjiProxy;
class TKWComboBox;
class TKWGroupBox;
class TKWLabel;
class TKWRadioButton;
class TOpcjeInternetowe;

class TFrameEdycjaPolaczenInternet : public QWidget
{
    Q_OBJECT

public:
    // 351 x 413, at least 344 x 344; objectName "FrameEdycjaPolaczenInternet"
    // (the embedding window may rename it).
    explicit TFrameEdycjaPolaczenInternet(QWidget* p_Rodzic = nullptr);

    // System settings chosen, both panels hidden, the proxy data empty.
    void UstawWartosciDomyslne();
    // False when nothing is chosen, or when the proxy data fail their check
    // (the proxy frame shows why).
    bool PoprawneDane();
    // Both do nothing for a null object.
    void RozpakujDane(TOpcjeInternetowe* p_OpcjeInternetowe);
    void SpakujDane(TOpcjeInternetowe* p_OpcjeInternetowe);

    // Handlers of the radio buttons; also run when a button is checked by code.
    void rbSystemClick();
    void rbBezposrednieClick();
    void rbProxyClick();

    // The design's controls, named as in the design.
    TKWGroupBox* gbPolaczenie;
    TKWRadioButton* rbSystem;
    TKWRadioButton* rbBezposrednie;
    TKWRadioButton* rbProxy;
    TKWGroupBox* gbPolBezp;
    TKWLabel* labBezpProtokol;
    TKWComboBox* cbxBezpProtokol;
    TFrameEdycjaOpcjiProxy* FrameEdycjaOpcjiProxy;

signals:
    // After a radio handler has shown or hidden its panels.
    void ZmienionoRodzajPolaczenia();

private:
    void PokazPanele(TKWRadioButton* p_Wybrany, bool p_Bezposrednie, bool p_Proxy);
};

} // namespace kw
