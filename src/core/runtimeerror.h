#pragma once

#include <QString>
#include <stdexcept>

// The one error that the number conversions and the workbook layer throw: an overflow, a value of the wrong
// type, a failed workbook call. Its description is a sentence that can be shown to the user as it stands and
// says what went wrong (it starts "Overflow:" or "Type mismatch:" for a conversion); callers above the
// workbook layer turn it into a message of their result.
class RuntimeError : public std::runtime_error {
public:
    explicit RuntimeError(const QString& description)
        : std::runtime_error(description.toStdString()), description_(description) {}

    const QString& description() const { return description_; }

private:
    QString description_;
};
