// The roster window's "Reports" menu offscreen on a team of the sample league: each entry hands
// its report to the router under its kind.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <filesystem>

#include "core/records/DraftFiles.h"
#include "core/records/HistoryFiles.h"
#include "core/records/PositionText.h"
#include "core/settings/WordLists.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/GridView.h"
#include "support/MarkupNames.h"
#include "support/QtTestApp.h"
#include "team/SampleTeamWindow.h"
#include "team/reports/TeamGameList.h"
#include "team/ui/RosterWindow.h"

namespace {

struct RosterWindowReportsTest : pelvane::test::SampleTeamWindow {
    struct Shown {
        std::string kind;
        std::vector<std::string> lines;
        bool holdNews;
    };
    std::vector<Shown> shown;

    void SetUp() override {
        openSampleLeague();
        core::LoadInjuryNames(settings.Words);
        loadFirstTeam();
    }
    std::unique_ptr<team::ui::RosterWindow> open() {
        auto w = std::make_unique<team::ui::RosterWindow>(ctx->load, settings, months, [] {});
        w->ReportHooks.ShowReport = [this](QWidget*, const std::string& kind,
                                           const std::vector<std::string>& lines, bool holdNews) {
            shown.push_back({kind, lines, holdNews});
        };
        w->onActivated();
        return w;
    }
};

TEST_F(RosterWindowReportsTest, EachEntryRoutesItsKindAndHoldsTheNewsWhereItShould) {
    auto w = open();
    struct Case {
        void (team::ui::RosterWindow::*click)();
        const char* kind;
        bool holdNews;
    };
    const Case cases[] = {{&team::ui::RosterWindow::onRosterReportChosen, "ROSTER", false},
                          {&team::ui::RosterWindow::onSalaryReportChosen, "SALARY", true},
                          {&team::ui::RosterWindow::onDraftReportChosen, "DRAFTLOG", true},
                          {&team::ui::RosterWindow::onGamePlanReportChosen, "GAMEPLAN", false},
                          {&team::ui::RosterWindow::onCurrentInjuriesChosen, "DATABASE", false},
                          {&team::ui::RosterWindow::onInjuryHistoryChosen, "INJURIES", false},
                          {&team::ui::RosterWindow::onRealVsReplayChosen, "REALVSREPLAY", true}};
    for (const Case& c : cases) {
        shown.clear();
        ((*w).*c.click)();
        ASSERT_EQ(shown.size(), 1u) << c.kind;
        EXPECT_EQ(shown[0].kind, c.kind);
        EXPECT_EQ(shown[0].holdNews, c.holdNews) << c.kind;
        EXPECT_FALSE(shown[0].lines.empty()) << c.kind;
    }
    // The roster report prints the grid as shown: its heading row and one line per listed player.
    shown.clear();
    w->onRosterReportChosen();
    EXPECT_EQ(static_cast<int>(shown[0].lines.size()), 2 + w->screen().RosterGrid.rows());
    // The injury history file is made when the league has none yet.
    EXPECT_TRUE(std::filesystem::exists(ctx->league.LeagueFolder / "HkInjuryHistory"));
}

TEST_F(RosterWindowReportsTest, RealVersusReplayIsRefusedWhereRealStatisticsAreHidden) {
    ctx->league.Rules.LeagueRules.HideRealStats = 1;
    auto w = open();
    platform::qt::ScopedScriptedDialogs dialogs;
    w->onRealVsReplayChosen();
    EXPECT_TRUE(shown.empty());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Real Stat Are Hidden For This League!");
    EXPECT_EQ(dialogs.shown[0].title, "Real Stat Are Hidden For This League!");
}

}  // namespace

namespace {

core::GameRecord playedGame(int visitor, int home, const std::string& box) {
    core::GameRecord g;
    g.VisitorTeam = static_cast<std::int16_t>(visitor);
    g.HomeTeam = static_cast<std::int16_t>(home);
    g.VisitorScore = 2;
    g.HomeScore = 3;
    g.Month = 2;
    g.Day = 9;
    g.BoxFile = box;
    g.Status = "P";
    return g;
}

TEST_F(RosterWindowReportsTest, GamesTabListsTheTeamsGamesAndOpensAPlayedOnesBoxScore) {
    ctx->league.PlayedGames = {playedGame(2, 3, "BOX1.BOX"), playedGame(2, 1, "BOX2.BOX  ")};
    core::GameRecord unplayed = playedGame(1, 3, "");
    unplayed.Status = "U";
    ctx->league.ScheduleGames = {unplayed};
    std::vector<std::string> opened;
    auto w = open();
    // The viewer leaves another club current, as its arena picture and arrows may.
    team::ui::RosterGameList given;
    w->ReportHooks.ShowBoxScore = [&](QWidget*, const std::string& box, team::ui::RosterGameList& list) {
        opened.push_back(box);
        given = list;
        ctx->load.CurrentTeam = 3;
        ctx->load.CurrentSide = 2;
        ctx->sides->SideTeam[1] = 3;
    };
    const int rosterTeam = ctx->load.CurrentTeam;
    ASSERT_NE(rosterTeam, 3);
    w->onTabChanged(team::kGamesTab);
    EXPECT_TRUE(w->GamesBox->isVisibleTo(w.get()));
    EXPECT_FALSE(w->RosterGrid->isVisibleTo(w.get()));
    ASSERT_EQ(w->BoxList->count(), 2);
    EXPECT_EQ(w->BoxListPlayedCount, 1);
    EXPECT_EQ(w->HeaderLabel->text().toStdString(), team::kGameListHeader);
    EXPECT_EQ(w->BoxList->item(0)->text().mid(24, 12).toStdString(), " W 3-2      ");

    platform::qt::ScopedScriptedDialogs dialogs;
    w->onBoxListDoubleClicked(1);  // a game still to play: nothing, silently
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(dialogs.beeps, 0);
    w->onBoxListDoubleClicked(0);
    EXPECT_EQ(opened, std::vector<std::string>{"BOX2.BOX"});
    EXPECT_EQ(w->BoxListSelectedRow, 0);
    // The viewer's arrows get the played rows alone, the one opened and the roster's club.
    EXPECT_EQ(given.games, std::vector<int>{2});
    EXPECT_EQ(given.selectedRow, 0);
    EXPECT_EQ(given.team, rosterTeam);
    EXPECT_EQ(ctx->load.CurrentTeam, rosterTeam);  // the hand-back to the roster's club
    EXPECT_EQ(ctx->load.CurrentSide, 1);
    EXPECT_EQ(ctx->sides->SideTeam[1], rosterTeam);
    // The first rebuild after a box score keeps the list; the next one rebuilds it.
    ctx->league.PlayedGames.push_back(playedGame(1, 3, "BOX3.BOX"));
    w->DisplayBoxList();
    EXPECT_EQ(w->BoxList->count(), 2);
    w->DisplayBoxList();
    EXPECT_EQ(w->BoxList->count(), 3);
    // No box score while a game is being played.
    ctx->sides->GameInProgress = true;
    w->onBoxListDoubleClicked(0);
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_EQ(opened.size(), 1u);
    ctx->sides->GameInProgress = false;
}

// Stepped with the viewer's arrows to another game of the list, the roster shows that row
// chosen when the viewer closes.
TEST_F(RosterWindowReportsTest, GameListFollowsTheGameTheViewerSteppedTo) {
    const int club = ctx->load.CurrentTeam;
    ctx->league.PlayedGames = {playedGame(club, 3, "BOX1.BOX"), playedGame(3, 2, "BOX2.BOX"),
                               playedGame(2, club, "BOX3.BOX"), playedGame(club, 2, "BOX4.BOX")};
    auto w = open();
    std::vector<int> steppedThrough;
    w->ReportHooks.ShowBoxScore = [&](QWidget*, const std::string&, team::ui::RosterGameList& list) {
        steppedThrough = list.games;
        list.selectedRow = 2;  // ">" twice
    };
    w->onTabChanged(team::kGamesTab);
    ASSERT_EQ(w->BoxListPlayedCount, 3);
    w->onBoxListDoubleClicked(0);
    EXPECT_EQ(steppedThrough, (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(w->BoxListSelectedRow, 2);
    EXPECT_EQ(w->BoxList->currentRow(), 2);
}

TEST_F(RosterWindowReportsTest, HistoryTabShowsTheTeamsSeasonsOfTheChosenEncyclopedia) {
    const std::filesystem::path folder = tmp.path() / "encyclopedia";
    std::filesystem::create_directories(folder);
    settings.SetupData.EncyclopediaNames[1] = "Classic";
    settings.SetupData.EncyclopediaSlot = 2;
    core::TeamRecord season = ctx->league.Teams[1];
    season.SeasonYear = 1999;
    season.ReplayWins = 41;
    season.ReplayLosses = 41;
    season.TeamStatsA[0].LeadIntegers[2] = 246;
    core::TeamRecord earlier = season;
    earlier.SeasonYear = 1990;
    core::appendTeamSeasons(folder / "Classic-Team", {season, earlier});
    auto w = open();
    w->EncyclopediaFolder = folder;
    int chosen = 0;
    w->ReportHooks.ChooseEncyclopedia = [&](int slot) { chosen = slot; };
    w->onTabChanged(team::kHistoryTab);
    EXPECT_TRUE(w->HistoryBox->isVisibleTo(w.get()));
    EXPECT_EQ(w->EncyclopediaList->currentIndex(), 1);
    const platform::Grid& g = w->Grid->grid();
    ASSERT_EQ(g.rows(), 3);
    EXPECT_EQ(g.text(1, 0), "1990");
    EXPECT_EQ(g.text(2, 8), "3.00");
    w->TeamStatsTypeList->setCurrentIndex(1);  // "Totals"
    EXPECT_EQ(w->Grid->grid().text(2, 8), "246");
    // Another encyclopedia: the choice is handed on and the grid shows that one's (none here).
    w->onEncyclopediaListClicked(0);
    EXPECT_EQ(chosen, 1);
}

}  // namespace

namespace {

// The Draft entry prints each pick the team made with the player the draft room stored for that
// pick, whatever player sits in the register under the team's own number.
TEST_F(RosterWindowReportsTest, DraftReportNamesThePlayerOfEachPick) {
    auto w = open();
    std::vector<int> listed;
    for (int s = 1; s <= 50 && listed.size() < 2; ++s)
        if (ctx->sides->SidePlayers[1][s].TeamNumber == ctx->load.CurrentTeam) listed.push_back(s);
    ASSERT_EQ(listed.size(), 2u);
    core::PlayerRecord& drafted = ctx->sides->SidePlayers[1][listed[0]];
    drafted.FirstName = pelvane::test::markup::kFirst1;
    drafted.LastName = pelvane::test::markup::kLast1;
    const int drafting = ctx->load.CurrentTeam;
    core::DraftFiles draft = core::LoadDraftFiles(ctx->league.LeagueFolder);
    draft.DraftLogHeader.RoundCount = 3;
    draft.DraftRegister.RegisterByte(3, 7) = static_cast<std::uint8_t>(drafting);
    draft.DraftRegister.RegisterTeamEntry(3, 7) = drafted.PlayerNumber;
    // The cell under the team's own number holds another of its players, drafted by nobody.
    draft.DraftRegister.RegisterTeamEntry(3, drafting) = ctx->sides->SidePlayers[1][listed[1]].PlayerNumber;
    core::SaveDraftFiles(ctx->league.LeagueFolder, draft);
    w->onDraftReportChosen();
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_EQ(shown[0].lines.size(), 2u);
    EXPECT_EQ(shown[0].lines[1], " 3-7   " + pelvane::test::markup::kFirst1 + " " +
                                     pelvane::test::markup::kLast1 + " - " + core::PositionText(drafted));
}

}  // namespace
