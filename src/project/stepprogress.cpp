#include "project/stepprogress.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

StepProgress::StepProgress(const ProjectFile::Watch& watch) : watch_(watch) {
    tell(0);
}

void StepProgress::report(int done) {
    if (aside_) {
        reported_ = done;
        return;
    }
    if (done != done_) {
        tell(done);
    }
}

void StepProgress::report(int from, int to, qsizetype part, qsizetype count) {
    report(from + static_cast<int>(static_cast<std::int64_t>(to - from) * part / std::max<qsizetype>(count, 1)));
}

Result<> StepProgress::whileTelling(int from, int to, const std::function<Result<>()>& work) {
    if (!watch_.runAside) {
        Result<> result = work();
        report(to);
        return result;
    }
    std::optional<Result<>> result;
    double left = to - from;
    reported_ = from;
    aside_ = true;
    watch_.runAside([&result, &work] { result.emplace(work()); },
                    [this, &left, to] {
                        left *= 0.9;
                        const int done = std::max(reported_.load(), to - static_cast<int>(std::ceil(left)));
                        if (done > done_) {
                            tell(done);
                        }
                    });
    aside_ = false;
    report(to);
    return std::move(*result);
}

void StepProgress::tell(int done) {
    done_ = done;
    if (watch_.told) {
        watch_.told(done, kTotal);
    }
}
