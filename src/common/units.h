#pragma once

#include <QColor>
#include <QRect>
#include <cmath>
#include <cstdint>

// Positions and sizes are twips (1/1440 inch); on screen 15 twips make one logical pixel (96 dpi)
// and Qt's high-DPI scaling does the rest. Colours are Longs with red in the low byte.
namespace units {

constexpr double kTwipsPerPixel = 15.0;

inline int px(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
inline double twips(double pixels) { return pixels * kTwipsPerPixel; }
inline QRect rect(double left, double top, double width, double height) {
    return QRect(px(left), px(top), px(width), px(height));
}

inline QColor color(std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF));
}
inline std::int32_t colorValue(const QColor& c) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(c.red()) | (static_cast<std::uint32_t>(c.green()) << 8) |
                                     (static_cast<std::uint32_t>(c.blue()) << 16));
}
constexpr std::int32_t rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// A cell in this colour is switched off; every other colour is lit.
constexpr std::int32_t kOffColor = 12632256; // &HC0C0C0, light grey

} // namespace units
