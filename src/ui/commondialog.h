#pragma once

#include <QString>
#include <cstdint>
#include <deque>
#include <variant>

// The common dialog control over Qt's file and colour dialogs, with the members the tool uses.
// Filter takes the "Description|pattern|Description|pattern" form.
//
// Test seam: answers queued with queueFileName / queueColor / queueCancel are used, one per Show call,
// in place of the real dialog.
class CommonDialog {
public:
    // Flags of the file dialogs; the colour dialog's flags are accepted and the dialog always opens fully.
    enum : int { cdlOFNOverwritePrompt = 0x2, cdlCCRGBInit = 0x1, cdlCCFullOpen = 0x2 };

    QString Filter;
    int FilterIndex = 0;
    QString FileName;
    int Flags = 0;
    std::int32_t Color = 0;

    void ShowSave();
    void ShowOpen();
    void ShowColor();

    void queueFileName(const QString& fileName);
    void queueColor(std::int32_t color);
    void queueCancel();
    bool hasQueuedAnswer() const { return !answers_.empty(); }

    // What the last Show call was asked for, for tests: "save", "open" or "color".
    QString lastShown;

    // The Qt name filters that Filter describes ("Brightwave (*.led)" …).
    QStringList nameFilters() const;

private:
    struct Cancel {};
    using Answer = std::variant<QString, std::int32_t, Cancel>;
    std::deque<Answer> answers_;
    bool takeAnswer(Answer& answer);
    void showFile(bool save);
};
