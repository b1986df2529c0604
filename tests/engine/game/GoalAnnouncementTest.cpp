// The narrator's goal call: kind of goal, the scorer's number and goal count, the hat trick,
// and the assistants.
#include <gtest/gtest.h>

#include "engine/game/GoalAnnouncement.h"
#include "tests/support/GameFixture.h"

namespace {

// Side 2 is team 5 and has the puck, and slot 8 is the scorer, with slots 9 and 10 ready as
// passers. The team table is sized before entry 5 is written. The city is padded with blanks,
// which the expected calls do not contain.
struct Goal : pelvane::test::GameFixture {
    Goal() : GameFixture(4) {
        game->Sides.SideTeam = {0, 2, 5};
        league.Teams.resize(core::kTeamTableSize);
        league.Teams[5].City = "Harbor City         ";
        game->flow.PuckSide = 2;
        game->ice.ActingSlot = 8;
        player(8, "Ray", "Dunn", "17");
        player(9, "Al", "Moss", "");
        player(10, "Ed", "Pike", "0");
        // The count said outside the playoffs; a playoff game takes stats(3) instead.
        game->Sides.SidePlayers[2][8].stats(2).Goals = 12;
    }
    void player(int slot, const char* first, const char* last, const char* number) {
        core::PlayerRecord& p = game->Sides.SidePlayers[2][slot];
        p.FirstName = first;
        p.LastName = last;
        p.UniformNumber = number;
    }
    // Builds the call anew from the game's present state, so a test can change the game between
    // calls.
    std::string call() {
        engine::GameContext c = ctx();
        engine::BuildGoalAnnouncement(c);
        return game->announce.GoalSpeechText;
    }
};

// Five skaters against four makes it a power play goal. Moss has no number and is named without
// one, while Pike's "0" is said.
TEST(GoalAnnouncement, TheCallNamesScorerCountAndAssistants) {
    Goal g;
    g.game->marks.PasserSlots = {9, 10};
    g.game->ice.SkatersOnIce = {0, 4, 5};
    EXPECT_EQ(
        g.call(),
        "Harbor City power play goal by  , number 17 ,  Ray Dunn ,  number  12 o the season ,  assisted by  "
        "Al Moss ,  and by   number 0 ,  Ed Pike ,  time of the goal ");
}

TEST(GoalAnnouncement, KindsHatTrickAndASecondAssistantAlone) {
    Goal g;
    g.game->Sides.PlayoffGame = true;
    g.game->ice.SkatersOnIce = {0, 4, 4};  // four on four: a plain goal
    // With the first passer empty, "assisted by" drops out but the second is still introduced by
    // "and by".
    g.game->marks.PasserSlots = {0, 9};
    // The hat trick is announced on exactly the third goal; the fourth does not repeat it.
    for (int goals = 1; goals <= 4; ++goals) {
        g.game->Sides.SidePlayers[2][8].stats(3).Goals = static_cast<std::uint8_t>(goals);
        const std::string s = g.call();
        // Searching backwards from position 0 can match only at the start, so this checks the
        // opening words.
        EXPECT_EQ(s.rfind("Harbor City goal scored by  ", 0), 0u);
        EXPECT_EQ(s.find(" that's a hat trick and ") != std::string::npos, goals == 3) << goals;
        EXPECT_NE(s.find(" of the playoffs , "), std::string::npos);
        EXPECT_EQ(s.find(" assisted by "), std::string::npos);
        EXPECT_NE(s.find(" and by  Al Moss , "), std::string::npos);
    }
    // Side 1 now scores with four skaters against five, the reverse of the power play.
    g.game->ice.SkatersOnIce = {0, 4, 5};
    g.game->flow.PuckSide = 1;  // the road side scores shorthanded
    g.game->Sides.SidePlayers[1][8].UniformNumber = "AB";
    EXPECT_NE(g.call().find(" goal scored shorthanded by  "), std::string::npos);
}

// A number is said if it has digits, even all zeros or after a blank; blanks alone and letters are
// not.
TEST(GoalAnnouncement, WhichNumbersAreSaid) {
    const struct {
        const char* number;
        bool said;
    } cases[] = {{"17", true}, {"0", true},   {"00", true}, {" 7", true},
                 {"", false},  {"  ", false}, {"AB", false}};
    for (const auto& c : cases) EXPECT_EQ(engine::NumberIsSaid(c.number), c.said) << c.number;
}

}  // namespace
