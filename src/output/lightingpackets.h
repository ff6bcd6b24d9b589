#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <cstdint>

// The datagrams of the three lighting protocols, byte for byte as their published standards lay them out.
namespace lightingpackets {

// E1.31 (sACN)
inline constexpr int kE131HeaderSize = 126;
inline constexpr std::uint8_t kE131StreamTerminated = 0x40;
inline constexpr int kE131SourceNameSize = 64;
// One E1.31-2018 data packet: root layer (preamble, the ACN packet identifier, the CID), framing layer (source
// name, priority, sequence, options, universe) and DMP layer (start code 0, then the values).
QByteArray e131Data(const QByteArray& cid, const QString& sourceName, std::uint8_t priority, std::uint8_t sequence,
                    std::uint8_t options, std::uint16_t universe, const std::uint8_t* values, int valueCount);
// The multicast group of a universe: 239.255.high byte.low byte.
QHostAddress e131Group(std::uint16_t universe);

// Art-Net 4
inline constexpr int kArtDmxHeaderSize = 18;
// ArtDmx with protocol version 14; portAddress is the 15-bit Net:SubNet:Universe; length even, 2 to 512.
QByteArray artDmx(std::uint8_t sequence, std::uint16_t portAddress, const std::uint8_t* values, int length);

// DDP version 1
inline constexpr int kDdpHeaderSize = 10;
inline constexpr int kDdpMaxData = 1440;
inline constexpr std::uint8_t kDdpRgb8 = 0x0B;
// One DDP data packet of RGB 8-bit pixel data at offset bytes into the display's buffer; push on the last of
// a frame. The sequence is 1 to 15.
QByteArray ddpData(std::uint8_t sequence, bool push, std::uint32_t offset, const std::uint8_t* data, int length);

} // namespace lightingpackets
