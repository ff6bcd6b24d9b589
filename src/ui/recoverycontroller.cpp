#include "ui/recoverycontroller.h"

#include "project/project.h"
#include "ui/busywork.h"
#include "ui/filemessages.h"
#include "ui/msgbox.h"

#include <QDir>
#include <QFileInfo>

using filemessages::inform;
using filemessages::namedFiles;

RecoveryController::RecoveryController(Project& project, const QString& root, QObject* parent)
    : QObject(parent), project_(project), store_(root) {
    timer_.setSingleShot(true);
    timer_.setInterval(kDelayMs);
    connect(&timer_, &QTimer::timeout, this, &RecoveryController::writeCopy);
    connect(&project_, &Project::edited, this, [this] {
        if (project_.isModified()) {
            timer_.start();
        }
    });
    // Saved, or dropped (the question allowed it), or a new project: the copy has nothing left to keep.
    connect(&project_, &Project::modifiedChanged, this, [this](bool modified) {
        if (!modified) {
            discard();
        }
    });
    connect(&project_, &Project::opened, this, [this] { failureShown_ = false; });
}

void RecoveryController::discard() {
    timer_.stop();
    store_.discard();
}

void RecoveryController::writeCopy() {
    if (!project_.isOpen() || !project_.isModified()) {
        return;
    }
    // Not in the middle of a save or an open: the copy is written once that is done.
    if (BusyWork::running()) {
        timer_.start();
        return;
    }
    const Result<> written = store_.write(project_);
    if (!written && !failureShown_) {
        failureShown_ = true;
        inform(tr("Khong ghi duoc ban sao phuc hoi cua du an \"%1\"; hay luu du an thuong xuyen.\n%2")
                   .arg(QFileInfo(project_.projectPath()).fileName(), written.error()));
    }
}

bool RecoveryController::offerLeftCopies() {
    bool restored = false;
    for (const RecoveryStore::Found& found : store_.findLeftCopies()) {
        // One project is open at a time: the other copies wait for the next start.
        if (restored) {
            store_.release(found);
            continue;
        }
        if (!found.contents) {
            inform(tr("Khong doc duoc ban sao phuc hoi \"%1\"; ban sao duoc giu nguyen va se khong hoi lai.\n%2")
                       .arg(QDir::toNativeSeparators(found.folder), found.contents.error()));
            store_.markReported(found);
            continue;
        }
        QString text = tr("Du an \"%1\" co thay doi chua luu tu lan chay truoc (ban sao luc %2). Ban co muon "
                          "khoi phuc lai cac thay doi nay khong?\n\nRestore: mo du an voi cac thay doi, chua "
                          "luu.\nDiscard: xoa ban sao.\nLater: hoi lai lan chay sau.")
                           .arg(QDir::toNativeSeparators(found.projectPath), found.written);
        QStringList changed;
        if (found.contents->projectFile.changedOnDisk(found.projectPath)) {
            changed << found.projectPath;
        }
        if (found.contents->scriptFile.changedOnDisk(found.scriptPath)) {
            changed << found.scriptPath;
        }
        if (!changed.isEmpty()) {
            text += u'\n' + (changed.size() == 1 ? tr("\nThe file %1 was changed after this copy was made (by another "
                                                      "program or window). Restore keeps that change in the file; "
                                                      "Save asks before it writes over it.")
                                                 : tr("\nThe files %1 were changed after this copy was made (by "
                                                      "another program or window). Restore keeps those changes in "
                                                      "the files; Save asks before it writes over them."))
                                .arg(namedFiles(changed));
        }
        switch (msgbox::show(text, msgbox::Restore | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Question,
                             tr("Info"))) {
        case msgbox::Restore:
            project_.open(found.projectPath, found.scriptPath, *found.contents);
            store_.adopt(found);
            // Unsaved until Save writes the project's own files, whatever is undone.
            project_.setModified(true);
            emit copyRestored();
            restored = true;
            break;
        case QMessageBox::Discard: {
            // A folder that cannot be written keeps the copy: said, so that it is not taken for gone.
            const Result<> removed = store_.remove(found);
            if (!removed) {
                inform(tr("Khong xoa duoc ban sao phuc hoi \"%1\": %2\nBan sao van con do va se duoc hoi lai o lan "
                          "chay sau.")
                           .arg(QDir::toNativeSeparators(found.folder), removed.error()));
            }
            break;
        }
        default:
            store_.release(found);
            break;
        }
    }
    return restored;
}
