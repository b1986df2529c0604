#include "tools/mods/LeagueCleaning.h"

#include <unordered_set>

#include "core/records/PlayerFile.h"
#include "core/records/TeamFiles.h"
#include "core/teamload/SaveTeam.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "tools/dev/TeamSide.h"

namespace tools {

namespace {

std::string pad15(const std::string& s) {
    std::string out = s.substr(0, std::min<std::size_t>(s.size(), 15));
    out.append(15 - out.size(), ' ');
    return out;
}

bool activeTeam(const core::TeamTable& teams, int t) {
    return t < static_cast<int>(teams.size()) && teams[static_cast<std::size_t>(t)].Active == 1;
}

bool pictureName(const std::string& name) {
    const std::string lower = platform::asciiLower(name);
    return lower.find(".jpg") != std::string::npos || lower.find(".wmf") != std::string::npos ||
           lower.find(".bmp") != std::string::npos;
}

}  // namespace

std::string PlayerDuplicateKey(const core::PlayerRecord& player) {
    const core::StatBlockRecord& real = player.stats(1);
    return pad15(player.FirstName) + pad15(player.LastName) + std::to_string(real.GamesPlayed) +
           std::to_string(real.Assists) + std::to_string(real.ShotsOnGoal);
}

void CleanLeaguePlayers(const TeamToolTarget& target) {
    core::League& league = target.League;
    detail::TeamSide side(target);
    // Repeated roster places: the later place of two holding the same player is emptied.
    for (int t = 1; t <= core::kMaxTeams; ++t) {
        if (!activeTeam(league.Teams, t)) continue;
        side.loadTeam(t);
        core::TeamRecord& team = league.Teams[static_cast<std::size_t>(t)];
        bool changed = false;
        for (int i = 1; i <= core::kRosterSlots; ++i) {
            const int p = team.RosterPlayer(i);
            if (p <= 0) continue;
            for (int j = i + 1; j <= core::kRosterSlots; ++j) {
                // Both places name one record, so their copies always agree; the load reads it
                // into the earlier place only, and the later one goes.
                if (team.RosterPlayer(j) != p) continue;
                team.RosterPlayer(j) = 0;
                changed = true;
            }
        }
        if (changed) core::SaveTeam(side.load);
    }
    // The listed set, from the rosters as saved.
    std::unordered_set<int> listed;
    for (int t = 1; t <= core::kMaxTeams; ++t) {
        if (!activeTeam(league.Teams, t)) continue;
        for (int i = 1; i <= core::kRosterSlots; ++i)
            listed.insert(league.Teams[static_cast<std::size_t>(t)].RosterPlayer(i));
    }
    const core::LeaguePlayers old = core::readLeaguePlayers(league.LeagueFolder);
    core::LoadTeamsAndGamePlans(league.LeagueFolder, league.Teams, league.Plans, league.TeamTables,
                                core::EraShotsFrom(target.Era));
    // The rewrite in the order its records fall: kept players at their new numbers, the others at
    // their old ones (a later kept player may take that place again).
    core::LeaguePlayers out(1, platform::unpackRecord<core::PlayerRecord>({}));
    auto put = [&out](std::size_t at, const core::PlayerRecord& p) {
        if (out.size() <= at) out.resize(at + 1, platform::unpackRecord<core::PlayerRecord>({}));
        out[at] = p;
    };
    std::unordered_set<std::string> keys;
    std::vector<std::size_t> firstPlace;
    int m = 0;
    for (std::size_t p = 1; p < old.size(); ++p) {
        core::PlayerRecord player = old[p];
        bool keep = player.TeamNumber == 999 || listed.count(static_cast<int>(p)) > 0;
        const std::string key = PlayerDuplicateKey(player);
        if (keep && player.TeamNumber == 999 && key.size() > 5 && keys.count(key) > 0) keep = false;
        if (!keep) {
            player.TeamNumber = 0;
            put(p, player);
            continue;
        }
        ++m;
        player.PlayerNumber = static_cast<std::int16_t>(m);
        keys.insert(key);
        put(static_cast<std::size_t>(m), player);
        if (player.TeamNumber >= 1 && player.TeamNumber <= core::kMaxTeams) {
            core::TeamRecord& team = league.Teams[static_cast<std::size_t>(player.TeamNumber)];
            for (int i = 1; i <= core::kRosterSlots; ++i)
                if (team.RosterPlayer(i) == static_cast<int>(p))
                    team.RosterPlayer(i) = static_cast<std::int16_t>(m);
        }
    }
    // The new file is shorter than the old one: it is written whole, through a temporary file
    // renamed over the old, so no old record survives past its end and nothing is half written.
    platform::Bytes bytes;
    bytes.reserve((out.size() - 1) * core::PlayerRecord::kLength);
    for (std::size_t n = 1; n < out.size(); ++n) {
        platform::Bytes rec = platform::packRecord(out[n]);
        rec.resize(core::PlayerRecord::kLength, 0);
        bytes.insert(bytes.end(), rec.begin(), rec.end());
    }
    platform::writeFileAtomic(platform::findInFolder(league.LeagueFolder, core::kPlayerFileName), bytes);
    core::SaveTeams(league.LeagueFolder, league.Teams);
    league.Players = out;
}

std::vector<std::string> CleanBlankPictures(const std::vector<std::filesystem::path>& folders) {
    std::vector<std::string> deleted;
    for (const std::filesystem::path& folder : folders) {
        for (const std::string& name : platform::folderEntryNames(folder)) {
            if (!pictureName(name)) continue;
            const std::filesystem::path file = folder / name;
            std::error_code ec;
            if (!std::filesystem::is_regular_file(file, ec)) continue;
            const auto size = std::filesystem::file_size(file, ec);
            if (ec || size > 10) continue;
            if (std::filesystem::remove(file, ec)) deleted.push_back(name);
        }
    }
    return deleted;
}

void CleanLeagueFolderCommand(const TeamToolTarget& target, DevPrompter& prompter) {
    if (!prompter.question("Clean folder by removing duplicate or damaged player data?", true)) return;
    try {
        WaitCursor wait(prompter);
        CleanLeaguePlayers(target);
    } catch (const std::exception& e) {
        prompter.message(std::string("Clean failed: ") + e.what());
        return;
    }
    prompter.message("Clean Complete!");
}

void CleanPictureFoldersCommand(const std::vector<std::filesystem::path>& folders, DevPrompter& prompter) {
    if (!prompter.question("Clean logo, photo, and uniform folders by removing blank or invalid files?"))
        return;
    std::size_t removed = 0;
    {
        WaitCursor wait(prompter);
        removed = CleanBlankPictures(folders).size();
    }
    // The command says what it did, even when there was nothing to remove.
    prompter.message("Clean Complete! " + std::to_string(removed) +
                     (removed == 1 ? " blank or invalid file was" : " blank or invalid files were") +
                     " removed.");
}

}  // namespace tools
