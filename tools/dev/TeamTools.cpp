/*
 * Runs league-wide maintenance on an active league: default ratings for each active team,
 * rescaling to an 82-game season, and importing or clearing real team records. The record tools
 * follow one path: they ask or open their files, work on copies of the team, plan or player
 * tables, save those to the league folder, and only then replace the tables in memory. An early
 * return therefore leaves both disk and memory unchanged. The ratings tool instead saves team by
 * team, so a refusal affects just that team. Team numbers start at 1, and slots that are not
 * active are passed over.
 */
#include "tools/dev/TeamTools.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <type_traits>

#include "core/records/TeamFiles.h"
#include "core/teamload/GameSides.h"
#include "core/teamload/SaveTeam.h"
#include "core/teamload/TeamLoad.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "settings/DefaultRatings.h"
#include "tools/dev/ImportCommon.h"
#include "tools/dev/TeamSide.h"

namespace tools {

namespace {

using core::kMaxTeams;

// The city as the team file stores it: 20 characters, blank-filled.
std::string storedCity(const core::TeamRecord& t) {
    // The padding is visible in the "Not Found" messages: a six-letter city is followed by 14
    // blanks before the text goes on.
    std::string c = t.City.substr(0, 20);
    c.resize(20, ' ');
    return c;
}

// The size test comes first so that a table shorter than kMaxTeams can be walked up to kMaxTeams
// without reading past its end. Callers index the table only after this returns true.
bool active(const core::TeamTable& teams, int t) {
    return t < static_cast<int>(teams.size()) && teams[static_cast<std::size_t>(t)].Active == 1;
}

// The sum serves as a divisor in the 82-game scaling, so a caller must rule out zero first.
int realGames(const core::TeamRecord& t) {
    return t.RealWins + t.RealLosses + t.RealTies + t.RealOvertimeLosses;
}

ImportTarget importTarget(const TeamToolTarget& t) {
    return ImportTarget{t.League.LeagueFolder, t.Folders, t.League.Teams, &t.League.Players, {}};
}

}  // namespace

// Halves round up and the result is clamped before the cast, because converting a double that does
// not fit the integer type is undefined. With a factor of 82/48, 30 becomes 51.25 and is stored as
// 51, while 200 in a byte becomes 342 and is held at 255.
template <class T>
T ScaleCount(T value, double factor) {
    const double scaled = std::floor(static_cast<double>(value) * factor + 0.5);
    const double lo = static_cast<double>(std::numeric_limits<T>::min());
    const double hi = static_cast<double>(std::numeric_limits<T>::max());
    return static_cast<T>(std::clamp(scaled, lo, hi));
}
// The template body is in this source file, so other sources can link only against the types
// instantiated here. A count field of another type needs its own line.
template std::uint8_t ScaleCount(std::uint8_t, double);
template std::int16_t ScaleCount(std::int16_t, double);
template std::int32_t ScaleCount(std::int32_t, double);

// ---------------------------------------------------------------- default ratings

std::vector<std::string> DefaultPlayerRatings(const TeamToolTarget& target) {
    std::vector<std::string> refused;
    detail::TeamSide side(target);
    // The generator is built once on side.load, and each loadTeam call refills that same side, so
    // loading, rating and saving must stay in this order within a turn.
    settings::DefaultRatingsGenerator gen(side.load);
    for (int t = 1; t <= kMaxTeams; ++t) {
        if (!active(target.League.Teams, t)) continue;
        side.loadTeam(t);
        gen.SetupHkRatingsScreen();
        // Set again for each team, right after the screen setup, so every rating group is
        // generated whatever the setup left ticked.
        gen.checks.fill(true);
        const settings::GenerateOutcome out = gen.GenerateRatings(target.ProgramFolder);
        if (!out.generated) {
            refused.push_back(platform::TrimSpaces(target.League.Teams[static_cast<std::size_t>(t)].City) +
                              ": " + out.message);
            // Skipping the save is what keeps a refused team's ratings: whatever the generator did
            // is only in the loaded side, which the next loadTeam replaces.
            continue;
        }
        core::SaveTeam(side.load);
    }
    return refused;
}

ToolOutcome GenerateDefaultRatingsForEveryTeam(const TeamToolTarget& target, DevPrompter& prompter) {
    ToolOutcome out;
    if (!prompter.question("Generate Default Ratings Using HKRatings?\n\nWARNING! Must have team SOG stats "
                           "entered!\n\nWARNING! Must league ERA data entered!",
                           true))
        return out;
    std::vector<std::string> refused;
    {
        // The inner block ends the wait cursor's life before a result message is shown.
        WaitCursor wait(prompter);
        refused = DefaultPlayerRatings(target);
    }
    // Set once the run has finished, even when some teams were refused, because the others have
    // already been saved.
    out.Written = true;
    if (refused.empty()) {
        prompter.message("DONE!");
        return out;
    }
    std::string text = "Teams not rated (their ratings are unchanged):";
    for (const std::string& r : refused) text += "\n" + r;
    prompter.message(text);
    return out;
}

// ---------------------------------------------------------------- base 82 games

std::int32_t Base82PlayerValue(const core::PlayerRecord& p, const core::EraTable& era) {
    const core::StatBlockRecord& s = p.Stats[core::PlayerRecord::kindIndex(1)];
    int y1 = p.BaseYear;
    // Years outside 1910 to 2050 take their scoring level from 2010. The season-length step below
    // has its own, wider range of 1900 to 2099.
    if (y1 < 1910 || y1 > 2050) y1 = 2010;
    const double goalsPerGame = era.forYear(y1).ProGoalsPerGame;
    double v = p.GoalieRating * 1.4;
    // Goalies get no defence or scoring part. The test on goalsPerGame also keeps the era factor
    // below from dividing by zero.
    if (goalsPerGame > 0 && p.PlaysGoal == 0) {
        v += p.DefenseRating * 0.9;
        // At least one game is assumed, so a player with no games does not divide by zero.
        const double g = s.GamesPlayed <= 1 ? 1.0 : s.GamesPlayed;
        const double minutes = (s.IceSeconds / 60.0) / g;
        // The extra 0.1 minute keeps the per-60 rates finite for a player without ice time. For 82
        // games and 98400 seconds, minutes is 20 and played is 1640.1; 30 goals then give about
        // 1.10 per 60 and 45 assists about 1.65.
        const double played = s.GamesPlayed * minutes + 0.1;
        const double g60 = s.Goals / played * 60;
        const double a60 = s.Assists / played * 60;
        // The era factor is 1 at 2.7 goals per game and falls as scoring rises, so the same
        // production counts for less in a high-scoring season. The rates above add about 76.8 at
        // factor 1.
        v += (a60 * 22 + g60 * 37) * (2.7 / goalsPerGame);
    }
    int y2 = p.BaseYear;
    if (y2 > 1899 && y2 < 2100) {
        // A season without games in the era table borrows the length of 2009.
        if (era.forYear(y2).ProGames == 0) y2 = 2009;
        const double seasonGames = era.forYear(y2).ProGames * (p.PlaysGoal == 1 ? 0.8 : 0.9);
        // A skater has a full share at 90 percent of the season and a goalie at 80 percent. In an
        // 82-game year a skater needs 73.8 games, so 60 games give about 0.81. The share never
        // drops below 0.1.
        const double share = seasonGames > 0 ? std::clamp(s.GamesPlayed / seasonGames, 0.1, 1.0) : 1.0;
        v *= share;
    }
    v += 20;
    // The part above 160 counts half, so 200 becomes 180 before the curve.
    if (v > 160) v = (v - 160) * 0.5 + 160;
    // The curve grows with the cube of v: 80 gives 1300, 160 gives 10400 and 180 gives 14807.
    v = std::floor(v * ((v / 160) * (v / 160) * 65));
    // The minimums run from the highest down, so a value raised here passes the later tests
    // untouched. The limits are strict: 41 games guarantee 400, but 40 games only 350.
    if (s.GamesPlayed > 40 && v < 400) v = 400;
    if (s.GamesPlayed > 35 && v < 350) v = 350;
    if (s.GamesPlayed > 30 && v < 300) v = 300;
    if (v < 250) v = 250;
    return static_cast<std::int32_t>(
        std::min(v, static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}

namespace {

// A visitor for StatBlockRecord::mapFields that scales each field in its own type. The position
// argument is ignored, which is why Base82Games can pass 0 for fields outside the block.
struct Scaler {
    double factor;
    template <class T>
    void field(std::size_t, T& v) {
        v = ScaleCount(v, factor);
    }
};

}  // namespace

ToolOutcome Base82Games(const TeamToolTarget& target, DevPrompter& prompter) {
    ToolOutcome out;
    core::League& league = target.League;
    const core::TeamTable& teams = league.Teams;
    // Done once every team's real season already has 82 games (or the replay has reached them):
    // scaling a second time would inflate every count again.
    bool allAt82 = false;
    // The flag holds the result of the last active team looked at, and the loop stops at the first
    // one not at 82. It ends true only when at least one active team exists and all of them are at
    // 82.
    for (int t = 1; t <= kMaxTeams; ++t) {
        if (!active(teams, t)) continue;
        allAt82 = realGames(teams[static_cast<std::size_t>(t)]) == 82;
        if (!allAt82) break;
    }
    // Team 1 alone stands for the progress of the replay, and at() throws if the table has no such
    // entry.
    const core::TeamRecord& first = teams.at(1);
    const int replayed =
        first.ReplayWins + first.ReplayLosses + first.ReplayTies + first.ReplayOvertimeLosses;
    if (allAt82 || replayed >= 82) {
        prompter.message("Already Done!");
        return out;
    }
    if (!prompter.question("Base 82 Tool?", true)) return out;
    WaitCursor wait(prompter);

    // This has to pass before any scaling, since the team loop further down divides by each active
    // team's real games.
    for (int t = 1; t <= kMaxTeams; ++t)
        if (active(teams, t) && realGames(teams[static_cast<std::size_t>(t)]) == 0) {
            prompter.message(platform::TrimSpaces(teams[static_cast<std::size_t>(t)].City) +
                             " has no real record: nothing was changed.");
            return out;
        }
    const int year = LeagueSeasonYear(teams);
    const int eraGames = target.Era.forYear(year).ProGames;

    // Players are read afresh from the league folder, and the table in memory is replaced only
    // after the commit.
    core::LeaguePlayers players = core::readLeaguePlayers(league.LeagueFolder);
    for (std::size_t n = 1; n < players.size(); ++n) {
        core::PlayerRecord& p = players[n];
        const int team = p.TeamNumber;
        // A player on a team, active or not, goes by that team's real games; one off every team
        // (or on a team without a real record) by the era's.
        const int teamGames = team >= 1 && team <= kMaxTeams && team < static_cast<int>(teams.size())
                                  ? realGames(teams[static_cast<std::size_t>(team)])
                                  : 0;
        // Returning halfway through the players is harmless because only the local copy has been
        // scaled so far.
        if (teamGames == 0 && eraGames == 0) {
            prompter.message("The season " + std::to_string(year) +
                             " has no games per team in the era table: nothing was changed.");
            return out;
        }
        Scaler s{82.0 / (teamGames > 0 ? teamGames : eraGames)};
        core::StatBlockRecord& block = detail::real(p);
        core::StatBlockRecord::mapFields(s, block, 0);
        // A player can have more games than his team's record shows: 50 games on a 48-game team
        // scale to 85, which is brought back to 82.
        if (block.GamesPlayed > 82) block.GamesPlayed = 82;
        s.field(0, p.RealFights);
        s.field(0, p.RealMinors);
        s.field(0, p.RealMajors);
        s.field(0, p.RealMisconducts);
        s.field(0, p.RealGameMisconducts);
        s.field(0, p.RealMatchPenalties);
    }

    // Scaling works on a second table because "teams" refers to the league's own, which must keep
    // its old records until the files are written.
    core::TeamTable newTeams = teams;
    for (int t = 1; t <= kMaxTeams; ++t) {
        if (!active(teams, t)) continue;
        core::TeamRecord& r = newTeams[static_cast<std::size_t>(t)];
        const double factor = 82.0 / realGames(r);
        r.RealLosses = ScaleCount(r.RealLosses, factor);
        r.RealTies = ScaleCount(r.RealTies, factor);
        r.RealOvertimeLosses = ScaleCount(r.RealOvertimeLosses, factor);
        // Wins take the remainder because rounding each part alone can miss 82. A 16-16-16 record
        // over 48 games would give 27 three times, or 81; here losses and ties are 27 each and
        // wins become 28.
        r.RealWins = platform::ClampByte(82 - r.RealLosses - r.RealTies - r.RealOvertimeLosses);
    }

    // A second pass, since the value depends on statistics already on the 82-game basis.
    for (std::size_t n = 1; n < players.size(); ++n) {
        core::PlayerRecord& p = players[n];
        // The replaced year is saved with the player, so both his scoring level and season length
        // are then taken from 2009.
        if (p.BaseYear > 1899 && p.BaseYear < 2100 && target.Era.forYear(p.BaseYear).ProGames == 0)
            p.BaseYear = 2009;
        p.Salary = Base82PlayerValue(p, target.Era);
    }

    // Slot 0 of the table is not stored, so player n sits at (n - 1) record lengths from the start
    // of the image.
    platform::Bytes image((players.size() - 1) * core::PlayerRecord::kLength, 0);
    for (std::size_t n = 1; n < players.size(); ++n)
        core::packPlayerInto(players[n], image.data() + (n - 1) * core::PlayerRecord::kLength);
    // Players and teams are committed together, before memory changes. If this throws, the league
    // in memory keeps its old tables.
    detail::commitPlayersAndTeams(league.LeagueFolder, image, newTeams);
    league.Teams = newTeams;
    league.Players = players;
    out.Written = true;
    prompter.message("DONE 82!");
    return out;
}

// ---------------------------------------------------------------- team records and shots

ToolOutcome ImportTeamRecordsAndShots(const TeamToolTarget& target, DevPrompter& prompter) {
    ToolOutcome out;
    core::League& league = target.League;
    prompter.message("UPDATE League ERA Data!");
    const ImportTarget files = importTarget(target);
    std::optional<CsvFields> records =
        detail::openSeasonFile(files, detail::Folder::Statistics, "TeamRecords.csv", prompter);
    if (!records) return out;
    std::optional<CsvFields> shots =
        detail::openSeasonFile(files, detail::Folder::Statistics, "TeamSOG.csv", prompter);
    if (!shots) return out;

    std::vector<std::vector<std::string>> recordRows;
    const ClubNameTable cities = WithClubNames(TeamRecordsClubNames(), target.ClubNames);
    // Skips the heading row. The file is read by field count rather than by line, so 7 here and in
    // row() must match the file's columns.
    records->skip(7);
    while (!records->atEnd()) {
        std::vector<std::string> row = records->row(7);
        row[0] = MapClubName(cities, row[0]);
        recordRows.push_back(std::move(row));
    }
    std::vector<std::vector<std::string>> shotRows;
    const ClubNameTable abbreviations = WithClubNames(TeamShotsClubNames(), target.ClubNames);
    shots->skip(4);
    while (!shots->atEnd()) {
        std::vector<std::string> row = shots->row(4);
        row[1] = MapClubName(abbreviations, row[1]);
        shotRows.push_back(std::move(row));
    }

    core::TeamTable teams = league.Teams;
    core::GamePlans plans = league.Plans;
    // Every team's record first, then every team's shots, so a team missing from the records
    // file is named before any missing from the shots file.
    std::vector<int> changed;
    for (int t = 1; t <= kMaxTeams; ++t) {
        if (!active(teams, t)) continue;
        core::TeamRecord& team = teams[static_cast<std::size_t>(t)];
        core::GamePlanRecord& plan = plans.at(static_cast<std::size_t>(t));
        bool found = false;
        // There is no break, so if a city appears twice the later row wins. RealTies is not filled
        // from this file and keeps its value.
        for (const auto& row : recordRows) {
            if (row[0] != platform::TrimSpaces(team.City)) continue;
            found = true;
            team.RealWins = detail::byteOf(platform::LeadingNumber(row[1]));
            team.RealLosses = detail::byteOf(platform::LeadingNumber(row[2]));
            team.RealOvertimeLosses = detail::byteOf(platform::LeadingNumber(row[3]));
            plan.RealGoalsFor = detail::int16Of(platform::LeadingNumber(row[5]));
            plan.RealGoalsAgainst = detail::int16Of(platform::LeadingNumber(row[6]));
        }
        if (!found) {
            prompter.message(storedCity(team) + " Not Found - TEAM RECORDS!");
            return out;
        }
        changed.push_back(t);
    }
    for (int t : changed) {
        const core::TeamRecord& team = teams[static_cast<std::size_t>(t)];
        core::GamePlanRecord& plan = plans.at(static_cast<std::size_t>(t));
        bool found = false;
        // The divisor comes from each team's own season year. Shot totals become per-game rates:
        // 2510 shots over 82 games are 30.61, stored as 30.6.
        const double games = target.Era.forYear(team.SeasonYear).ProGames;
        for (const auto& row : shotRows) {
            if (platform::AsciiUpper(row[1]) != detail::upperTrim(team.Abbreviation)) continue;
            if (games <= 0) {
                prompter.message("The season " + std::to_string(team.SeasonYear) +
                                 " has no games per team in the era table: nothing was changed.");
                return out;
            }
            found = true;
            plan.ShotRateMarker = 133;
            // Kept to one decimal, as the ratings screen shows them.
            plan.ShotRateTargets[0] = platform::LeadingNumber(
                platform::FormatNumber(platform::LeadingNumber(row[2]) / games, "#0.0"));
            plan.ShotRateTargets[1] = platform::LeadingNumber(
                platform::FormatNumber(platform::LeadingNumber(row[3]) / games, "#0.0"));
        }
        if (!found) {
            prompter.message(storedCity(team) + " Not Found - TEAM SOG!");
            return out;
        }
    }
    // Reached only when every active team was found in both files.
    for (int t : changed) core::SaveGamePlan(league.LeagueFolder, t, plans[static_cast<std::size_t>(t)]);
    core::SaveTeams(league.LeagueFolder, teams);
    league.Teams = teams;
    league.Plans = plans;
    out.Written = true;
    // The number shown counts the rows read from the shots file, including those that matched no
    // active team.
    prompter.message(platform::NumText(static_cast<long long>(shotRows.size())) + " Teams Done!");
    return out;
}

// Clears only the win, loss, tie and overtime counts; the real goals and shot rates in the game
// plans stay. Base82Games changes nothing afterwards until records are entered again, because it
// stops at a team without real games.
ToolOutcome ClearRealRecords(const TeamToolTarget& target, DevPrompter& prompter) {
    ToolOutcome out;
    if (!prompter.question("Clear REAL Records?")) return out;
    core::TeamTable teams = target.League.Teams;
    for (int t = 1; t <= kMaxTeams; ++t) {
        if (!active(teams, t)) continue;
        core::TeamRecord& r = teams[static_cast<std::size_t>(t)];
        r.RealWins = r.RealLosses = r.RealTies = r.RealOvertimeLosses = 0;
    }
    core::SaveTeams(target.League.LeagueFolder, teams);
    target.League.Teams = teams;
    out.Written = true;
    return out;
}

}  // namespace tools
