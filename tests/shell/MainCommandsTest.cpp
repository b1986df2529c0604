// The main window's command table: the command bar's layout, the menus, and what the commands
// do around the windows they open (run here with recording hooks in place of the window).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "core/league/DataFolders.h"
#include "core/league/LeagueSwitch.h"
#include "platform/RecordFile.h"
#include "shell/MainCommands.h"
#include "shell/UnavailableText.h"
#include "tests/shell/ProgramFixture.h"

namespace fs = std::filesystem;

// The horizontal budget is one u at the left edge plus fifteen half-u gaps, 8.5u in all, and one
// share s is (W - 8.5u) / 17. The visible factors add up to 16, and 0.9 of a share from the hidden
// button is spread over the sixteen visible ones, which gives 16.9s of buttons. At 1280 by 760, u
// is 5.32, s is about 72.63 and "Exit" ends near 1272.74, about a tenth of a share short of the
// window's right edge.
TEST(CommandBarLayout, SixteenButtonsWithHalfUnitGapsEndWhereTheFactorsSay) {
    for (const auto& [W, H] :
         {std::pair{1280.0, 760.0}, std::pair{19200.0, 11000.0}, std::pair{800.0, 560.0}}) {
        const double u = 0.007 * H;
        const auto bar = shell::LayoutCommandBar(W, H, 20);
        EXPECT_DOUBLE_EQ(bar[0].left, u);
        EXPECT_DOUBLE_EQ(bar[0].top, 0.5 * u);
        // Holds the last visible button, not simply i - 1, so the gap across the hidden button is
        // measured from "Reset Tools" (12) to "Setup" (14) and must still be half a u.
        int previous = 0;
        for (int i = 1; i < shell::kCommandBarSize; ++i) {
            if (i == shell::kLegacyCommand) continue;
            // The positions build up through a running sum, so these comparisons allow a small
            // tolerance where the first button's position is compared almost exactly.
            EXPECT_NEAR(bar[i].left - bar[previous].right(), 0.5 * u, 1e-9) << i;
            EXPECT_DOUBLE_EQ(bar[i].top, bar[0].top);
            previous = i;
        }
        EXPECT_NEAR(bar[16].right(), 8.5 * u + 16.9 * (W - 8.5 * u) / 17, 1e-9);
        // Before the hidden button's share is added, "Coach/GM" is 1.25/0.75 times "Exit".
        const double share = 0.0625 * 0.9 * (W - 8.5 * u) / 17;
        // Each visible button is its factor times s plus the same extra share, 0.9 / 16 of s. The
        // extra has to come off first: (1.25s + share) / (0.75s + share) would not give the plain
        // ratio of the factors.
        EXPECT_NEAR((bar[3].width - share) / (bar[16].width - share), 1.25 / 0.75, 1e-12);
    }
}

// The caption order is also the index order used by the layout: "Coach/GM" is 3, the hidden
// "Legacy" 13 and "Exit" 16. Inserting or moving a caption therefore shifts what the other layout
// checks look at.
TEST(CommandBarLayout, CaptionsAndFactors) {
    const std::vector<std::string> captions(shell::kCommandBarCaptions.begin(),
                                            shell::kCommandBarCaptions.end());
    EXPECT_EQ(captions,
              (std::vector<std::string>{"Play", "Exhibition", "Rosters", "Coach/GM", "Draft", "Standings",
                                        "Compare", "Team Stats", "Leaders", "Database", "Encyclopedia",
                                        "Rules", "Reset Tools", "Legacy", "Setup", "Season", "Exit"}));
    double visible = 0;
    for (int i = 0; i < shell::kCommandBarSize; ++i)
        if (i != shell::kLegacyCommand) visible += shell::CommandWidthFactor(shell::kCommandBarCaptions[i]);
    // The layout test's right edge rests on this total. A changed factor has to be balanced by
    // another one, or the row ends somewhere else.
    EXPECT_NEAR(visible, 16.0, 1e-12);
    // The first two captions are not on the bar but still have their own factors; a caption the
    // function does not know gets 1.0.
    EXPECT_EQ(shell::CommandWidthFactor("League Tools"), 1.2);
    EXPECT_EQ(shell::CommandWidthFactor("Coach/GM Tools"), 1.25);
    EXPECT_EQ(shell::CommandWidthFactor("Anything"), 1.0);
}

// With W = 1000 and H = 700, u is 4.9 and each panel is 500 - 7.35 = 492.65 wide. The news runs
// from 4.9 to 497.55 and the leader panel from 502.45 to 995.1, so the margins and the space
// between the panels are all one u. The last argument, 650, is the panels' bottom edge, not their
// height.
TEST(CommandBarLayout, PanelsShareTheWidthBelowTheBar) {
    const double W = 1000, H = 700, u = 0.007 * H;
    const auto bar = shell::LayoutCommandBar(W, H, 20);
    const auto panels = shell::LayoutPanels(W, H, bar[0], 650);
    EXPECT_DOUBLE_EQ(panels.news.width, 0.5 * W - 1.5 * u);
    EXPECT_DOUBLE_EQ(panels.news.left, u);
    EXPECT_DOUBLE_EQ(panels.news.top, bar[0].bottom() + 0.5 * u);
    EXPECT_DOUBLE_EQ(panels.leader.width, panels.news.width);
    EXPECT_DOUBLE_EQ(panels.leader.top, panels.news.top);
    EXPECT_DOUBLE_EQ(panels.leader.right(), W - u);
    EXPECT_DOUBLE_EQ(panels.news.bottom(), 650);
}

// The layout codes do not follow the menu order, so a report's place in the menu can't stand in
// for its code: "Scoring" is third but has code 11. The lookup goes by the caption text, which
// means that rewording a caption also breaks its code.
TEST(PlayerReportMenu, CaptionsAndLayoutCodes) {
    const std::vector<std::pair<std::string, int>> expected = {{"Skater Stats - Basic", 1},
                                                               {"Skater Stats - Expanded", 2},
                                                               {"Scoring", 11},
                                                               {"Goalie Stats", 6},
                                                               {"Special Teams", 4},
                                                               {"Penalties", 5},
                                                               {"Skater Ratings", 3},
                                                               {"Goalie Ratings", 14},
                                                               {"Real vs Replay - Skaters", 16},
                                                               {"Real vs Replay - Goalies", 17},
                                                               {"Advanced Metrics", 18}};
    for (int i = 0; i < shell::kPlayerReportCount; ++i) {
        EXPECT_EQ(shell::kPlayerReportCaptions[i], expected[i].first);
        EXPECT_EQ(shell::PlayerReportLayoutCode(expected[i].first), expected[i].second);
    }
    // A caption that is no player report yields an empty optional instead of some default layout.
    EXPECT_EQ(shell::PlayerReportLayoutCode("Database"), std::nullopt);
}

// Control names act as keys here, so they must be unique among the entries. The expected captions
// are a sample, not the whole menu; a control that has gone missing makes at() throw, which fails
// the test.
TEST(MainMenu, EveryItemOnceWithItsCaptionAndHiddenOnesHidden) {
    std::set<std::string> controls;
    std::map<std::string, shell::MenuEntry> byControl;
    std::set<std::string> tops;
    for (const auto& m : shell::MainMenus()) tops.insert(m.caption);
    for (const auto& e : shell::MainMenuEntries()) {
        // The top menu is the part of the path before the first " > ", as "Play" in "Play >
        // Playoffs". A path without the separator is compared whole, because substr takes npos as
        // "to the end".
        EXPECT_TRUE(tops.count(e.path.substr(0, e.path.find(" > ")))) << e.path;
        // The player report items share this one control name and are told apart by their index,
        // so they would fail the uniqueness check below.
        if (e.control == "ReportsPlayerSubMenu") continue;
        EXPECT_TRUE(controls.insert(e.control).second) << e.control;
        byControl[e.control] = e;
    }
    const std::vector<std::pair<std::string, std::string>> captions = {
        {"EXHIBITIONGAME", "Exhibition Game"},
        {"TOURNAMENTGAMEMENU", "Playoff Bracket"},
        {"TeamS", "Rosters"},
        {"ERAMENU", "Historical Era Data"},
        {"DATABASEMENU", "Database"},
        {"TopMerformancesPlayerMenu", "Top Performances"},
        {"PLAYERGAMELOGSMENU", "Box Search - Players"},
        {"STANDINGSMENU", "Standings - Division"},
        {"AllTimeRecordsMenu", "All-Time"},
        {"FINDIPADDRESS", "Find My &IP Address"},
        {"OpenWindowsFirewallPort1450", "Network Game Port 1452"},
        {"CREATEWEBSITE", "Create &Website"},
        {"SETUP", "Active Season"},
        {"ImportColorsNicknamesLogosRinksMenu", "Import Colors, Nicknames, Logos, Rinks"},
        {"COPYCURRENTDATABASE", "Backup Current Database"},
        {"InstallSeason", "Season"},
        {"RestorePlayerPhotoAssignmentsMenu", "Restore Player Photo Assignments"},
        {"FreeNewsLetterMENU", "FREE Newsletter!"},
        {"AboutMenu", "About"}};
    for (const auto& [control, caption] : captions)
        EXPECT_EQ(byControl.at(control).caption, caption) << control;
    for (const char* hidden :
         {"REALTEAMSTATS", "GENERATEDEFAULT", "MvpAwardMenu", "TEAMRECORDSMENU", "ForwardPort1452Router"})
        EXPECT_FALSE(byControl.at(hidden).visible) << hidden;
    EXPECT_TRUE(byControl.at("LEAGUEADDRESSBOOK").visible);
    // This item is both hidden and disabled; the two flags are separate and are checked
    // separately.
    EXPECT_FALSE(byControl.at("REALTEAMSTATS").enabled);
    EXPECT_EQ(byControl.at("SwitchToPlayoffsMenu").path, "Play > Playoffs");
    EXPECT_EQ(byControl.at("InjuryHistoryMenu").path, "Reports > Injuries");
    // A single ampersand marks the shortcut letter and is dropped, while a doubled one stands for
    // a real ampersand and becomes one.
    EXPECT_EQ(shell::PlainCaption("Create &Website"), "Create Website");
    EXPECT_EQ(shell::PlainCaption("Salt && Pepper"), "Salt & Pepper");
}

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace main_commands_test {

namespace {

// The window's side of the commands, recorded.
struct Recorder {
    std::vector<std::string> events;
    std::vector<std::string> unavailable;
    std::vector<std::pair<std::string, std::string>> asked, messages;
    std::vector<bool> answers;          // for AskCritical; Yes when empty
    std::vector<std::string> captions;  // the season-mode label's progress captions

    // The lambdas capture this, so the recorder must stay where it is and outlive the commands
    // that hold the hooks.
    shell::MainWindowHooks hooks() {
        shell::MainWindowHooks h;
        h.SetNews = [this] { events.push_back("SetNews"); };
        h.PaintNews = [this] { events.push_back("PaintNews"); };
        h.SetOpeningSeasonList = [this] { events.push_back("SetOpeningSeasonList"); };
        h.FormActivate = [this] { events.push_back("FormActivate"); };
        h.HideSplash = [this] { events.push_back("HideSplash"); };
        h.ExitProgram = [this] { events.push_back("ExitProgram"); };
        h.WaitCursor = [this](bool on) { events.push_back(on ? "Wait" : "Default"); };
        h.Beep = [this] { events.push_back("Beep"); };
        h.Message = [this](const std::string& t, const std::string& title) {
            messages.emplace_back(t, title);
        };
        // Answers are used up from the front, one for each question, and once they run out every
        // question gets Yes. With answers = {false}, the first question is refused and a second
        // one is accepted.
        h.AskCritical = [this](const std::string& t, const std::string& title) {
            asked.emplace_back(t, title);
            if (answers.empty()) return true;
            const bool a = answers.front();
            answers.erase(answers.begin());
            return a;
        };
        h.Unavailable = [this](const std::string& name) { unavailable.push_back(name); };
        h.SeasonModeCaption = [this](const std::string& caption) { captions.push_back(caption); };
        return h;
    }
};

// The member order matters: the program is started on the home, and the commands take references
// and hooks from the members above them. Destruction runs in reverse, so the commands go first.
// Each test gets a fresh fixture, so changes to the league or the files do not carry over.
class MainCommandsRun : public ::testing::Test {
protected:
    pelvane::test::ProgramHome home;
    pelvane::test::StartedProgram program{home};
    Recorder rec;
    shell::MainCommands commands{program.session, program.state, rec.hooks()};
};

}  // namespace

// A command with no window behind it still counts as handled: Run returns true and the caption is
// passed to the Unavailable hook. The bar's captions go the same way as the menu ids.
TEST_F(MainCommandsRun, AWindowNotThereYetSaysSoByTheCommandsCaption) {
    EXPECT_TRUE(commands.Run(shell::MainCommandId::DraftOrder));
    EXPECT_TRUE(commands.Run(shell::MainCommandId::HockeyManual));
    commands.RunCaption("Coach/GM");
    EXPECT_EQ(rec.unavailable, (std::vector<std::string>{"Draft Order", "Hockey Manual", "Coach/GM"}));
    // Nothing was opened, so there is nothing to come back from.
    EXPECT_EQ(std::count(rec.events.begin(), rec.events.end(), "FormActivate"), 0);
    EXPECT_EQ(shell::UnavailableText("Draft Order"), "Draft Order is not available in this version.");
}

// The opener given to SetWindow runs first and the activation comes after it, once. The exact
// event list also shows that Run, unlike RunCaption, does not hide the splash.
TEST_F(MainCommandsRun, AnOpenedWindowIsFollowedByTheActivation) {
    int opened = 0;
    commands.SetWindow(shell::MainWindowId::DraftOrder, [&] {
        ++opened;
        rec.events.push_back("HKDRAFTORDER");
    });
    commands.Run(shell::MainCommandId::DraftOrder);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"HKDRAFTORDER", "FormActivate"}));
    EXPECT_TRUE(rec.unavailable.empty());
}

// With no routine attached, a hidden item makes Run return false and is not reported as
// unavailable. A bar caption goes through RunCaption, which hides the splash even when the caption
// then leads to nothing, as with "Legacy".
TEST_F(MainCommandsRun, HiddenItemsAndUnknownCaptionsDoNothing) {
    EXPECT_FALSE(commands.Run(shell::MainCommandId::MvpAward));
    EXPECT_FALSE(commands.Run(shell::MainCommandId::RealTeamStats));
    commands.RunCaption("Legacy");
    EXPECT_EQ(rec.events, (std::vector<std::string>{"HideSplash"}));
    EXPECT_TRUE(rec.unavailable.empty());
}

TEST_F(MainCommandsRun, PlayerReportItemStoresItsLayoutBeforeTheDatabaseOpens) {
    // Report numbers start at 1, so 3 is the third caption, at index 2 of the table, and 11 is the
    // last one, "Advanced Metrics" with code 18.
    commands.RunPlayerReport(3);  // "Scoring"
    // The chosen layout must be in the saved setup as well as in the settings in memory, and this
    // holds even though there is no database window to open.
    EXPECT_EQ(home.setupByte(103), 11);
    EXPECT_EQ(program.session.program.Settings.SetupData.PlayerDbReport, 11);
    // The missing window's message names the report chosen.
    EXPECT_EQ(rec.unavailable, (std::vector<std::string>{"Scoring"}));
    EXPECT_TRUE(program.state.NewsRefresh);
    EXPECT_EQ(program.state.LeaguePlayerCount(), static_cast<std::size_t>(home.league.playerCount));
    commands.RunPlayerReport(11);
    EXPECT_EQ(home.setupByte(103), 18);
}

TEST_F(MainCommandsRun, SetupButtonWaitsForTheGameButPreferencesItemDoesNot) {
    // The same missing window is reached in two ways. The bar's button returns early while a game
    // is in progress and leaves the flag set; the menu item goes ahead, reports the window as
    // missing and clears the flag.
    program.state.SetGameInProgress(true);
    commands.RunCaption("Setup");
    EXPECT_TRUE(rec.unavailable.empty());
    EXPECT_TRUE(program.state.GameInProgress());
    commands.Run(shell::MainCommandId::GamePreferences);
    EXPECT_EQ(rec.unavailable, (std::vector<std::string>{"Game Preferences"}));
    EXPECT_FALSE(program.state.GameInProgress());
}

TEST_F(MainCommandsRun, StandingsButtonFollowsTheRulesLayoutMenuItemsTheirOwnKind) {
    std::vector<std::string> ran;
    commands.Set(shell::MainRoutine::StandingsConference, [&] { ran.push_back("conference"); });
    commands.Set(shell::MainRoutine::StandingsDivision, [&] { ran.push_back("division"); });
    // A date text left over from an earlier report must be gone after the button has run, or it
    // could end up in the next standings heading.
    program.state.StandingsDateText = " on 10/15";
    program.session.league.Rules.LeagueRules.StandingsLayout = 1;
    commands.RunCaption("Standings");
    EXPECT_TRUE(program.state.StandingsDateText.empty());
    // The layout stays 0, which means division, for the rest of the test. The conference menu item
    // below still runs the conference routine, so the menu items do not consult this rule.
    program.session.league.Rules.LeagueRules.StandingsLayout = 0;
    commands.RunCaption("Standings");
    commands.Run(shell::MainCommandId::StandingsConference);
    commands.Run(shell::MainCommandId::StandingsDivision);
    EXPECT_EQ(ran, (std::vector<std::string>{"conference", "division", "conference", "division"}));
}

// The question depends on the results stored in the active teams' records. With none, the command
// goes straight to the editor, which shows up here as the Unavailable entry.
TEST_F(MainCommandsRun, ScheduleAsksOnlyWhenGamesWerePlayed) {
    commands.Run(shell::MainCommandId::Schedule);
    EXPECT_TRUE(rec.asked.empty());
    EXPECT_EQ(rec.unavailable, (std::vector<std::string>{"Schedule"}));

    // One replay overtime loss on a single team is enough to count as games played.
    program.session.league.Teams[2].ReplayOvertimeLosses = 1;
    rec.answers = {false};
    commands.Run(shell::MainCommandId::Schedule);
    ASSERT_EQ(rec.asked.size(), 1u);
    EXPECT_EQ(rec.asked[0].first, "Warning: Games have already been played! Continue?");
    EXPECT_EQ(rec.asked[0].second, rec.asked[0].first);
    EXPECT_EQ(rec.unavailable.size(), 1u);  // No: the editor is not opened

    program.session.league.Teams[2].Active = 0;  // an inactive team's results do not count
    commands.Run(shell::MainCommandId::Schedule);
    // The count stays at one because the only team with a result is now inactive, so no second
    // question was asked.
    EXPECT_EQ(rec.asked.size(), 1u);
}

TEST_F(MainCommandsRun, EraDataWarnsAndNoLeavesEverythingAlone) {
    rec.answers = {false};
    commands.Run(shell::MainCommandId::HistoricalEraData);
    // The beep is the only event: after No there is no cursor change and no activation.
    EXPECT_EQ(rec.events, (std::vector<std::string>{"Beep"}));
    ASSERT_EQ(rec.asked.size(), 1u);
    EXPECT_EQ(rec.asked[0],
              (std::pair<std::string, std::string>{
                  "Warning: Changing era data affects all aspects of the game! Continue?", "Warning!"}));
    EXPECT_TRUE(rec.unavailable.empty());
}

// The first run passes the check and reaches the missing window. With each team inactive, the
// command stops at the message instead.
TEST_F(MainCommandsRun, ImportColoursNeedsActiveTeams) {
    commands.Run(shell::MainCommandId::ImportTeamLooks);
    EXPECT_TRUE(rec.messages.empty());
    EXPECT_EQ(rec.unavailable.size(), 1u);
    for (auto& team : program.session.league.Teams) team.Active = 0;
    commands.Run(shell::MainCommandId::ImportTeamLooks);
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_EQ(rec.messages[0].first,
              "Your League Must Have Teams In Order To Import Colors, Logos, and Nicknames!");
    EXPECT_EQ(rec.messages[0].second, "Invalid Choice!");
}

TEST_F(MainCommandsRun, RecordsReadTheLeagueOrTheAllTimeBook) {
    std::vector<fs::path> folders;
    // The routine copies the folder at the moment it is called, so the test sees where the records
    // were pointed for that run and not what the session holds afterwards.
    commands.Set(shell::MainRoutine::RecordsReport,
                 [&] { folders.push_back(program.session.league.RecordsFolder); });
    commands.Run(shell::MainCommandId::LeagueRecords);
    commands.Run(shell::MainCommandId::AllTimeRecords);
    ASSERT_EQ(folders.size(), 2u);
    EXPECT_EQ(folders[0], program.session.league.LeagueFolder);
    // Compares the folders on disk instead of their spelling, so a trailing separator or another
    // form of the same path does not matter.
    EXPECT_TRUE(fs::equivalent(folders[1], home.paths.DataRoot / "vossfield-data" / "Hockey"));
}

TEST_F(MainCommandsRun, TheAddressBookItemOpensTheAddressBook) {
    int opened = 0;
    commands.SetWindow(shell::MainWindowId::AddressBook, [&] { ++opened; });
    commands.Run(shell::MainCommandId::LeagueAddressBook);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(rec.unavailable.empty());
}

// Without the folder under the data root both buttons are silent: no message, no "unavailable"
// entry and no event. The folder is created after the commands object was built, so its presence
// is looked up on each run and not remembered from the start.
TEST_F(MainCommandsRun, DeveloperToolsNeedTheirFolder) {
    int opened = 0;
    int reports = 0;
    commands.SetWindow(shell::MainWindowId::DeveloperTools, [&] { ++opened; });
    commands.Set(shell::MainRoutine::CalibrationReport, [&] { ++reports; });
    commands.Run(shell::MainCommandId::DeveloperToolsButton);
    commands.Run(shell::MainCommandId::CalibrationReportButton);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(reports, 0);
    EXPECT_TRUE(rec.unavailable.empty());
    EXPECT_TRUE(rec.messages.empty());
    EXPECT_TRUE(rec.events.empty());
    fs::create_directories(home.paths.DataRoot / "VbVantrel");
    commands.Run(shell::MainCommandId::DeveloperToolsButton);
    commands.Run(shell::MainCommandId::CalibrationReportButton);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(reports, 1);
}

TEST_F(MainCommandsRun, ExitButtonClosesTheStatusThenExits) {
    EXPECT_EQ(home.status(), "\"Open\"\r\n");
    // The ExitProgram hook only records the call, so the test goes on and can read the status that
    // the exit left behind.
    commands.RunCaption("Exit");
    EXPECT_EQ(home.status(), "\"Closed\"\r\n");
    EXPECT_EQ(rec.events, (std::vector<std::string>{"HideSplash", "ExitProgram"}));
}

TEST_F(MainCommandsRun, PlayoffCommandsMakeTheModuleAndSwitchBetweenTheSeasons) {
    pelvane::test::FixtureOptions o;
    // One game played leaves others open on the schedule, and that is what brings up the question
    // about unplayed games.
    o.playedGames = 1;
    const auto pro = pelvane::test::WriteFixtureLeague(
        home.paths.DataRoot / "vossfield-data" / "Hockey" / "Seasons" / "Pro", 2, 3, o);
    ASSERT_TRUE(core::SwitchActiveLeague(program.session, pro.folder.string()).FolderFound);
    const auto active = [this] { return program.session.league.LeagueFolder.lexically_normal().string(); };
    // Joining an empty name adds a trailing separator, which the session's league folder has too;
    // without it the string comparisons below would fail.
    const std::string season = (pro.folder / "").lexically_normal().string();
    const std::string playoffs = (pro.folder.parent_path() / "Pro-Playoffs" / "").lexically_normal().string();

    // Refuses the first request only. The second finds the list empty and is answered Yes, so the
    // same command first leaves the season active and then creates and enters the playoffs.
    rec.answers = {false};
    EXPECT_TRUE(commands.Run(shell::MainCommandId::CreatePlayoffFolder));
    EXPECT_EQ(rec.asked.back().first, "There are unplayed games on the schedule. Continue?");
    EXPECT_EQ(active(), season);
    EXPECT_TRUE(
        commands.Run(shell::MainCommandId::CreatePlayoffFolder));  // Yes: the module is made and entered
    EXPECT_EQ(active(), playoffs);
    const std::vector<std::string> progress{"Creating Playoffs..", "Creating Playoffs...",
                                            "Creating Playoffs...."};
    EXPECT_EQ(rec.captions, progress);
    EXPECT_EQ(rec.events.back(), "PaintNews");

    // Run from inside the playoffs, the command neither asks nor creates anything more; it is
    // handled by a message. The two switch commands then move between the existing folders.
    EXPECT_TRUE(commands.Run(shell::MainCommandId::CreatePlayoffFolder));
    EXPECT_EQ(rec.messages.back().first, "This is a playoff module!");
    EXPECT_TRUE(commands.Run(shell::MainCommandId::SwitchToRegularSeasonButton));
    EXPECT_EQ(active(), season);
    EXPECT_TRUE(commands.Run(shell::MainCommandId::SwitchToPlayoffs));
    EXPECT_EQ(active(), playoffs);
    EXPECT_TRUE(rec.unavailable.empty());
}

TEST_F(MainCommandsRun, StockMediaCleanUpAndPhotoItemsDoTheirWork) {
    core::DataFolders& f = program.session.program.Folders;
    EXPECT_TRUE(commands.Run(shell::MainCommandId::ReinstallSounds));
    ASSERT_FALSE(rec.messages.empty());
    EXPECT_EQ(rec.messages.back(),
              std::make_pair(std::string("Reinstall Complete!"), std::string("Reinstall Complete!")));
    EXPECT_TRUE(std::filesystem::exists(f.SoundsFolder / "Horn.wav"));
    // Without the archive the reinstall says what failed.
    const std::filesystem::path install = program.session.program.InstallFolder;
    // Points the program at a folder that does not exist, so the archive can't be found, and puts
    // the real one back before the remaining commands run.
    program.session.program.InstallFolder = home.home.path() / "NoInstall";
    commands.Run(shell::MainCommandId::ReinstallRinks);
    // rfind with position 0 tests for a prefix. The message must name the archive, but the reason
    // after it is left open.
    EXPECT_EQ(rec.messages.back().first.rfind("Reinstall failed:\nRinks.zip: ", 0), 0u)
        << rec.messages.back().first;
    program.session.program.InstallFolder = install;

    std::filesystem::create_directories(f.LogoFolder);
    // The temporary stream is closed at the end of this statement, so the file is complete on disk
    // before the clean-up looks at it.
    std::ofstream(f.LogoFolder / "blank.jpg", std::ios::binary) << "tiny";
    commands.Run(shell::MainCommandId::CleanPictureFolders);
    EXPECT_FALSE(std::filesystem::exists(f.LogoFolder / "blank.jpg"));

    commands.Run(shell::MainCommandId::SavePhotoAssignments);
    EXPECT_EQ(rec.messages.back().first, "Player photo assignments saved!");
    EXPECT_TRUE(std::filesystem::exists(program.session.league.LeagueFolder / "Photo-Assignments"));
    EXPECT_TRUE(rec.unavailable.empty());
}

// "Clear List Of Recent Seasons" leaves the active league alone in the list and its file.
TEST_F(MainCommandsRun, ClearingTheRecentSeasonsKeepsTheActiveLeagueAlone) {
    core::DataFolders& f = program.session.program.Folders;
    // A copy, since the command rewrites the list and the expected file content is built from this
    // value.
    const std::string active = f.LeagueFolder;
    const std::filesystem::path file = core::RecentLeaguesFile(f.DataDrive);
    // Single bytes above 127 in the name, so the list being saved and cleared contains more than
    // plain ASCII.
    const std::string other =
        (home.paths.DataRoot / "vossfield-data" / "Hockey" / "Seasons" / "\xc5ldervoss, N\xf8rd/").string();
    f.RecentLeagues[1] = other;
    // Starts with the active league's path, so a clean-up that only compared the beginning would
    // wrongly keep this entry.
    f.RecentLeagues[2] = active + "Older/";
    core::SaveRecentLeagues(f, 0);
    // Makes sure a list was really on disk beforehand; otherwise the exact content checked later
    // would not show that the command had replaced it.
    ASSERT_NE(platform::readWholeFile(file).size(), 0u);

    EXPECT_TRUE(commands.Run(shell::MainCommandId::ClearRecentSeasons));
    EXPECT_TRUE(rec.unavailable.empty());
    EXPECT_EQ(f.LeagueFolder, active);
    EXPECT_EQ(f.RecentLeagues[0], active);
    for (std::size_t i = 1; i < f.RecentLeagues.size(); ++i) EXPECT_EQ(f.RecentLeagues[i], "") << i;
    const platform::Bytes bytes = platform::readWholeFile(file);
    // One quoted line ended by CR LF: the emptied slots are not written out as blank entries.
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "\"" + active + "\"\r\n");
    // The opening screen's list follows, then the message.
    EXPECT_EQ(rec.events, (std::vector<std::string>{"SetOpeningSeasonList"}));
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_EQ(rec.messages[0].first, "List Cleared!");
}

// The league folder deleted while the program runs: every menu item and command-bar button ends
// at its own edge with a message that names the file, and none takes the program down.
TEST_F(MainCommandsRun, EveryCommandOfAVanishedLeagueFolderEndsInAMessage) {
    // Gives the database an opener that does nothing, so the player report items run as they would
    // with the window present.
    commands.SetWindow(shell::MainWindowId::PlayerDatabase, [] {});
    std::filesystem::remove_all(program.session.league.LeagueFolder);
    // One commands object runs the whole list, so state left by one item is carried into the next.
    // No answers are queued, so each question is answered Yes and the commands go on to their file
    // work.
    for (const shell::MenuEntry& e : shell::MainMenuEntries()) {
        if (!e.visible || !e.enabled || e.control == "EXITMENU") continue;
        SCOPED_TRACE(e.control + " " + e.caption);
        if (e.control == "ReportsPlayerSubMenu") {
            EXPECT_NO_THROW(commands.RunPlayerReport(e.index));
        } else {
            EXPECT_NO_THROW(commands.Run(e.command));
        }
    }
    for (const char* caption : shell::kCommandBarCaptions) {
        SCOPED_TRACE(caption);
        if (std::string(caption) != "Exit") {
            EXPECT_NO_THROW(commands.RunCaption(caption));
        }
    }
    ASSERT_FALSE(rec.messages.empty());
    for (const auto& [text, title] : rec.messages) {
        // Other messages, such as refusals and questions of choice, can turn up in the same run;
        // the rules below apply to file errors alone.
        if (title != shell::kCommandFileErrorTitle) continue;
        // The folder is read after all commands have run, so this also requires that the league
        // named in the errors is still the active one.
        EXPECT_NE(text.find(program.session.league.LeagueFolder.string()), std::string::npos) << text;
        EXPECT_NE(text.find("try again"), std::string::npos) << text;
    }
    // Without this count the loop above would pass even if no file error had been shown at all.
    EXPECT_GT(std::count_if(rec.messages.begin(), rec.messages.end(),
                            [](const auto& m) { return m.second == shell::kCommandFileErrorTitle; }),
              0);
}

TEST_F(MainCommandsRun, AFileErrorOfACommandIsShownWithTheFileAndWhatToDo) {
    // Set also accepts a command id, which puts this action in place of the command's own. The
    // throw stands in for a write that fails halfway through the command.
    commands.Set(shell::MainCommandId::AssignStockRinks, [] {
        throw platform::FileError("/leagues/\xc5ldervoss, N\xf8rd/HKTEAMS", "cannot be written");
    });
    EXPECT_NO_THROW(commands.Run(shell::MainCommandId::AssignStockRinks));
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_EQ(rec.messages[0].second, shell::kCommandFileErrorTitle);
    // The text begins with the quoted path, a colon and the error's reason. Only this beginning is
    // fixed, and the name's non-ASCII bytes must come through unchanged.
    EXPECT_EQ(rec.messages[0].first.rfind("\"/leagues/\xc5ldervoss, N\xf8rd/HKTEAMS\": cannot be written", 0),
              0u)
        << rec.messages[0].first;
    EXPECT_EQ(rec.events.back(), "Default") << "the wait cursor is taken back";
}

}  // namespace main_commands_test
