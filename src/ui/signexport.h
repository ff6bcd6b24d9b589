#pragma once

#include "project/project.h"
#include "ui/celldrawing.h"

#include <QCoreApplication>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class DesignSurface;

// How the design surface shows a project, drawn away from the screen by the surface's own code: the picture of
// the cells as they stand, and one frame per script entry as playing that entry shows it. The frames are drawn
// from a copy of the project, so that playing the entries for them leaves the open project as it is.
class SignFrames {
public:
    // The margin around the cells' bounding box, in surface pixels.
    static constexpr int kMargin = 8;
    // The widest and tallest picture drawn, in pixels.
    static constexpr int kMaxSide = 16384;

    // What the surface shows besides the cells: its palette, each cell's back colour, and Grid Display.
    struct Look {
        QPalette palette;
        std::array<std::int32_t, Project::kCells> backColours{};
        bool grid = false;
    };
    // The look of the surface on screen; with none, that of a new surface under the application's palette.
    static Look lookOf(const DesignSurface* surface, bool grid);

    // scale is 1 or 2: pixels of the picture to a pixel of the surface.
    SignFrames(const Project& project, const Look& look, int scale = 1);
    SignFrames(const SignFrames&) = delete;
    SignFrames& operator=(const SignFrames&) = delete;

    // The part of the surface drawn: the shown cells' bounding box with the margin, in surface pixels.
    QRect area() const { return area_; }
    // The size of each picture drawn, in pixels; empty when it would be beyond kMaxSide.
    QSize pictureSize() const;
    // The cells as they stand now.
    QImage picture();

    // One frame per entry, or one of the design when there are none.
    int frameCount() const;
    // Plays entry n on the copy and draws it. Entries are meant to be drawn in turn: a cell beyond a short
    // entry keeps what the entries before gave it, as in playback.
    QImage frame(int n);

private:
    Project copy_;
    Look look_;
    int scale_ = 1;
    int count_ = 0;
    QRect area_;
    std::array<CaptionLayout, Project::kCells> layouts_;
};

// Writing the picture and the animation files; each message names the file and the reason. Neither is written
// over one of the project's own files.
class SignExport {
    Q_DECLARE_TR_FUNCTIONS(SignExport)

public:
    // Called after each frame with the frames done and the total; false cancels the export.
    using Progress = std::function<bool(int done, int total)>;

    struct Outcome {
        bool written = false;
        bool cancelled = false;
        QString error;
        // Of an animation: the most colours a frame's changed area held, and the frames that held more than a
        // GIF frame's table, whose edge shades are shown by near colours.
        int mostColoursInAFrame = 0;
        int reducedFrames = 0;
    };

    static Outcome writePicture(const Project& project, const SignFrames::Look& look, int scale, const QString& path);
    // Every frame 100 ms, looping forever. A cancelled or failed export leaves the target as it was.
    static Outcome writeAnimation(const Project& project, const SignFrames::Look& look, const QString& path,
                                  const Progress& progress = {});
};
