// The roster window's "Reports" menu offscreen on a team of the sample league: each entry hands
// its report to the router under its kind.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/settings/WordLists.h"
#include "platform/qt/Dialogs.h"
#include "support/QtTestApp.h"
#include "team/SampleTeamWindow.h"
#include "team/ui/HkRoster.h"

namespace {

// Opens the roster window on the sample league and keeps each report it would show in shown, so a
// test can check the kind, the lines and the hold flag without a report window.
struct RosterReports : pelvane::test::SampleTeamWindow {
    struct Shown {
        std::string kind;
        std::vector<std::string> lines;
        bool holdNews;
    };
    std::vector<Shown> shown;

    void SetUp() override {
        openSampleLeague();
        // The injury names go into the same settings that open() later hands to the window, so
        // they have to be loaded before it is built.
        core::LoadInjuryNames(settings.Words);
        loadFirstTeam();
    }
    std::unique_ptr<team::ui::HkRoster> open() {
        auto w = std::make_unique<team::ui::HkRoster>(ctx->load, settings, months, [] {});
        // The hook replaces the report display and is set before Form_Activate. It captures the
        // fixture, so the window must not outlive it; the tests keep it in a local variable.
        w->ReportHooks.ShowReport = [this](QWidget*, const std::string& kind,
                                           const std::vector<std::string>& lines, bool holdNews) {
            shown.push_back({kind, lines, holdNews});
        };
        w->Form_Activate();
        return w;
    }
};

TEST_F(RosterReports, EachEntryRoutesItsKindAndHoldsTheNewsWhereItShould) {
    auto w = open();
    struct Case {
        // A pointer to the menu handler, so that one loop can run all the entries on the same
        // window.
        void (team::ui::HkRoster::*click)();
        const char* kind;
        bool holdNews;
    };
    const Case cases[] = {{&team::ui::HkRoster::RosterReportMenu_Click, "ROSTER", false},
                          {&team::ui::HkRoster::SalaryReportMenu_Click, "SALARY", true},
                          {&team::ui::HkRoster::DraftReportMenu_Click, "DRAFTLOG", true},
                          {&team::ui::HkRoster::GamePlanReportMenu_Click, "GAMEPLAN", false},
                          {&team::ui::HkRoster::CurrentInjuriesMenu_Click, "DATABASE", false},
                          {&team::ui::HkRoster::InjuryHistoryMenu_Click, "INJURIES", false},
                          {&team::ui::HkRoster::RealVsReplayMenu_Click, "REALVSREPLAY", true}};
    for (const Case& c : cases) {
        // Emptied before each click, so that a size of 1 means this entry showed exactly one
        // report.
        shown.clear();
        ((*w).*c.click)();
        ASSERT_EQ(shown.size(), 1u) << c.kind;
        EXPECT_EQ(shown[0].kind, c.kind);
        EXPECT_EQ(shown[0].holdNews, c.holdNews) << c.kind;
        EXPECT_FALSE(shown[0].lines.empty()) << c.kind;
    }
    // The roster report prints the grid as shown: its heading row and one line per listed player.
    shown.clear();
    w->RosterReportMenu_Click();
    // The report has two lines more than the grid has rows, the grid's own heading row being
    // counted in rows().
    EXPECT_EQ(static_cast<int>(shown[0].lines.size()), 2 + w->screen().RosterGrid.rows());
    // The injury history file is made when the league has none yet.
    EXPECT_TRUE(std::filesystem::exists(ctx->league.LeagueFolder / "HkInjuryHistory"));
}

TEST_F(RosterReports, RealVersusReplayIsRefusedWhereRealStatisticsAreHidden) {
    // Set before the window is opened, so the window sees the rule from its start.
    ctx->league.Rules.LeagueRules.HideRealStats = 1;
    auto w = open();
    // Catches message boxes while it is in scope and records their text and title, so the refusal
    // does not wait for a user.
    platform::qt::ScopedScriptedDialogs dialogs;
    w->RealVsReplayMenu_Click();
    EXPECT_TRUE(shown.empty());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Real Stat Are Hidden For This League!");
    EXPECT_EQ(dialogs.shown[0].title, "Real Stat Are Hidden For This League!");
}

}  // namespace
