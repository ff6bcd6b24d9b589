#include "ui/msgbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace msgbox {

namespace {

Button showMessageBox(const Call& call) {
    QMessageBox box(QApplication::activeWindow());
    box.setText(call.text);
    box.setWindowTitle(call.title);
    box.setIcon(call.icon);
    // Overwrite writes over someone else's change: it stands apart as a destructive choice, as Don't Save does.
    box.setStandardButtons(call.buttons & ~Buttons(Overwrite));
    QPushButton* overwrite = nullptr;
    if (call.buttons.testFlag(Overwrite)) {
        overwrite = box.addButton(QCoreApplication::translate("msgbox", "&Overwrite"), QMessageBox::DestructiveRole);
    }
    // The tool's own captions, so that the answer is plain without reading the question twice.
    const auto caption = [&box](Button which, const char* text) {
        if (QAbstractButton* button = box.button(which)) {
            button->setText(QCoreApplication::translate("msgbox", text));
        }
    };
    if (call.buttons.testFlag(QMessageBox::Save)) {
        caption(QMessageBox::Save, QT_TRANSLATE_NOOP("msgbox", "&Save"));
        caption(QMessageBox::Discard, QT_TRANSLATE_NOOP("msgbox", "&Don't Save"));
        caption(QMessageBox::Cancel, QT_TRANSLATE_NOOP("msgbox", "Cancel"));
        box.setDefaultButton(QMessageBox::Save);
    }
    if (call.buttons.testFlag(Restore)) {
        caption(Restore, QT_TRANSLATE_NOOP("msgbox", "&Restore"));
        caption(QMessageBox::Discard, QT_TRANSLATE_NOOP("msgbox", "&Discard"));
        caption(QMessageBox::Cancel, QT_TRANSLATE_NOOP("msgbox", "&Later"));
        box.setDefaultButton(Restore);
    }
    if (overwrite) {
        caption(SaveAs, QT_TRANSLATE_NOOP("msgbox", "Save &As..."));
        caption(QMessageBox::Cancel, QT_TRANSLATE_NOOP("msgbox", "Cancel"));
        box.setDefaultButton(SaveAs);
    }
    if (call.buttons.testFlag(QMessageBox::Cancel)) {
        box.setEscapeButton(QMessageBox::Cancel);
    }
    const int pressed = box.exec();
    if (overwrite && box.clickedButton() == overwrite) {
        return Overwrite;
    }
    return static_cast<Button>(pressed);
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

Button show(const QString& text, Buttons buttons, QMessageBox::Icon icon, const QString& title) {
    const Call call{text, buttons, icon, title.isEmpty() ? applicationTitle() : title};
    return currentHandler()(call);
}

} // namespace msgbox
