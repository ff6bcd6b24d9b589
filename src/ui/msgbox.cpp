#include "ui/msgbox.h"

#include <QApplication>
#include <QMessageBox>

namespace msgbox {

namespace {

int showMessageBox(const Call& call) {
    QMessageBox box(QApplication::activeWindow());
    box.setText(call.text);
    box.setWindowTitle(call.title);
    switch (call.icon()) {
    case vbCritical:
        box.setIcon(QMessageBox::Critical);
        break;
    case vbQuestion:
        box.setIcon(QMessageBox::Question);
        break;
    case vbExclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case vbInformation:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    switch (call.buttons()) {
    case vbOKCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case vbYesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    default:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Cancel:
        return vbCancel;
    case QMessageBox::Yes:
        return vbYes;
    case QMessageBox::No:
        return vbNo;
    default:
        return vbOK;
    }
}

Handler& currentHandler() {
    static Handler handler = showMessageBox;
    return handler;
}

} // namespace

QString applicationTitle() {
    return QStringLiteral("Brightwave");
}

ScopedHandler::ScopedHandler(Handler handler) : previous_(std::move(currentHandler())) {
    currentHandler() = std::move(handler);
}

ScopedHandler::~ScopedHandler() {
    currentHandler() = std::move(previous_);
}

} // namespace msgbox

int MsgBox(const QString& text, int style, const QString& title) {
    msgbox::Call call{text, style, title.isEmpty() ? msgbox::applicationTitle() : title};
    return msgbox::currentHandler()(call);
}
