#include "output/udptransport.h"

#include "output/lightingpackets.h"
#include "output/pixelframe.h"

#include <QCoreApplication>
#include <QHostInfo>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace {

constexpr int kLookupRetryMs = 2000;
constexpr std::uint8_t kPriority = 100;

} // namespace

UdpTransport::UdpTransport(const OutputSettings& settings, const QByteArray& cid) : settings_(settings), cid_(cid) {}

QHostAddress UdpTransport::lookUp(const QString& name, QString* error) {
    const QString host = name.trimmed();
    QHostAddress literal;
    if (literal.setAddress(host) && literal.protocol() == QAbstractSocket::IPv4Protocol) {
        return literal;
    }
    const QHostInfo info = QHostInfo::fromName(host);
    for (const QHostAddress& a : info.addresses()) {
        if (a.protocol() == QAbstractSocket::IPv4Protocol) {
            return a;
        }
    }
    const QString why = info.error() == QHostInfo::NoError
                            ? QCoreApplication::translate("UdpTransport", "it has no IPv4 address.")
                            : info.errorString();
    *error = QCoreApplication::translate("UdpTransport", "The controller \"%1\" was not found: %2").arg(host, why);
    return QHostAddress();
}

QString UdpTransport::resolve() {
    if (settings_.protocol == LightingProtocol::E131 && settings_.multicast) {
        return QString();
    }
    if (!address_.isNull()) {
        return QString();
    }
    if (lastLookup_.isValid() && lastLookup_.elapsed() < kLookupRetryMs) {
        return lookupError_;
    }
    lastLookup_.start();
    lookupError_.clear();
    address_ = lookUp(settings_.host, &lookupError_);
    return lookupError_;
}

int UdpTransport::universesOf(const PixelFrame& frame) const {
    const int room = OutputSettings::lastUniverse(settings_.protocol) - settings_.universe + 1;
    return std::clamp(frame.universeCount(), 0, std::max(room, 0));
}

QString UdpTransport::write(const QByteArray& datagram, const QHostAddress& to) {
    errno = 0;
    const qint64 written = socket_.writeDatagram(datagram, to, static_cast<quint16>(settings_.effectivePort()));
    if (written != datagram.size()) {
        // The system's reason ("Network is unreachable") says more than the socket's "Unable to send a message".
        const int code = errno;
        const QString why = code != 0 ? QString::fromLocal8Bit(std::strerror(code)) : socket_.errorString();
        return QCoreApplication::translate("UdpTransport", "Frames to %1 could not be sent: %2")
            .arg(to.toString(), why);
    }
    return QString();
}

void UdpTransport::encodeE131(const PixelFrame& frame, std::uint8_t options) {
    const int universes = universesOf(frame);
    sequences_.resize(std::max<std::size_t>(sequences_.size(), static_cast<std::size_t>(universes)), 0);
    std::array<std::uint8_t, PixelFrame::kUniverseSize> values{};
    for (int u = 0; u < universes; ++u) {
        frame.copyUniverse(u, values.data());
        const auto universe = static_cast<std::uint16_t>(settings_.universe + u);
        std::uint8_t& sequence = sequences_[static_cast<std::size_t>(u)];
        const QByteArray packet =
            lightingpackets::e131Data(cid_, QStringLiteral("Brightwave"), kPriority, sequence++, options, universe,
                                      values.data(), PixelFrame::kUniverseSize);
        datagrams_.push_back({packet, settings_.multicast ? lightingpackets::e131Group(universe) : address_});
    }
}

void UdpTransport::encodeArtNet(const PixelFrame& frame) {
    const int universes = universesOf(frame);
    sequences_.resize(std::max<std::size_t>(sequences_.size(), static_cast<std::size_t>(universes)), 0);
    std::array<std::uint8_t, PixelFrame::kUniverseSize> values{};
    for (int u = 0; u < universes; ++u) {
        frame.copyUniverse(u, values.data());
        std::uint8_t& sequence = sequences_[static_cast<std::size_t>(u)];
        // 1 to 255: 0 would tell the node to ignore the order of packets.
        sequence = static_cast<std::uint8_t>(sequence % 255 + 1);
        const QByteArray packet = lightingpackets::artDmx(sequence, static_cast<std::uint16_t>(settings_.universe + u),
                                                          values.data(), PixelFrame::kUniverseSize);
        datagrams_.push_back({packet, address_});
    }
}

void UdpTransport::encodeDdp(const PixelFrame& frame) {
    const int size = static_cast<int>(frame.channels.size());
    int offset = 0;
    do {
        const int length = std::min(lightingpackets::kDdpMaxData, size - offset);
        ddpSequence_ = static_cast<std::uint8_t>(ddpSequence_ % 15 + 1);
        const QByteArray packet =
            lightingpackets::ddpData(ddpSequence_, offset + length >= size, static_cast<std::uint32_t>(offset),
                                     frame.channels.data() + offset, length);
        datagrams_.push_back({packet, address_});
        offset += length;
    } while (offset < size);
}

void UdpTransport::prepare(const PixelFrame& frame) {
    datagrams_.clear();
    unresolved_ = resolve();
    if (!unresolved_.isEmpty()) {
        return;
    }
    switch (settings_.protocol) {
    case LightingProtocol::E131:
        encodeE131(frame, 0);
        break;
    case LightingProtocol::ArtNet:
        encodeArtNet(frame);
        break;
    case LightingProtocol::Ddp:
        encodeDdp(frame);
        break;
    case LightingProtocol::Ola:
        break;
    }
}

QString UdpTransport::flush() {
    if (!unresolved_.isEmpty()) {
        return unresolved_;
    }
    QString failure;
    for (const Datagram& d : datagrams_) {
        const QString why = write(d.bytes, d.to);
        if (failure.isEmpty()) {
            failure = why;
        }
    }
    datagrams_.clear();
    return failure;
}

void UdpTransport::finish(const PixelFrame& frame) {
    if (settings_.protocol != LightingProtocol::E131 || !resolve().isEmpty()) {
        return;
    }
    unresolved_.clear();
    // Three times, as a receiver may miss one.
    for (int i = 0; i < 3; ++i) {
        datagrams_.clear();
        encodeE131(frame, lightingpackets::kE131StreamTerminated);
        flush();
    }
}
