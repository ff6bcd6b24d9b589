#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class QSettings;

// The wire protocols a sign's lighting controllers take, and OLA, which drives DMX interfaces itself.
enum class LightingProtocol { E131, ArtNet, Ddp, Ola };

// The order in which a pixel's three channels go on the wire: GRB is the order of WS2811 strings.
enum class ColourOrder { Rgb, Rbg, Grb, Gbr, Brg, Bgr };

// Where and how frames go: one output. Remembered between runs (QSettings, group "lighting").
struct OutputSettings {
    LightingProtocol protocol = LightingProtocol::E131;
    // A host name or IPv4 address; unused by OLA, and by sACN while it sends to the universes' groups.
    QString host = QStringLiteral("127.0.0.1");
    bool multicast = false;
    // 0 for the protocol's own port.
    int port = 0;
    // The first universe (sACN 1 to 63999, Art-Net's 15-bit port-address, OLA's universe; unused by DDP).
    int universe = 1;
    ColourOrder order = ColourOrder::Rgb;
    // Scales every channel: 100 sends the colours as they are.
    int brightness = 100;

    static int defaultPort(LightingProtocol protocol);
    int effectivePort() const { return port > 0 ? port : defaultPort(protocol); }
    // The lowest and highest universe the protocol numbers.
    static int firstUniverse(LightingProtocol protocol);
    static int lastUniverse(LightingProtocol protocol);

    static QString protocolName(LightingProtocol protocol);
    static QString orderName(ColourOrder order);
    static std::optional<ColourOrder> orderFromName(const QString& name);

    // "" when the settings can be used, else what is wrong with them.
    QString problem() const;

    // e131://HOST[:PORT]/UNIVERSE (no host: the universe's multicast group), artnet://HOST[:PORT]/UNIVERSE,
    // ddp://HOST[:PORT], ola://UNIVERSE. Nothing, with the reason in *error, for anything else.
    static std::optional<OutputSettings> fromUrl(const QString& url, QString* error);
    // The same form, for messages and the command line.
    QString url() const;

    // The sACN source's CID: made once, then kept in the settings so that receivers know this computer again.
    static QByteArray sourceId(QSettings& settings);

    static OutputSettings load(QSettings& settings);
    void save(QSettings& settings) const;

    bool operator==(const OutputSettings&) const = default;
};
