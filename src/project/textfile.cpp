#include "project/textfile.h"

#include "workbook/textworkbook.h"

#include <QCoreApplication>
#include <QFile>

namespace {

// A text file read whole is refused beyond this size, so a huge file cannot exhaust memory.
constexpr qint64 kMaxReadBytes = 64ll << 20;

QString tooLarge() {
    return QCoreApplication::translate("TextFile", "The file is larger than %1 MB.").arg(kMaxReadBytes >> 20);
}

} // namespace

TextFile::TextFile(QString path, Mode mode) : path_(std::move(path)), mode_(mode) {}

TextFile::~TextFile() {
    if (file_) {
        file_->close();
    }
}

bool TextFile::isOpen() const {
    return file_ != nullptr;
}

Failure TextFile::fail(const QString& reason) {
    if (file_) {
        file_->close();
        file_.reset();
    }
    return Failure{reason};
}

Result<> TextFile::open() {
    file_.reset();
    auto file = std::make_unique<QFile>(path_);
    const QIODevice::OpenMode how =
        mode_ == Mode::Write ? QIODevice::WriteOnly | QIODevice::Truncate : QIODevice::ReadOnly;
    if (path_.isEmpty()) {
        return fail(QCoreApplication::translate("TextFile", "No file name was given."));
    }
    if (!file->open(how)) {
        return fail(file->errorString());
    }
    file_ = std::move(file);
    return {};
}

Result<QString> TextFile::readAll() {
    if (!file_ || mode_ != Mode::Read) {
        return fail(QCoreApplication::translate("TextFile", "The file is not open for reading."));
    }
    if (file_->size() > kMaxReadBytes) {
        return fail(tooLarge());
    }
    QByteArray bytes;
    if (!workbook::detail::readBounded(*file_, kMaxReadBytes, bytes)) {
        return fail(file_->errorString());
    }
    if (bytes.size() > kMaxReadBytes) {
        return fail(tooLarge());
    }
    const QString text = workbook::detail::decodeLegacyText(bytes);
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
    return lines;
}

Result<> TextFile::writeAll(const QString& text) {
    if (!file_ || mode_ != Mode::Write) {
        return fail(QCoreApplication::translate("TextFile", "The file is not open for writing."));
    }
    const QByteArray bytes = text.toUtf8();
    if (file_->write(bytes) != bytes.size() || !file_->flush()) {
        return fail(file_->errorString());
    }
    return {};
}

Result<> TextFile::close() {
    if (!file_) {
        return {};
    }
    const bool flushed = file_->flush();
    const QString why = file_->errorString();
    file_->close();
    file_.reset();
    if (!flushed) {
        return Failure{why};
    }
    return {};
}

Result<> TextFile::createEmpty(const QString& path) {
    TextFile file(path, Mode::Write);
    Result<> made = file.open();
    if (made) {
        made = file.writeAll(QString());
    }
    if (made) {
        made = file.close();
    }
    return made;
}
