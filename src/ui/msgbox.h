#pragma once

#include <QString>
#include <functional>

// The message-box seam: every message of the tool goes through MsgBox, which shows a QMessageBox.
// Tests install a handler that records the call and answers it.
namespace msgbox {

enum Style : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbYesNo = 4,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
};
enum Answer : int { vbOK = 1, vbCancel = 2, vbYes = 6, vbNo = 7 };

// The title a message gets when its caller names none.
QString applicationTitle();

struct Call {
    QString text;
    int style = vbOKOnly;
    QString title;

    int buttons() const { return style & 0x0F; }
    int icon() const { return style & 0x70; }
};

using Handler = std::function<int(const Call&)>;

// Replaces the handler for as long as the returned guard lives; the previous one comes back after.
class ScopedHandler {
public:
    explicit ScopedHandler(Handler handler);
    ~ScopedHandler();
    ScopedHandler(const ScopedHandler&) = delete;
    ScopedHandler& operator=(const ScopedHandler&) = delete;

private:
    Handler previous_;
};

} // namespace msgbox

// Shows the message and returns the button pressed. An empty title gives the application's title.
int MsgBox(const QString& text, int style = msgbox::vbOKOnly, const QString& title = QString());
