#include "ui/designobject.h"

#include "core/runtimeerror.h"
#include "core/twips.h"
#include "ui/colours.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace {

void checkSize(double value, const char* what) {
    if (!(value >= 0) || value > DesignObject::kMaxSize) {
        throw RuntimeError(RuntimeError::InvalidProperty,
                           QStringLiteral("Invalid property value: %1 %2").arg(what).arg(value));
    }
}

// A cell may stand anywhere; only its on-screen geometry is kept within what a widget can take.
int screenPx(double twips) {
    constexpr double limit = 1e6;
    return static_cast<int>(std::lround(std::clamp(twips / units::kTwipsPerPixel, -limit, limit)));
}

QColor resolve(std::int32_t color, const QPalette& palette) {
    if (!(static_cast<std::uint32_t>(color) & 0x80000000u)) {
        return units::color(color);
    }
    switch (color & 0xFF) {
    case 20:
        return palette.color(QPalette::Light);
    default:
        return palette.color(QPalette::Base);
    }
}

} // namespace

QFont pointFont(QFont font, double points) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    font.setPointSizeF(points * 96.0 / (dpi > 0 ? dpi : 96.0));
    return font;
}

QFont DesignObject::captionFont(double points, bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("Roboto Condensed"), QStringLiteral("DejaVu Sans")});
    font.setBold(bold);
    return pointFont(font, points);
}

DesignObject::DesignObject(int index, QWidget* parent) : QWidget(parent), index_(index) {
    setObjectName(QStringLiteral("lbobject_%1").arg(index));
    // Moves without a button must reach the cell: the surface tracks the mouse in move mode.
    setMouseTracking(true);
    QWidget::setVisible(false);
    applyGeometry();
}

void DesignObject::setCaption(const QString& caption) {
    caption_ = caption;
    textLaidOut_ = false;
    update();
}

void DesignObject::setHeight(float height) {
    checkSize(height, "Height");
    height_ = height;
    applyGeometry();
}

void DesignObject::setWidth(float width) {
    checkSize(width, "Width");
    width_ = width;
    applyGeometry();
}

void DesignObject::setForeColor(std::int32_t color) {
    foreColor_ = color;
    update();
}

void DesignObject::setFontSize(float size) {
    if (!(size > 0) || size > kMaxFontSize) {
        throw RuntimeError(RuntimeError::InvalidProperty,
                           QStringLiteral("Invalid property value: FontSize %1").arg(size));
    }
    fontSize_ = size;
    textLaidOut_ = false;
    update();
}

void DesignObject::setTop(float top) {
    top_ = top;
    applyGeometry();
}

void DesignObject::setLeft(float left) {
    left_ = left;
    applyGeometry();
}

void DesignObject::setVisible(bool visible) {
    visible_ = visible;
    QWidget::setVisible(visible);
}

void DesignObject::setBorderStyle(int style) {
    borderStyle_ = style;
    update();
}

void DesignObject::setBackColor(std::int32_t color) {
    backColor_ = color;
    update();
}

void DesignObject::Move(float left, float top, float width, float height) {
    checkSize(width, "Width");
    checkSize(height, "Height");
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    applyGeometry();
}

void DesignObject::applyGeometry() {
    const QRect geometry(screenPx(left_), screenPx(top_), screenPx(width_), screenPx(height_));
    if (geometry.width() != width()) {
        textLaidOut_ = false; // the caption is fitted to the cell's width
    }
    setGeometry(geometry);
}

void DesignObject::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), resolve(backColor_, palette()));
    // Playback repaints every cell ten times a second with a new colour only: the caption's layout is kept.
    if (!textLaidOut_) {
        text_.setText(caption_);
        text_.setTextFormat(Qt::PlainText);
        text_.setPerformanceHint(QStaticText::AggressiveCaching);
        textFont_ = captionFont(fontSize_);
        // A glyph wider than its cell (W, M at the design size) is narrowed to the cell, as a sign's segment
        // would show it, rather than cut off at the cell's edge.
        const double advance = QFontMetricsF(textFont_).horizontalAdvance(caption_);
        if (advance > width() && width() > 0) {
            textFont_.setStretch(std::max(1, static_cast<int>(100.0 * width() / advance)));
        }
        text_.prepare(QTransform(), textFont_);
        textLaidOut_ = true;
    }
    painter.setFont(textFont_);
    painter.setPen(units::color(foreColor_));
    painter.drawStaticText(QPointF(0, 0), text_);
    if (borderStyle_ == 1) {
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

// A click is a press and a release on the cell; the second press of a double click gives the double
// click alone, as the platform's labels do, so its release is no click.
void DesignObject::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void DesignObject::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) {
        emit clicked(index_);
    }
}

void DesignObject::mouseDoubleClickEvent(QMouseEvent* event) {
    pressed_ = false;
    if (event->button() == Qt::LeftButton) {
        emit doubleClicked(index_);
    }
}

void DesignObject::mouseMoveEvent(QMouseEvent* event) {
    const QPointF p = event->position();
    emit mouseMoved(index_, static_cast<int>(event->buttons()), static_cast<int>(event->modifiers()),
                    static_cast<float>(units::twips(p.x())), static_cast<float>(units::twips(p.y())));
}
