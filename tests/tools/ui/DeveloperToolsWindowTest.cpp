#include <gtest/gtest.h>

#include <QPushButton>
#include <QTabWidget>
#include <string>

#include "core/records/PlayerFile.h"
#include "tests/support/QtTestApp.h"
#include "tests/tools/dev/DevFixture.h"
#include "tools/ui/DeveloperToolsWindow.h"

namespace {

using tools::ui::DeveloperToolsWindow;

struct DeveloperToolsWindowTest : ::testing::Test {
    pelvane::test::QtTestAppMember app;
    pelvane::test::DevLeague fx{{"MON", "TOR"}};
    core::Session session;
    int routed = 0;
    int reloaded = 0;
    int displayArea = 0;
    tools::ScriptedPrompter prompter;
    std::unique_ptr<DeveloperToolsWindow> form;

    DeveloperToolsWindowTest() {
        // Nicknames already set to the cities, so every tool without a question has nothing to do.
        for (core::TeamRecord& t : fx.teams) t.Nickname = t.City;
        core::SaveTeams(fx.league, fx.teams);
        session.league.LeagueFolder = fx.league;
        session.league.Teams = fx.teams;
        session.program.Paths.DataRoot = fx.root.path();
        session.program.Folders.ProgramFolder = fx.root.path() / "Program";
        tools::ui::ToolFormHooks hooks;
        hooks.RouteReport = [this] { ++routed; };
        hooks.ReloadLeague = [this] { ++reloaded; };
        hooks.ShowDisplayTestArea = [this] { ++displayArea; };
        form = std::make_unique<DeveloperToolsWindow>(session, hooks);
        form->setPrompter(&prompter);
    }
};

TEST_F(DeveloperToolsWindowTest, FourTabsOfButtonsWithTheirCaptions) {
    EXPECT_EQ(form->windowTitle(), "Zorin's Tool Form");
    ASSERT_EQ(form->Tabs->count(), 4);
    const char* tabs[] = {"New Season Build", "Misc CSV Tools", "MISC", "Projection"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(form->Tabs->tabText(i), tabs[i]);
    EXPECT_EQ(form->toolButtons().size(), 36u);
    const struct {
        QPushButton* button;
        const char* caption;
        int tab;
    } cases[] = {
        {form->HockeyReferenceCommand,
         "Import Seasons 'HK____Skaters' and  'HK____Goalies' IMPORTANT NOTES! Edit European Characters", 0},
        {form->ImportFightStatsCommand, "Import FIGHT Stats  Stats HK____Fights", 0},
        {form->RemoveCenterPositionIfGuyBelowFOCommand,
         "Remove CENTER position from guys averaging below X Faceoff\\60 TOI", 0},
        {form->ImportHeightWeightCommand, "Import Team-Player-Height-Weight", 1},
        {form->BaseNewSeasonRatingsPartiallyOnLastSeasonCommand,
         "Adjust Current Season Ratings By A Percentage of Last Season OR other season. ", 2},
        {form->CreateProjectionStarterCommand, "Create Projection Starter - Halvik", 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.button->text().toStdString(), c.caption);
        EXPECT_TRUE(form->Tabs->widget(c.tab)->isAncestorOf(c.button)) << c.caption;
    }
}

TEST_F(DeveloperToolsWindowTest, EveryButtonAnswersAndNoneChangesALeagueWithoutItsFiles) {
    prompter.answers.assign(40, false);  // decline every question
    const auto teamBytes = fx.bytesOf("HKTEAMS");
    for (QPushButton* b : form->toolButtons()) b->click();
    EXPECT_EQ(displayArea, 1);
    EXPECT_EQ(reloaded, 0);
    EXPECT_EQ(prompter.waitDepth, 0);
    EXPECT_EQ(fx.bytesOf("HKTEAMS"), teamBytes);
    int notAvailable = 0;
    for (const std::string& m : prompter.messages)
        if (m.find(" is not available in this version.") != std::string::npos) ++notAvailable;
    EXPECT_EQ(notAvailable, 0);  // every one of the 36 buttons has its tool
}

TEST_F(DeveloperToolsWindowTest, ASeasonImportRunsFromItsButtonAndReloadsTheLeague) {
    fx.writeStats("HK2024Skaters.csv", "MON,Carl Dorn,C,74,200,25,82,10,20,x,-4,30,x,3,1,2,150,x,100,x\n");
    form->HockeyReferenceCommand->click();
    EXPECT_EQ(reloaded, 1);
    EXPECT_EQ(core::readLeaguePlayers(fx.league).size(), 2u);
    EXPECT_EQ(prompter.messages.back(), " 1 Hockey Guys! BE SURE TO RUN THE POSITION REPORT!!");
}

// A prompter that clicks the button again while its tool is still asking.
struct ClickingPrompter : tools::ScriptedPrompter {
    QPushButton* button = nullptr;
    bool question(const std::string& text, bool critical) override {
        if (button) button->click();
        return ScriptedPrompter::question(text, critical);
    }
};

TEST_F(DeveloperToolsWindowTest, AToolCannotBeStartedTwiceAtOnceAndReportsGoToTheRouter) {
    ClickingPrompter clicking;
    clicking.button = form->HockeyReferenceCommand;
    clicking.answers = {false};
    form->setPrompter(&clicking);
    form->HockeyReferenceCommand->click();
    EXPECT_EQ(clicking.questions.size(), 1u);  // the second click was ignored

    core::LeaguePlayers players;
    pelvane::test::AddPlayer(players, 1, "Carl", "Dorn");
    core::saveLeaguePlayers(fx.league, players);
    fx.writeStats("HK2024Fights.csv", "Tm,Player,F\nMON,Nobody,1\n");
    form->setPrompter(&prompter);
    form->ImportFightStatsCommand->click();
    EXPECT_EQ(routed, 1);
    EXPECT_EQ(reloaded, 1);
    EXPECT_EQ(prompter.messages.back(), "Rows not placed:1   Players not found:0");
}

TEST_F(DeveloperToolsWindowTest, TheTeamAnalysisKeepsItsTotalsInTheProgramFolderAndRoutesItsReport) {
    session.league.Teams[1].ReplayWins = 41;
    form->TeamAnalysisAddDataCommand->click();
    EXPECT_EQ(prompter.messages.back(), "CREATED!");
    EXPECT_TRUE(std::filesystem::exists(fx.root.path() / "Program" / "HK2024 Team Analysis.txt"));
    form->TeamAnalysisReportCommand->click();
    EXPECT_EQ(routed, 1);
    EXPECT_EQ(reloaded, 0);
}

TEST_F(DeveloperToolsWindowTest, ExitHidesTheForm) {
    form->show();
    form->ExitCommand->click();
    EXPECT_FALSE(form->isVisible());
}

}  // namespace
