#include "ui/frmcheckcom.h"

#include "core/runtimeerror.h"
#include "core/vni.h"
#include "device/mscomm.h"
#include "ui/forms.h"
#include "ui/frmmain.h"
#include "ui/msgbox.h"
#include "ui/shape.h"

#include <QDialog>
#include <QLabel>
#include <QTimer>

QWidget* frmcheckcom::createWindow() {
    auto* w =
        new QDialog(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    w->setObjectName(QStringLiteral("frmcheckcom"));
    w->setWindowTitle(QStringLiteral("Check COM"));
    w->setFixedSize(units::px(4680), units::px(1950));

    Label1 = new QLabel(vni(u"\u00d1ang kie\u00e5m tra ke\u00e1t no\u00e1i v\u00f4\u00f9i thie\u00e1t b\u00f2"), w);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(units::rect(120, 240, 4440, 495));

    static constexpr int lefts[5] = {1320, 1680, 2040, 2400, 2760};
    for (int i = 0; i < 5; ++i) {
        Shape1[i] = new Shape(w);
        Shape1[i]->setObjectName(QStringLiteral("Shape1_%1").arg(i));
        Shape1[i]->setGeometry(units::rect(lefts[i], 960, 255, 255));
        Shape1[i]->setFillColor(i == 0 ? kRed : kLightRed);
    }

    Timer1 = new QTimer(w);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(200);
    QObject::connect(Timer1, &QTimer::timeout, w, [this] { Timer1_Timer(); });

    QObject::connect(forms.frmmain->MSComm1.get(), &MSComm::received, w, [this] {
        if (scanning_) {
            ketnoi = true;
        }
    });
    // The close box and Esc end the scan early; Unload then releases the port.
    QObject::connect(w, &QDialog::rejected, w, [this] { Unload(); });
    return w;
}

void frmcheckcom::Form_Load() {
    passes_ = 0;
    step_ = 0;
    ketnoi = false;
    scanning_ = true;
    Timer1->start();
    MSComm& port = *forms.frmmain->MSComm1;
    try {
        port.setPortOpen(true);
        port.setOutput(QString(QChar(kProbe)));
    } catch (const RuntimeError&) {
        // A port that cannot be opened is reported like a silent controller, after the same three seconds.
    }
}

void frmcheckcom::Form_Unload() {
    if (scanning_) {
        scanning_ = false;
        forms.frmmain->MSComm1->setPortOpen(false);
    }
}

void frmcheckcom::controlsDestroyed() {
    Label1 = nullptr;
    Shape1.fill(nullptr);
    Timer1 = nullptr;
}

void frmcheckcom::Timer1_Timer() {
    for (int i = 0; i < 5; ++i) {
        Shape1[i]->setFillColor(i == step_ ? kRed : kLightRed);
    }
    step_ = static_cast<std::int16_t>(step_ + 1);
    if (step_ == 5) {
        step_ = 0;
        passes_ = static_cast<std::int16_t>(passes_ + 1);
    }
    if (passes_ != 3) {
        return;
    }
    Timer1->stop();
    scanning_ = false;
    Unload();
    if (ketnoi) {
        MsgBox(QStringLiteral("Da tim thay thiet bi ket noi!"), msgbox::vbInformation, QStringLiteral("Info"));
    } else {
        MsgBox(QStringLiteral("Khong tim thay thiet bi ket noi!") + QChar(10) +
                   QStringLiteral("Xin kiem tra lai cap ket noi, hoac nguon dien cung cap cho thiet bi."),
               msgbox::vbInformation, QStringLiteral("Info"));
    }
    forms.frmmain->MSComm1->setPortOpen(false);
}
