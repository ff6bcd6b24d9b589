#include "shell/forms.h"
#include "shell/frmmain.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brightwave"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/brightwave.svg")));

    Forms forms;
    forms.frmmain->mainWindow()->showMaximized();
    return QApplication::exec();
}
