/*
 * Chooses each side's best performers from the stored game and gives them captions, photos and
 * positions in two columns of picture places. LayoutBoxPhotos must run first, because
 * FillBoxPhotos writes into the places it returns. Places 1 to 10 form the left column for the
 * visitors and 11 to 20 the right one for the home side.
 */
#include "reports/BoxPhotos.h"

#include "platform/Numbers.h"
#include "platform/PictureFiles.h"
#include "platform/Text.h"

namespace reports {

namespace {

constexpr int kPlaces = 20;
constexpr int kTopScore = 150;
constexpr int kPhotosPerSide = 3;
constexpr int kSideSlots = 50;

std::string entry(int n, const char* word) { return std::to_string(n) + word; }

}  // namespace

// Two goals, one assist and one hit give 22 + 10 + 2 = 34.
double BoxPerformerScore(const core::StatBlockRecord& s) {
    return 11.0 * s.Goals + 10.0 * s.Assists + 3.0 * s.Takeaways + 2.0 * s.Hits + s.BlockedShots;
}

std::string BoxPhotoStatLine(const core::StatBlockRecord& s) {
    std::string line;
    if (s.Goals >= 1) line += entry(s.Goals, " G  ");
    if (s.Assists >= 1) line += entry(s.Assists, " A  ");
    if (s.Takeaways >= 2) line += entry(s.Takeaways, " Tk  ");
    if (s.BlockedShots >= 2) line += entry(s.BlockedShots, " Bk  ");
    if (s.Hits >= 2) line += entry(s.Hits, " H  ");
    // Single takeaways, blocks and hits are named only when nothing above qualified. One goal and
    // one hit read "1 G", while one takeaway and one hit alone read "1 Tk  1 H".
    if (line.empty()) {
        if (s.Takeaways >= 1) line += entry(s.Takeaways, " Tk  ");
        if (s.BlockedShots >= 1) line += entry(s.BlockedShots, " Bk  ");
        if (s.Hits >= 1) line += entry(s.Hits, " H  ");
    }
    return platform::TrimSpaces(line);
}

std::vector<BoxPhotoPlace> LayoutBoxPhotos(const BoxPaint& p, const BoxScreenState& state,
                                           const BoxScreenGeometry& geometry) {
    std::vector<BoxPhotoPlace> places(kPlaces);
    const int width = geometry.photoWidth;
    const int height = static_cast<int>(std::lround(width * p.data->imageScale));
    const int captionHeight = 2 * p.labelHeight;
    const int firstTop = state.section == "Complete" ? p.labelHeight * 2 + 100 : p.topStart + 100;
    for (int i = 1; i <= kPlaces; ++i) {
        BoxPhotoPlace& place = places[static_cast<std::size_t>(i - 1)];
        place.place = i;
        place.width = width;
        place.height = height;
        place.captionHeight = captionHeight;
        if (i == 1 || i == 11) {
            place.left = i == 1 ? 200 : p.W - width - 200;
            place.top = firstTop;
        } else {
            // Each place hangs under the one before it, so they must be laid out in ascending
            // order. With a height of 1500 and a caption height of 500, the next place starts 1500
            // + 20 + 500 + 100 = 2120 lower.
            const BoxPhotoPlace& above = places[static_cast<std::size_t>(i - 2)];
            place.left = above.left;
            place.top = above.captionTop + captionHeight + 100;
        }
        place.captionTop = place.top + height + 20;
    }
    return places;
}

void FillBoxPhotos(const BoxPaint& p, const BoxScreenState& state, std::vector<BoxPhotoPlace>& places) {
    if (!p.data->game) return;
    const season::StoredGame& g = *p.data->game;
    // In other sections the places are still filled, but stay hidden.
    const bool shown = state.section == "Complete" || state.section == "Scoring" ||
                       state.section == "Penalties" || state.section == "Team Totals";
    for (int side = 1; side <= 2; ++side) {
        const auto s = static_cast<std::size_t>(side);
        const BoxTeam& team = p.data->teams[s - 1];
        int place = side == 1 ? 1 : 11;
        const int lastPlace = place + kPhotosPerSide - 1;
        // Walks the possible scores downwards and takes the players whose score equals v, which
        // ranks them without sorting. Equal scores go in slot order, and a player who scores 0 is
        // not chosen.
        for (int v = kTopScore; v >= 1 && place <= lastPlace; --v) {
            for (int slot = 1; slot <= kSideSlots && place <= lastPlace; ++slot) {
                const auto sl = static_cast<std::size_t>(slot);
                const int number = g.PlayerNumbers[s][sl];
                // A number below 1 marks an unused slot.
                if (number < 1) continue;
                const core::StatBlockRecord& stats = g.GameStats[s][sl];
                if (platform::RoundHalfEven(BoxPerformerScore(stats)) != v) continue;
                BoxPhotoPlace& out = places[static_cast<std::size_t>(place - 1)];
                ++place;
                BoxRosterPlayer player;
                if (p.data->player)
                    if (auto found = p.data->player(number)) player = std::move(*found);
                const std::string last = platform::TrimSpaces(player.LastName);
                out.caption = last + " " + "\r" + BoxPhotoStatLine(stats);
                out.toolTip = " " + platform::TrimSpaces(player.FirstName) + " " + last + " ";
                // The caption swaps the team's home colours: the background colour becomes the
                // text colour and the reverse.
                out.captionFore = team.HomeBack;
                out.captionBack = team.HomeFore;
                out.shown = shown;
                // A name that is no picture leaves the place empty; a missing or empty file
                // gives the generic picture of his position.
                const std::string photo = platform::TrimSpaces(player.PhotoName);
                // The caption is already set here and the place already counted, so a player
                // without a usable picture name still takes one of his side's three places.
                if (!platform::IsPictureName(photo, platform::kRecordPictures)) continue;
                out.photo =
                    platform::FindPhotoFile(p.data->photoFolder, photo, {1, 0, platform::kRecordPictures});
                out.generic = player.Goalie       ? GenericPhoto::Goalie
                              : player.Defenceman ? GenericPhoto::Defenceman
                                                  : GenericPhoto::Skater;
            }
        }
    }
}

}  // namespace reports
