/*
 * Runs the import of team looks from a second league on disk, once declined and once accepted. The
 * result is checked in three places: the hook counter, the session's teams and the league files
 * read again.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "core/records/TeamFiles.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/FolderPicker.h"
#include "tests/support/QtTestApp.h"
#include "tests/tools/dev/TeamToolFixture.h"
#include "tools/mods/TeamColorsImport.h"
#include "tools/ui/ImportTeamLooksDialog.h"

namespace {

TEST(ImportTeamLooksDialog, AsksWithTheFolderAndImportsOnlyOnYes) {
    pelvane::test::QtTestAppMember app;
    pelvane::test::TeamToolLeague lg(2);
    const auto source = lg.tmp.path() / "Source";
    pelvane::test::WriteFixtureLeague(source, 2, 2);
    core::TeamTable teams = tools::ReadSourceTeams(source);
    teams[1].Nickname = "Otters";
    // Only team 1 of the source gets a telling nickname, so team 2 can later show that the name
    // did not spread.
    core::SaveTeamRecord(source, 1, teams[1]);
    core::Session session;
    session.league = lg.ctx->league;
    session.program.Era = lg.ctx->era;
    session.program.Paths.DataRoot = lg.tmp.path();
    platform::qt::ScopedScriptedDialogs dialogs;
    int changed = 0;
    tools::ui::ModWindowHooks hooks;
    hooks.TeamsChanged = [&] { ++changed; };
    tools::ui::ImportTeamLooksDialog window(session, hooks);
    EXPECT_EQ(window.windowTitle(), "Import Team Colors, Nicknames, Logos");
    window.onActivated();
    EXPECT_NE(window.CurrentLeagueLabel->text().toStdString().find(lg.fx.folder.string()), std::string::npos);
    ASSERT_TRUE(window.Picker->setFolder(source));

    // Holds a single answer, used up by the first click. The second click finds the queue empty,
    // which counts as consent.
    dialogs.answers = {platform::qt::Answer::No};
    window.onImportClicked();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text.toStdString(), "Import from " + source.string());
    EXPECT_EQ(changed, 0);
    EXPECT_NE(session.league.Teams[1].Nickname, "Otters");

    window.onImportClicked();
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(session.league.Teams[1].Nickname, "Otters");
    // Reading the league again proves that the import reached the disk and not just the session.
    lg.reload();
    EXPECT_EQ(lg.team(1).Nickname, "Otters");
    EXPECT_NE(lg.team(2).Nickname, "Otters");
}

}  // namespace
