#pragma once
// The season import: a new season's player file built from the real season's skater and goalie
// files, every roster rebuilt, positions carried over from an earlier league of the same season
// and the centre position settled by faceoff rate.
//
// Every row of both files is read and checked before anything is written; a refused or declined
// import leaves "HKPLAYER" and "HKTEAMS" byte-identical.
#include <filesystem>

#include "core/records/PlayerFile.h"
#include "core/records/TeamRecord.h"
#include "tools/dev/DevPrompter.h"
#include "tools/dev/StatsCsv.h"

namespace tools {

// The season the import builds (its files and the earlier league are named after it).
inline constexpr int kSeasonImportYear = 2024;

// Position flags of a position text (trimmed, letter case counts); false for a text the import
// does not know, which sets no flag.
bool SetPositionFlags(core::PlayerRecord& p, const std::string& text);
// Height as the skater file writes it: 48 or more is inches, otherwise feet-dash-inches.
void SetHeight(core::PlayerRecord& p, const std::string& text);
// The centre rule by faceoffs per 60 minutes of the real season: a centre-only player under 5
// also plays both wings, under 3 loses the centre; a winger at 5 or more gains it.
void ApplyFaceoffRule(core::PlayerRecord& p);

struct SeasonImport {
    std::filesystem::path LeagueFolder;
    DevFolders Folders;
    int Year = kSeasonImportYear;
};

// Runs the import on the loaded `teams` (289 entries) and `players`; both are replaced in memory
// only when the files were written.
ToolOutcome RunSeasonImport(const SeasonImport& setup, core::TeamTable& teams, core::LeaguePlayers& players,
                            DevPrompter& prompter);

}  // namespace tools
