#include "render/framestyle.h"

#include "render/colours.h"

#include <QPalette>

namespace render {

QColor backColourOf(std::int32_t value, const QPalette& palette) {
    if (!(static_cast<std::uint32_t>(value) & 0x80000000u)) {
        return units::color(value);
    }
    return (value & 0xFF) == 20 ? palette.color(QPalette::Light) : palette.color(QPalette::Base);
}

FrameStyle FrameStyle::surface(const QPalette& palette, int framedCells) {
    FrameStyle style;
    style.ground = palette.color(QPalette::HighlightedText);
    for (int i = 0; i < Project::kCells; ++i) {
        style.cellGrounds[static_cast<std::size_t>(i)] = backColourOf(designBackColour(i), palette);
    }
    style.framedCells = framedCells;
    return style;
}

FrameStyle FrameStyle::sign() {
    FrameStyle style;
    style.ground = Qt::black;
    style.cellGrounds.fill(QColor(Qt::black));
    style.offCaption = QColor(Qt::black);
    return style;
}

CellLook FrameStyle::cellLook(int index) const {
    return {cellGrounds.at(static_cast<std::size_t>(index)), offCaption, index < framedCells};
}

} // namespace render
