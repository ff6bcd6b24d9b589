#pragma once

#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <QStringList>

// The serial line to the sign's controller. Its line settings are fixed from creation (9600 baud, 8 data
// bits, no parity, 1 stop bit, no handshaking); only the port is chosen, by name. A line that fails while
// open (an adapter unplugged) closes the link.
class SerialLink : public QObject {
    Q_OBJECT
public:
    // Why a port did not open, told apart as far as the user can act on it.
    enum class OpenError { None, NotFound, PermissionDenied, Busy, Other };
    Q_ENUM(OpenError)

    static constexpr qint32 baudRate = 9600;
    static constexpr qint64 inputBufferSize = 1024;

    explicit SerialLink(const QString& portName, QObject* parent = nullptr);
    ~SerialLink() override;

    // COM1's device: the port in use until the user chooses another.
    static QString defaultPortName();
    // The name the system gives a port the user calls COMn or types: on Windows COMn in capitals (and a
    // \\.\COMn name as COMn), elsewhere COMn is /dev/ttyS(n-1); any other name (a path, ttyUSB0) is kept.
    // Surrounding spaces are dropped. Each system's part is in a file of its own (serialports_*.cpp).
    static QString systemPortName(const QString& typed);
    // The ports the system has, as the user knows them: COMn on Windows, the device path elsewhere.
    static QStringList availablePortNames();

    QString portName() const { return portName_; }
    bool isOpen() const { return port_.isOpen(); }

    // Opens and configures the port; opening an open link keeps it as it is. False when the port cannot be
    // opened, with openError() and errorString() saying why.
    bool open();
    void close();
    // False when the link is closed or the line does not take every byte.
    bool write(const QByteArray& bytes);

    OpenError openError() const { return openError_; }
    // The system's words for the last failure.
    QString errorString() const { return errorString_; }

signals:
    // Bytes that arrived while the link was open.
    void received(const QByteArray& bytes);
    // The line failed while open (the device went away) and the link closed. The system's words for it are
    // left out: they are those of whatever call failed last ("Inappropriate ioctl for device").
    void lost();

private:
    void onError(QSerialPort::SerialPortError error);
    OpenError classify(QSerialPort::SerialPortError error) const;
    // What a refused open means on this system: the port busy in another program, or not this user's to open.
    static OpenError permissionError(const QString& systemName);

    QSerialPort port_;
    QString portName_;
    OpenError openError_ = OpenError::None;
    QString errorString_;
};
