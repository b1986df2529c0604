/*
 * Drives the developer tools form through its real buttons against a small two-team league on
 * disk, with scripted answers in place of dialogs. The fixture wires the form's three hooks to
 * plain counters, so a test clicks a button and then reads three things: what the prompter
 * recorded, how often each hook ran, and which bytes are in the league folder. Two tests walk
 * through all 36 buttons with each question declined; the others follow single tools to their end.
 * The prompter must be set before a click, since the tool runs and speaks inside click().
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTabWidget>
#include <string>

#include "core/records/PlayerFile.h"
#include "platform/qt/Dialogs.h"
#include "reports/ReportFile.h"
#include "tests/support/QtTestApp.h"
#include "tests/tools/dev/DevFixture.h"
#include "tools/ui/DeveloperToolsWindow.h"

namespace {

using tools::ui::DeveloperToolsWindow;

// Member order matters here: members are destroyed in reverse, so the form goes before the
// prompter it points to, and the Qt application, declared first, outlives the widgets.
struct DeveloperToolsWindowTest : ::testing::Test {
    pelvane::test::QtTestAppMember app;
    pelvane::test::DevLeague fx{{"MON", "TOR"}};
    core::Session session;
    // These counters stand for the rest of the program. The hooks only add to them, so a test can
    // tell "ran once" from "ran twice" as well as from "did not run".
    int routed = 0;
    int reloaded = 0;
    int displayArea = 0;
    tools::ScriptedPrompter prompter;
    std::unique_ptr<DeveloperToolsWindow> form;

    DeveloperToolsWindowTest() {
        // Nicknames already set to the cities, so every tool without a question has nothing to do.
        for (core::TeamRecord& t : fx.teams) t.Nickname = t.City;
        // The changed teams go to disk as well as into the session below, so that a tool finds the
        // same nicknames whichever of the two it reads.
        core::SaveTeams(fx.league, fx.teams);
        session.league.LeagueFolder = fx.league;
        session.league.Teams = fx.teams;
        session.program.Paths.DataRoot = fx.root.path();
        session.program.Folders.ProgramFolder = fx.root.path() / "Program";
        tools::ui::ToolFormHooks hooks;
        hooks.RouteReport = [this] { ++routed; };
        hooks.ReloadLeague = [this] { ++reloaded; };
        hooks.ShowDisplayTestArea = [this] { ++displayArea; };
        // The hooks capture this, so they are valid only as long as the fixture, which owns the
        // form and therefore outlives it.
        form = std::make_unique<DeveloperToolsWindow>(session, hooks);
        form->setPrompter(&prompter);
    }
};

// Checks the frame of the form and samples a few buttons through their public members. The full
// table of captions is in the test that walks through toolButtons().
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
        // isAncestorOf accepts any depth of nesting, so a button may sit inside a layout container
        // or group on its tab page without breaking this check.
        EXPECT_TRUE(form->Tabs->widget(c.tab)->isAncestorOf(c.button)) << c.caption;
    }
}

// What a button's tool says first with every question declined and no statistics file present:
// its question ("?" first), its message ("!" first) or nothing. The league root is written "~".
std::string firstWordsOf(QPushButton* button, DeveloperToolsWindow& form, const std::string& root) {
    // The form keeps a pointer to this local prompter, so after the call it needs a new one from
    // setPrompter before the next click. Successive calls meet this by installing their own first.
    tools::ScriptedPrompter p;
    // Declining keeps a tool at its opening question, so the league stays as it was for the
    // buttons that follow. Forty answers leave room for a tool that asks more than once.
    p.answers.assign(40, false);
    form.setPrompter(&p);
    button->click();
    // A question wins over a message even when the message came first: a tool that shows one
    // message and then asks one question yields the question with "?" in front. A tool that says
    // nothing yields an empty string.
    std::string said = !p.questions.empty()  ? "?" + p.questions.front()
                       : !p.messages.empty() ? "!" + p.messages.front()
                                             : std::string();
    // Replaces each occurrence of the root, since a temporary folder has a different path in each
    // run. With root "/tmp/x", the text "File not found: /tmp/x/League/HK2024Height.csv" becomes
    // "File not found: ~/League/HK2024Height.csv". The root must not be empty: find would then
    // match at 0 for ever.
    for (std::size_t at; (at = said.find(root)) != std::string::npos;) said.replace(at, root.size(), "~");
    return said;
}

// Pins name, caption, tab and first words of each button. All clicks work on the same league in
// table order, so Add Data has already run when the team analysis Report is clicked.
TEST_F(DeveloperToolsWindowTest, EveryButtonHasItsCaptionTabAndTool) {
    const std::string ratings =
        "?Generate Default Ratings Using HKRatings?\n\nWARNING! Must have team SOG stats entered!\n\n"
        "WARNING! Must league ERA data entered!";
    // The rows stand in the order of toolButtons() and are matched by index, so a new button needs
    // its row at the same position.
    const struct {
        const char* name;
        int tab;
        const char* caption;
        std::string said;
    } cases[] = {
        {"RemoveCenterPositionIfGuyBelowFOCommand", 0,
         "Remove CENTER position from guys averaging below X Faceoff\\60 TOI", ""},
        {"LookForCentersOnlyWithFewFaceoffsCommand", 0,
         "POSITION REPORT:Look for guys listed as CENTER only but with few faceoffs OR guys with lots of "
         "faceoffs not listed as centers!",
         ""},
        {"ImportTransactionsCommand", 0, "Import Transactions",
         "!File not found: ~/hockey statistics/HK2024Transactions.csv"},
        {"TarrowPostionsCommand", 0, "Tarrow Import Positions and Depth",
         "?Import Tarrow's Positions and Depth?"},
        {"Command1", 0, "Import Missed Shots", "!File not found: ~/hockey statistics/HK2024MsS.csv"},
        {"ImprtTeamSOGStatsCommand", 0, "*** Import TEAM  OPP SOG Stats ***   UPDATE League ERA Data",
         "!UPDATE League ERA Data!"},
        {"GenerateDefaultRatingsUsingHKRatingsCommand", 0, "** Generate Default Ratings Using **HKRATINGS **",
         ratings},
        {"CorrectSkaterAndGoalieTOICommand", 0, "Correct SKATER and GOALIE TOI",
         "!File not found: ~/hockey statistics/HK2024Skaters.csv"},
        {"ImportTOIcommand", 0, "Import Special TOI - HK____PPSHTOITotals.csv",
         "!File not found: ~/hockey statistics/HK2024PPSHTOITotals.csv"},
        {"CreateCombinedPlayerFreeAgentsCommand", 0,
         "DO LAST AFTER RATINGS CREATED: Create Combined Player FREE AGENTS", "?Create FREE AGENTS?"},
        {"AddPartialPlayerPenaltiesForFreeAgentTotalsCommand", 0,
         "Add Partial Player Penalty Stats For Free Agents", "!0"},
        {"ImportPenaltyStatsCommand", 0, "Import PENALTY Stats HK____Penalties",
         "!File not found: ~/hockey statistics/HK2024Penalties.csv"},
        {"ImportFightStatsCommand", 0, "Import FIGHT Stats  Stats HK____Fights",
         "!File not found: ~/hockey statistics/HK2024Fights.csv"},
        {"ImportSpecialStatsCommand", 0,
         "Import Special Stats (Hits, BkS, MsS, etc)      'HK----HockeySkatersAdvanced.csv'",
         "!File not found: ~/hockey statistics/HK2024SkatersAdvanced.csv"},
        {"Command3", 0, "Import Sweater Numbers  Stats HK____SweaterNumbers",
         "!File not found: ~/hockey statistics/HK2024SweaterNumbers.csv"},
        {"HockeyReferenceCommand", 0,
         "Import Seasons 'HK____Skaters' and  'HK____Goalies' IMPORTANT NOTES! Edit European Characters",
         "?Clear PLAYERS and import new data ---   2024?"},
        {"ImportLinesCommand", 1, "Import  HK### Lines.csv RESET DEPTH and LINES!!",
         "?Import lines, reset depth and lines??"},
        {"IMportUniformNumberCorrectionsCommand", 1, "Import  HK### Uniform Numbers.csv",
         "!File not found: ~/hockey statistics/HK2024 Uniform Numbers.csv"},
        {"ImportPositionChangesCommand", 1, "Import  HK### Position Changes.csv",
         "!File not found: ~/hockey statistics/HK2024 Position Changes.csv"},
        {"ImportPPandSHAssistsCommand", 1, "Import  HK### PP and SH Assists.csv",
         "!File not found: ~/hockey statistics/HK2024 PP and SH Assists.csv"},
        {"ImportSchedulesCommand", 1, "Import Schedule",
         "!File not found: ~/Hockey Schedules/HK2024Schedule.csv"},
        {"ImportHeightWeightCommand", 1, "Import Team-Player-Height-Weight",
         "!File not found: ~/League/HK2024Height.csv"},
        {"ClearAnalysisCommand", 2, "Clear", "?Clear team analysis file?"},
        {"TeamAnalysisAddDataCommand", 2, "Add Data", "!CREATED!"},
        {"TeamAnalysisReportCommand", 2, "Report", ""},
        {"SetTeamNicknameToCityCommand", 2, "Set Team Nickname to CITY", ""},
        {"ClearRealRecordsCommand", 2, "Clear REAL Records", "?Clear REAL Records?"},
        {"DisplayTestAreaCommand", 2, "Ice Display Test Area", ""},
        {"Base82GamesCommand", 2, "Base 82 Games", "?Base 82 Tool?"},
        {"ResetSpecialTeamsDepthAndLinesCommand", 2, "Reset Special Teams Depth And Lines", "!DONE!"},
        {"PKRatingsIfNeededCommand", 2, "PK Ratings If Needed", "?Set PK Ratings?"},
        {"PossibleBadLineupPlayersCommand", 2, "Check-Up: Looks at positions, lines, etc. Generates report.",
         ""},
        {"BaseNewSeasonRatingsPartiallyOnLastSeasonCommand", 2,
         "Adjust Current Season Ratings By A Percentage of Last Season OR other season. ",
         "?Adjust New Season File?"},
        {"CreateProjectionStarterCommand", 3, "Create Projection Starter - Halvik", "?Create Projection?"},
        {"GoalieProjectionsCommand", 3, "Goalie Projections - Txt File",
         "!Season folder not found: ~/vossfield-data/Hockey/Seasons/HK2023-Combined"},
        {"ImportProjectionScheduleCommand", 3, "Import Projection Schedule",
         "!File not found: ~/League/HK2011Schedule.csv"},
    };
    const std::vector<QPushButton*>& buttons = form->toolButtons();
    // An assertion that ends the test, because the loop below indexes cases with the position of a
    // button and would read past the array if the form had more buttons than rows.
    ASSERT_EQ(buttons.size(), std::size(cases));
    const std::string root = fx.root.path().string();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const auto& c = cases[i];
        // Adds the button's name to each failure in this round; without it, the shared
        // expectations would not tell which of the 36 rows failed.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(buttons[i]->objectName().toStdString(), c.name);
        EXPECT_EQ(buttons[i]->text().toStdString(), c.caption);
        EXPECT_TRUE(form->Tabs->widget(c.tab)->isAncestorOf(buttons[i]));
        // This call also clicks the button, so it is the step that feeds the counters checked
        // after the loop.
        EXPECT_EQ(firstWordsOf(buttons[i], *form, root), c.said);
    }
    // The reports of the position report, the team analysis and the check-up, and nothing else.
    EXPECT_EQ(routed, 3);
    EXPECT_EQ(reloaded, 0);
}

// Clicks each button once with one shared prompter and then looks at what is left behind: hook
// counts, the wait depth and the team file.
TEST_F(DeveloperToolsWindowTest, EveryButtonAnswersAndNoneChangesALeagueWithoutItsFiles) {
    prompter.answers.assign(40, false);  // decline every question
    // Taken before the first click and compared byte for byte afterwards. The nickname tool asks
    // nothing and so does run, but the fixture has already given each team its city as nickname,
    // so the file must still come out equal.
    const auto teamBytes = fx.bytesOf("HKTEAMS");
    for (QPushButton* b : form->toolButtons()) b->click();
    EXPECT_EQ(displayArea, 1);
    EXPECT_EQ(reloaded, 0);
    // A tool that raised the wait depth and then stopped at a missing file or a declined question
    // must have lowered it again.
    EXPECT_EQ(prompter.waitDepth, 0);
    EXPECT_EQ(fx.bytesOf("HKTEAMS"), teamBytes);
    // Counts the messages that would mark a button without a tool behind it. They go to the
    // message list and not to the questions, so declining does not hide them.
    int notAvailable = 0;
    for (const std::string& m : prompter.messages)
        if (m.find(" is not available in this version.") != std::string::npos) ++notAvailable;
    EXPECT_EQ(notAvailable, 0);  // every one of the 36 buttons has its tool
}

// No answers are scripted here, yet the import gets past its "Clear PLAYERS" question: with an
// empty queue the prompter agrees.
TEST_F(DeveloperToolsWindowTest, ASeasonImportRunsFromItsButtonAndReloadsTheLeague) {
    // One skater row and no goalies file: the import must finish with the skaters alone.
    fx.writeStats("HK2024Skaters.csv", "MON,Carl Dorn,C,74,200,25,82,10,20,x,-4,30,x,3,1,2,150,x,100,x\n");
    form->HockeyReferenceCommand->click();
    EXPECT_EQ(reloaded, 1);
    // The size is 2 although one player was imported and the message below counts 1, so the size
    // of this table is not the number of players.
    EXPECT_EQ(core::readLeaguePlayers(fx.league).size(), 2u);
    EXPECT_EQ(prompter.messages.back(), " 1 Hockey Guys! BE SURE TO RUN THE POSITION REPORT!!");
}

// A prompter that clicks the button again while its tool is still asking.
struct ClickingPrompter : tools::ScriptedPrompter {
    // While this is null the prompter behaves like its base class.
    QPushButton* button = nullptr;
    bool question(const std::string& text, bool critical) override {
        // The click comes before the base class records the question, so it arrives while the
        // first run is still waiting for its answer. If the form started the tool again,
        // question() would be entered again and the calls would nest without end.
        if (button) button->click();
        return ScriptedPrompter::question(text, critical);
    }
};

// The first half proves the guard against a nested start. The second half runs another tool
// afterwards, which also shows that the guard is lifted once the first tool has returned.
TEST_F(DeveloperToolsWindowTest, AToolCannotBeStartedTwiceAtOnceAndReportsGoToTheRouter) {
    ClickingPrompter clicking;
    clicking.button = form->HockeyReferenceCommand;
    // One answer is enough, as one question is expected; declining it ends the import before it
    // touches the players.
    clicking.answers = {false};
    form->setPrompter(&clicking);
    form->HockeyReferenceCommand->click();
    EXPECT_EQ(clicking.questions.size(), 1u);  // the second click was ignored

    core::LeaguePlayers players;
    pelvane::test::AddPlayer(players, 1, "Carl", "Dorn");
    // The fight import needs a league with players. The only one is Carl Dorn, so the row for
    // "Nobody" finds no place.
    core::saveLeaguePlayers(fx.league, players);
    fx.writeStats("HK2024Fights.csv", "Tm,Player,F\nMON,Nobody,1\n");
    // Back to the fixture's prompter, whose messages are checked below; the clicking one would
    // record them in its own list.
    form->setPrompter(&prompter);
    form->ImportFightStatsCommand->click();
    EXPECT_EQ(routed, 1);
    // The league is reloaded even though no row could be placed.
    EXPECT_EQ(reloaded, 1);
    EXPECT_EQ(prompter.messages.back(), "Rows not placed:1   Players not found:0");
}

// Add Data must leave its file under the program folder, not in the league, and only Report may
// call the router: after both clicks the counter is 1.
TEST_F(DeveloperToolsWindowTest, TheTeamAnalysisKeepsItsTotalsInTheProgramFolderAndRoutesItsReport) {
    session.league.Teams[1].ReplayWins = 41;
    form->TeamAnalysisAddDataCommand->click();
    EXPECT_EQ(prompter.messages.back(), "CREATED!");
    EXPECT_TRUE(std::filesystem::exists(fx.root.path() / "Program" / "HK2024 Team Analysis.txt"));
    form->TeamAnalysisReportCommand->click();
    EXPECT_EQ(routed, 1);
    EXPECT_EQ(reloaded, 0);
}

TEST_F(DeveloperToolsWindowTest, ThePositionReportSaysWhatEachSectionHolds) {
    // Looked up by object name, so renaming the object breaks this test as well as the table
    // above.
    QPushButton* button = form->findChild<QPushButton*>("LookForCentersOnlyWithFewFaceoffsCommand");
    ASSERT_NE(button, nullptr);
    button->click();
    // Ends the test if no report was routed, since the file read next would then be missing or
    // left from something else.
    ASSERT_EQ(routed, 1);
    const platform::Bytes report = fx.bytesOf(reports::kReportFileName);
    // Built from the raw bytes, so the CR LF line ends of the report stay visible to the search.
    const std::string text(report.begin(), report.end());
    EXPECT_NE(text.find("Listed ONLY as CENTER but with low faceoff totals.\r\n"
                        "Need a LW/RW designation, faceoffs to low for C only!\r\n"),
              std::string::npos)
        << text;
}

// Tests the prompter that shows real dialogs: its second argument picks the icon, and Yes or No
// comes back as true or false.
TEST_F(DeveloperToolsWindowTest, PlainQuestionsHaveNoIconAndWarningsTheStopIcon) {
    // Must be in place before the first question, so that dialogs are recorded and answered from
    // the queue in order: No for the first, Yes for the second.
    platform::qt::ScopedScriptedDialogs dialogs;
    dialogs.answers = {platform::qt::Answer::No, platform::qt::Answer::Yes};
    tools::ui::DialogPrompter asks(form.get());
    EXPECT_FALSE(asks.question("Set PK Ratings?", false));
    EXPECT_TRUE(asks.question("Base 82 Tool?", true));
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].text, "Set PK Ratings?");
    EXPECT_EQ(dialogs.shown[0].icon, platform::qt::Icon::None);
    EXPECT_EQ(dialogs.shown[1].icon, platform::qt::Icon::Critical);
}

TEST_F(DeveloperToolsWindowTest, ExitHidesTheForm) {
    // The form has to be visible first; a widget that was never shown is not visible either, and
    // the check would pass without Exit doing anything.
    form->show();
    form->ExitCommand->click();
    EXPECT_FALSE(form->isVisible());
}

}  // namespace
