#include "app/startup.h"

#include <QString>
#include <cstdio>

void prepareProcess() {}

void writeErrorLine(const QString& line) {
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
}
