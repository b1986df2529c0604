#include "gamescreen/ui/GameWindowWidgets.h"

#include <QEvent>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <utility>
#include <vector>

#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"

namespace gamescreen::ui {

using platform::qt::colourStyle;
using platform::qt::fromRecordText;
using platform::qt::toQColor;

QLabel* namedLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    // Labels show names and narration: text as written, never read as markup.
    l->setTextFormat(Qt::PlainText);
    return l;
}

QPushButton* namedButton(const QString& name, QWidget* parent) {
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    b->setMinimumHeight(30);
    // Digits and Enter are the game's key commands: they go to the window, not to a button.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QTableWidget* namedGrid(const QString& name) {
    auto* g = new QTableWidget;
    g->setObjectName(name);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::NoSelection);
    g->setFocusPolicy(Qt::NoFocus);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setWordWrap(false);
    g->setTextElideMode(Qt::ElideNone);
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setBold(true);
    f.setPointSizeF(8.25);
    g->setFont(f);
    g->verticalHeader()->setDefaultSectionSize(QFontMetrics(f).height() + 2);
    return g;
}

namespace {

const QString kColumnShares = QStringLiteral("columnShares");

// The columns' shares of a grid's width, applied again whenever its viewport changes size: a grid
// filled while hidden, or laid out narrower later, keeps every column in sight.
class ColumnShares : public QObject {
public:
    explicit ColumnShares(QTableWidget* grid) : QObject(grid), grid_(grid), viewport_(grid->viewport()) {
        setObjectName(kColumnShares);
        viewport_->installEventFilter(this);
    }
    void set(std::vector<double> shares) {
        shares_ = std::move(shares);
        apply();
    }
    void apply() const {
        const int width = grid_->viewport()->width() > 50 ? grid_->viewport()->width() : grid_->width();
        for (int c = 0; c < grid_->columnCount() && c < static_cast<int>(shares_.size()); ++c) {
            const double share = shares_[static_cast<std::size_t>(c)];
            grid_->setColumnHidden(c, share <= 0);
            if (share > 0) grid_->setColumnWidth(c, static_cast<int>(share * width));
        }
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The viewport is compared as kept: while the grid is torn down it is no longer one to ask.
        if (watched == viewport_ && event->type() == QEvent::Resize) apply();
        return false;
    }

private:
    QTableWidget* grid_;
    QObject* viewport_;
    std::vector<double> shares_;
};

}  // namespace

void fillGrid(QTableWidget* grid, const GridModel& m) {
    const int rows = static_cast<int>(m.cells.size());
    const int cols = rows > 0 ? static_cast<int>(m.cells[0].size()) : 0;
    grid->setRowCount(rows);
    grid->setColumnCount(cols);
    const QColor fore = toQColor(m.fore), back = toQColor(m.back);
    const QString sheet = QStringLiteral(
                              "QTableWidget { background-color: %1; gridline-color: %2; }"
                              " QTableWidget::item { padding: 0px; }")
                              .arg(toQColor(m.outside.value_or(m.back)).name(), fore.name());
    restyle(grid, sheet);
    // Grids are filled again after every play: cells are kept and only what changed is set, since
    // new items and a style sheet set anew made Qt restyle every grid on every play.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const QString text =
                fromRecordText(m.cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
            const bool fixed = r < m.fixedRows;  // header rows in reversed colours
            QTableWidgetItem* item = grid->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                grid->setItem(r, c, item);
            }
            if (item->text() != text) item->setText(text);
            const Qt::Alignment align =
                (m.rightAlignedFrom > 0 && c >= m.rightAlignedFrom ? Qt::AlignRight : Qt::AlignLeft) |
                Qt::AlignVCenter;
            if (item->data(Qt::TextAlignmentRole).value<Qt::Alignment>() != align)
                item->setTextAlignment(align);
            const QBrush f(fixed ? back : fore), b(fixed ? fore : back);
            if (item->foreground() != f) item->setForeground(f);
            if (item->background() != b) item->setBackground(b);
        }
    // Found by its name: the helper has no meta-object of its own for a typed look-up.
    auto* shares =
        static_cast<ColumnShares*>(grid->findChild<QObject*>(kColumnShares, Qt::FindDirectChildrenOnly));
    if (!shares) shares = new ColumnShares(grid);
    shares->set(m.columnShares);
}

void setColoured(QLabel* label, const ColouredText& t) {
    label->setText(fromRecordText(t.text));
    restyle(label, colourStyle(t.fore, t.back));
}

void restyle(QWidget* widget, const QString& sheet) {
    if (widget->styleSheet() != sheet) widget->setStyleSheet(sheet);
}

}  // namespace gamescreen::ui
