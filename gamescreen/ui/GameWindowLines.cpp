// The game window's line-change frame: the forwards on the ice and the units of the strength in
// a grid under a header row, and the list of every forward unit over the window.
#include <QFontDatabase>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "gamescreen/ui/GameWindow.h"
#include "gamescreen/ui/GameWindowWidgets.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"

namespace gamescreen::ui {

namespace {

using platform::qt::fromRecordText;
using platform::qt::toQColor;

// The columns' shares of the grid's width: position, name and energy of the forward on the ice, a
// hidden column, then name and energy of each of the four units, and the hidden last column. The
// grid takes 0.94 of what the shares were made for, so the header's "+ " cell, which gets the rest
// of the width, is wide enough to click.
constexpr double kGridScale = 0.94;
const std::vector<double> kForwardShares = [] {
    std::vector<double> s = {0.05, 0.133, 0.055, 0};
    for (int u = 1; u <= 4; ++u) s.insert(s.end(), {0.133, 0.055});
    s.push_back(0);
    for (double& share : s) share *= kGridScale;
    return s;
}();

std::vector<double> headerShares() {
    std::vector<double> s = kForwardShares;
    double used = 0;
    for (std::size_t c = 0; c + 1 < s.size(); ++c) used += s[c];
    s.back() = 1.0 - used;
    return s;
}

QTableWidget* linesGrid(const QString& name, int rows, QWidget* parent) {
    QTableWidget* g = namedGrid(name);
    g->setParent(parent);
    g->setRowCount(rows);
    g->setColumnCount(kForwardsGridColumns);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setShowGrid(true);
    // A click on a cell at the edge must not scroll the grid off the header's columns.
    g->setAutoScroll(false);
    return g;
}

// The grid's cells as the view gives them, in the team's colours; the cells past the fixed
// columns 0..2 black on white (the header has none).
void paintLinesGrid(QTableWidget* grid, const std::vector<std::vector<std::string>>& cells,
                    const std::vector<double>& shares, int fixedColumns, const ForwardsGridView& v) {
    GridModel m;
    m.cells = cells;
    m.columnShares = shares;
    m.fore = v.fore;
    m.back = v.back;
    fillGrid(grid, m);
    const QBrush black(Qt::black), white(Qt::white);
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = fixedColumns; c < grid->columnCount(); ++c)
            if (QTableWidgetItem* item = grid->item(r, c)) {
                if (item->foreground() != black) item->setForeground(black);
                if (item->background() != white) item->setBackground(white);
            }
}

}  // namespace

QWidget* GameWindow::buildLinesFrame(QWidget* parent) {
    auto* frame = new QGroupBox(parent);
    frame->setObjectName("LinesFrame");
    LinesFrame = frame;
    auto* v = new QVBoxLayout(frame);
    v->setContentsMargins(2, 2, 2, 2);
    v->setSpacing(0);
    ForwardsGridHeader = linesGrid("ForwardsGridHeader", 1, frame);
    ForwardsGrid = linesGrid("ForwardsGrid", 4, frame);
    // Row 0 carries the texts the header row shows.
    ForwardsGrid->setRowHidden(0, true);
    const int row = ForwardsGrid->verticalHeader()->defaultSectionSize();
    ForwardsGridHeader->setFixedHeight(row + 2);
    ForwardsGrid->setFixedHeight(3 * row + 2);
    v->addWidget(ForwardsGridHeader);
    v->addWidget(ForwardsGrid);
    connect(ForwardsGrid, &QTableWidget::cellClicked, this,
            [this](int r, int c) { onForwardsGridClicked(r, c); });
    connect(ForwardsGridHeader, &QTableWidget::cellClicked, this,
            [this](int, int c) { onForwardsGridHeaderClicked(c); });

    ExtraForwardLineFrame = new QGroupBox("Double-Click To Select A Forward Line", parent);
    ExtraForwardLineFrame->setObjectName("ExtraForwardLineFrame");
    auto* lv = new QVBoxLayout(ExtraForwardLineFrame);
    lv->setContentsMargins(4, 4, 4, 4);
    xLabel1 = namedLabel("xLabel1", "X", ExtraForwardLineFrame);
    xLabel1->setAlignment(Qt::AlignRight);
    xLabel1->setCursor(Qt::PointingHandCursor);
    xLabel1->installEventFilter(this);
    ExtraForwardLineList = new QListWidget(ExtraForwardLineFrame);
    ExtraForwardLineList->setObjectName("ExtraForwardLineList");
    ExtraForwardLineList->setFocusPolicy(Qt::NoFocus);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSizeF(8);
    ExtraForwardLineList->setFont(mono);
    lv->addWidget(xLabel1);
    lv->addWidget(ExtraForwardLineList, 1);
    connect(ExtraForwardLineList, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        onExtraForwardLineListDoubleClicked(ExtraForwardLineList->row(item));
    });
    ExtraForwardLineFrame->hide();
    return frame;
}

void GameWindow::ShowForwardLines(const std::optional<ForwardsGridView>& view) {
    if (!view) return;
    auto* frame = static_cast<QGroupBox*>(LinesFrame);
    frame->setTitle(fromRecordText(view->caption));
    std::vector<std::vector<std::string>> cells;
    for (const auto& row : view->cells) cells.emplace_back(row.begin(), row.end());
    paintLinesGrid(ForwardsGrid, cells, kForwardShares, 3, *view);
    paintLinesGrid(ForwardsGridHeader, {{view->header.begin(), view->header.end()}}, headerShares(),
                   kForwardsGridColumns, *view);
    // Locked, the grids show the lines and take no clicks.
    ForwardsGrid->setEnabled(!view->locked);
    ForwardsGridHeader->setEnabled(!view->locked);
}

void GameWindow::ShowExtraForwardLines(const std::vector<std::string>& lines, Colour fore, Colour back) {
    ExtraForwardLineList->clear();
    for (const std::string& line : lines) ExtraForwardLineList->addItem(fromRecordText(line));
    ExtraForwardLineFrame->setStyleSheet(
        QStringLiteral("QGroupBox, QLabel { color: %1; background-color: %2; }")
            .arg(toQColor(fore).name(), toQColor(back).name()));
    // Over the rink, as tall as it is.
    const QRect rink = IcePicture->geometry();
    ExtraForwardLineFrame->setGeometry(rink.left(), rink.top(), std::max(200, rink.width() * 3 / 4),
                                       std::max(200, rink.height()));
    ExtraForwardLineFrame->raise();
    ExtraForwardLineFrame->show();
}

void GameWindow::HideExtraForwardLines() { ExtraForwardLineFrame->hide(); }

}  // namespace gamescreen::ui
