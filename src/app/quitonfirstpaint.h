#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

// Ends the run once the window it filters has been painted for the first time: the start-up benchmark times the
// tool and its peer programs (bench/) to that moment. Header-only and Qt-only, so the peers share it without
// linking any of the tool's libraries.
class QuitOnFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        }
        return false;
    }
};
