// The scenes around a play on a bare rink with zero pacing: the icing slide, the scrum and the
// fight, the faceoff draw, the goal celebration and the walk to the penalty box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>
#include <vector>

#include "gamescreen/presenter/PlayScenes.h"

namespace {

using gamescreen::RinkModel;

constexpr double kW = 10080, kH = 4500;

struct Pacer : gamescreen::VideoPacer {
    std::vector<int> sleeps;
    int yields = 0;
    void Show(const RinkModel&) override {}
    void Sleep(int ms) override { sleeps.push_back(ms); }
    void Yield() override { ++yields; }
};

struct Sounds : gamescreen::VideoSounds {
    std::vector<std::tuple<gamescreen::ScenePlayer, int, int>> effects;  // player, volume, effect
    void PlayLineSound(int, int) override {}
    void PlayEffect(gamescreen::ScenePlayer p, int volume, int effect, int) override {
        effects.emplace_back(p, volume, effect);
    }
};

struct Ice {
    std::unique_ptr<engine::Game> game = std::make_unique<engine::Game>();
    RinkModel model;
    Pacer pacer;
    core::Dice dice;

    explicit Ice(std::uint64_t seed = 3) : dice(seed) {
        gamescreen::SizeRinkModel(model, kW, kH);
        for (int side = 1; side <= 2; ++side)
            for (int p = 1; p <= 6; ++p) {
                game->ice.OnIceSlots[static_cast<std::size_t>(side)][static_cast<std::size_t>(p)] = p;
                auto& pl =
                    game->Sides.SidePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(p)];
                pl.SportsmanshipRating = 5;
                const int k = RinkModel::Marker(side, p);
                model.label(k).Left = kW * 0.4 + 200.0 * p * (side == 1 ? -1 : 1);
                model.label(k).Top = kH * 0.14 * p;
                model.label(k).Visible = true;
                gamescreen::CentreShape(model, k);
            }
        model.Puck = {kW / 2, kH / 2, 120, 120, true};
    }
};

TEST(IcingScene, PuckReachesTheFarEndSlowingDownAndGoaliesStay) {
    Ice ice;
    ice.model.Puck.Left = 0.2 * kW;
    const RinkModel before = ice.model;
    gamescreen::AnimateIcing(ice.model, ice.dice, ice.pacer, {15, 15, false, false});
    const double pw = ice.model.Puck.Width;
    EXPECT_TRUE(ice.model.Puck.Left == kW - pw || ice.model.Puck.Left == kW - 2 * pw) << ice.model.Puck.Left;
    EXPECT_GE(ice.pacer.sleeps.size(), 31u);
    EXPECT_LE(ice.pacer.sleeps.size(), 40u);
    EXPECT_EQ(ice.pacer.sleeps.front(), 30);
    EXPECT_EQ(ice.pacer.sleeps.back(), 100);
    EXPECT_EQ(ice.pacer.yields, 0);
    EXPECT_EQ(ice.model.label(6).Left, before.label(6).Left);
    EXPECT_EQ(ice.model.label(12).Left, before.label(12).Left);
    // Each skater drifts 0.3 to 0.5 of the puck's travel, his own top unchanged.
    const double travel = ice.model.Puck.Left - before.Puck.Left;
    for (int k : {1, 5, 7, 11}) {
        const double moved = ice.model.label(k).Left - before.label(k).Left;
        EXPECT_GE(moved, 0.3 * travel - 2);
        EXPECT_LE(moved, 0.5 * travel + 2);
        EXPECT_NEAR(ice.model.label(k).Top, before.label(k).Top, 0.5);
    }

    // Over many draws: 31 to 40 steps from an end, seven tenths of that (21 to 28) from the
    // middle of the ice; the puck ends at most 0.4 of the height above or below where it started,
    // unless that is nearer the boards than 0.15 of the height.
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        for (const double start : {0.2, 0.5}) {
            Ice run(seed);
            run.model.Puck.Left = start * kW;
            run.model.Puck.Top = 0.2 * kH;
            gamescreen::AnimateIcing(run.model, run.dice, run.pacer, {15, 15, false, false});
            const auto steps = run.pacer.sleeps.size();
            EXPECT_GE(steps, start == 0.5 ? 21u : 31u) << seed;
            EXPECT_LE(steps, start == 0.5 ? 28u : 40u) << seed;
            EXPECT_LE(run.model.Puck.Top, std::max(0.2 * kH + 0.4 * kH, 0.18 * kH) + 1) << seed;
            EXPECT_GE(run.model.Puck.Top, 0.15 * kH - 1) << seed;
        }
    }

    Ice vertical;
    vertical.model.settings.RinkOrientation = 1;
    const RinkModel still = vertical.model;
    gamescreen::AnimateIcing(vertical.model, vertical.dice, vertical.pacer, {});
    EXPECT_EQ(vertical.model.Puck.Left, still.Puck.Left);
    EXPECT_TRUE(vertical.pacer.sleeps.empty());
}

TEST(ScrumScene, RoughingIsShortAndSilentAFightSoundsAndPickModeTakesSkaters) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        Ice ice(seed);
        Sounds sounds;
        gamescreen::ScrumInputs in{*ice.game, {0, 2, 3}, false, true, 1, true, &sounds};
        const auto out = gamescreen::AnimatePostWhistleScrum(ice.model, in, ice.dice, ice.pacer);
        EXPECT_GE(out.shoves, 2);
        EXPECT_LE(out.shoves, 4);
        EXPECT_FALSE(out.blood);
        EXPECT_TRUE(sounds.effects.empty());
        // The road player ends beside the home player, a label width and 20 twips to his left.
        const double W = ice.model.label(1).Width;
        EXPECT_NEAR(ice.model.label(2).Left + W + 20, ice.model.label(9).Left, 0.7 * W + 1);
        EXPECT_EQ(ice.pacer.sleeps.back(), 500);

        Ice fight(seed);
        Sounds fightSounds;
        gamescreen::ScrumInputs f{*fight.game, {0, 1, 1}, false, false, 2, true, &fightSounds};
        const auto fought = gamescreen::AnimatePostWhistleScrum(fight.model, f, fight.dice, fight.pacer);
        EXPECT_GE(fought.shoves, 16);
        int slapShots = 0, punches = 0;
        for (const auto& [player, volume, effect] : fightSounds.effects) {
            if (effect == gamescreen::kSlapShotEffect) {
                ++slapShots;
                EXPECT_EQ(player, gamescreen::ScenePlayer::Anthem);
                EXPECT_EQ(volume, 25);
            } else {
                ++punches;
                EXPECT_EQ(player, gamescreen::ScenePlayer::Action);
                EXPECT_EQ(volume, 100);
            }
        }
        EXPECT_EQ(slapShots, 1);
        EXPECT_GE(punches, 1);

        Ice pick(seed);
        pick.game->ice.OnIceSlots[2][4] = 0;  // a short-handed home side
        gamescreen::ScrumInputs p{*pick.game, {}, true, false, 2, true, nullptr};
        const auto picked = gamescreen::AnimatePostWhistleScrum(pick.model, p, pick.dice, pick.pacer);
        for (int side : {1, 2}) {
            EXPECT_GE(picked.positions[static_cast<std::size_t>(side)], 1);
            EXPECT_LE(picked.positions[static_cast<std::size_t>(side)], 5);
        }
        EXPECT_NE(picked.positions[2], 4);
        EXPECT_LE(picked.shoves, 4);
    }
}

TEST(FaceoffScene, ThePuckGoesTowardTheWinnerOrForwardOnAChosenDraw) {
    struct Case {
        int winner, strategySide;
        bool forward;
        int direction;  // -1 left, +1 right
    };
    for (const Case& c :
         {Case{2, 0, false, 1}, Case{1, 0, false, -1}, Case{2, 2, true, -1}, Case{1, 2, true, -1}}) {
        SCOPED_TRACE(c.winner * 10 + c.strategySide);
        Ice ice;
        Sounds sounds;
        gamescreen::FaceoffDrawInputs in;
        in.winnerSide = c.winner;
        in.tensionSteps = 1;
        in.strategySide = c.strategySide;
        in.drawForward = c.forward;
        in.soundOn = true;
        in.sounds = &sounds;
        const double start = ice.model.Puck.Left;
        gamescreen::AnimateFaceoffDraw(ice.model, in, ice.dice, ice.pacer);
        EXPECT_GT((ice.model.Puck.Left - start) * c.direction, 0);
        // One crowding step: the winner's taker always makes the stick sound.
        EXPECT_GE(sounds.effects.size(), 1u);
        for (const auto& e : sounds.effects) EXPECT_EQ(std::get<2>(e), gamescreen::kPassEffect);
        EXPECT_EQ(ice.pacer.sleeps.front(), 250);
        EXPECT_EQ(ice.pacer.sleeps.back(), 500);
    }
}

// Every picture the draw shows, step by step.
struct FilmingPacer : gamescreen::VideoPacer {
    std::vector<RinkModel> shown;
    void Show(const RinkModel& m) override { shown.push_back(m); }
    void Sleep(int) override {}
    void Yield() override {}
};

// The draw's pictures: the takers crowd the puck from their own sides, level with it give or take
// 299 twips, and the winner's taker touches it on the last crowding step; a puck in an end zone
// wobbles sideways by at most 0.15 x 0.04 of the ice height; each draw step moves it 76 to 175
// twips along the ice; a draw into a corner stops at 5.5 % of the width.
TEST(FaceoffScene, TheTakersCrowdThePuckAndTheDrawStepsAlongTheIce) {
    // The label on this rink: Int(10080 x 1430 / 7364) x 0.15 = 293.55 by 210; a taker's place
    // is rounded to a whole twip, so his gap to the puck is off the whole dice by up to a half.
    const double W = 293.55, H = 210;
    ASSERT_DOUBLE_EQ(Ice().model.label(1).Width, W);
    for (int winner : {1, 2})
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            Ice ice(seed);
            FilmingPacer film;
            gamescreen::FaceoffDrawInputs in;
            in.winnerSide = winner;
            in.tensionSteps = 3;
            gamescreen::AnimateFaceoffDraw(ice.model, in, ice.dice, film);
            // Pictures: the opening pause, three crowding steps, then the draw steps.
            ASSERT_GE(film.shown.size(), 4u + 8u);
            for (std::size_t k = 1; k <= 3; ++k) {
                const RinkModel& m = film.shown[k];
                const auto& P = m.Puck;
                const double level = P.Height / 2 + P.Top - H / 2;
                for (int side : {1, 2}) {
                    const auto& t = m.label(side == 1 ? 2 : 8);
                    if (k == 3 && side == winner) {
                        EXPECT_DOUBLE_EQ(t.Left,
                                         gamescreen::Nearest(side == 1 ? P.Left - W : P.Left + P.Width))
                            << seed;
                        EXPECT_DOUBLE_EQ(t.Top, level) << seed;
                        continue;
                    }
                    EXPECT_LE(std::abs(t.Top - level), 299) << seed << " step " << k;
                    const double gap = side == 1 ? P.Left - W - t.Left : t.Left - P.Left - P.Width;
                    EXPECT_GE(gap, 31 - 0.5) << seed << " step " << k;
                    EXPECT_LE(gap, 180 + 0.5) << seed << " step " << k;
                }
            }
            for (std::size_t k = 5; k < film.shown.size(); ++k) {
                const double step = film.shown[k].Puck.Left - film.shown[k - 1].Puck.Left;
                EXPECT_GE(std::abs(step), 76 - 1) << seed;
                EXPECT_LE(std::abs(step), 175 + 1) << seed;
                EXPECT_LT(step * (winner == 1 ? 1 : -1), 0) << seed;
            }
        }
    int cornered = 0;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        Ice ice(seed);
        ice.model.Puck.Left = 0.12 * kW;
        ice.model.Puck.Top = 0.9 * kH;
        FilmingPacer film;
        gamescreen::FaceoffDrawInputs in;
        in.winnerSide = 1;
        gamescreen::AnimateFaceoffDraw(ice.model, in, ice.dice, film);
        // The crowding step in the end zone.
        EXPECT_LE(std::abs(film.shown[1].Puck.Left - 0.12 * kW), 0.15 * 0.04 * kH + 1) << seed;
        const auto& P = ice.model.Puck;
        if (P.Top / kH >= 0.88) {
            ++cornered;
            EXPECT_DOUBLE_EQ(P.Left, gamescreen::Nearest(0.055 * kW)) << seed;
        }
    }
    EXPECT_GT(cornered, 5);
}

// The scrum's pictures and pauses over many draws: 14 to 17 approach steps of 30 ms for a
// fight, six tenths of that (8 to 10) otherwise; a fight's 16 to 35 shoves; in every shove each
// player stands within 0.7 of a label width of where the others of his shoves stood.
TEST(ScrumScene, TheApproachStepsAndTheShovesOverManyDraws) {
    struct Filming : gamescreen::VideoPacer {
        std::vector<RinkModel> shown;
        std::vector<int> sleeps;
        void Show(const RinkModel& m) override { shown.push_back(m); }
        void Sleep(int ms) override { sleeps.push_back(ms); }
        void Yield() override {}
    };
    const double W = 293.55;  // Int(10080 x 1430 / 7364) x 0.15
    for (const int kind : {1, 2})
        for (std::uint64_t seed = 1; seed <= 30; ++seed) {
            Ice ice(seed);
            Filming film;
            gamescreen::ScrumInputs in{*ice.game, {0, 2, 3}, false, false, kind, false, nullptr};
            const auto out = gamescreen::AnimatePostWhistleScrum(ice.model, in, ice.dice, film);
            const auto hold = std::find(film.sleeps.begin(), film.sleeps.end(), 250);
            ASSERT_NE(hold, film.sleeps.end());
            const auto approach = hold - film.sleeps.begin();
            EXPECT_GE(approach, kind == 2 ? 14 : 8) << seed;
            EXPECT_LE(approach, kind == 2 ? 17 : 10) << seed;
            EXPECT_GE(out.shoves, 16) << seed;
            EXPECT_LE(out.shoves, 35) << seed;
            const auto first = static_cast<std::size_t>(approach + 1);
            ASSERT_GE(film.shown.size(), first + static_cast<std::size_t>(out.shoves));
            for (int k : {2, 9}) {
                double lo = 1e9, hi = -1e9;
                for (std::size_t i = first; i < first + static_cast<std::size_t>(out.shoves); ++i) {
                    lo = std::min(lo, film.shown[i].label(k).Left);
                    hi = std::max(hi, film.shown[i].label(k).Left);
                }
                EXPECT_LE(hi - lo, 0.7 * W + 1) << seed << " marker " << k;
            }
        }
}

// The celebration's pictures over many draws: the scorer moves a tenth to a half of the way to
// the puck; each team-mate ends on a ring spot around him (one and a half labels aside and
// heights above or below, two heights straight above or below) give or take 49 twips; the jig
// then moves each of the side's skaters at most 62 twips a step.
TEST(GoalScenes, TheRingAroundTheScorerAndTheJigStepByStep) {
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        Ice ice(seed);
        const RinkModel before = ice.model;
        FilmingPacer film;
        gamescreen::AnimateGoalCelebration(ice.model, 2, 2, ice.dice, film);
        ASSERT_GE(film.shown.size(), 15u + 9u);
        const RinkModel& gathered = film.shown[14];
        // The ring is spaced by the label's width rounded, 293.55 to 294, and the rounded width
        // is left for the shot video's scenes.
        const double W = 294, H = 210;
        EXPECT_EQ(ice.model.MarkerLabelWidth, 294) << seed;
        const auto& P = before.Puck;
        const double way = (gathered.label(8).Left - P.Left) / (before.label(8).Left - P.Left);
        EXPECT_GE(way, 0.5 - 0.01) << seed;
        EXPECT_LE(way, 0.9 + 0.01) << seed;
        const double X = gathered.label(8).Left, Y = gathered.label(8).Top;
        for (int k : {7, 9, 10, 11}) {
            const double dx = gathered.label(k).Left - X, dy = gathered.label(k).Top - Y;
            const double col = std::round(dx / (1.5 * W));
            EXPECT_LE(std::abs(dx - col * 1.5 * W), 50) << seed << " marker " << k;
            if (col == 0) {
                EXPECT_LE(std::abs(std::abs(dy) - 2 * H), 50) << seed << " marker " << k;
            } else {
                const double row = std::round(dy / (1.5 * H));
                EXPECT_LE(std::abs(dy - row * 1.5 * H), 50) << seed << " marker " << k;
            }
        }
        for (std::size_t s = 15; s + 1 < film.shown.size(); ++s)
            for (int k = 7; k <= 11; ++k) {
                EXPECT_LE(std::abs(film.shown[s + 1].label(k).Left - film.shown[s].label(k).Left), 62 + 1)
                    << seed;
                EXPECT_LE(std::abs(film.shown[s + 1].label(k).Top - film.shown[s].label(k).Top), 62 + 1)
                    << seed;
            }
    }
}

TEST(GoalScenes, TeamMatesGatherAroundTheScorerAndPenalisedPlayersGoToTheBox) {
    Ice ice;
    const RinkModel before = ice.model;
    gamescreen::AnimateGoalCelebration(ice.model, 2, 2, ice.dice, ice.pacer);
    const double W = ice.model.label(1).Width, H = ice.model.label(1).Height;
    for (int k : {7, 9, 10, 11}) {
        EXPECT_LE(std::abs(ice.model.label(k).Left - ice.model.label(8).Left), 1.5 * W + 0.3 * H * 11 + 100)
            << k;
        EXPECT_LE(std::abs(ice.model.label(k).Top - ice.model.label(8).Top), 2 * H + 0.3 * H * 11 + 100) << k;
    }
    for (int k : {1, 2, 3, 6, 12}) EXPECT_EQ(ice.model.label(k).Left, before.label(k).Left) << k;

    Ice box;
    engine::PerPosition<int> penalized{};
    penalized[1][2] = 1;
    penalized[1][4] = 1;
    penalized[2][6] = 1;
    box.model.label(4).Visible = false;
    Ice held;
    gamescreen::AnimatePlayersToPenaltyBox(held.model, penalized, true, held.pacer);
    EXPECT_TRUE(held.pacer.sleeps.empty());
    gamescreen::AnimatePlayersToPenaltyBox(box.model, penalized, false, box.pacer);
    for (int k : {2, 4}) {
        EXPECT_EQ(box.model.label(k).Left, gamescreen::Nearest(0.48 * kW - W));
        EXPECT_EQ(box.model.label(k).Top, 20);
        EXPECT_TRUE(box.model.label(k).Visible);
    }
    EXPECT_EQ(box.model.label(12).Left, gamescreen::Nearest(0.52 * kW));
    EXPECT_EQ(box.pacer.sleeps.size(), 36u);
    EXPECT_EQ(box.pacer.sleeps.back(), 500);
}

}  // namespace
