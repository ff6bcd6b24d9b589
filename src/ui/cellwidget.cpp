#include "ui/cellwidget.h"

#include "core/twips.h"
#include "render/colours.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

bool isOn(const Cell& cell) {
    return cell.colour != kOffColour;
}

class CellAccessible : public QAccessibleWidget {
public:
    explicit CellAccessible(CellWidget* cell) : QAccessibleWidget(cell, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return cell()->displayed().caption;
        case QAccessible::Description:
            return isOn(cell()->displayed()) ? CellWidget::tr("On") : CellWidget::tr("Off");
        default:
            return QAccessibleWidget::text(t);
        }
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.selectable = true;
        s.selected = cell()->isSelected();
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            cell()->click();
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    CellWidget* cell() const { return static_cast<CellWidget*>(widget()); }
};

QAccessibleInterface* cellAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("CellWidget") && object && object->isWidgetType()) {
        return new CellAccessible(static_cast<CellWidget*>(object));
    }
    return nullptr;
}

} // namespace

CellWidget::CellWidget(int index, QWidget* parent) : QWidget(parent), index_(index) {
    static const bool accessible = [] {
        QAccessible::installFactory(cellAccessible);
        return true;
    }();
    Q_UNUSED(accessible)
    setObjectName(QStringLiteral("lbobject_%1").arg(index));
    // Moves without a button must reach the cell: the surface tracks the mouse in move mode.
    setMouseTracking(true);
    QWidget::setVisible(false);
    setGeometry(render::cellGeometry(cell_));
}

void CellWidget::display(const Cell& cell) {
    const QRect geometry = render::cellGeometry(cell);
    const bool repaint =
        cell.caption != cell_.caption || cell.fontSize != cell_.fontSize || cell.colour != cell_.colour;
    const bool renamed = cell.caption != cell_.caption;
    const bool switched = isOn(cell) != isOn(cell_);
    cell_ = cell;
    if (QAccessible::isActive()) {
        if (renamed) {
            QAccessibleEvent event(this, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&event);
        }
        if (switched) {
            QAccessibleEvent event(this, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&event);
        }
    }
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

void CellWidget::setSelected(bool selected) {
    if (selected_ == selected) {
        return;
    }
    selected_ = selected;
    if (QAccessible::isActive()) {
        QAccessible::State changed;
        changed.selected = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void CellWidget::click() {
    if (isVisible() && isEnabled()) {
        emit clicked(index_);
    }
}

void CellWidget::setBackColour(std::int32_t colour) {
    backColour_ = colour;
    update();
}

void CellWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    render::drawCell(painter, rect(), cell_, {render::backColourOf(backColour_, palette()), {}, framed_}, layout_);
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
