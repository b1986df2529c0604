// The daily starting goalie plan and the saved dressed lists.
#include <gtest/gtest.h>

#include "RosterTestTeam.h"
#include "team/lines/DailyGoalie.h"

namespace {

using pelvane::test::RosterTestTeam;

// Team 1 with two goalies in slots 1 and 2, a skater in slot 3 and three unplayed games against
// team 2, shown as RAV. Each question put through ask is kept in asked and answered with whatever
// answer holds at that moment, so a test can change its reply between two presses.
struct ScheduleTeam : RosterTestTeam {
    team::DailyGoalieGrid daily;
    std::vector<std::string> asked;
    bool answer = true;
    team::AskYesNo ask = [this](const std::string& text) {
        asked.push_back(text);
        return answer;
    };
    ScheduleTeam() {
        ctx->league.Teams[2].Abbreviation = "RAV";
        add(1, "Keeper", "00001");
        add(2, "Backup", "00001");
        add(3, "Skater", "01000");
        const int dates[][2] = {{10, 12}, {10, 14}, {1, 5}};
        for (int k = 0; k < 3; ++k) {
            core::GameRecord g;
            g.Month = static_cast<std::uint8_t>(dates[k][0]);
            g.Day = static_cast<std::uint8_t>(dates[k][1]);
            // Only the second game (k == 1) has team 1 as the visitor, which is why row 2 alone
            // expects the "@ " before the opponent.
            g.VisitorTeam = static_cast<std::int16_t>(k == 1 ? 1 : 2);
            g.HomeTeam = static_cast<std::int16_t>(k == 1 ? 2 : 1);
            g.Status = "U";
            ctx->league.ScheduleGames.push_back(g);
        }
        screen->DisplayRoster();
    }
};

TEST(DailyGoalie, RowsPerGameAndPlannedStartsCounted) {
    ScheduleTeam t;
    t.screen->HeldSlot = t.screen->SelectedSlot = 1;
    team::DisplayDailyGoalieGrid(*t.screen, t.daily);
    const platform::Grid& g = t.daily.GoalieDailyGrid;
    // A heading row and one row per game.
    ASSERT_EQ(g.rows(), 4);
    EXPECT_EQ(g.text(1, 0), "October 12");
    EXPECT_EQ(g.text(1, 1), "     RAV");
    EXPECT_EQ(g.text(2, 1), "@ RAV");
    EXPECT_EQ(g.text(3, 0), "January 5");
    // One goalie is put into all three games, so the count in brackets on the last row must reach
    // 3.
    for (int row = 1; row <= 3; ++row)
        team::PressDailyGoalieGrid(*t.screen, t.daily, row, team::MouseButton::Left, t.ask);
    EXPECT_EQ(g.text(3, 2), "Keeper(3)");
    // The plan is indexed by season month and day, not by calendar month: October 12 is read at
    // (2, 12), so January 5 falls at (5, 5).
    EXPECT_EQ(t.ctx->league.Plans[1].DateFlag(5, 5), 1);  // January is season month 5
    EXPECT_TRUE(t.asked.empty());
    // A skater asks first; No leaves the plan as it was.
    t.screen->HeldSlot = t.screen->SelectedSlot = 3;
    t.answer = false;
    // Row 1 already holds the goalie from the loop above. After a No his flag must still be 1 and
    // not the skater's 3.
    team::PressDailyGoalieGrid(*t.screen, t.daily, 1, team::MouseButton::Left, t.ask);
    EXPECT_EQ(t.asked.back(), "Al Skater is not a goalie! Play him out of position?");
    EXPECT_EQ(t.ctx->league.Plans[1].DateFlag(2, 12), 1);
    // The reply is still No here, so emptying a game with the right button does not depend on a
    // Yes.
    team::PressDailyGoalieGrid(*t.screen, t.daily, 1, team::MouseButton::Right, t.ask);
    EXPECT_EQ(t.ctx->league.Plans[1].DateFlag(2, 12), 0);
    t.answer = true;
    // The right press emptied row 1 only; January's start was still planned and goes with this
    // call.
    team::ClearDailyGoalies(*t.screen, t.daily, t.ask);
    EXPECT_EQ(t.ctx->league.Plans[1].DateFlag(5, 5), 0);
}

TEST(DailyGoalie, PlayoffLeagueHasTwentyEightRows) {
    ScheduleTeam t;
    t.ctx->league.Rules.LeagueRules.PlayoffLeagueFlag = 1;
    team::DisplayDailyGoalieGrid(*t.screen, t.daily);
    const platform::Grid& g = t.daily.GoalieDailyGrid;
    // A heading and 28 rows, seven to a round: round 2 starts at row 1 + 7 = 8. Its name stands on
    // that first row only, and row 9 carries just the game number 2. The three scheduled games add
    // no rows.
    EXPECT_EQ(g.rows(), 29);
    EXPECT_EQ(g.text(0, 0), "Playoffs");
    EXPECT_EQ(g.text(8, 0), "Round 2");
    EXPECT_EQ(g.text(9, 0), "");
    EXPECT_EQ(g.text(9, 1), "    2");
}

TEST(DressedLists, SaveLoadAndTheQuestionForShortLists) {
    ScheduleTeam t;
    for (int slot = 1; slot <= 3; ++slot) t.ctx->sides->ActiveFlags[1][slot] = 1;
    // A mark of 99 keeps a player out of the dressed list, so list 2 is saved with slots 1 and 2,
    // the "2 players" of the question.
    t.player(3).InactiveMark = 99;
    EXPECT_EQ(team::SaveDressedList(*t.screen, 2), "Dressed List 2 Saved!");
    t.player(3).InactiveMark = 0;
    // The marks now differ from the saved list in both directions: loading it has to clear slot
    // 1's mark and also set slot 3's.
    t.player(1).InactiveMark = 99;
    std::string question;
    EXPECT_EQ(team::LoadDressedList(*t.screen, 2,
                                    [&](const std::string& q) {
                                        question = q;
                                        return false;
                                    }),
              "");
    EXPECT_EQ(question, "Please conform! Dressed List 2 includes on 2 players! ");
    EXPECT_EQ(t.player(1).InactiveMark, 99);  // No changed nothing
    EXPECT_EQ(team::LoadDressedList(*t.screen, 2, [](const std::string&) { return true; }),
              "Dressed List 2 Loaded");
    EXPECT_EQ((std::array{t.player(1).InactiveMark, t.player(2).InactiveMark, t.player(3).InactiveMark}),
              (std::array<std::uint8_t, 3>{0, 0, 99}));
    // Before any game was saved with the team the previous game's list dresses nobody.
    team::LoadPreviousGameDressedList(*t.screen);
    // The load just above had set this mark to 0, so the 99 comes from the previous game's list.
    EXPECT_EQ(t.player(1).InactiveMark, 99);
}

TEST(DressedLists, OnlyAListOfFifteenOrFewerAsks) {
    // The two sizes on either side of the limit, each with a fresh team so that no list is left
    // over from the other pass.
    for (const int listed : {15, 16}) {
        RosterTestTeam t;
        for (int slot = 1; slot <= listed; ++slot) {
            t.add(slot, "P" + std::to_string(slot));
            t.ctx->sides->ActiveFlags[1][slot] = 1;
        }
        t.screen->DisplayRoster();
        team::SaveDressedList(*t.screen, 1);
        bool asked = false;
        team::LoadDressedList(*t.screen, 1, [&](const std::string&) {
            asked = true;
            return true;
        });
        EXPECT_EQ(asked, listed <= 15) << listed << " players";
    }
}

}  // namespace
