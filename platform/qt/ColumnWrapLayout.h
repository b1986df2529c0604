#pragma once
// A row of columns (group boxes, say) that wraps: each column keeps the width it asks for, and a
// column that would pass the right edge starts a new row below the tallest column of the row
// above. The height follows the width, so a page laid out by it inside a scroll area scrolls
// downwards only, however narrow the screen.
#include <QLayout>
#include <QList>

namespace platform::qt {

class ColumnWrapLayout : public QLayout {
public:
    explicit ColumnWrapLayout(QWidget* parent = nullptr);
    ~ColumnWrapLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Places the columns in rect (only measures when place is false); returns the height used.
    int arrange(const QRect& rect, bool place) const;

    QList<QLayoutItem*> items_;
};

}  // namespace platform::qt
