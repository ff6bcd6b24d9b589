#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

// The file- and colour-dialog seam over Qt's dialogs. Tests queue answers (a file name, "" or a cancel, a
// colour), one per dialog asked for, in place of the real dialog, and read what the last one was asked.
namespace dialogs {

// The project files' choices, in the order the dialogs offer them.
QStringList projectFilters();

// A name for a new file; "" when cancelled. With confirmOverwrite the dialog asks before it names a file
// that exists.
QString saveFileName(QWidget* parent, const QStringList& filters, int filterIndex, bool confirmOverwrite);
// A file chosen to save under one of the filters, and which one (from 1); an empty name when cancelled.
struct SaveChoice {
    QString fileName;
    int filterIndex = 0;
};
// Why a chosen name may not be written: "" when it may, else the message for the user.
using NameCheck = std::function<QString(const QString& fileName)>;
// A name for a new file to write, starting at initialPath; a name typed without an extension gets the chosen
// filter's. A name that refuse turns down is said so and asked for again, before anything else; the dialog then
// asks before it names a file that exists. A queued name that refuse turns down is said so and counts as a cancel.
SaveChoice saveFileChoice(QWidget* parent, const QStringList& filters, int filterIndex, const QString& initialPath,
                          const NameCheck& refuse = {});

// An existing file; "" when cancelled.
QString openFileName(QWidget* parent, const QStringList& filters, int filterIndex);
// A colour, starting from initial; nothing when cancelled.
std::optional<std::int32_t> chooseColour(QWidget* parent, std::int32_t initial);

struct Request {
    QString kind; // "save", "open" or "colour"
    QStringList filters;
    int filterIndex = 0;
    bool confirmOverwrite = false;
    std::int32_t initialColour = 0;
    QString initialPath;
};

void queueFileName(const QString& fileName);
// A file name chosen under the filter of that index (from 1), for saveFileChoice.
void queueFileName(const QString& fileName, int filterIndex);
void queueColour(std::int32_t colour);
void queueCancel();
bool hasQueuedAnswer();
void clearQueue();
// What the last dialog was asked for.
const Request& lastRequest();

} // namespace dialogs
