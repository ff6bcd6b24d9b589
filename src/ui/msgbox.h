#pragma once

#include <QString>
#include <functional>

// The message-box seam: every message of the tool goes through msgbox::show, which shows a QMessageBox.
// Tests install a handler that records the call and answers it.
namespace msgbox {

enum Style : int {
    OkOnly = 0,
    OkCancel = 1,
    YesNo = 4,
    // The question before unsaved changes are dropped: Save, Don't Save, Cancel.
    SaveDiscardCancel = 8,
    // The offer of a recovery copy: Restore, Discard, Later (Cancel).
    RestoreDiscardCancel = 9,
    // Before a save writes over a file that someone else changed: Overwrite, Save As..., Cancel.
    OverwriteSaveAsCancel = 10,
    Critical = 16,
    Question = 32,
    Exclamation = 48,
    Information = 64,
};
enum Answer : int {
    Ok = 1,
    Cancel = 2,
    Yes = 6,
    No = 7,
    Save = 20,
    Discard = 21,
    Restore = 22,
    Overwrite = 23,
    SaveAs = 24
};

// The title a message gets when its caller names none.
QString applicationTitle();

struct Call {
    QString text;
    int style = OkOnly;
    QString title;

    int buttons() const { return style & 0x0F; }
    int icon() const { return style & 0x70; }
};

using Handler = std::function<int(const Call&)>;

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
int show(const QString& text, int style = OkOnly, const QString& title = QString());

} // namespace msgbox
