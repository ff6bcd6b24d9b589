#include "ui/projectreader.h"

#include "core/runtimeerror.h"
#include "project/projectlayout.h"
#include "ui/designobject.h"
#include "ui/frmmain.h"
#include "workbook/spreadsheet.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

namespace {

using namespace projectlayout;

// What a value of the workbook fails on; thrown by the checks below and turned into the message.
struct NotAProject {
    QString why;
};

QString cellName(int row, int column) {
    return QStringLiteral("row %1, column %2").arg(row).arg(column);
}

std::int16_t readCount(xl::Worksheet& sheet) {
    const xl::Value value = sheet.Cells(kCountRow, kCountColumn).value();
    double n = -1;
    if (value.type() == xl::Value::Type::Number) {
        n = value.number();
    } else if (value.type() == xl::Value::Type::Text) {
        try {
            n = numbers::parseNumber(value.text());
        } catch (const RuntimeError&) {
        }
    }
    if (!(n >= 0 && n <= kMaxObjects && n == std::floor(n))) {
        throw NotAProject{QStringLiteral("%1 should hold the number of cells, a whole number from 0 to %2, but holds "
                                         "\"%3\".")
                              .arg(cellName(kCountRow, kCountColumn))
                              .arg(kMaxObjects)
                              .arg(value.toString())};
    }
    return static_cast<std::int16_t>(n);
}

// One numeric property: present, of its type, and a value the cell accepts.
template <typename T, typename Convert>
T readNumber(xl::Worksheet& sheet, int row, int column, const char* property, Convert convert, double low, double high,
             bool lowIncluded = true) {
    const xl::Value value = sheet.Cells(row, column).value();
    const QString where = QStringLiteral("%1 (%2)").arg(cellName(row, column), QString::fromLatin1(property));
    if (value.isEmpty()) {
        throw NotAProject{QStringLiteral("%1 is empty.").arg(where)};
    }
    T result{};
    try {
        result = convert(value);
    } catch (const RuntimeError&) {
        throw NotAProject{
            QStringLiteral("%1 holds \"%2\", which is not a number of its type.").arg(where, value.toString())};
    }
    const double v = static_cast<double>(result);
    if (!std::isfinite(v) || v > high || (lowIncluded ? v < low : v <= low)) {
        throw NotAProject{QStringLiteral("%1 holds %2, outside the values a cell takes.").arg(where, value.toString())};
    }
    return result;
}

StoredObject readObject(xl::Worksheet& sheet, int index) {
    const int row = objectRow(index);
    bool any = false;
    for (int c = 1; c <= kPropertyColumns && !any; ++c) {
        any = !sheet.Cells(row, c).value().isEmpty();
    }
    if (!any) {
        throw NotAProject{QStringLiteral("row %1, which should hold cell %2, is missing.").arg(row).arg(index)};
    }
    constexpr double kSingleMax = 3.4028234663852886e38;
    constexpr double kLongMin = -2147483648.0;
    constexpr double kLongMax = 2147483647.0;
    const auto single = [](const xl::Value& v) { return v.toSingle(); };
    const auto whole = [](const xl::Value& v) { return v.toLong(); };
    StoredObject o;
    o.Caption = sheet.Cells(row, kCaptionColumn).toString();
    o.Height = readNumber<float>(sheet, row, kHeightColumn, "Height", single, 0, DesignObject::kMaxSize);
    o.Width = readNumber<float>(sheet, row, kWidthColumn, "Width", single, 0, DesignObject::kMaxSize);
    o.ForeColor = readNumber<std::int32_t>(sheet, row, kForeColorColumn, "ForeColor", whole, kLongMin, kLongMax);
    o.FontSize =
        readNumber<float>(sheet, row, kFontSizeColumn, "FontSize", single, 0, DesignObject::kMaxFontSize, false);
    o.Top = readNumber<float>(sheet, row, kTopColumn, "Top", single, -kSingleMax, kSingleMax);
    o.Left = readNumber<float>(sheet, row, kLeftColumn, "Left", single, -kSingleMax, kSingleMax);
    return o;
}

QStringList readScripts(xl::Worksheet& sheet) {
    QStringList scripts;
    for (int r = 1; !sheet.Cells(r, 1).toString().isEmpty(); ++r) {
        QString entry;
        for (int c = 1;; ++c) {
            const QString character = sheet.Cells(r, c).toString();
            if (character.isEmpty()) {
                break;
            }
            entry += character;
        }
        scripts << entry;
    }
    return scripts;
}

QString notAProject(const QString& path, const QString& why) {
    return QStringLiteral("File \"%1\" khong phai la file du an hop le; khong co gi bi thay doi.\n%2")
        .arg(QDir::toNativeSeparators(path), why);
}

QString unreadableScripts(const QString& path, const QString& why) {
    return QStringLiteral("Khong doc duoc file kich ban \"%1\"; khong co gi bi thay doi.\n%2")
        .arg(QDir::toNativeSeparators(path), why);
}

} // namespace

ReadResult readProject(frmmain& main, const QString& projectPath, const QString& scriptPath) {
    StoredProject project;
    main.storageErrors.reset();
    QString path = projectPath;
    main.KhoiTaoCell(path);
    if (main.storageErrors.failed()) {
        const QString why = main.storageErrors.firstError();
        main.KetThucMo(path);
        return {std::nullopt, notAProject(projectPath, why)};
    }
    QString error;
    try {
        xl::Worksheet& sheet = *main.ws;
        project.count = readCount(sheet);
        for (int i = 0; i < project.count; ++i) {
            project.objects.push_back(readObject(sheet, i));
        }
    } catch (const NotAProject& e) {
        error = e.why;
    } catch (const RuntimeError& e) {
        error = e.description();
    }
    main.KetThucMo(path);
    if (!error.isEmpty()) {
        return {std::nullopt, notAProject(projectPath, error)};
    }

    // A project whose script file is missing has no scripts yet; Save makes the file.
    if (!QFileInfo::exists(scriptPath)) {
        return {std::move(project), QString()};
    }
    path = scriptPath;
    main.storageErrors.reset();
    main.KhoiTaoCell(path);
    if (main.storageErrors.failed()) {
        error = main.storageErrors.firstError();
    } else {
        try {
            project.scripts = readScripts(*main.ws);
        } catch (const RuntimeError& e) {
            error = e.description();
        }
    }
    main.KetThucMo(path);
    if (!error.isEmpty()) {
        return {std::nullopt, unreadableScripts(scriptPath, error)};
    }
    return {std::move(project), QString()};
}
