#include "ui/checkcomdialog.h"

#include "core/twips.h"
#include "ui/msgbox.h"
#include "ui/runningindicator.h"

#include <QLabel>

CheckComDialog::CheckComDialog(const QString& portName, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmcheckcom"));
    setWindowTitle(tr("Check COM"));
    setFixedSize(units::px(4680), units::px(1950));

    statusLabel_ = new QLabel(tr("Đang kiểm tra kết nối với thiết bị"), this);
    statusLabel_->setObjectName(QStringLiteral("Label1"));
    statusLabel_->setAlignment(Qt::AlignCenter);
    statusLabel_->setGeometry(units::rect(120, 240, 4440, 495));

    indicator_ = new RunningIndicator({QColor(255, 0, 0), QColor(255, 128, 128), 255, 255, 360}, this);
    indicator_->setObjectName(QStringLiteral("Shape1"));
    indicator_->move(units::px(1320), units::px(960));

    probe_ = new ControllerProbe(portName, this);
    connect(probe_, &ControllerProbe::ticked, indicator_, &RunningIndicator::setLitCircle);
    connect(probe_, &ControllerProbe::finished, this, [this](const ProbeResult& result) {
        result_ = result;
        accept();
    });
    // The close box and Esc end the scan early and release the port.
    connect(this, &QDialog::rejected, probe_, &ControllerProbe::cancel);
}

int CheckComDialog::exec() {
    result_.reset();
    indicator_->setLitCircle(0);
    probe_->start();
    const int code = QDialog::exec();
    if (result_) {
        msgbox::show(resultMessage(*result_), QMessageBox::Ok, QMessageBox::Information, tr("Info"));
    }
    probe_->release();
    return code;
}

QString CheckComDialog::resultMessage(const ProbeResult& result) {
    if (result.found) {
        return tr("Da tim thay thiet bi ket noi!");
    }
    QString text = tr("Khong tim thay thiet bi ket noi!") + QChar(10) +
                   tr("Xin kiem tra lai cap ket noi, hoac nguon dien cung cap cho thiet bi.");
    if (result.lineLost) {
        // The port opened and then failed: the device went away during this very check.
        text += QChar(10) + tr("Thiet bi o cong %1 da bi ngat trong luc kiem tra.").arg(result.portName);
    }
    if (result.openError == SerialLink::OpenError::None) {
        return text;
    }
    // A port that did not open is named with the reason, so that it is not taken for a cable fault.
    const QString reason = result.openError == SerialLink::OpenError::Busy
                               ? tr("cong dang duoc mot chuong trinh khac su dung")
                               : result.openErrorString;
    text += QChar(10) + tr("Khong mo duoc cong %1: %2").arg(result.portName, reason);
    if (result.openError == SerialLink::OpenError::PermissionDenied) {
        text += QChar(10) + tr("Hay them tai khoan nay vao nhom dialout (sudo usermod -aG dialout $USER), "
                               "roi dang xuat va dang nhap lai.");
    }
    return text;
}
