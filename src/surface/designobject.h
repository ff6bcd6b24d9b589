#pragma once

#include "common/numbers.h"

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

    // The largest font size a cell accepts, in points.
    static constexpr vb::Single kMaxFontSize = 2160;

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
    vb::Long backColor_ = -1; // -1: the window background colour of the system
    bool pressed_ = false;
};
