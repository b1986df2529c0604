/*
 * Scores both sides' players on their current-game statistics, then makes three passes over those
 * scores, each taking one player not yet chosen. The picks live in arrays indexed by star 1 to 3,
 * where side 0 means nobody was found. Only after all three passes are the players' star counts
 * raised and the texts built, so `PickThreeStars` changes the sides it is given and must run once
 * per game.
 */
#include "season/ThreeStars.h"

#include "platform/Numbers.h"
#include "platform/Text.h"

namespace season {

namespace {

// Weights of the game score.
constexpr double kGoalWeight = 2;
constexpr double kAssistWeight = 0.75;
constexpr double kPenaltyMinuteWeight = -0.1;
constexpr double kTeamWonBonus = 0.75;
constexpr double kSaveWeight = 0.1;
constexpr double kGoalAgainstWeight = -0.9;
constexpr int kShutoutSaveSteps[3] = {10, 15, 20};  // one point above each of these
constexpr int kWinningGoalieSaves = 20;
constexpr double kWinningGoalieBonus = 0.5;
// Lies below `kPickFloor`, so a player without ice time fails the first comparison of each pass.
constexpr double kDidNotPlay = -999;
constexpr double kPickFloor = -99;

// A goalie who wins a shutout with 25 saves gets 0.75 + 2.5 + 3 + 0.5 = 6.75. Skaters go through
// the same formula, their save terms being zero when they have no saves.
double gameScore(const core::StatBlockRecord& s, bool teamWon, bool otherScoreless) {
    double score =
        kGoalWeight * s.Goals + kAssistWeight * s.Assists + kPenaltyMinuteWeight * s.PenaltyMinutes;
    if (teamWon) score += kTeamWonBonus;
    score += kSaveWeight * s.Saves + kGoalAgainstWeight * s.GoalsAgainst;
    // The steps add up: 18 saves pass 10 and 15 for two points, while exactly 10 saves earn none.
    if (otherScoreless)
        for (int step : kShutoutSaveSteps)
            if (s.Saves > step) score += 1;
    if (teamWon && s.Saves > kWinningGoalieSaves) score += kWinningGoalieBonus;
    return score;
}

std::string plainTrimmed(int n) { return std::to_string(n); }

}  // namespace

ThreeStars PickThreeStars(core::GameSides& sides, const core::PerSlot<std::int32_t>& timeOnIce,
                          const core::PerSide<int>& sideScores, const core::TeamTable& teams) {
    ThreeStars stars;
    core::PerSlot<double> scores{};
    core::PerSlot<bool> chosen{};
    for (std::size_t side = 1; side <= 2; ++side) {
        const std::size_t other = side == 1 ? 2 : 1;
        // Strictly greater, so with level scores neither side gets the team-won terms.
        const bool won = sideScores[side] > sideScores[other];
        for (std::size_t slot = 1; slot <= static_cast<std::size_t>(core::kSideSlots); ++slot) {
            scores[side][slot] =
                timeOnIce[side][slot] == 0
                    ? kDidNotPlay
                    : gameScore(sides.SidePlayers[side][slot].Stats[2], won, sideScores[other] == 0);
        }
    }
    for (std::size_t k = 1; k <= 3; ++k) {
        double best = kPickFloor;
        for (std::size_t side = 1; side <= 2; ++side)
            for (std::size_t slot = 1; slot <= static_cast<std::size_t>(core::kSideSlots); ++slot) {
                // Greater or equal against a rounded best: a later player with an equal or a
                // slightly lower score takes the star, as the pick always did.
                if (chosen[side][slot] || scores[side][slot] < best) continue;
                stars.StarSides[k] = static_cast<int>(side);
                stars.StarSlots[k] = static_cast<int>(slot);
                // With 3.4 as the leading score, best becomes 3 and a later 3.1 replaces that
                // player.
                best = static_cast<double>(platform::RoundHalfEven(scores[side][slot]));
                stars.StarScores[k] = static_cast<int>(best);
            }
        // Marking the pick keeps the next pass from taking the same player again.
        if (stars.StarSides[k] != 0)
            chosen[static_cast<std::size_t>(stars.StarSides[k])]
                  [static_cast<std::size_t>(stars.StarSlots[k])] = true;
    }
    for (std::size_t k = 1; k <= 3; ++k) {
        if (stars.StarSides[k] == 0) continue;
        const auto side = static_cast<std::size_t>(stars.StarSides[k]);
        auto& p = sides.SidePlayers[side][static_cast<std::size_t>(stars.StarSlots[k])];
        // The count stops at 255. This array starts at 0, unlike the star arrays, hence k - 1.
        if (p.StarCounts[k - 1] < 255) ++p.StarCounts[k - 1];
        stars.StarLines[k] = StarLineOf(sides, stars.StarSides[k], stars.StarSlots[k], teams);
    }
    return stars;
}

std::string StarLineOf(const core::GameSides& sides, int side, int slot, const core::TeamTable& teams) {
    if (side < 1 || side > 2 || slot < 1 || slot > core::kSideSlots) return {};
    const auto& p = sides.SidePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)];
    // A negative team number turns into a huge index here, fails the size check below and leaves
    // the abbreviation empty.
    const auto team = static_cast<std::size_t>(sides.SideTeam[static_cast<std::size_t>(side)]);
    const std::string abbreviation = team < teams.size() ? teams[team].Abbreviation : std::string();
    std::string line = platform::TrimSpaces(abbreviation) + " " + platform::TrimSpaces(p.LastName) + " ";
    const auto& s = p.Stats[2];
    // One save is enough to get the goalie's text, which leaves out goals and assists.
    if (s.Saves < 1) {
        if (s.Goals > 0) line += plainTrimmed(s.Goals) + " G,";
        if (s.Goals == 0 && s.Assists > 0) line += " " + plainTrimmed(s.Assists) + " A,";
        if (s.Goals > 0 && s.Assists > 0) line += " " + plainTrimmed(s.Goals + s.Assists) + " Pts,";
        // Drops the last comma: 2 goals and 1 assist give "2 G, 3 Pts". With neither, it drops the
        // space after the name instead.
        line.pop_back();
    } else {
        line += plainTrimmed(s.Saves) + " saves";
    }
    return line;
}

}  // namespace season
