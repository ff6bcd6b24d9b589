#pragma once

#include "core/numbers.h"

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
    float Height() const { return height_; }
    void setHeight(float height);
    float Width() const { return width_; }
    void setWidth(float width);
    std::int32_t ForeColor() const { return foreColor_; }
    void setForeColor(std::int32_t color);
    float FontSize() const { return fontSize_; }
    void setFontSize(float size);
    float Top() const { return top_; }
    void setTop(float top);
    float Left() const { return left_; }
    void setLeft(float left);
    bool Visible() const { return visible_; }
    void setVisible(bool visible) override;
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);
    std::int32_t BackColor() const { return backColor_; }
    void setBackColor(std::int32_t color);

    // Left, top, width and height in one step.
    void Move(float left, float top, float width, float height);

    // The largest height and width a cell takes, in twips: the reach of the tool box's 16-bit spin bars.
    static constexpr float kMaxSize = 32767;
    // The largest font size a cell accepts, in points.
    static constexpr float kMaxFontSize = 2160;

    // System colours as stored in BackColor (the high bit marks a system colour number).
    static constexpr std::int32_t kSystemWindow = static_cast<std::int32_t>(0x80000005u);
    static constexpr std::int32_t kSystemButtonHighlight = static_cast<std::int32_t>(0x80000014u);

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
    float height_ = 1215;
    float width_ = 375;
    std::int32_t foreColor_ = 255;
    float fontSize_ = 36;
    float top_ = 0;
    float left_ = 0;
    bool visible_ = false;
    int borderStyle_ = 0;
    std::int32_t backColor_ = kSystemWindow;
    bool pressed_ = false;
    QStaticText text_;
    QFont textFont_;
    bool textLaidOut_ = false;
};

// Text in a font of the given point size, scaled so that a point is 4/3 of a layout pixel on every screen,
// as twips are: text then keeps its size relative to the controls around it.
QFont pointFont(QFont font, double points);
