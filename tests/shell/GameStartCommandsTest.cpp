/*
 * Runs the commands that start a game against a small fixture league in a temporary folder and
 * checks the flags they leave. A command writes its flags into the shared game, menu state and
 * start flags, opens a window through the context, and puts flags back once that window has
 * closed. Most tests use scripted windows, which take a snapshot of the flags or run a hook while
 * "open" and then return the outcome the test chose. The checks therefore come in two halves: what
 * a window sees, and what remains after the command returns. The last two tests open real Qt
 * windows and close them from callbacks and timers queued beforehand.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/records/ScheduleFiles.h"
#include "core/records/SoundsRecord.h"
#include "core/records/TeamSoundsRecord.h"
#include "gamescreen/ui/GameWindow.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/qt/Dialogs.h"
#include "season/ui/AutoplayWindow.h"
#include "season/ui/PlayoffsWindow.h"
#include "settings/ui/PreferencesWindow.h"
#include "shell/GameStartCommands.h"
#include "shell/ui/GameStartDialogs.h"
#include "team/ui/RosterWindow.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/TempFolder.h"
#include "tools/ui/ResumeGameDialog.h"

namespace fs = std::filesystem;

namespace {

// What a flag-reading window sees while it is open.
struct SeenFlags {
    // Several defaults are values the tests do not expect, such as -1 for a flag that is 0 or 1,
    // so an unfilled field fails its check. look() fills this struct by position: a new field must
    // go into the same place in both, or two neighbours of the same type swap without a compile
    // error.
    int ScenarioGame = -1;
    std::string GameKind, PlayoffGame, ScheduledGame, caption;
    bool GameInProgress = false, NewsRefresh = true;
    core::PerSide<std::string> SideControl;
    int AutoplayFromMenu = -1;
    bool FirstPlayRun = true, GameOver = true;  // what the game before left, as the chooser opens
};

// Windows answering from the test: each records the flags it sees and returns what it is told.
class ScriptedWindows : public shell::GameStartWindows {
public:
    // Borrowed from the fixture, which sets it after building the context. The context needs the
    // windows first, so the link back can only be made afterwards.
    shell::GameStartContext* ctx = nullptr;
    // Closed is a window left without a game. The game screen answers NotShown instead, so by
    // default a command that gets as far as the screen still has to put its flags back.
    shell::WindowOutcome chooser = shell::WindowOutcome::Closed;
    shell::WindowOutcome autoplay = shell::WindowOutcome::Closed;
    shell::WindowOutcome brackets = shell::WindowOutcome::Closed;
    shell::WindowOutcome gameScreen = shell::WindowOutcome::NotShown;
    // Hooks run while the window counts as open, the one moment a test can check flags that the
    // command clears before it returns.
    std::function<void()> inChooser, inGameScreen, inBrackets;
    std::string resumeChoice;
    std::function<void(shell::SavedGameBlock&)> boxScore;  // none: the saved game cannot be read
    int remoteSidePicked = 0;
    // The chooser, the autoplay board and the brackets add one entry per opening. The resume
    // choice, network and game screen calls add none, so the size counts only those three windows.
    std::vector<SeenFlags> seen;
    // Running totals that nothing here resets. A test that runs several commands clears them
    // itself or expects the sum.
    int setNews = 0, paintNews = 0, beeps = 0, gameScreens = 0, boxScoreReads = 0, netSends = 0;

    // The playoff flag is turned from a bool into "Y" or "N" so it compares as text like its
    // neighbours. The caption is worked out from the game as it stands at this moment, so it shows
    // what the flags already set would make of it.
    SeenFlags look() const {
        const engine::Game& g = *ctx->state.game;
        return {g.start.ScenarioGame,
                g.Sides.GameKind,
                g.Sides.PlayoffGame ? "Y" : "N",
                ctx->flags.ScheduledGame,
                shell::TeamChooserCaption(g),
                g.Sides.GameInProgress,
                ctx->state.NewsRefresh,
                g.Sides.SideControl,
                ctx->flags.AutoplayFromMenu,
                g.Sides.FirstPlayRun,
                g.flow.GameOver};
    }
    shell::WindowOutcome ShowTeamChooser() override {
        // The snapshot comes before the hook, so it holds what the command set and not what the
        // hook changed. The outcome is read after the hook.
        seen.push_back(look());
        if (inChooser) inChooser();
        return chooser;
    }
    shell::WindowOutcome ShowAutoplay() override {
        seen.push_back(look());
        return autoplay;
    }
    shell::WindowOutcome ShowPlayoffBrackets() override {
        seen.push_back(look());
        // The snapshot is already stored, so a bracket hook can read this opening through
        // seen.back().
        if (inBrackets) inBrackets();
        return brackets;
    }
    // The choice goes back through the flags, not as a return value, so the command has to read
    // BoxFileName after the call.
    void ShowResumeChoices() override { ctx->flags.BoxFileName = resumeChoice; }
    bool LoadBoxScoreFile(shell::SavedGameBlock& block) override {
        // Counted before the test for a reader function, so a failed read counts as an attempt
        // too.
        ++boxScoreReads;
        if (!boxScore) return false;
        boxScore(block);
        return true;
    }
    // The side the opponent takes also comes back through the flags. Zero stands for no opponent:
    // the resume then beeps and sends nothing.
    void ShowNetChooseTeam() override { ctx->flags.RemoteSide = remoteSidePicked; }
    void SendNetGameData() override { ++netSends; }
    shell::WindowOutcome ShowGameScreen() override {
        ++gameScreens;
        if (inGameScreen) inGameScreen();
        return gameScreen;
    }
    void SetNews() override {
        ++setNews;
        // Once true this stays true, so one gathering of the news at the wrong time is still seen
        // after later correct ones. A test that runs several paths clears it between them.
        newsDuringGame = newsDuringGame || ctx->state.game->Sides.GameInProgress;
    }
    bool newsDuringGame = false;  // the news was gathered while a game was marked in progress
    void PaintNews() override { ++paintNews; }
    void Beep() override { ++beeps; }
    // Notes are added to those from earlier calls, so a test that counts them per case must empty
    // the list first.
    void Notes(const std::vector<std::string>& n) override { notes.insert(notes.end(), n.begin(), n.end()); }
    std::vector<std::string> notes;
};

// A four-team fixture league loaded into a session, with the main window's state and flags.
class GameStartTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order: the context goes before the session, state, flags
    // and windows it was built from, and the folders go after the session that loaded files from
    // them.
    pelvane::test::TempFolder tmp;
    pelvane::test::TempFolder programFolder;
    pelvane::test::FixtureLeague fx;
    core::Session session;
    shell::MainMenuState state;
    shell::GameStartFlags flags;
    ScriptedWindows windows;
    std::unique_ptr<shell::GameStartContext> ctx;

    // GoogleTest builds a new fixture for each test, so a league changed in memory or on disk by
    // one test does not reach the next.
    void SetUp() override {
        fx = pelvane::test::WriteFixtureLeague(tmp.path() / "League", 4, 22);
        // The era table must be in place before the league is loaded, because the load takes it as
        // an argument.
        session.program.Era = pelvane::test::FixtureEraTable();
        core::LoadLeague(session.league, fx.folder, session.program.Era);
        // A fixed seed gives each run the same dice.
        session.dice = core::Dice(20250101);
        // The game set-up window saves the preferences there, apart from the league's folders.
        session.program.Folders.ProgramFolder = programFolder.path();
        session.program.Folders.SoundsFolder = programFolder.path();
        ctx = std::make_unique<shell::GameStartContext>(
            shell::GameStartContext{session, state, flags, windows});
        // Must be set before the first command: the scripted windows read the game and the flags
        // through this pointer without testing it for null.
        windows.ctx = ctx.get();
        // Raised here so that a test can see an exhibition start lower it and its end raise it
        // again.
        state.NewsRefresh = true;
    }
    engine::Game& game() { return *state.game; }

    // The resting flags outside any game, as a start path must leave them when it ends early.
    void expectResting() {
        // These are EXPECT checks, so one run reports each flag left standing instead of stopping
        // at the first. NewsRefresh is not among them; tests that care about it check it
        // themselves.
        EXPECT_EQ(game().start.ScenarioGame, 0);
        EXPECT_FALSE(game().Sides.GameInProgress);
        EXPECT_FALSE(game().Sides.ResumePending);
        EXPECT_EQ(state.NewsHold, 0);
        EXPECT_EQ(game().Sides.GameKind, "E");
        EXPECT_FALSE(game().Sides.PlayoffGame);
        EXPECT_EQ(flags.ScheduledGame, "N");
        EXPECT_EQ(game().modes.ZoomTarget, engine::Word::None);
        EXPECT_EQ(flags.AutoplayFromMenu, 0);
        EXPECT_EQ(flags.GameScreenOpened, 0);
    }
};

// The chooser answers Closed by default, so a single run of each command checks both the flags it
// saw and their return to rest.
TEST_F(GameStartTest, TeamChooserStartsSetTheirFlagsInOrderForTheChooser) {
    const struct {
        // Two flags tell the four starts apart within their kind. Exhibition and scenario are both
        // "E" and differ in the scenario flag; league and playoff are both "L" and differ in the
        // playoff flag.
        void (*command)(shell::GameStartContext&);
        int scenario;
        const char* kind;
        const char* playoff;
        const char* caption;
    } cases[] = {
        {shell::EXHIBITIONGAME, 0, "E", "N", "Choose teams for an exhibition game."},
        {shell::ScenarioGameMenu, 1, "E", "N", "Choose teams for a scenario game."},
        {shell::LEAGUEGAME, 0, "L", "N", "Choose teams for an unscheduled league game."},
        {shell::UnscheduledPlayoffGamesMenu, 0, "L", "Y", "Choose teams for an unscheduled playoff game."},
    };
    for (const auto& c : cases) {
        // Emptied for each case so that seen[0] belongs to the command just run.
        windows.seen.clear();
        // A game played to its end before: the set-up window after the chooser must see a game
        // not yet begun.
        game().Sides.FirstPlayRun = true;
        game().flow.GameOver = true;
        c.command(*ctx);
        // An ASSERT, because the next line reads the first entry and would run past the end of an
        // empty list.
        ASSERT_EQ(windows.seen.size(), 1u) << c.caption;
        const SeenFlags& s = windows.seen[0];
        EXPECT_FALSE(s.FirstPlayRun) << c.caption;
        EXPECT_FALSE(s.GameOver) << c.caption;
        EXPECT_EQ(s.ScenarioGame, c.scenario) << c.caption;
        EXPECT_EQ(s.GameKind, c.kind) << c.caption;
        EXPECT_EQ(s.PlayoffGame, c.playoff) << c.caption;
        EXPECT_EQ(s.caption, c.caption);
        EXPECT_TRUE(s.GameInProgress) << c.caption;
        // Both exhibition kinds hold back the news refresh and give both sides "H" before the
        // chooser opens. For the league kinds the test leaves these flags open.
        if (std::string(c.kind) == "E") {
            EXPECT_EQ(s.ScheduledGame, "N");
            EXPECT_FALSE(s.NewsRefresh);
            EXPECT_EQ(s.SideControl[1], "H");
            EXPECT_EQ(s.SideControl[2], "H");
        }
        // Closed without a game: nothing of the start stays behind.
        expectResting();
        EXPECT_TRUE(state.NewsRefresh) << c.caption;
        // Checked for each case: the "H" an exhibition start sets on this side must be "C" again
        // once the chooser has closed.
        EXPECT_EQ(game().Sides.SideControl[1], "C") << c.caption;
    }
}

TEST_F(GameStartTest, AnAbandonedScenarioDoesNotLeakIntoTheNextLeagueGame) {
    windows.chooser = shell::WindowOutcome::Closed;
    shell::ScenarioGameMenu(*ctx);
    EXPECT_EQ(game().start.ScenarioGame, 0);
    shell::LEAGUEGAME(*ctx);
    // The snapshots of both commands are kept on purpose: entry 0 is the scenario and entry 1 the
    // league game that must not inherit its flag.
    ASSERT_EQ(windows.seen.size(), 2u);
    EXPECT_EQ(windows.seen[1].ScenarioGame, 0);
    EXPECT_EQ(windows.seen[1].caption, "Choose teams for an unscheduled league game.");

    // Also when the scenario was played but never drawn by a game screen.
    windows.chooser = shell::WindowOutcome::GamePlayed;
    // The chooser reports a played game although no game screen ran. A scenario clears its flags
    // even then, unlike the unscheduled playoff start in the next test.
    shell::ScenarioGameMenu(*ctx);
    EXPECT_EQ(game().start.ScenarioGame, 0);
    EXPECT_FALSE(game().Sides.GameInProgress);
}

// The counterpart to the closed chooser: the same command that goes back to "E" and no playoff
// when closed must keep "L", the playoff flag and the game in progress when the chooser reports
// GamePlayed.
TEST_F(GameStartTest, AnUnscheduledGameThatWasPlayedLeavesItsFlagsToTheGame) {
    windows.chooser = shell::WindowOutcome::GamePlayed;
    shell::UnscheduledPlayoffGamesMenu(*ctx);
    EXPECT_TRUE(game().Sides.GameInProgress);
    EXPECT_EQ(game().Sides.GameKind, "L");
    EXPECT_TRUE(game().Sides.PlayoffGame);
}

TEST_F(GameStartTest, TheChoosersPlayLoadsBothTeamsAndEndsClosedWithoutAGameScreen) {
    // Starts as GamePlayed, so the check for Closed below can pass only if PlayChosenTeams ran and
    // returned that value.
    shell::WindowOutcome played = shell::WindowOutcome::GamePlayed;
    // Called from inside the open chooser, so this start is nested in EXHIBITIONGAME. Team 3 is
    // the visitor and becomes side 1; team 2 is at home and becomes side 2.
    windows.inChooser = [&] { played = shell::PlayChosenTeams(*ctx, 3, 2); };
    windows.inGameScreen = [&] {
        EXPECT_TRUE(game().Sides.GameInProgress);
        EXPECT_EQ(game().Sides.SideTeam[1], 3);
        EXPECT_EQ(game().Sides.SideTeam[2], 2);
        EXPECT_EQ(game().Sides.SidePlayers[1][1].PlayerNumber, fx.rosterPlayer(3, 1));
        EXPECT_EQ(game().Sides.SidePlayers[2][1].PlayerNumber, fx.rosterPlayer(2, 1));
        EXPECT_EQ(game().Sides.SideControl[1], "H");
    };
    shell::EXHIBITIONGAME(*ctx);
    // Shows that the hook ran. Without this count a start that never reached the screen would skip
    // the checks inside it unnoticed.
    EXPECT_EQ(windows.gameScreens, 1);
    EXPECT_EQ(played, shell::WindowOutcome::Closed);
    expectResting();
}

// A home team whose arena sounds were never set up takes, when the game loads it, the arena
// sounds of the custom sounds form's table as it stands; a team already set up keeps its own.
TEST_F(GameStartTest, AnUnsetHomeTeamTakesTheCustomSoundsFormsArenaSounds) {
    {
        // The block ends the life of the file object before the game start reads the team's
        // sounds.
        platform::RecordFile sounds =
            platform::RecordFile::open(fx.folder / "HKTeamSounds", core::TeamSoundsRecord::kLength);
        // Record 2 is the home team of the game started below. It is written to disk after SetUp
        // loaded the league, so the start itself has to read the file to find the team not set up.
        sounds.write(2, platform::packRecord(platform::unpackRecord<core::TeamSoundsRecord>({})));
        sounds.save();
    }
    core::ProgramSoundsRecord& table = session.program.Settings.ProgramSoundSettings;
    // Holds two-byte UTF-8, quotes, a comma and markup characters, so any conversion, escaping or
    // trimming on the way to the team's record would show as a difference.
    const std::string organ = "Zo\xC3\xAB O'Brien, \"Jr\" <b>Organ</b>.mp3";
    // Rows of the program table from 20 on are the arena sounds, and a team's record counts them
    // from 0. Row 20, column 0 becomes the team's (0, 0), row 26, column 7 becomes (6, 7), and row
    // 23, column 5 becomes (3, 5).
    table.soundFileName(20, 0) = organ;
    table.soundFileName(26, 7) = core::kEmptySoundSlot;
    windows.inChooser = [&] { shell::PlayChosenTeams(*ctx, 3, 2); };
    int seen = 0;
    windows.inGameScreen = [&] {
        ++seen;
        const core::TeamSoundsRecord& home = session.league.TeamSounds[2];
        EXPECT_TRUE(home.isSetUp());
        EXPECT_EQ(home.sound(0, 0), organ);
        // An empty slot is copied as empty and not filled from elsewhere.
        EXPECT_EQ(home.sound(6, 7), core::kEmptySoundSlot);
        EXPECT_EQ(home.sound(3, 5), table.soundFileName(23, 5));
        // The visitor's record was already set up by the fixture, so the organ name placed in the
        // table must not replace this one.
        EXPECT_EQ(session.league.TeamSounds[3].sound(0, 0), "PVN Arena 20-0.mp3");
    };
    shell::EXHIBITIONGAME(*ctx);
    EXPECT_EQ(seen, 1);
}

TEST_F(GameStartTest, ScheduledGamesOpenTheBoardFromTheMenuAndRefreshTheNewsAfterwards) {
    game().start.ScenarioGame = 0;
    // Left over from an earlier game on purpose: the scheduled start has to clear it before the
    // board opens, where "N" is expected.
    game().Sides.PlayoffGame = true;
    flags.KeyPlayHoldActive = 1;
    flags.AutoplayHold = 3;
    shell::SCHEDULEDGAME(*ctx);
    ASSERT_EQ(windows.seen.size(), 1u);
    // The flag is 1 only while the board opened from the menu is up; the command sets it back to 0
    // afterwards.
    EXPECT_EQ(windows.seen[0].AutoplayFromMenu, 1);
    EXPECT_EQ(windows.seen[0].PlayoffGame, "N");
    EXPECT_TRUE(windows.seen[0].GameInProgress);
    EXPECT_EQ(flags.AutoplayFromMenu, 0);
    EXPECT_FALSE(game().Sides.GameInProgress);
    EXPECT_TRUE(state.NewsRefresh);
    // The board answered Closed, so the news is gathered and painted again once even when no game
    // is reported.
    EXPECT_EQ(windows.setNews, 1);
    EXPECT_EQ(windows.paintNews, 1);

    // Scheduled playoff games: the playoff flag stays only when games were played.
    windows.seen.clear();
    // Cleared so that the "Y" seen by the board must come from the command and not from the step
    // before.
    game().Sides.PlayoffGame = false;
    shell::ScheduledPlayoffGamesMenu(*ctx);
    EXPECT_EQ(windows.seen[0].PlayoffGame, "Y");
    EXPECT_EQ(windows.seen[0].AutoplayFromMenu, 1);
    EXPECT_FALSE(game().Sides.PlayoffGame);
    EXPECT_EQ(flags.AutoplayFromMenu, 0);
    // Same command, other answer: after Closed the playoff flag was dropped, after GamePlayed it
    // has to stay.
    windows.autoplay = shell::WindowOutcome::GamePlayed;
    shell::ScheduledPlayoffGamesMenu(*ctx);
    EXPECT_TRUE(game().Sides.PlayoffGame);
}

TEST_F(GameStartTest, PlayoffBracketsEmptyTheSidesLoadAndSaveThePlayoffFile) {
    // A leftover player in side 1, slot 3, must be gone by the time the bracket window opens; the
    // hook checks for 0 there. The news hold set next must likewise be back at 0 at the end.
    game().Sides.SidePlayers[1][3].PlayerNumber = 77;
    state.NewsHold = 1;
    windows.inBrackets = [&] {
        EXPECT_EQ(game().Sides.SidePlayers[1][3].PlayerNumber, 0);
        EXPECT_EQ(windows.seen.back().GameKind, "E");
        EXPECT_EQ(windows.seen.back().PlayoffGame, "Y");
        EXPECT_EQ(windows.seen.back().ScheduledGame, "N");
        EXPECT_TRUE(windows.seen.back().GameInProgress);
        // Changed while the window is open, as a user would do, so the 3 reaches the file only if
        // the command saves after the window has closed.
        session.league.Playoffs.WinsNeeded[1] = 3;
    };
    shell::PlayoffBracketsCommand(*ctx);
    ASSERT_TRUE(fs::exists(fx.folder / "HKPLAYOFF"));
    // A fresh record is loaded from disk, because the session's own copy holds the 3 whether or
    // not it was saved.
    core::PlayoffRecord saved;
    std::vector<std::int16_t> active(session.league.Teams.size(), 0);
    // Teams are numbered from 1; entry 0 of the list stays 0 and belongs to no team.
    for (std::size_t t = 1; t < active.size(); ++t) active[t] = session.league.Teams[t].Active;
    core::LoadPlayoffs(saved, fx.folder, session.league.LeagueYear(), active);
    EXPECT_EQ(saved.WinsNeeded[1], 3);
    expectResting();
    EXPECT_EQ(windows.setNews, 1);
    EXPECT_EQ(windows.paintNews, 1);
}

TEST_F(GameStartTest, BothBracketPathsRebuildTheOpeningScreenOnceTheWindowHasClosed) {
    // Games played in the bracket window post results the opening screen shows: the menu item and
    // the opening screen's button both build it again once the window is closed.
    for (void (*path)(shell::GameStartContext&) :
         {shell::TOURNAMENTGAMEMENU, shell::PlayoffBracketsCommand}) {
        // Counts and the sticky news mark start again for each path, or the second path would be
        // judged by the first.
        windows.setNews = windows.paintNews = 0;
        windows.newsDuringGame = false;
        // A rebuild while the window is still open would miss results posted later in it, so the
        // count must still be 0 here.
        windows.inBrackets = [&] { EXPECT_EQ(windows.setNews, 0); };
        path(*ctx);
        EXPECT_EQ(windows.setNews, 1);
        EXPECT_EQ(windows.paintNews, 1);
        // The order of the clean-up matters: the game must no longer be marked in progress when
        // the news is gathered.
        EXPECT_FALSE(windows.newsDuringGame);
        expectResting();
    }
}

TEST_F(GameStartTest, TheTeamChooserListsTeamsByStoredNameAndTakesItsDateFromTheCalendar) {
    core::TeamTable& teams = session.league.Teams;
    // As read: "B" before "a" as their codes have it, the markup city's "\xC5" with its "A", so
    // first; equal names end in the order the exchange sort leaves them.
    teams[1].City = "\xC5ldervoss, N\xF8rd";
    // The two equal names belong to teams 2 and 4, which lets the list below show the order of
    // ties as well as the order of names.
    teams[2].City = "Brannoch";
    teams[3].City = "alder";
    teams[4].City = "Brannoch";
    EXPECT_EQ(shell::ChooserTeamNumbers(teams), (std::vector<int>{1, 2, 4, 3}));
    // An inactive team is dropped from the list and the others keep their order.
    teams[3].Active = 0;
    EXPECT_EQ(shell::ChooserTeamNumbers(teams), (std::vector<int>{1, 2, 4}));

    // From January to August the calendar is in the season's second year.
    const struct {
        // Season years from 1920 to 2050 are used as they are, and the tested years just outside
        // become 2011. The step to the second year comes after that: 1919 in October gives 2011,
        // and 1919 in February gives 2011 + 1 = 2012.
        int seasonYear, month, calendarYear;
    } years[] = {{1919, 10, 2011}, {1920, 9, 1920}, {2050, 12, 2050}, {2051, 11, 2011},
                 {2000, 1, 2001},  {2000, 8, 2001}, {1919, 2, 2012}};
    for (const auto& y : years) {
        teams[1].SeasonYear = static_cast<std::int16_t>(y.seasonYear);
        EXPECT_EQ(shell::ChooserCalendarYear(teams, y.month), y.calendarYear)
            << y.seasonYear << " " << y.month;
    }

    // Calendar months to the season's numbering, September first.
    const struct { int calendarMonth, seasonMonth; } months[] = {{1, 5}, {8, 12}, {9, 1}, {12, 4}};
    // Months 9 to 12 lose 8 and months 1 to 8 gain 4, so September is 1, December 4, January 5 and
    // August 12. The game keeps the season month while the flags keep the calendar month; mixing
    // them up moves the game to another date.
    for (const auto& m : months) {
        shell::ReadGameDate(*ctx, 2001, m.calendarMonth, 17);
        EXPECT_EQ(game().start.GameMonth, m.seasonMonth) << m.calendarMonth;
        EXPECT_EQ(flags.CalendarDate[0], m.calendarMonth);
        EXPECT_EQ(game().start.GameDay, 17);
        EXPECT_EQ(flags.GameYear, 2001);
    }

    // The checks in their order: the date, two teams, two different teams for a league game.
    game().Sides.GameKind = "L";
    // Day 0 means no day was picked. The visitor is missing in the next call as well, and the date
    // message must win.
    shell::ReadGameDate(*ctx, 2001, 3, 0);
    EXPECT_EQ(shell::ChosenTeamsRefusal(*ctx, 0, 2), "You must select a month, day, and year for this game!");
    shell::ReadGameDate(*ctx, 2001, 3, 4);
    // Team number 0 is a list with nothing picked. Now that the date is valid, this becomes the
    // first check to fail.
    EXPECT_EQ(shell::ChosenTeamsRefusal(*ctx, 0, 2), "You must select two teams!");
    EXPECT_EQ(shell::ChosenTeamsRefusal(*ctx, 2, 2),
              "You must select two different teams for a league game!");
    // No message means the game may start.
    EXPECT_EQ(shell::ChosenTeamsRefusal(*ctx, 1, 2), std::nullopt);
    game().Sides.GameKind = "E";
    // The same pair that was refused as a league game is allowed as an exhibition, where a team
    // may meet itself.
    EXPECT_EQ(shell::ChosenTeamsRefusal(*ctx, 2, 2), std::nullopt);
}

TEST_F(GameStartTest, ACancelledResumeReloadsTheGamesAndPutsTheFlagsBack) {
    // Emptied in memory so that the full count of scheduled games below can only come from a
    // reload of the league's files.
    session.league.PlayedGames.clear();
    session.league.ScheduleGames.clear();
    windows.resumeChoice = "";
    // This and the next two lines plant remains of an earlier game, which the resume must clear
    // even though no saved game is taken up.
    game().flow.GameOver = true;
    flags.RinkPictureLoaded = 1;
    flags.GameNoteLines[0] = "old note";
    shell::RESUMEGAMEMENU(*ctx);
    EXPECT_EQ(session.league.ScheduleGames.size(), static_cast<std::size_t>(fx.scheduleGames));
    EXPECT_FALSE(game().flow.GameOver);
    EXPECT_EQ(flags.RinkPictureLoaded, 0);
    EXPECT_EQ(flags.GameNoteLines[0], "");
    EXPECT_EQ(windows.boxScoreReads, 0);
    EXPECT_EQ(windows.gameScreens, 0);
    expectResting();
}

// A saved game between teams 4 (visitor) and 1 (home) in season month `month`.
std::function<void(shell::SavedGameBlock&)> savedGame(ScriptedWindows& w, int month,
                                                      const std::string& playoffFlag, engine::Word situation,
                                                      bool over = false) {
    // The windows are captured by reference and must outlive the returned function, as the
    // fixture's member does. The other values are copied, since the parameters are gone when it
    // runs.
    return [&w, month, playoffFlag, situation, over](shell::SavedGameBlock& b) {
        // Loading a saved game fills two places: the month, situation and line-ups go straight
        // into the live game, the rest into the block that the resume command copies from. The
        // game is looked up when the function runs, not when it is made.
        engine::Game& g = *w.ctx->state.game;
        g.start.GameMonth = month;
        g.flow.PlaySituation = situation;
        g.flow.GameOver = over;
        b.VisitorTeam = 4;
        b.HomeTeam = 1;
        b.PlayoffFlag = playoffFlag;
        // The third value, 7, is the one checked after the resume: it is taken over for a playoff
        // game and ignored for any other.
        b.PlayoffSeriesValues = {2, 1, 7, 3};
        for (int p = 1; p <= 6; ++p) {
            // The numbers differ by side and position so that a mix-up shows: side 2, position 6
            // holds 16, spot code 1 is 5 and spot value 6 is 12.
            b.Play.OnIceSlots[1][p] = p;
            b.Play.OnIceSlots[2][p] = p + 10;
            b.Play.SpotCodes[p] = 6 - p;
            b.Play.SpotValues[p] = p * 2;
        }
        const auto& teams = w.ctx->session.league.Teams;
        // The numbers are copied from the present rosters, slot by slot from 1, because a resume
        // is refused when they differ.
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            b.PlayerNumbers[1][static_cast<std::size_t>(slot)] = teams[4].RosterPlayer(slot);
            b.PlayerNumbers[2][static_cast<std::size_t>(slot)] = teams[1].RosterPlayer(slot);
        }
        // Position 0 is unused. The line holds slot 4 in position 1, slot 1 in position 2 and slot
        // 7 in position 3, and the resume must turn that round: membership of slot 4 is 1, of slot
        // 1 is 2, of slot 7 is 3. The pair below works the same way, with slot 16 in position 2.
        g.units.LineSlots[1][1] = {0, 4, 1, 7};
        g.units.PairSlots[11][2] = {0, 15, 16};
    };
}

TEST_F(GameStartTest, AResumedGameIsRebuiltUpToTheGameScreen) {
    const struct {
        // Season months 4 and 5 lie either side of the new year and must come back as calendar
        // months 12 and 1. The playoff flag is "Y " with a trailing blank, and ContinueBox resumes
        // as DefenseZone while OffenseZone stays as saved.
        int month;
        const char* playoff;
        engine::Word situation;
        int calendarMonth;
        engine::Word resumedSituation;
    } cases[] = {
        {4, "N", engine::Word::ContinueBox, 12, engine::Word::DefenseZone},
        {5, "Y ", engine::Word::OffenseZone, 1, engine::Word::OffenseZone},
    };
    for (const auto& c : cases) {
        windows.resumeChoice = "Game1.HAL";
        windows.boxScore = savedGame(windows, c.month, c.playoff, c.situation);
        // Set to zero so that the 7 in a playoff case must come from the saved game, and the 0 in
        // the other case shows that its series values were left alone.
        flags.PlayoffSeriesValues = {0, 0, 0, 0};
        windows.gameScreens = 0;
        // The checks have to run in here: the resume and news hold flags are raised only while the
        // game screen is open and are back at rest when the command returns.
        windows.inGameScreen = [&] {
            const engine::Game& g = game();
            EXPECT_TRUE(g.Sides.GameInProgress);
            EXPECT_TRUE(g.Sides.ResumePending);
            EXPECT_EQ(state.NewsHold, 1);
            EXPECT_EQ(g.modes.ZoomTarget, engine::Word::None);
            EXPECT_EQ(g.Sides.SideTeam[1], 4);
            EXPECT_EQ(g.Sides.SideTeam[2], 1);
            EXPECT_EQ(g.Sides.SidePlayers[1][1].PlayerNumber, fx.rosterPlayer(4, 1));
            EXPECT_EQ(flags.CalendarDate[0], c.calendarMonth);
            EXPECT_EQ(g.flow.PlaySituation, c.resumedSituation);
            EXPECT_FALSE(g.Sides.FirstPlayRun);
            EXPECT_EQ(flags.GameScreenOpened, 1);
            EXPECT_EQ(flags.StartingLineupsShown, 1);
            EXPECT_TRUE(g.control.StartingLineupsShown) << "the game window shows them again";
            EXPECT_EQ(flags.SideStartChecked[1], 1);
            EXPECT_EQ(flags.SideStartChecked[2], 1);
            EXPECT_EQ(g.ice.OnIceSlots[2][6], 16);
            EXPECT_EQ(g.ice.SpotCodes[1], 5);
            EXPECT_EQ(g.participants.ChanceStars[6], 12);
            EXPECT_EQ(g.Sides.LineMembership[1][1][4], 1);
            EXPECT_EQ(g.Sides.LineMembership[1][1][1], 2);
            EXPECT_EQ(g.Sides.LineMembership[1][1][7], 3);
            EXPECT_EQ(g.Sides.PairMembership[11][2][16], 2);
            // Slot 16 belongs to pair group 2 and not to group 1, so the same slot must read 0
            // there.
            EXPECT_EQ(g.Sides.PairMembership[11][1][16], 0);
            // Compared with the blank included, because the case table keeps the flag as it is
            // stored.
            const bool playoff = std::string(c.playoff) == "Y ";
            EXPECT_EQ(g.Sides.PlayoffGame, playoff);
            EXPECT_EQ(flags.PlayoffSeriesValues[2], playoff ? 7 : 0);
        };
        shell::RESUMEGAMEMENU(*ctx);
        EXPECT_EQ(windows.gameScreens, 1) << c.situation;
        // The game screen is not there, so the game was not played: the flags go back.
        expectResting();
    }
}

TEST_F(GameStartTest, AResumeEndsBeforeTheGameScreenForAnEndedGameOrNoNetworkOpponent) {
    windows.resumeChoice = "Game1.HAL";
    // The last argument marks the saved game as already over, so it is read but never reaches the
    // screen.
    windows.boxScore = savedGame(windows, 3, "N", engine::Word::OffenseZone, true);
    shell::RESUMEGAMEMENU(*ctx);
    EXPECT_EQ(windows.gameScreens, 0);
    expectResting();

    windows.boxScore = savedGame(windows, 3, "N", engine::Word::OffenseZone);
    // Stays on for the rest of this test, so the later resumes also run as a network host.
    game().start.NetHost = true;
    windows.remoteSidePicked = 0;
    shell::RESUMEGAMEMENU(*ctx);
    EXPECT_EQ(windows.beeps, 1);
    EXPECT_EQ(windows.netSends, 0);
    EXPECT_EQ(windows.gameScreens, 0);
    expectResting();

    // With a side picked the same saved game goes through: its data is sent once and the screen
    // opens for the first time in this test.
    windows.remoteSidePicked = 2;
    shell::RESUMEGAMEMENU(*ctx);
    EXPECT_EQ(windows.netSends, 1);
    EXPECT_EQ(windows.gameScreens, 1);

    // A saved game that cannot be read ends the resume too.
    windows.boxScore = nullptr;
    shell::RESUMEGAMEMENU(*ctx);
    // The count is still the 1 from the run before, so the unreadable game opened no screen.
    EXPECT_EQ(windows.gameScreens, 1);
    expectResting();
}

// The saved game must be one of this league's teams with the rosters it was played with, or its
// statistics would land on other players; such a game is not taken up and says why.
TEST_F(GameStartTest, ASavedGameOfOtherTeamsOrChangedRostersIsNotResumed) {
    const struct {
        const char* name;
        // A function without captures, which damages one field of an otherwise good saved game.
        // Team 99 does not exist among four, and player 9999 goes into the home side, which is
        // team 1, so the message names that team's roster.
        void (*damage)(shell::SavedGameBlock&);
        const char* says;
    } cases[] = {
        {"a team twice", [](shell::SavedGameBlock& b) { b.VisitorTeam = b.HomeTeam; }, "is not a game of"},
        {"no such team", [](shell::SavedGameBlock& b) { b.HomeTeam = 99; }, "is not a game of"},
        {"a player traded", [](shell::SavedGameBlock& b) { b.PlayerNumbers[2][3] = 9999; },
         "The roster of Aldmoor has changed since this game was saved; it cannot be resumed."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        windows.resumeChoice = "Game1.HAL";
        windows.notes.clear();
        windows.gameScreens = 0;
        auto saved = savedGame(windows, 3, "N", engine::Word::OffenseZone);
        // The good game is filled in first and damaged after, otherwise the fill would overwrite
        // the damage.
        windows.boxScore = [saved, damage = c.damage](shell::SavedGameBlock& b) {
            saved(b);
            damage(b);
        };
        shell::RESUMEGAMEMENU(*ctx);
        EXPECT_EQ(windows.gameScreens, 0);
        // Exactly one note is expected, and the check stops the test here if there is none, since
        // the next line reads it.
        ASSERT_EQ(windows.notes.size(), 1u);
        EXPECT_NE(windows.notes[0].find(c.says), std::string::npos) << windows.notes[0];
        expectResting();
    }
}

TEST_F(GameStartTest, TheTeamPickLoadsTwoDifferentTeamsAndOpensTheGameScreen) {
    // Qt needs its application object before the first widget is made.
    pelvane::test::qtTestApp();
    // Built on the fixture's own session, state and flags, so changes made through the real
    // windows show in game() and flags here.
    shell::GameStartDialogs dialogs(session, state, flags, {}, nullptr);
    int setUps = 0, gameScreens = 0;
    // Answers the set-up window in place of a user by saving it. The count of game screens must
    // still be 0, which fixes the order: set-up first, then the screen.
    dialogs.AnswerGameSetup = [&](settings::ui::PreferencesWindow& form) {
        EXPECT_EQ(gameScreens, 0);
        ++setUps;
        form.onSaveGameSetupClicked();
    };
    // The screen is left at once: the game stays unfinished and nothing counts as played.
    dialogs.DriveGameScreen = [&](gamescreen::ui::GameWindow& w, gamescreen::ui::CoachedGame&) {
        ++gameScreens;
        EXPECT_TRUE(w.isVisible());
    };
    game().Sides.GameKind = "E";
    // Both flags must be set before the window is built, as its caption is read straight after
    // construction.
    game().start.ScenarioGame = 1;
    shell::GameTeamsPick pick(dialogs.context());
    EXPECT_EQ(pick.CaptionLabel->text().toStdString(), "Choose teams for a scenario game.");
    ASSERT_EQ(pick.VisitorList->count(), 4);
    // Each row is the team's 20-character name as stored; no side is picked before the user picks.
    EXPECT_EQ(pick.VisitorList->itemText(0).toStdString(), "Aldmoor             ");
    EXPECT_EQ(pick.VisitorList->currentIndex(), -1);
    EXPECT_EQ(pick.HomeList->currentIndex(), -1);
    // Row 0 is team 1 and row 3 is team 4, so the sides below must be visitor 4 and home 1.
    pick.HomeList->setCurrentIndex(0);
    pick.VisitorList->setCurrentIndex(3);

    // The picked day is the game's: team loads read their lineups and moves by it.
    pick.MonthView->setSelectedDate(QDate(2000, 11, 23));
    // Selecting a date from code does not send the calendar's click, so the handler is called by
    // hand. November 23 becomes season month 11 - 8 = 3, day 23.
    pick.onMonthViewClicked();
    EXPECT_EQ(game().start.GameMonth, 3);
    EXPECT_EQ(game().start.GameDay, 23);

    platform::qt::ScopedScriptedDialogs shown;
    // The click runs the set-up, the team load and the game screen before it returns, so the
    // results can be checked on the next lines.
    pick.PlayCommand->click();
    EXPECT_EQ(flags.GameYear, 0);  // the chooser's year goes with its game
    EXPECT_EQ(setUps, 1);
    EXPECT_EQ(gameScreens, 1);
    EXPECT_TRUE(shown.shown.empty());
    EXPECT_EQ(pick.Outcome(), shell::WindowOutcome::Closed);
    EXPECT_EQ(game().Sides.SideTeam[1], 4);
    EXPECT_EQ(game().Sides.SideTeam[2], 1);
    EXPECT_EQ(game().Sides.SidePlayers[2][2].PlayerNumber, fx.rosterPlayer(1, 2));

    // The autoplay, playoff and saved-game windows open (and are closed here with their Exit);
    // a resume left without a choice ends at once.
    bool autoplayShown = false;
    bool playoffWindowShown = false;
    bool resumeShown = false;
    // Finds whichever window is up and leaves it as a user would. Hidden windows are also in Qt's
    // list, hence the test for visibility, and each flag records that its window really opened.
    auto closeOpenWindows = [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* autoplay = qobject_cast<season::ui::AutoplayWindow*>(w);
                autoplay && autoplay->isVisible()) {
                autoplayShown = true;
                autoplay->onExitClicked();
            }
            if (auto* playoffs = qobject_cast<season::ui::PlayoffsWindow*>(w);
                playoffs && playoffs->isVisible()) {
                playoffWindowShown = true;
                playoffs->onExitClicked();
            }
            if (auto* resume = qobject_cast<tools::ui::ResumeGameDialog*>(w); resume && resume->isVisible()) {
                resumeShown = true;
                resume->CancelCommand->click();
            }
        }
    };
    // Lowered first, so that the raised flag below must come from the command.
    dialogs.context().state.LeaderBoardsStale = false;
    // The command does not return until its window is closed, so the closing must be queued before
    // the call. The timer fires once the window's own event loop runs.
    QTimer::singleShot(0, closeOpenWindows);
    shell::SCHEDULEDGAME(dialogs.context());
    // Games may have been played there: the leaders window fills its boards again.
    EXPECT_TRUE(dialogs.context().state.LeaderBoardsStale);
    QTimer::singleShot(0, closeOpenWindows);
    shell::TOURNAMENTGAMEMENU(dialogs.context());
    QTimer::singleShot(0, closeOpenWindows);
    shell::RESUMEGAMEMENU(dialogs.context());
    EXPECT_TRUE(autoplayShown);
    EXPECT_TRUE(playoffWindowShown);
    EXPECT_TRUE(resumeShown);
    EXPECT_TRUE(dialogs.context().flags.BoxFileName.empty());
    EXPECT_TRUE(shown.shown.empty());
    // The test set this flag itself without a start command, so it also has to take it back before
    // the check for resting flags.
    game().start.ScenarioGame = 0;
    expectResting();
}

// From the board opened by the menu, a club of the day's game list opens that club's roster (the
// board waits on no game while the user looks at it), and the board is still the menu's after it.
TEST_F(GameStartTest, TheScheduledGamesListOpensAClubsRosterOverTheBoard) {
    pelvane::test::qtTestApp();
    shell::GameStartDialogs dialogs(session, state, flags, {}, nullptr);
    platform::qt::ScopedScriptedDialogs messages;
    bool boardShown = false, rosterShown = false, inProgressAfterRoster = false;
    // Queued before the menu command, which holds this thread until the board closes; the code
    // inside runs from the board's event loop.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* autoplay = qobject_cast<season::ui::AutoplayWindow*>(w);
            if (!autoplay || !autoplay->isVisible()) continue;
            boardShown = true;
            // A second timer, queued before the click, because the click does not return while the
            // roster is open. It fires in the roster's event loop and closes that window, which
            // lets the click return.
            QTimer::singleShot(0, [&] {
                for (QWidget* top : QApplication::topLevelWidgets())
                    if (auto* roster = qobject_cast<team::ui::RosterWindow*>(top);
                        roster && roster->isVisible()) {
                        rosterShown = true;
                        roster->reject();
                    }
            });
            autoplay->onGridClicked(1, 1);
            // Read between the closing of the roster and the exit from the board: the roster must
            // not have ended the start that the board still belongs to.
            inProgressAfterRoster = game().Sides.GameInProgress;
            // Lets the menu command below return; without it the test would wait for a user.
            autoplay->onExitClicked();
        }
    });
    shell::SCHEDULEDGAME(dialogs.context());
    EXPECT_TRUE(boardShown);
    EXPECT_TRUE(rosterShown);
    EXPECT_TRUE(inProgressAfterRoster);
    expectResting();
}

}  // namespace
