#pragma once

// The pixels of the sign's LED strings that one cell lights: count pixels from first, counted from 0 across
// universes. A cell with no pixels (a space between letters) has count 0.
struct PixelRange {
    int first = 0;
    int count = 1;

    // Bounds a project file may give, so that a damaged file cannot make a frame of millions of channels:
    // 100,000 pixels are 589 universes of 170.
    static constexpr int kMaxPixels = 100000;
    static constexpr int kMaxCount = 1000;

    static bool isFirst(double value) { return value >= 0 && value < kMaxPixels; }
    static bool isCount(double value) { return value >= 0 && value <= kMaxCount; }
    int end() const { return first + count; }

    // The default patch: one pixel per cell, in cell order.
    static PixelRange forCell(int index) { return PixelRange{index, 1}; }

    bool operator==(const PixelRange&) const = default;
};
