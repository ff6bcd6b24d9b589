#include "ui/msgbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>

namespace msgbox {

namespace {

Button showMessageBox(const Call& call) {
    QMessageBox box(QApplication::activeWindow());
    box.setText(call.text);
    box.setWindowTitle(call.title);
    box.setIcon(call.icon);
    box.setStandardButtons(call.buttons);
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
    if (call.buttons.testFlag(Overwrite)) {
        caption(Overwrite, QT_TRANSLATE_NOOP("msgbox", "&Overwrite"));
        caption(SaveAs, QT_TRANSLATE_NOOP("msgbox", "Save &As..."));
        caption(QMessageBox::Cancel, QT_TRANSLATE_NOOP("msgbox", "Cancel"));
        box.setDefaultButton(SaveAs);
    }
    if (call.buttons.testFlag(QMessageBox::Cancel)) {
        box.setEscapeButton(QMessageBox::Cancel);
    }
    return static_cast<Button>(box.exec());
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
