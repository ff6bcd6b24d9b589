#include "ui/cellwidget.h"

#include "core/twips.h"
#include "ui/colours.h"

#include <QMouseEvent>
#include <QPainter>

CellWidget::CellWidget(int index, QWidget* parent) : QWidget(parent), index_(index) {
    setObjectName(QStringLiteral("lbobject_%1").arg(index));
    // Moves without a button must reach the cell: the surface tracks the mouse in move mode.
    setMouseTracking(true);
    QWidget::setVisible(false);
    setGeometry(cellGeometry(cell_));
}

void CellWidget::display(const Cell& cell) {
    if (cell.caption != cell_.caption || cell.fontSize != cell_.fontSize) {
        layout_.invalidate();
    }
    const QRect geometry = cellGeometry(cell);
    if (geometry.width() != width()) {
        layout_.invalidate(); // the caption is fitted to the cell's width
    }
    const bool repaint =
        cell.caption != cell_.caption || cell.fontSize != cell_.fontSize || cell.colour != cell_.colour;
    cell_ = cell;
    if (geometry != this->geometry()) {
        setGeometry(geometry);
    }
    if (isHidden() == cell.visible) {
        QWidget::setVisible(cell.visible);
    }
    if (repaint) {
        update();
    }
}

void CellWidget::setFramed(bool framed) {
    if (framed_ != framed) {
        framed_ = framed;
        update();
    }
}

void CellWidget::setBackColour(std::int32_t colour) {
    backColour_ = colour;
    update();
}

void CellWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawCell(painter, rect(), cell_, framed_, backColourOf(backColour_, palette()), layout_);
}

// A click is a press and a release on the cell; the second press of a double click gives the double click
// alone, as the platform's labels do, so its release is no click.
void CellWidget::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void CellWidget::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) {
        emit clicked(index_);
    }
}

void CellWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    pressed_ = false;
    if (event->button() == Qt::LeftButton) {
        emit doubleClicked(index_);
    }
}

void CellWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPointF p = event->position();
    emit pointerMoved(index_, static_cast<float>(units::twips(p.x())), static_cast<float>(units::twips(p.y())));
}
