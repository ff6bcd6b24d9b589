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

// Whether an expression throws, and the description of what it throws (empty when it throws none).
template <typename F> std::pair<bool, QString> errorOf(F&& f) {
    try {
        f();
    } catch (const RuntimeError& e) {
        return {true, e.description()};
    }
    return {false, QString()};
}
