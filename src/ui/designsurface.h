#pragma once

#include <QWidget>
#include <array>

class CellSelection;
class CellWidget;
class Project;

// The design surface: the project's cells at their places. A click selects a cell or ends the selection, a
// double click starts or ends moving the selected cell, and while moving the cell follows the mouse with its
// grab point under the pointer.
class DesignSurface : public QWidget {
    Q_OBJECT
public:
    DesignSurface(Project& project, CellSelection& selection, QWidget* parent = nullptr);

    CellWidget* cellWidget(int index) const;
    // Frames the first count cells, or none (Grid Display).
    void frameCells(int count, bool framed);
    // Starts or ends moving the selected cell, as a double click does.
    void toggleMove();
    // Selects the cell for the tool box, as a click on it does when no cell is selected (an undo shows so what
    // it changed); a cell selected before is let go.
    void selectCell(int index);
    // The least size that holds every shown cell, however far it was moved or sized: a scroll area around
    // the surface reaches each of them.
    QSize cellsExtent() const;

signals:
    // Each start and end of a move flips Grid Display.
    void gridToggleRequested();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void showSelection();
    void onCellClicked(int index);
    void onPointerOverCell(int index, float x, float y);
    void onSurfaceClicked();
    void showCell(int index);
    void fitCells();

    Project& project_;
    CellSelection& selection_;
    std::array<CellWidget*, 101> cells_{};
    bool pressed_ = false;
};
