#include "output/frametransport.h"

#include "output/olatransport.h"
#include "output/udptransport.h"

std::unique_ptr<FrameTransport> FrameTransport::make(const OutputSettings& settings, const QByteArray& cid) {
    if (settings.protocol == LightingProtocol::Ola) {
        return std::make_unique<OlaTransport>(settings);
    }
    return std::make_unique<UdpTransport>(settings, cid);
}
