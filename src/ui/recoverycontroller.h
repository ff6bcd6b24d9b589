#pragma once

#include "project/recoverystore.h"

#include <QObject>
#include <QTimer>

class Project;

// Keeps a recovery copy of the open project a few seconds after each change while it has unsaved changes, drops
// it once they are saved or dropped, and at start offers the copies that a run which crashed or was killed
// left behind.
class RecoveryController : public QObject {
    Q_OBJECT
public:
    // How long after the last change the copy is written.
    static constexpr int kDelayMs = 3000;

    RecoveryController(Project& project, const QString& root, QObject* parent = nullptr);

    RecoveryStore& store() { return store_; }
    // Offers each copy left by a run that crashed or was killed. True when one was restored.
    bool offerLeftCopies();
    // The run ends with the question about unsaved changes answered: the copy goes.
    void discard();

signals:
    // A copy was opened as the project, its changes unsaved.
    void copyRestored();

private:
    void writeCopy();

    Project& project_;
    RecoveryStore store_;
    QTimer timer_;
    // One message per project when its copy cannot be written, not one every few seconds.
    bool failureShown_ = false;
};
