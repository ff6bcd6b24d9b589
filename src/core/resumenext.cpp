#include "core/resumenext.h"

void ResumeNext::record(const QString& description) {
    if (failures_++ == 0) {
        firstError_ = description;
    }
}

void ResumeNext::reset() {
    failures_ = 0;
    firstError_.clear();
}
