#include "ui/fonts.h"
#include "ui/mainwindow.h"

#include <QApplication>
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
    QApplication::setApplicationName(QStringLiteral("Brightwave"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/brightwave.png")));
    // Before any window exists, so that none is laid out twice.
    QApplication::setFont(interfaceFont());

    MainWindow window;
    // The start-up benchmark measures the way to the first painted main window.
    if (qEnvironmentVariableIsSet("BRIGHTWAVE_QUIT_WHEN_SHOWN")) {
        window.installEventFilter(new QuitOnFirstPaint(&app));
    }
    window.showMaximized();
    // "brightwave PATH" opens that project, as File > Open would.
    window.openFromArguments(QCoreApplication::arguments());
    return QApplication::exec();
}
