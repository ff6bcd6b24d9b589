#pragma once

#include "project/project.h"
#include "render/framestyle.h"

#include <QCoreApplication>
#include <QString>
#include <functional>

// Writing the picture and the animation files of a project's frames; each message names the file and the reason.
// Neither is written over one of the project's own files.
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

    // scale is 1 or 2: pixels of the picture to a pixel of the surface.
    static Outcome writePicture(const Project& project, const render::FrameStyle& style, int scale,
                                const QString& path);
    // Every frame 100 ms, looping forever. A cancelled or failed export leaves the target as it was.
    static Outcome writeAnimation(const Project& project, const render::FrameStyle& style, const QString& path,
                                  const Progress& progress = {});
};
