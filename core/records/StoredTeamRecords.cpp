/*
 * Serves decoded team records from memory and goes back to the files only when they may have
 * changed. A call for a record first passes through check, which runs look when the folder or the
 * change count differs; look notes each file's path, length and stamp and numbers itself in
 * looks_. Then held weighs the record's own look number against unchangedSince_ to choose between
 * the kept copy and a fresh read by readSlot. Player records bypass the tables and go into one
 * shared buffer. The references handed out point into this object, so a later call can change or
 * drop what they show.
 */
#include "core/records/StoredTeamRecords.h"

#include <algorithm>
#include <cstring>

#include "core/records/PlayerFile.h"
#include "core/records/TeamFiles.h"
#include "platform/FolderStore.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"

namespace core {

namespace fs = std::filesystem;

namespace {

// Both arrays are indexed by File, so their order must follow that enum: sounds, team, plan,
// player.
constexpr const char* kFileNames[] = {kTeamSoundsFileName, kTeamFileName, kGamePlanFileName, kPlayerFileName};
constexpr std::size_t kRecordLengths[] = {TeamSoundsRecord::kLength, TeamRecord::kLength,
                                          GamePlanRecord::kLength, PlayerRecord::kLength};

bool sameBytes(const platform::Bytes& a, const platform::Bytes& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

void StoredTeamRecords::look(const fs::path& folder) {
    if (folder.native() != folder_.native()) {
        // The tables are keyed by record number alone: without clearing them, team 5 of the old
        // folder could answer for team 5 of the new one.
        sounds_.clear();
        teams_.clear();
        plans_.clear();
        folder_ = folder;
    }
    // Counted before the files are looked at, so a change made meanwhile brings another look.
    changesSeen_ = platform::FileChangeCount();
    platform::FolderStore* store = platform::FolderStore::serving(folder);
    served_ = store != nullptr;
    folderStamp_ = served_ ? platform::DiskStamp{} : platform::diskStamp(folder);
    ++looks_;
    for (std::size_t f = 0; f < kFileCount; ++f) {
        FileState& file = files_[f];
        const fs::path found = platform::findInFolder(folder, kFileNames[f]);
        // The mark of the last look still kept: the same store, the same file, no byte changed.
        const bool unchanged = store && marks_[f] && found.native() == file.path.native() &&
                               store->kept<LookMark>(found) == marks_[f];
        // A file that changed at look 4 and was found unchanged at looks 5 and 6 keeps the value
        // 4, so a record compared at look 4 or 5 still counts. Without a store there is no mark,
        // and every look moves the value on.
        if (!unchanged) unchangedSince_[f] = looks_;
        file.path = found;
        file.length = platform::existingFileLength(file.path).value_or(0);
        file.stamp = served_ ? platform::DiskStamp{} : platform::diskStamp(file.path);
        marks_[f].reset();
        if (store) {
            marks_[f] = std::make_shared<LookMark>();
            store->keep(file.path, marks_[f]);
        }
    }
}

bool StoredTeamRecords::othersChangedFiles() const {
    // A store holds the folder's lock and serves its files: only this program changes them.
    if (served_) return false;
    if (platform::diskStamp(folder_) != folderStamp_) return true;
    for (const FileState& file : files_)
        if (platform::diskStamp(file.path) != file.stamp) return true;
    return false;
}

void StoredTeamRecords::check(const fs::path& folder, bool others) {
    // A store's start and end count as changes, so the count also tells whether one serves.
    const bool current =
        looks_ != 0 && folder.native() == folder_.native() && platform::FileChangeCount() == changesSeen_;
    // The stamps are compared last because they need the disk, and a look follows anyway when the
    // folder or the count differs.
    if (current && !(others && othersChangedFiles())) return;
    look(folder);
}

void StoredTeamRecords::Refresh(const fs::path& folder) { check(folder, true); }

void StoredTeamRecords::readSlot(File file, std::size_t number, std::size_t length, platform::Bytes& into) {
    into.resize(length);
    const FileState& state = files_[file];
    // Number 0 wraps around here, so the offset means nothing until number >= 1 has been tested.
    // With a length of 100 and a file of 250 bytes, record 3 starts at 200: 50 bytes are read and
    // the other 50 become zeros. The buffer is reused, so those zeros must be written each time.
    const std::uintmax_t offset = (number - 1) * static_cast<std::uintmax_t>(length);
    std::size_t got = 0;
    if (number >= 1 && offset < state.length) {
        const auto wanted = static_cast<std::size_t>(std::min<std::uintmax_t>(length, state.length - offset));
        got = platform::readFileAt(state.path, offset, into.data(), wanted);
        if (got != wanted) throw platform::FileError(state.path, "could not be read completely");
    }
    std::fill(into.begin() + static_cast<std::ptrdiff_t>(got), into.end(), std::uint8_t{0});
}

template <class R, class Decode>
const R& StoredTeamRecords::held(Table<R>& table, File file, std::size_t number, Decode decode) {
    // A new entry starts with look 0, below any unchangedSince_ value a look has set. If the read
    // throws, the entry left behind is therefore read again at the next call.
    auto [it, added] = table.try_emplace(number);
    Held<R>& h = it->second;
    if (!added && h.look >= unchangedSince_[file]) return h.record;
    readSlot(file, number, kRecordLengths[file], scratch_);
    // Unchanged bytes decode to the same record: only a changed or new one is decoded.
    if (added || !sameBytes(h.record.raw, scratch_)) {
        decode(h.record, scratch_);
        h.packsBack = -1;
    }
    h.look = looks_;
    return h.record;
}

const TeamSoundsRecord& StoredTeamRecords::Sounds(const fs::path& folder, int team) {
    check(folder, false);
    return held(
        sounds_, kSoundsFile, static_cast<std::size_t>(team),
        [](TeamSoundsRecord& r, const auto& bytes) { r = platform::unpackRecord<TeamSoundsRecord>(bytes); });
}

bool StoredTeamRecords::SoundsAsStored(const fs::path& folder, int team, const TeamSoundsRecord& sounds) {
    check(folder, false);
    // Without a store another program may have changed the file since it was read.
    if (!served_ || team < 1) return false;
    // Only searches the table and never reads the file: a false answer costs the caller no more
    // than packing the record after all.
    const auto it = sounds_.find(static_cast<std::size_t>(team));
    if (it == sounds_.end()) return false;
    Held<TeamSoundsRecord>& h = it->second;
    // The record's slot must lie in the file: a write past its end would lengthen it.
    const std::uintmax_t end =
        static_cast<std::uintmax_t>(team - 1) * TeamSoundsRecord::kLength + TeamSoundsRecord::kWritten;
    if (h.look < unchangedSince_[kSoundsFile] || end > files_[kSoundsFile].length || !(h.record == sounds))
        return false;
    // Equal fields do not prove equal bytes, since packing may not reproduce what was read. The
    // answer is worked out once and kept until held decodes the record anew.
    if (h.packsBack < 0) {
        const platform::Bytes packed = platform::packRecord(h.record);
        h.packsBack = std::equal(packed.begin(), packed.end(), h.record.raw.begin()) ? 1 : 0;
    }
    return h.packsBack == 1;
}

const TeamRecord& StoredTeamRecords::Team(const fs::path& folder, int team) {
    check(folder, false);
    return held(teams_, kTeamFile, static_cast<std::size_t>(team),
                [](TeamRecord& r, const auto& bytes) { r = platform::unpackRecord<TeamRecord>(bytes); });
}

const GamePlanRecord& StoredTeamRecords::Plan(const fs::path& folder, int team) {
    check(folder, false);
    return held(plans_, kPlanFile, static_cast<std::size_t>(team), [](GamePlanRecord& r, const auto& bytes) {
        r = platform::unpackRecord<GamePlanRecord>(bytes);
    });
}

const platform::Bytes& StoredTeamRecords::ReadPlayers(const fs::path& folder,
                                                      std::span<const std::size_t> numbers) {
    check(folder, false);
    constexpr std::size_t length = PlayerRecord::kLength;
    const FileState& state = files_[kPlayerFile];
    // Sized before the loop because the slices keep pointers into this buffer, which a later
    // resize could move.
    players_.resize(numbers.size() * length);
    slices_.clear();
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::uintmax_t offset = (numbers[i] - 1) * static_cast<std::uintmax_t>(length);
        std::size_t wanted = 0;
        if (numbers[i] >= 1 && offset < state.length)
            wanted = static_cast<std::size_t>(std::min<std::uintmax_t>(length, state.length - offset));
        slices_.push_back({offset, players_.data() + i * length, wanted});
    }
    platform::readFileSlices(state.path, slices_);
    // A record past the end of the file (or cut short by it) reads as zeros.
    for (const platform::FileSlice& s : slices_) {
        // Compared with the size asked for, not the record length: a record cut short by the
        // file's end asked for less and is filled up with zeros, while a read that falls short of
        // its request is an error.
        if (s.got != s.size) throw platform::FileError(state.path, "could not be read completely");
        std::memset(s.out + s.got, 0, length - s.got);
    }
    return players_;
}

std::uintmax_t StoredTeamRecords::PlayerFileLength(const fs::path& folder) {
    check(folder, false);
    return files_[kPlayerFile].length;
}

}  // namespace core
