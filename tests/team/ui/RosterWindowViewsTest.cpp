// The roster window's views offscreen on a team of the sample league, driven through its own
// handlers: what a usage change, a redraw and the labels around the grid leave on the screen.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>
#include <memory>
#include <string>
#include <vector>

#include "core/settings/WordLists.h"
#include "platform/qt/GridView.h"
#include "team/SampleTeamWindow.h"
#include "team/lines/LineEditing.h"
#include "team/ui/RosterWindow.h"

namespace {

struct RosterWindowViewsTest : pelvane::test::SampleTeamWindow {
    void SetUp() override {
        openSampleLeague();
        core::LoadInjuryNames(settings.Words);
        core::FillUnitAndCrowdNames(settings.Words);
        settings.SetupData.RosterDisplayOption = 1;
        loadFirstTeam();
    }
    std::unique_ptr<team::ui::RosterWindow> openRoster() {
        auto w = std::make_unique<team::ui::RosterWindow>(ctx->load, settings, months, [] {});
        w->onActivated();
        return w;
    }
    // Column `col` of every row of the grid the window shows.
    static std::vector<std::string> shownColumn(team::ui::RosterWindow& w, int col) {
        std::vector<std::string> cells;
        const platform::Grid& g = w.RosterGrid->grid();
        for (int r = 0; r < g.rows(); ++r) cells.push_back(g.text(r, col));
        return cells;
    }
};

// A usage scroll bar rewrites the estimate column of the skater tabs; on the other tabs the
// grid's last column is the view's own (the goalies' run of games, the status view's plain
// figure its Value header sorts by) and stays as the redraw drew it.
TEST_F(RosterWindowViewsTest, AUsageChangeLeavesTheLastColumnOfTheOtherTabsAlone) {
    auto w = openRoster();
    w->onLineUsageCheckClicked(true);
    for (const int tab : {team::kGoaliesTab, team::kStatusTab, team::kUsageTab}) {
        SCOPED_TRACE(team::kRosterTabCaptions[tab]);
        w->onTabChanged(tab);
        ASSERT_TRUE(w->LineupStrategyBox->isVisibleTo(w.get()));
        ASSERT_GE(w->RosterGrid->grid().rows(), 2);
        const int last = w->RosterGrid->grid().cols() - 1;
        const std::vector<std::string> before = shownColumn(*w, last);
        w->onUsageScrollChanged(team::UsageGroup::Line, 1, 25);
        w->onUsageScrollChanged(team::UsageGroup::Line, 1, 3);
        EXPECT_EQ(shownColumn(*w, last), before);
    }
    // On a skater tab the estimates follow the bar.
    w->onTabChanged(team::kSkatersTab);
    const int last = w->RosterGrid->grid().cols() - 1;
    ASSERT_EQ(w->RosterGrid->grid().text(0, last), "Est TOI");
    w->onUsageScrollChanged(team::UsageGroup::Line, 1, 25);
    const std::vector<std::string> high = shownColumn(*w, last);
    w->onUsageScrollChanged(team::UsageGroup::Line, 1, 0);
    EXPECT_NE(shownColumn(*w, last), high);
}

}  // namespace
