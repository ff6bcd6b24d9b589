#pragma once

#include "core/result.h"
#include "project/project.h"
#include "render/framestyle.h"
#include "render/scriptframes.h"

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <memory>

// Writing the picture and the animation files of a project's frames; each message names the file and the reason.
// Neither is written over one of the project's own files.
class SignExport {
    Q_DECLARE_TR_FUNCTIONS(SignExport)

public:
    // Called after each frame with the frames done and the total; false cancels the export.
    using Progress = std::function<bool(int done, int total)>;

    // What an animation export did.
    struct Animation {
        // Cancelled through its progress: nothing was written.
        bool cancelled = false;
        // The most colours a frame's changed area held, and the frames that held more than a GIF frame's table,
        // whose edge shades are shown by near colours.
        int mostColoursInAFrame = 0;
        int reducedFrames = 0;
    };

    // scale is 1 or 2: pixels of the picture to a pixel of the surface.
    static Result<> writePicture(const Project& project, const render::FrameStyle& style, int scale,
                                 const QString& path);

    // The frames of an animation of the project at path, drawn from a copy of the project taken now; refused
    // onto one of the project's files or beyond the largest picture.
    static Result<std::unique_ptr<render::ScriptFrames>>
    animationFrames(const Project& project, const render::FrameStyle& style, const QString& path);
    // Every frame 100 ms, looping forever. A cancelled or failed export leaves the target as it was. The frames
    // touch only their own copy of the project, so this may run off the thread that owns it.
    static Result<Animation> writeAnimation(render::ScriptFrames& frames, const QString& path,
                                            const Progress& progress = {});
    static Result<Animation> writeAnimation(const Project& project, const render::FrameStyle& style,
                                            const QString& path, const Progress& progress = {});
};
