// The window's team commands: Rosters > "Visitor" and "Home", a click on a team's name on the
// scoreboard and a click on a player in a side's lineup grid, driven through their handlers.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <functional>

#include "platform/Numbers.h"
#include "platform/Text.h"
#include "tests/gamescreen/LinesFrameFixture.h"
#include "tests/support/MarkupNames.h"

namespace {

using TeamCommandsGame = pelvane::test::LinesFrameGame;

void clickTeamName(TeamCommandsGame& f, int side) {
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f.w.TeamLabel[static_cast<std::size_t>(side)], &release);
}

// The visitor's roster and a team's name open that side's roster and rate the units on the ice
// again, shown at once; the home side's menu entry opens its roster and works nothing out.
TEST(TeamCommandsWindow, RostersAndTeamNamesOpenTheSidesRoster) {
    TeamCommandsGame f;
    std::vector<int> opened;
    constexpr double kStale = 0.1;
    f.game.showRoster = [&](int side) {
        opened.push_back(side);
        f.g.marks.UnitOffenseRating[static_cast<std::size_t>(side)] = kStale;
    };
    auto offence = [&](int side) { return f.g.marks.UnitOffenseRating[static_cast<std::size_t>(side)]; };
    auto shownOffence = [&](int side) {
        // The visitor's value stands in column 1, the home side's in column 0.
        const QTableWidget* grid = f.w.TeamRatingGrid[static_cast<std::size_t>(side)];
        return grid->item(0, side == 1 ? 1 : 0)->text().trimmed().toStdString();
    };
    // The entries name the teams; a team's "&" stays a character, not a shortcut mark.
    namespace markup = pelvane::test::markup;
    f.s.league.Teams[static_cast<std::size_t>(f.g.Sides.SideTeam[1])].City =
        markup::kFirst2 + " " + markup::kLast2;
    f.w.RefreshGameScreen(f.g);
    EXPECT_EQ(f.w.VisitorMenu->text(), QString::fromUtf8("<b>Al Nord\xC3\xA9 && <i> Roster"));
    EXPECT_EQ(f.w.HomeMenu->text().toStdString(),
              platform::TrimSpaces(f.s.league.Teams[static_cast<std::size_t>(f.g.Sides.SideTeam[2])].City) +
                  " Roster");
    f.w.VisitorMenu->trigger();
    EXPECT_EQ(opened, (std::vector<int>{1}));
    EXPECT_NE(offence(1), kStale);
    EXPECT_EQ(shownOffence(1), platform::FormatNumber(offence(1), "#0.0"));
    f.w.HomeMenu->trigger();
    EXPECT_EQ(opened, (std::vector<int>{1, 2}));
    EXPECT_EQ(offence(2), kStale);
    clickTeamName(f, 2);
    EXPECT_EQ(opened, (std::vector<int>{1, 2, 2}));
    EXPECT_NE(offence(2), kStale);
    EXPECT_EQ(shownOffence(2), platform::FormatNumber(offence(2), "#0.0"));

    // In a network game only this machine's side opens.
    f.g.start.NetLocalSide = 2;
    clickTeamName(f, 1);
    clickTeamName(f, 2);
    EXPECT_EQ(opened, (std::vector<int>{1, 2, 2, 2}));
    f.g.start.NetLocalSide = 0;
    // Under the watched game's or the zoom's button nothing opens.
    f.w.PauseCommand->show();
    f.w.VisitorMenu->trigger();
    clickTeamName(f, 1);
    EXPECT_EQ(opened.size(), 4u);
}

TEST(TeamCommandsWindow, APlayerOnTheIceInALineupGridOpensHisCard) {
    TeamCommandsGame f;
    std::vector<std::pair<int, int>> cards;
    f.w.openPlayerCard = [&](int side, int slot) { cards.emplace_back(side, slot); };
    auto& on = f.g.ice.OnIceSlots;
    on[1][4] = 17;
    on[2][2] = 5;
    f.w.RefreshGameScreen(f.g);
    f.w.onTeamGridClicked(1, 4);
    f.w.onTeamGridClicked(2, 2);
    EXPECT_EQ(cards, (std::vector<std::pair<int, int>>{{1, 17}, {2, 5}}));
    // The team's row, an empty place and a position the strength does not use open nothing.
    f.w.onTeamGridClicked(1, 0);
    on[2][3] = 0;
    f.w.RefreshGameScreen(f.g);
    f.w.onTeamGridClicked(2, 3);
    f.g.ice.SkatersOnIce = {0, 3, 3};
    f.s.league.Plans[static_cast<std::size_t>(f.g.Sides.SideTeam[2])].ThreeOnThreeChoice = 1;
    f.w.RefreshGameScreen(f.g);
    ASSERT_EQ(f.w.TeamGrid[2]->item(2, 0)->text().left(3), "---");
    f.w.onTeamGridClicked(2, 2);
    EXPECT_EQ(cards.size(), 2u);
    // In a network game the other machine's side opens nothing.
    f.g.start.NetLocalSide = 2;
    f.w.onTeamGridClicked(1, 4);
    f.w.onTeamGridClicked(2, 1);
    EXPECT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards.back().first, 2);
}

// A roster or a player asked for makes his side the one the game works for, so a timeout called
// next is told in that side's colours. The Rosters entries and the team names do so even when
// the window refuses them; the lineup grids only once past their refusals.
TEST(TeamCommandsWindow, TheSideWhoseRosterOrPlayerIsAskedForIsTheOneTheGameWorksFor) {
    TeamCommandsGame f;
    f.game.showRoster = [](int) {};
    f.w.openPlayerCard = [](int, int) {};
    int& working = f.g.flow.CurrentSide;
    const struct {
        const char* what;
        std::function<void()> press;
        int side;
    } cases[] = {{"Rosters > Visitor", [&] { f.w.VisitorMenu->trigger(); }, 1},
                 {"Rosters > Home", [&] { f.w.HomeMenu->trigger(); }, 2},
                 {"the visitor's name", [&] { clickTeamName(f, 1); }, 1},
                 {"the home side's name", [&] { clickTeamName(f, 2); }, 2},
                 {"a visitor on the ice", [&] { f.w.onTeamGridClicked(1, 1); }, 1},
                 {"the home grid's team row", [&] { f.w.onTeamGridClicked(2, 0); }, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        working = 3 - c.side;
        c.press();
        EXPECT_EQ(working, c.side);
    }
    f.w.PauseCommand->show();
    working = 1;
    f.w.HomeMenu->trigger();
    EXPECT_EQ(working, 2);
    clickTeamName(f, 1);
    EXPECT_EQ(working, 1);
    f.w.onTeamGridClicked(2, 1);
    EXPECT_EQ(working, 1);
    f.w.PauseCommand->hide();
    f.g.start.NetLocalSide = 2;
    f.w.onTeamGridClicked(1, 1);
    EXPECT_EQ(working, 1);
    f.w.onTeamGridClicked(2, 1);
    EXPECT_EQ(working, 2);
    f.g.start.NetLocalSide = 0;

    working = 1;
    f.w.HomeMenu->trigger();
    f.s.league.Rules.LeagueRules.TimeoutsAllowed = 1;
    ASSERT_TRUE(f.w.TimeoutCommand->isEnabled());
    f.w.TimeoutCommand->click();
    ASSERT_FALSE(f.g.control.FilmFrames.empty());
    const engine::FilmFrame& frame = f.g.control.FilmFrames.back();
    ASSERT_GE(frame.LineCount, 1);
    EXPECT_NE(std::string(engine::FilmLine(f.g.control, frame, 0)).find(" uses its timeout"),
              std::string::npos);
    EXPECT_EQ(frame.LineSides[0], 2);
}

}  // namespace
