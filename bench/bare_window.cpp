// The peer of the start-up benchmark: the least a Qt Widgets program does to show a main window.
#include "app/quitonfirstpaint.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.installEventFilter(new QuitOnFirstPaint(&app));
    window.showMaximized();
    return QApplication::exec();
}
