#pragma once

#include "output/frameclock.h"
#include "output/outputsettings.h"
#include "output/pixelframe.h"

#include <QObject>
#include <memory>

class FrameSource;
class FrameTransport;

// A frame every 100 ms, on the frame clock, from a frame source to one output, until stopped or for a number of
// frames. Frames repeat while nothing changes, so that receivers do not time out. A failing send is told once
// (and again only when the reason changes); the stream goes on trying with every frame.
class LightingStream : public QObject {
    Q_OBJECT
public:
    static constexpr int kIntervalMs = 100;

    LightingStream(const OutputSettings& settings, const QByteArray& cid, std::shared_ptr<FrameSource> source,
                   QObject* parent = nullptr);
    // Tells the receivers the stream ends, when it still runs.
    ~LightingStream() override;

    // After this many frames the stream stops by itself; 0 for no end.
    void setFrameLimit(qint64 frames) { limit_ = frames; }

    void start();
    void stop();
    bool isRunning() const { return clock_.isRunning(); }
    qint64 framesSent() const { return sent_; }
    const FrameClock& clock() const { return clock_; }

signals:
    // Frame k went out (or failed to) at elapsed nanoseconds after the start.
    void frameSent(qint64 k, qint64 elapsedNs);
    // Sending started to fail, or fails for a new reason.
    void problem(const QString& reason);
    // Frames go out again after a problem.
    void recovered();
    void stopped();

private:
    // Frame k is built a little ahead of its due time, and sent when due.
    void prepareFrame(qint64 k);
    void sendFrame(qint64 k);

    OutputSettings settings_;
    QByteArray cid_;
    std::unique_ptr<FrameTransport> transport_;
    std::shared_ptr<FrameSource> source_;
    FrameClock clock_;
    PixelFrame last_;
    QString problem_;
    qint64 limit_ = 0;
    qint64 sent_ = 0;
};
