// The penalty breakdown and fights imports.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tools/dev/ImportCommon.h"

namespace tools {

using namespace detail;

namespace {

// One heading for each value a row holds: name, team and the five counts.
constexpr int kPenaltyHeaderFields = 7;
constexpr int kPenaltyPasses = 5;
constexpr int kFightHeaderFields = 3;
constexpr int kFightPasses = 3;
// Marks a player whose breakdown has been set, by a row or by the goalie estimate. While it
// stands, no later row may take him, so the first fitting row wins.
constexpr std::uint8_t kBreakdownSet = 99;
// A loose pass takes a row only when its minutes lie this close to the player's.
constexpr double kPlausibleMinutes = 10;
// A loose fights pass takes only players with at least this many penalty minutes.
constexpr int kFighterMinutes = 5;
// A fight's major, in minor penalties (5 minutes over 2), taken off a goalie's estimated minors.
constexpr double kMinorsPerFight = 2.5;

// Misspelt names of the fights file and the league's spelling; ours ships empty.
const std::vector<std::pair<std::string, std::string>> kFightNameCorrections = {};

struct NameTerms {
    std::string first, last, team;
};
// Names are trimmed and upper-cased here, so the row names compared with them must be upper-cased
// too.
NameTerms termsOf(const core::PlayerRecord& p, const core::TeamTable& teams) {
    return {upperTrim(p.FirstName), upperTrim(p.LastName), TeamAbbreviationKey(teams, p.TeamNumber)};
}
// An empty tail never fits; otherwise a player with no last name would match any row.
bool endsWith(const std::string& n, const std::string& tail) {
    return !tail.empty() && n.size() >= tail.size() &&
           n.compare(n.size() - tail.size(), tail.size(), tail) == 0;
}
// Loose on purpose: for James Smith both "J. SMITH" and "JOHN SMITH" fit, which is why callers
// also ask for fitting penalty minutes.
bool initialAndLast(const NameTerms& t, const std::string& n) {
    if (t.first.empty() || n.empty() || !endsWith(n, t.last)) return false;
    return t.first[0] == n[0];
}
bool startsWith(const std::string& n, const std::string& head) {
    return !head.empty() && n.size() >= head.size() && n.compare(0, head.size(), head) == 0;
}

struct PenaltyRow {
    int number = 0;
    std::string name, team;  // team mapped
    bool passedOver = false;
    double minors = 0, majors = 0, misconducts = 0, gameMisconducts = 0, matches = 0;
};

void setBreakdown(core::PlayerRecord& p, const PenaltyRow& r) {
    p.RealPenaltyMarker = kBreakdownSet;
    p.RealMinors = byteOf(r.minors);
    p.RealMajors = byteOf(r.majors);
    p.RealMisconducts = byteOf(r.misconducts);
    p.RealGameMisconducts = byteOf(r.gameMisconducts);
    p.RealMatchPenalties = byteOf(r.matches);
}

// A goalie's minors as the penalty import estimates them: half his penalty minutes.
double estimatedGoalieMinors(core::PlayerRecord& p) {
    // Halves round to the even number: 7 minutes give 3.5 and so 4 minors, 5 minutes give 2.5 and
    // so 2.
    return platform::RoundHalfEven(real(p).PenaltyMinutes / 2.0);
}

}  // namespace

// Reads and checks the whole file, clears every player's breakdown, then matches rows to players
// in passes that go from strict to loose. An unknown team returns before the players are even
// loaded. Players with penalty minutes but no breakdown are listed in the report and do not stop
// the save.
ToolOutcome ImportPenaltyStats(const ImportTarget& target, DevPrompter& prompter) {
    ToolOutcome out;
    WaitCursor wait(prompter);
    auto file = openSeasonFile(target, Folder::Statistics, "Penalties.csv", prompter);
    if (!file) return out;

    std::vector<PenaltyRow> rows;
    file->skip(kPenaltyHeaderFields);
    while (!file->atEnd()) {
        PenaltyRow r;
        // Counts data rows from 1, passed-over ones included and the headings left out, so the
        // message points at the right row.
        r.number = static_cast<int>(rows.size()) + 1;
        r.name = file->text();
        const std::string teamAsRead = file->text();
        r.minors = file->number();
        r.majors = file->number();
        r.misconducts = file->number();
        r.gameMisconducts = file->number();
        r.matches = file->number();
        // Tested on the team as read, before mapping: a text of four or more characters, or "TOT",
        // keeps its row number but is never matched.
        r.passedOver = teamAsRead.size() >= 4 || teamAsRead == "TOT";
        r.team = MapTeamText(teamAsRead, AbbreviationMap::SeasonImport);
        if (!r.passedOver && r.team != "TOT" && r.team != "FA" && FindActiveTeam(target.Teams, r.team) == 0) {
            prompter.message("Bad Import TempAbbrev$ CSV Line:" + platform::NumText(r.number) + "  " +
                             r.name + " " + platform::TrimSpaces(teamAsRead));
            return out;
        }
        rows.push_back(std::move(r));
    }

    core::LeaguePlayers players = loadPlayers(target);
    // An empty row zeroes the five counts but also sets the marker, so the marker has to be
    // cleared after it.
    for (core::PlayerRecord& p : players) {
        setBreakdown(p, PenaltyRow{});
        p.RealPenaltyMarker = 0;  // cleared, so a rerun starts from the file alone
    }

    // The pass loop is outermost so that every row gets its strict try before a looser rule can
    // claim a player who belongs to another row.
    for (int pass = 1; pass <= kPenaltyPasses; ++pass) {
        bool goaliesEstimated = false;
        for (const PenaltyRow& r : rows) {
            if (r.passedOver) continue;
            const std::string n = platform::AsciiUpper(r.name);
            // The minutes the row accounts for: 20 minors, 3 majors and 1 misconduct make 40 + 15
            // + 10 = 65, so a loose pass takes only players with 55 to 75 minutes. Game
            // misconducts and matches are not counted.
            const double s = 2 * r.minors + 5 * r.majors + 10 * r.misconducts;
            for (std::size_t i = 1; i < players.size(); ++i) {
                core::PlayerRecord& p = players[i];
                const NameTerms t = termsOf(p, target.Teams);
                const bool teamOk = r.team == t.team || r.team == "TOT";
                const bool unset = p.RealPenaltyMarker != kBreakdownSet;
                const double pim = real(p).PenaltyMinutes;
                const bool plausible = pim >= s - kPlausibleMinutes && pim <= s + kPlausibleMinutes;
                // The exact name is tried in every pass and needs no fitting minutes. The looser
                // rules each have one pass: initial and last name in 2, last name at the end in 3,
                // first name at the start in 4.
                if (teamOk && unset && n == t.first + " " + t.last)
                    setBreakdown(p, r);
                else if (pass == 2 && teamOk && unset && plausible && initialAndLast(t, n))
                    setBreakdown(p, r);
                else if (pass == 3 && teamOk && unset && plausible && endsWith(n, t.last))
                    setBreakdown(p, r);
                else if (pass == 4 && teamOk && unset && plausible && startsWith(n, t.first))
                    setBreakdown(p, r);
            }
            // Runs once, in the last pass, when the name rules have had their turn. A goalie still
            // unmarked gets zeros and half his penalty minutes as minors, and is marked so that
            // later rows leave him alone.
            if (pass == kPenaltyPasses && !goaliesEstimated) {
                goaliesEstimated = true;
                for (std::size_t i = 1; i < players.size(); ++i) {
                    core::PlayerRecord& p = players[i];
                    if (p.PlaysGoal != 1 || p.RealPenaltyMarker == kBreakdownSet) continue;
                    setBreakdown(p, PenaltyRow{});
                    p.RealMinors = byteOf(estimatedGoalieMinors(p));
                }
            }
        }
    }

    out.ReportLines = {"Guys Missing Penalty Breakdowns",
                       "Probably missing European accents, first nam initias like CJ/C.J", ""};
    for (std::size_t i = 1; i < players.size(); ++i) {
        core::PlayerRecord& p = players[i];
        if (!onATeam(p) || real(p).PenaltyMinutes <= 0) continue;
        // Someone with minutes is listed only when minors, majors and misconducts are all 0, so an
        // estimated goalie with minors does not appear.
        if (p.RealMajors != 0 || p.RealMinors != 0 || p.RealMisconducts != 0) continue;
        std::string city = static_cast<std::size_t>(p.TeamNumber) < target.Teams.size()
                               ? target.Teams[static_cast<std::size_t>(p.TeamNumber)].City
                               : std::string();
        // Padded or cut to 20 characters so that the names in the report line up.
        city.resize(20, ' ');
        out.ReportLines.push_back(city + "  " + FullName(p) +
                                  "  PIM:" + platform::NumText(real(p).PenaltyMinutes));
        ++out.MissingPlayers;
    }
    commitPlayers(target, players, out);
    prompter.message("DONE");
    return out;
}

// Clears all fight counts, then fills them from the file in three passes of looser and looser
// names. The team must match in each pass. Rows that find nobody are reported and counted as
// refused, while the rest are still saved.
ToolOutcome ImportFightStats(const ImportTarget& target, DevPrompter& prompter) {
    ToolOutcome out;
    auto file = openSeasonFile(target, Folder::Statistics, "Fights.csv", prompter);
    if (!file) return out;

    struct FightRow {
        std::string team, name, line;
        double fights = 0;
        bool found = false;
    };
    std::vector<FightRow> rows;
    file->skip(kFightHeaderFields);
    while (!file->atEnd()) {
        FightRow r;
        const std::string teamAsRead = file->text();
        r.name = file->text();
        r.fights = file->number();
        for (const auto& [from, to] : kFightNameCorrections)
            if (r.name == from) r.name = to;
        // Built after the name correction, so the report shows the corrected name beside the team
        // as the file wrote it.
        r.line = teamAsRead + " " + r.name + " " + platform::NumText(platform::RoundHalfEven(r.fights));
        r.team = MapTeamText(teamAsRead, AbbreviationMap::Fights);
        // Only team texts shorter than four characters must name an active team; a longer one is
        // kept and ends up in the report if it matches nobody.
        if (r.team.size() < 4 && FindActiveTeam(target.Teams, r.team) == 0) {
            prompter.message("Missing Team(Fights): " + r.team);
            return out;
        }
        rows.push_back(std::move(r));
    }

    core::LeaguePlayers players = loadPlayers(target);
    for (core::PlayerRecord& p : players) p.RealFights = 0;
    // Guards the players, not the rows: once matched, a player keeps his first row's count, and a
    // looser pass cannot replace it.
    std::vector<bool> matched(players.size(), false);
    for (int pass = 1; pass <= kFightPasses; ++pass) {
        for (FightRow& r : rows) {
            const std::string n = platform::AsciiUpper(r.name);
            for (std::size_t i = 1; i < players.size(); ++i) {
                if (matched[i]) continue;
                core::PlayerRecord& p = players[i];
                const NameTerms t = termsOf(p, target.Teams);
                if (r.team != t.team) continue;
                const bool fighter = real(p).PenaltyMinutes >= kFighterMinutes;
                // The exact name fits in any pass and at any penalty minutes. The initial and last
                // name count only in pass 2, the last name alone only in pass 3, and both need a
                // player with at least 5 minutes.
                const bool match = n == t.first + " " + t.last ||
                                   (pass == 2 && fighter && initialAndLast(t, n)) ||
                                   (pass == 3 && fighter && endsWith(n, t.last));
                if (!match) continue;
                r.found = true;
                matched[i] = true;
                // For a goalie the minors drop too: 7 stored minors and 2 fights leave 7 - 5 = 2,
                // while 1 fight leaves 4.5, rounded to 4. The result stops at 0.
                p.RealFights = byteOf(r.fights);
                // On the minors as stored: the penalty import's estimate is what a fresh run
                // lowers, so the two are run in that order.
                if (p.PlaysGoal == 1)
                    p.RealMinors = byteOf(std::max(0.0, p.RealMinors - kMinorsPerFight * r.fights));
            }
        }
    }
    // The report is filled only after all passes, since a row that fails the exact name may still
    // be found by a looser one.
    out.ReportLines = {"Fight Guys In CSV NOT Found In Player File:", ""};
    for (const FightRow& r : rows)
        if (!r.found) {
            out.ReportLines.push_back(r.line);
            ++out.RefusedRows;
        }
    commitPlayers(target, players, out);
    prompter.message("DONE FIGHTS!");
    return out;
}

}  // namespace tools
