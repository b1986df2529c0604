// A league folder and a team whose names are not plain ASCII and hold markup: the coach files
// the game plan windows export are named on disk as the user reads them (UTF-8, however the
// team's name is stored), the messages and the import list show those names, and the import
// finds the file it lists.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/Session.h"
#include "core/league/League.h"
#include "core/teamload/TeamLoad.h"
#include "engine/game/Game.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/qt/Dialogs.h"
#include "support/FixtureLeague.h"
#include "support/GameSideLoad.h"
#include "support/MarkupNames.h"
#include "support/QtTestApp.h"
#include "support/SeasonMonths.h"
#include "support/TempFolder.h"
#include "team/exchange/CoachFiles.h"
#include "team/ui/GamePlanExchange.h"
#include "team/ui/GamePlanExportFolderDialog.h"
#include "team/ui/GamePlanImportDialog.h"
#include "team/ui/TeamStrategyWindow.h"

namespace {

namespace fs = std::filesystem;
namespace markup = pelvane::test::markup;

// The league folder's name as the file system holds it: "<b>Al Nordé & <i>" in UTF-8.
const std::string kLeagueFolderUtf8 = markup::kFull2Utf8;
// Team 1's city "Åldervoss, Nørd" as the coach file's name carries it: upper case, UTF-8.
const std::string kCoachNameUtf8 = kLeagueFolderUtf8 + " \xC3\x85LDERVOSS, N\xC3\xB8RD Coach 01-02-2026.coa";
const std::string kStrategyNameUtf8 = markup::kCityUtf8 + " 01-02-2026 Hockey.coa";

bool shownExactly(const platform::qt::ScriptedDialogs& d, const std::string& text) {
    return std::any_of(d.shown.begin(), d.shown.end(),
                       [&](const auto& s) { return s.text.toStdString() == text; });
}

class GamePlanNamesTest : public ::testing::Test {
protected:
    pelvane::test::TempFolder tmp;
    pelvane::test::FixtureLeague fx;
    core::Session session;
    std::unique_ptr<engine::Game> game = std::make_unique<engine::Game>();
    std::string folderShown;  // the league folder as messages show it, with its '/'
    int exported = 0;         // the forecheck the coach file carries, told apart from the league's

    void SetUp() override {
        pelvane::test::qtTestApp();
        pelvane::test::FixtureOptions options;
        options.markupNames = true;
        fx = pelvane::test::WriteFixtureLeague(tmp.path() / kLeagueFolderUtf8, 2, 20, options);
        folderShown = fx.folder.string() + "/";
        session.program.Era = pelvane::test::FixtureEraTable();
        core::LoadLeague(session.league, fx.folder, session.program.Era);
        session.dice = core::Dice(20261229);
        session.program.Folders.ProgramFolder = tmp.path();
        exported = session.league.Plans[1].Forecheck % 7 + 1;
    }
    core::TeamLoad teamLoad() { return pelvane::test::LoadGameSideTeam(session, *game, 1, 1); }
};

TEST_F(GamePlanNamesTest, TheExportedCoachFileIsNamedShownListedAndImportedUnderItsOwnName) {
    platform::qt::ScopedScriptedDialogs shown;
    std::vector<std::string> rows, onDisk;
    QTimer driver;
    driver.setInterval(10);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        QWidget* top = QApplication::activeModalWidget();
        if (auto* w = qobject_cast<team::ui::GamePlanExportFolderDialog*>(top)) {
            w->onLookInLeagueFolderFolderClicked();
        } else if (auto* w = qobject_cast<team::ui::GamePlanImportDialog*>(top)) {
            rows.clear();
            for (int i = 0; i < w->coachFileList->count(); ++i)
                rows.push_back(w->coachFileList->item(i)->text().toStdString());
            onDisk = w->fileNames();
            if (!rows.empty()) w->onCoachFileDoubleClicked(0);
            w->done(QDialog::Rejected);
        }
    });
    driver.start();

    core::TeamLoad load = teamLoad();
    const core::GamePlanRecord kept = session.league.Plans[1];
    session.league.Plans[1].Forecheck = static_cast<std::int16_t>(exported);
    const platform::qt::LookInPlaces places = team::ui::LookInPlacesOf(session);
    const fs::path written = team::ui::ExportCoachCommand(
        load, [&] { return team::ui::ChooseCoachExportFolder(places, nullptr); }, {1, 2, 2026}, nullptr);
    session.league.Plans[1] = kept;

    // On disk under the name the user reads, and the message names it and its folder so.
    EXPECT_EQ(written, fx.folder / kCoachNameUtf8);
    const std::vector<std::string> entries = platform::folderEntryNames(fx.folder);
    EXPECT_EQ(std::count(entries.begin(), entries.end(), kCoachNameUtf8), 1);
    EXPECT_TRUE(
        shownExactly(shown, "The file " + kCoachNameUtf8 + " has been saved in the folder " + folderShown));

    // Listed as named on disk, found from its row, applied to the team's files and used up.
    team::ui::OpenImportCoaches(session, *game, nullptr);
    driver.stop();
    EXPECT_EQ(rows, std::vector<std::string>{kCoachNameUtf8});
    EXPECT_EQ(onDisk, std::vector<std::string>{kCoachNameUtf8});
    EXPECT_TRUE(shownExactly(shown, markup::kCityUtf8 + " gameplan is updated!\n\nImport Folder: " +
                                        folderShown + kCoachNameUtf8));
    EXPECT_FALSE(fs::exists(fx.folder / kCoachNameUtf8));
    core::League after;
    core::LoadLeague(after, fx.folder, session.program.Era);
    EXPECT_EQ(after.Plans[1].Forecheck, exported);
}

TEST_F(GamePlanNamesTest, ACoachFileNamedInTheOlderRawSpellingIsListedReadablyAndImported) {
    // Older versions named files with the record's bytes as they stood: "Åldervoss.coa" in
    // Windows-1252, which is not UTF-8.
    const std::string raw = "\xC5ldervoss.coa";
    core::GamePlanRecord plan = session.league.Plans[1];
    plan.Forecheck = static_cast<std::int16_t>(exported);
    platform::Bytes image = platform::packRecord(plan);
    image[0] = 1;  // the team the file is for
    image[1] = 0;
    team::WriteCoachFile(fx.folder, raw, platform::unpackRecord<core::GamePlanRecord>(image));
    ASSERT_TRUE(fs::exists(fx.folder / raw));

    platform::qt::ScopedScriptedDialogs shown;
    std::vector<std::string> rows;
    QTimer::singleShot(0, [&] {
        if (auto* w = qobject_cast<team::ui::GamePlanImportDialog*>(QApplication::activeModalWidget())) {
            for (int i = 0; i < w->coachFileList->count(); ++i)
                rows.push_back(w->coachFileList->item(i)->text().toStdString());
            if (!rows.empty()) w->onCoachFileDoubleClicked(0);
            w->done(QDialog::Rejected);
        }
    });
    team::ui::OpenImportCoaches(session, *game, nullptr);
    EXPECT_EQ(rows, std::vector<std::string>{"\xC3\x85ldervoss.coa"});
    EXPECT_FALSE(fs::exists(fx.folder / raw)) << "the file behind the row was applied and used up";
    core::League after;
    core::LoadLeague(after, fx.folder, session.program.Era);
    EXPECT_EQ(after.Plans[1].Forecheck, exported);
}

TEST_F(GamePlanNamesTest, TheGamePlanWindowsExportIsNamedAndShownAsTheTeamReads) {
    platform::qt::ScopedScriptedDialogs shown;
    core::TeamLoad load = teamLoad();
    core::ProgramSettings settings;
    const core::SeasonMonthNameList months = pelvane::test::SeasonMonthNames();
    team::ui::StrategyWindowHooks hooks;
    hooks.Today = [] { return std::array<int, 3>{1, 2, 2026}; };
    team::ui::TeamStrategyWindow w(load, settings, months, hooks);
    w.onActivated();
    w.onExportGamePlanMENUClicked();

    const std::vector<std::string> entries = platform::folderEntryNames(fx.folder);
    EXPECT_EQ(std::count(entries.begin(), entries.end(), kStrategyNameUtf8), 1);
    EXPECT_TRUE(shownExactly(
        shown, "The file " + kStrategyNameUtf8 + " has been saved in the folder " + folderShown));
}

}  // namespace
