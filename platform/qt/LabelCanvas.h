#pragma once
// One painted widget over a list of text cells (platform::LabelItem): draws them in list order, later
// items over earlier ones, and reports a click on a cell by its id.
#include <QPixmap>
#include <QWidget>

#include "platform/LabelItems.h"

namespace platform::qt {

class LabelCanvas : public QWidget {
    Q_OBJECT
public:
    explicit LabelCanvas(QWidget* parent = nullptr);

    void setItems(LabelItems items);
    const LabelItems& items() const { return items_; }
    // For changing a few cells in place; call update() afterwards.
    LabelItems& items() { return items_; }

    void setBackgroundColor(Colour c);
    void setBackgroundPixmap(const QPixmap& pixmap);  // drawn stretched under the cells

    // The index of the topmost visible cell under a point (pixels), -1 for none.
    int itemAt(const QPoint& pos) const;
    // Where a cell is drawn, in pixels.
    QRect itemRect(const LabelItem& item) const;
    // The text a cell shows: a one-line cell's text cut to its width.
    QString shownText(const LabelItem& item) const;

    // The extent of the visible cells, so a scroll area can size the canvas.
    QSize sizeHint() const override;

signals:
    // A visible cell with an id was clicked (the topmost one under the mouse).
    void clicked(int id);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    QFont itemFont(const LabelItem& item) const;

    LabelItems items_;
    Colour background_ = colours::White;
    QPixmap backgroundPixmap_;
};

}  // namespace platform::qt
