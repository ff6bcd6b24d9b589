#pragma once

#include <QString>
#include <cstdint>

// The tool's numeric types: Integer is 16-bit, Long 32-bit, Single a 32-bit float. Conversions to whole
// numbers round halves to even; overflow and text that is not a number throw VbError, never wrap or give 0.
namespace vb {

using Integer = std::int16_t;
using Long = std::int32_t;
using Single = float;

Integer CInt(double value);
Long CLng(double value);
Single CSng(double value);

// Text to number, as a conversion of a text box's contents: leading and trailing blanks are allowed,
// anything else that is not a decimal number (empty text included) is a type mismatch.
double parseNumber(const QString& text);
Integer CInt(const QString& text);
Long CLng(const QString& text);
Single CSng(const QString& text);

// 16-bit arithmetic that fails on overflow as the tool's counters do.
Integer addInteger(Integer a, Integer b);

// Shortest decimal text that reads back as the same value: 375, 1215, 9.75, -0.5.
QString numberText(Single value);
QString numberText(double value);
QString numberText(Long value);

} // namespace vb
