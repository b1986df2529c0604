/*
 * Builds a complete player table and a fresh set of teams in local copies, and hands them to the
 * caller only after the files are written. Skater rows create the players; goalie rows can only
 * add figures to a player already created, so the skater file has to come first. A finishing pass
 * then cleans the names, fills the rosters and merges positions from the earlier league. Since a
 * player's index in the table is also his number, and his record's place in the file follows from
 * it, rows that are dropped must not take up an index.
 */
#include "tools/dev/SeasonImport.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/records/TeamFiles.h"
#include "platform/Bytes.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "tools/dev/ImportCommon.h"

namespace tools {

namespace {

// The widths of one row. Rows are read field by field without regard to line ends, so every path
// through a row must use up exactly this many fields or all later rows shift.
constexpr int kSkaterFields = 20;
constexpr int kGoalieFields = 17;
// Faceoff rule: only players with this many real minutes are judged; rates per 60 minutes.
constexpr double kFaceoffMinutes = 50;
constexpr double kCentreRate = 5;
constexpr double kWingOnlyRate = 3;
// Heights of this many or more are inches rather than feet-dash-inches.
constexpr double kHeightInInches = 48;

// Texts are matched whole, so a combination is listed in each order it may be written in, such as
// "C/LW" and "LW/C".
struct SeasonPositionFlags {
    const char* text;
    bool lw, c, rw, d, g;
};
constexpr SeasonPositionFlags kPositions[] = {
    {"LW", 1, 0, 0, 0, 0},      {"C", 0, 1, 0, 0, 0},       {"RW", 0, 0, 1, 0, 0},    {"D", 0, 0, 0, 1, 0},
    {"G", 0, 0, 0, 0, 1},       {"D/RW", 0, 0, 1, 1, 0},    {"RW/D", 0, 0, 1, 1, 0},  {"D/LW", 1, 0, 0, 1, 0},
    {"LW/D", 1, 0, 0, 1, 0},    {"C/LW", 1, 1, 0, 0, 0},    {"LW/C", 1, 1, 0, 0, 0},  {"C/RW", 0, 1, 1, 0, 0},
    {"RW/C", 0, 1, 1, 0, 0},    {"LW/RW", 1, 0, 1, 0, 0},   {"RW/LW", 1, 0, 1, 0, 0}, {"W", 1, 0, 1, 0, 0},
    {"C/LW/RW", 1, 1, 1, 0, 0}, {"LW/C/RW", 1, 1, 1, 0, 0}, {"F", 1, 1, 1, 0, 0},     {"C-W", 1, 1, 1, 0, 0},
    {"C/W", 1, 1, 1, 0, 0},     {"C/D", 0, 1, 0, 1, 0},     {"D/C", 0, 1, 0, 1, 0},
};

// Full names of the skater file replaced by the league's spelling before the name is split.
// Ours ship empty; the developer adds pairs as a season needs them.
const std::vector<std::pair<std::string, std::string>> kNameCorrections = {};

// This runs before the name is cut at a backslash, so the first text of a pair has to equal the
// whole field as the file holds it, including anything from the backslash on.
std::string corrected(const std::string& name) {
    for (const auto& [from, to] : kNameCorrections)
        if (name == from) return to;
    return name;
}

using detail::byteOf;
using detail::int16Of;
using detail::real;

std::string trimmedFixed(const std::string& s) { return platform::TrimTrailingSpaces(s); }

// The earlier league's player file, when the season folder holds one.
core::LeaguePlayers earlierLeague(const DevFolders& folders, int year) {
    // A folder that is missing or cannot be examined gives an empty table, and the carry-over loop
    // then has nothing to do. With the error code passed, the test does not throw.
    const std::filesystem::path folder = platform::findInFolder(folders.Seasons, "HK" + std::to_string(year));
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return {};
    return core::readLeaguePlayers(folder);
}

}  // namespace

// Flags are only switched on here, not cleared, so a record that already has positions keeps them
// beside the new ones.
bool SetPositionFlags(core::PlayerRecord& p, const std::string& text) {
    const std::string t = platform::TrimSpaces(text);
    for (const SeasonPositionFlags& f : kPositions) {
        if (t != f.text) continue;
        if (f.lw) p.PlaysLeftWing = 1;
        if (f.c) p.PlaysCenter = 1;
        if (f.rw) p.PlaysRightWing = 1;
        if (f.d) p.PlaysDefense = 1;
        if (f.g) p.PlaysGoal = 1;
        return true;
    }
    return false;
}

void SetHeight(core::PlayerRecord& p, const std::string& text) {
    const double value = platform::LeadingNumber(text);
    if (value >= kHeightInInches) {
        // 73 inches give 6 whole feet, and 73 - 72 leaves 1 inch.
        const long long feet = platform::IntPart(value / 12);
        p.HeightFeet = platform::ClampByte(feet);
        p.HeightInches = byteOf(value - 12.0 * static_cast<double>(feet));
        return;
    }
    // "6-1" gives 6 feet from its first two characters. Its last two are "-1", which read as minus
    // one, so the sign is taken off; "6-11" ends in "11" and needs no such step.
    p.HeightFeet = byteOf(platform::LeadingNumber(text.substr(0, 2)));
    const std::string tail = text.size() >= 2 ? text.substr(text.size() - 2) : text;
    p.HeightInches = byteOf(std::fabs(platform::LeadingNumber(tail)));
}

void ApplyFaceoffRule(core::PlayerRecord& p) {
    const core::StatBlockRecord& r = p.Stats[core::PlayerRecord::kindIndex(1)];
    // The early return below also keeps the division for the rate away from zero minutes.
    const double minutes = r.IceSeconds / 60.0;
    if (minutes < kFaceoffMinutes) return;
    // With 600 minutes and 40 faceoffs the rate is 40 / 600 * 60 = 4: a centre-only player gains
    // both wings and stays a centre. With 20 faceoffs it is 2, and he loses the centre as well.
    const double rate = (r.FaceoffsWon + r.FaceoffsLost) / minutes * 60.0;
    if (minutes > kFaceoffMinutes && p.PlaysCenter == 1 && p.PlaysLeftWing == 0 && p.PlaysRightWing == 0 &&
        rate < kCentreRate) {
        p.PlaysLeftWing = 1;
        p.PlaysRightWing = 1;
        if (rate < kWingOnlyRate) p.PlaysCenter = 0;
    }
    // This cannot undo the step above: a centre is taken away below 3 and given only from 5 up. At
    // exactly 50 minutes only this half of the rule applies.
    if (p.PlaysCenter == 0 && (p.PlaysLeftWing == 1 || p.PlaysRightWing == 1) && rate >= kCentreRate)
        p.PlaysCenter = 1;
}

ToolOutcome RunSeasonImport(const SeasonImport& setup, core::TeamTable& teams, core::LeaguePlayers& players,
                            DevPrompter& prompter) {
    ToolOutcome out;
    if (!prompter.question("Clear PLAYERS and import new data ---  " + platform::NumText(setup.Year) + "?",
                           true))
        return out;
    WaitCursor wait(prompter);

    bool skatersExist = false;
    const std::filesystem::path skaterFile =
        platform::findInFolder(setup.Folders.Statistics, StatsFileName(setup.Year, "Skaters.csv"));
    CsvFields skaters = CsvFields::fromFile(skaterFile, &skatersExist);
    if (!skatersExist) {
        prompter.message("Skater file not found: " + skaterFile.string());
        return out;
    }

    // Teams as the import leaves them: this season's year, no real record, empty rosters.
    core::TeamTable newTeams = teams;
    // Sized to the full table so that the loop over the team numbers below stays in range whatever
    // the caller passed in.
    newTeams.resize(core::kTeamTableSize);
    for (int t = 1; t <= core::kMaxTeams; ++t) {
        core::TeamRecord& team = newTeams[static_cast<std::size_t>(t)];
        team.SeasonYear = static_cast<std::int16_t>(setup.Year);
        team.RealWins = team.RealLosses = team.RealTies = team.RealOvertimeLosses = 0;
        team.RosterPlayers.fill(0);
    }

    // Entry 0 is a placeholder that makes index and player number agree. Every loop over the table
    // therefore starts at 1, and counts subtract one.
    core::LeaguePlayers built(1);
    while (!skaters.atEnd()) {
        const std::string teamText = skaters.text();
        if (IsHeaderField(teamText) || IsTotalOrFreeAgent(teamText)) {
            skaters.skip(kSkaterFields - 1);
            continue;
        }
        // The number is taken from the current size and used up only by the push_back at the end,
        // so a dropped row leaves no gap.
        const int n = static_cast<int>(built.size());
        const std::string mapped = MapTeamText(teamText, AbbreviationMap::SeasonImport);
        const int team = FindActiveTeam(newTeams, mapped);
        // A short text that matches no team ends the whole import. A text of four or more
        // characters goes on, so that the rest of its row is still read and the reader stays in
        // step, and is dropped further down.
        if (team == 0 && mapped.size() < 4) {
            const std::string name = skaters.text();
            prompter.message("X=" + platform::NumText(n) + "   Missing Team(Skaters): " + mapped + " - " +
                             name);
            out.RefusedRows = 1;
            return out;
        }
        core::PlayerRecord p;
        p.PlayerNumber = static_cast<std::int16_t>(n);
        p.TeamNumber = static_cast<std::int16_t>(team);
        // Name, position and height must be read in this order, because each call to text() moves
        // on to the next column.
        const PlayerName name = SplitPlayerName(CutAtBackslash(corrected(skaters.text())));
        p.FirstName = name.First;
        p.LastName = name.Last;
        p.ShortName = name.Last;
        const std::string position = skaters.text();
        prompter.progress(platform::NumText(n) + " " + platform::TrimSpaces(p.FirstName) + " " +
                          platform::TrimSpaces(p.LastName) + " Pos:" + position);
        // An unknown position is only reported. The player stays in the import without a position
        // from this file.
        if (!SetPositionFlags(p, position))
            prompter.message(platform::NumText(n) + " Missing position: " + position);
        SetHeight(p, skaters.text());
        const std::vector<std::string> f = skaters.row(kSkaterFields - 4);  // fields 5..20
        // Takes the column number counted from 1. The vector starts at column 5, so column 7 is
        // f[2] and column 19 is f[14].
        auto num = [&f](int field) {
            return platform::LeadingNumber(f[static_cast<std::size_t>(field - 5)]);
        };
        core::StatBlockRecord& s = real(p);
        p.BodyWeight = int16Of(num(5));
        p.Age = byteOf(num(6));
        s.GamesPlayed = byteOf(num(7));
        s.Goals = byteOf(num(8));
        s.Assists = int16Of(num(9));
        s.PlusMinus = int16Of(num(11));
        s.PenaltyMinutes = int16Of(num(12));
        s.PowerPlayGoals = byteOf(num(14));
        s.ShortHandedGoals = byteOf(num(15));
        s.GameWinningGoals = byteOf(num(16));
        s.ShotsOnGoal = int16Of(num(17));
        // The column holds minutes and the record seconds: 12.5 becomes 750.
        s.IceSeconds = static_cast<std::int32_t>(platform::RoundHalfEven(num(19) * 60));
        if (team == 0) {
            ++out.RefusedRows;  // a long team text that names no team: the row is dropped
            continue;
        }
        built.push_back(std::move(p));
    }

    bool goaliesExist = false;
    CsvFields goalies = CsvFields::fromFile(
        platform::findInFolder(setup.Folders.Statistics, StatsFileName(setup.Year, "Goalies.csv")),
        &goaliesExist);
    while (!goalies.atEnd()) {
        const std::string teamText = goalies.text();
        if (IsHeaderField(teamText)) {
            goalies.skip(kGoalieFields - 1);
            continue;
        }
        const std::string name = goalies.text();
        const std::string rowTeam = platform::AsciiUpper(platform::TrimSpaces(teamText));
        core::PlayerRecord* goalie = nullptr;
        // The name is compared as read, together with the team, and the first match is taken. A
        // total or free-agent row is not searched for, so it ends up among the refused rows.
        if (!IsTotalOrFreeAgent(rowTeam))
            for (std::size_t i = 1; i < built.size() && !goalie; ++i)
                if (FullName(built[i]) == name &&
                    TeamAbbreviationKey(newTeams, built[i].TeamNumber) == rowTeam)
                    goalie = &built[i];
        // The rest of the row is read before the test for a match, so that a refused goalie does
        // not leave the reader in the middle of his row.
        const std::vector<std::string> f = goalies.row(kGoalieFields - 2);  // fields 3..17
        if (!goalie) {
            ++out.RefusedRows;
            continue;
        }
        auto num = [&f](int field) {
            return platform::LeadingNumber(f[static_cast<std::size_t>(field - 3)]);
        };
        core::StatBlockRecord& s = real(*goalie);
        s.Wins = byteOf(num(9));
        s.Losses = byteOf(num(10));
        s.Ties = byteOf(num(11));
        s.GoalsAgainst = int16Of(num(12));
        s.Saves = int16Of(num(15));
        s.Shutouts = byteOf(num(17));
    }

    const core::LeaguePlayers earlier = earlierLeague(setup.Folders, setup.Year);
    for (std::size_t i = 1; i < built.size(); ++i) {
        core::PlayerRecord& p = built[i];
        p.BaseYear = static_cast<std::int16_t>(setup.Year);
        p.StatsKindFlag = "P";
        p.InactiveMark = 0;
        std::string last = platform::TrimSpaces(p.LastName);
        // The star is removed only now, because the goalie rows were matched against names that
        // still carried it. The earlier league's names are compared after it is gone.
        if (!last.empty() && last.back() == '*') last.pop_back();
        p.LastName = last;
        p.ShortName = last;
        core::TeamRecord& team = newTeams[static_cast<std::size_t>(p.TeamNumber)];
        // The player takes the first empty slot, which relies on the rosters having been cleared
        // above. If every slot is taken he keeps his team number but gets no slot.
        for (int slot = 1; slot <= core::kRosterSlots; ++slot)
            if (team.RosterPlayer(slot) == 0) {
                team.RosterPlayer(slot) = p.PlayerNumber;
                break;
            }
        // There is no stop at the first match, so all earlier players of the same name add their
        // positions. A centre who was once a left wing ends up as both; the goalie flag is not
        // carried over.
        for (std::size_t e = 1; e < earlier.size(); ++e) {
            const core::PlayerRecord& old = earlier[e];
            if (trimmedFixed(old.LastName) != trimmedFixed(p.LastName) ||
                trimmedFixed(old.FirstName) != trimmedFixed(p.FirstName))
                continue;
            if (old.PlaysLeftWing == 1) p.PlaysLeftWing = 1;
            if (old.PlaysCenter == 1) p.PlaysCenter = 1;
            if (old.PlaysRightWing == 1) p.PlaysRightWing = 1;
            if (old.PlaysDefense == 1) p.PlaysDefense = 1;
        }
        // Comes after the carry-over because the rule tests the flags that the carry-over may have
        // set.
        ApplyFaceoffRule(p);
    }

    // Everything is read and checked: now the files, each replaced whole.
    platform::Bytes image((built.size() - 1) * core::PlayerRecord::kLength, 0);
    // Record i belongs at (i - 1) * kLength, so player 1 starts at offset 0 and the placeholder is
    // not written.
    for (std::size_t i = 1; i < built.size(); ++i)
        core::packPlayerInto(built[i], image.data() + (i - 1) * core::PlayerRecord::kLength);
    // The caller's tables change only after this returns, so an exception thrown here leaves them
    // as they were.
    detail::commitPlayersAndTeams(setup.LeagueFolder, image, newTeams);
    teams = std::move(newTeams);
    players = std::move(built);
    out.Written = true;
    // The count comes from the caller's table, since the local one has just been moved from.
    prompter.message(platform::NumText(static_cast<long long>(players.size()) - 1) +
                     " Hockey Guys! BE SURE TO RUN THE POSITION REPORT!!");
    return out;
}

}  // namespace tools
