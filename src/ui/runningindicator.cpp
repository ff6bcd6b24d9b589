#include "ui/runningindicator.h"

#include "core/twips.h"

#include <QPainter>

RunningIndicator::RunningIndicator(const Look& look, QWidget* parent) : QWidget(parent), look_(look) {
    setFixedSize(sizeHint());
}

void RunningIndicator::setLitCircle(int index) {
    if (index >= 0 && index < circleCount && index != lit_) {
        lit_ = index;
        update();
    }
}

void RunningIndicator::advance() {
    setLitCircle((lit_ + 1) % circleCount);
}

QRect RunningIndicator::circleRect(int index) const {
    return units::rect(index * look_.pitch, 0, look_.circleWidth, look_.circleHeight);
}

QSize RunningIndicator::sizeHint() const {
    return circleRect(circleCount - 1).united(circleRect(0)).size();
}

void RunningIndicator::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    for (int i = 0; i < circleCount; ++i) {
        painter.setBrush(i == lit_ ? look_.lit : look_.unlit);
        painter.drawEllipse(QRectF(circleRect(i)).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}
