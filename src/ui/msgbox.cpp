#include "ui/msgbox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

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
    // The tool's own buttons, named so that the answer is plain without reading the question twice.
    const auto own = [&box](const QString& text, QMessageBox::ButtonRole role, int answer) {
        QPushButton* button = box.addButton(text, role);
        button->setProperty("answer", answer);
        return button;
    };
    switch (call.buttons()) {
    case SaveDiscardCancel:
        box.setDefaultButton(own(QCoreApplication::translate("msgbox", "&Save"), QMessageBox::AcceptRole, Save));
        own(QCoreApplication::translate("msgbox", "&Don't Save"), QMessageBox::DestructiveRole, Discard);
        box.setEscapeButton(own(QCoreApplication::translate("msgbox", "Cancel"), QMessageBox::RejectRole, Cancel));
        break;
    case RestoreDiscardCancel:
        box.setDefaultButton(own(QCoreApplication::translate("msgbox", "&Restore"), QMessageBox::AcceptRole, Restore));
        own(QCoreApplication::translate("msgbox", "&Discard"), QMessageBox::DestructiveRole, Discard);
        box.setEscapeButton(own(QCoreApplication::translate("msgbox", "&Later"), QMessageBox::RejectRole, Cancel));
        break;
    case OverwriteSaveAsCancel:
        own(QCoreApplication::translate("msgbox", "&Overwrite"), QMessageBox::DestructiveRole, Overwrite);
        box.setDefaultButton(
            own(QCoreApplication::translate("msgbox", "Save &As..."), QMessageBox::AcceptRole, SaveAs));
        box.setEscapeButton(own(QCoreApplication::translate("msgbox", "Cancel"), QMessageBox::RejectRole, Cancel));
        break;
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
    const int pressed = box.exec();
    if (box.clickedButton() && box.clickedButton()->property("answer").isValid()) {
        return box.clickedButton()->property("answer").toInt();
    }
    switch (pressed) {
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
