#include "workbook/spreadsheetdata.h"

#include "core/runtimeerror.h"

#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace workbook::detail {

const CellValue* CellMap::find(int row, int column) const {
    const auto r = rows_.find(row);
    if (r == rows_.end()) {
        return nullptr;
    }
    const auto& cells = r->second;
    const auto c =
        std::lower_bound(cells.begin(), cells.end(), column, [](const Entry& e, int col) { return e.column < col; });
    return c != cells.end() && c->column == column ? &c->value : nullptr;
}

void CellMap::set(int row, int column, const CellValue& value) {
    auto r = rows_.find(row);
    if (r == rows_.end()) {
        if (value.isEmpty()) {
            return;
        }
        r = rows_.emplace(row, std::vector<Entry>{}).first;
    }
    auto& cells = r->second;
    // Cells are mostly written left to right, so look at the end first.
    auto c = !cells.empty() && cells.back().column < column
                 ? cells.end()
                 : std::lower_bound(cells.begin(), cells.end(), column,
                                    [](const Entry& e, int col) { return e.column < col; });
    const bool present = c != cells.end() && c->column == column;
    if (value.isEmpty()) {
        if (present) {
            cells.erase(c);
            --size_;
            if (cells.empty()) {
                rows_.erase(r);
            }
        }
    } else if (present) {
        c->value = value;
    } else {
        cells.insert(c, Entry{column, value});
        ++size_;
    }
}

CellMap CellMap::fromUnsorted(std::vector<Placed> cells) {
    const auto before = [](const Placed& a, const Placed& b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    };
    if (!std::is_sorted(cells.begin(), cells.end(), before)) {
        std::stable_sort(cells.begin(), cells.end(), before);
    }
    CellMap map;
    for (size_t i = 0; i < cells.size();) {
        // One row: its cells are together now, so its vector is sized once and the row goes at the end.
        size_t next = i;
        while (next < cells.size() && cells[next].row == cells[i].row) {
            ++next;
        }
        std::vector<Entry> row;
        row.reserve(next - i);
        for (; i < next; ++i) {
            if (cells[i].value.isEmpty()) {
                continue;
            }
            if (!row.empty() && row.back().column == cells[i].column) {
                row.back().value = std::move(cells[i].value);
            } else {
                row.push_back(Entry{cells[i].column, std::move(cells[i].value)});
            }
        }
        if (!row.empty()) {
            map.size_ += static_cast<std::int64_t>(row.size());
            map.rows_.emplace_hint(map.rows_.end(), cells[next - 1].row, std::move(row));
        }
    }
    return map;
}

void CellSet::insert(int row, int column) {
    std::vector<int>& columns = rows_[row];
    // Cells are mostly written left to right, so look at the end first.
    if (columns.empty() || columns.back() < column) {
        columns.push_back(column);
        return;
    }
    const auto at = std::lower_bound(columns.begin(), columns.end(), column);
    if (*at != column) {
        columns.insert(at, column);
    }
}

bool CellSet::contains(int row, int column) const {
    const std::vector<int>* inRow = columns(row);
    return inRow && std::binary_search(inRow->begin(), inRow->end(), column);
}

const std::vector<int>* CellSet::columns(int row) const {
    const auto r = rows_.find(row);
    return r == rows_.end() ? nullptr : &r->second;
}

std::int64_t BookData::cellCount() const {
    std::int64_t count = 0;
    for (const auto& sheet : sheets) {
        count += sheet.cells.size();
    }
    return count;
}

bool readBounded(QIODevice& device, std::int64_t limit, QByteArray& bytes) {
    bytes.clear();
    char buffer[1 << 16];
    while (bytes.size() <= limit) {
        const qint64 got = device.read(buffer, sizeof buffer);
        if (got < 0) {
            return false;
        }
        if (got == 0) {
            break;
        }
        bytes.append(buffer, static_cast<qsizetype>(got));
    }
    return true;
}

float toFloatRounded(double value) {
    const auto single = static_cast<float>(value);
    if (!std::isfinite(single)) {
        throw RuntimeError(QCoreApplication::translate("workbook", "Overflow: %1 does not fit in Single").arg(value));
    }
    return single;
}

QString shownName(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString cellName(int row, int column) {
    QString letters;
    for (int c = column; c > 0; c = (c - 1) / 26) {
        letters.prepend(QChar(u'A' + (c - 1) % 26));
    }
    return letters + QString::number(row);
}

std::string_view numberToAscii(double value, char (&buffer)[64]) {
    if (value == 0) {
        buffer[0] = '0';
        return std::string_view(buffer, 1);
    }
    const double magnitude = std::fabs(value);
    const bool plain = magnitude >= 1e-4 && magnitude < 1e15;
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      plain ? std::chars_format::fixed : std::chars_format::scientific);
    if (!plain) {
        std::replace(buffer, result.ptr, 'e', 'E');
    }
    return std::string_view(buffer, static_cast<size_t>(result.ptr - buffer));
}

QString numberToText(double value) {
    char buffer[64];
    const std::string_view text = numberToAscii(value, buffer);
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

bool ooxmlEscapeAt(QStringView text, qsizetype i, char16_t& code) {
    if (i + 6 >= text.size() || text[i] != QLatin1Char('_') || text[i + 1] != QLatin1Char('x') ||
        text[i + 6] != QLatin1Char('_')) {
        return false;
    }
    char16_t value = 0;
    for (qsizetype k = i + 2; k < i + 6; ++k) {
        const char16_t c = text[k].unicode();
        int digit = -1;
        if (c >= u'0' && c <= u'9') {
            digit = c - u'0';
        } else if (c >= u'a' && c <= u'f') {
            digit = c - u'a' + 10;
        } else if (c >= u'A' && c <= u'F') {
            digit = c - u'A' + 10;
        }
        if (digit < 0) {
            return false;
        }
        value = static_cast<char16_t>(value * 16 + digit);
    }
    code = value;
    return true;
}

bool parseDecimal(std::string_view text, double& value) {
    // A sign, digits with at most one point (at least one digit), then an optional exponent.
    const char* p = text.data();
    const char* const end = p + text.size();
    if (p == end) {
        return false;
    }
    const char* numberStart = p;
    if (*p == '+') {
        numberStart = ++p; // from_chars takes no plus sign
    } else if (*p == '-') {
        ++p;
    }
    int digits = 0;
    bool point = false;
    for (; p != end; ++p) {
        if (*p >= '0' && *p <= '9') {
            ++digits;
        } else if (*p == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0) {
        return false;
    }
    if (p != end && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p != end && (*p == '+' || *p == '-')) {
            ++p;
        }
        const char* exponentStart = p;
        while (p != end && *p >= '0' && *p <= '9') {
            ++p;
        }
        if (p == exponentStart) {
            return false;
        }
    }
    if (p != end) {
        return false;
    }
    const auto [ptr, ec] = std::from_chars(numberStart, end, value);
    return ec == std::errc() && ptr == end && std::isfinite(value);
}

bool parseDecimal(QStringView text, double& value) {
    char ascii[400];
    if (text.isEmpty() || text.size() > qsizetype(sizeof ascii)) {
        return false;
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x80) {
            return false;
        }
        ascii[i] = static_cast<char>(c);
    }
    return parseDecimal(std::string_view(ascii, static_cast<size_t>(text.size())), value);
}

} // namespace workbook::detail
