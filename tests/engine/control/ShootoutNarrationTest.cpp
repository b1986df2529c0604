// The words of a shootout attempt whose result is already drawn, told over many attempts: the
// shooter's reputation remark, the deke against the plain shot by his rating, the slap shot only
// for a shooter better inside than out, and the event summary of a miss.
#include <gtest/gtest.h>

#include <string>

#include "engine/control/Decisions.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/SampleGame.h"

namespace {

using engine::Game;
using engine::Word;

pelvane::test::SampleLeague& narrationLeague() {
    static pelvane::test::SampleLeague league(PELVANE_INSTALL_DIR);
    return league;
}

struct AttemptWords {
    int remarks = 0;    // "he's a good scorer"
    int anyRemark = 0;  // a second line that is no approach line
    int dekes = 0;      // shot lines with the deke's sound
    int slapShots = 0;
    int noShotSummaries = 0;
    int attempts = 0;
};

// `n` road attempts of one shooter with the given ratings, each narrated as `result`.
AttemptWords narrate(int n, int penaltyShot, int scoringIn, int scoringOut, Word result) {
    pelvane::test::SampleGame s(narrationLeague(), 11);
    s.start(narrationLeague().teams[2], narrationLeague().teams[5]);
    Game& g = *s.game;
    g.flow.PlaySituation = Word::Shootout;
    g.flow.PuckSide = 1;
    g.ice.ActingSlot = g.ice.OnIceSlots[1][2];
    g.ice.ActingPlayerName = "Vannor";
    core::PlayerRecord& p = g.Sides.SidePlayers[1][g.ice.ActingSlot];
    p.PenaltyShotRating = static_cast<std::uint8_t>(penaltyShot);
    p.ScoringInRating = static_cast<std::uint8_t>(scoringIn);
    p.ScoringOutRating = static_cast<std::uint8_t>(scoringOut);
    AttemptWords w;
    for (int i = 0; i < n; ++i) {
        g.pbp.ClearPlayLines();
        g.flow.PlayResult = result;
        g.narration.Shot = engine::ShotKind::Rebound;  // a deke leaves the kind of the shot before
        engine::DesShootOut(s.ctx);
        ++w.attempts;
        const std::string& second = g.pbp.PbpLines[2];
        if (second == "he's a good scorer") ++w.remarks;
        for (int line = 2; line <= g.pbp.PbpLineCount; ++line) {
            const int kind = g.pbp.PbpLineKinds[static_cast<std::size_t>(line)];
            if (kind != 5 && kind != 7) continue;
            // A deke's shot line carries the slap shot's sound but names no shot kind.
            if (kind == 5 && g.narration.Shot == engine::ShotKind::Slap) ++w.slapShots;
            if (kind == 5 && g.narration.Shot == engine::ShotKind::Rebound) ++w.dekes;
            break;
        }
        for (int e = 1; e <= g.pbp.EventSummaryCount; ++e)
            if (g.pbp.EventSummaryLines[static_cast<std::size_t>(e)] == "Vannor no shot") ++w.noShotSummaries;
    }
    return w;
}

TEST(ShootoutNarrationWords, OnlyAGoodScorerIsCalledOneAndNobodyInTheMiddleGetsARemark) {
    // The remark comes in 4 attempts of 10; 1500 attempts: 600 expected, bounds of 5 deviations.
    const AttemptWords good = narrate(1500, 8, 5, 5, Word::ShootoutGoal);
    EXPECT_GT(good.remarks, 505);
    EXPECT_LT(good.remarks, 695);
    for (const int rating : {2, 7}) {
        const AttemptWords middling = narrate(400, rating, 5, 5, Word::ShootoutGoal);
        EXPECT_EQ(middling.remarks, 0) << rating;
    }
}

TEST(ShootoutNarrationWords, TheDekeFollowsThePenaltyShotRatingAndTheSlapShotTheShootersSide) {
    struct Case {
        int rating, scoringIn, scoringOut;
        double dekeShare;  // of the attempts, within 0.03 (over five deviations of 2000 draws)
        bool slapShots;
    };
    const Case cases[] = {
        {10, 5, 5, 0.699, false},          // a deke below 700 of 1000
        {0, 5, 5, 0.099, false},           // below 100
        {0, 5, 6, 0.099, false},           // better outside: never a slap shot
        {0, 9, 8, 0.099 * 18 / 25, true},  // better inside: a slap shot when 1..25 rolls below 8
    };
    for (const Case& c : cases) {
        const AttemptWords w = narrate(2000, c.rating, c.scoringIn, c.scoringOut, Word::ShootoutGoal);
        const double share = static_cast<double>(w.dekes) / w.attempts;
        EXPECT_NEAR(share, c.dekeShare, 0.03) << c.rating << " " << c.scoringIn << "/" << c.scoringOut;
        EXPECT_EQ(w.slapShots > 0, c.slapShots) << c.rating << " " << c.scoringIn << "/" << c.scoringOut;
    }
}

TEST(ShootoutNarrationWords, AMissOfTheLastRollsIsSummarisedAsNoShot) {
    // Rolls 235 to 239 of 1000: about 12 in 2500 misses; none would be a fault of the bounds.
    const AttemptWords w = narrate(2500, 5, 5, 5, Word::ShootoutMiss);
    EXPECT_GT(w.noShotSummaries, 0);
    EXPECT_LT(w.noShotSummaries, 40);
}

// The video shows an attempt as it was told: a goal, a save (rolls 230 and up of 1000), off the
// post (below 40) or the crossbar (40 to 59), else wide; never the miss kind of an earlier shot.
TEST(ShootoutNarrationWords, TheVideoShowsTheAttemptAsItWasTold) {
    pelvane::test::SampleGame s(narrationLeague(), 11);
    s.start(narrationLeague().teams[2], narrationLeague().teams[5]);
    Game& g = *s.game;
    g.flow.PlaySituation = Word::PenaltyShot;
    g.flow.PuckSide = 1;
    g.ice.ActingSlot = g.ice.OnIceSlots[1][2];
    g.ice.ActingPlayerName = "Vannor";
    constexpr int kAttempts = 3000;
    int saves = 0, posts = 0, bars = 0, wide = 0;
    for (int i = 0; i < kAttempts; ++i) {
        g.pbp.ClearPlayLines();
        g.specialTeams.PenaltySummaryCount = 0;
        g.narration.ShotMissKind = engine::MissKind::Left;
        g.flow.PlayResult = i % 10 == 0 ? Word::Goal : Word::Save;
        engine::DesShootOut(s.ctx);
        const Word shown = g.narration.AttemptVideoResult;
        const engine::MissKind miss = g.narration.ShotMissKind;
        if (g.flow.PlayResult == Word::Goal) {
            EXPECT_EQ(shown, Word::Goal);
            continue;
        }
        ASSERT_TRUE(shown == Word::Save || shown == Word::Miss) << engine::Text(shown);
        if (shown == Word::Save) {
            ++saves;
            continue;
        }
        const int kind = g.pbp.PbpLineKinds[static_cast<std::size_t>(g.pbp.PbpLineCount)];
        EXPECT_EQ(kind == 21, miss == engine::MissKind::Post || miss == engine::MissKind::Cross);
        posts += miss == engine::MissKind::Post;
        bars += miss == engine::MissKind::Cross;
        wide += miss == engine::MissKind::None;
    }
    const double misses = kAttempts * 0.9;
    EXPECT_NEAR(saves / misses, 0.77, 0.03);
    EXPECT_NEAR(posts / misses, 0.04, 0.012);
    EXPECT_NEAR(bars / misses, 0.02, 0.01);
    EXPECT_NEAR(wide / misses, 0.17, 0.025);
}

// An attempt is shown on its own: the sound cues, crowd codes and shot-video marks of the play
// before it were shown with that play, and none of them is heard or flown again with it.
TEST(ShootoutNarrationWords, AnAttemptKeepsNoCueOrMarkOfThePlayBefore) {
    pelvane::test::SampleGame s(narrationLeague(), 11);
    s.start(narrationLeague().teams[2], narrationLeague().teams[5]);
    Game& g = *s.game;
    for (const Word situation : {Word::PenaltyShot, Word::Shootout}) {
        g.flow.PlaySituation = situation;
        g.flow.PuckSide = 1;
        g.ice.ActingSlot = g.ice.OnIceSlots[1][2];
        g.ice.ActingPlayerName = "Vannor";
        g.pbp.ClearPlayLines();
        g.resolution.SoundCueCount = 40;
        g.fightIncident.PbpCrowdCodes.fill(3);
        g.resolution.PbpLineShotVideo.fill(1);
        g.flow.PlayResult = Word::Save;
        engine::DesShootOut(s.ctx);
        EXPECT_LT(g.resolution.SoundCueCount, 40) << engine::Text(situation);
        for (std::size_t line = static_cast<std::size_t>(g.pbp.PbpLineCount) + 1;
             line < g.fightIncident.PbpCrowdCodes.size(); ++line) {
            ASSERT_EQ(g.fightIncident.PbpCrowdCodes[line], 0) << line;
            ASSERT_EQ(g.resolution.PbpLineShotVideo[line], 0) << line;
        }
    }
}

}  // namespace
