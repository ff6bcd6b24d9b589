#include "output/lightingpackets.h"

#include <QString>
#include <algorithm>
#include <cstring>

namespace lightingpackets {

namespace {

void put16(char* at, unsigned value) {
    at[0] = static_cast<char>((value >> 8) & 0xFF);
    at[1] = static_cast<char>(value & 0xFF);
}

void put32(char* at, std::uint32_t value) {
    put16(at, value >> 16);
    put16(at + 2, value & 0xFFFF);
}

// A PDU's flags (0x7, length, vector and header all present) and its length from that field to the end.
void putFlagsAndLength(char* at, int length) {
    put16(at, 0x7000u | (static_cast<unsigned>(length) & 0x0FFFu));
}

} // namespace

QByteArray e131Data(const QByteArray& cid, const QString& sourceName, std::uint8_t priority, std::uint8_t sequence,
                    std::uint8_t options, std::uint16_t universe, const std::uint8_t* values, int valueCount) {
    valueCount = std::clamp(valueCount, 0, 512);
    const int size = kE131HeaderSize + valueCount;
    QByteArray packet(size, '\0');
    char* p = packet.data();
    // Root layer
    put16(p + 0, 0x0010);
    put16(p + 2, 0x0000);
    std::memcpy(p + 4, "ASC-E1.17\0\0\0", 12);
    putFlagsAndLength(p + 16, size - 16);
    put32(p + 18, 0x00000004); // VECTOR_ROOT_E131_DATA
    std::memcpy(p + 22, cid.constData(), static_cast<std::size_t>(std::min<qsizetype>(cid.size(), 16)));
    // Framing layer
    putFlagsAndLength(p + 38, size - 38);
    put32(p + 40, 0x00000002); // VECTOR_E131_DATA_PACKET
    const QByteArray name = sourceName.toUtf8().left(kE131SourceNameSize - 1);
    std::memcpy(p + 44, name.constData(), static_cast<std::size_t>(name.size()));
    p[108] = static_cast<char>(priority);
    put16(p + 109, 0); // no synchronisation universe
    p[111] = static_cast<char>(sequence);
    p[112] = static_cast<char>(options);
    put16(p + 113, universe);
    // DMP layer
    putFlagsAndLength(p + 115, size - 115);
    p[117] = 0x02;                    // VECTOR_DMP_SET_PROPERTY
    p[118] = static_cast<char>(0xA1); // address type and data type
    put16(p + 119, 0x0000);           // first property address
    put16(p + 121, 0x0001);           // address increment
    put16(p + 123, 1 + valueCount);   // property values: the start code and the values
    p[125] = 0x00;                    // DMX512 start code
    if (valueCount > 0) {
        std::memcpy(p + 126, values, static_cast<std::size_t>(valueCount));
    }
    return packet;
}

QHostAddress e131Group(std::uint16_t universe) {
    return QHostAddress((239u << 24) | (255u << 16) | universe);
}

QByteArray artDmx(std::uint8_t sequence, std::uint16_t portAddress, const std::uint8_t* values, int length) {
    const int given = std::clamp(length, 0, 512);
    length = std::clamp(given + (given & 1), 2, 512);
    QByteArray packet(kArtDmxHeaderSize + length, '\0');
    char* p = packet.data();
    std::memcpy(p, "Art-Net\0", 8);
    p[8] = 0x00; // OpDmx 0x5000, low byte first
    p[9] = 0x50;
    p[10] = 0; // protocol version 14, high byte first
    p[11] = 14;
    p[12] = static_cast<char>(sequence);
    p[13] = 0;                                            // physical input port
    p[14] = static_cast<char>(portAddress & 0xFF);        // SubUni: sub-net and universe
    p[15] = static_cast<char>((portAddress >> 8) & 0x7F); // Net
    put16(p + 16, static_cast<unsigned>(length));
    if (given > 0) {
        std::memcpy(p + kArtDmxHeaderSize, values, static_cast<std::size_t>(given));
    }
    return packet;
}

QByteArray ddpData(std::uint8_t sequence, bool push, std::uint32_t offset, const std::uint8_t* data, int length) {
    length = std::clamp(length, 0, kDdpMaxData);
    QByteArray packet(kDdpHeaderSize + length, '\0');
    char* p = packet.data();
    p[0] = static_cast<char>(0x40 | (push ? 0x01 : 0x00)); // version 1, push
    p[1] = static_cast<char>(sequence & 0x0F);
    p[2] = static_cast<char>(kDdpRgb8);
    p[3] = 0x01; // the default output device
    put32(p + 4, offset);
    put16(p + 8, static_cast<unsigned>(length));
    if (length > 0) {
        std::memcpy(p + kDdpHeaderSize, data, static_cast<std::size_t>(length));
    }
    return packet;
}

} // namespace lightingpackets
