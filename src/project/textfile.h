#pragma once

#include "core/result.h"

#include <QString>
#include <memory>

class QFile;

// One whole text file, read or written sequentially: open, then readAll or writeAll as the mode allows, then
// close. Every step returns its result, a failure with the reason; nothing is shown. After a failure the file
// is closed.
// Text is written as UTF-8 and read as UTF-8, or as Windows-1252 where it is not valid UTF-8.
class TextFile {
public:
    enum class Mode { Read, Write };

    TextFile(QString path, Mode mode);
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    // For writing the file is created, or emptied if it exists; for reading it must exist.
    Result<> open();
    // Every line of the file, each followed by CR LF; a line ends at CR or CR LF.
    Result<QString> readAll();
    // Writes the text as it is, with no line end added.
    Result<> writeAll(const QString& text);
    // Flushes and releases the file; a failure when the flush failed.
    Result<> close();

    bool isOpen() const;

    // A zero-length file at path, as an empty project workbook starts.
    static Result<> createEmpty(const QString& path);

private:
    Failure fail(const QString& reason);

    QString path_;
    Mode mode_;
    std::unique_ptr<QFile> file_;
};
