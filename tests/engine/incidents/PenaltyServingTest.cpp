#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PenaltyCalls.h"
#include "engine/incidents/PenaltyResolution.h"

namespace {

using pelvane::test::defaultRules;
using pelvane::test::DriverFixture;
using pelvane::test::penaltyOnDefender;

bool AnyLine(const engine::Game& g, const std::string& text) {
    for (int n = 1; n <= g.pbp.PbpLineCount; ++n)
        if (g.pbp.PbpLines[static_cast<std::size_t>(n)] == text) return true;
    return false;
}

// A double minor is drawn 4 times in a hundred minors (7 in a rough era) and only for a lone
// penalty with both sides at five skaters, in the run of play and not for a foul that the other
// rules name; it doubles the minor's minutes and box time.
TEST(PenaltyServing, ADoubleMinorOnlyForALonePenaltyAtFullStrength) {
    struct Case {
        const char* what;
        void (*set)(DriverFixture&);
        double share;
    };
    const Case cases[] = {
        {"full strength", [](DriverFixture&) {}, 0.04},
        {"a rough era", [](DriverFixture& f) { f.game->calibration.PenaltyEraFactor = 3.0; }, 0.07},
        {"the defending side short", [](DriverFixture& f) { f.game->ice.SkatersOnIce[2] = 4; }, 0.0},
        {"the side with the puck short", [](DriverFixture& f) { f.game->ice.SkatersOnIce[1] = 4; }, 0.0},
        {"a penalty to the other side too", [](DriverFixture& f) { f.game->box.PenaltySides[1] = 1; }, 0.0},
        {"no double minors", [](DriverFixture& f) { f.league.Rules.LeagueRules.DoubleMinors = 0; }, 0.0},
        {"a trip on a scoring chance", [](DriverFixture& f) { f.game->incident.ChanceFoulTripping = 1; },
         0.0},
        {"interference on a scoring chance",
         [](DriverFixture& f) { f.game->incident.ChanceFoulInterference = 1; }, 0.0},
        {"over the glass", [](DriverFixture& f) { f.game->incident.PuckOverGlass = 1; }, 0.0},
        {"too many men", [](DriverFixture& f) { f.game->incident.TooManyMen = 1; }, 0.0},
        {"on a goal", [](DriverFixture& f) { f.game->flow.PlayResult = engine::Word::Goal; }, 0.0},
    };
    constexpr int kPenalties = 10000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DriverFixture f;
        defaultRules(f);
        penaltyOnDefender(f);
        f.league.Rules.LeagueRules.DoubleMinors = 1;
        c.set(f);
        const engine::Game prepared = *f.game;
        int minors = 0, doubles = 0;
        for (int i = 0; i < kPenalties; ++i) {
            pelvane::test::CopyGame(*f.game, prepared);
            engine::ResolvePenalty(f.ctx);
            const engine::Game& g = *f.game;
            const int minutes = g.penalty.PenaltyMinutes;
            if (minutes != 2 && minutes != 4) continue;
            ++minors;
            if (minutes != 4) continue;
            ++doubles;
            ASSERT_EQ(g.box.PenaltyBoxSeconds[2][13], 240);
            ASSERT_TRUE(g.box.PenaltyKindCode[2][13] == 5 || g.box.PenaltyKindCode[2][13] == 4);
        }
        ASSERT_GT(minors, kPenalties * 9 / 10);
        EXPECT_NEAR(doubles / static_cast<double>(minors), c.share, 0.01);
    }
}

// A minor called as a goal is scored, in a league whose minors end on a goal, is written down and
// timed but puts nobody in the box: no kind, no short side, no call line.
TEST(PenaltyServing, AMinorOnAGoalThatEndsMinorsTakesNoPlaceInTheBox) {
    const struct {
        int endsOnGoal;
        int kind, shorthanded;
        bool callLine;
    } cases[] = {{1, 0, 0, false}, {0, 1, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.endsOnGoal);
        DriverFixture f;
        defaultRules(f);
        penaltyOnDefender(f);
        f.league.Rules.LeagueRules.MinorEndsOnGoal = static_cast<std::uint8_t>(c.endsOnGoal);
        engine::Game& g = *f.game;
        g.flow.PlayResult = engine::Word::Goal;
        engine::ResolvePenalty(f.ctx);
        EXPECT_EQ(g.penalty.PenaltyMinutes, 2);
        EXPECT_EQ(g.box.PenaltyBoxSeconds[2][13], 120);
        EXPECT_EQ(g.box.PenaltyKindCode[2][13], c.kind);
        EXPECT_EQ(g.box.ShorthandedPenalty[2][13], c.shorthanded);
        EXPECT_EQ(AnyLine(g, "penalty called"), c.callLine);
        EXPECT_EQ(g.flow.PlaySituation, engine::Word::FaceoffCenter1);
        EXPECT_EQ(g.Sides.SidePlayers[2][13].GameMinors, 1) << "the minor is counted all the same";
    }
}

// Now and then a major to a rough player (sportsmanship at most 4 + d3, or a d50 of 1; after a
// d3 of 1) brings a misconduct of the rules' length in a league with misconducts: he is renamed
// for a dangerous hit, the weakest-defending forward on the ice (the first of equals) serves his
// major, and a "Game Only" length throws him out as a game misconduct.
TEST(PenaltyServing, ADangerousMajorBringsAMisconductAndTheWeakestForwardServes) {
    const struct {
        const char* what;
        int misconducts, length, sportsmanship;
        double share;
        int seconds;
    } cases[] = {
        {"a rough player, game only", 1, 0, 0, 1.0 / 3, 600},
        {"a rough player, 5:00", 1, 1, 0, 1.0 / 3, 300},
        {"a rough player, 20:00", 1, 3, 2, 1.0 / 3, 1200},
        {"a fair player", 1, 2, 7, 1.0 / 3 * (1.0 / 3 + 2.0 / 3 / 50), 600},
        {"a clean player", 1, 2, 10, 1.0 / 3 / 50, 600},
        {"no misconducts in the league", 0, 2, 0, 0.0, 0},
    };
    constexpr int kPenalties = 4000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DriverFixture f;
        defaultRules(f);
        penaltyOnDefender(f);
        core::RulesRecord& r = f.league.Rules.LeagueRules;
        r.MinorPenalties = 0;  // every penalty a major
        r.Misconducts = static_cast<std::uint8_t>(c.misconducts);
        r.MisconductLength = static_cast<std::uint8_t>(c.length);
        engine::Game& g = *f.game;
        g.Sides.PenaltyMinutesPer60[1][2][13] = 0;  // no misconduct of a lone penalty
        g.Sides.SidePlayers[2][13].SportsmanshipRating = static_cast<std::uint8_t>(c.sportsmanship);
        g.Sides.SidePlayers[2][2].DefenseRating = 10;  // the forwards at centre and right wing are
        g.Sides.SidePlayers[2][3].DefenseRating = 10;  // the weakest: the centre, first, serves
        g.Sides.SidePlayers[2][14].DefenseRating = 1;  // a defenceman never does
        const engine::Game prepared = *f.game;
        int misconducts = 0;
        for (int i = 0; i < kPenalties; ++i) {
            pelvane::test::CopyGame(g, prepared);
            engine::ResolvePenalty(f.ctx);
            ASSERT_EQ(g.penalty.PenaltyMinutes, 5);
            if (g.penalty.MisconductCalled != 1) continue;
            ++misconducts;
            const bool gameOnly = c.length == 0;
            ASSERT_EQ(g.box.PenaltyKindCode[2][13], 3);
            ASSERT_EQ(g.box.MisconductSeconds[2][13], c.seconds);
            ASSERT_EQ(g.penalty.GameMisconduct[2][13], gameOnly ? 1 : 0);
            ASSERT_EQ(g.Sides.AvailableFlags[2][13], gameOnly ? 1 : 0);
            ASSERT_TRUE(g.penalty.PenaltySeverity.ends_with("/misconduct")) << g.penalty.PenaltySeverity;
            ASSERT_EQ(g.penalty.ServerSlot, 2);
            ASSERT_EQ(g.box.ServingOnly[2][2], 1);
            ASSERT_EQ(g.box.ServerMark[2][2], 1);
            ASSERT_EQ(g.box.PenaltyBoxSeconds[2][2], 300);
            ASSERT_EQ(g.box.PenaltyKindCode[2][2], 1);
            ASSERT_EQ(g.box.ShorthandedPenalty[2][2], 1);
            ASSERT_EQ(g.box.PenaltyBoxSeconds[2][3], 0);
            ASSERT_EQ(g.box.TeamPenaltyMinutes[2], 5 + c.seconds / 60);
            const core::PlayerRecord& p = g.Sides.SidePlayers[2][13];
            ASSERT_EQ(p.Stats[2].PenaltyMinutes, 5 + c.seconds / 60);
            // A game misconduct is counted as one, not also as a misconduct.
            ASSERT_EQ(p.GameGameMisconducts, gameOnly ? 1 : 0);
            ASSERT_EQ(p.ReplayGameMisconducts, gameOnly ? 1 : 0);
            ASSERT_EQ(p.GameMisconducts, gameOnly ? 0 : 1);
            ASSERT_EQ(p.ReplayMisconducts, gameOnly ? 0 : 1);
        }
        EXPECT_NEAR(misconducts / static_cast<double>(kPenalties), c.share, 0.025);
    }
}

// A match penalty is weighed only for a lone penalty to its side; the teammate who serves the
// five minutes is the weakest-defending skater on the ice, the first of equals.
TEST(PenaltyServing, AMatchPenaltyOnlyForALonePenaltyServedByTheFirstWeakestDefender) {
    const struct {
        const char* what;
        bool second;  // a second penalty called on the side
        int server;
    } cases[] = {{"a lone penalty", false, 2}, {"two penalties", true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DriverFixture f;
        defaultRules(f);
        penaltyOnDefender(f);
        core::RulesRecord& r = f.league.Rules.LeagueRules;
        r.MinorPenalties = 0;
        r.MatchPenalties = 1;
        engine::Game& g = *f.game;
        g.incident.ScrumLastPlay = 1;
        g.Sides.PenaltyMinutesPer60[1][2][13] = 50;  // the match test always holds
        g.Sides.SidePlayers[2][2].DefenseRating = 20;
        g.Sides.SidePlayers[2][14].DefenseRating = 20;
        if (c.second) {
            g.box.PenaltySides[2] = 2;
            g.marks.PenalizedOnIce[2][1] = 1;
        }
        engine::ResolvePenalty(f.ctx);
        EXPECT_EQ(g.penalty.MatchPenaltyCalled, c.second ? 0 : 1);
        if (c.server == 0) continue;
        EXPECT_EQ(g.box.PenaltyBoxSeconds[2][c.server], 300);
        EXPECT_EQ(g.box.PenaltyBoxSeconds[2][14], 0);
        EXPECT_TRUE(AnyLine(g, "Player2-2 will serve the 5 minutes"));
    }
}

// The penalties entered by hand: the kind decides major or minor, a double minor's minutes and
// whether a misconduct follows; "Major + G" is a major alone.
TEST(PenaltyServing, AnEnteredKindDecidesThePenalty) {
    const struct {
        int kind;
        int minutes, box, code;
        bool misconduct;
    } cases[] = {
        {1, 2, 120, 1, false}, {2, 5, 300, 2, false}, {3, 4, 240, 1, false},
        {4, 2, 120, 4, true},  {5, 5, 300, 4, true},  {6, 5, 300, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        DriverFixture f;
        defaultRules(f);
        penaltyOnDefender(f);
        f.league.Rules.LeagueRules.Misconducts = 1;
        f.league.Rules.LeagueRules.MisconductLength = 2;
        engine::Game& g = *f.game;
        g.modes.ManualEntry = true;
        g.marks.ManualPenaltyEvent = 0;
        g.incident.ManualPenaltyKind[2][4] = c.kind;
        g.Sides.PenaltyMinutesPer60[1][2][13] = 0;  // nothing drawn beyond the entry
        engine::ResolvePenalty(f.ctx);
        EXPECT_EQ(g.penalty.PenaltyMinutes, c.minutes);
        EXPECT_EQ(g.box.PenaltyBoxSeconds[2][13], c.box);
        EXPECT_EQ(g.box.PenaltyKindCode[2][13], c.code);
        EXPECT_EQ(g.penalty.MisconductThisGame[2][13], c.misconduct ? 1 : 0);
        EXPECT_EQ(g.box.MisconductSeconds[2][13], c.misconduct ? 600 : 0);
    }
}

// The coach of the side with the lone call speaks up only while the play has at most 14 lines.
TEST(PenaltyServing, TheCoachSpeaksUpOnlyInAShortPlay) {
    for (const int before : {0, 13}) {
        SCOPED_TRACE(before);
        int told = 0;
        for (std::uint64_t seed = 1; seed <= 300; ++seed) {
            DriverFixture f;
            f.dice.Seed(seed);
            defaultRules(f);
            penaltyOnDefender(f);
            engine::Game& g = *f.game;
            g.box.TeamPenaltyMinutes = {0, 40, 40};
            for (std::size_t team = 1; team <= 2; ++team)
                f.league.Teams[team].CoachName = "Zo\xC3\xAB O'Brien";
            for (int n = 1; n <= before; ++n) g.pbp.PbpLines[static_cast<std::size_t>(n)] = "..";
            g.pbp.PbpLineCount = before;
            engine::ResolvePenalty(f.ctx);
            for (int n = before + 1; n <= g.pbp.PbpLineCount; ++n)
                told +=
                    g.pbp.PbpLines[static_cast<std::size_t>(n)].starts_with("Zo\xC3\xAB O'Brien is ") ? 1 : 0;
        }
        if (before == 0)
            EXPECT_GT(told, 20);
        else
            EXPECT_EQ(told, 0);
    }
}

// A bench minor for too many men is served by the skater and charged to the team alone.
TEST(PenaltyServing, TooManyMenIsChargedToTheTeamAlone) {
    DriverFixture f;
    defaultRules(f);
    penaltyOnDefender(f);
    engine::Game& g = *f.game;
    g.incident.TooManyMen = 1;
    engine::ResolvePenalty(f.ctx);
    EXPECT_EQ(g.penalty.PenaltySeverity, "too many men on the ice");
    EXPECT_EQ(g.box.PenaltyBoxSeconds[2][13], 120);
    EXPECT_EQ(g.box.ShorthandedPenalty[2][13], 1);
    EXPECT_EQ(g.box.PenaltySubstituted[2][13], 0);
    EXPECT_EQ(g.box.TeamPenaltyMinutes[2], 2);
    EXPECT_EQ(g.penalty.GamePenaltyCount[2][13], 0);
    const core::PlayerRecord& p = g.Sides.SidePlayers[2][13];
    EXPECT_EQ(p.GameMinors, 0);
    EXPECT_EQ(p.Stats[2].PenaltyMinutes, 0);
}

// The coach's words on a d10: 1..2 "is not happy with that call!", 3..5 "is arguing that one!",
// 6..10 "is upset with that call!".
TEST(PenaltyServing, TheCoachsWordsFallByTheirRoll) {
    DriverFixture f;
    defaultRules(f);
    penaltyOnDefender(f);
    engine::Game& g = *f.game;
    g.box.TeamPenaltyMinutes = {0, 40, 40};
    for (std::size_t team = 1; team <= 2; ++team) f.league.Teams[team].CoachName = "Zo\xC3\xAB O'Brien";
    const engine::Game prepared = g;
    const std::vector<std::string> words = {"Zo\xC3\xAB O'Brien is not happy with that call!",
                                            "Zo\xC3\xAB O'Brien is arguing that one!",
                                            "Zo\xC3\xAB O'Brien is upset with that call!"};
    std::vector<int> seen(words.size(), 0);
    int told = 0;
    for (int i = 0; i < 6000; ++i) {
        pelvane::test::CopyGame(g, prepared);
        engine::ResolvePenalty(f.ctx);
        for (int n = 1; n <= g.pbp.PbpLineCount; ++n) {
            const auto w = std::find(words.begin(), words.end(), g.pbp.PbpLines[static_cast<std::size_t>(n)]);
            if (w == words.end()) continue;
            ++seen[static_cast<std::size_t>(w - words.begin())];
            ++told;
        }
    }
    ASSERT_GT(told, 600);
    const double shares[] = {0.2, 0.3, 0.5};
    for (std::size_t k = 0; k < words.size(); ++k)
        EXPECT_NEAR(seen[k] / static_cast<double>(told), shares[k], 0.06) << words[k];
}

}  // namespace
