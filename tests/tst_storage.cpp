// Project storage: the workbook layer (workbooks on disk, read back by openpyxl) and the project
// layout.
#include "core/runtimeerror.h"
#include "msgboxrecorder.h"
#include "project/projectlayout.h"
#include "python.h"
#include "workbook/spreadsheet.h"
#include "workbook/xlsxreader.h"
#include "workbook/xlsxsheetscanner.h"
#include "zipwriter.h"

#include "testfiles.h"
#include "workbooksteps.h"
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <QTest>

#include <charconv>

#include <QtGlobal>
#include <csignal>
#ifndef Q_OS_WIN
#include <sys/resource.h>
#endif

Q_DECLARE_METATYPE(workbook::CellValue)
Q_DECLARE_METATYPE(QList<zipwriter::Part>)

namespace {

// A Python script that prints every non-empty cell of the first sheet as JSON: the sheet names and
// [row, column, "num" | "str", value].
const char* const kDumpCells = R"PY(
import json, re, sys, openpyxl
wb = openpyxl.load_workbook(open(sys.argv[1], "rb"))  # a file object: openpyxl refuses a .led name
ws = wb.worksheets[0]
cells = []
for (r, c), cell in sorted(ws._cells.items()):  # the cells held, not the dense range up to the last one
    if cell.value is None:
        continue
    if isinstance(cell.value, str):
        # This openpyxl leaves the escapes _x0001_ to _x001F_ of control characters as they are; decode them
        # as spreadsheet programs do.
        text = re.sub("_x(00[01][0-9A-Fa-f])_", lambda m: chr(int(m.group(1), 16)), cell.value)
        cells.append([r, c, "str", text])
    else:
        cells.append([r, c, "num", cell.value])
print(json.dumps({"sheets": wb.sheetnames, "cells": cells}))
)PY";

// Writes the cells given as JSON ([row, column, value]) with openpyxl into a sheet named argv[3], then,
// when argv[4] is "shared", moves every text into a shared strings part as most spreadsheet programs write.
const char* const kWriteCells = R"PY(
import json, re, sys, zipfile, openpyxl
from xml.sax.saxutils import escape
wb = openpyxl.Workbook()
ws = wb.active
ws.title = sys.argv[3]
for r, c, v in json.loads(open(sys.argv[2], encoding="utf-8").read()):
    ws.cell(row=r, column=c, value=v)
wb.create_sheet("Second")["A1"] = "other"
wb.save(sys.argv[1])
if sys.argv[4] == "shared":
    zin = zipfile.ZipFile(sys.argv[1])
    parts = {n: zin.read(n) for n in zin.namelist()}
    zin.close()
    strings = []
    def share(m):
        strings.append(m.group(2))
        return '<c r="%s" t="s"><v>%d</v></c>' % (m.group(1), len(strings) - 1)
    sheet = parts["xl/worksheets/sheet1.xml"].decode("utf-8")
    sheet = re.sub(r'<c r="([A-Z]+[0-9]+)"[^>]*t="inlineStr"[^>]*><is><t[^>]*>(.*?)</t></is></c>', share, sheet)
    parts["xl/worksheets/sheet1.xml"] = sheet.encode("utf-8")
    parts["xl/sharedStrings.xml"] = ('<?xml version="1.0" encoding="UTF-8"?><sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="%d" uniqueCount="%d">' % (len(strings), len(strings)) + "".join('<si><t xml:space="preserve">%s</t></si>' % s for s in strings) + "</sst>").encode("utf-8")
    rels = parts["xl/_rels/workbook.xml.rels"].decode("utf-8")
    parts["xl/_rels/workbook.xml.rels"] = rels.replace("</Relationships>", '<Relationship Id="rIdShared" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/></Relationships>').encode("utf-8")
    types = parts["[Content_Types].xml"].decode("utf-8")
    parts["[Content_Types].xml"] = types.replace("</Types>", '<Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/></Types>').encode("utf-8")
    zout = zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED)
    for n, data in parts.items():
        zout.writestr(n, data)
    zout.close()
    assert b't="inlineStr"' not in parts["xl/worksheets/sheet1.xml"]
)PY";

QJsonObject dumpWithOpenpyxl(const QString& path) {
    const python::Result result = python::run(QString::fromLatin1(kDumpCells), {path});
    if (result.exitCode != 0) {
        qWarning("openpyxl failed: %s", result.err.constData());
        return {};
    }
    return QJsonDocument::fromJson(result.out).object();
}

// The cells every round trip stores: each value type, edge values, and texts that other writers mangle.
struct Sample {
    int row;
    int column;
    workbook::CellValue value;
};

QList<Sample> samples() {
    QList<Sample> s;
    int row = 1;
    const auto add = [&](workbook::CellValue v) {
        s.append({row, 1 + row % 3, v});
        ++row;
    };
    add(std::int16_t(-32768));
    add(std::int16_t(32767));
    add(std::int16_t(0));
    add(std::int32_t(-2147483647 - 1));
    add(std::int32_t(2147483647));
    add(std::int32_t(12632256));
    add(std::int32_t(100000));
    add(float(0.1f));
    add(float(9.75f));
    add(float(-1215.5f));
    add(float(3.4028235e38f));
    add(float(1e-7f));
    add(float(16777217.0f));
    add(QStringLiteral("0"));
    add(QStringLiteral("1"));
    add(QStringLiteral("007"));
    add(QStringLiteral("1e5"));
    add(QStringLiteral("Tiếng Việt có dấu: Đồng ý, Thoát"));
    add(QStringLiteral("Ñoàng yù")); // a VNI caption as its bytes read in Windows-1252
    add(QStringLiteral("日本語 한국어 Ελληνικά русский 😀"));
    add(QStringLiteral("  blanks kept  "));
    add(QStringLiteral("tab\there, quote \"q\", line\r\nbreak, lone\rcr"));
    add(QStringLiteral("_x0041_ stays as written"));
    add(QStringLiteral("control \x01\x1f chars"));
    add(QStringLiteral("<&> and ]]>"));
    add(QString(32767, QLatin1Char('w')));
    return s;
}

} // namespace

class TestStorage : public QObject {
    Q_OBJECT
private slots:
    void init();

    // Spreadsheet component.
    void valueConversions_data();
    void valueConversions();
    void roundTrip_data();
    void roundTrip();
    void openpyxlReadsOurWorkbook();
    void weReadOpenpyxlWorkbook_data();
    void weReadOpenpyxlWorkbook();
    void foreignWorkbook();
    void zeroLengthAndTextFiles_data();
    void zeroLengthAndTextFiles();
    void failedSaveKeepsOldFile_data();
    void failedSaveKeepsOldFile();
    void damagedInputs_data();
    void damagedInputs();
    void fastReaderAgreesWithReference_data();
    void fastReaderAgreesWithReference();
    void callErrors();

    // Project layout.
    void scriptPathRule_data();
    void scriptPathRule();

private:
    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.filePath(name); }
};

void TestStorage::init() {
    QVERIFY(dir_.isValid());
}

// --- Spreadsheet component --------------------------------------------------------------------------------

// What a conversion gives: the number's text, or "error N" with the RuntimeError's code.
template <typename F> QString outcome(F convert) {
    try {
        const auto value = convert();
        if constexpr (std::is_same_v<decltype(value), const float>) {
            char buffer[64];
            const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed).ptr;
            return QString::fromLatin1(buffer, end - buffer);
        } else {
            return QString::number(value);
        }
    } catch (const RuntimeError& e) {
        return QStringLiteral("error %1").arg(int(e.code()));
    }
}

void TestStorage::valueConversions_data() {
    QTest::addColumn<workbook::CellValue>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("integer");
    QTest::addColumn<QString>("longValue");
    QTest::addColumn<QString>("single");

    const QString overflow = QStringLiteral("error 6");
    const QString mismatch = QStringLiteral("error 13");
    QTest::newRow("empty") << workbook::CellValue() << ""
                           << "0"
                           << "0"
                           << "0";
    QTest::newRow("Integer") << workbook::CellValue(std::int16_t(-375)) << "-375"
                             << "-375"
                             << "-375"
                             << "-375";
    QTest::newRow("Long colour") << workbook::CellValue(std::int32_t(12632256)) << "12632256" << overflow << "12632256"
                                 << "12632256";
    QTest::newRow("round number") << workbook::CellValue(std::int32_t(100000)) << "100000" << overflow << "100000"
                                  << "100000";
    QTest::newRow("Single 0.1") << workbook::CellValue(float(0.1f)) << "0.1"
                                << "0"
                                << "0"
                                << "0.1";
    QTest::newRow("half to even") << workbook::CellValue(float(2.5f)) << "2.5"
                                  << "2"
                                  << "2"
                                  << "2.5";
    QTest::newRow("half up to even") << workbook::CellValue(float(3.5f)) << "3.5"
                                     << "4"
                                     << "4"
                                     << "3.5";
    QTest::newRow("largest Single") << workbook::CellValue(float(3.4028235e38f)) << "3.4028235E+38" << overflow
                                    << overflow << "340282346638528859811704183484516925440";
    QTest::newRow("text number") << workbook::CellValue(QStringLiteral(" 12 ")) << " 12 "
                                 << "12"
                                 << "12"
                                 << "12";
    QTest::newRow("text 0") << workbook::CellValue(QStringLiteral("0")) << "0"
                            << "0"
                            << "0"
                            << "0";
    QTest::newRow("text word") << workbook::CellValue(QStringLiteral("abc")) << "abc" << mismatch << mismatch
                               << mismatch;
    QTest::newRow("huge number") << workbook::CellValue::fromDouble(1e40) << "1E+40" << overflow << overflow
                                 << overflow;
    QTest::newRow("tiny number") << workbook::CellValue::fromDouble(0.00001) << "1E-05"
                                 << "0"
                                 << "0"
                                 << "0.00001";
}

void TestStorage::valueConversions() {
    QFETCH(workbook::CellValue, value);
    QFETCH(QString, text);
    QFETCH(QString, integer);
    QFETCH(QString, longValue);
    QFETCH(QString, single);
    QCOMPARE(value.toString(), text);
    QCOMPARE(outcome([&] { return value.toInteger(); }), integer);
    QCOMPARE(outcome([&] { return value.toLong(); }), longValue);
    QCOMPARE(outcome([&] { return value.toSingle(); }), single);
}

void TestStorage::roundTrip_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("initial");
    QTest::addColumn<QByteArray>("savedStart"); // the first bytes of the saved file

    QTest::newRow("xlsx from an empty file") << "p.led" << QByteArray() << QByteArray("PK\x03\x04");
    QTest::newRow("text from an empty .TXT") << "p.TXT" << QByteArray() << QByteArray();
    QTest::newRow("text from a text file") << "p.led" << QByteArray("old\r\n") << QByteArray();
}

void TestStorage::roundTrip() {
    QFETCH(QString, name);
    QFETCH(QByteArray, initial);
    QFETCH(QByteArray, savedStart);
    const QString file = path(name);
    QVERIFY(writeBytes(file, initial));

    {
        Step step(file);
        step.ws->setCell(30, 5, QStringLiteral("erased later"));
        for (const Sample& s : samples()) {
            step.ws->setCell(s.row, s.column, s.value);
        }
        step.ws->setCell(30, 5, QString());              // "" empties the cell
        step.ws->setCell(1, 1, QStringLiteral("first")); // a cell written over keeps only the last value
        step.ws->setCell(1, 1, std::int16_t(-32768));
        step.save();
    }
    const QByteArray saved = readBytes(file);
    if (!savedStart.isEmpty()) {
        QVERIFY(saved.startsWith(savedStart));
    } else {
        QVERIFY(!saved.startsWith("PK"));
        QVERIFY(saved.contains("\r\n"));
    }

    Step step(file);
    int count = 0;
    for (const Sample& s : samples()) {
        const workbook::CellValue got = step.ws->cell(s.row, s.column);
        QCOMPARE(got.type(), s.value.type());
        QCOMPARE(got.toString(), s.value.toString());
        if (s.value.type() == workbook::CellValue::Type::Number) {
            QCOMPARE(got.number(), s.value.number());
            QCOMPARE(got.toSingle(), s.value.toSingle());
        }
        ++count;
    }
    QVERIFY(count > 20);
    QVERIFY(step.ws->cell(30, 5).isEmpty());
    QCOMPARE(step.ws->computedCell(1, 1).toInteger(), std::int16_t(-32768));
    step.close();
}

void TestStorage::openpyxlReadsOurWorkbook() {
    QVERIFY2(!python::interpreter().isEmpty(), "no Python interpreter with openpyxl");
    const QString file = path(QStringLiteral("ours.led"));
    QVERIFY(writeBytes(file, {}));
    {
        Step step(file);
        for (const Sample& s : samples()) {
            step.ws->setCell(s.row, s.column, s.value);
        }
        step.ws->setCell(1048576, 16384, QStringLiteral("last cell"));
        step.save();
    }
    const QJsonObject dump = dumpWithOpenpyxl(file);
    QCOMPARE(dump.value(QLatin1String("sheets")).toArray().size(), 1);
    QMap<QPair<int, int>, QJsonArray> cells;
    for (const auto& c : dump.value(QLatin1String("cells")).toArray()) {
        cells.insert({c[0].toInt(), c[1].toInt()}, c.toArray());
    }
    const QList<Sample> expected = samples();
    QCOMPARE(cells.size(), expected.size() + 1);
    QCOMPARE(cells.value({1048576, 16384})[3].toString(), QStringLiteral("last cell"));
    for (const Sample& s : expected) {
        const QJsonArray c = cells.value({s.row, s.column});
        QVERIFY2(!c.isEmpty(), qPrintable(QStringLiteral("row %1 missing").arg(s.row)));
        if (s.value.type() == workbook::CellValue::Type::Number) {
            QCOMPARE(c[2].toString(), QStringLiteral("num"));
            // The exact double: a Single is saved as its shortest decimal, so 0.1f arrives as 0.1.
            QCOMPARE(c[3].toDouble(), s.value.number());
        } else {
            QCOMPARE(c[2].toString(), QStringLiteral("str"));
            QCOMPARE(c[3].toString(), s.value.text());
        }
    }
}

void TestStorage::weReadOpenpyxlWorkbook_data() {
    QTest::addColumn<QString>("strings");
    QTest::newRow("inline strings") << "inline";
    QTest::newRow("shared strings") << "shared";
}

void TestStorage::weReadOpenpyxlWorkbook() {
    QFETCH(QString, strings);
    QVERIFY2(!python::interpreter().isEmpty(), "no Python interpreter with openpyxl");
    QJsonArray cells;
    const QList<QPair<QPair<int, int>, QJsonValue>> written{
        {{1, 1}, 3},
        {{1, 2}, QStringLiteral("Chữ chạy quảng cáo")},
        {{2, 1}, QStringLiteral("A")},
        {{2, 2}, 375.25},
        {{2, 4}, 12632256},
        {{2, 7}, 0.1},
        {{5, 3}, QStringLiteral("1")},
        {{5, 1}, QStringLiteral("0")},
        {{40, 101}, QStringLiteral("far")},
    };
    for (const auto& [at, value] : written) {
        cells.append(QJsonArray{at.first, at.second, value});
    }
    const QString cellsFile = path(QStringLiteral("cells.json"));
    QVERIFY(writeBytes(cellsFile, QJsonDocument(cells).toJson()));
    const QString file = path(QStringLiteral("theirs.led"));
    const python::Result result =
        python::run(QString::fromLatin1(kWriteCells), {file, cellsFile, QStringLiteral("Dự án"), strings});
    QVERIFY2(result.exitCode == 0, result.err.constData());

    Step step(file);
    QCOMPARE(step.ws->name(), QStringLiteral("Dự án"));
    QCOMPARE(step.wb->sheetCount(), 2);
    QCOMPARE(step.ws->computedCell(1, 1).toInteger(), std::int16_t(3));
    QCOMPARE(step.ws->computedCell(1, 2).toString(), QStringLiteral("Chữ chạy quảng cáo"));
    QCOMPARE(step.ws->computedCell(2, 1).toString(), QStringLiteral("A"));
    QCOMPARE(step.ws->computedCell(2, 2).toSingle(), 375.25f);
    QCOMPARE(step.ws->computedCell(2, 4).toLong(), 12632256);
    QCOMPARE(step.ws->computedCell(2, 7).toSingle(), 0.1f);
    QCOMPARE(step.ws->cell(5, 1).type(), workbook::CellValue::Type::Text);
    QCOMPARE(step.ws->computedCell(5, 1).toString(), QStringLiteral("0"));
    QCOMPARE(step.ws->computedCell(5, 3).toString(), QStringLiteral("1"));
    QCOMPARE(step.ws->computedCell(40, 101).toString(), QStringLiteral("far"));
    QVERIFY(step.ws->cell(2, 3).isEmpty());
    QVERIFY(step.ws->cell(3, 1).isEmpty());
    QCOMPARE(step.wb->sheet(2).computedCell(1, 1).toString(), QStringLiteral("other"));

    // Saved here, the workbook keeps both sheets for openpyxl.
    step.ws->setCell(1, 1, std::int16_t(4));
    step.save();
    const QJsonObject dump = dumpWithOpenpyxl(file);
    QCOMPARE(dump.value(QLatin1String("sheets")).toArray(),
             (QJsonArray{QStringLiteral("Dự án"), QStringLiteral("Second")}));
    QCOMPARE(dump.value(QLatin1String("cells")).toArray().size(), written.size());
}

void TestStorage::foreignWorkbook() {
    // What other programs write: a prefixed namespace, a first sheet not named Sheet1, shared strings with
    // rich text runs and phonetic hints, inline strings, formulas with cached values, booleans and errors,
    // rows and cells out of order, cells with no reference, escaped control characters.
    const QByteArray shared = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<x:sst xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="3" uniqueCount="3">
<x:si><x:t>plain</x:t></x:si>
<x:si><x:r><x:rPr><x:b/></x:rPr><x:t>bold </x:t></x:r><x:r><x:t xml:space="preserve">and plain</x:t></x:r><x:rPh sb="0" eb="1"><x:t>HINT</x:t></x:rPh></x:si>
<x:si><x:t>line_x000D_
next</x:t></x:si>
</x:sst>)";
    const QByteArray sheet = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<x:worksheet xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<x:dimension ref="A1:Z9"/>
<x:sheetData>
<x:row r="5"><x:c r="B5" t="s"><x:v>1</x:v></x:c><x:c r="A5" t="s"><x:v>0</x:v></x:c></x:row>
<x:row r="2"><x:c r="A2" t="inlineStr"><x:is><x:t>inline ư</x:t></x:is></x:c><x:c r="C2"><x:f>1+1</x:f><x:v>2</x:v></x:c>
  <x:c r="D2" t="str"><x:f>"a"&amp;"b"</x:f><x:v>ab</x:v></x:c><x:c r="E2" t="b"><x:v>1</x:v></x:c>
  <x:c r="F2" t="e"><x:f>1/0</x:f><x:v>#DIV/0!</x:v></x:c><x:c r="G2" s="3"/><x:c r="H2"><x:v>1.5E+3</x:v></x:c></x:row>
<x:row><x:c><x:v>7</x:v></x:c><x:c><x:v>8</x:v></x:c><x:c r="Z3" t="s"><x:v>2</x:v></x:c></x:row>
</x:sheetData>
</x:worksheet>)";
    const QString file = path(QStringLiteral("foreign.led"));
    QVERIFY(zipwriter::write(file, zipwriter::workbook(sheet, shared, QStringLiteral("Bảng 1"))));

    Step step(file);
    QCOMPARE(step.ws->name(), QStringLiteral("Bảng 1"));
    QCOMPARE(step.ws->computedCell(5, 1).toString(), QStringLiteral("plain"));
    QCOMPARE(step.ws->computedCell(5, 2).toString(), QStringLiteral("bold and plain"));
    QCOMPARE(step.ws->computedCell(2, 1).toString(), QStringLiteral("inline ư"));
    QCOMPARE(step.ws->computedCell(2, 3).toInteger(), std::int16_t(2));
    QCOMPARE(step.ws->computedCell(2, 4).toString(), QStringLiteral("ab"));
    QCOMPARE(step.ws->computedCell(2, 5).toInteger(), std::int16_t(1));
    QCOMPARE(step.ws->computedCell(2, 6).toString(), QStringLiteral("#DIV/0!"));
    QVERIFY(step.ws->cell(2, 7).isEmpty());
    QCOMPARE(step.ws->computedCell(2, 8).toSingle(), 1500.0f);
    QCOMPARE(step.ws->computedCell(3, 1).toInteger(), std::int16_t(7));
    QCOMPARE(step.ws->computedCell(3, 2).toInteger(), std::int16_t(8));
    QCOMPARE(step.ws->computedCell(3, 26).toString(), QStringLiteral("line\r\nnext"));
    QVERIFY(step.ws->cell(1, 1).isEmpty());
    QVERIFY(step.ws->cell(4, 1).isEmpty());

    // Saved here and read back, the values stay (formulas become their values).
    step.ws->setCell(9, 9, QStringLiteral("added"));
    step.save();
    Step again(file);
    QCOMPARE(again.ws->name(), QStringLiteral("Bảng 1"));
    QCOMPARE(again.ws->computedCell(5, 2).toString(), QStringLiteral("bold and plain"));
    QCOMPARE(again.ws->computedCell(2, 3).toInteger(), std::int16_t(2));
    QCOMPARE(again.ws->computedCell(3, 26).toString(), QStringLiteral("line\r\nnext"));
    QCOMPARE(again.ws->computedCell(9, 9).toString(), QStringLiteral("added"));
    again.close();
}

void TestStorage::zeroLengthAndTextFiles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("cells");     // row 1 then row 2 then row 3, "" for empty, as read
    QTest::addColumn<QString>("written");       // then written at row 3, column 1
    QTest::addColumn<QByteArray>("savedAfter"); // the file after that and a save

    QTest::newRow("UTF-8 text") << "t.led" << QByteArray("a\t12\r\n\tx y\n3.5\r\n")
                                << QStringList{"a", "12", "", "x y", "3.5", ""} << "ư"
                                << QByteArray("a\t12\r\n\tx y\n\xC6\xB0\r\n"); // row 2 keeps its LF
    QTest::newRow("Windows-1252 text") << "t.led" << QByteArray("caf\xE9\t\x80\r\n")
                                       << QStringList{"café", "€", "", "", "", ""} << "ư"
                                       << QByteArray("caf\xC3\xA9\t\xE2\x82\xAC\r\n\r\n\xC6\xB0\r\n");
    QTest::newRow("Windows-1252 kept") << "t.led" << QByteArray("caf\xE9\r\n")
                                       << QStringList{"café", "", "", "", "", ""} << "Ñoàng"
                                       << QByteArray("caf\xE9\r\n\r\n\xD1o\xE0ng\r\n");
    QTest::newRow("UTF-16 text") << "t.txt"
                                 << QByteArray("\xFF\xFE"
                                               "a\0\t\0b\0",
                                               8)
                                 << QStringList{"a", "b", "", "", "", ""} << "ư"
                                 << QByteArray("\xFF\xFE"
                                               "a\0\t\0b\0\r\0\n\0\r\0\n\0\xB0\x01\r\0\n\0",
                                               22);
    QTest::newRow("quoted fields") << "t.led" << QByteArray("\"1\"\t\"tab\there\"\r\n\"two\r\nlines\"\t\"q\"\"q\"")
                                   << QStringList{"1", "tab\there", "two\r\nlines", "q\"q", "", ""} << "ư"
                                   << QByteArray(
                                          "\"1\"\t\"tab\there\"\r\n\"two\r\nlines\"\t\"q\"\"q\"\r\n\xC6\xB0\r\n");
    QTest::newRow("empty .txt") << "t.txt" << QByteArray() << QStringList{"", "", "", "", "", ""} << "ư"
                                << QByteArray("\r\n\r\n\xC6\xB0\r\n");
    QTest::newRow("empty .TXT") << "t.TXT" << QByteArray() << QStringList{"", "", "", "", "", ""} << "ư"
                                << QByteArray("\r\n\r\n\xC6\xB0\r\n");
    QTest::newRow("empty .led") << "t.led" << QByteArray() << QStringList{"", "", "", "", "", ""} << "ư"
                                << QByteArray("PK\x03\x04");
}

void TestStorage::zeroLengthAndTextFiles() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, cells);
    QFETCH(QString, written);
    QFETCH(QByteArray, savedAfter);
    const QString file = path(name);
    QVERIFY(writeBytes(file, content));

    Step step(file);
    QCOMPARE(step.wb->sheetCount(), 1);
    for (int i = 0; i < cells.size(); ++i) {
        QCOMPARE(step.ws->computedCell(1 + i / 2, 1 + i % 2).toString(), cells[i]);
    }
    if (name == QLatin1String("t.led") && content.startsWith("a\t12")) {
        QCOMPARE(step.ws->cell(1, 2).type(), workbook::CellValue::Type::Number);
        QCOMPARE(step.ws->computedCell(3, 1).toSingle(), 3.5f);
        step.ws->setCell(3, 1, QString());
    }
    step.ws->setCell(3, 1, written);
    step.save();
    const QByteArray saved = readBytes(file);
    if (savedAfter.startsWith("PK")) {
        QVERIFY(saved.startsWith(savedAfter));
        Step again(file);
        QCOMPARE(again.ws->computedCell(3, 1).toString(), written);
    } else {
        QCOMPARE(saved, savedAfter);
    }
}

void TestStorage::failedSaveKeepsOldFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("rows"); // rows of seven cells the failing save writes
    QTest::newRow("xlsx, no room") << "keep.led"
                                   << "no room" << 400;
    QTest::newRow("text, no room part way") << "keep.txt"
                                            << "no room" << 400;
    // Small enough to wait in the file's write buffer until the last flush.
    QTest::newRow("text, no room at the last flush") << "keep.txt"
                                                     << "no room" << 20;
    // A patched workbook is written in one piece too, with no scratch files of the writer before it.
    QTest::newRow("xlsx, no room at the last flush") << "keep.led"
                                                     << "no room" << 12;
    QTest::newRow("folder gone") << "keep.led"
                                 << "folder gone" << 400;
    QTest::newRow("folder is a file") << "keep.led"
                                      << "folder is a file" << 400;
}

void TestStorage::failedSaveKeepsOldFile() {
    SKIP_WITHOUT_FILE_SIZE_LIMIT();
    QFETCH(QString, name);
    QFETCH(QString, fault);
    QFETCH(int, rows);
    QTemporaryDir scratch(path(QStringLiteral("save-XXXXXX")));
    const QString folder = scratch.filePath(QStringLiteral("folder"));
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + QLatin1Char('/') + name;
    QVERIFY(writeBytes(file, {}));
    {
        Step step(file);
        step.ws->setCell(1, 1, QStringLiteral("first save"));
        step.save();
    }
    const QByteArray before = readBytes(file);
    QVERIFY(!before.isEmpty());

    Step step(file);
    // Far more than the old file holds, so that the new one is cut off part way.
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= 7; ++c) {
            step.ws->setCell(r, c, QStringLiteral("value %1 %2 with some length").arg(r).arg(c));
        }
    }
    std::pair<int, QString> error;
    QString target = file;
    if (fault == QLatin1String("no room")) {
        const FileSizeLimit limit(static_cast<rlim_t>(before.size() + (rows > 100 ? 2000 : 100)));
        error = errorOf([&] { step.wb->save(); });
    } else if (fault == QLatin1String("folder gone")) {
        QVERIFY(QDir(folder).removeRecursively());
        error = errorOf([&] { step.wb->save(); });
    } else {
        target = file + QStringLiteral("/inside.led");
        error = errorOf([&] {
            step.wb->saveAs(target);
            step.wb->close();
        });
        QVERIFY(step.wb->isOpen());
    }
    QCOMPARE(error.first, int(RuntimeError::Component));
    QVERIFY2(error.second.contains(QDir::toNativeSeparators(target)), qPrintable(error.second));

    if (fault == QLatin1String("folder gone")) {
        QVERIFY(!QFile::exists(folder));
    } else {
        QCOMPARE(readBytes(file), before);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{name});
        Step again(file);
        QCOMPARE(again.ws->computedCell(1, 1).toString(), QStringLiteral("first save"));
        QVERIFY(again.ws->cell(2, 1).isEmpty());
    }
}

void TestStorage::damagedInputs_data() {
    QTest::addColumn<QList<zipwriter::Part>>("parts"); // empty for a file written as it is
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected"); // a piece of the error's description

    const auto sheetWith = [](const QByteArray& data) {
        return zipwriter::workbook(
            R"(<?xml version="1.0"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)" +
            data + "</sheetData></worksheet>");
    };
    const QList<zipwriter::Part> none;

    QTest::newRow("zip without a workbook")
        << QList<zipwriter::Part>{{QStringLiteral("readme.txt"), "hello"}} << QByteArray() << "no workbook";
    auto noSheet = sheetWith("");
    noSheet.removeLast(); // the worksheet part itself
    QTest::newRow("workbook without its sheet") << noSheet << QByteArray() << "sheet1.xml is missing";
    auto noSheets = sheetWith("");
    noSheets[2].data =
        R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheets/></workbook>)";
    QTest::newRow("workbook with no sheets") << noSheets << QByteArray() << "no worksheet";
    QTest::newRow("broken XML") << sheetWith("<row r=\"1\"><c r=\"A1\"><v>1</v></row>") << QByteArray()
                                << "not well-formed";
    QTest::newRow("column far out of range")
        << sheetWith("<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row>") << QByteArray() << "\"XFE1\"";
    QTest::newRow("row far out of range")
        << sheetWith("<row r=\"1\"><c r=\"A99999999999\"><v>1</v></c></row>") << QByteArray() << "\"A99999999999\"";
    QTest::newRow("row number out of range")
        << sheetWith("<row r=\"1048577\"><c><v>1</v></c></row>") << QByteArray() << "1048577";
    QTest::newRow("missing shared string")
        << sheetWith("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>5</v></c></row>") << QByteArray() << "shared text 5";
    QTest::newRow("number that is not one")
        << sheetWith("<row r=\"1\"><c r=\"A1\"><v>12abc</v></c></row>") << QByteArray() << "not a number";
    QTest::newRow("entity expansion") << zipwriter::workbook(R"(<?xml version="1.0"?>
<!DOCTYPE lolz [<!ENTITY lol "lollollollollollollollollollol"><!ENTITY lol2 "&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;">]>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>&lol2;</t></is></c></row></sheetData></worksheet>)")
                                      << QByteArray() << "document type";
    QTest::newRow("text too long") << sheetWith("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>" +
                                                QByteArray(40000, 'x') + "</t></is></c></row>")
                                   << QByteArray() << "longer than 32767";
    auto huge = sheetWith("");
    huge.last().data = QByteArray(1 << 20, ' ');
    huge.last().claimedSize = 3ll << 30;
    QTest::newRow("huge uncompressed part") << huge << QByteArray() << "more than 128 MB";
    auto lying = sheetWith("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>" + QByteArray(100000, ' '));
    lying.last().claimedSize = 200;
    QTest::newRow("part larger than its header says") << lying << QByteArray() << "truncated or corrupt";

    // Written byte for byte.
    QTest::newRow("old binary workbook") << none << QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0\0\0\0", 12)
                                         << "old binary format";
    QTest::newRow("binary file") << none << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                                 << "neither a workbook nor a text file";
    QTest::newRow("empty zip") << none << QByteArray("PK\x05\x06" + QByteArray(18, '\0')) << "zip";
    QTest::newRow("zip signature only") << none << QByteArray("PK\x03\x04garbage") << "incomplete or broken";
    QTest::newRow("text field too long") << none << QByteArray(40000, 'y') << "longer than 32767";
}

void TestStorage::damagedInputs() {
    QFETCH(QList<zipwriter::Part>, parts);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    const QString file = path(QStringLiteral("damaged.led"));
    QFile::remove(file);
    if (!parts.isEmpty()) {
        QVERIFY(zipwriter::write(file, parts));
    } else {
        QVERIFY(writeBytes(file, bytes));
    }
    const QByteArray before = readBytes(file);

    const auto [code, description] = errorOf([&] { workbook::Workbook::open(file); });
    QCOMPARE(code, int(RuntimeError::Component));
    QVERIFY2(description.contains(QDir::toNativeSeparators(file)), qPrintable(description));
    QVERIFY2(description.contains(expected), qPrintable(description));
    QCOMPARE(readBytes(file), before);
}

void TestStorage::fastReaderAgreesWithReference_data() {
    QTest::addColumn<QByteArray>("sheetData"); // the worksheet's content between its root tags
    QTest::addColumn<bool>("scanned");         // whether the fast scanner takes it rather than giving up

    const QByteArray common =
        R"(<sheetData><row r="1" spans="1:3"><c r="A1" t="s"><v>0</v></c><c r="B1"><v>-1.5E+3</v></c>
<c r="C1" t="s"><v> 1 </v></c></row><row r="3"><c r="A3" t="inlineStr"><is><t>x</t></is></c></row></sheetData>)";
    QTest::newRow("as libxlsxwriter writes") << common << true;
    QTest::newRow("prefixed")
        << QByteArray(
               R"(<x:sheetData><x:row r="2"><x:c r="B2" t="s" x14ac:dyDescent="1"><x:v>1</x:v></x:c></x:row></x:sheetData>)")
        << true;
    // Taken by the scanner, then refused by the check of the rest of the part.
    QTest::newRow("undeclared prefix") << QByteArray(
                                              R"(<sheetData><row r="1"><y:c r="A1"><v>1</v></y:c></row></sheetData>)")
                                       << true;
    QTest::newRow("references and line ends")
        << QByteArray("<sheetData><row><c t=\"inlineStr\"><is><t>a&lt;b&amp;&#13;&#x1F600;\r\nc\rd&quot;&apos;&gt;</t>"
                      "</is></c><c t='str' ><v >s_x000D_t</v></c><c r = \"E1\" t=\"b\"><v>1</v></c></row></sheetData>")
        << true;
    QTest::newRow("rich text and hints")
        << QByteArray(
               R"(<sheetData><row r="1"><c r="A1" t="inlineStr"><is><r><rPr><b/></rPr><t>bo</t></r><r><t xml:space="preserve"> ld</t></r><rPh sb="0" eb="1"><t>HINT</t></rPh></is></c></row></sheetData>)")
        << true;
    QTest::newRow("cells without references")
        << QByteArray(
               R"(<sheetData><row><c><v>1</v></c><c/><c><v>3</v></c></row><row><c t="e"><f>1/0</f><v>#DIV/0!</v></c><c t="d"><v>2024-01-02</v></c></row></sheetData>)")
        << true;
    QTest::newRow("out of order")
        << QByteArray(
               R"(<sheetData><row r="9"><c r="C9"><v>1</v></c><c r="A9"><v>2</v></c></row><row r="2"><c r="B2"><v>3</v></c><c r="B2"><v>4</v></c></row></sheetData>)")
        << true;
    QTest::newRow("formulas with and without values")
        << QByteArray(
               R"(<sheetData><row r="1"><c r="A1"><f>SUM(B1:B2)</f><v></v></c><c r="B1"><f>1+1</f></c><c r="C1" t="str"><f>""</f><v></v></c><c r="D1" t="n"><f t="shared" si="0"/><v/></c><c r="E1"><f>2*3</f><v>6</v></c></row></sheetData>)")
        << true;
    QTest::newRow("empty sheet data") << QByteArray("<sheetData/>") << true;
    QTest::newRow("comment") << QByteArray(
                                    R"(<sheetData><!-- note --><row r="1"><c r="A1"><v>1</v></c></row></sheetData>)")
                             << false;
    QTest::newRow("CDATA")
        << QByteArray(
               R"(<sheetData><row r="1"><c r="A1" t="inlineStr"><is><t><![CDATA[<raw>]]></t></is></c></row></sheetData>)")
        << false;
    QTest::newRow("reference in an attribute")
        << QByteArray(R"(<sheetData><row r="1"><c r="A&#49;"><v>1</v></c></row></sheetData>)") << false;
    QTest::newRow("cell outside a row") << QByteArray(R"(<sheetData><c r="A1"><v>1</v></c></sheetData>)") << false;
    QTest::newRow("extension in a row")
        << QByteArray(R"(<sheetData><row r="1"><extLst><c r="A1"><v>1</v></c></extLst></row></sheetData>)") << false;
    QTest::newRow("declaration inside")
        << QByteArray(R"(<sheetData><row r="1" xmlns:z="urn:z"><z:c r="A1"><v>1</v></z:c></row></sheetData>)") << false;
    QTest::newRow("two sheet data")
        << QByteArray(
               R"(<sheetData><row r="1"><c r="A1"><v>1</v></c></row></sheetData><sheetData><row r="2"><c r="A2"><v>2</v></c></row></sheetData>)")
        << true;
    QTest::newRow("nested inline string")
        << QByteArray(
               R"(<sheetData><row r="1"><c r="A1" t="inlineStr"><is><is></is><t>x</t></is></c></row></sheetData>)")
        << false;
    QTest::newRow("duplicate attribute")
        << QByteArray(R"(<sheetData><row r="1"><c r="A1" r="B1"><v>1</v></c></row></sheetData>)") << false;
    QTest::newRow("mismatched end tag") << QByteArray(
                                               R"(<sheetData><row r="1"><c r="A1"><v>1</c></v></row></sheetData>)")
                                        << false;
    QTest::newRow("bytes that are not UTF-8")
        << QByteArray("<sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>\xC3(</t></is></c></row></sheetData>")
        << false;
    QTest::newRow("control character")
        << QByteArray("<sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>a\x01</t></is></c></row></sheetData>")
        << false;
    QTest::newRow("number written with a reference")
        << QByteArray(R"(<sheetData><row r="1"><c r="A1"><v>1&#48;</v></c></row></sheetData>)") << false;
    QTest::newRow("shared text missing")
        << QByteArray(R"(<sheetData><row r="1"><c r="A1" t="s"><v>7</v></c></row></sheetData>)") << false;
    QTest::newRow("row beyond the sheet")
        << QByteArray(R"(<sheetData><row r="2000000"><c><v>1</v></c></row></sheetData>)") << false;
}

void TestStorage::fastReaderAgreesWithReference() {
    QFETCH(QByteArray, sheetData);
    QFETCH(bool, scanned);
    const QByteArray sheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:x14ac="urn:x14ac"><dimension ref="A1"/>)" +
                             sheetData + R"(<pageMargins left="0.7"/></worksheet>)";
    const QByteArray shared =
        R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><si><t>zero</t></si><si><t>one</t></si></sst>)";

    workbook::detail::SheetScan scan;
    QCOMPARE(workbook::detail::scanSheetData(sheet, {QStringLiteral("zero"), QStringLiteral("one")}, 1000, scan),
             scanned);

    // Whether the scanner took the cell data or gave up, the workbook reads the same as with the reference
    // reader alone: the same cells, or the same error.
    const QString file = path(QStringLiteral("agree.xlsx"));
    QFile::remove(file);
    QVERIFY(zipwriter::write(file, zipwriter::workbook(sheet, shared)));
    const QByteArray bytes = readBytes(file);
    workbook::detail::BookData fastBook;
    workbook::detail::BookData referenceBook;
    const auto fastError =
        errorOf([&] { fastBook = workbook::detail::readXlsx(bytes, file, workbook::detail::SheetParser::Fast); });
    const auto referenceError = errorOf(
        [&] { referenceBook = workbook::detail::readXlsx(bytes, file, workbook::detail::SheetParser::Reference); });
    QCOMPARE(fastError, referenceError);
    if (referenceError.first != 0) {
        return;
    }
    QCOMPARE(fastBook.sheets.size(), referenceBook.sheets.size());
    const auto& fastRows = fastBook.sheets[0].cells.rows();
    const auto& referenceRows = referenceBook.sheets[0].cells.rows();
    QCOMPARE(fastRows.size(), referenceRows.size());
    for (auto f = fastRows.begin(), r = referenceRows.begin(); f != fastRows.end(); ++f, ++r) {
        QCOMPARE(f->first, r->first);
        QCOMPARE(f->second.size(), r->second.size());
        for (size_t i = 0; i < f->second.size(); ++i) {
            QCOMPARE(f->second[i].column, r->second[i].column);
            QCOMPARE(f->second[i].value.type(), r->second[i].value.type());
            QCOMPARE(f->second[i].value.number(), r->second[i].value.number());
            QCOMPARE(f->second[i].value.text(), r->second[i].value.text());
            QCOMPARE(f->second[i].value.formula(), r->second[i].value.formula());
        }
    }
    if (QByteArray(QTest::currentDataTag()) == "formulas with and without values") {
        // A formula's value counts when it has one; the text formula's empty value is the empty text it gave.
        const workbook::detail::CellMap& cells = fastBook.sheets[0].cells;
        QCOMPARE(cells.size(), 4);
        QCOMPARE(*cells.find(1, 1), workbook::CellValue::uncomputedFormula(QStringLiteral("SUM(B1:B2)")));
        QCOMPARE(*cells.find(1, 2), workbook::CellValue::uncomputedFormula(QStringLiteral("1+1")));
        QVERIFY(!cells.find(1, 3));
        QCOMPARE(*cells.find(1, 4), workbook::CellValue::uncomputedFormula(QString()));
        QCOMPARE(*cells.find(1, 5), workbook::CellValue(std::int32_t(6)));
    }
    if (QByteArray(QTest::currentDataTag()) == "references and line ends") {
        QCOMPARE(fastBook.sheets[0].cells.find(1, 1)->toString(), QStringLiteral("a<b&\r😀\nc\nd\"'>"));
        QCOMPARE(fastBook.sheets[0].cells.find(1, 2)->toString(), QStringLiteral("s\rt"));
    }
}

// Calls that fail: out of range, too long, on a closed workbook and a copy of its sheet, a sheet name the
// writer refuses, and a workbook of ours cut short.
void TestStorage::callErrors() {
    const QString file = path(QStringLiteral("calls.led"));
    QVERIFY(writeBytes(file, {}));
    Step step(file);
    for (int r = 1; r <= 50; ++r) {
        step.ws->setCell(r, 1, QStringLiteral("row %1").arg(r));
    }
    workbook::Sheet sheet = *step.ws;
    workbook::Workbook* book = step.wb.get();
    book->save();

    QCOMPARE(errorOf([&] { sheet.cell(0, 1); }).first, int(RuntimeError::Component));
    QCOMPARE(errorOf([&] { sheet.setCell(1, 16385, std::int16_t(1)); }).first, int(RuntimeError::Component));
    QCOMPARE(errorOf([&] { sheet.setCell(1, 1, QString(32768, QLatin1Char('x'))); }).first,
             int(RuntimeError::Component));
    QCOMPARE(errorOf([&] { sheet.setCell(1, 1, float(std::numeric_limits<float>::infinity())); }).first,
             int(RuntimeError::Overflow));
    QCOMPARE(errorOf([&] { book->sheet(2); }).first, int(RuntimeError::Component));
    QCOMPARE(sheet.computedCell(1, 1).toString(), QStringLiteral("row 1"));

    step.close();
    // Closed: every later call is an error of the call.
    const auto closed = errorOf([&] { sheet.cell(1, 1); });
    QCOMPARE(closed.first, int(RuntimeError::Component));
    QVERIFY(closed.second.contains(QDir::toNativeSeparators(file)));
    QVERIFY(errorOf([&] { book->save(); }).first != 0);
    QVERIFY(errorOf([&] { book->close(); }).first != 0);
    QVERIFY(errorOf([&] { workbook::Sheet().cell(1, 1); }).first != 0);
    const auto missing = errorOf([&] { workbook::Workbook::open(path(QStringLiteral("none.led"))); });
    QVERIFY(missing.second.contains(QStringLiteral("none.led")));

    // A sheet name that other programs allow but libxlsxwriter refuses: Save keeps the sheet as it is.
    const QString longName = path(QStringLiteral("longname.led"));
    const QString sheetName(40, QLatin1Char('N'));
    QVERIFY(zipwriter::write(
        longName,
        zipwriter::workbook(
            R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData/></worksheet>)",
            {}, sheetName)));
    {
        Step named(longName);
        named.ws->setCell(2, 2, QStringLiteral("kept"));
        named.save();
    }
    {
        Step named(longName);
        QCOMPARE(named.ws->name(), sheetName);
        QCOMPARE(named.ws->computedCell(2, 2).toString(), QStringLiteral("kept"));
        named.close();
    }

    // Cut short, a workbook is damaged, not a text file to be read and later overwritten as text.
    const QByteArray whole = readBytes(file);
    const QString cut = path(QStringLiteral("cut.led"));
    for (const qsizetype length : {whole.size() / 2, whole.size() - 30, qsizetype(40)}) {
        QVERIFY(writeBytes(cut, whole.left(length)));
        const auto error = errorOf([&] { workbook::Workbook::open(cut); });
        QCOMPARE(error.first, int(RuntimeError::Component));
        QVERIFY2(error.second.contains(QStringLiteral("damaged")), qPrintable(error.second));
    }
}

// --- Project layout ---------------------------------------------------------------------------------------

void TestStorage::scriptPathRule_data() {
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("script");
    QTest::newRow("led") << "a.led"
                         << "a.crp";
    QTest::newRow("TXT") << "a.TXT"
                         << "a.crp";
    QTest::newRow("full path") << "/home/u/shop.led"
                               << "/home/u/shop.crp";
    QTest::newRow("no extension") << "plan"
                                  << "pcrp";
    QTest::newRow("short") << "ab"
                           << "crp";
}

void TestStorage::scriptPathRule() {
    QFETCH(QString, project);
    QFETCH(QString, script);
    QCOMPARE(projectlayout::scriptPath(project), script);
}

QTEST_MAIN(TestStorage)
#include "tst_storage.moc"
