// The texts a penalty leaves behind: the public-address announcement with its sweater-number
// part, the box score's penalty summary, the play log and the bench minor's own announcement.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "../driver/PlayDriverFixture.h"
#include "engine/incidents/IncidentState.h"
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

// The announcement is what the narrator is given to say of the penalty after the play.
TEST(PenaltyTexts, TheAnnouncementNamesTheSweaterNumberWhenItBeginsWithOne) {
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
        {"9A", "  number 9A , "},
    };
    for (const auto& c : cases) {
        DriverFixture f;
        f.dice.Seed(3);
        engine::Game& g = penaltyOnNamedDefender(f, c.number);
        g.announce.PenaltySpeechText.clear();  // as every play starts
        engine::ResolvePenalty(f.ctx);
        const std::string expected =
            std::string(" Pine Valley penalty to ") + c.part + "Zoë O'Brien, \"Jr\" ,  , ";
        EXPECT_EQ(g.announce.PenaltySpeechText.rfind(expected, 0), 0u)
            << "[" << c.number << "] " << g.announce.PenaltySpeechText;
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

// A match penalty is told by two lines about a skater of the other side: the one at a d5 of its
// positions, or at 3 + d2 when that one is empty. "W(s) took a cheap shot at V(s)!" (d10 1..5),
// "took a shot at" (6..8) or "took a poke at" (9..10), then "W tried to injure V!" (d10 1..3) or
// "tried to hurt"; both on the side of the line before them. With the left wing's place empty his
// fifth goes half to each defenceman.
TEST(PenaltyTexts, AMatchPenaltyTellsTheCheapShotAndWhomItWasMeantFor) {
    struct Case {
        const char* what;
        bool leftWingOff;
        std::array<double, 6> victims;  // share by the victim's position 1..5
    };
    const Case cases[] = {
        {"all five on", false, {0, 0.2, 0.2, 0.2, 0.2, 0.2}},
        {"the left wing's place empty", true, {0, 0, 0.2, 0.2, 0.3, 0.3}},
    };
    const char* const victims[] = {"",      "\xC3\x85ldervoss",   "N\xC3\xB8rd",
                                   "<b>Al", "Nord\xC3\xA9 & <i>", "Vannor"};
    const std::vector<std::string> shots = {" took a cheap shot at ", " took a shot at ", " took a poke at "};
    const std::vector<std::string> tries = {" tried to injure ", " tried to hurt "};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DriverFixture f;
        engine::Game& g = penaltyOnNamedDefender(f, "7");
        core::RulesRecord& r = f.league.Rules.LeagueRules;
        r.MinorPenalties = 0;
        r.MatchPenalties = 1;
        r.Suspensions = 0;
        g.incident.ScrumLastPlay = 1;
        g.Sides.PenaltyMinutesPer60[1][2][13] = 50;  // the match test always holds
        for (int pos = 1; pos <= 5; ++pos) {
            core::PlayerRecord& v = g.Sides.SidePlayers[1][g.ice.OnIceSlots[1][pos]];
            v.LastName = std::string(victims[pos]);
            v.SportsmanshipRating = static_cast<std::uint8_t>(pos);
        }
        if (c.leftWingOff) g.ice.OnIceSlots[1][1] = 0;
        const engine::Game prepared = g;
        const std::string w = "O'Brien, \"Jr\"(5)";
        std::array<int, 6> byPosition{};
        std::vector<int> shotSeen(shots.size(), 0), trySeen(tries.size(), 0);
        constexpr int kPenalties = 2000;
        for (int i = 0; i < kPenalties; ++i) {
            pelvane::test::CopyGame(g, prepared);
            engine::ResolvePenalty(f.ctx);
            ASSERT_EQ(g.penalty.MatchPenaltyCalled, 1);
            int n = 1;
            while (n <= g.pbp.PbpLineCount && !g.pbp.PbpLines[static_cast<std::size_t>(n)].starts_with(w))
                ++n;
            ASSERT_LT(n, g.pbp.PbpLineCount) << i;
            ASSERT_GT(n, 1);
            const std::string& first = g.pbp.PbpLines[static_cast<std::size_t>(n)];
            const std::string& second = g.pbp.PbpLines[static_cast<std::size_t>(n + 1)];
            const auto shot = std::find_if(shots.begin(), shots.end(), [&](const std::string& s) {
                return first.compare(w.size(), s.size(), s) == 0;
            });
            ASSERT_NE(shot, shots.end()) << first;
            ++shotSeen[static_cast<std::size_t>(shot - shots.begin())];
            int victim = 0;
            for (int pos = 1; pos <= 5; ++pos)
                if (first == w + *shot + victims[pos] + "(" + std::to_string(pos) + ")!") victim = pos;
            ASSERT_GT(victim, 0) << first;
            ++byPosition[static_cast<std::size_t>(victim)];
            const auto attempt = std::find_if(tries.begin(), tries.end(), [&](const std::string& t) {
                return second == std::string("O'Brien, \"Jr\"") + t + victims[victim] + "!";
            });
            ASSERT_NE(attempt, tries.end()) << second;
            ++trySeen[static_cast<std::size_t>(attempt - tries.begin())];
            const auto side = [&g](int line) { return g.pbp.PbpLineSides[static_cast<std::size_t>(line)]; };
            ASSERT_EQ(side(n), side(n - 1));
            ASSERT_EQ(side(n + 1), side(n - 1));
        }
        // 2,000 penalties: within 0.045 (about four standard deviations of a share near a half).
        for (int pos = 1; pos <= 5; ++pos)
            EXPECT_NEAR(byPosition[static_cast<std::size_t>(pos)] / static_cast<double>(kPenalties),
                        c.victims[static_cast<std::size_t>(pos)], 0.045)
                << pos;
        const double shotShares[] = {0.5, 0.3, 0.2}, tryShares[] = {0.3, 0.7};
        for (std::size_t k = 0; k < shots.size(); ++k)
            EXPECT_NEAR(shotSeen[k] / static_cast<double>(kPenalties), shotShares[k], 0.045) << shots[k];
        for (std::size_t k = 0; k < tries.size(); ++k)
            EXPECT_NEAR(trySeen[k] / static_cast<double>(kPenalties), tryShares[k], 0.045) << tries[k];
    }
}

// A goalie's delay of game: after the goalie plays the puck, "sends it out" and "and over the
// glass" on a d10 of 1..9, "he was outside the trapezoid" on a 10, on the defending side's lines.
TEST(PenaltyTexts, AGoaliesDelayGoesOverTheGlassNineTimesInTen) {
    DriverFixture f;
    engine::Game& g = penaltyOnNamedDefender(f, "7");
    g.participants.GoaliePenalty = 1;
    g.incident.GoaliePenaltyKind = engine::kGoalieDelay;
    g.narration.PuckHolderName = g.ice.ActingPlayerName;
    g.incident.DefendingGoalieName = std::string("Player2-19");
    const engine::Game prepared = g;
    constexpr int kPenalties = 2000;
    int trapezoid = 0;
    for (int i = 0; i < kPenalties; ++i) {
        pelvane::test::CopyGame(g, prepared);
        engine::ResolvePenalty(f.ctx);
        ASSERT_EQ(g.pbp.PbpLines[2], "Player2-19 plays the puck");
        const bool outside = g.pbp.PbpLines[3] == "he was outside the trapezoid";
        if (outside) {
            ++trapezoid;
        } else {
            ASSERT_EQ(g.pbp.PbpLines[3], "sends it out");
            ASSERT_EQ(g.pbp.PbpLines[4], "and over the glass");
            ASSERT_EQ(g.pbp.PbpLineSides[4], 2);
        }
        ASSERT_EQ(g.pbp.PbpLineSides[2], 2);
        ASSERT_EQ(g.pbp.PbpLineSides[3], 2);
    }
    EXPECT_NEAR(trapezoid / static_cast<double>(kPenalties), 0.1, 0.03);
}

// A lone penalty's misconduct, entered by hand, in each of the rules' lengths: the line after the
// penalty line, the announcement's addition (the minutes with a leading blank) and the summary's
// length after the penalty's minutes, also where a goal on the delayed call leaves the minor
// without time.
TEST(PenaltyTexts, AMisconductsLengthIsToldInItsLineTheAnnouncementAndTheSummary) {
    const struct {
        int length;
        bool delayedGoal;
        const char *line, *announced, *summary;
    } cases[] = {
        {0, false, "plus game misconduct!", " plus a game misconduct , ", ":00/GAME - "},
        {1, false, "plus 5 minute misconduct!", " plus  5 minute misconduct , ", ":00/5:00 - "},
        {2, false, "plus 10 minute misconduct!", " plus  10 minute misconduct , ", ":00/10:00 - "},
        {3, false, "plus 20 minute misconduct!", " plus  20 minute misconduct , ", ":00/20:00 - "},
        {2, true, "plus 10 minute misconduct!", " plus  10 minute misconduct , ", ":00/10:00 - "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        SCOPED_TRACE(c.delayedGoal);
        DriverFixture f;
        f.dice.Seed(3);
        engine::Game& g = penaltyOnNamedDefender(f, "7");
        f.league.Rules.LeagueRules.MisconductLength = static_cast<std::uint8_t>(c.length);
        g.modes.ManualEntry = 1;
        g.incident.ManualPenaltyKind[kCalledSide][kCalledPos] = 4;  // minor and misconduct
        if (c.delayedGoal) {
            g.flow.PlayResult = engine::Word::Goal;
            g.box.DelayedPenaltyState = 1;
        }
        engine::ResolvePenalty(f.ctx);
        bool told = false;
        for (int n = 2; n <= g.pbp.PbpLineCount; ++n)
            told |= g.pbp.PbpLines[static_cast<std::size_t>(n)] == c.line &&
                    g.pbp.PbpLines[static_cast<std::size_t>(n - 1)].starts_with("Player2-13 ");
        EXPECT_TRUE(told);
        EXPECT_NE(g.penalty.PenaltyAnnouncement.find(c.announced), std::string::npos)
            << g.penalty.PenaltyAnnouncement;
        EXPECT_NE(g.specialTeams.PenaltySummaryLines[1].find(c.summary), std::string::npos)
            << g.specialTeams.PenaltySummaryLines[1];
    }
}

}  // namespace
