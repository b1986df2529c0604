/*
 * Puts a Grid on screen through Qt's model and view classes. The model reads texts, colours, fonts
 * and alignments straight from the grid whenever the view asks, while sizes, merges, background
 * and the current cell are pushed into the view by refresh(). A change made through grid()
 * therefore needs a refresh() to show in full. In the other direction, a click on a cell that is
 * not fixed moves the grid's current cell before cellClicked is emitted.
 */
#include "platform/qt/GridView.h"

#include <QColor>
#include <QFont>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPalette>
#include <QScrollBar>

#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"
#include "platform/qt/Twips.h"

namespace platform::qt {

namespace {

QFont toQFont(const CellFont& f) {
    QFont q(QString::fromStdString(f.name));
    q.setPointSizeF(f.size);
    q.setBold(f.bold);
    q.setItalic(f.italic);
    return q;
}

// The alignment's number holds both directions: dividing by 3 gives left, centre or right, and the
// remainder gives top, middle or bottom. For 7, the quotient 2 means right and the remainder 1
// means middle.
Qt::Alignment gridQtAlignment(Alignment a) {
    const int code = static_cast<int>(a);
    Qt::Alignment h = code < 3 ? Qt::AlignLeft : (code < 6 ? Qt::AlignHCenter : Qt::AlignRight);
    Qt::Alignment v = code % 3 == 0 ? Qt::AlignTop : (code % 3 == 1 ? Qt::AlignVCenter : Qt::AlignBottom);
    return h | v;
}

}  // namespace

// Only a reference is kept, so there is no copy to bring up to date, and the grid must be alive
// whenever the model is read.
GridTableModel::GridTableModel(const Grid& grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid) {}

// In a table model no cell has children, so a valid parent has no rows.
int GridTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : grid_.rows(); }

int GridTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : grid_.cols();
}

QVariant GridTableModel::data(const QModelIndex& index, int role) const {
    // The grid may have shrunk since the last reload, and the view can still ask for a cell that
    // is gone.
    if (!index.isValid() || index.row() >= grid_.rows() || index.column() >= grid_.cols()) return {};
    const int r = index.row(), c = index.column();
    switch (role) {
        case Qt::DisplayRole:
            return fromRecordText(grid_.text(r, c));
        case Qt::BackgroundRole:
            return toQColor(grid_.effectiveBackColor(r, c));
        case Qt::ForegroundRole:
            return toQColor(grid_.effectiveForeColor(r, c));
        case Qt::FontRole:
            return toQFont(grid_.effectiveFont(r, c));
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(gridQtAlignment(grid_.effectiveAlignment(r, c)));
        default:
            return {};
    }
}

Qt::ItemFlags GridTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // Fixed cells are headings: they never take the selection.
    if (grid_.isFixed(index.row(), index.column())) return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

// The model cannot tell what changed in the grid, so it declares everything new. A reset also
// drops the view's selection, which refresh() sets again afterwards.
void GridTableModel::reload() {
    beginResetModel();
    endResetModel();
}

GridView::GridView(QWidget* parent) : QTableView(parent), model_(new GridTableModel(grid_, this)) {
    setModel(model_);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Qt's default minimum would widen narrow columns and give a zero-width one some room; 0 lets
    // the grid's own sizes stand.
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setWordWrap(false);
    connect(this, &QAbstractItemView::clicked, this, &GridView::onClicked);
    refresh();
}

GridView::~GridView() = default;

void GridView::refresh() {
    // The reload comes first: the headers must know the new number of rows and columns before
    // their sizes can be set.
    model_->reload();
    for (int c = 0; c < grid_.cols(); ++c) setColumnWidth(c, twipsToPixels(grid_.colWidth(c)));
    for (int r = 0; r < grid_.rows(); ++r) setRowHeight(r, twipsToPixels(grid_.rowHeight(r)));

    clearSpans();
    if (grid_.mergeCells != MergeMode::Never) {
        for (int r = 0; r < grid_.rows(); ++r)
            for (int c = 0; c < grid_.cols(); ++c) {
                const CellSpan s = grid_.spanAt(r, c);
                // spanAt is asked for each cell, but a merge is set only from its top left cell. A
                // merge of three columns starting at column 1 is set at column 1 and passed over
                // at 2 and 3.
                if (s.row == r && s.col == c && (s.rows > 1 || s.cols > 1)) setSpan(r, c, s.rows, s.cols);
            }
    }

    QPalette p = palette();
    p.setColor(QPalette::Base, toQColor(grid_.backColorBkg));
    setPalette(p);
    // The style sheet would hide the palette's colour behind the cells: it names that colour too.
    setStyleSheet(QStringLiteral("QTableView { gridline-color: %1; background-color: %2; }")
                      .arg(toQColor(grid_.gridColor).name(), toQColor(grid_.backColorBkg).name()));
    setFont(toQFont(grid_.font));

    // A fixed current cell is left unselected, as a click would leave it. Selecting from here does
    // not emit cellClicked, which follows the view's clicked signal alone.
    if (grid_.rows() > 0 && grid_.cols() > 0 && !grid_.isFixed(grid_.row(), grid_.col())) {
        const QModelIndex current = model_->index(grid_.row(), grid_.col());
        selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
    }
}

void GridView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    QTableView::scrollTo(index, hint);
    if (horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) horizontalScrollBar()->setValue(0);
}

std::pair<int, int> GridView::cellAt(const QPoint& viewportPos) const {
    const QModelIndex index = indexAt(viewportPos);
    if (!index.isValid()) return {-1, -1};
    return {index.row(), index.column()};
}

void GridView::mousePressEvent(QMouseEvent* event) {
    const auto [r, c] = cellAt(event->position().toPoint());
    // Emitted before the base class handles the press, so a listener still sees the selection as
    // it was.
    emit cellPressed(r, c, event->button());
    QTableView::mousePressEvent(event);
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableView::mouseDoubleClickEvent(event);
    const auto [r, c] = cellAt(event->position().toPoint());
    if (r >= 0 && event->button() == Qt::LeftButton) emit cellDoubleClicked(r, c);
}

void GridView::onClicked(const QModelIndex& index) {
    const int r = index.row(), c = index.column();
    // A click on a heading leaves the grid's current cell alone but is still reported, with the
    // heading's own row and column.
    if (!grid_.isFixed(r, c)) {
        grid_.setRow(r);
        grid_.setCol(c);
    }
    emit cellClicked(r, c);
}

}  // namespace platform::qt
