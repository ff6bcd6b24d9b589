#include "ui/file.h"

#include "core/runtimeerror.h"
#include "ui/msgbox.h"
#include "workbook/textworkbook.h"

#include <QFile>
#include <bitset>

namespace {

// File numbers 1 to 255 are shared by every open file of the run, as the system's free file numbers are.
std::bitset<256>& numbersInUse() {
    static std::bitset<256> used;
    return used;
}

std::int16_t freeFile() {
    for (int number = 1; number < 256; ++number) {
        if (!numbersInUse().test(static_cast<size_t>(number))) {
            return static_cast<std::int16_t>(number);
        }
    }
    throw RuntimeError(static_cast<RuntimeError::Code>(67), QStringLiteral("Too many files"));
}

// A text file read whole is refused beyond this size, so a huge file cannot exhaust memory.
constexpr qint64 kMaxReadBytes = 64ll << 20;

const QString kOpenFailed = QStringLiteral("Not found this file, please choose again! ");
const QString kReadFailed = QStringLiteral("ReadAll()- Error reading file. ");
const QString kWriteFailed = QStringLiteral("WriteAll()- Error writing text to file. ");

RuntimeError badFileMode() {
    return RuntimeError(static_cast<RuntimeError::Code>(54), QStringLiteral("Bad file mode"));
}

} // namespace

file::file() = default;

file::~file() {
    release();
}

QString file::Mode() const {
    return mode_ != 0 ? QStringLiteral("write") : QStringLiteral("read");
}

void file::Mode(const QString& vNewValue) {
    mode_ = vNewValue == QLatin1String("read") ? 0 : 1;
}

void file::release() {
    if (handle_) {
        handle_->close();
        handle_.reset();
        numbersInUse().reset(static_cast<size_t>(fileNumber_));
    }
}

void file::fail(const QString& message, int style) {
    isOpen_ = false;
    lastMessage_ = message;
    MsgBox(message, style);
}

void file::OpenFile() {
    try {
        release(); // a file still open from an earlier OpenFile is given up, not leaked
        fileNumber_ = freeFile();
        auto handle = std::make_unique<QFile>(FileName);
        const QIODevice::OpenMode how = mode_ != 0 ? QIODevice::WriteOnly | QIODevice::Truncate : QIODevice::ReadOnly;
        if (FileName.isEmpty() || !handle->open(how)) {
            throw RuntimeError(mode_ != 0 ? RuntimeError::PathNotFound : RuntimeError::FileNotFound,
                               handle->errorString());
        }
        handle_ = std::move(handle);
        numbersInUse().set(static_cast<size_t>(fileNumber_));
        isOpen_ = true;
    } catch (const std::exception&) {
        fail(kOpenFailed, msgbox::vbOKOnly | msgbox::vbInformation);
    }
}

void file::CloseFile() {
    QString why;
    if (handle_ && !handle_->flush()) {
        why = handle_->errorString();
    }
    release();
    fileNumber_ = 0;
    isOpen_ = false;
    if (!why.isEmpty()) {
        throw RuntimeError(RuntimeError::Component, why);
    }
}

void file::ReadAll(QString& TextBuffer) {
    if (!isOpen_) {
        return;
    }
    try {
        if (mode_ != 0) {
            throw badFileMode();
        }
        if (handle_->size() > kMaxReadBytes) {
            throw RuntimeError(RuntimeError::Component,
                               QStringLiteral("The file is larger than %1 MB.").arg(kMaxReadBytes >> 20));
        }
        QByteArray bytes;
        if (!xl::detail::readBounded(*handle_, kMaxReadBytes, bytes)) {
            throw RuntimeError(RuntimeError::Component, handle_->errorString());
        }
        if (bytes.size() > kMaxReadBytes) {
            throw RuntimeError(RuntimeError::Component,
                               QStringLiteral("The file is larger than %1 MB.").arg(kMaxReadBytes >> 20));
        }
        const QString text = xl::detail::decodeLegacyText(bytes);
        QString lines;
        lines.reserve(text.size() + text.size() / 8 + 2);
        qsizetype start = 0;
        const qsizetype n = text.size();
        for (qsizetype i = 0; i < n; ++i) {
            if (text[i] == QLatin1Char('\r')) {
                lines += QStringView(text).sliced(start, i - start);
                lines += QLatin1String("\r\n");
                if (i + 1 < n && text[i + 1] == QLatin1Char('\n')) {
                    ++i;
                }
                start = i + 1;
            }
        }
        if (start < n) {
            lines += QStringView(text).sliced(start);
            lines += QLatin1String("\r\n");
        }
        TextBuffer += lines;
        isOpen_ = true;
    } catch (const RuntimeError& e) {
        fail(kReadFailed + e.description(), msgbox::vbOKOnly);
    } catch (const std::exception& e) {
        fail(kReadFailed + QString::fromLocal8Bit(e.what()), msgbox::vbOKOnly);
    }
}

void file::WriteAll(QString& TextBuffer) {
    try {
        if (!isOpen_) {
            // The handler that closed the object has already dealt with its error, so there is no description.
            throw RuntimeError(RuntimeError::Component, QString());
        }
        if (mode_ == 0) {
            throw badFileMode();
        }
        const QByteArray bytes = TextBuffer.toUtf8();
        if (handle_->write(bytes) != bytes.size() || !handle_->flush()) {
            throw RuntimeError(RuntimeError::Component, handle_->errorString());
        }
        isOpen_ = true;
    } catch (const RuntimeError& e) {
        fail(kWriteFailed + e.description(), msgbox::vbOKOnly);
    } catch (const std::exception& e) {
        fail(kWriteFailed + QString::fromLocal8Bit(e.what()), msgbox::vbOKOnly);
    }
}
