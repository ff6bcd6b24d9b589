#include "ui/splashscreen.h"

#include "core/twips.h"
#include "ui/runningindicator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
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

    indicator_ = new RunningIndicator({QColor(0, 192, 0), QColor(0, 255, 0), 375, 255, 360}, this);
    indicator_->setObjectName(QStringLiteral("Shape1"));
    indicator_->move(units::px(3480), units::px(3120));

    timer_.setParent(this);
    timer_.setObjectName(QStringLiteral("Timer1"));
    timer_.setInterval(100);
    connect(&timer_, &QTimer::timeout, this, &SplashScreen::advance);
    timer_.start();
}

void SplashScreen::advance() {
    indicator_->setLitCircle(step_);
    step_ = (step_ + 1) % RunningIndicator::circleCount;
}

void SplashScreen::showPainted(int maxWaitMs) {
    show();
    QElapsedTimer clock;
    clock.start();
    // The own timer ticks every 100 ms, so waiting for the next event never waits long; the user's input
    // waits for the main window.
    while (!painted_ && clock.elapsed() < maxWaitMs) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    }
}

void SplashScreen::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    painted_ = true;
}
