#include "ui/signexport.h"

#include "export/gifanimationwriter.h"
#include "export/picturewriter.h"
#include "project/exporttarget.h"
#include "ui/cellwidget.h"
#include "ui/designsurface.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>

SignFrames::Look SignFrames::lookOf(const DesignSurface* surface, bool grid) {
    Look look;
    look.grid = grid;
    look.palette = surface ? surface->palette() : QGuiApplication::palette();
    for (int i = 0; i < Project::kCells; ++i) {
        look.backColours[static_cast<std::size_t>(i)] =
            surface ? surface->cellWidget(i)->backColour() : CellWidget::designBackColour(i);
    }
    return look;
}

SignFrames::SignFrames(const Project& project, const Look& look, int scale)
    : look_(look), scale_(scale), count_(project.cellCount()) {
    // Every element as it stands, so that the copy plays the entries from the state on screen.
    ProjectContents contents;
    contents.count = Project::kCells;
    for (int i = 0; i < Project::kCells; ++i) {
        contents.cells.push_back({project.cell(i), project.rememberedColour(i)});
    }
    contents.entries = project.entries();
    copy_.open(project.projectPath(), project.scriptPath(), contents);
    QRect cells;
    for (int i = 0; i < Project::kCells; ++i) {
        const Cell& cell = project.cell(i);
        copy_.setVisible(i, cell.visible);
        if (cell.visible) {
            cells = cells.united(cellGeometry(cell));
        }
    }
    area_ = cells.adjusted(-kMargin, -kMargin, kMargin, kMargin);
}

QSize SignFrames::pictureSize() const {
    const qint64 width = qint64(area_.width()) * scale_;
    const qint64 height = qint64(area_.height()) * scale_;
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
        return {};
    }
    return QSize(static_cast<int>(width), static_cast<int>(height));
}

// Each cell is drawn in its own coordinates and clipped to itself, in element order, as the surface paints its
// cell widgets.
QImage SignFrames::picture() {
    const QSize size = pictureSize();
    if (size.isEmpty()) {
        return {};
    }
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull()) {
        return {};
    }
    image.setDevicePixelRatio(scale_);
    image.fill(surfaceGround(look_.palette));
    QPainter painter(&image);
    painter.translate(-area_.topLeft());
    for (int i = 0; i < Project::kCells; ++i) {
        const Cell& cell = copy_.cell(i);
        const QRect geometry = cellGeometry(cell);
        if (!cell.visible || geometry.isEmpty()) {
            continue;
        }
        const QRect own(QPoint(0, 0), geometry.size());
        painter.save();
        painter.translate(geometry.topLeft());
        painter.setClipRect(own);
        drawCell(painter, own, cell, look_.grid && i < count_,
                 backColourOf(look_.backColours[static_cast<std::size_t>(i)], look_.palette),
                 layouts_[static_cast<std::size_t>(i)]);
        painter.restore();
    }
    return image;
}

int SignFrames::frameCount() const {
    return std::max(1, static_cast<int>(copy_.entries().size()));
}

QImage SignFrames::frame(int n) {
    if (n >= 0 && n < copy_.entries().size()) {
        copy_.showEntry(copy_.entries().at(n));
    }
    return picture();
}

namespace {

QString tooLarge(const SignFrames& frames, int scale) {
    return SignExport::tr("the design is %1 x %2 pixels; a picture is at most %3 pixels each way.")
        .arg(qint64(frames.area().width()) * scale)
        .arg(qint64(frames.area().height()) * scale)
        .arg(SignFrames::kMaxSide);
}

} // namespace

SignExport::Outcome SignExport::writePicture(const Project& project, const SignFrames::Look& look, int scale,
                                             const QString& path) {
    if (const QString refusal = exportTargetRefusal(project, path); !refusal.isEmpty()) {
        return {false, false, refusal};
    }
    SignFrames frames(project, look, scale);
    if (frames.pictureSize().isEmpty()) {
        return {false, false,
                tr("The picture \"%1\" could not be written: %2")
                    .arg(QDir::toNativeSeparators(path), tooLarge(frames, scale))};
    }
    Outcome outcome;
    outcome.written = PictureWriter::savePng(frames.picture(), path, &outcome.error);
    return outcome;
}

SignExport::Outcome SignExport::writeAnimation(const Project& project, const SignFrames::Look& look,
                                               const QString& path, const Progress& progress) {
    if (const QString refusal = exportTargetRefusal(project, path); !refusal.isEmpty()) {
        return {false, false, refusal};
    }
    SignFrames frames(project, look, 1);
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
