#include "ui/frmwork.h"

#include "core/runtimeerror.h"
#include "core/twips.h"
#include "ui/designobject.h"
#include "ui/forms.h"
#include "ui/frmmain.h"
#include "ui/frmtool.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

namespace {

// The bare surface: its clicks deselect and its mouse moves carry a moving cell.
class Surface : public QWidget {
public:
    explicit Surface(frmwork& form) : form_(form) {
        setMouseTracking(true);
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, p.color(QPalette::HighlightedText)); // the title-bar text colour
        setPalette(p);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override { pressed_ = event->button() == Qt::LeftButton; }
    void mouseReleaseEvent(QMouseEvent* event) override {
        const bool click =
            pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
        pressed_ = false;
        if (click) {
            form_.Form_Click();
        }
    }
    void mouseDoubleClickEvent(QMouseEvent*) override { pressed_ = false; }
    void mouseMoveEvent(QMouseEvent* event) override {
        const QPointF p = event->position();
        form_.Form_MouseMove(static_cast<int>(event->buttons()), static_cast<int>(event->modifiers()),
                             static_cast<float>(units::twips(p.x())), static_cast<float>(units::twips(p.y())));
    }

private:
    frmwork& form_;
    bool pressed_ = false;
};

// A step that fails (a value beyond a 16-bit Integer) is skipped; the handler goes on with the next.
template <typename Step> void orSkip(Step step) {
    try {
        step();
    } catch (const RuntimeError&) {
    }
}

} // namespace

QWidget* frmwork::createWindow() {
    auto* w = new Surface(*this);
    w->setObjectName(QStringLiteral("frmwork"));
    w->setWindowTitle(QStringLiteral("Design"));
    w->resize(units::px(11500), units::px(10000));
    for (int i = 0; i < kCells; ++i) {
        auto* cell = new DesignObject(i, w);
        cells_[static_cast<std::size_t>(i)] = cell;
        QObject::connect(cell, &DesignObject::clicked, w, [this](int index) { lbobject_Click(index); });
        QObject::connect(cell, &DesignObject::doubleClicked, w, [this](int index) { lbobject_DblClick(index); });
        QObject::connect(cell, &DesignObject::mouseMoved, w,
                         [this](int index, int button, int shift, float x, float y) {
                             lbobject_MouseMove(index, button, shift, x, y);
                         });
    }
    cells_[99]->setLeft(2640);
    cells_[99]->setTop(480);
    cells_[99]->setBackColor(DesignObject::kSystemButtonHighlight);
    return w;
}

void frmwork::Form_Load() {
    // No close button: the surface goes with Close Project, never on its own with the project's cells.
    subWindow()->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowMinMaxButtonsHint);
}

void frmwork::controlsDestroyed() {
    cells_.fill(nullptr);
}

DesignObject* frmwork::lbobject(int index) {
    load();
    return cells_.at(static_cast<std::size_t>(index));
}

void frmwork::deselect() {
    frmtool& tool = *forms.frmtool;
    tool.load();
    tool.frthuoctinh->setEnabled(false);
    chophepsua = false;
    lbobject(index_object)->setBorderStyle(0);
}

// The order matters: every text and bar set below runs its change handler at once, and those write
// the shown values back to the cell (so a bar's whole number can round the cell's size).
void frmwork::select(int index) {
    frmtool& tool = *forms.frmtool;
    tool.load();
    DesignObject* c = lbobject(index);
    index_object = static_cast<std::int16_t>(index);
    tool.frthuoctinh->setEnabled(true);
    chophepsua = true;
    c->setBorderStyle(1);
    if (c->ForeColor() != units::kOffColor) {
        tool.Command3->setText(QStringLiteral("On"));
        bienmautam = c->ForeColor();
    } else {
        tool.Command3->setText(QStringLiteral("Off"));
    }
    tool.lbid->setText(QString::number(index));
    tool.lbcolor->setBackColor(c->ForeColor());
    tool.txtkichthuocchu->setText(numbers::numberText(c->FontSize()));
    tool.showOnBar(tool.VSfontsize, c->FontSize());
    tool.showOnBar(tool.VSheight, c->Height());
    tool.showOnBar(tool.VSwidth, c->Width());
    tool.txtwidth->setText(numbers::numberText(c->Width()));
    tool.txtheight->setText(numbers::numberText(c->Height()));
    tool.txttext->setText(c->Caption());
    tool.txttext->setFocus();
}

void frmwork::lbobject_Click(int Index) {
    if (chophepsua) {
        deselect();
    } else {
        select(Index);
    }
}

void frmwork::lbobject_DblClick(int) {
    forms.frmmain->mnugriddisplay_Click();
    if (chophepdichuyen) {
        chophepdichuyen = false;
        lbobject(index_object)->setBorderStyle(0);
    } else {
        chophepdichuyen = true;
        lbobject(index_object)->setBorderStyle(1);
    }
}

void frmwork::moveSelected(double left, double top) {
    DesignObject* s = lbobject(index_object);
    orSkip([&] {
        const std::int16_t w = numbers::toInt16(s->Width());
        const std::int16_t h = numbers::toInt16(s->Height());
        s->Move(numbers::toFloat(left), numbers::toFloat(top), w, h);
    });
}

void frmwork::lbobject_MouseMove(int Index, int, int, float X, float Y) {
    DesignObject* s = lbobject(index_object);
    DesignObject* c = lbobject(Index);
    if (!chophepdichuyen) {
        orSkip([&] { grab_dx = numbers::toInt16(X); });
        orSkip([&] { grab_dy = numbers::toInt16(Y); });
        orSkip([&] { dx_object = numbers::toInt16(s->Left()); });
        orSkip([&] { dy_object = numbers::toInt16(s->Top()); });
    } else {
        moveSelected(static_cast<double>(c->Left() + X - static_cast<float>(grab_dx)),
                     static_cast<double>(c->Top() + Y - static_cast<float>(grab_dy)));
    }
}

void frmwork::Form_Click() {
    if (chophepsua) {
        deselect();
    }
}

void frmwork::Form_MouseMove(int, int, float X, float Y) {
    if (chophepdichuyen) {
        moveSelected(static_cast<double>(X - static_cast<float>(grab_dx)),
                     static_cast<double>(Y - static_cast<float>(grab_dy)));
    }
}
