// The .xlsx reader on workbooks whose parts are any bytes, packed into a sound zip.
#include "fuzzcheck.h"
#include "readerchecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return reportFailure(readerchecks::checkXlsxParts(fuzzInput(data, size)));
}
