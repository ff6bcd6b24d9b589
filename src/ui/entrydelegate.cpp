#include "ui/entrydelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace {

// Lines kept laid out, more than a screen of them; past it the cache starts again.
constexpr qsizetype kKeptLines = 512;

} // namespace

const QStaticText& EntryDelegate::laidOut(const QString& text, const QFont& font) const {
    if (font != font_ || lines_.size() > kKeptLines) {
        lines_.clear();
        font_ = font;
    }
    auto it = lines_.find(text);
    if (it == lines_.end()) {
        QStaticText line(text);
        line.setTextFormat(Qt::PlainText);
        line.prepare(QTransform(), font);
        it = lines_.insert(text, line);
    }
    return *it;
}

// The steps of the common style's item drawing, in its order: the panel, the text, the focus frame.
void EntryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QWidget* widget = item.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    const bool plain = !(item.features & (QStyleOptionViewItem::WrapText | QStyleOptionViewItem::HasDecoration |
                                          QStyleOptionViewItem::HasCheckIndicator)) &&
                       !(item.state & QStyle::State_Editing) && item.direction == Qt::LeftToRight &&
                       !item.text.contains(QLatin1Char('\n'));
    if (!plain) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QString text = item.text;
    item.text.clear();
    // The text's place: its sub-rectangle less the focus frame's margins. Without an icon or a check box that
    // is the whole line's, found without laying its text out.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect =
        style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget).adjusted(margin, 0, -margin, 0);
    const QStaticText& line = laidOut(text, item.font);
    const QSizeF size = line.size();
    if (size.width() > textRect.width() || size.height() > textRect.height()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const bool hasFocus = item.state & QStyle::State_HasFocus;
    item.state &= ~QStyle::State_HasFocus;
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

    const bool selected = item.state & QStyle::State_Selected;
    QPalette::ColorGroup group = item.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(item.state & QStyle::State_Active)) {
        group = QPalette::Inactive;
    }
    painter->save();
    painter->setPen(item.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(item.font);
    const QRect at = QStyle::alignedRect(Qt::LeftToRight, item.displayAlignment, size.toSize(), textRect);
    painter->drawStaticText(at.topLeft(), line);
    painter->restore();

    if (hasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(item);
        focus.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &item, widget);
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item | QStyle::State_HasFocus;
        const QPalette::ColorGroup focusGroup =
            item.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        focus.backgroundColor = item.palette.color(focusGroup, selected ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
}
