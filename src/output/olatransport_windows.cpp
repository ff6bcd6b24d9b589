#include "output/olatransport.h"

#include <QCoreApplication>

// libola and its daemon are not built for Windows: a sign is driven over Art-Net or sACN there, which the
// program sends itself. The client this transport would hold is never made.
namespace ola::client {
class StreamingClient {};
} // namespace ola::client

struct OlaTransport::Buffers {};

OlaTransport::OlaTransport(const OutputSettings& settings) : settings_(settings) {}

OlaTransport::~OlaTransport() = default;

QString OlaTransport::connectToDaemon() {
    return QCoreApplication::translate("OlaTransport",
                                       "OLA is not available on Windows: choose Art-Net or sACN (E1.31) output.");
}

void OlaTransport::prepare(const PixelFrame&) {}

QString OlaTransport::flush() {
    return connectToDaemon();
}
