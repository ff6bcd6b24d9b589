#pragma once

#include "project/cell.h"

#include <QObject>
#include <array>
#include <cstdint>

class Project;

// Which cell the tool box edits and how the design surface moves it, kept beside the project it points into:
// the selected cell, whether it is being edited, the On/Off switch, the whole numbers the tool box's spin bars
// stand at, and the move (moving or not, the grab point, the place Refresh returns the cell to).
//
// The selection belongs to the run, not to a project: it outlives Close Project, and the next project's first
// click on a cell ends a selection left open. Edits it makes to cells (On/Off, a move) go through Project's
// setters, like every other edit.
class CellSelection : public QObject {
    Q_OBJECT
public:
    explicit CellSelection(Project& project, QObject* parent = nullptr);

    Project& project() const { return project_; }

    // A click selects a cell for editing in the tool box; the last selected cell stays the one that Off, a paste
    // and a move act on after the selection ended.
    int selectedCell() const { return selectedCell_; }
    bool isEditing() const { return editing_; }
    // Selecting also puts the cell's sizes on the spin bars, and a bar that has to move gives the cell its whole
    // number (a font size of 9.75 selected after a cell of 36 becomes 10). That is part of selecting, no edit.
    void select(int index);
    void endEditing();

    // The colour of the last lit cell selected: what On gives back to a cell switched off.
    std::int32_t lastLitColour() const { return lastLitColour_; }
    // What the cell being edited was last switched to: true for On, so the next On/Off switches it off.
    bool switchShowsOn() const { return switchShowsOn_; }
    // On/Off on the selected cell, while one is being edited.
    void switchSelectedCell();

    // The tool box's spin bars: each reaches every whole-number size a cell takes.
    enum class Bar { Height, Width, FontSize };
    static int barMinimum(Bar bar) { return bar == Bar::FontSize ? 1 : 0; }
    static int barMaximum(Bar bar);
    // Where the bar stands: where selecting last put it (the nearest end for a size it cannot show) or where the
    // user last spun it; at the start and after Close Project, at its minimum.
    int barPosition(Bar bar) const { return barPositions_[static_cast<std::size_t>(bar)]; }
    // The user spun the bar to value: the cell being edited takes it as its size.
    void spin(Bar bar, int value);

    // Moving: while on, the last selected cell follows the pointer with its grab point under it.
    bool isMoving() const { return moving_; }
    void setMoving(bool moving);
    // The pointer moved over a cell outside a move: x and y (twips, in the cell) become the grab point. A value
    // beyond 16 bits leaves that coordinate as it was.
    void recordGrab(float x, float y);
    std::int16_t grabX() const { return grabX_; }
    std::int16_t grabY() const { return grabY_; }
    // Where Refresh returns the moving cell: its own place, in whole twips, when it began to follow the pointer.
    std::int16_t returnLeft() const { return returnLeft_; }
    std::int16_t returnTop() const { return returnTop_; }
    // Puts the selected cell at left, top (its grab point under the pointer), its size made whole twips.
    void moveSelectedTo(double left, double top);
    // Refresh: during a move, the moving cell back at that place; outside a move nothing changes.
    void returnSelectedCell();

signals:
    void selectionChanged();
    void switchChanged(bool showsOn);
    void movingChanged(bool moving);
    // A cell stopped following the pointer (the move ended, or another cell became the moving one) somewhere
    // else than where it began to: one finished move, the cell as it was when it began to follow and as it is.
    void moveFinished(int index, const Cell& from, const Cell& to);

private:
    void startFollowing();
    void finishFollowing();
    void projectClosed();

    Project& project_;
    std::int16_t selectedCell_ = 0;
    bool editing_ = false;
    bool switchShowsOn_ = true;
    std::int32_t lastLitColour_ = 0;
    // By Bar: height, width, font size.
    std::array<int, 3> barPositions_{0, 0, 1};
    bool moving_ = false;
    std::int16_t grabX_ = 0;
    std::int16_t grabY_ = 0;
    std::int16_t returnLeft_ = 0;
    std::int16_t returnTop_ = 0;
    // The moving cell as it was when it began to follow the pointer, for the finished move.
    Cell followedFrom_;
};
