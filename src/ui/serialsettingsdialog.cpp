#include "ui/serialsettingsdialog.h"

#include "core/twips.h"
#include "device/seriallink.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

SerialSettingsDialog::SerialSettingsDialog(const QString& currentPort, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      currentPort_(SerialLink::systemPortName(currentPort)), chosenPort_(currentPort_) {
    setObjectName(QStringLiteral("frmoption"));
    setWindowTitle(tr("Option"));
    setFixedSize(units::px(8655), units::px(4875));

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    tabs_->setGeometry(units::rect(120, 120, 8325, 4095));
    auto* setupPage = new QWidget;
    setupPage->setObjectName(QStringLiteral("SSTab1_Tab0"));
    tabs_->addTab(setupPage, tr("Setup COM Port"));
    for (int i = 1; i <= 2; ++i) {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("SSTab1_Tab%1").arg(i));
        tabs_->addTab(page, tr("Tab %1").arg(i));
    }
    tabs_->setCurrentIndex(0);

    // The frame's place is given from the tab control's corner; the page starts below the tab strip.
    const int strip = tabs_->tabBar()->sizeHint().height();
    portFrame_ = new QGroupBox(tr("Chọn cổng COM"), setupPage);
    portFrame_->setObjectName(QStringLiteral("Frame1"));
    portFrame_->setGeometry(units::px(360), units::px(600) - strip, units::px(2295), units::px(3135));

    portList_ = new QComboBox(portFrame_);
    portList_->setObjectName(QStringLiteral("Combo1"));
    portList_->setAccessibleName(portFrame_->title());
    portList_->setEditable(true);
    portList_->setInsertPolicy(QComboBox::NoInsert);
    portList_->addItems(SerialLink::availablePortNames());
    if (portList_->findText(currentPort_) < 0) {
        portList_->addItem(currentPort_);
    }
    portList_->setCurrentIndex(portList_->findText(currentPort_));
    auto* frameLayout = new QVBoxLayout(portFrame_);
    frameLayout->addWidget(portList_);
    frameLayout->addStretch();

    okButton_ = new QPushButton(tr("OK"), this);
    okButton_->setObjectName(QStringLiteral("Command1"));
    okButton_->setGeometry(units::rect(6840, 4320, 1335, 375));
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &SerialSettingsDialog::confirm);

    portList_->setFocus();
    portList_->lineEdit()->selectAll();
}

void SerialSettingsDialog::confirm() {
    const QString typed = SerialLink::systemPortName(portList_->currentText());
    // A blank entry keeps the port in use: there is nothing to open instead.
    chosenPort_ = typed.isEmpty() ? currentPort_ : typed;
    accept();
}
