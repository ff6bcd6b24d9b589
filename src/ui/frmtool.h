#pragma once

#include "core/numbers.h"
#include "ui/commondialog.h"
#include "ui/form.h"

#include <QLabel>
#include <array>
#include <functional>

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;
class QSlider;
class QTimer;

// A label whose back colour shows a colour and that answers a click: the tool box's colour swatch.
class Swatch : public QLabel {
public:
    explicit Swatch(QWidget* parent = nullptr);
    std::int32_t BackColor() const { return backColor_; }
    void setBackColor(std::int32_t color);
    std::function<void()> onClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::int32_t backColor_ = 0;
    bool pressed_ = false;
};

// The tool box: edits the selected cell, copies formats, keeps the script list and plays it.
class frmtool : public Form {
public:
    using Form::Form;

    // Public variables, in their order of declaration.
    std::int16_t solanlaptam = 0;
    bool chophepchepdinhdang = false;
    std::int32_t dinhdangchieucao = 0;
    std::int32_t dinhdangchieurong = 0;
    std::int32_t dinhdangmau = 0;
    std::int32_t dinhdangkichthuocchu = 0;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void docmauled();

    // Script list and playback handlers.
    void List1_Click();
    void Timer1_Timer();
    void Slider1_Scroll();

    // The properties frame. Controls exist while the form is loaded (null otherwise).
    QGroupBox* frthuoctinh = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lbid = nullptr;
    std::array<QLabel*, 5> Label1{};
    QLineEdit* txttext = nullptr;
    QLineEdit* txtheight = nullptr;
    QScrollBar* VSheight = nullptr;
    QLineEdit* txtwidth = nullptr;
    QScrollBar* VSwidth = nullptr;
    Swatch* lbcolor = nullptr;
    QLineEdit* txtkichthuocchu = nullptr;
    QScrollBar* VSfontsize = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command1 = nullptr;
    CommonDialog cd1;

    // The script frame and the slider below it.
    QGroupBox* Frame1 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command7 = nullptr;
    QPushButton* Command5 = nullptr;
    QListWidget* List1 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command2 = nullptr;
    QTimer* Timer1 = nullptr;
    QSlider* Slider1 = nullptr;

    // Selects line `index` of List1 from code (-1: none) and then runs List1_Click, as setting a list's
    // selection does. A user's click or key runs List1_Click through the list's own signal; code that
    // changes the list otherwise (adding, removing, clearing) blocks the list's signals while it does.
    void setListIndex(int index);

    // Shows a cell's value on a spin bar: the nearest whole number (halves to even), which runs the
    // bar's change handler. A value the bar cannot take puts the bar at its nearest end silently, so the
    // cell keeps its value.
    static void showOnBar(QScrollBar* bar, double value);

    // What the cells' colours were when the project was loaded; a shown script entry lights its cells so.
    std::array<std::int32_t, 101> bangmau{};

protected:
    QWidget* createWindow() override;
    bool isMdiChild() const override { return true; }
    void Form_Load() override;
    void controlsDestroyed() override;

private:
    void txtheight_Change();
    void txtwidth_Change();
    void txtkichthuocchu_Change();
    void txttext_KeyPress(int& KeyAscii);
    void VSheight_Change();
    void VSwidth_Change();
    void VSfontsize_Change();
    void lbcolor_Click();

    void readColours();

    bool sliderByUser_ = false;
};
