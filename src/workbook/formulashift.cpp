#include "workbook/formulashift.h"

#include "workbook/spreadsheetdata.h"
#include "workbook/xlsxsheetpatcher.h"

namespace workbook::detail {

namespace {

bool isWordChar(QChar c) {
    return c.isLetterOrNumber() || c == u'$' || c == u'_' || c == u'.' || c == u'\\' || c == u'?';
}

struct Reference {
    bool absoluteColumn = false;
    int column = 0; // 0: none (a row reference)
    bool absoluteRow = false;
    int row = 0; // 0: none (a column reference)
};

// A1, $A$1, A or $A (a whole column), 1 or $1 (a whole row), as the whole word.
bool parseReference(QStringView word, Reference& ref) {
    ref = Reference();
    qsizetype i = 0;
    const auto dollar = [&] {
        if (i < word.size() && word[i] == u'$') {
            ++i;
            return true;
        }
        return false;
    };
    const bool firstDollar = dollar();
    int letters = 0;
    for (; i < word.size() && letters <= 3; ++i, ++letters) {
        const char16_t c = word[i].unicode();
        if (c >= u'a' && c <= u'z') {
            ref.column = ref.column * 26 + (c - u'a' + 1);
        } else if (c >= u'A' && c <= u'Z') {
            ref.column = ref.column * 26 + (c - u'A' + 1);
        } else {
            break;
        }
    }
    if (letters > 0) {
        ref.absoluteColumn = firstDollar;
        ref.absoluteRow = dollar();
    } else {
        ref.absoluteRow = firstDollar;
    }
    int digits = 0;
    for (; i < word.size() && digits <= 7; ++i, ++digits) {
        const char16_t c = word[i].unicode();
        if (c < u'0' || c > u'9') {
            return false;
        }
        ref.row = ref.row * 10 + (c - u'0');
    }
    if (i != word.size() || letters > 3 || digits > 7 || (letters == 0 && digits == 0) ||
        (digits == 0 && ref.absoluteRow) || ref.column > kMaxColumn) {
        return false;
    }
    return digits == 0 || (ref.row >= 1 && ref.row <= kMaxRow);
}

// False when the reference moves off the sheet.
bool shift(Reference& ref, int rows, int columns) {
    if (ref.column && !ref.absoluteColumn) {
        ref.column += columns;
        if (ref.column < 1 || ref.column > kMaxColumn) {
            return false;
        }
    }
    if (ref.row && !ref.absoluteRow) {
        ref.row += rows;
        if (ref.row < 1 || ref.row > kMaxRow) {
            return false;
        }
    }
    return true;
}

QString referenceText(const Reference& ref) {
    QString text;
    if (ref.column) {
        if (ref.absoluteColumn) {
            text += u'$';
        }
        const QByteArray letters = cellReference(1, ref.column);
        text += QString::fromLatin1(letters.left(letters.size() - 1));
    }
    if (ref.row) {
        if (ref.absoluteRow) {
            text += u'$';
        }
        text += QString::number(ref.row);
    }
    return text;
}

} // namespace

QString shiftFormula(const QString& formula, int rows, int columns) {
    QString out;
    out.reserve(formula.size() + 8);
    const qsizetype n = formula.size();
    const auto wordEnd = [&](qsizetype from) {
        while (from < n && isWordChar(formula[from])) {
            ++from;
        }
        return from;
    };
    qsizetype i = 0;
    while (i < n) {
        const QChar c = formula[i];
        if (c == u'"' || c == u'\'') {
            // A text, or a sheet name in quotes; a doubled quote stands for one.
            qsizetype j = i + 1;
            while (j < n) {
                if (formula[j] == c) {
                    if (j + 1 < n && formula[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                ++j;
            }
            out += QStringView(formula).sliced(i, j - i);
            i = j;
            continue;
        }
        if (c == u'[') {
            // A structured reference or the number of another workbook, nested brackets and all.
            int depth = 0;
            qsizetype j = i;
            for (; j < n; ++j) {
                if (formula[j] == u'[') {
                    ++depth;
                } else if (formula[j] == u']' && --depth == 0) {
                    ++j;
                    break;
                }
            }
            out += QStringView(formula).sliced(i, j - i);
            i = j;
            continue;
        }
        if (c == u'#') {
            // An error value such as #REF! or #N/A.
            qsizetype j = i + 1;
            while (j < n && (formula[j].isLetterOrNumber() || formula[j] == u'/' || formula[j] == u'!' ||
                             formula[j] == u'?' || formula[j] == u'_')) {
                ++j;
            }
            out += QStringView(formula).sliced(i, j - i);
            i = j;
            continue;
        }
        if (!isWordChar(c)) {
            out += c;
            ++i;
            continue;
        }
        const qsizetype j = wordEnd(i);
        const QStringView word = QStringView(formula).sliced(i, j - i);
        if (j < n && (formula[j] == u'(' || formula[j] == u'!')) {
            out += word; // a function or a sheet name
            i = j;
            continue;
        }
        Reference first;
        if (!parseReference(word, first)) {
            out += word;
            i = j;
            continue;
        }
        // A range: both ends move, and the whole range goes when either end leaves the sheet.
        Reference second;
        qsizetype k = j;
        bool range = false;
        if (j + 1 < n && formula[j] == u':') {
            k = wordEnd(j + 1);
            range = parseReference(QStringView(formula).sliced(j + 1, k - j - 1), second) &&
                    (first.row == 0) == (second.row == 0) && (first.column == 0) == (second.column == 0);
        }
        if (!range && (first.row == 0 || first.column == 0)) {
            out += word; // a name or a number, not a reference
            i = j;
            continue;
        }
        if (!shift(first, rows, columns) || (range && !shift(second, rows, columns))) {
            out += QLatin1String("#REF!");
        } else {
            out += referenceText(first);
            if (range) {
                out += u':' + referenceText(second);
            }
        }
        i = range ? k : j;
    }
    return out;
}

} // namespace workbook::detail
