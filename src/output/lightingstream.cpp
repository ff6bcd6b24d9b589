#include "output/lightingstream.h"

#include "output/framesource.h"
#include "output/frametransport.h"

LightingStream::LightingStream(const OutputSettings& settings, const QByteArray& cid,
                               std::shared_ptr<FrameSource> source, QObject* parent)
    : QObject(parent), settings_(settings), cid_(cid), source_(std::move(source)), clock_(kIntervalMs, this) {
    connect(&clock_, &FrameClock::frameComing, this, &LightingStream::prepareFrame);
    connect(&clock_, &FrameClock::frameDue, this, &LightingStream::sendFrame);
}

LightingStream::~LightingStream() {
    if (isRunning()) {
        clock_.stop();
        transport_->finish(last_);
    }
}

void LightingStream::start() {
    if (isRunning()) {
        return;
    }
    sent_ = 0;
    // Made here, on the thread that sends, which owns its socket.
    transport_ = FrameTransport::make(settings_, cid_);
    clock_.start();
}

void LightingStream::stop() {
    if (!isRunning()) {
        return;
    }
    clock_.stop();
    transport_->finish(last_);
    emit stopped();
}

void LightingStream::prepareFrame(qint64 k) {
    last_ = source_->frame(k);
    transport_->prepare(last_);
}

void LightingStream::sendFrame(qint64 k) {
    const QString why = transport_->flush();
    ++sent_;
    emit frameSent(k, clock_.elapsedNs());
    if (why != problem_) {
        problem_ = why;
        if (why.isEmpty()) {
            emit recovered();
        } else {
            emit problem(why);
        }
    }
    if (limit_ > 0 && sent_ >= limit_) {
        stop();
    }
}
