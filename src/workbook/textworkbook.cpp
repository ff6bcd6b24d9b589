#include "workbook/textworkbook.h"

#include "core/runtimeerror.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <array>

namespace workbook::detail {

namespace {

// The characters of bytes 0x80 to 0x9F in Windows-1252; the five unassigned bytes keep their C1 code points,
// so any byte sequence reads and writes back unchanged.
constexpr std::array<char16_t, 32> kWindows1252High = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                       0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                       0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                       0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString fromWindows1252(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *out++ = QChar(b >= 0x80 && b <= 0x9F ? kWindows1252High[b - 0x80] : char16_t(b));
    }
    return text;
}

// False when some character has no Windows-1252 byte.
bool toWindows1252(const QString& text, QByteArray& bytes) {
    bytes.resize(text.size());
    char* out = bytes.data();
    for (QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            *out++ = static_cast<char>(c);
            continue;
        }
        const auto* found = std::find(kWindows1252High.begin(), kWindows1252High.end(), c);
        if (found == kWindows1252High.end()) {
            return false;
        }
        *out++ = static_cast<char>(0x80 + (found - kWindows1252High.begin()));
    }
    return true;
}

RuntimeError textError(const QString& path, const QString& why) {
    return RuntimeError(QCoreApplication::translate("workbook", "The text workbook \"%1\" cannot be read: %2")
                            .arg(shownName(path), why));
}

QString decode(const QByteArray& bytes, const QString& path, TextEncoding& encoding) {
    QString text;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        encoding = TextEncoding::Utf8Bom;
        // The mark is cut off here; a second one is the first cell's own character, kept as it is.
        QStringDecoder decoder(QStringDecoder::Utf8,
                               QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        text = decoder(QByteArrayView(bytes).sliced(3));
    } else if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        const bool little = bytes.startsWith("\xFF\xFE");
        encoding = little ? TextEncoding::Utf16LE : TextEncoding::Utf16BE;
        QStringDecoder decoder(little ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                               QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        text = decoder(QByteArrayView(bytes).sliced(2));
    } else {
        if (bytes.contains('\0')) {
            throw textError(path, QCoreApplication::translate("workbook", "it is neither a workbook nor a text file."));
        }
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        text = decoder(bytes);
        encoding = TextEncoding::Utf8;
        if (decoder.hasError()) {
            encoding = TextEncoding::Windows1252;
            text = fromWindows1252(bytes);
        }
    }
    if (text.contains(QChar(0))) {
        throw textError(path, QCoreApplication::translate("workbook", "it is neither a workbook nor a text file."));
    }
    return text;
}

// True when the reader takes the bytes back as the Windows-1252 text they were made from: they start with no
// byte order mark and, where some byte is above 0x7F, are not valid UTF-8.
bool readsBackAsWindows1252(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        return false;
    }
    if (std::all_of(bytes.begin(), bytes.end(), [](char b) { return static_cast<unsigned char>(b) < 0x80; })) {
        return true;
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder(bytes);
    return decoder.hasError();
}

bool needsQuotes(const QString& text) {
    double unused = 0;
    for (QChar c : text) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('"')) {
            return true;
        }
    }
    // A text that looks like a number is quoted so that it reads back as the same text, and one that starts
    // with U+FEFF so that it cannot read as the byte order mark of the file.
    return text.startsWith(QChar(0xFEFF)) || parseDecimal(text, unused);
}

} // namespace

QString decodeLegacyText(QByteArrayView bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    return decoder.hasError() ? fromWindows1252(bytes) : text;
}

BookData readTextWorkbook(const QByteArray& bytes, const QString& path, TextSource* source) {
    BookData book;
    book.format = Format::Text;
    const QString text = decode(bytes, path, book.encoding);
    std::vector<TextSource::Row> rows;
    qsizetype rowBegin = 0;

    std::vector<CellMap::Placed> cells;
    int row = 1;
    int column = 1;
    QString field;
    bool quoted = false;
    bool fieldStarted = false;
    const qsizetype n = text.size();
    const auto endField = [&] {
        if (column > kMaxColumn) {
            throw textError(
                path,
                QCoreApplication::translate("workbook", "row %1 has more than %2 columns.").arg(row).arg(kMaxColumn));
        }
        if (field.size() > kMaxTextLength) {
            throw textError(path, QCoreApplication::translate(
                                      "workbook", "the field in row %1, column %2 is longer than %3 characters.")
                                      .arg(row)
                                      .arg(column)
                                      .arg(kMaxTextLength));
        }
        if (!field.isEmpty()) {
            if (static_cast<std::int64_t>(cells.size()) >= kMaxCells) {
                throw textError(path,
                                QCoreApplication::translate("workbook", "it holds more than %1 cells.").arg(kMaxCells));
            }
            double number = 0;
            cells.push_back(
                {row, column,
                 !quoted && parseDecimal(field, number) ? CellValue::fromDouble(number) : CellValue(field)});
        }
        field.clear();
        quoted = false;
        fieldStarted = false;
        ++column;
    };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('"') && !fieldStarted) {
            // A quoted field runs to the quote that is not doubled; tabs and line breaks inside belong to it.
            quoted = true;
            fieldStarted = true;
            for (++i; i < n; ++i) {
                if (text[i] == QLatin1Char('"')) {
                    if (i + 1 < n && text[i + 1] == QLatin1Char('"')) {
                        field += QLatin1Char('"');
                        ++i;
                    } else {
                        break;
                    }
                } else {
                    field += text[i];
                }
                if (field.size() > kMaxTextLength) {
                    endField();
                }
            }
            continue;
        }
        if (c == QLatin1Char('\t')) {
            endField();
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            endField();
            const qsizetype rowEnd = i;
            if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n')) {
                ++i;
            }
            rows.push_back({rowBegin, rowEnd, i + 1});
            rowBegin = i + 1;
            if (i + 1 < n) {
                if (++row > kMaxRow) {
                    throw textError(path,
                                    QCoreApplication::translate("workbook", "it has more than %1 lines.").arg(kMaxRow));
                }
            }
            column = 1;
        } else {
            field += c;
            fieldStarted = true;
            if (field.size() > kMaxTextLength) {
                endField();
            }
        }
    }
    endField();
    if (rowBegin < n) {
        rows.push_back({rowBegin, n, n});
    }

    book.sheets.push_back(SheetData{QStringLiteral("Sheet1"), CellMap::fromUnsorted(std::move(cells))});
    if (source) {
        source->text = text;
        source->rows = std::move(rows);
    }
    return book;
}

namespace {

QString field(const CellValue& value) {
    // A formula without a value goes as a spreadsheet program takes it from a text file: =SUM(C2:C9).
    if (value.isUncomputedFormula()) {
        return QLatin1Char('=') + value.formula();
    }
    const QString text = value.toString();
    if (value.type() == CellValue::Type::Text && needsQuotes(text)) {
        return QLatin1Char('"') + QString(text).replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"');
    }
    return text;
}

// The rows of the first sheet from its cells alone, each ending in CR LF.
QString textFromCells(const CellMap& sheet) {
    QString text;
    int row = 1;
    for (const auto& [number, cells] : sheet.rows()) {
        for (; row < number; ++row) {
            text += QLatin1String("\r\n");
        }
        int column = 1;
        for (const auto& cell : cells) {
            for (; column < cell.column; ++column) {
                text += QLatin1Char('\t');
            }
            text += field(cell.value);
        }
        text += QLatin1String("\r\n");
        ++row;
    }
    return text;
}

// Where each field of one row lies, as the reader splits it: at every tab outside a quoted field.
std::vector<std::pair<qsizetype, qsizetype>> fieldSpans(const QString& text, const TextSource::Row& row) {
    std::vector<std::pair<qsizetype, qsizetype>> spans;
    qsizetype start = row.begin;
    bool started = false;
    for (qsizetype i = row.begin; i < row.end; ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('"') && !started) {
            started = true;
            for (++i; i < row.end; ++i) {
                if (text[i] == QLatin1Char('"')) {
                    if (i + 1 < row.end && text[i + 1] == QLatin1Char('"')) {
                        ++i;
                    } else {
                        break;
                    }
                }
            }
        } else if (c == QLatin1Char('\t')) {
            spans.emplace_back(start, i);
            start = i + 1;
            started = false;
        } else {
            started = true;
        }
    }
    spans.emplace_back(start, row.end);
    return spans;
}

// The text as it was read with the written cells put in: a row with no written cell is copied as it was, line
// break included, and in a written row every field not written keeps its text.
QString textWithEdits(const CellMap& sheet, const TextSource& source, const SheetEdits& edits) {
    const QString& old = source.text;
    const auto& rows = source.rows;
    QString lineBreak = QStringLiteral("\r\n");
    if (!rows.empty() && rows.front().next > rows.front().end) {
        lineBreak = old.mid(rows.front().end, rows.front().next - rows.front().end);
    }
    const auto writtenRow = [&](int number) {
        QString text;
        const std::vector<int>* written = edits.written.columns(number);
        const auto cells = sheet.rows().find(number);
        int last = 0; // the last column that holds a value
        if (cells != sheet.rows().end() && !cells->second.empty()) {
            last = cells->second.back().column;
        }
        std::vector<std::pair<qsizetype, qsizetype>> spans;
        if (number <= static_cast<int>(rows.size())) {
            spans = fieldSpans(old, rows[static_cast<size_t>(number - 1)]);
        }
        const int columns = std::max(last, static_cast<int>(spans.size()));
        for (int column = 1; column <= columns; ++column) {
            if (column > 1) {
                text += QLatin1Char('\t');
            }
            if (written && std::binary_search(written->begin(), written->end(), column)) {
                const CellValue* value = cells != sheet.rows().end() ? sheet.find(number, column) : nullptr;
                if (value) {
                    text += field(*value);
                }
            } else if (column <= static_cast<int>(spans.size())) {
                const auto [begin, end] = spans[static_cast<size_t>(column - 1)];
                text += QStringView(old).sliced(begin, end - begin);
            }
        }
        return text;
    };

    QString text;
    text.reserve(old.size() + 64);
    for (size_t i = 0; i < rows.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        const TextSource::Row& row = rows[i];
        if (edits.written.columns(number)) {
            text += writtenRow(number);
        } else {
            text += QStringView(old).sliced(row.begin, row.end - row.begin);
        }
        text += QStringView(old).sliced(row.end, row.next - row.end);
    }
    // Rows after the last one read, up to the last that holds a value.
    const int lastRow = sheet.rows().empty() ? 0 : sheet.rows().rbegin()->first;
    for (int number = static_cast<int>(rows.size()) + 1; number <= lastRow; ++number) {
        if (number == static_cast<int>(rows.size()) + 1 && !rows.empty() && rows.back().next == rows.back().end) {
            text += lineBreak; // the last row read had no line break of its own
        }
        if (edits.written.columns(number)) {
            text += writtenRow(number);
        }
        text += lineBreak;
    }
    return text;
}

} // namespace

QByteArray writeTextWorkbook(const BookData& book, const QString&, const TextSource* source, const SheetEdits* edits) {
    QString text;
    if (!book.sheets.empty()) {
        const CellMap& sheet = book.sheets.front().cells;
        text = source && edits && !edits->cleared ? textWithEdits(sheet, *source, *edits) : textFromCells(sheet);
    }

    switch (book.encoding) {
    case TextEncoding::Windows1252: {
        // Bytes that would read back as UTF-8 or as a byte order mark go as UTF-8 instead.
        QByteArray bytes;
        if (toWindows1252(text, bytes) && readsBackAsWindows1252(bytes)) {
            return bytes;
        }
        return text.toUtf8();
    }
    case TextEncoding::Utf8Bom:
        return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE: {
        const bool little = book.encoding == TextEncoding::Utf16LE;
        QStringEncoder encoder(little ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE);
        return QByteArray(little ? "\xFF\xFE" : "\xFE\xFF") + QByteArray(encoder(text));
    }
    case TextEncoding::Utf8:
        break;
    }
    return text.toUtf8();
}

} // namespace workbook::detail
