/*
 * Repairs the free agents of a league's player file with two independent tools. One sums the
 * penalty counts of team records with the same name and age into each free agent and saves the
 * whole table again. The other compares the length of the player file with that of the backup
 * beside it and writes back only records beyond the end. Both read the players from the league
 * folder, not from memory, and report through the prompter after saving.
 */
#include "tools/dev/FreeAgentRecords.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/league/PlayerTable.h"
#include "core/records/PlayerFile.h"
#include "platform/Bytes.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "tools/dev/ImportCommon.h"

namespace tools {

ToolOutcome AddPartialPenaltiesForFreeAgents(const TeamToolTarget& target, DevPrompter& prompter) {
    ToolOutcome out;
    core::LeaguePlayers players = core::readLeaguePlayers(target.League.LeagueFolder);
    // The team records as the file holds them: a free agent's own change never feeds another's sum,
    // since only team records are summed.
    const core::LeaguePlayers before = players;
    int freeAgents = 0;
    for (std::size_t b = 1; b < players.size(); ++b) {
        core::PlayerRecord& fa = players[b];
        if (fa.TeamNumber != core::kFreeAgentCode) continue;
        ++freeAgents;
        long long minors = 0, majors = 0, misconducts = 0, gameMisconducts = 0;
        // A free agent without real games skips the search, so his four sums stay 0 and replace
        // the counts he had.
        if (detail::real(fa).GamesPlayed != 0)
            for (std::size_t i = 1; i < before.size(); ++i) {
                const core::PlayerRecord& p = before[i];
                // Two team records with 12 and 9 minors give him 21; 200 and 100 reach 300 in the
                // wide sum before the clamp makes it 255.
                if (i == b || !detail::onATeam(p) || p.Age != fa.Age || p.FirstName != fa.FirstName ||
                    p.LastName != fa.LastName || p.Stats[core::PlayerRecord::kindIndex(1)].GamesPlayed == 0)
                    continue;
                minors += p.RealMinors;
                majors += p.RealMajors;
                misconducts += p.RealMisconducts;
                gameMisconducts += p.RealGameMisconducts;
            }
        fa.RealMinors = platform::ClampByte(minors);
        fa.RealMajors = platform::ClampByte(majors);
        fa.RealMisconducts = platform::ClampByte(misconducts);
        fa.RealGameMisconducts = platform::ClampByte(gameMisconducts);
    }
    if (freeAgents > 0) {
        core::saveLeaguePlayers(target.League.LeagueFolder, players);
        out.Written = true;
    }
    prompter.message(std::to_string(freeAgents));
    return out;
}

ToolOutcome RestoreExtraPlayersAsFreeAgents(const TeamToolTarget& target, DevPrompter& prompter) {
    ToolOutcome out;
    const std::filesystem::path folder = target.League.LeagueFolder;
    const core::LeaguePlayers players = core::readLeaguePlayers(folder);
    const std::size_t current = players.size() - 1;
    const platform::Bytes backup =
        platform::readWholeFile(platform::findInFolder(folder, kPlayerBackupFileName), nullptr,
                                core::kMaxLeaguePlayers * core::PlayerRecord::kLength);
    const std::size_t backupCount = core::playerRecordCount(backup.size());

    std::vector<core::PlayerRecord> restored;
    restored.reserve(backupCount > current ? backupCount - current : 0);
    std::vector<core::PlayerToWrite> writes;
    for (std::size_t k = current + 1; k <= backupCount; ++k) {
        // Record numbers start at 1, so record k begins (k - 1) record lengths into the backup; a
        // cut-off last record unpacks only the bytes it has.
        const std::size_t start = (k - 1) * core::PlayerRecord::kLength;
        const std::size_t have =
            backup.size() > start ? std::min(core::PlayerRecord::kLength, backup.size() - start) : 0;
        core::PlayerRecord r;
        core::unpackPlayerInto(r, backup.data() + start, have);
        // A skipped record does not move the later ones up, since each write carries its own
        // number k.
        if (r.TeamNumber == 0) continue;
        r.TeamNumber = core::kFreeAgentCode;
        restored.push_back(std::move(r));
        writes.push_back({k, nullptr});
    }
    // The pointers are set only once `restored` has stopped growing, because a reallocation would
    // leave earlier ones dangling.
    for (std::size_t i = 0; i < writes.size(); ++i) writes[i].player = &restored[i];
    if (!writes.empty()) core::writePlayers(folder, writes);
    out.Written = true;
    prompter.message("DONE!");
    return out;
}

}  // namespace tools
