#pragma once

#include "core/twips.h"

#include <QColor>
#include <cstdint>

// The tool's colours (32-bit, red in the low byte) as Qt colours, at the edge of the windows.
namespace units {

inline QColor toQColor(std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF));
}
inline std::int32_t fromQColor(const QColor& c) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(c.red()) |
                                     (static_cast<std::uint32_t>(c.green()) << 8) |
                                     (static_cast<std::uint32_t>(c.blue()) << 16));
}

} // namespace units
