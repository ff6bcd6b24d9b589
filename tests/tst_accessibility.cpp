// What assistive technology meets in the running windows: every control has its own accessible name and role
// (the captions name their fields), each cell tells its character and whether it is on, off or selected, and
// the colour swatch opens from the keyboard.
#include "ui/cellwidget.h"
#include "ui/designsurface.h"
#include "ui/dialogs.h"
#include "ui/mainwindow.h"
#include "ui/toolbox.h"
#include "uitest.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

QString nameOf(QObject* object) {
    QAccessibleInterface* iface = accessible(object);
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

struct Named {
    const char* objectName;
    QString name;
    QAccessible::Role role;
};

// Compares every row with what the widget of that objectName under root tells assistive technology.
void checkNames(QWidget* root, const QList<Named>& rows) {
    for (const Named& row : rows) {
        auto* w = root->findChild<QWidget*>(QString::fromLatin1(row.objectName));
        QVERIFY2(w, row.objectName);
        QAccessibleInterface* iface = accessible(w);
        QVERIFY2(iface, row.objectName);
        QVERIFY2(iface->text(QAccessible::Name) == row.name,
                 qPrintable(QStringLiteral("%1: \"%2\", not \"%3\"")
                                .arg(QLatin1String(row.objectName), iface->text(QAccessible::Name), row.name)));
        QVERIFY2(iface->role() == row.role, row.objectName);
    }
}

// The labels that assistive technology reads as naming the widget.
QStringList labelsOf(QWidget* w) {
    QStringList labels;
    for (const auto& [other, relation] : accessible(w)->relations(QAccessible::Label)) {
        labels << other->object()->objectName();
    }
    return labels;
}

// Runs check on the modal window the action opens, then closes it.
void inModal(MainWindow& window, const QString& action, const std::function<void(QWidget*)>& check) {
    bool ran = false;
    QTimer::singleShot(0, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            check(modal);
            ran = true;
            modal->close();
        }
    });
    QVERIFY(triggerAction(&window, action));
    QVERIFY(ran);
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void toolBoxControlsAreNamed();
    void everyToolBoxControlHasItsOwnName();
    void wizardControlsAreNamed();
    void cellsTellTheirCharacterAndState();
    void swatchOpensFromTheKeyboard();
};

void TestAccessibility::toolBoxControlsAreNamed() {
    ProjectOnScreen p(QStringLiteral("AB"));
    using R = QAccessible::Role;
    checkNames(p.toolBox(), {
                                {"frthuoctinh", QStringLiteral("Thuộc tính"), R::Grouping},
                                {"txttext", QStringLiteral("Chữ"), R::EditableText},
                                {"txtheight", QStringLiteral("Chiều cao"), R::EditableText},
                                {"VSheight", QStringLiteral("Chiều cao"), R::ScrollBar},
                                {"txtwidth", QStringLiteral("Chiều rộng"), R::EditableText},
                                {"VSwidth", QStringLiteral("Chiều rộng"), R::ScrollBar},
                                {"lbcolor", QStringLiteral("Màu"), R::Button},
                                {"txtkichthuocchu", QStringLiteral("Kích thước chữ"), R::EditableText},
                                {"VSfontsize", QStringLiteral("Kích thước chữ"), R::ScrollBar},
                                {"Command3", QStringLiteral("On"), R::Button},
                                {"Command1", QStringLiteral("Chép định dạng"), R::Button},
                                {"Frame1", QStringLiteral("Kịch bản"), R::Grouping},
                                {"Command4", QStringLiteral("Go"), R::Button},
                                {"Command7", QStringLiteral("Stop"), R::Button},
                                {"Command5", QStringLiteral("Pause"), R::Button},
                                {"List1", QStringLiteral("Kịch bản"), R::List},
                                {"Command6", QStringLiteral("Xóa"), R::Button},
                                {"Command2", QStringLiteral("Thêm"), R::Button},
                                {"Slider1", QStringLiteral("Vị trí kịch bản"), R::Slider},
                            });
    QCOMPARE(nameOf(p.toolBox()), QStringLiteral("Tool Box"));
    QCOMPARE(nameOf(p.surface()), QStringLiteral("Design"));

    // Each caption is the label of its field, and the visible captions are as before.
    const struct {
        const char* label;
        const char* field;
        QString caption;
    } captions[] = {{"Label1_0", "txttext", QStringLiteral("Chữ")},
                    {"Label1_1", "txtheight", QStringLiteral("Chiều cao")},
                    {"Label1_2", "txtwidth", QStringLiteral("Chiều rộng")},
                    {"Label1_3", "lbcolor", QStringLiteral("Màu ")},
                    {"Label1_4", "txtkichthuocchu", QStringLiteral("Kích thước chữ")},
                    {"Label2", "lbid", QStringLiteral("Index:")}};
    for (const auto& c : captions) {
        auto* label = p.find<QLabel>(QString::fromLatin1(c.label));
        QWidget* field = p.find<QWidget>(QString::fromLatin1(c.field));
        QCOMPARE(label->text(), c.caption);
        QCOMPARE(label->buddy(), field);
        QVERIFY2(labelsOf(field).contains(QString::fromLatin1(c.label)), c.field);
    }
    // The index is read with its caption, not as a bare number.
    auto* index = p.find<QLabel>(QStringLiteral("lbid"));
    QCOMPARE(nameOf(index), QStringLiteral("Index:"));
    QTest::mouseClick(p.cell(1), Qt::LeftButton);
    QCOMPARE(index->text(), QStringLiteral("1"));
    QCOMPARE(nameOf(index), QStringLiteral("Index: 1"));
}

// Whatever control the tool box gains, a screen reader hears it by its own name, not the frame's caption.
void TestAccessibility::everyToolBoxControlHasItsOwnName() {
    ProjectOnScreen p(QStringLiteral("AB"));
    int controls = 0;
    for (QWidget* w : p.toolBox()->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                             qobject_cast<QAbstractSlider*>(w) || qobject_cast<QAbstractItemView*>(w);
        if (!control || w->objectName().isEmpty()) {
            continue; // the parts Qt builds inside a control
        }
        ++controls;
        const QString name = nameOf(w);
        QVERIFY2(!name.trimmed().isEmpty(), qPrintable(w->objectName()));
        auto* frame = qobject_cast<QGroupBox*>(w->parentWidget());
        if (frame && w->objectName() != QLatin1String("List1")) {
            QVERIFY2(name != frame->title(), qPrintable(w->objectName() + QStringLiteral(" is named after its frame")));
        }
    }
    QCOMPARE(controls, 17);
}

void TestAccessibility::wizardControlsAreNamed() {
    MainWindow w;
    w.show();
    inModal(w, QStringLiteral("mnunew"), [](QWidget* wizard) {
        using R = QAccessible::Role;
        checkNames(wizard, {
                               {"Text1", QStringLiteral("Chọn đường dẫn"), R::EditableText},
                               {"Command3", QStringLiteral("Chọn đường dẫn"), R::Button},
                               {"txttext", QStringLiteral("Bạn hãy nhập chuỗi hiển thị vào ô text"), R::EditableText},
                               {"Command1", QStringLiteral("Đồng ý"), R::Button},
                               {"Command2", QStringLiteral("Thoát"), R::Button},
                           });
        QCOMPARE(wizard->findChild<QPushButton*>(QStringLiteral("Command3"))->text(), QStringLiteral("..."));
        QVERIFY(labelsOf(wizard->findChild<QWidget*>(QStringLiteral("Text1"))).contains(QStringLiteral("Label3")));
        QVERIFY(labelsOf(wizard->findChild<QWidget*>(QStringLiteral("txttext"))).contains(QStringLiteral("Label1")));
    });
}

void TestAccessibility::cellsTellTheirCharacterAndState() {
    ProjectOnScreen p(QStringLiteral("HI 5"));
    p.project().setColour(1, kOffColour);
    const auto description = [&](int i) { return accessible(p.cell(i))->text(QAccessible::Description); };
    const auto selected = [&](int i) { return accessible(p.cell(i))->state().selected; };

    QAccessibleInterface* h = accessible(p.cell(0));
    QVERIFY(h);
    QCOMPARE(h->role(), QAccessible::StaticText);
    QCOMPARE(h->text(QAccessible::Name), QStringLiteral("H"));
    QCOMPARE(nameOf(p.cell(1)), QStringLiteral("I"));
    QCOMPARE(nameOf(p.cell(3)), QStringLiteral("5"));
    QCOMPARE(description(0), QStringLiteral("On"));
    QCOMPARE(description(1), QStringLiteral("Off"));
    QVERIFY(h->state().selectable);
    QVERIFY(!selected(0));
    QVERIFY(accessible(p.cell(4))->state().invisible); // beyond the project's cells

    // Selected while the tool box edits it; Grid Display frames every cell but selects none.
    QTest::mouseClick(p.cell(0), Qt::LeftButton);
    QVERIFY(selected(0));
    QVERIFY(!selected(1));
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnugriddisplay")));
    QVERIFY(selected(0));
    QVERIFY(!selected(2));
    QVERIFY(p.cell(2)->isFramed());
    // Switched off with the tool box's button, renamed by typing: it tells so.
    QTest::mouseClick(p.find<QPushButton>(QStringLiteral("Command3")), Qt::LeftButton);
    QCOMPARE(description(0), QStringLiteral("Off"));
    auto* caption = p.find<QLineEdit>(QStringLiteral("txttext"));
    QTest::keyClicks(caption, QStringLiteral("X"));
    QTest::keyClick(caption, Qt::Key_Return);
    QCOMPARE(nameOf(p.cell(0)), QStringLiteral("HX"));
    QTest::mouseClick(p.cell(0), Qt::LeftButton);
    QVERIFY(!selected(0));

    // Pressing a cell through its interface is a click: it selects the cell, then ends the selection.
    QAccessibleActionInterface* actions = accessible(p.cell(3))->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(p.selection().isEditing());
    QCOMPARE(p.selection().selectedCell(), 3);
    QVERIFY(selected(3));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!p.selection().isEditing());
    QVERIFY(!selected(3));
}

void TestAccessibility::swatchOpensFromTheKeyboard() {
    ProjectOnScreen p(QStringLiteral("AB"));
    auto* swatch = p.find<ColourSwatch>(QStringLiteral("lbcolor"));
    auto* width = p.find<QLineEdit>(QStringLiteral("txtwidth"));
    dialogs::clearQueue();

    // With no cell selected the swatch cannot be reached, and the keys open nothing.
    dialogs::queueColour(0x00FF00);
    QVERIFY(!swatch->isEnabled());
    QTest::keyClick(swatch, Qt::Key_Space);
    QVERIFY(dialogs::hasQueuedAnswer());
    dialogs::clearQueue();

    QTest::mouseClick(p.cell(1), Qt::LeftButton);
    QCOMPARE(accessible(swatch)->text(QAccessible::Description), QStringLiteral("#ff0000"));
    // Tab from the width box reaches the swatch (the spin bar between takes no focus).
    width->setFocus();
    QTest::keyClick(width, Qt::Key_Tab);
    QTRY_VERIFY(swatch->hasFocus());

    const struct {
        Qt::Key key;
        std::int32_t colour;
        const char* description;
    } keys[] = {{Qt::Key_Space, 0x00FF00, "#00ff00"},
                {Qt::Key_Return, 0x0000FF, "#ff0000"},
                {Qt::Key_Enter, 0x123456, "#563412"}};
    for (const auto& k : keys) {
        dialogs::queueColour(k.colour);
        QTest::keyClick(swatch, k.key);
        QVERIFY2(!dialogs::hasQueuedAnswer(), qPrintable(QKeySequence(k.key).toString()));
        QCOMPARE(dialogs::lastRequest().kind, QStringLiteral("colour"));
        QCOMPARE(p.project().cell(1).colour, k.colour);
        QCOMPARE(swatch->colour(), k.colour);
        QCOMPARE(accessible(swatch)->text(QAccessible::Description), QString::fromLatin1(k.description));
    }
    // A cancel from the keyboard changes nothing either.
    dialogs::queueCancel();
    QTest::keyClick(swatch, Qt::Key_Space);
    QVERIFY(!dialogs::hasQueuedAnswer());
    QCOMPARE(p.project().cell(1).colour, 0x123456);

    // Its press action opens the dialog too (as an animated click, a moment later).
    dialogs::queueColour(0x0000FF);
    accessible(swatch)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(!dialogs::hasQueuedAnswer());
    QCOMPARE(p.project().cell(1).colour, 0x0000FF);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
