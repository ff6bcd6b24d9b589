#pragma once

#include <QRect>
#include <cmath>
#include <cstdint>

// Positions and sizes are twips (1/1440 inch); on screen 15 twips make one logical pixel (96 dpi)
// and Qt's high-DPI scaling does the rest. Colours are 32-bit whole numbers with red in the low byte.
namespace units {

constexpr double kTwipsPerPixel = 15.0;

inline int px(double twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}
inline double twips(double pixels) {
    return pixels * kTwipsPerPixel;
}
inline QRect rect(double left, double top, double width, double height) {
    return QRect(px(left), px(top), px(width), px(height));
}

constexpr std::int32_t rgb(int r, int g, int b) {
    return r | (g << 8) | (b << 16);
}

} // namespace units
