#pragma once

#include "output/pixelframe.h"

#include <QtGlobal>
#include <mutex>
#include <vector>

// Where a lighting stream takes the frame it is about to send.
class FrameSource {
public:
    virtual ~FrameSource() = default;
    virtual PixelFrame frame(qint64 k) = 0;
};

// What the window shows now, set from the window's thread and read by the stream's.
class LiveFrame : public FrameSource {
public:
    void set(PixelFrame frame) {
        const std::lock_guard lock(mutex_);
        frame_ = std::move(frame);
    }
    PixelFrame frame(qint64) override {
        const std::lock_guard lock(mutex_);
        return frame_;
    }

private:
    std::mutex mutex_;
    PixelFrame frame_;
};

// A script played in a loop: frame k shows entry k mod n.
class LoopedFrames : public FrameSource {
public:
    explicit LoopedFrames(std::vector<PixelFrame> frames) : frames_(std::move(frames)) {}
    PixelFrame frame(qint64 k) override {
        return frames_.empty() ? PixelFrame{}
                               : frames_[static_cast<std::size_t>(k % static_cast<qint64>(frames_.size()))];
    }

private:
    std::vector<PixelFrame> frames_;
};
