#include "output/signplayer.h"

#include "output/playerwindow.h"
#include "project/project.h"

#include <QGuiApplication>
#include <QScreen>

SignPlayer::SignPlayer(const Project& project, const SignPlacement& placement, QObject* parent)
    : QObject(parent), project_(project), placement_(placement), style_(render::FrameStyle::sign()),
      clock_(kIntervalMs) {
    // Edits only: the design window's own playback changes the cells too, and is no reason to start over.
    connect(&project_, &Project::edited, this, [this] { stale_ = true; });
    connect(&project_, &Project::opened, this, [this] { stale_ = true; });
    connect(&clock_, &FrameClock::frameDue, this, &SignPlayer::showFrame);
}

SignPlayer::~SignPlayer() = default;

bool SignPlayer::start() {
    problem_ = signscreens::problem(placement_);
    if (!problem_.isEmpty()) {
        return false;
    }
    QScreen* screen = QGuiApplication::screens().at(placement_.screen);
    window_ = std::make_unique<PlayerWindow>(screen);
    connect(window_.get(), &PlayerWindow::escapePressed, this, &SignPlayer::escapePressed);
    window_->place(screen, placement_.rect.translated(screen->geometry().topLeft()));
    stale_ = true;
    // The first frame is drawn before the window appears, so that it never shows empty.
    lastFrame_ = drawFrame(0);
    nextFrame_ = lastFrame_;
    nextFrameNumber_ = 0;
    window_->showFrame(lastFrame_);
    window_->show();
    clock_.start();
    return true;
}

void SignPlayer::stop() {
    clock_.stop();
    window_.reset();
}

bool SignPlayer::isShowing() const {
    return window_ != nullptr;
}

QImage SignPlayer::drawFrame(qint64 k) {
    if (stale_ || !frames_) {
        frames_ = std::make_unique<render::ScriptFrames>(project_, style_);
        stale_ = false;
    }
    frames_->showEntry(static_cast<int>(k % frames_->frameCount()));
    QImage frame = renderer_.render(frames_->state(), style_, frames_->area(), placement_.picture());
    if (frame.isNull()) {
        // No cell shown: the sign is dark.
        frame = QImage(placement_.rect.size(), QImage::Format_RGB32);
        frame.fill(Qt::black);
    }
    return frame;
}

void SignPlayer::showFrame(qint64 k) {
    if (!window_) {
        return;
    }
    // The frame drawn ahead, unless an edit came after it or the clock skipped past it.
    lastFrame_ = (nextFrameNumber_ == k && !stale_) ? nextFrame_ : drawFrame(k);
    lastFrameNumber_ = k;
    window_->showFrame(lastFrame_);
    emit frameShown(k, clock_.elapsedNs() - clock_.dueNs(k));
    // The next frame is drawn now, in the time to spare, so that at its due time it only has to be shown.
    nextFrame_ = drawFrame(k + 1);
    nextFrameNumber_ = k + 1;
}
