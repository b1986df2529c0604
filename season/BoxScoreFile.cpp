/*
 * Turns a StoredGame into one file image and back, and also writes four records that are already
 * packed. Saving lays out four fixed records, then for a game in progress the film rounded up to
 * whole records, then a details record and a line-ends record. Loading walks the same layout in
 * order, because where the later parts lie follows from the film's frame count, which must be
 * unpacked first. Save errors are thrown, while load errors come back as an empty result with an
 * optional message.
 */
#include "season/BoxScoreFile.h"

#include <algorithm>
#include <utility>

#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "season/BoxRecordBytes.h"
#include "season/GameFilm.h"

namespace season {

using namespace boxrecord;

namespace {

constexpr std::size_t kStoredGameBytes = kBoxRecordLength * kBoxRecords;
// With 500 frames of 2000 bytes the film needs 1,000,000 bytes: 34 records of 30000 hold it, 33
// (990,000) do not.
static_assert(kBoxFilmRecords * kBoxRecordLength >= kFilmFrameCapacity * kFilmRecordLength &&
                  (kBoxFilmRecords - 1) * kBoxRecordLength < kFilmFrameCapacity * kFilmRecordLength,
              "the film area is the whole records a full film takes");

// The bytes of a film of `frames` frames, as many of them as there are.
std::size_t filmBytesOf(std::size_t available, int frames) {
    if (frames <= 0) return 0;
    // The last frame counts only its written bytes, not its whole slot: 3 frames take 2 * 2000 +
    // 1869 = 5869 bytes, or fewer when fewer are available.
    return std::min(available, static_cast<std::size_t>(frames - 1) * kFilmRecordLength + kFilmFrameWritten);
}

// The whole records the film's bytes take.
std::size_t filmAreaOf(std::size_t film) {
    // Rounds up to a record boundary: 0 stays 0, 5869 becomes 30000, and 31869 (16 frames) becomes
    // 60000.
    return (film + kBoxRecordLength - 1) / kBoxRecordLength * kBoxRecordLength;
}

}  // namespace

// `side` indexes the tables directly, so it must be 1 or 2. With 3 goals scored, stored counts of
// 5 and 4 come back as 3 and 0; a second count equal to the score is kept, and the other counters
// pass through unchanged.
TeamManpowerGoals KeptTeamGoalsByManpower(const StoredGame& game, int side) {
    const auto s = static_cast<std::size_t>(side);
    TeamManpowerGoals goals = game.TeamGoalsByManpower[s];
    const int scored = game.SideScores[s];
    goals[0] = std::min(goals[0], scored);
    if (goals[1] > scored) goals[1] = 0;
    return goals;
}

void SaveBoxScoreFile(const std::filesystem::path& leagueFolder, const std::string& fileName,
                      const StoredGame& game) {
    const auto path = platform::joinBareName(leagueFolder, fileName);
    if (!path) throw platform::FileError(leagueFolder / "?", "\"" + fileName + "\" is not a bare file name.");
    // The four records are packed in place in the one zeroed file image, not each in a zeroed
    // record of its own that is then copied behind the others; a game in progress has its film
    // so far behind them, in whole records.
    const std::size_t film =
        game.HasRunningValues ? filmBytesOf(game.FilmBytes.size(), game.Running.FilmFrameCount) : 0;
    const std::size_t filmArea = filmAreaOf(film);
    const std::size_t details = game.HasRunningValues && game.HasPlayDetails ? 2 * kBoxRecordLength : 0;
    // The packers write only onto zeroed bytes, so the image starts as zeros; this also pads the
    // film's last record.
    platform::Bytes bytes(kStoredGameBytes + filmArea + details, 0);
    std::copy_n(game.FilmBytes.begin(), film, bytes.begin() + static_cast<std::ptrdiff_t>(kStoredGameBytes));
    if (details != 0) {
        const auto at = bytes.begin() + static_cast<std::ptrdiff_t>(kStoredGameBytes + filmArea);
        const auto record = PackBoxDetailRecord(game);
        std::copy(record.begin(), record.end(), at);
        const auto ends = PackBoxLineEndRecord(game);
        std::copy(ends.begin(), ends.end(), at + static_cast<std::ptrdiff_t>(kBoxRecordLength));
    }
    std::uint8_t* p = bytes.data();
    packGameRecordAt(p, game);
    packEventRecordAt(p + kBoxRecordLength, game);
    packTextRecordAt(p + 2 * kBoxRecordLength, game, 1);
    packTextRecordAt(p + 3 * kBoxRecordLength, game, 2);
    // The image is moved away here, so `p` must not be used after this call.
    platform::writeFileAtomic(*path, std::move(bytes));
}

void SaveBoxScoreRecords(const std::filesystem::path& leagueFolder, const std::string& fileName,
                         const std::array<std::vector<std::uint8_t>, kBoxRecords>& records) {
    const auto path = platform::joinBareName(leagueFolder, fileName);
    if (!path) throw platform::FileError(leagueFolder / "?", "\"" + fileName + "\" is not a bare file name.");
    platform::Bytes bytes(kBoxRecordLength * kBoxRecords, 0);
    // A short or empty record leaves the rest of its place zero, and a long one is cut so it
    // cannot run into the next.
    for (std::size_t r = 0; r < records.size(); ++r)
        std::copy_n(records[r].begin(), std::min(records[r].size(), kBoxRecordLength),
                    bytes.begin() + static_cast<std::ptrdiff_t>(r * kBoxRecordLength));
    platform::writeFileAtomic(*path, std::move(bytes));
}

std::optional<StoredGame> LoadBoxScoreFile(const std::filesystem::path& leagueFolder,
                                           const std::string& fileName, std::string* message) {
    // The caller may pass no message; on success an existing one is left untouched.
    auto say = [message](std::string text) {
        if (message) *message = std::move(text);
    };
    const auto path = platform::joinBareName(leagueFolder, fileName);
    if (!path) {
        say("\"" + fileName + "\" is not a box score file name.");
        return std::nullopt;
    }
    bool existed = false;
    platform::Bytes bytes;
    try {
        // Its four records and the film of a game in progress, no more: a longer file is not a
        // box score file.
        bytes = platform::readWholeFile(*path, &existed, kBoxFileMaxBytes);
    } catch (const platform::FileError& e) {
        say(e.what());
        return std::nullopt;
    }
    if (!existed) {
        say("The box score file \"" + fileName + "\" does not exist.");
        return std::nullopt;
    }
    // `r` counts from 1. Both ends are held to the file's size, so a 45000-byte file gives 15000
    // bytes for record 2 and an empty record 3.
    auto recordAt = [&bytes](int r) {
        const std::size_t from = std::min(bytes.size(), kBoxRecordLength * static_cast<std::size_t>(r - 1));
        const std::size_t to = std::min(bytes.size(), from + kBoxRecordLength);
        return std::vector<std::uint8_t>(bytes.begin() + static_cast<long>(from),
                                         bytes.begin() + static_cast<long>(to));
    };
    // Record 1 comes first because it creates the game that the later records fill in.
    auto game = UnpackBoxGameRecord(recordAt(1));
    if (!game) {
        say("The box score file \"" + fileName + "\" is too short.");
        return game;
    }
    UnpackBoxEventRecord(recordAt(2), *game);
    UnpackBoxTextRecord(recordAt(3), 1, *game);
    UnpackBoxTextRecord(recordAt(4), 2, *game);
    // The running values lie in records 3 and 4, so this test and the frame count are valid only
    // after both have been unpacked.
    if (game->HasRunningValues && bytes.size() > kStoredGameBytes) {
        const auto from = bytes.begin() + static_cast<std::ptrdiff_t>(kStoredGameBytes);
        const std::size_t film = filmBytesOf(bytes.size() - kStoredGameBytes, game->Running.FilmFrameCount);
        game->FilmBytes.assign(from, from + static_cast<std::ptrdiff_t>(film));
        // The details' record lies behind the whole records of the film, when it is there.
        const std::size_t details =
            kStoredGameBytes + filmAreaOf(filmBytesOf(kBoxFileMaxBytes, game->Running.FilmFrameCount));
        // For 16 frames the details start at 120000 + 60000 = 180000, and the file must reach
        // 210000 for them to be read.
        if (bytes.size() >= details + kBoxRecordLength)
            UnpackBoxDetailRecord(
                std::vector<std::uint8_t>(
                    bytes.begin() + static_cast<std::ptrdiff_t>(details),
                    bytes.begin() + static_cast<std::ptrdiff_t>(details + kBoxRecordLength)),
                *game);
        // The lines' ends lie behind it.
        const std::size_t ends = details + kBoxRecordLength;
        // Runs after the text records, since it restores the ends of play-by-play lines that those
        // records cut.
        if (bytes.size() >= ends + kBoxRecordLength)
            UnpackBoxLineEndRecord(std::vector<std::uint8_t>(
                                       bytes.begin() + static_cast<std::ptrdiff_t>(ends),
                                       bytes.begin() + static_cast<std::ptrdiff_t>(ends + kBoxRecordLength)),
                                   *game);
    }
    return game;
}

}  // namespace season
