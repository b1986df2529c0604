// The player availability window and the in-game quick substitution.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <fstream>

#include "RosterTestTeam.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/GridView.h"
#include "platform/qt/QtColour.h"
#include "support/MarkupNames.h"
#include "support/QtTestApp.h"
#include "support/SmallScreen.h"
#include "support/TempFolder.h"
#include "team/lines/PlayerAvailability.h"
#include "team/lines/PlayerUsagePreferences.h"
#include "team/lines/QuickSub.h"
#include "team/ui/PlayerAvailabilityWindow.h"
#include "team/ui/QuickSubDialog.h"

namespace {

using pelvane::test::RosterTestTeam;

// Of 14 forwards the injured one drops out, leaving 13; of 8 defencemen the inactive one drops
// out, leaving 7. With 2 goalies that makes 20 skaters and 22 in total.
TEST(PlayerAvailability, CountsActiveAndInjuredByPosition) {
    RosterTestTeam t;
    // The five digits are position flags in the order left wing, centre, right wing, defence,
    // goal.
    for (int slot = 1; slot <= 14; ++slot) t.add(slot, "F", "01000");
    for (int slot = 15; slot <= 22; ++slot) t.add(slot, "D", "00010");
    for (int slot = 23; slot <= 24; ++slot) t.add(slot, "G", "00001");
    t.add(25, "DG", "00011");
    // Plays both defence and goal, but is inactive, so he adds to neither the 7 nor the 2.
    t.player(25).InactiveMark = 99;
    t.player(14).InjuryReturnMonth = 3;  // injured: counted whatever his active state
    t.player(14).InactiveMark = 99;
    t.player(22).InactiveMark = 99;  // inactive and healthy: in no count
    const team::ActiveCounts c = team::ActiveCountDisplay(*t.screen);
    EXPECT_EQ((std::array{c.forwards, c.defencemen, c.goalies, c.skaters(), c.total()}),
              (std::array{13, 7, 2, 20, 22}));
    EXPECT_EQ((std::array{c.injuredForwards, c.injuredDefencemen, c.injuredGoalies}), (std::array{1, 0, 0}));
}

TEST(PlayerAvailability, PlayerTextsAndEditsNeedAChosenPlayer) {
    RosterTestTeam t;
    core::PlayerRecord& p = t.add(1, "Ames");
    // Extra attackers rank from 15 downwards, so 15 reads as #1; the other charts rank from 10, so
    // 10 is #1 and 9 is #2.
    p.ExtraAttackerOrder = 15;
    p.CentreDepth = 10;
    p.PowerPlayDefenceDepth = 9;
    p.OffenseRating = 75;
    p.DefenseRating = 80;
    t.ctx->sides->LineMembership[2][1][1] = 1;
    t.ctx->sides->LineMembership[7][1][1] = 2;
    t.ctx->sides->EstimatedToi[1][1] = 29;
    const team::AvailabilityView v = team::DisplayPlayer(*t.screen, 1);
    EXPECT_EQ(v.EstimateToi, "Estimated TOI: 27-30+");
    EXPECT_EQ(v.Lines, "Line 2\rPower Play 1\r");
    // The empty line between the two \r sets the extra attacker entry apart from the position
    // charts.
    EXPECT_EQ(v.Depth, "C #1\rPP Def #2\r\rXA #1\r");
    // Ratings are shown in tenths, and a whole number loses its decimal: 75 gives 7.5 and 80 gives
    // 8.
    EXPECT_EQ(v.PlayerGridRow[1], "7.5");
    EXPECT_EQ(v.PlayerGridRow[6], "8");

    // Slot 0 means nobody is chosen. The edit must then return false and leave the record as it
    // was.
    t.screen->SelectedSlot = 0;
    EXPECT_FALSE(team::SetActive(*t.screen, false));
    EXPECT_EQ(p.InactiveMark, 0);
    t.screen->SelectedSlot = 1;
    EXPECT_TRUE(team::SetActive(*t.screen, false));
    EXPECT_EQ(p.InactiveMark, 99);
    EXPECT_EQ(t.ctx->sides->AvailableFlags[1][1], 1);
    EXPECT_TRUE(team::SetAlwaysActiveWhenAvailable(*t.screen, true));  // also makes him active
    EXPECT_EQ(p.InactiveMark, 0);
    // Periods count from 1 here but from 0 in the record, so period 2 lands at index 1; part 3 is
    // the stop day.
    EXPECT_TRUE(team::SetInactivePart(*t.screen, 2, 3, 31));
    EXPECT_EQ(p.InactiveStopDay[1], 31);
}

// The range is two minutes either side of the estimate, so 12 gives 10-14. The low end stops at 0
// (1 gives 0-3), a high end past 30 becomes "30+" (29 gives 27-30+), and from 30 on "30+" stands
// alone.
TEST(PlayerAvailability, EstimatedTimeOnIceRange) {
    RosterTestTeam t;
    t.add(1, "Ames");
    const std::pair<int, const char*> cases[] = {{12, "10-14"},  {1, "0-3"},  {28, "26-30"},
                                                 {29, "27-30+"}, {30, "30+"}, {41, "30+"}};
    for (const auto& [estimate, range] : cases) {
        t.ctx->sides->EstimatedToi[1][1] = estimate;
        EXPECT_EQ(team::DisplayPlayer(*t.screen, 1).EstimateToi, std::string("Estimated TOI: ") + range);
    }
}

// Each chart's place is 11 less its stored value. The first ten charts get 10 down to 1, so their
// places run from #1 to #10 and two charts swapped by mistake would show.
TEST(PlayerAvailability, DepthListNamesEveryChartInOrder) {
    RosterTestTeam t;
    core::PlayerRecord& p = t.add(1, "Ames");
    p.LeftWingDepth = 10, p.CentreDepth = 9, p.RightWingDepth = 8, p.DefenceDepth = 7;
    p.PowerPlayForwardDepth1 = 6, p.PowerPlayForwardDepth2 = 5, p.PowerPlayForwardDepth3 = 4;
    p.PowerPlayDefenceDepth = 3;
    // Left wing, centre and defence in that order: 2 and 1 give #9 and #10, and 10 starts again at
    // #1.
    p.PenaltyKillDepth = {2, 1, 10};
    p.ExtraAttackerOrder = 14;
    // Goalies rank from 10 as the skaters' charts do, so 9 is #2, while an extra attacker order of
    // 14 is #2 because that scale starts at 15.
    p.GoaliePriority = 9;
    EXPECT_EQ(team::DisplayPlayer(*t.screen, 1).Depth,
              "LW #1\rC #2\rRW #3\rDef #4\rPP LW #5\rPP C #6\rPP RW #7\rPP Def #8\rPK LW #9\rPK C #10\r"
              "PK Def #1\r\rXA #2\rGoalie #2\r");
}

TEST(PlayerAvailabilityWindow, ActivationClearsTheRosterSelectionAndEditsWaitForAChoice) {
    // Qt needs its application object before the first widget is made, so this call comes first in
    // each window test.
    pelvane::test::qtTestApp();
    RosterTestTeam t;
    t.add(1, "Ames");
    t.add(2, "Berg");
    t.screen->DisplayRoster();
    t.screen->SelectedSlot = 2;  // highlighted on the roster
    team::ui::PlayerAvailabilityWindow w(*t.screen);
    // Takes the place of real message boxes and keeps what they would have said, so the refused
    // edit can be checked without anyone pressing OK.
    platform::qt::ScopedScriptedDialogs dialogs;
    w.onActivated();
    EXPECT_EQ(t.screen->SelectedSlot, 0);
    EXPECT_EQ(w.windowTitle().toStdString(), "Harbor Roster Management");
    w.onActiveCheckClicked(false);
    // Asserted rather than expected, since the next line reads the first entry.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text.toStdString(), "You must highlight a player!");
    EXPECT_EQ(t.player(2).InactiveMark, 0);
    // List rows count from 0, so row 1 is the second player listed, Berg in slot 2.
    w.onPlayerListClicked(1);
    w.onActiveCheckClicked(false);
    EXPECT_EQ(t.player(2).InactiveMark, 99);
    // Shown, every label stands clear of the lists: the inactive periods' four columns and the
    // usage settings beside them.
    w.show();
    // The helper skips controls that are not visible, so this check would pass without comparing
    // anything if the window had not been shown first.
    pelvane::test::ExpectNoOverlappingControls(w);
    pelvane::test::ExpectFitsSmallScreen(w);
    // Found by object name, and the count must be exactly one, so a missing or doubled note fails
    // here before its text is read.
    const auto notes = w.findChildren<QLabel*>("UsageNoteLabel");
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(notes[0]->text().toStdString(),
              "Note: Higher levels of aggressiveness yield more SOG attempts at a lower shooting%.");
    EXPECT_TRUE(notes[0]->isVisible());
}

// The usage controls show the chosen player's preferences and write back what the user picks,
// each list and check to its own field.
TEST(PlayerAvailabilityWindow, UsageControlsShowAndWriteTheChosenPlayersPreferences) {
    pelvane::test::qtTestApp();
    RosterTestTeam t;
    t.add(1, "Ames");
    core::PlayerRecord& p = t.add(2, "Berg");
    // These values are chosen to tell the controls apart: the two usage levels differ, and 37 and
    // 3 fit no off-by-one reading of their lists.
    p.ShotAggressiveness = 4;
    p.RushUsage = 2;
    p.PullWhenFatigueBelow = 37;
    p.GoaliePullAfterGoals = 3;
    p.NeverUseOnPenaltyKill = 1;
    p.GoalieNeverPullInStarts = 1;
    t.screen->DisplayRoster();
    team::ui::PlayerAvailabilityWindow w(*t.screen);
    platform::qt::ScopedScriptedDialogs dialogs;
    w.onActivated();
    w.onPlayerListClicked(1);
    const team::ui::UsagePreferenceControls& u = w.Usage;
    // Usage levels start at 1 and list items at 0, so level 4 selects item 3 and level 2 selects
    // item 1. The fatigue and goals lists use the stored number as the item itself.
    EXPECT_EQ(u.UsageList[0]->currentIndex(), 3);
    EXPECT_EQ(u.UsageList[3]->currentIndex(), 1);
    EXPECT_EQ(u.PullWhenFatigueBelowList->currentIndex(), 37);
    EXPECT_EQ(u.GoaliePullAfterGoalsAllowedList->currentIndex(), 3);
    using S = team::UsageSetting;
    // Each setting is paired with the record field it must change, in the order in which the
    // window holds its check boxes. A new check box needs its row at the same place.
    const std::pair<S, std::uint8_t core::PlayerRecord::*> checks[] = {
        {S::NeverUseOnPowerPlay, &core::PlayerRecord::NeverUseOnPowerPlay},
        {S::NeverUseAsExtraAttacker, &core::PlayerRecord::NeverUseAsExtraAttacker},
        {S::NeverUseOnPenaltyKill, &core::PlayerRecord::NeverUseOnPenaltyKill},
        {S::NeverUseLateWithLead, &core::PlayerRecord::NeverUseLateWithLead},
        {S::NeverUseOnFaceoffs, &core::PlayerRecord::NeverUseOnFaceoffs},
        {S::GoalieNeverPullInStarts, &core::PlayerRecord::GoalieNeverPullInStarts}};
    // Guards the loop below, which indexes the window's list and this table together.
    ASSERT_EQ(u.UsageChecks.size(), std::size(checks));
    for (std::size_t k = 0; k < std::size(checks); ++k) {
        QCheckBox* box = u.UsageChecks[k].first;
        EXPECT_EQ(u.UsageChecks[k].second, checks[k].first) << k;
        EXPECT_EQ(box->isChecked(), p.*checks[k].second == 1) << box->text().toStdString();
        // The user's click turns the flag over, and only that flag.
        const core::PlayerRecord before = p;
        // click() changes the box and sends its signal as a user's click does, so the window's own
        // handler writes the flag. The copy taken just before serves as the reference for every
        // flag.
        box->click();
        EXPECT_EQ(p.*checks[k].second, before.*checks[k].second == 1 ? 0 : 1) << box->text().toStdString();
        // The other five flags must equal the copy, which catches a box wired to a second field as
        // well as its own.
        for (std::size_t other = 0; other < std::size(checks); ++other)
            if (other != k) {
                EXPECT_EQ(p.*checks[other].second, before.*checks[other].second) << other;
            }
    }
    // A list's pick is stored as the preference says: the levels one up from the item.
    u.UsageList[1]->setCurrentIndex(4);
    // Qt sends activated for a user's choice and not for an index set from code, so the test sends
    // it itself.
    emit u.UsageList[1]->activated(4);
    // Item 4 is stored as level 5.
    EXPECT_EQ(p.PenetrateUsage, 5);
    u.PullWhenFatigueBelowList->setCurrentIndex(12);
    emit u.PullWhenFatigueBelowList->activated(12);
    // No shift here: item 12 means a fatigue limit of 12.
    EXPECT_EQ(p.PullWhenFatigueBelow, 12);
    // With a player chosen, none of the edits may end in the message that asks for one.
    EXPECT_TRUE(dialogs.shown.empty());
}

// A game under way with slots 1 to 6 on the ice, each at the position of its own number: left
// wing, centre, right wing, the two defencemen, goalie. Slots 7, 8 and 9 are free to come in, and
// 10 sits in the penalty box.
struct GameTeam : RosterTestTeam {
    GameTeam() {
        t(1, "Lw", "10000", 70);
        t(2, "Cen", "01000", 60);
        t(3, "Rw", "00100", 65);
        t(4, "Ld", "00010", 50);
        t(5, "Rd", "00010", 55);
        t(6, "Goal", "00001", 0).GoalieRating = 90;
        t(7, "Bench", "00100", 80);
        t(8, "Swing", "10010", 90);
        t(9, "Spare", "00001", 0).GoalieRating = 85;
        t(10, "Center2", "01000", 75);
        // Set by hand, since no game is played here; the ice and penalty tables that follow belong
        // to the same made-up state.
        ctx->sides->GameInProgress = true;
        for (int pos = 1; pos <= 6; ++pos) screen->game.OnIceSlots[1][pos] = pos;
        screen->game.PenaltyBoxSeconds[1][10] = 60;  // in the box: never offered
    }
    // Adds a fully rested player and returns his record, so that a caller can set one more field
    // in the same statement, as the goalies' ratings are.
    core::PlayerRecord& t(int slot, const char* last, const char* flags, int offence) {
        core::PlayerRecord& p = add(slot, last, flags);
        p.OffenseRating = static_cast<std::uint8_t>(offence);
        screen->game.PlayerEnergy[1][slot] = 100;
        return p;
    }
};

TEST(QuickSub, OffersNaturalForwardsBeforeDefencemen) {
    GameTeam g;
    team::QuickSub sub(*g.screen);
    // The on-ice six, the spare goalie and the boxed centre must all be missing from the list,
    // which leaves slots 7 and 8.
    sub.Open(1);  // left wing
    // Bench right winger (related to LW, +100, pure forward) before the left-wing defenceman.
    EXPECT_EQ(sub.CandidateSlots, (std::vector<int>{7, 8}));
    // The position heads the line, padded to a fixed width of eight characters.
    EXPECT_EQ(sub.Lines[0].substr(0, 8), "RW      ");
    // The argument is a row of the candidate list and not a slot: row 0 is slot 7, who then stands
    // at left wing.
    ASSERT_TRUE(sub.Substitute(0));
    EXPECT_EQ(g.screen->game.OnIceSlots[1][1], 7);
}

// A league that hides real statistics hides the ratings a sub's line would show, by its own rule
// and no byte beside it.
TEST(QuickSub, ALeagueThatHidesRealStatisticsShowsNoRatings) {
    for (const bool hidden : {false, true}) {
        GameTeam g;
        core::RulesRecord& rules = g.ctx->league.Rules.LeagueRules;
        rules.HideRealStats = hidden ? 1 : 0;
        // Set to the opposite of the rule in both rounds, so code that looked at this byte instead
        // of the rule would fail each time. The size test keeps the write inside the record.
        if (rules.raw.size() > 1712) rules.raw[1712] = hidden ? 0 : 1;
        team::QuickSub sub(*g.screen);
        sub.Open(1);
        ASSERT_FALSE(sub.Lines.empty());
        // Compares the absence of the rating text with the flag, so one line checks that it is
        // gone when hidden and present when not.
        EXPECT_EQ(sub.Lines[0].find("Off:") == std::string::npos, hidden) << sub.Lines[0];
    }
}

// Sorting is by offence plus a bonus, with anyone who also plays defence behind the pure forwards.
// At left wing, slot 11 has 50 + 1000, slot 7 has 80 + 100, slot 12 has 50 + 100 and slot 13 a
// bare 51. Slots 14 and 8 come last in spite of 95 and 90, even though left wing is their own
// position.
TEST(QuickSub, ForwardPlacesRankNaturalThenRelatedThenPureForwards) {
    GameTeam g;
    g.t(11, pelvane::test::markup::kLast2.c_str(), "10000", 50);
    g.t(12, "Righty", "00100", 50);
    g.t(13, "Middle", "01000", 51);  // one point above the wingers: the +100 decides
    g.t(14, "TwoWay", "10010", 95);
    // Bench of the fixture: 7 a right winger (80), 8 a left wing who also plays defence (90).
    const std::pair<int, std::vector<int>> cases[] = {
        {1, {11, 7, 12, 13, 14, 8}},  // left wing: natural +1000, a right winger +100
        {2, {13, 11, 7, 12, 14, 8}},  // centre: a left winger +100
        {3, {7, 12, 11, 13, 14, 8}},  // right wing: a left winger +100
    };
    // A fresh object for each position, so no list is left over from the case before. At centre a
    // right winger gets no bonus: slot 7 stays at 80, behind slot 11 with 150.
    for (const auto& [position, order] : cases) {
        team::QuickSub sub(*g.screen);
        sub.Open(position);
        EXPECT_EQ(sub.CandidateSlots, order) << "position " << position;
    }
    team::QuickSub sub(*g.screen);
    sub.Open(1);
    // The accented letter is a single byte here, unlike the UTF-8 text read back from window
    // labels. Ratings keep their decimal in this line, so 50 reads 5.0, where the availability
    // grid would drop a zero.
    EXPECT_EQ(sub.Lines[0], "LW      Al Nord\xE9 & <i>    100   Off: 5.0   Def: 0.0   FO: 0");
}

TEST(QuickSub, PullingTheGoalieAndCancel) {
    GameTeam g;
    team::QuickSub sub(*g.screen);
    // Position 6 is the goal, so the one candidate is the spare goalie in slot 9.
    sub.Open(6);
    EXPECT_EQ(sub.CandidateSlots, (std::vector<int>{9}));
    EXPECT_EQ(sub.OkMessage(), "");
    sub.PullGoalie = true;
    // The list is rebuilt by this call after the switch is set; until then it would still hold the
    // goalie.
    sub.DisplaySubs();
    // The game state changes as soon as the goalie is pulled, before a replacement is picked. That
    // is why OK must object until someone is chosen, and why Cancel has something to undo.
    EXPECT_EQ(g.screen->game.ExtraAttacker[1], 1);
    // No position is being matched now, so playing defence as well does not hold slot 8 back: his
    // 90 beats the 80 of slot 7.
    EXPECT_EQ(sub.CandidateSlots.front(), 8);  // best offence among forwards off the ice
    EXPECT_EQ(sub.OkMessage(), "You Must Select An Extra Attacker!");
    sub.Cancel();
    EXPECT_EQ(g.screen->game.ExtraAttacker[1], 0);
    // Slot 6 is in goal after the cancel, so the pulled state and the ice agree again.
    EXPECT_EQ(g.screen->game.OnIceSlots[1][6], 6);
}

// The team's name as written, in its colours on both labels, the caption taken by the list.
TEST(QuickSubWindow, TeamLabelsInTheTeamsColours) {
    pelvane::test::qtTestApp();
    GameTeam g;
    core::TeamRecord& team = g.ctx->league.Teams[1];
    // Looks like markup on purpose: a label that guessed its format would swallow the tags instead
    // of showing them.
    team.City = "<b>" + pelvane::test::markup::kCity + " & <i>";
    team.HomeForeColor = platform::Rgb(255, 255, 0), team.HomeBackColor = platform::Rgb(0, 0, 128);
    team::ui::QuickSubDialog w(*g.screen);
    w.onActivated(2);
    w.show();
    // The record's text has one byte for the accented letter and the label gives UTF-8, hence the
    // second spelling of the same name.
    EXPECT_EQ(w.TeamLabel->text().toStdString(), "<b>" + pelvane::test::markup::kCityUtf8 + " & <i>");
    EXPECT_EQ(w.TeamLabel->textFormat(), Qt::PlainText);
    // Both labels must carry the same pair of colours, the home text colour on the home
    // background.
    for (QLabel* label : {w.TeamLabel, w.SubLabel})
        EXPECT_EQ(label->styleSheet(), platform::qt::colourStyle(team.HomeForeColor, team.HomeBackColor));
    EXPECT_EQ(w.SubLabel->text().toStdString(), " Double-click to sub. ");
    EXPECT_EQ(w.windowTitle().toStdString(), " Double-click to sub. ");
}

// The logo shows only for a picture name whose file is there and longer than 10 bytes.
TEST(QuickSubWindow, TheLogoNeedsAPictureFileOfMoreThanTenBytes) {
    pelvane::test::qtTestApp();
    pelvane::test::TempFolder folder;
    QPixmap picture(4, 4);
    picture.fill(Qt::red);
    // A real picture file, well over ten bytes long, and the one file here that may be shown.
    ASSERT_TRUE(picture.save(QString::fromStdString((folder.path() / "Harbor.bmp").string()), "BMP"));
    {
        // The inner block closes the stream, so the bytes are on disk before the dialog looks at
        // the file.
        std::ofstream tiny(folder.path() / "Tiny.bmp", std::ios::binary);
        // Exactly ten bytes, the largest size that is still refused.
        tiny << "0123456789";
    }
    // Long enough to pass the size limit, so it is refused for holding no picture.
    std::ofstream(folder.path() / "Harbor.txt") << "not a picture at all";
    GameTeam g;
    team::ui::QuickSubDialog w(*g.screen);
    w.LogoFolder = folder.path();
    const struct {
        const char* name;
        bool shown;
    } cases[] = {{"Harbor.bmp   ", true}, {"Tiny.bmp", false}, {"Harbor.txt", false}, {"Missing.gif", false}};
    // One dialog goes through every case, so the logo shown for the first name has to disappear
    // again for the next. That first name also ends in blanks, which must not keep the file from
    // being found.
    for (const auto& c : cases) {
        g.ctx->league.Teams[1].LogoFile = c.name;
        w.onActivated(1);
        // Asks for the image's own hidden state, since the dialog is never shown and isVisible()
        // would be false in every case.
        EXPECT_EQ(!w.TeamImage->isHidden(), c.shown) << c.name;
        EXPECT_EQ(w.TeamImage->width(), w.TeamImage->height());
    }
}

TEST(QuickSubWindow, TheCloseBoxIsCancel) {
    pelvane::test::qtTestApp();
    GameTeam g;
    team::ui::QuickSubDialog w(*g.screen);
    w.onActivated(6);
    w.onPullGoalieCheckClicked(true);
    // Confirms that there is a change to undo; without it the check after closing could pass for
    // nothing.
    EXPECT_EQ(g.screen->game.ExtraAttacker[1], 1);
    w.show();
    w.close();  // the close box
    EXPECT_EQ(g.screen->game.ExtraAttacker[1], 0);
    EXPECT_EQ(g.screen->game.OnIceSlots[1][6], 6);
    // A double click substitutes and closes without undoing it.
    w.onActivated(6);
    w.onPullGoalieCheckClicked(true);
    // Row 0 is slot 8, the best offence among the free forwards once the goalie is out.
    w.onPlayerListDoubleClicked(0);
    // The double click closes the dialog too, so this fails if closing always ran the cancel.
    EXPECT_EQ(g.screen->game.ExtraAttacker[1], 1);
    EXPECT_EQ(g.screen->game.OnIceSlots[1][6], 8);
}

}  // namespace

namespace {

TEST(PlayerUsagePreferences, ListsStoreTheirLevelsAndShowingRepairsOnlyThePullSetting) {
    RosterTestTeam t;
    core::PlayerRecord& g = t.add(1, "Keeper", "00001");
    // One past the last choice, 10 goals. Merely showing the player must write 0 back to his
    // record.
    g.GoaliePullAfterGoals = 11;
    g.GoalieTargetStarts = 50;
    g.stats(1).GamesPlayed = 40;
    team::UsagePreferencesView v = team::ShowUsagePreferences(*t.screen, 1);
    EXPECT_EQ(g.GoaliePullAfterGoals, 0);
    // With 40 games played, a target of 50 turns red; the second look below, with a target equal
    // to 40, does not.
    EXPECT_TRUE(v.TargetStartsRed);
    // The item is the level less one, so 0 becomes -1, which Qt's combo boxes take as nothing
    // selected.
    EXPECT_EQ(v.AggressivenessItems[0], -1);  // a stored level of 0 shows no selection
    g.GoalieTargetStarts = 40;
    EXPECT_FALSE(team::ShowUsagePreferences(*t.screen, 1).TargetStartsRed);

    t.screen->SelectedSlot = 0;
    // Refused while no player is chosen, as in the availability edits.
    EXPECT_FALSE(team::SetUsagePreference(*t.screen, team::UsageSetting::Rush, 3));
    t.screen->SelectedSlot = 1;
    // Levels go up by one when stored (item 3 becomes 4, item 0 becomes 1), while sides, goal
    // counts and yes/no settings are stored as picked.
    const struct {
        team::UsageSetting setting;
        int item;
        std::uint8_t core::PlayerRecord::*field;
        int stored;
    } cases[] = {
        {team::UsageSetting::Rush, 3, &core::PlayerRecord::RushUsage, 4},  // "Aggressive"
        {team::UsageSetting::OffensiveZone, 0, &core::PlayerRecord::ShotAggressiveness, 1},
        {team::UsageSetting::PreferredSide, 1, &core::PlayerRecord::PreferredSide, 1},
        {team::UsageSetting::GoaliePullAfterGoals, 10, &core::PlayerRecord::GoaliePullAfterGoals, 10},
        {team::UsageSetting::NeverUseOnFaceoffs, 1, &core::PlayerRecord::NeverUseOnFaceoffs, 1},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(team::SetUsagePreference(*t.screen, c.setting, c.item));
        EXPECT_EQ(g.*c.field, c.stored);
    }
    // The item number is the number of goals, and one goal takes the singular.
    EXPECT_EQ(team::GoaliePullItems()[1], "After 1 goal allowed");
    EXPECT_EQ(team::GoaliePullItems()[10], "After 10 goals allowed");
}

// The chosen player's ratings row under its headings, the two name labels in the team's colours,
// and after the game's first play every player setting greyed while the team switches stay.
TEST(PlayerAvailabilityWindow, RatingsRowTeamColoursAndTheLockAfterTheFirstPlay) {
    pelvane::test::qtTestApp();
    RosterTestTeam t;
    core::PlayerRecord& p = t.add(1, "Zoë O'Brien");
    // Covers the forms a rating can take: 75 shows as 7.5, exactly 10 as 10, and 12 as 10+ because
    // it is above the top of the scale.
    p.OffenseRating = 75, p.ScoringInRating = 12, p.ScoringOutRating = 6, p.PassingRating = 10;
    p.SkatingRating = 7, p.DefenseRating = 80;
    core::TeamRecord& team = t.ctx->league.Teams[1];
    team.HomeForeColor = platform::Rgb(255, 255, 0), team.HomeBackColor = platform::Rgb(0, 0, 128);
    t.screen->DisplayRoster();
    team::ui::PlayerAvailabilityWindow w(*t.screen);
    w.onActivated();
    w.onPlayerListClicked(0);
    const platform::Grid& g = w.PlayerGrid->grid();
    const char* const shown[2][7] = {{"", "   Off", "     In", "   Out", "Pass", " Skt", "  Def"},
                                     {"", "7.5", "10+", "6", "10", "7", "8"}};
    for (int c = 0; c <= 6; ++c) {
        EXPECT_EQ(g.text(0, c), shown[0][c]) << "column " << c;
        // Column 0 of the player's row holds his name, which is compared separately below.
        if (c > 0) {
            EXPECT_EQ(g.text(1, c), shown[1][c]) << "column " << c;
        }
    }
    // Both sides are trimmed, so padding in the grid or in the record does not matter.
    EXPECT_EQ(platform::TrimSpaces(g.text(1, 0)), platform::TrimSpaces(p.LastName));
    EXPECT_EQ(g.foreColorFixed, team.HomeForeColor);
    EXPECT_EQ(g.backColorFixed, team.HomeBackColor);
    for (QLabel* label : {w.TeamLabel, w.PlayerLabel})
        EXPECT_EQ(label->styleSheet(), platform::qt::colourStyle(team.HomeForeColor, team.HomeBackColor));

    t.ctx->sides->GameInProgress = true;
    // The lock needs the first play to have been run, and the window is activated again afterwards
    // to take the new state in.
    t.ctx->sides->FirstPlayRun = true;
    w.onActivated();
    // One control from each group stands for the rest: activity, dates, inactive periods, usage
    // lists, the goalie's starts and the usage checks.
    for (QWidget* locked : std::initializer_list<QWidget*>{
             w.ActiveCheck, w.StartDayList, w.InactiveLists[3][2], w.Usage.UsageList[0],
             w.Usage.GoalieTargetStartsList, w.Usage.UsageChecks.front().first})
        EXPECT_FALSE(locked->isEnabled()) << locked->metaObject()->className();
    // A setting of the team and the list for choosing a player must keep working during the game.
    EXPECT_TRUE(w.UseDailyLinesIfAvailableCheck->isEnabled());
    EXPECT_TRUE(w.PLAYERList->isEnabled());
}

// The chosen player's photo by its stored name, two thirds as wide as high, or no photo at all;
// the frames' captions; the team's counts, one number to a label.
TEST(PlayerAvailabilityWindow, PhotoFrameCaptionsAndCounts) {
    pelvane::test::qtTestApp();
    pelvane::test::TempFolder photos;
    // Two thirds as wide as high, the same shape as the photo's frame.
    QImage picture(30, 45, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // Saved in capitals but stored on the player in small letters, so the name has to match
    // whatever its case.
    ASSERT_TRUE(picture.save(QString::fromStdString((photos.path() / "AMES.BMP").string()), "BMP"));
    // A good picture with a matching name that still must not be shown, so its format is what
    // rules it out.
    ASSERT_TRUE(picture.save(QString::fromStdString((photos.path() / "ames.png").string()), "PNG"));
    std::ofstream(photos.path() / "tiny.gif", std::ios::binary) << "GIF89a1234";  // no picture in it
    RosterTestTeam t;
    core::PlayerRecord& p = t.add(1, "Ames");
    t.add(2, "Berg", "00010").InjuryReturnMonth = 4;
    t.add(3, "Cole", "00001");
    t.screen->DisplayRoster();
    team::ui::PlayerAvailabilityWindow w(*t.screen);
    w.PhotoFolder = photos.path();
    w.onActivated();
    // isVisibleTo() tells whether the photo would appear if the window were shown, so the test
    // need not show it.
    EXPECT_FALSE(w.PlayerImage->isVisibleTo(&w));
    const std::pair<const char*, bool> cases[] = {{"ames.bmp", true},  {"ames.png", false},
                                                  {"tiny.gif", false}, {"gone.jpg", false},
                                                  {"", false},         {"ames.bmp   ", true}};
    // Names that show a photo alternate with names that do not, so an old photo left standing is
    // caught. The last name has trailing blanks and must still be found.
    for (const auto& [name, shown] : cases) {
        p.PhotoName = name;
        w.onPlayerListClicked(0);
        EXPECT_EQ(w.PlayerImage->isVisibleTo(&w), shown) << name;
        // The cast cuts the fraction off, so the expected width is rounded down.
        EXPECT_EQ(w.PlayerImage->width(), static_cast<int>(0.666 * w.PlayerImage->height())) << name;
    }
    EXPECT_EQ(w.SubbingPreferencesFrame->title().toStdString(), "Subbing");
    EXPECT_EQ(w.RosterManagementFrame->title().toStdString(), "Roster Management");
    // Active forwards, defencemen, goalies, skaters and total, then injured forwards, defencemen
    // and goalies. Berg is injured, so he counts in the seventh label and not in the second.
    const char* const counts[] = {"1", "0", "1", "1", "2", "0", "1", "0"};
    for (std::size_t k = 0; k < std::size(counts); ++k)
        EXPECT_EQ(w.CountLabels[k]->text().toStdString(), counts[k]) << k;
    // After the first play the player's frames are greyed, the team's stays; no photo is shown
    // until a player is chosen again.
    t.ctx->sides->GameInProgress = true;
    t.ctx->sides->FirstPlayRun = true;
    w.onActivated();
    for (QGroupBox* f : {w.UsagePreferencesFrame, w.RosterAvailabilityFrame, w.PlayingTimeFrame,
                         w.SubbingPreferencesFrame, w.InactivePeriodsFrame, w.GoalieUsageFrame})
        EXPECT_FALSE(f->isEnabled()) << f->title().toStdString();
    EXPECT_TRUE(w.RosterManagementFrame->isEnabled());
    // The last name tried above did show a photo, so this proves that activation took it away.
    EXPECT_FALSE(w.PlayerImage->isVisibleTo(&w));
}

// The team's and the player's names are shown as written, never read as markup.
TEST(PlayerAvailabilityWindow, NamesShowAsWrittenAndNotAsMarkup) {
    namespace m = pelvane::test::markup;
    // Both names hold characters that could be read as tags, so a label left to guess its format
    // might drop part of them.
    pelvane::test::qtTestApp();
    RosterTestTeam t;
    core::PlayerRecord& p = t.add(1, m::kLast2);
    p.FirstName = m::kFirst2;
    t.ctx->league.Teams[1].City = m::kCity;
    t.screen->DisplayRoster();
    team::ui::PlayerAvailabilityWindow w(*t.screen);
    w.onActivated();
    w.onPlayerListClicked(0);
    EXPECT_EQ(w.TeamLabel->text().toStdString(), m::kCityUtf8);
    EXPECT_EQ(w.PlayerLabel->text().toStdString(), m::kFull2Utf8);
    // Checked besides the text, because text() returns the same string whether Qt draws it as
    // plain or as rich text.
    for (QLabel* label : {w.TeamLabel, w.PlayerLabel}) EXPECT_EQ(label->textFormat(), Qt::PlainText);
}

}  // namespace
