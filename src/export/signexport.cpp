#include "export/signexport.h"

#include "export/gifanimationwriter.h"
#include "export/picturewriter.h"
#include "project/exporttarget.h"
#include "render/framerenderer.h"
#include "render/scriptframes.h"

#include <QDir>

using render::ScriptFrames;

namespace {

QString tooLarge(const ScriptFrames& frames, int scale) {
    return SignExport::tr("the design is %1 x %2 pixels; a picture is at most %3 pixels each way.")
        .arg(qint64(frames.area().width()) * scale)
        .arg(qint64(frames.area().height()) * scale)
        .arg(render::FrameRenderer::kMaxSide);
}

} // namespace

SignExport::Outcome SignExport::writePicture(const Project& project, const render::FrameStyle& style, int scale,
                                             const QString& path) {
    if (const QString refusal = exportTargetRefusal(project, path); !refusal.isEmpty()) {
        return {false, false, refusal};
    }
    ScriptFrames frames(project, style, scale);
    if (frames.pictureSize().isEmpty()) {
        return {false, false,
                tr("The picture \"%1\" could not be written: %2")
                    .arg(QDir::toNativeSeparators(path), tooLarge(frames, scale))};
    }
    Outcome outcome;
    outcome.written = PictureWriter::savePng(frames.picture(), path, &outcome.error);
    return outcome;
}

SignExport::Outcome SignExport::writeAnimation(const Project& project, const render::FrameStyle& style,
                                               const QString& path, const Progress& progress) {
    if (const QString refusal = exportTargetRefusal(project, path); !refusal.isEmpty()) {
        return {false, false, refusal};
    }
    ScriptFrames frames(project, style, 1);
    if (frames.pictureSize().isEmpty()) {
        return {false, false,
                tr("The animation \"%1\" could not be written: %2")
                    .arg(QDir::toNativeSeparators(path), tooLarge(frames, 1))};
    }
    GifAnimationWriter writer;
    if (!writer.open(path, frames.pictureSize())) {
        return {false, false, writer.errorString()};
    }
    const int total = frames.frameCount();
    for (int n = 0; n < total; ++n) {
        if (!writer.addFrame(frames.frame(n))) {
            return {false, false, writer.errorString()};
        }
        if (progress && !progress(n + 1, total)) {
            writer.cancel();
            return {false, true, {}};
        }
    }
    if (!writer.finish()) {
        return {false, false, writer.errorString()};
    }
    return {true, false, {}, writer.mostColoursInAFrame(), writer.reducedFrameCount()};
}
