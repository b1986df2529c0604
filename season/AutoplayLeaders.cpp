/*
 * Fills the leader grids and picks the leader photos from one LeadersTable, whose ranks and
 * categories both count from 1. Places without a usable entry keep their default, empty values.
 * BuildLeaderGrids only reads, while ChooseLeaderPhotos may also write a replacement photo name
 * into a player's record.
 */
#include "season/AutoplayLeaders.h"

#include "core/teamload/RosterRepairs.h"
#include "platform/Numbers.h"
#include "platform/PictureFiles.h"
#include "platform/Text.h"

namespace season {

namespace {

constexpr int kSaveCategory = 5;  // stored in ten-thousandths
// The order must follow the category numbers: category 5, the save percentage, takes element 4.
const char* const kTitles[kLeaderGrids] = {"Points", "Goals",    "Assists", " +/-",
                                           "Save%",  "Shutouts", "PIM",     "Fights"};

}  // namespace

std::array<LeaderGridRows, kLeaderGrids> BuildLeaderGrids(const LeadersTable& table, bool scoresHidden) {
    std::array<LeaderGridRows, kLeaderGrids> grids;
    const std::string hidden(19, '*');
    for (int category = 1; category <= kLeaderGrids; ++category) {
        LeaderGridRows& grid = grids[static_cast<std::size_t>(category - 1)];
        grid.title = kTitles[category - 1];
        for (int rank = 1; rank <= kLeaderGridRanks; ++rank) {
            const LeaderEntry& e = table.at(rank, category);
            // Skips the rank without closing the gap, so later ranks keep their own rows. This
            // comes before the hiding below, so empty ranks get no stars.
            if (e.Value < 1) continue;
            auto& row = grid.rows[static_cast<std::size_t>(rank - 1)];
            if (scoresHidden) {
                row = {hidden, hidden, hidden};
                continue;
            }
            row[0] = e.Name;
            row[1] = e.Abbreviation;
            // A stored 9150 is divided to 0.915 before formatting; the other categories are shown
            // as whole numbers.
            row[2] = category == kSaveCategory ? platform::FormatNumber(e.Value / 10000.0, "#.000")
                                               : std::to_string(e.Value);
        }
    }
    return grids;
}

std::array<LeaderPhoto, kLeaderPhotos> ChooseLeaderPhotos(const LeadersTable& table,
                                                          core::LeaguePlayers& players,
                                                          const std::filesystem::path& photoFolder) {
    std::array<LeaderPhoto, kLeaderPhotos> photos;
    for (std::size_t k = 0; k < photos.size(); ++k) {
        LeaderPhoto& photo = photos[k];
        const int category = kLeaderPhotoCategories[k];
        const int n = table.at(1, category).PlayerNumber;
        // Without a valid player number the photo stays at its defaults, with shown not set here.
        if (n <= 0 || static_cast<std::size_t>(n) >= players.size()) continue;
        core::PlayerRecord& player = players[static_cast<std::size_t>(n)];
        photo.shown = true;
        photo.toolTip =
            " " + platform::TrimSpaces(player.FirstName) + " " + platform::TrimSpaces(player.LastName) + " ";
        // An unusable name is replaced in the player's record, and photo.file stays empty on that
        // path.
        if (platform::UsablePhotoName(player.PhotoName))
            photo.file =
                platform::FindPhotoFile(photoFolder, player.PhotoName, {20, 0, platform::kAllPictures});
        else
            player.PhotoName = core::DefaultPhotoName(player);
        // Set whether or not a file was found. The save category is tested first, so its leader
        // gets 5 whatever PlaysDefense says.
        photo.generic = category == kSaveCategory ? 5 : player.PlaysDefense == 1 ? 4 : 1;
    }
    return photos;
}

}  // namespace season
