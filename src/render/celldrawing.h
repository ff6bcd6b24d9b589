#pragma once

#include "project/cell.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QStaticText>

class QPainter;

namespace render {

// Text in a font of the given point size, scaled so that a point is 4/3 of a layout pixel on every screen,
// as twips are: text then keeps its size relative to the controls around it.
QFont pointFont(QFont font, double points);

// The captions' typeface: bold, narrow enough for the 375-twip pitch, with every Vietnamese letter.
QFont captionFont(double points, bool bold = true);

// A cell's caption laid out once for its caption, font size and width, and again only when one of them changed:
// playback repaints cells ten times a second with a new colour only, and laying the text out again each time
// would cost more than all else.
class CaptionLayout {
public:
    const QStaticText& text(const Cell& cell, int widthPx);
    const QFont& font() const { return font_; }

private:
    QStaticText text_;
    QFont font_;
    QString caption_;
    float fontSize_ = 0;
    int widthPx_ = 0;
    bool laidOut_ = false;
};

// Where a cell stands on the design surface, in pixels (15 twips to a pixel); a cell may stand anywhere, so
// only what a widget can take is kept.
QRect cellGeometry(const Cell& cell);

// How one cell is drawn besides its own values.
struct CellLook {
    QColor background;
    // The caption colour of a cell that is off; invalid to draw it in its own colour (the off grey).
    QColor offCaption;
    // A one-pixel black frame around the cell.
    bool framed = false;
};

// Draws one cell into rect: its background, its caption in its colour (a glyph wider than the cell narrowed to
// it, as a sign's segment would show it, rather than cut off) and, when framed, a one-pixel black frame.
void drawCell(QPainter& painter, const QRect& rect, const Cell& cell, const CellLook& look, CaptionLayout& layout);

} // namespace render
