#include "core/settings/ArenaSounds.h"

#include "core/teamload/TeamLoad.h"
#include "core/teamload/TeamLoadRecords.h"
#include "platform/RecordCodec.h"

namespace core {

void CopyArenaSoundNames(TeamSoundsRecord& team, const ProgramSoundsRecord& program) {
    for (int e = 0; e < kArenaEffects; ++e)
        for (int slot = 0; slot < TeamSoundsRecord::kSlots; ++slot)
            team.sound(e, slot) = program.soundFileName(kFirstArenaEffect + e, slot);
}

void CopyDefaultArenaSounds(TeamLoad& load) {
    if (load.CurrentTeam < 1 || load.CurrentTeam > kMaxTeams) return;
    EnsureTeamTables(load.league);
    ProgramSoundsRecord defaults = platform::unpackRecord<ProgramSoundsRecord>({});
    SetDefaultArenaSoundNames(defaults, load.dice);
    CopyArenaSoundNames(load.league.TeamSounds[static_cast<std::size_t>(load.CurrentTeam)], defaults);
}

}  // namespace core
