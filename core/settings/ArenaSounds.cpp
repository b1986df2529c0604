#include "core/settings/ArenaSounds.h"

#include "core/Dice.h"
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

const ProgramSoundsRecord& StockArenaSoundNames() {
    // The program's own table has its arena defaults drawn once, when it is first set up; this
    // stand-in is drawn once too, with dice of its own, so that a team load never draws the
    // game's dice and every load gives an unset team the same arena sounds.
    thread_local const ProgramSoundsRecord stock = [] {
        ProgramSoundsRecord sounds = platform::unpackRecord<ProgramSoundsRecord>({});
        Dice dice(kStockArenaSoundsSeed);
        SetDefaultArenaSoundNames(sounds, dice);
        return sounds;
    }();
    return stock;
}

void CopyDefaultArenaSounds(TeamLoad& load) {
    if (load.CurrentTeam < 1 || load.CurrentTeam > kMaxTeams) return;
    EnsureTeamTables(load.league);
    CopyArenaSoundNames(load.league.TeamSounds[static_cast<std::size_t>(load.CurrentTeam)],
                        load.ArenaSoundTable != nullptr ? *load.ArenaSoundTable : StockArenaSoundNames());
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
