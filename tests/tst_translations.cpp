// The three languages: the translation files complete and in step with the texts, each language reaching the
// windows, Qt's own buttons and dialogs, the messages and the command line, and no text cut off in any of them.
// CTest runs this at scale 1 and again at scale 2 (QT_SCALE_FACTOR).

#include "core/language.h"
#include "msgboxrecorder.h"
#include "project/project.h"
#include "project/projectfile.h"
#include "project/recoverystore.h"
#include "ui/checkcomdialog.h"
#include "ui/fonts.h"
#include "ui/lightingdialog.h"
#include "ui/mainwindow.h"
#include "ui/msgbox.h"
#include "ui/newprojectwizard.h"
#include "ui/serialsettingsdialog.h"
#include "ui/showonsigndialog.h"
#include "ui/splashscreen.h"
#include "uitest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include <functional>

namespace {

struct Message {
    QString context;
    QString source;
    QString translation;
    QString type;
};

QList<Message> readTs(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("cannot read %s", qPrintable(path));
        return {};
    }
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            message = Message{context, {}, {}, {}};
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = xml.readElementText();
            messages << message;
        }
    }
    if (xml.hasError()) {
        qWarning("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
        return {};
    }
    return messages;
}

QStringList placeholders(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("%\\d"));
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        found << it.next().captured();
    }
    found.sort();
    return found;
}

// A single '&' marks the mnemonic; "&&" is an ampersand.
int mnemonics(QString text) {
    text.replace(QLatin1String("&&"), QString());
    return static_cast<int>(text.count(QLatin1Char('&')));
}

QString translationsDir() {
    return QStringLiteral(BRIGHTWAVE_TESTS_DIR "/../translations");
}

// The text of a widget as it is drawn: without the mnemonic marks.
QString shownText(QString text) {
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// Every caption of the window and its children that does not fit the room it is drawn in, as "name: text".
QStringList cutOff(QWidget* window) {
    QStringList faults;
    const auto check = [&faults](const QWidget* w, const QString& text, int needed, int room) {
        if (!text.isEmpty() && needed > room) {
            faults << QStringLiteral("%1 (%2): \"%3\" needs %4 px, has %5")
                          .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()), text)
                          .arg(needed)
                          .arg(room);
        }
    };
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        if (!w->isVisibleTo(window)) {
            continue;
        }
        const QFontMetrics metrics = w->fontMetrics();
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->wordWrap() || label->text().contains(QLatin1Char('<'))) {
                continue;
            }
            const QString text = shownText(label->text());
            const QRect room =
                label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
            for (const QString& line : text.split(QLatin1Char('\n'))) {
                check(w, line, metrics.horizontalAdvance(line), room.width());
            }
            if (!text.isEmpty()) {
                check(w, text, metrics.height() * static_cast<int>(text.count(QLatin1Char('\n')) + 1) - 2,
                      room.height());
            }
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            option.icon = button->icon();
            option.iconSize = button->iconSize();
            const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
            const QString text = shownText(button->text());
            check(w, text, metrics.horizontalAdvance(text) + icon, room.width());
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            auto* box = qobject_cast<QAbstractButton*>(w);
            QStyleOptionButton option;
            option.initFrom(box);
            option.text = box->text();
            const QRect room = box->style()->subElementRect(
                qobject_cast<QCheckBox*>(w) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option,
                box);
            const QString text = shownText(box->text());
            check(w, text, metrics.horizontalAdvance(text), room.width());
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            const QString text = shownText(group->title());
            check(w, text, metrics.horizontalAdvance(text) + 8, group->width());
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            // A tab bar that needs more room than it has scrolls or elides its tabs.
            check(w, shownText(tabs->tabText(0)), tabs->sizeHint().width(), tabs->width());
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < combo->count(); ++i) {
                const QString text = combo->itemText(i);
                // The arrow and the frame take about a line's height beside the text.
                check(w, text, metrics.horizontalAdvance(text) + metrics.height() + 8, combo->width());
            }
        } else if (auto* bar = qobject_cast<QMenuBar*>(w)) {
            // A menu bar too narrow for its menus hides the last ones behind an extension button.
            QString titles;
            for (QAction* menu : bar->actions()) {
                titles += shownText(menu->text()) + QLatin1Char(' ');
            }
            check(w, titles.trimmed(), bar->sizeHint().width(), bar->width());
        }
    }
    return faults;
}

// A message box shown while the call runs: its button texts, and the box closed with Escape or the first button.
QStringList buttonsOfNextMessageBox(const std::function<void()>& call) {
    QStringList texts;
    QTimer::singleShot(0, [&texts] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            return;
        }
        for (QAbstractButton* button : box->buttons()) {
            texts << button->text();
        }
        box->buttons().constFirst()->click();
    });
    call();
    texts.sort();
    return texts;
}

struct Expected {
    QString code;
    QString fileMenu;
    QString checkCom;
    QStringList yesNo;
    QStringList saveDiscardCancel;
    QString openFailure;
    QString fileDialogOpen;
    QString colourDialogTitle;
};

const QList<Expected>& expectations() {
    static const QList<Expected> rows = {
        {QStringLiteral("original"),
         QStringLiteral("&File"),
         QStringLiteral("Check COM"),
         {QStringLiteral("&No"), QStringLiteral("&Yes")},
         {QStringLiteral("&Don't Save"), QStringLiteral("&Save"), QStringLiteral("Cancel")},
         QStringLiteral("khong phai la file du an hop le"),
         QStringLiteral("&Open"),
         QStringLiteral("Select Color")},
        {QStringLiteral("vi"),
         QStringLiteral("&Tệp"),
         QStringLiteral("Kiểm tra COM"),
         {QStringLiteral("&Có"), QStringLiteral("&Không")},
         {QStringLiteral("&Không lưu"), QStringLiteral("&Lưu"), QStringLiteral("Hủy")},
         QStringLiteral("không phải là file dự án hợp lệ"),
         QStringLiteral("&Mở"),
         QStringLiteral("Chọn màu")},
        {QStringLiteral("en"),
         QStringLiteral("&File"),
         QStringLiteral("Check COM"),
         {QStringLiteral("&No"), QStringLiteral("&Yes")},
         {QStringLiteral("&Don't Save"), QStringLiteral("&Save"), QStringLiteral("Cancel")},
         QStringLiteral("is not a valid project file"),
         QStringLiteral("&Open"),
         QStringLiteral("Select Color")},
    };
    return rows;
}

void addLanguageRows() {
    QTest::addColumn<int>("row");
    for (int i = 0; i < expectations().size(); ++i) {
        QTest::newRow(qPrintable(expectations()[i].code)) << i;
    }
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void everyTextHasAFinishedTranslation_data();
    void everyTextHasAFinishedTranslation();
    void languageReachesWindowsMessagesAndQtDialogs_data();
    void languageReachesWindowsMessagesAndQtDialogs();
    void helpMenuKeepsTheChoiceForTheNextStart();
    void commandLineSpeaksTheChosenLanguage();
    void nothingIsCutOff_data();
    void nothingIsCutOff();

private:
    QTemporaryDir settingsDir_;
};

void TestTranslations::initTestCase() {
    QVERIFY(settingsDir_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
    QApplication::setFont(interfaceFont());
}

void TestTranslations::cleanup() {
    language::install(QStringLiteral("original"));
}

void TestTranslations::everyTextHasAFinishedTranslation_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("ours");
    QTest::newRow("vi") << QStringLiteral("brightwave_vi.ts") << true;
    QTest::newRow("en") << QStringLiteral("brightwave_en.ts") << true;
    QTest::newRow("qt vi") << QStringLiteral("qt_vi.ts") << false;
}

void TestTranslations::everyTextHasAFinishedTranslation() {
    QFETCH(QString, file);
    QFETCH(bool, ours);
    const QList<Message> messages = readTs(translationsDir() + QLatin1Char('/') + file);
    QVERIFY(messages.size() > 100);
    QStringList faults;
    for (const Message& m : messages) {
        const QString where = m.context + QStringLiteral(" \"") + m.source + QLatin1Char('"');
        if (!m.type.isEmpty()) {
            faults << where + QStringLiteral(" is ") + m.type;
        } else if (m.translation.trimmed().isEmpty()) {
            faults << where + QStringLiteral(" has no translation");
        } else if (placeholders(m.source) != placeholders(m.translation)) {
            faults << where + QStringLiteral(" has other %-arguments in its translation");
        } else if (ours && (mnemonics(m.source) > 0) != (mnemonics(m.translation) == 1)) {
            faults << where + QStringLiteral(" loses or doubles its mnemonic");
        } else if (m.source.startsWith(QLatin1Char('\n')) != m.translation.startsWith(QLatin1Char('\n')) ||
                   m.source.startsWith(QLatin1Char(' ')) != m.translation.startsWith(QLatin1Char(' '))) {
            faults << where + QStringLiteral(" starts otherwise in its translation");
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestTranslations::languageReachesWindowsMessagesAndQtDialogs_data() {
    addLanguageRows();
}

void TestTranslations::languageReachesWindowsMessagesAndQtDialogs() {
    QFETCH(int, row);
    const Expected& want = expectations()[row];
    language::install(want.code);
    QCOMPARE(language::current(), want.code);

    MainWindow window;
    QCOMPARE(window.findChild<QMenu*>(QStringLiteral("mnufile"))->title(), want.fileMenu);
    QCOMPARE(findAction(&window, QStringLiteral("mnucheckcom"))->text(), want.checkCom);
    QAction* chosen = findAction(&window, QStringLiteral("mnulanguage_") + want.code);
    QVERIFY(chosen && chosen->isChecked());

    // Qt's standard buttons and the tool's own, through the real message box.
    QCOMPARE(buttonsOfNextMessageBox([] { msgbox::show(QStringLiteral("?"), QMessageBox::Yes | QMessageBox::No); }),
             want.yesNo);
    QStringList saveButtons = want.saveDiscardCancel;
    saveButtons.sort();
    QCOMPARE(buttonsOfNextMessageBox([] {
                 msgbox::show(QStringLiteral("?"), QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
             }),
             saveButtons);

    // A refused file: the tool's sentence and the workbook layer's reason in the one language.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("refused.led"));
    QFile junk(path);
    QVERIFY(junk.open(QIODevice::WriteOnly));
    static const char kJunk[] = "PK\x03\x04 not a workbook";
    junk.write(kJunk, sizeof kJunk - 1);
    junk.close();
    const Result<ProjectContents> read = ProjectFile::read(path);
    QVERIFY(!read.ok());
    QVERIFY2(read.error().contains(want.openFailure), qPrintable(read.error()));
    // Nothing of another language is left in it: no diacritics-free Vietnamese, and English only in English.
    if (want.code == QLatin1String("vi")) {
        QVERIFY2(!read.error().contains(QLatin1String("khong")) && !read.error().contains(QLatin1String("damaged")),
                 qPrintable(read.error()));
    } else if (want.code == QLatin1String("en")) {
        QVERIFY2(!read.error().contains(QLatin1String("khong")) && !read.error().contains(QStringLiteral("không")),
                 qPrintable(read.error()));
    }

    // The recovery offer's time is written as the language writes times: no English month in Vietnamese.
    Project changed;
    changed.create(dir.filePath(QStringLiteral("kept.led")), dir.filePath(QStringLiteral("kept.crp")),
                   {QStringLiteral("A"), QStringLiteral("B")});
    changed.setColour(0, 0xFF0000);
    const QString root = dir.filePath(QStringLiteral("recovery"));
    QVERIFY(RecoveryStore(root).write(changed).ok());
    const std::vector<RecoveryStore::Found> found = RecoveryStore(root).findLeftCopies();
    QCOMPARE(found.size(), std::size_t(1));
    const QString written = found.front().written;
    if (want.code == QLatin1String("vi")) {
        QVERIFY2(!written.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))), qPrintable(written));
    } else if (want.code == QLatin1String("en")) {
        QVERIFY2(written.contains(QRegularExpression(QStringLiteral("[AP]M"))), qPrintable(written));
    }

    // Qt's own file and colour dialogs (the non-native ones, whose texts Qt draws).
    QFileDialog files(&window);
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.setAcceptMode(QFileDialog::AcceptOpen);
    auto* open = files.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open);
    QVERIFY(open);
    QCOMPARE(open->text(), want.fileDialogOpen);
    QColorDialog colours(&window);
    colours.setOption(QColorDialog::DontUseNativeDialog);
    QCOMPARE(colours.windowTitle(), want.colourDialogTitle);
}

void TestTranslations::helpMenuKeepsTheChoiceForTheNextStart() {
    language::save(QStringLiteral("original"));
    MainWindow window;
    MsgBoxRecorder recorder;
    QString shownIn;
    recorder.onShow = [&shownIn](const msgbox::Call&) { shownIn = language::current(); };
    findAction(&window, QStringLiteral("mnulanguage_en"))->trigger();
    QCOMPARE(language::saved(), QStringLiteral("en"));
    QCOMPARE(recorder.calls.size(), 1);
    // Said in the chosen language; the running windows keep theirs until the next start.
    QCOMPARE(shownIn, QStringLiteral("en"));
    QCOMPARE(recorder.last().text,
             QStringLiteral("The windows will speak this language from the next start of Brightwave."));
    QCOMPARE(recorder.last().title, QStringLiteral("Information"));
    QCOMPARE(language::current(), QStringLiteral("original"));
    QCOMPARE(window.findChild<QMenu*>(QStringLiteral("mnufile"))->title(), QStringLiteral("&File"));

    findAction(&window, QStringLiteral("mnulanguage_vi"))->trigger();
    QCOMPARE(language::saved(), QStringLiteral("vi"));
    QCOMPARE(recorder.last().title, QStringLiteral("Thông báo"));
    // Choosing the running language again keeps it and says nothing.
    findAction(&window, QStringLiteral("mnulanguage_original"))->trigger();
    QCOMPARE(language::saved(), QStringLiteral("original"));
    QCOMPARE(recorder.calls.size(), 2);

    // A language the settings do not know is the original.
    QSettings(QStringLiteral("Brightwave"), QStringLiteral("Brightwave"))
        .setValue(QStringLiteral("language"), QStringLiteral("xx"));
    QCOMPARE(language::saved(), QStringLiteral("original"));
}

void TestTranslations::commandLineSpeaksTheChosenLanguage() {
    struct Case {
        QStringList arguments;
        int exitCode;
        QString output;
    };
    const QList<Case> cases = {
        {{QStringLiteral("--language"), QStringLiteral("vi"), QStringLiteral("--help")},
         0,
         QStringLiteral("Cách dùng:")},
        {{QStringLiteral("--language=vi"), QStringLiteral("--help")},
         0,
         QStringLiteral("Ghi thiết kế của dự án thành ảnh PNG")},
        {{QStringLiteral("--language=en"), QStringLiteral("--help")}, 0, QStringLiteral("Usage:")},
        {{QStringLiteral("--language=vi"), QStringLiteral("--export-picture"), QStringLiteral("x.png")},
         2,
         QStringLiteral("brightwave: hãy nêu đúng một file dự án để xuất")},
        {{QStringLiteral("--language=en"), QStringLiteral("--export-picture"), QStringLiteral("x.png"),
          QStringLiteral("missing.led")},
         1,
         QStringLiteral("is not a valid project file")},
        {{QStringLiteral("--language=vi"), QStringLiteral("--export-picture"), QStringLiteral("x.png"),
          QStringLiteral("missing.led")},
         1,
         QStringLiteral("Không tìm thấy bảng tính")},
        {{QStringLiteral("--language=xx"), QStringLiteral("--export-picture"), QStringLiteral("x.png")},
         2,
         QStringLiteral("brightwave: the language is original, vi or en, not \"xx\".")},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        QProcess app;
        app.setWorkingDirectory(dir.path());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.path());
        app.setProcessEnvironment(environment);
        app.start(QStringLiteral(BRIGHTWAVE_APP), c.arguments);
        QVERIFY(app.waitForFinished(30000));
        const QString output = QString::fromUtf8(app.readAllStandardOutput() + app.readAllStandardError());
        QVERIFY2(app.exitCode() == c.exitCode && output.contains(c.output),
                 qPrintable(c.arguments.join(QLatin1Char(' ')) + QStringLiteral(" gave ") +
                            QString::number(app.exitCode()) + QStringLiteral(": ") + output));
    }
}

void TestTranslations::nothingIsCutOff_data() {
    addLanguageRows();
}

void TestTranslations::nothingIsCutOff() {
    QFETCH(int, row);
    language::install(expectations()[row].code);
    QStringList faults;
    const auto walk = [&faults](QWidget* window) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        faults << cutOff(window);
    };

    ProjectOnScreen p(QStringLiteral("BIG SALE 2026"));
    p.window.resize(1280, 800);
    faults << cutOff(&p.window);
    {
        SplashScreen splash;
        walk(&splash);
    }
    {
        NewProjectWizard wizard([](const NewProjectRequest&) { return std::nullopt; }, &p.window);
        walk(&wizard);
    }
    {
        CheckComDialog check(QStringLiteral("/dev/null"), &p.window);
        walk(&check);
    }
    {
        SerialSettingsDialog serial(QStringLiteral("/dev/ttyS0"), &p.window);
        walk(&serial);
    }
    {
        LightingDialog lighting(p.project(), OutputSettings{}, &p.window);
        walk(&lighting);
    }
    {
        ShowOnSignDialog sign(SignPlacement{}, &p.window);
        walk(&sign);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
