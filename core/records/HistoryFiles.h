#pragma once
// The encyclopedia's slot files: past seasons kept outside every league, one pair of record files
// per named slot in the encyclopedia folder. The player history file (named by the slot) holds one
// whole player record per player season; the team history file (the slot's name followed by
// "-Team") one team record per team season, 1480 bytes written in each 1500-byte place. A history
// record is the league's own record as it stood when its season was added; the few fields the
// encyclopedia gives a meaning of its own are the team number, the season team abbreviation and
// the playoff and draft bytes of a player season, and the playoff byte of a team season
// (`EncyclopediaTeamFlag`).
//
// Every routine opens its file, does its work and closes it. Reading never creates a file: a
// missing one reads as no seasons and says so. Writing replaces the file atomically, so a failed
// save leaves the old file whole; the encyclopedia folder itself is never created here.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/records/PlayerRecord.h"
#include "core/records/TeamRecord.h"

namespace core {

inline constexpr int kHistorySlotCount = 10;
inline constexpr std::size_t kHistoryRecordLength = 1500;
// The mark of a playoff season or a draft-pool player in a history record.
inline constexpr std::uint8_t kHistoryMark = 99;

struct HistorySlotFiles {
    std::filesystem::path PlayerFile;
    std::filesystem::path TeamFile;
};

// The two files of slot `slot` (1..10) in `folder`, matched without regard to letter case.
// nullopt for a slot outside 1..10, or a name that, trimmed, is empty or not one bare file name
// (a name can never lead out of the folder).
std::optional<HistorySlotFiles> historySlotFiles(const std::filesystem::path& folder, int slot,
                                                 const std::array<std::string, kHistorySlotCount>& names);

// The records a history file of `byteLength` bytes holds: a short last record counts when at
// least half of it is there, so a file ending with a 1480-byte team record counts it.
std::size_t historyRecordCount(std::uintmax_t byteLength);

// What a read found. Entry i is record i + 1; a short last record reads zero-filled.
template <class R>
struct HistorySeasons {
    bool Missing = false;  // the file does not exist (and was not created)
    std::vector<R> Seasons;
};

// Reads a whole history file. Throws platform::FileError when it exists but cannot be read.
HistorySeasons<PlayerRecord> readPlayerHistory(const std::filesystem::path& file);
HistorySeasons<TeamRecord> readTeamHistory(const std::filesystem::path& file);

// Calls `each` with every record of a player history file in order, without holding the file in
// memory. False when the file is missing. Throws platform::FileError when it cannot be read.
bool forEachPlayerSeason(const std::filesystem::path& file,
                         const std::function<void(std::size_t recordNumber, const PlayerRecord&)>& each);

// Record `recordNumber` (1..count) of a player history file, a short last record zero-filled;
// nullopt when the file is missing or has no such record. Throws platform::FileError when it
// cannot be read.
std::optional<PlayerRecord> readPlayerSeason(const std::filesystem::path& file, std::size_t recordNumber);

// Appends seasons after the counted last record, in order, creating the file when it is missing.
// Returns the record number of the first season written (count + 1). Throws platform::FileError
// when the file cannot be read or written (the folder missing among them); the file is then
// unchanged.
std::size_t appendPlayerSeasons(const std::filesystem::path& file, const std::vector<PlayerRecord>& seasons);
std::size_t appendTeamSeasons(const std::filesystem::path& file, const std::vector<TeamRecord>& seasons);

// Writes a season back at its own number (1..count); the bytes past a team record's 1480 keep
// what they held. Deleting is such a rewrite with the team number or in-use flag set to 0.
// Throws std::out_of_range for a number outside the file (nothing is written) and
// platform::FileError when the file cannot be read or written.
void rewritePlayerSeason(const std::filesystem::path& file, std::size_t recordNumber,
                         const PlayerRecord& season);
void rewriteTeamSeason(const std::filesystem::path& file, std::size_t recordNumber, const TeamRecord& season);

// A player season shown in the encyclopedia's lists: one of a team 1..288. Free agents, an earlier
// team's share of a traded player, combined totals and deleted seasons stay in the file unlisted.
bool isListedPlayerSeason(const PlayerRecord& season);
// The playoff byte of a player season (99: its kind-2 block holds playoff statistics) and its
// draft byte (99: the player's team was a draft pool). The league's own records never use these
// two bytes, so they live in the kept image rather than as named fields of every player record.
inline constexpr std::size_t kHistoryPlayoffByte = 72;
inline constexpr std::size_t kHistoryDraftByte = 73;
std::uint8_t historyPlayoffMark(const PlayerRecord& season);
std::uint8_t historyDraftMark(const PlayerRecord& season);
void setHistoryPlayoffMark(PlayerRecord& season, std::uint8_t mark);
void setHistoryDraftMark(PlayerRecord& season, std::uint8_t mark);

// Seasons the slot's season list counts for their year.
bool countsAsPlayerSeason(const PlayerRecord& season);
bool countsAsTeamSeason(const TeamRecord& season);

}  // namespace core
