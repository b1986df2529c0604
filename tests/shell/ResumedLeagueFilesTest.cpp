// Games closed on the game window and taken up again with "Resume Saved Game" post the league
// files the same games played straight through post, for what the resume must carry over beyond
// the plays: each team's goals of the game by manpower, a player thrown out of the game (his
// roster status, his game misconduct and the suspension he was given), and the game's fights and
// penalty shots in the session's tally of the games' events.
#include <gtest/gtest.h>

#include <cstring>

#include "core/records/TeamFiles.h"
#include "core/records/TeamRecord.h"
#include "engine/game/GameContext.h"
#include "tests/shell/ResumedPlay.h"

namespace resumed_league_files_test {
namespace {

using pelvane::test::resumed::CloseAt;
using pelvane::test::resumed::FirstDifference;
using pelvane::test::resumed::PlayedGame;
using pelvane::test::resumed::PlayedSeed;
using pelvane::test::resumed::ResumeBench;

// A static object, so that its league copies go with the process.
ResumeBench& bench() {
    static ResumeBench b;
    return b;
}

const core::PerSide<std::string> kBothUsers{"", "H", "H"};

bool someoneEjected(const engine::Game& g) {
    for (int side = 1; side <= 2; ++side)
        for (int slot = 1; slot <= core::kSideSlots; ++slot)
            if (g.penalty.GameMisconduct[side][slot] != 0) return true;
    return false;
}

// A suspension given in the game: the season's count of suspension games the player carries.
bool someoneSuspended(const engine::Game& g) {
    for (int side = 1; side <= 2; ++side)
        for (int slot = 1; slot <= core::kSideSlots; ++slot)
            if (g.penalty.SuspensionGames[side][slot] != 0) return true;
    return false;
}

// A goal at five against five and one the team's per-game counters keep (a power play's, ...).
bool goalsByManpowerCounted(const engine::Game& g) {
    bool even = false, counted = false;
    for (int side = 1; side <= 2; ++side) {
        const auto& goals = g.endStage.TeamGoalsByManpower[static_cast<std::size_t>(side)];
        even = even || goals[0] > 0;
        for (std::size_t k = 1; k < goals.size(); ++k) counted = counted || goals[k] > 0;
    }
    return even && counted;
}

// The current-game goals by manpower the posting left in the team file, summed over the league's
// teams: at five against five (an Integer) and in the ten per-game bytes.
struct GoalsOnFile {
    int even = 0, counted = 0;
};
GoalsOnFile gameGoalsByManpowerOnFile(const PlayedGame& game) {
    const std::string& bytes = game.files.at(core::kTeamFileName);
    GoalsOnFile sum;
    for (std::size_t at = 0; at + core::TeamRecord::kLength <= bytes.size();
         at += core::TeamRecord::kLength) {
        std::int16_t even = 0;
        std::memcpy(&even, bytes.data() + at + 1132, 2);
        sum.even += even;
        for (std::size_t k = 1; k <= 10; ++k)
            sum.counted += static_cast<unsigned char>(bytes[at + 1133 + 2 * k]);
    }
    return sum;
}

// The seed's game played straight through, and closed where `closeAt` first holds, resumed and
// played on.
PlayedSeed playedAndResumed(std::uint64_t seed, const CloseAt& closeAt) {
    PlayedSeed played = bench().Play(seed, kBothUsers, {closeAt});
    EXPECT_TRUE(played.straight.over);
    EXPECT_EQ(played.resumed.size(), 1u);
    if (played.resumed.empty()) played.resumed.emplace_back();
    EXPECT_GE(played.resumed[0].closedAtStep, 0) << "the game never reached its closing point";
    EXPECT_TRUE(played.resumed[0].over);
    return played;
}

TEST(ResumedGoalsByManpower, PostAsThoseOfTheGamePlayedStraight) {
    const PlayedSeed played = playedAndResumed(5, goalsByManpowerCounted);
    const GoalsOnFile posted = gameGoalsByManpowerOnFile(played.straight);
    EXPECT_GT(posted.even, 0) << "the goals at five against five were not posted";
    EXPECT_GT(posted.counted, 0) << "the team's per-game counters were not posted";
    EXPECT_EQ(FirstDifference(played.straight, played.resumed[0]), "");
}

TEST(ResumedAfterAnEjection, PostsThePlayersStatusAndGameMisconductAsPlayedStraight) {
    const PlayedSeed played = playedAndResumed(1318, someoneEjected);
    EXPECT_EQ(FirstDifference(played.straight, played.resumed[0]), "");
}

// The resumed game's season count of suspensions goes on from the one the game gave, as a later
// fight's suspension test and the posted player read it.
TEST(ResumedAfterASuspension, PostsTheSeasonsSuspensionsAsPlayedStraight) {
    const PlayedSeed played = playedAndResumed(406, someoneSuspended);
    EXPECT_EQ(FirstDifference(played.straight, played.resumed[0]), "");
}

bool someoneFought(const engine::Game& g) { return g.incidentTotals.GameFightCount > 0; }

// The fights the game had before it was closed go with the rest into the session's tally of the
// games' events, as the game played straight through adds them.
TEST(ResumedAfterAFight, AddsTheGamesFightsToTheSessionsTallyAsPlayedStraight) {
    const PlayedSeed played = playedAndResumed(15, someoneFought);
    const core::GameEventTally& straight = played.straight.events;
    const core::GameEventTally& resumed = played.resumed[0].events;
    ASSERT_GE(straight.Fights, 1) << "the game had no fight";
    ASSERT_GE(straight.PostWhistleFights, 1) << "the game had no fight after the whistle";
    EXPECT_EQ(resumed.Fights, straight.Fights);
    EXPECT_EQ(resumed.PostWhistleFights, straight.PostWhistleFights);
    EXPECT_EQ(resumed.TooManyMen, straight.TooManyMen);
    EXPECT_EQ(resumed.PenaltyShots, straight.PenaltyShots);
    EXPECT_EQ(resumed.Deflections, straight.Deflections);
    EXPECT_EQ(resumed.DeflectionGoals, straight.DeflectionGoals);
    EXPECT_EQ(FirstDifference(played.straight, played.resumed[0]), "");
}

bool penaltyShotAwarded(const engine::Game& g) { return g.resolution.PenaltyShotCount > 0; }

// The penalty shots the game awarded before it was closed count in the session's tally too.
TEST(ResumedAfterAPenaltyShot, AddsTheGamesPenaltyShotsToTheSessionsTallyAsPlayedStraight) {
    const PlayedSeed played = playedAndResumed(47, penaltyShotAwarded);
    const core::GameEventTally& straight = played.straight.events;
    ASSERT_GE(straight.PenaltyShots, 1) << "the game awarded no penalty shot";
    EXPECT_EQ(played.resumed[0].events.PenaltyShots, straight.PenaltyShots);
    EXPECT_EQ(FirstDifference(played.straight, played.resumed[0]), "");
}

}  // namespace
}  // namespace resumed_league_files_test
