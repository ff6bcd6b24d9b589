// Streaming the script to lighting controllers, checked by readers that are not ours: Wireshark's dissectors
// (tshark) over a capture of every protocol, and OLA's daemon receiving sACN and Art-Net. The test runs in a
// network namespace of its own (CI runs as root), so the protocols' ports are free and every packet stays on
// this machine: loopback, and a veth pair that exists only inside the namespace.
#include "core/twips.h"
#include "msgboxrecorder.h"
#include "openpyxl.h"
#include "output/frameclock.h"
#include "output/framesource.h"
#include "output/lightingpackets.h"
#include "output/lightingstream.h"
#include "project/projectfile.h"
#include "python.h"
#include "testfiles.h"
#include "ui/lightingcontroller.h"
#include "uitest.h"

#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkDatagram>
#include <QNetworkReply>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QUdpSocket>
#include <algorithm>
#include <cmath>
#include <sched.h>
#include <unistd.h>

namespace {

const QString kOlaUser = QStringLiteral("brightwave-test");

struct Ran {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Ran run(const QString& program, const QStringList& args, int timeoutMs = 60000) {
    QProcess p;
    p.start(program, args);
    Ran r;
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        r.err = "timed out";
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

bool ip(const QString& command) {
    const Ran r = run(QStringLiteral("ip"), command.split(u' '));
    if (r.exitCode != 0) {
        qWarning("ip %s: %s", qPrintable(command), r.err.constData());
    }
    return r.exitCode == 0;
}

// The fixture: three cells, two entries, a patch that crosses a universe and reaches past one DDP packet.
const QStringList kEntries{QStringLiteral("110"), QStringLiteral("011")};
const QList<std::int32_t> kColours{units::rgb(255, 0, 0), units::rgb(0, 200, 101), units::rgb(10, 20, 255)};
const std::vector<PixelRange> kPatch{{0, 2}, {168, 4}, {600, 2}};
constexpr int kPixels = 602;

// What frame k puts on the wire for the fixture, GRB at 50 %, worked out here from the patch alone.
QByteArray expectedPixels(int k) {
    QByteArray bytes(kPixels * 3, '\0');
    const QString& entry = kEntries[k % kEntries.size()];
    for (int cell = 0; cell < 3; ++cell) {
        if (entry[cell] != u'1') {
            continue;
        }
        const auto c = static_cast<std::uint32_t>(kColours[cell]);
        const auto half = [](std::uint32_t v) { return static_cast<char>(std::lround(v * 0.5)); };
        for (int p = kPatch[static_cast<std::size_t>(cell)].first; p < kPatch[static_cast<std::size_t>(cell)].end();
             ++p) {
            bytes[p * 3] = half((c >> 8) & 0xFF);
            bytes[p * 3 + 1] = half(c & 0xFF);
            bytes[p * 3 + 2] = half((c >> 16) & 0xFF);
        }
    }
    return bytes;
}

// Universe u (from 0) of the expected frame: 510 pixel channels, then zeros to 512.
QByteArray expectedUniverse(int k, int u) {
    QByteArray values = expectedPixels(k).mid(u * 510, 510);
    values.append(QByteArray(512 - values.size(), '\0'));
    return values;
}

QList<QStringList> tsharkRows(const QString& capture, const QString& filter, const QStringList& fields) {
    QStringList args{QStringLiteral("-r"),
                     capture,
                     QStringLiteral("--enable-heuristic"),
                     QStringLiteral("acn"),
                     QStringLiteral("-o"),
                     QStringLiteral("acn.dmx_enable:TRUE"),
                     QStringLiteral("-Y"),
                     filter,
                     QStringLiteral("-T"),
                     QStringLiteral("fields")};
    for (const QString& f : fields) {
        args << QStringLiteral("-e") << f;
    }
    const Ran r = run(QStringLiteral("tshark"), args);
    QList<QStringList> rows;
    if (r.exitCode != 0) {
        qWarning("tshark: %s", r.err.constData());
        return rows;
    }
    for (const QByteArray& line : r.out.split('\n')) {
        if (!line.isEmpty()) {
            rows << QString::fromUtf8(line).split(u'\t');
        }
    }
    return rows;
}

QJsonObject httpJson(const QString& url) {
    QNetworkAccessManager manager;
    QNetworkReply* reply = manager.get(QNetworkRequest(QUrl(url)));
    QSignalSpy done(reply, &QNetworkReply::finished);
    if (!done.wait(5000)) {
        return {};
    }
    const QJsonObject json = QJsonDocument::fromJson(reply->readAll()).object();
    reply->deleteLater();
    return json;
}

// The DMX values olad holds for a universe, as its web server reports them.
QByteArray olaValues(int universe) {
    QByteArray values;
    for (const QJsonValue v : httpJson(QStringLiteral("http://127.0.0.1:9090/get_dmx?u=%1").arg(universe))
                                  .value(QLatin1String("dmx"))
                                  .toArray()) {
        values.append(static_cast<char>(v.toInt()));
    }
    return values;
}

template <typename Condition> bool waitFor(Condition condition, int timeoutMs = 5000) {
    for (int waited = 0; waited < timeoutMs; waited += 50) {
        if (condition()) {
            return true;
        }
        QTest::qWait(50);
    }
    return condition();
}

} // namespace

class TestLighting : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void outputUrls_data();
    void outputUrls();
    void commandLineRefusals_data();
    void commandLineRefusals();
    void capturedPacketsFollowTheScript();
    void frameClockIsNeverEarlyAndSkipsAStall();
    void olaReceivesSacnAndArtNet();
    void windowStreamsWhatTheSurfaceShows();
    void sendErrorIsShownOnceAndLightingGoesOn();
    void closingTheProjectEndsLighting();
    void patchColumnsSaveAndOpen();
    void badPatchValuesAreRefused_data();
    void badPatchValuesAreRefused();
    void dialogEditsPatchAndOutput();

private:
    void writeFixture(const QString& led);
    void useSettings(const QString& order, int brightness);
    Ran stream(const QStringList& args, int timeoutMs = 60000);

    QTemporaryDir dir_;
    QString fixture_;
    QProcess olad_;
};

void TestLighting::initTestCase() {
    QVERIFY(dir_.isValid());
    QVERIFY2(::geteuid() == 0, "the lighting test makes a network namespace of its own: run it as root, as CI does");
    QVERIFY2(::unshare(CLONE_NEWNET) == 0, "unshare(CLONE_NEWNET) failed");
    QVERIFY(ip(QStringLiteral("link set lo up")));
    // An interface of the namespace's own for olad, which does not take the loopback interface for E1.31, and
    // the route of the sACN multicast groups through it.
    QVERIFY(ip(QStringLiteral("link add bwlight0 type veth peer name bwlight1")));
    QVERIFY(ip(QStringLiteral("addr add 10.203.0.1/24 dev bwlight0")));
    QVERIFY(ip(QStringLiteral("link set bwlight0 up")));
    QVERIFY(ip(QStringLiteral("link set bwlight1 up")));
    QVERIFY(ip(QStringLiteral("route add 239.0.0.0/8 dev bwlight0")));
    // The user's settings (colour order, brightness, the sACN CID) in a folder of this run.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.filePath(QStringLiteral("config"))));
    fixture_ = dir_.filePath(QStringLiteral("sign.led"));
    writeFixture(fixture_);
}

void TestLighting::cleanupTestCase() {
    if (olad_.state() != QProcess::NotRunning) {
        olad_.terminate();
        if (!olad_.waitForFinished(5000)) {
            olad_.kill();
            olad_.waitForFinished();
        }
    }
}

void TestLighting::writeFixture(const QString& led) {
    const QString crp = ProjectFile::scriptPathFor(led);
    QVERIFY(ProjectFile::createEmptyPair(led, crp).ok());
    Project project;
    project.create(led, crp, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    for (int i = 0; i < 3; ++i) {
        project.setColour(i, kColours[i]);
    }
    project.rememberColours();
    QVERIFY(project.setPatch(kPatch));
    project.setEntries(kEntries);
    const Result<> saved = ProjectFile::save(project);
    QVERIFY2(saved.ok(), qPrintable(saved.error()));
}

void TestLighting::useSettings(const QString& order, int brightness) {
    QSettings settings(QStringLiteral("Brightwave"), QStringLiteral("Brightwave"));
    settings.setValue(QStringLiteral("lighting/colourOrder"), order);
    settings.setValue(QStringLiteral("lighting/brightness"), brightness);
    settings.sync();
}

Ran TestLighting::stream(const QStringList& args, int timeoutMs) {
    return run(QStringLiteral(BRIGHTWAVE_APP), QStringList{QStringLiteral("--stream")} + args, timeoutMs);
}

// --- The output's URL ---------------------------------------------------------------------------------------

void TestLighting::outputUrls_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("expected"); // protocol|host|multicast|port|universe, or "" for refused
    QTest::newRow("sACN unicast") << "e131://sign.local/1"
                                  << "e131|sign.local|0|0|1";
    QTest::newRow("sACN multicast, port") << "e131://:5569/63999"
                                          << "e131||1|5569|63999";
    QTest::newRow("Art-Net 15-bit") << "artnet://10.0.0.7/32767"
                                    << "artnet|10.0.0.7|0|0|32767";
    QTest::newRow("DDP") << "ddp://127.0.0.1:4049"
                         << "ddp|127.0.0.1|0|4049|0";
    QTest::newRow("OLA") << "ola://3"
                         << "ola||0|0|3";
    QTest::newRow("sACN universe 0") << "e131://127.0.0.1/0"
                                     << "";
    QTest::newRow("sACN universe 64000") << "e131://127.0.0.1/64000"
                                         << "";
    QTest::newRow("Art-Net 32768") << "artnet://127.0.0.1/32768"
                                   << "";
    QTest::newRow("no universe") << "artnet://127.0.0.1"
                                 << "";
    QTest::newRow("universe not a number") << "e131://127.0.0.1/x1"
                                           << "";
    QTest::newRow("DDP with a universe") << "ddp://127.0.0.1/2"
                                         << "";
    QTest::newRow("unknown protocol") << "kinet://127.0.0.1/1"
                                      << "";
    QTest::newRow("not a URL") << "127.0.0.1"
                               << "";
    QTest::newRow("port 0") << "ddp://127.0.0.1:0"
                            << "";
    QTest::newRow("OLA with a port") << "ola://1:9010"
                                     << "";
}

void TestLighting::outputUrls() {
    QFETCH(QString, url);
    QFETCH(QString, expected);
    QString error;
    const std::optional<OutputSettings> s = OutputSettings::fromUrl(url, &error);
    if (expected.isEmpty()) {
        QVERIFY(!s);
        QVERIFY2(error.contains(url), qPrintable(error));
        return;
    }
    QVERIFY2(s, qPrintable(error));
    const QString got = QStringLiteral("%1|%2|%3|%4|%5")
                            .arg(s->url().section(QLatin1String("://"), 0, 0), s->host)
                            .arg(int(s->multicast))
                            .arg(s->port)
                            .arg(s->universe);
    QCOMPARE(got, expected);
    // What the settings say of themselves reads back as the same output.
    QCOMPARE(OutputSettings::fromUrl(s->url(), &error), s);
}

void TestLighting::commandLineRefusals_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    const QString missing = dir_.filePath(QStringLiteral("missing.led"));
    QTest::newRow("bad URL") << QStringList{"artnet://127.0.0.1/99999", fixture_} << 2 << "not a lighting output";
    QTest::newRow("frames not a number") << QStringList{"ddp://127.0.0.1", "--frames", "ten", fixture_} << 2
                                         << "number of frames";
    QTest::newRow("no project") << QStringList{"ddp://127.0.0.1"} << 2 << "one project file";
    QTest::newRow("missing project") << QStringList{"ddp://127.0.0.1", missing} << 1 << "missing.led";
    QTest::newRow("host not found") << QStringList{"ddp://no-such-controller.invalid", "--frames", "1", fixture_} << 1
                                    << "no-such-controller.invalid";
}

void TestLighting::commandLineRefusals() {
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    const Ran r = stream(args);
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY2(QString::fromLocal8Bit(r.err).contains(QLatin1String("brightwave: ")) &&
                 QString::fromLocal8Bit(r.err).contains(message),
             r.err.constData());
}

// --- What goes on the wire ----------------------------------------------------------------------------------

void TestLighting::capturedPacketsFollowTheScript() {
    useSettings(QStringLiteral("GRB"), 50);
    const QString capture = dir_.filePath(QStringLiteral("lighting.pcapng"));
    QProcess dumpcap;
    dumpcap.start(QStringLiteral("dumpcap"), {QStringLiteral("-i"), QStringLiteral("lo"), QStringLiteral("-w"), capture,
                                              QStringLiteral("-f"), QStringLiteral("udp")});
    QVERIFY(dumpcap.waitForStarted());
    QVERIFY2(waitFor([&] { return dumpcap.readAllStandardError().contains("Capturing on"); }, 10000),
             "dumpcap did not start capturing");
    constexpr int kFrames = 5;
    const QString frames = QString::number(kFrames);
    for (const QString& url : {QStringLiteral("e131://127.0.0.1/7"), QStringLiteral("artnet://127.0.0.1/4660"),
                               QStringLiteral("ddp://127.0.0.1")}) {
        const Ran r = stream({url, QStringLiteral("--frames"), frames, fixture_});
        QVERIFY2(r.exitCode == 0, r.err.constData());
    }
    QTest::qWait(500);
    dumpcap.terminate();
    QVERIFY(dumpcap.waitForFinished(10000));

    // sACN: four universes of 170 pixels from 7, each with five frames and then three terminating packets.
    const QString cid =
        QSettings(QStringLiteral("Brightwave"), QStringLiteral("Brightwave")).value("lighting/cid").toString();
    QVERIFY(!cid.isEmpty());
    const QList<QStringList> e131 =
        tsharkRows(capture, QStringLiteral("acn && udp.dstport == 5568 && !icmp"),
                   {"acn.packet_identifier", "acn.cid", "acn.dmx.source_name", "acn.dmx.priority", "acn.dmx.seq_number",
                    "acn.dmx.options", "acn.dmx.universe", "acn.dmx.count", "acn.pdu.length", "udp.payload"});
    QCOMPARE(e131.size(), 4 * (kFrames + 3));
    QMap<int, int> perUniverse;
    for (const QStringList& row : e131) {
        QCOMPARE(row[0], QStringLiteral("ASC-E1.17"));
        QCOMPARE(row[1], cid);
        QCOMPARE(row[2], QStringLiteral("Brightwave"));
        QCOMPARE(row[3], QStringLiteral("100"));
        const int universe = row[6].toInt();
        QVERIFY2(universe >= 7 && universe <= 10, qPrintable(row[6]));
        const int n = perUniverse[universe]++;
        QCOMPARE(row[4].toInt(), n); // the sequence of that universe
        QCOMPARE(row[5].toInt(), n < kFrames ? 0 : 0x40);
        QCOMPARE(row[7], QStringLiteral("513"));
        QCOMPARE(row[8], QStringLiteral("622,600,523"));
        const QByteArray payload = QByteArray::fromHex(row[9].toLatin1());
        QCOMPARE(payload.size(), 638);
        QCOMPARE(payload[125], '\0'); // the DMX512 start code
        QCOMPARE(payload.mid(126).toHex(), expectedUniverse(std::min(n, kFrames - 1), universe - 7).toHex());
    }

    // Art-Net: port-address 0x1234 is Net 0x12, SubUni 0x34; sequences from 1; 512 channels.
    const QList<QStringList> artnet =
        tsharkRows(capture, QStringLiteral("artnet && !icmp"),
                   {"artnet.header.id", "artnet.header.opcode", "artnet.header.protver", "artnet.output.sequence",
                    "artnet.output.universe", "artnet.output.length", "udp.payload"});
    QCOMPARE(artnet.size(), 4 * kFrames);
    QMap<int, int> artnetFrames;
    for (const QStringList& row : artnet) {
        QCOMPARE(row[0], QStringLiteral("Art-Net"));
        QCOMPARE(row[1], QStringLiteral("0x5000"));
        QCOMPARE(row[2], QStringLiteral("14"));
        const int port = row[4].toInt();
        QVERIFY2(port >= 0x1234 && port <= 0x1237, qPrintable(row[4]));
        const int n = artnetFrames[port]++;
        QCOMPARE(row[3].toInt(), n + 1);
        QCOMPARE(row[5], QStringLiteral("512"));
        const QByteArray payload = QByteArray::fromHex(row[6].toLatin1());
        QCOMPARE(quint8(payload[14]), quint8(port & 0xFF)); // SubUni
        QCOMPARE(quint8(payload[15]), quint8(port >> 8));   // Net
        QCOMPARE(payload.mid(18).toHex(), expectedUniverse(n, port - 0x1234).toHex());
    }

    // DDP (Wireshark has no dissector for it; the header is read here as the protocol lays it out): 1806
    // bytes a frame in two packets, 1440 and 366 bytes, the push flag on the second, offsets in bytes.
    const QList<QStringList> ddp = tsharkRows(capture, QStringLiteral("udp.dstport == 4048 && !icmp"), {"udp.payload"});
    QCOMPARE(ddp.size(), 2 * kFrames);
    for (int i = 0; i < ddp.size(); ++i) {
        const QByteArray p = QByteArray::fromHex(ddp[i][0].toLatin1());
        const bool last = i % 2 == 1;
        QCOMPARE(quint8(p[0]), quint8(last ? 0x41 : 0x40));
        QCOMPARE(quint8(p[1]), quint8(i % 15 + 1));
        QCOMPARE(quint8(p[2]), quint8(0x0B));
        QCOMPARE(quint8(p[3]), quint8(0x01));
        const quint32 offset = (quint8(p[4]) << 24) | (quint8(p[5]) << 16) | (quint8(p[6]) << 8) | quint8(p[7]);
        const int length = (quint8(p[8]) << 8) | quint8(p[9]);
        QCOMPARE(offset, last ? 1440u : 0u);
        QCOMPARE(length, last ? 366 : 1440);
        QCOMPARE(p.size(), 10 + length);
        QCOMPARE(p.mid(10).toHex(), expectedPixels(i / 2).mid(int(offset), length).toHex());
    }
}

void TestLighting::frameClockIsNeverEarlyAndSkipsAStall() {
    FrameClock clock(20);
    QList<qint64> coming;
    QList<qint64> due;
    QList<qint64> early;
    connect(&clock, &FrameClock::frameComing, &clock, [&](qint64 k) { coming << k; });
    connect(&clock, &FrameClock::frameDue, &clock, [&](qint64 k) {
        if (clock.elapsedNs() < clock.dueNs(k)) {
            early << k;
        }
        due << k;
        if (k == 3) {
            // The thread is kept busy past frame 4's interval: frame 4 is skipped, not sent late with 5.
            QThread::msleep(50);
        }
        if (due.size() == 8) {
            clock.stop();
            QTestEventLoop::instance().exitLoop();
        }
    });
    clock.start();
    // A plain event loop: qWait's pauses between rounds of events would make every timer late.
    QTestEventLoop::instance().enterLoop(5);
    QVERIFY(!clock.isRunning());
    QVERIFY2(early.isEmpty(), qPrintable(QStringLiteral("frames sent early: %1").arg(early.size())));
    QCOMPARE(coming, due);
    QCOMPARE(due.mid(0, 4), (QList<qint64>{0, 1, 2, 3}));
    QVERIFY2(due[4] >= 5, qPrintable(QString::number(due[4])));
    QVERIFY(std::is_sorted(due.begin(), due.end()) && std::adjacent_find(due.begin(), due.end()) == due.end());
    // Real-time scheduling while it ran (the test runs as root), and the thread's own scheduling back after.
    QVERIFY(clock.isRealTime());
    QCOMPARE(::sched_getscheduler(0), SCHED_OTHER);
}

void TestLighting::olaReceivesSacnAndArtNet() {
    useSettings(QStringLiteral("RGB"), 100);
    // Before the daemon runs, the OLA output says so.
    auto frame = std::make_shared<LiveFrame>();
    PixelFrame lit;
    lit.channels = {10, 20, 30, 40, 50, 60};
    frame->set(lit);
    {
        LightingStream ola(*OutputSettings::fromUrl(QStringLiteral("ola://9"), nullptr), {}, frame);
        QSignalSpy problems(&ola, &LightingStream::problem);
        ola.start();
        QVERIFY(!problems.isEmpty() || problems.wait(2000));
        QVERIFY2(problems.at(0).at(0).toString().contains(QLatin1String("No OLA daemon")),
                 qPrintable(problems.at(0).at(0).toString()));
        ola.stop();
    }

    QVERIFY2(run(QStringLiteral("id"), {kOlaUser}).exitCode == 0,
             "the user brightwave-test is missing: scripts/install-deps.sh makes it");
    // olad refuses to run as root: it runs as that user, with a configuration folder of its own in which only
    // the plugins the test speaks to are on.
    const QString config = dir_.filePath(QStringLiteral("ola"));
    QVERIFY(QDir().mkpath(config));
    for (const char* plugin :
         {"espnet", "ftdidmx", "gpio", "karate", "kinet", "milinst", "opendmx", "openpixelcontrol", "osc", "pathport",
          "renard", "sandnet", "shownet", "spi", "stageprofi", "uartdmx", "usbdmx", "usbserial"}) {
        QVERIFY(writeBytes(QStringLiteral("%1/ola-%2.conf").arg(config, QLatin1String(plugin)), "enabled = false\n"));
    }
    QVERIFY(writeBytes(config + QStringLiteral("/ola-e131.conf"), "enabled = true\nip = 10.203.0.1\n"));
    QVERIFY(writeBytes(config + QStringLiteral("/ola-artnet.conf"), "enabled = true\nip = 10.203.0.1\n"));
    // The dummy device's output port gives the OLA output a universe to send to: olad keeps the frames of a
    // universe only while a port is patched to it.
    QVERIFY(writeBytes(config + QStringLiteral("/ola-dummy.conf"), "enabled = true\n"));
    QVERIFY(run(QStringLiteral("chown"), {QStringLiteral("-R"), kOlaUser, dir_.path()}).exitCode == 0);
    olad_.setProcessChannelMode(QProcess::MergedChannels);
    olad_.start(QStringLiteral("setpriv"),
                {QStringLiteral("--reuid=") + kOlaUser, QStringLiteral("--regid=") + kOlaUser,
                 QStringLiteral("--clear-groups"), QStringLiteral("olad"), QStringLiteral("-c"), config,
                 QStringLiteral("--no-register-with-dns-sd"), QStringLiteral("-l"), QStringLiteral("3")});
    QVERIFY(olad_.waitForStarted());
    QString devices;
    QVERIFY2(waitFor(
                 [&] {
                     const Ran r = run(QStringLiteral("ola_dev_info"), {});
                     devices = QString::fromUtf8(r.out);
                     return r.exitCode == 0 && devices.contains(QLatin1String("E1.31")) &&
                            devices.contains(QLatin1String("ArtNet")) && devices.contains(QLatin1String("Dummy"));
                 },
                 20000),
             qPrintable(QStringLiteral("olad did not come up: ") + QString::fromUtf8(olad_.readAll())));
    const auto deviceOf = [&](const QString& name) {
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Device (\\d+): ") + name).match(devices);
        return m.captured(1);
    };
    // The receivers: E1.31 universe 5 and Art-Net port-address 1, each an input port patched to a universe.
    QVERIFY(run(QStringLiteral("ola_patch"), {"-d", deviceOf("E1.31"), "-p", "0", "-i", "-u", "5"}).exitCode == 0);
    QVERIFY(run(QStringLiteral("ola_patch"), {"-d", deviceOf("ArtNet"), "-p", "1", "-i", "-u", "1"}).exitCode == 0);
    QVERIFY(run(QStringLiteral("ola_patch"), {"-d", deviceOf("Dummy"), "-p", "0", "-u", "12"}).exitCode == 0);

    LightingStream sacn(*OutputSettings::fromUrl(QStringLiteral("e131:///5"), nullptr), QByteArray(16, '\x42'), frame);
    LightingStream artnet(*OutputSettings::fromUrl(QStringLiteral("artnet://10.203.0.1/1"), nullptr), {}, frame);
    sacn.start();
    artnet.start();
    const QByteArray expected = QByteArray("\x0a\x14\x1e\x28\x32\x3c") + QByteArray(506, '\0');
    QVERIFY2(waitFor([&] { return olaValues(5) == expected; }), olaValues(5).toHex().constData());
    QVERIFY2(waitFor([&] { return olaValues(1) == expected; }), olaValues(1).toHex().constData());
    // A change shows at the next frames.
    lit.channels[0] = 200;
    frame->set(lit);
    QVERIFY(waitFor([&] { return olaValues(5).startsWith(char(200)) && olaValues(1).startsWith(char(200)); }));
    // The terminating packets: olad lets go of the source at once (its log says so; the universe keeps the last
    // values it merged, as olad keeps them for every input that goes quiet).
    sacn.stop();
    artnet.stop();
    QByteArray log;
    QVERIFY2(waitFor([&] {
                 log += olad_.readAll();
                 return log.contains("42424242-4242-4242-4242-424242424242 sent a termination for universe 5");
             }),
             log.right(2000).constData());

    // Through OLA's own client: universes 11 and 12 of a frame of two, read back from universe 12, the one the
    // dummy port is patched to.
    PixelFrame two;
    two.channels.assign(171 * 3, 0);
    two.channels[510] = 7;
    two.channels[511] = 8;
    two.channels[512] = 9;
    frame->set(two);
    LightingStream ola(*OutputSettings::fromUrl(QStringLiteral("ola://11"), nullptr), {}, frame);
    QSignalSpy problems(&ola, &LightingStream::problem);
    ola.start();
    const QByteArray second = QByteArray("\x07\x08\x09") + QByteArray(509, '\0');
    QVERIFY2(waitFor([&] { return olaValues(12) == second; }), olaValues(12).toHex().constData());
    two.channels[512] = 99;
    frame->set(two);
    QVERIFY2(waitFor([&] { return olaValues(12).mid(0, 3) == QByteArray("\x07\x08\x63"); }),
             olaValues(12).toHex().constData());
    QVERIFY(problems.isEmpty());
    ola.stop();
}

// --- The window ---------------------------------------------------------------------------------------------

void TestLighting::windowStreamsWhatTheSurfaceShows() {
    useSettings(QStringLiteral("RGB"), 100);
    QSettings(QStringLiteral("Brightwave"), QStringLiteral("Brightwave")).remove(QStringLiteral("lighting/multicast"));
    QUdpSocket receiver;
    // Beside olad's own sACN port.
    QVERIFY(receiver.bind(QHostAddress::LocalHost, 5600));
    ProjectOnScreen p({units::rgb(255, 0, 0), units::rgb(0, 0, 255)}, {QStringLiteral("10"), QStringLiteral("01")});
    OutputSettings settings;
    settings.host = QStringLiteral("127.0.0.1");
    settings.port = 5600;
    settings.universe = 2;
    LightingController* controller = &p.window.lighting();
    controller->setSettings(settings);
    // Reads packets until one shows pixels 0 and 1 as wanted (or gives up); the options byte of the last.
    const auto nextShowing = [&](const QByteArray& wanted, int* options = nullptr) {
        // Waits with the event loop running, so that the player ticks.
        for (int i = 0; i < 200; ++i) {
            if (!receiver.hasPendingDatagrams()) {
                QTest::qWait(20);
                continue;
            }
            const QByteArray d = receiver.receiveDatagram().data();
            if (d.size() == 638 && d.mid(126, 6) == wanted && quint8(d[113]) == 0 && quint8(d[114]) == 2) {
                if (options) {
                    *options = quint8(d[112]);
                }
                return true;
            }
        }
        return false;
    };
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnustartlighting")));
    QVERIFY(!findAction(&p.window, QStringLiteral("mnustartlighting"))->isEnabled());
    QVERIFY(nextShowing(QByteArray("\xff\x00\x00\x00\x00\xff", 6)));
    // Clicking an entry, switching a cell off, and Go.
    p.clickLine(1);
    QVERIFY(nextShowing(QByteArray("\x00\x00\x00\x00\x00\xff", 6)));
    p.selection().select(1);
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnuoff")));
    QVERIFY(nextShowing(QByteArray(6, '\0')));
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnugo")));
    QVERIFY(nextShowing(QByteArray("\xff\x00\x00\x00\x00\x00", 6)));
    QVERIFY(nextShowing(QByteArray("\x00\x00\x00\x00\x00\xff", 6)));
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnustop")));
    // Stop Lighting: three packets with Stream_Terminated, then nothing.
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnustoplighting")));
    int terminated = 0;
    QTest::qWait(300);
    while (receiver.hasPendingDatagrams()) {
        const QByteArray d = receiver.receiveDatagram().data();
        terminated += d.size() == 638 && (quint8(d[112]) & 0x40) ? 1 : 0;
    }
    QCOMPARE(terminated, 3);
    QVERIFY(findAction(&p.window, QStringLiteral("mnustartlighting"))->isEnabled());

    // Started again, the frames go on coming until the next Stop Lighting, which ends them as the first did.
    for (int round = 0; round < 2; ++round) {
        QVERIFY(triggerAction(&p.window, QStringLiteral("mnustartlighting")));
        QTest::qWait(650);
        QVERIFY(triggerAction(&p.window, QStringLiteral("mnustoplighting")));
        QTest::qWait(300);
        int frames = 0;
        terminated = 0;
        while (receiver.hasPendingDatagrams()) {
            const QByteArray d = receiver.receiveDatagram().data();
            frames += d.size() == 638 && quint8(d[112]) == 0 ? 1 : 0;
            terminated += d.size() == 638 && (quint8(d[112]) & 0x40) ? 1 : 0;
        }
        QVERIFY2(frames >= 5, qPrintable(QStringLiteral("round %1: %2 frames").arg(round).arg(frames)));
        QCOMPARE(terminated, 3);
    }
}

void TestLighting::sendErrorIsShownOnceAndLightingGoesOn() {
    ProjectOnScreen p(QStringLiteral("AB"));
    OutputSettings settings;
    settings.multicast = true;
    settings.universe = 3;
    LightingController* controller = &p.window.lighting();
    controller->setSettings(settings);
    // No route to the multicast groups: every send fails with the system's reason.
    QVERIFY(ip(QStringLiteral("route del 239.0.0.0/8 dev bwlight0")));
    QSignalSpy changes(controller, &LightingController::problemChanged);
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnustartlighting")));
    auto* status = p.window.findChild<QLabel*>(QStringLiteral("lightingStatus"));
    QVERIFY(status);
    QVERIFY(waitFor([&] { return status->text().contains(QLatin1String("could not be sent")); }));
    QVERIFY2(status->text().contains(QLatin1String("unreachable"), Qt::CaseInsensitive), qPrintable(status->text()));
    QVERIFY(status->isVisible());
    // A second of failing frames is one message, and the window answers all the while.
    QTest::qWait(1000);
    QCOMPARE(changes.size(), 1);
    QVERIFY(ip(QStringLiteral("route add 239.0.0.0/8 dev bwlight0")));
    QVERIFY(waitFor([&] { return status->text().contains(QLatin1String("frames go to e131:///3")); }));
    QCOMPARE(changes.size(), 2);
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnustoplighting")));
    QVERIFY(!status->isVisible());
}

// Lighting shows the open project: Close Project ends it as Stop Lighting does, and the letters are let go.
void TestLighting::closingTheProjectEndsLighting() {
    QUdpSocket receiver;
    QVERIFY(receiver.bind(QHostAddress::LocalHost, 5601));
    ProjectOnScreen p(QStringLiteral("AB"));
    OutputSettings settings;
    settings.host = QStringLiteral("127.0.0.1");
    settings.port = 5601;
    p.window.lighting().setSettings(settings);
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnustartlighting")));
    QVERIFY(waitFor([&] { return receiver.hasPendingDatagrams(); }));
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnucloseproject")));
    QVERIFY(!p.window.lighting().isRunning());
    QVERIFY(!findAction(&p.window, QStringLiteral("mnustoplighting"))->isEnabled());
    QTest::qWait(300);
    int terminated = 0;
    while (receiver.hasPendingDatagrams()) {
        const QByteArray d = receiver.receiveDatagram().data();
        terminated += d.size() == 638 && (quint8(d[112]) & 0x40) ? 1 : 0;
    }
    QCOMPARE(terminated, 3);
    // Nothing comes after them.
    QTest::qWait(300);
    QVERIFY(!receiver.hasPendingDatagrams());
}

// --- The patch in the project file --------------------------------------------------------------------------

void TestLighting::patchColumnsSaveAndOpen() {
    // Written by Save, as openpyxl reads them: columns 9 and 10 of each cell's row.
    const QJsonArray cells = openpyxl::cells(fixture_);
    QJsonArray patchCells;
    for (const QJsonValue c : cells) {
        if (c.toArray()[1].toInt() >= 9) {
            patchCells << c;
        }
    }
    QCOMPARE(patchCells, (QJsonArray{QJsonArray{2, 9, 0}, QJsonArray{2, 10, 2}, QJsonArray{3, 9, 168},
                                     QJsonArray{3, 10, 4}, QJsonArray{4, 9, 600}, QJsonArray{4, 10, 2}}));
    const Result<ProjectContents> read = ProjectFile::read(fixture_);
    QVERIFY2(read.ok(), qPrintable(read.error()));
    QCOMPARE(read->patch, kPatch);

    // A file without them (as older files are) opens with one pixel per cell.
    const QString old = dir_.filePath(QStringLiteral("old.led"));
    QVERIFY(openpyxl::writeCells(old, {QJsonArray{1, 1, 2}, QJsonArray{2, 1, "A"}, QJsonArray{2, 2, 1215},
                                       QJsonArray{2, 3, 375}, QJsonArray{2, 4, 255}, QJsonArray{2, 5, 36},
                                       QJsonArray{2, 6, 0}, QJsonArray{2, 7, 0}, QJsonArray{3, 1, "B"},
                                       QJsonArray{3, 2, 1215}, QJsonArray{3, 3, 375}, QJsonArray{3, 4, 255},
                                       QJsonArray{3, 5, 36}, QJsonArray{3, 6, 0}, QJsonArray{3, 7, 375}}));
    MainWindow window;
    QVERIFY(window.openProject(old));
    QCOMPARE(window.project().patch(), (std::vector<PixelRange>{{0, 1}, {1, 1}}));
}

void TestLighting::badPatchValuesAreRefused_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QJsonValue>("value");
    QTest::newRow("first pixel negative") << 9 << QJsonValue(-1);
    QTest::newRow("first pixel not whole") << 9 << QJsonValue(2.5);
    QTest::newRow("first pixel beyond the bound") << 9 << QJsonValue(100000);
    QTest::newRow("pixel count text") << 10 << QJsonValue("two");
    QTest::newRow("pixel count beyond the bound") << 10 << QJsonValue(1001);
}

void TestLighting::badPatchValuesAreRefused() {
    QFETCH(int, column);
    QFETCH(QJsonValue, value);
    const QString led = dir_.filePath(QStringLiteral("bad.led"));
    QVERIFY(openpyxl::writeCells(led, {QJsonArray{1, 1, 1}, QJsonArray{2, 1, "A"}, QJsonArray{2, 2, 1215},
                                       QJsonArray{2, 3, 375}, QJsonArray{2, 4, 255}, QJsonArray{2, 5, 36},
                                       QJsonArray{2, 6, 0}, QJsonArray{2, 7, 0}, QJsonArray{2, column, value}}));
    const Result<ProjectContents> read = ProjectFile::read(led);
    QVERIFY(!read.ok());
    QVERIFY2(read.error().contains(QStringLiteral("row 2, column %1").arg(column)), qPrintable(read.error()));
}

void TestLighting::dialogEditsPatchAndOutput() {
    ProjectOnScreen p(QStringLiteral("ABC"));
    QVERIFY(!p.project().isModified());
    bool filled = false;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || dialog->objectName() != QLatin1String("frmlighting")) {
            return;
        }
        auto* perCell = dialog->findChild<QSpinBox*>(QStringLiteral("txtpixelspercell"));
        perCell->setValue(3);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdpatchall")), Qt::LeftButton);
        auto* count = dialog->findChild<QSpinBox*>(QStringLiteral("txtpixelcount_1"));
        count->selectAll();
        QTest::keyClicks(count, QStringLiteral("5"));
        auto* protocol = dialog->findChild<QComboBox*>(QStringLiteral("cboprotocol"));
        protocol->setCurrentIndex(protocol->findText(QStringLiteral("Art-Net")));
        auto* host = dialog->findChild<QLineEdit*>(QStringLiteral("txthost"));
        host->clear();
        QTest::keyClicks(host, QStringLiteral("10.203.0.9"));
        dialog->findChild<QComboBox*>(QStringLiteral("cbocolourorder"))->setCurrentText(QStringLiteral("GRB"));
        dialog->findChild<QSpinBox*>(QStringLiteral("txtbrightness"))->setValue(40);
        filled = true;
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdlightingok")), Qt::LeftButton);
    });
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnulightingoutput")));
    QVERIFY(filled);
    QCOMPARE(p.project().patch(), (std::vector<PixelRange>{{0, 3}, {3, 5}, {6, 3}}));
    QVERIFY(p.project().isModified());
    QSettings stored(QStringLiteral("Brightwave"), QStringLiteral("Brightwave"));
    const OutputSettings kept = OutputSettings::load(stored);
    QCOMPARE(kept.protocol, LightingProtocol::ArtNet);
    QCOMPARE(kept.host, QStringLiteral("10.203.0.9"));
    QCOMPARE(kept.order, ColourOrder::Grb);
    QCOMPARE(kept.brightness, 40);

    // Cancel changes nothing.
    QTimer::singleShot(0, [] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            dialog->findChild<QSpinBox*>(QStringLiteral("txtpixelcount_0"))->setValue(9);
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdlightingcancel")), Qt::LeftButton);
        }
    });
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnulightingoutput")));
    QCOMPARE(p.project().pixels(0), (PixelRange{0, 3}));
}

QTEST_MAIN(TestLighting)
#include "tst_lighting.moc"
