/*
 * Lays child items left to right at their preferred size and wraps to a new row when the next
 * would pass the right edge. One routine, arrange, does both the measuring for heightForWidth and
 * the placing for setGeometry, so the height reported for a width is the height the placed rows
 * take. Items that report themselves empty, such as hidden widgets, take no space or gap there.
 */
#include "platform/qt/ColumnWrapLayout.h"

#include <QWidget>
#include <algorithm>

namespace platform::qt {

ColumnWrapLayout::ColumnWrapLayout(QWidget* parent) : QLayout(parent) {}

// takeAt returns null once the list is empty, which ends the loop. The layout owns its items, not
// the widgets they wrap.
ColumnWrapLayout::~ColumnWrapLayout() {
    while (QLayoutItem* item = takeAt(0)) delete item;
}

void ColumnWrapLayout::addItem(QLayoutItem* item) { items_.append(item); }

int ColumnWrapLayout::count() const { return static_cast<int>(items_.size()); }

QLayoutItem* ColumnWrapLayout::itemAt(int index) const {
    return index >= 0 && index < items_.size() ? items_.at(index) : nullptr;
}

QLayoutItem* ColumnWrapLayout::takeAt(int index) {
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

Qt::Orientations ColumnWrapLayout::expandingDirections() const { return {}; }

bool ColumnWrapLayout::hasHeightForWidth() const { return true; }

int ColumnWrapLayout::heightForWidth(int width) const { return arrange(QRect(0, 0, width, 0), false); }

QSize ColumnWrapLayout::minimumSize() const {
    // As narrow as the widest column; as tall as the columns stacked one per row.
    QSize size;
    for (const QLayoutItem* item : items_) size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize ColumnWrapLayout::sizeHint() const {
    // Every column side by side.
    int width = 0, height = 0;
    for (const QLayoutItem* item : items_) {
        if (item->isEmpty()) continue;
        if (width > 0) width += spacing();
        width += item->sizeHint().width();
        height = std::max(height, item->sizeHint().height());
    }
    const QMargins m = contentsMargins();
    return {width + m.left() + m.right(), height + m.top() + m.bottom()};
}

void ColumnWrapLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int ColumnWrapLayout::arrange(const QRect& rect, bool place) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int gap = std::max(spacing(), 0);
    int x = area.x(), y = area.y(), rowHeight = 0;
    for (QLayoutItem* item : items_) {
        if (item->isEmpty()) continue;
        const QSize hint = item->sizeHint().expandedTo(item->minimumSize());
        // The first column of a row never wraps, so one wider than the area overflows instead of
        // leaving an empty row. QRect::right() is x + width - 1, hence the + 1. With width 300,
        // gap 10 and columns of 140, 140 and 100, the second ends at 290 and stays; the third
        // would end at 400 and wraps.
        if (x > area.x() && x + hint.width() > area.right() + 1) {
            x = area.x();
            y += rowHeight + gap;
            rowHeight = 0;
        }
        if (place) item->setGeometry(QRect(QPoint(x, y), hint));
        x += hint.width() + gap;
        rowHeight = std::max(rowHeight, hint.height());
    }
    const QMargins m = contentsMargins();
    // y started below the top margin, so only the bottom one is still to add.
    return y + rowHeight - rect.y() + m.bottom();
}

}  // namespace platform::qt
