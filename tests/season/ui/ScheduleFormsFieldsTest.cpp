// The schedule generator's two counts and the schedule name through their buttons: what reaches
// the schedule file and the rules, and what is refused with which message.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "platform/RecordFile.h"
#include "platform/qt/Dialogs.h"
#include "season/ui/ScheduleGeneratorDialog.h"
#include "season/ui/ScheduleNameDialog.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/SeasonMonths.h"
#include "tests/support/TempFolder.h"

namespace schedule_forms_fields {

// These tests type into a dialog's public fields, call its button handler directly and judge the
// outcome by the bytes on disk, the last message recorded and the dialog's own state. Each test
// gets its own temporary league, loaded into the session that its dialogs work on. The scripted
// dialogs stand in for message boxes, so a handler returns without waiting for a user.
struct ScheduleForms : ::testing::Test {
    pelvane::test::QtTestAppMember app;
    pelvane::test::TempFolder tmp;
    pelvane::test::FixtureLeague fx;
    core::Session session;
    platform::qt::ScopedScriptedDialogs dialogs;

    // The league is written to disk first, because loading reads it back from that folder.
    void SetUp() override {
        fx = pelvane::test::WriteFixtureLeague(tmp.path(), 4, 3);
        core::LoadLeague(session.league, fx.folder, pelvane::test::FixtureEraTable());
        session.program.SeasonMonthNames = pelvane::test::SeasonMonthNames();
    }
    // Reads the file afresh on each call, so two results compare what was on disk at two moments.
    platform::Bytes schedule() { return platform::readWholeFile(fx.folder / "Sked.skd"); }
    // With nothing shown this gives an empty string, so a missing message fails the comparison
    // instead of calling back() on an empty list.
    std::string lastMessage() const {
        return dialogs.shown.empty() ? "" : dialogs.shown.back().text.toStdString();
    }
};

TEST_F(ScheduleForms, TheGeneratorsCountsAreReadWholeOrRefusedByName) {
    const struct {
        const char* games;
        const char* divisional;
        const char* message;  // "" when a schedule is made
    } cases[] = {
        {"8x2", "2", "Games/Team must be a number."},
        {"abc", "2", "Games/Team must be a number."},
        {"12", "2 games", "Divisional Games/Opp must be a number."},
        {"12", "x", "Divisional Games/Opp must be a number."},
        // An empty box is 0, and the counts keep their own ranges and messages.
        {"", "2", "Schedules must be an even number of games between 10 and 98."},
        {"100", "2", "Schedules must be an even number of games between 10 and 98."},
        {"99999999999999999999", "2", "Schedules must be an even number of games between 10 and 98."},
        {"12", "-99999999999999999999",
         "Divisional games must be zero or an even number between 2 and 20 games."},
        {"12", "22", "Divisional games must be zero or an even number between 2 and 20 games."},
        {" 12 ", "", ""},
        {"12", "2", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.games) + " / " + c.divisional);
        // Taken anew for each case, since a successful one rewrites the file for those after it.
        // The last two cases both succeed, so the second must also differ from the first's
        // schedule.
        const platform::Bytes before = schedule();
        season::ui::ScheduleGeneratorDialog w(session);
        w.show();
        // Forgets earlier messages, so lastMessage() can only report this case's.
        dialogs.shown.clear();
        w.GAMETEXT->setText(c.games);
        w.DIVISIONTEXT->setText(c.divisional);
        w.onGenerateClicked();
        if (*c.message) {
            EXPECT_EQ(lastMessage(), c.message);
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(schedule(), before);
        } else {
            // rfind with position 0 is a prefix test; the closed dialog and the changed file then
            // confirm that a schedule was made.
            EXPECT_EQ(lastMessage().rfind("Schedule", 0), 0u) << lastMessage();
            EXPECT_FALSE(w.isVisible());
            EXPECT_NE(schedule(), before);
        }
    }
}

TEST_F(ScheduleForms, AnEmptiedScheduleNameIsRefusedBeforeAnyFileMoves) {
    const platform::Bytes games = schedule();
    std::string edited = "Sked.skd";
    season::ui::ScheduleNameDialog w(session, "MODIFY", edited);
    // One dialog takes both refusals and then the good name, so a refusal must leave it usable.
    for (const char* empty : {"", "   "}) {
        dialogs.shown.clear();
        w.nameText->setText(empty);
        w.onOkClicked();
        EXPECT_EQ(lastMessage(), "Schedule Name must not be empty.");
        EXPECT_EQ(dialogs.shown.back().title.toStdString(), "Invalid Data!");
        EXPECT_EQ(edited, "Sked.skd");
        EXPECT_EQ(schedule(), games);
        EXPECT_EQ(session.league.Rules.LeagueRules.ScheduleFileName.rfind("Sked.skd", 0), 0u);
    }
    w.nameText->setText(" Season2 ");
    w.onOkClicked();
    // The spaces are trimmed, the extension is added, and the result comes back through the
    // caller's string.
    EXPECT_EQ(edited, "Season2.skd");
    EXPECT_EQ(platform::readWholeFile(fx.folder / "Season2.skd"), games);
}

}  // namespace schedule_forms_fields
