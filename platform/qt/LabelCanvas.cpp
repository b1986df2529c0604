/*
 * Draws a list of text labels on a single widget and reports clicks by item id. Places are kept in
 * twips; painting, hit testing and the size hint all get their pixels from itemRect, so a click
 * lands on what is seen. The order of the list is the stacking order: paintEvent draws from the
 * start and itemAt searches from the end, so the topmost item is the one found.
 */
#include "platform/qt/LabelCanvas.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"
#include "platform/qt/Twips.h"

namespace platform::qt {

namespace {

Qt::Alignment toQtAlignment(LabelAlignment a) {
    switch (a) {
        case LabelAlignment::Right:
            return Qt::AlignRight;
        case LabelAlignment::Center:
            return Qt::AlignHCenter;
        case LabelAlignment::Left:
            break;
    }
    return Qt::AlignLeft;
}

}  // namespace

LabelCanvas::LabelCanvas(QWidget* parent) : QWidget(parent) {}

void LabelCanvas::setItems(LabelItems items) {
    items_ = std::move(items);
    updateGeometry();
    update();
}

void LabelCanvas::setBackgroundColor(Colour c) {
    background_ = c;
    update();
}

void LabelCanvas::setBackgroundPixmap(const QPixmap& pixmap) {
    backgroundPixmap_ = pixmap;
    update();
}

// QRect's corner points are inclusive, hence the - 1. Where two items share an edge that converts
// to pixel 40, the first ends at 39 and the second starts at 40.
QRect LabelCanvas::itemRect(const LabelItem& item) const {
    const int left = twipsToPixels(item.left);
    const int top = twipsToPixels(item.top);
    // Edges from the far side too, so touching cells in twips touch on screen.
    return QRect(QPoint(left, top), QPoint(twipsToPixels(item.left + item.width) - 1,
                                           twipsToPixels(item.top + item.height) - 1));
}

int LabelCanvas::itemAt(const QPoint& pos) const {
    for (int i = static_cast<int>(items_.size()) - 1; i >= 0; --i) {
        const LabelItem& item = items_[static_cast<std::size_t>(i)];
        if (item.visible && itemRect(item).contains(pos)) return i;
    }
    return -1;
}

// An empty name or a size of 0 falls back to the widget's font, but bold is taken from the item
// alone. shownText measures with this same font, so its widths match what is painted.
QFont LabelCanvas::itemFont(const LabelItem& item) const {
    QFont f = font();
    if (!item.fontName.empty()) f.setFamily(QString::fromStdString(item.fontName));
    if (item.fontSize > 0) f.setPointSizeF(item.fontSize);
    f.setBold(item.bold);
    return f;
}

QString LabelCanvas::shownText(const LabelItem& item) const {
    const QString whole = fromRecordText(item.text);
    if (!item.oneLine) return whole;
    const QFontMetrics metrics(itemFont(item));
    const int room = itemRect(item).width();
    if (metrics.horizontalAdvance(whole) <= room) return whole;
    // The limits are clamped so that substr stays in range: on a text of 10 characters, 4 and 99
    // become 4 and 10. A cutTo below cutFrom gives an empty middle part.
    const std::size_t from = std::min(item.cutFrom, item.text.size());
    const std::size_t to = std::max(from, std::min(item.cutTo, item.text.size()));
    const QString before = fromRecordText(item.text.substr(0, from));
    const QString after = fromRecordText(item.text.substr(to));
    // Only the middle part is shortened. With room for 100 pixels, 30 before it and 25 after it,
    // the middle gets 45.
    const int left = room - metrics.horizontalAdvance(before) - metrics.horizontalAdvance(after);
    return before +
           metrics.elidedText(fromRecordText(item.text.substr(from, to - from)), Qt::ElideRight,
                              std::max(left, 0)) +
           after;
}

QSize LabelCanvas::sizeHint() const {
    QRect all;
    for (const LabelItem& item : items_)
        if (item.visible) all = all.united(itemRect(item));
    // Measured from the canvas's own corner, not from the first item: one item covering pixels 10
    // to 49 asks for a width of 50. With no visible items the hint is 1 by 1.
    return QSize(all.right() + 1, all.bottom() + 1).expandedTo(QSize(1, 1));
}

void LabelCanvas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!backgroundPixmap_.isNull())
        p.drawPixmap(rect(), backgroundPixmap_);
    else
        p.fillRect(rect(), toQColor(background_));

    for (const LabelItem& item : items_) {
        if (!item.visible) continue;
        const QRect r = itemRect(item);
        if (r.isEmpty()) continue;
        if (!item.transparent) p.fillRect(r, toQColor(item.backColor));
        p.setFont(itemFont(item));
        p.setPen(toQColor(item.foreColor));
        // The clip keeps long text inside its own item; restoring lifts it again, or the next item
        // would be cut to this one's rectangle.
        p.save();
        p.setClipRect(r);
        const int wrap = item.oneLine ? 0 : Qt::TextWordWrap;
        p.drawText(r, static_cast<int>(toQtAlignment(item.alignment) | Qt::AlignTop) | wrap, shownText(item));
        p.restore();
    }
}

void LabelCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const int i = itemAt(event->position().toPoint());
        // An id of -1 marks an item that reports no clicks. It still hides the items beneath it,
        // since itemAt returns only the topmost.
        if (i >= 0 && items_[static_cast<std::size_t>(i)].id != -1)
            emit clicked(items_[static_cast<std::size_t>(i)].id);
    }
    QWidget::mouseReleaseEvent(event);
}

bool LabelCanvas::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int i = itemAt(help->pos());
        const std::string tip = i >= 0 ? items_[static_cast<std::size_t>(i)].toolTip : std::string();
        if (tip.empty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), fromRecordText(tip), this);
        // The event counts as handled even without a tip, so QWidget's own tool tip handling does
        // not run.
        return true;
    }
    return QWidget::event(event);
}

}  // namespace platform::qt
