#pragma once

#include "project/cell.h"
#include "render/celldrawing.h"
#include "render/framestyle.h"

#include <QWidget>
#include <cstdint>

// One character cell on the design surface, drawn from the project's cell: geometry at 15 twips per pixel,
// shown while the cell is, a frame while selected, moving or under Grid Display. To assistive technology it
// is its character, described as on or off, selectable, selected while the tool box edits it; pressing it
// is a click.
class CellWidget : public QWidget {
    Q_OBJECT
public:
    CellWidget(int index, QWidget* parent);

    int index() const { return index_; }
    // Takes the cell's values; repaints only when something it shows changed.
    void display(const Cell& cell);
    const Cell& displayed() const { return cell_; }

    bool isFramed() const { return framed_; }
    void setFramed(bool framed);
    // Selected for editing in the tool box (the frame alone does not tell: Grid Display frames every cell).
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    // As a click with the mouse.
    void click();
    // A system colour (high bit set) or a colour value, as the cell's background.
    std::int32_t backColour() const { return backColour_; }
    void setBackColour(std::int32_t colour);

signals:
    void clicked(int index);
    void doubleClicked(int index);
    // x and y in twips, relative to the cell.
    void pointerMoved(int index, float x, float y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int index_;
    Cell cell_;
    bool framed_ = false;
    bool selected_ = false;
    std::int32_t backColour_ = render::kSystemWindow;
    bool pressed_ = false;
    render::CaptionLayout layout_;
};
