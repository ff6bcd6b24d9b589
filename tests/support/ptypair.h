#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>
#include <termios.h>

// A pseudo-terminal pair standing in for a serial line with the sign's controller on it. The tool opens
// the slave side by name as its serial port; this object plays the controller on the master side,
// collecting every byte the tool writes and, when told to, answering each read.
class PtyPair : public QObject {
public:
    PtyPair();
    ~PtyPair() override;

    bool isValid() const { return master_ >= 0; }
    // The path the tool opens, as /dev/pts/N.
    QString portName() const { return portName_; }

    // Written back for every chunk read from the tool; empty keeps the controller silent.
    QByteArray answer;
    // Everything the tool has written so far.
    QByteArray received;
    // The line settings the tool had set when its first byte arrived.
    std::optional<termios> settingsAtFirstByte;

    // True while some process holds the slave side open.
    bool slaveOpen() const;
    // Writes to the tool as the controller would, answered or not.
    void send(const QByteArray& bytes);
    // Takes the controller off the line for good, as pulling the cable out of an adapter.
    void unplug();

private:
    void poll();

    int master_ = -1;
    QString portName_;
    QTimer reader_;
};
