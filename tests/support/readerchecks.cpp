#include "readerchecks.h"

#include "core/runtimeerror.h"
#include "workbook/spreadsheetdata.h"
#include "workbook/textworkbook.h"
#include "workbook/xlsxbuilder.h"
#include "workbook/xlsxpatcher.h"
#include "workbook/xlsxreader.h"

#include <optional>
#include <zlib.h>

namespace readerchecks {

using namespace workbook::detail;
using workbook::CellValue;

namespace {

const QString kPath = QStringLiteral("fuzz.xlsx");

struct Outcome {
    std::optional<BookData> book;
    QString error;
};

template <typename Read> Outcome attempt(Read&& read) {
    Outcome outcome;
    try {
        outcome.book = read();
    } catch (const RuntimeError& e) {
        outcome.error = e.description();
    }
    return outcome;
}

QString describe(const CellValue& v) {
    switch (v.type()) {
    case CellValue::Type::Number:
        return QStringLiteral("number %1").arg(v.number(), 0, 'g', 17);
    case CellValue::Type::Text:
        return QStringLiteral("text \"%1\" (%2 characters)").arg(v.text().left(40)).arg(v.text().size());
    case CellValue::Type::Formula:
        return QStringLiteral("formula \"%1\" without a value").arg(v.formula().left(40));
    case CellValue::Type::Empty:
        break;
    }
    return QStringLiteral("empty");
}

// libxlsxwriter writes numbers with 16 significant digits, so a number that needs 17 comes back as the
// nearest one with 16. The tool's own values (Single, Long, Integer) need at most 10.
double as16Digits(double value) {
    return QString::number(value, 'g', 16).toDouble();
}

enum class Numbers { Exact, To16Digits };

// "" when both sheets hold the same cells.
QString compareCells(const CellMap& a, const CellMap& b, const QString& what, Numbers numbers) {
    if (a.size() != b.size()) {
        return QStringLiteral("%1: %2 cells against %3").arg(what).arg(a.size()).arg(b.size());
    }
    for (const auto& [row, cells] : a.rows()) {
        for (const auto& cell : cells) {
            const CellValue* other = b.find(row, cell.column);
            const bool same = other && (*other == cell.value || (numbers == Numbers::To16Digits &&
                                                                 cell.value.type() == CellValue::Type::Number &&
                                                                 other->type() == CellValue::Type::Number &&
                                                                 other->number() == as16Digits(cell.value.number())));
            if (!same) {
                return QStringLiteral("%1: cell (%2, %3) is %4 against %5")
                    .arg(what)
                    .arg(row)
                    .arg(cell.column)
                    .arg(describe(cell.value), other ? describe(*other) : QStringLiteral("missing"));
            }
        }
    }
    return QString();
}

QString compareBooks(const BookData& a, const BookData& b, const QString& what, Numbers numbers = Numbers::Exact) {
    if (a.sheets.size() != b.sheets.size()) {
        return QStringLiteral("%1: %2 sheets against %3").arg(what).arg(a.sheets.size()).arg(b.sheets.size());
    }
    for (size_t i = 0; i < a.sheets.size(); ++i) {
        const QString sheet = QStringLiteral("%1, sheet %2").arg(what).arg(i + 1);
        if (a.sheets[i].name != b.sheets[i].name) {
            return QStringLiteral("%1: named \"%2\" against \"%3\"").arg(sheet, a.sheets[i].name, b.sheets[i].name);
        }
        const QString cells = compareCells(a.sheets[i].cells, b.sheets[i].cells, sheet, numbers);
        if (!cells.isEmpty()) {
            return cells;
        }
    }
    return QString();
}

// The bounds every book read must keep, and the conversions the tool applies to every cell it reads.
QString checkBook(const BookData& book) {
    if (book.sheets.empty() || book.sheets.size() > size_t(kMaxSheets)) {
        return QStringLiteral("a book of %1 sheets was read").arg(book.sheets.size());
    }
    if (book.cellCount() > kMaxCells) {
        return QStringLiteral("%1 cells were read").arg(book.cellCount());
    }
    for (const SheetData& sheet : book.sheets) {
        std::int64_t counted = 0;
        for (const auto& [row, cells] : sheet.cells.rows()) {
            if (row < 1 || row > kMaxRow || cells.empty()) {
                return QStringLiteral("row %1 was read with %2 cells").arg(row).arg(cells.size());
            }
            int previous = 0;
            for (const auto& cell : cells) {
                if (cell.column <= previous || cell.column > kMaxColumn || cell.value.isEmpty() ||
                    cell.value.text().size() > kMaxTextLength) {
                    return QStringLiteral("cell (%1, %2) was read out of order, out of bounds or empty: %3")
                        .arg(row)
                        .arg(cell.column)
                        .arg(describe(cell.value));
                }
                previous = cell.column;
                ++counted;
                // Open converts what it reads to the property's type; a value that does not convert is an
                // error of that conversion and nothing else.
                try {
                    (void)cell.value.toString();
                    (void)cell.value.toFloat();
                } catch (const RuntimeError&) {
                }
                try {
                    (void)cell.value.toInt32();
                } catch (const RuntimeError&) {
                }
                try {
                    (void)cell.value.toInt16();
                } catch (const RuntimeError&) {
                }
            }
        }
        if (counted != sheet.cells.size()) {
            return QStringLiteral("a sheet counts %1 cells but holds %2").arg(sheet.cells.size()).arg(counted);
        }
    }
    return QString();
}

void append16(QByteArray& out, quint32 value) {
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

void append32(QByteArray& out, quint32 value) {
    append16(out, value & 0xFFFF);
    append16(out, value >> 16);
}

// Saved over itself with a few cells of its first sheet written (a number over the first cell, a text, an
// emptied cell, a new row), a workbook reads back as the cells it held with those written; a workbook that
// Save refuses is an error of the save, which leaves the file as it was.
QString checkSaveOver(const QByteArray& bytes, BookData book) {
    XlsxSource source;
    readXlsx(bytes, kPath, SheetParser::Fast, &source);
    source.bytes = bytes;
    std::vector<SheetEdits> edits(book.sheets.size());
    CellMap& cells = book.sheets[0].cells;
    const auto write = [&](int row, int column, const CellValue& value) {
        if (!value.isEmpty() && !cells.find(row, column) && book.cellCount() >= kMaxCells) {
            return;
        }
        cells.set(row, column, value);
        edits[0].written.insert(row, column);
    };
    if (!cells.rows().empty()) {
        const int firstRow = cells.rows().begin()->first;
        const int firstColumn = cells.rows().begin()->second.front().column;
        const int lastRow = cells.rows().rbegin()->first;
        const int lastColumn = cells.rows().rbegin()->second.back().column;
        write(firstRow, firstColumn, CellValue());
        write(lastRow, lastColumn, CellValue::fromDouble(-2.5));
    }
    write(1, 1, CellValue::fromDouble(7));
    write(2, 3, CellValue(QStringLiteral("patched <&> text")));
    write(kMaxRow, 2, CellValue(QStringLiteral(" last")));
    QByteArray saved;
    try {
        saved = patchXlsx(book, source, edits, kPath);
    } catch (const RuntimeError& e) {
        return e.description().contains(QLatin1String("fuzz.xlsx"))
                   ? QString()
                   : QStringLiteral("a save error without the file's name: ") + e.description();
    }
    const Outcome again = attempt([&] { return readXlsx(saved, kPath, SheetParser::Fast); });
    if (!again.book) {
        return QStringLiteral("the workbook saved over does not open: ") + again.error;
    }
    return compareBooks(book, *again.book, QStringLiteral("written against saved over and read again"));
}

} // namespace

QString checkXlsx(const QByteArray& bytes) {
    const Outcome fast = attempt([&] { return readXlsx(bytes, kPath, SheetParser::Fast); });
    const Outcome reference = attempt([&] { return readXlsx(bytes, kPath, SheetParser::Reference); });
    if (fast.book.has_value() != reference.book.has_value() || fast.error != reference.error) {
        return QStringLiteral("the fast reader gave \"%1\" and the reference reader \"%2\"")
            .arg(fast.error, reference.error);
    }
    if (!fast.book) {
        return fast.error.contains(QLatin1String("fuzz.xlsx"))
                   ? QString()
                   : QStringLiteral("an error without the file's name: ") + fast.error;
    }
    if (QString differ = compareBooks(*fast.book, *reference.book, QStringLiteral("fast against reference"));
        !differ.isEmpty()) {
        return differ;
    }
    if (QString bad = checkBook(*fast.book); !bad.isEmpty()) {
        return bad;
    }

    // Saved by the tool and read again, a workbook holds the same cells; a workbook it cannot save is an
    // error of the save.
    QByteArray saved;
    try {
        saved = buildXlsx(*fast.book, kPath);
    } catch (const RuntimeError&) {
        return QString();
    }
    const Outcome again = attempt([&] { return readXlsx(saved, kPath, SheetParser::Fast); });
    if (!again.book) {
        return QStringLiteral("the workbook saved does not open: ") + again.error;
    }
    BookData expected = *fast.book;
    for (size_t i = 0; i < expected.sheets.size(); ++i) {
        // A sheet without a name is given one when it is saved.
        if (expected.sheets[i].name.isEmpty() && i < again.book->sheets.size()) {
            expected.sheets[i].name = again.book->sheets[i].name;
        }
        // The writer puts a formula's carriage returns in the XML as they are, which XML reads as line feeds.
        CellMap cells = expected.sheets[i].cells;
        for (const auto& [row, entries] : expected.sheets[i].cells.rows()) {
            for (const auto& cell : entries) {
                if (cell.value.isUncomputedFormula() && cell.value.formula().contains(QLatin1Char('\r'))) {
                    QString formula = cell.value.formula();
                    formula.replace(QLatin1String("\r\n"), QLatin1String("\n"))
                        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
                    cells.set(row, cell.column, CellValue::uncomputedFormula(formula));
                }
            }
        }
        expected.sheets[i].cells = std::move(cells);
    }
    if (QString differ = compareBooks(expected, *again.book, QStringLiteral("read against saved and read again"),
                                      Numbers::To16Digits);
        !differ.isEmpty()) {
        return differ;
    }
    return checkSaveOver(bytes, *fast.book);
}

QByteArray zipFromParts(const QByteArray& parts) {
    const QList<QByteArray> fields = parts.split('\0');
    QByteArray zip;
    QByteArray directory;
    quint32 count = 0;
    for (qsizetype i = 0; i + 1 < fields.size(); i += 2) {
        const QByteArray& name = fields[i];
        const QByteArray& data = fields[i + 1];
        const auto crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size())));
        const auto offset = quint32(zip.size());
        // Local header: stored, no data descriptor.
        append32(zip, 0x04034b50);
        append16(zip, 20);
        append16(zip, 0);
        append16(zip, 0);
        append32(zip, 0);
        append32(zip, crc);
        append32(zip, quint32(data.size()));
        append32(zip, quint32(data.size()));
        append16(zip, quint32(name.size()));
        append16(zip, 0);
        zip += name;
        zip += data;

        append32(directory, 0x02014b50);
        append16(directory, 20);
        append16(directory, 20);
        append16(directory, 0);
        append16(directory, 0);
        append32(directory, 0);
        append32(directory, crc);
        append32(directory, quint32(data.size()));
        append32(directory, quint32(data.size()));
        append16(directory, quint32(name.size()));
        append32(directory, 0); // extra and comment lengths
        append32(directory, 0); // disk and internal attributes
        append32(directory, 0); // external attributes
        append32(directory, offset);
        directory += name;
        ++count;
    }
    const auto directoryOffset = quint32(zip.size());
    zip += directory;
    append32(zip, 0x06054b50);
    append32(zip, 0);
    append16(zip, count);
    append16(zip, count);
    append32(zip, quint32(directory.size()));
    append32(zip, directoryOffset);
    append16(zip, 0);
    return zip;
}

QString checkXlsxParts(const QByteArray& parts) {
    return checkXlsx(zipFromParts(parts));
}

QString checkText(const QByteArray& bytes) {
    const Outcome read = attempt([&] { return readTextWorkbook(bytes, kPath); });
    if (!read.book) {
        return read.error.contains(QLatin1String("fuzz.xlsx"))
                   ? QString()
                   : QStringLiteral("an error without the file's name: ") + read.error;
    }
    if (QString bad = checkBook(*read.book); !bad.isEmpty()) {
        return bad;
    }
    const QByteArray saved = writeTextWorkbook(*read.book, kPath);
    const Outcome again = attempt([&] { return readTextWorkbook(saved, kPath); });
    if (!again.book) {
        return QStringLiteral("the text saved does not open: ") + again.error;
    }
    return compareBooks(*read.book, *again.book, QStringLiteral("read against saved and read again"));
}

} // namespace readerchecks
