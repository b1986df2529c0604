/*
 * Drives the league tools window against a small fixture league in a temporary folder and checks
 * what the user is told, what the session holds and what the league files contain. Tests set the
 * window's boxes, call its slots directly and read the scripted dialogs. Answers queued in the
 * script are used up in order, and a question asked after they run out is answered Yes. After a
 * command that rewrites files the window calls the ReloadLeague hook, which reads the folder back
 * into the session, so memory and disk can be compared.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <fstream>

#include "core/league/League.h"
#include "core/league/LeagueRules.h"
#include "core/records/DraftFiles.h"
#include "core/records/PlayerFile.h"
#include "core/records/TeamFiles.h"
#include "core/teamload/SaveTeam.h"
#include "platform/RecordFile.h"
#include "platform/qt/Dialogs.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/TempFolder.h"
#include "tools/season/PlayoffModule.h"
#include "tools/ui/LeagueToolsWindow.h"

namespace {

namespace fs = std::filesystem;
using platform::qt::Answer;
using tools::ui::LeagueToolsWindow;

// Member order matters: the form is declared last, so it is destroyed first, while the session it
// works on, the dialog script and the Qt application still exist. The window reads the session
// live, so a test can change a rule in memory and see it at the next activation.
struct LeagueToolsWindowTest : ::testing::Test {
    pelvane::test::QtTestAppMember app;
    pelvane::test::TempFolder tmp;
    pelvane::test::FixtureLeague fx;
    core::Session session;
    platform::qt::ScopedScriptedDialogs dialogs;
    // Counts the calls of the ReloadLeague hook, so a test can tell a command that ran from one
    // that was refused.
    int reloaded = 0;
    std::unique_ptr<LeagueToolsWindow> form;

    LeagueToolsWindowTest() {
        pelvane::test::FixtureOptions o;
        // Played games give the schedule entries with status "P", without which the reset test
        // could not see them go back to "U".
        o.playedGames = 2;
        fx = pelvane::test::WriteFixtureLeague(tmp.path() / "Pro", 2, 3, o);
        // Loading from the folder just written makes the session and the files start out equal.
        core::LoadLeague(session.league, fx.folder, pelvane::test::FixtureEraTable());
        session.program.Paths.DataRoot = tmp.path();
        tools::ui::LeagueToolsHooks hooks;
        // The hook reads the same folder again, so what a test finds in the session after a
        // command came through the files.
        hooks.ReloadLeague = [this] {
            ++reloaded;
            core::LoadLeague(session.league, fx.folder, pelvane::test::FixtureEraTable());
        };
        form = std::make_unique<LeagueToolsWindow>(session, hooks);
        // Activation is called by hand, so the boxes are in their starting state before the window
        // is shown and the test does not wait for a window system event.
        form->onActivated();
        form->show();
    }
    // Gives an empty string when no dialog was shown, so a comparison fails cleanly instead of
    // calling back() on an empty list.
    QString lastShown() const { return dialogs.shown.empty() ? QString() : dialogs.shown.back().text; }
};

TEST_F(LeagueToolsWindowTest, ActivationClearsTheOneOffBoxesAndFollowsThePlayoffMarks) {
    EXPECT_EQ(form->windowTitle(), "Pelvane Hockey League Tools");
    // One entry for each year from 1900 to 2050, so the index is the year less 1900: 2050 is entry
    // 150, and 2004, used further down, is entry 104.
    EXPECT_EQ(form->YearList->count(), 151);
    EXPECT_EQ(form->YearList->itemText(150), "2050");
    EXPECT_EQ(form->YearList->currentIndex(), -1);
    EXPECT_EQ(form->TeamTypeList->currentIndex(), -1);
    EXPECT_FALSE(form->DeletePlayoffFolderCommand->isEnabled());  // no module

    EXPECT_EQ(form->ResetSalariesCheck->text(), "Reset Player Salaries");
    form->ZEROCheck->setChecked(true);
    form->ResetSalariesCheck->setChecked(true);
    form->EncyclopediaCheck->setChecked(true);
    form->CustomSuffixText->setText("x");
    // Set in memory only: the button follows the session at activation, not the rules file.
    session.league.Rules.LeagueRules.PlayoffModuleExists = 1;
    form->onActivated();
    EXPECT_FALSE(form->ZEROCheck->isChecked());
    EXPECT_FALSE(form->ResetSalariesCheck->isChecked());
    EXPECT_TRUE(form->EncyclopediaCheck->isChecked());  // kept between showings
    EXPECT_TRUE(form->CustomSuffixText->text().isEmpty());
    EXPECT_TRUE(form->DeletePlayoffFolderCommand->isEnabled());
    // Both marks are now set, and being inside a module wins over a module existing.
    session.league.Rules.LeagueRules.PlayoffLeagueFlag = 1;  // inside a module
    form->onActivated();
    EXPECT_FALSE(form->DeletePlayoffFolderCommand->isEnabled());
}

TEST_F(LeagueToolsWindowTest, PhotoBoxesExcludeEachOtherAndTheCommandRefusesNoneOrTwo) {
    // click() is needed here: it emits clicked, as a user's press does, while setChecked emits
    // only toggled. The exclusion between the format boxes hangs on the click, which is why two
    // can be checked from code below.
    form->FirstLastCheck->click();
    form->LastFirstCheck->click();
    EXPECT_FALSE(form->FirstLastCheck->isChecked());
    EXPECT_TRUE(form->LastFirstCheck->isChecked());
    // The year boxes react to setChecked as well: checking one disables the other, and a custom
    // suffix unchecks and disables both until it is emptied.
    form->PlayerYearPrefixCheck->setChecked(true);
    EXPECT_FALSE(form->PlayerYearSuffixCheck->isEnabled());
    form->CustomSuffixText->setText("-x");
    EXPECT_FALSE(form->PlayerYearPrefixCheck->isChecked());
    EXPECT_FALSE(form->PlayerYearPrefixCheck->isEnabled());
    form->CustomSuffixText->clear();
    EXPECT_TRUE(form->PlayerYearSuffixCheck->isEnabled());
    // A year box checked empties the custom suffix (from code: a typed suffix disables the boxes).
    for (QCheckBox* year : {form->PlayerYearPrefixCheck, form->PlayerYearSuffixCheck}) {
        form->CustomSuffixText->setText("-x");
        year->setChecked(true);
        EXPECT_TRUE(form->CustomSuffixText->text().isEmpty());
        // Unchecked again so that the next round starts with neither year box set.
        year->setChecked(false);
    }

    form->LastFirstCheck->setChecked(false);
    form->onDefaultPhotoNamesClicked();
    EXPECT_EQ(lastShown(), "You must select a photo format!");
    form->FirstLastCheck->setChecked(true);
    form->ComaLastFirstCheck->setChecked(true);  // set from code: both stay
    form->onDefaultPhotoNamesClicked();
    EXPECT_EQ(lastShown(), "You may select only one photo format!");
    // A refusal leaves the window open for correction; the finished command further down hides it.
    EXPECT_TRUE(form->isVisible());

    // Leaves one format, first and last name, plus the year suffix, which together give names such
    // as Harlan_Voss-1957.jpg.
    form->ComaLastFirstCheck->setChecked(false);
    form->PlayerYearSuffixCheck->setChecked(true);
    dialogs.answers = {Answer::Yes};
    form->onDefaultPhotoNamesClicked();
    // The question is the last dialog but one, because the closing message follows it.
    EXPECT_EQ(dialogs.shown[dialogs.shown.size() - 2].text,
              "Assign photo names in the format: Harlan_Voss-1957.jpg?");
    EXPECT_EQ(lastShown(), "Player Photos Have Been Reset!");
    EXPECT_FALSE(form->isVisible());
    // Read back from the file, and the expected name is built from the same record, so the check
    // does not rest on which names the fixture gives.
    const core::PlayerRecord p = core::readPlayer(fx.folder, 1);
    EXPECT_EQ(p.PhotoName, p.FirstName + "_" + p.LastName + "-" + std::to_string(p.BaseYear) + ".jpg");
}

TEST_F(LeagueToolsWindowTest, PlayerYearNeedsAYearAndEveryCommandAsksFirst) {
    // The box alone is not enough while the year list has no entry selected; the command stops
    // before it asks its question.
    form->PlayerYearResetCheck->setChecked(true);
    form->onSetupToolsClicked();
    EXPECT_EQ(lastShown(), "You must select a year for the players!");
    EXPECT_TRUE(form->isVisible());

    form->YearList->setCurrentIndex(104);  // 2004
    dialogs.answers = {Answer::No};
    form->onSetupToolsClicked();
    EXPECT_EQ(lastShown(), "Execute Team Setup Tools?");
    // The No must leave the file alone. This also shows that the fixture's year is not 2004
    // already, so the later check means something.
    EXPECT_NE(core::readPlayer(fx.folder, 1).BaseYear, 2004);
    form->onSetupToolsClicked();  // answered Yes
    EXPECT_EQ(core::readPlayer(fx.folder, 1).BaseYear, 2004);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(LeagueToolsWindowTest, BeginResetWithStatisticsAloneAndTheDraftTools) {
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before the reset looks for it.
    std::ofstream(fx.folder / "Game1.HAL") << "saved";
    form->ZEROCheck->setChecked(true);
    dialogs.answers = {Answer::No};
    form->onResetClicked();
    EXPECT_EQ(lastShown(), "Reset League?");
    EXPECT_EQ(session.league.ScheduleGames[0].Status, "P");
    EXPECT_TRUE(fs::exists(fx.folder / "Game1.HAL"));  // No changes nothing

    // Counted before the second run, so that a closing message after the question would show up as
    // one dialog too many.
    const std::size_t shownBefore = dialogs.shown.size();
    form->onResetClicked();
    ASSERT_EQ(dialogs.shown.size(), shownBefore + 1) << "the question alone: a reset ends silently";
    EXPECT_EQ(lastShown(), "Reset League?");
    // The count covers both runs: a reload after the No would make it 2.
    EXPECT_EQ(reloaded, 1);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(form->progressLabel->text().isEmpty());
    for (const core::GameRecord& g : session.league.ScheduleGames) EXPECT_EQ(g.Status, "U");
    EXPECT_FALSE(fs::exists(fx.folder / "Game1.HAL"));  // saved games go with every reset

    // The reset hid the window; activating again clears the statistics box before the draft tools
    // are tried.
    form->onActivated();
    form->ReleaseALLPlayersCheck->setChecked(true);
    form->onExecuteDraftToolsClicked();
    EXPECT_EQ(lastShown(), "Draft Tools Complete!");
    // A released player carries team number 999 in the file, and the roster slot that held him
    // reads 0.
    EXPECT_EQ(core::readPlayer(fx.folder, 1).TeamNumber, 999);
    EXPECT_EQ(session.league.Teams[1].RosterPlayer(1), 0);
}

// Release ALL goes through each team's load and save: the rosters and the dressed and line marks
// of the game plan are emptied; a file that fails on the way leaves every file as it was.
TEST_F(LeagueToolsWindowTest, ReleaseAllEmptiesEveryRosterOrChangesNoFile) {
    // The order counts: the game plan is entry 2 and the draft log entry 4, and the saved contents
    // in before use the same positions.
    const char* kFiles[] = {"HKPLAYER", "HKTEAMS", core::kGamePlanFileName, "DraftRegister", "DraftLog"};
    // A draft register entry other than 0 is stored first, so that its return to 0 after the
    // release can be seen.
    core::DraftFiles draft = core::LoadDraftFiles(fx.folder);
    draft.DraftRegister.RegisterTeamEntry(1, 1) = 9;
    core::SaveDraftFiles(fx.folder, draft);
    // Team 1's first player dressed and on its first line.
    session.league.Plans[1].SlotByte(1) = 1;
    session.league.Plans[1].SlotUnitByte(1, 1) = 1;
    core::WriteTeamFiles(session.league, 1);
    // The league is read again after each command; with a file made a folder that read fails
    // as the main window's would, and is told.
    tools::ui::LeagueToolsHooks hooks;
    int readFailures = 0;
    hooks.ReloadLeague = [&] {
        try {
            core::LoadLeague(session.league, fx.folder, pelvane::test::FixtureEraTable());
        } catch (const std::exception&) {
            ++readFailures;
        }
    };
    // Replaces the fixture's window, whose hook would let a failed read escape as an exception.
    form = std::make_unique<LeagueToolsWindow>(session, hooks);
    struct Case {
        const char* failing;  // a file that cannot be written, made a folder; none: the release runs
    };
    std::vector<platform::Bytes> before;
    // Taken after the draft entry and the line marks were written, so each round is restored with
    // them in place.
    for (const char* name : kFiles) before.push_back(platform::readDiskFile(fx.folder / name));
    for (const Case& c : {Case{"DraftLog"}, Case{core::kGamePlanFileName}, Case{nullptr}}) {
        const std::string at = c.failing ? c.failing : "none failing";
        // Each round starts from the same five files and a session read from them, whatever the
        // round before left behind.
        for (std::size_t f = 0; f < std::size(kFiles); ++f)
            platform::writeFileAtomic(fx.folder / kFiles[f], before[f]);
        core::LoadLeague(session.league, fx.folder, pelvane::test::FixtureEraTable());
        if (c.failing) {
            fs::remove(fx.folder / c.failing);
            fs::create_directory(fx.folder / c.failing);
        }
        form->onActivated();
        form->ReleaseALLPlayersCheck->setChecked(true);
        // Emptied so that the dialogs examined below belong to this round alone.
        dialogs.shown.clear();
        form->onExecuteDraftToolsClicked();
        ASSERT_FALSE(dialogs.shown.empty()) << at;
        if (c.failing) {
            EXPECT_EQ(dialogs.shown.back().title, "Execute Draft Tools") << at;
            // The folder makes way for the saved file before the comparison, which could not read
            // it as a file. The other four are compared exactly as the command left them.
            fs::remove(fx.folder / c.failing);
            platform::writeFileAtomic(fx.folder / c.failing, before[c.failing == kFiles[4] ? 4 : 2]);
            for (std::size_t f = 0; f < std::size(kFiles); ++f)
                EXPECT_TRUE(platform::readDiskFile(fx.folder / kFiles[f]) == before[f])
                    << at << ": " << kFiles[f];
            // The session must keep its roster too, not just the files.
            EXPECT_NE(session.league.Teams[1].RosterPlayer(1), 0) << at;
            continue;
        }
        EXPECT_EQ(lastShown(), "Draft Tools Complete!");
        // A second league read from the folder, so the checks below see what was written and not
        // what the window changed in memory.
        core::League onFile;
        core::LoadLeague(onFile, fx.folder, pelvane::test::FixtureEraTable());
        // Teams, roster slots and players are counted from 1, and the fixture has two teams.
        for (int t = 1; t <= 2; ++t)
            for (int s = 1; s <= core::kRosterSlots; ++s) {
                EXPECT_EQ(onFile.Teams[static_cast<std::size_t>(t)].RosterPlayer(s), 0) << t << "/" << s;
                EXPECT_EQ(onFile.Plans[static_cast<std::size_t>(t)].SlotByte(s), 0) << t << "/" << s;
                EXPECT_EQ(onFile.Plans[static_cast<std::size_t>(t)].SlotUnitByte(1, s), 0) << t << "/" << s;
            }
        for (std::size_t n = 1; n < onFile.Players.size(); ++n)
            EXPECT_EQ(onFile.Players[n].TeamNumber, 999) << "player " << n;
        EXPECT_EQ(core::LoadDraftFiles(fx.folder).DraftRegister.RegisterTeamEntry(1, 1), 0);
    }
}

TEST_F(LeagueToolsWindowTest, DeletePlayoffFolderAsksAndClearsTheMark) {
    // The mark is set in the rules file and in the session, since the command has to clear both.
    core::RulesRecord rules = tools::ReadRulesRecord(fx.folder);
    rules.PlayoffModuleExists = 1;
    core::SaveLeagueRules(fx.folder, rules);
    session.league.Rules.LeagueRules.PlayoffModuleExists = 1;
    // The playoff folder stands beside the league's folder and bears its name with "-Playoffs"
    // added.
    fs::create_directories(tmp.path() / "Pro-Playoffs");
    form->onActivated();
    // click() does nothing on a disabled button, so the activation above has to have enabled it
    // first.
    form->DeletePlayoffFolderCommand->click();
    EXPECT_EQ(lastShown(), "Delete League Playoff Folder?");
    EXPECT_FALSE(fs::exists(tmp.path() / "Pro-Playoffs"));
    EXPECT_EQ(tools::ReadRulesRecord(fx.folder).PlayoffModuleExists, 0);
    EXPECT_EQ(session.league.Rules.LeagueRules.PlayoffModuleExists, 0);
}

}  // namespace

// Stands outside the unnamed namespace, whose fixture can still be used within the same source
// file. Leaving the window hides it and unchecks four of the five boxes set here; the fifth keeps
// its state until the next activation.
TEST_F(LeagueToolsWindowTest, CancelClearsTheTeamChoicesAndKeepsTheOthers) {
    for (QCheckBox* box : {form->ResetSalariesCheck, form->AssignTeamNameCheck, form->SetTeamYearCheck,
                           form->PlayerYearPrefixCheck, form->ClearPlayerPreviousTeamAbbreviationsCheck})
        box->setChecked(true);
    form->onExitClicked();
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->ResetSalariesCheck->isChecked());
    EXPECT_FALSE(form->AssignTeamNameCheck->isChecked());
    EXPECT_FALSE(form->SetTeamYearCheck->isChecked());
    EXPECT_FALSE(form->PlayerYearPrefixCheck->isChecked());
    EXPECT_TRUE(form->ClearPlayerPreviousTeamAbbreviationsCheck->isChecked());  // cleared only on activation
}
