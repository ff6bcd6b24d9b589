// The tab-separated text reader on any bytes.
#include "fuzzcheck.h"
#include "readerchecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return reportFailure(readerchecks::checkText(fuzzInput(data, size)));
}
