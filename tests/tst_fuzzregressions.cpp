// Inputs with which the fuzz targets (fuzz/) once found a fault, replayed through the same checks, so that a
// fault fixed stays fixed in the ordinary suite and under the sanitizers.
#include "projectchecks.h"
#include "readerchecks.h"
#include "ui/mainwindow.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

class TestFuzzRegressions : public QObject {
    Q_OBJECT
private slots:
    void replay_data();
    void replay();
};

namespace {

using Check = std::function<QString(const QByteArray&)>;

// Open on a clean run of the tool, in a folder of its own.
QString checkOpen(const QByteArray& input) {
    MainWindow window;
    QTemporaryDir folder;
    return folder.isValid() ? projectchecks::checkOpen(window, folder.path(), input)
                            : QStringLiteral("no temporary folder");
}

// Each target's folder of inputs under tests/fixtures/fuzz, and the check it runs on every input.
const std::map<QString, Check>& checks() {
    static const std::map<QString, Check> all{
        {QStringLiteral("fuzz_xlsx"), readerchecks::checkXlsx},
        {QStringLiteral("fuzz_xlsx_parts"), readerchecks::checkXlsxParts},
        {QStringLiteral("fuzz_text"), readerchecks::checkText},
        {QStringLiteral("fuzz_project"), checkOpen},
    };
    return all;
}

} // namespace

Q_DECLARE_METATYPE(Check)

void TestFuzzRegressions::replay_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<Check>("check");
    const QDir root(QStringLiteral(BRIGHTWAVE_FIXTURES "/fuzz"));
    const QStringList folders = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    int inputs = 0;
    for (const QString& folder : folders) {
        const auto check = checks().find(folder);
        QVERIFY2(check != checks().end(), qPrintable(QStringLiteral("no check for the folder ") + folder));
        const QDir dir(root.filePath(folder));
        for (const QString& name : dir.entryList(QDir::Files)) {
            QTest::newRow(qPrintable(folder + QLatin1Char('/') + name)) << dir.filePath(name) << check->second;
            ++inputs;
        }
    }
    QVERIFY2(inputs > 0, "no regression inputs found");
}

void TestFuzzRegressions::replay() {
    QFETCH(QString, file);
    QFETCH(Check, check);
    QFile in(file);
    QVERIFY(in.open(QIODevice::ReadOnly));
    const QString failure = check(in.readAll());
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

QTEST_MAIN(TestFuzzRegressions)
#include "tst_fuzzregressions.moc"
