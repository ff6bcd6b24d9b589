#pragma once

#include "project/project.h"
#include "render/framerenderer.h"
#include "render/framestyle.h"

#include <QImage>
#include <QRect>
#include <array>
#include <cstdint>

namespace render {

// The frames of a project's script: the design as it stands, and one frame per script entry as playing that entry
// shows it, drawn from a copy of the project so that playing the entries for them leaves the project as it is.
class ScriptFrames {
public:
    // scale is 1 or 2: pixels of the picture to a pixel of the surface.
    ScriptFrames(const Project& project, const FrameStyle& style, int scale = 1);
    ScriptFrames(const ScriptFrames&) = delete;
    ScriptFrames& operator=(const ScriptFrames&) = delete;

    // The part of the surface drawn: the shown cells' bounding box with the margin, in surface pixels.
    QRect area() const { return area_; }
    // The size of each picture drawn, in pixels; empty when it would be beyond FrameRenderer::kMaxSide.
    QSize pictureSize() const;
    // The cells as they stand now.
    QImage picture();

    // One frame per entry, or one of the design when there are none.
    int frameCount() const;
    // The copy as entry n leaves it: a cell beyond a short entry keeps what the entries before gave it, as in
    // playback, so the entries before n are played first (from the design again when n comes before the last
    // entry shown).
    void showEntry(int n);
    // showEntry(n), drawn.
    QImage frame(int n);
    // The copy as the entries shown so far left it, for drawing it another way.
    const Project& state() const { return copy_; }

private:
    Project copy_;
    std::array<std::int32_t, Project::kCells> designColours_{};
    FrameStyle style_;
    FrameRenderer renderer_;
    int scale_ = 1;
    QRect area_;
    int shownEntry_ = -1;
};

} // namespace render
