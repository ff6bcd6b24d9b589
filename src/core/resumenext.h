#pragma once

#include "core/runtimeerror.h"

#include <QString>
#include <exception>
#include <utility>

// Runs statements one by one and goes on after a failing one, as procedures written to ignore run-time errors
// do. The first failure's description is kept, so that the caller can tell afterwards whether any statement
// failed and show one message for all of them.
//
//     ResumeNext steps;
//     steps.run([&] { wb->Save(); });
//     steps.run([&] { app->Quit(); });
//     if (steps.failed()) MsgBox(steps.firstError(), ...);
class ResumeNext {
public:
    // Runs one statement; true when it finished without an error.
    template <typename Step> bool run(Step&& step) {
        try {
            std::forward<Step>(step)();
            return true;
        } catch (const RuntimeError& e) {
            record(e.description());
        } catch (const std::exception& e) {
            record(QString::fromLocal8Bit(e.what()));
        }
        return false;
    }

    // Notes a failure found another way than by an error of a call.
    void record(const QString& description);
    void reset();

    bool failed() const { return failures_ > 0; }
    int failures() const { return failures_; }
    // The description of the first failure since the last reset; empty when there was none.
    const QString& firstError() const { return firstError_; }

private:
    int failures_ = 0;
    QString firstError_;
};
