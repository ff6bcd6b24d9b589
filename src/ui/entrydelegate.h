#pragma once

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

// Draws the script list's lines as the standard delegate does, with each line's text laid out once: playback
// moves the selection every tick, and laying out two lines of a hundred characters again each time cost a tick
// more than all its cells. A line that would be cut short or wrapped is left to the standard drawing.
class EntryDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const QStaticText& laidOut(const QString& text, const QFont& font) const;

    mutable QHash<QString, QStaticText> lines_;
    mutable QFont font_;
};
