// A team renamed in the team editor after a game was filmed: the game's box score still shows
// its film, and a package of the game still carries it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <string>
#include <vector>

#include "core/records/TeamFiles.h"
#include "core/teamload/TeamLoadRecords.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/LabelCanvas.h"
#include "reports/ui/ReportViewerWindow.h"
#include "season/EngineGamePlayer.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/SeasonWindows.h"
#include "team/ui/TeamEditorWindow.h"
#include "tests/shell/ProgramFixture.h"
#include "tests/support/MarkupNames.h"
#include "tests/support/QtTestApp.h"
#include "tools/folders/LeaguePackage.h"

namespace {

namespace fs = std::filesystem;

template <class Window>
Window* openedWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<Window*>(w); window && window->isVisible()) return window;
    return nullptr;
}

std::vector<std::string> filmNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const std::string& n : platform::folderEntryNames(folder))
        if (platform::asciiLower(n).ends_with(".flm")) names.push_back(n);
    return names;
}

TEST(RenamedTeamFilm, TheBoxScoreOfAnEarlierGameShowsItsFilmAfterTheTeamEditorRenamesATeam) {
    pelvane::test::qtTestApp();
    platform::qt::ScopedScriptedDialogs dialogs;
    pelvane::test::ProgramHome home;
    pelvane::test::StartedProgram program(home);
    core::Session& session = program.session;
    session.league.Rules.LeagueRules.SaveGameFilms = 1;

    // Schedule game 1, played and posted as the autoplay board plays it: its film is named
    // after the two cities of that day.
    const core::GameRecord entry = session.league.ScheduleGames.at(0);
    season::EngineGamePlayer player(session.league, session.program.Era, session.dice,
                                    &session.program.Phrases, &session.program.Settings.SetupData,
                                    &session.program.SeasonMonthNames);
    season::GameToPlay game;
    game.visitor = entry.VisitorTeam;
    game.home = entry.HomeTeam;
    game.calendarMonth = entry.Month;
    game.seasonMonth = core::SeasonMonthOf(entry.Month);
    game.day = entry.Day;
    game.gameYear = entry.Year;
    game.scheduleIndex = 1;
    const auto posted = player.PlayAndPost(game);
    ASSERT_TRUE(posted.posted) << posted.message;
    const std::string oldCity = platform::TrimSpaces(session.league.Teams.at(entry.VisitorTeam).City);
    const std::vector<std::string> filmed = filmNames(session.league.LeagueFolder);
    ASSERT_EQ(filmed.size(), 1u);
    ASSERT_NE(filmed[0].find(" " + oldCity + " "), std::string::npos) << filmed[0];

    // Organize > Team Information: the visitor gets a city outside plain ASCII with a comma.
    shell::MainWindow window(session, program.state);
    QTimer::singleShot(0, [&] {
        auto* editor = openedWindow<team::ui::TeamEditorWindow>();
        ASSERT_NE(editor, nullptr);
        const auto rows = editor->TeamList->findItems(QString::fromStdString(oldCity), Qt::MatchExactly);
        ASSERT_EQ(rows.size(), 1);
        editor->TeamList->setCurrentItem(rows[0]);
        editor->CITYText->setText(QString::fromUtf8(pelvane::test::markup::kCityUtf8.c_str()));
        editor->onOkClicked();
    });
    window.Commands().Run(shell::MainCommandId::TeamInformation);
    ASSERT_EQ(session.league.Teams.at(entry.VisitorTeam).City.substr(0, pelvane::test::markup::kCity.size()),
              pelvane::test::markup::kCity);
    // The film keeps the name it was written under.
    EXPECT_EQ(filmNames(session.league.LeagueFolder), filmed);

    // The game's box score, as the schedule and the board open it, on its Game Film section.
    std::vector<std::string> shown;
    QTimer::singleShot(0, [&] {
        auto* viewer = qobject_cast<reports::ReportViewerWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(viewer, nullptr);
        viewer->onBoxClicked(9);
        for (const auto& item : viewer->BoxPicture->items()) shown.push_back(item.text);
        viewer->onExitPrintClicked();
    });
    shell::ShowStoredBoxScore(session, &window,
                              platform::TrimSpaces(session.league.PlayedGames.at(0).BoxFile));
    ASSERT_GT(shown.size(), 2u) << (shown.empty() ? std::string() : shown[0]);
    EXPECT_EQ(shown[0], "1 20:00");
    EXPECT_EQ(filmNames(session.league.LeagueFolder), filmed);

    // A package of the game carries the same film.
    tools::PackageSources src;
    src.LeagueFolder = session.league.LeagueFolder;
    src.Teams = &session.league.Teams;
    src.PlayedGames = &session.league.PlayedGames;
    src.Schedule = &session.league.ScheduleGames;
    src.MonthNames = &session.program.SeasonMonthNames;
    tools::PackageChoice boxScores;
    boxScores.BoxScores = true;
    std::vector<std::string> packed;
    for (const fs::path& file : tools::PackageFiles(src, boxScores, {1}))
        packed.push_back(file.filename().string());
    EXPECT_NE(std::find(packed.begin(), packed.end(), filmed[0]), packed.end())
        << ::testing::PrintToString(packed);
}

}  // namespace
