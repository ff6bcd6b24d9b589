#pragma once

#include "core/numbers.h"
#include "ui/form.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

// The new project wizard: asks for the display string and the project path, creates the pair of files,
// lays the string out on the design surface and writes the first project workbook.
class frmnew : public Form {
public:
    using Form::Form;

    // The number of cells N of the open project.
    std::int16_t tongsoport = 0;

    // The longest display string, in characters: laying out cell i also places element i + 1.
    static constexpr int kMaxCharacters = 100;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    // Controls exist while the form is loaded (null otherwise).
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command3 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txttext = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

protected:
    QWidget* createWindow() override;
    void controlsDestroyed() override;

private:
    // The user decided about an existing file at this path already (the save dialog asked); a path typed by
    // hand is asked about at OK.
    bool confirmed(const QString& path) const;
    // Creates the empty pair at the path; false (after a message) when it cannot be made there.
    bool createFiles(const QString& projectPath, const QString& scriptPath);

    QString confirmedPath_;
};
