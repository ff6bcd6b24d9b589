#pragma once

#include "core/numbers.h"

#include <QString>
#include <memory>

class QFile;

// The text file class: reads or writes one whole text file sequentially. Set FileName and Mode, call
// OpenFile, then ReadAll or WriteAll as the mode allows, then CloseFile.
//
// OpenFile, ReadAll and WriteAll catch their own failures: each shows its message (through MsgBox, with the
// application's title), leaves the object closed and returns. CloseFile has no handler: its error (a RuntimeError)
// goes to the caller. Text is written as UTF-8 and read as UTF-8, or as Windows-1252 where it is not valid
// UTF-8.
class file {
public:
    file();
    ~file();
    file(const file&) = delete;
    file& operator=(const file&) = delete;

    QString FileName;

    // "write" when the mode is writing, else "read".
    QString Mode() const;
    // Reading only for exactly "read"; any other text (Read, READ, "") selects writing.
    void Mode(const QString& vNewValue);

    // Takes the next free file number and opens FileName: for writing it is created, or emptied if it exists;
    // for reading it must exist. Failure: "Not found this file, please choose again! ".
    void OpenFile();
    void CloseFile();
    // Appends every line of the file to TextBuffer, each followed by CR LF; a line ends at CR or CR LF. Does
    // nothing while closed.
    void ReadAll(QString& TextBuffer);
    // Writes TextBuffer as it is, with no line end added. While closed it writes nothing and shows its
    // failure message.
    void WriteAll(QString& TextBuffer);

    // Not a member of the original class: the last failure message this object showed, "" when none, so that
    // a caller can tell that the file was not written.
    const QString& lastMessage() const { return lastMessage_; }

private:
    void fail(const QString& message, int style);
    void release();

    std::int16_t fileNumber_ = 0;
    bool isOpen_ = false;
    std::int16_t mode_ = 0;
    std::unique_ptr<QFile> handle_;
    QString lastMessage_;
};
