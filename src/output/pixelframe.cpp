#include "output/pixelframe.h"

#include "project/project.h"

#include <algorithm>
#include <array>
#include <cstring>

int PixelFrame::universeCount() const {
    const int n = static_cast<int>(channels.size());
    return std::max(1, (n + kChannelsPerUniverse - 1) / kChannelsPerUniverse);
}

void PixelFrame::copyUniverse(int u, std::uint8_t* values) const {
    std::memset(values, 0, kUniverseSize);
    const std::size_t begin = static_cast<std::size_t>(u) * kChannelsPerUniverse;
    if (begin < channels.size()) {
        const std::size_t n = std::min<std::size_t>(kChannelsPerUniverse, channels.size() - begin);
        std::memcpy(values, channels.data() + begin, n);
    }
}

namespace pixelframes {

std::vector<CellLight> lightsOf(const Project& project) {
    std::vector<CellLight> lights;
    lights.reserve(static_cast<std::size_t>(project.cellCount()));
    for (int i = 0; i < project.cellCount(); ++i) {
        const Cell& cell = project.cell(i);
        lights.push_back(CellLight{cell.colour != kOffColour, cell.colour, project.pixels(i)});
    }
    return lights;
}

PixelFrame build(const std::vector<CellLight>& cells, ColourOrder order, int brightness) {
    int pixels = 0;
    for (const CellLight& cell : cells) {
        if (cell.pixels.count > 0) {
            pixels = std::max(pixels, cell.pixels.end());
        }
    }
    PixelFrame frame;
    frame.channels.assign(static_cast<std::size_t>(pixels) * 3, 0);
    // Where red, green and blue go within a pixel.
    std::array<int, 3> slot{};
    switch (order) {
    case ColourOrder::Rgb:
        slot = {0, 1, 2};
        break;
    case ColourOrder::Rbg:
        slot = {0, 2, 1};
        break;
    case ColourOrder::Grb:
        slot = {1, 0, 2};
        break;
    case ColourOrder::Gbr:
        slot = {2, 0, 1};
        break;
    case ColourOrder::Brg:
        slot = {1, 2, 0};
        break;
    case ColourOrder::Bgr:
        slot = {2, 1, 0};
        break;
    }
    const int limit = std::clamp(brightness, 0, 100);
    const auto scaled = [limit](std::uint32_t value) {
        return static_cast<std::uint8_t>((value * static_cast<std::uint32_t>(limit) + 50) / 100);
    };
    for (const CellLight& cell : cells) {
        std::array<std::uint8_t, 3> pixel{};
        if (cell.lit) {
            const auto colour = static_cast<std::uint32_t>(cell.colour);
            pixel[static_cast<std::size_t>(slot[0])] = scaled(colour & 0xFF);
            pixel[static_cast<std::size_t>(slot[1])] = scaled((colour >> 8) & 0xFF);
            pixel[static_cast<std::size_t>(slot[2])] = scaled((colour >> 16) & 0xFF);
        }
        for (int p = cell.pixels.first; p < cell.pixels.end(); ++p) {
            std::memcpy(frame.channels.data() + static_cast<std::size_t>(p) * 3, pixel.data(), 3);
        }
    }
    return frame;
}

} // namespace pixelframes
