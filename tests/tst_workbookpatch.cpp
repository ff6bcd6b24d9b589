// Saving over a workbook that was opened: only the cells written change. Workbooks are made in the test by
// openpyxl and LibreOffice and read back by openpyxl, and by LibreOffice for how cells look; hand-made parts
// show the markup cases, the calculation chain and the formulas that move; text workbooks keep their form.
#include "core/runtimeerror.h"
#include "python.h"
#include "testfiles.h"
#include "workbook/spreadsheet.h"
#include "workbook/xlsxpatcher.h"
#include "workbook/xlsxreader.h"
#include "workbook/xlsxsheetpatcher.h"
#include "workbook/xlsxzip.h"
#include "workbooksteps.h"
#include "zipwriter.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <zip.h>

namespace {

// Makes, describes and lists workbooks with openpyxl:
//   make PATH plain|excel   a workbook with what a sign maker keeps beside a project; "excel" then moves its
//                           texts into shared strings, makes D2:D4 one shared formula and adds a calculation
//                           chain, as Excel writes them
//   describe PATH           every sheet's cells (value or formula, and style), widths, panes, merged cells,
//                           comments, images, print settings, the defined names, and the style of a cell
//                           that names none (the workbook's default), as JSON
//   looks PATH REF...       the value and style of each cell of the first sheet as a reader shows it: its own,
//                           or where it is not in the file its row's (where the row is formatted), else its
//                           column's, else the default
//   raw PATH                every zip entry as stored: checksum, method, sizes, digests of its stored and
//                           inflated bytes
const char* const kWorkbookTool = R"PY(
import hashlib, io, json, re, struct, sys, zipfile

def make(path, finish):
    import openpyxl
    from openpyxl.comments import Comment
    from openpyxl.drawing.image import Image
    from openpyxl.styles import Font, PatternFill
    from openpyxl.workbook.defined_name import DefinedName
    from PIL import Image as Picture

    wb = openpyxl.Workbook()
    ws = wb.active
    ws.title = "Dự án"
    ws["A1"] = 3
    ws["A1"].comment = Comment("N, the number of cells", "sign maker")
    ws["B2"] = 12.5
    ws["B2"].font = Font(bold=True)
    ws["B2"].number_format = "0.00"
    for r, v in ((2, 1), (3, 2), (4, 3)):
        ws.cell(row=r, column=3, value=v)
        ws.cell(row=r, column=4, value="=C%d*2" % r)
    ws["C5"] = "=SUM(C2:C4)"
    ws["E3"] = "styled note"
    ws["E3"].fill = PatternFill("solid", fgColor="FFFF00")
    ws["F3"] = 8
    ws["H2"] = 1234.5
    ws["H2"].number_format = "#,##0"
    ws["A30"] = "far below"
    ws["A30"].font = Font(italic=True)
    ws.column_dimensions["B"].width = 30
    ws.column_dimensions["J"].font = Font(bold=True)
    ws.freeze_panes = "B2"
    ws.merge_cells("K1:L2")
    picture = io.BytesIO()
    Picture.new("RGB", (4, 3), (255, 0, 0)).save(picture, "PNG")
    ws.add_image(Image(picture), "N4")
    ws.print_area = "A1:H30"
    ws.page_setup.orientation = "landscape"
    notes = wb.create_sheet("Ghi chú")
    notes["A1"] = 100
    notes["A2"] = 200
    notes["A3"] = "=SUM(A1:A2)"
    notes["B1"] = 120000
    notes["B2"] = "=B1*2"
    notes["C1"] = "='Dự án'!B2*2"
    notes["C1"].font = Font(color="FF0000")
    notes["D4"] = "a note beside the project"
    notes["D4"].comment = Comment("kept", "sign maker")
    notes.column_dimensions["D"].width = 40
    wb.defined_names.append(DefinedName("Price", attr_text="'Ghi chú'!$B$1"))
    wb.save(path)
    if finish == "excel":
        finish_as_excel(path)

def finish_as_excel(path):
    zin = zipfile.ZipFile(path)
    parts = [(i.filename, zin.read(i.filename)) for i in zin.infolist()]
    zin.close()
    strings = []
    def share(m):
        strings.append(m.group(3))
        return '<c r="%s"%s t="s"><v>%d</v></c>' % (m.group(1), m.group(2), len(strings) - 1)
    out = []
    for name, data in parts:
        if name.startswith("xl/worksheets/sheet"):
            xml = data.decode("utf-8")
            xml = re.sub(r'<c r="([A-Z]+[0-9]+)"((?: s="[0-9]+")?) t="inlineStr"><is><t>(.*?)</t></is></c>', share, xml)
            if name.endswith("sheet1.xml"):
                for r, master in ((2, '<f t="shared" ref="D2:D4" si="0">C2*2</f>'), (3, '<f t="shared" si="0"/>'),
                                  (4, '<f t="shared" si="0"/>')):
                    before = '<c r="D%d"><f>C%d*2</f><v></v></c>' % (r, r)
                    assert before in xml
                    xml = xml.replace(before, '<c r="D%d">%s<v>%d</v></c>' % (r, master, 2 * (r - 1)))
            data = xml.encode("utf-8")
        elif name == "[Content_Types].xml":
            data = data.replace(b"</Types>", b'<Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/><Override PartName="/xl/calcChain.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.calcChain+xml"/></Types>')
        elif name == "xl/_rels/workbook.xml.rels":
            data = data.replace(b"</Relationships>", b'<Relationship Id="rIdS" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/><Relationship Id="rIdC" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/calcChain" Target="calcChain.xml"/></Relationships>')
        out.append((name, data))
    ns = 'xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"'
    out.append(("xl/sharedStrings.xml", ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<sst %s count="%d" uniqueCount="%d">' % (ns, len(strings), len(strings)) + "".join("<si><t>%s</t></si>" % s for s in strings) + "</sst>").encode("utf-8")))
    out.append(("xl/calcChain.xml", ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<calcChain %s><c r="C5" i="1"/><c r="D2"/><c r="D3"/><c r="D4"/><c r="A3" i="2"/><c r="B2"/><c r="C1"/></calcChain>' % ns).encode("utf-8")))
    zout = zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED)
    for name, data in out:
        zout.writestr(name, data)
    zout.close()

def colour(c):
    return c.rgb if c is not None and isinstance(c.rgb, str) else None

def style(cell):
    fill = colour(cell.fill.fgColor) if cell.fill.fill_type else None
    return [bool(cell.font.b), bool(cell.font.i), colour(cell.font.color), fill, cell.number_format]

def default_style(wb):
    from openpyxl.cell import Cell
    return style(Cell(wb.worksheets[0]))

def describe(path):
    import openpyxl
    wb = openpyxl.load_workbook(open(path, "rb"))
    book = {"sheets": wb.sheetnames, "names": {d.name: d.attr_text for d in wb.defined_names.definedName},
            "defaultStyle": default_style(wb)}
    for ws in wb.worksheets:
        book[ws.title] = {
            "cells": {cell.coordinate: [cell.value, style(cell)] for (r, c), cell in sorted(ws._cells.items())},
            "widths": {k: d.width for k, d in sorted(ws.column_dimensions.items()) if d.customWidth},
            "boldColumns": sorted(k for k, d in ws.column_dimensions.items() if d.font.b),
            "columnStyles": {k: style(d) for k, d in sorted(ws.column_dimensions.items()) if d.has_style},
            "freeze": ws.freeze_panes,
            "merged": sorted(str(m) for m in ws.merged_cells.ranges),
            "comments": {cell.coordinate: cell.comment.text for row in ws.iter_rows() for cell in row if cell.comment},
            "images": [[i.anchor._from.col, i.anchor._from.row, i.width, i.height] for i in ws._images],
            "printArea": ws.print_area,
            "orientation": ws.page_setup.orientation,
        }
    print(json.dumps(book, ensure_ascii=False, sort_keys=True, default=str))

def looks(path, refs):
    import openpyxl
    from openpyxl.utils.cell import coordinate_to_tuple
    wb = openpyxl.load_workbook(open(path, "rb"))
    ws = wb.worksheets[0]
    out = {}
    for ref in refs:
        row, column = coordinate_to_tuple(ref)
        cell = ws._cells.get((row, column))
        columns = [d for d in ws.column_dimensions.values() if d.min and d.min <= column <= d.max]
        if cell is not None:
            out[ref] = [cell.value, style(cell)]
        elif row in ws.row_dimensions and ws.row_dimensions[row].customFormat:
            out[ref] = [None, style(ws.row_dimensions[row])]
        elif columns:
            out[ref] = [None, style(columns[0])]
        else:
            out[ref] = [None, default_style(wb)]
    print(json.dumps(out, ensure_ascii=False, sort_keys=True))

def raw(path):
    entries = {}
    with open(path, "rb") as f:
        z = zipfile.ZipFile(f)
        for i in z.infolist():
            f.seek(i.header_offset)
            n, m = struct.unpack("<HH", f.read(30)[26:30])
            f.seek(i.header_offset + 30 + n + m)
            stored = f.read(i.compress_size)
            entries[i.filename] = [i.CRC, i.compress_type, i.compress_size, i.file_size,
                                   hashlib.sha256(stored).hexdigest(), hashlib.sha256(z.read(i.filename)).hexdigest()]
    print(json.dumps(entries, sort_keys=True))

if __name__ == "__main__":
    {"make": lambda: make(sys.argv[2], sys.argv[3]), "describe": lambda: describe(sys.argv[2]),
     "looks": lambda: looks(sys.argv[2], sys.argv[3:]), "raw": lambda: raw(sys.argv[2])}[sys.argv[1]]()
)PY";

QJsonObject runTool(const QStringList& args) {
    const python::Result result = python::run(QString::fromLatin1(kWorkbookTool), args);
    if (result.exitCode != 0) {
        qWarning("openpyxl failed (%s): %s", qPrintable(args.join(QLatin1Char(' '))), result.err.constData());
        return {};
    }
    return QJsonDocument::fromJson(result.out).object();
}

bool parseRef(const QString& ref, int& row, int& column) {
    column = 0;
    qsizetype i = 0;
    for (; i < ref.size() && ref[i].isLetter(); ++i) {
        column = column * 26 + (ref[i].toUpper().unicode() - u'A' + 1);
    }
    bool ok = false;
    row = ref.mid(i).toInt(&ok);
    return ok && column > 0;
}

// A value for a cell from JSON: a number, a text, {"formula": text} for a formula without a value, or null to
// empty the cell.
workbook::CellValue valueOf(const QJsonValue& v) {
    if (v.isObject()) {
        return workbook::CellValue::uncomputedFormula(v[QLatin1String("formula")].toString());
    }
    if (v.isDouble()) {
        return workbook::CellValue::fromDouble(v.toDouble());
    }
    return workbook::CellValue(v.toString());
}

// Writes [ref, value] pairs (null empties the cell) to the first sheet of a workbook and saves it.
void writeCells(const QString& file, const QJsonArray& writes) {
    Step step(file);
    for (const auto& w : writes) {
        int row = 0;
        int column = 0;
        QVERIFY(parseRef(w[0].toString(), row, column));
        if (w[1].isNull()) {
            step.ws->clearCell(row, column);
        } else {
            step.ws->setCell(row, column, valueOf(w[1]));
        }
    }
    step.save();
}

QByteArray part(const QString& file, const QString& name) {
    workbook::detail::ZipArchive zip(readBytes(file), file);
    return zip.contains(name) ? zip.read(name) : QByteArray();
}

[[maybe_unused]] QString findLibreOffice() {
    for (const char* name : {"soffice", "libreoffice"}) {
        const QString found = QStandardPaths::findExecutable(QLatin1String(name));
        if (!found.isEmpty()) {
            return found;
        }
    }
    return QString();
}

// LibreOffice Calc's own reading of a workbook: file opened and written again as .xlsx into outDir, under the
// same name. Each run has a profile folder of its own, so that runs side by side (ctest -j) neither share one
// nor hand their work to another run's office.
void convertWithLibreOffice(const QString& file, const QString& outDir) {
    const QString made = QDir(outDir).filePath(QFileInfo(file).completeBaseName() + QStringLiteral(".xlsx"));
#ifdef Q_OS_WIN
    // The Windows build under Wine has the Linux LibreOffice convert the very file, through the peer.
    const python::Result run = python::run(QStringLiteral(R"PY(
import shutil, subprocess, sys, tempfile
office = shutil.which("soffice") or shutil.which("libreoffice")
if not office:
    sys.exit("LibreOffice Calc is not installed (scripts/install-deps.sh installs it)")
with tempfile.TemporaryDirectory() as profile:
    done = subprocess.run([office, "-env:UserInstallation=file://" + profile, "--headless", "--norestore",
                           "--convert-to", "xlsx", "--outdir", sys.argv[2], sys.argv[1]],
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=180)
sys.stdout.write(done.stdout.decode(errors="replace"))
sys.exit(done.returncode)
)PY"),
                                           {file, outDir});
    QVERIFY2(run.exitCode == 0 && QFile::exists(made), (run.err + run.out).constData());
#else
    const QString office = findLibreOffice();
    QVERIFY2(!office.isEmpty(), "LibreOffice Calc is not installed (scripts/install-deps.sh installs it)");
    QTemporaryDir profile;
    QVERIFY(profile.isValid());
    QProcess convert;
    convert.setProcessChannelMode(QProcess::MergedChannels);
    convert.start(office, {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile.path()).toString(),
                           QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"),
                           QStringLiteral("xlsx"), QStringLiteral("--outdir"), outDir, file});
    QVERIFY2(convert.waitForFinished(180000), "LibreOffice did not finish");
    QVERIFY2(convert.exitStatus() == QProcess::NormalExit && convert.exitCode() == 0 && QFile::exists(made),
             convert.readAll().constData());
#endif
}

const QByteArray kMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";

QByteArray worksheet(const QByteArray& body) {
    return R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<worksheet xmlns=")" +
           kMain + R"(">)" + body + "</worksheet>";
}

const QByteArray kEightStyles =
    R"(<fonts count="2"><font/><font><b/></font></fonts><fills count="1"><fill><patternFill patternType="none"/></fill></fills><borders count="1"><border/></borders><cellStyleXfs count="1"><xf/></cellStyleXfs><cellXfs count="8"><xf/><xf fontId="1"/><xf fontId="1"/><xf fontId="1"/><xf fontId="1"/><xf fontId="1"/><xf fontId="1"/><xf fontId="1"/></cellXfs>)";

// A workbook of one sheet with the cell styles of styles (eight by default), so that the styles its cells
// name are there to read.
QList<zipwriter::Part> styledWorkbook(const QByteArray& sheetXml, const QByteArray& sharedStringsXml = {},
                                      const QByteArray& styles = kEightStyles) {
    QList<zipwriter::Part> parts = zipwriter::workbook(sheetXml, sharedStringsXml);
    for (zipwriter::Part& p : parts) {
        if (p.name == QLatin1String("[Content_Types].xml")) {
            p.data.replace(
                "</Types>",
                R"(<Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/></Types>)");
        } else if (p.name == QLatin1String("xl/_rels/workbook.xml.rels")) {
            p.data.replace(
                "</Relationships>",
                R"(<Relationship Id="rId8" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/></Relationships>)");
        }
    }
    parts.append(
        {QStringLiteral("xl/styles.xml"), R"(<styleSheet xmlns=")" + kMain + R"(">)" + styles + "</styleSheet>"});
    return parts;
}

} // namespace

class TestWorkbookPatch : public QObject {
    Q_OBJECT
private slots:
    void init() { QVERIFY(dir_.isValid()); }

    void keepsWhatIsNotWritten_data();
    void keepsWhatIsNotWritten();
    void cellsLookAsBefore();
    void sheetMarkup_data();
    void sheetMarkup();
    void escapedTextsInEverySavePath_data();
    void escapedTextsInEverySavePath();
    void sheetInAnotherEncoding_data();
    void sheetInAnotherEncoding();
    void calculationChain_data();
    void calculationChain();
    void chainWithNoEntryLeftGoes();
    void formulaShift_data();
    void formulaShift();
    void formulaShiftAgreesWithOpenpyxl();
    void textWorkbooks_data();
    void textWorkbooks();
    void saveAgainAndSaveAs();
    void refusesWhatItCannotCopy_data();
    void refusesWhatItCannotCopy();

private:
    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.filePath(name); }
};

// --- A workbook made by another program ---------------------------------------------------------------------

void TestWorkbookPatch::keepsWhatIsNotWritten_data() {
    QTest::addColumn<QString>("maker");
    QTest::newRow("openpyxl") << "plain";
    QTest::newRow("openpyxl, finished as Excel writes") << "excel";
    QTest::newRow("LibreOffice") << "libreoffice";
}

void TestWorkbookPatch::keepsWhatIsNotWritten() {
    QFETCH(QString, maker);
    QVERIFY2(!python::interpreter().isEmpty(), "no Python interpreter with openpyxl");
    QVERIFY2(python::run(QStringLiteral("import PIL")).exitCode == 0, "openpyxl needs PIL for images");
    const QString file = path(QStringLiteral("notes-%1.led").arg(maker));
    if (maker == QLatin1String("libreoffice")) {
        const QString made = path(QStringLiteral("made.xlsx"));
        runTool({QStringLiteral("make"), made, QStringLiteral("plain")});
        QVERIFY(QFile::exists(made));
        QTemporaryDir out;
        convertWithLibreOffice(made, out.path());
        if (QTest::currentTestFailed()) {
            return;
        }
        QVERIFY(QFile::copy(out.filePath(QStringLiteral("made.xlsx")), file));
    } else {
        runTool({QStringLiteral("make"), file, maker});
        QVERIFY(QFile::exists(file));
    }
    const QJsonObject before = runTool({QStringLiteral("describe"), file});
    const QJsonObject rawBefore = runTool({QStringLiteral("raw"), file});
    QVERIFY(!before.isEmpty() && !rawBefore.isEmpty());
    const QString first = before[QLatin1String("sheets")].toArray()[0].toString();

    // A styled number, a new cell at the end of a row and one between cells, new rows between rows and after
    // the last, a formula, the cell whose formula others share, a styled and an unstyled cell emptied, a
    // text over a number, and a new cell in a bold column.
    const QJsonArray writes = QJsonDocument::fromJson(R"([
        ["B2", 42.25], ["I2", "mới"], ["G2", "  giữa"], ["A20", "mid"], ["A40", 7], ["C5", 99],
        ["D2", "bỏ"], ["E3", null], ["F3", null], ["C3", "text over number"], ["J5", 5]])")
                                  .array();
    writeCells(file, writes);
    const QJsonObject after = runTool({QStringLiteral("describe"), file});
    const QJsonObject rawAfter = runTool({QStringLiteral("raw"), file});
    QVERIFY(!after.isEmpty() && !rawAfter.isEmpty());

    // Every other sheet, every name, and everything of the first sheet but its cells, as before.
    for (auto it = before.begin(); it != before.end(); ++it) {
        if (it.key() != first) {
            QCOMPARE(after[it.key()], it.value());
        }
    }
    QJsonObject sheetBefore = before[first].toObject();
    QJsonObject sheetAfter = after[first].toObject();
    QJsonObject cells = sheetBefore.take(QLatin1String("cells")).toObject();
    const QJsonObject cellsAfter = sheetAfter.take(QLatin1String("cells")).toObject();
    QCOMPARE(sheetAfter, sheetBefore);

    // The cells: those written hold their new values in the styles they had (a new one in its column's, or
    // the workbook's default), an emptied one keeps its style or goes when it had the default; the formulas
    // that shared D2's stay formulas.
    const QJsonArray plain = before[QLatin1String("defaultStyle")].toArray();
    QVERIFY(!plain.isEmpty());
    const QJsonObject columnStyles = sheetBefore[QLatin1String("columnStyles")].toObject();
    QVERIFY(columnStyles[QLatin1String("J")].toArray()[0].toBool());
    for (const auto& w : writes) {
        const QString ref = w[0].toString();
        const QJsonValue column = columnStyles[ref.left(1)];
        const QJsonArray style = cells.contains(ref)    ? cells[ref].toArray()[1].toArray()
                                 : column.isUndefined() ? plain
                                                        : column.toArray();
        if (w[1].isNull() && style == plain) {
            cells.remove(ref);
        } else {
            cells[ref] = QJsonArray{w[1], style};
        }
    }
    QCOMPARE(cellsAfter, cells);
    QCOMPARE(cellsAfter[QLatin1String("D3")].toArray()[0].toString(), QStringLiteral("=C3*2"));

    // Every part but the sheet written, the shared strings that took its new texts and the calculation chain
    // that lost its formulas is stored exactly as it was.
    const QStringList mayChange{QStringLiteral("xl/worksheets/sheet1.xml"), QStringLiteral("xl/sharedStrings.xml"),
                                QStringLiteral("xl/calcChain.xml")};
    QCOMPARE(rawAfter.keys(), rawBefore.keys());
    for (const QString& name : rawBefore.keys()) {
        if (!mayChange.contains(name)) {
            QVERIFY2(rawAfter[name] == rawBefore[name], qPrintable(name));
        }
    }
    QVERIFY(rawAfter[mayChange[0]] != rawBefore[mayChange[0]]);
    if (maker == QLatin1String("excel")) {
        QVERIFY(part(file, QStringLiteral("xl/calcChain.xml"))
                    .contains(R"(<calcChain xmlns=")" + kMain + R"("><c r="D3" i="1"/><c r="D4"/><c r="A3" i="2"/>)"));
    }

    // Opened again, the other sheet reads as before and the first holds the new values.
    Step again(file);
    QCOMPARE(again.wb->sheetCount(), before[QLatin1String("sheets")].toArray().size());
    QCOMPARE(again.ws->computedCell(2, 2).toSingle(), 42.25f);
    QCOMPARE(again.ws->computedCell(2, 9).toString(), QStringLiteral("mới"));
    QCOMPARE(again.ws->computedCell(2, 7).toString(), QStringLiteral("  giữa"));
    QVERIFY(again.ws->cell(3, 6).isEmpty());
    QCOMPARE(again.wb->sheet(2).computedCell(1, 2).toLong(), 120000);
    QCOMPARE(again.wb->sheet(2).computedCell(4, 4).toString(), QStringLiteral("a note beside the project"));
    again.close();
}

// A cell written keeps the look it had, and a new one takes the look its place had, as LibreOffice reads the
// workbook before and after: where a cell without a style of its own in a formatted row or a styled column
// would show that row's or column's style, an emptied cell of the default style stays, and s="0" stays.
void TestWorkbookPatch::cellsLookAsBefore() {
    QVERIFY2(!python::interpreter().isEmpty(), "no Python interpreter with openpyxl");
    // Styles: 0 the default, 1 bold, 2 italic, 3 a yellow fill. Column C is italic, column E yellow, row 2
    // bold; C1, A2 and C5 have the default style written out, B2 the yellow one.
    const QByteArray styles =
        R"(<fonts count="3"><font/><font><b/></font><font><i/></font></fonts><fills count="3"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill><fill><patternFill patternType="solid"><fgColor rgb="FFFFFF00"/></patternFill></fill></fills><borders count="1"><border/></borders><cellStyleXfs count="1"><xf/></cellStyleXfs><cellXfs count="4"><xf/><xf fontId="1" applyFont="1"/><xf fontId="2" applyFont="1"/><xf fillId="2" applyFill="1"/></cellXfs>)";
    const QByteArray sheet = worksheet(
        R"(<cols><col min="3" max="3" width="9" style="2"/><col min="5" max="5" width="9" style="3"/></cols><sheetData><row r="1"><c r="A1"><v>1</v></c><c r="C1" s="0"><v>2</v></c></row><row r="2" s="1" customFormat="1"><c r="A2" s="0"><v>3</v></c><c r="B2" s="3"><v>4</v></c></row><row r="3"><c r="A3"><v>5</v></c></row><row r="5"><c r="C5" s="0"><v>6</v></c></row></sheetData>)");
    const QString file = path(QStringLiteral("looks.xlsx"));
    QVERIFY(zipwriter::write(file, styledWorkbook(sheet, {}, styles)));

    // Rewritten and emptied cells of each kind, and new cells in the row, the columns, both and neither.
    const QJsonArray writes = QJsonDocument::fromJson(R"([
        ["A1", 10], ["C1", null], ["A2", null], ["B2", null], ["C5", 60], ["C2", "row and column"],
        ["D2", "row"], ["E1", "column"], ["C3", 30], ["C4", 40], ["F3", "neither"]])")
                                  .array();
    QStringList refs{QStringLiteral("looks")};
    for (const auto& w : writes) {
        refs << w[0].toString();
    }
    const auto looks = [&] {
        QTemporaryDir out;
        convertWithLibreOffice(file, out.path());
        QStringList args = refs;
        args.insert(1, out.filePath(QStringLiteral("looks.xlsx")));
        return QTest::currentTestFailed() ? QJsonObject() : runTool(args);
    };
    const QJsonObject before = looks();
    if (QTest::currentTestFailed()) {
        return;
    }
    QVERIFY(!before.isEmpty());
    writeCells(file, writes);
    const QJsonObject after = looks();
    if (QTest::currentTestFailed()) {
        return;
    }
    QVERIFY(!after.isEmpty());

    // The fixture shows each case: the row's bold, the columns' italic and yellow are there to lose or take.
    const QJsonArray plain{false, false, QJsonValue(), QJsonValue(), QStringLiteral("General")};
    QCOMPARE(before[QLatin1String("A2")].toArray()[1].toArray(), plain);
    QCOMPARE(before[QLatin1String("D2")].toArray()[1].toArray()[0], QJsonValue(true));
    QCOMPARE(before[QLatin1String("C4")].toArray()[1].toArray()[1], QJsonValue(true));
    QStringList wrong;
    for (const auto& w : writes) {
        const QString ref = w[0].toString();
        const QJsonValue value = w[1].isString() || w[1].isNull() ? w[1] : QJsonValue(w[1].toInt());
        const QJsonArray expected{value, before[ref].toArray()[1]};
        if (after[ref].toArray() != expected) {
            wrong << QStringLiteral("%1 is %2, not %3")
                         .arg(ref,
                              QString::fromUtf8(QJsonDocument(after[ref].toArray()).toJson(QJsonDocument::Compact)),
                              QString::fromUtf8(QJsonDocument(expected).toJson(QJsonDocument::Compact)));
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

// --- The markup of a sheet ----------------------------------------------------------------------------------

void TestWorkbookPatch::sheetMarkup_data() {
    QTest::addColumn<QByteArray>("sheet");   // the worksheet's content between its root tags
    QTest::addColumn<QByteArray>("strings"); // the shared strings' entries, or none
    QTest::addColumn<QByteArray>("writes");  // JSON: [ref, value], null empties the cell
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QByteArray>("expectedStrings"); // the shared strings' entries after, when they change

    QTest::newRow("in order")
        << QByteArray(
               R"(<dimension ref="A1:C3"/><sheetData><row r="1" spans="1:2"><c r="A1"><v>1</v></c><c r="B1" s="3"><v>2</v></c></row><row r="3" spans="3:3"><c r="C3"><v>3</v></c></row></sheetData>)")
        << QByteArray() << QByteArray(R"([["B1", 5], ["D1", 0.1], ["A2", -7], ["C3", null], ["A5", 1e20]])")
        << QByteArray(
               R"(<dimension ref="A1:D5"/><sheetData><row r="1" spans="1:4"><c r="A1"><v>1</v></c><c r="B1" s="3"><v>5</v></c><c r="D1"><v>0.1</v></c></row><row r="2"><c r="A2"><v>-7</v></c></row><row r="3" spans="3:3"></row><row r="5"><c r="A5"><v>1E+20</v></c></row></sheetData>)")
        << QByteArray();
    QTest::newRow("out of order: two walks")
        << QByteArray(
               R"(<sheetData><row r="3"><c r="B3"><v>3</v></c><c r="A3"><v>4</v></c></row><row r="1"><c r="A1"><v>1</v></c></row></sheetData>)")
        << QByteArray() << QByteArray(R"([["A3", 9], ["C3", 8], ["A2", 7], ["B1", 6]])")
        << QByteArray(
               R"(<sheetData><row r="2"><c r="A2"><v>7</v></c></row><row r="3"><c r="B3"><v>3</v></c><c r="A3"><v>9</v></c><c r="C3"><v>8</v></c></row><row r="1"><c r="A1"><v>1</v></c><c r="B1"><v>6</v></c></row></sheetData>)")
        << QByteArray();
    // Row 3 is formatted, column B styled: an emptied cell there stays, with its style as it was written (or
    // none), since the row's or column's style would show in its place; the default style elsewhere goes.
    QTest::newRow("styles around emptied and new cells, two walks")
        << QByteArray(
               R"(<cols><col min="2" max="2" style="2"/></cols><sheetData><row r="3" s="1" customFormat="1"><c r="A3" s="0"><v>1</v></c><c r="C3"><v>2</v></c></row><row r="1"><c r="B1" s="0"><v>3</v></c><c r="A1" s="0"><v>4</v></c><c r="C1" s="0"><v>5</v></c></row></sheetData>)")
        << QByteArray()
        << QByteArray(
               R"([["A3", null], ["C3", null], ["D3", 5], ["B1", null], ["A1", null], ["C1", 50], ["B2", 6], ["B4", 7]])")
        << QByteArray(
               R"(<cols><col min="2" max="2" style="2"/></cols><sheetData><row r="2"><c r="B2" s="2"><v>6</v></c></row><row r="3" s="1" customFormat="1"><c r="A3" s="0"/><c r="C3"/><c r="D3" s="1"><v>5</v></c></row><row r="1"><c r="B1" s="0"/><c r="C1" s="0"><v>50</v></c></row><row r="4"><c r="B4" s="2"><v>7</v></c></row></sheetData>)")
        << QByteArray();
    QTest::newRow("cells and rows without references")
        << QByteArray(R"(<sheetData><row><c><v>1</v></c><c><v>2</v></c></row><row><c><v>3</v></c></row></sheetData>)")
        << QByteArray() << QByteArray(R"([["A1", null], ["A2", 5]])")
        << QByteArray(R"(<sheetData><row><c r="B1"><v>2</v></c></row><row><c r="A2"><v>5</v></c></row></sheetData>)")
        << QByteArray();
    QTest::newRow("a row without a number keeps it")
        << QByteArray(
               R"(<sheetData><row r="1"><c r="A1"><v>1</v></c></row><row r="4"><c r="A4"><v>4</v></c></row><row><c r="A5"><v>5</v></c></row></sheetData>)")
        << QByteArray() << QByteArray(R"([["A3", 3], ["A1", null]])")
        << QByteArray(
               R"(<sheetData><row r="1"></row><row r="3"><c r="A3"><v>3</v></c></row><row r="4"><c r="A4"><v>4</v></c></row><row><c r="A5"><v>5</v></c></row></sheetData>)")
        << QByteArray();
    QTest::newRow("prefixed names")
        << QByteArray(R"(<x:sheetData xmlns:x=")" + kMain +
                      R"("><x:row r="1"><x:c r="A1"><x:v>1</x:v></x:c></x:row></x:sheetData>)")
        << QByteArray() << QByteArray(R"([["B1", "b"], ["A2", 2]])")
        << QByteArray(
               R"(<x:sheetData xmlns:x=")" + kMain +
               R"("><x:row r="1"><x:c r="A1"><x:v>1</x:v></x:c><x:c r="B1" t="inlineStr"><x:is><x:t>b</x:t></x:is></x:c></x:row><x:row r="2"><x:c r="A2"><x:v>2</x:v></x:c></x:row></x:sheetData>)")
        << QByteArray();
    QTest::newRow("empty sheet data")
        << QByteArray(R"(<sheetData/><pageMargins left="0.7"/>)") << QByteArray() << QByteArray(R"([["B2", 1]])")
        << QByteArray(R"(<sheetData><row r="2"><c r="B2"><v>1</v></c></row></sheetData><pageMargins left="0.7"/>)")
        << QByteArray();
    QTest::newRow("no sheet data")
        << QByteArray(R"(<cols><col min="1" max="1" width="9"/></cols><pageMargins left="0.7"/>)") << QByteArray()
        << QByteArray(R"([["A1", 1]])")
        << QByteArray(
               R"(<cols><col min="1" max="1" width="9"/></cols><sheetData><row r="1"><c r="A1"><v>1</v></c></row></sheetData><pageMargins left="0.7"/>)")
        << QByteArray();
    QTest::newRow("styles of rows and columns")
        << QByteArray(
               R"(<cols><col min="2" max="3" style="5"/></cols><sheetData><row r="1" s="4" customFormat="1"/><row r="2" s="6"><c r="A2"><v>1</v></c></row></sheetData>)")
        << QByteArray() << QByteArray(R"([["A1", 1], ["C1", 2], ["B2", 3], ["C4", 4], ["D4", 5]])")
        << QByteArray(
               R"(<cols><col min="2" max="3" style="5"/></cols><sheetData><row r="1" s="4" customFormat="1"><c r="A1" s="4"><v>1</v></c><c r="C1" s="4"><v>2</v></c></row><row r="2" s="6"><c r="A2"><v>1</v></c><c r="B2" s="5"><v>3</v></c></row><row r="4"><c r="C4" s="5"><v>4</v></c><c r="D4"><v>5</v></c></row></sheetData>)")
        << QByteArray();
    QTest::newRow("emptied cells")
        << QByteArray(
               R"(<sheetData><row r="1"><c r="A1" s="2"><v>1</v></c><c r="B1" s="0"><v>2</v></c><c r="C1" t="s" cm="1" vm="1"><f>X()</f><v>0</v></c></row></sheetData>)")
        << QByteArray(R"(<si><t>zero</t></si>)") << QByteArray(R"([["A1", null], ["B1", null], ["C1", 3]])")
        << QByteArray(R"(<sheetData><row r="1"><c r="A1" s="2"/><c r="C1"><v>3</v></c></row></sheetData>)")
        << QByteArray();
    QTest::newRow("array formula over a written cell")
        << QByteArray(
               R"(<sheetData><row r="1"><c r="A1"><f t="array" ref="A1:A2">B1:B2*2</f><v>2</v></c><c r="B1"><v>1</v></c></row><row r="2"><c r="A2"><v>4</v></c></row></sheetData>)")
        << QByteArray() << QByteArray(R"([["A2", 5]])")
        << QByteArray(
               R"(<sheetData><row r="1"><c r="A1"><v>2</v></c><c r="B1"><v>1</v></c></row><row r="2"><c r="A2"><v>5</v></c></row></sheetData>)")
        << QByteArray();
    QTest::newRow("shared formula whose master is written")
        << QByteArray(
               R"(<sheetData><row r="1"><c r="A1"><f t="shared" ref="A1:B2" si="7">$C$1+C1&amp;"A1"</f><v>1</v></c><c r="B1"><f t="shared" si="7"/><v>2</v></c></row><row r="2"><c r="A2"><f t="shared" si="7" ca="1"/><v>3</v></c><c r="B2"><f t="shared" si="8" ref="B2">D9</f><v>4</v></c></row></sheetData>)")
        << QByteArray() << QByteArray(R"([["A1", 0]])")
        << QByteArray(
               R"(<sheetData><row r="1"><c r="A1"><v>0</v></c><c r="B1"><f>$C$1+D1&amp;"A1"</f><v>2</v></c></row><row r="2"><c r="A2"><f ca="1">$C$1+C2&amp;"A1"</f><v>3</v></c><c r="B2"><f t="shared" si="8" ref="B2">D9</f><v>4</v></c></row></sheetData>)")
        << QByteArray();
    QTest::newRow("comments, CDATA and instructions stay")
        << QByteArray(
               R"(<sheetData><!-- kept --><row r="1"><?pi kept?><c r="A1" t="inlineStr"><is><t><![CDATA[<x>]]></t></is></c></row></sheetData>)")
        << QByteArray() << QByteArray(R"([["B1", 1], ["A1", "y"]])")
        << QByteArray(
               R"(<sheetData><!-- kept --><row r="1"><?pi kept?><c r="A1" t="inlineStr"><is><t>y</t></is></c><c r="B1"><v>1</v></c></row></sheetData>)")
        << QByteArray();
    QTest::newRow("a formula without a value")
        << QByteArray(R"(<sheetData><row r="1"><c r="A1"><f>B1&gt;1</f><v></v></c></row></sheetData>)") << QByteArray()
        << QByteArray(R"([["A2", {"formula": "A1&\"x\""}], ["B1", 2]])")
        << QByteArray(
               R"(<sheetData><row r="1"><c r="A1"><f>B1&gt;1</f><v></v></c><c r="B1"><v>2</v></c></row><row r="2"><c r="A2"><f>A1&amp;"x"</f></c></row></sheetData>)")
        << QByteArray();
    QTest::newRow("texts inline")
        << QByteArray(R"(<sheetData/>)") << QByteArray()
        << QByteArray(R"([["A1", "<a & b>"], ["A2", " lead"], ["A3", "_x0041_ and \r"]])")
        << QByteArray(
               R"(<sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>&lt;a &amp; b&gt;</t></is></c></row><row r="2"><c r="A2" t="inlineStr"><is><t xml:space="preserve"> lead</t></is></c></row><row r="3"><c r="A3" t="inlineStr"><is><t xml:space="preserve">_x005F_x0041_ and _x000D_</t></is></c></row></sheetData>)")
        << QByteArray();
    QTest::newRow("texts into the shared strings")
        << QByteArray(R"(<sheetData><row r="1"><c r="A1" t="s"><v>1</v></c></row></sheetData>)")
        << QByteArray(R"(<si><r><t>rich</t></r></si><si><t>old</t></si>)")
        << QByteArray(R"([["B1", "old"], ["C1", "rich"], ["D1", "new"], ["E1", "new"]])")
        << QByteArray(
               R"(<sheetData><row r="1"><c r="A1" t="s"><v>1</v></c><c r="B1" t="s"><v>1</v></c><c r="C1" t="s"><v>2</v></c><c r="D1" t="s"><v>3</v></c><c r="E1" t="s"><v>3</v></c></row></sheetData>)")
        << QByteArray(R"(<si><r><t>rich</t></r></si><si><t>old</t></si><si><t>rich</t></si><si><t>new</t></si>)");
}

void TestWorkbookPatch::sheetMarkup() {
    QFETCH(QByteArray, sheet);
    QFETCH(QByteArray, strings);
    QFETCH(QByteArray, writes);
    QFETCH(QByteArray, expected);
    QFETCH(QByteArray, expectedStrings);
    const auto sst = [](const QByteArray& entries) {
        return R"(<?xml version="1.0" encoding="UTF-8"?><sst xmlns=")" + kMain + R"(" count="5" uniqueCount="2">)" +
               entries + "</sst>";
    };
    const QString file = path(QStringLiteral("markup.xlsx"));
    QFile::remove(file);
    QVERIFY(zipwriter::write(file, styledWorkbook(worksheet(sheet), strings.isEmpty() ? QByteArray() : sst(strings))));
    const QByteArray typesBefore = part(file, QStringLiteral("[Content_Types].xml"));
    writeCells(file, QJsonDocument::fromJson(writes).array());
    QCOMPARE(part(file, QStringLiteral("xl/worksheets/sheet1.xml")), worksheet(expected));
    if (!expectedStrings.isEmpty()) {
        QCOMPARE(part(file, QStringLiteral("xl/sharedStrings.xml")),
                 sst(expectedStrings).replace(R"(count="5" uniqueCount="2")", R"(count="9" uniqueCount="4")"));
    } else if (!strings.isEmpty()) {
        QCOMPARE(part(file, QStringLiteral("xl/sharedStrings.xml")), sst(strings));
    }
    QCOMPARE(part(file, QStringLiteral("[Content_Types].xml")), typesBefore);
    // Another reader takes what was written.
    const python::Result read = python::run(
        QStringLiteral(
            "import openpyxl, sys\nwb = openpyxl.load_workbook(open(sys.argv[1], 'rb'))\nprint(len(wb.worksheets))"),
        {file});
    QVERIFY2(read.exitCode == 0, read.err.constData());
}

void TestWorkbookPatch::escapedTextsInEverySavePath_data() {
    // A character XML cannot hold is written _xHHHH_; an underscore is written _x005F_ exactly when, left as it
    // is, it would be read with what is written after it as such an escape.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("written");
    const QChar high(0xD800);
    const QChar low(0xDC00);
    QTest::newRow("an escape's look-alike before a lone surrogate")
        << (QStringLiteral("_x001e") + high + QStringLiteral("5")) << QByteArray("_x005F_x001e_xD800_5");
    QTest::newRow("before a control character") << QStringLiteral("_x0041\x01") << QByteArray("_x005F_x0041_x0001_");
    QTest::newRow("before a lone low surrogate")
        << (QStringLiteral("_xBEEF") + low) << QByteArray("_x005F_xBEEF_xDC00_");
    QTest::newRow("escapes written as text, side by side")
        << QStringLiteral("_x0041__x0042_") << QByteArray("_x005F_x0041__x005F_x0042_");
    QTest::newRow("a look-alike before plain text stays")
        << QStringLiteral("_x0041 and _x12") << QByteArray("_x0041 and _x12");
    QTest::newRow("a look-alike before a surrogate pair stays")
        << QStringLiteral("_x0041😀") << QByteArray("_x0041\xF0\x9F\x98\x80");
    QTest::newRow("carriage return, U+FFFF")
        << (QStringLiteral("a\rb") + QChar(0xFFFF)) << QByteArray("a_x000D_b_xFFFF_");
}

void TestWorkbookPatch::escapedTextsInEverySavePath() {
    QFETCH(QString, text);
    QFETCH(QByteArray, written);
    const QByteArray sst = R"(<?xml version="1.0" encoding="UTF-8"?><sst xmlns=")" + kMain +
                           R"(" count="1" uniqueCount="1"><si><t>old</t></si></sst>)";
    struct Path {
        const char* name;
        QList<zipwriter::Part> initial; // none: a new workbook, made by the spreadsheet writer
        const char* part;               // where the text is written
    };
    const QList<Path> paths{
        {"new workbook", {}, "xl/sharedStrings.xml"},
        {"saved over, inline", styledWorkbook(worksheet("<sheetData/>")), "xl/worksheets/sheet1.xml"},
        {"saved over, shared strings",
         styledWorkbook(worksheet(R"(<sheetData><row r="1"><c r="A1" t="s"><v>0</v></c></row></sheetData>)"), sst),
         "xl/sharedStrings.xml"},
    };
    for (const Path& p : paths) {
        const QString file = path(QStringLiteral("escaped.xlsx"));
        QFile::remove(file);
        QVERIFY(p.initial.isEmpty() ? writeBytes(file, {}) : zipwriter::write(file, p.initial));
        {
            Step step(file);
            step.ws->setCell(1, 2, text);
            step.save();
        }
        const QByteArray xml = part(file, QLatin1String(p.part));
        QVERIFY2(xml.contains('>' + written + "</"), qPrintable(QLatin1String(p.name) + QLatin1String(": ") + xml));
        for (const auto parser : {workbook::detail::SheetParser::Fast, workbook::detail::SheetParser::Reference}) {
            const workbook::detail::BookData book = workbook::detail::readXlsx(readBytes(file), file, parser);
            const workbook::CellValue* cell = book.sheets.at(0).cells.find(1, 2);
            QVERIFY2(cell, p.name);
            QCOMPARE(cell->text(), text);
        }
    }
}

void TestWorkbookPatch::sheetInAnotherEncoding_data() {
    QTest::addColumn<int>("encoding"); // a QStringConverter::Encoding
    QTest::addColumn<QString>("declared");
    QTest::newRow("UTF-16, little end first") << int(QStringConverter::Utf16LE) << "UTF-16";
    QTest::newRow("UTF-16, big end first") << int(QStringConverter::Utf16BE) << "UTF-16";
    QTest::newRow("Latin-1") << int(QStringConverter::Latin1) << "ISO-8859-1";
}

void TestWorkbookPatch::sheetInAnotherEncoding() {
    // Written back in UTF-8, its declaration saying so, with every character as it was.
    QFETCH(int, encoding);
    QFETCH(QString, declared);
    const QString body =
        QStringLiteral(R"(<sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>café</t></is></c></row></sheetData>)");
    const QString sheet =
        QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"%1\" standalone=\"yes\"?>\n<worksheet xmlns=\"%2\">%3</worksheet>")
            .arg(declared, QString::fromLatin1(kMain), body);
    const auto codec = static_cast<QStringConverter::Encoding>(encoding);
    QStringEncoder encoder(codec, codec == QStringConverter::Latin1 ? QStringEncoder::Flag::Default
                                                                    : QStringEncoder::Flag::WriteBom);
    const QString file = path(QStringLiteral("encoded.xlsx"));
    QFile::remove(file);
    QVERIFY(zipwriter::write(file, zipwriter::workbook(QByteArray(encoder(sheet)))));
    writeCells(file, QJsonDocument::fromJson(R"([["B1", 1]])").array());
    QCOMPARE(
        part(file, QStringLiteral("xl/worksheets/sheet1.xml")),
        worksheet(
            R"(<sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>café</t></is></c><c r="B1"><v>1</v></c></row></sheetData>)"));
}

void TestWorkbookPatch::chainWithNoEntryLeftGoes() {
    // The chain loses its only entry: it goes, with its content type and the workbook's relationship to it.
    QList<zipwriter::Part> parts = zipwriter::workbook(worksheet(
        R"(<sheetData><row r="1"><c r="A1"><f>B1*2</f><v>2</v></c><c r="B1"><v>1</v></c></row></sheetData>)"));
    for (zipwriter::Part& p : parts) {
        if (p.name == QLatin1String("[Content_Types].xml")) {
            p.data.replace(
                "</Types>",
                R"(<Override PartName="/xl/calcChain.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.calcChain+xml"/>
</Types>)");
        } else if (p.name == QLatin1String("xl/_rels/workbook.xml.rels")) {
            p.data.replace(
                "</Relationships>",
                R"(<Relationship Id="rId9" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/calcChain" Target="calcChain.xml"/>
</Relationships>)");
        }
    }
    parts.append(
        {QStringLiteral("xl/calcChain.xml"), R"(<calcChain xmlns=")" + kMain + R"("><c r="A1" i="1"/></calcChain>)"});
    const QString file = path(QStringLiteral("chain.xlsx"));
    QVERIFY(zipwriter::write(file, parts));
    writeCells(file, QJsonDocument::fromJson(R"([["A1", 5]])").array());
    workbook::detail::ZipArchive zip(readBytes(file), file);
    QVERIFY(!zip.contains(QStringLiteral("xl/calcChain.xml")));
    QVERIFY(!zip.read(QStringLiteral("[Content_Types].xml")).contains("calcChain"));
    QVERIFY(!zip.read(QStringLiteral("xl/_rels/workbook.xml.rels")).contains("calcChain"));
    QVERIFY(zip.read(QStringLiteral("[Content_Types].xml")).contains("/xl/worksheets/sheet1.xml"));
    Step again(file);
    QCOMPARE(again.ws->computedCell(1, 1).toLong(), 5);
    again.close();
}

// --- The calculation chain ----------------------------------------------------------------------------------

void TestWorkbookPatch::calculationChain_data() {
    QTest::addColumn<QByteArray>("chain");    // the entries
    QTest::addColumn<QByteArray>("removed");  // JSON: {sheetId: [refs]}
    QTest::addColumn<QByteArray>("expected"); // the entries after; "gone" when the chain goes

    QTest::newRow("an entry that names its sheet")
        << QByteArray(R"(<c r="A1" i="1"/><c r="A2"/><c r="A3"/><c r="B1" i="2"/>)") << QByteArray(R"({"1": ["A1"]})")
        << QByteArray(R"(<c r="A2" i="1"/><c r="A3"/><c r="B1" i="2"/>)");
    QTest::newRow("every entry of a sheet")
        << QByteArray(R"(<c r="A1" i="1"/><c r="A2"/><c r="B1" i="2"/><c r="B2"/>)")
        << QByteArray(R"({"2": ["B1", "B2"]})") << QByteArray(R"(<c r="A1" i="1"/><c r="A2"/>)");
    QTest::newRow("the same cell on another sheet stays")
        << QByteArray(R"(<c r="A1" i="1"/><c r="A1" i="2"/>)") << QByteArray(R"({"1": ["A1"]})")
        << QByteArray(R"(<c r="A1" i="2"/>)");
    QTest::newRow("a new level begun by an entry removed")
        << QByteArray(R"(<c r="A1" i="1"/><c r="A2" l="1"/><c r="A3"/>)") << QByteArray(R"({"1": ["A2"]})")
        << QByteArray(R"(<c r="A1" i="1"/><c r="A3" l="1"/>)");
    QTest::newRow("no entry left") << QByteArray(R"(<c r="A1" i="1"/>)") << QByteArray(R"({"1": ["A1"]})")
                                   << QByteArray("gone");
    QTest::newRow("an entry without a sheet")
        << QByteArray(R"(<c r="A1"/><c r="A2" i="1"/>)") << QByteArray(R"({"1": ["A2"]})") << QByteArray("gone");
}

void TestWorkbookPatch::calculationChain() {
    QFETCH(QByteArray, chain);
    QFETCH(QByteArray, removed);
    QFETCH(QByteArray, expected);
    const auto whole = [](const QByteArray& entries) {
        return R"(<?xml version="1.0"?>)"
               "\n"
               R"(<calcChain xmlns=")" +
               kMain + R"(">)" + entries + "</calcChain>";
    };
    std::map<QString, QSet<quint64>> cells;
    const QJsonObject sheets = QJsonDocument::fromJson(removed).object();
    for (auto it = sheets.begin(); it != sheets.end(); ++it) {
        for (const auto& ref : it.value().toArray()) {
            int row = 0;
            int column = 0;
            QVERIFY(parseRef(ref.toString(), row, column));
            cells[it.key()].insert(workbook::detail::cellKey(row, column));
        }
    }
    const std::optional<QByteArray> patched = workbook::detail::patchCalcChain(whole(chain), cells);
    if (expected == "gone") {
        QVERIFY(!patched);
    } else {
        QVERIFY(patched);
        QCOMPARE(*patched, whole(expected));
    }
}

// --- Formulas that move -------------------------------------------------------------------------------------

void TestWorkbookPatch::formulaShift_data() {
    QTest::addColumn<QString>("formula");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("expected");

    QTest::newRow("relative and absolute") << "A1+$B$2+C$3+$D4" << 2 << 1 << "B3+$B$2+D$3+$D6";
    QTest::newRow("ranges") << "SUM(A1:B2,$C$1:D2)" << 1 << 0 << "SUM(A2:B3,$C$1:D3)";
    QTest::newRow("whole columns and rows")
        << "SUM(A:B)+SUM(1:2)+SUM($C:$C)" << 1 << 1 << "SUM(B:C)+SUM(2:3)+SUM($C:$C)";
    QTest::newRow("other sheets") << "Sheet2!A1+'Ghi chú'!B2+'it''s'!C3" << 1 << 0
                                  << "Sheet2!A2+'Ghi chú'!B3+'it''s'!C4";
    QTest::newRow("texts, functions and names stay")
        << R"(CONCAT("A1",LOG10(A1),TRUE,my_name,1.5E+3))" << 1 << 0 << R"(CONCAT("A1",LOG10(A2),TRUE,my_name,1.5E+3))";
    QTest::newRow("structured references and errors stay")
        << "SUM(Table1[[#This Row],[A1]])+#N/A+A1" << 0 << 1 << "SUM(Table1[[#This Row],[A1]])+#N/A+B1";
    QTest::newRow("off the sheet") << "A1+SUM(A1:B2)+B2" << -1 << 0 << "#REF!+SUM(#REF!)+B1";
    QTest::newRow("past the last column") << "XFD1+A1" << 0 << 1 << "#REF!+B1";
    QTest::newRow("lower case") << "sum(a1)" << 1 << 0 << "sum(A2)";
}

void TestWorkbookPatch::formulaShift() {
    QFETCH(QString, formula);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(QString, expected);
    QCOMPARE(workbook::detail::shiftFormula(formula, rows, columns), expected);
}

void TestWorkbookPatch::formulaShiftAgreesWithOpenpyxl() {
    // openpyxl's translator, on formulas that stay on the sheet.
    QVERIFY2(!python::interpreter().isEmpty(), "no Python interpreter with openpyxl");
    const QStringList formulas{QStringLiteral("A1+$B$2+C$3+$D4"),     QStringLiteral("SUM(A1:B2,$C$1:D2)*B7"),
                               QStringLiteral("SUM(A:B)+SUM(1:2)"),   QStringLiteral("Sheet2!A1+'Ghi chú'!B2"),
                               QStringLiteral(R"(IF(A1>0,"A1",C3))"), QStringLiteral("LOG10(A1)+TRUE")};
    QJsonArray cases;
    for (const QString& f : formulas) {
        for (const auto& [r, c] : {std::pair{3, 2}, std::pair{0, 5}, std::pair{7, 0}}) {
            cases.append(QJsonArray{f, r, c, workbook::detail::shiftFormula(f, r, c)});
        }
    }
    const python::Result result = python::run(QStringLiteral(R"(
import json, sys
from openpyxl.formula.translate import Translator
from openpyxl.utils import get_column_letter
bad = []
for f, r, c, ours in json.loads(sys.argv[1]):
    theirs = Translator("=" + f, origin="E10").translate_formula(get_column_letter(5 + c) + str(10 + r))[1:]
    if theirs != ours:
        bad.append([f, r, c, ours, theirs])
print(json.dumps(bad))
)"),
                                              {QString::fromUtf8(QJsonDocument(cases).toJson(QJsonDocument::Compact))});
    QVERIFY2(result.exitCode == 0, result.err.constData());
    QCOMPARE(QString::fromUtf8(result.out.trimmed()), QStringLiteral("[]"));
}

// --- Text workbooks -----------------------------------------------------------------------------------------

void TestWorkbookPatch::textWorkbooks_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("writes"); // JSON: [row, column, value], null empties; ["clear"] empties all
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("fields not written stay as written")
        << QByteArray("007\t1.50\t\"q\"\n+5\tx\r\n") << QByteArray(R"([[1, 2, 2.5]])")
        << QByteArray("007\t2.5\t\"q\"\n+5\tx\r\n");
    QTest::newRow("after a last row without a line break")
        << QByteArray("a\tb") << QByteArray(R"([[3, 1, "c"]])") << QByteArray("a\tb\r\n\r\nc\r\n");
    QTest::newRow("new rows end like the first")
        << QByteArray("a\nb\n") << QByteArray(R"([[4, 1, 1]])") << QByteArray("a\nb\n\n1\n");
    QTest::newRow("a field past the row's last")
        << QByteArray("a\r\n") << QByteArray(R"([[1, 4, "d"]])") << QByteArray("a\t\t\td\r\n");
    QTest::newRow("the last field emptied")
        << QByteArray("a\tb\r\n") << QByteArray(R"([[1, 2, null]])") << QByteArray("a\t\r\n");
    QTest::newRow("a quoted field over two lines stays")
        << QByteArray("\"x\r\ny\"\tz\r\nw\r\n") << QByteArray(R"([[2, 1, "v"]])")
        << QByteArray("\"x\r\ny\"\tz\r\nv\r\n");
    QTest::newRow("a text like a number is quoted")
        << QByteArray("a\r\n") << QByteArray(R"([[1, 1, "007"]])") << QByteArray("\"007\"\r\n");
    QTest::newRow("emptied, then written")
        << QByteArray("a\tb\nc\n") << QByteArray(R"([["clear"], [2, 1, "n"]])") << QByteArray("\r\nn\r\n");
}

void TestWorkbookPatch::textWorkbooks() {
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, writes);
    QFETCH(QByteArray, expected);
    const QString file = path(QStringLiteral("text.led"));
    QVERIFY(writeBytes(file, content));
    {
        Step step(file);
        for (const auto& w : QJsonDocument::fromJson(writes).array()) {
            if (w[0].isString()) {
                step.ws->clear();
            } else if (w[2].isNull()) {
                step.ws->clearCell(w[0].toInt(), w[1].toInt());
            } else {
                step.ws->setCell(w[0].toInt(), w[1].toInt(), valueOf(w[2]));
            }
        }
        step.save();
    }
    QCOMPARE(readBytes(file), expected);
}

// --- Saving twice, and under another name -------------------------------------------------------------------

void TestWorkbookPatch::saveAgainAndSaveAs() {
    const QString file = path(QStringLiteral("twice.xlsx"));
    const QString copy = path(QStringLiteral("copy.xlsx"));
    QList<zipwriter::Part> parts =
        styledWorkbook(worksheet(R"(<sheetData><row r="1"><c r="A1" s="1"><v>1</v></c></row></sheetData>)"));
    parts.append({QStringLiteral("xl/media/kept.bin"), QByteArray("\x00\x01\x02 kept as it is", 18)});
    QVERIFY(zipwriter::write(file, parts));

    std::unique_ptr<workbook::Workbook> wb = workbook::Workbook::open(file);
    wb->firstSheet().setCell(1, 1, std::int32_t(2));
    wb->save();
    wb->firstSheet().setCell(2, 1, QStringLiteral("later"));
    wb->save();
    wb->firstSheet().setCell(3, 1, std::int32_t(3));
    wb->saveAs(copy);
    wb->close();

    // The file holds the first two writes, the copy all three; both keep the style and the other part.
    QCOMPARE(
        part(file, QStringLiteral("xl/worksheets/sheet1.xml")),
        worksheet(
            R"(<sheetData><row r="1"><c r="A1" s="1"><v>2</v></c></row><row r="2"><c r="A2" t="inlineStr"><is><t>later</t></is></c></row></sheetData>)"));
    QCOMPARE(
        part(copy, QStringLiteral("xl/worksheets/sheet1.xml")),
        worksheet(
            R"(<sheetData><row r="1"><c r="A1" s="1"><v>2</v></c></row><row r="2"><c r="A2" t="inlineStr"><is><t>later</t></is></c></row><row r="3"><c r="A3"><v>3</v></c></row></sheetData>)"));
    for (const QString& f : {file, copy}) {
        QCOMPARE(part(f, QStringLiteral("xl/media/kept.bin")), QByteArray("\x00\x01\x02 kept as it is", 18));
    }
}

// --- What Save cannot copy ----------------------------------------------------------------------------------

void TestWorkbookPatch::refusesWhatItCannotCopy_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("an encrypted part") << "encrypted";
    QTest::newRow("a part compressed with bzip2") << "bzip2";
}

void TestWorkbookPatch::refusesWhatItCannotCopy() {
    QFETCH(QString, kind);
    const QString file = path(QStringLiteral("odd-%1.xlsx").arg(kind));
    const QByteArray sheet = worksheet(R"(<sheetData><row r="1"><c r="A1"><v>1</v></c></row></sheetData>)");
    if (kind == QLatin1String("encrypted")) {
        QVERIFY(zipwriter::write(file, zipwriter::workbook(sheet)));
        zipFile zip = zipOpen64(QFile::encodeName(file).constData(), APPEND_STATUS_ADDINZIP);
        QVERIFY(zip);
        zip_fileinfo info{};
        QVERIFY(zipOpenNewFileInZip3_64(zip, "xl/media/secret.bin", &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                        Z_BEST_SPEED, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, "password", 0,
                                        0) == ZIP_OK);
        QVERIFY(zipWriteInFileInZip(zip, "secret", 6) == ZIP_OK);
        QVERIFY(zipCloseFileInZip(zip) == ZIP_OK);
        QVERIFY(zipClose(zip, nullptr) == ZIP_OK);
    } else {
        QVERIFY(zipwriter::write(file, zipwriter::workbook(sheet)));
        const python::Result added = python::run(QStringLiteral(R"(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "a") as z:
    z.writestr("xl/media/packed.bin", b"packed" * 100, compress_type=zipfile.ZIP_BZIP2)
)"),
                                                 {file});
        QVERIFY2(added.exitCode == 0, added.err.constData());
    }
    const QByteArray before = readBytes(file);
    Step step(file);
    QCOMPARE(step.ws->computedCell(1, 1).toLong(), 1);
    step.ws->setCell(1, 1, std::int32_t(2));
    const auto error = errorOf([&] { step.wb->save(); });
    step.close();
    QCOMPARE(error.first, int(RuntimeError::Component));
    QVERIFY2(error.second.contains(QDir::toNativeSeparators(file)) && error.second.contains(QLatin1String("xl/media/")),
             qPrintable(error.second));
    QCOMPARE(readBytes(file), before);
}

QTEST_GUILESS_MAIN(TestWorkbookPatch)
#include "tst_workbookpatch.moc"
