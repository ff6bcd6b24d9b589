#include "openpyxl.h"

#include "python.h"

#include <QJsonDocument>

namespace openpyxl {

namespace {

// From an open file: openpyxl goes by the name's extension otherwise, and .led and .crp are not ones it knows.
const char* const kDumpCells = R"PY(
import json, sys, openpyxl
ws = openpyxl.load_workbook(open(sys.argv[1], "rb")).worksheets[0]
typed = sys.argv[2] == "typed"
cells = []
for (r, c), cell in sorted(ws._cells.items()):
    if cell.value is not None:
        cells.append([r, c, type(cell.value).__name__, cell.value] if typed else [r, c, cell.value])
print(json.dumps(cells))
)PY";

const char* const kWriteCells = R"PY(
import json, sys, openpyxl
wb = openpyxl.Workbook()
for r, c, v in json.loads(sys.argv[2]):
    wb.active.cell(row=r, column=c, value=v)
wb.save(sys.argv[1])
)PY";

QJsonArray dump(const QString& path, bool typed) {
    const python::Result result =
        python::run(QString::fromLatin1(kDumpCells), {path, typed ? QStringLiteral("typed") : QStringLiteral("plain")});
    if (result.exitCode != 0) {
        qWarning("openpyxl failed on %s: %s", qPrintable(path), result.err.constData());
        return {};
    }
    return QJsonDocument::fromJson(result.out).array();
}

} // namespace

QJsonArray cells(const QString& path) {
    return dump(path, false);
}

QJsonArray typedCells(const QString& path) {
    return dump(path, true);
}

bool writeCells(const QString& path, const QJsonArray& cells) {
    const python::Result result =
        python::run(QString::fromLatin1(kWriteCells), {path, QString::fromUtf8(QJsonDocument(cells).toJson())});
    if (result.exitCode != 0) {
        qWarning("openpyxl failed: %s", result.err.constData());
    }
    return result.exitCode == 0;
}

QList<int> storedColours(const QString& led) {
    QList<int> colours;
    for (const QJsonValue& cell : cells(led)) {
        const QJsonArray c = cell.toArray();
        if (c.at(0).toInt() >= 2 && c.at(1).toInt() == 4) {
            colours << c.at(2).toInt();
        }
    }
    return colours;
}

} // namespace openpyxl
