#include "ui/toolbox.h"

#include "core/numbers.h"
#include "core/runtimeerror.h"
#include "core/twips.h"
#include "project/cellselection.h"
#include "project/formatclipboard.h"
#include "project/player.h"
#include "project/project.h"
#include "render/celldrawing.h"
#include "render/colours.h"
#include "ui/dialogs.h"
#include "ui/entrydelegate.h"

#include <QAction>
#include <QGroupBox>
#include <QIcon>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// Runs a handler before the text box applies the key, for every key that types a character (Enter and
// Backspace included) and for every text an input method commits (how Vietnamese letters arrive).
class BeforeKeyFilter : public QObject {
public:
    BeforeKeyFilter(QObject* parent, std::function<void()> handler) : QObject(parent), handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        QString text;
        if (event->type() == QEvent::KeyPress) {
            text = static_cast<QKeyEvent*>(event)->text();
        } else if (event->type() == QEvent::InputMethod) {
            text = static_cast<QInputMethodEvent*>(event)->commitString();
        }
        if (!text.isEmpty()) {
            handler_();
        }
        return false;
    }

private:
    std::function<void()> handler_;
};

// A press on the line that is already selected shows it again, as a click on any line does; a press on
// another line shows it through the change of the current row.
class ReselectFilter : public QObject {
public:
    ReselectFilter(QListWidget* list, std::function<void(int)> handler)
        : QObject(list), list_(list), handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto* press = static_cast<QMouseEvent*>(event);
            const QListWidgetItem* item = list_->itemAt(press->position().toPoint());
            if (press->button() == Qt::LeftButton && press->modifiers() == Qt::NoModifier && item &&
                item == list_->currentItem() && item->isSelected()) {
                handler_(list_->currentRow());
            }
        }
        return false;
    }

private:
    QListWidget* list_;
    std::function<void(int)> handler_;
};

QFont sized(const QWidget* w, double points, bool bold = false) {
    QFont f = render::pointFont(w->font(), points);
    f.setBold(bold);
    return f;
}

QString copyCaption() {
    return ToolBox::tr("&Chép định dạng");
}
QString pasteCaption() {
    return ToolBox::tr("Dán định dạng");
}

} // namespace

ColourSwatch::ColourSwatch(QWidget* parent) : QAbstractButton(parent) {
    // A button's background would be the button face: the swatch shows its colour instead.
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
}

void ColourSwatch::setColour(std::int32_t colour) {
    colour_ = colour;
    QPalette p = palette();
    p.setColor(QPalette::Window, units::color(colour));
    setPalette(p);
    setAccessibleDescription(units::color(colour).name());
}

// The background is the colour; with the focus a dashed line inside the edge, dark on a light colour.
void ColourSwatch::paintEvent(QPaintEvent*) {
    if (!hasFocus()) {
        return;
    }
    QPainter painter(this);
    const QColor shown = units::color(colour_);
    painter.setPen(QPen(shown.lightness() > 127 ? Qt::black : Qt::white, 1, Qt::DashLine));
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
}

// Space is the button's own key; Enter opens the dialog as well.
void ColourSwatch::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

ToolBox::ToolBox(Project& project, CellSelection& selection, Player& player, FormatClipboard& clipboard,
                 EditHistory& history, const ToolBoxCommands& commands, QWidget* parent)
    : QWidget(parent), project_(project), selection_(selection), player_(player), clipboard_(clipboard),
      history_(history) {
    build(commands);
    showBars();
    showSwitch(selection_.switchShowsOn());
    showHolding(clipboard_.isHolding());
    connectPanel();
    connectScript();
    fillEntries();
    showPlaying(player_.isPlaying());
    showSlider();
}

void ToolBox::build(const ToolBoxCommands& commands) {
    setObjectName(QStringLiteral("frmtool"));
    setWindowTitle(tr("Tool Box"));
    setAccessibleName(windowTitle());
    setFont(sized(this, 8.25));
    resize(units::px(3780), units::px(9210));

    auto named = [](auto* widget, const char* name) {
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    };
    auto frame = [&](const char* name, const QString& caption, QRect geometry) {
        auto* f = named(new QGroupBox(caption, this), name);
        f->setGeometry(geometry);
        f->setFont(sized(this, 9.75));
        f->setStyleSheet(QStringLiteral("QGroupBox::title { color: palette(highlight); }"));
        return f;
    };
    auto label = [&](QWidget* parent, const char* name, const QString& caption, QRect geometry) {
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
        if (l->x() < boxesLeft && l->x() + needed > boxesLeft) {
            // A longer caption (another language's) grows to the left instead, still ending before its box.
            l->move(std::max(units::px(120), boxesLeft - needed), l->y());
        }
        const int room = l->x() < boxesLeft ? boxesLeft - l->x() : l->width();
        l->resize(std::min(std::max(l->width(), needed), room), std::max(l->height(), l->fontMetrics().height()));
    };
    auto textBox = [&](const char* name, QRect geometry) {
        auto* t = named(new QLineEdit(propertiesFrame_), name);
        t->setGeometry(geometry);
        return t;
    };
    auto spin = [&](const char* name, Qt::Orientation orientation, QRect geometry) {
        auto* s = named(new QScrollBar(orientation, propertiesFrame_), name);
        s->setGeometry(geometry);
        return s;
    };
    auto button = [&](QWidget* parent, const char* name, const QString& caption, QRect geometry) {
        auto* b = named(new QPushButton(caption, parent), name);
        b->setGeometry(geometry);
        return b;
    };
    using units::rect;

    propertiesFrame_ = frame("frthuoctinh", tr("Thuộc tính"), rect(0, 0, 3735, 4935));
    propertiesFrame_->setEnabled(false);
    indexCaption_ = label(propertiesFrame_, "Label2", tr("Index:"), rect(960, 480, 495, 255));
    fitCaption(indexCaption_, sized(this, 8.25));
    indexLabel_ = label(propertiesFrame_, "lbid", QString(), rect(1680, 360, 1335, 495));
    fitCaption(indexLabel_, sized(this, 18, true));
    // The caption is the value's label; a label's name is all a screen reader reads of it, so the name carries
    // the number too.
    indexCaption_->setBuddy(indexLabel_);
    indexLabel_->setAccessibleName(indexCaption_->text());

    const std::array<QString, 5> captions = {tr("Chữ"), tr("Chiều cao"), tr("Chiều rộng"), tr("Màu "),
                                             tr("Kích thước chữ")};
    const std::array<QRect, 5> places = {rect(1200, 1080, 375, 255), rect(600, 1560, 975, 255),
                                         rect(480, 2040, 1095, 255), rect(1200, 2400, 375, 255),
                                         rect(240, 2880, 1455, 255)};
    for (std::size_t i = 0; i < captions.size(); ++i) {
        fieldLabels_[i] = new QLabel(captions[i], propertiesFrame_);
        fieldLabels_[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        fieldLabels_[i]->setGeometry(places[i]);
        fitCaption(fieldLabels_[i], sized(this, 9.75));
    }

    captionBox_ = textBox("txttext", rect(1680, 960, 1335, 375));
    captionBox_->setFont(render::captionFont(8.25, false));
    heightBox_ = textBox("txtheight", rect(1680, 1440, 1335, 375));
    heightBar_ = spin("VSheight", Qt::Vertical, rect(3120, 1440, 375, 375));
    widthBox_ = textBox("txtwidth", rect(1680, 1920, 1335, 375));
    widthBar_ = spin("VSwidth", Qt::Horizontal, rect(3120, 2040, 495, 255));
    colourSwatch_ = named(new ColourSwatch(propertiesFrame_), "lbcolor");
    colourSwatch_->setGeometry(rect(1680, 2400, 375, 375));
    colourSwatch_->setColour(0x000000FF);
    fontSizeBox_ = textBox("txtkichthuocchu", rect(1680, 2880, 1335, 375));
    fontSizeBar_ = spin("VSfontsize", Qt::Vertical, rect(3120, 2880, 375, 375));
    onOffButton_ = button(propertiesFrame_, "Command3", tr("On"), rect(840, 4200, 375, 375));
    formatButton_ = button(propertiesFrame_, "Command1", copyCaption(), rect(1680, 4200, 1335, 375));
    formatButton_->setFont(sized(this, 8.25));

    // Each caption names its field and the field's spin bar, for assistive technology too; a caption is the
    // buddy of its field.
    const std::array<std::vector<QWidget*>, 5> fields = {{{captionBox_},
                                                          {heightBox_, heightBar_},
                                                          {widthBox_, widthBar_},
                                                          {colourSwatch_},
                                                          {fontSizeBox_, fontSizeBar_}}};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        fieldLabels_[i]->setBuddy(fields[i].front());
        for (QWidget* field : fields[i]) {
            field->setAccessibleName(fieldLabels_[i]->text().trimmed());
        }
    }

    // Every whole-number size a cell can take is on its bar; height and width spin in steps of 50 twips.
    using Bar = CellSelection::Bar;
    for (const auto& [bar, kind] : {std::pair{heightBar_, Bar::Height}, std::pair{widthBar_, Bar::Width},
                                    std::pair{fontSizeBar_, Bar::FontSize}}) {
        bar->setRange(CellSelection::barMinimum(kind), CellSelection::barMaximum(kind));
        const int step = kind == Bar::FontSize ? 1 : 50;
        bar->setSingleStep(step);
        bar->setPageStep(step);
    }

    scriptFrame_ = frame("Frame1", tr("Kịch bản"), rect(0, 5040, 3735, 3735));
    goButton_ = button(scriptFrame_, "Command4", QString(), rect(1440, 360, 615, 375));
    goButton_->setIcon(QIcon(QStringLiteral(":/icons/play.png")));
    goButton_->setToolTip(tr("Go"));
    goButton_->setAccessibleName(goButton_->toolTip());
    stopButton_ = button(scriptFrame_, "Command7", QString(), rect(2160, 360, 615, 375));
    stopButton_->setIcon(QIcon(QStringLiteral(":/icons/stop.png")));
    stopButton_->setToolTip(tr("Stop"));
    stopButton_->setAccessibleName(stopButton_->toolTip());
    pauseButton_ = button(scriptFrame_, "Command5", QString(), rect(2880, 360, 615, 375));
    pauseButton_->setIcon(QIcon(QStringLiteral(":/icons/pause.png")));
    pauseButton_->setToolTip(tr("Pause"));
    pauseButton_->setAccessibleName(pauseButton_->toolTip());
    entryList_ = named(new QListWidget(scriptFrame_), "List1");
    entryList_->setGeometry(rect(120, 840, 3495, 2010));
    entryList_->setAccessibleName(scriptFrame_->title());
    // Every line is one entry of the same font: laying out each line's text to find its size on every
    // selection would cost a playback tick more than all else.
    entryList_->setUniformItemSizes(true);
    entryList_->setItemDelegate(new EntryDelegate(entryList_));
    deleteButton_ = button(scriptFrame_, "Command6", tr("&Xóa"), rect(1200, 3120, 1095, 375));
    deleteButton_->setFont(sized(this, 9.75));
    {
        QPalette p = deleteButton_->palette();
        p.setColor(QPalette::Button, units::color(0x008080FF));
        deleteButton_->setPalette(p);
    }
    addButton_ = button(scriptFrame_, "Command2", tr("&Thêm"), rect(2520, 3120, 1095, 375));
    addButton_->setFont(sized(this, 9.75));

    slider_ = named(new QSlider(Qt::Horizontal, this), "Slider1");
    slider_->setGeometry(rect(0, 8880, 3615, 255));
    slider_->setRange(0, 10);
    slider_->setAccessibleName(tr("Vị trí kịch bản"));

    // The buttons run the main window's commands, as the Edit and Run menus do.
    connect(onOffButton_, &QPushButton::clicked, commands.switchCell, &QAction::trigger);
    connect(formatButton_, &QPushButton::clicked, commands.copyFormat, &QAction::trigger);
    connect(goButton_, &QPushButton::clicked, commands.go, &QAction::trigger);
    connect(stopButton_, &QPushButton::clicked, commands.stop, &QAction::trigger);
    connect(pauseButton_, &QPushButton::clicked, commands.pause, &QAction::trigger);
    connect(addButton_, &QPushButton::clicked, commands.addEntry, &QAction::trigger);
    connect(deleteButton_, &QPushButton::clicked, commands.deleteEntry, &QAction::trigger);
}

void ToolBox::fitFrames(int clientWidth) {
    for (QGroupBox* frame : {propertiesFrame_, scriptFrame_}) {
        frame->resize(std::min(frame->width(), clientWidth), frame->height());
    }
}

void ToolBox::applyToSelected(EditHistory::CellEdit edit, const std::function<void(int index)>& apply) {
    if (!selection_.isEditing()) {
        return;
    }
    const int index = selection_.selectedCell();
    history_.editCell(edit, index, [&apply, index] {
        // Text that is no number, or a value the cell refuses, leaves the cell as it was.
        try {
            apply(index);
        } catch (const RuntimeError&) {
        }
    });
}

// Only the user's own edits reach the cell: typing in a box, a key in the caption box, a spin of a bar. Showing
// the selection sets the boxes and bars with their signals blocked.
void ToolBox::connectPanel() {
    using Edit = EditHistory::CellEdit;
    connect(heightBox_, &QLineEdit::textEdited, this, [this](const QString& text) {
        applyToSelected(Edit::Height, [this, &text](int i) { project_.setHeight(i, numbers::toFloat(text)); });
    });
    connect(widthBox_, &QLineEdit::textEdited, this, [this](const QString& text) {
        applyToSelected(Edit::Width, [this, &text](int i) { project_.setWidth(i, numbers::toFloat(text)); });
    });
    connect(fontSizeBox_, &QLineEdit::textEdited, this, [this](const QString& text) {
        applyToSelected(Edit::FontSize, [this, &text](int i) { project_.setFontSize(i, numbers::toFloat(text)); });
    });
    // The box has not applied the key yet, so the cell takes the text as it was before it.
    captionBox_->installEventFilter(new BeforeKeyFilter(captionBox_, [this] {
        applyToSelected(Edit::Caption, [this](int i) { project_.setCaption(i, captionBox_->text()); });
    }));
    // A spin shows its whole number in the bar's box and gives it to the cell: with typing in the box, one step.
    const auto spins = [this](QScrollBar* bar, QLineEdit* box, CellSelection::Bar kind, Edit edit) {
        connect(bar, &QAbstractSlider::valueChanged, this, [this, box, kind, edit](int value) {
            box->setText(numbers::numberText(std::int32_t{value}));
            history_.editCell(edit, selection_.selectedCell(), [this, kind, value] { selection_.spin(kind, value); });
        });
    };
    spins(heightBar_, heightBox_, CellSelection::Bar::Height, Edit::Height);
    spins(widthBar_, widthBox_, CellSelection::Bar::Width, Edit::Width);
    spins(fontSizeBar_, fontSizeBox_, CellSelection::Bar::FontSize, Edit::FontSize);
    connect(colourSwatch_, &QAbstractButton::clicked, this, &ToolBox::chooseColour);

    connect(&selection_, &CellSelection::selectionChanged, this, &ToolBox::showSelection);
    connect(&selection_, &CellSelection::switchChanged, this, &ToolBox::showSwitch);
    connect(&clipboard_, &FormatClipboard::holdingChanged, this, &ToolBox::showHolding);
}

void ToolBox::showSwitch(bool showsOn) {
    onOffButton_->setText(showsOn ? tr("On") : tr("Off"));
}

// The caption names what the next press does.
void ToolBox::showHolding(bool holding) {
    formatButton_->setText(holding ? pasteCaption() : copyCaption());
}

void ToolBox::showBars() {
    using Bar = CellSelection::Bar;
    for (const auto& [bar, kind] : {std::pair{heightBar_, Bar::Height}, std::pair{widthBar_, Bar::Width},
                                    std::pair{fontSizeBar_, Bar::FontSize}}) {
        const QSignalBlocker blocker(bar);
        bar->setValue(selection_.barPosition(kind));
    }
}

// Shows the selected cell as selecting left it (its sizes on the bars, a size the bars had to move to made whole),
// with every box's and bar's signals blocked: showing is no edit.
void ToolBox::showSelection() {
    if (!selection_.isEditing()) {
        propertiesFrame_->setEnabled(false);
        return;
    }
    const int index = selection_.selectedCell();
    const Cell& cell = project_.cell(index);
    propertiesFrame_->setEnabled(true);
    indexLabel_->setText(QString::number(index));
    indexLabel_->setAccessibleName(indexCaption_->text() + u' ' + indexLabel_->text());
    colourSwatch_->setColour(cell.colour);
    showBars();
    for (const auto& [box, text] :
         {std::pair{fontSizeBox_, numbers::numberText(cell.fontSize)},
          std::pair{widthBox_, numbers::numberText(cell.width)},
          std::pair{heightBox_, numbers::numberText(cell.height)}, std::pair{captionBox_, cell.caption}}) {
        const QSignalBlocker blocker(box);
        box->setText(text);
    }
    captionBox_->setFocus();
}

// The swatch can be used only while the frame is enabled, so a cell is being edited. A cancel changes nothing.
void ToolBox::chooseColour() {
    const int index = selection_.selectedCell();
    const std::optional<std::int32_t> chosen = dialogs::chooseColour(this, project_.cell(index).colour);
    if (!chosen) {
        return;
    }
    history_.editCell(EditHistory::CellEdit::Colour, index,
                      [this, index, &chosen] { project_.setColour(index, *chosen); });
    colourSwatch_->setColour(*chosen);
}

void ToolBox::copyOrPasteFormat() {
    if (!clipboard_.isHolding()) {
        // Like the panel's editors, a text that is no whole number is refused without a message; all three are
        // read before anything is taken, so a refused copy holds nothing and the next press copies again.
        CellFormat format;
        try {
            format.height = numbers::toInt32(heightBox_->text());
            format.width = numbers::toInt32(widthBox_->text());
            format.fontSize = numbers::toInt32(fontSizeBox_->text());
        } catch (const RuntimeError&) {
            return;
        }
        format.colour = colourSwatch_->colour();
        clipboard_.copy(format);
        return;
    }
    const CellFormat& held = clipboard_.held();
    heightBox_->setText(numbers::numberText(held.height));
    widthBox_->setText(numbers::numberText(held.width));
    colourSwatch_->setColour(held.colour);
    fontSizeBox_->setText(numbers::numberText(held.fontSize));
    history_.editCell(EditHistory::CellEdit::PasteFormat, selection_.selectedCell(),
                      [this] { clipboard_.paste(selection_); });
}

void ToolBox::connectScript() {
    connect(&project_, &Project::scriptChanged, this, &ToolBox::fillEntries);
    connect(&project_, &Project::entrySelected, this, &ToolBox::showSelectedEntry);
    const auto userShows = [this](int row) {
        if (row < 0) {
            return;
        }
        userSelecting_ = true;
        player_.showEntry(row);
        userSelecting_ = false;
    };
    connect(entryList_, &QListWidget::currentRowChanged, this, userShows);
    entryList_->viewport()->installEventFilter(new ReselectFilter(entryList_, userShows));
    // Ctrl+click takes the selection away: no entry is selected, and none is shown.
    connect(entryList_, &QListWidget::itemSelectionChanged, this, [this] {
        if (!userSelecting_ && entryList_->selectedItems().isEmpty() && project_.selectedEntry() >= 0) {
            userSelecting_ = true;
            project_.selectEntry(-1);
            userSelecting_ = false;
        }
    });

    connect(&player_, &Player::playingChanged, this, &ToolBox::showPlaying);
    connect(&player_, &Player::sliderChanged, this, &ToolBox::showSlider);
    // The slider's handler is for the user's own moves: an action of the user that is about to change the
    // value marks it, and the value change that follows runs the handler once.
    connect(slider_, &QAbstractSlider::actionTriggered, this,
            [this] { sliderByUser_ = slider_->sliderPosition() != slider_->value(); });
    connect(slider_, &QAbstractSlider::valueChanged, this, [this](int value) {
        if (sliderByUser_) {
            sliderByUser_ = false;
            player_.moveSlider(value);
        }
    });
}

void ToolBox::fillEntries() {
    {
        const QSignalBlocker blocker(entryList_);
        entryList_->clear();
        entryList_->addItems(project_.entries());
    }
    showSelectedEntry(project_.selectedEntry());
}

void ToolBox::showSelectedEntry(int index) {
    if (userSelecting_) {
        return;
    }
    const QSignalBlocker blocker(entryList_);
    entryList_->setCurrentRow(index);
    if (index < 0) {
        entryList_->clearSelection();
    }
}

void ToolBox::showPlaying(bool playing) {
    // The buttons that come on first, so that the focus of a button going off passes to one of them.
    const QList<QPushButton*> whilePlaying{stopButton_, pauseButton_};
    const QList<QPushButton*> whileStopped{goButton_, addButton_, deleteButton_};
    for (QPushButton* b : playing ? whilePlaying : whileStopped) {
        b->setEnabled(true);
    }
    for (QPushButton* b : playing ? whileStopped : whilePlaying) {
        b->setEnabled(false);
    }
}

void ToolBox::showSlider() {
    const QSignalBlocker blocker(slider_);
    slider_->setMaximum(player_.sliderMaximum());
    slider_->setValue(player_.sliderValue());
}
