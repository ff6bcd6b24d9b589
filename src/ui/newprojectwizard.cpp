#include "ui/newprojectwizard.h"

#include "core/twips.h"
#include "core/wholecharacters.h"
#include "project/project.h"
#include "project/projectfile.h"
#include "render/celldrawing.h"
#include "ui/dialogs.h"
#include "ui/msgbox.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

void inform(const QString& text) {
    msgbox::show(text, QMessageBox::Ok, QMessageBox::Information, NewProjectWizard::tr("Info"));
}

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

} // namespace

NewProjectWizard::NewProjectWizard(Creator creator, QWidget* parent) : QDialog(parent), creator_(std::move(creator)) {
    setObjectName(QStringLiteral("frmnew"));
    setWindowTitle(tr("New"));
    // A fixed dialog: a close box, no minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(units::px(7875), units::px(3930));
    setFont(render::pointFont(font(), 8.25));

    auto place = [](auto* widget, const char* name, double left, double top, double width, double height) {
        widget->setObjectName(QString::fromLatin1(name));
        widget->setGeometry(units::rect(left, top, width, height));
        return widget;
    };
    titleLabel_ = place(new QLabel(tr("PROJECT WIZARD"), this), "Label2", 1560, 240, 4935, 855);
    titleLabel_->setFont(render::pointFont(font(), 26.25));
    // Wider than the 1335 twips of its design, up to the path box: in the fonts here the caption needs it.
    pathLabel_ = place(new QLabel(tr("Chọn đường dẫn"), this), "Label3", 480, 1440, 1500, 255);
    pathBox_ = place(new QLineEdit(this), "Text1", 2040, 1320, 3495, 375);
    browseButton_ = place(new QPushButton(QStringLiteral("..."), this), "Command3", 5640, 1320, 495, 375);
    browseButton_->setFont(render::pointFont(font(), 12));
    browseButton_->setAutoDefault(false);
    // "..." says nothing to a screen reader: the button is named for what it does, as its row is.
    browseButton_->setAccessibleName(pathLabel_->text());
    textLabel_ = place(new QLabel(tr("Bạn hãy nhập chuỗi hiển thị vào ô text"), this), "Label1", 2040, 1920, 3855, 375);
    textLabel_->setFont(render::pointFont(font(), 9.75));
    textBox_ = place(new QLineEdit(tr("Text1"), this), "txttext", 2040, 2400, 3735, 375);
    okButton_ = place(new QPushButton(tr("Đồng ý"), this), "Command1", 2040, 3120, 1575, 375);
    // OK is the default button: Enter in either box presses it.
    okButton_->setDefault(true);
    exitButton_ = place(new QPushButton(tr("Thoát"), this), "Command2", 4080, 3120, 1695, 375);
    exitButton_->setAutoDefault(false);
    pathLabel_->setBuddy(pathBox_);
    textLabel_->setBuddy(textBox_);

    connect(browseButton_, &QPushButton::clicked, this, &NewProjectWizard::choosePath);
    connect(okButton_, &QPushButton::clicked, this, &NewProjectWizard::ok);
    connect(exitButton_, &QPushButton::clicked, this, &NewProjectWizard::leave);
}

// The close box leaves the wizard as Exit does.
void NewProjectWizard::closeEvent(QCloseEvent* event) {
    event->ignore();
    leave();
}

void NewProjectWizard::leave() {
    left_ = true;
    done(QDialog::Rejected);
}

void NewProjectWizard::choosePath() {
    // OK empties the chosen file, so the dialog asks before it names one that exists.
    const QString chosen = dialogs::saveFileName(this, dialogs::projectFilters(), 1, true);
    if (chosen.isEmpty()) {
        return;
    }
    // Only the path box changes here: the open project keeps its files until OK.
    confirmedPath_ = chosen;
    pathBox_->setText(chosen);
}

bool NewProjectWizard::confirmed(const QString& path) const {
    return !confirmedPath_.isEmpty() && path == confirmedPath_;
}

// OK empties both files of the pair: the user is asked about every one that exists, unless the save dialog
// already asked about the project file and the script file does not exist. The question names them all.
bool NewProjectWizard::mayEmpty(const QString& typed, const QString& projectPath, const QString& scriptPath) const {
    const bool projectExists = QFileInfo(projectPath).isFile();
    const bool scriptExists = QFileInfo(scriptPath).isFile();
    if (!scriptExists && (!projectExists || confirmed(typed))) {
        return true;
    }
    const QString question =
        projectExists && scriptExists
            ? tr("Cac file \"%1\" va \"%2\" da ton tai. Ban co muon ghi de len cac file nay khong?")
                  .arg(shown(projectPath), shown(scriptPath))
            : tr("File \"%1\" da ton tai. Ban co muon ghi de len file nay khong?")
                  .arg(shown(projectExists ? projectPath : scriptPath));
    return msgbox::show(question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Warning, tr("Info")) ==
           QMessageBox::Yes;
}

void NewProjectWizard::ok() {
    if (pathBox_->text().isEmpty() || textBox_->text().isEmpty()) {
        inform(tr("Ban chua nhap chuoi vao o text hoac chua chon dung duong dan luu file, vui long nhap lai!"));
        textBox_->setFocus();
        return;
    }
    const QStringList characters = wholeCharacters(textBox_->text());
    if (characters.size() > Project::kMaxCharacters) {
        inform(tr("Chuoi hien thi chi duoc toi da %1 ky tu; chuoi vua nhap co %2 ky tu, vui long nhap lai!")
                   .arg(Project::kMaxCharacters)
                   .arg(characters.size()));
        textBox_->setFocus();
        return;
    }

    const QString typed = pathBox_->text();
    QString projectPath = QFileInfo(typed).absoluteFilePath();
    // As the dialog does for a name typed there: without an extension the name is a project file's.
    if (QFileInfo(projectPath).suffix().isEmpty() && !QFileInfo(projectPath).isDir()) {
        projectPath += QStringLiteral(".led");
    }
    const QString scriptPath = ProjectFile::scriptPathFor(projectPath);
    if (scriptPath == projectPath) {
        inform(tr("File du an \"%1\" trung voi file kich ban cua no. Vui long chon ten file khac, vi du duoi .led!")
                   .arg(shown(projectPath)));
        pathBox_->setFocus();
        return;
    }
    if (!mayEmpty(typed, projectPath, scriptPath)) {
        pathBox_->setFocus();
        return;
    }

    const std::optional<Field> correct = creator_({projectPath, scriptPath, characters});
    if (correct) {
        (*correct == Field::Path ? pathBox_ : textBox_)->setFocus();
        return;
    }
    confirmedPath_.clear();
    accept();
}
