/*
 * Reads the player history file once into a list of names and birth years, and derives joined name
 * keys from that list. An empty path leads to an empty index.
 */
#include "core/league/CareerIndex.h"

#include "core/records/HistoryFiles.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"

namespace core {

namespace {

std::string upperTrimmed(const std::string& s) { return platform::AsciiUpper(platform::TrimSpaces(s)); }

}  // namespace

CareerIndex LoadCareerIndex(const std::filesystem::path& playerFile) {
    CareerIndex index;
    index.PlayerFile = playerFile;
    if (playerFile.empty()) return index;
    // All or nothing: a FileError part way through drops the entries already read, while
    // PlayerFile stays set.
    try {
        forEachPlayerSeason(playerFile, [&](std::size_t, const PlayerRecord& r) {
            // Appending in file order ties positions to records. A BaseYear of 1990 with Age 25
            // gives 1965.
            index.Entries.push_back(
                {upperTrimmed(r.FirstName), upperTrimmed(r.LastName), r.BaseYear - r.Age});
        });
    } catch (const platform::FileError&) {
        // The career line is an extra: an unreadable encyclopedia shows none.
        index.Entries.clear();
    }
    return index;
}

std::filesystem::path CareerPlayerFile(const std::filesystem::path& encyclopediaFolder, int slot,
                                       const std::array<std::string, 10>& slotNames) {
    const auto files = historySlotFiles(encyclopediaFolder, slot, slotNames);
    return files ? files->PlayerFile : std::filesystem::path{};
}

void LoadCareerSnapshots(CareerSnapshots& snapshots, const std::filesystem::path& playerFile) {
    snapshots.Index = LoadCareerIndex(playerFile);
    // The index is replaced on every call; the keys stay as built until NameKeysLoaded is false
    // again.
    if (snapshots.NameKeysLoaded) return;
    snapshots.NameKeysLoaded = true;
    snapshots.NameKeys.clear();
    snapshots.NameKeys.reserve(snapshots.Index.Entries.size());
    for (const CareerIndexEntry& e : snapshots.Index.Entries)
        snapshots.NameKeys.push_back(e.FirstName + e.LastName);
}

}  // namespace core
