// The stages after the result: the post-whistle fight, the end stage's order, the next
// decision's carrier and set-ups, the delayed penalty's extra attacker, faceoff momentum and
// roughing, random hits, the clock's spoken texts, the penalty box's releases and scoring
// chances, by their tables and as seeded shares.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/resolution/EndStage.h"
#include "engine/resolution/ResolutionSteps.h"
#include "tests/engine/driver/PlayDriverFixture.h"
#include "tests/engine/resolution/QuietServices.h"

namespace {

using engine::Game;
using engine::Word;
using pelvane::test::DriverFixture;
using pelvane::test::QuietServices;

// --- the post-whistle fight --------------------------------------------------------------------

TEST(PostWhistleFight, WhenAFightBreaksOut) {
    struct Case {
        const char* what;
        Word situation, result;
        int band;         // W, the play's fight band per mille
        double tendency;  // of every skater
        int periodEnds, penaltyMinutes, eventKind;
        bool boardsFight;
        double share;
    };
    // Tough men (50 > 20r + 3) always fight once the band lets the check go on (r x 10 <= W).
    const Case cases[] = {
        {"tough men, a band of 5", Word::FaceoffCenter1, Word::Save, 5, 50, 0, 0, 0, false, 0.5},
        {"tough men, a band of 20", Word::FaceoffCenter1, Word::Save, 20, 50, 0, 0, 0, false, 1},
        {"after a goal only on a d100 of 100", Word::FaceoffCenter1, Word::Goal, 20, 50, 0, 0, 0, false,
         0.01},
        {"a rush, even as the period ends", Word::Rush, Word::Save, 20, 50, 1, 0, 0, false, 0},
        {"after a penalty of both sides", Word::FaceoffCenter1, Word::Save, 20, 50, 0, 0, 1, false, 0},
        // Tendency 13 passes 20r + 3 half the time for each side: both a quarter.
        {"tendency 13 on both sides", Word::FaceoffCenter1, Word::Save, 20, 13, 0, 0, 0, false, 0.25},
        // Bad blood: a close game at the end of the second, both sides past 12 + d8 minutes.
        {"bad blood at the second's end", Word::FaceoffCenter1, Word::Save, 20, 0, 1, 30, 0, false, 1},
        {"no bad blood with 10 minutes each", Word::FaceoffCenter1, Word::Save, 20, 0, 1, 10, 0, false, 0},
        // Only the scrum after a boarding call lets it go on: 3r1 + 1 + 15r2 < 10 half the time.
        {"after a boarding scrum", Word::DefenseZone, Word::Save, 10, 0, 0, 0, 0, true, 0.5},
    };
    for (const Case& c : cases) {
        QuietServices quiet;
        DriverFixture fx(&quiet.services);
        Game& g = *fx.game;
        g.clock.CurrentPeriod = 2;
        for (int side = 1; side <= 2; ++side)
            for (int slot = 1; slot <= 20; ++slot) g.Sides.FightTendency[1][side][slot] = c.tendency;
        constexpr int kChecks = 8000;
        int fights = 0;
        for (int i = 0; i < kChecks; ++i) {
            g.flow.PlaySituation = c.situation;
            g.flow.PlayResult = c.result;
            g.weights.FightWeight = c.band;
            g.weights.PenaltyBothWeight = 0;
            g.clock.PeriodEndMarks = {c.periodEnds, 0};
            g.box.TeamPenaltyMinutes = {0, c.penaltyMinutes, c.penaltyMinutes};
            g.box.PenaltyEventKind = c.eventKind;
            g.marks.BoardsFight = c.boardsFight;
            g.resolution.ScrumShown = false;
            g.incident.PostWhistleFightFlag = 0;
            engine::CheckPostWhistleFight(fx.ctx);
            fights += g.incident.PostWhistleFightFlag;
        }
        EXPECT_NEAR(fights / double(kChecks), c.share, 0.025) << c.what;
    }
}

TEST(PostWhistleFight, PairsByStrengthAndTheScrumLine) {
    struct Case {
        const char* what;
        int skaters;
        Word situation;
        int mostPairs;
        bool scrumLine;
    };
    // A wide band: each extra pair comes on a d10 of 1; the third needs more than three skaters
    // a side, the fourth more than four. At a faceoff no scrum line is written first.
    const Case cases[] = {{"three on three", 3, Word::DefenseZone, 3, true},
                          {"five on five", 5, Word::FaceoffCenter1, 5, false}};
    for (const Case& c : cases) {
        QuietServices quiet;
        DriverFixture fx(&quiet.services);
        Game& g = *fx.game;
        g.ice.SkatersOnIce = {0, c.skaters, c.skaters};
        for (int side = 1; side <= 2; ++side)
            for (int slot = 1; slot <= 20; ++slot) g.Sides.FightTendency[1][side][slot] = 50;
        int most = 0;
        for (int i = 0; i < 100000; ++i) {
            g.flow.PlaySituation = c.situation;
            g.flow.PlayResult = Word::Save;
            g.weights.FightWeight = 900;
            g.weights.PenaltyBothWeight = 0;
            g.box.PenaltyEventKind = 0;
            g.resolution.ScrumShown = false;
            const std::size_t before = quiet.flow.calls.size();  // only the scrum line is narration here
            engine::CheckPostWhistleFight(fx.ctx);
            ASSERT_EQ(g.incident.PostWhistleFightFlag, 1) << c.what;
            EXPECT_EQ(quiet.flow.calls.size() - before, c.scrumLine ? 1u : 0u) << c.what;
            most = std::max(most, g.fight.FightCount);
            EXPECT_EQ(g.box.PenaltySides[1], g.fight.FightCount);
        }
        EXPECT_EQ(most, c.mostPairs) << c.what;
    }
}

// --- the end stage -----------------------------------------------------------------------------

TEST(EndStage, WhatTheEndStageLeaves) {
    struct Case {
        const char* what;
        Word result;
        bool gameOver, manualBlock;
        int periodBreak;
        int puckSideAfter;
    };
    const Case cases[] = {
        {"a period ends", Word::Save, false, false, 1, 1},
        {"the game ends", Word::Save, true, false, 0, 1},
        {"an entered block with its side", Word::Block, false, true, 1, 2},
    };
    for (const Case& c : cases) {
        QuietServices quiet;
        DriverFixture fx(&quiet.services);
        Game& g = *fx.game;
        g.clock.PeriodEndMarks = {1, 0};
        g.flow.GameOver = c.gameOver;
        g.flow.PlayResult = c.result;
        g.modes.ManualEntry = c.manualBlock;
        g.resolution.ManualBlockSide = c.manualBlock ? 2 : 0;
        engine::RunEndStage(fx.ctx);
        EXPECT_EQ(g.driver.PeriodBreak[0], c.periodBreak) << c.what;
        EXPECT_EQ(g.flow.PuckSide, c.puckSideAfter) << c.what;
        EXPECT_EQ(g.flow.DefendingSide, 3 - c.puckSideAfter) << c.what;
    }
}

TEST(EndStage, AGoalsScorerAndPassersAreKeptForThePresenter) {
    QuietServices quiet;
    DriverFixture fx(&quiet.services);
    Game& g = *fx.game;
    g.flow.PlayResult = Word::Goal;
    g.flow.PlaySituation = Word::FaceoffCenter1;
    g.ice.ActingSlot = 3;
    g.marks.PasserSlots = {1, 2};
    engine::RunEndStage(fx.ctx);
    EXPECT_EQ(g.resolution.OpeningActingSlot, 3);
    EXPECT_EQ(g.resolution.OpeningAssistSlots, (std::array<int, 2>{1, 2}));
}

TEST(EndStage, UndisciplinedPlayersAtAFaceoffStartAScrum) {
    // Every skater rated 0 in sportsmanship: momentum moves at the faceoff (7 >= d25 for each),
    // and a moved momentum starts the after-whistle scrum of the roughing stage.
    QuietServices quiet;
    DriverFixture fx(&quiet.services);
    Game& g = *fx.game;
    for (int slot = 1; slot <= 20; ++slot) {
        g.Sides.SidePlayers[1][slot].SportsmanshipRating = 0;
        g.Sides.SidePlayers[2][slot].SportsmanshipRating = 8;  // side 2 never cancels it out
    }
    constexpr int kSteps = 500;
    int scrums = 0;
    for (int i = 0; i < kSteps; ++i) {
        g.flow.PlayResult = Word::Save;
        g.flow.PlaySituation = Word::FaceoffDefense21;
        g.clock.PeriodSecondsLeft = 600;
        g.flow.Momentum = 0;
        g.resolution.ScrumNarrated = false;
        g.box.PenaltyKindCode = {};
        g.box.PenaltyEventKind = 0;
        engine::RunEndStage(fx.ctx);
        scrums += g.resolution.ScrumNarrated ? 1 : 0;
    }
    EXPECT_GT(scrums / double(kSteps), 0.7);  // momentum stays put 0.72^5 of the time
}

// --- the next decision -------------------------------------------------------------------------

TEST(NextDecision, TheNewCarriersPosition) {
    struct Case {
        const char* what;
        Word result;
        int openingChosen, openingSpot;
        double defence;  // share of carriers at positions 4 and 5
    };
    // A d5 (a d4 of 1 sends it to a defenceman), then a forward instead on the spot rule (spot
    // at least 2 + d3 with a d10 of 7 or less), after a turnover by a defenceman (d10 of 9 or
    // less) and on a d5 of 1.
    const Case cases[] = {
        {"an ordinary play", Word::Pass, 2, 0, (0.75 * 0.4 + 0.25) * 0.8},
        {"the play began out at the point", Word::Pass, 2, 5, 0.55 * 0.3 * 0.8},
        {"a defenceman lost the puck", Word::To, 4, 0, 0.55 * 0.1 * 0.8},
    };
    for (const Case& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        constexpr int kDecisions = 6000;
        int defence = 0;
        for (int i = 0; i < kDecisions; ++i) {
            g.flow.PlaySituation = Word::NeutralZone;
            g.flow.PlayResult = c.result;
            g.ice.ChosenSlot = 0;  // nobody's position is the old one
            g.resolution.OpeningChosenSlot = c.openingChosen;
            g.ice.SpotCodes[static_cast<std::size_t>(c.openingChosen)] = c.openingSpot;
            engine::SetUpNextDecision(fx.ctx);
            defence += g.ice.ChosenSlot >= 4;
        }
        EXPECT_NEAR(defence / double(kDecisions), c.defence, 0.03) << c.what;
    }
}

TEST(NextDecision, TheCarrierMovesOnFromTheOldPosition) {
    DriverFixture fx;
    Game& g = *fx.game;
    for (int i = 0; i < 2000; ++i) {
        g.flow.PlaySituation = Word::DefenseZone;
        g.flow.PlayResult = Word::Pass;
        g.ice.ChosenSlot = 2;
        engine::SetUpNextDecision(fx.ctx);
        ASSERT_NE(g.ice.ChosenSlot, 2);
    }
    // The goalie's pass after a save keeps the carrier it found.
    g.flow.PlaySituation = Word::DefenseZone;
    g.flow.PlayResult = Word::Save;
    g.marks.SaveFollowUp = Word::GoaliePass;
    g.ice.ChosenSlot = 4;
    g.ice.ActingSlot = 13;
    engine::SetUpNextDecision(fx.ctx);
    EXPECT_EQ(g.ice.ActingSlot, 13);
}

TEST(NextDecision, SpotsOfTheZoneAndShooterSetUps) {
    struct Case {
        const char* what;
        Word situation;
        int chosen;  // the shooter's position for the shooter set-up
        double behind, mid, out;
    };
    const Case cases[] = {
        // The zone set-up puts the chosen forward behind the net, a chosen defenceman out.
        {"the zone set-up", Word::OffenseZone, 0, -1, -1, -1},
        // Mid or out (3 + d2), and a forward mid on a d100 of 95 or less.
        {"a forward shooter", Word::OffenseShooter, 2, 0, 0.975, 0.025},
        {"a defenceman shooter", Word::OffenseShooter, 4, 0, 0.5, 0.5},
    };
    for (const Case& c : cases) {
        QuietServices quiet;
        DriverFixture fx(&quiet.services);
        Game& g = *fx.game;
        constexpr int kSetUps = 4000;
        int behind = 0, mid = 0, out = 0;
        for (int i = 0; i < kSetUps; ++i) {
            g.pbp.ClearPlayLines();
            g.flow.PlaySituation = c.situation;
            g.flow.PlayResult = Word::Pass;
            g.flow.PlayCall = Word::Balanced;
            if (c.chosen > 0) {
                g.ice.ChosenSlot = c.chosen;
                g.ice.ActingSlot = g.ice.OnIceSlots[1][c.chosen];
            }
            engine::SetUpNextDecision(fx.ctx);
            const int spot = g.ice.SpotCodes[static_cast<std::size_t>(g.ice.ChosenSlot)];
            if (c.chosen == 0) {
                ASSERT_EQ(spot, g.ice.ChosenSlot <= 3 ? 1 : 5) << c.what;
                continue;
            }
            behind += spot == 1;
            mid += spot == 4;
            out += spot == 5;
        }
        if (c.chosen == 0) continue;
        EXPECT_NEAR(mid / double(kSetUps), c.mid, 0.03) << c.what;
        EXPECT_NEAR(out / double(kSetUps), c.out, 0.03) << c.what;
    }
}

TEST(NextDecision, TheShooterSetUpsPassingLines) {
    // Two passers: on 1-5 of a d10 the second passer's line and then a line to the first, else
    // one line for both; then the pass to the shooter. The line to the first passer tells him
    // holding the puck when the pair opens the play or follows a break ("..").
    const char* const before[] = {nullptr, "..", "Player1-5 has the puck"};
    for (const char* above : before) {
        QuietServices quiet;
        DriverFixture fx(&quiet.services);
        Game& g = *fx.game;
        constexpr int kSetUps = 4000;
        int threeLines = 0, firstHolds = 0;
        for (int i = 0; i < kSetUps; ++i) {
            g.pbp.ClearPlayLines();
            if (above != nullptr) g.pbp.PbpLines[static_cast<std::size_t>(++g.pbp.PbpLineCount)] = above;
            const int base = g.pbp.PbpLineCount;
            g.flow.PlaySituation = Word::OffenseShooter;
            g.flow.PlayResult = Word::Pass;
            g.marks.PasserSlots = {1, 3};
            g.marks.FirstPasserName = "Player1-1";
            g.marks.SecondPasserName = "Player1-3";
            g.ice.ChosenSlot = 2;
            g.ice.ActingSlot = 2;
            engine::SetUpNextDecision(fx.ctx);
            if (g.pbp.PbpLineCount != base + 3) continue;
            ++threeLines;
            firstHolds += g.pbp.PbpLines[static_cast<std::size_t>(base + 2)].starts_with("Player1-1 ");
        }
        EXPECT_NEAR(threeLines / double(kSetUps), 0.5, 0.03) << (above ? above : "-");
        EXPECT_EQ(firstHolds, above == nullptr || std::string(above) == ".." ? threeLines : 0)
            << (above ? above : "-");
    }
}

TEST(NextDecision, TheZoneSetUpsCarrierLine) {
    // Every attacker shares one name, so whoever the shooter is, the line above names him: after a
    // pass the carrier line says the puck comes back to him.
    QuietServices quiet;
    DriverFixture fx(&quiet.services);
    Game& g = *fx.game;
    for (int slot = 1; slot <= 18; ++slot) g.Sides.SlotNames[1][slot] = "Rink Rat";
    g.flow.PlaySituation = Word::OffenseZone;
    g.flow.PlayResult = Word::Pass;
    g.pbp.PbpLines[1] = "..";
    g.pbp.PbpLines[2] = "Rink Rat takes a pass";
    g.pbp.PbpLineCount = 2;
    engine::SetUpNextDecision(fx.ctx);
    EXPECT_EQ(g.pbp.PbpLines[static_cast<std::size_t>(g.pbp.PbpLineCount)], "back to Rink Rat");
}

TEST(NextDecision, APenaltyShotsFoulAndFouler) {
    struct Case {
        int skaters;
        bool fouler5Seen;
    };
    const Case cases[] = {{5, true}, {3, false}};
    for (const Case& c : cases) {
        QuietServices quiet;
        DriverFixture fx(&quiet.services);
        Game& g = *fx.game;
        g.ice.SkatersOnIce = {0, c.skaters, c.skaters};
        constexpr int kAwards = 6000;
        int slashing = 0, behind = 0;
        bool fouler5 = false;
        for (int i = 0; i < kAwards; ++i) {
            g.pbp.ClearPlayLines();
            g.specialTeams.PenaltySummaryCount = 0;
            g.flow.PlaySituation = Word::PenaltyShot;
            engine::SetUpNextDecision(fx.ctx);
            slashing += g.penalty.PenaltySeverity == "slashing";
            behind += g.penalty.PenaltySeverity == "checking from behind";
            fouler5 = fouler5 || g.endStage.PenaltyShotFoulerSlot == g.ice.OnIceSlots[2][5];
        }
        EXPECT_EQ(fouler5, c.fouler5Seen) << c.skaters;
        // Slashing on 10-40, checking from behind on 1-5 of a d100.
        EXPECT_NEAR(slashing / double(kAwards), 0.31, 0.03);
        EXPECT_NEAR(behind / double(kAwards), 0.05, 0.015);
    }
}

// --- the delayed penalty -----------------------------------------------------------------------

TEST(EndStage, TheDelayedPenaltysExtraAttackerAndCall) {
    struct Case {
        const char* what;
        int state;
        Word result, next;
        int puckSide;
        bool attacker, called;
    };
    const Case cases[] = {
        {"signalled in this play", 1, Word::Pass, Word::OffenseZone, 1, true, false},
        {"pending from an earlier play", 2, Word::Pass, Word::OffenseZone, 1, false, false},
        {"signalled, the play ends in a goal", 1, Word::Goal, Word::FaceoffCenter1, 1, false, true},
        {"the penalized side takes it away in the neutral zone", 2, Word::ToNeutral, Word::NeutralZone, 1,
         false, true},
    };
    for (const Case& c : cases) {
        QuietServices quiet;
        DriverFixture fx(&quiet.services);
        Game& g = *fx.game;
        g.box.DelayedPenaltyState = c.state;
        g.box.DelayedPenaltySide = 2;
        g.flow.PlayResult = c.result;
        g.flow.PlaySituation = c.next;
        g.flow.PuckSide = c.puckSide;
        engine::CallDelayedPenalty(fx.ctx);
        engine::AddDelayedPenaltyAttacker(fx.ctx);
        EXPECT_EQ(quiet.penalties.count("ResolvePenalty"), c.called ? 1 : 0) << c.what;
        EXPECT_EQ(g.ice.ExtraAttacker[1], c.attacker ? 1 : 0) << c.what;
        if (c.attacker) {
            EXPECT_EQ(g.ice.GoaliePullState[1], 2) << c.what;  // told here, not again by the lead-in
            EXPECT_EQ(g.endStage.GoalieSlotBeforePull[1], 19) << c.what;
        }
    }
}

// --- faceoff momentum and roughing -------------------------------------------------------------

TEST(AfterWhistleRoughing, MomentumAtAFaceoff) {
    struct Case {
        const char* what;
        int secondsLeft, enforcers;
        double start, moved;  // expected |momentum| after, on average
    };
    // Disciplined players (rating 8): only enforcers tilt it, 3 in 100 each.
    const Case cases[] = {
        {"an enforcer of side 1", 600, 1, 0, 0.003},
        {"early in the period nothing moves", 1100, 1, 0, 0},
        {"the swing is held at 0.5", 600, 5, 0.5, 0.5},
    };
    for (const Case& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        for (int slot = 1; slot <= 20; ++slot) {
            g.Sides.SidePlayers[1][slot].SportsmanshipRating = 8;
            g.Sides.SidePlayers[2][slot].SportsmanshipRating = 8;
        }
        const int slots[] = {1, 2, 3, 13, 14};
        for (int k = 0; k < c.enforcers; ++k) g.Sides.SidePlayers[1][slots[k]].Enforcer = 1;
        constexpr int kFaceoffs = 20000;
        double sum = 0;
        for (int i = 0; i < kFaceoffs; ++i) {
            g.flow.PlaySituation = Word::FaceoffDefense21;
            g.flow.PlayResult = Word::Save;
            g.clock.PeriodSecondsLeft = c.secondsLeft;
            g.flow.Momentum = c.start;
            engine::SwingFaceoffMomentum(fx.ctx);
            sum += g.flow.Momentum;
            EXPECT_LE(g.flow.Momentum, 0.5);
        }
        EXPECT_NEAR(sum / kFaceoffs, c.moved, 0.0015) << c.what;
    }
}

TEST(AfterWhistleRoughing, WhoIsPenalizedAndWhen) {
    struct Case {
        const char* what;
        int skaters;
        Word result;
        int majorInBox;
        bool frozenNoMomentum;
        double roughing, both;
    };
    // After a scrum: 7 in 100 with an era factor of 1; then a d7 spares side 1 (1) or side 2
    // (2), so both sides are penalized 5 times in 7.
    const Case cases[] = {
        {"five on five", 5, Word::Save, 0, false, 0.07, 0.05},
        {"four on four: no roughing", 4, Word::Save, 0, false, 0, 0},
        {"a major in the box: no scrum at all", 5, Word::Save, 2, false, 0, 0},
        // A frozen puck without a momentum swing starts a scrum on a d4 of 1.
        {"a frozen puck", 5, Word::PuckFrozen, 0, true, 0.07 * 0.25, 0.05 * 0.25},
    };
    for (const Case& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        constexpr int kChecks = 40000;
        int roughing = 0, both = 0;
        for (int i = 0; i < kChecks; ++i) {
            g.pbp.ClearPlayLines();
            g.ice.SkatersOnIce = {0, c.skaters, c.skaters};
            g.box.PenaltyKindCode = {};
            g.box.PenaltyKindCode[2][16] = c.majorInBox;
            g.box.PenaltyEventKind = 0;
            g.specialTeams.PenaltySummaryCount = 0;
            g.specialTeams.CoincidentalSides = 0;
            g.flow.PlaySituation = c.frozenNoMomentum ? Word::OffenseZone : Word::FaceoffNeutral11;
            g.flow.PlayResult = c.result;
            engine::CheckAfterWhistleRoughing(fx.ctx, !c.frozenNoMomentum);
            if (g.specialTeams.PenaltySummaryCount == 0) continue;
            ++roughing;
            both += g.specialTeams.CoincidentalSides == 2;
            // The second side's line is marked apart.
            for (int n = 1; n <= g.pbp.PbpLineCount; ++n) {
                if (g.pbp.PbpLineSides[static_cast<std::size_t>(n)] == 2 &&
                    g.pbp.PbpLines[static_cast<std::size_t>(n)].ends_with("- roughing")) {
                    EXPECT_EQ(g.pbp.PbpLineKinds[static_cast<std::size_t>(n)], 9);
                }
            }
        }
        EXPECT_NEAR(roughing / double(kChecks), c.roughing, 0.004) << c.what;
        EXPECT_NEAR(both / double(kChecks), c.both, 0.004) << c.what;
    }
}

// --- random hits ---------------------------------------------------------------------------------

// A phrase file whose referee lets them play, so a forced "no call!" stands apart from it.
std::unique_ptr<core::PhraseTable> LetThemPlay() {
    auto phrases = std::make_unique<core::PhraseTable>();
    for (int variant = 1; variant <= 20; ++variant) phrases->set(209, variant, "let them play");
    return phrases;
}

TEST(RandomHits, ColourAtTheEndOfAStep) {
    struct Case {
        const char* what;
        Word situation, result;
        int secondsLeft, agitated1, agitated2;
        double hits;
    };
    // A d150 of 1, or a d10 of 1 with an agitated skater on each side; a drawn position always
    // holds a skater here.
    const Case cases[] = {
        {"an ordinary step", Word::NeutralZone, Word::Pass, 600, 0, 0, 1.0 / 150},
        {"one side agitated", Word::NeutralZone, Word::Pass, 600, 13, 0, 1.0 / 150},
        {"both sides agitated", Word::NeutralZone, Word::Pass, 600, 13, 13, 1.0 / 150 + 0.1 * 149 / 150},
        {"the period's last 30 seconds", Word::NeutralZone, Word::Pass, 30, 13, 13, 0},
        {"31 seconds left", Word::NeutralZone, Word::Pass, 31, 13, 13, 1.0 / 150 + 0.1 * 149 / 150},
        {"a rush", Word::Rush, Word::Pass, 600, 13, 13, 0},
        {"a goal", Word::FaceoffCenter1, Word::Goal, 600, 13, 13, 0},
    };
    const auto phrases = LetThemPlay();
    for (const Case& c : cases) {
        QuietServices quiet;
        DriverFixture fx(&quiet.services);
        Game& g = *fx.game;
        engine::GameContext ctx{g,       fx.league, *fx.era,      fx.dice, quiet.services,
                                fx.view, fx.wait,   phrases.get()};
        constexpr int kSteps = 20000;
        int hits = 0, reactions = 0, noCall = 0;
        for (int i = 0; i < kSteps; ++i) {
            g.pbp.ClearPlayLines();
            g.flow.PlaySituation = c.situation;
            g.flow.PlayResult = c.result;
            g.clock.PeriodSecondsLeft = c.secondsLeft;
            g.resolution.AgitatedPlayers = {0, c.agitated1, c.agitated2};
            engine::AddSticksAndHits(ctx);
            if (g.incident.HitPlayerSlot == 0) {
                EXPECT_EQ(g.incident.RunOverSlot, 0);
                continue;
            }
            ++hits;
            EXPECT_EQ(g.incident.RunOverSlot, g.incident.HitPlayerSlot) << "the injury check's knock-down";
            const std::string& first = g.pbp.PbpLines[1];
            EXPECT_TRUE(first.ends_with(" just got run over!") || first.ends_with(" just got tripped!") ||
                        first.ends_with(" just got leveled!"))
                << first;
            noCall += g.pbp.PbpLines[2] == "no call!";
            reactions += g.pbp.PbpLineCount == 3;
        }
        EXPECT_NEAR(hits / double(kSteps), c.hits, 0.006) << c.what;
        if (hits > 1000) {
            EXPECT_NEAR(reactions / double(hits), 1.0 / 40, 0.02) << c.what;
        }
        EXPECT_EQ(noCall, 0) << c.what;  // a pass and no faceoff: the referee's phrase
    }
}

TEST(RandomHits, NoCallAfterASaveOrAtAStoppage) {
    const auto phrases = LetThemPlay();
    for (const Word result : {Word::Save, Word::Pass}) {
        QuietServices quiet;
        DriverFixture fx(&quiet.services);
        Game& g = *fx.game;
        engine::GameContext ctx{g,       fx.league, *fx.era,      fx.dice, quiet.services,
                                fx.view, fx.wait,   phrases.get()};
        int hits = 0;
        for (int i = 0; i < 20000 && hits < 20; ++i) {
            g.pbp.ClearPlayLines();
            g.flow.PlaySituation = result == Word::Save ? Word::NeutralZone : Word::FaceoffDefense11;
            g.flow.PlayResult = result;
            g.resolution.AgitatedPlayers = {0, 13, 13};
            engine::AddSticksAndHits(ctx);
            if (g.incident.HitPlayerSlot == 0) continue;
            ++hits;
            EXPECT_EQ(g.pbp.PbpLines[2], "no call!");
        }
        EXPECT_EQ(hits, 20);
    }
}

// --- spoken clock texts ----------------------------------------------------------------------------

TEST(ClockTexts, TheSpokenTimeOfAPenalty) {
    struct Case {
        int kind;
        int secondsLeft;
        const char* said;
    };
    // 1200 - 1139 = 61 seconds elapsed (a play of 0): one minute and one second.
    const Case cases[] = {
        {0, 1139, " , time of the penalty ,  1 minute  1 second "},
        {1, 1139, " , time of the penalties ,  1 minute  1 second "},
        {2, 1078, " , time of the penalties ,  2 minutes  2 seconds "},
        {0, 1140, " , time of the penalty ,  1 minute "},
    };
    for (const Case& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        g.flow.PlayResult = Word::Penalty;
        g.box.PenaltyEventKind = c.kind;
        g.clock.PeriodSecondsLeft = c.secondsLeft;
        g.clock.PlayTime = 0;
        g.announce.PenaltySpeechText.clear();
        engine::WriteClockTexts(fx.ctx);
        EXPECT_EQ(g.announce.PenaltySpeechText, c.said) << c.secondsLeft;
    }
}

// --- the penalty box -----------------------------------------------------------------------------

struct BoxState {
    DriverFixture fx;
    Game& g = *fx.game;
    BoxState() {
        fx.league.Rules.LeagueRules.MinorLength = 1;
        fx.league.Rules.LeagueRules.MinorEndsOnGoal = 1;
        g.flow.PlaySituation = Word::NeutralZone;
        g.flow.PlayResult = Word::Pass;
    }
    void Box(int side, int slot, int seconds, int kind) {
        g.box.PenaltyBoxSeconds[side][slot] = seconds;
        g.box.PenaltyKindCode[side][slot] = kind;
        g.box.ShorthandedPenalty[side][slot] = 1;
    }
    bool InBox(int side, int slot) const { return g.box.ShorthandedPenalty[side][slot] == 1; }
};

TEST(PenaltyBoxClock, APowerPlayGoalEndsTheMinorWithLeastTimeLeft) {
    // Two minors with the same time left: the lower slot leaves the box.
    BoxState s;
    s.g.ice.SkatersOnIce = {0, 5, 3};
    s.g.marks.PlayStartSides = {1, 2};
    s.Box(2, 15, 60, 1);
    s.Box(2, 16, 60, 1);
    s.g.flow.PlayResult = Word::Goal;
    s.g.flow.PlaySituation = Word::FaceoffCenter1;
    engine::RunPenaltyBox(s.fx.ctx);
    EXPECT_FALSE(s.InBox(2, 15));
    EXPECT_TRUE(s.InBox(2, 16));
    EXPECT_NE(s.g.pbp.PlayNotice.find("is eligible for"), std::string::npos);
}

TEST(PenaltyBoxClock, AnInstigatorsMinorBeforeHisFightTime) {
    // The instigator's extra minor runs first; once his time is under 301 seconds the fight's
    // 300 seconds no longer cost his side a skater.
    struct Case {
        int seconds;
        int noManpowerLoss;
    };
    const Case cases[] = {{420, 0}, {310, 1}};
    for (const Case& c : cases) {
        BoxState s;
        s.Box(2, 15, c.seconds, 3);
        s.g.penalty.InstigatorMark[2][15] = 1;
        s.g.clock.PlayTime = 10;
        engine::RunPenaltyBox(s.fx.ctx);
        EXPECT_EQ(s.g.box.PenaltySubstituted[2][15], c.noManpowerLoss) << c.seconds;
        EXPECT_EQ(s.g.penalty.InstigatorMark[2][15], 1 - c.noManpowerLoss) << c.seconds;
    }
}

TEST(PenaltyBoxClock, ReleasesInPlayAndSilently) {
    struct Case {
        const char* what;
        int kind, coincidental, substituted, skaters;
        bool released, line;
        int hold;
    };
    const Case cases[] = {
        {"a minor served in play: back with a line", 1, 0, 0, 4, true, true, 1},
        {"a coincidental minor runs out silently", 1, 1, 1, 5, true, false, 0},
        {"a major that cost no skater runs out silently", 2, 0, 1, 5, true, false, 0},
    };
    for (const Case& c : cases) {
        BoxState s;
        s.g.ice.SkatersOnIce = {0, 5, c.skaters};
        s.Box(2, 15, 1, c.kind);
        s.g.penalty.CoincidentalPenalty[2][15] = c.coincidental;
        s.g.box.PenaltySubstituted[2][15] = c.substituted;
        s.g.clock.PlayTime = 5;
        s.g.flow.PuckSide = 1;
        engine::RunPenaltyBox(s.fx.ctx);
        EXPECT_EQ(!s.InBox(2, 15), c.released) << c.what;
        EXPECT_EQ(s.g.pbp.PbpLineCount, c.line ? 1 : 0) << c.what;
        EXPECT_EQ(s.g.resolution.LineChangeHold[2], c.hold) << c.what;
        if (c.line) {
            EXPECT_EQ(s.g.pbp.PbpLines[1], "Player2-15 is back on the ice (PIN)") << c.what;
            EXPECT_EQ(s.g.ice.OnIceSlots[2][2], 15) << c.what;  // back at position 2 from four skaters
        }
    }
}

TEST(PenaltyBoxClock, EligibleNoticesAreLinesOfTheirOwn) {
    BoxState s;
    s.Box(2, 15, 0, 1);
    s.Box(2, 16, 0, 1);
    s.g.flow.PlaySituation = Word::FaceoffNeutral11;
    engine::RunPenaltyBox(s.fx.ctx);
    EXPECT_EQ(s.g.pbp.PlayNotice, " Player2-15 is eligible for PIN\r Player2-16 is eligible for PIN");
}

// --- scoring chances -----------------------------------------------------------------------------

TEST(ScoringChance, ChancesOfASaveAndABlock) {
    struct Case {
        const char* what;
        Word result;
        double goalChance, share;
    };
    const Case cases[] = {
        // The chance passes a (0.05..0.1) 8 times in 10; then above 0.08 + 0.04r a quarter of the
        // time, else a d100 of 80 or less.
        {"a save at 0.09", Word::Save, 0.09, 0.8 * (0.25 + 0.75 * 0.8)},
        {"a save at 0.12", Word::Save, 0.12, 1},
        // A block at 0.2 is always above 0.1 + 0.04r.
        {"a block at 0.2", Word::Block, 0.2, 1},
        {"a miss at 0.07", Word::Miss, 0.07, 0.4 * 0.55},
    };
    for (const Case& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        g.flow.PlayResult = c.result;
        g.weights.GoalChance = c.goalChance;
        constexpr int kShots = 6000;
        for (int i = 0; i < kShots; ++i) engine::MarkScoringChance(fx.ctx);
        EXPECT_NEAR(g.endStage.TeamScoringChances[1] / double(kShots), c.share, 0.025) << c.what;
    }
}

}  // namespace
