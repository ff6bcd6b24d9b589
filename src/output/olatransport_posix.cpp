#include "output/olatransport.h"

#include "output/pixelframe.h"

#include <QCoreApplication>
#include <array>
#include <csignal>
#include <ola/DmxBuffer.h>
#include <ola/client/StreamingClient.h>
#include <vector>

namespace {

constexpr int kRetryMs = 2000;

} // namespace

struct OlaTransport::Buffers {
    std::vector<ola::DmxBuffer> universes;
};

OlaTransport::OlaTransport(const OutputSettings& settings)
    : settings_(settings), buffers_(std::make_unique<Buffers>()) {
    // A daemon that went away leaves a closed socket: writing to it must fail the send, not end the program.
    std::signal(SIGPIPE, SIG_IGN);
}

OlaTransport::~OlaTransport() = default;

QString OlaTransport::connectToDaemon() {
    if (client_) {
        return QString();
    }
    if (lastAttempt_.isValid() && lastAttempt_.elapsed() < kRetryMs) {
        return connectError_;
    }
    lastAttempt_.start();
    ola::client::StreamingClient::Options options;
    options.auto_start = false;
    options.server_port = static_cast<std::uint16_t>(settings_.effectivePort());
    auto client = std::make_unique<ola::client::StreamingClient>(options);
    if (!client->Setup()) {
        connectError_ = QCoreApplication::translate(
                            "OlaTransport",
                            "No OLA daemon (olad) is running on this computer at port %1: start OLA, and the frames "
                            "go to universe %2 from then on.")
                            .arg(settings_.effectivePort())
                            .arg(settings_.universe);
        return connectError_;
    }
    client_ = std::move(client);
    connectError_.clear();
    return QString();
}

void OlaTransport::prepare(const PixelFrame& frame) {
    std::array<std::uint8_t, PixelFrame::kUniverseSize> values{};
    const int room = OutputSettings::lastUniverse(LightingProtocol::Ola) - settings_.universe;
    const int universes = std::min(frame.universeCount(), room + 1);
    buffers_->universes.resize(static_cast<std::size_t>(std::max(universes, 0)));
    for (int u = 0; u < universes; ++u) {
        frame.copyUniverse(u, values.data());
        buffers_->universes[static_cast<std::size_t>(u)].Set(values.data(), PixelFrame::kUniverseSize);
    }
}

QString OlaTransport::flush() {
    const QString why = connectToDaemon();
    if (!why.isEmpty()) {
        return why;
    }
    for (std::size_t u = 0; u < buffers_->universes.size(); ++u) {
        if (!client_->SendDmx(static_cast<unsigned>(settings_.universe) + static_cast<unsigned>(u),
                              buffers_->universes[u])) {
            client_.reset();
            lastAttempt_.start();
            connectError_ = QCoreApplication::translate(
                "OlaTransport", "The OLA daemon (olad) closed the connection; it is tried again every few seconds.");
            return connectError_;
        }
    }
    return QString();
}
