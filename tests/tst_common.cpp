// The shared helpers: numeric conversions of the tool's Integer/Long/Single types and VNI text.
#include "core/numbers.h"
#include "core/runtimeerror.h"
#include "core/twips.h"
#include "core/vni.h"

#include <QTest>

class TestCommon : public QObject {
    Q_OBJECT
private slots:
    void wholeNumbers_data();
    void wholeNumbers();
    void conversionErrors_data();
    void conversionErrors();
    void numberText_data();
    void numberText();
    void twipsAndColours();
    void vniCaptions_data();
    void vniCaptions();
};

void TestCommon::wholeNumbers_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("integer");
    QTest::newRow("half down to even") << 2.5 << 2;
    QTest::newRow("half up to even") << 3.5 << 4;
    QTest::newRow("negative half") << -2.5 << -2;
    QTest::newRow("9.75") << 9.75 << 10;
    QTest::newRow("largest") << 32767.4 << 32767;
    QTest::newRow("smallest") << -32768.0 << -32768;
}

void TestCommon::wholeNumbers() {
    QFETCH(double, value);
    QFETCH(int, integer);
    QCOMPARE(numbers::toInt16(value), integer);
    QCOMPARE(numbers::toInt32(value), integer);
}

void TestCommon::conversionErrors_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kind");
    const QString mismatch = QStringLiteral("Type mismatch:");
    const QString overflow = QStringLiteral("Overflow:");
    QTest::newRow("empty") << "" << mismatch;
    QTest::newRow("letters") << "abc" << mismatch;
    QTest::newRow("trailing junk") << "12px" << mismatch;
    QTest::newRow("comma") << "1,5" << mismatch;
    QTest::newRow("Integer overflow") << "32767.5" << overflow;
    QTest::newRow("negative overflow") << "-40000" << overflow;
}

void TestCommon::conversionErrors() {
    QFETCH(QString, text);
    QFETCH(QString, kind);
    try {
        numbers::toInt16(text);
        QFAIL("no error");
    } catch (const RuntimeError& e) {
        QVERIFY2(e.description().startsWith(kind), qPrintable(e.description()));
    }
    QCOMPARE(numbers::toInt16(QStringLiteral(" 12 ")), 12);
    QCOMPARE(numbers::toFloat(QStringLiteral("9.75")), 9.75f);
    QVERIFY_THROWS_EXCEPTION(RuntimeError, numbers::toInt32(3e9));
    QVERIFY_THROWS_EXCEPTION(RuntimeError, numbers::addInt16(32767, 1));
}

void TestCommon::numberText_data() {
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 375.0f << "375";
    QTest::newRow("1215") << 1215.0f << "1215";
    QTest::newRow("fraction") << 9.75f << "9.75";
    QTest::newRow("single 0.1") << 0.1f << "0.1";
    QTest::newRow("negative") << -0.5f << "-0.5";
    QTest::newRow("large whole") << 100000.0f << "100000";
    QTest::newRow("small") << 0.0001f << "0.0001";
    QTest::newRow("huge") << 1e15f << "1E+15";
    QTest::newRow("tiny") << 1.5e-5f << "1.5E-05";
}

void TestCommon::numberText() {
    QFETCH(float, value);
    QFETCH(QString, text);
    QCOMPARE(numbers::numberText(value), text);
    QCOMPARE(numbers::toFloat(text), value);
}

// What the project file and the screen agree on: a whole pixel survives the trip through twips, a position
// between pixels lands on the nearer one, and colours are stored as the file format documents them (255 red,
// 12632256 the light grey of a cell that is off).
void TestCommon::twipsAndColours() {
    for (int pixels = -2000; pixels <= 20000; ++pixels) {
        if (units::px(units::twips(pixels)) != pixels) {
            QFAIL(qPrintable(QStringLiteral("%1 px does not come back from twips").arg(pixels)));
        }
    }
    QCOMPARE(units::px(7.4), 0);
    QCOMPARE(units::px(7.6), 1);
    QCOMPARE(units::px(11500), 767);
    QCOMPARE(units::rgb(255, 0, 0), 255);
    QCOMPARE(units::rgb(192, 192, 192), 12632256);
    QCOMPARE(units::rgb(0, 0, 255), 16711680);
}

void TestCommon::vniCaptions_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    // Every VNI caption of the tool, as stored, and the Vietnamese a user must see.
    QTest::newRow("splash") << u"\u00d1ang ta\u00fbi ch\u00f6\u00f4ng tr\u00ecnh..."_qs
                            << u"Đang tải chương trình..."_qs;
    QTest::newRow("wizard path") << u"Cho\u00efn \u00f1\u00f6\u00f4\u00f8ng da\u00e3n"_qs << u"Chọn đường dẫn"_qs;
    QTest::newRow("wizard string")
        << u"Ba\u00efn ha\u00f5y nha\u00e4p chuo\u00e3i hie\u00e5n th\u00f2 va\u00f8o o\u00e2 text"_qs
        << u"Bạn hãy nhập chuỗi hiển thị vào ô text"_qs;
    QTest::newRow("wizard OK") << u"\u00d1o\u00e0ng y\u00f9"_qs << u"Đồng ý"_qs;
    QTest::newRow("wizard exit") << u"Thoa\u00f9t"_qs << u"Thoát"_qs;
    QTest::newRow("properties") << u"Thuo\u00e4c t\u00ednh"_qs << u"Thuộc tính"_qs;
    QTest::newRow("text") << u"Ch\u00f6\u00f5"_qs << u"Chữ"_qs;
    QTest::newRow("height") << u"Chie\u00e0u cao"_qs << u"Chiều cao"_qs;
    QTest::newRow("width") << u"Chie\u00e0u ro\u00e4ng"_qs << u"Chiều rộng"_qs;
    QTest::newRow("colour") << u"Ma\u00f8u "_qs << u"Màu "_qs;
    QTest::newRow("font size") << u"K\u00edch th\u00f6\u00f4\u00f9c ch\u00f6\u00f5"_qs << u"Kích thước chữ"_qs;
    QTest::newRow("copy format") << u"&Che\u00f9p \u00f1\u00f2nh da\u00efng"_qs << u"&Chép định dạng"_qs;
    QTest::newRow("copy format after paste") << u"Che\u00f9p \u00f1\u00f2nh da\u00efng"_qs << u"Chép định dạng"_qs;
    QTest::newRow("paste format") << u"Da\u00f9n \u00f1\u00f2nh da\u00efng"_qs << u"Dán định dạng"_qs;
    QTest::newRow("script") << u"K\u00f2ch ba\u00fbn"_qs << u"Kịch bản"_qs;
    QTest::newRow("delete") << u"&Xo\u00f9a"_qs << u"&Xóa"_qs;
    QTest::newRow("add") << u"&The\u00e2m"_qs << u"&Thêm"_qs;
    QTest::newRow("check COM") << u"\u00d1ang kie\u00e5m tra ke\u00e1t no\u00e1i v\u00f4\u00f9i thie\u00e1t b\u00f2"_qs
                               << u"Đang kiểm tra kết nối với thiết bị"_qs;
    QTest::newRow("choose port") << u"Cho\u00efn co\u00e5ng COM"_qs << u"Chọn cổng COM"_qs;
    QTest::newRow("plain ASCII") << u"Ban chua chon muc de xoa!"_qs << u"Ban chua chon muc de xoa!"_qs;
    QTest::newRow("breve and capitals") << u"A\u00caN Ca\u00e8n"_qs << u"ĂN Cằn"_qs;
}

void TestCommon::vniCaptions() {
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QCOMPARE(vni(stored), shown.normalized(QString::NormalizationForm_C));
}

QTEST_GUILESS_MAIN(TestCommon)
#include "tst_common.moc"
