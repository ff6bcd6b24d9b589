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

Result<> SignExport::writePicture(const Project& project, const render::FrameStyle& style, int scale,
                                  const QString& path) {
    if (const QString refusal = exportTargetRefusal(project, path); !refusal.isEmpty()) {
        return Failure{refusal};
    }
    ScriptFrames frames(project, style, scale);
    if (frames.pictureSize().isEmpty()) {
        return Failure{tr("The picture \"%1\" could not be written: %2")
                           .arg(QDir::toNativeSeparators(path), tooLarge(frames, scale))};
    }
    return PictureWriter::savePng(frames.picture(), path);
}

Result<std::unique_ptr<ScriptFrames>>
SignExport::animationFrames(const Project& project, const render::FrameStyle& style, const QString& path) {
    if (const QString refusal = exportTargetRefusal(project, path); !refusal.isEmpty()) {
        return Failure{refusal};
    }
    auto frames = std::make_unique<ScriptFrames>(project, style, 1);
    if (frames->pictureSize().isEmpty()) {
        return Failure{tr("The animation \"%1\" could not be written: %2")
                           .arg(QDir::toNativeSeparators(path), tooLarge(*frames, 1))};
    }
    return frames;
}

Result<SignExport::Animation> SignExport::writeAnimation(ScriptFrames& frames, const QString& path,
                                                         const Progress& progress) {
    GifAnimationWriter writer;
    if (!writer.open(path, frames.pictureSize())) {
        return Failure{writer.errorString()};
    }
    const int total = frames.frameCount();
    for (int n = 0; n < total; ++n) {
        if (!writer.addFrame(frames.frame(n))) {
            return Failure{writer.errorString()};
        }
        if (progress && !progress(n + 1, total)) {
            writer.cancel();
            return Animation{true, 0, 0};
        }
    }
    if (!writer.finish()) {
        return Failure{writer.errorString()};
    }
    return Animation{false, writer.mostColoursInAFrame(), writer.reducedFrameCount()};
}

Result<SignExport::Animation> SignExport::writeAnimation(const Project& project, const render::FrameStyle& style,
                                                         const QString& path, const Progress& progress) {
    Result<std::unique_ptr<ScriptFrames>> frames = animationFrames(project, style, path);
    if (!frames) {
        return Failure{frames.error()};
    }
    return writeAnimation(**frames, path, progress);
}
