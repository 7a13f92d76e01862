// The frame that edits a proxy server's data (TOpcjeProxy): address, port,
// HTTP version, server type, NTLM and the login.
//
// The port edit takes digits only; a pasted non-number or a port above 65535
// turns its text red, and PoprawneDane then refuses it with a warning.
// SpakujDane does not check: call PoprawneDane first.
//
// Main thread only. The controls are owned by the frame.
#pragma once

#include <QWidget>

namespace kw {

class TKWCheckBox;
class TKWComboBox;
class TKWEdit;
class TKWGroupBox;
class TKWLabel;
class TOpcjeProxy;

class TFrameEdycjaOpcjiProxy : public QWidget
{
    Q_OBJECT

public:
    // 277 x 234, height fixed, at least 265 wide; objectName
    // "FrameEdycjaOpcjiProxy".
    explicit TFrameEdycjaOpcjiProxy(QWidget* p_Rodzic = nullptr);

    // All edits empty, boxes cleared, both lists on their first item.
    void UstawWartosciDomyslne();
    // First problem only: a bad port (warning dialog) or NTLM without a user
    // name (modal hint). True when the data may be packed.
    bool PoprawneDane();
    // Both do nothing for a null object. SpakujDane raises EConvertError on a
    // port text that is not a whole number.
    void RozpakujDane(TOpcjeProxy* p_OpcjeProxy);
    void SpakujDane(TOpcjeProxy* p_OpcjeProxy);

    // Handlers, connected to their controls.
    void edProxyPortChange();
    void chbLogujDoProxyClick();
    // The key filter of edProxyPort: true when the typed character is kept.
    static bool edProxyPortKeyPress(QChar p_Key);

    // True when the port text is blank or a port number (the blue state).
    static bool PoprawnyPort(const QString& p_Tekst);

    TKWGroupBox* gbxOpcjeProxy;
    TKWLabel* labProxyAdres;
    TKWEdit* edProxyAdres;
    TKWLabel* labProxyPort;
    TKWEdit* edProxyPort;
    TKWLabel* labProtokol;
    TKWComboBox* cbxProtokol;
    TKWLabel* labTypSerwera;
    TKWComboBox* cbxTypSerwera;
    TKWCheckBox* chbNTLM;
    TKWCheckBox* chbLogujDoProxy;
    TKWGroupBox* gbxLogujDoProxy;
    TKWCheckBox* chbUzywajLoginu;
    TKWLabel* labProxyLogin;
    TKWEdit* edProxyLogin;
    TKWLabel* labProxyHaslo;
    TKWEdit* edProxyHaslo;

protected:
    void resizeEvent(QResizeEvent* p_Zdarzenie) override;
    bool eventFilter(QObject* p_Obiekt, QEvent* p_Zdarzenie) override;

private:
    void Uloz();
    void UlozLogowanie();

    // The width last given to gbxLogujDoProxy here; a different width means
    // the owner set its own, which is then kept (0: none).
    int FSzerLogowaniaUlozona = 0;
    int FSzerLogowaniaWlasciciela = 0;
};

} // namespace kw
