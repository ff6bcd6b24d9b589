#include "render/framerenderer.h"

#include <QPainter>
#include <algorithm>

namespace render {

namespace {

bool drawable(QSize size) {
    return size.width() >= 1 && size.height() >= 1 && size.width() <= FrameRenderer::kMaxSide &&
           size.height() <= FrameRenderer::kMaxSide;
}

} // namespace

QRect FrameRenderer::designArea(const Project& project) {
    QRect cells;
    for (int i = 0; i < Project::kCells; ++i) {
        const Cell& cell = project.cell(i);
        if (cell.visible) {
            cells = cells.united(cellGeometry(cell));
        }
    }
    return cells.adjusted(-kMargin, -kMargin, kMargin, kMargin);
}

void FrameRenderer::paint(QPainter& painter, const Project& project, const FrameStyle& style) {
    for (int i = 0; i < Project::kCells; ++i) {
        const Cell& cell = project.cell(i);
        const QRect geometry = cellGeometry(cell);
        if (!cell.visible || geometry.isEmpty()) {
            continue;
        }
        // In the cell's own coordinates, as a cell widget paints itself.
        const QRect own(QPoint(0, 0), geometry.size());
        painter.save();
        painter.translate(geometry.topLeft());
        painter.setClipRect(own, Qt::IntersectClip);
        drawCell(painter, own, cell, style.cellLook(i), layouts_[static_cast<std::size_t>(i)]);
        painter.restore();
    }
}

QSize FrameRenderer::pictureSize(const QRect& area, int scale) {
    const qint64 width = qint64(area.width()) * scale;
    const qint64 height = qint64(area.height()) * scale;
    if (scale < 1 || width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
        return {};
    }
    return QSize(static_cast<int>(width), static_cast<int>(height));
}

QImage FrameRenderer::render(const Project& project, const FrameStyle& style, const QRect& area, int scale) {
    const QSize size = pictureSize(area, scale);
    if (size.isEmpty()) {
        return {};
    }
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull()) {
        return {};
    }
    image.setDevicePixelRatio(scale);
    image.fill(style.ground);
    QPainter painter(&image);
    painter.translate(-area.topLeft());
    paint(painter, project, style);
    return image;
}

QImage FrameRenderer::render(const Project& project, const FrameStyle& style, const QRect& area,
                             const Placement& placement) {
    if (area.isEmpty() || !drawable(placement.size)) {
        return {};
    }
    QImage image(placement.size, QImage::Format_RGB32);
    if (image.isNull()) {
        return {};
    }
    image.fill(style.ground);
    const int quarterTurns = ((placement.rotation / 90) % 4 + 4) % 4;
    // The picture's extent along the design's own axes: a quarter turn lays its width along the picture's height.
    const bool across = quarterTurns % 2 == 1;
    const double alongX = across ? placement.size.height() : placement.size.width();
    const double alongY = across ? placement.size.width() : placement.size.height();
    double scaleX = alongX / area.width();
    double scaleY = alongY / area.height();
    if (placement.fit == Fit::KeepProportions) {
        scaleX = scaleY = std::min(scaleX, scaleY);
    }
    QPainter painter(&image);
    painter.translate(placement.size.width() / 2.0, placement.size.height() / 2.0);
    painter.rotate(90.0 * quarterTurns);
    painter.scale(scaleX, scaleY);
    painter.translate(-QRectF(area).center());
    painter.setClipRect(area);
    paint(painter, project, style);
    return image;
}

QImage renderFrame(const Project& project, QSize size, const FrameStyle& style, int rotation, Fit fit) {
    FrameRenderer renderer;
    return renderer.render(project, style, FrameRenderer::designArea(project), Placement{size, rotation, fit});
}

} // namespace render
