#pragma once

#include "common/numbers.h"

#include <QFont>
#include <QFont>
#include <QStaticText>
#include <QWidget>
#include <cstdint>

// One character cell of the design surface: a label with the seven stored properties (caption, height,
// width, colour, font size, top, left). Positions and sizes are twips held exactly as set; the widget's
// geometry follows them at 15 twips per pixel.
class DesignObject : public QWidget {
    Q_OBJECT
public:
    explicit DesignObject(int index, QWidget* parent = nullptr);

    int Index() const { return index_; }

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    vb::Single Height() const { return height_; }
    void setHeight(vb::Single height);
    vb::Single Width() const { return width_; }
    void setWidth(vb::Single width);
    vb::Long ForeColor() const { return foreColor_; }
    void setForeColor(vb::Long color);
    vb::Single FontSize() const { return fontSize_; }
    void setFontSize(vb::Single size);
    vb::Single Top() const { return top_; }
    void setTop(vb::Single top);
    vb::Single Left() const { return left_; }
    void setLeft(vb::Single left);
    bool Visible() const { return visible_; }
    void setVisible(bool visible) override;
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);
    vb::Long BackColor() const { return backColor_; }
    void setBackColor(vb::Long color);

    // Left, top, width and height in one step.
    void Move(vb::Single left, vb::Single top, vb::Single width, vb::Single height);

    // The largest height and width a cell takes, in twips: the reach of the tool box's 16-bit spin bars.
    static constexpr vb::Single kMaxSize = 32767;
    // The largest font size a cell accepts, in points.
    static constexpr vb::Single kMaxFontSize = 2160;

    // System colours as stored in BackColor (the high bit marks a system colour number).
    static constexpr vb::Long kSystemWindow = static_cast<vb::Long>(0x80000005u);
    static constexpr vb::Long kSystemButtonHighlight = static_cast<vb::Long>(0x80000014u);

    // The captions' typeface: bold, narrow enough for the 375-twip pitch, with every Vietnamese letter.
    static QFont captionFont(double points, bool bold = true);

signals:
    void clicked(int index);
    void doubleClicked(int index);
    // X and Y in twips, relative to the cell.
    void mouseMoved(int index, int button, int shift, float x, float y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void applyGeometry();

    int index_;
    QString caption_ = QStringLiteral("8");
    vb::Single height_ = 1215;
    vb::Single width_ = 375;
    vb::Long foreColor_ = 255;
    vb::Single fontSize_ = 36;
    vb::Single top_ = 0;
    vb::Single left_ = 0;
    bool visible_ = false;
    int borderStyle_ = 0;
    vb::Long backColor_ = kSystemWindow;
    bool pressed_ = false;
    QStaticText text_;
    QFont textFont_;
    bool textLaidOut_ = false;
};

// Text in a font of the given point size, scaled so that a point is 4/3 of a layout pixel on every screen,
// as twips are: text then keeps its size relative to the controls around it.
QFont pointFont(QFont font, double points);
