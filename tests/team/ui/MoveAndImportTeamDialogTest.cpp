// The one-team move and import forms, offscreen on fixture leagues, driven through their handlers
// with the message boxes answered by script.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QListWidget>

#include "core/records/PlayerFile.h"
#include "core/records/TeamFiles.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/FolderPicker.h"
#include "platform/qt/RecordText.h"
#include "support/FixtureLeague.h"
#include "support/MarkupNames.h"
#include "support/QtTestApp.h"
#include "support/TempFolder.h"
#include "team/ui/ImportTeamDialog.h"
#include "team/ui/MoveTeamDialog.h"

namespace move_import_team_dialog_test {

namespace {

namespace fs = std::filesystem;
namespace m = pelvane::test::markup;

// An active league of four teams (team 1 named with markup) in the data root's league folder.
struct Leagues {
    // Declared first because `seasons` is built from it, and members are initialised in this
    // order. It is also destroyed last, after the session that was loaded from its files.
    pelvane::test::TempFolder dir;
    fs::path seasons = dir.path() / "vossfield-data" / "Hockey" / "Seasons";
    pelvane::test::FixtureLeague active;
    core::Session session;
    int newsRefreshed = 0;
    Leagues() {
        pelvane::test::FixtureOptions options;
        // Team 1 gets a name with markup in it, so the captions and messages below also show that
        // such text appears as it is stored.
        options.markupNames = true;
        active = pelvane::test::WriteFixtureLeague(seasons / "Active", 4, 3, options);
        session.program.Paths.DataRoot = dir.path();
        session.program.Era = pelvane::test::FixtureEraTable();
        // The era table must be in the session before this call, which takes it as an argument.
        core::LoadLeague(session.league, active.folder, session.program.Era);
    }
    // The function keeps a pointer to this object, so a form that holds it must not outlive the
    // `Leagues`. The tests declare the league before the form.
    std::function<void()> refresh() {
        return [this] { ++newsRefreshed; };
    }
};

// Text and title are joined into one string, so a single comparison covers both, along with the
// number and order of the boxes.
std::vector<std::string> shownTexts(const platform::qt::ScriptedDialogs& d) {
    std::vector<std::string> out;
    for (const auto& s : d.shown) out.push_back(s.text.toStdString() + " | " + s.title.toStdString());
    return out;
}

TEST(MoveTeamDialog, MovesTheTeamToTheFreeSlotDoubleClickedOnceTheUserAgrees) {
    pelvane::test::qtTestApp();
    Leagues l;
    platform::qt::ScopedScriptedDialogs dialogs;
    team::ui::MoveTeamDialog form(l.session, 1, nullptr);
    form.NewsRefresh = l.refresh();
    EXPECT_EQ(form.windowTitle().toStdString(), "Move Team");
    form.onActivated();
    EXPECT_EQ(form.Frame1->title().toStdString(), "Move " + m::kCityUtf8 + " to where?");
    // The list has one row for each slot, used or not. Row 0 is slot 1, so row 20 is slot 21.
    ASSERT_EQ(form.List1->count(), 288);
    EXPECT_EQ(form.Label1->text().toStdString(), "Double-click a blank location for the team.");
    EXPECT_EQ(form.Command1->text().toStdString(), "&Cancel");

    // A double-click outside the rows is ignored without a message, so only three boxes are
    // expected below for four calls.
    form.onSlotListDoubleClicked(-1);
    form.onSlotListDoubleClicked(0);  // its own slot
    form.onSlotListDoubleClicked(2);  // another team's
    // The answer is queued after the two refusals, so the question about slot 21 is the one that
    // takes it.
    dialogs.answers = {platform::qt::Answer::No};
    form.onSlotListDoubleClicked(20);
    EXPECT_EQ(shownTexts(dialogs),
              (std::vector<std::string>{"This spot is not available! | This spot is not available!",
                                        "This spot is not available! | This spot is not available!",
                                        "Move " + m::kCityUtf8 + "? | Move " + m::kCityUtf8 + "?"}));
    // After No, the slot is still free and the news is not refreshed.
    EXPECT_EQ(l.session.league.Teams[21].Active, 0);
    EXPECT_EQ(l.newsRefreshed, 0);

    // The form is shown only now, so that finding it hidden afterwards proves that the move closed
    // it.
    form.show();
    form.onSlotListDoubleClicked(20);  // answered Yes
    EXPECT_EQ(l.session.league.Teams[21].Active, 1);
    EXPECT_EQ(l.session.league.Teams[21].City, m::kCity);
    EXPECT_EQ(l.session.league.Teams[1].Active, 0);
    // Player 1's record on disk carries the new team number. Moving the team in memory alone would
    // leave its players pointing at the old slot.
    EXPECT_EQ(core::readPlayer(l.active.folder, 1).TeamNumber, 21);
    EXPECT_EQ(l.newsRefreshed, 1);
    EXPECT_FALSE(form.isVisible());
    // The list is built again from the tables: the old slot is free now.
    form.onActivated();
    // `rfind` with position 0 can match only at the start, so this checks that the line begins
    // with the slot's number.
    EXPECT_EQ(form.List1->item(20)->text().toStdString().rfind("21 ", 0), 0u);
    EXPECT_TRUE(form.List1->item(20)->text().endsWith(platform::qt::fromRecordText(m::kCity)));
}

// The organiser's command: only a team that exists and has not played is moved.
TEST(MoveTeamDialog, TheOrganisersCommandRefusesAnEmptySlotAndATeamThatHasPlayed) {
    pelvane::test::qtTestApp();
    Leagues l;
    // A single replay loss is enough for the team to count as having played.
    l.session.league.Teams[2].ReplayLosses = 1;
    // The expected message has the city without its padding, so the stored value is trimmed first.
    const std::string city2 = platform::TrimSpaces(l.session.league.Teams[2].City);
    // Slot 0 means no team is chosen, slot 9 lies past the four teams of the league, and slot 2 is
    // the team given a loss above. The first two share a message, while the third has a shorter
    // title than its text.
    const std::pair<int, std::string> cases[] = {
        {0, "You must select a team to work with! | You must select a team to work with!"},
        {9, "You must select a team to work with! | You must select a team to work with!"},
        {2, city2 + " has already played games and may not be moved! | " + city2 + " may not be moved!"}};
    for (const auto& [slot, shown] : cases) {
        platform::qt::ScopedScriptedDialogs dialogs;
        // False means that the command stopped at its message, and no form was left waiting for
        // input.
        EXPECT_FALSE(team::ui::OpenMoveTeam(l.session, slot, nullptr, l.refresh())) << slot;
        EXPECT_EQ(shownTexts(dialogs), std::vector<std::string>{shown}) << slot;
    }
}

TEST(ImportTeamDialog, BrowsesToAnotherLeagueAndImportsTheChosenTeamAfterTheLeaguesPlayers) {
    pelvane::test::qtTestApp();
    Leagues l;
    pelvane::test::FixtureOptions options;
    options.markupNames = true;
    const auto source = pelvane::test::WriteFixtureLeague(l.seasons / "Source", 2, 5, options);
    // The number of player records before the import, worked out from the file's size. The
    // imported players are added after these, so the first one becomes record `count + 1`.
    const int count =
        static_cast<int>(core::playerRecordCount(fs::file_size(l.active.folder / core::kPlayerFileName)));
    platform::qt::ScopedScriptedDialogs dialogs;
    // A slot that holds a team takes none.
    EXPECT_FALSE(team::ui::OpenImportTeam(l.session, 3, nullptr, l.refresh()));
    EXPECT_EQ(shownTexts(dialogs), std::vector<std::string>{"You must select a blank location! | "
                                                            "You must select a blank location!"});
    // Cleared so that the later checks count only the boxes shown by the form itself.
    dialogs.shown.clear();

    // Slot 10 is free in a league of four teams, and the form is told how many player records
    // already exist.
    team::ui::ImportTeamDialog form(l.session, 10, count, nullptr);
    form.NewsRefresh = l.refresh();
    EXPECT_EQ(form.windowTitle().toStdString(), "Import Team");
    EXPECT_EQ(form.Frame1->title().toStdString(), "Import Team");
    EXPECT_EQ(form.IMPORTCommand->text().toStdString(), "&Import Team");
    EXPECT_EQ(form.CANCEL->text().toStdString(), "&Cancel");
    form.onActivated();
    // The league folder itself holds no league: no team, and the import is refused.
    EXPECT_TRUE(fs::equivalent(form.Dir1->folder(), l.seasons));
    EXPECT_EQ(form.TEAMLIST->count(), 0);
    // With an empty list nothing can be chosen, so the import beeps, shows its message and leaves
    // the form open for another try.
    form.onImportClicked();
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_EQ(shownTexts(dialogs),
              std::vector<std::string>{"A team has not been selected! | No team selected!"});

    // Changing the folder is enough to fill the team list. No further handler is called before the
    // list is read.
    ASSERT_TRUE(form.Dir1->setFolder(source.folder));
    ASSERT_EQ(form.TEAMLIST->count(), 2);
    // The city as stored, blanks kept.
    EXPECT_EQ(form.TEAMLIST->item(0)->text().toStdString(), m::kCityUtf8);
    // The click tells the form which team is chosen, as an import without one is refused.
    form.onTeamListClicked(0);
    form.show();
    form.onImportClicked();
    const core::TeamRecord& imported = l.session.league.Teams[10];
    EXPECT_EQ(imported.Active, 1);
    EXPECT_EQ(imported.City, m::kCity);
    // `RosterPlayers` counts from 0 here, so entry 0 is the team's first player. His number is the
    // new one in this league, not the one he had in the source league.
    EXPECT_EQ(imported.RosterPlayers[0], count + 1);
    // Four teams and the imported one make five.
    EXPECT_EQ(l.session.league.TeamTables.ActiveTeamCount, 5);  // the league's teams read again
    // The record added to the player file must name slot 10 as its team, or the roster and the
    // player file would disagree.
    EXPECT_EQ(core::readPlayer(l.active.folder, static_cast<std::size_t>(count + 1)).TeamNumber, 10);
    EXPECT_EQ(l.newsRefreshed, 1);
    EXPECT_FALSE(form.isVisible());
    // The one box is the earlier refusal. A successful import asks and reports nothing.
    EXPECT_EQ(dialogs.shown.size(), 1u);
}

}  // namespace

}  // namespace move_import_team_dialog_test
