/*
 * Turns one schedule entry into the plain values a preview shows, reading the league without
 * changing it. The visitor is handled first and the home team second; each gives a line of text
 * with its colours and a logo, and the arena is the home team's. A game or team number out of
 * range gives no view at all rather than a half-filled one.
 */
#include "gamescreen/control/GamePreview.h"

#include "platform/PictureFiles.h"
#include "platform/Text.h"

namespace gamescreen {

namespace {

// A file of this size or less is a placeholder, not a picture.
constexpr std::uintmax_t kSmallestLogo = 10;

std::size_t previewAt(int i) { return static_cast<std::size_t>(i); }

std::optional<std::filesystem::path> logoOf(const core::TeamRecord& t, const std::filesystem::path& folder) {
    // A bare file name inside the logo folder only.
    return platform::FindPhotoFile(folder, t.LogoFile, {kSmallestLogo + 1});
}

}  // namespace

std::optional<GamePreviewView> GamePreviewOf(const core::League& league, int gameIndex,
                                             const std::string& date, const std::string& gameKind,
                                             const std::filesystem::path& logoFolder) {
    // Game numbers count from 1 but the vector counts from 0: in a schedule of 80 games, number 80
    // is valid and reads element 79.
    if (gameIndex < 1 || previewAt(gameIndex) > league.ScheduleGames.size()) return std::nullopt;
    const core::GameRecord& game = league.ScheduleGames[previewAt(gameIndex - 1)];
    const std::array<int, 3> teamOf = {0, game.VisitorTeam, game.HomeTeam};
    GamePreviewView v;
    v.date = date;
    for (int side = 1; side <= 2; ++side) {
        const int team = teamOf[previewAt(side)];
        // Team numbers index the vector directly and element 0 is not accepted, so a game with a
        // team number of 0 has no preview.
        if (team < 1 || previewAt(team) >= league.Teams.size()) return std::nullopt;
        const core::TeamRecord& t = league.Teams[previewAt(team)];
        std::string text = platform::TrimSpaces(t.City);
        // With nothing decided yet the city stands alone, without a 0-0-0 behind it.
        const int decided = t.ReplayWins + t.ReplayLosses + t.ReplayTies + t.ReplayOvertimeLosses;
        if (gameKind != "E" && decided > 0) {
            // The last figure follows the league's rule: 10 wins, 4 losses, 2 overtime losses and
            // 1 tie read 10-4-2 when the overtime-loss point is 1, otherwise 10-4-1.
            const int third =
                league.Rules.LeagueRules.OvertimeLossPoint == 1 ? t.ReplayOvertimeLosses : t.ReplayTies;
            text += " " + std::to_string(t.ReplayWins) + "-" + std::to_string(t.ReplayLosses) + "-" +
                    std::to_string(third);
        }
        v.teams[previewAt(side)] = {text, DisplayColour(t.HomeForeColor), DisplayColour(t.HomeBackColor)};
        v.logos[previewAt(side)] = logoOf(t, logoFolder);
        if (side == 2) v.arena = platform::TrimSpaces(t.Arena);
    }
    return v;
}

}  // namespace gamescreen
