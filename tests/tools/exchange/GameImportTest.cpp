#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "core/records/PlayerFile.h"
#include "core/records/PlayoffFile.h"
#include "core/records/ScheduleFiles.h"
#include "core/teamload/TeamLoadRecords.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "platform/Text1252.h"
#include "platform/qt/Dialogs.h"
#include "season/BoxScoreFile.h"
#include "support/FixtureLeague.h"
#include "support/MarkupNames.h"
#include "support/TempFolder.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/SeasonMonths.h"
#include "tools/exchange/GameExchange.h"
#include "tools/exchange/GameImport.h"
#include "tools/ui/ImportGamesWindow.h"

namespace {

namespace fs = std::filesystem;
using namespace tools::exchange;

constexpr int kPlayersPerTeam = 22;
constexpr int kSaves = 25;

core::SeasonMonthNameList monthNames() { return pelvane::test::SeasonMonthNames(); }

// A four-team league whose games are written as another member's copy would export them: every
// dressed player takes part, slot 1 scores the side's goals, the first goalie plays the whole
// game and saves 25 shots.
class GameImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        pelvane::test::FixtureOptions options;
        options.gamesPerPair = 1;
        options.freeAgents = 2;
        fx = pelvane::test::WriteFixtureLeague(tmp.path() / "league", 4, kPlayersPerTeam, options);
        ctx = pelvane::test::MakeLoadContext(&fx);
        import = std::make_unique<ImportContext>(ImportContext{ctx->league, ctx->era, ctx->dice, &months});
        hooks.Critical = [this](const std::string& text, const std::string& title) {
            messages.push_back(title + "|" + text);
        };
        hooks.AskUnscheduled = [this](const std::string& text, const std::string&) {
            questions.push_back(text);
            return answerYes;
        };
    }
    core::League& league() { return ctx->league; }

    int goalieSlot(int team) {
        for (int slot = 1; slot <= kPlayersPerTeam; ++slot)
            if (league().Players[static_cast<std::size_t>(fx.rosterPlayer(team, slot))].PlaysGoal == 1)
                return slot;
        return 0;
    }

    season::StoredGame game(int visitor, int home, int seasonMonth, int day, int vGoals, int hGoals) {
        season::StoredGame g;
        g.SideTeam = {0, visitor, home};
        g.SideScores = {0, vGoals, hGoals};
        g.GameKind = "L";
        g.GameMonth = seasonMonth;
        g.GameDay = day;
        g.GameYear = 2000;
        g.SaveDate = "12-17-2026";
        g.CurrentPeriod = 3;
        g.HasInfo = true;
        for (int side = 1; side <= 2; ++side) {
            const auto s = static_cast<std::size_t>(side);
            const int team = g.SideTeam[s];
            const int goals = g.SideScores[s];
            const int goalie = goalieSlot(team);
            g.GoalieOfRecord[s] = goalie;
            for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
                const auto k = static_cast<std::size_t>(slot);
                g.PlayerNumbers[s][k] = fx.rosterPlayer(team, slot);
                g.GameStats[s][k].GamesPlayed = 1;
                g.TimeOnIce[s][k] = slot == goalie ? 3600 : 900;
            }
            g.GameStats[s][1].Goals = static_cast<std::uint8_t>(goals);
            for (int n = 1; n <= goals; ++n) g.GoalScorers[static_cast<std::size_t>(n)][s] = 1;
            g.GameStats[s][static_cast<std::size_t>(goalie)].Saves = kSaves;
            g.GameStats[s][static_cast<std::size_t>(goalie)].GoalsAgainst =
                static_cast<std::int16_t>(g.SideScores[3 - s]);
            g.ShotsOnGoal[3 - s] = kSaves + g.SideScores[3 - s];
        }
        decide(g);
        return g;
    }
    static void decide(season::StoredGame& g) {
        const int v = g.SideScores[1] + g.ShootoutGoals[1];
        const int h = g.SideScores[2] + g.ShootoutGoals[2];
        g.DecisionSides = v == h  ? std::array<int, 2>{0, 0}
                          : v > h ? std::array<int, 2>{1, 2}
                                  : std::array<int, 2>{2, 1};
        if (v != h) {
            g.WinningGoalieSlot = g.GoalieOfRecord[static_cast<std::size_t>(g.DecisionSides[0])];
            g.LosingGoalieSlot = g.GoalieOfRecord[static_cast<std::size_t>(g.DecisionSides[1])];
        }
    }
    // Schedule game `index` as the exporting copy played it.
    season::StoredGame scheduled(int index, int vGoals, int hGoals) {
        const core::GameRecord& e = league().ScheduleGames.at(static_cast<std::size_t>(index - 1));
        season::StoredGame g =
            game(e.VisitorTeam, e.HomeTeam, core::SeasonMonthOf(e.Month), e.Day, vGoals, hGoals);
        g.CurrentGameIndex = index;
        g.AutoplayGame = true;
        return g;
    }

    fs::path writeExchange(const std::string& name, const std::vector<season::StoredGame>& games) {
        platform::Bytes image;
        for (const auto& g : games) {
            for (int r = 1; r <= 4; ++r) {
                platform::Bytes record = r == 1   ? season::PackBoxGameRecord(g)
                                         : r == 2 ? season::PackBoxEventRecord(g)
                                                  : season::PackBoxTextRecord(g, r - 2);
                record.resize(kExchangeRecordLength, 0);
                image.insert(image.end(), record.begin(), record.end());
            }
        }
        const fs::path file = tmp.path() / name;
        platform::writeFileAtomic(file, image);
        return file;
    }
    ImportRunOutcome run(const std::vector<fs::path>& files) {
        return ImportExchangeFiles(*import, files, hooks);
    }
    core::PlayerRecord stored(int number) {
        core::LoadLeague(league(), fx.folder, ctx->era);
        return league().Players.at(static_cast<std::size_t>(number));
    }

    pelvane::test::TempFolder tmp;
    pelvane::test::FixtureLeague fx;
    std::unique_ptr<pelvane::test::FixtureLoadContext> ctx;
    core::SeasonMonthNameList months = monthNames();
    std::unique_ptr<ImportContext> import;
    ImportHooks hooks;
    std::vector<std::string> messages;
    std::vector<std::string> questions;
    bool answerYes = false;
};

TEST_F(GameImportTest, ATwoGameFileGoesSecondGameFirstAndASecondImportFindsThemPlayed) {
    const season::StoredGame first = scheduled(1, 2, 1);
    const season::StoredGame second = scheduled(2, 0, 3);
    const fs::path file = writeExchange("two.HKX", {first, second});
    auto out = run({file});
    ASSERT_EQ(out.files.size(), 1u);
    EXPECT_EQ(out.files[0].imported, 2) << ::testing::PrintToString(out.files[0].notes);
    EXPECT_FALSE(fs::exists(file));
    const auto played = core::LoadScores(fx.folder);
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].VisitorTeam, second.SideTeam[1]);
    EXPECT_EQ(played[0].HomeScore, 3);
    EXPECT_EQ(played[0].BoxFile.substr(0, 8), "BOX1.BOX");
    EXPECT_EQ(played[1].VisitorTeam, first.SideTeam[1]);
    EXPECT_EQ(played[1].BoxFile.substr(0, 8), "BOX2.BOX");
    EXPECT_TRUE(fs::exists(fx.folder / "BOX1.BOX"));
    EXPECT_EQ(league().ScheduleGames[0].Status, "P");
    EXPECT_EQ(league().ScheduleGames[1].Status, "P");
    EXPECT_TRUE(messages.empty());

    const fs::path again = writeExchange("two.HKX", {first, second});
    out = run({again});
    EXPECT_EQ(out.files[0].imported, 0);
    EXPECT_EQ(out.files[0].alreadyPlayed, 2);
    ASSERT_EQ(messages.size(), 2u);
    const std::string label = GameLabel(league(), &months, second.GameMonth, second.GameDay,
                                        second.SideTeam[1], second.SideTeam[2]);
    EXPECT_EQ(messages[0], std::string(kAlreadyPlayedTitle) + "|Game Already Played:  " + label);
    EXPECT_EQ(label.rfind("October ", 0), 0u) << label;
    EXPECT_FALSE(fs::exists(again));
    EXPECT_EQ(core::LoadScores(fx.folder).size(), 2u);
}

// Another member's game with names that are not plain ASCII and hold markup, and bytes this
// program does not read: the box-score file the import writes holds the exchanged records byte
// for byte, the names read back as written, and the played-games record keeps who coached each
// side there; the schedule's own coach flags stay as this copy has them.
TEST_F(GameImportTest, TheImportedBoxFileHoldsTheExchangedRecordsAndItsCoachesAsPlayed) {
    namespace markup = pelvane::test::markup;
    season::StoredGame g = scheduled(1, 2, 1);
    const std::string scorer = markup::kFirst1 + " " + markup::kLast1;
    const std::string other = markup::kFirst2 + " " + markup::kLast2;
    g.TextLines = {"Final", markup::kCity + " " + markup::kNickname + " 2", scorer + " (1)", other};
    g.ScoringSummaryLines = {"1st " + markup::kCity + ", " + other};
    g.PbpLines = {scorer + " shoots", other + " scores"};
    g.SideControl = {"", "H", "C"};
    g.InfoCoachFlags = {"", "H", "C"};
    const fs::path file = writeExchange("names.HKX", {g});
    platform::Bytes exchange = platform::readDiskFile(file);
    // A per-game table this program does not keep (six counts per player, near the end of the
    // game block): it travels with the game all the same.
    for (std::size_t i = 0; i < 600; ++i) exchange[27939 + 6 + i] = static_cast<std::uint8_t>(i % 7);
    platform::writeFileAtomic(file, exchange);
    const auto scheduleFlags = league().ScheduleGames[0].CoachFlags;

    const auto out = run({file});
    ASSERT_EQ(out.files[0].imported, 1) << ::testing::PrintToString(out.files[0].notes);
    const auto played = core::LoadScores(fx.folder);
    ASSERT_EQ(played.size(), 1u);
    const std::string boxName = platform::TrimTrailingSpaces(played[0].BoxFile);
    const platform::Bytes box = platform::readDiskFile(fx.folder / boxName);
    ASSERT_EQ(box.size(), exchange.size());
    for (std::size_t r = 0; r < 4; ++r) {
        const auto from = static_cast<std::ptrdiff_t>(r * kExchangeRecordLength);
        const auto to = from + static_cast<std::ptrdiff_t>(kExchangeRecordLength);
        EXPECT_TRUE(std::equal(exchange.begin() + from, exchange.begin() + to, box.begin() + from))
            << "record " << r + 1 << " differs";
    }
    const auto back = season::LoadBoxScoreFile(fx.folder, boxName);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->TextLines.at(1), markup::kCity + " " + markup::kNickname + " 2");
    EXPECT_EQ(back->TextLines.at(2), scorer + " (1)");
    EXPECT_EQ(back->PbpLines.at(1), other + " scores");
    EXPECT_EQ(back->SideControl, g.SideControl);
    EXPECT_EQ(played[0].CoachFlags, (std::array<std::string, 2>{"H", "C"}));
    EXPECT_EQ(league().ScheduleGames[0].CoachFlags, scheduleFlags);
    EXPECT_EQ(league().ScheduleGames[0].Status, "P");
}

TEST_F(GameImportTest, PostsPlayersAndTeamsAsAGamePlayedHere) {
    // Game 1: slot 1 of the visitor scores three; the visitor's goalie saves 25 and allows none.
    const season::StoredGame hatTrick = scheduled(1, 3, 0);
    // Game 2: 3-3, the home side wins the shootout.
    season::StoredGame shootout = scheduled(2, 3, 3);
    shootout.ShootoutRound = 2;
    shootout.ShootoutGoals = {0, 0, 1};
    shootout.OvertimeLossFlag = true;
    decide(shootout);
    const int scorer = fx.rosterPlayer(hatTrick.SideTeam[1], 1);
    const int goalie = fx.rosterPlayer(hatTrick.SideTeam[1], goalieSlot(hatTrick.SideTeam[1]));
    const core::PlayerRecord scorerBefore = league().Players.at(static_cast<std::size_t>(scorer));
    const core::PlayerRecord goalieBefore = league().Players.at(static_cast<std::size_t>(goalie));
    const core::TeamRecord homeBefore = league().Teams.at(static_cast<std::size_t>(shootout.SideTeam[2]));

    const auto out = run({writeExchange("games.HKX", {shootout, hatTrick})});
    ASSERT_EQ(out.files[0].imported, 2) << ::testing::PrintToString(out.files[0].notes);

    const core::PlayerRecord s = stored(scorer);
    EXPECT_EQ(s.HatTricks, scorerBefore.HatTricks + 1);
    EXPECT_EQ(s.LastGameGoals, 3);
    EXPECT_EQ(s.Stats[1].Goals, scorerBefore.Stats[1].Goals + 3);
    EXPECT_EQ(s.Stats[1].GamesPlayed, scorerBefore.Stats[1].GamesPlayed + 1);
    const core::PlayerRecord g = stored(goalie);
    EXPECT_EQ(g.ShutoutStreak, goalieBefore.ShutoutStreak + 1);
    EXPECT_EQ(g.Stats[1].Saves, goalieBefore.Stats[1].Saves + kSaves);
    EXPECT_EQ(g.Stats[1].Wins, goalieBefore.Stats[1].Wins + 1);

    // The shootout game: stored 3-4, decided by shootout, the home side a winner.
    const auto played = core::LoadScores(fx.folder);
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[1].VisitorScore, 3);
    EXPECT_EQ(played[1].HomeScore, 4);
    EXPECT_EQ(played[1].OvertimeKind, 2);
    EXPECT_EQ(played[1].raw.size() > 120 ? played[1].raw[120] : -1, 2);
    const core::GameRecord& entry = league().ScheduleGames[1];
    EXPECT_EQ(entry.HomeScore, 4);
    EXPECT_EQ(entry.OvertimeKind, 2);
    const core::TeamRecord& home = league().Teams.at(static_cast<std::size_t>(shootout.SideTeam[2]));
    EXPECT_EQ(home.ReplayWins, homeBefore.ReplayWins + 1);
    EXPECT_EQ(home.ShootoutWins, homeBefore.ShootoutWins + 1);

    // The same game exported without its schedule index is known by its stored 3-4 score.
    shootout.CurrentGameIndex = 0;
    shootout.AutoplayGame = false;
    const auto again = run({writeExchange("again.HKX", {shootout})});
    EXPECT_EQ(again.files[0].alreadyPlayed, 1);
    EXPECT_EQ(core::LoadScores(fx.folder).size(), 2u);
}

// A fight in the game counts for the fighter and his team as it would have here; a count no
// game can make (above 3) counts none.
TEST_F(GameImportTest, TheGamesFightsCountForTheFightersAndTheirTeams) {
    season::StoredGame g = scheduled(1, 2, 1);
    g.GameFights[1][3] = 1;
    g.GameFights[2][5] = 2;
    g.GameFights[2][6] = 7;
    g.GameFights[1][4] = 3;  // the most a game can give
    g.GameFights[2][7] = 4;  // one more is no count
    const int visitor = g.SideTeam[1], home = g.SideTeam[2];
    const int fighter = fx.rosterPlayer(visitor, 3), other = fx.rosterPlayer(home, 5),
              odd = fx.rosterPlayer(home, 6), most = fx.rosterPlayer(visitor, 4),
              beyond = fx.rosterPlayer(home, 7);
    const auto before = [&](int number) {
        return league().Players.at(static_cast<std::size_t>(number)).ReplayFights;
    };
    const int fighterBefore = before(fighter), otherBefore = before(other), oddBefore = before(odd),
              mostBefore = before(most), beyondBefore = before(beyond);
    const auto teamFights = [&](int team) {
        return platform::getI16(league().Teams.at(static_cast<std::size_t>(team)).raw.data(), 1172);
    };
    const int visitorBefore = teamFights(visitor), homeBefore = teamFights(home);

    const auto out = run({writeExchange("fights.HKX", {g})});
    ASSERT_EQ(out.files[0].imported, 1) << ::testing::PrintToString(out.files[0].notes);
    EXPECT_EQ(stored(fighter).ReplayFights, fighterBefore + 1);
    EXPECT_EQ(stored(other).ReplayFights, otherBefore + 2);
    EXPECT_EQ(stored(odd).ReplayFights, oddBefore);
    EXPECT_EQ(stored(most).ReplayFights, mostBefore + 3);
    EXPECT_EQ(stored(beyond).ReplayFights, beyondBefore);
    EXPECT_EQ(teamFights(visitor), visitorBefore + 4);
    EXPECT_EQ(teamFights(home), homeBefore + 2);
}

// The game's goals by manpower grow each team's season counters as a game played here does: at
// five against five held to the side's goals, at 5-4 none when above them.
TEST_F(GameImportTest, TheGamesGoalsByManpowerGrowTheTeamsCounters) {
    season::StoredGame g = scheduled(1, 3, 1);
    g.TeamGoalsByManpower[1] = {4, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0};
    g.TeamGoalsByManpower[2] = {0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    const auto counters = [&](int team) {
        const auto& t = league().Teams.at(static_cast<std::size_t>(team));
        std::array<int, 11> season{platform::getI16(t.GameCounters.data(), 1130 - 1114)};
        for (std::size_t k = 1; k <= 10; ++k) season[k] = t.GameCounters.at(1132 + 2 * k - 1114);
        return season;
    };
    const int visitor = g.SideTeam[1], home = g.SideTeam[2];
    std::array<int, 11> visitorAfter = counters(visitor), homeAfter = counters(home);
    visitorAfter[0] += 3;
    visitorAfter[1] += 1;
    visitorAfter[9] += 1;
    homeAfter[10] += 1;

    const auto out = run({writeExchange("manpower.HKX", {g})});
    ASSERT_EQ(out.files[0].imported, 1) << ::testing::PrintToString(out.files[0].notes);
    EXPECT_EQ(counters(visitor), visitorAfter);
    EXPECT_EQ(counters(home), homeAfter);
}

// What the copy that played the game counted play by play: a goalie who allowed a goal starts
// his save run again at the saves made since, one who allowed none adds them all; the zone,
// power-play, great-save and empty-net counts become the game's and grow the season's, but a
// count no game can make (more than 30 great saves, more than 3 empty-net goals) counts none.
TEST_F(GameImportTest, ThePlayersOwnCountersOfTheGameFollowTheirRules) {
    season::StoredGame g = scheduled(1, 0, 1);
    const int visitor = g.SideTeam[1], home = g.SideTeam[2];
    const auto vGoalie = static_cast<std::size_t>(goalieSlot(visitor));
    const auto hGoalie = static_cast<std::size_t>(goalieSlot(home));
    g.GoalieSaveRun[1][vGoalie] = 12;  // the visitor's goalie allowed the goal, then saved 12
    g.GoalieSaveRun[2][hGoalie] = kSaves;
    g.GameGreatSaves[1][vGoalie] = 31;
    g.GameGreatSaves[2][hGoalie] = 4;
    g.GameEmptyNetGoalsAgainst[1][vGoalie] = 4;
    g.GameEmptyNetGoalsAgainst[2][hGoalie] = 1;
    g.GameShotsByZone[5][1][1] = 3;
    g.GameGoalsByZone[5][2][1] = 1;
    g.GamePowerPlayShots[2][1] = 2;
    g.EvenOnIce[3][1][2] = 6;
    g.EvenOnIce[8][2][2] = 2;
    const int vNumber = fx.rosterPlayer(visitor, static_cast<int>(vGoalie));
    const int hNumber = fx.rosterPlayer(home, static_cast<int>(hGoalie));
    for (const int number : {vNumber, hNumber}) {
        auto& p = league().Players.at(static_cast<std::size_t>(number));
        p.SavesInARow = 7;
        core::writePlayer(fx.folder, static_cast<std::size_t>(number), p);
    }
    const core::PlayerRecord vBefore = league().Players.at(static_cast<std::size_t>(vNumber));
    const core::PlayerRecord hBefore = league().Players.at(static_cast<std::size_t>(hNumber));
    const core::PlayerRecord skater = league().Players.at(static_cast<std::size_t>(fx.rosterPlayer(home, 1)));
    const core::PlayerRecord mate =
        league().Players.at(static_cast<std::size_t>(fx.rosterPlayer(visitor, 2)));
    const core::PlayerRecord homeMate =
        league().Players.at(static_cast<std::size_t>(fx.rosterPlayer(home, 2)));

    const auto out = run({writeExchange("counters.HKX", {g})});
    ASSERT_EQ(out.files[0].imported, 1) << ::testing::PrintToString(out.files[0].notes);
    using core::PlayerRecord;
    const PlayerRecord v = stored(vNumber);
    const PlayerRecord h = stored(hNumber);
    EXPECT_EQ(v.SavesInARow, 12);
    EXPECT_EQ(h.SavesInARow, 7 + kSaves);
    EXPECT_EQ(v.GreatSaves, vBefore.GreatSaves);
    EXPECT_EQ(h.GreatSaves[PlayerRecord::pairIndex(2)], hBefore.GreatSaves[PlayerRecord::pairIndex(2)] + 4);
    EXPECT_EQ(h.GreatSaves[PlayerRecord::pairIndex(3)], 4);
    EXPECT_EQ(v.EmptyNetGoalsAgainst[PlayerRecord::pairIndex(2)],
              vBefore.EmptyNetGoalsAgainst[PlayerRecord::pairIndex(2)]);
    EXPECT_EQ(h.EmptyNetGoalsAgainst[PlayerRecord::pairIndex(2)],
              hBefore.EmptyNetGoalsAgainst[PlayerRecord::pairIndex(2)] + 1);
    const PlayerRecord k = stored(fx.rosterPlayer(home, 1));
    EXPECT_EQ(k.ShotsByZone[PlayerRecord::zoneIndex(2, 5)],
              skater.ShotsByZone[PlayerRecord::zoneIndex(2, 5)]);
    EXPECT_EQ(k.GoalsByZone[PlayerRecord::zoneIndex(2, 5)],
              skater.GoalsByZone[PlayerRecord::zoneIndex(2, 5)] + 1);
    EXPECT_EQ(k.GoalsByZone[PlayerRecord::zoneIndex(3, 5)], 1);
    EXPECT_EQ(k.PowerPlayShots[PlayerRecord::pairIndex(2)],
              skater.PowerPlayShots[PlayerRecord::pairIndex(2)] + 2);
    const PlayerRecord m = stored(fx.rosterPlayer(visitor, 2));
    EXPECT_EQ(m.EvenOnIceCounts[2], mate.EvenOnIceCounts[2] + 6);  // shots for
    EXPECT_EQ(m.EvenOnIceCounts[7], mate.EvenOnIceCounts[7]);      // the home side's count is not his
    EXPECT_EQ(stored(fx.rosterPlayer(home, 2)).EvenOnIceCounts[7], homeMate.EvenOnIceCounts[7] + 2);
}

// Through the import window: the copy that played an exchanged game counted each player's run
// in games without a game misconduct, so a timed misconduct does not end it; a game misconduct
// (the stored game's ejection mark) does.
TEST_F(GameImportTest, OnlyAGameMisconductEndsTheRunWithoutOne) {
    pelvane::test::qtTestApp();
    platform::qt::ScopedScriptedDialogs dialogs;
    struct Case {
        const char* what;
        int misconduct, gameMisconduct;
        int runAfter;
    };
    const Case cases[] = {
        {"no misconduct", 0, 0, 8}, {"a timed misconduct", 1, 0, 8}, {"a game misconduct", 1, 1, 0}};
    season::StoredGame g = scheduled(1, 2, 1);
    const int visitor = g.SideTeam[1];
    constexpr std::size_t kSlot = 4;
    std::vector<int> numbers;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::size_t k = kSlot + i;
        g.Play.MisconductThisGame[1][k] = cases[i].misconduct;
        g.GameEjections[1][k] = cases[i].gameMisconduct;
        const int number = fx.rosterPlayer(visitor, static_cast<int>(k));
        numbers.push_back(number);
        auto& p = league().Players.at(static_cast<std::size_t>(number));
        p.GamesWithoutMisconduct = 7;
        core::writePlayer(fx.folder, static_cast<std::size_t>(number), p);
    }
    writeExchange("misconducts.HKX", {g});
    platform::qt::LookInPlaces places;
    places.LeagueFolder = tmp.path();
    tools::ui::ImportGamesWindow w(*import, places, [] {});
    w.onActivated();
    ASSERT_EQ(w.files(), std::vector<std::string>{"misconducts.HKX"});
    w.onImportGridClicked(1, 0);
    w.onBeginImportClicked();
    ASSERT_EQ(w.LastRun.files.size(), 1u);
    ASSERT_EQ(w.LastRun.files[0].imported, 1) << ::testing::PrintToString(w.LastRun.files[0].notes);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(stored(numbers[i]).GamesWithoutMisconduct, cases[i].runAfter) << cases[i].what;
}

// A tied game gives each side's tie to the goalie the stored game names, or to the starter when
// it names none.
TEST_F(GameImportTest, ATiedGameGivesBothGoaliesATie) {
    season::StoredGame tie = scheduled(3, 1, 1);
    constexpr int kRelief = 2;  // the home side's goalie in net when the game was tied
    tie.Play.GoalieInNet[2] = kRelief;
    const std::array<int, 3> credited{0, fx.rosterPlayer(tie.SideTeam[1], goalieSlot(tie.SideTeam[1])),
                                      fx.rosterPlayer(tie.SideTeam[2], kRelief)};
    const int homeStarter = fx.rosterPlayer(tie.SideTeam[2], goalieSlot(tie.SideTeam[2]));
    auto ties = [this](int number) {
        return league().Players.at(static_cast<std::size_t>(number)).Stats[1].Ties;
    };
    const std::array<int, 3> before{0, ties(credited[1]), ties(credited[2])};
    const int starterBefore = ties(homeStarter);
    const auto out = run({writeExchange("tie.HKX", {tie})});
    ASSERT_EQ(out.files[0].imported, 1) << ::testing::PrintToString(out.files[0].notes);
    for (std::size_t side = 1; side <= 2; ++side)
        EXPECT_EQ(stored(credited[side]).Stats[1].Ties, before[side] + 1) << "side " << side;
    EXPECT_EQ(stored(homeStarter).Stats[1].Ties, starterBefore);
}

// Through the import window: a game misconduct counts in the player's season and his team's
// total as the copy that played the game counted it. A brawler thrown out counted a misconduct
// there, not a game misconduct, though he was ejected as well; a file from before the counts
// were kept has only the ejection marks, and each of them counts as a game misconduct.
TEST_F(GameImportTest, AGameMisconductCountsForThePlayerAndHisTeam) {
    pelvane::test::qtTestApp();
    platform::qt::ScopedScriptedDialogs dialogs;
    struct Case {
        bool kept;
        int index;               // the schedule game
        std::array<int, 3> gms;  // game misconducts added: the fighter, the brawler, a teammate
        int homeAdded;           // to the brawler's team's total
    };
    for (const Case& c : {Case{true, 1, {1, 0, 0}, 0}, Case{false, 2, {1, 1, 0}, 1}}) {
        SCOPED_TRACE(c.kept ? "kept" : "file from before");
        season::StoredGame g = scheduled(c.index, 2, 1);
        g.HasGameMisconductCounts = true;
        g.GameEjections[1][3] = 1;  // a fighter's game misconduct
        g.GameGameMisconducts[1][3] = 1;
        g.GameEjections[2][5] = 1;  // the first brawler of his side, thrown out
        g.GameMisconducts[2][5] = 1;
        const int visitor = g.SideTeam[1], home = g.SideTeam[2];
        const int players[] = {fx.rosterPlayer(visitor, 3), fx.rosterPlayer(home, 5),
                               fx.rosterPlayer(home, 6)};
        auto teamTotal = [this](int team) {
            return platform::getI16(league().Teams.at(static_cast<std::size_t>(team)).raw.data(), 1122);
        };
        core::PlayerRecord before[3];
        for (int i = 0; i < 3; ++i) before[i] = stored(players[i]);
        const int visitorBefore = teamTotal(visitor), homeBefore = teamTotal(home);
        const fs::path file = writeExchange("thrown.HKX", {g});
        if (!c.kept) {
            platform::Bytes bytes = platform::readWholeFile(file);
            bytes[8419] = 0;
            platform::writeFileAtomic(file, bytes);
        }

        platform::qt::LookInPlaces places;
        places.LeagueFolder = tmp.path();
        tools::ui::ImportGamesWindow w(*import, places, [] {});
        w.onActivated();
        ASSERT_EQ(w.files(), std::vector<std::string>{"thrown.HKX"});
        w.onImportGridClicked(1, 0);
        w.onBeginImportClicked();
        ASSERT_EQ(w.LastRun.files.size(), 1u);
        ASSERT_EQ(w.LastRun.files[0].imported, 1) << ::testing::PrintToString(w.LastRun.files[0].notes);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(players[i]);
            const core::PlayerRecord after = stored(players[i]);
            EXPECT_EQ(after.ReplayGameMisconducts, before[i].ReplayGameMisconducts + c.gms[i]);
            EXPECT_EQ(after.GameGameMisconducts, c.gms[i]);
            EXPECT_EQ(after.ReplayMisconducts, before[i].ReplayMisconducts + (i == 1 ? 1 : 0));
        }
        EXPECT_EQ(teamTotal(visitor), visitorBefore + 1);
        EXPECT_EQ(teamTotal(home), homeBefore + c.homeAdded);
    }
}

// Through the import window: a match penalty and the games of suspension drawn in the game count
// for the player as they did where it was played, the suspension then running as one given here
// (a player not thrown out with a game misconduct serves the first game at once); a file from
// before they were kept adds none.
TEST_F(GameImportTest, AMatchPenaltyAndASuspensionCountForThePlayer) {
    pelvane::test::qtTestApp();
    platform::qt::ScopedScriptedDialogs dialogs;
    for (const bool kept : {true, false}) {
        SCOPED_TRACE(kept ? "kept" : "file from before");
        season::StoredGame g = scheduled(kept ? 1 : 2, 2, 1);
        g.GameMatchPenalties[1][4] = 1;
        g.GameSuspensions[1][4] = 3;
        g.GameSuspensions[2][7] = 2;  // a fighter thrown out of the game
        g.GameEjections[2][7] = 1;
        const int players[] = {fx.rosterPlayer(g.SideTeam[1], 4), fx.rosterPlayer(g.SideTeam[2], 7),
                               fx.rosterPlayer(g.SideTeam[2], 8)};
        // match penalties, suspensions, games still to serve
        const int added[3][3] = {{1, 3, 2}, {0, 2, 2}, {0, 0, 0}};
        core::PlayerRecord before[3];
        for (int i = 0; i < 3; ++i) before[i] = stored(players[i]);
        const fs::path file = writeExchange("suspended.HKX", {g});
        if (!kept) {
            platform::Bytes bytes = platform::readWholeFile(file);
            bytes[kExchangeRecordLength + 29487] = 0;
            platform::writeFileAtomic(file, bytes);
        }
        platform::qt::LookInPlaces places;
        places.LeagueFolder = tmp.path();
        tools::ui::ImportGamesWindow w(*import, places, [] {});
        w.onActivated();
        w.onImportGridClicked(1, 0);
        w.onBeginImportClicked();
        ASSERT_EQ(w.LastRun.files.size(), 1u);
        ASSERT_EQ(w.LastRun.files[0].imported, 1) << ::testing::PrintToString(w.LastRun.files[0].notes);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(players[i]);
            const core::PlayerRecord after = stored(players[i]);
            const int n = kept ? 1 : 0;
            EXPECT_EQ(after.ReplayMatchPenalties, before[i].ReplayMatchPenalties + n * added[i][0]);
            EXPECT_EQ(after.GameMatchPenalties, n * added[i][0]);
            EXPECT_EQ(after.ReplaySuspensions, before[i].ReplaySuspensions + n * added[i][1]);
            EXPECT_EQ(after.SuspensionGames, n * added[i][2]);
        }
    }
}

TEST_F(GameImportTest, APlayoffWinThatCompletesSeriesThreeEntersSeriesTen) {
    auto& p = league().Playoffs;
    p.SeriesHome[3] = 1;
    p.SeriesVisitor[3] = 2;
    p.WinsNeeded[1] = 1;
    core::SavePlayoffs(p, fx.folder);
    season::StoredGame g = game(1, 2, 8, 10, 1, 2);
    g.PlayoffGame = true;
    g.PlayoffValues = {3, 0, 1, 1};
    const auto out = run({writeExchange("playoff.HKX", {g})});
    ASSERT_EQ(out.files[0].imported, 1) << ::testing::PrintToString(out.files[0].notes);
    // As the posting wrote it (a later load may pair the bracket anew).
    const auto file =
        platform::RecordFile::open(fx.folder / core::kPlayoffFileName, core::PlayoffRecord::kLength);
    const auto after = platform::unpackRecord<core::PlayoffRecord>(file.read(1));
    EXPECT_EQ(after.SeriesVisitorWins[3], 1);
    EXPECT_EQ(after.SeriesHome[10], 2);
}

TEST_F(GameImportTest, ValuesOutsideTheirRangesRefuseTheGameAndKeepTheFile) {
    struct Case {
        const char* name;
        int series, round, visitor;
    };
    const Case cases[] = {{"series 16", 16, 4, 1}, {"round 5", 3, 5, 1}, {"team not in use", 3, 1, 9}};
    for (const auto& c : cases) {
        messages.clear();
        season::StoredGame g = game(1, 2, 8, 10, 1, 2);
        g.PlayoffGame = true;
        g.PlayoffValues = {c.series, 0, c.round, 1};
        g.SideTeam[1] = c.visitor;
        const fs::path file = writeExchange("bad.HKX", {g});
        const auto out = run({file});
        EXPECT_EQ(out.files[0].refused, 1) << c.name;
        EXPECT_TRUE(fs::exists(file)) << c.name;
        ASSERT_EQ(messages.size(), 1u) << c.name;
        EXPECT_EQ(
            messages[0].rfind(std::string(kInvalidFileTitle) + "|Invalid Import File: bad.HKX, game 1", 0),
            0u)
            << messages[0];
    }
    EXPECT_TRUE(core::LoadScores(fx.folder).empty());
}

TEST_F(GameImportTest, ShortFilesAreRefusedAndAFileWithoutAGameStopsTheImport) {
    const season::StoredGame g = scheduled(1, 1, 0);
    const fs::path good = writeExchange("good.HKX", {g});
    platform::Bytes image = platform::readDiskFile(good);
    image.resize(97500);
    const fs::path cut = tmp.path() / "cut.HKX";
    platform::writeFileAtomic(cut, image);
    auto out = run({cut});
    EXPECT_EQ(out.files[0].games, 1);
    EXPECT_EQ(out.files[0].refused, 1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind(std::string(kInvalidFileTitle) + "|Invalid Import File: cut.HKX", 0), 0u);
    EXPECT_TRUE(fs::exists(cut));

    image.resize(3 * kExchangeRecordLength);
    const fs::path three = tmp.path() / "three.HKX";
    platform::writeFileAtomic(three, image);
    out = run({three, good});
    EXPECT_TRUE(out.stopped);
    EXPECT_EQ(out.files.size(), 1u);
    EXPECT_EQ(messages.back(), std::string(kNoCompleteGamesTitle) + "|" + kNoCompleteGamesMessage);
    EXPECT_TRUE(fs::exists(three));
    EXPECT_TRUE(fs::exists(good));
    EXPECT_TRUE(core::LoadScores(fx.folder).empty());
}

TEST_F(GameImportTest, AGameThatDoesNotMatchItsEntryIsImportedUnscheduledOnlyWhenTheUserAgrees) {
    // Exported as schedule game 1, but played on a date this copy has no game for.
    season::StoredGame g = scheduled(1, 2, 0);
    g.GameDay = 1;
    g.GameMonth = 6;
    const core::GameRecord before = league().ScheduleGames[0];
    answerYes = false;
    fs::path file = writeExchange("odd.HKX", {g});
    auto out = run({file});
    EXPECT_EQ(out.files[0].refused, 1);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_NE(questions[0].find("Teams for the game to be imported do not match the schedule!\rSchedule: "),
              std::string::npos);
    EXPECT_NE(questions[0].find("\r\rImport: February 1, "), std::string::npos) << questions[0];
    EXPECT_TRUE(fs::exists(file));

    answerYes = true;
    out = run({file});
    EXPECT_EQ(out.files[0].imported, 1) << ::testing::PrintToString(out.files[0].notes);
    EXPECT_EQ(league().ScheduleGames[0].Status, before.Status);
    ASSERT_EQ(core::LoadScores(fx.folder).size(), 1u);
    // Imported a second time it is found among the played games, however the user answers.
    file = writeExchange("odd.HKX", {g});
    out = run({file});
    EXPECT_EQ(out.files[0].alreadyPlayed, 1);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(core::LoadScores(fx.folder).size(), 1u);
}

// Through the import window: a free agent named by the game is signed; a number this league has
// no player for becomes a placeholder at that very number, the records between left empty and
// those before untouched, so the next game naming him finds him.
TEST_F(GameImportTest, AFreeAgentIsSignedAndAnUnknownPlayerAddedAtTheGamesNumber) {
    pelvane::test::qtTestApp();
    platform::qt::ScopedScriptedDialogs dialogs;
    season::StoredGame g = scheduled(1, 1, 0);
    const int team = g.SideTeam[1];
    const int freeAgent = 4 * kPlayersPerTeam + 1;
    ASSERT_EQ(league().Players.at(static_cast<std::size_t>(freeAgent)).TeamNumber, 999);
    const auto count = league().Players.size() - 1;
    const fs::path playerFile = fx.folder / core::kPlayerFileName;
    const platform::Bytes before = platform::readWholeFile(playerFile);
    g.PlayerNumbers[1][23] = static_cast<std::int16_t>(freeAgent);
    g.GameStats[1][23].GamesPlayed = 1;
    // slot, number, goals against (a goalie is known by the goals he let in, even with no save)
    const struct { int slot, number, goalsAgainst; } added[] = {{24, 150, 0}, {25, 151, 2}};
    for (const auto& a : added) {
        g.PlayerNumbers[1][static_cast<std::size_t>(a.slot)] = static_cast<std::int16_t>(a.number);
        g.GameStats[1][static_cast<std::size_t>(a.slot)].GamesPlayed = 1;
        g.GameStats[1][static_cast<std::size_t>(a.slot)].GoalsAgainst =
            static_cast<std::int16_t>(a.goalsAgainst);
    }
    writeExchange("new.HKX", {g});
    platform::qt::LookInPlaces places;
    places.LeagueFolder = tmp.path();
    tools::ui::ImportGamesWindow w(*import, places, [] {});
    w.onActivated();
    w.onImportGridClicked(1, 0);
    w.onBeginImportClicked();
    ASSERT_EQ(w.LastRun.files.size(), 1u);
    ASSERT_EQ(w.LastRun.files[0].imported, 1) << ::testing::PrintToString(w.LastRun.files[0].notes);

    const platform::Bytes after = platform::readWholeFile(playerFile);
    constexpr std::size_t len = core::PlayerRecord::kLength;
    ASSERT_EQ(after.size(), 151 * len);
    auto record = [len](const platform::Bytes& file, std::size_t n) {
        return platform::Bytes(file.begin() + static_cast<std::ptrdiff_t>((n - 1) * len),
                               file.begin() + static_cast<std::ptrdiff_t>(n * len));
    };
    // The players of the other two teams and the other free agent are not the game's business.
    for (std::size_t n = 1; n <= count; ++n) {
        const int of = league().Players[n].TeamNumber;
        if (n == static_cast<std::size_t>(freeAgent) || of == g.SideTeam[1] || of == g.SideTeam[2]) continue;
        ASSERT_EQ(record(after, n), record(before, n)) << "player " << n;
    }
    for (std::size_t n = count + 1; n < 150; ++n)
        ASSERT_EQ(record(after, n), platform::Bytes(len, 0)) << "record " << n;

    core::LoadLeague(league(), fx.folder, ctx->era);
    const core::TeamRecord& t = league().Teams.at(static_cast<std::size_t>(team));
    EXPECT_EQ(t.RosterPlayer(23), freeAgent);
    EXPECT_EQ(league().Players.at(static_cast<std::size_t>(freeAgent)).TeamNumber, team);
    const std::string abbreviation = t.Abbreviation.substr(0, t.Abbreviation.find(' '));
    for (const auto& a : added) {
        SCOPED_TRACE(a.number);
        EXPECT_EQ(t.RosterPlayer(a.slot), a.number);
        const std::uint8_t* r = after.data() + static_cast<std::size_t>(a.number - 1) * len;
        EXPECT_EQ(platform::getI16(r, 0), a.number);
        const std::string name = abbreviation + "-" + std::to_string(a.slot);
        for (std::size_t at : {5u, 20u, 35u})
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(r + at), name.size()), name) << at;
        const core::PlayerRecord& p = league().Players.at(static_cast<std::size_t>(a.number));
        EXPECT_EQ(p.TeamNumber, team);
        EXPECT_EQ(p.Stats[0].GamesPlayed, 1);
        const int goalie = a.goalsAgainst != 0 ? 1 : 0;
        EXPECT_EQ(p.PlaysGoal, goalie);
        EXPECT_EQ(p.PlaysLeftWing + p.PlaysCenter + p.PlaysRightWing + p.PlaysDefense, 4 * (1 - goalie));
    }
}

}  // namespace

// Through the import window: its closing message says what the user was not told while it ran,
// a file kept for another try and a player left out of the posting, names shown as written.
TEST_F(GameImportTest, TheClosingMessageTellsWhatTheImportLeftOut) {
    pelvane::test::qtTestApp();
    platform::qt::ScopedScriptedDialogs dialogs;
    namespace markup = pelvane::test::markup;
    season::StoredGame left = scheduled(1, 2, 1);
    league().Teams[static_cast<std::size_t>(left.SideTeam[1])].City = markup::kCity;
    // The visitor's second slot holds a player who plays for the home team here.
    const int stranger = fx.rosterPlayer(left.SideTeam[2], 5);
    left.PlayerNumbers[1][2] = stranger;
    // Entry 2's teams on a day no entry of theirs has: the user declines it as an unscheduled game.
    season::StoredGame moved = scheduled(2, 1, 0);
    const auto& schedule = league().ScheduleGames;
    for (int day = 1; day <= 28; ++day)
        if (std::none_of(schedule.begin(), schedule.end(), [&](const core::GameRecord& g) {
                return g.VisitorTeam == moved.SideTeam[1] && g.HomeTeam == moved.SideTeam[2] &&
                       g.Month == schedule[1].Month && g.Day == day;
            })) {
            moved.GameDay = day;
            break;
        }
    ASSERT_NE(moved.GameDay, schedule[1].Day);
    writeExchange("left.HKX", {left, moved});

    platform::qt::LookInPlaces places;
    places.LeagueFolder = tmp.path();
    tools::ui::ImportGamesWindow w(*import, places, [] {});
    w.onActivated();
    ASSERT_EQ(w.files(), std::vector<std::string>{"left.HKX"});
    w.onImportGridClicked(1, 0);
    dialogs.answers = {platform::qt::Answer::No};
    w.onBeginImportClicked();
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown.front().title.toStdString(), kUnscheduledTitle);
    const auto& closing = dialogs.shown.back();
    EXPECT_EQ(closing.title.toStdString(), kImportCompleteMessage);
    EXPECT_EQ(closing.text.toStdString(),
              std::string(kImportCompleteMessage) + "\rleft.HKX is kept: 1 of 2 games imported.\r" +
                  platform::cp1252ToUtf8(markup::kCity) + ": player " + std::to_string(stranger) +
                  " belongs to another team here; his game is not posted.");
    EXPECT_TRUE(fs::exists(tmp.path() / "left.HKX"));
}
