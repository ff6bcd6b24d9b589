#include "ui/devicewindows.h"

#include "core/runtimeerror.h"
#include "core/twips.h"
#include "device/mscomm.h"
#include "ui/msgbox.h"
#include "ui/shape.h"

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSerialPortInfo>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <array>

void runCheckCom(MSComm& port, QWidget* parent) {
    constexpr std::int32_t kRed = units::rgb(255, 0, 0);
    constexpr std::int32_t kLightRed = units::rgb(255, 128, 128);
    QDialog dialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog.setObjectName(QStringLiteral("frmcheckcom"));
    dialog.setWindowTitle(QDialog::tr("Check COM"));
    dialog.setFixedSize(units::px(4680), units::px(1950));
    auto* label = new QLabel(QDialog::tr("Đang kiểm tra kết nối với thiết bị"), &dialog);
    label->setObjectName(QStringLiteral("Label1"));
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(units::rect(120, 240, 4440, 495));
    std::array<Shape*, 5> circles{};
    static constexpr int lefts[5] = {1320, 1680, 2040, 2400, 2760};
    for (int i = 0; i < 5; ++i) {
        circles[i] = new Shape(&dialog);
        circles[i]->setObjectName(QStringLiteral("Shape1_%1").arg(i));
        circles[i]->setGeometry(units::rect(lefts[i], 960, 255, 255));
        circles[i]->setFillColor(i == 0 ? kRed : kLightRed);
    }
    bool answered = false;
    bool finished = false;
    const auto received = QObject::connect(&port, &MSComm::received, &dialog, [&answered] { answered = true; });
    QTimer timer;
    timer.setInterval(200);
    int step = 0;
    int passes = 0;
    QObject::connect(&timer, &QTimer::timeout, &dialog, [&] {
        for (int i = 0; i < 5; ++i) {
            circles[i]->setFillColor(i == step ? kRed : kLightRed);
        }
        if (++step == 5) {
            step = 0;
            ++passes;
        }
        if (passes == 3) {
            timer.stop();
            finished = true;
            dialog.accept();
        }
    });
    try {
        port.setPortOpen(true);
        port.setOutput(QString(QChar(char16_t{254})));
    } catch (const RuntimeError&) {
        // A port that cannot be opened is reported like a silent controller, after the same three seconds.
    }
    timer.start();
    dialog.exec();
    QObject::disconnect(received);
    if (finished) {
        if (answered) {
            msgbox::show(QDialog::tr("Da tim thay thiet bi ket noi!"), msgbox::Information, QDialog::tr("Info"));
        } else {
            msgbox::show(QDialog::tr("Khong tim thay thiet bi ket noi!") + QChar(10) +
                             QDialog::tr("Xin kiem tra lai cap ket noi, hoac nguon dien cung cap cho thiet bi."),
                         msgbox::Information, QDialog::tr("Info"));
        }
    }
    port.setPortOpen(false);
}

void runSerialSettings(MSComm& port, QWidget* parent) {
    QDialog dialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog.setObjectName(QStringLiteral("frmoption"));
    dialog.setWindowTitle(QDialog::tr("Option"));
    dialog.setFixedSize(units::px(8655), units::px(4875));
    auto* tabs = new QTabWidget(&dialog);
    tabs->setObjectName(QStringLiteral("SSTab1"));
    tabs->setGeometry(units::rect(120, 120, 8325, 4095));
    auto* setup = new QWidget;
    setup->setObjectName(QStringLiteral("SSTab1_Tab0"));
    tabs->addTab(setup, QDialog::tr("Setup COM Port"));
    for (int i = 1; i <= 2; ++i) {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("SSTab1_Tab%1").arg(i));
        tabs->addTab(page, QDialog::tr("Tab %1").arg(i));
    }
    const int strip = tabs->tabBar()->sizeHint().height();
    auto* frame = new QGroupBox(QDialog::tr("Chọn cổng COM"), setup);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(units::px(360), units::px(600) - strip, units::px(2295), units::px(3135));
    auto* ports = new QComboBox(frame);
    ports->setObjectName(QStringLiteral("Combo1"));
    ports->setEditable(true);
    ports->setInsertPolicy(QComboBox::NoInsert);
    const QString inUse = port.PortName();
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        ports->addItem(info.systemLocation());
    }
    if (ports->findText(inUse) < 0) {
        ports->addItem(inUse);
    }
    ports->setCurrentIndex(ports->findText(inUse));
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(ports);
    layout->addStretch();
    auto* ok = new QPushButton(QDialog::tr("OK"), &dialog);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setGeometry(units::rect(6840, 4320, 1335, 375));
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    if (dialog.exec() == QDialog::Accepted) {
        const QString chosen = MSComm::systemPortName(ports->currentText());
        if (!chosen.isEmpty() && chosen != port.PortName()) {
            port.setPortName(chosen);
        }
    }
}
