#include "output/outputsettings.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSettings>
#include <QUrl>
#include <QUuid>
#include <algorithm>
#include <array>

namespace {

struct ProtocolName {
    LightingProtocol protocol;
    const char* scheme;
};
constexpr std::array<ProtocolName, 4> kSchemes{{{LightingProtocol::E131, "e131"},
                                                {LightingProtocol::ArtNet, "artnet"},
                                                {LightingProtocol::Ddp, "ddp"},
                                                {LightingProtocol::Ola, "ola"}}};

const char* schemeOf(LightingProtocol protocol) {
    for (const ProtocolName& p : kSchemes) {
        if (p.protocol == protocol) {
            return p.scheme;
        }
    }
    return "e131";
}

struct OrderName {
    ColourOrder order;
    const char* name;
};
constexpr std::array<OrderName, 6> kOrders{{{ColourOrder::Rgb, "RGB"},
                                            {ColourOrder::Rbg, "RBG"},
                                            {ColourOrder::Grb, "GRB"},
                                            {ColourOrder::Gbr, "GBR"},
                                            {ColourOrder::Brg, "BRG"},
                                            {ColourOrder::Bgr, "BGR"}}};

std::optional<int> wholeNumber(const QString& text) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    if (!digits.match(text).hasMatch()) {
        return std::nullopt;
    }
    return text.toInt();
}

} // namespace

int OutputSettings::defaultPort(LightingProtocol protocol) {
    switch (protocol) {
    case LightingProtocol::E131:
        return 5568;
    case LightingProtocol::ArtNet:
        return 6454;
    case LightingProtocol::Ddp:
        return 4048;
    case LightingProtocol::Ola:
        return 9010;
    }
    return 5568;
}

int OutputSettings::firstUniverse(LightingProtocol protocol) {
    return protocol == LightingProtocol::E131 ? 1 : 0;
}

int OutputSettings::lastUniverse(LightingProtocol protocol) {
    switch (protocol) {
    case LightingProtocol::E131:
        return 63999;
    case LightingProtocol::ArtNet:
        return 32767;
    case LightingProtocol::Ddp:
        return 0;
    case LightingProtocol::Ola:
        return 2147483647;
    }
    return 0;
}

QString OutputSettings::protocolName(LightingProtocol protocol) {
    switch (protocol) {
    case LightingProtocol::E131:
        return QStringLiteral("sACN (E1.31)");
    case LightingProtocol::ArtNet:
        return QStringLiteral("Art-Net");
    case LightingProtocol::Ddp:
        return QStringLiteral("DDP");
    case LightingProtocol::Ola:
        return QStringLiteral("OLA");
    }
    return QString();
}

QString OutputSettings::orderName(ColourOrder order) {
    for (const OrderName& o : kOrders) {
        if (o.order == order) {
            return QString::fromLatin1(o.name);
        }
    }
    return QStringLiteral("RGB");
}

std::optional<ColourOrder> OutputSettings::orderFromName(const QString& name) {
    for (const OrderName& o : kOrders) {
        if (name.compare(QLatin1String(o.name), Qt::CaseInsensitive) == 0) {
            return o.order;
        }
    }
    return std::nullopt;
}

QString OutputSettings::problem() const {
    const bool usesHost = protocol != LightingProtocol::Ola && !(protocol == LightingProtocol::E131 && multicast);
    if (usesHost && host.trimmed().isEmpty()) {
        return QCoreApplication::translate("OutputSettings",
                                           "Type the controller's address (a host name or an IPv4 address).");
    }
    if (port < 0 || port > 65535) {
        return QCoreApplication::translate("OutputSettings", "The port is a number from 1 to 65535, not %1.").arg(port);
    }
    if (protocol != LightingProtocol::Ddp &&
        (universe < firstUniverse(protocol) || universe > lastUniverse(protocol))) {
        return QCoreApplication::translate("OutputSettings", "The universe of %1 is a number from %2 to %3, not %4.")
            .arg(protocolName(protocol))
            .arg(firstUniverse(protocol))
            .arg(lastUniverse(protocol))
            .arg(universe);
    }
    if (brightness < 0 || brightness > 100) {
        return QCoreApplication::translate("OutputSettings",
                                           "The brightness limit is a percentage from 0 to 100, not %1.")
            .arg(brightness);
    }
    return QString();
}

std::optional<OutputSettings> OutputSettings::fromUrl(const QString& text, QString* error) {
    QString ignored;
    if (!error) {
        error = &ignored;
    }
    const auto fail = [&](const QString& why) {
        *error = QCoreApplication::translate(
                     "OutputSettings", "\"%1\" is not a lighting output: %2 Give one of e131://HOST[:PORT]/UNIVERSE, "
                                       "artnet://HOST[:PORT]/UNIVERSE, ddp://HOST[:PORT] or ola://UNIVERSE.")
                     .arg(text, why);
        return std::nullopt;
    };
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || !text.contains(QLatin1String("://"))) {
        return fail(QCoreApplication::translate("OutputSettings", "it is not a URL."));
    }
    OutputSettings settings;
    const QString scheme = url.scheme().toLower();
    const auto known = std::find_if(kSchemes.begin(), kSchemes.end(),
                                    [&](const ProtocolName& p) { return scheme == QLatin1String(p.scheme); });
    if (known == kSchemes.end()) {
        return fail(
            QCoreApplication::translate("OutputSettings", "the protocol \"%1\" is none of e131, artnet, ddp and ola.")
                .arg(url.scheme()));
    }
    settings.protocol = known->protocol;
    if (!url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment()) {
        return fail(QCoreApplication::translate("OutputSettings", "it holds more than a host, a port and a universe."));
    }
    QString universeText;
    if (settings.protocol == LightingProtocol::Ola) {
        // Read from the text: QUrl would take the universe for an IPv4 address (ola://3 as 0.0.0.3).
        universeText = text.mid(text.indexOf(QLatin1String("://")) + 3);
        if (url.port() != -1 || !url.path().isEmpty()) {
            return fail(QCoreApplication::translate("OutputSettings", "OLA takes the universe alone, as in ola://1."));
        }
        settings.host.clear();
    } else {
        settings.host = url.host();
        settings.port = url.port(0);
        if (url.port() == 0) {
            return fail(QCoreApplication::translate("OutputSettings", "the port is a number from 1 to 65535."));
        }
        if (settings.host.isEmpty()) {
            if (settings.protocol != LightingProtocol::E131) {
                return fail(QCoreApplication::translate("OutputSettings", "it names no host."));
            }
            settings.multicast = true;
        }
        const QString path = url.path();
        if (settings.protocol == LightingProtocol::Ddp) {
            if (!path.isEmpty() && path != QLatin1String("/")) {
                return fail(QCoreApplication::translate("OutputSettings", "DDP takes no universe."));
            }
        } else {
            if (!path.startsWith(u'/') || path.size() < 2) {
                return fail(QCoreApplication::translate("OutputSettings", "it names no universe."));
            }
            universeText = path.mid(1);
        }
    }
    if (settings.protocol != LightingProtocol::Ddp) {
        const std::optional<int> universe = wholeNumber(universeText);
        if (!universe) {
            return fail(QCoreApplication::translate("OutputSettings", "the universe \"%1\" is not a whole number.")
                            .arg(universeText));
        }
        settings.universe = *universe;
    } else {
        settings.universe = 0;
    }
    const QString why = settings.problem();
    if (!why.isEmpty()) {
        return fail(why);
    }
    return settings;
}

QString OutputSettings::url() const {
    const QString scheme = QString::fromLatin1(schemeOf(protocol));
    if (protocol == LightingProtocol::Ola) {
        return QStringLiteral("ola://%1").arg(universe);
    }
    QString authority = protocol == LightingProtocol::E131 && multicast ? QString() : host;
    if (port > 0) {
        authority += QStringLiteral(":%1").arg(port);
    }
    if (protocol == LightingProtocol::Ddp) {
        return QStringLiteral("%1://%2").arg(scheme, authority);
    }
    return QStringLiteral("%1://%2/%3").arg(scheme, authority).arg(universe);
}

OutputSettings OutputSettings::load(QSettings& settings) {
    OutputSettings s;
    settings.beginGroup(QStringLiteral("lighting"));
    const QString scheme = settings.value(QStringLiteral("protocol"), QStringLiteral("e131")).toString();
    for (const ProtocolName& p : kSchemes) {
        if (scheme == QLatin1String(p.scheme)) {
            s.protocol = p.protocol;
        }
    }
    s.host = settings.value(QStringLiteral("host"), s.host).toString();
    s.multicast = settings.value(QStringLiteral("multicast"), s.multicast).toBool();
    s.port = std::clamp(settings.value(QStringLiteral("port"), 0).toInt(), 0, 65535);
    s.universe = settings.value(QStringLiteral("universe"), s.universe).toInt();
    s.order = orderFromName(settings.value(QStringLiteral("colourOrder")).toString()).value_or(ColourOrder::Rgb);
    s.brightness = std::clamp(settings.value(QStringLiteral("brightness"), 100).toInt(), 0, 100);
    settings.endGroup();
    if (s.protocol != LightingProtocol::Ddp &&
        (s.universe < firstUniverse(s.protocol) || s.universe > lastUniverse(s.protocol))) {
        s.universe = std::max(firstUniverse(s.protocol), 1);
    }
    return s;
}

void OutputSettings::save(QSettings& settings) const {
    settings.beginGroup(QStringLiteral("lighting"));
    settings.setValue(QStringLiteral("protocol"), QString::fromLatin1(schemeOf(protocol)));
    settings.setValue(QStringLiteral("host"), host);
    settings.setValue(QStringLiteral("multicast"), multicast);
    settings.setValue(QStringLiteral("port"), port);
    settings.setValue(QStringLiteral("universe"), universe);
    settings.setValue(QStringLiteral("colourOrder"), orderName(order));
    settings.setValue(QStringLiteral("brightness"), brightness);
    settings.endGroup();
}

QByteArray OutputSettings::sourceId(QSettings& settings) {
    const QString key = QStringLiteral("lighting/cid");
    QUuid cid = QUuid::fromString(settings.value(key).toString());
    if (cid.isNull()) {
        cid = QUuid::createUuid();
        settings.setValue(key, cid.toString(QUuid::WithoutBraces));
        settings.sync();
    }
    return cid.toRfc4122();
}
