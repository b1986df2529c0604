/*
 * Checks the roster preview's text lines, label and colours against exact strings, then the three
 * rows of a scenario list. Each case is written as a short table of players, which one helper
 * turns into game sides, while another supplies a team with a known name, colours and record. Both
 * go to the preview function with a team number, a side and a league-game flag, and the result is
 * compared whole or by the line of interest. Nothing is shared between cases, since the helpers
 * build fresh values on each call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/TeamRosterPreview.h"
#include "tests/support/MarkupNames.h"

namespace {

namespace mk = pelvane::test::markup;

// One row of a test table, filled by position, so the order of the fields matters. The rating
// comes last with a default so that skaters can leave it out.
struct RosterPreviewPlayer {
    int slot;
    int team;
    std::string first, last;
    std::string flags;  // "LCRDG": the positions he may play
    int gp, goals, assists, plusMinus, pim;
    int goalieRating = 0;
};

// Fills only the listed slots of one side; the rest stay as GameSides creates them. A slot listed
// twice would keep the later row's values. Games, goals and rating are narrowed to eight bits, so
// table values must stay within 0 to 255.
core::GameSides rosterPreviewSides(int side, const std::vector<RosterPreviewPlayer>& players) {
    core::GameSides sides;
    for (const RosterPreviewPlayer& d : players) {
        core::PlayerRecord& p =
            sides.SidePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(d.slot)];
        // Numbers follow the slot, 101 for slot 1, so no two players on the side share one.
        p.PlayerNumber = static_cast<std::int16_t>(100 + d.slot);
        p.TeamNumber = static_cast<std::int16_t>(d.team);
        p.FirstName = d.first;
        p.LastName = d.last;
        // Each letter is looked up by itself, so "LD" makes a man both left wing and defenceman,
        // whatever the order of the letters.
        p.PlaysLeftWing = d.flags.find('L') != std::string::npos;
        p.PlaysCenter = d.flags.find('C') != std::string::npos;
        p.PlaysRightWing = d.flags.find('R') != std::string::npos;
        p.PlaysDefense = d.flags.find('D') != std::string::npos;
        p.PlaysGoal = d.flags.find('G') != std::string::npos;
        p.GoalieRating = static_cast<std::uint8_t>(d.goalieRating);
        core::StatBlockRecord& s = p.stats(1);
        s.GamesPlayed = static_cast<std::uint8_t>(d.gp);
        s.Goals = static_cast<std::uint8_t>(d.goals);
        s.Assists = static_cast<std::int16_t>(d.assists);
        s.PlusMinus = static_cast<std::int16_t>(d.plusMinus);
        s.PenaltyMinutes = static_cast<std::int16_t>(d.pim);
        // The other blocks are not the preview's: a season block that outscores everyone.
        p.stats(2).Goals = 90;
        // The same 80 games for everyone: read from this block, the goalies would tie and their
        // usage could not decide between them.
        p.stats(2).GamesPlayed = 80;
    }
    return sides;
}

core::TeamRecord rosterPreviewTeam() {
    core::TeamRecord t;
    // Pads the city with spaces to 20 characters, while the labels expected below have none of the
    // padding. The name must not be longer than 20, or the unsigned subtraction wraps to a huge
    // count.
    t.City = mk::kCity + std::string(20 - mk::kCity.size(), ' ');
    t.SeasonYear = 2001;
    t.HomeForeColor = 0x0000FF;
    t.HomeBackColor = 0x00FFFF;
    t.ReplayWins = 12;
    t.ReplayLosses = 9;
    t.ReplayTies = 3;
    t.ReplayOvertimeLosses = 2;
    return t;
}

}  // namespace

// The five best-scoring forwards, the three best-scoring defencemen and the most-used goalie of
// the side's team, each in one section at most, in columns under the header.
TEST(TeamRosterPreview, ListsTheBestScorersAndTheMostUsedGoalieInFixedColumns) {
    const int team = 7, side = 2;
    // Slot 5 has 80 points but plays for team 8, so he must not appear. Slot 2 can play defence
    // too, yet his 25 points list him among the forwards and not again below. Slot 8 has 4 points,
    // sixth among the forwards, and so is free to come second in defence. Slot 9 is left empty
    // between filled ones.
    const core::GameSides sides =
        rosterPreviewSides(side, {
                                     {1, team, mk::kFirst1, mk::kLast1, "L", 10, 3, 4, -3, 12},
                                     {2, team, mk::kFirst2, mk::kLast2, "CD", 20, 10, 15, 12, 4},
                                     {3, team, "Bartholomew", "Featherstonehau", "R", 9, 7, 0, 0, 0},
                                     {4, team, "Nil", "Points", "C", 30, 0, 0, 5, 40},
                                     {5, 8, "Other", "Team", "C", 30, 40, 40, 0, 0},
                                     {6, team, "Six", "Points", "C", 11, 2, 4, 0, 2},
                                     {7, team, "Five", "Points", "RL", 12, 1, 4, 1, 0},
                                     {8, team, "Wing", "Back", "LD", 13, 2, 2, -1, 6},
                                     {10, team, "Big", "Dee", "D", 40, 4, 5, 7, 100},
                                     {11, team, "Two", "Dee", "D", 14, 0, 2, 0, 8},
                                     {12, team, "One", "Dee", "D", 15, 1, 0, 0, 0},
                                     {13, team, "Less", "Used", "G", 30, 0, 1, 0, 0, 100},
                                     {14, team, "Most", "Used", "G", 40, 0, 0, 0, 2, 101},
                                     {15, team, "No", "Games", "G", 0, 0, 0, 0, 0, 60},
                                 });
    const shell::TeamRosterPreview preview =
        shell::TeamRosterPreviewOf(rosterPreviewTeam(), team, sides, side, false);
    // Two blank lines and the header come before any player. Zoë and Bartholomew tie at 7 points,
    // and the one with fewer goals is first. Bartholomew's text is cut at 24 characters, which
    // drops his position as well. Markup characters stay as typed, and each accented letter is one
    // byte, so the columns still line up.
    const std::vector<std::string> expected = {
        "",
        "",
        "                           GP   G   A  Pts   +/-   PIM",
        " <b>Al Nord\xE9 & <i> C LD    20  10  15   25   +12     4",
        " Zo\xEB O'Brien, \"Jr\" LW      10   3   4    7    -3    12",
        " Bartholomew Featherstone   9   7   0    7     0     0",
        " Six Points C              11   2   4    6     0     2",
        " Five Points LW RW         12   1   4    5    +1     0",
        " Big Dee D                 40   4   5    9    +7   100",
        " Wing Back D               13   2   2    4    -1     6",
        " Two Dee D                 14   0   2    2     0     8",
        "               Goalie: Most Used 10+",
    };
    EXPECT_EQ(preview.Lines, expected);
    // The label: year and name, no record outside a league game, in the team's first colour on
    // its second.
    EXPECT_EQ(preview.Label, "2001 " + mk::kCity);
    EXPECT_EQ(preview.LabelFore, 0x0000FF);
    EXPECT_EQ(preview.LabelBack, 0x00FFFF);
}

// The record shows only in a league game and only once the team has a win or a loss; the
// goalie's rating is shown in whole points with one decimal up to 100.
TEST(TeamRosterPreview, TheLabelsRecordAndTheGoaliesRatingFollowTheirRules) {
    struct RecordCase {
        int w, l, t, otl;
        bool league;
        std::string label;
    };
    // The fourth case has four ties and five overtime losses but still shows no record, as neither
    // counts as a win or a loss here.
    for (const RecordCase& c : std::vector<RecordCase>{
             {12, 9, 3, 2, true, "2001 " + mk::kCity + "  (12-9-3-2)"},
             {0, 1, 0, 0, true, "2001 " + mk::kCity + "  (0-1-0-0)"},
             {1, 0, 0, 0, true, "2001 " + mk::kCity + "  (1-0-0-0)"},
             {0, 0, 4, 5, true, "2001 " + mk::kCity},
             {12, 9, 3, 2, false, "2001 " + mk::kCity},
         }) {
        core::TeamRecord t = rosterPreviewTeam();
        t.ReplayWins = static_cast<std::int16_t>(c.w);
        t.ReplayLosses = static_cast<std::int16_t>(c.l);
        t.ReplayTies = static_cast<std::int16_t>(c.t);
        t.ReplayOvertimeLosses = static_cast<std::int16_t>(c.otl);
        EXPECT_EQ(shell::TeamRosterPreviewOf(t, 7, core::GameSides{}, 1, c.league).Label, c.label);
    }
    // The stored rating is in tenths: 25 gives "2.5" and 100 gives "10.0". From 101 up to 255, the
    // largest the field holds, the text is "10+".
    for (const auto& [rating, shown] : std::vector<std::pair<int, std::string>>{
             {0, "0.0"}, {5, "0.5"}, {25, "2.5"}, {99, "9.9"}, {100, "10.0"}, {101, "10+"}, {255, "10+"}}) {
        const core::GameSides sides =
            rosterPreviewSides(1, {{1, 7, "Net", "Minder", "G", 3, 0, 0, 0, 0, rating}});
        const auto lines = shell::TeamRosterPreviewOf(rosterPreviewTeam(), 7, sides, 1, true).Lines;
        // With one goalie and no skaters, his line directly follows the three opening lines. The
        // size is asserted first because reading index 3 of a shorter list would be out of bounds.
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[3], "               Goalie: Net Minder " + shown);
    }
    // Nobody of the team on the side: the header alone.
    EXPECT_EQ(
        shell::TeamRosterPreviewOf(rosterPreviewTeam(), 9,
                                   rosterPreviewSides(1, {{1, 7, "A", "B", "C", 1, 1, 1, 0, 0}}), 1, true)
            .Lines.size(),
        3u);
    // The faceoff row comes first, then one possession row for each name, in the order the names
    // are passed.
    EXPECT_EQ(
        shell::ScenarioSituationRows("2001 " + mk::kCity, "Home Team"),
        (std::vector<std::string>{"Faceoff", "2001 " + mk::kCity + " Possession", "Home Team Possession"}));
}
