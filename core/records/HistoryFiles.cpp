/*
 * Reads, extends and rewrites history files made of equal-length records, one season in each.
 * Player and team files share the three templates below, which differ only in record type and
 * decoding, while forEachPlayerSeason and readPlayerSeason read just the part of a file they need.
 * Record numbers given to or returned by these functions count from 1, and historyRecordCount
 * decides for all of them how many records a length holds. The last functions test or mark a
 * season already in memory.
 */
#include "core/records/HistoryFiles.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"

namespace core {

namespace {

constexpr int kLastTeam = 288;

// Reads a history file whole; a missing file gives no records and says so.
template <class R, class Decode>
HistorySeasons<R> readHistory(const std::filesystem::path& file, Decode decode) {
    HistorySeasons<R> result;
    bool existed = false;
    const platform::Bytes image = platform::readWholeFile(file, &existed);
    // Keeps a missing file apart from an empty one, since both give no seasons.
    result.Missing = !existed;
    const std::size_t count = historyRecordCount(image.size());
    result.Seasons.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t start = i * kHistoryRecordLength;
        // The last record may be cut short, and then only the bytes present are decoded. The
        // subtraction cannot wrap: a partial record is counted only when at least about half of it
        // exists, so start lies inside the image.
        const std::size_t n = std::min(kHistoryRecordLength, image.size() - start);
        result.Seasons.push_back(decode(image.data() + start, n));
    }
    return result;
}

template <class R>
std::size_t appendHistory(const std::filesystem::path& file, const std::vector<R>& seasons) {
    platform::RecordFile f = platform::RecordFile::open(file, kHistoryRecordLength, false);
    // The first new record follows the last counted one: after 3 records it is number 4. A tail
    // too short to be counted gets overwritten.
    const std::size_t first = historyRecordCount(f.byteLength()) + 1;
    std::size_t r = first;
    for (const R& season : seasons) f.write(r++, platform::packRecord(season));
    // An empty append of a missing file still leaves the file, as a writer's open always did.
    f.save();
    // With no seasons given, this is the number the next record would take, not that of a written
    // one.
    return first;
}

template <class R>
void rewriteHistory(const std::filesystem::path& file, std::size_t recordNumber, const R& season) {
    platform::RecordFile f = platform::RecordFile::open(file, kHistoryRecordLength, false);
    const std::size_t count = historyRecordCount(f.byteLength());
    // A rewrite may only replace: without this test a number past the end would extend the file.
    // With a count of 0, every number is refused.
    if (recordNumber < 1 || recordNumber > count)
        throw std::out_of_range("history record " + std::to_string(recordNumber) + " of " +
                                std::to_string(count));
    f.write(recordNumber, platform::packRecord(season));
    f.save();
}

std::uint8_t imageByte(const PlayerRecord& r, std::size_t offset) {
    // A record whose image is shorter than the offset reads as 0, so a season built in memory
    // without an image has no mark.
    return offset < r.raw.size() ? r.raw[offset] : std::uint8_t{0};
}

void setImageByte(PlayerRecord& r, std::size_t offset, std::uint8_t value) {
    // The image is grown to full length before the write, with zeros added; bytes already there
    // stay as they are.
    if (r.raw.size() < PlayerRecord::kLength) r.raw.resize(PlayerRecord::kLength, 0);
    r.raw[offset] = value;
}

}  // namespace

std::optional<HistorySlotFiles> historySlotFiles(const std::filesystem::path& folder, int slot,
                                                 const std::array<std::string, kHistorySlotCount>& names) {
    // Must come before names is indexed, as slot - 1 would otherwise fall outside the array.
    if (slot < 1 || slot > kHistorySlotCount) return std::nullopt;
    // Trimmed before the suffix is added, so "Abc " leads to "Abc-Team" and not "Abc -Team".
    const std::string name = platform::TrimSpaces(names[static_cast<std::size_t>(slot - 1)]);
    const auto player = platform::joinBareName(folder, name);
    const auto team = platform::joinBareName(folder, name + "-Team");
    // The two files are used as a pair, so one unusable name gives no result at all.
    if (!player || !team) return std::nullopt;
    return HistorySlotFiles{*player, *team};
}

std::size_t historyRecordCount(std::uintmax_t byteLength) {
    // Rounds to the nearest whole record: a length of 2.6 records counts as 3, one of 2.4 as 2.
    // Plain division would drop a last record that lacks a few bytes.
    return static_cast<std::size_t>((byteLength + kHistoryRecordLength / 2) / kHistoryRecordLength);
}

HistorySeasons<PlayerRecord> readPlayerHistory(const std::filesystem::path& file) {
    return readHistory<PlayerRecord>(file, [](const std::uint8_t* bytes, std::size_t n) {
        PlayerRecord r;
        unpackPlayerInto(r, bytes, n);
        return r;
    });
}

HistorySeasons<TeamRecord> readTeamHistory(const std::filesystem::path& file) {
    return readHistory<TeamRecord>(file, [](const std::uint8_t* bytes, std::size_t n) {
        return platform::unpackRecord<TeamRecord>(platform::Bytes(bytes, bytes + n));
    });
}

bool forEachPlayerSeason(const std::filesystem::path& file,
                         const std::function<void(std::size_t recordNumber, const PlayerRecord&)>& each) {
    const std::optional<std::uintmax_t> length = platform::existingFileLength(file);
    // False means there is no file; an empty file returns true without a call to each.
    if (!length) return false;
    const std::size_t count = historyRecordCount(*length);
    // Read in batches, so a large encyclopedia is never held whole.
    constexpr std::size_t kBatch = 512;
    platform::Bytes buffer(kBatch * kHistoryRecordLength);
    // One record is reused for the whole run, so the callback must copy what it wants to keep
    // beyond its call.
    PlayerRecord r;
    for (std::size_t first = 0; first < count; first += kBatch) {
        // The last batch is smaller: 1000 records are read as 512 and then 488.
        const std::size_t records = std::min(kBatch, count - first);
        const std::size_t got = platform::readFileAt(file, first * kHistoryRecordLength, buffer.data(),
                                                     records * kHistoryRecordLength);
        for (std::size_t i = 0; i < records; ++i) {
            const std::size_t start = i * kHistoryRecordLength;
            // got can be less than requested when the last record is short. The comparison keeps
            // the unsigned subtraction from wrapping, and a record with no bytes read is decoded
            // from length 0.
            const std::size_t n = got > start ? std::min(kHistoryRecordLength, got - start) : 0;
            unpackPlayerInto(r, buffer.data() + start, n);
            // Turns the position into a record number: the first record of the second batch is 512
            // + 0 + 1 = 513.
            each(first + i + 1, r);
        }
    }
    return true;
}

std::optional<PlayerRecord> readPlayerSeason(const std::filesystem::path& file, std::size_t recordNumber) {
    const std::optional<std::uintmax_t> length = platform::existingFileLength(file);
    // The length is tested before it is dereferenced, and 0 is refused before recordNumber - 1 can
    // wrap.
    if (!length || recordNumber < 1 || recordNumber > historyRecordCount(*length)) return std::nullopt;
    std::array<std::uint8_t, kHistoryRecordLength> bytes{};
    const std::size_t got =
        platform::readFileAt(file, (recordNumber - 1) * kHistoryRecordLength, bytes.data(), bytes.size());
    PlayerRecord r;
    // Passes the bytes actually read, not the buffer size, so a short last record is decoded as
    // short.
    unpackPlayerInto(r, bytes.data(), got);
    return r;
}

std::size_t appendPlayerSeasons(const std::filesystem::path& file, const std::vector<PlayerRecord>& seasons) {
    return appendHistory(file, seasons);
}

std::size_t appendTeamSeasons(const std::filesystem::path& file, const std::vector<TeamRecord>& seasons) {
    return appendHistory(file, seasons);
}

void rewritePlayerSeason(const std::filesystem::path& file, std::size_t recordNumber,
                         const PlayerRecord& season) {
    rewriteHistory(file, recordNumber, season);
}

void rewriteTeamSeason(const std::filesystem::path& file, std::size_t recordNumber,
                       const TeamRecord& season) {
    rewriteHistory(file, recordNumber, season);
}

// Both marks are read from the raw image by offset, not from a decoded member of the record.
std::uint8_t historyPlayoffMark(const PlayerRecord& season) { return imageByte(season, kHistoryPlayoffByte); }
std::uint8_t historyDraftMark(const PlayerRecord& season) { return imageByte(season, kHistoryDraftByte); }
void setHistoryPlayoffMark(PlayerRecord& season, std::uint8_t mark) {
    setImageByte(season, kHistoryPlayoffByte, mark);
}
void setHistoryDraftMark(PlayerRecord& season, std::uint8_t mark) {
    setImageByte(season, kHistoryDraftByte, mark);
}

bool isListedPlayerSeason(const PlayerRecord& season) {
    // Teams 1 and 288 are included; 0 and 289 are not.
    return season.TeamNumber >= 1 && season.TeamNumber <= kLastTeam;
}

bool countsAsPlayerSeason(const PlayerRecord& season) {
    // Stricter than being listed: the base year must also be plausible, both limits included, so
    // 1919 fails and 1920 passes.
    return isListedPlayerSeason(season) && season.BaseYear >= 1920 && season.BaseYear <= 2100;
}

bool countsAsTeamSeason(const TeamRecord& season) {
    // Active must be exactly 1; another nonzero value does not count. The years start at 1880,
    // earlier than the 1920 used for players.
    return season.Active == 1 && season.SeasonYear >= 1880 && season.SeasonYear <= 2100;
}

}  // namespace core
