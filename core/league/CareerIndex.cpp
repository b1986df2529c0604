#include "core/league/CareerIndex.h"

#include <fstream>

#include "core/records/PlayerRecord.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace core {

namespace {

// Calls `each` with every whole record of the file, in order.
template <class Each>
void forEachRecord(const std::filesystem::path& file, Each each) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return;
    std::array<std::uint8_t, PlayerRecord::kLength> bytes{};
    PlayerRecord r;
    while (in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        unpackPlayerInto(r, bytes.data(), bytes.size());
        each(r);
    }
}

std::string upperTrimmed(const std::string& s) { return platform::AsciiUpper(platform::TrimSpaces(s)); }

}  // namespace

CareerIndex LoadCareerIndex(const std::filesystem::path& playerFile) {
    CareerIndex index;
    index.PlayerFile = playerFile;
    if (playerFile.empty()) return index;
    forEachRecord(playerFile, [&](const PlayerRecord& r) {
        index.Entries.push_back({upperTrimmed(r.FirstName), upperTrimmed(r.LastName), r.BaseYear - r.Age});
    });
    return index;
}

std::filesystem::path CareerPlayerFile(const std::filesystem::path& encyclopediaFolder, int slot,
                                       const std::array<std::string, 10>& slotNames) {
    if (slot < 1 || slot > 10) return {};
    const std::string name = platform::TrimSpaces(slotNames[static_cast<std::size_t>(slot - 1)]);
    if (name.empty()) return {};
    const auto joined = platform::joinBareName(encyclopediaFolder, name);
    return joined ? *joined : std::filesystem::path{};
}

void LoadCareerSnapshots(CareerSnapshots& snapshots, const std::filesystem::path& playerFile) {
    snapshots.Index = LoadCareerIndex(playerFile);
    if (snapshots.NameKeysLoaded) return;
    snapshots.NameKeysLoaded = true;
    snapshots.NameKeys.clear();
    snapshots.NameKeys.reserve(snapshots.Index.Entries.size());
    for (const CareerIndexEntry& e : snapshots.Index.Entries)
        snapshots.NameKeys.push_back(e.FirstName + e.LastName);
}

}  // namespace core
