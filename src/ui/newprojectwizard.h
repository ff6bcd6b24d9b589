#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

// What the wizard asks for: where the new project goes and the characters of its display string.
struct NewProjectRequest {
    QString projectPath;
    QString scriptPath;
    QStringList characters;
};

// The new project wizard: asks for the project path and the display string, checks what it can check itself
// (both given, at most 100 characters, a path that pairs with a script file, an existing file replaced only
// after the user said so) and hands the request to the main window, which makes the project. The wizard
// stays up, its fields as typed, until the project is made or the user leaves it.
class NewProjectWizard : public QDialog {
    Q_OBJECT
public:
    enum class Field { Path, Text };
    // Makes the project; nothing when it was made, else the field the user should correct (after a message).
    using Creator = std::function<std::optional<Field>(const NewProjectRequest&)>;

    NewProjectWizard(Creator creator, QWidget* parent = nullptr);

    // True once the user left with Exit or the close box (the next New starts afresh).
    bool wasLeft() const { return left_; }

    // Escape answers no button.
    void reject() override {}

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void choosePath();
    void ok();
    void leave();
    // The user decided about an existing file at this path already (the save dialog asked); a path typed by
    // hand is asked about at OK.
    bool confirmed(const QString& path) const;
    // True when the files of the pair that exist may be emptied: the user said so, or there are none.
    bool mayEmpty(const QString& typed, const QString& projectPath, const QString& scriptPath) const;

    Creator creator_;
    QLabel* titleLabel_ = nullptr;
    QLabel* pathLabel_ = nullptr;
    QLineEdit* pathBox_ = nullptr;
    QPushButton* browseButton_ = nullptr;
    QLabel* textLabel_ = nullptr;
    QLineEdit* textBox_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* exitButton_ = nullptr;
    QString confirmedPath_;
    bool left_ = false;
};
