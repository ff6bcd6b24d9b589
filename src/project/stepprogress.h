#pragma once

#include "core/result.h"
#include "project/projectfile.h"

#include <QtGlobal>
#include <atomic>
#include <functional>

// How far a long project file step has come, in thousandths, passed on to the caller's watch as it moves, and
// the end always.
class StepProgress {
public:
    static constexpr int kTotal = 1000;

    explicit StepProgress(const ProjectFile::Watch& watch);

    // From the work running aside too: the caller is told on its own thread at its next tick.
    void report(int done);
    // The part from..to of the way, as part of count done.
    void report(int from, int to, qsizetype part, qsizetype count);
    void finish() { report(kTotal); }

    // Runs the whole read or write of a workbook, the bulk of the time. A watch that runs work aside gets it
    // (a window runs it off the main thread and stays painted) and is told meanwhile how far it has come: what
    // the work reports, or a creep from `from` toward `to`; otherwise it runs here. The work touches only its
    // own workbook and its own copies, never the project, so the caller's thread may go on showing the project
    // meanwhile.
    Result<> whileTelling(int from, int to, const std::function<Result<>()>& work);

private:
    void tell(int done);

    ProjectFile::Watch watch_;
    int done_ = -1;
    // While work runs aside: how far it reported, for the next tick.
    std::atomic<bool> aside_ = false;
    std::atomic<int> reported_ = 0;
};
