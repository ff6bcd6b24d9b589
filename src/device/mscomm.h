#pragma once

#include <QObject>
#include <QSerialPort>
#include <QString>

// The serial control of the main window, over QSerialPort. Its line settings are fixed from creation
// (9600 baud, no parity, 8 data bits, 1 stop bit, no handshaking); only the port can be chosen.
// Failures of a call are RuntimeError (Device); a line that fails while open closes the port.
class MSComm : public QObject {
    Q_OBJECT
public:
    enum Handshake { comNone = 0, comXOnXoff = 1, comRTS = 2, comRTSXOnXOff = 3 };

    explicit MSComm(QObject* parent = nullptr);
    ~MSComm() override;

    // The name the system gives a port the user calls COMn or types: on Windows as given, elsewhere
    // COMn is /dev/ttyS(n-1); any other name (a path, ttyUSB0) is kept.
    static QString systemPortName(const QString& typed);

    // The configured port: COM1 unless the user has chosen another for this run.
    QString PortName() const { return portName_; }
    // Takes effect at the next opening.
    void setPortName(const QString& typed);

    QString Settings() const { return QStringLiteral("9600,n,8,1"); }
    Handshake Handshaking() const { return comNone; }
    int InBufferSize() const { return 1024; }
    int OutBufferSize() const { return 512; }
    QString ParityReplace() const { return QStringLiteral("?"); }

    bool PortOpen() const { return port_.isOpen(); }
    // True opens and configures the configured port (an error when it cannot be opened); False releases it.
    void setPortOpen(bool open);

    // Writes one byte per character (codes 0 to 255, as the ANSI code page gives them); the port must be open.
    void setOutput(const QString& text);

signals:
    // Bytes that arrived while the port was open.
    void received(const QByteArray& bytes);

private:
    void onError(QSerialPort::SerialPortError error);

    QSerialPort port_;
    QString portName_;
};
