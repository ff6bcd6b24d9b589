// Faults and bad input end to end: a save that fails at any of its steps keeps every workbook whole and
// says so, and what a user can type or pick through the windows gives its message or no change.
#include "msgboxrecorder.h"
#include "projectchecks.h"
#include "ui/dialogs.h"
#include "ui/mainwindow.h"
#include "ui/newprojectwizard.h"
#include "uitest.h"
#include "workbook/spreadsheet.h"
#include "workbook/spreadsheetdata.h"

#include "testfiles.h"
#include "ui/cellwidget.h"
#include "ui/designsurface.h"
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <QTest>
#include <QTimer>

#include <functional>

namespace {

const QString kInfo = QStringLiteral("Info");

// A project of three cells and two entries, as tab-separated text; as .xlsx it holds the same cells.
const QByteArray kProject = "3\tABC\r\nA\t375\t300\t255\t9.75\t0\t0\r\nB\t375\t300\t12632256\t9.75\t0\t375\r\n"
                            "C\t375\t300\t255\t9.75\t0\t750\r\n";
const QByteArray kScript = "1\t0\t1\r\n0\t1\t0\r\n";

// Writes the text workbook at path, as text or converted to .xlsx by the component's own writer.
bool writeWorkbook(const QString& path, const QByteArray& text, bool xlsx) {
    if (!xlsx) {
        return writeBytes(path, text);
    }
    const QString source = path + QStringLiteral(".source.txt");
    if (!writeBytes(source, text) || !writeBytes(path, {})) {
        return false;
    }
    const auto fromBook = workbook::Workbook::open(source);
    const workbook::Sheet& from = fromBook->firstSheet();
    const auto book = workbook::Workbook::open(path);
    workbook::Sheet& to = book->firstSheet();
    for (int r = 1; r <= 4; ++r) {
        for (int c = 1; c <= 7; ++c) {
            to.setCell(r, c, from.cell(r, c));
        }
    }
    book->save();
    book->close();
    fromBook->close();
    return QFile::remove(source);
}

// The lines of a project's state that Open takes from the script workbook, and the rest.
QString entriesOf(const QString& state) {
    return state.split(QLatin1Char('\n')).filter(QRegularExpression(QStringLiteral("^entry "))).join(QLatin1Char('\n'));
}
QString designOf(const QString& state) {
    QStringList lines = state.split(QLatin1Char('\n'));
    lines.removeIf([](const QString& l) { return l.startsWith(QLatin1String("entry ")); });
    return lines.join(QLatin1Char('\n'));
}

// The state a fresh run opens from the pair at led; "" when it does not open.
QString stateOnDisk(const QString& led) {
    MsgBoxRecorder messages;
    MainWindow window;
    if (!window.openProject(led)) {
        return QString();
    }
    return projectchecks::projectState(window);
}

// Replaces a text box's contents key by key, as a user does.
void retype(QLineEdit* box, const QString& text) {
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

QString formatOf(const Cell& cell) {
    return QStringLiteral("%1/%2/%3").arg(cell.height).arg(cell.width).arg(cell.fontSize);
}

} // namespace

class TestHardening : public QObject {
    Q_OBJECT
private slots:
    void init();
    void saveFaultKeepsEachWorkbookWhole_data();
    void saveFaultKeepsEachWorkbookWhole();
    void badInputThroughTheWindows_data();
    void badInputThroughTheWindows();

private:
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestHardening::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

// --- No save loses data -------------------------------------------------------------------------------------

void TestHardening::saveFaultKeepsEachWorkbookWhole_data() {
    QTest::addColumn<bool>("xlsx");
    QTest::addColumn<QString>("file"); // the workbook whose save fails: "led" or "crp"
    QTest::addColumn<QString>("fault");
    for (const bool xlsx : {true, false}) {
        for (const char* file : {"led", "crp"}) {
            for (const char* fault : {"write fails at once", "write fails after 1 byte", "write fails half way",
                                      "write fails at the last byte", "replace fails", "folder vanishes"}) {
                QTest::addRow("%s, %s, %s", xlsx ? "xlsx" : "text", file, fault)
                    << xlsx << QString::fromLatin1(file) << QString::fromLatin1(fault);
            }
        }
    }
}

void TestHardening::saveFaultKeepsEachWorkbookWhole() {
    QFETCH(bool, xlsx);
    QFETCH(QString, file);
    QFETCH(QString, fault);
    const QString folder = dir_->filePath(QStringLiteral("project"));
    QVERIFY(QDir().mkpath(folder));
    const QString led = folder + QStringLiteral("/shop.led");
    const QString crp = folder + QStringLiteral("/shop.crp");
    QVERIFY(writeWorkbook(led, kProject, xlsx));
    QVERIFY(writeWorkbook(crp, kScript, xlsx));
    const QByteArray ledBefore = readBytes(led);
    const QByteArray crpBefore = readBytes(crp);
    const QString stateBefore = stateOnDisk(led);
    QVERIFY(!stateBefore.isEmpty());

    MsgBoxRecorder messages;
    MainWindow forms;
    QVERIFY(forms.openProject(led));
    // Changes to both workbooks, so that each new file differs from the old one.
    forms.project().setCaption(1, QStringLiteral("Z"));
    forms.project().setHeight(2, 500);
    forms.project().setEntries(forms.project().entries() + QStringList{QStringLiteral("111")});
    const QString stateNew = projectchecks::projectState(forms);
    QVERIFY(stateNew != stateBefore);

    const QString target = file == QLatin1String("led") ? led : crp;
    int replaced = 0;
    workbook::detail::SaveFaults faults;
    faults.writeLimit = [&](const QString& path, std::int64_t size) -> std::int64_t {
        if (path != target || !fault.startsWith(QLatin1String("write"))) {
            return -1;
        }
        if (fault.endsWith(QLatin1String("at once"))) {
            return 0;
        }
        if (fault.endsWith(QLatin1String("1 byte"))) {
            return 1;
        }
        return fault.endsWith(QLatin1String("half way")) ? size / 2 : size - 1;
    };
    faults.beforeReplace = [&](const QString& path) {
        if (path != target) {
            return true;
        }
        ++replaced;
        if (fault == QLatin1String("folder vanishes")) {
            return QDir(folder).removeRecursively();
        }
        return fault != QLatin1String("replace fails");
    };
    {
        const workbook::detail::ScopedSaveFaults injected(faults);
        QVERIFY(triggerAction(&forms, QStringLiteral("mnusave")));
    }
    QCOMPARE(replaced, fault.startsWith(QLatin1String("write")) ? 0 : 1);
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.last().title, kInfo);
    QVERIFY2(messages.last().text.contains(QDir::toNativeSeparators(target)), qPrintable(messages.last().text));
    // The design in the window is not touched by the failure.
    QCOMPARE(projectchecks::projectState(forms), stateNew);

    if (fault == QLatin1String("folder vanishes")) {
        // Nothing is made again where the folder was; Save saves into a project's files, not anew.
        QVERIFY(!QFileInfo::exists(folder));
        return;
    }
    {
        // Each workbook is the old one byte for byte, or the complete new one; nothing else is left beside them.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 (QStringList{QStringLiteral("shop.crp"), QStringLiteral("shop.led")}));
        QCOMPARE(readBytes(crp), crpBefore);
        if (file == QLatin1String("led")) {
            QCOMPARE(readBytes(led), ledBefore);
            QCOMPARE(stateOnDisk(led), stateBefore);
        } else {
            const QString onDisk = stateOnDisk(led);
            QCOMPARE(designOf(onDisk), designOf(stateNew));
            QCOMPARE(entriesOf(onDisk), entriesOf(stateBefore));
        }
    }

    // Once the fault is gone, the same run saves everything it holds.
    QVERIFY(triggerAction(&forms, QStringLiteral("mnusave")));
    QCOMPARE(messages.count(), 1);
    QCOMPARE(stateOnDisk(led), stateNew);
}

// --- Bad input through the user interface -------------------------------------------------------------------

void TestHardening::badInputThroughTheWindows_data() {
    QTest::addColumn<QString>("where");   // a text box of the tool box, "wizard string", "wizard path" or "open"
    QTest::addColumn<QString>("input");   // what is typed, or the file picked ("<png>", "<folder>", "<empty>")
    QTest::addColumn<QString>("message"); // a piece of the message shown; "" for none
    QTest::addColumn<QString>("format");  // the selected cell's height/width/font size afterwards

    // Selecting the cell shows its font size 9.75 in the whole-number spin bar, which gives the cell 10.
    const QString unchanged = QStringLiteral("375/300/10");
    // Each key applies what the box holds then, so the longest part that a cell takes stays.
    QTest::newRow("letters for a height") << "txtheight"
                                          << "abc"
                                          << "" << unchanged;
    QTest::newRow("negative height") << "txtheight"
                                     << "-5"
                                     << "" << unchanged;
    QTest::newRow("height beyond a Single") << "txtheight"
                                            << "-1e39"
                                            << "" << unchanged;
    QTest::newRow("huge width") << "txtwidth"
                                << "999999999999"
                                << ""
                                << "375/9999/10";
    QTest::newRow("not a number at all") << "txtwidth"
                                         << "nan"
                                         << "" << unchanged;
    QTest::newRow("negative font size") << "txtkichthuocchu"
                                        << "-12"
                                        << "" << unchanged;
    QTest::newRow("huge font size") << "txtkichthuocchu"
                                    << "1e400"
                                    << ""
                                    << "375/300/1";
    QTest::newRow("a very long number") << "txtheight" << QString(5000, QLatin1Char('9')) << ""
                                        << "9999/300/10";

    QTest::newRow("101 characters typed")
        << "wizard string" << QString(101, QLatin1Char('x')) << "101 ky tu" << unchanged;
    QTest::newRow("a folder that does not exist") << "wizard path"
                                                  << "nowhere/shop.led"
                                                  << "nowhere" << unchanged;

    QTest::newRow("a picture") << "open"
                               << "<png>"
                               << "picture.led" << unchanged;
    QTest::newRow("a folder") << "open"
                              << "<folder>"
                              << "folder.led" << unchanged;
    QTest::newRow("an empty file") << "open"
                                   << "<empty>"
                                   << "empty.led" << unchanged;
    QTest::newRow("a file in a folder that does not exist") << "open"
                                                            << "nowhere/shop.led"
                                                            << "nowhere" << unchanged;
}

void TestHardening::badInputThroughTheWindows() {
    QFETCH(QString, where);
    QFETCH(QString, input);
    QFETCH(QString, message);
    QFETCH(QString, format);
    const QString led = dir_->filePath(QStringLiteral("shop.led"));
    QVERIFY(writeWorkbook(led, kProject, true));
    QVERIFY(writeWorkbook(dir_->filePath(QStringLiteral("shop.crp")), kScript, true));

    MsgBoxRecorder messages;
    MainWindow forms;
    forms.resize(1120, 800);
    forms.show();
    QVERIFY(QTest::qWaitForWindowExposed(&forms));
    QVERIFY(forms.openProject(led));
    const Cell& cell = forms.project().cell(1);
    QTest::mouseClick(forms.designSurface()->cellWidget(1), Qt::LeftButton);
    QCOMPARE(forms.cellSelection().selectedCell(), 1);
    const QString before = projectchecks::projectState(forms);

    if (where.startsWith(QLatin1String("txt"))) {
        auto* box = forms.toolBox()->findChild<QLineEdit*>(where);
        QVERIFY(box);
        retype(box, input);
        QCOMPARE(box->text(), input);
    } else if (where.startsWith(QLatin1String("wizard"))) {
        bool shown = false;
        bool stillOpen = false;
        QTimer::singleShot(0, [&] {
            NewProjectWizard* w = forms.wizard();
            shown = w && QApplication::activeModalWidget() == w;
            if (!shown) {
                return;
            }
            retype(w->findChild<QLineEdit*>(QStringLiteral("Text1")), where.endsWith(QLatin1String("path"))
                                                                          ? dir_->filePath(input)
                                                                          : dir_->filePath(QStringLiteral("new.led")));
            retype(w->findChild<QLineEdit*>(QStringLiteral("txttext")),
                   where.endsWith(QLatin1String("string")) ? input : QStringLiteral("HELLO"));
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
            stillOpen = w->isVisible();
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton); // Exit
        });
        QVERIFY(triggerAction(&forms, QStringLiteral("mnunew")));
        QVERIFY(shown);
        QVERIFY(stillOpen);
        QVERIFY(!QFileInfo::exists(dir_->filePath(QStringLiteral("new.led"))));
    } else {
        QString picked = dir_->filePath(input);
        if (input == QLatin1String("<png>")) {
            picked = dir_->filePath(QStringLiteral("picture.led"));
            QImage image(8, 8, QImage::Format_RGB32);
            image.fill(Qt::red);
            QVERIFY(image.save(picked, "PNG"));
        } else if (input == QLatin1String("<folder>")) {
            picked = dir_->filePath(QStringLiteral("folder.led"));
            QVERIFY(QDir().mkpath(picked));
        } else if (input == QLatin1String("<empty>")) {
            picked = dir_->filePath(QStringLiteral("empty.led"));
            QVERIFY(writeBytes(picked, {}));
        }
        dialogs::queueFileName(picked);
        QVERIFY(triggerAction(&forms, QStringLiteral("mnuopen")));
        QCOMPARE(dialogs::lastRequest().kind, QStringLiteral("open"));
    }

    if (message.isEmpty()) {
        QCOMPARE(messages.count(), 0);
    } else {
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.last().title, kInfo);
        QVERIFY2(messages.last().text.contains(message), qPrintable(messages.last().text));
    }
    QCOMPARE(formatOf(cell), format);
    // Nothing else changed: the state differs from before at most in the selected cell's format.
    QStringList lines = before.split(QLatin1Char('\n'));
    const qsizetype line = lines.indexOf(QRegularExpression(QStringLiteral("^cell 1 .*")));
    QVERIFY(line >= 0);
    QStringList fields = lines[line].split(QLatin1Char(' ')); // cell 1 visible [B] height width colour size top left
    fields[4] = QString::number(cell.height, 'g', 9);
    fields[5] = QString::number(cell.width, 'g', 9);
    fields[7] = QString::number(cell.fontSize, 'g', 9);
    lines[line] = fields.join(QLatin1Char(' '));
    const QString expected = lines.join(QLatin1Char('\n'));
    QCOMPARE(projectchecks::projectState(forms), expected);

    // And the run goes on: it saves what it holds, and that opens again.
    QVERIFY(triggerAction(&forms, QStringLiteral("mnusave")));
    QCOMPARE(messages.count(), message.isEmpty() ? 0 : 1);
    QCOMPARE(stateOnDisk(led), expected);
}

QTEST_MAIN(TestHardening)
#include "tst_hardening.moc"
