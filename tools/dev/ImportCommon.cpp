/*
 * Opens the season files the imports read and saves what they change. An import gets its fields
 * from a file that must exist, works on its own copy of the players, and hands that copy back for
 * saving. Changes to players alone go through one save; changes to players and teams together go
 * through the folder's journal as a single commit.
 */
#include "tools/dev/ImportCommon.h"

#include <utility>
#include <vector>

#include "core/records/TeamFiles.h"
#include "platform/FolderJournal.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"

namespace tools::detail {

std::optional<CsvFields> openSeasonFile(const ImportTarget& t, Folder folder, const std::string& kind,
                                        DevPrompter& prompter) {
    const std::filesystem::path file = fileIn(t, folder, StatsFileName(LeagueSeasonYear(t.Teams), kind));
    bool existed = false;
    CsvFields fields = CsvFields::fromFile(file, &existed);
    if (!existed) {
        prompter.message("File not found: " + file.string());
        return std::nullopt;
    }
    return fields;
}

void commitPlayersAndTeams(const std::filesystem::path& leagueFolder, const platform::Bytes& playerImage,
                           const core::TeamTable& teams) {
    using platform::JournalFile;
    const std::filesystem::path teamPath = platform::findInFolder(leagueFolder, core::kTeamFileName);
    platform::RecordFile teamFile =
        platform::RecordFile::open(teamPath, core::TeamRecord::kLength, false, core::kTeamFileMaxBytes);
    // Taken before the records are written, since the ranges to journal come from comparing this
    // image with the later one.
    const platform::Bytes oldTeams = teamFile.image();
    for (int t = 1; t <= core::kMaxTeams; ++t)
        teamFile.write(static_cast<std::size_t>(t),
                       platform::packRecord(teams.at(static_cast<std::size_t>(t))));
    const platform::Bytes newTeams = teamFile.image();

    const std::filesystem::path playerPath = platform::findInFolder(leagueFolder, core::kPlayerFileName);
    bool playersExisted = false;
    const platform::Bytes oldPlayers = platform::readWholeFile(playerPath, &playersExisted);

    bool teamsExisted = false;
    platform::readWholeFile(teamPath, &teamsExisted);
    // Each entry points at its old and new image, so all four must stay alive until the commit
    // returns. A file that did not exist is journalled as created, not as changed ranges.
    std::vector<JournalFile> files(2);
    files[0] = {teamPath, teamsExisted ? JournalFile::Change::Ranges : JournalFile::Change::Create, &newTeams,
                &oldTeams, platform::ChangedRanges(oldTeams, newTeams)};
    files[1] = {playerPath, playersExisted ? JournalFile::Change::Ranges : JournalFile::Change::Create,
                &playerImage, &oldPlayers, platform::ChangedRanges(oldPlayers, playerImage)};
    platform::CommitJournal(leagueFolder, files);
}

// The save comes first: if it throws, the players in memory stay as they were and the outcome is
// not marked written.
void commitPlayers(const ImportTarget& t, core::LeaguePlayers& players, ToolOutcome& out) {
    core::saveLeaguePlayers(t.LeagueFolder, players);
    if (t.Players) *t.Players = players;
    out.Written = true;
}

}  // namespace tools::detail
