#include "render/celldrawing.h"

#include "core/twips.h"
#include "render/colours.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace render {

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
    // The system's own hinting, whatever the application's font asks for: a sign is drawn alike by the
    // windows and by the command line, which has no application font of its own.
    font.setHintingPreference(QFont::PreferDefaultHinting);
    return pointFont(font, points);
}

const QStaticText& CaptionLayout::text(const Cell& cell, int widthPx) {
    if (!laidOut_ || widthPx != widthPx_ || cell.fontSize != fontSize_ || cell.caption != caption_) {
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
        caption_ = cell.caption;
        fontSize_ = cell.fontSize;
        widthPx_ = widthPx;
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

void drawCell(QPainter& painter, const QRect& rect, const Cell& cell, const CellLook& look, CaptionLayout& layout) {
    painter.fillRect(rect, look.background);
    const QStaticText& text = layout.text(cell, rect.width());
    painter.setFont(layout.font());
    painter.setPen(cell.colour == kOffColour && look.offCaption.isValid() ? look.offCaption
                                                                          : units::color(cell.colour));
    painter.drawStaticText(rect.topLeft(), text);
    if (look.framed) {
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    }
}

} // namespace render
