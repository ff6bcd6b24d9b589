// Saves and reopens the largest project the tool allows (101 cells of 7 properties in the project workbook,
// 1,000 script entries of 101 characters in the script workbook) cell by cell through the spreadsheet
// component, one application per storage step as Save and Open take them, and the same through openpyxl
// in the same run. Also times a script workbook of 10,000 entries of 101 characters, and the save of the
// project into a workbook that holds 50 other sheets of 1,000 cells each, against openpyxl's same save.
#include "project/project.h"
#include "project/projectlayout.h"
#include "workbook/spreadsheet.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <cstdio>
#include <map>

namespace {

namespace layout = projectlayout;

constexpr int kObjects = Project::kCells;
constexpr int kEntries = 1000;

QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

QString freshFile(const QString& name) {
    const QString path = folder().filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    return path;
}

// One storage step: the workbook opened, its first sheet; then save or not, and close.
template <typename Cells> void step(const QString& path, bool save, Cells&& cells) {
    std::unique_ptr<workbook::Workbook> wb = workbook::Workbook::open(path);
    cells(wb->firstSheet());
    if (save) {
        wb->save();
    }
    wb->close();
}

void saveScripts(const QString& crp, int entries) {
    const QString zero = QStringLiteral("0");
    const QString one = QStringLiteral("1");
    step(crp, true, [&](workbook::Sheet& ws) {
        for (int j = 0; j < entries; ++j) {
            for (int k = 0; k < kObjects; ++k) {
                ws.setCell(layout::scriptRow(j), layout::scriptColumn(k), (j + k) % 3 ? one : zero);
            }
        }
    });
}

int reopenScripts(const QString& crp) {
    int entries = 0;
    step(crp, false, [&](workbook::Sheet& ws) {
        for (int r = 1; !ws.cell(r, 1).isEmpty(); ++r) {
            QString entry;
            for (int c = 1;; ++c) {
                const QString ch = ws.computedCell(r, c).toString();
                if (ch.isEmpty()) {
                    break;
                }
                entry += ch;
            }
            benchmark::DoNotOptimize(entry);
            ++entries;
        }
    });
    return entries;
}

void saveProject(const QString& led, const QString& crp) {
    step(led, true, [](workbook::Sheet& ws) {
        ws.setCell(layout::kCountRow, layout::kCountColumn, std::int16_t(kObjects));
        for (int i = 0; i < kObjects; ++i) {
            const int row = layout::cellRow(i);
            ws.setCell(row, layout::kCaptionColumn, QString(QChar(u'A' + i % 26)));
            ws.setCell(row, layout::kHeightColumn, float(375));
            ws.setCell(row, layout::kWidthColumn, float(9.75f + static_cast<float>(i)));
            ws.setCell(row, layout::kColourColumn, std::int32_t(i % 2 ? 12632256 : 255));
            ws.setCell(row, layout::kFontSizeColumn, float(8.25f));
            ws.setCell(row, layout::kTopColumn, float(1215.5f));
            ws.setCell(row, layout::kLeftColumn, float(100.0f * static_cast<float>(i)));
        }
    });
    saveScripts(crp, kEntries);
}

void reopenProject(const QString& led, const QString& crp) {
    step(led, false, [](workbook::Sheet& ws) {
        const int n = ws.computedCell(layout::kCountRow, layout::kCountColumn).toInt16();
        for (int i = 0; i < n; ++i) {
            const int row = layout::cellRow(i);
            benchmark::DoNotOptimize(ws.computedCell(row, layout::kCaptionColumn).toString());
            benchmark::DoNotOptimize(ws.computedCell(row, layout::kHeightColumn).toFloat());
            benchmark::DoNotOptimize(ws.computedCell(row, layout::kWidthColumn).toFloat());
            benchmark::DoNotOptimize(ws.computedCell(row, layout::kColourColumn).toInt32());
            benchmark::DoNotOptimize(ws.computedCell(row, layout::kFontSizeColumn).toFloat());
            benchmark::DoNotOptimize(ws.computedCell(row, layout::kTopColumn).toFloat());
            benchmark::DoNotOptimize(ws.computedCell(row, layout::kLeftColumn).toFloat());
        }
    });
    if (reopenScripts(crp) != kEntries) {
        std::fprintf(stderr, "the script workbook did not read back\n");
        std::exit(1);
    }
}

void BM_LargestProjectSaveAndReopen(benchmark::State& state) {
    const QString led = freshFile(QStringLiteral("largest.led"));
    const QString crp = freshFile(layout::scriptPath(QStringLiteral("largest.led")));
    saveProject(led, crp); // the files then hold the project, as they do at every later save
    for (auto _ : state) {
        saveProject(led, crp);
        reopenProject(led, crp);
    }
}
BENCHMARK(BM_LargestProjectSaveAndReopen)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_TenThousandEntriesSave(benchmark::State& state) {
    const QString crp = freshFile(QStringLiteral("tenthousand.crp"));
    for (auto _ : state) {
        saveScripts(crp, 10000);
    }
}
BENCHMARK(BM_TenThousandEntriesSave)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_TenThousandEntriesReopen(benchmark::State& state) {
    const QString crp = freshFile(QStringLiteral("tenthousand.crp"));
    saveScripts(crp, 10000);
    for (auto _ : state) {
        if (reopenScripts(crp) != 10000) {
            state.SkipWithError("the script workbook did not read back");
        }
    }
}
BENCHMARK(BM_TenThousandEntriesReopen)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A project workbook whose first sheet is empty and which holds 50 other sheets of 1,000 cells each: numbers,
// texts and formulas over them, as notes and prices beside a project.
bool writeFiftySheets(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    lxw_workbook* workbook = workbook_new(name.constData());
    if (!workbook) {
        return false;
    }
    workbook_add_worksheet(workbook, "Project");
    for (int s = 1; s <= 50; ++s) {
        lxw_worksheet* sheet =
            workbook_add_worksheet(workbook, QByteArray("Notes " + QByteArray::number(s)).constData());
        for (lxw_row_t r = 0; r < 100; ++r) {
            for (lxw_col_t c = 0; c < 10; ++c) {
                if (c == 9) {
                    worksheet_write_formula(sheet, r, c,
                                            QByteArray("=A" + QByteArray::number(r + 1) + "*2").constData(), nullptr);
                } else if (c % 2) {
                    worksheet_write_string(sheet, r, c,
                                           QByteArray("note " + QByteArray::number(r * 10 + c)).constData(), nullptr);
                } else {
                    worksheet_write_number(sheet, r, c, r * 10.0 + c + 0.25, nullptr);
                }
            }
        }
    }
    return workbook_close(workbook) == LXW_NO_ERROR;
}

QString fiftySheetsPath() {
    return folder().filePath(QStringLiteral("fifty.led"));
}

void BM_SaveBesideFiftySheets(benchmark::State& state) {
    const QString led = fiftySheetsPath();
    if (!writeFiftySheets(led)) {
        state.SkipWithError("the workbook of 50 sheets could not be written");
        return;
    }
    for (auto _ : state) {
        step(led, true, [](workbook::Sheet& ws) {
            ws.setCell(layout::kCountRow, layout::kCountColumn, std::int16_t(kObjects));
            for (int i = 0; i < kObjects; ++i) {
                const int row = layout::cellRow(i);
                ws.setCell(row, layout::kCaptionColumn, QString(QChar(u'A' + i % 26)));
                ws.setCell(row, layout::kHeightColumn, 375.0f);
                ws.setCell(row, layout::kWidthColumn, 9.75f + static_cast<float>(i));
                ws.setCell(row, layout::kColourColumn, std::int32_t(i % 2 ? 12632256 : 255));
                ws.setCell(row, layout::kFontSizeColumn, 8.25f);
                ws.setCell(row, layout::kTopColumn, 1215.5f);
                ws.setCell(row, layout::kLeftColumn, 100.0f * static_cast<float>(i));
            }
        });
    }
    // Saved over and over, the other sheets are still there.
    if (workbook::Workbook::open(led)->sheetCount() != 51) {
        state.SkipWithError("the other sheets did not survive the save");
    }
}
BENCHMARK(BM_SaveBesideFiftySheets)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Keeps each benchmark's mean wall time per iteration for the summary lines.
class Recorder : public benchmark::ConsoleReporter {
public:
    Recorder() : ConsoleReporter(OO_Tabular) {} // no colours, so the summary lines below print clean
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (!run.error_occurred && run.iterations > 0) {
                seconds[run.run_name.function_name] = run.real_accumulated_time / static_cast<double>(run.iterations);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> seconds;
};

struct PeerSeconds {
    double project = -1; // one save and reopen of the largest project
    double fifty = -1;   // one save of the project into the workbook of 50 other sheets
};

// openpyxl's seconds, negative where it cannot run.
PeerSeconds openpyxlSeconds() {
    const QString interpreter = QStringLiteral(BRIGHTWAVE_PYTHON);
    if (interpreter.isEmpty()) {
        std::fprintf(stderr, "no Python interpreter with openpyxl was found when the build was configured\n");
        return {};
    }
    QProcess peer;
    peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments{QStringLiteral(BRIGHTWAVE_BENCH_DIR "/bench_storage_openpyxl.py"), folder().path(),
                          QStringLiteral("3")};
    if (QFile::exists(fiftySheetsPath())) {
        arguments << fiftySheetsPath();
    }
    peer.start(interpreter, arguments);
    if (!peer.waitForFinished(30 * 60 * 1000) || peer.exitStatus() != QProcess::NormalExit || peer.exitCode() != 0) {
        std::fprintf(stderr, "openpyxl did not finish: %s\n", qPrintable(peer.errorString()));
        return {};
    }
    const QJsonObject result = QJsonDocument::fromJson(peer.readAllStandardOutput()).object();
    return {result.value(QLatin1String("seconds_per_round")).toDouble(-1),
            result.value(QLatin1String("fifty_sheets_seconds_per_save")).toDouble(-1)};
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!folder().isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();

    const double ours = recorder.seconds["BM_LargestProjectSaveAndReopen"];
    const double save10k = recorder.seconds["BM_TenThousandEntriesSave"];
    const double reopen10k = recorder.seconds["BM_TenThousandEntriesReopen"];
    const double fifty = recorder.seconds["BM_SaveBesideFiftySheets"];
    const PeerSeconds peerSeconds = openpyxlSeconds();
    const double peer = peerSeconds.project;
    if (ours <= 0 || save10k <= 0 || reopen10k <= 0 || fifty <= 0 || peer <= 0 || peerSeconds.fifty <= 0) {
        std::fprintf(stderr, "a measurement is missing\n");
        return 1;
    }
    std::printf("largest project (101 x 7 cells, 1,000 x 101 script cells), save and reopen: %.1f ms here, "
                "%.1f ms with openpyxl\n",
                ours * 1e3, peer * 1e3);
    std::printf(
        "10,000 entries x 101 characters: save %.0f ms, reopen %.0f ms, together %.0f ms (goal under 1000 ms)\n",
        save10k * 1e3, reopen10k * 1e3, (save10k + reopen10k) * 1e3);
    std::printf("project saved into a workbook with 50 other sheets of 1,000 cells: %.1f ms here, %.1f ms with "
                "openpyxl, ratio vs openpyxl: %.1f\n",
                fifty * 1e3, peerSeconds.fifty * 1e3, peerSeconds.fifty / fifty);
    std::printf("storage ratio vs openpyxl: %.1f\n", peer / ours);
    return 0;
}
