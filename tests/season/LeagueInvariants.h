#pragma once
// What a league's files must agree on after any number of postings, however they were
// interrupted: each team's record and goals are the sums over the played-games file, the
// schedule's played entries are exactly the played games, every box file is named by exactly
// one of them, and each player's season statistics grew by the sums over the box files.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/league/League.h"
#include "core/records/PlayerFile.h"
#include "core/records/ScheduleFiles.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "season/BoxScoreFile.h"

namespace pelvane::test {

// The parts of a league the invariants compare, as its files hold them.
struct LeagueTotals {
    struct Team {
        int wins = 0, losses = 0, overtimeLosses = 0, ties = 0, goalsFor = 0, goalsAgainst = 0;
        auto key() const { return std::tie(wins, losses, overtimeLosses, ties, goalsFor, goalsAgainst); }
        bool operator==(const Team& o) const { return key() == o.key(); }
    };
    struct Player {
        int games = 0, goals = 0, assists = 0;
        auto key() const { return std::tie(games, goals, assists); }
        bool operator==(const Player& o) const { return key() == o.key(); }
    };
    std::map<int, Team> teams;
    std::map<int, Player> players;
};

inline LeagueTotals TotalsOnFile(const core::League& league) {
    LeagueTotals t;
    for (std::size_t n = 1; n < league.Teams.size(); ++n) {
        const auto& team = league.Teams[n];
        if (team.Active != 1) continue;
        t.teams[static_cast<int>(n)] = {team.ReplayWins, team.ReplayLosses,     team.ReplayOvertimeLosses,
                                        team.ReplayTies, team.ReplayGoalsFor(), team.ReplayGoalsAgainst()};
    }
    const core::LeaguePlayers players = core::readLeaguePlayers(league.LeagueFolder);
    for (std::size_t n = 1; n < players.size(); ++n) {
        const auto& season = players[n].Stats[core::PlayerRecord::kindIndex(2)];
        t.players[static_cast<int>(n)] = {season.GamesPlayed, season.Goals, season.Assists};
    }
    return t;
}

// Checks every invariant of `league` (loaded from its files) against `start`, the totals before
// the first game was posted; `at` names the moment in failure messages.
inline void ExpectLeagueWhole(const core::League& league, const LeagueTotals& start, const std::string& at) {
    const auto& folder = league.LeagueFolder;
    const std::vector<core::GameRecord> scores = core::LoadScores(folder);

    // The schedule's played entries are the played games, one each.
    std::multiset<std::tuple<int, int, int, int>> played, posted;
    std::map<std::string, int> namedBySchedule, namedByScores;
    for (const auto& g : league.ScheduleGames) {
        if (g.Status != "P") continue;
        played.insert({g.Month, g.Day, g.VisitorTeam, g.HomeTeam});
        ++namedBySchedule[platform::TrimSpaces(g.BoxFile)];
    }
    for (const auto& g : scores) {
        posted.insert({g.Month, g.Day, g.VisitorTeam, g.HomeTeam});
        ++namedByScores[platform::TrimSpaces(g.BoxFile)];
    }
    EXPECT_EQ(played, posted) << at << ": the schedule's played games and the played-games file differ";
    EXPECT_EQ(std::set(posted.begin(), posted.end()).size(), posted.size()) << at << ": a game posted twice";

    // Every box file is named by exactly one played game, and every played game's box is there.
    std::set<std::string> boxFiles;
    for (const std::string& name : platform::folderEntryNames(folder))
        if (name.size() > 7 && name.rfind("BOX", 0) == 0 && name.substr(name.size() - 4) == ".BOX")
            boxFiles.insert(name);
    for (const std::string& box : boxFiles) {
        EXPECT_EQ(namedBySchedule[box], 1) << at << ": " << box << " in the schedule";
        EXPECT_EQ(namedByScores[box], 1) << at << ": " << box << " in the played games";
    }
    EXPECT_EQ(boxFiles.size(), scores.size()) << at;

    // The teams' records are the sums over the played games.
    LeagueTotals expected = start;
    const int otlPoint = league.Rules.LeagueRules.OvertimeLossPoint;
    for (const auto& g : scores) {
        auto& visitor = expected.teams[g.VisitorTeam];
        auto& home = expected.teams[g.HomeTeam];
        visitor.goalsFor += g.VisitorScore;
        visitor.goalsAgainst += g.HomeScore;
        home.goalsFor += g.HomeScore;
        home.goalsAgainst += g.VisitorScore;
        if (g.VisitorScore == g.HomeScore) {
            ++visitor.ties;
            ++home.ties;
            continue;
        }
        auto& winner = g.VisitorScore > g.HomeScore ? visitor : home;
        auto& loser = g.VisitorScore > g.HomeScore ? home : visitor;
        ++winner.wins;
        if (g.OvertimeKind == 2 || (g.OvertimeKind == 1 && otlPoint == 1))
            ++loser.overtimeLosses;
        else
            ++loser.losses;
    }
    // The players' season statistics grew by their games in the box files.
    for (const std::string& box : boxFiles) {
        std::string message;
        const auto stored = season::LoadBoxScoreFile(folder, box, &message);
        ASSERT_TRUE(stored.has_value()) << at << ": " << box << " does not load: " << message;
        for (std::size_t side = 1; side <= 2; ++side)
            for (std::size_t slot = 1; slot <= static_cast<std::size_t>(core::kSideSlots); ++slot) {
                const int number = stored->PlayerNumbers[side][slot];
                if (number <= 0) continue;
                auto& p = expected.players[number];
                const auto& game = stored->GameStats[side][slot];
                p.games += stored->TimeOnIce[side][slot] >= 1 ? 1 : 0;
                p.goals += game.Goals;
                p.assists += game.Assists;
            }
    }
    const LeagueTotals onFile = TotalsOnFile(league);
    for (const auto& [team, totals] : expected.teams) {
        const auto it = onFile.teams.find(team);
        ASSERT_NE(it, onFile.teams.end()) << at << ": team " << team;
        EXPECT_EQ(it->second.key(), totals.key()) << at << ": team " << team;
    }
    for (const auto& [number, totals] : expected.players) {
        const auto it = onFile.players.find(number);
        ASSERT_NE(it, onFile.players.end()) << at << ": player " << number;
        EXPECT_EQ(it->second.key(), totals.key()) << at << ": player " << number;
    }
}

}  // namespace pelvane::test
