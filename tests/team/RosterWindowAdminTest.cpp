/*
 * Drives the roster window's administration commands on a copy of the sample league on disk and
 * checks the outcome in the player file, in the team held in memory, or in the messages and beeps.
 * A test sets the highlighted slot and the game state, queues answers for the questions, and calls
 * the command or clicks its button or menu item. Commands that open a modal window block, so the
 * steps to run inside it are queued beforehand. Memory and file are separate stores, and a change
 * made through a slot reaches the file once something writes that player. Scripted answers are
 * used up in order, and a question asked after the last one lets the command go ahead.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <tuple>

#include "core/records/PlayerFile.h"
#include "core/settings/WordLists.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "team/ui/PlayerEditorWindow.h"
#include "team/ui/PlayerImportDialog.h"
#include "team/ui/ReleasePlayersDialog.h"
#include "team/ui/RosterWindow.h"
#include "team/ui/RosterWindowAdmin.h"
#include "team/ui/TeamStrategyWindow.h"
#include "team/ui/TradePlayerDialog.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/MarkupNames.h"
#include "tests/team/SampleTeamWindow.h"

namespace {

namespace fs = std::filesystem;

// The roster window on team 1 of the sample league, its questions answered by script.
struct RosterWindowAdminTest : pelvane::test::SampleTeamWindow {
    // Declared before the window, so it is destroyed after it and the script is still in force
    // while the window goes away.
    platform::qt::ScopedScriptedDialogs dialogs;
    std::unique_ptr<team::ui::RosterWindow> w;

    // The word lists are loaded first and the window is built last, because it is constructed on
    // the load that loadFirstTeam fills.
    void SetUp() override {
        openSampleLeague();
        core::LoadStatCategoryLabels(settings.Words);
        core::LoadInjuryNames(settings.Words);
        core::FillUnitAndCrowdNames(settings.Words);
        loadFirstTeam();
        w = std::make_unique<team::ui::RosterWindow>(ctx->load, settings, months, [] {});
        w->onActivated();
    }
    fs::path folder() const { return tmp.path() / "league"; }
    // Player records are 1500 bytes each and are numbered from 1, so the count is also the number
    // of the last record. With 40 records the file holds 60000 bytes, and a player appended next
    // is record 41, which the tests read as before + 1.
    std::size_t records() const {
        return static_cast<std::size_t>(fs::file_size(platform::findInFolder(folder(), "HKPLAYER")) / 1500);
    }
    // Gives the record in memory for side 1, by reference, so a test can change it in place. The
    // file keeps its old contents until the record is written.
    core::PlayerRecord& slot(int s) { return ctx->sides->SidePlayers[1][static_cast<std::size_t>(s)]; }
    // The first slot holding one of the team's players with (or without) replay games.
    int teamSlot(bool played) {
        // Slots run from 1 to 50. Slot 0 is left out because a selected slot of 0 means that
        // nobody is highlighted.
        for (int s = 1; s <= 50; ++s)
            if (slot(s).TeamNumber == 1 && (slot(s).stats(2).GamesPlayed > 0) == played) return s;
        // Zero reports that no such player exists, so callers that need one check for it.
        return 0;
    }
    // Gives the first of the team's players replay games (the sample league has played none) and
    // returns his slot.
    int playedSlot() {
        const int s = teamSlot(false);
        slot(s).stats(2).GamesPlayed = 5;
        // The record goes to the file as well as to memory, so both agree that he has played
        // whichever one a command consults.
        core::writePlayer(folder(), static_cast<std::size_t>(slot(s).PlayerNumber), slot(s));
        return s;
    }
    std::vector<QString> texts() const {
        std::vector<QString> out;
        // Collects the texts of the messages shown so far, oldest first, so the last entry is the
        // newest.
        for (const auto& s : dialogs.shown) out.push_back(s.text);
        return out;
    }
    // Runs `step` on the next modal window once it is up.
    static void onModal(std::function<void(QWidget*)> step) {
        // A zero timer fires when an event loop next runs, and that is the loop the modal window
        // starts. This must therefore be called before the command that opens the window. If no
        // modal window is up when the timer fires, the step is skipped without a failure, so tests
        // check something that the step leaves behind.
        QTimer::singleShot(0, [step] {
            if (QWidget* m = QApplication::activeModalWidget()) step(m);
        });
    }
};

TEST_F(RosterWindowAdminTest, CreateOpensTheEditorOnANewNonameCentreAndSavesHim) {
    const std::size_t before = records();
    onModal([](QWidget* m) { static_cast<QDialog*>(m)->reject(); });  // the editor, cancelled
    team::ui::onCreatePlayerClicked(*w);
    // The record is appended before the editor opens, so cancelling the editor does not take the
    // player back.
    ASSERT_EQ(records(), before + 1);
    const core::PlayerRecord p = core::readPlayer(folder(), before + 1);
    EXPECT_EQ(p.LastName, "Noname");
    EXPECT_EQ(p.TeamNumber, 1);
    EXPECT_EQ(p.PlaysCenter, 1);
    // The command leaves nobody highlighted, although a player was just added.
    EXPECT_EQ(w->screen().SelectedSlot, 0);
}

// The editor on a created player is titled for it, and its Save asks for the height, weight
// and age a new record leaves at 0 (which the editor refuses when typed) before it stores him.
TEST_F(RosterWindowAdminTest, CreateAsksForTheNewPlayersHeightWeightAndAge) {
    const std::size_t before = records();
    // Holds the message from each Save in turn, so the final comparison checks the order of the
    // refusals as well as their wording.
    std::vector<std::string> refusals;
    QString title;
    // Capturing locals by reference works here because the command returns only after the modal
    // window has closed.
    onModal([&](QWidget* m) {
        auto* editor = static_cast<team::ui::PlayerEditorWindow*>(m);
        title = editor->windowTitle();
        // Listed in the order in which the editor complains. The first Save stops at the height;
        // with 6 typed the second stops at the weight; with 190 typed the third stops at the age;
        // with 22 typed the fourth goes through.
        const std::pair<team::EditBox, const char*> needed[] = {
            {team::EditBox::HeightFeet, "6"}, {team::EditBox::Weight, "190"}, {team::EditBox::Age, "22"}};
        for (const auto& [box, typed] : needed) {
            const std::size_t shown = dialogs.shown.size();
            editor->onSaveClicked();
            // A Save that shows nothing is recorded as an empty string. Taking the last message
            // regardless would repeat the previous refusal and hide the gap.
            refusals.push_back(dialogs.shown.size() > shown ? dialogs.shown.back().text.toStdString() : "");
            editor->box(box)->setText(typed);
        }
        editor->onSaveClicked();
        // Closes the editor if the last Save was refused too, since the test would otherwise wait
        // in the modal loop without end.
        if (editor->isVisible()) editor->reject();
    });
    team::ui::onCreatePlayerClicked(*w);
    EXPECT_EQ(title, "Create Player");
    EXPECT_EQ(refusals, (std::vector<std::string>{"Height (ft) must be a number from 1 to 9.",
                                                  "Weight must be a number from 1 to 499.",
                                                  "Age must be a number from 1 to 110."}));
    // Read back from the file, so this shows that the typed values were stored and not just
    // accepted by the boxes.
    const core::PlayerRecord p = core::readPlayer(folder(), before + 1);
    EXPECT_EQ(p.HeightFeet, 6);
    EXPECT_EQ(p.BodyWeight, 190);
    EXPECT_EQ(p.Age, 22);
    // Modify Player on the same window is no creation: its title and untouched boxes say so.
    w->screen().SelectedSlot = teamSlot(false);
    onModal([&](QWidget* m) {
        title = m->windowTitle();
        static_cast<QDialog*>(m)->reject();
    });
    w->onModifyPlayerChosen();
    EXPECT_EQ(title, "Modify Player");
}

TEST_F(RosterWindowAdminTest, ReleaseAndDeleteAskFirstAndRefuseAPlayerWhoHasPlayed) {
    const int played = playedSlot();
    // Looked up after the first player was given games, so the search passes over him and finds
    // somebody else, or 0.
    const int fresh = teamSlot(false);
    ASSERT_NE(played, 0);
    w->screen().SelectedSlot = played;
    team::ui::onDeletePlayerClicked(*w);
    const std::string shortName = platform::TrimSpaces(slot(played).ShortName);
    EXPECT_EQ(texts().back().toStdString(), shortName + " has already played games and may not be deleted!");
    // The refused deletion leaves him on team 1.
    EXPECT_EQ(slot(played).TeamNumber, 1);

    dialogs.answers = {platform::qt::Answer::No};
    team::ui::onReleasePlayerClicked(*w);  // answered No: nothing changes
    EXPECT_EQ(slot(played).TeamNumber, 1);

    const std::size_t before = records();
    w->screen().SelectedSlot = played;
    team::ui::onReleasePlayerClicked(*w);
    // Releasing a player who has games splits him into two records. A new one is appended with
    // team 999, and the old one stays at its number with team 1001.
    EXPECT_EQ(records(), before + 1);
    EXPECT_EQ(core::readPlayer(folder(), before + 1).TeamNumber, 999);
    // The slot still carries the old player number after the release, which is how the old record
    // is found.
    EXPECT_EQ(core::readPlayer(folder(), static_cast<std::size_t>(slot(played).PlayerNumber)).TeamNumber,
              1001);
    EXPECT_EQ(w->screen().SelectedSlot, 0);

    if (fresh != 0) {
        w->screen().SelectedSlot = fresh;
        team::ui::onDeletePlayerClicked(*w);
        // Deleting a player without games keeps his record at its number and sets its team to 0.
        EXPECT_EQ(core::readPlayer(folder(), static_cast<std::size_t>(slot(fresh).PlayerNumber)).TeamNumber,
                  0);
    }
    w->screen().SelectedSlot = 0;
    // With slot 0 selected the command stops at a message, before it touches any record.
    team::ui::onReleasePlayerClicked(*w);
    EXPECT_EQ(texts().back(), "You must highlight a player to release!");
}

TEST_F(RosterWindowAdminTest, TradeThroughTheDialogSendsACopyToTheChosenTeam) {
    const int s = playedSlot();
    ASSERT_NE(s, 0);
    // Remembered before the trade, so the later check does not depend on what the trade does to
    // the slot.
    const auto oldNumber = slot(s).PlayerNumber;
    const std::size_t before = records();
    w->screen().SelectedSlot = s;
    onModal([](QWidget* m) {
        auto* trade = qobject_cast<team::ui::TradePlayerDialog*>(m);
        // An ASSERT inside a lambda leaves only the lambda. The test body goes on, and the checks
        // after the command must catch the missing trade.
        ASSERT_NE(trade, nullptr);
        trade->onTradeClicked();  // no team chosen yet: refused, the dialog stays
        // TeamListTeams holds the team number for each row of the list, so the position of team 2
        // in it is the row to select.
        const auto it = std::find(trade->TeamListTeams.begin(), trade->TeamListTeams.end(), 2);
        trade->TeamList->setCurrentRow(static_cast<int>(it - trade->TeamListTeams.begin()));
        trade->onTradeClicked();
    });
    team::ui::onTradePlayerClicked(*w);
    EXPECT_NE(std::find(texts().begin(), texts().end(), "You must select a new team!"), texts().end());
    ASSERT_EQ(records(), before + 1);
    // The trade appends a copy for team 2 and marks the old record 1001, the same mark a release
    // leaves on the record of a player with games.
    EXPECT_EQ(core::readPlayer(folder(), before + 1).TeamNumber, 2);
    EXPECT_EQ(core::readPlayer(folder(), static_cast<std::size_t>(oldNumber)).TeamNumber, 1001);
}

// Admin > "Import Players" offers the other leagues beside the open one, never the open league:
// a player copied from his own league would play for two of its teams at once. A player imported
// from another league joins the team; his own league keeps him.
TEST_F(RosterWindowAdminTest, ImportPlayersOffersOtherLeaguesOnlyAndCopiesAPlayerFromOne) {
    pelvane::test::FixtureOptions named;
    named.markupNames = true;
    // The folder name has a letter outside ASCII, written as its two UTF-8 bytes, and angle
    // brackets. It must come through the folder list unchanged, or the search for its row below
    // fails.
    const auto other = pelvane::test::WriteFixtureLeague(tmp.path() / "Ligu\xC3\xA9 <2>", 1, 3, named);
    const std::size_t before = records();
    // Read before the import, to have something to compare both the copy and the source with
    // afterwards.
    const core::PlayerRecord theirs = core::readPlayer(other.folder, 1);
    std::vector<QString> foldersOffered;
    // Starts at -1 because 0 is an expected result for two of these. A value still at -1 shows
    // that the dialog step never got that far.
    int teamsAtOpening = -1, teamsOfTheOpenLeague = -1, teamsOfTheOther = -1;
    std::vector<QString> refused;
    QString openedOn;
    int refusedAtOpening = 0;
    const std::size_t shownBefore = dialogs.shown.size();
    onModal([&](QWidget* m) {
        auto* import = qobject_cast<team::ui::PlayerImportDialog*>(m);
        ASSERT_NE(import, nullptr);
        for (int i = 0; i < import->FolderList->count(); ++i)
            foldersOffered.push_back(import->FolderList->item(i)->text());
        teamsAtOpening = import->TEAMLIST->count();
        openedOn = import->folderText->text();
        // Looks only at messages added since the command was about to run, so earlier ones cannot
        // count as refusals at opening.
        for (std::size_t i = shownBefore; i < dialogs.shown.size(); ++i)
            if (dialogs.shown[i].text.contains("another league")) ++refusedAtOpening;
        const std::size_t shown = dialogs.shown.size();
        // Typed into the folder box: Return, then the focus leaving the box, finish the edit twice.
        import->folderText->setText(platform::qt::fromProgramText(folder().string()));
        // Setting a line edit's text from code does not emit editingFinished, so the signal is
        // sent by hand, twice, to match the two ends of one edit.
        emit import->folderText->editingFinished();
        emit import->folderText->editingFinished();
        teamsOfTheOpenLeague = import->TEAMLIST->count();
        for (std::size_t i = shown; i < dialogs.shown.size(); ++i) refused.push_back(dialogs.shown[i].text);
        // The other league, as a click on its folder in the list chooses it.
        const auto row = std::find(foldersOffered.begin(), foldersOffered.end(),
                                   platform::qt::fromProgramText(other.folder.filename().string()));
        ASSERT_NE(row, foldersOffered.end());
        // The offered names were collected in item order, so a position in that vector is also a
        // row of the list.
        QListWidgetItem* item = import->FolderList->item(static_cast<int>(row - foldersOffered.begin()));
        emit import->FolderList->itemClicked(item);
        teamsOfTheOther = import->TEAMLIST->count();
        import->TEAMLIST->setCurrentRow(0);
        import->BatterList->item(0)->setSelected(true);
        import->onImportClicked();
        import->onExitClicked();
    });
    team::ui::onImportPlayerChosen(*w);
    EXPECT_EQ(std::count(foldersOffered.begin(), foldersOffered.end(), QString("league")), 0);
    // It opens on the folder of the leagues, quietly, with no team to choose yet.
    EXPECT_EQ(teamsAtOpening, 0);
    EXPECT_EQ(refusedAtOpening, 0);
    // Both paths are normalised first, so that a difference in spelling, such as a "." part, does
    // not fail the comparison.
    EXPECT_EQ(fs::path(openedOn.toStdString()).lexically_normal(), tmp.path().lexically_normal());
    EXPECT_EQ(teamsOfTheOpenLeague, 0);
    // One refusal for two signals: the second end of the same edit must not repeat the message.
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_TRUE(refused[0].contains("players are imported from another league")) << refused[0].toStdString();
    EXPECT_EQ(teamsOfTheOther, 1);
    // The player joins team 1 under a new number; the other league still has him on its team.
    ASSERT_EQ(records(), before + 1);
    const core::PlayerRecord ours = core::readPlayer(folder(), before + 1);
    EXPECT_EQ(ours.TeamNumber, 1);
    EXPECT_EQ(ours.LastName, theirs.LastName);
    // The source record keeps its team, so an import is a copy, unlike a trade, which changes the
    // old record.
    EXPECT_EQ(core::readPlayer(other.folder, 1).TeamNumber, theirs.TeamNumber);
    EXPECT_EQ(platform::TrimSpaces(core::readPlayer(other.folder, 1).LastName),
              pelvane::test::markup::kLast1);
}

TEST_F(RosterWindowAdminTest, SetRosterToLeagueLimitIsRefusedDuringAGame) {
    ctx->sides->GameInProgress = true;
    // A marker on one slot. It must still be 1 afterwards, which shows that the refused command
    // changed nothing before it beeped.
    ctx->sides->AvailableFlags[1][3] = 1;
    team::ui::onRosterLimitMenuMainClicked(*w);
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_TRUE(ctx->sides->GameInProgress);
    EXPECT_EQ(ctx->sides->AvailableFlags[1][3], 1);
    // No step is queued for a modal window here, since the beep comes instead of the editor.
    team::ui::onCreatePlayerClicked(*w);
    EXPECT_EQ(dialogs.beeps, 2);
    team::ui::onDeleteReleaseMultiplePlayersChosen(*w);  // beeps before any window opens
    EXPECT_EQ(dialogs.beeps, 3);
}

// The several-player window heads its list with the roster's team caption in the roster's colours.
TEST_F(RosterWindowAdminTest, TheSeveralPlayerWindowShowsTheTeamInTheRostersColours) {
    QString caption, style;
    QTimer::singleShot(0, [&] {
        if (auto* d = qobject_cast<team::ui::ReleasePlayersDialog*>(QApplication::activeModalWidget())) {
            caption = d->TeamLabel->text();
            style = d->TeamLabel->styleSheet();
            d->done(QDialog::Rejected);
        }
    });
    team::ui::onDeleteReleaseMultiplePlayersChosen(*w);
    // The caption is the roster's own text with two spaces added on each side.
    EXPECT_EQ(caption, "  " + w->TeamLabel->text() + "  ");
    // Checked first, because two empty style sheets would also be equal and the comparison would
    // prove nothing.
    EXPECT_FALSE(w->TeamLabel->styleSheet().isEmpty());
    EXPECT_EQ(style, w->TeamLabel->styleSheet());
}

TEST_F(RosterWindowAdminTest, ActiveInactiveWritesTheStatusAtOnce) {
    const int s = teamSlot(false);
    ctx->sides->ActiveFlags[1][static_cast<std::size_t>(s)] = 1;
    // An available flag of 0 stands for dressed and 1 for scratched, so he starts out dressed.
    ctx->sides->AvailableFlags[1][static_cast<std::size_t>(s)] = 0;
    const auto number = static_cast<std::size_t>(slot(s).PlayerNumber);
    w->screen().SelectedSlot = s;
    team::ui::onActiveInactiveChosen(*w);
    // The command is a toggle: the first run writes 99 for inactive, and the second writes 0 for
    // active again.
    EXPECT_EQ(core::readPlayer(folder(), number).InactiveMark, 99);
    // Highlighted again before the second run, so the test does not rely on the first run keeping
    // the selection.
    w->screen().SelectedSlot = s;
    team::ui::onActiveInactiveChosen(*w);
    EXPECT_EQ(core::readPlayer(folder(), number).InactiveMark, 0);
}

TEST_F(RosterWindowAdminTest, GenerateDefaultRatingsHandsTheShownTeamToTheRatingsWindow) {
    int calls = 0;
    int team = 0;
    // Stands in for the ratings window. It gets the load by reference, so a rating it sets lands
    // in the same records that slot() reads.
    w->ReportHooks.GenerateDefaultRatings = [&](core::TeamLoad& load, QWidget* parent) {
        ++calls;
        team = load.CurrentTeam;
        EXPECT_EQ(parent, w.get());
        load.sides.SidePlayers[1][1].OffenseRating = 77;  // what the window rates, the roster shows
        return true;
    };
    QAction* item = nullptr;
    // Searches all actions below the window by caption, so the test does not depend on which menu
    // holds the item.
    for (QAction* a : w->findChildren<QAction*>())
        if (a->text() == "Generate Default Player Ratings") item = a;
    ASSERT_NE(item, nullptr);
    item->trigger();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(team, 1);
    EXPECT_EQ(slot(1).OffenseRating, 77);
}

TEST_F(RosterWindowAdminTest, ActiveInactiveInAGameAsksForEachDailyLineupMarkAndKeepsTheLineupDates) {
    const int s = teamSlot(false);
    const auto k = static_cast<std::size_t>(s);
    core::TeamLoad& load = ctx->load;
    load.sides.GameInProgress = true;
    load.GameMonth = 11;
    load.GameDay = 9;
    load.league.Plans[static_cast<std::size_t>(load.CurrentTeam)].UseDailyDressed = 1;
    load.sides.ActiveFlags[1][k] = 1;
    load.sides.AvailableFlags[1][k] = 1;  // scratched today
    // Injury month and missed dates are cleared, so the result depends on the entries set here and
    // not on what the sample player carries.
    slot(s).InjuryReturnMonth = 0;
    slot(s).MissedGameDates.fill(0);
    // Dates are stored as month times 100 plus day, so November 9 is 11 * 100 + 9 = 1109, and 1110
    // is the day after.
    slot(s).MissedGameDates[3] = 1109;
    slot(s).MissedGameDates[7] = 1109;
    slot(s).MissedGameDates[8] = 1110;

    // Marked twice for today: No at the second question still stops the command.
    dialogs.answers = {platform::qt::Answer::Yes, platform::qt::Answer::No};
    w->screen().SelectedSlot = s;
    team::ui::onActiveInactiveChosen(*w);
    // One question for each entry with today's date, in this case entries 3 and 7.
    EXPECT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(load.sides.AvailableFlags[1][k], 1);
    // The entry confirmed with the first Yes is still there, so nothing is removed until every
    // question has been answered Yes.
    EXPECT_EQ(slot(s).MissedGameDates[3], 1109);

    // Yes to both: dressed, and every entry of today's date is gone; another date stays.
    dialogs.answers = {platform::qt::Answer::Yes, platform::qt::Answer::Yes};
    w->screen().SelectedSlot = s;
    team::ui::onActiveInactiveChosen(*w);
    EXPECT_EQ(load.sides.AvailableFlags[1][k], 0);
    EXPECT_EQ(slot(s).InactiveMark, 0);
    EXPECT_EQ(std::count(slot(s).MissedGameDates.begin(), slot(s).MissedGameDates.end(), 1109), 0);
    EXPECT_EQ(slot(s).MissedGameDates[8], 1110);

    // Scratched again in the game: he leaves every line and today goes into the first free entry.
    load.sides.LineMembership[2][1][k] = 1;
    // The middle index is the side and the last one is the slot. He is put on a line and in a pair
    // so that there is something to clear.
    load.sides.PairMembership[5][1][k] = 2;
    w->screen().SelectedSlot = s;
    team::ui::onActiveInactiveChosen(*w);
    EXPECT_EQ(load.sides.AvailableFlags[1][k], 1);
    EXPECT_EQ(slot(s).InactiveMark, 99);
    EXPECT_EQ(load.sides.LineMembership[2][1][k], 0);
    EXPECT_EQ(load.sides.PairMembership[5][1][k], 0);
    // Entries 3 and 7 were emptied and entry 8 still holds 1110, so the first free entry is number
    // 0.
    EXPECT_EQ(slot(s).MissedGameDates[0], 1109);
}

TEST_F(RosterWindowAdminTest, ActiveInactiveInALeagueGameRefusesAPlayerOutsideHisActiveSpan) {
    const int s = teamSlot(false);
    const auto k = static_cast<std::size_t>(s);
    core::TeamLoad& load = ctx->load;
    load.sides.GameInProgress = true;
    // Together with the transaction dates rule below, this makes the command compare today with
    // the player's active span.
    load.sides.GameKind = "L";
    load.league.Rules.LeagueRules.UseTransactionDates = 1;
    load.GameMonth = 11;
    load.GameDay = 9;
    load.sides.ActiveFlags[1][k] = 1;
    load.sides.AvailableFlags[1][k] = 1;
    slot(s).InjuryReturnMonth = 0;
    slot(s).ActiveStartMonth = 11;
    // The span runs from November 10 to December 31 and today is November 9, so he misses it by
    // one day.
    slot(s).ActiveStartDay = 10;  // joins the day after
    slot(s).ActiveEndMonth = 12;
    slot(s).ActiveEndDay = 31;
    w->screen().SelectedSlot = s;
    team::ui::onActiveInactiveChosen(*w);
    // Exactly one message: he is refused outright, with no question before it.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title.toStdString(), "Not Available Today!");
    EXPECT_TRUE(dialogs.shown[0].text.endsWith(" is not available for this date!"));
    EXPECT_EQ(load.sides.AvailableFlags[1][k], 1);
}

TEST_F(RosterWindowAdminTest, AltROpensTheRatingsAdjustmentOnlyWithTheDeveloperTools) {
    // A child widget counts as visible only while its window is shown, so the checks on the frame
    // need this.
    w->show();
    bool reachable = false;
    // The hook reads the variable each time it is asked, so changing it later takes effect without
    // setting a new hook.
    w->ReportHooks.DeveloperToolsReachable = [&reachable] { return reachable; };
    team::ui::onAltRClicked(*w);
    EXPECT_FALSE(w->RatingsAdjustmentFrame->isVisible());
    reachable = true;
    w->AltRCommand->click();
    ASSERT_TRUE(w->RatingsAdjustmentFrame->isVisible());

    const int s = teamSlot(false);
    slot(s).DefenseRating = 40;
    const auto button = [&](const QString& caption) {
        for (QPushButton* b : w->RatingsAdjustmentFrame->findChildren<QPushButton*>())
            if (b->text() == caption) return b;
        // The cast gives both return statements the same type, which a lambda with a deduced
        // return type requires.
        return static_cast<QPushButton*>(nullptr);
    };
    ASSERT_NE(button("Defense +1"), nullptr);
    button("Defense +1")->click();
    // The button raises the rating in memory from 40 to 41, although the test highlighted nobody.
    EXPECT_EQ(slot(s).DefenseRating, 41);
    // Hide puts away only the frame, while CANCEL! further down closes the whole roster window.
    button("Hide")->click();
    EXPECT_FALSE(w->RatingsAdjustmentFrame->isVisible());
    EXPECT_TRUE(w->isVisible());
    w->AltRCommand->click();
    button("CANCEL!")->click();
    EXPECT_FALSE(w->isVisible());
}

TEST_F(RosterWindowAdminTest, CoachOpensTheGamePlanButInANetworkGameOnlyForThisMachinesSide) {
    int strategies = 0;
    // Queues the closing of the next strategy window and counts it, so the counter shows how many
    // really opened.
    const auto closeStrategy = [&] {
        onModal([&](QWidget* m) {
            if (auto* s = qobject_cast<team::ui::TeamStrategyWindow*>(m)) {
                ++strategies;
                s->done(0);
            }
        });
    };
    // The cases below are written for a window that shows side 1.
    ASSERT_EQ(ctx->load.CurrentSide, 1);
    closeStrategy();
    w->CoachCommand->click();
    EXPECT_EQ(strategies, 1);
    EXPECT_EQ(dialogs.beeps, 0);

    team::NetworkSides& net = w->screen().net;
    // A client is matched by its client side and a host by its host side. A client on side 2 is
    // refused, because the window shows side 1, while a client on side 1 gets the plan. The first
    // entry names std::tuple, which settles the type for the other braces.
    for (auto [client, host, clientSide, hostSide, opens] : {std::tuple{true, false, 2, 0, false},
                                                             {true, false, 1, 0, true},
                                                             {false, true, 0, 2, false},
                                                             {false, true, 0, 1, true}}) {
        net = {client, host, clientSide, hostSide};
        const int before = strategies, beeps = dialogs.beeps;
        // Queued only when a window is expected. Otherwise the timer would stay pending and fire
        // in the loop of a later window.
        if (opens) closeStrategy();
        w->CoachCommand->click();
        EXPECT_EQ(strategies - before, opens ? 1 : 0) << client << clientSide << hostSide;
        EXPECT_EQ(dialogs.beeps - beeps, opens ? 0 : 1) << client << clientSide << hostSide;
    }
}

// Before the first play of a game the game plan's lines are put in place before its window opens.
TEST_F(RosterWindowAdminTest, GamePlanBeforeTheFirstPlayAppliesTheGamePlansLines) {
    std::vector<int> applied;
    // Records the side instead of moving any lines, so the list shows both whether and for whom it
    // was called.
    w->ApplyGamePlanLines = [&](int side) { applied.push_back(side); };
    const auto openGamePlan = [&] {
        onModal([](QWidget* m) {
            if (auto* s = qobject_cast<team::ui::TeamStrategyWindow*>(m)) s->done(0);
        });
        w->onGamePlanMENUClicked();
    };
    openGamePlan();
    EXPECT_TRUE(applied.empty()) << "no game in progress";
    ctx->load.sides.GameInProgress = true;
    team::RosterGameTables& g = w->screen().game;
    g.CurrentPeriod = 1;
    // The period length is kept in minutes and the clock in seconds. A 20-minute period starts at
    // 1200, and a full clock in period 1 means that no play has been run.
    g.PeriodSecondsLeft = ctx->league.Rules.LeagueRules.PeriodFormat[1] * 60;
    openGamePlan();
    EXPECT_EQ(applied, std::vector<int>{1});
    g.PeriodSecondsLeft -= 1;  // the clock has run
    openGamePlan();
    // Still the single earlier call: one second off the clock is enough to leave the lines alone.
    EXPECT_EQ(applied, std::vector<int>{1});
    ctx->load.sides.GameInProgress = false;
}

TEST_F(RosterWindowAdminTest, DraftPlayerOpensTheDraftRoomForTheShownTeamOutsideAGame) {
    std::vector<int> teams;
    // Takes the place of the draft room and notes which team it was opened for.
    w->ReportHooks.OpenDraftRoom = [&](QWidget* parent, int team) {
        EXPECT_EQ(parent, w.get());
        teams.push_back(team);
    };
    team::ui::onDraftChosen(*w);
    EXPECT_EQ(teams, std::vector<int>{1});
    EXPECT_EQ(ctx->load.CurrentTeam, 1);

    ctx->load.sides.GameInProgress = true;
    team::ui::onDraftChosen(*w);
    EXPECT_EQ(teams.size(), 1u) << "refused during a game";
    ctx->load.sides.GameInProgress = false;

    // Puts a player of team 1 in all fifty slots, which makes the roster full. This changes memory
    // only.
    for (int s = 1; s <= 50; ++s) slot(s).TeamNumber = 1;
    team::ui::onDraftChosen(*w);
    EXPECT_EQ(teams.size(), 1u);
    ASSERT_FALSE(dialogs.shown.empty());
    // Compared by its ending, because the text starts with a part the test does not spell out.
    EXPECT_TRUE(dialogs.shown.back().text.endsWith(" has a full roster!"));
}

}  // namespace

namespace {

// The menu bar's menu whose caption is `caption`, and its items' captions.
QMenu* rosterMenu(team::ui::RosterWindow& w, const QString& caption) {
    // The title includes the ampersand that marks the shortcut letter, so callers must pass
    // "&Team" and not "Team".
    for (QMenu* m : w.findChildren<QMenu*>())
        if (m->title() == caption) return m;
    // Null is a useful answer too: one check relies on it to show that a menu does not exist.
    return nullptr;
}
QStringList itemCaptions(QMenu* m) {
    QStringList out;
    // Keeps menu order and leaves out separators and submenus, so the lists compared below hold
    // only the commands.
    for (QAction* a : m->actions())
        if (!a->isSeparator() && !a->menu()) out << a->text();
    return out;
}
QAction* item(QMenu* m, const QString& caption) {
    for (QAction* a : m->actions())
        if (a->text() == caption) return a;
    return nullptr;
}

}  // namespace

// The Team and Player menus hold the administration commands; their items run the commands as
// the user reaches them.
TEST_F(RosterWindowAdminTest, TeamAndPlayerMenusHoldTheAdministrationCommands) {
    QMenu* teamMenu = rosterMenu(*w, "&Team");
    QMenu* playerMenu = rosterMenu(*w, "&Player");
    ASSERT_NE(teamMenu, nullptr);
    ASSERT_NE(playerMenu, nullptr);
    // Comparing whole lists fails on a missing, extra or moved item, so a change to the menu has
    // to be made here as well.
    EXPECT_EQ(itemCaptions(teamMenu),
              (QStringList{"Modify Team", "Player Photos", "Generate Default Player Ratings",
                           "Release All Players", "Delete\\Release Multiple Players", "Email Gameplan"}));
    EXPECT_EQ(itemCaptions(playerMenu),
              (QStringList{"Create Player", "Copy Player", "Modify Player", "Release Player", "Delete Player",
                           "Trade Player", "Import Players", "Active/Inactive", "Draft Player"}));
    EXPECT_EQ(rosterMenu(*w, "&Admin"), nullptr);
    EXPECT_EQ(
        itemCaptions(rosterMenu(*w, "&Coach")),
        (QStringList{"Game Plan", "Roster Management", "Default Player Usage", "Export Game Plan (.coa file)",
                     "Import Game Plan(.coa file)", "Set All Players Active", "Set Roster To League Limit",
                     "Allow Computer GM To Make Roster Changes"}));

    // Modify Player: nobody highlighted is refused by name; during a game it only beeps.
    w->screen().SelectedSlot = 0;
    item(playerMenu, "Modify Player")->trigger();
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown.back().text, "You must highlight a player!");
    // Remembered so that the next step can show that the refusal during a game adds a beep but no
    // message.
    const std::size_t shown = dialogs.shown.size();
    ctx->sides->GameInProgress = true;
    w->screen().SelectedSlot = teamSlot(false);
    item(playerMenu, "Modify Player")->trigger();
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_EQ(dialogs.shown.size(), shown);
    ctx->sides->GameInProgress = false;

    // Set All Players Active asks with its question as the title; No changes nobody.
    const int s = teamSlot(false);
    slot(s).InactiveMark = 99;
    // One answer for two runs of the command. The first question gets No, and the second finds no
    // answer left and goes ahead.
    dialogs.answers = {platform::qt::Answer::No};
    item(rosterMenu(*w, "&Coach"), "Set All Players Active")->trigger();
    EXPECT_EQ(dialogs.shown.back().text, "Set All Players To Active Status?");
    EXPECT_EQ(dialogs.shown.back().title, "Set All Players To Active Status?");
    EXPECT_EQ(slot(s).InactiveMark, 99);
    item(rosterMenu(*w, "&Coach"), "Set All Players Active")->trigger();
    EXPECT_EQ(slot(s).InactiveMark, 0);
}

// In a game the line service follows the roster window: a player dressed or scratched there sends
// the side through the game's line change at once, and Roster Management before the first play has
// the opening unit chosen again. Outside a game neither runs.
TEST_F(RosterWindowAdminTest, InAGameTheLinesFollowTheDressedPlayersAtOnce) {
    std::vector<std::string> calls;
    // Both hooks write to the same list, so the expected values also fix their order: the line
    // change comes before the opening unit.
    w->ChangeGameLines = [&](int side) { calls.push_back("change " + std::to_string(side)); };
    w->PickOpeningUnit = [&](int side) { calls.push_back("pick " + std::to_string(side)); };
    const int s = teamSlot(false);
    const auto k = static_cast<std::size_t>(s);
    core::TeamLoad& load = ctx->load;
    load.sides.ActiveFlags[1][k] = 1;
    slot(s).InjuryReturnMonth = 0;
    struct Case {
        bool inGame;
        int period, clock;
        std::vector<std::string> expected;
    };
    // The full clock of period 1 is 1200 here. Only the second case is in a game with that clock,
    // so only it expects a pick; 1199 means that play has begun, and period 2 is too late even
    // with a full clock.
    const Case cases[] = {{false, 1, 1200, {}},
                          {true, 1, 1200, {"change 1", "pick 1"}},
                          {true, 1, 1199, {"change 1"}},
                          {true, 2, 1200, {"change 1"}}};
    for (const Case& c : cases) {
        // Packs the case into one number for failure messages: in a game, period 1, clock 1199
        // gives 1199 + 10000 + 100000 = 111199.
        SCOPED_TRACE(c.clock + 10000 * c.period + (c.inGame ? 100000 : 0));
        // Emptied for each case, while the player's status carries over from one case to the next.
        calls.clear();
        load.sides.GameInProgress = c.inGame;
        w->screen().game.CurrentPeriod = c.period;
        w->screen().game.PeriodSecondsLeft = c.clock;
        w->screen().SelectedSlot = s;
        team::ui::onActiveInactiveChosen(*w);
        w->screen().SelectedSlot = s;
        // Roster Management is cancelled at once, and the opening unit is still expected to be
        // picked in the second case.
        onModal([](QWidget* m) { static_cast<QDialog*>(m)->reject(); });
        w->onRosterManagementChosen();
        EXPECT_EQ(calls, c.expected);
        // The highlight is gone by the end of each case, which is why it is set again before each
        // command.
        EXPECT_EQ(w->screen().SelectedSlot, 0);
    }
    load.sides.GameInProgress = false;
}
