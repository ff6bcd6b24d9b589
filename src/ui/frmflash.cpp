#include "ui/frmflash.h"

#include "core/twips.h"
#include "core/vni.h"
#include "ui/shape.h"

#include <QLabel>
#include <QTimer>

QWidget* frmflash::createWindow() {
    auto* w = new QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
    w->setObjectName(QStringLiteral("frmflash"));
    w->setFixedSize(units::px(6555), units::px(3975));
    w->setAutoFillBackground(true);

    Label1 = new QLabel(QStringLiteral("Brightwave VER1.0"), w);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont title = Label1->font();
    title.setPointSize(24);
    title.setBold(true);
    Label1->setFont(title);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(units::rect(240, 600, 6075, 1095));

    Label3 = new QLabel(vni(u"\u00d1ang ta\u00fbi ch\u00f6\u00f4ng tr\u00ecnh..."), w);
    Label3->setObjectName(QStringLiteral("Label3"));
    QFont line = Label3->font();
    line.setPointSize(11);
    Label3->setFont(line);
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setGeometry(units::rect(240, 2280, 6075, 495));

    static constexpr int lefts[5] = {3480, 3840, 4200, 4560, 4920};
    for (int i = 0; i < 5; ++i) {
        Shape1[i] = new Shape(w);
        Shape1[i]->setObjectName(QStringLiteral("Shape1_%1").arg(i));
        Shape1[i]->setGeometry(units::rect(lefts[i], 3120, 375, 255));
        Shape1[i]->setFillColor(i == 0 ? kDarkGreen : kBrightGreen);
    }

    Timer1 = new QTimer(w);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    QObject::connect(Timer1, &QTimer::timeout, w, [this] { Timer1_Timer(); });
    return w;
}

void frmflash::Form_Load() {
    step_ = 0;
    Timer1->start();
}

void frmflash::controlsDestroyed() {
    Label1 = Label3 = nullptr;
    Shape1.fill(nullptr);
    Timer1 = nullptr;
}

void frmflash::Timer1_Timer() {
    for (int i = 0; i < 5; ++i) {
        Shape1[i]->setFillColor(i == step_ ? kDarkGreen : kBrightGreen);
    }
    step_ = static_cast<std::int16_t>(step_ + 1);
    if (step_ == 5) {
        step_ = 0;
    }
}
