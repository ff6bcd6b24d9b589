#pragma once

#include <QSaveFile>
#include <QString>

#include <cerrno>

// Qt 6.4's QSaveFile::commit() does not check the flush that its close makes: when the last buffered bytes
// cannot be written (a full disk), the cut-short file still takes the target's place and commit() succeeds.
// Flushing first, and giving the file up when that fails, closes the gap. QSaveFile reports a failed write as
// "Unknown error"; errno, read straight after it, holds the reason.
namespace savefile {

// The reason for the write or flush that just failed.
inline QString writeFailure(const QFileDevice& file) {
    const int code = errno;
    return code != 0 ? qt_error_string(code) : file.errorString();
}

// Flushes, then puts the file in the target's place; on failure gives the file up and sets `why`.
inline bool commit(QSaveFile& file, QString& why) {
    errno = 0;
    if (!file.flush()) {
        why = writeFailure(file);
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        why = file.errorString();
        return false;
    }
    return true;
}

} // namespace savefile
