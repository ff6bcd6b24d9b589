#include "core/numbers.h"

#include "core/runtimeerror.h"

#include <QCoreApplication>
#include <charconv>
#include <cmath>
#include <limits>

namespace numbers {

namespace {

template <typename T> T toWhole(double value, const char* typeName) {
    if (!std::isfinite(value)) {
        throw RuntimeError(QCoreApplication::translate("numbers", "Overflow: %1 is not a finite number").arg(value));
    }
    const double rounded = std::nearbyint(value); // default rounding mode: halves to even
    if (rounded < static_cast<double>(std::numeric_limits<T>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<T>::max())) {
        throw RuntimeError(
            QCoreApplication::translate("numbers", "Overflow: %1 does not fit in %2").arg(numberText(value), typeName));
    }
    return static_cast<T>(rounded);
}

} // namespace

std::int16_t toInt16(double value) {
    return toWhole<std::int16_t>(value, "a 16-bit whole number");
}
std::int32_t toInt32(double value) {
    return toWhole<std::int32_t>(value, "a 32-bit whole number");
}

float toFloat(double value) {
    if (std::isfinite(value) && std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) {
        throw RuntimeError(
            QCoreApplication::translate("numbers", "Overflow: %1 does not fit in a 32-bit float").arg(value));
    }
    return static_cast<float>(value);
}

double parseNumber(const QString& text) {
    const QByteArray bytes = text.trimmed().toLatin1();
    bool plainDecimal = !bytes.isEmpty();
    for (char c : bytes) {
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E')) {
            plainDecimal = false;
        }
    }
    double value = 0;
    if (plainDecimal) {
        const char* begin = bytes.constData();
        const char* end = begin + bytes.size();
        if (*begin == '+') {
            ++begin;
        }
        const auto [ptr, ec] = std::from_chars(begin, end, value);
        plainDecimal = ec == std::errc() && ptr == end;
        if (ec == std::errc::result_out_of_range) {
            throw RuntimeError(QCoreApplication::translate("numbers", "Overflow: \"%1\" is too large").arg(text));
        }
    }
    if (!plainDecimal || !std::isfinite(value)) {
        throw RuntimeError(QCoreApplication::translate("numbers", "Type mismatch: \"%1\" is not a number").arg(text));
    }
    return value;
}

std::int16_t toInt16(const QString& text) {
    return toInt16(parseNumber(text));
}
std::int32_t toInt32(const QString& text) {
    return toInt32(parseNumber(text));
}
float toFloat(const QString& text) {
    return toFloat(parseNumber(text));
}

std::int16_t addInt16(std::int16_t a, std::int16_t b) {
    return toInt16(static_cast<double>(a) + static_cast<double>(b));
}

namespace {

// Shortest digits that read back as the same value, laid out plainly (100000, 0.0001) and in E notation
// only for very large or very small magnitudes (1E+15, 1.5E-05), as the tool's number text always was.
template <typename T> QString shortestText(T value) {
    char buffer[128];
    const T magnitude = std::fabs(value);
    const bool scientific = std::isfinite(value) && value != 0 && (magnitude >= T(1e15) || magnitude < T(1e-4));
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      scientific ? std::chars_format::scientific : std::chars_format::fixed);
    QString text = QString::fromLatin1(buffer, static_cast<int>(result.ptr - buffer));
    if (scientific) {
        // "1e+15" → "1E+15", "1.5e-05" → "1.5E-05"
        text.replace(QLatin1Char('e'), QLatin1Char('E'));
    }
    return text;
}

} // namespace

QString numberText(float value) {
    return shortestText(value);
}
QString numberText(double value) {
    return shortestText(value);
}

QString numberText(std::int32_t value) {
    return QString::number(value);
}

} // namespace numbers
