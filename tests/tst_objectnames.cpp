// docs/object-names.md against the running windows: every objectName it lists is found in its window, so
// that the table stays true as the code changes.
#include "msgboxrecorder.h"
#include "ui/designsurface.h"
#include "ui/mainwindow.h"
#include "ui/splashscreen.h"
#include "ui/toolbox.h"
#include "uitest.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <map>

namespace {

// window → objectNames, from the table's rows, each {a..b} expanded.
std::map<QString, QStringList> tableRows() {
    std::map<QString, QStringList> rows;
    QFile file(QStringLiteral(BRIGHTWAVE_TESTS_DIR "/../docs/object-names.md"));
    if (!file.open(QIODevice::ReadOnly)) {
        return rows;
    }
    // A row names one object, or several as `a`, `b`.
    static const QRegularExpression row(QStringLiteral("^\\| ([^|]+) \\| (`[^`]+`(?:, `[^`]+`)*) \\|"));
    static const QRegularExpression range(QStringLiteral("^(.*)\\{(\\d+)\\.\\.(\\d+)\\}$"));
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = row.match(line);
        if (!m.hasMatch()) {
            continue;
        }
        const QString window = m.captured(1).trimmed();
        for (QString name : m.captured(2).split(QStringLiteral(", "))) {
            name = name.mid(1, name.size() - 2);
            const QRegularExpressionMatch r = range.match(name);
            if (r.hasMatch()) {
                for (int i = r.captured(2).toInt(); i <= r.captured(3).toInt(); ++i) {
                    rows[window] << r.captured(1) + QString::number(i);
                }
            } else {
                rows[window] << name;
            }
        }
    }
    return rows;
}

// The names of root and of everything below it.
QSet<QString> namesIn(const QObject* root) {
    QSet<QString> names{root->objectName()};
    for (const QObject* child : root->findChildren<QObject*>()) {
        names << child->objectName();
    }
    return names;
}

// The names in the modal window the action opens, read while it is up; it is then closed.
QSet<QString> namesInModal(MainWindow& window, const QString& action) {
    QSet<QString> names;
    QTimer::singleShot(0, [&names] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            names = namesIn(modal);
            modal->close();
        }
    });
    triggerAction(&window, action);
    QCoreApplication::processEvents();
    return names;
}

} // namespace

class TestObjectNames : public QObject {
    Q_OBJECT
private slots:
    void everyListedNameIsInItsWindow();
};

void TestObjectNames::everyListedNameIsInItsWindow() {
    const std::map<QString, QStringList> rows = tableRows();
    QVERIFY2(rows.size() >= 8, "the table was not found or has lost its windows");

    MsgBoxRecorder messages;
    ProjectOnScreen p(QStringLiteral("AB"));
    SplashScreen splash;
    std::map<QString, QSet<QString>> found{
        {QStringLiteral("main window"), namesIn(&p.window)},
        {QStringLiteral("splash"), namesIn(&splash)},
        {QStringLiteral("surface"), namesIn(p.surface())},
        {QStringLiteral("tool box"), namesIn(p.toolBox())},
        {QStringLiteral("player"), {p.player().timer().objectName()}},
        {QStringLiteral("wizard"), namesInModal(p.window, QStringLiteral("mnunew"))},
        {QStringLiteral("Option"), namesInModal(p.window, QStringLiteral("mnuoption"))},
        {QStringLiteral("Check COM"), namesInModal(p.window, QStringLiteral("mnucheckcom"))},
        {QStringLiteral("Show on Sign"), namesInModal(p.window, QStringLiteral("mnushowonsign"))},
        {QStringLiteral("Lighting Output"), namesInModal(p.window, QStringLiteral("mnulightingoutput"))},
    };
    QSet<QString> listed;
    for (const auto& [window, names] : rows) {
        QVERIFY2(found.count(window), qPrintable(QStringLiteral("no such window: ") + window));
        for (const QString& name : names) {
            QVERIFY2(found[window].contains(name), qPrintable(window + QStringLiteral(": ") + name));
            listed << name;
        }
    }
    // And the other way: every name our windows give is in the table. Qt names some of its own parts: qt_...,
    // a tab bar's scroll buttons and a main window's layout.
    const QSet<QString> qtsOwn{QStringLiteral("ScrollLeftButton"), QStringLiteral("ScrollRightButton"),
                               QStringLiteral("_layout")};
    QStringList unlisted;
    for (const auto& [window, names] : found) {
        for (const QString& name : names) {
            if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")) && !qtsOwn.contains(name) &&
                !listed.contains(name)) {
                unlisted << window + QStringLiteral(": ") + name;
            }
        }
    }
    unlisted.sort();
    QVERIFY2(unlisted.isEmpty(),
             qPrintable(QStringLiteral("not in the table: ") + unlisted.join(QStringLiteral(", "))));
}

QTEST_MAIN(TestObjectNames)
#include "tst_objectnames.moc"
