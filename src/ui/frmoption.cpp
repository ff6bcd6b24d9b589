#include "ui/frmoption.h"

#include "core/twips.h"
#include "core/vni.h"
#include "device/mscomm.h"
#include "ui/forms.h"
#include "ui/frmmain.h"

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QSerialPortInfo>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// How the user knows a port: COMn on Windows, the device path elsewhere.
QString shownName(const QSerialPortInfo& info) {
#ifdef Q_OS_WIN
    return info.portName();
#else
    return info.systemLocation();
#endif
}

} // namespace

QWidget* frmoption::createWindow() {
    auto* w =
        new QDialog(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    w->setObjectName(QStringLiteral("frmoption"));
    w->setWindowTitle(QStringLiteral("Option"));
    w->setFixedSize(units::px(8655), units::px(4875));

    SSTab1 = new QTabWidget(w);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setGeometry(units::rect(120, 120, 8325, 4095));
    auto* setup = new QWidget;
    setup->setObjectName(QStringLiteral("SSTab1_Tab0"));
    SSTab1->addTab(setup, QStringLiteral("Setup COM Port"));
    for (int i = 1; i <= 2; ++i) {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("SSTab1_Tab%1").arg(i));
        SSTab1->addTab(page, QStringLiteral("Tab %1").arg(i));
    }
    SSTab1->setCurrentIndex(0);

    // The frame's place is given from the tab control's corner; the page starts below the tab strip.
    const int strip = SSTab1->tabBar()->sizeHint().height();
    Frame1 = new QGroupBox(vni(u"Cho\u00efn co\u00e5ng COM"), setup);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(units::px(360), units::px(600) - strip, units::px(2295), units::px(3135));

    Combo1 = new QComboBox(Frame1);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    const QString inUse = forms.frmmain->MSComm1->PortName();
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        Combo1->addItem(shownName(info));
    }
    if (Combo1->findText(inUse) < 0) {
        Combo1->addItem(inUse);
    }
    Combo1->setCurrentIndex(Combo1->findText(inUse));
    auto* frameLayout = new QVBoxLayout(Frame1);
    frameLayout->addWidget(Combo1);
    frameLayout->addStretch();

    Command1 = new QPushButton(QStringLiteral("OK"), w);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(units::rect(6840, 4320, 1335, 375));
    Command1->setDefault(true);
    QObject::connect(Command1, &QPushButton::clicked, w, [this] { Command1_Click(); });

    // Closing the window discards what was typed, as OK without a change does.
    QObject::connect(w, &QDialog::rejected, w, [this] { Unload(); });
    return w;
}

void frmoption::controlsDestroyed() {
    SSTab1 = nullptr;
    Frame1 = nullptr;
    Combo1 = nullptr;
    Command1 = nullptr;
}

void frmoption::Command1_Click() {
    const QString chosen = MSComm::systemPortName(Combo1->currentText());
    MSComm& port = *forms.frmmain->MSComm1;
    // A blank entry keeps the port in use: there is nothing to open instead.
    if (!chosen.isEmpty() && chosen != port.PortName()) {
        port.setPortName(chosen);
    }
    Unload();
}
