#include "core/settings/ArenaSounds.h"

#include "core/league/League.h"
#include "core/records/PlayerFile.h"
#include "core/records/TeamFiles.h"
#include "core/teamload/TeamLoad.h"
#include "core/teamload/TeamLoadRecords.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"

namespace core {

void CopyArenaSoundNames(TeamSoundsRecord& team, const ProgramSoundsRecord& program) {
    for (int e = 0; e < kArenaEffects; ++e)
        for (int slot = 0; slot < TeamSoundsRecord::kSlots; ++slot)
            team.sound(e, slot) = program.soundFileName(kFirstArenaEffect + e, slot);
}

void CopyDefaultArenaSounds(TeamLoad& load) {
    if (load.CurrentTeam < 1 || load.CurrentTeam > kMaxTeams) return;
    EnsureTeamTables(load.league);
    // Every arena name copied below is set afresh by SetDefaultArenaSoundNames, so one record
    // per thread serves every load: no whole program-sounds record is decoded per team load.
    thread_local ProgramSoundsRecord defaults = platform::unpackRecord<ProgramSoundsRecord>({});
    SetDefaultArenaSoundNames(defaults, load.dice);
    CopyArenaSoundNames(load.league.TeamSounds[static_cast<std::size_t>(load.CurrentTeam)], defaults);
}

int SetAllTeamsToArenaSounds(League& league, const ProgramSoundsRecord& program) {
    platform::RecordFile file =
        platform::RecordFile::open(platform::findInFolder(league.LeagueFolder, kTeamSoundsFileName),
                                   TeamSoundsRecord::kLength, true, kTeamSoundsFileMaxBytes);
    int set = 0;
    for (int team = 1; team <= kMaxTeams; ++team) {
        const auto t = static_cast<std::size_t>(team);
        if (t >= league.Teams.size() || t >= league.TeamSounds.size() || league.Teams[t].Active != 1)
            continue;
        TeamSoundsRecord& sounds = league.TeamSounds[t];
        sounds = platform::unpackRecord<TeamSoundsRecord>(file.read(t));
        sounds.SoundsMark = TeamSoundsRecord::kSetUpMark;
        CopyArenaSoundNames(sounds, program);
        file.write(t, platform::packRecord(sounds));
        ++set;
    }
    file.save();
    return set;
}

}  // namespace core
