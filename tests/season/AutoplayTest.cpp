#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/records/ScheduleFiles.h"
#include "season/Autoplay.h"
#include "support/FixtureLeague.h"
#include "support/TempFolder.h"
#include "tests/support/SeasonMonths.h"

namespace {

using pelvane::test::TempFolder;
using season::AutoplayStep;
using season::PlayRange;

core::GameRecord game(int month, int day, const std::string& status = "N",
                      const std::string& visitorCoach = "C", const std::string& homeCoach = "C") {
    core::GameRecord g;
    g.Month = static_cast<std::uint8_t>(month);
    g.Day = static_cast<std::uint8_t>(day);
    g.Status = status;
    g.CoachFlags = {visitorCoach, homeCoach};
    g.VisitorTeam = 1;
    g.HomeTeam = 2;
    return g;
}

TEST(AutoplayOrder, NextMarkedGame) {
    struct Case {
        const char* what;
        std::vector<core::GameRecord> games;
        int expected;
    };
    const std::vector<Case> cases = {
        {"nothing marked", {game(10, 3, "U"), game(10, 4, "P")}, 0},
        {"computer game before a human one on the same date",
         {game(10, 3, "N", "H", "C"), game(10, 3, "N")},
         2},
        {"lower index among computer games of a date", {game(10, 5), game(10, 3), game(10, 3)}, 2},
        {"an earlier human game goes first", {game(10, 5), game(10, 3, "N", "C", "H")}, 2},
        {"January comes after December", {game(1, 2), game(12, 30)}, 2},
        {"August is the season's last month", {game(8, 1), game(9, 30)}, 2},
        {"a month past December sorts after every real date", {game(13, 1), game(3, 1)}, 2},
        {"unmarked games are passed over", {game(10, 1, "U"), game(10, 2, "P"), game(11, 1)}, 3},
    };
    for (const Case& c : cases) EXPECT_EQ(season::NextMarkedGame(c.games), c.expected) << c.what;
}

TEST(AutoplayMarking, PlayButtonsMarkByTheirRule) {
    // One unplayed game a month on the 10th, and March 5, 10 and 11.
    std::vector<core::GameRecord> season;
    for (int m = 1; m <= 12; ++m) season.push_back(game(m, 10, "U"));
    season.push_back(game(3, 5, "U"));
    season.push_back(game(3, 11, "U"));
    season.push_back(game(3, 10, "P"));
    auto marked = [&](PlayRange range, int month, int day) {
        auto games = season;
        season::MarkGamesForPlay(games, range, month, day);
        std::vector<std::pair<int, int>> dates;
        for (const auto& g : games)
            if (g.Status == "N") dates.emplace_back(g.Month, g.Day);
        return dates;
    };
    using Dates = std::vector<std::pair<int, int>>;
    EXPECT_EQ(marked(PlayRange::Day, 3, 10), (Dates{{3, 10}}));
    EXPECT_EQ(marked(PlayRange::Month, 3, 1), (Dates{{3, 10}, {3, 5}, {3, 11}}));
    // Through March 10: August to February and March 1..10; the played game stays played.
    EXPECT_EQ(marked(PlayRange::Through, 3, 10),
              (Dates{{1, 10}, {2, 10}, {3, 10}, {8, 10}, {9, 10}, {10, 10}, {11, 10}, {12, 10}, {3, 5}}));
    // Through October 10: August, September and October 1..10; July is not.
    EXPECT_EQ(marked(PlayRange::Through, 10, 10), (Dates{{8, 10}, {9, 10}, {10, 10}}));
    EXPECT_EQ(marked(PlayRange::All, 3, 10).size(), 14u);
    // A day whose games are all played marks nothing.
    EXPECT_TRUE(marked(PlayRange::Day, 4, 11).empty());
}

TEST(AutoplayDates, FirstOpenDateCaptionsAndLabel) {
    struct Case {
        std::vector<core::GameRecord> games;
        int month, day;
    };
    const std::vector<Case> cases = {
        {{}, 9, 30},
        {{game(10, 3, "P")}, 9, 30},
        {{game(1, 4, "U"), game(11, 15, "N"), game(11, 12, "P")}, 11, 15},
        {{game(11, 31, "U")}, 11, 30},
        {{game(2, 30, "U")}, 2, 28},
    };
    for (const Case& c : cases) {
        const auto d = season::FirstOpenDate(c.games);
        EXPECT_EQ(d.month, c.month);
        EXPECT_EQ(d.day, c.day);
    }
    const core::SeasonMonthNameList names = pelvane::test::SeasonMonthNames();
    const auto captions = season::PlayCaptions(10, 30, names);
    EXPECT_EQ(captions[0], "Play Oct 30");
    EXPECT_EQ(captions[1], "Play Through Oct 30");
    EXPECT_EQ(captions[2], "Play October");
    EXPECT_EQ(season::DateLabelText(1, 2, names), "January 2");
    EXPECT_EQ(season::DateLabelText(1, 2, core::SeasonMonthNameList{}), "Today");
}

// Posts a game as the real player does for the schedule: the entry becomes "P" and is saved.
class ScriptedPlayer : public season::GamePlayer {
public:
    explicit ScriptedPlayer(core::League& league) : league_(league) {}
    season::PlayedGameOutcome PlayAndPost(const season::GameToPlay& g) override {
        played.push_back(g.scheduleIndex);
        years.push_back(g.gameYear);
        if (during) during();
        season::PlayedGameOutcome out;
        if (failOn == g.scheduleIndex) {
            out.message = "The game stopped before its end.";
            return out;
        }
        if (shrinkOn == g.scheduleIndex) {
            // The posting's failed save read the league again from a schedule that holds less.
            league_.ScheduleGames = std::vector<core::GameRecord>(1, league_.ScheduleGames.front());
            out.message = "The game could not be posted: a save failed.";
            return out;
        }
        out.posted = true;
        if (!leaveUnmarked) {
            league_.ScheduleGames.at(static_cast<std::size_t>(g.scheduleIndex - 1)).Status = "P";
            season::SaveLeagueSchedule(league_);
        }
        return out;
    }
    std::vector<int> played;
    std::vector<int> years;
    std::function<void()> during;
    int failOn = 0;
    int shrinkOn = 0;  // the game whose posting leaves a schedule of one game
    bool leaveUnmarked = false;
    bool sideBySide = false;
    bool PlaysDaysSideBySide() const override { return sideBySide; }

private:
    core::League& league_;
};

// The fixture league of four teams: three days (October 5, 7 and 9) of two computer games.
class AutoplayLoopTest : public ::testing::Test {
public:
    void SetUp() override {
        pelvane::test::FixtureOptions options;
        options.gamesPerPair = 1;
        fx = pelvane::test::WriteFixtureLeague(tmp.path(), 4, 20, options);
        ctx = pelvane::test::MakeLoadContext(&fx);
        ASSERT_EQ(league().ScheduleGames.size(), 6u);
    }
    core::League& league() { return ctx->league; }
    std::vector<core::GameRecord> onFile() {
        std::vector<core::GameRecord> games;
        std::int16_t year = 0;
        core::LoadSchedule(fx.folder, league().Rules.ScheduleFileText, core::ScheduleViewOf(league().Teams),
                           games, year);
        return games;
    }
    std::string statuses(const std::vector<core::GameRecord>& games) {
        std::string s;
        for (const auto& g : games) s += g.Status;
        return s;
    }
    // Ticks the timer until it starts nothing more; the last result that said something.
    season::AutoplayResult runTimer(season::Autoplay& a) {
        season::AutoplayResult last;
        for (int tick = 0; tick < 100 && a.TimerMayStart(); ++tick) {
            auto r = a.TimerTick();
            if (r.step != AutoplayStep::Idle) last = r;
        }
        return last;
    }

    TempFolder tmp;
    pelvane::test::FixtureLeague fx;
    std::unique_ptr<pelvane::test::FixtureLoadContext> ctx;
};

TEST_F(AutoplayLoopTest, PlayAllGamesPlaysEveryGameInDateOrderAndEnds) {
    ScriptedPlayer player(league());
    season::Autoplay a(league(), player);
    EXPECT_EQ(a.PlayCommandChosen().message, season::kNothingMarkedMessage);
    {
        // A schedule file that is gone or empty: the message names it and says what to do.
        auto kept = league().ScheduleGames;
        league().ScheduleGames.clear();
        const std::string said = a.PlayCommandChosen().message;
        EXPECT_NE(said.find("\"Sked.skd\" of this league holds no games"), std::string::npos) << said;
        EXPECT_NE(said.find("Make or import a schedule"), std::string::npos) << said;
        league().ScheduleGames = std::move(kept);
    }
    auto first = a.PlayDay(PlayRange::All, 10, 5);
    EXPECT_EQ(first.step, AutoplayStep::Played);
    EXPECT_EQ(runTimer(a).message, season::kAllPlayedMessage);
    EXPECT_EQ(player.played, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(statuses(onFile()), "PPPPPP");
    EXPECT_FALSE(a.AutoplayOn);
}

TEST_F(AutoplayLoopTest, ViewPlaysPlaysEachGameInTurnAndJanuaryIsTheSecondYear) {
    ScriptedPlayer player(league());
    season::Autoplay a(league(), player);
    // "Regular - View Plays" with no game window: the games asked for follow one another, each
    // played on its own, until every one is done.
    a.ComputerGameSpeed = 1;
    EXPECT_EQ(a.PlayDay(PlayRange::All, 10, 5).step, AutoplayStep::Played);
    EXPECT_TRUE(a.TimerMayStart());
    EXPECT_EQ(runTimer(a).message, season::kAllPlayedMessage);
    EXPECT_EQ(player.played, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(statuses(onFile()), "PPPPPP");

    // Game 2 moves to January 2: it is played last, in the season's second calendar year.
    for (auto& g : league().ScheduleGames) g.Status = "U";
    player.played.clear();
    player.years.clear();
    a.ComputerGameSpeed = 0;
    league().ScheduleGames[1].Month = 1;
    league().ScheduleGames[1].Day = 2;
    league().ScheduleGames[3].Month = 12;
    league().ScheduleGames[3].Day = 31;
    a.PlayDay(PlayRange::All, 10, 5);
    runTimer(a);
    EXPECT_EQ(player.played, (std::vector<int>{1, 3, 5, 6, 4, 2}));
    const int year = league().CalendarYear;
    EXPECT_EQ(player.years, (std::vector<int>{year, year, year, year, year, year + 1}));
}

TEST_F(AutoplayLoopTest, PlayDayPlaysOnlyThatDayAndAutoIsQuiet) {
    ScriptedPlayer player(league());
    season::Autoplay a(league(), player);
    a.PlayDay(PlayRange::Day, 10, 7);
    runTimer(a);
    EXPECT_EQ(player.played, (std::vector<int>{3, 4}));
    // A tile's Auto: one game, and no "all played" message at the end.
    league().ScheduleGames[5].Status = "N";
    a.PlayRequested(true);
    a.PlayCommandChosen();
    EXPECT_EQ(runTimer(a).message, "");
    EXPECT_EQ(statuses(league().ScheduleGames), "UUPPUP");
}

TEST_F(AutoplayLoopTest, PauseUnmarksAndSavesAndAStoppedRunResumesAtTheFirstUnplayedGame) {
    ScriptedPlayer player(league());
    season::Autoplay a(league(), player);
    a.PlayDay(PlayRange::All, 10, 5);  // plays game 1
    a.TimerTick();                     // game 2
    a.Pause();
    EXPECT_FALSE(a.TimerMayStart());
    EXPECT_EQ(statuses(league().ScheduleGames), "PPUUUU");
    EXPECT_EQ(statuses(onFile()), "PPUUUU");
    // A fresh window on the saved league starts at the first open date and plays on from there.
    league().ScheduleGames = onFile();
    const auto d = season::FirstOpenDate(league().ScheduleGames);
    EXPECT_EQ(d.month, 10);
    EXPECT_EQ(d.day, 7);
    season::Autoplay again(league(), player);
    again.PlayDay(PlayRange::All, d.month, d.day);
    runTimer(again);
    EXPECT_EQ(player.played, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(AutoplayLoopTest, AGameIsNeverStartedInsideAnother) {
    ScriptedPlayer player(league());
    season::Autoplay a(league(), player);
    std::vector<AutoplayStep> inner;
    // The thousandth decision of a game asks for the next game while this one is unfinished.
    player.during = [&] {
        inner.push_back(a.PlayCommandChosen().step);
        inner.push_back(a.TimerTick().step);
    };
    a.PlayDay(PlayRange::Day, 10, 5);
    runTimer(a);
    EXPECT_EQ(player.played, (std::vector<int>{1, 2}));
    EXPECT_EQ(inner, (std::vector<AutoplayStep>{AutoplayStep::Busy, AutoplayStep::Idle, AutoplayStep::Busy,
                                                AutoplayStep::Idle}));
}

TEST_F(AutoplayLoopTest, AGameThatIsNotPostedIsAbandonedAndReported) {
    struct Case {
        const char* what;
        int failOn;
        bool leaveUnmarked;
    };
    for (const Case& c : {Case{"runaway game", 2, false}, Case{"posted but entry left open", 0, true}}) {
        SetUp();
        ScriptedPlayer player(league());
        player.failOn = c.failOn;
        player.leaveUnmarked = c.leaveUnmarked;
        season::Autoplay a(league(), player);
        auto r = a.PlayDay(PlayRange::All, 10, 5);
        r = r.step == AutoplayStep::Failed ? r : runTimer(a);
        EXPECT_EQ(r.step, AutoplayStep::Failed) << c.what;
        EXPECT_NE(r.message.find("was not posted"), std::string::npos) << c.what;
        EXPECT_FALSE(a.AutoplayOn) << c.what;
        // Played once, never restarted; back to unplayed on file; the other games still marked.
        const int failed = r.gameIndex;
        EXPECT_EQ(std::count(player.played.begin(), player.played.end(), failed), 1) << c.what;
        EXPECT_EQ(onFile().at(static_cast<std::size_t>(failed - 1)).Status, "U") << c.what;
        EXPECT_EQ(league().ScheduleGames.at(static_cast<std::size_t>(failed - 1)).Status, "U") << c.what;
    }
}

// A posting whose failed save read the league again from a schedule of fewer games: the run
// stops with the reason and never reaches for a game past the end of the schedule it read, a
// game at a time or a day's games together.
TEST_F(AutoplayLoopTest, AScheduleReadAgainShorterIsNeverReadPastItsEnd) {
    for (const bool sideBySide : {false, true}) {
        SetUp();
        ScriptedPlayer player(league());
        player.shrinkOn = 4;
        player.sideBySide = sideBySide;
        season::Autoplay a(league(), player, &ctx->era);
        a.SideBySide = sideBySide;
        auto r = a.PlayDay(PlayRange::All, 10, 5);
        r = r.step == AutoplayStep::Failed ? r : runTimer(a);
        EXPECT_EQ(r.step, AutoplayStep::Failed) << sideBySide;
        EXPECT_NE(r.message.find("a save failed"), std::string::npos) << r.message;
        EXPECT_FALSE(a.AutoplayOn);
        EXPECT_EQ(league().ScheduleGames.size(), 1u);
    }
}

// The league folder deleted while the run plays, its team table read again empty: the message
// still names the two teams (by number) and says the folder has gone and what to do.
TEST_F(AutoplayLoopTest, AGameLostWithItsFolderNamesTheTeamsAndTheFolder) {
    ScriptedPlayer player(league());
    player.failOn = 1;
    player.during = [&] {
        std::filesystem::remove_all(league().LeagueFolder);
        for (auto& t : league().Teams) t.City.clear();
    };
    season::Autoplay a(league(), player);
    auto r = a.PlayDay(PlayRange::All, 10, 5);
    r = r.step == AutoplayStep::Failed ? r : runTimer(a);
    ASSERT_EQ(r.step, AutoplayStep::Failed);
    const auto& g = league().ScheduleGames.front();
    EXPECT_EQ(r.message.rfind("team " + std::to_string(g.VisitorTeam) + " at team " +
                                  std::to_string(g.HomeTeam) + " was not posted",
                              0),
              0u)
        << r.message;
    EXPECT_NE(r.message.find(league().LeagueFolder.string() + " is no longer there"), std::string::npos)
        << r.message;
}

TEST_F(AutoplayLoopTest, NowPlayingExitStopsTheTimerUntilPlayIsChosenAgain) {
    ScriptedPlayer player(league());
    season::Autoplay a(league(), player);
    a.PlayDay(PlayRange::All, 10, 5);
    a.ExitNowPlaying();
    EXPECT_EQ(statuses(onFile()), "PUUUUU");
    EXPECT_FALSE(a.TimerMayStart());
    a.Activated();
    a.PlayDay(PlayRange::All, 10, 7);
    EXPECT_FALSE(a.NowPlayingExitRequested);
    EXPECT_FALSE(a.AutoplayHalted);
    EXPECT_EQ(runTimer(a).message, season::kAllPlayedMessage);
    EXPECT_EQ(statuses(onFile()), "PPPPPP");
}

TEST_F(AutoplayLoopTest, AHumanCoachedGameEndsTheRunUnplayed) {
    ScriptedPlayer player(league());
    season::Autoplay a(league(), player);
    league().ScheduleGames[0].CoachFlags = {"H", "C"};
    league().ScheduleGames[2].CoachFlags = {"C", "H"};
    auto r = a.PlayDay(PlayRange::All, 10, 5);
    // On October 5 the computer game goes first.
    EXPECT_EQ(r.step, AutoplayStep::Played);
    EXPECT_EQ(r.gameIndex, 2);
    r = runTimer(a);
    EXPECT_EQ(r.step, AutoplayStep::HumanGame);
    EXPECT_EQ(r.gameIndex, 1);
    EXPECT_EQ(league().ScheduleGames[0].Status, "U");
    EXPECT_FALSE(a.TimerMayStart());
}

}  // namespace

namespace {

// The game window's hook: a finished game is posted (the entry "P", the other marks cleared as
// the posting of a human game does); an unfinished one leaves the entry as it was.
TEST_F(AutoplayLoopTest, AHumanCoachedGameIsPlayedOnTheGameWindowAndEndsTheRun) {
    ScriptedPlayer player(league());
    season::Autoplay a(league(), player);
    league().ScheduleGames[0].CoachFlags = {"H", "C"};
    std::vector<int> onWindow;
    bool finish = true;
    a.PlayHumanGame = [&](int index) {
        onWindow.push_back(index);
        // No game starts while the window plays this one.
        EXPECT_FALSE(a.TimerMayStart());
        EXPECT_EQ(a.PlayCommandChosen().step, AutoplayStep::Busy);
        if (!finish) return;
        for (auto& g : league().ScheduleGames)
            if (g.Status == "N") g.Status = "U";
        auto& g = league().ScheduleGames[static_cast<std::size_t>(index - 1)];
        g.Status = "P";
        g.VisitorScore = 4;
        g.HomeScore = 2;
        season::SaveLeagueSchedule(league());
    };
    auto r = a.PlayDay(PlayRange::All, 10, 5);
    EXPECT_EQ(r.gameIndex, 2);  // the day's computer game first
    r = runTimer(a);
    EXPECT_EQ(r.step, AutoplayStep::HumanGame);
    EXPECT_EQ(onWindow, std::vector<int>{1});
    EXPECT_TRUE(r.outcome.posted);
    EXPECT_EQ(r.outcome.visitorGoals, 4);
    EXPECT_TRUE(r.message.empty()) << r.message;
    EXPECT_FALSE(a.TimerMayStart());
    EXPECT_EQ(statuses(onFile()), "PPUUUU");

    // Left unfinished: back to unplayed, and nothing else stays marked on file.
    finish = false;
    league().ScheduleGames[2].CoachFlags = {"C", "H"};
    league().ScheduleGames[3].CoachFlags = {"H", "H"};
    r = a.PlayDay(PlayRange::All, 10, 7);
    EXPECT_EQ(r.step, AutoplayStep::HumanGame);
    EXPECT_EQ(r.gameIndex, 3);
    EXPECT_FALSE(r.outcome.posted);
    EXPECT_EQ(statuses(league().ScheduleGames), "PPUUUU");
    EXPECT_EQ(statuses(onFile()), "PPUUUU");
}

}  // namespace
