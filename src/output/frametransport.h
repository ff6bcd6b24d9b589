#pragma once

#include "output/outputsettings.h"

#include <QString>
#include <memory>

struct PixelFrame;

// Puts frames on one output: a UDP socket of a lighting protocol, or the OLA daemon.
class FrameTransport {
public:
    virtual ~FrameTransport() = default;

    // "" when the frame went out, else why not (the next frame tries again).
    virtual QString send(const PixelFrame& frame) = 0;
    // The stream ends: sACN tells its receivers so with the last frame, the others send nothing.
    virtual void finish(const PixelFrame& frame) { static_cast<void>(frame); }

    // The transport the settings name; cid is the sACN source's.
    static std::unique_ptr<FrameTransport> make(const OutputSettings& settings, const QByteArray& cid);
};
