// The game window's line-change frame: the forwards on the ice and the units of the strength in
// a grid under a header row, the defence the same way below it, "CPU Change" and "Cancel", and
// the lists of every forward unit and every defence pair over the window.
#include <QFontDatabase>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "gamescreen/ui/GameCards.h"
#include "gamescreen/ui/GameWindow.h"
#include "gamescreen/ui/GameWindowWidgets.h"
#include "gamescreen/ui/LineupMouseOverPanel.h"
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

// The defence grid's columns are the forwards' first ten, so they line up under them.
const std::vector<double> kDefenceShares(kForwardShares.begin(),
                                         kForwardShares.begin() + kDefensemenGridColumns);

// The defence header's: the grid's, then its "+ " as wide as the forward header's.
std::vector<double> defenceHeaderShares() {
    std::vector<double> s = kDefenceShares;
    s.push_back(headerShares().back());
    return s;
}

QTableWidget* linesGrid(const QString& name, int rows, int columns, QWidget* parent) {
    QTableWidget* g = namedGrid(name);
    g->setParent(parent);
    g->setRowCount(rows);
    g->setColumnCount(columns);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setShowGrid(true);
    // A click on a cell at the edge must not scroll the grid off the header's columns.
    g->setAutoScroll(false);
    // The pointer over the grids takes the lineup pop-up down.
    g->viewport()->setMouseTracking(true);
    return g;
}

// A list of all units over the rink, with its "X".
QListWidget* unitListIn(QGroupBox* frame, const QString& listName, QLabel*& close, const QString& closeName,
                        QObject* filter) {
    auto* lv = new QVBoxLayout(frame);
    lv->setContentsMargins(4, 4, 4, 4);
    close = namedLabel(closeName, "X", frame);
    close->setAlignment(Qt::AlignRight);
    close->setCursor(Qt::PointingHandCursor);
    close->installEventFilter(filter);
    auto* list = new QListWidget(frame);
    list->setObjectName(listName);
    list->setFocusPolicy(Qt::NoFocus);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSizeF(8);
    list->setFont(mono);
    lv->addWidget(close);
    lv->addWidget(list, 1);
    frame->hide();
    return list;
}

// The columns that hold names: the city over the grid, the player on the ice, and in the grids
// each unit's player (the header's unit columns hold "Line 1" and the like).
bool holdsNames(int column, bool unitNames) {
    return column == 1 || (unitNames && column >= 4 && column <= 10 && column % 2 == 0);
}

// A name cell's tip is its whole text; an empty place (its number signs) has none. At a small
// screen's width a name column holds a few letters of the name; the cut is not marked with "...",
// which would take letters, and the energies' columns only just hold "100".
void nameTips(QTableWidget* grid, bool unitNames) {
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c) {
            QTableWidgetItem* item = grid->item(r, c);
            if (item == nullptr) continue;
            const QString tip = holdsNames(c, unitNames) && !item->text().startsWith(QLatin1Char('#'))
                                    ? item->text()
                                    : QString();
            if (item->toolTip() != tip) item->setToolTip(tip);
        }
}

// The grid's cells as the view gives them, in the team's colours; the cells past the fixed
// columns 0..2 black on white (the header has none).
void paintLinesGrid(QTableWidget* grid, const std::vector<std::vector<std::string>>& cells,
                    const std::vector<double>& shares, int fixedColumns, const LinesFrameView& v) {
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
    nameTips(grid, fixedColumns < grid->columnCount());
}

}  // namespace

QWidget* GameWindow::buildLinesFrame(QWidget* parent) {
    auto* frame = new QGroupBox(parent);
    frame->setObjectName("LineChangeFrame");
    LinesFrame = frame;
    frame->setMouseTracking(true);
    frame->installEventFilter(this);
    auto* v = new QVBoxLayout(frame);
    v->setContentsMargins(2, 2, 2, 2);
    v->setSpacing(0);
    ForwardsGridHeader = linesGrid("ForwardsGridHeader", 1, kForwardsGridColumns, frame);
    ForwardsGrid = linesGrid("ForwardsGrid", 4, kForwardsGridColumns, frame);
    // Row 0 carries the texts the header row shows.
    ForwardsGrid->setRowHidden(0, true);
    const int row = ForwardsGrid->verticalHeader()->defaultSectionSize();
    ForwardsGridHeader->setFixedHeight(row + 2);
    ForwardsGrid->setFixedHeight(3 * row + 2);
    DefensemenGridHeader = linesGrid("DefensemenGridHeader", 1, kDefensemenHeaderColumns, frame);
    DefensemenGrid = linesGrid("DefensemenGrid", 2, kDefensemenGridColumns, frame);
    DefensemenGridHeader->setFixedHeight(row + 2);
    DefensemenGrid->setFixedHeight(2 * row + 2);
    v->addWidget(ForwardsGridHeader);
    v->addWidget(ForwardsGrid);
    v->addSpacing(2);
    v->addWidget(DefensemenGridHeader);
    v->addWidget(DefensemenGrid);
    for (QTableWidget* grid : {ForwardsGrid, DefensemenGrid}) grid->viewport()->installEventFilter(this);
    // "CPU Change" and "Cancel" stand in the play box's row of line commands, beside "Goalie",
    // so the play-by-play under the grids keeps its lines.
    RollLinesCommand = namedButton("RollLinesCommand", frame);
    RollLinesCommand->setText("CPU Change");
    CancelLineChangesCommand = namedButton("CancelLineChangesCommand", frame);
    CancelLineChangesCommand->setText("Cancel");
    connect(ForwardsGrid, &QTableWidget::cellClicked, this,
            [this](int r, int c) { onForwardsGridClicked(r, c); });
    connect(ForwardsGridHeader, &QTableWidget::cellClicked, this,
            [this](int, int c) { onForwardsGridHeaderClicked(c); });
    // The defence grid's rows are LD and RD, 1 and 2 to the rules.
    connect(DefensemenGrid, &QTableWidget::cellClicked, this,
            [this](int r, int c) { onDefensemenGridClicked(r + 1, c); });
    connect(DefensemenGridHeader, &QTableWidget::cellClicked, this,
            [this](int, int c) { onDefensemenGridHeaderClicked(c); });
    connect(RollLinesCommand, &QPushButton::clicked, this, [this] { onRollLinesClicked(); });
    connect(CancelLineChangesCommand, &QPushButton::clicked, this, [this] { onCancelLineChangesClicked(); });

    auto* forwards = new QGroupBox("Double-Click To Select A Forward Line", parent);
    forwards->setObjectName("ExtraForwardLineFrame");
    ExtraForwardLineFrame = forwards;
    ExtraForwardLineList = unitListIn(forwards, "ExtraForwardLineList", xLabel1, "xLabel1", this);
    connect(ExtraForwardLineList, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        onExtraForwardLineListDoubleClicked(ExtraForwardLineList->row(item));
    });
    auto* pairs = new QGroupBox("Double-Click To Select A Defensive Pair", parent);
    pairs->setObjectName("ExtraDefensePairFrame");
    ExtraDefensePairFrame = pairs;
    ExtraDefensePairList = unitListIn(pairs, "ExtraDefensePairList", xLabel2, "xLabel2", this);
    connect(ExtraDefensePairList, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        onExtraDefensePairListDoubleClicked(ExtraDefensePairList->row(item));
    });
    return frame;
}

void GameWindow::ShowLinesFrame(const std::optional<LinesFrameView>& view) {
    if (!view) return;
    auto* frame = static_cast<QGroupBox*>(LinesFrame);
    frame->setTitle(platform::qt::recordCaption(view->caption));
    std::vector<std::vector<std::string>> cells;
    for (const auto& row : view->cells) cells.emplace_back(row.begin(), row.end());
    paintLinesGrid(ForwardsGrid, cells, kForwardShares, 3, *view);
    paintLinesGrid(ForwardsGridHeader, {{view->header.begin(), view->header.end()}}, headerShares(),
                   kForwardsGridColumns, *view);
    std::vector<std::vector<std::string>> defence;
    for (const auto& row : view->defence) defence.emplace_back(row.begin(), row.end());
    paintLinesGrid(DefensemenGrid, defence, kDefenceShares, 3, *view);
    paintLinesGrid(DefensemenGridHeader, {{view->defenceHeader.begin(), view->defenceHeader.end()}},
                   defenceHeaderShares(), kDefensemenHeaderColumns, *view);
    // Locked, the grids show the lines and take no clicks, and nothing can be changed or undone;
    // a result entered by hand may still change who is on the ice.
    for (QWidget* w : {ForwardsGrid, ForwardsGridHeader, DefensemenGrid, DefensemenGridHeader})
        w->setEnabled(view->takesClicks);
    for (QWidget* w : {RollLinesCommand, CancelLineChangesCommand}) w->setEnabled(!view->locked);
}

namespace {

// The forward list's width over the rink; the pair list, two names a line against three, takes
// 0.7 of it.
int forwardListWidth(const QWidget* rinkArea) { return std::max(200, rinkArea->width() * 3 / 4); }

void showUnitList(QWidget* frame, QListWidget* list, const QWidget* rinkArea, int width,
                  const std::vector<std::string>& lines, Colour fore, Colour back) {
    list->clear();
    for (const std::string& line : lines) list->addItem(fromRecordText(line));
    frame->setStyleSheet(QStringLiteral("QGroupBox, QLabel { color: %1; background-color: %2; }")
                             .arg(toQColor(fore).name(), toQColor(back).name()));
    // Over the rink, as tall as it is.
    const QRect rink = rinkArea->geometry();
    frame->setGeometry(rink.left(), rink.top(), width, std::max(200, rink.height()));
    frame->raise();
    frame->show();
}

}  // namespace

void GameWindow::ShowExtraForwardLines(const std::vector<std::string>& lines, Colour fore, Colour back) {
    ExtraDefensePairFrame->hide();
    showUnitList(ExtraForwardLineFrame, ExtraForwardLineList, IcePicture, forwardListWidth(IcePicture), lines,
                 fore, back);
}

void GameWindow::HideExtraForwardLines() { ExtraForwardLineFrame->hide(); }

void GameWindow::ShowExtraDefensePairs(const std::vector<std::string>& lines, Colour fore, Colour back) {
    ExtraForwardLineFrame->hide();
    showUnitList(ExtraDefensePairFrame, ExtraDefensePairList, IcePicture,
                 static_cast<int>(0.7 * forwardListWidth(IcePicture)), lines, fore, back);
}

void GameWindow::HideExtraDefensePairs() { ExtraDefensePairFrame->hide(); }

void GameWindow::onLinesFramePointerMoved() {
    if (cards_ != nullptr && cards_->lineupPanel() != nullptr) cards_->lineupPanel()->hide();
}

}  // namespace gamescreen::ui
