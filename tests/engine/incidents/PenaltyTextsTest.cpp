// The texts a penalty leaves behind: the public-address announcement with its sweater-number
// part, the box score's penalty summary, the play log and the bench minor's own announcement.
#include <gtest/gtest.h>

#include <string>

#include "../driver/PlayDriverFixture.h"
#include "engine/incidents/PenaltyResolution.h"

namespace {

using pelvane::test::DriverFixture;

constexpr int kCalledSide = 2, kCalledPos = 4, kCalledSlot = 13;  // the defender of the defending side called

void defaultLengths(DriverFixture& f) {
    core::RulesRecord& r = f.league.Rules.LeagueRules;
    r.MinorPenalties = 1;
    r.MinorLength = 1;
    r.MajorPenalties = 1;
    r.MajorLength = 3;
}

// A penalty to one defender; he carries names with markup and non-ASCII letters, as the
// announcement speaks them.
engine::Game& penaltyOnNamedDefender(DriverFixture& f, const char* number) {
    defaultLengths(f);
    engine::Game& g = *f.game;
    g.flow.PlayResult = engine::Word::Penalty;
    g.flow.PuckSide = 1;
    g.flow.DefendingSide = kCalledSide;
    g.marks.PlayStartSides = {1, 2};
    g.box.PenaltySides[kCalledSide] = 1;
    g.marks.PenalizedOnIce[kCalledSide][kCalledPos] = 1;
    g.box.PenaltyEventKind = 0;
    g.ice.ActingPlayerName = std::string("Player1-2");
    core::PlayerRecord& p = g.Sides.SidePlayers[kCalledSide][kCalledSlot];
    p.FirstName = "Zoë";
    p.LastName = "O'Brien, \"Jr\"";
    p.UniformNumber = number;
    return g;
}

TEST(PenaltyTexts, TheAnnouncementNamesTheSweaterNumberOnlyWhenItReadsAsOne) {
    const struct {
        const char* number;
        const char* part;
    } cases[] = {
        {"7", "  number 7 , "},
        {" 12", "  number 12 , "},
        {"0", "  number 0 , "},
        {"00", "  number 00 , "},
        {"", ""},
        {"   ", ""},
        {"000", ""},
        {"-4", ""},
        {"9A", ""},
    };
    for (const auto& c : cases) {
        DriverFixture f;
        f.dice.Seed(3);
        engine::Game& g = penaltyOnNamedDefender(f, c.number);
        engine::ResolvePenalty(f.ctx);
        const std::string expected =
            std::string(" Pine Valley penalty to ") + c.part + "Zoë O'Brien, \"Jr\" ,  , ";
        EXPECT_EQ(g.penalty.PenaltyAnnouncement.rfind(expected, 0), 0u)
            << "[" << c.number << "] " << g.penalty.PenaltyAnnouncement;
    }
}

// The summary carries the player's penalty minutes in brackets except in an exhibition game; the
// play log carries them always.
TEST(PenaltyTexts, TheSummaryBracketsThePenaltyMinutesOutsideExhibitionGames) {
    for (const engine::GameKind kind : {engine::GameKind::Exhibition, engine::GameKind::League}) {
        DriverFixture f;
        f.dice.Seed(3);
        engine::Game& g = penaltyOnNamedDefender(f, "7");
        g.flow.Kind = kind;
        engine::ResolvePenalty(f.ctx);
        const int pim = g.Sides.SidePlayers[kCalledSide][kCalledSlot].Stats[1].PenaltyMinutes;
        const std::string minutes = std::to_string(g.penalty.PenaltyMinutes) + ":00";
        const std::string head = kind == engine::GameKind::League
                                     ? "PIN Player2-13 (" + std::to_string(pim) + "), " + minutes
                                     : "PIN Player2-13 " + minutes;
        EXPECT_EQ(g.specialTeams.PenaltySummaryLines[1].rfind(head, 0), 0u)
            << g.specialTeams.PenaltySummaryLines[1];
        EXPECT_EQ(
            g.log.PlayLog[1].Text.view().rfind("Player2-13 (" + std::to_string(pim) + "), " + minutes, 0),
            0u);
    }
}

// The log holds 350 entries: a penalty after that overwrites the last one.
TEST(PenaltyTexts, ThePlayLogStopsAtItsLastEntry) {
    for (const int before : {349, 350}) {
        DriverFixture f;
        f.dice.Seed(3);
        engine::Game& g = penaltyOnNamedDefender(f, "7");
        g.log.PlayLogIndex = before;
        g.log.PlayLog[350].Text = std::string_view("an earlier entry");
        engine::ResolvePenalty(f.ctx);
        EXPECT_EQ(g.log.PlayLogIndex, 350) << before;
        EXPECT_EQ(g.log.PlayLog[350].Kind.view(), "Penalty   ") << before;
        EXPECT_EQ(g.log.PlayLog[350].Text.view().rfind("Player2-13 (", 0), 0u) << before;
    }
}

// The bench minor replaces whatever the play announced and always speaks of two minutes; the
// skater who serves it is named with his sweater number.
TEST(PenaltyTexts, TooManyMenHasAnAnnouncementOfItsOwn) {
    DriverFixture f;
    f.dice.Seed(3);
    engine::Game& g = penaltyOnNamedDefender(f, "00");
    g.incident.TooManyMen = 1;
    engine::ResolvePenalty(f.ctx);
    EXPECT_EQ(g.penalty.PenaltyAnnouncement,
              "Pine Valley penalty , two minutes,  to many men on the ice ,  the penalty is served by "
              "  number 00 , Zoë O'Brien, \"Jr\" ");
    EXPECT_EQ(g.specialTeams.PenaltySummaryLines[1],
              "PIN Team, " + std::to_string(g.penalty.PenaltyMinutes) + ":00 - too many men on the ice");
    bool serves = false;
    for (int n = 1; n <= g.pbp.PbpLineCount; ++n)
        serves |= g.pbp.PbpLines[static_cast<std::size_t>(n)] ==
                  "Player2-13 will serve the " + std::to_string(g.penalty.PenaltyMinutes) + " minutes";
    EXPECT_TRUE(serves);
}

}  // namespace
