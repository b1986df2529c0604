// The player editor window driven through its handlers.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include "core/teamload/SlotRatingNotes.h"
#include "platform/Text.h"
#include "platform/Text1252.h"
#include "platform/qt/Dialogs.h"
#include "support/QtTestApp.h"
#include "support/SmallScreen.h"
#include "team/RosterTestTeam.h"
#include "team/ui/PlayerEditorWindow.h"

namespace {

using pelvane::test::RosterTestTeam;
using team::EditBox;

// Drives the player editor against a two-player test team, calling its handlers directly instead
// of sending mouse events. The constructor starts the Qt application before any widget exists,
// fills the records, then sets the slot and roster order that onActivated turns into boxes and
// list rows. Tests type into boxes, call a handler, and compare the window with the records in t.
// Questions and refusals go to a scripted dialog object, which logs what was shown and supplies
// queued answers. List handlers take a row, not a slot: row 0 is Berg in slot 2 and row 1 is Ames
// in slot 1.
struct Editor {
    RosterTestTeam t;
    std::unique_ptr<team::ui::PlayerEditorWindow> w;
    Editor() {
        pelvane::test::qtTestApp();
        t.add(1, "Ames").Stats[0].GamesPlayed = 40;
        t.add(2, "Berg", "00001").Stats[0].GamesPlayed = 12;
        // Berg's two kinds of statistics hold different games, 12 and 5, so the GP box tells which
        // kind is on screen.
        t.player(2).Stats[1].GamesPlayed = 5;
        w = std::make_unique<team::ui::PlayerEditorWindow>(t.ctx->load, team::kShowPlayerValue);
        w->SelectedSlot = 1;
        w->RosterOrder = {2, 1};
        w->onActivated();
    }
    QString text(EditBox b) { return w->box(b)->text(); }
};

TEST(PlayerEditorWindow, ShowsTheSlotListsTheOrderAndMirrorsTheGoalieBoxes) {
    Editor e;
    ASSERT_EQ(e.w->Playerlist->count(), 2);
    EXPECT_EQ(e.w->Playerlist->item(0)->text().toStdString(), "Berg, Al");
    EXPECT_EQ(e.text(EditBox::GP).toStdString(), "40");
    EXPECT_EQ(e.w->gGPtext->text().toStdString(), "40");
    EXPECT_EQ(e.w->PlayerLabel->text().toStdString(), "Al Ames");
    // setText emits textChanged just as typing does, so the copy is tested in both directions:
    // goalie box to main box here, main box to goalie box below.
    e.w->gGPtext->setText("41");
    EXPECT_EQ(e.text(EditBox::GP).toStdString(), "41");
    e.w->box(EditBox::Ast)->setText("9");
    EXPECT_EQ(e.w->gAtext->text().toStdString(), "9");
}

TEST(PlayerEditorWindow, DatabaseRatingsLabelShowsTheSlotsListing) {
    // The notes are shared by the whole process, so a listing left by another test would show up
    // in the first check.
    core::SlotRatingNotes() = {};
    Editor e;
    EXPECT_EQ(e.w->DBratingsLabel->text().toStdString(), "");  // not rated in this run
    // The second index is the roster slot, so this listing belongs to Berg and not to Ames. Its
    // outer blanks are expected to be gone in the label.
    core::SlotRatingNotes()[1][2] = " 0 Off: 7 Def: 5 ";
    e.w->onPlayerListClicked(0);  // to Berg in slot 2
    EXPECT_EQ(e.w->DBratingsLabel->text().toStdString(), "0 Off: 7 Def: 5");
    e.w->onPlayerListClicked(1);
    EXPECT_EQ(e.w->DBratingsLabel->text().toStdString(), "");
}

TEST(PlayerEditorWindow, SwitchesStoreTheShownPlayerAndKindFirst) {
    Editor e;
    platform::qt::ScopedScriptedDialogs dialogs;
    e.w->box(EditBox::GP)->setText("44");
    e.w->onPlayerListClicked(0);  // to Berg: Ames is stored without a question
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(e.t.player(1).Stats[0].GamesPlayed, 44);
    EXPECT_EQ(e.text(EditBox::GP).toStdString(), "12");

    // setChecked does not emit clicked, so the handler has to be called by hand after the button
    // is set.
    e.w->Computeropt->setChecked(true);
    e.w->onComputeroptClicked();
    EXPECT_TRUE(e.w->NotAvailableForReplayLabel->isVisibleTo(e.w.get()));
    EXPECT_EQ(e.text(EditBox::GP).toStdString(), "5");
    e.w->box(EditBox::GP)->setText("6");
    e.w->Realopt->setChecked(true);
    e.w->onRealoptClicked();
    EXPECT_EQ(e.t.player(2).Stats[1].GamesPlayed, 6);
    EXPECT_EQ(e.t.player(2).Stats[0].GamesPlayed, 12);

    // With special editing allowed a switch asks first; No drops the typing.
    e.w->AllStatEditingCheck->setChecked(true);
    e.w->onAllStatEditingCheckClicked(true);
    EXPECT_TRUE(e.w->statsFromAttributesFrame->isEnabled());
    e.w->box(EditBox::GP)->setText("70");
    // The answer is queued before the click that uses it. No lets the switch go on without
    // storing, so Berg keeps 12 games and the typed 70 is lost.
    dialogs.answers.push_back(platform::qt::Answer::No);
    e.w->onPlayerListClicked(1);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text.toStdString(), "Save Al Berg?");
    EXPECT_EQ(e.t.player(2).Stats[0].GamesPlayed, 12);
}

TEST(PlayerEditorWindow, SaveNeedsAPositionAndCancelAsksFirst) {
    Editor e;
    platform::qt::ScopedScriptedDialogs dialogs;
    // Every position is cleared while the weight is valid, so an unchanged BodyWeight shows that
    // the refusal stops the whole save.
    for (QCheckBox* c : e.w->PositionCheck) c->setChecked(false);
    e.w->box(EditBox::Weight)->setText("190");
    e.w->onSaveClicked();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text.toStdString(), "You must specify at least one position!");
    EXPECT_EQ(dialogs.shown[0].title.toStdString(), "Invalid Data!");
    EXPECT_NE(e.t.player(1).BodyWeight, 190);

    // One answer is queued for two cancels. The first takes No and the window stays; the second
    // finds the queue empty, counts as Yes and closes it.
    dialogs.answers.push_back(platform::qt::Answer::No);
    e.w->show();
    e.w->onCancelClicked();
    EXPECT_TRUE(e.w->isVisible());
    e.w->onCancelClicked();  // Yes
    EXPECT_FALSE(e.w->isVisible());
    EXPECT_NE(e.t.player(1).BodyWeight, 190);

    // Index 3 is defence, as the stored PlaysDefense shows. The weight typed before the refusal
    // and the cancel is still in its box and is saved now.
    e.w->PositionCheck[3]->setChecked(true);
    e.w->onSaveClicked();
    EXPECT_EQ(e.t.player(1).BodyWeight, 190);
    EXPECT_EQ(e.t.player(1).PlaysDefense, 1);
}

// A number the save would drop is named with its range and nothing is stored or closed; the
// list marks the player being edited throughout.
TEST(PlayerEditorWindow, OutOfRangeInputIsNamedAndTheListKeepsTheEditedPlayer) {
    Editor e;
    platform::qt::ScopedScriptedDialogs dialogs;
    EXPECT_EQ(e.w->Playerlist->currentRow(), 1);  // Ames, slot 1, listed second
    // Read before typing, so the check does not depend on the rating the test team gives its
    // players.
    const auto offense = e.t.player(1).OffenseRating;
    e.w->show();
    e.w->box(EditBox::Offense)->setText("99");
    // A valid weight goes in beside the bad rating: it must stay unsaved too, since one box out of
    // range blocks the rest.
    e.w->box(EditBox::Weight)->setText("190");
    e.w->onSaveClicked();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text.toStdString(), "Offense must be a number from 0 to 10.");
    EXPECT_EQ(dialogs.shown[0].title.toStdString(), "Invalid Data!");
    EXPECT_TRUE(e.w->isVisible());
    EXPECT_EQ(e.t.player(1).OffenseRating, offense);
    EXPECT_NE(e.t.player(1).BodyWeight, 190);
    // Moving to another player refuses the same way and stays on this one.
    e.w->onPlayerListClicked(0);
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(e.w->PlayerLabel->text().toStdString(), "Al Ames");
    EXPECT_EQ(e.w->Playerlist->currentRow(), 1);
    // The goalie's boxes say whose they are.
    e.w->box(EditBox::Offense)->setText("8");
    e.w->box(EditBox::Wins)->setText("100");
    e.w->onSaveClicked();
    ASSERT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(dialogs.shown[2].text.toStdString(), "Goalie W must be a number from 0 to 99.");
    // A blank number box is not out of range, so the switch now goes through and stores the weight
    // typed much earlier.
    e.w->box(EditBox::Wins)->setText("");
    e.w->onPlayerListClicked(0);
    EXPECT_EQ(e.w->PlayerLabel->text().toStdString(), "Al Berg");
    EXPECT_EQ(e.w->Playerlist->currentRow(), 0);
    EXPECT_EQ(e.t.player(1).BodyWeight, 190);
}

TEST(PlayerEditorWindow, ToolsFillTheBoxesOrShowTheirMessage) {
    Editor e;
    platform::qt::ScopedScriptedDialogs dialogs;
    e.w->onProjectionAdjustmentClicked(1);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text.toStdString(), "'Allow Special Real Stat Editing' is not selected!");
    e.w->AllStatEditingCheck->setChecked(true);
    // 40 games plus 10 % is 44. This also shows that the refused click left the boxes alone, as
    // two adjustments would have given 48.
    e.w->onProjectionAdjustmentClicked(1);  // +10 %
    EXPECT_EQ(e.text(EditBox::GP).toStdString(), "44");
    EXPECT_EQ(e.w->gGPtext->text().toStdString(), "44");
    EXPECT_EQ(e.text(EditBox::GWG).toStdString(), "0");
}

// Names are record text: shown as written (never as markup) and stored back byte for byte.
TEST(PlayerEditorWindow, NamesRoundTripAsRecordText) {
    Editor e;
    platform::qt::ScopedScriptedDialogs dialogs;
    core::PlayerRecord& p = e.t.player(1);
    p.LastName = platform::utf8ToCp1252("Åldervoss");
    p.FirstName = platform::utf8ToCp1252("Nørd");
    p.Nickname = platform::utf8ToCp1252("<b>Al Nordé & <i>");
    p.ShortName = platform::utf8ToCp1252("Zoë O'Brien");
    // p refers to the live record, which the save overwrites, so the expected names must be copied
    // first.
    const core::PlayerRecord before = p;
    // The window was filled when the fixture was built; activating it again brings the new names
    // into the boxes and the list.
    e.w->onActivated();
    EXPECT_EQ(e.w->Playerlist->item(1)->text(), QString::fromUtf8("Åldervoss, Nørd"));
    EXPECT_EQ(e.w->PlayerLabel->text(), QString::fromUtf8("Nørd Åldervoss"));
    EXPECT_EQ(e.w->PlayerLabel->textFormat(), Qt::PlainText);
    EXPECT_EQ(e.text(EditBox::Nickname), QString::fromUtf8("<b>Al Nordé & <i>"));
    EXPECT_EQ(e.text(EditBox::Short), QString::fromUtf8("Zoë O'Brien"));
    e.w->onSaveClicked();
    EXPECT_TRUE(dialogs.shown.empty());
    // Both sides are compared without outer blanks, so padding in the stored field does not
    // matter, but a changed byte does.
    EXPECT_EQ(platform::TrimSpaces(p.LastName), before.LastName);
    EXPECT_EQ(platform::TrimSpaces(p.FirstName), before.FirstName);
    EXPECT_EQ(platform::TrimSpaces(p.Nickname), before.Nickname);
    EXPECT_EQ(platform::TrimSpaces(p.ShortName), before.ShortName);
}

TEST(PlayerEditorWindow, FitsASmallScreenWithLongMarkupNames) {
    Editor e;
    e.t.player(1).FirstName = "<b>Al Nord\xE9 &";
    e.t.player(1).LastName = "O'Brien, \"Jr\"";
    e.w->onActivated();
    e.w->show();
    // Showing a window only queues some of its layout work; the events must run before sizes and
    // positions are measured.
    QCoreApplication::processEvents();
    pelvane::test::ExpectFitsSmallScreen(*e.w);
    pelvane::test::ExpectNoOverlappingControls(*e.w);
    pelvane::test::ExpectNoCutLabels(*e.w);
}

}  // namespace
