#include "ui/frmnew.h"

#include "core/resumenext.h"
#include "core/twips.h"
#include "core/vni.h"
#include "core/wholecharacters.h"
#include "project/projectlayout.h"
#include "ui/designobject.h"
#include "ui/forms.h"
#include "ui/frmmain.h"
#include "ui/frmtool.h"
#include "ui/frmwork.h"
#include "ui/msgbox.h"
#include "workbook/spreadsheet.h"

#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kInfo = QStringLiteral("Info");

void inform(const QString& text) {
    MsgBox(text, msgbox::vbOKOnly | msgbox::vbInformation, kInfo);
}

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// The wizard's window. Its close box leaves the wizard as Exit does; Escape answers no button.
class WizardDialog : public QDialog {
public:
    explicit WizardDialog(frmnew& form) : form_(form) {}

    void reject() override {}

protected:
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        form_.Command2_Click();
    }

private:
    frmnew& form_;
};

} // namespace

QWidget* frmnew::createWindow() {
    auto* w = new WizardDialog(*this);
    w->setObjectName(QStringLiteral("frmnew"));
    w->setWindowTitle(QStringLiteral("New"));
    // A fixed dialog: a close box, no minimise or maximise.
    w->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    w->setFixedSize(units::px(7875), units::px(3930));
    w->setFont(pointFont(w->font(), 8.25));

    auto place = [](auto* widget, const char* name, double left, double top, double width, double height) {
        widget->setObjectName(QString::fromLatin1(name));
        widget->setGeometry(units::rect(left, top, width, height));
        return widget;
    };
    Label2 = place(new QLabel(QStringLiteral("PROJECT WIZARD"), w), "Label2", 1560, 240, 4935, 855);
    Label2->setFont(pointFont(w->font(), 26.25));
    // Wider than the 1335 twips of its design, up to the path box: in the fonts here the caption needs it.
    Label3 = place(new QLabel(vni(u"Choïn ñöôøng daãn"), w), "Label3", 480, 1440, 1500, 255);
    Text1 = place(new QLineEdit(w), "Text1", 2040, 1320, 3495, 375);
    Command3 = place(new QPushButton(QStringLiteral("..."), w), "Command3", 5640, 1320, 495, 375);
    Command3->setFont(pointFont(w->font(), 12));
    Command3->setAutoDefault(false);
    Label1 =
        place(new QLabel(vni(u"Baïn haõy nhaäp chuoãi hieån thò vaøo oâ text"), w), "Label1", 2040, 1920, 3855, 375);
    Label1->setFont(pointFont(w->font(), 9.75));
    txttext = place(new QLineEdit(QStringLiteral("Text1"), w), "txttext", 2040, 2400, 3735, 375);
    Command1 = place(new QPushButton(vni(u"Ñoàng yù"), w), "Command1", 2040, 3120, 1575, 375);
    // OK is the default button: Enter in either box presses it.
    Command1->setDefault(true);
    Command2 = place(new QPushButton(vni(u"Thoaùt"), w), "Command2", 4080, 3120, 1695, 375);
    Command2->setAutoDefault(false);
    Label3->setBuddy(Text1);
    Label1->setBuddy(txttext);

    QObject::connect(Command3, &QPushButton::clicked, w, [this] { Command3_Click(); });
    QObject::connect(Command1, &QPushButton::clicked, w, [this] { Command1_Click(); });
    QObject::connect(Command2, &QPushButton::clicked, w, [this] { Command2_Click(); });
    return w;
}

void frmnew::controlsDestroyed() {
    Label1 = Label2 = Label3 = nullptr;
    Text1 = txttext = nullptr;
    Command1 = Command2 = Command3 = nullptr;
    confirmedPath_.clear();
}

void frmnew::Command3_Click() {
    load();
    CommonDialog& dialog = forms.frmmain->cmlog1;
    dialog.Filter = QStringLiteral("Brightwave (*.led)|*.led|");
    dialog.Filter = dialog.Filter + QStringLiteral("Text (*.TXT)|*.TXT|");
    dialog.Filter = dialog.Filter + QStringLiteral("All(*.*)|*.*");
    dialog.FilterIndex = 1;
    dialog.FileName = QString();
    // OK empties the chosen file, so the dialog asks before it names one that exists.
    dialog.Flags = CommonDialog::cdlOFNOverwritePrompt;
    dialog.ShowSave();
    if (dialog.FileName.isEmpty()) {
        return;
    }
    // Only the path box changes here: the open project keeps its files until OK.
    confirmedPath_ = dialog.FileName;
    Text1->setText(dialog.FileName);
}

bool frmnew::confirmed(const QString& path) const {
    return !confirmedPath_.isEmpty() && path == confirmedPath_;
}

bool frmnew::createFiles(const QString& projectPath, const QString& scriptPath) {
    // Each file is tried before either is emptied, so a pair that cannot be made gives one message and leaves
    // nothing behind (the text file class would show a message of its own for each failing step).
    QStringList made;
    const auto refuse = [&made](const QString& text) {
        for (const QString& path : made) {
            QFile::remove(path);
        }
        inform(text + QStringLiteral(" Vui long chon lai duong dan luu file!"));
        return false;
    };
    for (const QString& path : {projectPath, scriptPath}) {
        const QFileInfo info(path);
        if (info.isDir()) {
            return refuse(QStringLiteral("\"%1\" la mot thu muc, khong phai file.").arg(shown(path)));
        }
        if (!info.absoluteDir().exists()) {
            return refuse(QStringLiteral("Khong tao duoc file \"%1\": thu muc \"%2\" khong ton tai.")
                              .arg(shown(path), shown(info.absolutePath())));
        }
        QFile probe(path);
        const bool existed = probe.exists();
        // Appending changes nothing in a file that is there.
        if (!probe.open(QIODevice::WriteOnly | QIODevice::Append)) {
            return refuse(QStringLiteral("Khong tao duoc file \"%1\": %2.").arg(shown(path), probe.errorString()));
        }
        probe.close();
        if (!existed) {
            made << path;
        }
    }
    frmmain& main = *forms.frmmain;
    main.storageErrors.reset();
    QString project = projectPath;
    main.KhoiTaoDuongDanFile(project);
    QString script = scriptPath;
    main.KhoiTaoDuongDanFile(script);
    if (main.storageErrors.failed()) {
        return refuse(QStringLiteral("Khong tao duoc du an tai \"%1\". %2")
                          .arg(shown(projectPath), main.storageErrors.firstError()));
    }
    return true;
}

void frmnew::Command1_Click() {
    load();
    if (Text1->text().isEmpty() || txttext->text().isEmpty()) {
        inform(QStringLiteral(
            "Ban chua nhap chuoi vao o text hoac chua chon dung duong dan luu file, vui long nhap lai!"));
        txttext->setFocus();
        return;
    }
    const QStringList characters = wholeCharacters(txttext->text());
    if (characters.size() > kMaxCharacters) {
        inform(QStringLiteral("Chuoi hien thi chi duoc toi da %1 ky tu; chuoi vua nhap co %2 ky tu, vui long nhap "
                              "lai!")
                   .arg(kMaxCharacters)
                   .arg(characters.size()));
        txttext->setFocus();
        return;
    }
    const auto n = static_cast<std::int16_t>(characters.size());
    const QString s = characters.join(QString());

    const QString typed = Text1->text();
    QString projectPath = QFileInfo(typed).absoluteFilePath();
    // As the dialog does for a name typed there: without an extension the name is a project file's.
    if (QFileInfo(projectPath).suffix().isEmpty() && !QFileInfo(projectPath).isDir()) {
        projectPath += QStringLiteral(".led");
    }
    const QString scriptPath = projectlayout::scriptPath(projectPath);
    if (scriptPath == projectPath) {
        inform(QStringLiteral("File du an \"%1\" trung voi file kich ban cua no. Vui long chon ten file khac, vi du "
                              "duoi .led!")
                   .arg(shown(projectPath)));
        Text1->setFocus();
        return;
    }
    if (QFileInfo(projectPath).isFile() && !confirmed(typed)) {
        const int answer = MsgBox(
            QStringLiteral("File \"%1\" da ton tai. Ban co muon ghi de len file nay khong?").arg(shown(projectPath)),
            msgbox::vbYesNo | msgbox::vbExclamation, kInfo);
        if (answer != msgbox::vbYes) {
            Text1->setFocus();
            return;
        }
    }

    // Row tops are 16-bit: a pitch too large for the rows the string needs is refused before anything changes.
    frmwork& work = *forms.frmwork;
    DesignObject* first = work.lbobject(0);
    std::int16_t w = 0;
    std::int16_t h = 0;
    try {
        w = numbers::toInt16(first->Width());
        h = numbers::toInt16(first->Height());
        std::int16_t top = h;
        for (int i = 9; i < n; i += 10) {
            top = numbers::addInt16(top, h);
        }
    } catch (const RuntimeError&) {
        inform(QStringLiteral("Chuoi qua dai cho o co chieu cao %1: cac dong vuot qua be mat thiet ke. Vui long "
                              "nhap chuoi ngan hon!")
                   .arg(numbers::numberText(first->Height())));
        txttext->setFocus();
        return;
    }

    if (!createFiles(projectPath, scriptPath)) {
        Text1->setFocus();
        return;
    }
    auto app = std::make_shared<xl::Application>();
    std::shared_ptr<xl::Workbook> book;
    std::shared_ptr<xl::Worksheet> sheet;
    try {
        book = app->Workbooks().Open(projectPath);
        sheet = book->Sheets(1);
    } catch (const RuntimeError& e) {
        inform(QStringLiteral("Khong mo duoc file du an \"%1\". %2").arg(shown(projectPath), e.description()));
        Text1->setFocus();
        return;
    }

    frmmain& main = *forms.frmmain;
    main.duongdanfile_led = projectPath;
    main.duongdanfile_kichban = scriptPath;
    tongsoport = n;
    Hide();
    work.Show();
    work.Move(3800, 0, 11500, 10000);
    frmtool& tool = *forms.frmtool;
    tool.Show();
    tool.Move(0, 0, -1, 10000);

    ResumeNext writes;
    writes.run([&] { sheet->Cells(projectlayout::kCountRow, projectlayout::kCountColumn) = n; });
    writes.run([&] { sheet->Cells(projectlayout::kDisplayStringRow, projectlayout::kDisplayStringColumn) = s; });
    std::int16_t rowTop = h;
    int column = 0;
    for (int i = 0; i < n; ++i) {
        DesignObject* cell = work.lbobject(i);
        DesignObject* next = work.lbobject(i + 1);
        cell->setVisible(true);
        next->setLeft(cell->Left() + static_cast<float>(w));
        cell->setTop(rowTop);
        if (++column == 10) {
            rowTop = numbers::addInt16(rowTop, h); // checked above
            column = 0;
            next->setLeft(0);
        }
        cell->setCaption(characters[i]);
        const int row = projectlayout::objectRow(i);
        writes.run([&] {
            sheet->Cells(row, projectlayout::kCaptionColumn) = cell->Caption();
            sheet->Cells(row, projectlayout::kHeightColumn) = cell->Height();
            sheet->Cells(row, projectlayout::kWidthColumn) = cell->Width();
            sheet->Cells(row, projectlayout::kForeColorColumn) = cell->ForeColor();
            sheet->Cells(row, projectlayout::kFontSizeColumn) = cell->FontSize();
            sheet->Cells(row, projectlayout::kTopColumn) = cell->Top();
            sheet->Cells(row, projectlayout::kLeftColumn) = cell->Left();
        });
    }
    // A workbook with a failed write is not saved: the file stays the empty one just made.
    if (!writes.failed()) {
        writes.run([&] { book->Save(); });
    }
    writes.run([&] { app->ActiveWorkbook()->Close(false, projectPath); });
    writes.run([&] { app->Quit(); });
    confirmedPath_.clear();
    main.chophepmenu();
    if (writes.failed()) {
        inform(QStringLiteral("Du an da duoc tao nhung chua luu duoc vao file \"%1\". %2\nHay dung lenh Save de "
                              "luu lai.")
                   .arg(shown(projectPath), writes.firstError()));
    }
}

void frmnew::Command2_Click() {
    Unload();
}
