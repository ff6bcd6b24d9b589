#pragma once

#include "output/outputsettings.h"
#include "project/pixelrange.h"

#include <cstdint>
#include <vector>

class Project;

// One lighting state of the sign as its LED strings take it: three channels a pixel in the output's colour
// order, brightness applied, from pixel 0 to the last pixel any cell lights. Universes of the DMX protocols
// hold 170 pixels (510 channels) each; the next pixel starts the next universe.
struct PixelFrame {
    static constexpr int kPixelsPerUniverse = 170;
    static constexpr int kChannelsPerUniverse = 3 * kPixelsPerUniverse;
    static constexpr int kUniverseSize = 512;

    std::vector<std::uint8_t> channels;

    int pixelCount() const { return static_cast<int>(channels.size() / 3); }
    // At least one, so that an empty sign still tells its receivers it is dark.
    int universeCount() const;
    // The 512 values of universe u (from 0): its 510 pixel channels, then zeros.
    void copyUniverse(int u, std::uint8_t* values) const;

    bool operator==(const PixelFrame&) const = default;
};

// Cell colours and the patch, as the frame builder takes them; off cells are 0 (dark, as the sign is).
struct CellLight {
    bool lit = false;
    // Red in the low byte.
    std::int32_t colour = 0;
    PixelRange pixels;
};

namespace pixelframes {

// What the design surface shows of the project's cells now: a lit cell's pixels in its colour, an off cell's
// and every pixel of no cell 0, 0, 0. Later cells win where patches overlap.
std::vector<CellLight> lightsOf(const Project& project);
PixelFrame build(const std::vector<CellLight>& cells, ColourOrder order, int brightness);
inline PixelFrame build(const Project& project, ColourOrder order, int brightness) {
    return build(lightsOf(project), order, brightness);
}

} // namespace pixelframes
