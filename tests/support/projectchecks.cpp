#include "projectchecks.h"

#include "project/projectlayout.h"
#include "ui/mainwindow.h"
#include "ui/msgbox.h"

#include <QAction>
#include <QFile>

namespace projectchecks {

namespace {

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QString exact(float value) {
    return QString::number(value, 'g', 9);
}

// The first line where two states part, for the report.
QString firstDifference(const QString& a, const QString& b) {
    const QStringList x = a.split(QLatin1Char('\n'));
    const QStringList y = b.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < std::max(x.size(), y.size()); ++i) {
        const QString l = i < x.size() ? x[i] : QStringLiteral("(none)");
        const QString r = i < y.size() ? y[i] : QStringLiteral("(none)");
        if (l != r) {
            return QStringLiteral("\"%1\" against \"%2\"").arg(l.left(200), r.left(200));
        }
    }
    return QString();
}

// A project of three cells and two entries, the open project before every input.
const QByteArray kStartProject = "3\tABC\r\nA\t375\t300\t255\t9.75\t0\t0\r\nB\t375\t300\t12632256\t9.75\t0\t375\r\n"
                                 "C\t375\t300\t255\t9.75\t0\t750\r\n";
const QByteArray kStartScript = "1\t0\t1\r\n0\t1\t0\r\n";

} // namespace

QString projectState(MainWindow& window) {
    const Project& project = window.project();
    QStringList out{project.projectPath(), project.scriptPath(), QString::number(project.cellCount())};
    if (project.isOpen()) {
        for (int i = 0; i < Project::kCells; ++i) {
            const Cell& c = project.cell(i);
            out << QStringLiteral("cell %1 %2 [%3] %4 %5 %6 %7 %8 %9")
                       .arg(i)
                       .arg(c.visible)
                       .arg(c.caption, exact(c.height), exact(c.width))
                       .arg(c.colour)
                       .arg(exact(c.fontSize), exact(c.top), exact(c.left));
        }
        for (const QString& entry : project.entries()) {
            out << QStringLiteral("entry [%1]").arg(entry);
        }
    }
    return out.join(QLatin1Char('\n'));
}

QString checkOpen(MainWindow& window, const QString& folder, const QByteArray& input) {
    QStringList messages;
    const msgbox::ScopedHandler recorder([&](const msgbox::Call& call) {
        messages << call.text;
        return QMessageBox::Ok;
    });
    const QString start = folder + QStringLiteral("/start.led");
    if (!writeFile(start, kStartProject) || !writeFile(projectlayout::scriptPath(start), kStartScript) ||
        !window.openProject(start) || !messages.isEmpty()) {
        return QStringLiteral("the starting project does not open: ") + messages.join(QLatin1Char(' '));
    }

    const QString led = folder + QStringLiteral("/input.led");
    const QString crp = projectlayout::scriptPath(led);
    const qsizetype split = input.indexOf('\0');
    QFile::remove(crp);
    if (!writeFile(led, split < 0 ? input : input.left(split)) ||
        (split >= 0 && !writeFile(crp, input.mid(split + 1)))) {
        return QStringLiteral("the input files could not be written in ") + folder;
    }

    const QString before = projectState(window);
    if (!window.openProject(led)) {
        if (messages.size() != 1) {
            return QStringLiteral("a refused project gave %1 messages").arg(messages.size());
        }
        const QString after = projectState(window);
        return after == before
                   ? QString()
                   : QStringLiteral("a refused project changed the open one: ") + firstDifference(before, after);
    }
    if (!messages.isEmpty()) {
        return QStringLiteral("an opened project gave a message: ") + messages.first();
    }
    const int n = window.project().cellCount();
    if (n < 0 || n > Project::kCells) {
        return QStringLiteral("a project of %1 cells was opened").arg(n);
    }
    for (int i = 0; i < 100; ++i) {
        if (window.project().cell(i).visible != (i < n)) {
            return QStringLiteral("cell %1 is %2 in a project of %3 cells")
                .arg(i)
                .arg(i < n ? QStringLiteral("hidden") : QStringLiteral("shown"))
                .arg(n);
        }
    }

    const QString opened = projectState(window);
    window.findChild<QAction*>(QStringLiteral("mnusave"))->trigger();
    if (!messages.isEmpty()) {
        return QStringLiteral("the project opened could not be saved: ") + messages.first();
    }
    const QString saved = projectState(window);
    if (saved != opened) {
        return QStringLiteral("Save changed the design: ") + firstDifference(opened, saved);
    }
    if (!window.openProject(start) || !window.openProject(led) || !messages.isEmpty()) {
        return QStringLiteral("the project saved does not open again: ") + messages.join(QLatin1Char(' '));
    }
    const QString again = projectState(window);
    return again == opened
               ? QString()
               : QStringLiteral("the project saved opens to another design: ") + firstDifference(opened, again);
}

} // namespace projectchecks
