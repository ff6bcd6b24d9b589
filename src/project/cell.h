#pragma once

#include <QString>
#include <cstdint>

// One character cell of a project: the seven properties a project file stores for it, and whether it is
// shown on the design surface. Positions and sizes are twips held exactly as set; the font size is points;
// the colour has red in the low byte.
struct Cell {
    QString caption = QStringLiteral("8");
    float height = 1215;
    float width = 375;
    std::int32_t colour = 255;
    float fontSize = 36;
    float top = 0;
    float left = 0;
    bool visible = false;

    // The largest height and width a cell takes, in twips: the reach of the tool box's 16-bit spin bars.
    static constexpr float kMaxSize = 32767;
    // The largest font size a cell accepts, in points.
    static constexpr float kMaxFontSize = 2160;

    static bool isSize(double value) { return value >= 0 && value <= kMaxSize; }
    static bool isFontSize(double value) { return value > 0 && value <= kMaxFontSize; }

    bool operator==(const Cell&) const = default;
};

// A cell in this colour is switched off; every other colour is lit.
inline constexpr std::int32_t kOffColour = 12632256; // &HC0C0C0, light grey
