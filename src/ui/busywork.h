#pragma once

#include "project/projectfile.h"

#include <QElapsedTimer>
#include <QProgressDialog>
#include <QString>

class QWidget;

// Long file work shows a sign of life: the busy cursor at once, and a progress window once the work has lasted
// half a second; both go when this goes. The long parts of the work run off the main thread (QtConcurrent,
// watched by a QFutureWatcher). The window waits for them without handling events until the progress window
// is due, and then in a loop that paints and runs timers but takes no user input: nothing the user does
// reaches the window before the work is done.
class BusyWork {
public:
    static constexpr int kShowAfterMs = 500;

    BusyWork(QWidget* window, const QString& label);
    ~BusyWork();
    BusyWork(const BusyWork&) = delete;
    BusyWork& operator=(const BusyWork&) = delete;

    // How a project file step tells this how far it has come and hands it its long parts.
    ProjectFile::Watch watch();

    // True while any busy work runs: what a timer would start now waits until it is done.
    static bool running();

private:
    void show(int done, int total);
    void runAside(const std::function<void()>& work, const std::function<void()>& tick);

    QProgressDialog dialog_;
    QElapsedTimer clock_;
};
