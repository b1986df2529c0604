// The college season import: a college league's player file built from one statistics file.
#include <string>
#include <utility>
#include <vector>

#include "core/records/TeamFiles.h"
#include "platform/RecordFile.h"
#include "tools/dev/ImportCommon.h"

namespace tools {

using namespace detail;

namespace {

constexpr int kCollegeHeaderFields = 21;
constexpr int kCollegeFields = 20;

struct CollegePosition {
    const char* text;
    bool lw, c, rw, d, g;
};
constexpr CollegePosition kCollegePositions[] = {
    {"G", 0, 0, 0, 0, 1}, {"D", 0, 0, 0, 1, 0},  {"F", 1, 1, 1, 0, 0},
    {"W", 1, 0, 1, 0, 0}, {"C", 0, 1, 0, 0, 0},  {"LW", 1, 0, 0, 0, 0},
    {"L", 1, 0, 0, 0, 0}, {"RW", 0, 0, 1, 0, 0}, {"R", 0, 0, 1, 0, 0},
};

// Rows that stand for no player: the bench and empty lines.
bool noPlayer(const std::string& name) {
    const std::string n = platform::TrimSpaces(name);
    return n == "Bench" || n.empty() || n == "0" || n == "1";
}

// The last three rows' last names, each in its 15-character field, 20 blanks apart: the running
// display of a long import, quiet for the first hundred rows.
constexpr int kQuietRows = 100;
constexpr std::size_t kNameField = 15;
std::string progressLine(const core::LeaguePlayers& players, std::size_t i) {
    std::string line;
    for (std::size_t n = i - 2; n <= i; ++n) {
        if (n != i - 2) line += std::string(20, ' ');
        const std::string cut = players[n].LastName.substr(0, kNameField);
        line += cut + std::string(kNameField - cut.size(), ' ');
    }
    return line;
}

}  // namespace

ToolOutcome ImportCollegeSeason(const ImportTarget& target, DevPrompter& prompter) {
    ToolOutcome out;
    WaitCursor wait(prompter);
    bool existed = false;
    CsvFields file = CsvFields::fromFile(
        fileIn(target, Folder::League, StatsFileName(kCollegeYear, "College.csv")), &existed);
    if (!existed) {
        prompter.message("File not found: HK" + std::to_string(kCollegeYear) + "College.csv");
        return out;
    }
    core::TeamTable teams = target.Teams;
    teams.resize(core::kTeamTableSize);
    for (int t = 1; t <= core::kMaxTeams; ++t)
        if (teams[static_cast<std::size_t>(t)].Active == 1)
            teams[static_cast<std::size_t>(t)].RosterPlayers.fill(0);

    // Row i is player i, kept or not, so a dropped row leaves an empty record at its number.
    core::LeaguePlayers players(1);
    std::vector<bool> written(1, false);
    file.skip(kCollegeHeaderFields);
    while (!file.atEnd()) {
        const std::vector<std::string> f = file.row(kCollegeFields);
        auto num = [&f](int field) {
            return platform::LeadingNumber(f[static_cast<std::size_t>(field - 1)]);
        };
        const auto i = static_cast<std::int16_t>(players.size());
        core::PlayerRecord& p = players.emplace_back();
        p.BaseYear = static_cast<std::int16_t>(kCollegeYear);
        const PlayerName name = SplitPlayerName(f[1]);
        p.FirstName = name.First;
        p.LastName = name.Last;
        p.ShortName = name.Last;
        written.push_back(!noPlayer(f[1]));
        if (!written.back()) {
            p = core::PlayerRecord{};
            p.LastName = name.Last;  // still shown in the progress line
            ++out.RefusedRows;
            continue;
        }
        if (i > kQuietRows) prompter.progress(progressLine(players, i));
        p.Age = byteOf(num(5));
        for (const CollegePosition& pos : kCollegePositions)
            if (f[5] == pos.text) {
                p.PlaysLeftWing = pos.lw;
                p.PlaysCenter = pos.c;
                p.PlaysRightWing = pos.rw;
                p.PlaysDefense = pos.d;
                p.PlaysGoal = pos.g;
            }
        core::StatBlockRecord& s = real(p);
        s.GamesPlayed = byteOf(num(7));
        s.Goals = byteOf(num(8));
        s.Assists = int16Of(num(9));
        s.PenaltyMinutes = int16Of(num(11));
        // The file's whole minutes are stored first, then turned into seconds.
        s.IceSeconds = static_cast<std::int32_t>(platform::RoundHalfEven(num(12))) * 60;
        s.GoalsAgainst = int16Of(num(13));
        s.Wins = byteOf(num(14));
        s.Losses = byteOf(num(15));
        s.Ties = byteOf(num(16));
        s.Saves = int16Of(num(17));
        s.Shutouts = byteOf(num(20));
        p.InactiveMark = 0;
        const std::string team = upperTrim(f[0]);
        for (int t = 1; t <= core::kMaxTeams; ++t) {
            core::TeamRecord& record = teams[static_cast<std::size_t>(t)];
            if (team.empty() || upperTrim(record.Abbreviation) != team) continue;
            p.TeamNumber = static_cast<std::int16_t>(t);
            p.PlayerNumber = i;
            for (int slot = 1; slot <= core::kRosterSlots; ++slot)
                if (record.RosterPlayer(slot) == 0) {
                    record.RosterPlayer(slot) = i;
                    break;
                }
        }
    }
    // Each kept row is written at its own number, so bench rows after the last kept one leave no
    // record behind.
    while (players.size() > 1 && !written[players.size() - 1]) players.pop_back();
    platform::Bytes image((players.size() - 1) * core::PlayerRecord::kLength, 0);
    for (std::size_t n = 1; n < players.size(); ++n)
        if (written[n])
            core::packPlayerInto(players[n], image.data() + (n - 1) * core::PlayerRecord::kLength);
    commitPlayersAndTeams(target.LeagueFolder, image, teams);
    if (target.Players) *target.Players = core::readLeaguePlayers(target.LeagueFolder);
    out.Written = true;
    return out;
}

}  // namespace tools
