// A day's games played side by side: which games a step takes together, and that the league's
// files after a run do not depend on how many threads played it.
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/teamload/SideRatings.h"
#include "engine/game/Game.h"
#include "platform/FolderJournal.h"
#include "season/Autoplay.h"
#include "season/EngineGamePlayer.h"
#include "support/SampleGame.h"
#include "support/TempFolder.h"
#include "tests/support/BuildPaths.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace side_by_side_day_test {

namespace {

namespace fs = std::filesystem;

// Posts every game as a 1-0 home win without playing it, noting the days it was handed.
class DayNotingPlayer : public season::GamePlayer {
public:
    explicit DayNotingPlayer(core::League& league) : league_(league) {}
    season::PlayedGameOutcome PlayAndPost(const season::GameToPlay& game) override {
        order.push_back(game.scheduleIndex);
        core::GameRecord& g = league_.ScheduleGames.at(static_cast<std::size_t>(game.scheduleIndex - 1));
        g.Status = "P";
        season::PlayedGameOutcome out;
        out.posted = true;
        out.homeGoals = 1;
        return out;
    }
    bool PlaysDaysSideBySide() const override { return true; }
    void PlayAndPostDay(const std::vector<season::GameToPlay>& games, const DayPosted& posted) override {
        days.push_back(games);
        season::GamePlayer::PlayAndPostDay(games, posted);
    }
    std::vector<int> order;
    std::vector<std::vector<season::GameToPlay>> days;

private:
    core::League& league_;
};

core::GameRecord scheduled(int month, int day, int visitor, int home) {
    core::GameRecord g;
    g.raw.assign(core::GameRecord::kLength, 0);
    g.Month = static_cast<std::uint8_t>(month);
    g.Day = static_cast<std::uint8_t>(day);
    g.VisitorTeam = static_cast<std::int16_t>(visitor);
    g.HomeTeam = static_cast<std::int16_t>(home);
    g.Status = "U";
    g.CoachFlags = {"C", "C"};
    return g;
}

// The order one game at a time plays them in, and what each side-by-side step took.
struct DayRun {
    std::vector<int> order;
    std::vector<std::vector<season::GameToPlay>> days;
};
DayRun play(const std::vector<core::GameRecord>& schedule, bool sideBySide) {
    pelvane::test::TempFolder folder;
    core::League league;
    league.LeagueFolder = folder.path();
    league.Teams.resize(10);
    league.ScheduleGames = schedule;
    DayNotingPlayer player(league);
    season::Autoplay autoplay(league, player);
    autoplay.SideBySide = sideBySide;
    season::AutoplayResult r = autoplay.PlayDay(season::PlayRange::All, 10, 1);
    while (r.step == season::AutoplayStep::Played && autoplay.TimerMayStart()) r = autoplay.TimerTick();
    EXPECT_EQ(r.step, season::AutoplayStep::AllPlayed) << r.message;
    return {player.order, player.days};
}

TEST(SideBySideDay, AStepTakesADaysGamesWithoutASharedTeamInTheOneAtATimeOrder) {
    std::vector<core::GameRecord> schedule = {
        scheduled(10, 2, 1, 2),  // 1
        scheduled(10, 1, 3, 4),  // 2: the first day
        scheduled(10, 1, 5, 6),  // 3
        scheduled(10, 1, 4, 7),  // 4: team 4 plays twice that day, so a second step takes it
        scheduled(10, 1, 8, 9),  // 5
        scheduled(10, 2, 3, 5),  // 6
    };
    const DayRun one = play(schedule, false);
    const DayRun together = play(schedule, true);
    EXPECT_EQ(together.order, one.order);
    EXPECT_EQ(one.order, (std::vector<int>{2, 3, 4, 5, 1, 6}));
    std::vector<std::vector<int>> steps;
    for (const auto& day : together.days) {
        std::vector<int> games;
        std::set<int> teams;
        for (const season::GameToPlay& g : day) {
            games.push_back(g.scheduleIndex);
            EXPECT_TRUE(teams.insert(g.visitor).second && teams.insert(g.home).second)
                << "game " << g.scheduleIndex << " shares a team with another game of its step";
            EXPECT_EQ(g.day, day.front().day);
        }
        steps.push_back(games);
    }
    EXPECT_EQ(steps, (std::vector<std::vector<int>>{{2, 3}, {4, 5}, {1, 6}}));
}

TEST(SideBySideDay, EveryGameOfAFailedStepAfterTheFailureStaysToBePlayed) {
    struct FailingPlayer : DayNotingPlayer {
        using DayNotingPlayer::DayNotingPlayer;
        season::PlayedGameOutcome PlayAndPost(const season::GameToPlay& game) override {
            if (game.scheduleIndex == 2) {
                season::PlayedGameOutcome out;
                out.message = "refused";
                return out;
            }
            return DayNotingPlayer::PlayAndPost(game);
        }
    };
    pelvane::test::TempFolder folder;
    core::League league;
    league.LeagueFolder = folder.path();
    league.Teams.resize(10);
    league.ScheduleGames = {scheduled(10, 1, 1, 2), scheduled(10, 1, 3, 4), scheduled(10, 1, 5, 6)};
    FailingPlayer player(league);
    season::Autoplay autoplay(league, player);
    autoplay.SideBySide = true;
    const season::AutoplayResult r = autoplay.PlayDay(season::PlayRange::All, 10, 1);
    EXPECT_EQ(r.step, season::AutoplayStep::Failed);
    EXPECT_EQ(r.gameIndex, 2);
    EXPECT_EQ(league.ScheduleGames[0].Status, "P");
    EXPECT_EQ(league.ScheduleGames[1].Status, "U");
    EXPECT_NE(league.ScheduleGames[2].Status, "P");  // handed over with the day, never posted
    EXPECT_FALSE(autoplay.AutoplayOn);
}

std::map<std::string, std::string> folderBytes(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[fs::relative(entry.path(), folder).generic_string()] =
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
}

// The first `games` schedule games of the sample league played side by side on `threads`.
std::map<std::string, std::string> playedFolder(int threads, std::size_t games, std::uint64_t seed) {
    pelvane::test::SampleLeague sample(PELVANE_INSTALL_DIR);
    core::League& league = sample.league;
    core::Dice dice(1);
    season::EngineGamePlayer player(league, *sample.era, dice);
    player.EntryDate = "12-17-2026";
    player.RunSeed = seed;
    player.SetThreads(threads);
    league.ScheduleGames.resize(games);
    season::Autoplay autoplay(league, player, sample.era.get());
    autoplay.SideBySide = true;
    season::AutoplayResult r = autoplay.PlayDay(season::PlayRange::All, 10, 1);
    while (r.step == season::AutoplayStep::Played && autoplay.TimerMayStart()) r = autoplay.TimerTick();
    EXPECT_EQ(r.step, season::AutoplayStep::AllPlayed) << r.message;
    for (const core::GameRecord& g : league.ScheduleGames) EXPECT_EQ(g.Status, "P");
    return folderBytes(league.LeagueFolder);
}

TEST(SideBySideDay, TheLeaguesFilesAfterARunAreTheSameOnOneThreadAsOnFour) {
    constexpr std::size_t kGames = 24;  // the sample schedule's first days, several games each
    const auto one = playedFolder(1, kGames, 5);
    const auto four = playedFolder(4, kGames, 5);
    ASSERT_EQ(one.size(), four.size());
    for (const auto& [name, bytes] : one) {
        ASSERT_TRUE(four.count(name)) << name;
        EXPECT_TRUE(four.at(name) == bytes) << name << " differs";
    }
    // Another run seed plays other games: the seed reaches the dice.
    EXPECT_NE(playedFolder(4, kGames, 6), four);
}

// The first schedule game of the sample league played alone, one game at a time, with the dice
// a run seeded `seed` gives it when it plays beside the others of its day.
std::map<std::string, std::string> playedAlone(std::uint64_t seed) {
    pelvane::test::SampleLeague sample(PELVANE_INSTALL_DIR);
    core::League& league = sample.league;
    core::Dice dice(season::EngineGamePlayer::GameSeed(seed, 1));
    season::EngineGamePlayer player(league, *sample.era, dice);
    player.EntryDate = "12-17-2026";
    league.ScheduleGames.resize(1);
    season::Autoplay autoplay(league, player, sample.era.get());
    season::AutoplayResult r = autoplay.PlayDay(season::PlayRange::All, 10, 1);
    while (r.step == season::AutoplayStep::Played && autoplay.TimerMayStart()) r = autoplay.TimerTick();
    EXPECT_EQ(r.step, season::AutoplayStep::AllPlayed) << r.message;
    EXPECT_EQ(league.ScheduleGames[0].Status, "P");
    return folderBytes(league.LeagueFolder);
}

// A game played beside the others of its day posts what it posts played alone with its dice: the
// same box file and film, the film and play-by-play taken on the thread that played it.
TEST(SideBySideDay, AGamePlayedBesideOthersPostsTheBoxFileAndFilmItPostsAlone) {
    const auto alone = playedAlone(5);
    const auto day = playedFolder(4, 8, 5);
    int compared = 0;
    for (const auto& [name, bytes] : alone) {
        const bool box = name.size() > 4 && name.substr(name.size() - 4) == ".BOX";
        const bool film = name.size() > 4 && name.substr(name.size() - 4) == ".flm";
        if (!box && !film) continue;
        ++compared;
        ASSERT_TRUE(day.count(name)) << name;
        EXPECT_TRUE(day.at(name) == bytes) << name << " differs";
    }
    EXPECT_EQ(compared, 2);
}

// The schedule's first `count` games as one day's games to play side by side.
std::vector<season::GameToPlay> firstGames(const core::League& league, std::size_t count) {
    std::vector<season::GameToPlay> games;
    for (std::size_t i = 0; i < count; ++i) {
        const core::GameRecord& g = league.ScheduleGames.at(i);
        season::GameToPlay game;
        game.visitor = g.VisitorTeam;
        game.home = g.HomeTeam;
        game.calendarMonth = g.Month;
        game.seasonMonth = season::AutoplaySeasonMonth(g.Month);
        game.day = g.Day;
        game.gameYear = league.CalendarYear;
        game.scheduleIndex = static_cast<int>(i) + 1;
        games.push_back(game);
    }
    return games;
}

// A game is posted as soon as it and the games before it have finished: the day's first game is
// posted while its last is held before its first play, and every game is posted in the day's
// order.
TEST(SideBySideDay, AGameIsPostedWhileALaterGameOfItsDayStillPlays) {
    pelvane::test::SampleLeague sample(PELVANE_INSTALL_DIR);
    core::League& league = sample.league;
    core::Dice dice(1);
    season::EngineGamePlayer player(league, *sample.era, dice);
    player.EntryDate = "12-17-2026";
    player.RunSeed = 5;
    player.SetThreads(2);
    const std::vector<season::GameToPlay> games = firstGames(league, 3);
    std::mutex mutex;
    std::condition_variable changed;
    bool firstPosted = false;
    bool lastHeldUntilFirstPosted = false;
    player.BeforeDayGamePlays = [&](std::size_t index) {
        if (index != games.size() - 1) return;
        std::unique_lock lock(mutex);
        lastHeldUntilFirstPosted =
            changed.wait_for(lock, std::chrono::seconds(60), [&] { return firstPosted; });
    };
    std::vector<std::size_t> order;
    player.PlayAndPostDay(games, [&](std::size_t index, const season::PlayedGameOutcome& out) {
        EXPECT_TRUE(out.posted) << out.message;
        order.push_back(index);
        {
            const std::lock_guard lock(mutex);
            firstPosted = true;
        }
        changed.notify_all();
        return true;
    });
    EXPECT_TRUE(lastHeldUntilFirstPosted);
    EXPECT_EQ(order, (std::vector<std::size_t>{0, 1, 2}));
    ASSERT_EQ(league.PlayedGames.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(league.PlayedGames[i].VisitorTeam, games[i].visitor);
        EXPECT_EQ(league.ScheduleGames[i].Status, "P");
    }
}

// A posting whose save fails reads the league again, which replaces the tables a game still
// being played beside it reads: that game is played to its end first, and the league is read
// again after it (here the last game starts only once the first posting's save has failed).
TEST(SideBySideDay, AFailedSaveReadsTheLeagueAgainOnlyOnceTheGamesBesideItAreOver) {
    pelvane::test::SampleLeague sample(PELVANE_INSTALL_DIR);
    core::League& league = sample.league;
    core::Dice dice(1);
    season::EngineGamePlayer player(league, *sample.era, dice);
    player.EntryDate = "12-17-2026";
    player.RunSeed = 5;
    player.SetThreads(2);
    const std::vector<season::GameToPlay> games = firstGames(league, 2);
    std::mutex mutex;
    std::condition_variable changed;
    bool saveFailed = false;
    platform::SetJournalChangeHook([&](const fs::path&) {
        {
            const std::lock_guard lock(mutex);
            saveFailed = true;
        }
        changed.notify_all();
        return ENOSPC;
    });
    // The tables as the day began, and as the last game found them when it began to play.
    const core::TeamRecord* const dayBegan = league.Teams.data();
    const core::TeamRecord* lastGameBegan = nullptr;
    player.BeforeDayGamePlays = [&](std::size_t index) {
        if (index != 1) return;
        std::unique_lock lock(mutex);
        changed.wait_for(lock, std::chrono::seconds(60), [&] { return saveFailed; });
        // Long enough for the league to have been read again, were it read at once.
        lock.unlock();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        lastGameBegan = league.Teams.data();
    };
    std::vector<season::PlayedGameOutcome> outcomes;
    player.PlayAndPostDay(games, [&](std::size_t, const season::PlayedGameOutcome& out) {
        outcomes.push_back(out);
        return out.posted;
    });
    platform::SetJournalChangeHook({});
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes[0].posted);
    EXPECT_NE(outcomes[0].message.find("No space left on device"), std::string::npos) << outcomes[0].message;
    EXPECT_EQ(lastGameBegan, dayBegan) << "the league was read again under a game still to be played";
    EXPECT_NE(league.Teams.data(), dayBegan) << "the league was not read again";
    EXPECT_TRUE(league.PlayedGames.empty());
    EXPECT_EQ(league.ScheduleGames.at(0).Status, "U");
}

// The workers are kept from one day to the next: a run of several days plays every game on the
// same few threads instead of new ones each day.
TEST(SideBySideDay, EveryDayOfARunIsPlayedOnTheSameWorkers) {
    pelvane::test::SampleLeague sample(PELVANE_INSTALL_DIR);
    core::League& league = sample.league;
    core::Dice dice(1);
    season::EngineGamePlayer player(league, *sample.era, dice);
    player.EntryDate = "12-17-2026";
    player.RunSeed = 5;
    player.SetThreads(2);
    league.ScheduleGames.resize(24);
    std::set<int> dates;
    for (const core::GameRecord& g : league.ScheduleGames) dates.insert(season::DateKey(g));
    ASSERT_GE(dates.size(), 3u);
    static std::atomic<int> threadsSeen{0};
    std::mutex mutex;
    std::set<int> workers;
    int games = 0;
    player.BeforeDayGamePlays = [&](std::size_t) {
        // A thread's number, given the first time it plays a game: a new thread gets a new one.
        thread_local int number = 0;
        if (number == 0) number = ++threadsSeen;
        const std::lock_guard lock(mutex);
        workers.insert(number);
        ++games;
    };
    season::Autoplay autoplay(league, player, sample.era.get());
    autoplay.SideBySide = true;
    season::AutoplayResult r = autoplay.PlayDay(season::PlayRange::All, 10, 1);
    while (r.step == season::AutoplayStep::Played && autoplay.TimerMayStart()) r = autoplay.TimerTick();
    EXPECT_EQ(r.step, season::AutoplayStep::AllPlayed) << r.message;
    // A day of one game is played alone, on this thread.
    EXPECT_GE(games, 20);
    EXPECT_GE(workers.size(), 1u);
    EXPECT_LE(workers.size(), 2u);
}

// A worker's slot is set up again on a later day: nothing the previous game left in its sides
// reaches the next one (a depth text left over would change who the computer dresses).
TEST(SideBySideDay, AGameSetUpInAnEarlierGamesPlaceStartsFromBlankSides) {
    pelvane::test::SampleLeague sample(PELVANE_INSTALL_DIR);
    core::League& league = sample.league;
    core::Dice dice(1);
    season::EngineGamePlayer player(league, *sample.era, dice);
    player.EntryDate = "12-17-2026";
    player.RunSeed = 5;
    player.SetThreads(3);
    league.ScheduleGames.resize(24);
    std::mutex mutex;
    int games = 0, leftOvers = 0;
    player.BeforeDayGamePlays = [&](std::size_t index) {
        // The game is its worker's own until it has played.
        auto& sides = const_cast<engine::Game&>(player.DayGame(index)).Sides;
        int found = 0;
        for (std::string& text : sides.ImportedDepthText) {
            if (text == "C1") ++found;
            text = "C1";
        }
        const std::lock_guard lock(mutex);
        ++games;
        leftOvers += found;
    };
    season::Autoplay autoplay(league, player, sample.era.get());
    autoplay.SideBySide = true;
    season::AutoplayResult r = autoplay.PlayDay(season::PlayRange::All, 10, 1);
    while (r.step == season::AutoplayStep::Played && autoplay.TimerMayStart()) r = autoplay.TimerTick();
    EXPECT_EQ(r.step, season::AutoplayStep::AllPlayed) << r.message;
    EXPECT_GE(games, 20);
    EXPECT_EQ(leftOvers, 0);
}

// Passes each day on to the engine's player after changing the league's players as `change`
// says for that day, and notes the two league-wide flags each game of the day was set up with
// beside what a scan of the players gives as the day begins.
class FlagNotingPlayer : public season::GamePlayer {
public:
    struct Flags {
        int realFightData = 0, fullSeason2020 = 0;
        bool operator==(const Flags&) const = default;
    };
    FlagNotingPlayer(season::EngineGamePlayer& inner, core::League& league)
        : inner_(inner), league_(league) {}
    season::PlayedGameOutcome PlayAndPost(const season::GameToPlay& game) override {
        return inner_.PlayAndPost(game);
    }
    bool PlaysDaysSideBySide() const override { return inner_.PlaysDaysSideBySide(); }
    void PlayAndPostDay(const std::vector<season::GameToPlay>& games, const DayPosted& posted) override {
        if (change) change(days, league_.Players);
        ++days;
        const Flags expected{core::RealFightDataFlagOf(league_.Players),
                             core::FullSeason2020FlagOf(league_.Players)};
        inner_.PlayAndPostDay(games, [&](std::size_t i, const season::PlayedGameOutcome& out) {
            // A day of one game is played alone.
            const core::GameSides& sides =
                (inner_.PlaysSideBySide(games.size()) ? inner_.DayGame(i) : inner_.LastGame()).Sides;
            seen.push_back({sides.RealFightDataFlag, sides.FullSeason2020Flag});
            wanted.push_back(expected);
            return posted(i, out);
        });
    }
    std::function<void(int day, core::LeaguePlayers& players)> change;
    int days = 0;
    std::vector<Flags> seen, wanted;

private:
    season::EngineGamePlayer& inner_;
    core::League& league_;
};

// Each game of a day reads the flags that scan every player of the league as the day began, and
// a day after the players changed reads them anew: a real fight record crossing its threshold on
// one day, a full 2020 season on the next, each flag on its own.
TEST(SideBySideDay, EachDaysGamesReadTheLeagueWideFlagsOfThePlayersAsTheDayBegan) {
    pelvane::test::SampleLeague sample(PELVANE_INSTALL_DIR);
    core::League& league = sample.league;
    core::Dice dice(1);
    season::EngineGamePlayer player(league, *sample.era, dice);
    player.EntryDate = "12-17-2026";
    player.RunSeed = 5;
    player.SetThreads(2);
    league.ScheduleGames.resize(24);
    FlagNotingPlayer noting(player, league);
    noting.change = [](int day, core::LeaguePlayers& players) {
        std::size_t rostered = 0;
        for (core::PlayerRecord& p : players) {
            if (p.TeamNumber < 1 || p.TeamNumber > core::kMaxTeams) continue;
            ++rostered;
            if (day == 0) {
                p.RealFights = 0;
                p.BaseYear = 2019;
            } else if (day == 1) {
                p.RealFights = 1;  // fifty fights between them are a real fight record
            } else if (day == 2) {
                p.RealFights = 0;
                p.BaseYear = 2020;
                p.Stats[0].GamesPlayed = 57;
            }
        }
        ASSERT_GT(rostered, 200u);
    };
    season::Autoplay autoplay(league, noting, sample.era.get());
    autoplay.SideBySide = true;
    season::AutoplayResult r = autoplay.PlayDay(season::PlayRange::All, 10, 1);
    while (r.step == season::AutoplayStep::Played && autoplay.TimerMayStart()) r = autoplay.TimerTick();
    EXPECT_EQ(r.step, season::AutoplayStep::AllPlayed) << r.message;
    ASSERT_GE(noting.days, 3);
    ASSERT_GE(noting.seen.size(), 20u);
    EXPECT_EQ(noting.seen, noting.wanted);
    // The days changed the flags: day 1 read neither, day 2 the fights alone, day 3 the season.
    std::set<std::pair<int, int>> kinds;
    for (const auto& f : noting.seen) kinds.insert({f.realFightData, f.fullSeason2020});
    EXPECT_EQ(kinds, (std::set<std::pair<int, int>>{{0, 0}, {1, 0}, {0, 1}}));
}

TEST(SideBySideDay, EachGameOfARunHasDiceOfItsOwn) {
    std::set<std::uint64_t> seeds;
    for (int game = 1; game <= 1000; ++game) seeds.insert(season::EngineGamePlayer::GameSeed(7, game));
    seeds.insert(season::EngineGamePlayer::GameSeed(8, 1));
    EXPECT_EQ(seeds.size(), 1001u);
    EXPECT_EQ(season::EngineGamePlayer::GameSeed(7, 12), season::EngineGamePlayer::GameSeed(7, 12));
}

}  // namespace

}  // namespace side_by_side_day_test
