#pragma once
// The autoplay window's leaders tab: the first five of each of the eight categories of the
// leaders file, as plain rows for the window's eight small grids.
#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "core/records/PlayerFile.h"
#include "season/LeadersFile.h"

namespace season {

inline constexpr int kLeaderGrids = 8;
inline constexpr int kLeaderGridRanks = 5;

struct LeaderGridRows {
    std::string title;
    // Ranks 1..5: name and abbreviation as stored, and the value; all empty for a rank without
    // a positive value (the ranks after it are still shown).
    std::array<std::array<std::string, 3>, kLeaderGridRanks> rows{};
};

// Grids 1..8 at [0..7] for categories 1..8. `scoresHidden`: the shown day hides its results, so
// every filled rank shows asterisks.
std::array<LeaderGridRows, kLeaderGrids> BuildLeaderGrids(const LeadersTable& table, bool scoresHidden);

// The tab's five photos: the first of points, goals, assists, save percentage and fights.
inline constexpr int kLeaderPhotos = 5;
inline constexpr std::array<int, kLeaderPhotos> kLeaderPhotoCategories = {1, 2, 3, 5, 8};

struct LeaderPhoto {
    bool shown = false;                         // the category has a leader
    std::string toolTip;                        // " First Last "
    std::optional<std::filesystem::path> file;  // his own photo; else the generic picture
    int generic = 1;                            // 1 a forward, 4 a defenceman, 5 the save-percentage leader
};

// The photos of the leaders in `table`, the players as the league holds them in memory. A leader
// whose photo name is not of usable form gets the default name ("Last_First.jpg") in `players`
// (in memory) and the generic picture this time; a usable name shows his photo when the file in
// `photoFolder` is at least 20 bytes long.
std::array<LeaderPhoto, kLeaderPhotos> ChooseLeaderPhotos(const LeadersTable& table,
                                                          core::LeaguePlayers& players,
                                                          const std::filesystem::path& photoFolder);

}  // namespace season
