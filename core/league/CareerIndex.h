#pragma once
// The name index of the encyclopedia the user chose: player cards and the game screen's player
// panel find a player's past seasons by name and birth year without reading the whole
// encyclopedia file each time. Rebuilt with the opening screen's data and when the user picks
// another encyclopedia.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace core {

// One entry of the index: record n of the encyclopedia player file.
struct CareerIndexEntry {
    std::string FirstName;  // upper case, trimmed
    std::string LastName;
    int BirthYear = 0;  // the record's season year minus its age
};

// The index and where its file lies; an empty index (no encyclopedia, or its file missing)
// shows no career line.
struct CareerIndex {
    std::filesystem::path PlayerFile;
    std::vector<CareerIndexEntry> Entries;  // entry i describes record i + 1
};

// Reads the index from an encyclopedia player history file (core/records/HistoryFiles.h). A
// missing or unreadable file gives an empty index rather than an error: the career line is an
// extra.
CareerIndex LoadCareerIndex(const std::filesystem::path& playerFile);

// The index kept for the run, with the name keys that are built once until an encyclopedia list
// asks for them again.
struct CareerSnapshots {
    CareerIndex Index;
    std::vector<std::string> NameKeys;  // entry i: trimmed upper-case first + last name of record i + 1
    bool NameKeysLoaded = false;
};

// The player file of encyclopedia slot `slot` (1..10) in `encyclopediaFolder`: the slot's name
// as a bare file name. Empty for a slot outside 1..10 or a name that is empty or no bare name.
std::filesystem::path CareerPlayerFile(const std::filesystem::path& encyclopediaFolder, int slot,
                                       const std::array<std::string, 10>& slotNames);

// Rebuilds the index from that file, and the name keys when they are not loaded yet. Nothing is
// created: a missing file gives an empty index.
void LoadCareerSnapshots(CareerSnapshots& snapshots, const std::filesystem::path& playerFile);

}  // namespace core
