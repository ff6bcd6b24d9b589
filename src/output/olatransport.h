#pragma once

#include "output/frametransport.h"

#include <QElapsedTimer>
#include <memory>
#include <vector>

namespace ola::client {
class StreamingClient;
}

// Frames to a running OLA daemon (olad) through libola's streaming client, one DmxBuffer a universe. The
// daemon is never started from here: when none runs, that is the reason the frame did not go, and the
// connection is tried again every few seconds.
class OlaTransport : public FrameTransport {
public:
    explicit OlaTransport(const OutputSettings& settings);
    ~OlaTransport() override;

    void prepare(const PixelFrame& frame) override;
    QString flush() override;

private:
    QString connectToDaemon();

    OutputSettings settings_;
    std::unique_ptr<ola::client::StreamingClient> client_;
    QElapsedTimer lastAttempt_;
    QString connectError_;
    // The prepared frame, a buffer a universe (libola's, known only where libola is: olatransport_posix.cpp).
    struct Buffers;
    std::unique_ptr<Buffers> buffers_;
};
