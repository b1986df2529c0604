#include <gtest/gtest.h>

#include <string>

#include "../driver/PlayDriverFixture.h"
#include "PenaltyCalls.h"
#include "engine/incidents/Fights.h"
#include "engine/incidents/PenaltyResolution.h"
#include "engine/incidents/PenaltyTexts.h"
#include "platform/Text.h"
#include "tests/support/DicePlace.h"

namespace {

using pelvane::test::defaultRules;
using pelvane::test::DriverFixture;
using pelvane::test::penaltyOnDefender;

TEST(PenaltyResolution, AMinorOnOneDefenderServesTwoMinutesWithItsLines) {
    // Over seeds, a lone penalty is a minor (120 s), now and then a double minor or a major;
    // every minor shows its box time, line, event line, summary and log entry.
    int minors = 0;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        DriverFixture f;
        f.dice.Seed(seed);
        defaultRules(f);
        penaltyOnDefender(f);
        engine::Game& g = *f.game;
        engine::ResolvePenalty(f.ctx);
        if (g.box.PenaltyKindCode[2][13] != 1 && g.box.PenaltyKindCode[2][13] != 4) continue;
        ++minors;
        EXPECT_EQ(g.box.PenaltyBoxSeconds[2][13], 120);
        EXPECT_EQ(g.box.ShorthandedPenalty[2][13], 1);
        EXPECT_EQ(g.box.PenaltyCalledMark[2][13], -99);
        EXPECT_EQ(g.pbp.PbpLines[1], "penalty called");
        EXPECT_EQ(g.pbp.PbpLineTickers[1], 1) << "the ticker's penalty mark";
        const std::string expected =
            "Player2-13 2:00, " + g.penalty.PenaltySeverity.substr(0, g.penalty.PenaltySeverity.find(" +"));
        // The penalty line follows the call (after a high-stick line when there is one).
        const int n = g.pbp.PbpLines[2].find("caught a high stick") != std::string::npos ? 3 : 2;
        EXPECT_EQ(g.pbp.PbpLines[static_cast<std::size_t>(n)], expected) << seed;
        EXPECT_EQ(g.pbp.PbpLineSides[static_cast<std::size_t>(n)], 2);
        EXPECT_EQ(g.pbp.EventSummaryLines[1].substr(0, expected.size()), expected);
        EXPECT_EQ(g.specialTeams.PenaltySummaryLines[1].substr(0, 19), "PIN Player2-13 2:00")
            << g.specialTeams.PenaltySummaryLines[1];
        EXPECT_EQ(g.log.PlayLog[1].Kind, "Penalty   ");
        EXPECT_EQ(g.log.PlayLog[1].Strength, "EV");
        EXPECT_EQ(g.log.PlayLog[1].Text.view().substr(0, 19), "Player2-13 (32), 2:");
        EXPECT_EQ(g.box.TeamPenaltyMinutes[2] >= 2, true);
        EXPECT_EQ(g.flow.PlaySituation, engine::Word::FaceoffDefense21);
        EXPECT_EQ(g.Sides.SidePlayers[2][13].GameMinors, 1);
    }
    EXPECT_GT(minors, 40);
}

// The coach's reaction to a call against his side is told with the side that was defending, as
// the penalty's own lines are, not with the side the following faceoff leaves defending.
TEST(PenaltyResolution, TheCoachsReactionIsToldWithThePenalisedDefendingSide) {
    int told = 0;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        DriverFixture f;
        f.dice.Seed(seed);
        defaultRules(f);
        engine::Game& g = *f.game;
        g.flow.PlayResult = engine::Word::Penalty;
        g.flow.PuckSide = 2;
        g.flow.DefendingSide = 1;
        g.marks.PlayStartSides = {2, 1};
        g.box.PenaltySides[1] = 1;
        g.marks.PenalizedOnIce[1][4] = 1;
        g.box.TeamPenaltyMinutes = {0, 40, 40};
        for (int side = 1; side <= 2; ++side)
            f.league.Teams[static_cast<std::size_t>(g.Sides.SideTeam[side])].CoachName =
                "Zoë O'Brien, \"Jr\"";
        engine::ResolvePenalty(f.ctx);
        for (int n = 1; n <= g.pbp.PbpLineCount; ++n) {
            const std::string& line = g.pbp.PbpLines[static_cast<std::size_t>(n)];
            if (!line.starts_with("Zoë O'Brien, \"Jr\" is ")) continue;
            ++told;
            EXPECT_EQ(g.pbp.PbpLineSides[static_cast<std::size_t>(n)], 1) << line;
        }
    }
    EXPECT_GT(told, 10);
}

// A minor to a side already down to three skaters lets it put a skater on for him (it plays no
// fewer than three), except in three-on-three overtime, where three is full strength and the
// minor is served as any other.
TEST(PenaltyResolution, AMinorToASideOfThreeIsSubstitutedExceptInThreeOnThree) {
    const struct {
        const char* what;
        int fullStrength, skaters, substituted;
    } cases[] = {
        {"two men short at even strength", 5, 3, 1},
        {"one man short", 5, 4, 0},
        {"three-on-three overtime", 3, 3, 0},
        {"a man short in four-on-four overtime", 4, 3, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int minors = 0;
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            DriverFixture f;
            f.dice.Seed(seed);
            defaultRules(f);
            penaltyOnDefender(f);
            engine::Game& g = *f.game;
            g.ice.BaseSkaters = c.fullStrength;
            g.ice.SkatersOnIce[2] = c.skaters;
            engine::ResolvePenalty(f.ctx);
            if (g.box.PenaltyKindCode[2][13] != 1) continue;
            ++minors;
            EXPECT_EQ(g.box.PenaltySubstituted[2][13], c.substituted) << seed;
        }
        EXPECT_GT(minors, 20);
    }
}

TEST(PenaltyResolution, AFightIsAlwaysAMajorAndAnAggressorIsChargedTwice) {
    for (int majorsOn = 0; majorsOn <= 1; ++majorsOn) {
        DriverFixture f;
        defaultRules(f);
        f.league.Rules.LeagueRules.MajorPenalties = static_cast<std::uint8_t>(majorsOn);
        engine::Game& g = *f.game;
        g.flow.PlayResult = engine::Word::Penalty;
        g.box.PenaltyEventKind = 2;
        g.fight.FightCount = 1;
        g.box.PenaltySides = {0, 1, 1};
        g.marks.PenalizedOnIce[1][1] = 1;  // fighters of fight 1, set as PickFighters leaves them
        g.marks.PenalizedOnIce[2][1] = 1;
        g.fightIncident.FighterSlots[1] = {0, 1, 1};
        g.fightIncident.FighterPositions[1] = {0, 1, 1};
        g.fightIncident.FighterNames[1] = {std::string(), std::string("Player1-1"), std::string("Player2-1")};
        g.fightIncident.AggressorMarks[1][1] = 1;
        engine::ResolvePenalty(f.ctx);
        for (int side = 1; side <= 2; ++side) {
            EXPECT_EQ(g.box.PenaltyKindCode[side][1] == 2 || g.box.PenaltyKindCode[side][1] == 3, true)
                << side;
            EXPECT_EQ(g.penalty.FightingPenaltyMark[side][1], 1);
        }
        // The aggressor: twice the 5-minute major in box time and minutes; the other fighter 5.
        EXPECT_EQ(g.box.PenaltyBoxSeconds[1][1], 600);
        EXPECT_EQ(g.box.PenaltyBoxSeconds[2][1], 300);
        EXPECT_EQ(g.Sides.SidePlayers[1][1].Stats[2].PenaltyMinutes % 100 >= 10, true);
        EXPECT_EQ(g.Sides.SidePlayers[1][1].GameMajors, 2);
        EXPECT_EQ(g.Sides.SidePlayers[1][1].CurrentGameFights, 2);
        EXPECT_EQ(g.Sides.SidePlayers[2][1].CurrentGameFights, 1);
        EXPECT_EQ(g.fightIncident.PlayEventFlags[0], 1);
    }
}

TEST(PenaltyResolution, AGoalOnADelayedPenaltyIsRecordedButNotServed) {
    DriverFixture f;
    defaultRules(f);
    penaltyOnDefender(f);
    engine::Game& g = *f.game;
    g.flow.PlayResult = engine::Word::Goal;
    g.box.DelayedPenaltyState = 2;
    g.box.DelayedPenaltySide = 2;
    engine::ResolvePenalty(f.ctx);
    EXPECT_EQ(g.box.PenaltyBoxSeconds[2][13], 0);
    EXPECT_EQ(g.box.PenaltyKindCode[2][13], 0);
    EXPECT_EQ(g.box.ShorthandedPenalty[2][13], 0);
    EXPECT_EQ(g.flow.PlaySituation, engine::Word::FaceoffCenter1);
    ASSERT_EQ(g.specialTeams.PenaltySummaryCount, 1);
    EXPECT_EQ(g.specialTeams.PenaltySummaryLines[1].rfind("PIN Player2-13 - ", 0), 0u)
        << g.specialTeams.PenaltySummaryLines[1];
    EXPECT_NE(g.specialTeams.PenaltySummaryLines[1].find(" - goal scored on delayed penalty"),
              std::string::npos);
    EXPECT_EQ(g.log.PlayLogIndex, 1);
    EXPECT_GE(g.Sides.SidePlayers[2][13].Stats[2].PenaltyMinutes, 2);
}

TEST(PenaltyResolution, AMatchPenaltyThrowsThePlayerOutAndATeammateServesFiveMinutes) {
    DriverFixture f;
    defaultRules(f);
    penaltyOnDefender(f);
    engine::Game& g = *f.game;
    core::RulesRecord& r = f.league.Rules.LeagueRules;
    r.MinorPenalties = 0;  // every penalty a major
    r.MatchPenalties = 1;
    r.Suspensions = 0;
    g.incident.ScrumLastPlay = 1;
    g.Sides.PenaltyMinutesPer60[1][2][13] = 50;      // a rough player: the match test always holds
    g.Sides.SidePlayers[2][2].DefenseRating = 20;    // the weakest defender on the ice serves
    g.Sides.SidePlayers[2][13].SuspensionGames = 2;  // left from before the league dropped the rule
    engine::ResolvePenalty(f.ctx);
    EXPECT_EQ(g.penalty.MatchPenaltyCalled, 1);
    EXPECT_EQ(g.Sides.SidePlayers[2][13].SuspensionGames, 0);
    EXPECT_EQ(g.Sides.AvailableFlags[2][13], 1);
    EXPECT_EQ(g.box.PenaltyBoxSeconds[2][13], 0);
    EXPECT_EQ(g.box.ShorthandedPenalty[2][13], 0);
    EXPECT_EQ(g.penalty.SuspensionGames[2][13], 1);  // without the suspension rule no games are added
    EXPECT_EQ(g.Sides.SidePlayers[2][13].ReplaySuspensions, 0);
    EXPECT_EQ(g.box.PenaltyBoxSeconds[2][2], 300);
    EXPECT_EQ(g.box.ShorthandedPenalty[2][2], 1);
    EXPECT_EQ(g.Sides.SidePlayers[2][13].GameMatchPenalties, 1);
    // Listed among the game's suspensions all the same, for no games.
    EXPECT_EQ(g.penalty.SuspensionList, std::string(engine::incidents::abbreviation(f.ctx, 2)) + " " +
                                            platform::TrimSpaces(g.Sides.SidePlayers[2][13].LastName) +
                                            "(0)");
    bool serveLine = false;
    for (int i = 1; i <= g.pbp.PbpLineCount; ++i)
        serveLine |= g.pbp.PbpLines[static_cast<std::size_t>(i)] == "Player2-2 will serve the 5 minutes";
    EXPECT_TRUE(serveLine);
}

TEST(PenaltyResolution, TheCallReplacesTheDelayedPenaltyLine) {
    DriverFixture f;
    defaultRules(f);
    penaltyOnDefender(f);
    engine::Game& g = *f.game;
    g.box.DelayedPenaltyCategory = engine::Word::Misc;
    engine::AnnounceDelayedPenalty(f.ctx);
    ASSERT_EQ(g.pbp.PbpLineCount, 1);
    EXPECT_EQ(g.pbp.PbpLines[1], "delayed penalty called");
    EXPECT_EQ(g.pbp.PbpLineTickers[1], 1) << "the ticker's penalty mark";
    EXPECT_EQ(g.pbp.EventSummaryLines[1], "delayed penalty called against Pine Valley");
    EXPECT_EQ(g.participants.HitterSlot, 13);
    g.box.DelayedPenaltyState = 1;
    g.box.DelayedPenaltySide = 2;
    engine::ResolvePenalty(f.ctx);
    EXPECT_EQ(g.pbp.PbpLines[1], "penalty called");
    EXPECT_EQ(g.pbp.PbpLineKinds[1], 2);
    EXPECT_EQ(g.pbp.PbpLineSides[1], 2);
}

TEST(PenaltyResolution, WithFightingOffNoFighterIsPicked) {
    DriverFixture f;
    f.league.Rules.LeagueRules.NoFighting = 1;
    engine::Game& g = *f.game;
    for (int side = 1; side <= 2; ++side)
        for (int slot = 1; slot <= 20; ++slot) g.Sides.FightTendency[1][side][slot] = 30;
    g.fight.FightCount = 3;
    g.box.PenaltySides = {0, 3, 3};
    engine::PickFighters(f.ctx);
    for (int fight = 1; fight <= 3; ++fight)
        for (int side = 1; side <= 2; ++side) EXPECT_EQ(g.fightIncident.FighterSlots[fight][side], 0);
    for (int side = 1; side <= 2; ++side)
        for (int pos = 1; pos <= 6; ++pos) EXPECT_EQ(g.marks.PenalizedOnIce[side][pos], 0);
}

TEST(PenaltyResolution, ASideWithNoEligibleSkaterHasNoFighterAndTheFightIsDropped) {
    DriverFixture f;
    engine::Game& g = *f.game;
    for (int slot = 1; slot <= 20; ++slot) g.Sides.FightTendency[1][1][slot] = 12;
    for (int pos = 1; pos <= 5; ++pos)
        g.box.PenaltyBoxSeconds[2][g.ice.OnIceSlots[2][pos]] = 60;  // all in the box
    g.fight.FightCount = 1;
    g.box.PenaltySides = {0, 1, 1};
    engine::PickFighters(f.ctx);
    EXPECT_GT(g.fightIncident.FighterSlots[1][1], 0);
    EXPECT_EQ(g.fightIncident.FighterSlots[1][2], 0);
    EXPECT_EQ(g.fightIncident.FighterPositions[1][2], 0);
    g.pbp.PbpLineCount = 0;
    engine::ResolveFight(f.ctx);
    EXPECT_EQ(g.pbp.EventSummaryCount, 0);
    EXPECT_EQ(g.injury.InjuredSlot, 0);
    for (int i = 1; i <= g.pbp.PbpLineCount; ++i)
        EXPECT_EQ(g.pbp.PbpLines[static_cast<std::size_t>(i)].find(" and !"), std::string::npos);
}

TEST(PenaltyResolution, ABrawlNeverWritesPastTheLineBuffer) {
    // A crowded play: a ten-fight incident in an era of brawls, on a buffer already near full.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        DriverFixture f;
        f.dice.Seed(seed);
        defaultRules(f);
        engine::Game& g = *f.game;
        f.league.Teams[2].SeasonYear = 1970;
        for (int side = 1; side <= 2; ++side)
            for (int slot = 1; slot <= 20; ++slot) {
                g.Sides.FightTendency[1][side][slot] = 40;
                g.energy.GameIceSeconds[side][slot] = 600;
                g.Sides.SidePlayers[side][slot].SportsmanshipRating = 0;
            }
        g.pbp.PbpLineCount = static_cast<int>(seed % 3) * 45;
        g.flow.PlayResult = engine::Word::Penalty;
        g.box.PenaltyEventKind = 2;
        g.fight.FightCount = 10;
        g.box.PenaltySides = {0, 10, 10};
        g.fight.GoaliesFighting = 1;
        engine::PickFighters(f.ctx);
        engine::ResolvePenalty(f.ctx);
        EXPECT_LE(g.pbp.PbpLineCount, engine::kPbpLineCapacity);
        EXPECT_LE(g.pbp.EventSummaryCount, engine::kEventSummaryCapacity);
        EXPECT_LE(g.specialTeams.PenaltySummaryCount, 100);
    }
}

// A full summary writes its last line again; the line written anew is not left marked stamped
// from the penalty it replaced, so it gets its own time.
TEST(PenaltyResolution, AFullSummaryReopensItsLastLineUnstamped) {
    DriverFixture f;
    defaultRules(f);
    penaltyOnDefender(f);
    engine::Game& g = *f.game;
    g.specialTeams.PenaltySummaryCount = 100;
    g.specialTeams.PenaltySummaryStamped[100] = true;
    g.specialTeams.PenaltySummaryLines[100] = "old line";
    engine::ResolvePenalty(f.ctx);
    EXPECT_EQ(g.specialTeams.PenaltySummaryCount, 100);
    EXPECT_EQ(g.specialTeams.PenaltySummaryLines[100].rfind("PIN Player2-13", 0), 0u)
        << g.specialTeams.PenaltySummaryLines[100];
    EXPECT_FALSE(g.specialTeams.PenaltySummaryStamped[100]);
}

// One fight between the two left wings (slot 1 each), set as PickFighters leaves it.
void leftWingsFight(engine::Game& g) {
    g.flow.PlayResult = engine::Word::Penalty;
    g.flow.PuckSide = 1;
    g.flow.DefendingSide = 2;
    g.box.PenaltyEventKind = 2;
    g.fight.FightCount = 1;
    g.box.PenaltySides = {0, 1, 1};
    g.marks.PenalizedOnIce[1][1] = 1;
    g.marks.PenalizedOnIce[2][1] = 1;
    g.fightIncident.FighterSlots[1] = {0, 1, 1};
    g.fightIncident.FighterPositions[1] = {0, 1, 1};
    g.fightIncident.FighterNames[1] = {std::string(), std::string("Player1-1"), std::string("Player2-1")};
}

int linesReading(const engine::Game& g, const std::string& text) {
    int n = 0;
    for (int i = 1; i <= g.pbp.PbpLineCount; ++i)
        n += g.pbp.PbpLines[static_cast<std::size_t>(i)] == text ? 1 : 0;
    return n;
}

// The instigator's fighting major reads five minutes like his opponent's; his two instigating
// minutes are told once, by their own line and words, and counted in his penalty minutes.
TEST(PenaltyResolution, TheInstigatorsMajorReadsFiveMinutesAndHisTwoMinutesAreToldOnce) {
    DriverFixture f;
    defaultRules(f);
    engine::Game& g = *f.game;
    leftWingsFight(g);
    g.incident.FightInstigator = 1;  // side 2, the defending side, started it
    engine::ResolvePenalty(f.ctx);
    EXPECT_EQ(linesReading(g, "Player2-1 5 minutes, fighting"), 1);
    EXPECT_EQ(linesReading(g, "Player1-1 5 minutes, fighting"), 1);
    EXPECT_EQ(linesReading(g, "plus 2 minutes instigating"), 1);
    const std::string& a = g.penalty.PenaltyAnnouncement;
    EXPECT_EQ(a.find(" 7 minutes"), std::string::npos) << a;
    EXPECT_NE(a.find(" 5 minutes for fighting  ,   , plus two minutes instigating , "), std::string::npos)
        << a;
    EXPECT_EQ(g.penalty.InstigatorMark[2][1], 1);
    EXPECT_EQ(g.Sides.SidePlayers[2][1].Stats[2].PenaltyMinutes, 7);
    // With misconducts in the league the instigator also gets one ("Game Only" here); the
    // summary shows his major, his two minutes and the misconduct's length.
    DriverFixture m;
    defaultRules(m);
    m.league.Rules.LeagueRules.Misconducts = 1;
    leftWingsFight(*m.game);
    m.game->incident.FightInstigator = 1;
    engine::ResolvePenalty(m.ctx);
    bool summary = false;
    for (int i = 1; i <= m.game->specialTeams.PenaltySummaryCount; ++i) {
        const std::string& line = m.game->specialTeams.PenaltySummaryLines[static_cast<std::size_t>(i)];
        summary |= line == "PIN Player2-1 5:00/2:00/GAME - fighting";  // an exhibition: no minutes total
    }
    EXPECT_TRUE(summary);
    EXPECT_EQ(g.Sides.SidePlayers[1][1].Stats[2].PenaltyMinutes, 5);
}

// An instigator who went after a second opponent: his double fighting major sets his box time
// (ten minutes), the instigating two minutes count in his minutes only, and both are told once.
TEST(PenaltyResolution, AnInstigatorWhoFoughtTwiceServesHisDoubleMajorAndNoMore) {
    DriverFixture f;
    defaultRules(f);
    engine::Game& g = *f.game;
    leftWingsFight(g);
    g.incident.FightInstigator = 1;
    g.fightIncident.AggressorMarks[2][1] = 1;
    engine::ResolvePenalty(f.ctx);
    EXPECT_EQ(g.box.PenaltyBoxSeconds[2][1], 600);
    EXPECT_EQ(g.box.PenaltyBoxSeconds[1][1], 300);
    EXPECT_EQ(g.Sides.SidePlayers[2][1].Stats[2].PenaltyMinutes, 12);
    EXPECT_EQ(g.penalty.GameInstigatorCount[2][1], 1);
    EXPECT_EQ(linesReading(g, "Player2-1 10 minutes, fighting"), 1);
    EXPECT_EQ(linesReading(g, "plus 2 minutes instigating"), 1);
}

// A third fighting major in the game brings a game misconduct: the fighter is out, and his
// misconduct is told with the announced length of the league's misconducts before it is called
// a game misconduct. Whether he may be suspended is rolled with every die of its test, so a
// clean fighter under the suspension rule and any fighter without it use the same dice.
TEST(PenaltyResolution, AThirdFightingMajorThrowsTheFighterOutAndRollsTheSuspensionTestWhole) {
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        core::Dice after[2];
        for (int suspensions = 0; suspensions <= 1; ++suspensions) {
            DriverFixture f;
            f.dice.Seed(seed);
            defaultRules(f);
            core::RulesRecord& r = f.league.Rules.LeagueRules;
            r.ThreeFightMajorsMisconduct = 1;
            r.GameMisconducts = 1;
            r.MisconductLength = 1;  // "5:00"
            r.Suspensions = static_cast<std::uint8_t>(suspensions);
            r.MaxSportsmanship = 0;
            engine::Game& g = *f.game;
            leftWingsFight(g);
            for (int side = 1; side <= 2; ++side) {
                g.Sides.SidePlayers[side][1].CurrentGameFights = 2;
                g.Sides.SidePlayers[side][1].SportsmanshipRating = 10;  // never suspended
            }
            engine::ResolvePenalty(f.ctx);
            after[suspensions] = f.dice;
            for (int side = 1; side <= 2; ++side) {
                EXPECT_EQ(g.penalty.GameMisconduct[side][1], 1);
                EXPECT_EQ(g.Sides.AvailableFlags[side][1], 1);
                EXPECT_EQ(g.penalty.SuspensionGames[side][1], 0);
            }
            EXPECT_NE(g.penalty.PenaltyAnnouncement.find(
                          " , plus 5 minutes misconduct ,  , plus game misconduct , "),
                      std::string::npos)
                << g.penalty.PenaltyAnnouncement;
        }
        EXPECT_TRUE(pelvane::test::SameDicePlace(after[0], after[1])) << "seed " << seed;
    }
}

// A goalie's stick foul on a screening forward is led in by the pressure on the puck carrier.
TEST(PenaltyResolution, AGoaliesStickFoulIsLedInByThePressureOnTheCarrier) {
    for (int kind :
         {engine::kGoalieSlashing, engine::kGoalieTripping, engine::kGoalieRoughing, engine::kGoalieDelay}) {
        DriverFixture f;
        defaultRules(f);
        penaltyOnDefender(f);
        engine::Game& g = *f.game;
        g.participants.GoaliePenalty = 1;
        g.incident.GoaliePenaltyKind = kind;
        g.narration.PuckHolderName = g.ice.ActingPlayerName;
        g.incident.DefendingGoalieName = std::string("Player2-19");
        engine::ResolvePenalty(f.ctx);
        const std::string& first = g.pbp.PbpLines[1];
        if (kind == engine::kGoalieDelay) {
            EXPECT_EQ(first, "Player1-2 dumps it in");
        } else {
            EXPECT_EQ(first.rfind("Player1-2 ", 0), 0u) << first;
            EXPECT_EQ(first.find("dumps"), std::string::npos) << first;
            EXPECT_EQ(g.pbp.PbpLineSides[1], 1);
        }
    }
}

// A goalie's stick foul names the forward who screened him; with nobody screening the line is
// the foul alone, without a blank left hanging where the name would be. A goalie penalised with
// no foul of his own (a fight entered by hand) gets no such line.
TEST(PenaltyResolution, AGoaliesStickFoulWithNobodyScreeningIsTheFoulAlone) {
    struct Case {
        int kind;
        const char* line;  // nullptr: none
    };
    for (const Case& c :
         {Case{engine::kGoalieTripping, "he tripped"}, Case{engine::kGoalieSlashing, "he slashed"},
          Case{engine::kGoalieRoughing, "he roughed"}, Case{0, nullptr}}) {
        SCOPED_TRACE(c.line);
        DriverFixture f;
        defaultRules(f);
        penaltyOnDefender(f);
        engine::Game& g = *f.game;
        g.participants.GoaliePenalty = 1;
        g.incident.GoaliePenaltyKind = c.kind;
        g.ice.SpotCodes = {};  // nobody in front of the net
        g.incident.DefendingGoalieName = std::string("Player2-19");
        engine::ResolvePenalty(f.ctx);
        bool found = false;
        for (int n = 1; n <= g.pbp.PbpLineCount; ++n)
            if (g.pbp.PbpLines[static_cast<std::size_t>(n)].rfind("he ", 0) == 0) {
                EXPECT_EQ(g.pbp.PbpLines[static_cast<std::size_t>(n)], c.line ? c.line : "");
                found = true;
            }
        EXPECT_EQ(found, c.line != nullptr);
    }
}

// A goalie's delay of game names the carrier again ("to ...") only when the narration's last
// named puck holder is someone else.
TEST(PenaltyResolution, AGoaliesDelayNamesTheCarrierAgainOnlyAfterAnotherHolder) {
    struct Case {
        const char* holder;
        const char* first;
    };
    const Case cases[] = {
        {"Player1-2", "Player1-2 dumps it in"}, {"Player1-3", "to Player1-2"}, {"", "to Player1-2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.holder);
        DriverFixture f;
        defaultRules(f);
        penaltyOnDefender(f);
        engine::Game& g = *f.game;
        g.participants.GoaliePenalty = 1;
        g.incident.GoaliePenaltyKind = engine::kGoalieDelay;
        g.narration.PuckHolderName = std::string(c.holder);
        g.incident.DefendingGoalieName = std::string("Player2-19");
        engine::ResolvePenalty(f.ctx);
        EXPECT_EQ(g.pbp.PbpLines[1], c.first);
    }
}

// A delayed penalty for a hit tells the hit in full (even after a dump-in told it short) before
// "delayed penalty called"; the call's line is the penalised side's.
TEST(PenaltyResolution, ADelayedPenaltyForAHitTellsTheHitFirst) {
    for (engine::Word category : {engine::Word::Hit, engine::Word::Misc}) {
        DriverFixture f;
        defaultRules(f);
        penaltyOnDefender(f);
        engine::Game& g = *f.game;
        g.box.DelayedPenaltyCategory = category;
        g.narration.DumpInTurnover = true;
        engine::AnnounceDelayedPenalty(f.ctx);
        const bool hit = category == engine::Word::Hit;
        EXPECT_EQ(g.incident.HitThisPlay, hit ? 1 : 0);
        EXPECT_EQ(g.narration.HitNarrated, hit);
        bool hitLine = false;
        for (int i = 1; i < g.pbp.PbpLineCount; ++i)
            hitLine |= g.pbp.PbpLineEvents[static_cast<std::size_t>(i)] == 'H';
        EXPECT_EQ(hitLine, hit);
        EXPECT_EQ(g.pbp.PbpLines[static_cast<std::size_t>(g.pbp.PbpLineCount)], "delayed penalty called");
        EXPECT_EQ(g.pbp.PbpLineSides[static_cast<std::size_t>(g.pbp.PbpLineCount)], 2);
        EXPECT_TRUE(g.narration.DumpInTurnover);  // the short form is kept for the rest of the play
        EXPECT_EQ(g.incident.DelayedPenaltyAnnounced, 1);
    }
}

// A fighter's misconduct test rolls its d3 whatever its other terms give: fighters on their
// third fighting major (who always get the misconduct) and fighters on their first (who get it
// only when marked and the d3 or the clock allows) use the same dice.
TEST(PenaltyResolution, TheFightMisconductDieIsRolledForEveryFighter) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        core::Dice after[2];
        for (int third = 0; third <= 1; ++third) {
            DriverFixture f;
            f.dice.Seed(seed);
            defaultRules(f);
            core::RulesRecord& r = f.league.Rules.LeagueRules;
            r.Misconducts = 1;
            r.ThreeFightMajorsMisconduct = 1;
            engine::Game& g = *f.game;
            leftWingsFight(g);
            // A second fight between the centres: its fighters are not those of the first fight.
            g.fight.FightCount = 2;
            g.box.PenaltySides = {0, 2, 2};
            g.marks.PenalizedOnIce[1][2] = g.marks.PenalizedOnIce[2][2] = 1;
            g.fightIncident.FighterSlots[2] = {0, 2, 2};
            g.fightIncident.FighterPositions[2] = {0, 2, 2};
            g.fightIncident.FighterNames[2] = {std::string(), std::string("Player1-2"),
                                               std::string("Player2-2")};
            for (int side = 1; side <= 2; ++side)
                for (int slot : {1, 2})
                    g.Sides.SidePlayers[side][slot].CurrentGameFights = third == 1 ? 2 : 0;
            engine::ResolvePenalty(f.ctx);
            after[third] = f.dice;
            if (third == 1) {
                for (int side = 1; side <= 2; ++side)
                    for (int slot : {1, 2}) EXPECT_EQ(g.penalty.MisconductThisGame[side][slot], 1);
            }
        }
        EXPECT_TRUE(pelvane::test::SameDicePlace(after[0], after[1])) << "seed " << seed;
    }
}

// A lone penalty is a major 12 times in 1000, twice that after a scrum, half again for a player
// whose real penalty minutes exceed 0.2 + 0.3r a game-minute; never once he has three penalties
// in the game; always when the league plays no minors, never when it plays no majors. A major's
// minutes are the major length's (5), and box time adds to what he already has.
TEST(PenaltyResolution, ALonePenaltyIsAMajorTwelveTimesInAThousandAndBoxTimeAdds) {
    struct Case {
        const char* what;
        void (*set)(DriverFixture&);
        double majors;
    };
    const Case cases[] = {
        {"plain", [](DriverFixture&) {}, 0.012},
        {"after a scrum", [](DriverFixture& f) { f.game->incident.ScrumLastPlay = 1; }, 0.024},
        {"a rough player",
         [](DriverFixture& f) { f.game->Sides.SidePlayers[2][13].Stats[0].PenaltyMinutes = 2000; }, 0.018},
        {"a rough player after a scrum",
         [](DriverFixture& f) {
             f.game->incident.ScrumLastPlay = 1;
             f.game->Sides.SidePlayers[2][13].Stats[0].PenaltyMinutes = 2000;
         },
         0.036},
        {"his fourth penalty", [](DriverFixture& f) { f.game->penalty.GamePenaltyCount[2][13] = 3; }, 0.0},
        {"no majors", [](DriverFixture& f) { f.league.Rules.LeagueRules.MajorPenalties = 0; }, 0.0},
        {"no minors", [](DriverFixture& f) { f.league.Rules.LeagueRules.MinorPenalties = 0; }, 1.0},
    };
    constexpr int kPenalties = 20000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DriverFixture f;
        defaultRules(f);
        penaltyOnDefender(f);
        f.game->box.PenaltyBoxSeconds[2][13] = 60;  // still serving one: the new time adds
        f.league.Rules.LeagueRules.DoubleMinors = 1;
        c.set(f);
        const engine::Game prepared = *f.game;
        int majors = 0;
        for (int i = 0; i < kPenalties; ++i) {
            pelvane::test::CopyGame(*f.game, prepared);
            engine::ResolvePenalty(f.ctx);
            const engine::Game& g = *f.game;
            const int minutes = g.penalty.PenaltyMinutes;
            ASSERT_TRUE(minutes == 2 || minutes == 4 || minutes == 5) << minutes;
            majors += minutes == 5 ? 1 : 0;
            ASSERT_EQ(g.box.PenaltyBoxSeconds[2][13], 60 + minutes * 60);
            // A double minor counts as two minors, a five-minute major as one major.
            const core::PlayerRecord& p = g.Sides.SidePlayers[2][13];
            ASSERT_EQ(p.GameMinors, minutes == 2 ? 1 : (minutes == 4 ? 2 : 0));
            ASSERT_EQ(p.ReplayMinors, p.GameMinors);
            ASSERT_EQ(p.GameMajors, minutes == 5 ? 1 : 0);
        }
        // Binomial, 20,000 penalties: within 0.004 (about four standard deviations at 3.6 %).
        EXPECT_NEAR(majors / static_cast<double>(kPenalties), c.majors, 0.004);
    }
}

// The faceoff after penalties is in the zone of the side that defended the play, or of the side
// with the puck when that one took more penalties; a delayed penalty keeps it in the defending
// side's zone; after a goal it is at centre ice.
TEST(PenaltyResolution, TheFollowingFaceoffIsInTheZoneOfTheSideThatTookMorePenalties) {
    struct Case {
        int onDefence, onOffence;  // penalties called on the side defending and the side with the puck
        int delayed;
        engine::Word result, faceoff;
    };
    const Case cases[] = {
        {1, 0, 0, engine::Word::Penalty, engine::Word::FaceoffDefense21},
        {1, 1, 0, engine::Word::Penalty, engine::Word::FaceoffDefense21},
        {0, 1, 0, engine::Word::Penalty, engine::Word::FaceoffDefense11},
        {1, 2, 0, engine::Word::Penalty, engine::Word::FaceoffDefense11},
        {1, 2, 2, engine::Word::Penalty, engine::Word::FaceoffDefense21},
        {1, 0, 2, engine::Word::Goal, engine::Word::FaceoffCenter1},
    };
    for (const Case& c : cases) {
        DriverFixture f;
        defaultRules(f);
        engine::Game& g = *f.game;
        g.flow.PlayResult = c.result;
        g.flow.PuckSide = 1;
        g.flow.DefendingSide = 2;
        g.marks.PlayStartSides = {1, 2};
        g.box.PenaltyEventKind = c.onDefence > 0 && c.onOffence > 0 ? 1 : 0;
        g.box.DelayedPenaltyState = c.delayed;
        g.box.DelayedPenaltySide = 2;
        g.box.PenaltySides = {0, c.onOffence, c.onDefence};
        for (int k = 0; k < c.onDefence; ++k) g.marks.PenalizedOnIce[2][static_cast<std::size_t>(4 + k)] = 1;
        for (int k = 0; k < c.onOffence; ++k) g.marks.PenalizedOnIce[1][static_cast<std::size_t>(1 + k)] = 1;
        engine::ResolvePenalty(f.ctx);
        EXPECT_EQ(g.flow.PlaySituation, c.faceoff) << c.onDefence << " against " << c.onOffence;
        EXPECT_EQ(g.flow.PuckSide, 1);
    }
}

// A misconduct is drawn only for a lone penalty to the defending side at full strength. For a
// player of 40 penalty minutes a game-hour it comes on a d30 of 1, a d500 of 1 or a d5 of 1 (each
// test then holds): 1 - 29/30 x 499/500 x 4/5 of the time.
TEST(PenaltyResolution, AMisconductFollowsOnlyALonePenaltyToTheDefendingSideAtFullStrength) {
    struct Case {
        const char* what;
        void (*set)(DriverFixture&);
        double misconducts;
    };
    const double drawn = 1 - 29.0 / 30 * 499.0 / 500 * 4.0 / 5;
    const Case cases[] = {
        {"full strength", [](DriverFixture&) {}, drawn},
        {"the defending side short", [](DriverFixture& f) { f.game->ice.SkatersOnIce[2] = 4; }, 0.0},
        {"a delayed penalty", [](DriverFixture& f) { f.game->box.DelayedPenaltyState = 2; }, 0.0},
        {"too many men", [](DriverFixture& f) { f.game->incident.TooManyMen = 1; }, 0.0},
    };
    constexpr int kPenalties = 10000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DriverFixture f;
        defaultRules(f);
        penaltyOnDefender(f);
        f.game->Sides.PenaltyMinutesPer60[1][2][13] = 40;
        c.set(f);
        const engine::Game prepared = *f.game;
        int misconducts = 0;
        for (int i = 0; i < kPenalties; ++i) {
            pelvane::test::CopyGame(*f.game, prepared);
            engine::ResolvePenalty(f.ctx);
            misconducts += f.game->penalty.MisconductThisGame[2][13];
        }
        EXPECT_NEAR(misconducts / static_cast<double>(kPenalties), c.misconducts, 0.015);
    }
}

// A fighter's first fighting major of the game cuts his fight rate to three tenths; from his
// third on he fights no more.
TEST(PenaltyResolution, FightingMajorsCutTheFightersRate) {
    for (int before : {0, 1, 2}) {
        DriverFixture f;
        defaultRules(f);
        engine::Game& g = *f.game;
        leftWingsFight(g);
        g.Sides.FightTendency[1][1][1] = 20;
        g.Sides.SidePlayers[1][1].CurrentGameFights = static_cast<std::uint8_t>(before);
        engine::ResolvePenalty(f.ctx);
        const double expected = before == 0 ? 6 : (before == 1 ? 20 : 0);
        EXPECT_DOUBLE_EQ(g.Sides.FightTendency[1][1][1], expected) << before << " fights before";
    }
}

// The benches clear after a fight of three pairs on 33 d100s in 100 when the home club plays in
// 1968..1973, 28 in 1974..1986 and 5 otherwise (every bench player willing and fresh enough).
TEST(PenaltyResolution, TheBenchesClearByTheHomeClubsEra) {
    struct Case {
        int year;
        double brawls;
    };
    const Case cases[] = {{1970, 0.33}, {1980, 0.28}, {2010, 0.05}};
    constexpr int kFights = 5000;
    for (const Case& c : cases) {
        DriverFixture f;
        defaultRules(f);
        engine::Game& g = *f.game;
        f.league.Teams[2].SeasonYear = static_cast<std::int16_t>(c.year);
        leftWingsFight(g);
        g.fight.FightCount = 3;
        g.box.PenaltySides = {0, 3, 3};
        for (int fight = 2; fight <= 3; ++fight) {
            const int pos = fight;  // the centres, then the right wings
            for (int side = 1; side <= 2; ++side) {
                g.marks.PenalizedOnIce[static_cast<std::size_t>(side)][static_cast<std::size_t>(pos)] = 1;
                g.fightIncident
                    .FighterSlots[static_cast<std::size_t>(fight)][static_cast<std::size_t>(side)] = pos;
                g.fightIncident
                    .FighterPositions[static_cast<std::size_t>(fight)][static_cast<std::size_t>(side)] = pos;
                g.fightIncident
                    .FighterNames[static_cast<std::size_t>(fight)][static_cast<std::size_t>(side)] =
                    g.Sides.SlotNames[static_cast<std::size_t>(side)][static_cast<std::size_t>(pos)];
            }
        }
        for (int side = 1; side <= 2; ++side)
            for (int slot = 1; slot <= 20; ++slot) {
                g.energy.GameIceSeconds[side][slot] = 600;
                g.Sides.SidePlayers[side][slot].SportsmanshipRating = 0;
            }
        const engine::Game prepared = g;
        int brawls = 0, drawsChecked = 0;
        for (int i = 0; i < kFights; ++i) {
            pelvane::test::CopyGame(*f.game, prepared);
            const core::Dice before = f.dice;
            engine::ResolvePenalty(f.ctx);
            brawls += f.game->penalty.BenchesClearingAnnounced;
            // The brawlers' slots are drawn only until each side's joiners are all taken, never
            // the whole thousand draws of each side.
            const auto& joined = f.game->penalty.BrawlJoinCount;
            if (joined[1] > 0 && joined[2] > 0 && drawsChecked < 40) {
                ++drawsChecked;
                EXPECT_NE(pelvane::test::DrawsBetween(before, f.dice, 1500), -1) << c.year << " fight " << i;
            }
        }
        // Binomial, 5,000 fights: within 0.025 (about four standard deviations).
        EXPECT_NEAR(brawls / static_cast<double>(kFights), c.brawls, 0.025) << c.year;
    }
}

// Skaters near a fight may get a misconduct only on a side with fewer penalties called than
// skaters on the ice.
TEST(PenaltyResolution, NoMisconductNearTheFightForASideWhosePenaltiesReachItsSkaters) {
    int side2 = 0;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        DriverFixture f;
        f.dice.Seed(seed);
        defaultRules(f);
        engine::Game& g = *f.game;
        leftWingsFight(g);
        g.incident.PostWhistleFightFlag = 1;
        g.box.PenaltySides = {0, 5, 1};  // five called on side 1, only one of them found a fighter
        for (int side = 1; side <= 2; ++side)
            for (int slot = 1; slot <= 20; ++slot) g.Sides.FightTendency[1][side][slot] = 45;
        engine::ResolvePenalty(f.ctx);
        for (int pos = 2; pos <= 5; ++pos) {
            const auto p = static_cast<std::size_t>(pos);
            EXPECT_EQ(g.penalty.MisconductThisGame[1][static_cast<std::size_t>(g.ice.OnIceSlots[1][p])], 0)
                << "seed " << seed;
            side2 += g.penalty.MisconductThisGame[2][static_cast<std::size_t>(g.ice.OnIceSlots[2][p])];
        }
    }
    EXPECT_GT(side2, 30);
}

}  // namespace
