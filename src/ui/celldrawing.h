#pragma once

#include "project/cell.h"

#include <QFont>
#include <QImage>
#include <QStaticText>

#include <cstdint>

class QPainter;
class QPalette;
class Project;

// Text in a font of the given point size, scaled so that a point is 4/3 of a layout pixel on every screen,
// as twips are: text then keeps its size relative to the controls around it.
QFont pointFont(QFont font, double points);

// The captions' typeface: bold, narrow enough for the 375-twip pitch, with every Vietnamese letter.
QFont captionFont(double points, bool bold = true);

// A cell's caption laid out once for its font size and width: playback repaints cells ten times a second with
// a new colour only, and laying the text out again each time would cost more than all else.
class CaptionLayout {
public:
    void invalidate() { laidOut_ = false; }
    const QStaticText& text(const Cell& cell, int widthPx);
    const QFont& font() const { return font_; }

private:
    QStaticText text_;
    QFont font_;
    bool laidOut_ = false;
};

// Where a cell stands on the design surface, in pixels (15 twips to a pixel); a cell may stand anywhere, so
// only what a widget can take is kept.
QRect cellGeometry(const Cell& cell);

// A back colour value as a colour: a system colour (high bit set) from the palette, any other as it is.
QColor backColourOf(std::int32_t value, const QPalette& palette);

// The design surface's ground: the title-bar text colour.
QColor surfaceGround(const QPalette& palette);

// Draws one cell into rect: its background, its caption in its colour (a glyph wider than the cell narrowed to
// it, as a sign's segment would show it, rather than cut off) and, when framed, a one-pixel black frame.
void drawCell(QPainter& painter, const QRect& rect, const Cell& cell, bool framed, const QColor& background,
              CaptionLayout& layout);

// The project's shown cells at their places (15 twips to a pixel) on a white picture of the given size.
QImage paintProject(const Project& project, QSize size);
