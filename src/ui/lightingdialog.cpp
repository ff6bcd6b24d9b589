#include "ui/lightingdialog.h"

#include "project/project.h"
#include "ui/msgbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int kFirstColumn = 1;
constexpr int kCountColumn = 2;

QSpinBox* spinBox(const char* name, int low, int high, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(low, high);
    return box;
}

} // namespace

LightingDialog::LightingDialog(const Project& project, const OutputSettings& settings, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmlighting"));
    setWindowTitle(tr("Lighting Output"));
    auto* layout = new QVBoxLayout(this);

    auto* patchGroup = new QGroupBox(tr("Patch: the pixels each cell lights"), this);
    patchGroup->setObjectName(QStringLiteral("frapatch"));
    auto* patchLayout = new QVBoxLayout(patchGroup);
    auto* allRow = new QHBoxLayout;
    auto* allLabel = new QLabel(tr("Pixels per cell:"), patchGroup);
    pixelsPerCell_ = spinBox("txtpixelspercell", 0, PixelRange::kMaxCount, patchGroup);
    pixelsPerCell_->setValue(1);
    allLabel->setBuddy(pixelsPerCell_);
    auto* applyAll = new QPushButton(tr("Set for &all cells"), patchGroup);
    applyAll->setObjectName(QStringLiteral("cmdpatchall"));
    connect(applyAll, &QPushButton::clicked, this, [this] { setPixelsForAll(pixelsPerCell_->value()); });
    allRow->addWidget(allLabel);
    allRow->addWidget(pixelsPerCell_);
    allRow->addWidget(applyAll);
    allRow->addStretch();
    patchLayout->addLayout(allRow);

    const int cells = project.cellCount();
    patchTable_ = new QTableWidget(cells, 3, patchGroup);
    patchTable_->setObjectName(QStringLiteral("grdpatch"));
    patchTable_->setHorizontalHeaderLabels({tr("Cell"), tr("First pixel"), tr("Pixels")});
    patchTable_->verticalHeader()->setVisible(false);
    for (int i = 0; i < cells; ++i) {
        auto* cell = new QTableWidgetItem(QStringLiteral("%1  %2").arg(i).arg(project.cell(i).caption));
        cell->setFlags(Qt::ItemIsEnabled);
        patchTable_->setItem(i, 0, cell);
        auto* first = spinBox("", 0, PixelRange::kMaxPixels - 1, patchTable_);
        first->setObjectName(QStringLiteral("txtfirstpixel_%1").arg(i));
        first->setValue(project.pixels(i).first);
        patchTable_->setCellWidget(i, kFirstColumn, first);
        auto* count = spinBox("", 0, PixelRange::kMaxCount, patchTable_);
        count->setObjectName(QStringLiteral("txtpixelcount_%1").arg(i));
        count->setValue(project.pixels(i).count);
        patchTable_->setCellWidget(i, kCountColumn, count);
    }
    patchTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    patchLayout->addWidget(patchTable_);
    layout->addWidget(patchGroup, 1);

    auto* outputGroup = new QGroupBox(tr("Output"), this);
    outputGroup->setObjectName(QStringLiteral("fraoutput"));
    auto* form = new QFormLayout(outputGroup);
    protocol_ = new QComboBox(outputGroup);
    protocol_->setObjectName(QStringLiteral("cboprotocol"));
    for (LightingProtocol p :
         {LightingProtocol::E131, LightingProtocol::ArtNet, LightingProtocol::Ddp, LightingProtocol::Ola}) {
        protocol_->addItem(OutputSettings::protocolName(p), static_cast<int>(p));
    }
    form->addRow(tr("&Protocol:"), protocol_);
    host_ = new QLineEdit(outputGroup);
    host_->setObjectName(QStringLiteral("txthost"));
    host_->setPlaceholderText(tr("host name or IPv4 address"));
    form->addRow(tr("&Controller:"), host_);
    multicast_ = new QCheckBox(tr("&Multicast by universe (239.255.x.y)"), outputGroup);
    multicast_->setObjectName(QStringLiteral("chkmulticast"));
    form->addRow(QString(), multicast_);
    port_ = spinBox("txtport", 0, 65535, outputGroup);
    port_->setSpecialValueText(tr("the protocol's own"));
    form->addRow(tr("P&ort:"), port_);
    universe_ = spinBox("txtuniverse", 0, 63999, outputGroup);
    form->addRow(tr("First &universe:"), universe_);
    order_ = new QComboBox(outputGroup);
    order_->setObjectName(QStringLiteral("cbocolourorder"));
    for (ColourOrder o :
         {ColourOrder::Rgb, ColourOrder::Rbg, ColourOrder::Grb, ColourOrder::Gbr, ColourOrder::Brg, ColourOrder::Bgr}) {
        order_->addItem(OutputSettings::orderName(o), static_cast<int>(o));
    }
    form->addRow(tr("Colour &order:"), order_);
    brightness_ = spinBox("txtbrightness", 0, 100, outputGroup);
    brightness_->setSuffix(QStringLiteral(" %"));
    form->addRow(tr("&Brightness limit:"), brightness_);
    layout->addWidget(outputGroup);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("cmdlightingbuttons"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdlightingok"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdlightingcancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &LightingDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    connect(protocol_, &QComboBox::currentIndexChanged, this, &LightingDialog::protocolChosen);
    connect(multicast_, &QCheckBox::toggled, this, &LightingDialog::protocolChosen);
    fillOutput(settings);
    resize(520, 640);
}

void LightingDialog::fillOutput(const OutputSettings& settings) {
    protocol_->setCurrentIndex(protocol_->findData(static_cast<int>(settings.protocol)));
    host_->setText(settings.host);
    multicast_->setChecked(settings.multicast);
    port_->setValue(settings.port);
    protocolChosen();
    universe_->setValue(settings.universe);
    order_->setCurrentIndex(order_->findData(static_cast<int>(settings.order)));
    brightness_->setValue(settings.brightness);
}

void LightingDialog::protocolChosen() {
    const auto protocol = static_cast<LightingProtocol>(protocol_->currentData().toInt());
    const bool sacn = protocol == LightingProtocol::E131;
    multicast_->setEnabled(sacn);
    host_->setEnabled(protocol != LightingProtocol::Ola && !(sacn && multicast_->isChecked()));
    universe_->setEnabled(protocol != LightingProtocol::Ddp);
    if (protocol != LightingProtocol::Ddp) {
        universe_->setRange(OutputSettings::firstUniverse(protocol),
                            std::min(OutputSettings::lastUniverse(protocol), 2147483647));
    }
}

QSpinBox* LightingDialog::patchBox(int row, int column) const {
    return qobject_cast<QSpinBox*>(patchTable_->cellWidget(row, column));
}

void LightingDialog::setPixelsForAll(int pixels) {
    int next = 0;
    for (int i = 0; i < patchTable_->rowCount(); ++i) {
        patchBox(i, kFirstColumn)->setValue(std::min(next, PixelRange::kMaxPixels - 1));
        patchBox(i, kCountColumn)->setValue(pixels);
        next += pixels;
    }
}

OutputSettings LightingDialog::settings() const {
    OutputSettings s;
    s.protocol = static_cast<LightingProtocol>(protocol_->currentData().toInt());
    s.host = host_->text().trimmed();
    s.multicast = multicast_->isChecked();
    s.port = port_->value();
    s.universe = s.protocol == LightingProtocol::Ddp ? 0 : universe_->value();
    s.order = static_cast<ColourOrder>(order_->currentData().toInt());
    s.brightness = brightness_->value();
    return s;
}

std::vector<PixelRange> LightingDialog::patch() const {
    std::vector<PixelRange> ranges;
    for (int i = 0; i < patchTable_->rowCount(); ++i) {
        ranges.push_back(PixelRange{patchBox(i, kFirstColumn)->value(), patchBox(i, kCountColumn)->value()});
    }
    return ranges;
}

void LightingDialog::accept() {
    const QString why = settings().problem();
    if (!why.isEmpty()) {
        msgbox::show(why, QMessageBox::Ok, QMessageBox::Warning);
        return;
    }
    QDialog::accept();
}
