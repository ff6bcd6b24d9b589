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
    case Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case Question:
        box.setIcon(QMessageBox::Question);
        break;
    case Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case Information:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    switch (call.buttons()) {
    case OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    default:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Cancel:
        return Cancel;
    case QMessageBox::Yes:
        return Yes;
    case QMessageBox::No:
        return No;
    default:
        return Ok;
    }
}

Handler& currentHandler() {
    static Handler handler = showMessageBox;
    return handler;
}

} // namespace

QString applicationTitle() {
    return QCoreApplication::translate("msgbox", "Brightwave");
}

ScopedHandler::ScopedHandler(Handler handler) : previous_(std::move(currentHandler())) {
    currentHandler() = std::move(handler);
}

ScopedHandler::~ScopedHandler() {
    currentHandler() = std::move(previous_);
}

int show(const QString& text, int style, const QString& title) {
    const Call call{text, style, title.isEmpty() ? applicationTitle() : title};
    return currentHandler()(call);
}

} // namespace msgbox
