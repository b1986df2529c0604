// The team statistics panels beside the horizontal rink: the visitor's at the rink's left and
// the home side's at its right, each the side's game counts and its team's season record over
// the team's logo, whose bottom lines up with the rink's.
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QScrollBar>
#include <QTableWidget>
#include <algorithm>
#include <cmath>

#include "gamescreen/panels/TeamStatPanel.h"
#include "gamescreen/ui/GameWindow.h"
#include "gamescreen/ui/GameWindowWidgets.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"

namespace gamescreen::ui {

namespace {

constexpr int kPanelWidth = 84;       // pixels: the grid's and the logo's width
constexpr int kRinkLeastWidth = 560;  // pixels the panels leave the rink, or they stand aside
constexpr int kRows = 13;
constexpr int kSpacerRow = 8;

}  // namespace

void GameWindow::buildTeamStatPanels() {
    lineupsWidest_ = LineupTab->maximumWidth();
    for (std::size_t side = 1; side <= 2; ++side) {
        auto* panel = new QWidget;
        panel->setObjectName(QString("HorTeamPanel%1").arg(side));
        panel->setFixedWidth(kPanelWidth);
        QTableWidget* grid = namedGrid(QString("HorTeamGrid%1").arg(side));
        grid->setParent(panel);
        grid->setRowCount(kRows);
        grid->setColumnCount(2);
        grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid->setFrameShape(QFrame::NoFrame);
        grid->setShowGrid(false);
        // A proportional face: twelve hyphens and "Shot Att" fit their columns.
        QFont font = panel->font();
        font.setPointSizeF(7.0);
        grid->setFont(font);
        grid->setStyleSheet("QTableWidget::item { padding: 0px 1px; }");
        const int rowHeight = QFontMetrics(font).height() + 1;
        for (int r = 0; r < kRows; ++r) {
            grid->setRowHeight(r,
                               r == kSpacerRow ? static_cast<int>(std::lround(rowHeight * 0.5)) : rowHeight);
            for (int c = 0; c < 2; ++c) grid->setItem(r, c, new QTableWidgetItem);
        }
        int height = 0;
        for (int r = 0; r < kRows; ++r) height += grid->rowHeight(r);
        grid->setGeometry(0, 0, kPanelWidth, height);
        grid->setColumnWidth(0, static_cast<int>(std::lround(kPanelWidth * 0.52)));
        grid->setColumnWidth(1, static_cast<int>(std::lround(kPanelWidth * 0.46)));
        HorTeamGrid[side] = grid;
        HorTeamImage[side] = namedLabel(QString("HorTeamImage%1").arg(side), {}, panel);
        HorTeamImage[side]->setScaledContents(true);
        HorTeamImage[side]->hide();
        panel->hide();
        teamStatPanels_[side] = panel;
    }
}

bool GameWindow::placeTeamStatPanels() {
    if (shown_.rinkOrientation != 0) {
        for (std::size_t side = 1; side <= 2; ++side) teamStatPanels_[side]->hide();
        return false;
    }
    // The panels take the lineups' spare width and some of the rink's: on a window too narrow
    // for both the grids stand aside, the logos keeping what they show for a wider window.
    if (QLayout* layout = centralWidget()->layout()) layout->activate();
    const int spacing = std::max(0, middle_->spacing());
    const int rink =
        middle_->geometry().width() - LineupTab->minimumWidth() - 3 * spacing - 2 * (kPanelWidth + spacing);
    const bool room = rink >= kRinkLeastWidth;
    LineupTab->setMaximumWidth(room ? LineupTab->minimumWidth() : lineupsWidest_);
    for (std::size_t side = 1; side <= 2; ++side) {
        HorTeamGrid[side]->setVisible(room);
        teamStatPanels_[side]->setVisible(room);
    }
    // Whatever the window places over the rink from here on takes the rink's width as it now is.
    if (QLayout* layout = centralWidget()->layout()) layout->activate();
    return room;
}

void GameWindow::paintTeamStatPanels(const engine::Game& game) {
    if (shown_.rinkOrientation != 0 || !HorTeamGrid[1]->isVisibleTo(teamStatPanels_[1]) ||
        teamStatPanels_[1]->isHidden())
        return;

    const bool overtimeLossPoint = sources_.league.Rules.LeagueRules.OvertimeLossPoint == 1;
    const int height = IcePicture->height();
    for (std::size_t side = 1; side <= 2; ++side) {
        const std::size_t other = side == 1 ? 2 : 1;
        const int team = game.Sides.SideTeam[side];
        const core::TeamRecord none;
        const core::TeamRecord& record =
            team >= 1 && static_cast<std::size_t>(team) < sources_.league.Teams.size()
                ? sources_.league.Teams[static_cast<std::size_t>(team)]
                : none;
        const TeamStatRows rows =
            BuildTeamStatPanel(TeamStatCountsOf(game, static_cast<int>(side)),
                               TeamStatCountsOf(game, static_cast<int>(other)), record, overtimeLossPoint);
        // The headings in the colours of the side's name on the scoreboard; what the cells leave
        // of the grid in its text colour.
        const ColouredText& colours = shown_.scoreboard.teams[side];
        const QColor fore = platform::qt::toQColor(colours.fore);
        const QColor back = platform::qt::toQColor(colours.back);
        QTableWidget* grid = HorTeamGrid[side];
        grid->setStyleSheet(
            QString("QTableWidget { background-color: %1; } QTableWidget::item { padding: 0px 1px; }")
                .arg(fore.name()));
        for (int r = 0; r < kRows; ++r) {
            const TeamStatRow& row = rows[static_cast<std::size_t>(r)];
            QTableWidgetItem* heading = grid->item(r, 0);
            heading->setText(platform::qt::fromRecordText(row.Heading));
            heading->setBackground(back);
            heading->setForeground(fore);
            QTableWidgetItem* value = grid->item(r, 1);
            value->setText(platform::qt::fromRecordText(row.Value));
            value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            value->setBackground(Qt::white);
            value->setForeground(Qt::black);
        }
        // The team's logo as the scoreboard shows it, a square under the grid on the rink's floor.
        QLabel* image = HorTeamImage[side];
        image->setPixmap(TeamImage[side]->pixmap());
        image->setGeometry(0, std::max(0, height - kPanelWidth), kPanelWidth, kPanelWidth);
        image->setVisible(!TeamImage[side]->isHidden());
    }
}

}  // namespace gamescreen::ui
