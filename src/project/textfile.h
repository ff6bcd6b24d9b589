#pragma once

#include <QString>
#include <memory>

class QFile;

// One whole text file, read or written sequentially: open, then readAll or writeAll as the mode allows, then
// close. Every step returns false on failure and leaves the reason in errorString(); nothing is shown.
// Text is written as UTF-8 and read as UTF-8, or as Windows-1252 where it is not valid UTF-8.
class TextFile {
public:
    enum class Mode { Read, Write };

    TextFile(QString path, Mode mode);
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    // For writing the file is created, or emptied if it exists; for reading it must exist.
    bool open();
    // Appends every line of the file to buffer, each followed by CR LF; a line ends at CR or CR LF.
    bool readAll(QString& buffer);
    // Writes the text as it is, with no line end added.
    bool writeAll(const QString& text);
    // Flushes and releases the file; false when the flush failed.
    bool close();

    bool isOpen() const;
    const QString& errorString() const { return error_; }

    // A zero-length file at path, as an empty project workbook starts; "" or the reason it was not made.
    static QString createEmpty(const QString& path);

private:
    bool fail(const QString& reason);

    QString path_;
    Mode mode_;
    std::unique_ptr<QFile> file_;
    QString error_;
};
