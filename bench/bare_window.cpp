// The peer of the start-up benchmark: the least a Qt Widgets program does to show a main window.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

namespace {

// Ends the run once the window has been painted for the first time (start-up benchmark).
class QuitOnFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        }
        return false;
    }
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.installEventFilter(new QuitOnFirstPaint(&app));
    window.showMaximized();
    return QApplication::exec();
}
