#pragma once

#include <QString>
#include <cstdint>

// The tool's numbers are 16-bit and 32-bit whole numbers and 32-bit floats. Conversions to whole numbers
// round halves to even; overflow and text that is not a number throw RuntimeError, never wrap or give 0.
namespace numbers {

std::int16_t toInt16(double value);
std::int32_t toInt32(double value);
float toFloat(double value);

// Text to number, as a conversion of a text box's contents: leading and trailing blanks are allowed,
// anything else that is not a decimal number (empty text included) is a type mismatch.
double parseNumber(const QString& text);
std::int16_t toInt16(const QString& text);
std::int32_t toInt32(const QString& text);
float toFloat(const QString& text);

// 16-bit arithmetic that fails on overflow as the tool's counters do.
std::int16_t addInt16(std::int16_t a, std::int16_t b);

// Shortest decimal text that reads back as the same value: 375, 1215, 9.75, -0.5.
QString numberText(float value);
QString numberText(double value);
QString numberText(std::int32_t value);

} // namespace numbers
