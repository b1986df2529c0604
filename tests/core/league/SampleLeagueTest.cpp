#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "core/Session.h"
#include "core/league/SampleLeagueInstall.h"
#include "core/teamload/TeamLoad.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/TempFolder.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace sample_league_test {

namespace fs = std::filesystem;

namespace {

const fs::path kInstall = PELVANE_INSTALL_DIR;

// One fresh home started on the shipped install folder, shared by the tests that only read.
class SampleLeague : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        home_ = new pelvane::test::TempFolder;
        session_ = new core::Session;
        messages_ = new std::vector<std::string>;
        core::StartSession(*session_, core::ResolveProgramPaths(home_->path().string(), nullptr, nullptr),
                           kInstall, *messages_);
        core::CloseSession(*session_);
    }
    static void TearDownTestSuite() {
        delete session_;
        delete messages_;
        delete home_;
    }
    const core::League& league() const { return session_->league; }
    static core::Session& session() { return *session_; }

    static pelvane::test::TempFolder* home_;
    static core::Session* session_;
    static std::vector<std::string>* messages_;
};
pelvane::test::TempFolder* SampleLeague::home_ = nullptr;
core::Session* SampleLeague::session_ = nullptr;
std::vector<std::string>* SampleLeague::messages_ = nullptr;

std::vector<const core::PlayerRecord*> playersOf(const core::League& league, int team) {
    std::vector<const core::PlayerRecord*> list;
    for (std::size_t n = 1; n < league.Players.size(); ++n)
        if (league.Players[n].TeamNumber == team) list.push_back(&league.Players[n]);
    return list;
}

// A home whose data folders are settled, as start-up leaves them before the league loads.
core::DataFolders settledFolders(const fs::path& home) {
    core::DataFolders folders(core::ResolveProgramPaths(home.string(), nullptr, nullptr));
    platform::ensureFolder(folders.ProgramFolder);
    int news = 0;
    core::LoadRecentLeagues(folders, news);
    return folders;
}

}  // namespace

TEST_F(SampleLeague, AFreshHomeOpensOnTheSampleLeague) {
    EXPECT_TRUE(messages_->empty()) << messages_->front();
    const fs::path expected = fs::path(core::DefaultLeagueFolder(session().program.Folders.DataDrive)) /
                              core::kSampleLeagueFolderName;
    EXPECT_EQ(fs::path(session().program.Folders.LeagueFolder).lexically_normal(),
              (expected / "").lexically_normal());
    EXPECT_EQ(session().program.Folders.RecentLeagues[0], session().program.Folders.LeagueFolder);
    EXPECT_EQ(session().program.Folders.RecentLeagues[1], "");
    // The default folder was never opened as a league: no empty league files beside the league.
    for (const auto& entry :
         fs::directory_iterator(core::DefaultLeagueFolder(session().program.Folders.DataDrive)))
        EXPECT_TRUE(entry.is_directory()) << entry.path();
    EXPECT_EQ(league().Rules.LeagueRules.LeagueName, "Pelvane Sample League");
    EXPECT_EQ(league().LeagueYear(), 2024);
    EXPECT_EQ(league().ActiveTeamCount(), 32);
    EXPECT_EQ(league().Players.size(), 32u * 26 + 1);

    // Four divisions of eight; the first two make the first conference.
    std::map<int, int> perDivision;
    for (int t = 1; t <= core::kMaxTeams; ++t)
        if (league().Teams[static_cast<std::size_t>(t)].Active == 1)
            ++perDivision[league().TeamTables.TeamDivision[t]];
    EXPECT_EQ(perDivision, (std::map<int, int>{{1, 8}, {2, 8}, {3, 8}, {4, 8}}));
    const core::RulesRecord& rules = league().Rules.LeagueRules;
    for (int d = 0; d < 4; ++d)
        EXPECT_NE(rules.DivisionNames[static_cast<std::size_t>(d)].rfind("Division", 0), 0u);
    EXPECT_EQ(rules.PeriodFormat, (std::array<std::uint8_t, 2>{3, 20}));  // three periods of twenty minutes
    EXPECT_EQ(rules.OvertimeLength, 1);                                   // five minutes
    EXPECT_EQ(rules.OvertimeThreeOnThree, 1);
    EXPECT_EQ(rules.OvertimeFourOnFour, 0);
    EXPECT_EQ(rules.OvertimeLossPoint, 1);
    EXPECT_NE(rules.Shootout, 0);
    EXPECT_EQ(rules.SkaterLimit, 18);
    EXPECT_EQ(rules.GoalieLimit, 2);

    // The program's era table carries the sample season's averages for its year.
    const core::EraRecord& era = session().program.Era.forYear(2024);
    EXPECT_NEAR(era.ProGoalsPerGame, 3.1, 0.05);
    EXPECT_NEAR(era.ProSavePct, 89.8, 0.3);  // goals over shots, empty-net goals included
    EXPECT_NEAR(era.ProPowerPlayPct, 20.5, 0.5);
    EXPECT_NEAR(era.ProPimPerGame, 17.6, 0.5);
}

TEST_F(SampleLeague, TheScheduleIsABalancedSeasonFromOctoberToApril) {
    const auto& games = league().ScheduleGames;
    ASSERT_EQ(games.size(), 1312u);
    std::map<int, int> home, away;
    std::set<std::tuple<int, int, int>> busy;  // team, month, day
    for (const core::GameRecord& g : games) {
        EXPECT_EQ(g.Status, "U");
        EXPECT_TRUE(g.Month >= 10 || g.Month <= 4) << int(g.Month);
        ++home[g.HomeTeam];
        ++away[g.VisitorTeam];
        EXPECT_TRUE(busy.insert({g.HomeTeam, g.Month, g.Day}).second)
            << "team " << g.HomeTeam << " twice on a day";
        EXPECT_TRUE(busy.insert({g.VisitorTeam, g.Month, g.Day}).second)
            << "team " << g.VisitorTeam << " twice on a day";
    }
    ASSERT_EQ(home.size(), 32u);
    for (const auto& [team, n] : home) {
        EXPECT_EQ(n, 41) << team;
        EXPECT_EQ(away[team], 41) << team;
        EXPECT_EQ(league().Teams[static_cast<std::size_t>(team)].Active, 1);
    }
}

TEST_F(SampleLeague, EveryTeamLoadsWithoutARepairMessage) {
    core::League copy = league();
    const platform::Bytes plans =
        platform::readWholeFile(platform::findInFolder(copy.LeagueFolder, "HKgameplan"));
    core::Dice dice(7);
    auto sides = std::make_unique<core::GameSides>();
    int month = 0, day = 0;
    int loaded = 0;
    for (int t = 1; t <= core::kMaxTeams; ++t) {
        const std::size_t team = static_cast<std::size_t>(t);
        if (copy.Teams[team].Active != 1) continue;
        const platform::Bytes teamBefore = platform::packRecord(copy.Teams[team]);
        const platform::Bytes planBefore = platform::packRecord(copy.Plans[team]);
        core::TeamLoad load{copy, session().program.Era, dice, *sides, t, 1, month, day, {}};
        core::LoadTeam(load);
        EXPECT_TRUE(load.messages.empty()) << "team " << t << ": " << load.messages.front();
        // Every one-time upgrade has already run: the load finds nothing to change.
        EXPECT_EQ(platform::packRecord(copy.Teams[team]), teamBefore) << "team " << t;
        EXPECT_EQ(platform::packRecord(copy.Plans[team]), planBefore) << "team " << t;
        for (int slot = 1; slot <= 26; ++slot) {
            const core::PlayerRecord& side = sides->SidePlayers[1][static_cast<std::size_t>(slot)];
            const core::PlayerRecord& stored =
                copy.Players[static_cast<std::size_t>(copy.Teams[team].RosterPlayer(slot))];
            EXPECT_EQ(side.PlayerNumber, stored.PlayerNumber) << "team " << t << " slot " << slot;
            EXPECT_EQ(side.InactiveMark, stored.InactiveMark);
            EXPECT_EQ(side.SavedForwardPlaces, stored.SavedForwardPlaces);
            EXPECT_EQ(side.CentreDepth, stored.CentreDepth);
            EXPECT_EQ(side.PowerPlayDefenceDepth, stored.PowerPlayDefenceDepth);
            EXPECT_EQ(side.DurabilityRating, stored.DurabilityRating);
            EXPECT_EQ(side.UniformNumber, stored.UniformNumber);
        }
        ++loaded;
    }
    EXPECT_EQ(loaded, 32);
    // No team asked for its lines to be rebuilt, so no plan was written back.
    EXPECT_EQ(platform::readWholeFile(platform::findInFolder(copy.LeagueFolder, "HKgameplan")), plans);
}

// The previous season's real statistics (kind 1), added up over the league and set against
// a recent professional season. Tolerances: goals 3.1 +- 0.15 and shots 30.5 +- 1 per team
// game, save percentage .905 +- .003, minors 3.0 +- 0.2 per team game that give power plays
// and about 0.37 coincidental ones, penalty minutes 8.8 +- 0.5, hits 21.5 +- 2, blocked shots
// 15 +- 1.5, faceoffs 56 +- 4.
TEST_F(SampleLeague, RealSeasonTotalsMatchAModernSeason) {
    double goals = 0, shots = 0, saves = 0, against = 0, emptyNetAllowed = 0, minors = 0, powerPlayGoals = 0;
    double pim = 0, hits = 0, blocks = 0, won = 0, lost = 0, skaterSeconds = 0, goalieSeconds = 0,
           powerPlaySeconds = 0;
    for (std::size_t n = 1; n < league().Players.size(); ++n) {
        const core::PlayerRecord& p = league().Players[n];
        const core::StatBlockRecord& s = p.stats(1);
        EXPECT_EQ(s.PenaltyMinutes,
                  2 * p.RealMinors + 5 * p.RealMajors + 10 * (p.RealMisconducts + p.RealGameMisconducts))
            << p.LastName;
        EXPECT_GE(s.ShotsOnGoal, s.Goals) << p.LastName;
        EXPECT_LE(s.PowerPlaySeconds + s.ShortHandedSeconds, s.IceSeconds) << p.LastName;
        goals += s.Goals;
        shots += s.ShotsOnGoal;
        minors += p.RealMinors;
        powerPlayGoals += s.PowerPlayGoals;
        pim += s.PenaltyMinutes;
        hits += s.Hits;
        blocks += s.BlockedShots;
        won += s.FaceoffsWon;
        lost += s.FaceoffsLost;
        powerPlaySeconds += s.PowerPlaySeconds;
        if (p.PlaysGoal == 1) {
            saves += s.Saves;
            against += s.GoalsAgainst;
            emptyNetAllowed += s.EmptyNetGoals;
            goalieSeconds += s.IceSeconds;
        } else {
            skaterSeconds += s.IceSeconds;
        }
    }
    const double teamGames = 32.0 * 82;
    EXPECT_NEAR(goals / teamGames, 3.1, 0.15);
    EXPECT_NEAR(shots / teamGames, 30.5, 1.0);
    EXPECT_NEAR(saves / (saves + against), 0.905, 0.003);
    const double powerPlays = minors - 0.365 * teamGames;  // less the coincidental minors
    EXPECT_NEAR(powerPlays / teamGames, 3.0, 0.2);
    EXPECT_NEAR(100 * powerPlayGoals / powerPlays, 20.5, 1.5);
    EXPECT_NEAR(pim / teamGames, 8.8, 0.5);
    EXPECT_NEAR(hits / teamGames, 21.5, 2.0);
    EXPECT_NEAR(blocks / teamGames, 15.0, 1.5);
    EXPECT_NEAR(won / teamGames, 28.0, 2.0);
    EXPECT_NEAR(powerPlaySeconds / 5 / powerPlays, 105, 10);  // an average power play lasts under two minutes
    EXPECT_NEAR(skaterSeconds / 60 / teamGames, 300, 6);
    EXPECT_NEAR(goalieSeconds / 60 / teamGames, 60, 1.5);

    // What one side scores the other allows: goals on goalies and into empty nets, every shot
    // on goal saved or scored, every faceoff won by someone.
    EXPECT_EQ(goals, against + emptyNetAllowed);
    EXPECT_EQ(shots, saves + against + emptyNetAllowed);
    EXPECT_EQ(won, lost);
}

// The real standings show each club's goals for and against: what one club scores another
// allows, and the clubs' goals are their players' (shootout winners counted once, as standings do).
TEST_F(SampleLeague, RealStandingsCarryEachClubsGoals) {
    long goalsFor = 0, goalsAgainst = 0, playerGoals = 0;
    for (std::size_t t = 1; t <= core::kMaxTeams; ++t) {
        if (league().Teams[t].Active != 1) continue;
        const core::GamePlanRecord& plan = league().Plans[t];
        EXPECT_GT(plan.RealGoalsFor, 150) << t;
        EXPECT_GT(plan.RealGoalsAgainst, 150) << t;
        goalsFor += plan.RealGoalsFor;
        goalsAgainst += plan.RealGoalsAgainst;
    }
    for (std::size_t n = 1; n < league().Players.size(); ++n)
        playerGoals += league().Players[n].stats(1).Goals;
    EXPECT_EQ(goalsFor, goalsAgainst);
    EXPECT_GE(goalsFor, playerGoals);
    EXPECT_LE(goalsFor, playerGoals + 32 * 82 / 2 / 10);  // at most a shootout in one game of ten
}

// The rules call every kind of penalty the league's real season records, at the lengths its
// penalty minutes count them (a misconduct ten minutes), so a replay can give them back.
TEST_F(SampleLeague, TheRulesCallEveryKindOfPenaltyItsRealSeasonRecords) {
    int minors = 0, majors = 0, misconducts = 0, gameMisconducts = 0;
    for (std::size_t n = 1; n < league().Players.size(); ++n) {
        const core::PlayerRecord& p = league().Players[n];
        minors += p.RealMinors;
        majors += p.RealMajors;
        misconducts += p.RealMisconducts;
        gameMisconducts += p.RealGameMisconducts;
    }
    const core::RulesRecord& rules = league().Rules.LeagueRules;
    ASSERT_GT(minors, 0);
    EXPECT_EQ(rules.MinorPenalties, 1);
    EXPECT_EQ(rules.MinorLength, 1);  // "2:00"
    ASSERT_GT(majors, 0);
    EXPECT_EQ(rules.MajorPenalties, 1);
    EXPECT_EQ(rules.MajorLength, 3);  // "5:00"
    ASSERT_GT(misconducts, 0);
    EXPECT_EQ(rules.Misconducts, 1);
    EXPECT_EQ(rules.MisconductLength, 2);  // "10:00"
    ASSERT_GT(gameMisconducts, 0);
    EXPECT_EQ(rules.GameMisconducts, 1);
}

TEST_F(SampleLeague, StarsDepthPlayersAndGoaliesDifferAsInARealLeague) {
    int topPoints = 0, topGoals = 0, wins = 0;
    std::vector<int> allPoints;
    std::vector<double> starterSavePct;
    for (int t = 1; t <= core::kMaxTeams; ++t) {
        const core::TeamRecord& team = league().Teams[static_cast<std::size_t>(t)];
        if (team.Active != 1) continue;
        const auto players = playersOf(league(), t);
        ASSERT_EQ(players.size(), 26u);
        int forwards = 0, defence = 0, goalies = 0, goalieDecisions = 0, goalieWins = 0, starterGames = 0;
        std::vector<int> points;
        for (const core::PlayerRecord* p : players) {
            const core::StatBlockRecord& s = p->stats(1);
            forwards += p->PlaysDefense == 0 && p->PlaysGoal == 0;
            defence += p->PlaysDefense;
            goalies += p->PlaysGoal;
            if (p->PlaysGoal) {
                goalieDecisions += s.Wins + s.Losses + s.OvertimeLosses;
                goalieWins += s.Wins;
                starterGames = std::max<int>(starterGames, s.GamesStarted);
                if (s.GamesStarted >= 40)
                    starterSavePct.push_back(double(s.Saves) / (s.Saves + s.GoalsAgainst));
            } else {
                points.push_back(s.Goals + s.Assists);
                allPoints.push_back(s.Goals + s.Assists);
                topGoals = std::max<int>(topGoals, s.Goals);
            }
        }
        EXPECT_EQ(forwards, 14);
        EXPECT_EQ(defence, 8);
        EXPECT_EQ(goalies, 4);
        EXPECT_EQ(goalieDecisions, 82) << t;
        EXPECT_EQ(goalieWins, team.RealWins) << t;
        EXPECT_EQ(team.RealWins + team.RealLosses + team.RealOvertimeLosses, 82) << t;
        EXPECT_GE(starterGames, 40) << t;
        std::sort(points.rbegin(), points.rend());
        EXPECT_GT(points.front(), 2 * points[11]) << t;  // a club's leader against its twelfth skater
        topPoints = std::max(topPoints, points.front());
        wins += team.RealWins;
    }
    EXPECT_EQ(wins, 1312);
    // A handful of stars, a broad middle and many depth players.
    std::sort(allPoints.rbegin(), allPoints.rend());
    EXPECT_GE(topPoints, 100);
    EXPECT_LE(topPoints, 180);
    EXPECT_GE(topGoals, 40);
    const auto atLeast = [&](int n) {
        return std::count_if(allPoints.begin(), allPoints.end(), [n](int p) { return p >= n; });
    };
    EXPECT_GE(atLeast(80), 10);
    EXPECT_LE(atLeast(80), 50);
    EXPECT_LE(allPoints[allPoints.size() / 2], 35);
    std::sort(starterSavePct.begin(), starterSavePct.end());
    ASSERT_GE(starterSavePct.size(), 20u);
    EXPECT_LE(starterSavePct.front(), 0.902);
    EXPECT_GE(starterSavePct.back(), 0.915);
}

TEST_F(SampleLeague, LinesUnitsAndGoaliesAreSetInThePlayerRecordsAndPlans) {
    for (int t = 1; t <= core::kMaxTeams; ++t) {
        const core::TeamRecord& team = league().Teams[static_cast<std::size_t>(t)];
        if (team.Active != 1) continue;
        const core::GamePlanRecord& plan = league().Plans[static_cast<std::size_t>(t)];
        EXPECT_EQ(plan.PlanVersion, 44);
        EXPECT_EQ(plan.DepthRebuildFlag, 0);
        // Trailing late by one goal or two, a club pulls its goalie from two minutes left, where
        // the computer coach's window opens: a later pull leaves the replay well short of the
        // empty-net goals its real season scored.
        EXPECT_EQ(plan.PullTrailingByOne, 120);
        EXPECT_EQ(plan.PullTrailingByTwo, 120);
        EXPECT_EQ(team.LineStrategyMarker, 33);
        int dressedSkaters = 0, dressedGoalies = 0;
        // [unit][place] filled, forward places 1..3 and defence places 1..2.
        std::map<std::pair<int, int>, int> forward, defence;
        std::set<int> goaliePriorities;
        for (const core::PlayerRecord* p : playersOf(league(), t)) {
            if (p->InactiveMark == 0) (p->PlaysGoal ? dressedGoalies : dressedSkaters)++;
            if (p->PlaysGoal) {
                goaliePriorities.insert(p->GoaliePriority);
                continue;
            }
            for (int u = 1; u <= 21; ++u) {
                const int f = p->SavedForwardPlaces[core::PlayerRecord::unitIndex(u)];
                const int d = p->SavedDefencePlaces[core::PlayerRecord::unitIndex(u)];
                if (f) {
                    ++forward[{u, f}];
                    EXPECT_EQ(p->InactiveMark, 0) << p->LastName << " dresses on unit " << u;
                }
                if (d) ++defence[{u, d}];
                // The even-strength lines put players only where they may play.
                if (u <= 4 && f != 0) {
                    const int plays[] = {0, p->PlaysLeftWing, p->PlaysCenter, p->PlaysRightWing};
                    EXPECT_EQ(plays[f], 1) << p->LastName << " at place " << f;
                }
                if (u <= 3 && d != 0) {
                    EXPECT_EQ(p->PlaysDefense, 1) << p->LastName;
                }
            }
            // Centre eligibility agrees with the faceoff record (the one-time correction would
            // change nothing).
            const core::StatBlockRecord& s = p->stats(1);
            const double rate = (s.FaceoffsWon + s.FaceoffsLost) / (s.IceSeconds / 60.0) * 60;
            if (p->PlaysCenter && (p->PlaysLeftWing || p->PlaysRightWing)) {
                EXPECT_GE(rate, 3.0) << p->LastName;
            }
            if (!p->PlaysCenter) {
                EXPECT_LE(rate, 10.0) << p->LastName;
            }
        }
        EXPECT_EQ(dressedSkaters, 18) << t;
        EXPECT_EQ(dressedGoalies, 2) << t;
        EXPECT_EQ(goaliePriorities, (std::set<int>{7, 8, 9, 10})) << t;
        for (int u = 1; u <= 4; ++u)
            for (int place = 1; place <= 3; ++place)
                EXPECT_EQ((forward[{u, place}]), 1) << "team " << t << " line " << u;
        for (int u : {1, 2, 3, 7, 8, 11, 12, 15, 16, 17, 18, 20, 21})
            for (int place = 1; place <= 2; ++place)
                EXPECT_EQ((defence[{u, place}]), 1) << "team " << t << " unit " << u;
        for (int u : {7, 8})  // power play: three forwards
            for (int place = 1; place <= 3; ++place)
                EXPECT_EQ((forward[{u, place}]), 1) << "team " << t << " unit " << u;
        for (int u : {11, 12})  // penalty kill: two forwards on the wing places
            EXPECT_EQ((forward[{u, 1}] + forward[{u, 3}] + 10 * forward[{u, 2}]), 2)
                << "team " << t << " unit " << u;
    }
}

TEST_F(SampleLeague, NamesAreOurOwnAndFitTheirFields) {
    std::set<std::string> people, cities, abbreviations;
    for (int t = 1; t <= core::kMaxTeams; ++t) {
        const core::TeamRecord& team = league().Teams[static_cast<std::size_t>(t)];
        if (team.Active != 1) continue;
        EXPECT_TRUE(cities.insert(team.City).second) << team.City;
        EXPECT_TRUE(abbreviations.insert(team.Abbreviation).second) << team.Abbreviation;
        EXPECT_EQ(team.Abbreviation.size(), 3u);
        EXPECT_FALSE(team.Nickname.empty());
        EXPECT_FALSE(team.Arena.empty());
        EXPECT_EQ(team.CoachName, team.ThirdName);
        std::set<std::string> surnames, numbers;
        for (const core::PlayerRecord* p : playersOf(league(), t)) {
            EXPECT_TRUE(people.insert(p->FirstName + " " + p->LastName).second)
                << p->FirstName << " " << p->LastName;
            EXPECT_TRUE(surnames.insert(p->LastName).second) << p->LastName;
            EXPECT_TRUE(numbers.insert(p->UniformNumber).second) << p->UniformNumber;
            // The photo name keeps its extension whole, so a load never has to replace it.
            EXPECT_EQ(p->PhotoName, p->LastName + "_" + p->FirstName + ".jpg");
        }
    }
}

TEST(SampleLeagueInstall, ASecondStartKeepsThePlayedLeague) {
    pelvane::test::TempFolder home;
    const core::ProgramPaths paths = core::ResolveProgramPaths(home.path().string(), nullptr, nullptr);
    std::vector<std::string> messages;
    core::Session first;
    core::StartSession(first, paths, kInstall, messages);
    core::CloseSession(first);
    const fs::path folder = first.program.Folders.LeagueFolder;
    first.league.Rules.LeagueRules.LeagueName = "Our Own League";
    core::SaveLeagueRules(folder, first.league.Rules.LeagueRules);

    core::Session second;
    core::StartSession(second, paths, kInstall, messages);
    core::CloseSession(second);
    EXPECT_EQ(second.program.Folders.LeagueFolder, first.program.Folders.LeagueFolder);
    EXPECT_EQ(second.league.Rules.LeagueRules.LeagueName, "Our Own League");
}

TEST(SampleLeagueInstall, AUserLeagueOrAnotherRecentLeagueKeepsTheSampleOut) {
    {
        // The active folder holds a league.
        pelvane::test::TempFolder home;
        core::DataFolders folders = settledFolders(home.path());
        pelvane::test::WriteFixtureLeague(folders.LeagueFolder, 2, 20);
        core::EraTable era;
        std::vector<std::string> messages;
        EXPECT_FALSE(core::InstallSampleLeague(folders, era, kInstall, messages));
        EXPECT_FALSE(fs::exists(fs::path(folders.LeagueFolder) / core::kSampleLeagueFolderName));
    }
    {
        // The recent list names another league, perhaps on a drive that is away.
        pelvane::test::TempFolder home, away;
        core::DataFolders folders = settledFolders(home.path());
        folders.RecentLeagues[1] = (away.path() / "Old League").string() + "/";
        const std::string before = folders.LeagueFolder;
        core::EraTable era;
        std::vector<std::string> messages;
        EXPECT_FALSE(core::InstallSampleLeague(folders, era, kInstall, messages));
        EXPECT_EQ(folders.LeagueFolder, before);
        EXPECT_TRUE(messages.empty());
    }
    {
        // No sample league in the install folder: nothing happens.
        pelvane::test::TempFolder home, install;
        core::DataFolders folders = settledFolders(home.path());
        core::EraTable era;
        std::vector<std::string> messages;
        EXPECT_FALSE(core::InstallSampleLeague(folders, era, install.path(), messages));
        EXPECT_TRUE(messages.empty());
    }
}

TEST(SampleLeagueInstall, ASampleLeagueAlreadyUnderSeasonsIsMadeActiveNotOverwritten) {
    pelvane::test::TempFolder home;
    core::DataFolders folders = settledFolders(home.path());
    const fs::path target = fs::path(folders.LeagueFolder) / core::kSampleLeagueFolderName;
    pelvane::test::WriteFixtureLeague(target, 2, 20);
    const platform::Bytes teams = platform::readWholeFile(target / "HKTEAMS");
    core::EraTable era;
    std::vector<std::string> messages;
    EXPECT_TRUE(core::InstallSampleLeague(folders, era, kInstall, messages));
    EXPECT_EQ(platform::readWholeFile(target / "HKTEAMS"), teams);
    EXPECT_EQ(fs::path(folders.LeagueFolder).lexically_normal(), (target / "").lexically_normal());
}

TEST(SampleLeagueInstall, TheTeamFileIsCopiedLastSoAHalfCopyIsNoLeague) {
    // A copy that stopped before the team file leaves a folder that is not taken for a league:
    // the next start copies again.
    pelvane::test::TempFolder home;
    core::DataFolders folders = settledFolders(home.path());
    const fs::path target = fs::path(folders.LeagueFolder) / core::kSampleLeagueFolderName;
    fs::create_directories(target);
    fs::copy_file(kInstall / core::kSampleLeagueFolderName / "HKPLAYER", target / "HKPLAYER");
    EXPECT_FALSE(core::FolderHoldsLeague(target));
    core::EraTable era;
    std::vector<std::string> messages;
    EXPECT_TRUE(core::InstallSampleLeague(folders, era, kInstall, messages));
    EXPECT_TRUE(core::FolderHoldsLeague(target));
    for (const char* name : {"HKTEAMS", "HKPLAYER", "HKgameplan", "HKRULES", "Sked.skd"}) {
        const fs::path shipped = kInstall / core::kSampleLeagueFolderName / name;
        EXPECT_EQ(platform::readWholeFile(target / name), platform::readWholeFile(shipped)) << name;
    }
}

}  // namespace sample_league_test
