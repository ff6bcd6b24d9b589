#pragma once

#include "core/runtimeerror.h"
#include "workbook/spreadsheet.h"

#include <QString>

#include <memory>
#include <utility>

// What the workbook, storage and patch tests share to drive the workbook layer.

// One storage step on a workbook opened afresh, as the storage procedures take it.
struct Step {
    explicit Step(const QString& path) : wb(workbook::Workbook::open(path)), ws(&wb->firstSheet()) {}
    void save() {
        wb->save();
        close();
    }
    void close() { wb->close(); }
    std::unique_ptr<workbook::Workbook> wb;
    workbook::Sheet* ws;
};

// The error an expression throws, or an empty description with code 0 when it throws none.
template <typename F> std::pair<int, QString> errorOf(F&& f) {
    try {
        f();
    } catch (const RuntimeError& e) {
        return {int(e.code()), e.description()};
    }
    return {0, QString()};
}

// The cells a save writes: a small project, or a large one that no nearly full disk can take.
inline void writeCells(workbook::Sheet& sheet, bool large, const QString& tag) {
    sheet.setCell(1, 1, std::int16_t(3));
    sheet.setCell(1, 2, tag);
    const int rows = large ? 600 : 3;
    for (int r = 2; r <= rows + 1; ++r) {
        sheet.setCell(r, 1, QStringLiteral("%1 %2").arg(tag).arg(r));
        sheet.setCell(r, 2, float(375 + r));
        for (int c = 3; c <= (large ? 7 : 3); ++c) {
            sheet.setCell(r, c, QStringLiteral("%1 row %2 column %3, some text to take room").arg(tag).arg(r).arg(c));
        }
    }
}

inline QString saveOnce(const QString& file, bool large, const QString& tag) {
    const auto book = workbook::Workbook::open(file);
    writeCells(book->firstSheet(), large, tag);
    const auto error = errorOf([&] { book->save(); });
    book->close();
    return error.second;
}

// The tag of the cells the file holds; "" when it does not open.
inline QString tagOf(const QString& file) {
    try {
        return workbook::Workbook::open(file)->firstSheet().computedCell(1, 2).toString();
    } catch (const RuntimeError&) {
        return QString();
    }
}
