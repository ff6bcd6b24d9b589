#include "ui/designsurface.h"

#include "core/twips.h"
#include "project/cellselection.h"
#include "project/project.h"
#include "render/framestyle.h"
#include "ui/cellwidget.h"

#include <QMouseEvent>

DesignSurface::DesignSurface(Project& project, CellSelection& selection, QWidget* parent)
    : QWidget(parent), project_(project), selection_(selection) {
    setObjectName(QStringLiteral("frmwork"));
    setWindowTitle(tr("Design"));
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, render::FrameStyle::surface(p).ground);
    setPalette(p);
    for (int i = 0; i < Project::kCells; ++i) {
        auto* cell = new CellWidget(i, this);
        cells_[static_cast<std::size_t>(i)] = cell;
        cell->setBackColour(render::designBackColour(i));
        cell->display(project_.cell(i));
        connect(cell, &CellWidget::clicked, this, &DesignSurface::onCellClicked);
        connect(cell, &CellWidget::doubleClicked, this, [this] { toggleMove(); });
        connect(cell, &CellWidget::pointerMoved, this, &DesignSurface::onPointerOverCell);
    }
    setAccessibleName(windowTitle());
    showSelection();
    connect(&selection_, &CellSelection::selectionChanged, this, &DesignSurface::showSelection);
    connect(&project_, &Project::cellChanged, this, &DesignSurface::showCell);
    fitCells();
}

void DesignSurface::showCell(int index) {
    CellWidget* cell = cells_.at(static_cast<std::size_t>(index));
    const QRect before = cell->geometry();
    const bool shownBefore = !cell->isHidden();
    cell->display(project_.cell(index));
    // Playback changes only colours; the extent is looked at again only when a cell moved, grew or came.
    if (cell->geometry() != before || cell->isHidden() == shownBefore) {
        fitCells();
    }
}

QSize DesignSurface::cellsExtent() const {
    QSize extent(0, 0);
    for (const CellWidget* cell : cells_) {
        if (!cell->isHidden()) {
            const QRect g = cell->geometry();
            extent = extent.expandedTo(QSize(g.x() + g.width(), g.y() + g.height()));
        }
    }
    return extent;
}

void DesignSurface::fitCells() {
    setMinimumSize(cellsExtent());
}

CellWidget* DesignSurface::cellWidget(int index) const {
    return cells_.at(static_cast<std::size_t>(index));
}

void DesignSurface::frameCells(int count, bool framed) {
    for (int i = 0; i < count && i < Project::kCells; ++i) {
        cells_[static_cast<std::size_t>(i)]->setFramed(framed);
    }
}

void DesignSurface::showSelection() {
    for (CellWidget* cell : cells_) {
        cell->setSelected(selection_.isEditing() && cell->index() == selection_.selectedCell());
    }
}

void DesignSurface::onCellClicked(int index) {
    if (selection_.isEditing()) {
        cellWidget(selection_.selectedCell())->setFramed(false);
        selection_.endEditing();
    } else {
        cellWidget(index)->setFramed(true);
        selection_.select(index);
    }
}

void DesignSurface::selectCell(int index) {
    if (selection_.isEditing()) {
        cellWidget(selection_.selectedCell())->setFramed(false);
    }
    cellWidget(index)->setFramed(true);
    selection_.select(index);
}

void DesignSurface::toggleMove() {
    emit gridToggleRequested();
    const bool moving = !selection_.isMoving();
    selection_.setMoving(moving);
    cellWidget(selection_.selectedCell())->setFramed(moving);
}

void DesignSurface::onPointerOverCell(int index, float x, float y) {
    if (!selection_.isMoving()) {
        selection_.recordGrab(x, y);
        return;
    }
    const Cell& under = project_.cell(index);
    selection_.moveSelectedTo(static_cast<double>(under.left + x - static_cast<float>(selection_.grabX())),
                              static_cast<double>(under.top + y - static_cast<float>(selection_.grabY())));
}

void DesignSurface::onSurfaceClicked() {
    if (selection_.isEditing()) {
        cellWidget(selection_.selectedCell())->setFramed(false);
        selection_.endEditing();
    }
}

// The bare surface: its clicks end the selection and its mouse moves carry a moving cell.
void DesignSurface::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void DesignSurface::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) {
        onSurfaceClicked();
    }
}

void DesignSurface::mouseDoubleClickEvent(QMouseEvent*) {
    pressed_ = false;
}

void DesignSurface::mouseMoveEvent(QMouseEvent* event) {
    if (!selection_.isMoving()) {
        return;
    }
    const QPointF p = event->position();
    const auto x = static_cast<float>(units::twips(p.x()));
    const auto y = static_cast<float>(units::twips(p.y()));
    selection_.moveSelectedTo(static_cast<double>(x - static_cast<float>(selection_.grabX())),
                              static_cast<double>(y - static_cast<float>(selection_.grabY())));
}
