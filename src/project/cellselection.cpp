#include "project/cellselection.h"

#include "core/numbers.h"
#include "core/runtimeerror.h"
#include "project/project.h"

#include <cmath>
#include <optional>

namespace {

// A place or size as the 16-bit whole number the surface works in; none beyond 16 bits.
std::optional<std::int16_t> whole16(double value) {
    try {
        return numbers::toInt16(value);
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
}

std::optional<float> single(double value) {
    try {
        return numbers::toFloat(value);
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
}

// Puts a size on a spin bar standing at position: the whole number (halves to even) when the bar reaches it,
// else the bar's nearest end. Returns the whole number when the bar moved to it.
std::optional<std::int32_t> wholeOnBar(int& position, int minimum, int maximum, float value) {
    const double whole = std::nearbyint(static_cast<double>(value));
    if (!(whole >= minimum && whole <= maximum)) {
        position = whole < minimum ? minimum : maximum;
        return std::nullopt;
    }
    const int was = position;
    position = static_cast<int>(whole);
    return position != was ? std::optional<std::int32_t>(position) : std::nullopt;
}

} // namespace

CellSelection::CellSelection(Project& project, QObject* parent) : QObject(parent), project_(project) {
    // Another project's cells arrive under a move: the moving cell begins to follow from its new place.
    connect(&project_, &Project::opened, this, &CellSelection::startFollowing);
    connect(&project_, &Project::closed, this, &CellSelection::projectClosed);
}

int CellSelection::barMaximum(Bar bar) {
    return static_cast<int>(bar == Bar::FontSize ? Cell::kMaxFontSize : Cell::kMaxSize);
}

void CellSelection::select(int index) {
    const Cell& cell = project_.cell(index);
    // During a move the newly selected cell is the one that follows the pointer from now on.
    if (moving_) {
        finishFollowing();
    }
    selectedCell_ = static_cast<std::int16_t>(index);
    editing_ = true;
    switchShowsOn_ = cell.colour != kOffColour;
    if (switchShowsOn_) {
        lastLitColour_ = cell.colour;
    }
    const auto putOnBar = [this](Bar bar, float size) {
        int& position = barPositions_[static_cast<std::size_t>(bar)];
        return wholeOnBar(position, barMinimum(bar), barMaximum(bar), size);
    };
    Project::WholeSizes rounded;
    rounded.fontSize = putOnBar(Bar::FontSize, cell.fontSize);
    rounded.height = putOnBar(Bar::Height, cell.height);
    rounded.width = putOnBar(Bar::Width, cell.width);
    project_.takeWholeSizes(index, rounded);
    startFollowing();
    emit selectionChanged();
    emit switchChanged(switchShowsOn_);
}

void CellSelection::endEditing() {
    editing_ = false;
    emit selectionChanged();
}

void CellSelection::switchSelectedCell() {
    if (!editing_) {
        return;
    }
    switchShowsOn_ = !switchShowsOn_;
    project_.setColour(selectedCell_, switchShowsOn_ ? lastLitColour_ : kOffColour);
    emit switchChanged(switchShowsOn_);
}

void CellSelection::spin(Bar bar, int value) {
    barPositions_[static_cast<std::size_t>(bar)] = value;
    if (!editing_) {
        return;
    }
    const auto size = static_cast<float>(value);
    switch (bar) {
    case Bar::Height:
        project_.setHeight(selectedCell_, size);
        break;
    case Bar::Width:
        project_.setWidth(selectedCell_, size);
        break;
    case Bar::FontSize:
        project_.setFontSize(selectedCell_, size);
        break;
    }
}

void CellSelection::setMoving(bool moving) {
    if (moving_ && !moving) {
        finishFollowing();
    }
    moving_ = moving;
    startFollowing();
    emit movingChanged(moving);
}

// Refresh puts the moving cell back where it stood when it began to follow the pointer: when a move starts,
// and when another cell becomes the selected one (or another project's cells arrive) during a move.
void CellSelection::startFollowing() {
    if (!moving_) {
        return;
    }
    const Cell& cell = project_.cell(selectedCell_);
    returnLeft_ = whole16(cell.left).value_or(returnLeft_);
    returnTop_ = whole16(cell.top).value_or(returnTop_);
    followedFrom_ = cell;
}

void CellSelection::finishFollowing() {
    const Cell& cell = project_.cell(selectedCell_);
    if (cell.left != followedFrom_.left || cell.top != followedFrom_.top) {
        emit moveFinished(selectedCell_, followedFrom_, cell);
    }
}

void CellSelection::projectClosed() {
    // The tool box goes with the project: the next one starts with its button on On and its bars at their lowest.
    switchShowsOn_ = true;
    for (Bar bar : {Bar::Height, Bar::Width, Bar::FontSize}) {
        barPositions_[static_cast<std::size_t>(bar)] = barMinimum(bar);
    }
    startFollowing();
    emit switchChanged(switchShowsOn_);
}

void CellSelection::recordGrab(float x, float y) {
    grabX_ = whole16(x).value_or(grabX_);
    grabY_ = whole16(y).value_or(grabY_);
}

void CellSelection::moveSelectedTo(double left, double top) {
    const Cell& cell = project_.cell(selectedCell_);
    const std::optional<std::int16_t> w = whole16(cell.width);
    const std::optional<std::int16_t> h = whole16(cell.height);
    const std::optional<float> x = single(left);
    const std::optional<float> y = single(top);
    // A size or place beyond the surface's numbers leaves the cell where it is.
    if (w && h && x && y) {
        project_.place(selectedCell_, *x, *y, *w, *h);
    }
}

void CellSelection::returnSelectedCell() {
    // Outside a move the cell stands where it is.
    if (moving_) {
        project_.setPosition(selectedCell_, returnLeft_, returnTop_);
    }
}
