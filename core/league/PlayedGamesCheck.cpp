#include "core/league/PlayedGamesCheck.h"

#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

#include "core/league/BoxFileCheck.h"
#include "core/records/ScheduleFiles.h"
#include "core/records/TeamFiles.h"
#include "platform/Text.h"

namespace core {

namespace {

using GameKey = std::tuple<int, int, int, int>;  // month, day, visitor, home
GameKey keyOf(const GameRecord& g) { return {g.Month, g.Day, g.VisitorTeam, g.HomeTeam}; }

bool validTeam(int team) { return team >= 1 && team <= kMaxTeams; }

// What posting writes into every record of "SCORES"; garbage, a run of one byte or a record of
// zeros never has it.
bool holdsAPlayedGame(const GameRecord& g) {
    return g.ScoresMarker == 99 && validTeam(g.VisitorTeam) && validTeam(g.HomeTeam) && g.Month >= 1 &&
           g.Month <= 12 && g.Day >= 1 && g.Day <= 31;
}

bool isPlayoffGame(const GameRecord& g) { return g.GameKindLetter == "P" || g.PlayoffFlag == "Y"; }

std::string games(std::size_t n) { return std::to_string(n) + (n == 1 ? " game" : " games"); }

const char* const kRestoreBoth =
    ": one of the files was damaged, lost or restored on its own. Games posted now would agree with "
    "neither; restore both files from the same copy of the league before playing on.";

// The first game of a kind the check found, for its message.
struct FirstFound {
    std::size_t count = 0;
    std::string first;
    void add(std::string named) {
        if (count++ == 0) first = std::move(named);
    }
};

// The first team record that a game of `games` names and that holds no team this program writes:
// a team in use (mark 1) or one deleted (mark 0). Any other mark is a damaged record (a run of
// 0xFF or 0x7F bytes, say), which would read as a deleted team and take its games out of the
// accounts in silence.
struct DamagedTeam {
    int team = 0;
    std::size_t game = 0;  // from 1
};
std::optional<DamagedTeam> firstDamagedTeam(const std::vector<GameRecord>& games, const TeamTable& teams) {
    for (std::size_t k = 0; k < games.size(); ++k)
        for (const int team : {int{games[k].VisitorTeam}, int{games[k].HomeTeam}}) {
            if (team < 1 || static_cast<std::size_t>(team) >= teams.size()) continue;
            const std::int16_t mark = teams[static_cast<std::size_t>(team)].Active;
            if (mark != 0 && mark != 1) return DamagedTeam{team, k + 1};
        }
    return std::nullopt;
}

}  // namespace

PlayedGamesFindings CheckPlayedGames(const std::filesystem::path& leagueFolder,
                                     const std::string& scheduleFileName,
                                     const std::vector<GameRecord>& scheduleGames,
                                     const std::vector<GameRecord>& playedGames, const TeamTable& teams) {
    PlayedGamesFindings out;
    const std::string schedule = "\"" + platform::TrimSpaces(scheduleFileName) + "\"";
    const std::string scores = std::string("\"") + kScoresFileName + "\"";
    const auto record = [&](std::size_t k) {
        return "record " + std::to_string(k + 1) + ", " + GameNamed(playedGames[k], teams);
    };

    // The teams first: every other account is judged by which teams are in the league.
    const std::string teamFile = std::string("\"") + kTeamFileName + "\"";
    for (const auto& [games, named] :
         {std::pair{&scheduleGames, "the schedule " + schedule + " names (in its game "},
          std::pair{&playedGames, "the played-games file " + scores + " names (in its record "}})
        if (const std::optional<DamagedTeam> bad = firstDamagedTeam(*games, teams)) {
            out.disagreements.push_back(
                "The team file " + teamFile + " is damaged: record " + std::to_string(bad->team) +
                ", a team " + named + std::to_string(bad->game) + "), holds no team (its in-use mark reads " +
                std::to_string(teams[static_cast<std::size_t>(bad->team)].Active) +
                "). Its games would be left out of the standings and its roster read as garbage; restore " +
                teamFile + " from a copy of the league before playing on.");
            return out;
        }

    FirstFound damaged;
    for (std::size_t k = 0; k < playedGames.size(); ++k)
        if (!holdsAPlayedGame(playedGames[k])) damaged.add(std::to_string(k + 1));
    if (damaged.count > 0) {
        // Nothing else can be judged on a file that does not hold what it should.
        out.disagreements.push_back(
            "The played-games file " + scores + " is damaged: " + std::to_string(damaged.count) + " of its " +
            std::to_string(playedGames.size()) + " records hold no played game (the first is record " +
            damaged.first + "). Games posted on top of it would not agree with the schedule " + schedule +
            " and the standings; restore " + scores + " from a copy of the league before playing on.");
        return out;
    }

    // A game of a team no longer in the league (a deleted team) is out of the accounts: the schedule
    // drops it at its next save, and only the teams in the league keep standings.
    const auto inLeague = [&teams](int team) {
        return team >= 1 && static_cast<std::size_t>(team) < teams.size() &&
               teams[static_cast<std::size_t>(team)].Active == 1;
    };
    const auto teamsInLeague = [&](const GameRecord& g) {
        return int{inLeague(g.VisitorTeam)} + inLeague(g.HomeTeam);
    };

    std::map<GameKey, int> markedPlayed;  // the schedule's played games not yet found in "SCORES"
    std::set<GameKey> listedUnplayed;
    for (const GameRecord& g : scheduleGames) {
        if (g.Status == "P")
            ++markedPlayed[keyOf(g)];
        else if (g.Status != "D")
            listedUnplayed.insert(keyOf(g));
    }
    FirstFound shownUnplayed, pastTheEnd;
    std::size_t leagueGames = 0;
    long long teamResults = 0;  // what the league games give the standings: a result per team in the league
    bool playoffs = false;
    for (std::size_t k = 0; k < playedGames.size(); ++k) {
        const GameRecord& g = playedGames[k];
        const bool playoff = isPlayoffGame(g);
        playoffs = playoffs || playoff;
        if (!playoff) {
            ++leagueGames;
            teamResults += teamsInLeague(g);
        }
        if (auto it = markedPlayed.find(keyOf(g)); it != markedPlayed.end() && it->second > 0) {
            --it->second;
            continue;
        }
        // A playoff game need not be on the schedule, nor a deleted team's game stay on it.
        if (playoff || teamsInLeague(g) < 2) continue;
        // Posting takes a game of the schedule's date and teams for that schedule game, so a
        // game listed unplayed was played as that game.
        if (listedUnplayed.count(keyOf(g))) {
            shownUnplayed.add(record(k));
            continue;
        }
        // A game of the schedule whose place lies past the schedule's end was cut off with it;
        // any other is a game played outside the schedule.
        const std::optional<int> place = ScheduleIndexInBoxFile(leagueFolder, g);
        if (place && *place > static_cast<int>(scheduleGames.size())) pastTheEnd.add(record(k));
    }

    FirstFound notInScores;
    for (const GameRecord& g : scheduleGames)
        if (g.Status == "P")
            if (int& left = markedPlayed[keyOf(g)]; left > 0) {
                --left;
                notInScores.add(GameNamed(g, teams));
            }
    if (notInScores.count > 0)
        out.disagreements.push_back("The schedule " + schedule + " marks " + games(notInScores.count) +
                                    " as played that the played-games file " + scores +
                                    " does not hold (the first: " + notInScores.first + ")" + kRestoreBoth);
    if (shownUnplayed.count > 0)
        out.disagreements.push_back("The schedule " + schedule + " shows " + games(shownUnplayed.count) +
                                    " as unplayed that the played-games file " + scores +
                                    " holds as played (the first: " + shownUnplayed.first + ")" +
                                    kRestoreBoth);
    if (pastTheEnd.count > 0)
        out.disagreements.push_back(
            "The schedule " + schedule + " holds " + games(scheduleGames.size()) +
            ", but the played-games file " + scores + " holds " + std::to_string(pastTheEnd.count) +
            " more played " + (pastTheEnd.count == 1 ? "game" : "games") +
            " of it from past its end (the first: " + pastTheEnd.first +
            "): part of the schedule is missing. Games posted now would agree with neither; restore both "
            "files from the same copy of the league before playing on.");

    if (!playoffs) {
        long long results = 0;
        for (std::size_t t = 1; t < teams.size() && t <= static_cast<std::size_t>(kMaxTeams); ++t) {
            const TeamRecord& team = teams[t];
            if (team.Active != 1) continue;
            results += static_cast<long long>(team.ReplayWins) + team.ReplayLosses + team.ReplayTies +
                       team.ReplayOvertimeLosses;
        }
        // Every game gives each of its two teams one result, a game outside the schedule too.
        const long long expected = teamResults;
        // Told, not refused: the team editor sets a team's record by hand.
        if (results != expected)
            out.notes.push_back("The standings in the team file \"" + std::string(kTeamFileName) +
                                "\" count " + std::to_string(results) + " team results, but the " +
                                games(leagueGames) + " of " + scores + " make " + std::to_string(expected) +
                                ": the files do not agree. Unless a team's record was set by hand, restore "
                                "the league's files from one copy before playing on.");
    }
    if (std::optional<std::string> boxes = UnreadableBoxFilesNote(leagueFolder, playedGames, teams))
        out.notes.push_back(std::move(*boxes));
    return out;
}

namespace {

std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& p : parts) text += (text.empty() ? "" : " ") + p;
    return text;
}

}  // namespace

PlayedGamesDisagree::PlayedGamesDisagree(const std::filesystem::path& leagueFolder,
                                         std::vector<std::string> disagreements)
    : platform::FileError(leagueFolder, joined(disagreements)), disagreements_(std::move(disagreements)) {}

}  // namespace core
