// The .xlsx reader on any bytes: the zip archive and, behind it, the XML of its parts.
#include "fuzzcheck.h"
#include "readerchecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return reportFailure(readerchecks::checkXlsx(fuzzInput(data, size)));
}
