#include "ui/splashscreen.h"

#include "core/twips.h"
#include "ui/shape.h"

#include <QLabel>

SplashScreen::SplashScreen(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmflash"));
    setFixedSize(units::px(6555), units::px(3975));
    setAutoFillBackground(true);

    titleLabel_ = new QLabel(tr("Brightwave VER1.0"), this);
    titleLabel_->setObjectName(QStringLiteral("Label1"));
    QFont title = titleLabel_->font();
    title.setPointSize(24);
    title.setBold(true);
    titleLabel_->setFont(title);
    titleLabel_->setAlignment(Qt::AlignCenter);
    titleLabel_->setGeometry(units::rect(240, 600, 6075, 1095));

    loadingLabel_ = new QLabel(tr("Đang tải chương trình..."), this);
    loadingLabel_->setObjectName(QStringLiteral("Label3"));
    QFont line = loadingLabel_->font();
    line.setPointSize(11);
    loadingLabel_->setFont(line);
    loadingLabel_->setAlignment(Qt::AlignCenter);
    loadingLabel_->setGeometry(units::rect(240, 2280, 6075, 495));

    static constexpr int lefts[5] = {3480, 3840, 4200, 4560, 4920};
    for (int i = 0; i < 5; ++i) {
        circles_[i] = new Shape(this);
        circles_[i]->setObjectName(QStringLiteral("Shape1_%1").arg(i));
        circles_[i]->setGeometry(units::rect(lefts[i], 3120, 375, 255));
        circles_[i]->setFillColor(i == 0 ? kDarkGreen : kBrightGreen);
    }

    timer_.setParent(this);
    timer_.setObjectName(QStringLiteral("Timer1"));
    timer_.setInterval(100);
    connect(&timer_, &QTimer::timeout, this, &SplashScreen::advance);
    timer_.start();
}

void SplashScreen::advance() {
    for (int i = 0; i < 5; ++i) {
        circles_[i]->setFillColor(i == step_ ? kDarkGreen : kBrightGreen);
    }
    step_ = (step_ + 1) % 5;
}
