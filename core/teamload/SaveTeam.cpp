#include "core/teamload/SaveTeam.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/records/PlayerFile.h"
#include "core/records/TeamFiles.h"
#include "platform/FolderStore.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"

namespace core {

namespace {

constexpr int kDressedLists = 5;
// Units whose places the player record keeps in its 30-entry tables; 22 and 23 have fields
// of their own.
constexpr int kStoredUnits = 21;

constexpr int kEarlierTeamOffset = 1000;
bool isEarlierTeamCopy(int teamNumber) {
    return teamNumber > kEarlierTeamOffset && teamNumber <= kEarlierTeamOffset + kMaxTeams;
}

bool isOtherTeam(int teamNumber, int team) {
    return teamNumber >= 1 && teamNumber <= kMaxTeams && teamNumber != team;
}

// Brings side CurrentSide's game plan up to date in memory. False for a team number outside
// 1..288 (nothing to save).
bool prepareTeam(TeamLoad& load, const GameIceSecondsTable* gameIceSeconds) {
    const int team = load.CurrentTeam;
    const int side = load.CurrentSide;
    if (team < 1 || team > kMaxTeams) return false;
    if (!IsGameSide(side))
        throw std::out_of_range("game side " + std::to_string(side) + " is outside 1.." +
                                std::to_string(kSideCount));
    League& league = load.league;
    const auto t = static_cast<std::size_t>(team);
    if (league.Teams.size() <= t || league.Plans.size() <= t || league.TeamSounds.size() <= t)
        throw std::runtime_error("team " + std::to_string(team) +
                                 " cannot be saved: the league's teams are not loaded");

    GameSides& g = load.sides;
    auto& players = g.SidePlayers[side];
    GamePlanRecord& plan = league.Plans[t];

    if (g.GameInProgress) {
        // Who dressed for this game: the next game's lineup starts from it.
        for (int slot = 1; slot <= kSideSlots; ++slot) {
            plan.SlotByte(slot) = 0;
            plan.NewTeamByte = 1;
            const bool onIce = gameIceSeconds != nullptr && (*gameIceSeconds)[side][slot] > 0;
            if (players[slot].TeamNumber == team && (g.AvailableFlags[side][slot] == 0 || onIce))
                plan.SlotByte(slot) = 1;
        }
    }
    for (int slot = 1; slot <= kSideSlots; ++slot) {
        if (players[slot].TeamNumber == team) continue;
        for (int list = 1; list <= kDressedLists; ++list) plan.SlotUnitByte(list, slot) = 0;
        plan.SlotByte(slot) = 0;
    }
    return true;
}

// Lists side CurrentSide's roster players to write, after the team files were stored: a roster
// entry cleared here stays in the team record on file until the next save.
void preparePlayers(TeamLoad& load, std::vector<PlayerToWrite>& writes) {
    const int team = load.CurrentTeam;
    const int side = load.CurrentSide;
    League& league = load.league;
    GameSides& g = load.sides;
    auto& players = g.SidePlayers[side];
    TeamRecord& record = league.Teams[static_cast<std::size_t>(team)];

    if (!g.GameInProgress) {
        // Line changes made during a game are not kept: the places stored before it stay.
        for (int slot = 1; slot <= kSideSlots; ++slot) {
            PlayerRecord& p = players[slot];
            if (p.TeamNumber != team) continue;
            for (int unit = 1; unit <= kStoredUnits; ++unit) {
                p.SavedForwardPlaces[PlayerRecord::unitIndex(unit)] = g.LineMembership[unit][side][slot];
                p.SavedDefencePlaces[PlayerRecord::unitIndex(unit)] = g.PairMembership[unit][side][slot];
            }
            p.SavedForwardPlace22 = g.LineMembership[22][side][slot];
            p.SavedForwardPlace23 = g.LineMembership[23][side][slot];
            p.SavedDefencePlace22 = g.PairMembership[22][side][slot];
            p.SavedDefencePlace23 = g.PairMembership[23][side][slot];
        }
    }

    for (int slot = 1; slot <= kSideSlots; ++slot) {
        if (record.RosterPlayer(slot) <= 0) continue;
        const PlayerRecord& p = players[slot];
        if (p.PlayerNumber == 0) {
            // The team record on file keeps the entry until the next save.
            record.RosterPlayer(slot) = 0;
            continue;
        }
        if (p.PlayerNumber < 0) {
            load.messages.push_back("Roster slot " + std::to_string(slot) + " holds player number " +
                                    std::to_string(p.PlayerNumber) + ", which cannot be saved.");
            continue;
        }
        // A copy carrying another team's number is that team's player, listed on this roster
        // too (a hand-edited or damaged league): this side kept him out of its lineup and cleared
        // his depth places, and its copy would overwrite the one his own team saves, a game's
        // figures included.
        if (isOtherTeam(p.TeamNumber, team)) continue;
        const auto number = static_cast<std::size_t>(p.PlayerNumber);
        // A release or trade leaves the record in its slot with the team's number + 1000, and
        // this save is what puts it over the record he played under for the team. It goes over
        // that record or over itself, never over one of another team: a copy carrying a number
        // that now holds some other record is stale, and would wipe that record out.
        if (isEarlierTeamCopy(p.TeamNumber)) {
            const int onFile = readPlayer(league.LeagueFolder, number).TeamNumber;
            if (onFile != p.TeamNumber && onFile != p.TeamNumber - kEarlierTeamOffset) continue;
        }
        writes.push_back({number, &p});
    }
}

// Stores record `team` of each team file. A record file whose bytes did not change is not
// rewritten (RecordFile::save), so a save that changes nothing writes nothing. With `stored`, a
// sounds record the store's file already holds as it would be packed is not packed again: a
// game's save writes the sounds back as the load read them.
void writeTeamFiles(const League& league, const std::vector<int>& teams, StoredTeamRecords* stored) {
    const auto& folder = league.LeagueFolder;
    auto store = [&](const char* name, std::size_t length, bool create, std::uintmax_t maxBytes,
                     auto recordOf, auto asStored) {
        const std::filesystem::path path = platform::findInFolder(folder, name);
        if (platform::FolderStore::covering(path)) {
            // Held in memory through a run of games: each record is written in place, and only
            // the changed ones reach the disk at the commit; the file is not copied whole.
            if (const auto bytes = platform::existingFileLength(path); bytes && *bytes > maxBytes)
                throw platform::FileError(path, "is " + std::to_string(*bytes) +
                                                    " bytes long; a file of its kind holds at most " +
                                                    std::to_string(maxBytes) + " bytes");
            for (int team : teams) {
                if (asStored(team)) continue;
                platform::Bytes bytes = platform::packRecord(recordOf(team));
                if (bytes.size() > length) bytes.resize(length);  // a record keeps to its slot
                platform::writeFileAt(path, static_cast<std::uintmax_t>(team - 1) * length, bytes);
            }
            return;
        }
        platform::RecordFile file = platform::RecordFile::open(path, length, create, maxBytes);
        for (int team : teams)
            file.write(static_cast<std::size_t>(team), platform::packRecord(recordOf(team)));
        file.save();
    };
    const auto at = [](int team) { return static_cast<std::size_t>(team); };
    const auto packed = [](int) { return false; };
    store(
        kTeamFileName, TeamRecord::kLength, true, kTeamFileMaxBytes,
        [&](int team) -> const TeamRecord& { return league.Teams[at(team)]; }, packed);
    store(
        kGamePlanFileName, GamePlanRecord::kLength, true, kGamePlanFileMaxBytes,
        [&](int team) -> const GamePlanRecord& { return league.Plans[at(team)]; }, packed);
    store(
        kTeamSoundsFileName, TeamSoundsRecord::kLength, false, kTeamSoundsFileMaxBytes,
        [&](int team) -> const TeamSoundsRecord& { return league.TeamSounds[at(team)]; },
        [&](int team) {
            return stored && stored->SoundsAsStored(folder, team, league.TeamSounds[at(team)]);
        });
}

}  // namespace

void SaveTeam(TeamLoad& load) { SaveTeam(load, nullptr); }

void WriteTeamFiles(const League& league, int team) { writeTeamFiles(league, {team}, nullptr); }

void SaveTeam(TeamLoad& load, const GameIceSecondsTable* gameIceSeconds) {
    TeamLoad* one[] = {&load};
    SaveTeams(one, gameIceSeconds);
}

void SaveTeams(std::span<TeamLoad* const> loads, const GameIceSecondsTable* gameIceSeconds) {
    if (loads.empty()) return;
    std::vector<TeamLoad*> saved;
    std::vector<int> teams;
    for (TeamLoad* load : loads)
        if (prepareTeam(*load, gameIceSeconds)) {
            saved.push_back(load);
            teams.push_back(load->CurrentTeam);
        }
    if (teams.empty()) return;
    League& league = loads.front()->league;
    writeTeamFiles(league, teams, &league.Stored);
    std::vector<PlayerToWrite> writes;
    for (TeamLoad* load : saved) preparePlayers(*load, writes);
    writePlayers(league.LeagueFolder, writes);
}

}  // namespace core
