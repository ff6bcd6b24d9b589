#pragma once

#include <QString>
#include <stdexcept>

// An error of a call that its caller is expected to handle: an overflow, a value of the wrong type, a failed
// workbook or serial-port call. The description is a sentence that can be shown to the user as it stands.
class RuntimeError : public std::runtime_error {
public:
    enum Code {
        Overflow = 6,
        TypeMismatch = 13,
        FileNotFound = 53,
        PathNotFound = 76,
        InvalidProperty = 380,
        Component = 1004,
        Device = 8002
    };

    RuntimeError(Code code, const QString& description)
        : std::runtime_error(description.toStdString()), code_(code), description_(description) {}

    Code code() const { return code_; }
    const QString& description() const { return description_; }

private:
    Code code_;
    QString description_;
};
