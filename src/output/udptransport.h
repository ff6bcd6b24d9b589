#pragma once

#include "output/frametransport.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QUdpSocket>
#include <cstdint>
#include <vector>

// sACN, Art-Net or DDP over one UDP socket to the controller (or, for sACN, to each universe's multicast
// group). The host is looked up when the first frame goes, and again every few seconds while it is not found.
class UdpTransport : public FrameTransport {
public:
    UdpTransport(const OutputSettings& settings, const QByteArray& cid);

    void prepare(const PixelFrame& frame) override;
    QString flush() override;
    void finish(const PixelFrame& frame) override;

    // The IPv4 address of a host name or address; a null address, with the reason in *error, when there is none.
    static QHostAddress lookUp(const QString& host, QString* error);

    // "" once the host is known, else why it is not (looks it up first when that is due).
    QString resolve();

private:
    // The universes a frame fills that the protocol can number from the first one.
    int universesOf(const PixelFrame& frame) const;
    void encodeE131(const PixelFrame& frame, std::uint8_t options);
    void encodeArtNet(const PixelFrame& frame);
    void encodeDdp(const PixelFrame& frame);
    QString write(const QByteArray& datagram, const QHostAddress& to);

    struct Datagram {
        QByteArray bytes;
        QHostAddress to;
    };

    OutputSettings settings_;
    QByteArray cid_;
    QUdpSocket socket_;
    QHostAddress address_;
    QString lookupError_;
    QElapsedTimer lastLookup_;
    std::vector<std::uint8_t> sequences_;
    std::uint8_t ddpSequence_ = 0;
    // The prepared frame, or why it cannot go (the host is not known).
    std::vector<Datagram> datagrams_;
    QString unresolved_;
};
