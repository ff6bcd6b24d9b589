#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <QtGlobal>
#include <QtTest>
#include <csignal>
#ifndef Q_OS_WIN
#include <sys/resource.h>
#endif

// Small file helpers the storage, project and hardening tests share.

inline QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

#ifdef Q_OS_WIN
// Windows has no limit on the size of one process's files: a case that needs one says so and runs on Linux,
// where the full disk of the workbook save is also injected (tst_workbook runs that on both).
#define SKIP_WITHOUT_FILE_SIZE_LIMIT() QSKIP("Windows has no per-process file size limit (RLIMIT_FSIZE)")
using rlim_t = unsigned long long;
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t) {}
};
#else
#define SKIP_WITHOUT_FILE_SIZE_LIMIT()
// Writes beyond `bytes` fail with "File too large" while this lives, as they fail on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{bytes, previous_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};
#endif
