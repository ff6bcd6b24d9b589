#pragma once

#include "output/outputsettings.h"

#include <QString>
#include <memory>

struct PixelFrame;

// Puts frames on one output: a UDP socket of a lighting protocol, or the OLA daemon.
class FrameTransport {
public:
    virtual ~FrameTransport() = default;

    // Encodes a frame ahead of its due time, so that it goes out at once when it is due.
    virtual void prepare(const PixelFrame& frame) = 0;
    // Puts the prepared frame on the output: "" when it went out, else why not (the next frame tries again).
    virtual QString flush() = 0;
    QString send(const PixelFrame& frame) {
        prepare(frame);
        return flush();
    }
    // The stream ends: sACN tells its receivers so with the last frame, the others send nothing.
    virtual void finish(const PixelFrame& frame) { static_cast<void>(frame); }

    // The transport the settings name; cid is the sACN source's.
    static std::unique_ptr<FrameTransport> make(const OutputSettings& settings, const QByteArray& cid);
};
