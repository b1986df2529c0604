#pragma once
// A window's grid: a table view that draws a platform::Grid (texts, widths, heights, alignment,
// colours, fonts, merged cells; fixed rows and columns drawn in the fixed colours, as headers).
// Code changes the grid through grid() and then calls refresh(). A click on a non-fixed cell makes
// it the grid's current cell.
#include <QAbstractTableModel>
#include <QTableView>

#include "platform/Grid.h"

namespace platform::qt {

class GridTableModel;

class GridView : public QTableView {
    Q_OBJECT
public:
    explicit GridView(QWidget* parent = nullptr);
    ~GridView() override;

    Grid& grid() { return grid_; }
    const Grid& grid() const { return grid_; }

    // Shows the grid as it is now: shape, texts, sizes, colours, merges and the current cell.
    void refresh();

    // The cell under a point of the viewport; {-1, -1} when there is none.
    std::pair<int, int> cellAt(const QPoint& viewportPos) const;

    // With its horizontal bar off the view never scrolls sideways: bringing a cell of a column
    // that overruns the view (by the rows' scroll bar, say) into view would hide the left edge
    // of the first columns with no bar to scroll it back.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

signals:
    // The cell clicked (fixed cells included), after the current cell has been moved.
    void cellClicked(int row, int col);
    void cellDoubleClicked(int row, int col);
    // A mouse button went down over a cell (or {-1, -1} outside the cells).
    void cellPressed(int row, int col, Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void onClicked(const QModelIndex& index);

    Grid grid_;
    GridTableModel* model_;
};

// The adapter between the grid and Qt's item views; exposed for tests and for reuse.
class GridTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridTableModel(const Grid& grid, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void reload();

private:
    const Grid& grid_;
};

}  // namespace platform::qt
