// What posting a manual entry hands the engine and logs: goals and assists, turnovers, fights
// and penalties, possession, the time box, faceoffs, clears and icing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/control/Decisions.h"
#include "engine/driver/PlayDriver.h"
#include "engine/game/OnIce.h"
#include "engine/lines/LineupCheck.h"
#include "gamescreen/manualentry/ManualEntryPanel.h"
#include "gamescreen/manualentry/ManualEntryPosting.h"
#include "platform/Text.h"
#include "season/PostingClockService.h"
#include "tests/gamescreen/SampleGame.h"
#include "tests/support/ManualEntryFixture.h"
#include "tests/support/MarkupNames.h"

namespace {

using engine::Word;
using namespace gamescreen;
using Entry = pelvane::test::ManualEntryGame;

// List rows count from 0 and on-ice positions from 1, so row 1 of the puck list is position 2 and
// rows 0 and 4 of the second list are positions 1 and 5. The passers must reach the engine as
// slots, as positions and as short names, and all three have to describe the same two players in
// the same order.
TEST(ManualEntryPosting, GoalLogAndAssistsAsTheEngineGetsThem) {
    Entry e;
    e.openPlay(1);
    e.click(kMeResultList, kMeGoal);
    e.click(kMePuckList, 1);
    e.click(kMeSecondList, 0);
    e.click(kMeSecondList, 4);
    SetManualEntryInputs(e.panel, e.c);
    EXPECT_EQ(e.game->flow.PlayResult, Word::Goal);
    EXPECT_EQ(e.game->ice.ActingSlot, e.slotAt(1, 2));
    EXPECT_EQ(e.game->marks.PasserSlots[0], e.slotAt(1, 1));
    EXPECT_EQ(e.game->marks.PasserSlots[1], e.slotAt(1, 5));
    EXPECT_EQ(e.game->participants.PasserPositions[0], 1);
    EXPECT_EQ(e.game->participants.PasserPositions[1], 5);
    EXPECT_EQ(e.game->marks.FirstPasserName, e.shortName(1, 1));
    EXPECT_EQ(e.game->marks.SecondPasserName, e.shortName(1, 5));
    ASSERT_EQ(e.panel.ManualEntryLogCount, 3);
    const std::string abbr = e.trimmedAbbr(1);
    // Names start after a label field of 12 characters. " Goal: " takes 7 of them, so a
    // three-letter abbreviation gets 12 - 3 - 7 = 2 leading blanks. The subtraction is unsigned,
    // so this expected text only works for abbreviations of up to five letters.
    EXPECT_EQ(e.panel.ManualEntryLogLines[1],
              std::string(12 - abbr.size() - 7, ' ') + abbr + " Goal: " + e.shortName(1, 2) + " (1)");
    EXPECT_EQ(e.panel.ManualEntryLogLines[2], "    Assist: " + e.shortName(1, 1) + " (1)");
    // The second assistant gets no label of his own: 12 blanks stand in for "    Assist: ", which
    // keeps both names in one column.
    EXPECT_EQ(e.panel.ManualEntryLogLines[3], std::string(12, ' ') + e.shortName(1, 5) + " (1)");
    EXPECT_EQ(e.panel.ManualEntryLogSides[1], 1);
    EXPECT_FALSE(e.panel.visible);

    // In playoff mode no count follows the name.
    Entry f;
    f.game->Sides.PlayoffGame = true;
    f.openPlay(1);
    f.click(kMeResultList, kMeGoal);
    f.click(kMePuckList, 1);
    // Row 6 is "Unassisted", so no assist line follows and the goal is the only entry in the log.
    f.click(kMeSecondList, 6);
    SetManualEntryInputs(f.panel, f.c);
    ASSERT_EQ(f.panel.ManualEntryLogCount, 1);
    EXPECT_TRUE(f.panel.ManualEntryLogLines[1].ends_with(" Goal: " + f.shortName(1, 2)));
}

TEST(ManualEntryPosting, TurnoversPostToAndAFightPostsPenalty) {
    struct Case {
        int result;
        Word posted;
        Word turnover;
        int logLines;
    };
    // The three kinds of columns move separately. Every turnover is posted as To, with its kind
    // held apart in ManualTurnoverKind, while a clear and an offsides post their own word and
    // leave the kind Empty. A giveaway logs nothing at all, so its count is 0 and not 2.
    const Case cases[] = {
        {kMeLost, Word::To, Word::Lost, 2},       {kMeGive, Word::To, Word::Giveaway, 0},
        {kMeHit, Word::To, Word::HitTakeaway, 2}, {kMeTake, Word::To, Word::Takeaway, 2},
        {kMeClear, Word::Clear, Word::Empty, 1},  {kMeOffsides, Word::Offsides, Word::Empty, 1},
    };
    for (const Case& k : cases) {
        Entry e;
        e.openPlay(1);
        e.click(kMeResultList, k.result);
        e.click(kMePuckList, 0);
        // A hit and a takeaway also name a player of the side without the puck. The inputs are
        // posted here without pressing GO, so the test itself has to complete the entry first.
        if (k.result == kMeHit || k.result == kMeTake) e.click(kMeSecondList, 3);
        SetManualEntryInputs(e.panel, e.c);
        EXPECT_EQ(e.game->flow.PlayResult, k.posted) << k.result;
        EXPECT_EQ(e.game->resolution.ManualTurnoverKind, k.turnover) << k.result;
        EXPECT_EQ(e.panel.ManualEntryLogCount, k.logLines) << k.result;
        // Two lines mean the event and then the possession. Side 1 had the puck, so the possession
        // line has to name side 2.
        if (k.logLines == 2) {
            EXPECT_EQ(e.panel.ManualEntryLogLines[2], "Possession: " + e.trimmedAbbr(2));
        }
    }
    Entry t;
    t.openPlay(1);
    t.click(kMeResultList, kMeTake);
    t.click(kMePuckList, 0);
    t.click(kMeSecondList, 3);
    SetManualEntryInputs(t.panel, t.c);
    // The second list holds the other side's players for this result, so row 3 is position 4 of
    // side 2 and not of side 1.
    EXPECT_EQ(t.game->participants.TakeawaySlot, t.slotAt(2, 4));
    // The 12-character label field cuts the first letters of a long label off.
    const std::string label = t.trimmedAbbr(1) + " Takeaway: ";
    // " Takeaway: " alone is 11 characters, which leaves room for one letter of the abbreviation.
    // With "ABC" the label is 14 long, the first two letters go, and "C Takeaway: " remains.
    EXPECT_EQ(t.panel.ManualEntryLogLines[1].substr(0, 12), label.substr(label.size() - 12));
}

TEST(ManualEntryPosting, ClearIcingAndOffsidesLogOnePlainLineWithItsBlanks) {
    const struct {
        int result;
        const char* keyword;
    } cases[] = {{kMeClear, " Clears "}, {kMeIcing, " Icing "}, {kMeOffsides, " Offsides "}};
    // One game serves all three entries, so a count of 1 on the second and third pass also shows
    // that the log starts again for each entry instead of growing.
    Entry e;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.keyword);
        e.openPlay(1);
        e.click(kMeResultList, k.result);
        e.click(kMePuckList, 0);
        SetManualEntryInputs(e.panel, e.c);
        ASSERT_EQ(e.panel.ManualEntryLogCount, 1);
        // These lines are not padded to the 12-character label field and name no player. The blank
        // at the end belongs to the text, so the whole line is compared.
        EXPECT_EQ(e.panel.ManualEntryLogLines[1], " " + e.trimmedAbbr(1) + k.keyword);
        EXPECT_EQ(e.panel.ManualEntryLogSides[1], 1);
    }
}

TEST(ManualEntryPosting, PenaltiesOneEachSideAndATwoOnTwoFight) {
    Entry e;
    e.openPlay(1);
    e.click(kMeResultList, kMePenalty);
    // In a box number the tens digit is the side, 2 for the one with the puck and 3 for the other,
    // and the units digit is the position. Box 23 therefore ends up at [1][3] and box 34 at
    // [2][4]. Those arrays are indexed by position, not by roster slot.
    ManualEntryComboChosen(e.panel, e.c, 23, 1, e.user);  // side 1's right wing, a minor
    ManualEntryComboChosen(e.panel, e.c, 34, 1, e.user);  // side 2's left defence, a minor
    SetManualEntryInputs(e.panel, e.c);
    EXPECT_EQ(e.game->flow.PlayResult, Word::Penalty);
    EXPECT_EQ(e.game->marks.ManualPenaltyEvent, 1);
    EXPECT_EQ(e.game->incident.ManualPenaltyKind[1][3], 1);
    EXPECT_EQ(e.game->marks.PenalizedOnIce[2][4], 1);
    EXPECT_EQ(e.panel.ManualEntryLogLines[1],
              " " + e.trimmedAbbr(1) + " Penalty: " + e.shortName(1, 3) + " - Minor");

    // ManualPenaltyEvent depends on how the penalties are spread: one on each side gave 1 above,
    // while two against one gives 0, whichever side has the two. The two-on-two fight further down
    // gives 2.
    Entry two;
    two.openPlay(1);
    two.click(kMeResultList, kMePenalty);
    ManualEntryComboChosen(two.panel, two.c, 21, 1, two.user);
    ManualEntryComboChosen(two.panel, two.c, 22, 2, two.user);
    ManualEntryComboChosen(two.panel, two.c, 31, 1, two.user);
    SetManualEntryInputs(two.panel, two.c);
    EXPECT_EQ(two.game->marks.ManualPenaltyEvent, 0);
    Entry oneTwo;  // one penalty on the side with the puck, two on the other
    oneTwo.openPlay(1);
    oneTwo.click(kMeResultList, kMePenalty);
    ManualEntryComboChosen(oneTwo.panel, oneTwo.c, 21, 1, oneTwo.user);
    ManualEntryComboChosen(oneTwo.panel, oneTwo.c, 31, 1, oneTwo.user);
    ManualEntryComboChosen(oneTwo.panel, oneTwo.c, 32, 2, oneTwo.user);
    SetManualEntryInputs(oneTwo.panel, oneTwo.c);
    EXPECT_EQ(oneTwo.game->marks.ManualPenaltyEvent, 0);
    EXPECT_EQ(oneTwo.game->box.PenaltySides[2], 2);

    Entry f;
    f.openPlay(1);
    f.click(kMeResultList, kMeFight);
    // A fight needs equal numbers from both sides. Rows 0 and 4 face rows 1 and 3, so the second
    // pair is position 5 of side 1 against position 4 of side 2. FighterSlots is indexed by pair
    // first and then by side.
    f.click(kMeOffenseFightList, 0);
    f.click(kMeOffenseFightList, 4);
    f.click(kMeDefenseFightList, 1);
    f.click(kMeDefenseFightList, 3);
    ASSERT_EQ(f.panel.go, MeGoFace::Ready);
    SetManualEntryInputs(f.panel, f.c);
    EXPECT_EQ(f.game->flow.PlayResult, Word::Penalty);
    EXPECT_EQ(f.panel.FightPairs, 2);
    EXPECT_EQ(f.game->fight.FightCount, 2);
    EXPECT_EQ(f.game->box.PenaltySides[1], 2);
    EXPECT_EQ(f.game->box.PenaltySides[2], 2);
    EXPECT_EQ(f.game->marks.ManualPenaltyEvent, 2);
    EXPECT_EQ(f.game->fightIncident.FighterSlots[2][1], f.slotAt(1, 5));
    EXPECT_EQ(f.game->fightIncident.FighterSlots[2][2], f.slotAt(2, 4));
    ASSERT_EQ(f.panel.ManualEntryLogCount, 4);
    // Only a side's first fighter carries the label. With a three-character abbreviation that
    // label is 1 + 3 + 10 = 14 characters, which is the run of blanks before the second fighter's
    // name.
    EXPECT_EQ(f.panel.ManualEntryLogLines[1],
              " " + f.abbr(1) + " Fighter: " + f.game->Sides.SlotNames[1][f.slotAt(1, 1)]);
    EXPECT_EQ(f.panel.ManualEntryLogLines[2],
              std::string(14, ' ') + f.game->Sides.SlotNames[1][f.slotAt(1, 5)]);
}

TEST(ManualEntryPosting, ASavesPossessionLineAndTheTimeBoxAgainstTheDefault) {
    // Save possession 0 "Faceoff" (side 0), 1 the shooting side, 2 the other side; with side 2
    // holding the puck the two sides are not their own numbers.
    const struct {
        int possession;
        int side;  // of the line: 0 faceoff, else the side named
    } saves[] = {{0, 0}, {1, 2}, {2, 1}};
    for (const auto& k : saves) {
        Entry e;
        e.openPlay(2);
        e.click(kMeResultList, kMeSave);
        e.click(kMePuckList, 1);
        // Opening the play sets the possession back to 0, so it has to be assigned after that.
        e.panel.ManualEntryPossession = k.possession;
        SetManualEntryInputs(e.panel, e.c);
        ASSERT_EQ(e.panel.ManualEntryLogCount, 2) << k.possession;
        EXPECT_EQ(e.panel.ManualEntryLogLines[2],
                  "Possession: " + (k.side == 0 ? std::string("Faceoff") : e.trimmedAbbr(k.side)))
            << k.possession;
        EXPECT_EQ(e.panel.ManualEntryLogSides[2], k.side) << k.possession;
    }
    // The entered time against the league's default play time, by their numbers; the play takes
    // the typed figure, a fraction of a second too.
    const struct {
        const char* rule;
        const char* box;
        bool unchanged;
        double seconds;
    } times[] = {{"15", "15", true, 15},
                 {"15", "12", false, 12},
                 {"", "", true, 0},
                 {"15", " 15 ", true, 15},
                 {"15", "0.5", false, 0.5}};
    for (const auto& t : times) {
        Entry e;
        // The rule has to be in place before the play is opened, because building the panel copies
        // it into the time box.
        e.league.Rules.LeagueRules.ManualEntryTime = t.rule;
        e.openPlay(1);
        e.click(kMeResultList, kMeMiss);
        e.click(kMePuckList, 0);
        // Written straight into the panel, past the check made on typed input, so that posting
        // meets the raw text. " 15 " still equals the rule's "15" as a number, and an empty box
        // counts as 0 seconds.
        e.panel.timeText = t.box;
        SetManualEntryInputs(e.panel, e.c);
        EXPECT_EQ(e.panel.ManualEntryTimeUnchanged, t.unchanged) << t.rule << "/" << t.box;
        EXPECT_EQ(e.game->marks.ManualPlaySeconds, t.seconds) << t.box;
    }
}

TEST(ManualEntryPosting, AFaceoffWonBySideTwoGivesItThePuck) {
    Entry e;
    e.game->flow.PlaySituation = Word::FaceoffCenter2;
    // The panel has to be built after the situation is set: only a build for a faceoff puts the
    // two winners in the result list, where row 1 is side 2.
    BuildManualEntryPanel(e.panel, e.c);
    e.click(kMeResultList, 1);
    SetManualEntryInputs(e.panel, e.c);
    EXPECT_EQ(e.game->flow.PlayResult, Word::None);  // the play runs with no entered result
    EXPECT_EQ(e.game->flow.PuckSide, 2);
    engine::RunPlay(e.c);
    ASSERT_EQ(e.panel.ManualEntryLogCount, 1);
    EXPECT_EQ(e.panel.ManualEntryLogLines[1], "   Faceoff Win: " + e.trimmedAbbr(2));
    EXPECT_EQ(e.panel.ManualEntryLogSides[1], 2);
    // Both counters are checked because the entered winner has to stand when the play runs: one
    // win for side 2 and none for side 1.
    EXPECT_EQ(e.game->participants.SideFaceoffsWon[2], 1);
    EXPECT_EQ(e.game->participants.SideFaceoffsWon[1], 0);
}

TEST(ManualEntryPosting, PlayResultShowsTheEntryLogInPlaceOfTheNarration) {
    for (int style : {0, 1}) {  // "Play Result", "Full Play-By-Play"
        Entry e;
        e.league.Rules.LeagueRules.ManualEntryPbp = static_cast<std::uint8_t>(style);
        e.openPlay(1);
        e.click(kMeResultList, kMeLost);
        e.click(kMePuckList, 2);
        SetManualEntryInputs(e.panel, e.c);
        // Puts one line of narration in the buffer after posting, as a played play would. With
        // style 0 the count must then be 2, not 3, because the log replaces the narration and is
        // not added to it.
        e.game->pbp.ClearPlayLines();
        e.game->pbp.PbpLines[static_cast<std::size_t>(e.game->pbp.NewPbpLine())] = "the narration";
        EXPECT_EQ(UseManualEntryLog(e.panel, e.c), style == 0);
        if (style == 0) {
            ASSERT_EQ(e.game->pbp.PbpLineCount, 2);
            EXPECT_EQ(e.game->pbp.PbpLines[1], e.panel.ManualEntryLogLines[1]);
            EXPECT_EQ(e.game->pbp.PbpLines[2], "Possession: " + e.trimmedAbbr(2));
            EXPECT_EQ(e.game->pbp.PbpLineSides[2], 2);
        } else {
            EXPECT_EQ(e.game->pbp.PbpLines[1], "the narration");
        }
        EXPECT_FALSE(UseManualEntryLog(e.panel, e.c));  // once per posting
    }
}

// A log longer than the play's panel shows its first 25 entries with their sides, and no more.
TEST(ManualEntryPosting, ALongEntryLogShowsItsFirstTwentyFiveLines) {
    Entry e;
    e.league.Rules.LeagueRules.ManualEntryPbp = 0;
    e.openPlay(1);
    e.click(kMeResultList, kMeLost);
    e.click(kMePuckList, 2);
    SetManualEntryInputs(e.panel, e.c);
    // The count and the lines are enlarged by hand after a real posting, since the log is handed
    // over only once per posting and needs one pending.
    e.panel.ManualEntryLogCount = 30;
    for (int n = 1; n <= 30; ++n) {
        e.panel.ManualEntryLogLines[static_cast<std::size_t>(n)] =
            "   " + pelvane::test::markup::kLast2 + " " + std::to_string(n);
        e.panel.ManualEntryLogSides[static_cast<std::size_t>(n)] = 1 + n % 2;
    }
    ASSERT_TRUE(UseManualEntryLog(e.panel, e.c));
    const engine::PlayBuffers& pbp = e.game->pbp;
    ASSERT_EQ(pbp.PbpLineCount, 25);
    EXPECT_EQ(pbp.PbpLines[25], "   " + pelvane::test::markup::kLast2 + " 25");
    EXPECT_EQ(pbp.PbpLineSides[25], 2);
    EXPECT_EQ(pbp.PbpLineSides[24], 1);
    EXPECT_EQ(pbp.PbpLines[26], "");
}

TEST(ManualEntryPosting, AnEnteredGoalCountsForTheScorerAndHisAssistant) {
    Entry e;
    e.openPlay(1, Word::OffenseZone);
    const int scorer = e.slotAt(1, 2), helper = e.slotAt(1, 4);
    auto& stats = e.game->Sides.SidePlayers[1];
    // The totals are copied as numbers before GO because stats is a reference into the live game
    // and would already show the new values afterwards.
    const int goals = stats[static_cast<std::size_t>(scorer)].stats(3).Goals;
    const int assists = stats[static_cast<std::size_t>(helper)].stats(3).Assists;
    e.panel.timeText = "15";
    const int left = e.game->clock.PeriodSecondsLeft;
    e.click(kMeResultList, kMeGoal);
    e.click(kMePuckList, 1);
    e.click(kMeSecondList, 3);
    // Unlike the tests that only set the inputs, this goes through GO, which posts the entry and
    // plays it, so score, player statistics and clock can all be checked.
    ASSERT_TRUE(ManualEntryGo(e.panel, e.c));
    EXPECT_EQ(e.game->score.SideScores[1], 1);
    EXPECT_EQ(e.game->score.SideScores[2], 0);
    EXPECT_EQ(stats[static_cast<std::size_t>(scorer)].stats(3).Goals, goals + 1);
    EXPECT_EQ(stats[static_cast<std::size_t>(helper)].stats(3).Assists, assists + 1);
    EXPECT_EQ(e.game->clock.PeriodSecondsLeft, left - 15);  // the entered time
}

}  // namespace

TEST(ManualEntryPosting, AClearEndsInTheOtherSidesZoneAndIcingIsCalledAsEntered) {
    // The clear's end is drawn without manual entry; entered by hand it is the user's, whatever
    // the dice would have drawn.
    for (int draw = 0; draw < 30; ++draw) {
        Entry e;
        // Each pass throws away a different number of rolls, so the clear is played from another
        // point in the dice sequence.
        for (int r = 0; r < draw; ++r) e.dice.RollDie(100);
        e.openPlay(1, Word::DefenseZone);
        e.click(kMeResultList, kMeClear);
        e.click(kMePuckList, 3);
        PostManualEntry(e.panel, e.c);
        // Zones are named from the view of the side with the puck. The play starts and ends in
        // DefenseZone, but the puck has gone from side 1 to side 2, so it lies at the opposite end
        // of the ice.
        EXPECT_EQ(e.game->driver.ClearDestination, Word::DefenseZone) << draw;
        EXPECT_EQ(e.game->flow.PuckSide, 2) << draw;
        EXPECT_EQ(e.game->flow.PlaySituation, Word::DefenseZone) << draw;
        // The entered zone is used up by the play. If it stayed set, it could also decide a later
        // clear.
        EXPECT_EQ(e.game->marks.ManualClearZone, Word::Empty);
    }
    Entry i;
    i.openPlay(1, Word::DefenseZone);
    i.click(kMeResultList, kMeIcing);
    i.click(kMePuckList, 3);
    PostManualEntry(i.panel, i.c);
    EXPECT_EQ(i.game->driver.ClearDestination, Word::Icing);
    EXPECT_EQ(i.game->flow.PlaySituation, Word::FaceoffDefense11);
    // The lock is held by side, and it is side 1, which iced the puck, that gets it.
    EXPECT_EQ(i.game->incident.IcingLineLock[1], 1);
}
