#pragma once

#include "ui/msgbox.h"

#include <QList>
#include <functional>

// Records every message the tool shows while it lives and answers each with OK (or a queued answer).
class MsgBoxRecorder {
public:
    MsgBoxRecorder();

    QList<msgbox::Call> calls;
    // Runs while the message is "on screen", before it is answered.
    std::function<void(const msgbox::Call&)> onShow;
    QList<msgbox::Button> answers;

    int count() const { return static_cast<int>(calls.size()); }
    const msgbox::Call& last() const { return calls.constLast(); }

private:
    msgbox::ScopedHandler guard_;
};
