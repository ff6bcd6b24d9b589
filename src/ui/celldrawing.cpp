#include "ui/celldrawing.h"

#include "core/twips.h"
#include "project/project.h"
#include "ui/colours.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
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
