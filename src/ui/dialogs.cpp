#include "ui/dialogs.h"

#include "render/colours.h"
#include "ui/msgbox.h"

#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QRegularExpression>
#include <deque>
#include <variant>

namespace dialogs {

namespace {

struct Cancel {};
struct NamedFile {
    QString fileName;
    int filterIndex;
};
using Answer = std::variant<QString, std::int32_t, Cancel, NamedFile>;

std::deque<Answer>& queue() {
    static std::deque<Answer> answers;
    return answers;
}

Request& last() {
    static Request request;
    return request;
}

// A save dialog that turns a refused name down with a message while it stays open, before it asks whether to
// replace a file that exists: a file that may not be written is not offered for replacing.
class CheckedSaveDialog : public QFileDialog {
public:
    CheckedSaveDialog(QWidget* parent, NameCheck refuse) : QFileDialog(parent), refuse_(std::move(refuse)) {}

    void accept() override {
        const QStringList chosen = selectedFiles();
        if (refuse_ && !chosen.isEmpty()) {
            const QString why = refuse_(chosen.constFirst());
            if (!why.isEmpty()) {
                msgbox::show(why, QMessageBox::Ok, QMessageBox::Information,
                             QCoreApplication::translate("dialogs", "Info"));
                // Qt's own dialog stays open for another name; a platform's dialog (shown in place of this widget,
                // which Qt keeps off the screen) has closed already, so the command ends with nothing written.
                if (testAttribute(Qt::WA_DontShowOnScreen)) {
                    reject();
                }
                return;
            }
        }
        QFileDialog::accept();
    }

private:
    NameCheck refuse_;
};

bool takeAnswer(Answer& answer) {
    if (queue().empty()) {
        return false;
    }
    answer = queue().front();
    queue().pop_front();
    return true;
}

QString fileName(QWidget* parent, bool save, const QStringList& filters, int filterIndex, bool confirmOverwrite) {
    last() =
        Request{save ? QStringLiteral("save") : QStringLiteral("open"), filters, filterIndex, confirmOverwrite, 0, {}};
    Answer answer;
    if (takeAnswer(answer)) {
        if (const auto* named = std::get_if<NamedFile>(&answer)) {
            return named->fileName;
        }
        const QString* name = std::get_if<QString>(&answer);
        return name ? *name : QString();
    }
    QFileDialog dialog(parent ? parent : QApplication::activeWindow());
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    if (filterIndex >= 1 && filterIndex <= filters.size()) {
        dialog.selectNameFilter(filters[filterIndex - 1]);
    }
    dialog.setOption(QFileDialog::DontConfirmOverwrite, save && !confirmOverwrite);
    if (save && filterIndex == 1) {
        dialog.setDefaultSuffix(QStringLiteral("led"));
    }
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        return dialog.selectedFiles().constFirst();
    }
    return QString();
}

} // namespace

QStringList projectFilters() {
    return {QCoreApplication::translate("dialogs", "Brightwave (*.led)"),
            QCoreApplication::translate("dialogs", "Text (*.TXT)"), QCoreApplication::translate("dialogs", "All(*.*)")};
}

QString saveFileName(QWidget* parent, const QStringList& filters, int filterIndex, bool confirmOverwrite) {
    return fileName(parent, true, filters, filterIndex, confirmOverwrite);
}

// The extension a filter such as "PNG picture (*.png)" names, without its dot.
QString extensionOf(const QString& filter) {
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    return pattern.match(filter).captured(1);
}

SaveChoice saveFileChoice(QWidget* parent, const QStringList& filters, int filterIndex, const QString& initialPath,
                          const NameCheck& refuse) {
    last() = Request{QStringLiteral("save"), filters, filterIndex, true, 0, initialPath};
    Answer answer;
    if (takeAnswer(answer)) {
        SaveChoice choice{{}, filterIndex};
        if (const auto* named = std::get_if<NamedFile>(&answer)) {
            choice = {named->fileName, named->filterIndex};
        } else if (const QString* name = std::get_if<QString>(&answer)) {
            choice.fileName = *name;
        }
        const QString why = refuse && !choice.fileName.isEmpty() ? refuse(choice.fileName) : QString();
        if (!why.isEmpty()) {
            msgbox::show(why, QMessageBox::Ok, QMessageBox::Information,
                         QCoreApplication::translate("dialogs", "Info"));
            return {};
        }
        return choice;
    }
    CheckedSaveDialog dialog(parent ? parent : QApplication::activeWindow(), refuse);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    if (filterIndex >= 1 && filterIndex <= filters.size()) {
        dialog.selectNameFilter(filters[filterIndex - 1]);
        dialog.setDefaultSuffix(extensionOf(filters[filterIndex - 1]));
    }
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) { dialog.setDefaultSuffix(extensionOf(filter)); });
    if (!initialPath.isEmpty()) {
        dialog.selectFile(initialPath);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return {dialog.selectedFiles().constFirst(), static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1};
}

QString openFileName(QWidget* parent, const QStringList& filters, int filterIndex) {
    return fileName(parent, false, filters, filterIndex, false);
}

std::optional<std::int32_t> chooseColour(QWidget* parent, std::int32_t initial) {
    last() = Request{QStringLiteral("colour"), {}, 0, false, initial, {}};
    Answer answer;
    if (takeAnswer(answer)) {
        if (const auto* colour = std::get_if<std::int32_t>(&answer)) {
            return *colour;
        }
        return std::nullopt;
    }
    const QColor chosen =
        QColorDialog::getColor(units::toQColor(initial), parent ? parent : QApplication::activeWindow());
    if (!chosen.isValid()) {
        return std::nullopt;
    }
    return units::fromQColor(chosen);
}

void queueFileName(const QString& fileName) {
    queue().emplace_back(fileName);
}
void queueFileName(const QString& fileName, int filterIndex) {
    queue().emplace_back(NamedFile{fileName, filterIndex});
}
void queueColour(std::int32_t colour) {
    queue().emplace_back(colour);
}
void queueCancel() {
    queue().emplace_back(Cancel{});
}
bool hasQueuedAnswer() {
    return !queue().empty();
}
void clearQueue() {
    queue().clear();
}
const Request& lastRequest() {
    return last();
}

} // namespace dialogs
