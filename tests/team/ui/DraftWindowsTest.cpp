// The draft order and general managers windows, driven through their handlers on a fixture
// league with the dialogs answered by script.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>

#include "core/records/PositionText.h"
#include "core/teamload/TeamLoadRecords.h"
#include "platform/RecordCodec.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/GridView.h"
#include "support/QtTestApp.h"
#include "team/draft/PlacePlayer.h"
#include "team/gm/Transactions.h"
#include "team/ui/DraftManagersDialog.h"
#include "team/ui/DraftOrderDialog.h"
#include "tests/team/draft/DraftLeague.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace draft_windows_test {

namespace {

using platform::qt::Answer;
using platform::qt::ScopedScriptedDialogs;
using team::draft::DraftState;

// Members are built in declaration order, so the Qt application exists before the league. A window
// that a test declares after this object is destroyed before either of them.
struct DraftWindows {
    pelvane::test::QtTestAppMember app;
    pelvane::test::DraftLeague d{4, 20, 3};
    // Team order by name: Aldmoor 1, Brackwater 2, Corrin Bay 3, Dunhollow 4.
};

// Settings travel through the league folder: they are set on the fixture's own state and saved,
// while the window gets a fresh DraftState. What the window shows after onActivated therefore came
// from the files, not from shared memory.
TEST(DraftOrderDialog, AFirstRoundPickFillsEveryRoundAndOkSavesIt) {
    DraftWindows w;
    w.d.state.settings().RoundCount = 4;
    w.d.state.settings().DraftStyle = team::draft::kLoopStyle;
    core::SaveDraftFiles(w.d.folder(), w.d.state.files);
    DraftState state;
    team::ui::DraftOrderDialog window(w.d.load(), state);
    window.onActivated();
    const platform::Grid& g = window.Grid->grid();
    // Row 0 and column 0 hold the labels, so 4 teams give 5 rows and 4 rounds give 5 columns.
    // Cells are addressed as (pick, round).
    EXPECT_EQ(g.rows(), 5);
    EXPECT_EQ(g.cols(), 5);
    EXPECT_EQ(g.text(2, 0), "Pick 2");
    EXPECT_EQ(g.text(0, 3), "Round 3");
    EXPECT_EQ(window.RoundsList->currentText(), "4");
    EXPECT_TRUE(window.DraftStyle[1]->isChecked());

    ScopedScriptedDialogs dialogs;
    window.onGridClicked(1, 1);  // no team chosen
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "You must select a team to enter.");

    // List rows count from 0 and team numbers from 1, so row 2 is team 3.
    window.onTeamListClicked(2);  // Corrin Bay
    dialogs.answers = {Answer::Yes};
    window.onGridClicked(1, 1);
    EXPECT_EQ(dialogs.shown.back().text, "Fill this selection for every round?");
    // In the loop style the pick order turns round in every second round. First pick in round 1
    // becomes pick 4 in round 2, pick 1 in round 3 and pick 4 in round 4.
    EXPECT_EQ(g.text(1, 1), "Corrin Bay");
    EXPECT_EQ(g.text(4, 2), "Corrin Bay");
    EXPECT_EQ(g.text(1, 3), "Corrin Bay");
    EXPECT_EQ(g.text(4, 4), "Corrin Bay");

    window.onOkClicked();
    const core::DraftFiles saved = core::LoadDraftFiles(w.d.folder());
    // The register is addressed the other way from the grid, as (round, pick), and holds the team
    // number: grid cell (4, 2) is register entry (2, 4).
    EXPECT_EQ(saved.DraftRegister.RegisterByte(2, 4), 3);
    EXPECT_EQ(saved.DraftRegister.RegisterByte(3, 1), 3);
}

TEST(DraftOrderDialog, AMadePickIsCancelledOnlyWhenConfirmed) {
    DraftWindows w;
    const int agent = w.d.freeAgent(1);
    // The name is padded with spaces to 15 characters; the cell and the dialog title are expected
    // to show it without the padding.
    w.d.league().Players[static_cast<std::size_t>(agent)].ShortName = "Vask           ";
    w.d.state.settings().RoundCount = 1;
    w.d.state.settings().DraftMode = team::draft::kRoundByRound;
    // The arguments are round, pick and team. The round, pick and team on the clock set below name
    // this same slot, so the placement lands where the window is later clicked.
    w.d.state.SetPickTeam(1, 2, 4);
    w.d.state.DraftRound = 1;
    w.d.state.DraftPickNo = 2;
    w.d.state.DraftTeamOnClock = 4;
    w.d.state.SelectedSlot = agent;
    ASSERT_EQ(team::draft::PutPlayerOnTeam(w.d.load(), w.d.state).outcome, team::draft::PlaceOutcome::Placed);
    // Saving has to follow the placement, or the files the window loads would hold the slot's team
    // but no player.
    core::SaveDraftFiles(w.d.folder(), w.d.state.files);

    DraftState state;
    team::ui::DraftOrderDialog window(w.d.load(), state);
    window.onActivated();
    const std::string abbreviation = platform::TrimSpaces(w.d.league().Teams[4].Abbreviation);
    EXPECT_EQ(window.Grid->grid().text(2, 1),
              abbreviation + " - Vask(" +
                  core::PositionText(w.d.league().Players[static_cast<std::size_t>(agent)]) + ")");

    ScopedScriptedDialogs dialogs;
    // Answers are used up in order: the first click is refused and the second confirmed.
    dialogs.answers = {Answer::No, Answer::Yes};
    window.onGridClicked(2, 1);
    EXPECT_EQ(dialogs.shown.back().text, "Cancel This Selection?");
    EXPECT_EQ(dialogs.shown.back().title, "Vask was selected here!");
    // Refusing must leave both sides alone: the pick in memory and the player's record on disk.
    EXPECT_EQ(state.PickPlayer(1, 2), agent);
    EXPECT_EQ(w.d.onDisk(agent).TeamNumber, 4);

    window.onGridClicked(2, 1);
    // Confirming removes the player from the pick and rewrites his record, but the slot still
    // belongs to team 4, so its cell falls back to the team's name.
    EXPECT_EQ(state.PickPlayer(1, 2), 0);
    EXPECT_EQ(w.d.onDisk(agent).TeamNumber, 999);
    EXPECT_EQ(window.Grid->grid().text(2, 1), "Dunhollow");
}

TEST(DraftOrderDialog, RandomOrderAndClearAskFirst) {
    DraftWindows w;
    w.d.state.settings().RoundCount = 2;
    core::SaveDraftFiles(w.d.folder(), w.d.state.files);
    DraftState state;
    team::ui::DraftOrderDialog window(w.d.load(), state);
    window.onActivated();
    ScopedScriptedDialogs dialogs;
    dialogs.answers = {Answer::No, Answer::Yes};
    // This call takes the No, so the order stays empty; the next one takes the Yes.
    window.onRandomDraftOrderClicked();
    EXPECT_EQ(dialogs.shown.back().text, "Create random draft order?");
    EXPECT_EQ(state.PickTeam(1, 1), 0);
    window.onRandomDraftOrderClicked();
    for (int p = 1; p <= 4; ++p) EXPECT_NE(window.Grid->grid().text(p, 2), "") << p;

    dialogs.answers = {Answer::Yes};
    window.onClearDraftGridClicked();
    EXPECT_EQ(dialogs.shown.back().text, "Clear all undrafted positions?");
    EXPECT_EQ(window.Grid->grid().text(1, 1), "");
    EXPECT_EQ(core::LoadDraftFiles(w.d.folder()).DraftRegister.RegisterByte(1, 1), 0) << "saved at once";
    // Round 3 lies past the round count of 2, so clearing does not reach it.
    EXPECT_NE(state.PickTeam(3, 1), 0) << "rounds past the count keep the random order";
}

// With the Rounds box empty the order is drawn all the same, for every round; the grid shows
// no round until a count is chosen, and then shows that many rounds already filled.
TEST(DraftOrderDialog, ARandomOrderWithNoRoundsIsDrawnAndShownOnceRoundsAreChosen) {
    DraftWindows w;
    core::SaveDraftFiles(w.d.folder(), w.d.state.files);
    DraftState state;
    team::ui::DraftOrderDialog window(w.d.load(), state);
    window.onActivated();
    EXPECT_EQ(window.RoundsList->currentIndex(), -1);
    ScopedScriptedDialogs dialogs;
    dialogs.answers = {Answer::Yes};
    window.onRandomDraftOrderClicked();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Create random draft order?");
    const platform::Grid& g = window.Grid->grid();
    EXPECT_EQ(g.rows(), 5);
    // With no round count only the label column is left; the 4 picks still have their rows.
    EXPECT_EQ(g.cols(), 1);
    for (int p = 1; p <= 4; ++p) {
        EXPECT_NE(state.PickTeam(1, p), 0) << p;
        EXPECT_NE(state.PickTeam(35, p), 0) << p;
    }
    // Changing the index is enough to make the window redraw. Index 2 means 3 rounds, hence 4
    // columns with the labels.
    window.RoundsList->setCurrentIndex(2);  // "3"
    ASSERT_EQ(g.cols(), 4);
    EXPECT_EQ(g.text(0, 3), "Round 3");
    for (int p = 1; p <= 4; ++p) EXPECT_NE(g.text(p, 3), "") << p;
    window.onOkClicked();
    // OK saves the rounds beyond the chosen 3 as well, up to the last pick of round 35.
    EXPECT_NE(core::LoadDraftFiles(w.d.folder()).DraftRegister.RegisterByte(35, 4), 0);
}

// Reads the team's game plan record afresh from the folder on each call, so it sees only what has
// really been written. The team number is used directly as the record's slot.
int planKindOnDisk(const pelvane::test::DraftLeague& d, int team) {
    core::RecordSlotReader plans(d.folder() / "HKgameplan", core::GamePlanRecord::kLength);
    return platform::unpackRecord<core::GamePlanRecord>(plans.read(static_cast<std::size_t>(team)))
        .PlanFlags[0];
}

TEST(DraftManagersDialog, ShowsATeamAndStoresItsSettingsWithOk) {
    DraftWindows w;
    // The first index is the slider and the second the team, so this is slider 2 of team 2.
    w.d.state.settings().Preference(2, 2) = 6;
    // Option buttons are numbered one above the stored type: type 0 checks GMOption[1] and type 1
    // checks GMOption[2].
    w.d.state.settings().DraftGMType[2] = 1;
    core::SaveDraftFiles(w.d.folder(), w.d.state.files);
    DraftState state;
    team::ui::DraftManagersDialog window(w.d.league(), state);
    window.onActivated();
    ASSERT_EQ(window.TeamList->count(), 4);
    EXPECT_EQ(window.ShownGMTeam, 1);
    EXPECT_EQ(window.managersFrame->title(), "Aldmoor General Manager");
    EXPECT_TRUE(window.GMOption[1]->isChecked());

    window.TeamList->setCurrentRow(1);
    EXPECT_EQ(window.ShownGMTeam, 2);
    EXPECT_EQ(window.preferencesFrame->title(), "Brackwater Preferences");
    EXPECT_EQ(window.TeamLabel->text(), "Brackwater");
    EXPECT_TRUE(window.preferencesFrame->isAncestorOf(window.TeamLabel)) << "the team shown over its sliders";
    EXPECT_TRUE(window.GMOption[2]->isChecked());
    EXPECT_EQ(window.Scroll[2]->value(), 6);

    // These edits belong to team 2 and must survive the move to another team before OK stores
    // them.
    window.Scroll[3]->setValue(9);
    window.onGmOptionClicked(1);
    window.TeamList->setCurrentRow(2);
    window.onGmOptionClicked(2);
    const int planBefore = planKindOnDisk(w.d, 3);
    window.onOkClicked();
    const core::DraftFiles saved = core::LoadDraftFiles(w.d.folder());
    EXPECT_EQ(saved.DraftLogHeader.Preference(3, 2), 9);
    EXPECT_EQ(saved.DraftLogHeader.DraftGMType[2], 0);
    EXPECT_EQ(saved.DraftLogHeader.DraftGMType[3], 1);
    EXPECT_EQ(planKindOnDisk(w.d, 3), planBefore) << "one team's choice leaves its game plan";

    // Unlike a single team's option, this command also writes the game plan files, setting the
    // flag to 1 for all four teams without a further OK.
    window.onAllComputerGmClicked();
    for (int t = 1; t <= 4; ++t) {
        EXPECT_EQ(planKindOnDisk(w.d, t), 1);
        EXPECT_EQ(state.settings().DraftGMType[static_cast<std::size_t>(t)], 1);
    }
}

}  // namespace

}  // namespace draft_windows_test
