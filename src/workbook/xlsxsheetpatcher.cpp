#include "workbook/xlsxsheetpatcher.h"

#include "workbook/formulashift.h"
#include "workbook/xlsxmarkup.h"
#include "workbook/xlsxsheetscanner.h"

#include <QSet>
#include <algorithm>
#include <map>
#include <optional>
#include <string>

namespace workbook::detail {

namespace {

using markup::Tag;
using markup::Walker;
using Kind = markup::Tag::Kind;

// An attribute's value with its references resolved; empty when absent.
std::string attributeValue(const Tag& tag, std::string_view name) {
    const markup::Attribute* a = tag.attribute(name);
    if (!a) {
        return {};
    }
    if (a->raw.find('&') == std::string_view::npos) {
        return std::string(a->raw);
    }
    bool ok = true;
    return markup::decoded(a->raw, ok);
}

bool isTrue(const std::string& flag) {
    return flag == "1" || flag == "true";
}

// Whether a cell of that style index looks as one without a style does.
bool isDefaultStyle(std::string_view style) {
    return style.empty() || style == "0";
}

bool parseRange(std::string_view ref, int& top, int& left, int& bottom, int& right) {
    const size_t colon = ref.find(':');
    if (!parseCellReference(ref.substr(0, colon), top, left)) {
        return false;
    }
    if (colon == std::string_view::npos) {
        bottom = top;
        right = left;
        return true;
    }
    return parseCellReference(ref.substr(colon + 1), bottom, right) && bottom >= top && right >= left;
}

QByteArray qualified(std::string_view prefix, const char* local) {
    QByteArray name(prefix.data(), static_cast<qsizetype>(prefix.size()));
    if (!name.isEmpty()) {
        name += ':';
    }
    return name + local;
}

// One c element of the sheet data, as the readers place it.
struct CellElement {
    Tag tag;
    int row = 0;
    int column = 0;
    bool explicitReference = false;
    const char* end = nullptr; // just past the whole element
    // Its first f child, when it has one.
    bool hasFormula = false;
    Tag formula;
    const char* formulaEnd = nullptr;
    std::string_view formulaText; // as written
};

// Where the row and cell walkers of the readers put rows and cells: a row numbered by r or else one after the
// row before; a cell at its reference r or else one column after the cell before. Only what lies inside a
// sheetData element counts, and nothing inside a cell.
class SheetWalk {
public:
    explicit SheetWalk(const QByteArray& xml) : walker_(xml.constData(), xml.constData() + xml.size()) {}

    template <typename Handler> bool run(Handler& handler) {
        Tag t;
        int depth = 0;
        int dataDepth = 0; // the depth of the sheetData element the walk is in, 0 when outside
        int dataCount = 0;
        std::vector<int> rowDepths;
        int row = 0;
        int column = 0;
        while (walker_.next(t)) {
            if (handler.stopped()) {
                return false;
            }
            if (t.kind == Kind::Other) {
                continue;
            }
            if (t.kind == Kind::End) {
                if (dataDepth) {
                    if (!rowDepths.empty() && rowDepths.back() == depth) {
                        rowDepths.pop_back();
                        handler.rowEnd(t);
                    } else if (depth == dataDepth) {
                        dataDepth = 0;
                        handler.sheetDataEnd(t, dataCount == 1);
                    }
                } else {
                    handler.outsideEnd(t, depth);
                }
                if (--depth < 0) {
                    return false;
                }
                continue;
            }
            const int level = depth + 1;
            if (t.kind == Kind::Start) {
                ++depth;
            }
            if (!dataDepth) {
                if (t.local == "sheetData") {
                    ++dataCount;
                    handler.sheetDataStart(t, dataCount == 1);
                    if (t.kind == Kind::Start) {
                        dataDepth = level;
                    }
                } else {
                    handler.outsideStart(t, level, dataCount > 0);
                }
                continue;
            }
            if (t.local == "row") {
                if (!rowNumber(t, row)) {
                    return false;
                }
                column = 0;
                handler.row(t, row);
                if (t.kind == Kind::Start) {
                    rowDepths.push_back(depth);
                }
            } else if (t.local == "c") {
                if (t.kind == Kind::Start) {
                    --depth; // the cell is walked through here
                }
                CellElement cell;
                if (!cellElement(t, row, column, cell)) {
                    return false;
                }
                handler.cell(cell);
            }
        }
        return walker_.ok() && depth == 0 && !handler.stopped();
    }

private:
    static bool rowNumber(const Tag& t, int& row) {
        const std::string r = attributeValue(t, "r");
        if (r.empty()) {
            ++row;
        } else {
            bool ok = false;
            row = QString::fromStdString(r).toInt(&ok);
            if (!ok) {
                return false;
            }
        }
        return row >= 1 && row <= kMaxRow;
    }

    bool cellElement(const Tag& t, int& row, int& column, CellElement& cell) {
        cell.tag = t;
        const std::string r = attributeValue(t, "r");
        if (r.empty()) {
            row = std::max(row, 1);
            if (++column > kMaxColumn) {
                return false;
            }
        } else if (!parseCellReference(std::string_view(r), row, column)) {
            return false;
        }
        cell.row = row;
        cell.column = column;
        cell.explicitReference = !r.empty();
        if (t.kind == Kind::Empty) {
            cell.end = t.end;
            return true;
        }
        int depth = 1;
        bool inFormula = false;
        Tag child;
        while (walker_.next(child)) {
            if (child.kind == Kind::Other) {
                continue;
            }
            if (child.kind == Kind::End) {
                --depth;
                if (depth == 0) {
                    cell.end = child.end;
                    return true;
                }
                if (depth == 1 && inFormula) {
                    inFormula = false;
                    cell.formulaText =
                        std::string_view(cell.formula.end, static_cast<size_t>(child.begin - cell.formula.end));
                    cell.formulaEnd = child.end;
                }
                continue;
            }
            if (depth == 1 && child.local == "f" && !cell.hasFormula) {
                cell.hasFormula = true;
                cell.formula = child;
                cell.formulaEnd = child.end;
                inFormula = child.kind == Kind::Start;
            }
            if (child.kind == Kind::Start) {
                ++depth;
            }
        }
        return false;
    }

    Walker walker_;
};

// The written cells of a sheet, with what the first walk found of them in the part.
class WrittenIndex {
public:
    struct Row {
        int number;
        const std::vector<int>* columns;
        std::vector<char> found; // per column: the part holds that cell
        bool rowFound = false;   // the part has a row element of that number
        bool filled = false;     // the new cells of the row went in
    };

    explicit WrittenIndex(const CellSet& written) {
        rows_.reserve(written.rows().size());
        for (const auto& [number, columns] : written.rows()) {
            rows_.push_back(Row{number, &columns, std::vector<char>(columns.size(), 0)});
        }
    }

    Row* find(int number) {
        // Rows are mostly met in order.
        if (cursor_ < rows_.size() && rows_[cursor_].number == number) {
            return &rows_[cursor_];
        }
        if (cursor_ + 1 < rows_.size() && rows_[cursor_ + 1].number == number) {
            return &rows_[++cursor_];
        }
        const auto it =
            std::lower_bound(rows_.begin(), rows_.end(), number, [](const Row& r, int n) { return r.number < n; });
        if (it == rows_.end() || it->number != number) {
            return nullptr;
        }
        cursor_ = static_cast<size_t>(it - rows_.begin());
        return &*it;
    }

    static int columnIndex(const Row& row, int column) {
        const auto& columns = *row.columns;
        const auto it = std::lower_bound(columns.begin(), columns.end(), column);
        return it != columns.end() && *it == column ? static_cast<int>(it - columns.begin()) : -1;
    }

    std::vector<Row>& rows() { return rows_; }

private:
    std::vector<Row> rows_;
    size_t cursor_ = 0;
};

struct SharedMaster {
    int row;
    int column;
    QString formula;
};

struct ColumnStyle {
    int min;
    int max;
    std::string style;
};

// The style a col element gives new cells of its columns, if any.
std::optional<ColumnStyle> columnStyle(const Tag& t) {
    const std::string style = attributeValue(t, "style");
    bool okMin = false;
    bool okMax = false;
    const int min = QString::fromStdString(attributeValue(t, "min")).toInt(&okMin);
    const int max = QString::fromStdString(attributeValue(t, "max")).toInt(&okMax);
    if (!okMin || !okMax || style.empty() || style == "0") {
        return std::nullopt;
    }
    return ColumnStyle{min, max, style};
}

// The first of two walks, for a part whose rows or cells are not in order: which written cells and rows the
// part holds, the formulas that written cells share, the styles of the columns.
class Survey {
public:
    Survey(const SheetEdits& edits, WrittenIndex& index) : edits_(edits), index_(index) {}

    bool stopped() const { return false; }
    void outsideStart(const Tag& t, int, bool) {
        if (t.local == "col") {
            if (std::optional<ColumnStyle> style = columnStyle(t)) {
                columnStyles.push_back(*style);
            }
        }
    }
    void outsideEnd(const Tag&, int) {}
    void sheetDataStart(const Tag&, bool) { sawData = true; }
    void sheetDataEnd(const Tag&, bool) {}
    void row(const Tag&, int number) {
        if (WrittenIndex::Row* r = index_.find(number)) {
            r->rowFound = true;
        }
    }
    void rowEnd(const Tag&) {}
    void cell(const CellElement& c) {
        bool written = edits_.cleared;
        if (WrittenIndex::Row* r = index_.find(c.row)) {
            const int i = WrittenIndex::columnIndex(*r, c.column);
            if (i >= 0) {
                r->found[static_cast<size_t>(i)] = 1;
                written = true;
            }
        }
        if (written && c.hasFormula && c.formula.attribute("ref") && attributeValue(c.formula, "t") == "shared") {
            bool ok = true;
            const std::string text = markup::decoded(c.formulaText, ok);
            if (ok) {
                masters.emplace(attributeValue(c.formula, "si"),
                                SharedMaster{c.row, c.column, QString::fromStdString(text)});
            }
        }
    }

    std::map<std::string, SharedMaster> masters; // by si, those whose master cell is written
    std::vector<ColumnStyle> columnStyles;
    bool sawData = false;

private:
    const SheetEdits& edits_;
    WrittenIndex& index_;
};

bool isLeadingPart(std::string_view local) {
    return local == "sheetPr" || local == "dimension" || local == "sheetViews" || local == "sheetFormatPr" ||
           local == "cols";
}

// The part copied with the written cells put in. After a survey, the second of two walks; without one, the
// only walk, which takes rows and cells to come in order and stops where they do not.
class Writer {
public:
    Writer(const QByteArray& xml, const CellMap& cells, const SheetEdits& edits, SharedStrings* strings,
           WrittenIndex& index, const Survey* survey, SheetPatch& patch)
        : xml_(xml), cells_(cells), edits_(edits), strings_(strings), index_(index), survey_(survey), out_(patch.xml),
          lost_(patch.lostFormulas), copied_(xml.constData()) {
        out_.clear();
        lost_.clear();
        out_.reserve(xml.size() + xml.size() / 4 + 4096);
        if (survey_) {
            masters_ = survey_->masters;
            columnStyles_ = survey_->columnStyles;
        }
        for (WrittenIndex::Row& row : index_.rows()) {
            const std::vector<int> columns = newCells(row, true);
            if (!columns.empty()) {
                // The dimension grows to take in every written cell that holds a value.
                top_ = std::min(top_, row.number);
                bottom_ = std::max(bottom_, row.number);
                left_ = std::min(left_, columns.front());
                right_ = std::max(right_, columns.back());
            }
            if (!row.rowFound && !newCells(row).empty()) {
                newRows_.push_back(&row);
            }
        }
    }

    bool stopped() const { return stopped_; }

    void outsideStart(const Tag& t, int level, bool afterData) {
        if (t.local == "col" && !survey_) {
            if (afterData) {
                stopped_ = true; // columns after the cells: their styles were needed before
            } else if (std::optional<ColumnStyle> style = columnStyle(t)) {
                columnStyles_.push_back(*style);
            }
        }
        if (level == 2 && !afterData && t.local == "dimension" && !dimensionDone_) {
            dimensionDone_ = true;
            dimension(t);
        }
        if (level == 2 && !afterData && !dataInserted_ && !isLeadingPart(t.local)) {
            if (survey_ && !survey_->sawData) {
                insertSheetData(t.begin, t.prefix);
            } else if (!survey_ && nextNewRow_ < newRows_.size()) {
                stopped_ = true; // there may be no sheetData, or one further on
            }
        }
    }
    void outsideEnd(const Tag& t, int depth) {
        if (depth == 1 && !sawData_ && !dataInserted_) {
            insertSheetData(t.begin, t.prefix);
        }
    }
    void sheetDataStart(const Tag& t, bool first) {
        sawData_ = true;
        if (!first) {
            stopped_ = stopped_ || !survey_;
            return;
        }
        prefix_ = std::string(t.prefix);
        inFirstData_ = t.kind == Kind::Start;
        if (t.kind == Kind::Empty && nextNewRow_ < newRows_.size()) {
            flushTo(t.begin);
            out_.append(t.begin, static_cast<qsizetype>(t.end - 2 - t.begin));
            out_ += '>';
            writeNewRows(kMaxRow + 1);
            out_ += "</" + QByteArray(t.name.data(), static_cast<qsizetype>(t.name.size())) + '>';
            copied_ = t.end;
        }
    }
    void sheetDataEnd(const Tag& t, bool first) {
        if (first) {
            flushTo(t.begin);
            writeNewRows(kMaxRow + 1);
            inFirstData_ = false;
        }
    }
    void row(const Tag& t, int number) {
        if (!survey_) {
            if (number <= lastRow_ || !inFirstData_) {
                stopped_ = true;
                return;
            }
            lastRow_ = number;
        }
        lastColumn_ = 0;
        removedInRow_ = false;
        pending_.clear();
        next_ = 0;
        rowNumber_ = number;
        // New rows go before the first row numbered above them, so a row without a number, one above the row
        // before it, never has a new row put in front of it.
        if (inFirstData_ && nextNewRow_ < newRows_.size() && newRows_[nextNewRow_]->number < number) {
            flushTo(t.begin);
            writeNewRows(number);
        }
        if (nextNewRow_ < newRows_.size() && newRows_[nextNewRow_]->number == number) {
            ++nextNewRow_; // a row taken for new by the only walk is there after all
        }
        WrittenIndex::Row* written = index_.find(number);
        if (written && !written->filled) {
            written->filled = true;
            pending_ = newCells(*written);
        }
        // A row's style counts only where the row says it is formatted; it is needed only where cells change.
        rowStyle_.clear();
        rowFormatted_ = (written || edits_.cleared) && isTrue(attributeValue(t, "customFormat"));
        if (rowFormatted_) {
            rowStyle_ = attributeValue(t, "s");
        }
        const markup::Attribute* spans = t.attribute("spans");
        QByteArray newSpans;
        if (spans && !pending_.empty()) {
            newSpans = widenedSpans(std::string(spans->raw));
        }
        const bool rewrite = !newSpans.isEmpty() || (t.kind == Kind::Empty && !pending_.empty());
        if (!rewrite) {
            return;
        }
        flushTo(t.begin);
        const char* tagEnd = t.kind == Kind::Empty ? t.end - 2 : t.end - 1;
        if (!newSpans.isEmpty()) {
            out_.append(t.begin, static_cast<qsizetype>(spans->raw.data() - t.begin));
            out_ += newSpans;
            out_.append(spans->raw.data() + spans->raw.size(),
                        static_cast<qsizetype>(tagEnd - (spans->raw.data() + spans->raw.size())));
        } else {
            out_.append(t.begin, static_cast<qsizetype>(tagEnd - t.begin));
        }
        if (t.kind == Kind::Empty && !pending_.empty()) {
            out_ += '>';
            writePending(kMaxColumn + 1);
            out_ += "</" + QByteArray(t.name.data(), static_cast<qsizetype>(t.name.size())) + '>';
            rowNumber_ = 0;
        } else {
            out_ += t.kind == Kind::Empty ? "/>" : ">";
        }
        copied_ = t.end;
    }
    void rowEnd(const Tag& t) {
        if (next_ < pending_.size()) {
            flushTo(t.begin);
            writePending(kMaxColumn + 1);
        }
        rowNumber_ = 0;
    }
    void cell(const CellElement& c) {
        if (!survey_) {
            if (c.row != rowNumber_ || c.column <= lastColumn_) {
                stopped_ = true;
                return;
            }
            lastColumn_ = c.column;
        }
        if (next_ < pending_.size() && c.row == rowNumber_ && pending_[next_] < c.column) {
            flushTo(c.tag.begin);
            writePending(c.column);
        }
        if (next_ < pending_.size() && c.row == rowNumber_ && pending_[next_] == c.column) {
            ++next_; // taken for new by the only walk, it is there: written over below
        }
        const std::string formulaType = c.hasFormula ? attributeValue(c.formula, "t") : std::string();
        const bool shared = formulaType == "shared";
        const bool master = c.hasFormula && c.formula.attribute("ref");
        const bool written = edits_.isWritten(c.row, c.column);
        if (!survey_ && shared && master) {
            const std::string si = attributeValue(c.formula, "si");
            groups_.insert(si);
            bool ok = true;
            const std::string text = markup::decoded(c.formulaText, ok);
            if (written && ok) {
                masters_.emplace(si, SharedMaster{c.row, c.column, QString::fromStdString(text)});
            }
        }
        // An array formula over a written cell gives way to its values.
        const bool flattened = !written && master && (formulaType == "array" || formulaType == "dataTable") &&
                               coversWrittenCell(attributeValue(c.formula, "ref"));
        if (written || flattened) {
            flushTo(c.tag.begin);
            const qsizetype before = out_.size();
            const bool hasStyle = c.tag.attribute("s") != nullptr;
            const std::string style = hasStyle ? attributeValue(c.tag, "s") : std::string();
            const CellValue* value = valueAt(c.row, c.column);
            // Emptied, a cell goes only where the default style would show in its place: one with a style of
            // its own, or in a row or column that has one, stays as a cell without a value.
            if (value || !isDefaultStyle(style) || !isDefaultStyle(styleAround(c.column))) {
                writeCell(c.tag.prefix, c.row, c.column, style, hasStyle, value);
            }
            removedInRow_ = removedInRow_ || out_.size() == before;
            if (c.hasFormula) {
                lost_.emplace_back(c.row, c.column);
            }
            copied_ = c.end;
            return;
        }
        // A cell without a reference takes the column after the cell before it, which is gone.
        if (!c.explicitReference && removedInRow_) {
            flushTo(c.tag.begin);
            const char* tagEnd = c.tag.kind == Kind::Empty ? c.tag.end - 2 : c.tag.end - 1;
            out_.append(c.tag.begin, static_cast<qsizetype>(tagEnd - c.tag.begin));
            out_ += " r=\"";
            appendReference(c.row, c.column);
            out_ += '"';
            copied_ = tagEnd;
        }
        if (shared && !master) {
            const std::string si = attributeValue(c.formula, "si");
            if (!survey_ && !groups_.contains(si)) {
                stopped_ = true; // its master cell is further on
                return;
            }
            const auto found = masters_.find(si);
            if (found != masters_.end()) {
                flushTo(c.formula.begin);
                ownFormula(c, found->second);
                copied_ = c.formulaEnd;
            }
        }
    }

    bool finish() {
        if (!sawData_ && !dataInserted_ && nextNewRow_ < newRows_.size()) {
            return false; // a worksheet part with no root element to put them in
        }
        flushTo(xml_.constData() + xml_.size());
        return true;
    }

private:
    void flushTo(const char* p) {
        if (p > copied_) {
            out_.append(copied_, static_cast<qsizetype>(p - copied_));
            copied_ = p;
        }
    }

    // The written columns of a row that now hold a value and (unless all) that the part does not hold, as far
    // as the survey tells; without one, the walk finds out.
    std::vector<int> newCells(const WrittenIndex::Row& row, bool all = false) const {
        std::vector<int> columns;
        const auto model = cells_.rows().find(row.number);
        if (model == cells_.rows().end()) {
            return columns;
        }
        // Both in column order.
        auto cell = model->second.begin();
        for (size_t i = 0; i < row.columns->size(); ++i) {
            const int column = (*row.columns)[i];
            while (cell != model->second.end() && cell->column < column) {
                ++cell;
            }
            if (cell != model->second.end() && cell->column == column && (all || !row.found[i])) {
                columns.push_back(column);
            }
        }
        return columns;
    }

    // The value of a cell now, looked up in the row last asked for.
    const CellValue* valueAt(int row, int column) {
        if (row != modelRowNumber_) {
            modelRowNumber_ = row;
            const auto found = cells_.rows().find(row);
            modelRow_ = found == cells_.rows().end() ? nullptr : &found->second;
        }
        if (!modelRow_) {
            return nullptr;
        }
        const auto c = std::lower_bound(modelRow_->begin(), modelRow_->end(), column,
                                        [](const CellMap::Entry& e, int col) { return e.column < col; });
        return c != modelRow_->end() && c->column == column ? &c->value : nullptr;
    }

    bool coversWrittenCell(const std::string& ref) const {
        int top = 0, left = 0, bottom = 0, right = 0;
        if (edits_.cleared || !parseRange(ref, top, left, bottom, right)) {
            return false;
        }
        const auto& rows = edits_.written.rows();
        for (auto r = rows.lower_bound(top); r != rows.end() && r->first <= bottom; ++r) {
            const auto c = std::lower_bound(r->second.begin(), r->second.end(), left);
            if (c != r->second.end() && *c <= right) {
                return true;
            }
        }
        return false;
    }

    // spans="first:last" taking in the new cells of the row; empty when it does already or is not that.
    QByteArray widenedSpans(const std::string& value) const {
        const size_t colon = value.find(':');
        bool okFirst = false;
        bool okLast = false;
        if (colon == std::string::npos) {
            return QByteArray();
        }
        const int first = QString::fromStdString(value.substr(0, colon)).toInt(&okFirst);
        const int last = QString::fromStdString(value.substr(colon + 1)).toInt(&okLast);
        if (!okFirst || !okLast) {
            return QByteArray();
        }
        const int widenedFirst = std::min(first, pending_.front());
        const int widenedLast = std::max(last, pending_.back());
        if (widenedFirst == first && widenedLast == last) {
            return QByteArray();
        }
        return QByteArray::number(widenedFirst) + ':' + QByteArray::number(widenedLast);
    }

    void dimension(const Tag& t) {
        const markup::Attribute* ref = t.attribute("ref");
        int top = 0, left = 0, bottom = 0, right = 0;
        if (!ref || top_ > bottom_ || !parseRange(attributeValue(t, "ref"), top, left, bottom, right)) {
            return;
        }
        const int newTop = std::min(top, top_), newLeft = std::min(left, left_);
        const int newBottom = std::max(bottom, bottom_), newRight = std::max(right, right_);
        if (newTop == top && newLeft == left && newBottom == bottom && newRight == right) {
            return;
        }
        flushTo(ref->raw.data());
        out_ += cellReference(newTop, newLeft);
        if (newTop != newBottom || newLeft != newRight) {
            out_ += ':' + cellReference(newBottom, newRight);
        }
        copied_ = ref->raw.data() + ref->raw.size();
    }

    void insertSheetData(const char* at, std::string_view prefix) {
        dataInserted_ = true;
        if (nextNewRow_ >= newRows_.size()) {
            return;
        }
        flushTo(at);
        prefix_ = std::string(prefix);
        const QByteArray name = qualified(prefix, "sheetData");
        out_ += '<' + name + '>';
        writeNewRows(kMaxRow + 1);
        out_ += "</" + name + '>';
    }

    // The new rows numbered below before.
    void writeNewRows(int before) {
        while (nextNewRow_ < newRows_.size() && newRows_[nextNewRow_]->number < before) {
            WrittenIndex::Row& row = *newRows_[nextNewRow_++];
            row.filled = true;
            const QByteArray name = qualified(prefix_, "row");
            out_ += '<' + name + " r=\"" + QByteArray::number(row.number) + "\">";
            for (int column : newCells(row)) {
                writeCell(prefix_, row.number, column, columnStyleOf(column), false, valueAt(row.number, column));
            }
            out_ += "</" + name + '>';
        }
    }

    // The new cells of the current row left of before.
    void writePending(int before) {
        while (next_ < pending_.size() && pending_[next_] < before) {
            const int column = pending_[next_++];
            writeCell(prefix_, rowNumber_, column, styleAround(column), false, valueAt(rowNumber_, column));
        }
    }

    // The style a cell of the current row without a style element of its own shows: its row's where the
    // row is formatted, or else its column's.
    const std::string& styleAround(int column) const { return rowFormatted_ ? rowStyle_ : columnStyleOf(column); }

    const std::string& columnStyleOf(int column) const {
        static const std::string none;
        for (const ColumnStyle& c : columnStyles_) {
            if (column >= c.min && column <= c.max) {
                return c.style;
            }
        }
        return none;
    }

    // The element names of a cell in the namespace prefix.
    struct Names {
        std::string prefix;
        QByteArray c, v, is, t, f;
    };
    const Names& namesFor(std::string_view prefix) {
        if (names_.c.isEmpty() || names_.prefix != prefix) {
            names_ = Names{std::string(prefix),     qualified(prefix, "c"), qualified(prefix, "v"),
                           qualified(prefix, "is"), qualified(prefix, "t"), qualified(prefix, "f")};
        }
        return names_;
    }

    void appendReference(int row, int column) {
        char buffer[16];
        char* end = buffer + sizeof buffer;
        char* p = end;
        for (int r = row; r > 0; r /= 10) {
            *--p = static_cast<char>('0' + r % 10);
        }
        for (int c = column; c > 0; c = (c - 1) / 26) {
            *--p = static_cast<char>('A' + (c - 1) % 26);
        }
        out_.append(p, static_cast<qsizetype>(end - p));
    }

    // The cell with its value and style, or with its style alone when value is null. The style goes in when
    // it is not the default or when the cell had it written out (kept): a cell without one may be read as
    // taking its row's or column's style.
    void writeCell(std::string_view prefix, int row, int column, const std::string& style, bool kept,
                   const CellValue* value) {
        const bool styled = kept || !isDefaultStyle(style);
        const Names& n = namesFor(prefix);
        out_ += '<';
        out_ += n.c;
        out_ += " r=\"";
        appendReference(row, column);
        out_ += '"';
        if (styled) {
            out_ += " s=\"";
            markup::appendEscaped(out_, style, true);
            out_ += '"';
        }
        if (!value) {
            out_ += "/>";
        } else if (value->type() == CellValue::Type::Number) {
            char buffer[64];
            const std::string_view number = numberToAscii(value->number(), buffer);
            out_ += "><";
            out_ += n.v;
            out_ += '>';
            out_.append(number.data(), static_cast<qsizetype>(number.size()));
            closeElements({&n.v, &n.c});
        } else if (value->isUncomputedFormula()) {
            // A formula with no value, which both readers take back as such.
            out_ += "><";
            out_ += n.f;
            out_ += '>';
            const std::string formula = value->formula().toStdString();
            markup::appendEscaped(out_, formula);
            closeElements({&n.f, &n.c});
        } else if (strings_) {
            out_ += " t=\"s\"><";
            out_ += n.v;
            out_ += '>';
            out_ += QByteArray::number(strings_->indexOf(value->text()));
            closeElements({&n.v, &n.c});
        } else {
            out_ += " t=\"inlineStr\"><";
            out_ += n.is;
            out_ += "><";
            out_ += n.t;
            out_ += textNeedsPreserve(value->text()) ? " xml:space=\"preserve\">" : ">";
            const QByteArray utf8 = ooxmlEscapedUtf8(value->text());
            markup::appendEscaped(out_, std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
            closeElements({&n.t, &n.is, &n.c});
        }
    }

    void closeElements(std::initializer_list<const QByteArray*> names) {
        for (const QByteArray* name : names) {
            out_ += "</";
            out_ += *name;
            out_ += '>';
        }
    }

    // The cell's share of a formula whose master cell is written, as a formula of its own.
    void ownFormula(const CellElement& c, const SharedMaster& master) {
        const QByteArray f(c.formula.name.data(), static_cast<qsizetype>(c.formula.name.size()));
        out_ += '<' + f;
        for (const markup::Attribute& a : c.formula.attributes) {
            if (a.name != "t" && a.name != "si" && a.name != "ref") {
                out_.append(a.begin, static_cast<qsizetype>(a.end - a.begin));
            }
        }
        out_ += '>';
        const std::string text =
            shiftFormula(master.formula, c.row - master.row, c.column - master.column).toStdString();
        markup::appendEscaped(out_, text);
        out_ += "</" + f + '>';
    }

    const QByteArray& xml_;
    const CellMap& cells_;
    const SheetEdits& edits_;
    SharedStrings* strings_;
    WrittenIndex& index_;
    const Survey* survey_;
    QByteArray& out_;
    std::vector<std::pair<int, int>>& lost_;
    const char* copied_;
    bool stopped_ = false;

    std::map<std::string, SharedMaster> masters_; // by si, those whose master cell is written
    QSet<std::string> groups_;                    // every si whose master cell the only walk met
    std::vector<ColumnStyle> columnStyles_;
    std::vector<WrittenIndex::Row*> newRows_;
    size_t nextNewRow_ = 0;
    std::string prefix_;
    bool sawData_ = false;
    bool inFirstData_ = false;
    bool dimensionDone_ = false;
    bool dataInserted_ = false;
    int top_ = kMaxRow + 1, left_ = kMaxColumn + 1, bottom_ = 0, right_ = 0;

    int modelRowNumber_ = 0;
    const std::vector<CellMap::Entry>* modelRow_ = nullptr;
    int lastRow_ = 0;
    int lastColumn_ = 0;
    int rowNumber_ = 0;
    bool removedInRow_ = false;
    std::vector<int> pending_; // the new cells of the current row
    size_t next_ = 0;
    std::string rowStyle_;
    bool rowFormatted_ = false;
    Names names_;
};

} // namespace

bool textNeedsPreserve(const QString& text) {
    const auto blank = [](QChar ch) { return ch == u' ' || ch == u'\t' || ch == u'\n' || ch == u'\r'; };
    return !text.isEmpty() && (blank(text.front()) || blank(text.back()));
}

SharedStrings::SharedStrings(const std::vector<QString>& existing, std::vector<bool> plain)
    : existing_(&existing), plain_(std::move(plain)) {}

qsizetype SharedStrings::indexOf(const QString& text) {
    ++uses_;
    if (!indexed_) {
        indexed_ = true;
        for (size_t i = 0; i < existing_->size() && i < plain_.size(); ++i) {
            if (plain_[i] && !index_.contains((*existing_)[i])) {
                index_.insert((*existing_)[i], static_cast<qsizetype>(i)); // the first of equal ones serves
            }
        }
    }
    const auto found = index_.constFind(text);
    if (found != index_.constEnd()) {
        return found.value();
    }
    const auto at = static_cast<qsizetype>(existing_->size() + added_.size());
    added_.push_back(text);
    index_.insert(text, at);
    return at;
}

QByteArray cellReference(int row, int column) {
    char letters[4];
    int length = 0;
    for (int c = column; c > 0; c = (c - 1) / 26) {
        letters[length++] = static_cast<char>('A' + (c - 1) % 26);
    }
    QByteArray ref;
    for (int i = length - 1; i >= 0; --i) {
        ref += letters[i];
    }
    return ref + QByteArray::number(row);
}

bool patchSheet(const QByteArray& xml, const CellMap& cells, const SheetEdits& edits, SharedStrings* strings,
                SheetPatch& patch) {
    patch = SheetPatch();
    // One walk where rows and cells come in order, as spreadsheet programs write them.
    {
        const std::optional<SharedStrings> before = strings ? std::optional<SharedStrings>(*strings) : std::nullopt;
        WrittenIndex index(edits.written);
        Writer writer(xml, cells, edits, strings, index, nullptr, patch);
        if (SheetWalk(xml).run(writer)) {
            return writer.finish();
        }
        if (!writer.stopped()) {
            return false;
        }
        if (strings) {
            *strings = *before;
        }
    }
    // Two where they do not: the first finds which written cells and rows the part holds.
    WrittenIndex index(edits.written);
    Survey survey(edits, index);
    if (!SheetWalk(xml).run(survey)) {
        return false;
    }
    Writer writer(xml, cells, edits, strings, index, &survey, patch);
    return SheetWalk(xml).run(writer) && writer.finish();
}

} // namespace workbook::detail
