/*
 * Renumbers a team from one slot to another, first in the league's files and then in memory.
 * MoveTeam checks both slots, makes the changes in copies of the tables, and has stageRecords and
 * stageGames build a before and an after image of the files concerned. CommitJournal then receives
 * all the changed images in one call. The league's own tables are replaced only after that call
 * returns, so an exception on the way leaves them as they were.
 */
#include "team/edit/MoveTeam.h"

#include "core/records/PlayerFile.h"
#include "core/records/ScheduleFiles.h"
#include "core/records/TeamFiles.h"
#include "platform/FolderJournal.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"

namespace team {

namespace fs = std::filesystem;

namespace {

constexpr int kSlotsPerDivision = 12;
// Where a game names its teams (Integers).
constexpr std::size_t kVisitorOffset = 114;
constexpr std::size_t kHomeOffset = 116;

// One file's change, held until every image is ready.
struct Staged {
    fs::path path;
    // Decides later whether the journal creates the file or changes ranges of it.
    bool existed = false;
    platform::Bytes before;
    platform::Bytes after;
};

// Puts the numbered records into the image of one file and keeps that image as `after`. Records
// not in the list stay as the file has them.
Staged stageRecords(const fs::path& folder, const char* name, std::size_t length, std::uintmax_t maxBytes,
                    const std::vector<std::pair<int, platform::Bytes>>& records) {
    Staged s;
    s.path = platform::findInFolder(folder, name);
    s.before = platform::readWholeFile(s.path, &s.existed);
    platform::RecordFile file = platform::RecordFile::open(s.path, length, false, maxBytes);
    for (const auto& [number, bytes] : records) file.write(static_cast<std::size_t>(number), bytes);
    s.after = file.image();
    return s;
}

// Every game of a schedule or scores image that names `from` names `to` instead.
Staged stageGames(const fs::path& path, int from, int to) {
    Staged s;
    s.path = path;
    s.before = platform::readWholeFile(path, &s.existed);
    s.after = s.before;
    const auto get = [&s](std::size_t at) {
        // The low byte comes first, and the cast to 16 bits restores the sign of a negative
        // number.
        return static_cast<std::int16_t>(s.after[at] | (s.after[at + 1] << 8));
    };
    // The condition asks only that both team numbers lie inside the image, so a cut-off tail too
    // short to hold them is left alone.
    for (std::size_t r = 0; r + kHomeOffset + 2 <= s.after.size(); r += core::GameRecord::kLength)
        for (std::size_t off : {kVisitorOffset, kHomeOffset})
            if (get(r + off) == from) {
                // Written in the order the reader above expects: team 260 becomes the bytes 4 and
                // 1, which read back as 4 + 256.
                s.after[r + off] = static_cast<std::uint8_t>(to & 0xFF);
                s.after[r + off + 1] = static_cast<std::uint8_t>((to >> 8) & 0xFF);
            }
    return s;
}

// A number outside the range or past the loaded table counts as inactive. MoveTeam therefore tests
// the range of `to` itself before it takes "not active" to mean free.
bool activeSlot(const core::League& league, int n) {
    return n >= 1 && n <= core::kMaxTeams && static_cast<std::size_t>(n) < league.Teams.size() &&
           league.Teams[static_cast<std::size_t>(n)].Active == 1;
}

}  // namespace

// Subtracting 1 first keeps the last slot of a division inside it: slot 12 gives 11 / 12 + 1 = 1,
// slot 13 gives 12 / 12 + 1 = 2.
int DivisionOfSlot(int slot) { return (slot - 1) / kSlotsPerDivision + 1; }

std::vector<std::string> MoveTeamSlotRows(const core::League& league) {
    std::vector<std::string> rows;
    const auto& names = league.Rules.LeagueRules.DivisionNames;
    // Row i of the result stands for slot i + 1. The division's name is trimmed before it is cut
    // to three characters, and a slot past the loaded table gets an empty city.
    for (int n = 1; n <= core::kMaxTeams; ++n) {
        const std::string division =
            platform::TrimSpaces(names[static_cast<std::size_t>(DivisionOfSlot(n) - 1)]).substr(0, 3);
        const std::string city =
            static_cast<std::size_t>(n) < league.Teams.size()
                ? platform::TrimTrailingSpaces(league.Teams[static_cast<std::size_t>(n)].City)
                : std::string();
        rows.push_back(std::to_string(n) + " " + division + "-" + city);
    }
    return rows;
}

MoveTeamResult MoveTeam(core::League& league, int from, int to) {
    if (!activeSlot(league, from)) return MoveTeamResult::NoTeam;
    if (to < 1 || to > core::kMaxTeams || to == from || activeSlot(league, to))
        return MoveTeamResult::SpotNotAvailable;
    const fs::path& folder = league.LeagueFolder;
    const auto f = static_cast<std::size_t>(from), t = static_cast<std::size_t>(to);

    // The new tables, in copies until every file is written.
    core::TeamTable teams = league.Teams;
    core::GamePlans plans = league.Plans;
    // The copy must come before the old slot is blanked, or the new slot would receive the blanked
    // record.
    teams[t] = teams[f];
    plans[t] = plans[f];
    core::TeamRecord& old = teams[f];
    // Active 0 is what frees the slot for activeSlot. Fields not named here, and the old slot's
    // game plan, keep their contents.
    old.Active = 0;
    old.RosterPlayers.fill(0);
    old.Arena.clear();
    old.City.clear();
    old.Nickname.clear();
    old.Abbreviation.clear();
    old.CoachName.clear();
    // The arena sounds go with the team.
    core::TeamSoundsRecord sounds = core::readTeamSounds(folder, from);

    // Every slot is written from the table in memory, not just the two that change, so other
    // differences between that table and the file are written too.
    std::vector<std::pair<int, platform::Bytes>> teamRecords;
    for (int n = 1; n <= core::kMaxTeams; ++n)
        teamRecords.emplace_back(n, platform::packRecord(teams[static_cast<std::size_t>(n)]));
    std::vector<Staged> staged;
    staged.push_back(stageRecords(folder, core::kTeamFileName, core::TeamRecord::kLength,
                                  core::kTeamFileMaxBytes, teamRecords));
    staged.push_back(stageRecords(folder, core::kGamePlanFileName, core::GamePlanRecord::kLength,
                                  core::kGamePlanFileMaxBytes, {{to, platform::packRecord(plans[t])}}));
    staged.push_back(stageRecords(folder, core::kTeamSoundsFileName, core::TeamSoundsRecord::kLength,
                                  core::kTeamSoundsFileMaxBytes, {{to, platform::packRecord(sounds)}}));

    // The players carry their team's number.
    std::vector<std::pair<int, platform::Bytes>> playerRecords;
    std::vector<std::pair<std::size_t, core::PlayerRecord>> players;
    // The roster is read from the new slot because the old one was emptied above. The players come
    // from the player file, so this works without a loaded player table.
    for (std::int16_t number : teams[t].RosterPlayers) {
        if (number <= 0) continue;
        core::PlayerRecord p = core::readPlayer(folder, static_cast<std::size_t>(number));
        // A listed player who carries another team's number keeps it.
        if (p.TeamNumber == from) p.TeamNumber = static_cast<std::int16_t>(to);
        playerRecords.emplace_back(number, platform::packRecord(p));
        players.emplace_back(static_cast<std::size_t>(number), p);
    }
    staged.push_back(stageRecords(folder, core::kPlayerFileName, core::PlayerRecord::kLength,
                                  core::kMaxLeaguePlayers * core::PlayerRecord::kLength, playerRecords));
    if (!league.Rules.ScheduleFileText.empty())
        staged.push_back(stageGames(platform::findInFolder(folder, league.Rules.ScheduleFileText), from, to));
    staged.push_back(stageGames(platform::findInFolder(folder, core::kScoresFileName), from, to));

    std::vector<platform::JournalFile> files;
    for (const Staged& s : staged) {
        // An existing file without changes stays out of the journal.
        if (s.existed && s.before == s.after) continue;
        // The entries point into `staged`, which must stay alive and unchanged until the commit is
        // done.
        files.push_back(
            {s.path,
             s.existed ? platform::JournalFile::Change::Ranges : platform::JournalFile::Change::Create,
             &s.after, &s.before, platform::ChangedRanges(s.before, s.after)});
    }
    platform::CommitJournal(folder, files);

    // The files hold the move: now the tables in memory.
    league.Teams = std::move(teams);
    league.Plans = std::move(plans);
    if (league.TeamSounds.size() <= t) league.TeamSounds.resize(core::kTeamTableSize);
    league.TeamSounds[t] = sounds;
    // Repeats in memory what stageGames did to the files.
    for (auto* games : {&league.ScheduleGames, &league.PlayedGames})
        for (core::GameRecord& g : *games) {
            if (g.VisitorTeam == from) g.VisitorTeam = static_cast<std::int16_t>(to);
            if (g.HomeTeam == from) g.HomeTeam = static_cast<std::int16_t>(to);
        }
    // Players past the end of the loaded table are updated in the file only.
    for (const auto& [number, p] : players)
        if (number < league.Players.size()) league.Players[number] = p;
    return MoveTeamResult::Moved;
}

}  // namespace team
