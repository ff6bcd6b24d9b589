#pragma once

#include <QString>
#include <optional>
#include <utility>

// The one way a step of the tool above the workbook layer says how it went: a value, or one message for the
// user that names the file and the reason. Only the windows show the message.
//
//     Result<ProjectContents> read = ProjectFile::read(path);
//     if (!read) {
//         inform(read.error());
//         return;
//     }
//     project.open(path, scriptPath, *read);
//
// A failure is made from its message: `return Failure{tr("...")};`.
struct Failure {
    QString message;
};

template <typename T = void> class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Failure failure) : error_(std::move(failure.message)) {}

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    // The message; empty when the step succeeded.
    const QString& error() const { return error_; }

    // The value; only when ok().
    T& value() & { return *value_; }
    const T& value() const& { return *value_; }
    T&& value() && { return std::move(*value_); }
    T& operator*() & { return *value_; }
    const T& operator*() const& { return *value_; }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }

private:
    std::optional<T> value_;
    QString error_;
};

template <> class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure) : error_(std::move(failure.message)), failed_(true) {}

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const QString& error() const { return error_; }

private:
    QString error_;
    bool failed_ = false;
};
