#include "surface/designobject.h"

#include "common/units.h"
#include "common/vberror.h"

#include <QMouseEvent>
#include <QPainter>

DesignObject::DesignObject(int index, QWidget* parent) : QWidget(parent), index_(index) {
    setObjectName(QStringLiteral("lbobject_%1").arg(index));
    setMouseTracking(true);
    QWidget::setVisible(false);
    applyGeometry();
}

void DesignObject::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

static void checkSize(double value, const char* what) {
    if (!(value >= 0) || value > 1e9) {
        throw VbError(VbError::InvalidProperty, QStringLiteral("Invalid property value: %1 %2").arg(what).arg(value));
    }
}

void DesignObject::setHeight(vb::Single height) {
    checkSize(height, "Height");
    height_ = height;
    applyGeometry();
}

void DesignObject::setWidth(vb::Single width) {
    checkSize(width, "Width");
    width_ = width;
    applyGeometry();
}

void DesignObject::setForeColor(vb::Long color) {
    foreColor_ = color;
    update();
}

void DesignObject::setFontSize(vb::Single size) {
    if (!(size > 0) || size > kMaxFontSize) {
        throw VbError(VbError::InvalidProperty, QStringLiteral("Invalid property value: FontSize %1").arg(size));
    }
    fontSize_ = size;
    update();
}

void DesignObject::setTop(vb::Single top) {
    top_ = top;
    applyGeometry();
}

void DesignObject::setLeft(vb::Single left) {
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

void DesignObject::setBackColor(vb::Long color) {
    backColor_ = color;
    update();
}

void DesignObject::Move(vb::Single left, vb::Single top, vb::Single width, vb::Single height) {
    checkSize(width, "Width");
    checkSize(height, "Height");
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    applyGeometry();
}

void DesignObject::applyGeometry() {
    setGeometry(units::px(left_), units::px(top_), units::px(width_), units::px(height_));
}

void DesignObject::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), backColor_ < 0 ? palette().color(QPalette::Base) : units::color(backColor_));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPointSizeF(fontSize_);
    painter.setFont(font);
    painter.setPen(units::color(foreColor_));
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, caption_);
    if (borderStyle_ == 1) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void DesignObject::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void DesignObject::mouseReleaseEvent(QMouseEvent* event) {
    if (pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked(index_);
    }
    pressed_ = false;
}

void DesignObject::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit doubleClicked(index_);
    }
}

void DesignObject::mouseMoveEvent(QMouseEvent* event) {
    const QPointF p = event->position();
    emit mouseMoved(index_, static_cast<int>(event->buttons()), static_cast<int>(event->modifiers()),
                    static_cast<float>(units::twips(p.x())), static_cast<float>(units::twips(p.y())));
}
