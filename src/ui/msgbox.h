#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

// The message-box seam: every message of the tool goes through msgbox::show, which shows a QMessageBox with
// the buttons and the icon asked for and returns the button pressed. Tests install a handler that records the
// call and answers it.
//
//     if (msgbox::show(text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Warning, tr("Info")) == QMessageBox::Yes)
namespace msgbox {

using Button = QMessageBox::StandardButton;
using Buttons = QMessageBox::StandardButtons;

// The tool's own choices are Qt's standard buttons under captions that say what they do. With Save, Discard is
// "Don't Save"; with Restore, Discard drops the recovery copy and Cancel is "Later" (ask at the next start).
inline constexpr Button Restore = QMessageBox::Open;    // "Restore": open the recovery copy
inline constexpr Button Overwrite = QMessageBox::Apply; // "Overwrite": save over a file changed since
inline constexpr Button SaveAs = QMessageBox::SaveAll;  // "Save As...": save as new files instead

// The title a message gets when its caller names none.
QString applicationTitle();

struct Call {
    QString text;
    Buttons buttons = QMessageBox::Ok;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
};

using Handler = std::function<Button(const Call&)>;

// Replaces the handler for as long as the guard lives; the previous one comes back after.
class ScopedHandler {
public:
    explicit ScopedHandler(Handler handler);
    ~ScopedHandler();
    ScopedHandler(const ScopedHandler&) = delete;
    ScopedHandler& operator=(const ScopedHandler&) = delete;

private:
    Handler previous_;
};

// Shows the message and returns the button pressed. An empty title gives the application's title.
Button show(const QString& text, Buttons buttons = QMessageBox::Ok, QMessageBox::Icon icon = QMessageBox::NoIcon,
            const QString& title = QString());

} // namespace msgbox
