#include "ui/celldrawing.h"

#include "core/twips.h"
#include "project/project.h"
#include "ui/colours.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <algorithm>
#include <cmath>

QFont pointFont(QFont font, double points) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    font.setPointSizeF(points * 96.0 / (dpi > 0 ? dpi : 96.0));
    return font;
}

QFont captionFont(double points, bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("Roboto Condensed"), QStringLiteral("DejaVu Sans")});
    font.setBold(bold);
    return pointFont(font, points);
}

const QStaticText& CaptionLayout::text(const Cell& cell, int widthPx) {
    if (!laidOut_) {
        text_.setText(cell.caption);
        text_.setTextFormat(Qt::PlainText);
        text_.setPerformanceHint(QStaticText::AggressiveCaching);
        font_ = captionFont(cell.fontSize);
        // A glyph wider than its cell (W, M at the design size) is narrowed to the cell.
        const double advance = QFontMetricsF(font_).horizontalAdvance(cell.caption);
        if (advance > widthPx && widthPx > 0) {
            font_.setStretch(std::max(1, static_cast<int>(100.0 * widthPx / advance)));
        }
        text_.prepare(QTransform(), font_);
        laidOut_ = true;
    }
    return text_;
}

namespace {

int screenPx(double twips) {
    constexpr double limit = 1e6;
    return static_cast<int>(std::lround(std::clamp(twips / units::kTwipsPerPixel, -limit, limit)));
}

} // namespace

QRect cellGeometry(const Cell& cell) {
    return QRect(screenPx(cell.left), screenPx(cell.top), screenPx(cell.width), screenPx(cell.height));
}

QColor backColourOf(std::int32_t value, const QPalette& palette) {
    if (!(static_cast<std::uint32_t>(value) & 0x80000000u)) {
        return units::color(value);
    }
    return (value & 0xFF) == 20 ? palette.color(QPalette::Light) : palette.color(QPalette::Base);
}

QColor surfaceGround(const QPalette& palette) {
    return palette.color(QPalette::HighlightedText);
}

void drawCell(QPainter& painter, const QRect& rect, const Cell& cell, bool framed, const QColor& background,
              CaptionLayout& layout) {
    painter.fillRect(rect, background);
    const QStaticText& text = layout.text(cell, rect.width());
    painter.setFont(layout.font());
    painter.setPen(units::color(cell.colour));
    painter.drawStaticText(rect.topLeft(), text);
    if (framed) {
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    }
}

QImage paintProject(const Project& project, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int i = 0; i < Project::kCells; ++i) {
        const Cell& cell = project.cell(i);
        if (!cell.visible) {
            continue;
        }
        const QRect rect(units::px(cell.left), units::px(cell.top), units::px(cell.width), units::px(cell.height));
        CaptionLayout layout;
        painter.save();
        painter.setClipRect(rect);
        drawCell(painter, rect, cell, false, Qt::white, layout);
        painter.restore();
    }
    return image;
}
