#pragma once
// Helpers the player imports share: the player file in and out, a statistics file opened from its
// folder (a missing one is reported and ends the tool), and the conversions of stored numbers.
#include <optional>
#include <string>

#include "platform/Bytes.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "tools/dev/PlayerImports.h"

namespace tools::detail {

enum class Folder { Statistics, League };

inline std::filesystem::path fileIn(const ImportTarget& t, Folder folder, const std::string& name) {
    return platform::findInFolder(folder == Folder::Statistics ? t.Folders.Statistics : t.LeagueFolder, name);
}

// The season's file "HK<year><kind>"; nullopt (after saying so) when it is missing.
std::optional<CsvFields> openSeasonFile(const ImportTarget& t, Folder folder, const std::string& kind,
                                        DevPrompter& prompter);

inline core::LeaguePlayers loadPlayers(const ImportTarget& t) {
    return core::readLeaguePlayers(t.LeagueFolder);
}
// Replaces "HKPLAYER" and the players in memory; marks the outcome written.
void commitPlayers(const ImportTarget& t, core::LeaguePlayers& players, ToolOutcome& out);

// Replaces "HKPLAYER" with `playerImage` and writes `teams` (289 entries) into "HKTEAMS" as one
// change: through the league folder's journal, so a crash leaves both files old or both new.
void commitPlayersAndTeams(const std::filesystem::path& leagueFolder, const platform::Bytes& playerImage,
                           const core::TeamTable& teams);

inline std::string upperTrim(const std::string& s) { return platform::AsciiUpper(platform::TrimSpaces(s)); }
inline std::uint8_t byteOf(double v) { return platform::ClampByte(platform::RoundHalfEven(v)); }
inline std::int16_t int16Of(double v) { return platform::RealToInt16(v); }
inline core::StatBlockRecord& real(core::PlayerRecord& p) {
    return p.Stats[core::PlayerRecord::kindIndex(1)];
}
inline bool onATeam(const core::PlayerRecord& p) {
    return p.TeamNumber >= 1 && p.TeamNumber <= core::kMaxTeams;
}

}  // namespace tools::detail
