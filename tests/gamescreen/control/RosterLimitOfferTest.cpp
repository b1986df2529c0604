/*
 * Checks when the roster limit question is put to a coaching user and what follows from each
 * answer. The first two tests call the plain functions that decide whether an offer is due and
 * what it says. The remaining tests run RosterLimitOffer on a sample game through the Offered
 * fixture, whose callbacks feed scripted yes or no answers and record questions, messages and
 * roster openings. Offer's return value tells whether the decision may go on; the side's counts
 * and limits in the game show what the answer changed.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "gamescreen/control/RosterLimitOffer.h"
#include "gamescreen/rink/ZoomChoice.h"
#include "platform/Text.h"
#include "tests/gamescreen/SampleGame.h"

namespace {

using gamescreen::RosterLimitOffer;
using gamescreen::RosterOfferPoint;

TEST(RosterLimitOffer, IsDueOnlyInTheWatchedFirstSecondsOfACoachedGameUnderLimits) {
    pelvane::test::SampleGame s;
    engine::Game& g = *s.game;
    core::RulesRecord& rules = s.league.Rules.LeagueRules;
    // Puts back every field that a case may change, so that one case's setting can't decide the
    // result of the next.
    auto reset = [&] {
        g.Sides.SideControl = {"", "C", "H"};
        g.Sides.GameKind = "L";
        rules.ExhibitionRosterLimits = 0;
        g.clock.CurrentPeriod = 1;
        // The clock counts down from 1200, so 1190 is 19:50 and the last second that is still due;
        // the case at 1189 is the first one too late.
        g.clock.PeriodSecondsLeft = 1190;
        g.modes.FastMode = false;
        g.modes.ZoomTarget = engine::Word::None;
    };
    struct Case {
        const char* what;
        std::function<void()> change;
        bool visible, due;
    };
    // Kind "E" appears twice: alone it gives no offer, and with ExhibitionRosterLimits at 1 it
    // does.
    const Case cases[] = {
        {"a league game at 19:50", [] {}, true, true},
        {"the window hidden", [] {}, false, false},
        {"the user coaches the visitor",
         [&] {
             g.Sides.SideControl = {"", "H", "C"};
         },
         true, true},
        {"two computer sides",
         [&] {
             g.Sides.SideControl = {"", "C", "C"};
         },
         true, false},
        {"an exhibition", [&] { g.Sides.GameKind = "E"; }, true, false},
        {"an exhibition under the league's limits",
         [&] {
             g.Sides.GameKind = "E";
             rules.ExhibitionRosterLimits = 1;
         },
         true, true},
        {"a playoff game", [&] { g.Sides.GameKind = "P"; }, true, false},
        {"at 19:49", [&] { g.clock.PeriodSecondsLeft = 1189; }, true, false},
        {"in period 2", [&] { g.clock.CurrentPeriod = 2; }, true, false},
        {"in fast mode", [&] { g.modes.FastMode = true; }, true, false},
        {"while a zoom runs", [&] { g.modes.ZoomTarget = gamescreen::ZoomItemTarget(0); }, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        c.change();
        EXPECT_EQ(gamescreen::RosterOfferDue(g, rules, c.visible), c.due);
    }
}

TEST(RosterLimitOffer, ThePlayCallAsksAboutAnyDifferenceAndTheZoomOnlyAboutTooMany) {
    core::GameSides sides;
    struct Case {
        int skaters, goalies, skaterLimit, goalieLimit;
        const char* playCall;  // the text after the name; "" when nothing is asked
        bool zoomOver;
    };
    // A shortage is named before an excess, and skaters before goalies. With 19 of 18 skaters and
    // 1 of 2 goalies the play call asks about the goalies, while the zoom still reports the side
    // as over. The zoom also treats the two zero limits differently: 4 goalies against 0 are too
    // many, 30 skaters against 0 are not.
    const Case cases[] = {
        {18, 2, 18, 2, "", false},
        {19, 2, 18, 2, " is over the skater or goalie limit. Allow?", true},
        {18, 3, 18, 2, " is over the skater or goalie limit. Allow?", true},
        {17, 2, 18, 2, " is under the skater limit. Continue?", false},
        {18, 1, 18, 2, " is under the goalie limit. Continue?", false},
        {17, 1, 18, 2, " is under the skater limit. Continue?", false},
        {19, 1, 18, 2, " is under the goalie limit. Continue?", true},
        // 99 is no limit and 0 holds nothing at a play call.
        {30, 4, 99, 99, "", false},
        {18, 4, 18, 0, "", true},
        {30, 2, 0, 2, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.skaters << "/" << c.skaterLimit << " " << c.goalies << "/" << c.goalieLimit);
        sides.DressedSkaterCount[2] = static_cast<std::int16_t>(c.skaters);
        sides.DressedGoalieCount[2] = static_cast<std::int16_t>(c.goalies);
        sides.DressedSkaterLimit[2] = static_cast<std::int16_t>(c.skaterLimit);
        sides.DressedGoalieLimit[2] = static_cast<std::int16_t>(c.goalieLimit);
        const std::string text = gamescreen::PlayCallRosterQuestion(sides, 2, "Club");
        // An empty playCall expects a wholly empty string, without the club's name.
        EXPECT_EQ(text, *c.playCall ? std::string("Club") + c.playCall : std::string());
        EXPECT_EQ(gamescreen::ZoomRosterOver(sides, 2), c.zoomOver);
    }
}

// The user's home side of the sample game at its opening faceoff, under a ten-skater limit it
// dresses well over; every box answered from a script.
struct Offered {
    // Must stay declared before ctx, which is built from it, because members are initialized in
    // declaration order.
    pelvane::test::SampleGame s;
    engine::GameContext ctx = s.ctx();
    RosterLimitOffer offer;
    std::deque<bool> answers;
    std::vector<std::string> asked, told;
    std::vector<int> rosters;
    // Each question takes one entry from answers, so a test must script at least as many as it
    // expects; front() on an empty deque is undefined. The callbacks hold this, so a copied
    // fixture would still record into the original.
    gamescreen::RosterOfferUi ui{[this](const std::string& text) {
                                     asked.push_back(text);
                                     const bool yes = answers.front();
                                     answers.pop_front();
                                     return yes;
                                 },
                                 [this](const std::string& text) { told.push_back(text); },
                                 [this](int side) { rosters.push_back(side); }};

    Offered() {
        engine::Game& g = *s.game;
        g.Sides.SideControl = {"", "C", "H"};
        g.flow.PuckSide = 2;
        g.clock.CurrentPeriod = 1;
        g.clock.PeriodSecondsLeft = 1200;
        // The stored value is one below the limit that is applied: 9 here becomes a
        // DressedSkaterLimit of 10.
        s.league.Rules.LeagueRules.SkaterLimit = 9;  // ten skaters
        s.league.Rules.LeagueRules.GoalieLimit = 2;
    }
    std::string name() { return platform::TrimSpaces(s.team(2).City); }
    // Reads the count last stored in the game, which is only as fresh as the latest count of the
    // dressed players.
    int skaters() const { return s.game->Sides.DressedSkaterCount[2]; }
};

TEST(RosterLimitOffer, AllowedTheRosterStandsAndIsNotAskedAboutAgain) {
    Offered f;
    f.answers = {true};
    EXPECT_TRUE(f.offer.Offer(f.ctx, RosterOfferPoint::PlayCall, true, f.ui));
    ASSERT_EQ(f.asked, std::vector<std::string>{f.name() + " is over the skater or goalie limit. Allow?"});
    EXPECT_GT(f.skaters(), 10);
    EXPECT_EQ(f.s.game->Sides.DressedSkaterLimit[2], 99);
    EXPECT_EQ(f.s.game->Sides.DressedGoalieLimit[2], 99);
    EXPECT_TRUE(f.offer.Allowed(2));
    // The yes raised both limits to 99, so neither a second play call nor a zoom finds anything to
    // ask, and the single scripted answer is enough.
    EXPECT_TRUE(f.offer.Offer(f.ctx, RosterOfferPoint::PlayCall, true, f.ui));
    EXPECT_TRUE(f.offer.Offer(f.ctx, RosterOfferPoint::Zoom, true, f.ui));
    EXPECT_EQ(f.asked.size(), 1u);
    EXPECT_EQ(f.s.game->Sides.DressedSkaterLimit[2], 99);
}

TEST(RosterLimitOffer, TheComputerManagerDressesTheSideToTheLimitsWhenAsked) {
    Offered f;
    // No to the excess, then yes to the computer manager.
    f.answers = {false, true};
    EXPECT_TRUE(f.offer.Offer(f.ctx, RosterOfferPoint::PlayCall, true, f.ui));
    ASSERT_EQ(f.asked.size(), 2u);
    EXPECT_EQ(f.asked[1], "Computer set roster to league limit?");
    EXPECT_EQ(f.told, std::vector<std::string>{"Roster ready!"});
    EXPECT_EQ(f.skaters(), 10);
    EXPECT_EQ(f.s.game->Sides.GmUserRequest, 0);
    // The side now fits its limits, so it isn't marked as allowed to exceed them.
    EXPECT_FALSE(f.offer.Allowed(2));
    EXPECT_TRUE(f.rosters.empty());
}

TEST(RosterLimitOffer, TurningDownBothQuestionsOpensTheRosterAndEndsTheDecision) {
    for (RosterOfferPoint point : {RosterOfferPoint::PlayCall, RosterOfferPoint::Zoom}) {
        Offered f;
        f.answers = {false, false};
        // Counts afresh before the offer, so the later comparison shows that refusing both
        // questions left the dressed players as they were.
        const int dressed = [&] {
            f.ctx.roster.CountDressedPlayers(f.ctx, 2);
            return f.skaters();
        }();
        EXPECT_FALSE(f.offer.Offer(f.ctx, point, true, f.ui));
        EXPECT_EQ(f.asked.size(), 2u);
        EXPECT_EQ(f.rosters, std::vector<int>{2});
        EXPECT_EQ(f.skaters(), dressed);
        // The limit still holds, unlike after a yes, where it becomes 99.
        EXPECT_EQ(f.s.game->Sides.DressedSkaterLimit[2], 10);
        EXPECT_TRUE(f.told.empty());
    }
}

TEST(RosterLimitOffer, AZoomLeavesASideShortOfItsLimitsAloneThatAPlayCallAsksAbout) {
    Offered f;
    f.s.league.Rules.LeagueRules.SkaterLimit = 25;  // more skaters than the team dresses
    // The zoom goes first because an accepted play call could silence it for another reason. No
    // answer is scripted yet, as none should be needed.
    EXPECT_TRUE(f.offer.Offer(f.ctx, RosterOfferPoint::Zoom, true, f.ui));
    EXPECT_TRUE(f.asked.empty());
    f.answers = {true};
    EXPECT_TRUE(f.offer.Offer(f.ctx, RosterOfferPoint::PlayCall, true, f.ui));
    EXPECT_EQ(f.asked, std::vector<std::string>{f.name() + " is under the skater limit. Continue?"});
}

TEST(RosterLimitOffer, NothingIsAskedWhenTheOfferIsNotDue) {
    Offered f;
    f.s.game->Sides.SideControl = {"", "C", "C"};
    EXPECT_TRUE(f.offer.Offer(f.ctx, RosterOfferPoint::PlayCall, true, f.ui));
    // Gives the user his side back, so that the hidden window is the only thing left to stop the
    // offer. Both calls return true: an offer that isn't due doesn't hold up the decision.
    f.s.game->Sides.SideControl = {"", "C", "H"};
    EXPECT_TRUE(f.offer.Offer(f.ctx, RosterOfferPoint::PlayCall, false, f.ui));
    EXPECT_TRUE(f.asked.empty());
}

}  // namespace
