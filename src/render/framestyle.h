#pragma once

#include "project/project.h"
#include "render/celldrawing.h"

#include <QColor>
#include <array>
#include <cstdint>

class QPalette;

namespace render {

// System colours as back colour values: the high bit marks a system colour number, resolved from a palette.
inline constexpr std::int32_t kSystemWindow = static_cast<std::int32_t>(0x80000005u);
inline constexpr std::int32_t kSystemButtonHighlight = static_cast<std::int32_t>(0x80000014u);

// The back colour each cell has on a new design surface: element 99 was drawn apart from the others.
constexpr std::int32_t designBackColour(int index) {
    return index == 99 ? kSystemButtonHighlight : kSystemWindow;
}

// A back colour value as a colour: a system colour (high bit set) from the palette, any other as it is.
QColor backColourOf(std::int32_t value, const QPalette& palette);

// How a frame looks around and behind the cells' captions.
struct FrameStyle {
    // Around and between the cells.
    QColor ground;
    // Behind each cell's caption, by element.
    std::array<QColor, Project::kCells> cellGrounds;
    // The caption colour of a cell that is off; invalid for the off grey itself.
    QColor offCaption;
    // A one-pixel black frame around each of the first framedCells elements, as Grid Display frames a project's
    // cells.
    int framedCells = 0;

    // The design surface's look under this palette: the ground is the title-bar text colour, the cells have their
    // design back colours, off captions are grey; framedCells as Grid Display leaves them.
    static FrameStyle surface(const QPalette& palette, int framedCells = 0);
    // A sign's look: black ground and cells, off cells black as an unlit LED is, no frames.
    static FrameStyle sign();

    CellLook cellLook(int index) const;
};

} // namespace render
