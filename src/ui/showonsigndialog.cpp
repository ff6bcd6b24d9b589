#include "ui/showonsigndialog.h"

#include "render/framerenderer.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QSpinBox* pixelBox(const char* name, int minimum, int maximum, int value) {
    auto* box = new QSpinBox;
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(minimum, maximum);
    box->setValue(value);
    box->setSuffix(QStringLiteral(" px"));
    return box;
}

} // namespace

ShowOnSignDialog::ShowOnSignDialog(const SignPlacement& initial, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmshowonsign"));
    setWindowTitle(tr("Show on Sign"));

    screen_ = new QComboBox;
    screen_->setObjectName(QStringLiteral("cbosignscreen"));
    screen_->addItems(signscreens::descriptions());
    screen_->setCurrentIndex(initial.screen >= 0 && initial.screen < screen_->count() ? initial.screen : 0);
    const int most = render::FrameRenderer::kMaxSide;
    x_ = pixelBox("txtsignx", 0, most, initial.rect.x());
    y_ = pixelBox("txtsigny", 0, most, initial.rect.y());
    width_ = pixelBox("txtsignwidth", 1, most, initial.rect.width());
    height_ = pixelBox("txtsignheight", 1, most, initial.rect.height());
    rotation_ = new QComboBox;
    rotation_->setObjectName(QStringLiteral("cbosignrotation"));
    for (int degrees : {0, 90, 180, 270}) {
        rotation_->addItem(tr("%1°").arg(degrees), degrees);
    }
    rotation_->setCurrentIndex(rotation_->findData(initial.rotation));
    fit_ = new QComboBox;
    fit_->setObjectName(QStringLiteral("cbosignfit"));
    fit_->addItem(tr("Keep the proportions, centred"), static_cast<int>(render::Fit::KeepProportions));
    fit_->addItem(tr("Stretch to fill"), static_cast<int>(render::Fit::Stretch));
    fit_->setCurrentIndex(fit_->findData(static_cast<int>(initial.fit)));

    auto* form = new QFormLayout;
    form->addRow(tr("&Screen:"), screen_);
    form->addRow(tr("&X:"), x_);
    form->addRow(tr("&Y:"), y_);
    form->addRow(tr("&Width:"), width_);
    form->addRow(tr("&Height:"), height_);
    form->addRow(tr("&Rotation:"), rotation_);
    form->addRow(tr("&Fit:"), fit_);

    auto* hint = new QLabel(tr("X and Y are the sign's top-left corner, in physical pixels of the screen, as its "
                               "sending card is set."));
    hint->setWordWrap(true);
    problem_ = new QLabel;
    problem_->setObjectName(QStringLiteral("lblsignproblem"));
    problem_->setWordWrap(true);

    auto* buttons = new QDialogButtonBox;
    showButton_ = buttons->addButton(tr("Show"), QDialogButtonBox::AcceptRole);
    showButton_->setObjectName(QStringLiteral("cmdshow"));
    showButton_->setDefault(true);
    cancelButton_ = buttons->addButton(QDialogButtonBox::Cancel);
    cancelButton_->setObjectName(QStringLiteral("cmdcancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addLayout(form);
    layout->addWidget(problem_);
    layout->addWidget(buttons);

    for (QSpinBox* box : {x_, y_, width_, height_}) {
        connect(box, &QSpinBox::valueChanged, this, &ShowOnSignDialog::updateProblem);
    }
    connect(screen_, &QComboBox::currentIndexChanged, this, &ShowOnSignDialog::updateProblem);
    updateProblem();
}

SignPlacement ShowOnSignDialog::placement() const {
    SignPlacement placement;
    placement.screen = screen_->currentIndex();
    placement.rect = QRect(x_->value(), y_->value(), width_->value(), height_->value());
    placement.rotation = rotation_->currentData().toInt();
    placement.fit = static_cast<render::Fit>(fit_->currentData().toInt());
    return placement;
}

void ShowOnSignDialog::updateProblem() {
    const QString problem = signscreens::problem(placement());
    problem_->setText(problem.isEmpty() ? QString() : problem.left(1).toUpper() + problem.mid(1));
    problem_->setVisible(!problem.isEmpty());
    showButton_->setEnabled(problem.isEmpty());
}
