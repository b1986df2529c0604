// Corrections from the season's skater and goalie text files in the league folder: names,
// positions and statistics of rostered skaters, goalie statistics, and every player's age.
#include <string>
#include <utility>
#include <vector>

#include "tools/dev/ImportCommon.h"
#include "tools/dev/SeasonImport.h"

namespace tools {

using namespace detail;

namespace {

// Fields per row in each file. The reader counts fields, not lines, so a wrong number would shift
// every later row; the same count also skips the heading row.
constexpr int kSkaterTextFields = 28;
constexpr int kGoalieTextFields = 26;
// A winger who took this many faceoffs in the file is a centre as well.
constexpr int kCentreFaceoffs = 500;

// One parsed line. The statistics go into a scratch PlayerRecord so that SetPositionFlags and
// real() work on it just as on a league player. The team holds the file's text until the mapping
// pass has run.
struct SkaterRow {
    PlayerName name;
    std::string team;  // mapped
    core::PlayerRecord stats;
    double age = 0;
};

// The name as the text files split it: the first word, and the rest up to a backslash.
PlayerName textName(const std::string& field) { return SplitPlayerName(CutAtBackslash(field)); }

// Case counts, so callers bring both sides to the same case if they want it ignored. An empty
// start matches everything.
bool prefixOf(const std::string& whole, const std::string& start) {
    return whole.size() >= start.size() && whole.compare(0, start.size(), start) == 0;
}

}  // namespace

// Works in three passes: read all rows, map their teams, then match the league's players against
// them. An unknown position or team ends the run in the first two passes, before any player is
// loaded or changed.
ToolOutcome CorrectSkaterAndGoalieStats(const ImportTarget& target, DevPrompter& prompter) {
    ToolOutcome out;
    if (!prompter.question("Correct SKATER and GOALIE Stats?")) return out;
    auto file = openSeasonFile(target, Folder::League, "Skaters.txt", prompter);
    if (!file) return out;
    std::vector<SkaterRow> rows;
    file->skip(kSkaterTextFields);
    while (!file->atEnd()) {
        SkaterRow r;
        // Counts data rows from 1, without the heading, so the messages point to the row in the
        // file.
        const int number = static_cast<int>(rows.size()) + 1;
        file->text();  // rank
        r.name = textName(file->text());
        prompter.progress(platform::NumText(number) + " " + platform::TrimSpaces(r.name.First) + " " +
                          platform::TrimSpaces(r.name.Last));
        r.age = file->number();
        r.team = file->text();
        const std::string position = file->text();
        if (!SetPositionFlags(r.stats, position)) {
            prompter.message(platform::NumText(number) + " Missing position: " + position);
            return out;
        }
        // Rank, name, age, team and position have been taken one by one, so 23 fields remain to
        // complete the row.
        const std::vector<std::string> f = file->row(kSkaterTextFields - 5);  // fields 6..28
        // Takes the file's 1-based field number, with field 6 at index 0: num(20) reads f[14].
        auto num = [&f](int field) {
            return platform::LeadingNumber(f[static_cast<std::size_t>(field - 6)]);
        };
        core::StatBlockRecord& s = real(r.stats);
        s.GamesPlayed = byteOf(num(6));
        s.Goals = byteOf(num(7));
        s.Assists = int16Of(num(8));
        s.PenaltyMinutes = int16Of(num(11));
        s.PowerPlayGoals = byteOf(num(14));
        s.ShortHandedGoals = byteOf(num(15));
        s.GameWinningGoals = byteOf(num(16));
        s.ShotsOnGoal = int16Of(num(20));
        // The file gives minutes and the record keeps seconds, so 1500 minutes are stored as
        // 90000.
        s.IceSeconds = static_cast<std::int32_t>(platform::RoundHalfEven(num(22) * 60));
        s.BlockedShots = int16Of(num(24));
        s.Hits = int16Of(num(25));
        s.FaceoffsWon = int16Of(num(26));
        s.FaceoffsLost = int16Of(num(27));
        rows.push_back(std::move(r));
    }
    for (SkaterRow& r : rows) {
        // A row marked TOT belongs to no single team, so it is left unmapped instead of stopping
        // the run as an unknown abbreviation.
        if (upperTrim(r.team) == "TOT") continue;
        // Kept because the message must show the text found in the file, not the result of the
        // mapping.
        const std::string asRead = r.team;
        r.team = MapTeamText(r.team, AbbreviationMap::SkaterText);
        if (FindActiveTeam(target.Teams, r.team) == 0) {
            prompter.message("ImpAbbrev MISSING: " + asRead);
            return out;
        }
    }

    core::LeaguePlayers players = loadPlayers(target);
    out.ReportLines = {"Bad Names", ""};
    for (std::size_t i = 1; i < players.size(); ++i) {
        core::PlayerRecord& p = players[i];
        // Goalies and players off every team are neither matched nor reported as missing.
        if (!onATeam(p) || p.PlaysGoal == 1) continue;
        const std::string team = TeamAbbreviationKey(target.Teams, p.TeamNumber);
        const std::string first = upperTrim(p.FirstName);
        const std::string last = upperTrim(p.LastName);
        // Points into rows, which must not grow or be reordered while the pointer is in use.
        const SkaterRow* found = nullptr;
        // Rows of the player's own team are tried in file order, and the first to pass one of the
        // three name tests is taken.
        for (const SkaterRow& r : rows) {
            if (upperTrim(r.team) != team) continue;
            const std::string rf = upperTrim(r.name.First);
            const std::string rl = upperTrim(r.name.Last);
            if (rf == first && rl == last) {
                found = &r;
            } else if (!rf.empty() && !first.empty() && rf[0] == first[0] && rl == last) {
                // Same last name and same first initial: the file's spelling replaces the
                // league's, so "Alex" can become "Alexander".
                p.FirstName = r.name.First;
                found = &r;
            } else if (rf == first && rl.substr(0, 2) == last.substr(0, 2)) {
                // Same first name and the same first two letters of the last name: the file's last
                // name is taken over, which corrects "Petersen" to "Petterson".
                p.LastName = r.name.Last;
                found = &r;
            }
            if (found) break;
        }
        // An unmatched skater keeps his old statistics and is listed in the report, and the run
        // goes on.
        if (!found) {
            out.ReportLines.push_back("QMX NAME " + FullName(p));
            ++out.MissingPlayers;
            continue;
        }
        const core::PlayerRecord& src = found->stats;
        // Positions are only added. One the player already has stays even if the file does not
        // list it.
        if (src.PlaysLeftWing == 1) p.PlaysLeftWing = 1;
        if (src.PlaysCenter == 1) p.PlaysCenter = 1;
        if (src.PlaysRightWing == 1) p.PlaysRightWing = 1;
        if (src.PlaysDefense == 1) p.PlaysDefense = 1;
        // Read directly from slot 0, while the parsing above wrote through real(); the two must
        // mean the same block.
        const core::StatBlockRecord& s = src.Stats[0];
        // Checked after the file's positions are merged, so it affects only players still not
        // marked as centres: 310 faceoffs won and 205 lost make 515, enough to add the position.
        if (p.PlaysCenter == 0 && s.FaceoffsWon + s.FaceoffsLost >= kCentreFaceoffs) p.PlaysCenter = 1;
        core::StatBlockRecord& d = real(p);
        // Fields are copied one by one because the scratch block holds only what the file
        // supplies. Assigning the whole block would wipe the player's other statistics.
        d.GamesPlayed = s.GamesPlayed;
        d.Goals = s.Goals;
        d.Assists = s.Assists;
        d.PenaltyMinutes = s.PenaltyMinutes;
        d.PowerPlayGoals = s.PowerPlayGoals;
        d.ShortHandedGoals = s.ShortHandedGoals;
        d.GameWinningGoals = s.GameWinningGoals;
        d.ShotsOnGoal = s.ShotsOnGoal;
        d.IceSeconds = s.IceSeconds;
        d.BlockedShots = s.BlockedShots;
        d.Hits = s.Hits;
        d.FaceoffsWon = s.FaceoffsWon;
        d.FaceoffsLost = s.FaceoffsLost;
    }
    commitPlayers(target, players, out);
    return out;
}

// Goes row by row through the file and looks up the goalie, the reverse of the skater correction.
// A row without a match is counted and passed over, and nothing is saved until all rows are read.
ToolOutcome CorrectGoalieStatsFromText(const ImportTarget& target, DevPrompter& prompter) {
    ToolOutcome out;
    auto file = openSeasonFile(target, Folder::League, "Goalies.txt", prompter);
    if (!file) return out;
    // The league's own player file, never a table that might hold another league.
    core::LeaguePlayers players = loadPlayers(target);
    file->skip(kGoalieTextFields);
    while (!file->atEnd()) {
        const std::vector<std::string> f = file->row(kGoalieTextFields);
        // The whole row is in f here, so field numbers are shifted by 1, not by 6 as for the
        // skaters.
        auto num = [&f](int field) {
            return platform::LeadingNumber(f[static_cast<std::size_t>(field - 1)]);
        };
        const std::string team = MapTeamText(f[3], AbbreviationMap::Advanced);
        core::PlayerRecord* goalie = nullptr;
        // The search ends at the first player who fits. The name test is a prefix test because the
        // file's name field can carry more text after the name.
        for (std::size_t i = 1; i < players.size() && !goalie; ++i)
            if (onATeam(players[i]) && prefixOf(f[1], FullName(players[i])) &&
                TeamAbbreviationKey(target.Teams, players[i].TeamNumber) == team)
                goalie = &players[i];
        if (!goalie) {
            ++out.RefusedRows;
            continue;
        }
        // Only the fields below are overwritten; the rest of the goalie's real season stays.
        core::StatBlockRecord& s = real(*goalie);
        s.Wins = byteOf(num(7));
        s.Losses = byteOf(num(8));
        s.Ties = byteOf(num(9));
        s.GoalsAgainst = int16Of(num(10));
        s.Saves = int16Of(num(12));
        s.Shutouts = byteOf(num(15));
        s.IceSeconds = static_cast<std::int32_t>(platform::RoundHalfEven(num(17) * 60));
        s.GamesPlayed = byteOf(num(23));
        s.Assists = int16Of(num(24));
        s.PenaltyMinutes = int16Of(num(26));
    }
    commitPlayers(target, players, out);
    prompter.message("Done Correcting Goalies!");
    return out;
}

// Matches by name alone, without looking at teams, so players off every team get an age too. Both
// files must open before either is read, and a player found in neither keeps his age.
ToolOutcome ImportPlayerAgesFromText(const ImportTarget& target, DevPrompter& prompter) {
    ToolOutcome out;
    auto skaters = openSeasonFile(target, Folder::League, "Skaters.txt", prompter);
    if (!skaters) return out;
    auto goalies = openSeasonFile(target, Folder::League, "Goalies.txt", prompter);
    if (!goalies) return out;
    // Skater rows fill first and last, goalie rows fill whole; the unused strings stay empty.
    struct AgeRow {
        std::string first, last, whole;
        double age = 0;
    };
    std::vector<AgeRow> skaterRows, goalieRows;
    skaters->skip(kSkaterTextFields);
    while (!skaters->atEnd()) {
        const std::vector<std::string> f = skaters->row(kSkaterTextFields);
        const PlayerName n = textName(f[1]);
        skaterRows.push_back({upperTrim(n.First), upperTrim(n.Last), {}, platform::LeadingNumber(f[2])});
    }
    goalies->skip(kGoalieTextFields);
    while (!goalies->atEnd()) {
        const std::vector<std::string> f = goalies->row(kGoalieTextFields);
        goalieRows.push_back({{}, {}, upperTrim(f[1]), platform::LeadingNumber(f[2])});
    }
    core::LeaguePlayers players = loadPlayers(target);
    for (std::size_t i = 1; i < players.size(); ++i) {
        core::PlayerRecord& p = players[i];
        // The loop does not stop at a match, so the last matching row decides the age. Goalie rows
        // are tried afterwards and override a skater match.
        for (const AgeRow& r : skaterRows)
            if (r.first == upperTrim(p.FirstName) && r.last == upperTrim(p.LastName)) p.Age = byteOf(r.age);
        // Raised to upper case because the goalie names were stored that way and prefixOf compares
        // case.
        const std::string full = platform::AsciiUpper(FullName(p));
        for (const AgeRow& r : goalieRows)
            if (prefixOf(r.whole, full)) p.Age = byteOf(r.age);
    }
    commitPlayers(target, players, out);
    prompter.message("DONE!");
    return out;
}

}  // namespace tools
