// Writes small valid workbooks with the product's own writer, as seeds for the fuzz targets:
// make_seeds <folder> makes <folder>/xlsx/*.xlsx and <folder>/text/*.txt.
#include "core/runtimeerror.h"
#include "workbook/spreadsheet.h"

#include <QDir>
#include <QFile>
#include <cstdio>
#include <functional>

namespace {

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// One storage step on the file at path, which starts with the given bytes: fill, save, close.
void write(const QString& path, const QByteArray& start, const std::function<void(workbook::Sheet&)>& fill) {
    if (!writeFile(path, start)) {
        throw RuntimeError(QStringLiteral("cannot write ") + path);
    }
    auto wb = workbook::Workbook::open(path);
    fill(wb->firstSheet());
    wb->save();
    wb->close();
}

void project(workbook::Sheet& ws) {
    const QString text = QStringLiteral("LED Á1");
    ws.setCell(1, 1, std::int16_t(text.size()));
    ws.setCell(1, 2, text);
    for (int i = 0; i < text.size(); ++i) {
        ws.setCell(i + 2, 1, text.mid(i, 1));
        ws.setCell(i + 2, 2, float(375));
        ws.setCell(i + 2, 3, float(300.5f));
        ws.setCell(i + 2, 4, std::int32_t(i % 2 ? 12632256 : 255));
        ws.setCell(i + 2, 5, float(9.75f));
        ws.setCell(i + 2, 6, float(float(i / 10) * 400));
        ws.setCell(i + 2, 7, float(float(i % 10) * 315));
    }
}

void script(workbook::Sheet& ws) {
    const char* const rows[] = {"101010", "010101", "111111", "000000"};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 6; ++c) {
            ws.setCell(r + 1, c + 1, QString(QLatin1Char(rows[r][c])));
        }
    }
}

void values(workbook::Sheet& ws) {
    ws.setCell(1, 1, std::int16_t(-32768));
    ws.setCell(1, 2, std::int32_t(2147483647));
    ws.setCell(1, 3, float(3.4028235e38f));
    ws.setCell(2, 1, float(1e-7f));
    ws.setCell(2, 2, QStringLiteral("007"));
    ws.setCell(2, 3, QStringLiteral("1e5"));
    ws.setCell(3, 1, QStringLiteral("tab\there \"q\" line\r\nbreak"));
    ws.setCell(3, 2, QStringLiteral("_x0041_ and control \x01 chars <&>"));
    ws.setCell(3, 3, QStringLiteral("Tiếng Việt 日本語 😀"));
    ws.setCell(40, 30, QStringLiteral("far"));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seeds <folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("xlsx")) || !out.mkpath(QStringLiteral("text"))) {
        std::fprintf(stderr, "cannot make the seed folders\n");
        return 1;
    }
    try {
        write(out.filePath(QStringLiteral("xlsx/project.led")), {}, project);
        write(out.filePath(QStringLiteral("xlsx/script.crp")), {}, script);
        write(out.filePath(QStringLiteral("xlsx/values.xlsx")), {}, values);
        write(out.filePath(QStringLiteral("text/project.txt")), {}, project);
        write(out.filePath(QStringLiteral("text/script.txt")), {}, script);
        write(out.filePath(QStringLiteral("text/values.txt")), {}, values);
        // Text in the other encodings the reader knows, saved back by the writer in the same encoding.
        write(out.filePath(QStringLiteral("text/cp1252.txt")), QByteArray("caf\xE9\t1,5\r\n\x80\t\"a\"\"b\"\r\n"),
              [](workbook::Sheet& ws) { ws.setCell(3, 2, float(2.5f)); });
        write(out.filePath(QStringLiteral("text/utf16le.txt")), QByteArray("\xFF\xFEx\0\t\0002\0", 8),
              [](workbook::Sheet& ws) { ws.setCell(2, 1, QStringLiteral("ư")); });
        write(out.filePath(QStringLiteral("text/utf8bom.txt")), QByteArray("\xEF\xBB\xBFy\t-3\n"),
              [](workbook::Sheet& ws) { ws.setCell(2, 3, QStringLiteral("\"quoted\ttab\"")); });
    } catch (const RuntimeError& e) {
        std::fprintf(stderr, "%s\n", e.description().toUtf8().constData());
        return 1;
    }
    return 0;
}
