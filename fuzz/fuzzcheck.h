#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// The input as the bytes of a file, without a copy and without a terminating NUL, so that a read past its
// end is caught.
inline QByteArray fuzzInput(const std::uint8_t* data, std::size_t size) {
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// A failed check is a finding: libFuzzer keeps the input when the program aborts.
inline int reportFailure(const QString& failure) {
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "check failed: %s\n", failure.toUtf8().constData());
        std::abort();
    }
    return 0;
}
