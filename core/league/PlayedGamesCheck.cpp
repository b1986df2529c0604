#include "core/league/PlayedGamesCheck.h"

#include "core/records/ScheduleFiles.h"
#include "core/records/TeamFiles.h"
#include "platform/Text.h"

namespace core {

std::vector<std::string> PlayedGamesDisagreements(const std::string& scheduleFileName,
                                                  const std::vector<GameRecord>& scheduleGames,
                                                  const std::vector<GameRecord>& playedGames,
                                                  const TeamTable& teams) {
    long long scheduled = 0;
    for (const GameRecord& g : scheduleGames)
        if (g.Status == "P") ++scheduled;
    long long league = 0;
    bool playoffs = false;
    for (const GameRecord& g : playedGames) {
        if (g.GameKindLetter == "P" || g.PlayoffFlag == "Y")
            playoffs = true;
        else
            ++league;
    }
    const auto games = [](long long n) { return std::to_string(n) + (n == 1 ? " game" : " games"); };
    const std::string schedule = "\"" + platform::TrimSpaces(scheduleFileName) + "\"";
    const std::string scores = std::string("\"") + kScoresFileName + "\"";
    std::vector<std::string> out;
    if (scheduled != league)
        out.push_back("The schedule " + schedule + " marks " + games(scheduled) +
                      " as played, but the played-games file " + scores + " holds " + games(league) +
                      " of the league: one of them was damaged, lost or restored on its own. Games posted "
                      "now would not agree with either; restore both files from the same copy of the "
                      "league before playing on.");
    if (playoffs) return out;
    long long results = 0;
    for (std::size_t t = 1; t < teams.size() && t <= static_cast<std::size_t>(kMaxTeams); ++t) {
        const TeamRecord& team = teams[t];
        if (team.Active != 1) continue;
        results += static_cast<long long>(team.ReplayWins) + team.ReplayLosses + team.ReplayTies +
                   team.ReplayOvertimeLosses;
    }
    // Every game gives each of its two teams one result.
    if (results != 2 * league)
        out.push_back(
            "The standings in the team file \"" + std::string(kTeamFileName) + "\" count " +
            std::to_string(results) + " team results, but the " + games(league) + " of " + scores + " make " +
            std::to_string(2 * league) +
            ": the files do not agree. Restore the league's files from one copy before playing on.");
    return out;
}

}  // namespace core
