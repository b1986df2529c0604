#pragma once
// What a league's team file on disk holds in a roster entry, read afresh so a test sees what was
// saved rather than what memory holds.
#include <cstddef>
#include <filesystem>

#include "core/records/TeamRecord.h"
#include "core/teamload/TeamLoadRecords.h"
#include "platform/RecordCodec.h"

namespace pelvane::test {

inline int RosterEntryOnDisk(const std::filesystem::path& leagueFolder, int team, int slot) {
    core::RecordSlotReader teams(leagueFolder / "HKTEAMS", core::TeamRecord::kLength);
    return platform::unpackRecord<core::TeamRecord>(teams.read(static_cast<std::size_t>(team)))
        .RosterPlayer(slot);
}

}  // namespace pelvane::test
