#include "ui/frmtool.h"

#include "core/twips.h"
#include "core/vni.h"
#include "ui/colours.h"
#include "ui/designobject.h"
#include "ui/forms.h"
#include "ui/frmnew.h"
#include "ui/frmwork.h"

#include <QApplication>
#include <QGroupBox>
#include <QIcon>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {

// Runs the text box's key-press handler before the box applies the key, for every key that types a
// character (Enter and Backspace included) and for every text an input method commits (how Vietnamese
// letters arrive), as the platform's KeyPress does.
class KeyPressFilter : public QObject {
public:
    KeyPressFilter(QObject* parent, std::function<void(int&)> handler)
        : QObject(parent), handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        QString text;
        if (event->type() == QEvent::KeyPress) {
            text = static_cast<QKeyEvent*>(event)->text();
        } else if (event->type() == QEvent::InputMethod) {
            text = static_cast<QInputMethodEvent*>(event)->commitString();
        }
        if (!text.isEmpty()) {
            int keyAscii = text.at(0).unicode();
            handler_(keyAscii);
        }
        return false;
    }

private:
    std::function<void(int&)> handler_;
};

// Where New and Open place the surface, beside the tool box.
constexpr double kSurfaceLeft = 3800;

// A press on the line that is already selected shows it again, as a click on any line does; a press on
// another line shows it through the change of the current row.
class ReselectFilter : public QObject {
public:
    ReselectFilter(QListWidget* list, std::function<void()> handler)
        : QObject(list), list_(list), handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto* press = static_cast<QMouseEvent*>(event);
            const QListWidgetItem* item = list_->itemAt(press->position().toPoint());
            if (press->button() == Qt::LeftButton && press->modifiers() == Qt::NoModifier && item &&
                item == list_->currentItem() && item->isSelected()) {
                handler_();
            }
        }
        return false;
    }

private:
    QListWidget* list_;
    std::function<void()> handler_;
};

QFont sized(const QWidget* w, double points, bool bold = false) {
    QFont f = pointFont(w->font(), points);
    f.setBold(bold);
    return f;
}

} // namespace

Swatch::Swatch(QWidget* parent) : QLabel(parent) {
    setAutoFillBackground(true);
}

void Swatch::setBackColor(std::int32_t color) {
    backColor_ = color;
    QPalette p = palette();
    p.setColor(QPalette::Window, units::color(color));
    setPalette(p);
}

void Swatch::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void Swatch::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click && onClick) {
        onClick();
    }
}

QWidget* frmtool::createWindow() {
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("frmtool"));
    w->setWindowTitle(QStringLiteral("Tool Box"));
    w->setFont(sized(w, 8.25));
    w->resize(units::px(3780), units::px(9210));
    cd1.Color = 0;
    cd1.Flags = 0;

    auto named = [](auto* widget, const QString& name) {
        widget->setObjectName(name);
        return widget;
    };
    auto frame = [&](const QString& name, const QString& caption, QRect geometry) {
        auto* f = named(new QGroupBox(caption, w), name);
        f->setGeometry(geometry);
        f->setFont(sized(w, 9.75));
        f->setStyleSheet(QStringLiteral("QGroupBox::title { color: palette(highlight); }"));
        return f;
    };
    auto label = [&](QWidget* parent, const QString& name, const QString& caption, QRect geometry) {
        auto* l = named(new QLabel(caption, parent), name);
        l->setGeometry(geometry);
        return l;
    };
    // Vietnamese letters stack their marks above and below: a caption's label is at least a line high, and
    // it may grow to the right up to the column of boxes it names.
    const int boxesLeft = units::px(1680) - 2;
    auto fitCaption = [boxesLeft](QLabel* l, const QFont& font) {
        l->setFont(font);
        const int needed = l->fontMetrics().horizontalAdvance(l->text());
        const int room = l->x() < boxesLeft ? boxesLeft - l->x() : l->width();
        l->resize(std::min(std::max(l->width(), needed), room), std::max(l->height(), l->fontMetrics().height()));
    };
    auto textBox = [&](const QString& name, QRect geometry) {
        auto* t = named(new QLineEdit(frthuoctinh), name);
        t->setGeometry(geometry);
        return t;
    };
    auto spin = [&](const QString& name, Qt::Orientation orientation, QRect geometry) {
        auto* s = named(new QScrollBar(orientation, frthuoctinh), name);
        s->setGeometry(geometry);
        return s;
    };
    auto button = [&](QWidget* parent, const QString& name, const QString& caption, QRect geometry) {
        auto* b = named(new QPushButton(caption, parent), name);
        b->setGeometry(geometry);
        return b;
    };
    using units::rect;

    frthuoctinh = frame(QStringLiteral("frthuoctinh"), vni(u"Thuoäc tính"), rect(0, 0, 3735, 4935));
    frthuoctinh->setEnabled(false);
    Label2 = label(frthuoctinh, QStringLiteral("Label2"), QStringLiteral("Index:"), rect(960, 480, 495, 255));
    fitCaption(Label2, sized(w, 8.25));
    lbid = label(frthuoctinh, QStringLiteral("lbid"), QString(), rect(1680, 360, 1335, 495));
    fitCaption(lbid, sized(w, 18, true));

    struct LabelDesign {
        const char16_t* caption;
        QRect geometry;
    };
    const LabelDesign labels[5] = {{u"Chöõ", rect(1200, 1080, 375, 255)},
                                   {u"Chieàu cao", rect(600, 1560, 975, 255)},
                                   {u"Chieàu roäng", rect(480, 2040, 1095, 255)},
                                   {u"Maøu ", rect(1200, 2400, 375, 255)},
                                   {u"Kích thöôùc chöõ", rect(240, 2880, 1455, 255)}};
    for (int i = 0; i < 5; ++i) {
        Label1[static_cast<std::size_t>(i)] =
            label(frthuoctinh, QStringLiteral("Label1_%1").arg(i), vni(labels[i].caption), labels[i].geometry);
        fitCaption(Label1[static_cast<std::size_t>(i)], sized(w, 9.75));
    }

    txttext = textBox(QStringLiteral("txttext"), rect(1680, 960, 1335, 375));
    txttext->setFont(DesignObject::captionFont(8.25, false));
    txtheight = textBox(QStringLiteral("txtheight"), rect(1680, 1440, 1335, 375));
    VSheight = spin(QStringLiteral("VSheight"), Qt::Vertical, rect(3120, 1440, 375, 375));
    txtwidth = textBox(QStringLiteral("txtwidth"), rect(1680, 1920, 1335, 375));
    VSwidth = spin(QStringLiteral("VSwidth"), Qt::Horizontal, rect(3120, 2040, 495, 255));
    lbcolor = named(new Swatch(frthuoctinh), QStringLiteral("lbcolor"));
    lbcolor->setGeometry(rect(1680, 2400, 375, 375));
    lbcolor->setBackColor(0x000000FF);
    txtkichthuocchu = textBox(QStringLiteral("txtkichthuocchu"), rect(1680, 2880, 1335, 375));
    VSfontsize = spin(QStringLiteral("VSfontsize"), Qt::Vertical, rect(3120, 2880, 375, 375));
    Command3 = button(frthuoctinh, QStringLiteral("Command3"), QStringLiteral("On"), rect(840, 4200, 375, 375));
    Command1 = button(frthuoctinh, QStringLiteral("Command1"), vni(u"&Cheùp ñònh daïng"), rect(1680, 4200, 1335, 375));
    Command1->setFont(sized(w, 8.25));

    // Every whole-number size a cell can take is on its bar; height and width spin in steps of 50 twips.
    for (QScrollBar* bar : {VSheight, VSwidth}) {
        bar->setRange(0, static_cast<int>(DesignObject::kMaxSize));
        bar->setSingleStep(50);
        bar->setPageStep(50);
    }
    VSfontsize->setRange(1, static_cast<int>(DesignObject::kMaxFontSize));
    VSfontsize->setSingleStep(1);
    VSfontsize->setPageStep(1);

    Frame1 = frame(QStringLiteral("Frame1"), vni(u"Kòch baûn"), rect(0, 5040, 3735, 3735));
    Command4 = button(Frame1, QStringLiteral("Command4"), QString(), rect(1440, 360, 615, 375));
    Command4->setIcon(QIcon(QStringLiteral(":/icons/play.png")));
    Command4->setToolTip(QStringLiteral("Go"));
    Command7 = button(Frame1, QStringLiteral("Command7"), QString(), rect(2160, 360, 615, 375));
    Command7->setIcon(QIcon(QStringLiteral(":/icons/stop.png")));
    Command7->setToolTip(QStringLiteral("Stop"));
    Command7->setEnabled(false);
    Command5 = button(Frame1, QStringLiteral("Command5"), QString(), rect(2880, 360, 615, 375));
    Command5->setIcon(QIcon(QStringLiteral(":/icons/pause.png")));
    Command5->setToolTip(QStringLiteral("Pause"));
    Command5->setEnabled(false);
    List1 = named(new QListWidget(Frame1), QStringLiteral("List1"));
    List1->setGeometry(rect(120, 840, 3495, 2010));
    // Every line is one entry of the same font: laying out each line's text to find its size on every
    // selection would cost a playback tick more than all else.
    List1->setUniformItemSizes(true);
    Command6 = button(Frame1, QStringLiteral("Command6"), vni(u"&Xoùa"), rect(1200, 3120, 1095, 375));
    Command6->setFont(sized(w, 9.75));
    {
        QPalette p = Command6->palette();
        p.setColor(QPalette::Button, units::color(0x008080FF));
        Command6->setPalette(p);
    }
    Command2 = button(Frame1, QStringLiteral("Command2"), vni(u"&Theâm"), rect(2520, 3120, 1095, 375));
    Command2->setFont(sized(w, 9.75));

    Timer1 = named(new QTimer(w), QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    Slider1 = named(new QSlider(Qt::Horizontal, w), QStringLiteral("Slider1"));
    Slider1->setGeometry(rect(0, 8880, 3615, 255));
    Slider1->setRange(0, 10);

    QObject::connect(txtheight, &QLineEdit::textChanged, w, [this] { txtheight_Change(); });
    QObject::connect(txtwidth, &QLineEdit::textChanged, w, [this] { txtwidth_Change(); });
    QObject::connect(txtkichthuocchu, &QLineEdit::textChanged, w, [this] { txtkichthuocchu_Change(); });
    txttext->installEventFilter(new KeyPressFilter(txttext, [this](int& key) { txttext_KeyPress(key); }));
    QObject::connect(VSheight, &QAbstractSlider::valueChanged, w, [this] { VSheight_Change(); });
    QObject::connect(VSwidth, &QAbstractSlider::valueChanged, w, [this] { VSwidth_Change(); });
    QObject::connect(VSfontsize, &QAbstractSlider::valueChanged, w, [this] { VSfontsize_Change(); });
    lbcolor->onClick = [this] { lbcolor_Click(); };
    QObject::connect(Command3, &QPushButton::clicked, w, [this] { Command3_Click(); });
    QObject::connect(Command1, &QPushButton::clicked, w, [this] { Command1_Click(); });
    QObject::connect(Command4, &QPushButton::clicked, w, [this] { Command4_Click(); });
    QObject::connect(Command7, &QPushButton::clicked, w, [this] { Command7_Click(); });
    QObject::connect(Command5, &QPushButton::clicked, w, [this] { Command5_Click(); });
    QObject::connect(Command6, &QPushButton::clicked, w, [this] { Command6_Click(); });
    QObject::connect(Command2, &QPushButton::clicked, w, [this] { Command2_Click(); });
    // The list may still signal while the unloaded window is torn down; by then it is no control of ours.
    QObject::connect(List1, &QListWidget::currentRowChanged, w, [this] {
        if (List1) {
            List1_Click();
        }
    });
    List1->viewport()->installEventFilter(new ReselectFilter(List1, [this] {
        if (List1) {
            List1_Click();
        }
    }));
    QObject::connect(Timer1, &QTimer::timeout, w, [this] { Timer1_Timer(); });
    // The scroll handler is for the user's own moves: an action of the user that is about to change the
    // value marks it, and the value change that follows runs the handler once.
    QObject::connect(Slider1, &QAbstractSlider::actionTriggered, w,
                     [this] { sliderByUser_ = Slider1->sliderPosition() != Slider1->value(); });
    QObject::connect(Slider1, &QAbstractSlider::valueChanged, w, [this] {
        if (sliderByUser_) {
            sliderByUser_ = false;
            Slider1_Scroll();
        }
    });
    return w;
}

void frmtool::Form_Load() {
    // A fixed tool window: no close, minimise or maximise button.
    subWindow()->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The window's outer width is the surface's left edge, so the two meet without overlapping; the frames
    // give up what the window's border takes from the design width.
    QMdiSubWindow* sub = subWindow();
    const QMargins m = sub->contentsMargins();
    const int client = units::px(kSurfaceLeft) - m.left() - m.right();
    for (QGroupBox* frame : {frthuoctinh, Frame1}) {
        frame->resize(std::min(frame->width(), client), frame->height());
    }
    sub->resize(units::px(kSurfaceLeft), units::px(9210) + m.top() + m.bottom());
    readColours();
}

void frmtool::controlsDestroyed() {
    frthuoctinh = nullptr;
    Label2 = lbid = nullptr;
    Label1.fill(nullptr);
    txttext = txtheight = txtwidth = txtkichthuocchu = nullptr;
    VSheight = VSwidth = VSfontsize = nullptr;
    lbcolor = nullptr;
    Command1 = Command2 = Command3 = Command4 = Command5 = Command6 = Command7 = nullptr;
    Frame1 = nullptr;
    List1 = nullptr;
    Timer1 = nullptr;
    Slider1 = nullptr;
}

void frmtool::readColours() {
    const std::int16_t n = forms.frmnew->tongsoport;
    for (std::int16_t i = 0; i < n && i < frmwork::kCells; ++i) {
        bangmau[static_cast<std::size_t>(i)] = forms.frmwork->lbobject(i)->ForeColor();
    }
}

void frmtool::docmauled() {
    readColours();
}

void frmtool::setListIndex(int index) {
    load();
    {
        const QSignalBlocker blocker(List1);
        List1->setCurrentRow(index);
        if (index < 0) {
            List1->clearSelection();
        }
    }
    List1_Click();
}

void frmtool::showOnBar(QScrollBar* bar, double value) {
    const double whole = std::nearbyint(value);
    if (whole >= bar->minimum() && whole <= bar->maximum()) {
        bar->setValue(static_cast<int>(whole));
        return;
    }
    const QSignalBlocker blocker(bar);
    bar->setValue(whole < bar->minimum() ? bar->minimum() : bar->maximum());
}
