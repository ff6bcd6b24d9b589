#pragma once

#include <QString>
#include <stdexcept>

// A run-time error of the kind the tool's procedures catch and skip: overflow, a value of the wrong
// type, a failed call of the spreadsheet component or the serial control.
class VbError : public std::runtime_error {
public:
    enum Code { Overflow = 6, TypeMismatch = 13, FileNotFound = 53, PathNotFound = 76, InvalidProperty = 380, Component = 1004, Device = 8002 };

    VbError(Code code, const QString& description)
        : std::runtime_error(description.toStdString()), code_(code), description_(description) {}

    Code code() const { return code_; }
    const QString& description() const { return description_; }

private:
    Code code_;
    QString description_;
};
