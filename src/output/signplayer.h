#pragma once

#include "output/frameclock.h"
#include "output/signplacement.h"
#include "render/framerenderer.h"
#include "render/framestyle.h"
#include "render/scriptframes.h"

#include <QImage>
#include <QObject>
#include <memory>

class PlayerWindow;
class Project;

// Plays a project on a sign: the script's entries in list order, looping, one every 100 ms on a drift-free clock
// (entry k at start + k × 100 ms), or the design as it stands when there are none, in the sign's look, in a
// player window on the sign's rectangle. It plays a copy: the project stays free for editing, and an edit reaches
// the sign at the next frame.
class SignPlayer : public QObject {
    Q_OBJECT
public:
    static constexpr int kIntervalMs = 100;

    SignPlayer(const Project& project, const SignPlacement& placement, QObject* parent = nullptr);
    ~SignPlayer() override;

    // Shows the window and starts playing; false, with the reason in problem(), when the placement cannot be
    // shown on this display.
    bool start();
    void stop();
    bool isShowing() const;
    QString problem() const { return problem_; }

    const SignPlacement& placement() const { return placement_; }
    PlayerWindow* window() const { return window_.get(); }
    // The frame shown last, at the sign's size.
    const QImage& lastFrame() const { return lastFrame_; }
    qint64 lastFrameNumber() const { return lastFrameNumber_; }

    // The frame of the script's position k (entry k modulo their number), drawn at the sign's size.
    QImage drawFrame(qint64 k);

signals:
    // Esc in the player window.
    void escapePressed();
    // Frame k is on the screen, lateNs after it was due.
    void frameShown(qint64 k, qint64 lateNs);

private:
    void showFrame(qint64 k);

    const Project& project_;
    SignPlacement placement_;
    render::FrameStyle style_;
    render::FrameRenderer renderer_;
    std::unique_ptr<render::ScriptFrames> frames_;
    std::unique_ptr<PlayerWindow> window_;
    FrameClock clock_;
    bool stale_ = true;
    QImage lastFrame_;
    qint64 lastFrameNumber_ = -1;
    QImage nextFrame_;
    qint64 nextFrameNumber_ = -1;
    QString problem_;
};
