#pragma once

#include "project/project.h"
#include "render/celldrawing.h"
#include "render/framestyle.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <array>

class QPainter;

namespace render {

// How a part of the design fills a picture of another size.
enum class Fit {
    // Scaled alike both ways and centred, the rest in the ground colour.
    KeepProportions,
    // Scaled to fill the picture each way.
    Stretch,
};

// A picture a frame is drawn on: its size in pixels, the design turned clockwise by a quarter turn or more
// (0, 90, 180 or 270 degrees) and fitted into it.
struct Placement {
    QSize size;
    int rotation = 0;
    Fit fit = Fit::KeepProportions;
};

// Draws frames of a project: its shown cells at their places on the design surface (15 twips to a pixel), in
// element order, each clipped to itself as the surface clips its cell widgets. A renderer keeps each cell's
// caption laid out between frames, so one renderer kept for a run of frames draws each after the first at the
// cost of its colours.
class FrameRenderer {
public:
    // The margin around the cells' bounding box in designArea(), in surface pixels.
    static constexpr int kMargin = 8;
    // The widest and tallest picture drawn, in pixels.
    static constexpr int kMaxSide = 16384;

    // The shown cells' bounding box with the margin, in surface pixels.
    static QRect designArea(const Project& project);

    // The size of the area's picture at that scale; empty when it would be beyond kMaxSide.
    static QSize pictureSize(const QRect& area, int scale);

    // Draws the cells in surface pixels onto the painter as it stands (the ground is the caller's).
    void paint(QPainter& painter, const Project& project, const FrameStyle& style);
    // The area of the surface, each surface pixel scale by scale picture pixels (the picture's device pixel
    // ratio); a null picture when its size would be empty or beyond kMaxSide.
    QImage render(const Project& project, const FrameStyle& style, const QRect& area, int scale = 1);
    // The area of the surface turned and fitted into the placement's picture; a null picture when the area is
    // empty or the size beyond kMaxSide.
    QImage render(const Project& project, const FrameStyle& style, const QRect& area, const Placement& placement);

private:
    std::array<CaptionLayout, Project::kCells> layouts_;
};

// The project's design area as one picture of the given size, in the style: what a screen or a sign of that size
// shows of the project now.
QImage renderFrame(const Project& project, QSize size, const FrameStyle& style, int rotation = 0,
                   Fit fit = Fit::KeepProportions);

} // namespace render
