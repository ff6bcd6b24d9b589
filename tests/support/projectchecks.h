#pragma once

#include <QByteArray>
#include <QString>

class MainWindow;

// What Open must do with any pair of files: open the project they hold, or refuse it with one message and
// leave the open project as it was; and a project it opened, saved and opened again, is the same project.
// The fuzz target for Open runs this on every input, and the ordinary suite replays the inputs it found
// faults with. Needs a QApplication.
namespace projectchecks {

// Everything Open sets, exactly: the paths, N, every cell's visibility and seven properties, the entries.
QString projectState(MainWindow& window);

// input is the project workbook's bytes, then, after a NUL, the script workbook's (none: no script file).
// Both are written into folder, and Open starts from the same small project every time. "" when Open
// behaved, else what went wrong.
QString checkOpen(MainWindow& window, const QString& folder, const QByteArray& input);

} // namespace projectchecks
