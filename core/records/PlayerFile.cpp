/*
 * Loads and stores players and team sounds as fixed-size records addressed by 1-based number, so
 * record n starts at (n - 1) times the record length. Reads go through SliceReader, and bytes the
 * file does not have come out as zeros. Player writes check their numbers or count first and then
 * meet in storePlayers, which either changes records in place under a covering FolderStore or
 * rebuilds the whole file image and replaces the file. Team sounds are written through RecordFile
 * instead.
 */
#include "core/records/PlayerFile.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "core/records/TeamFiles.h"
#include "platform/FolderStore.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"

namespace core {

namespace fs = std::filesystem;
using platform::FileError;

namespace {

// Players are read in slices of this many records, so a large league needs no second copy
// of its file in memory.
constexpr std::size_t kRecordsPerRead = 1024;

// One sounds record per team number 1..288.
constexpr int kSoundsTeams = 288;

// A record file read in slices. exists() is false for a missing file.
class SliceReader {
public:
    // Only the length is taken here and no handle is kept; readAt goes back to the path, bounded
    // by this length.
    explicit SliceReader(fs::path path) : path_(std::move(path)) {
        const std::optional<std::uintmax_t> length = platform::existingFileLength(path_);
        if (!length) return;
        length_ = *length;
        exists_ = true;
    }

    bool exists() const { return exists_; }
    std::uintmax_t length() const { return length_; }
    const fs::path& path() const { return path_; }

    // Reads up to n bytes from `offset`; returns how many there were (fewer at the end).
    std::size_t readAt(std::uintmax_t offset, std::uint8_t* out, std::size_t n) {
        // This test must come first, or length_ - offset could wrap below zero. With 0 returned,
        // `out` is untouched, so callers that zeroed their slot get an empty record.
        if (!exists_ || offset >= length_) return 0;
        n = static_cast<std::size_t>(std::min<std::uintmax_t>(n, length_ - offset));
        // The known length promised these bytes. Throwing on fewer keeps a partial read from
        // passing for zero-filled players.
        if (platform::readFileAt(path_, offset, out, n) != n)
            throw FileError(path_, "could not be read completely");
        return n;
    }

private:
    fs::path path_;
    std::uintmax_t length_ = 0;
    bool exists_ = false;
};

fs::path playerFile(const fs::path& leagueFolder) {
    return platform::findInFolder(leagueFolder, kPlayerFileName);
}

fs::path teamSoundsFile(const fs::path& leagueFolder) {
    return platform::findInFolder(leagueFolder, kTeamSoundsFileName);
}

// Number 0 must be refused before a write, because the offset is computed from number - 1 in an
// unsigned type.
void checkPlayerNumber(const fs::path& file, std::size_t number) {
    if (number < 1 || number > kMaxLeaguePlayers)
        throw FileError(file, "player number " + std::to_string(number) + " is outside 1.." +
                                  std::to_string(kMaxLeaguePlayers));
}

void checkTeamNumber(const fs::path& file, int team) {
    if (team < 1 || team > kSoundsTeams)
        throw FileError(
            file, "team number " + std::to_string(team) + " is outside 1.." + std::to_string(kSoundsTeams));
}

// Packs players into the file's image at their numbers and replaces the file with it. With
// wholeTable the players are the entire table and the file ends after the last of them: a
// longer file's old records past it would bring deleted players back. (A tail under half a
// record is no player and stays.)
template <class Each>
void storePlayers(const fs::path& path, std::size_t highestNumber, bool wholeTable, Each forEachPlayer) {
    // highestNumber must be at least every number forEachPlayer hands to its callback, since it
    // sizes the image below. Shortening skips the in-place branch, as overwriting single records
    // cannot drop the ones after them.
    const bool shortens =
        wholeTable && playerRecordCount(platform::existingFileLength(path).value_or(0)) > highestNumber;
    if (!shortens && platform::FolderStore::covering(path)) {
        // Held in memory through a run of games: each record is changed in place, and only the
        // changed records reach the disk at the commit.
        platform::Bytes record(PlayerRecord::kLength);
        forEachPlayer([&](std::size_t number, const PlayerRecord& player) {
            std::fill(record.begin(), record.end(), std::uint8_t{0});
            packPlayerInto(player, record.data());
            platform::writeFileAt(path, (number - 1) * PlayerRecord::kLength, record);
        });
        return;
    }
    platform::Bytes image =
        platform::readWholeFile(path, nullptr, std::uintmax_t{kMaxLeaguePlayers} * PlayerRecord::kLength);
    // With highestNumber 3 and the whole table, a 5300-byte file counts 4 records and is cut to
    // 4500 bytes, while a 5200-byte file counts 3 and keeps its 700-byte tail. Growth is
    // zero-filled, so skipped numbers become empty records.
    image.resize(shortens ? highestNumber * PlayerRecord::kLength
                          : std::max(image.size(), highestNumber * PlayerRecord::kLength),
                 0);
    forEachPlayer([&](std::size_t number, const PlayerRecord& player) {
        packPlayerInto(player, image.data() + (number - 1) * PlayerRecord::kLength);
    });
    platform::writeFileAtomic(path, image);
}

}  // namespace

// Adding half a record before the integer division does the rounding: 3750 bytes give 4500 / 1500
// = 3, 3749 bytes give 2.
std::size_t playerRecordCount(std::uintmax_t fileLength) {
    return static_cast<std::size_t>((fileLength + PlayerRecord::kLength / 2) / PlayerRecord::kLength);
}

LeaguePlayers readLeaguePlayers(const fs::path& leagueFolder) {
    // Starts with the unused element 0, so that emplace_back below puts player n at index n.
    LeaguePlayers players(1);
    SliceReader file(playerFile(leagueFolder));
    if (!file.exists()) return players;
    std::size_t count = playerRecordCount(file.length());
    if (count > kMaxLeaguePlayers)
        throw FileError(file.path(), "holds " + std::to_string(count) + " player records; at most " +
                                         std::to_string(kMaxLeaguePlayers) + " fit the player table");
    players.reserve(count + 1);
    platform::Bytes slice(std::min(count, kRecordsPerRead) * PlayerRecord::kLength);
    for (std::size_t first = 1; first <= count; first += kRecordsPerRead) {
        std::size_t n = std::min(kRecordsPerRead, count - first + 1);
        std::size_t got =
            file.readAt((first - 1) * PlayerRecord::kLength, slice.data(), n * PlayerRecord::kLength);
        for (std::size_t i = 0; i < n; ++i) {
            std::size_t start = i * PlayerRecord::kLength;
            // The slice still holds bytes of the slice before it, so only what was really read may
            // be decoded. For a 3800-byte file the count is 3, and the third record starts at 3000
            // with have = 800; unpackPlayerInto zeroes the rest.
            std::size_t have = got > start ? std::min(PlayerRecord::kLength, got - start) : 0;
            unpackPlayerInto(players.emplace_back(), slice.data() + start, have);
        }
    }
    return players;
}

void saveLeaguePlayers(const fs::path& leagueFolder, const LeaguePlayers& players) {
    // Returning here leaves an existing file as it is instead of emptying it.
    if (players.size() <= 1) return;
    fs::path path = playerFile(leagueFolder);
    std::size_t count = players.size() - 1;
    if (count > kMaxLeaguePlayers)
        throw FileError(path, std::to_string(count) + " players do not fit the player file; at most " +
                                  std::to_string(kMaxLeaguePlayers) + " are kept");
    storePlayers(path, count, true, [&](auto&& put) {
        for (std::size_t n = 1; n <= count; ++n) put(n, players[n]);
    });
}

PlayerRecord readPlayer(const fs::path& leagueFolder, std::size_t playerNumber) {
    PlayerRecord player;
    platform::Bytes slot(PlayerRecord::kLength, 0);
    // Number 0 skips the read, because playerNumber - 1 would wrap; the zeroed slot then decodes
    // as an empty record.
    if (playerNumber >= 1) {
        SliceReader file(playerFile(leagueFolder));
        file.readAt((playerNumber - 1) * static_cast<std::uintmax_t>(PlayerRecord::kLength), slot.data(),
                    slot.size());
    }
    unpackPlayerInto(player, slot.data(), slot.size());
    return player;
}

// Outside a covering FolderStore each call rewrites the whole file, so several changes belong in
// one writePlayers call.
void writePlayer(const fs::path& leagueFolder, std::size_t playerNumber, const PlayerRecord& player) {
    writePlayers(leagueFolder, {{playerNumber, &player}});
}

void writePlayers(const fs::path& leagueFolder, const std::vector<PlayerToWrite>& players) {
    if (players.empty()) return;
    fs::path path = playerFile(leagueFolder);
    std::size_t highest = 0;
    // Every number is checked before anything is stored, so one bad number leaves the file
    // unchanged. The player pointers must not be null; if a number appears twice, the later entry
    // wins.
    for (const PlayerToWrite& w : players) {
        checkPlayerNumber(path, w.number);
        highest = std::max(highest, w.number);
    }
    storePlayers(path, highest, false, [&](auto&& put) {
        for (const PlayerToWrite& w : players) put(w.number, *w.player);
    });
}

TeamSoundsRecord readTeamSounds(const fs::path& leagueFolder, int teamNumber) {
    fs::path path = teamSoundsFile(leagueFolder);
    // Unlike readPlayer, a number out of range throws here instead of giving an empty record.
    checkTeamNumber(path, teamNumber);
    platform::Bytes slot(TeamSoundsRecord::kLength, 0);
    SliceReader file(path);
    file.readAt(static_cast<std::uintmax_t>(teamNumber - 1) * TeamSoundsRecord::kLength, slot.data(),
                slot.size());
    return platform::unpackRecord<TeamSoundsRecord>(slot);
}

void writeTeamSounds(const fs::path& leagueFolder, int teamNumber, const TeamSoundsRecord& sounds) {
    fs::path path = teamSoundsFile(leagueFolder);
    checkTeamNumber(path, teamNumber);
    platform::RecordFile file =
        platform::RecordFile::open(path, TeamSoundsRecord::kLength, false, kTeamSoundsFileMaxBytes);
    // RecordFile takes the 1-based team number itself, so no 1 is subtracted as in readTeamSounds.
    file.write(static_cast<std::size_t>(teamNumber), platform::packRecord(sounds));
    file.save();
}

}  // namespace core
