// The fairer peer of the start-up benchmark: a Qt main window with the tool's menu bar, toolbar and child-window
// area, in the tool's interface font, so that it builds the same fonts and icons the tool's first paint needs.
// It must not link the tool's own libraries: it is what any Qt program with this window costs.
#include "app/quitonfirstpaint.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QKeySequence>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QToolBar>

namespace {

struct Item {
    const char* caption;
    const char* shortcut;
};

void addMenu(QMainWindow& window, const char* title, std::initializer_list<Item> items) {
    QMenu* menu = window.menuBar()->addMenu(QString::fromUtf8(title));
    for (const Item& item : items) {
        if (item.caption == nullptr) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(QString::fromUtf8(item.caption));
        if (item.shortcut != nullptr) {
            action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
        }
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QFont font;
    font.setFamilies({QStringLiteral("Roboto"), QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(9);
    QApplication::setFont(font);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/brightwave.png")));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Qt window with menus"));
    addMenu(window, "&File",
            {{"&New", "Ctrl+N"},
             {"&Open", "Ctrl+O"},
             {"&Save", "Ctrl+S"},
             {"&Close Project", nullptr},
             {nullptr, nullptr},
             {"&Exit", "Ctrl+Q"}});
    addMenu(window, "&View", {{"Refresh", "Ctrl+Z"}, {"Grid Display", nullptr}});
    addMenu(
        window, "&Edit",
        {{"Off", "F1"}, {"Copy Format", "F2"}, {nullptr, nullptr}, {"Add Scrip", "Ctrl+A"}, {"Delete Scrip", nullptr}});
    addMenu(window, "&Run",
            {{"&Go", "Ctrl+F5"},
             {"&Stop", nullptr},
             {"&Pause", "Ctrl+P"},
             {nullptr, nullptr},
             {"&Option", nullptr},
             {"Check COM", nullptr},
             {"&Download Firmware", "Shift+F4"}});
    addMenu(window, "&Help", {{"Huong dan su dung chuong trinh", nullptr}});

    QToolBar* toolbar = window.addToolBar(QStringLiteral("Toolbar"));
    for (const char* icon : {"new", "open", "save", "download", "checkcom"}) {
        toolbar->addAction(QIcon(QStringLiteral(":/icons/%1.png").arg(QLatin1String(icon))), QString::fromLatin1(icon));
    }
    window.setCentralWidget(new QMdiArea);
    window.installEventFilter(new QuitOnFirstPaint(&app));
    window.showMaximized();
    return QApplication::exec();
}
