#pragma once
// The league's team files as this program last read them, decoded: the sounds, team and plan
// records of the teams a game loaded. A game's team load (TeamLoad::FromStoredCopy) copies them
// instead of reading and decoding "HKTeamSounds", "HKTEAMS" and "HKgameplan" again for every
// game. The players of its rosters ("HKPLAYER") are read from the file straight into the game's
// sides: a posting changes the records of every player who dressed, so by a team's next game
// nearly all of them differ from what a kept copy would hold.
//
// What it hands out is always what the files hold. A record is read again once something may
// have changed its file since it was last read: a change this program made to any file
// (platform::FileChangeCount), or, while no FolderStore serves the folder (a store keeps other
// programs out), a change another program made to the folder or to the file (its identity, length
// or times). Under a store a file the store tells unchanged since the last look (the sounds file,
// which a game's save writes back as it was) is not read again. A record read again keeps its
// decoded form when its bytes are still the ones it was decoded from.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "core/records/GamePlanRecord.h"
#include "core/records/PlayerRecord.h"
#include "core/records/TeamRecord.h"
#include "core/records/TeamSoundsRecord.h"
#include "platform/Bytes.h"
#include "platform/RecordFile.h"

namespace core {

class StoredTeamRecords {
public:
    // Looks at the files of `folder` for changes since the last look, other programs' included;
    // a team load does this once, at its first read.
    void Refresh(const std::filesystem::path& folder);

    // Record `team` (1..288) of each team file and record `number` (1..) of the player file, as
    // the files in `folder` hold them: a record past the end of its file, or of a missing file,
    // is all zeros. Each first looks again when this program changed a file since the last look.
    // Throws platform::FileError naming a file that exists but cannot be read.
    const TeamSoundsRecord& Sounds(const std::filesystem::path& folder, int team);
    const TeamRecord& Team(const std::filesystem::path& folder, int team);
    const GamePlanRecord& Plan(const std::filesystem::path& folder, int team);
    // True when storing `sounds` as record `team` (1..288) of the sounds file in `folder` would
    // leave the file as it is: a store serves the folder, and `sounds` is the record last read
    // there, its bytes unchanged since and what packing it gives. A save then need not pack it.
    bool SoundsAsStored(const std::filesystem::path& folder, int team, const TeamSoundsRecord& sounds);
    // Records `numbers` of the player file, one after another in a buffer that lives until the
    // next call, the file found once for them all. PlayerInto decodes one of them.
    const platform::Bytes& ReadPlayers(const std::filesystem::path& folder,
                                       std::span<const std::size_t> numbers);
    // The player record whose PlayerRecord::kLength bytes start at `image` into `out`, which keeps
    // nothing of what it held.
    static void PlayerInto(const std::uint8_t* image, PlayerRecord& out);
    // The player file's length in bytes, 0 when there is none.
    std::uintmax_t PlayerFileLength(const std::filesystem::path& folder);

private:
    enum File : std::size_t { kSoundsFile, kTeamFile, kPlanFile, kPlayerFile, kFileCount };
    struct FileState {
        std::filesystem::path path;
        std::uintmax_t length = 0;
        platform::DiskStamp stamp;
    };
    // Kept by the store beside each file at a look: while the store hands it back, the file's
    // bytes are as they were then (FolderStore::kept), and its records need no comparing.
    struct LookMark {};
    template <class R>
    struct Held {
        R record;
        std::uint64_t look = 0;  // the look at which its bytes were last compared
        int packsBack = -1;      // packing it gives its bytes: 1 yes, 0 no, -1 not known yet
    };
    template <class R>
    using Table = std::unordered_map<std::size_t, Held<R>>;

    // Looks again when this program changed a file since the last look (or `others` and another
    // program did); a new look makes every record be compared with its file once more.
    void check(const std::filesystem::path& folder, bool others);
    void look(const std::filesystem::path& folder);
    bool othersChangedFiles() const;
    // The record's bytes as they are now, zero-filled to `length`, in `into`.
    void readSlot(File file, std::size_t number, std::size_t length, platform::Bytes& into);
    template <class R, class Decode>
    const R& held(Table<R>& table, File file, std::size_t number, Decode decode);

    std::filesystem::path folder_;
    std::array<FileState, kFileCount> files_{};
    platform::DiskStamp folderStamp_;
    std::uint64_t changesSeen_ = 0;
    std::uint64_t looks_ = 0;  // 0: never looked
    bool served_ = false;      // a FolderStore served the folder at the last look
    // Each file's mark of the last look (under a store), and the first look since which its
    // bytes are unchanged: a record compared at that look or later is as the file holds it.
    std::array<std::shared_ptr<LookMark>, kFileCount> marks_{};
    std::array<std::uint64_t, kFileCount> unchangedSince_{};
    Table<TeamSoundsRecord> sounds_;
    Table<TeamRecord> teams_;
    Table<GamePlanRecord> plans_;
    platform::Bytes scratch_;
    platform::Bytes players_;                  // ReadPlayers' records
    std::vector<platform::FileSlice> slices_;  // and where each was read from
};

}  // namespace core
