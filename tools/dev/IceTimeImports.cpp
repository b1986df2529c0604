// Time-on-ice corrections from a skater file.
#include <string>
#include <utility>
#include <vector>

#include "tools/dev/ImportCommon.h"

namespace tools {

using namespace detail;

namespace {

constexpr int kProfileFields = 24;
constexpr int kSkaterFields = 20;

}  // namespace

// Turns "18:30" into 60 * 18 + 30 = 1110 seconds. At most two characters after the colon are read,
// and a text without a colon counts as minutes alone.
std::int32_t MinutesColonSeconds(const std::string& text) {
    const double minutes = platform::LeadingNumber(text);
    const std::size_t colon = text.find(':');
    const double seconds =
        colon == std::string::npos ? 0 : platform::LeadingNumber(text.substr(colon + 1, 2));
    return static_cast<std::int32_t>(platform::RoundHalfEven(60 * minutes + seconds));
}

// Corrects every player on a team or none: the first one that no row matches ends the run before
// anything is saved. Free agents are left as they are.
ToolOutcome CorrectSkaterAndGoalieTimeOnIce(const ImportTarget& target, DevPrompter& prompter) {
    ToolOutcome out;
    WaitCursor wait(prompter);
    auto file = openSeasonFile(target, Folder::Statistics, "Skaters.csv", prompter);
    if (!file) return out;
    struct Row {
        ProfileRow profile;
        std::string time;
    };
    std::vector<Row> rows;
    file->skip(kProfileFields);
    while (!file->atEnd()) {
        const std::vector<std::string> f = file->row(kProfileFields);
        // Columns are counted from 1 here while `f` counts from 0: num(5) reads f[4], and the time
        // in f[18] is the nineteenth column.
        auto num = [&f](int column) {
            return platform::LeadingNumber(f[static_cast<std::size_t>(column - 1)]);
        };
        // The map takes the column only as written in capitals: "mtl" stays "mtl" and finds no team.
        std::string team = f[0];
        if (team == upperTrim(team)) team = MapTeamText(team, AbbreviationMap::Standard);
        rows.push_back({{team, f[1], num(5), num(6), num(7), num(11), num(12)}, f[18]});
    }
    core::LeaguePlayers players = loadPlayers(target);
    std::vector<bool> found(players.size(), false);
    for (std::size_t i = 1; i < players.size(); ++i) {
        core::PlayerRecord& p = players[i];
        if (!onATeam(p)) continue;
        const std::string team = TeamAbbreviationKey(target.Teams, p.TeamNumber);
        // The search goes on after a match, so when several rows fit a player the last one sets
        // his time.
        for (const Row& r : rows)
            if (ProfileMatch(p, team, r.profile)) {
                real(p).IceSeconds = MinutesColonSeconds(r.time);
                found[i] = true;
            }
    }
    // This check has to stay ahead of the commit: until then the new times are only in the local
    // table, and returning drops them.
    for (std::size_t i = 1; i < players.size(); ++i) {
        const core::PlayerRecord& p = players[i];
        if (!onATeam(p) || found[i]) continue;
        prompter.message(platform::TrimSpaces(target.Teams[static_cast<std::size_t>(p.TeamNumber)].City) +
                         ": " + FullName(p) + " Not Found!");
        out.MissingPlayers = 1;
        return out;
    }
    commitPlayers(target, players, out);
    prompter.message("DONE!");
    return out;
}

// Here the time is in decimal minutes, so 18.5 becomes 1110 seconds, and a player without a row
// keeps his stored time. The name must equal the full name exactly, letter case included, while
// the team is trimmed and upper-cased first.
ToolOutcome ImportSkaterTimeOnIce(const ImportTarget& target, DevPrompter& prompter) {
    ToolOutcome out;
    auto file = openSeasonFile(target, Folder::League, "Skaters.csv", prompter);
    if (!file) return out;
    struct Row {
        std::string team, name;
        double minutes = 0;
    };
    std::vector<Row> rows;
    while (!file->atEnd()) {
        const std::vector<std::string> f = file->row(kSkaterFields);
        rows.push_back({upperTrim(f[0]), f[1], platform::LeadingNumber(f[18])});
    }
    core::LeaguePlayers players = loadPlayers(target);
    for (std::size_t i = 1; i < players.size(); ++i) {
        core::PlayerRecord& p = players[i];
        if (p.TeamNumber > core::kMaxTeams) continue;
        const std::string team = TeamAbbreviationKey(target.Teams, p.TeamNumber);
        // An empty key is refused, or a row with a blank team could match a player whose team has
        // no abbreviation.
        for (const Row& r : rows)
            if (r.name == FullName(p) && !team.empty() && r.team == team)
                real(p).IceSeconds = static_cast<std::int32_t>(platform::RoundHalfEven(60 * r.minutes));
    }
    commitPlayers(target, players, out);
    // The number shown counts the rows read, not the players changed.
    prompter.message(platform::NumText(static_cast<long long>(rows.size())));
    return out;
}

}  // namespace tools
