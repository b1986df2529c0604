// The opening screen in the main window, offscreen: the window chosen for the start of a run, the
// standings' team links, a team's snapshot from the chooser, the standings toggle and an
// upcoming game left at its preview.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>

#include "core/league/DataFolders.h"
#include "core/records/TeamFiles.h"
#include "gamescreen/ui/GamePreviewWindow.h"
#include "gamescreen/ui/GameWindow.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/GridView.h"
#include "platform/qt/LabelCanvas.h"
#include "platform/qt/RecordText.h"
#include "reports/ui/StandingsByDateWindow.h"
#include "season/ui/GameFinishedDialog.h"
#include "settings/ui/PreferencesWindow.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/OpeningScreenView.h"
#include "shell/ui/ReportOutput.h"
#include "tests/shell/ProgramFixture.h"
#include "tests/support/MarkupNames.h"
#include "tests/support/QtTestApp.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace opening_screen_view_test {

namespace {

int countShown(const platform::qt::ScriptedDialogs& d, const QString& text) {
    return static_cast<int>(
        std::count_if(d.shown.begin(), d.shown.end(), [&](const auto& s) { return s.text == text; }));
}

// Answers the windows an upcoming game's start opens, as a user would: "Play Now!" on the
// preview, the computer for both sides at instant speed and no box score after the game in the
// game set-up window, and the "Game Finished" box closed. A game screen that opens is noted and closed at
// once.
struct UpcomingGameAnswers {
    QTimer watch;
    bool screenShown = false;
    std::string setUpOpenedWith;  // the set-up window's coaches as it opened: "HH" both human
    int gamesFinished = 0;
    UpcomingGameAnswers() {
        QObject::connect(&watch, &QTimer::timeout, [this] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (!top->isVisible()) continue;
                if (auto* p = qobject_cast<gamescreen::ui::GamePreviewWindow*>(top)) p->onPlayNowClicked();
                if (auto* form = qobject_cast<settings::ui::PreferencesWindow*>(top)) {
                    for (std::size_t side = 1; side <= 2; ++side) {
                        setUpOpenedWith += form->HumanOption[side]->isChecked() ? "H" : "C";
                        form->ComputerOption[side]->setChecked(true);
                        form->HumanOption[side]->setChecked(false);
                    }
                    form->get<QCheckBox>("ComputerCheck")->setChecked(false);
                    form->get<QCheckBox>("AutomaticallyDisplayBoxAfterGameDoneCheck")->setChecked(false);
                    form->onSaveGameSetupClicked();
                }
                if (auto* done = qobject_cast<season::ui::GameFinishedDialog*>(top)) {
                    ++gamesFinished;
                    done->close();
                }
                if (auto* screen = qobject_cast<gamescreen::ui::GameWindow*>(top)) {
                    screenShown = true;
                    screen->close();
                }
            }
        });
        watch.start(20);
    }
};

}  // namespace

TEST(OpeningScreenWindow, ChosenWindowOncePerRunLinksSnapshotAndToggle) {
    pelvane::test::qtTestApp();
    platform::qt::ScopedScriptedDialogs dialogs;
    dialogs.answers = {platform::qt::Answer::No, platform::qt::Answer::No};
    pelvane::test::ProgramHome home;
    pelvane::test::StartedProgram program(home);
    program.session.program.Settings.SetupData.OpeningScreenChoice = 5;  // the draft room
    shell::SaveSessionSetup(program.session);
    shell::MainWindow window(program.session, program.state);
    // The draft room opens modally: each time it shows, it is closed at once and counted.
    // The room waits for the splash's second, while events run: the closer looks until then.
    int roomsShown = 0;
    QTimer closeRoom;
    QObject::connect(&closeRoom, &QTimer::timeout, [&roomsShown] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* room = qobject_cast<QDialog*>(w);
                room && room->objectName() == "HKDRAFTFORM" && room->isVisible()) {
                ++roomsShown;
                room->reject();
            }
    });
    closeRoom.start(20);
    window.FirstShow(program.notes);
    EXPECT_EQ(roomsShown, 1);
    EXPECT_EQ(countShown(dialogs, "Draft is not available in this version."), 0);
    window.onActivated();
    QApplication::processEvents();
    closeRoom.stop();
    EXPECT_EQ(roomsShown, 1);  // once a run
    EXPECT_TRUE(program.state.OpeningWindowDone);

    shell::OpeningScreenView& view = *window.OpeningScreen();
    // Every team of the league has a standings row whose cells link to it.
    std::set<int> linked(view.standings().SlabTeams.begin(), view.standings().SlabTeams.end());
    linked.erase(0);
    EXPECT_EQ(linked.size(), 4u);
    EXPECT_EQ(view.standings().SlabTeams[0], 0);  // a heading opens nothing

    // A team's entry in the chooser paints its snapshot with player links.
    ASSERT_EQ(view.LeaderPictureList->count(), 14);
    view.onLeaderPictureListClicked(11);
    EXPECT_TRUE(view.snapshot().painted);
    EXPECT_GT(view.snapshot().Skaters, 0);
    EXPECT_EQ(program.session.program.Settings.SetupData.LeaderPictureChoice, 11);

    // Before any replayed game the toggle has only the real standings to show.
    EXPECT_EQ(view.RealLifeStandingsLabel->text(), " Real Standings ");
    view.onRealLifeStandingsLabelClicked();
    EXPECT_FALSE(program.state.ShowRealStandings);

    // The alternate-reality rule is shown on the opening screen while it is set, beside the
    // standings toggle and not over it.
    EXPECT_TRUE(view.AlternateRealityModeLabel->isHidden());
    program.session.league.Rules.LeagueRules.AlternateReality = 255;  // any value but 0
    window.PaintNews();
    EXPECT_FALSE(view.AlternateRealityModeLabel->isHidden());
    EXPECT_EQ(view.AlternateRealityModeLabel->text(), " Alternate Reality Mode ");
    EXPECT_FALSE(
        view.AlternateRealityModeLabel->geometry().intersects(view.RealLifeStandingsLabel->geometry()));
    EXPECT_TRUE(window.CurrentLabel->geometry().contains(view.AlternateRealityModeLabel->geometry()));
    program.session.league.Rules.LeagueRules.AlternateReality = 0;
    window.PaintNews();
    EXPECT_TRUE(view.AlternateRealityModeLabel->isHidden());

    // An upcoming game whose preview is closed without "Play Now!" starts nothing.
    ASSERT_GT(program.state.News.UpcomingGames.size(), 0u);
    // The preview shows the clicked game's own two teams, visitor then home.
    const core::GameRecord& first =
        program.session.league
            .ScheduleGames[static_cast<std::size_t>(program.state.News.UpcomingGames[0].ScheduleIndex)];
    const auto cityOf = [&](int team) {
        return QString::fromStdString(
            platform::TrimSpaces(program.session.league.Teams[static_cast<std::size_t>(team)].City));
    };
    bool previewed = false, panelBehind = false;
    QString visitor, homeSide;
    // The preview stands on the leader panel's picture.
    QPixmap panelPicture(16, 16);
    panelPicture.fill(Qt::darkBlue);
    window.LeaderPicture->setPixmap(panelPicture);
    QTimer::singleShot(0, [&] {
        if (auto* p = qobject_cast<gamescreen::ui::GamePreviewWindow*>(QApplication::activeModalWidget())) {
            previewed = true;
            panelBehind = p->BackgroundImage->isVisible() && p->BackgroundImage->pixmap().cacheKey() ==
                                                                 window.LeaderPicture->pixmap().cacheKey();
            visitor = p->TeamLabel[1]->text();
            homeSide = p->TeamLabel[2]->text();
            p->onOkClicked();
        }
    });
    view.onUpcomingGamesGridClicked(1);
    EXPECT_TRUE(previewed);
    EXPECT_TRUE(panelBehind);
    EXPECT_TRUE(visitor.startsWith(cityOf(first.VisitorTeam))) << visitor.toStdString();
    EXPECT_TRUE(homeSide.startsWith(cityOf(first.HomeTeam))) << homeSide.toStdString();
    EXPECT_FALSE(program.state.GameInProgress());
    view.onUpcomingGamesGridClicked(0);  // the heading row starts nothing
    window.ExitProgram();
}

TEST(OpeningScreenWindow, AStandingsClickDuringAGameLeavesTheGamesSidesAlone) {
    pelvane::test::qtTestApp();
    platform::qt::ScopedScriptedDialogs dialogs;
    dialogs.answers = {platform::qt::Answer::No, platform::qt::Answer::No};
    pelvane::test::ProgramHome home;
    pelvane::test::StartedProgram program(home);
    shell::MainWindow window(program.session, program.state);
    window.FirstShow(program.notes);
    shell::OpeningScreenView& view = *window.OpeningScreen();
    const auto& teams = view.standings().SlabTeams;
    const auto cell = std::find_if(teams.begin(), teams.end(), [](int t) { return t != 0; });
    ASSERT_NE(cell, teams.end());
    const int id = static_cast<int>(cell - teams.begin());
    const int team = *cell;  // the click repaints the standings
    // Whatever modal window a click opens is counted and closed at once.
    int opened = 0;
    const auto closeNext = [&opened] {
        QTimer::singleShot(0, [&opened] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                ++opened;
                w->close();
            }
        });
    };
    // During a game side 1 holds the game's visitor, and keeps him.
    for (const bool inGame : {true, false}) {
        program.state.SetGameInProgress(inGame);
        program.state.game->Sides.SideTeam[1] = 0;
        opened = 0;
        closeNext();
        view.onSlabClicked(id);
        QApplication::processEvents();
        SCOPED_TRACE(inGame ? "during a game" : "between games");
        EXPECT_EQ(opened, inGame ? 0 : 1);
        EXPECT_EQ(program.state.game->Sides.SideTeam[1], inGame ? 0 : team);
    }
    window.ExitProgram();
}

// The panel chosen, the news offset and the standings page are kept where the program keeps
// them: the first two in the setup record (bytes 13487 and 13085), the page in the league's
// rules (byte 1260). The next start opens on them.
TEST(OpeningScreenWindow, ThePanelNewsOffsetAndStandingsPageSurviveARestart) {
    pelvane::test::qtTestApp();
    platform::qt::ScopedScriptedDialogs dialogs;
    dialogs.answers = {platform::qt::Answer::No, platform::qt::Answer::No};
    pelvane::test::ProgramHome home;
    const std::filesystem::path rulesFile = home.league.folder / "HKRULES";
    {
        pelvane::test::StartedProgram program(home);
        shell::MainWindow window(program.session, program.state);
        window.FirstShow(program.notes);
        shell::OpeningScreenView& view = *window.OpeningScreen();
        EXPECT_EQ(view.LeaderPictureList->currentText(), "Snapshot");
        const int best = view.LeaderPictureList->findText("The Best");
        ASSERT_GT(best, 0);
        view.onLeaderPictureListClicked(best);
        // Saved by the choice itself, not only by a later save of the record.
        EXPECT_EQ(home.setupByte(13487), best);
        EXPECT_EQ(home.setupByte(13488), 0);
        view.onRightClicked();
        view.onRightClicked();
        view.onLeftClicked();
        view.onStandingsScrollChanged(3);
        EXPECT_EQ(home.setupByte(13487), best);
        EXPECT_EQ(home.setupByte(13085), 6);  // 0, 6, 12, then 6 lower
        EXPECT_EQ(platform::readWholeFile(rulesFile).at(1260), 3);
        window.ExitProgram();
    }
    pelvane::test::StartedProgram again(home);
    shell::MainWindow window(again.session, again.state);
    window.FirstShow(again.notes);
    shell::OpeningScreenView& view = *window.OpeningScreen();
    EXPECT_EQ(view.LeaderPictureList->currentText(), "The Best");
    EXPECT_EQ(again.session.program.Settings.SetupData.NewsSetting, 6);
    EXPECT_EQ(again.session.league.Rules.LeagueRules.StandingsScrolling, 3);
    window.ExitProgram();
}

// A league that hides real statistics shows the notice in the bottom row, beside the other
// controls and over none; a click on it opens the league rules. The season list's text, cleared
// by the user, comes back when the mouse moves over either panel.
TEST(OpeningScreenWindow, TheHiddenStatsNoticeOpensTheRulesAndTheSeasonListTextComesBack) {
    pelvane::test::qtTestApp();
    platform::qt::ScopedScriptedDialogs dialogs;
    dialogs.answers = {platform::qt::Answer::No, platform::qt::Answer::No};
    pelvane::test::ProgramHome home;
    pelvane::test::StartedProgram program(home);
    shell::MainWindow window(program.session, program.state);
    window.FirstShow(program.notes);
    shell::OpeningScreenView& view = *window.OpeningScreen();
    EXPECT_TRUE(window.HideRealStatsLabel->isHidden());

    // A league of the seasons folder, chosen in the season list, whose rules hide real statistics.
    const std::string ownName = "\xC3\x85ldervoss League";  // as the file system spells it
    const auto other = pelvane::test::WriteFixtureLeague(
        std::filesystem::path(core::DefaultLeagueFolder(program.session.program.Paths.DataRoot)) / ownName, 4,
        22);
    platform::Bytes rules = platform::readWholeFile(other.folder / "HKRULES");
    rules.at(1721) = 99;  // the rule's marker: set already
    rules.at(1722) = 1;   // "Hide Real Stats"
    platform::writeFileAtomic(other.folder / "HKRULES", rules);
    window.Commands().Run(shell::MainRoutine::SetOpeningSeasonList);
    const int chosen = view.OpeningSeasonList->findText(QString::fromStdString(ownName));
    ASSERT_GE(chosen, 0);
    view.onOpeningSeasonListClicked(chosen);
    ASSERT_EQ(program.session.league.Rules.LeagueRules.HideRealStats, 1);
    ASSERT_FALSE(window.HideRealStatsLabel->isHidden());
    EXPECT_EQ(window.HideRealStatsLabel->text(), "Hide Real Stats Rule Selected  ");
    for (QWidget* other : std::initializer_list<QWidget*>{window.SeasonModeLabel, window.CurrentLabel,
                                                          view.RealLifeStandingsLabel, window.OpeningPicture,
                                                          window.YearLabel, window.WinsockLabel})
        EXPECT_FALSE(window.HideRealStatsLabel->geometry().intersects(other->geometry()))
            << other->objectName().toStdString();
    QString opened;
    QTimer::singleShot(0, [&opened] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            opened = modal->objectName();
            modal->close();
        }
    });
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window.HideRealStatsLabel, &release);
    EXPECT_EQ(opened, "HKRULESFORM");

    // The season list names the league's own folder; cleared, it comes back at a move of the mouse
    // over either panel, while text the user typed stays.
    const QString own = QString::fromStdString(ownName + "/");
    EXPECT_EQ(view.OpeningSeasonList->currentText(), own);
    const auto moveOver = [](QWidget* panel) {
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(panel, &move);
    };
    for (QWidget* panel :
         {static_cast<QWidget*>(window.NewsPicture), static_cast<QWidget*>(window.LeaderPicture)}) {
        view.OpeningSeasonList->lineEdit()->clear();
        moveOver(panel);
        EXPECT_EQ(view.OpeningSeasonList->currentText(), own) << panel->objectName().toStdString();
    }
    view.OpeningSeasonList->setEditText("typed");
    moveOver(window.NewsPicture);
    EXPECT_EQ(view.OpeningSeasonList->currentText(), "typed");

    // Back on a league that shows real statistics, the notice goes.
    view.onRecentListClicked(1);
    EXPECT_EQ(program.session.league.Rules.LeagueRules.HideRealStats, 0);
    EXPECT_TRUE(window.HideRealStatsLabel->isHidden());
    window.ExitProgram();
}

// "Standings - By Date": once its report has been shown, the opening screen's standings are the
// ones of the date picked (one game each on October 5 of the two days played), while the league
// keeps its own results (two games each), which the screen shows again once the window closes.
TEST(OpeningScreenWindow, StandingsByDatePaintTheOpeningScreenAsTheyStoodOnTheDate) {
    pelvane::test::qtTestApp();
    platform::qt::ScopedScriptedDialogs dialogs;
    dialogs.answers = {platform::qt::Answer::No, platform::qt::Answer::No};
    pelvane::test::FixtureOptions options;
    options.playedGames = 4;  // two on October 5, two on October 7
    pelvane::test::ProgramHome home(options);
    pelvane::test::StartedProgram program(home);
    program.session.program.Settings.SetupData.ReportOutput = 0;  // the program's report viewer
    shell::MainWindow window(program.session, program.state);
    window.FirstShow(program.notes);
    shell::OpeningScreenView& view = *window.OpeningScreen();
    // The games-played cell of each team's standings row.
    const auto gamesShown = [&view] {
        std::map<int, std::string> games;
        const shell::StandingsPaint& paint = view.standings();
        for (std::size_t i = 0; i + 1 < paint.Items.size(); ++i)
            if (paint.SlabTeams[i] != 0 && !games.count(paint.SlabTeams[i]))
                games[paint.SlabTeams[i]] = paint.Items[i + 1].text;
        return games;
    };
    const std::map<int, std::string> stored{{1, "2 "}, {2, "2 "}, {3, "2 "}, {4, "2 "}};
    ASSERT_EQ(gamesShown(), stored);
    const core::TeamTable teamsBefore = program.session.league.Teams;

    std::map<int, std::string> onTheDate;
    bool picked = false;
    // The report is shown in the viewer over the window, and read there by a user who closes it.
    QTimer closeReport;
    QObject::connect(&closeReport, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget();
            modal && modal->objectName() == "HKSTATREPORT")
            modal->close();
    });
    closeReport.start(20);
    QTimer::singleShot(0, [&] {
        auto* byDate = qobject_cast<reports::ui::StandingsByDateWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(byDate, nullptr);
        picked = true;
        byDate->MonthView_DateDblClick(10, 5);
        onTheDate = gamesShown();
        for (std::size_t t = 1; t <= 4; ++t) {
            EXPECT_EQ(program.session.league.Teams[t].ReplayWins, teamsBefore[t].ReplayWins) << t;
            EXPECT_EQ(program.session.league.Teams[t].ReplayLosses, teamsBefore[t].ReplayLosses) << t;
        }
        byDate->onCancelClicked();
    });
    window.Commands().Run(shell::MainCommandId::StandingsByDate);
    closeReport.stop();
    EXPECT_TRUE(picked);
    const std::map<int, std::string> oneEach{{1, "1 "}, {2, "1 "}, {3, "1 "}, {4, "1 "}};
    EXPECT_EQ(onTheDate, oneEach);
    window.onActivated();
    EXPECT_EQ(gamesShown(), stored);
    window.ExitProgram();
}

TEST(OpeningScreenWindow, AnUpcomingGameOfTwoComputerCoachesIsPlayedWithoutTheGameScreen) {
    pelvane::test::qtTestApp();
    platform::qt::ScopedScriptedDialogs dialogs;
    dialogs.answers = {platform::qt::Answer::No, platform::qt::Answer::No};
    pelvane::test::ProgramHome home;
    pelvane::test::StartedProgram program(home);
    // The league's logo in the logo folder stands either side of the opening picture.
    QImage logo(8, 8, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    const std::string logoName =
        platform::TrimSpaces(program.session.league.Rules.LeagueRules.LeagueLogoFile);
    ASSERT_FALSE(logoName.empty());
    std::filesystem::create_directories(program.session.program.Folders.LogoFolder);
    ASSERT_TRUE(logo.save(
        QString::fromStdString((program.session.program.Folders.LogoFolder / logoName).string()), "PNG"));
    shell::MainWindow window(program.session, program.state);
    window.FirstShow(program.notes);
    for (QLabel* image : window.LeagueLogoImage) EXPECT_TRUE(image->isVisible());
    EXPECT_LT(window.LeagueLogoImage[0]->geometry().right(), window.OpeningPicture->geometry().left());
    EXPECT_GT(window.LeagueLogoImage[1]->geometry().left(), window.OpeningPicture->geometry().right());

    shell::OpeningScreenView& view = *window.OpeningScreen();
    // A league folder made under the seasons folder joins the season list when it is filled anew.
    const int seasons = view.OpeningSeasonList->count();
    std::filesystem::create_directory(
        std::filesystem::path(core::DefaultLeagueFolder(program.session.program.Paths.DataRoot)) /
        "Another League");
    window.Commands().Run(shell::MainRoutine::SetOpeningSeasonList);
    EXPECT_EQ(view.OpeningSeasonList->count(), seasons + 1);

    ASSERT_GT(program.state.News.UpcomingGames.size(), 1u);
    const int index = program.state.News.UpcomingGames[0].ScheduleIndex;
    auto& schedule = program.session.league.ScheduleGames;
    schedule[static_cast<std::size_t>(index)].CoachFlags = {"C", "C"};

    // Both sides start with a human coach whatever the schedule names; the computer chosen for
    // both in the set-up window plays the game through without the game screen.
    UpcomingGameAnswers answers;
    view.onUpcomingGamesGridClicked(1);
    answers.watch.stop();
    EXPECT_EQ(answers.setUpOpenedWith, "HH");
    EXPECT_FALSE(answers.screenShown);
    EXPECT_EQ(answers.gamesFinished, 1);
    for (const auto& said : dialogs.shown) std::cerr << "SAID " << said.text.toStdString() << "\n";
    EXPECT_EQ(schedule[static_cast<std::size_t>(index)].Status, "P");
    // The rebuilt list no longer holds the game just played.
    ASSERT_FALSE(program.state.News.UpcomingGames.empty());
    EXPECT_NE(program.state.News.UpcomingGames[0].ScheduleIndex, index);
    EXPECT_FALSE(program.state.GameInProgress());

    // The played game heads the recent games; its box link, written in lower case, shows its box
    // score from the league's files, the teams reloaded over what memory held.
    platform::Grid& recent = view.RecentGamesGrid->grid();
    ASSERT_GT(recent.rows(), 1);
    const std::string boxName = platform::TrimSpaces(recent.text(1, 0));
    ASSERT_TRUE(shell::IsBoxScoreLink(boxName)) << boxName;
    std::string lower = boxName;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    recent.setText(1, 0, lower);
    const std::string city = program.session.league.Teams[1].City;
    program.session.league.Teams[1].City = "Nowhere";
    {
        shell::ScopedRecordedReportViewer viewer;
        view.onRecentGamesGridClicked(1);
        ASSERT_EQ(viewer.shown.size(), 1u);
        EXPECT_EQ(viewer.shown[0].kind, "BOX");
        EXPECT_FALSE(viewer.shown[0].lines.empty());
        EXPECT_EQ(program.session.league.Teams[1].City, city);
        // A box file gone from the folder is said, and not made anew.
        const std::filesystem::path gone = program.session.league.LeagueFolder / "BOX9999.BOX";
        recent.setText(1, 0, "BOX9999.BOX");
        const std::size_t said = dialogs.shown.size();
        view.onRecentGamesGridClicked(1);
        EXPECT_EQ(viewer.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown.size(), said + 1);
        EXPECT_FALSE(std::filesystem::exists(gone));
    }
    window.ExitProgram();
}

// The standings leaders' logos, a team snapshot's logo and its coach's picture come from the
// league's media folders (the team logo folder and the photo folder the cards use).
TEST(OpeningScreenWindow, PicturesComeFromTheMediaFolders) {
    pelvane::test::qtTestApp();
    platform::qt::ScopedScriptedDialogs dialogs;
    dialogs.answers = {platform::qt::Answer::No, platform::qt::Answer::No};
    pelvane::test::FixtureOptions options;
    options.markupNames = true;
    pelvane::test::ProgramHome home(options);
    pelvane::test::StartedProgram program(home);
    core::Session& session = program.session;
    QImage picture(24, 24, QImage::Format_RGB32);
    picture.fill(Qt::darkRed);
    auto save = [&](const std::filesystem::path& file) {
        ASSERT_TRUE(picture.save(QString::fromStdString(file.string()), "BMP")) << file;
    };
    for (int t = 1; t <= home.league.teams; ++t) {
        core::TeamRecord& team = session.league.Teams[static_cast<std::size_t>(t)];
        // Leaders have a logo once their group has played.
        team.RealWins = static_cast<std::int16_t>(t);
        team.RealLosses = static_cast<std::int16_t>(5 - t);
        team.LogoFile = "<b>Crest & " + std::to_string(t) + ".bmp";
        // A name ending "jpeg" without its dot is taken for a coach.
        team.CoachPhotoFile = "Coach O'Brien " + std::to_string(t) + " jpeg";
        save(session.program.Folders.LogoFolder / team.LogoFile);
        save(session.program.Folders.PhotoFolder / team.CoachPhotoFile);
    }
    core::SaveTeams(session.league.LeagueFolder, session.league.Teams);
    shell::MainWindow window(session, program.state);
    window.resize(1366, 740);
    window.FirstShow(program.notes);
    shell::OpeningScreenView& view = *window.OpeningScreen();
    ASSERT_FALSE(view.standings().Logos.empty());
    for (const shell::LeaderLogo& logo : view.standings().Logos)
        EXPECT_FALSE(view.DivisionLeaderImage[static_cast<std::size_t>(logo.group)]->isHidden())
            << logo.group;
    view.onLeaderPictureListClicked(11);
    ASSERT_TRUE(view.snapshot().painted);
    EXPECT_FALSE(view.TeamImage->isHidden());
    EXPECT_FALSE(view.CoachImage->isHidden());
    // The coach stands above the logo.
    EXPECT_LT(view.CoachImage->geometry().bottom(), view.TeamImage->y());
    window.ExitProgram();
}

// A name too wide for its cell is cut at the cell's edge on one line, never wrapped away: the
// standings show "Åldervoss, N…", not "Åldervoss,", and the snapshot's upcoming games keep the
// opponent whole, cutting the team's own name ("Åldervo… @ Corvalee", not "Åldervoss, Nørd @").
TEST(OpeningScreenWindow, NamesTooWideAreCutKeepingTheOpponent) {
    pelvane::test::qtTestApp();
    platform::qt::ScopedScriptedDialogs dialogs;
    dialogs.answers = {platform::qt::Answer::No, platform::qt::Answer::No};
    pelvane::test::FixtureOptions options;
    options.markupNames = true;
    pelvane::test::ProgramHome home(options);
    pelvane::test::StartedProgram program(home);
    shell::MainWindow window(program.session, program.state);
    window.resize(1366, 740);
    window.FirstShow(program.notes);
    shell::OpeningScreenView& view = *window.OpeningScreen();
    const QString city = QString::fromStdString(pelvane::test::markup::kCityUtf8);
    // Each cell holding the markup club's city: what it shows fits its one line and keeps
    // `whole` (the text beside the name).
    const auto cutInTheName = [&](const platform::qt::LabelCanvas& canvas, const char* what) {
        int found = 0;
        for (const platform::LabelItem& item : canvas.items()) {
            const QString text = platform::qt::fromRecordText(item.text);
            if (!item.visible || !text.contains(city)) continue;
            ++found;
            SCOPED_TRACE(what + (": " + text.toStdString()));
            const QFontMetrics metrics(canvas.font());
            if (metrics.horizontalAdvance(text) <= canvas.itemRect(item).width()) {
                ADD_FAILURE() << "the name fits: nothing to cut";
                continue;
            }
            const QString shown = canvas.shownText(item);
            EXPECT_TRUE(item.oneLine);
            EXPECT_LE(metrics.horizontalAdvance(shown), canvas.itemRect(item).width());
            EXPECT_FALSE(shown.contains(city));
            EXPECT_TRUE(shown.startsWith(text.left(text.indexOf(city) + 6))) << shown.toStdString();
            const QString after = text.mid(text.indexOf(city) + city.size());
            EXPECT_TRUE(shown.endsWith(after)) << shown.toStdString();
        }
        return found;
    };
    EXPECT_GT(cutInTheName(*view.Slab, "standings"), 0);
    const auto& teams = program.state.News.LeaderPictureTeams;
    const auto club = std::find(teams.begin(), teams.end(), 1);
    ASSERT_NE(club, teams.end());
    view.onLeaderPictureListClicked(static_cast<int>(club - teams.begin()) + 9);
    ASSERT_TRUE(view.snapshot().painted);
    EXPECT_GT(cutInTheName(*view.Llab, "snapshot"), 0);
    window.ExitProgram();
}

// The standings toggle stands 100 twips right of the league label, at its top, whole and short of
// the league logo, on the first paint and after any later layout (a window closing over the screen
// relays it out without a paint); in a playoff folder it is hidden and the label takes its room.
TEST(OpeningScreenWindow, TheStandingsToggleStandsBesideTheLeagueLabel) {
    pelvane::test::qtTestApp();
    platform::qt::ScopedScriptedDialogs dialogs;
    dialogs.answers = {platform::qt::Answer::No, platform::qt::Answer::No};
    pelvane::test::ProgramHome home;
    pelvane::test::StartedProgram program(home);
    shell::MainWindow window(program.session, program.state);
    window.resize(1366, 740);
    window.FirstShow(program.notes);
    QLabel* toggle = window.OpeningScreen()->RealLifeStandingsLabel;
    const QLabel* league = window.CurrentLabel;
    const auto besideTheLabel = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_FALSE(toggle->isHidden());
        EXPECT_EQ(toggle->x(), league->geometry().right() + 1 + 7);  // 100 twips
        EXPECT_EQ(toggle->y(), league->y());
        EXPECT_LT(toggle->geometry().right(), window.LeagueLogoImage[0]->x());
        for (const char* caption : {" Real Standings ", " Replay Standings "})
            EXPECT_GE(toggle->contentsRect().width(), toggle->fontMetrics().horizontalAdvance(caption));
    };
    besideTheLabel("first paint");
    for (const QSize size : {QSize(1000, 700), QSize(1366, 768)}) {
        window.resize(size);
        QApplication::processEvents();
        besideTheLabel("after a layout without a paint");
    }
    const int withToggle = league->geometry().right();
    program.session.league.Rules.LeagueRules.PlayoffLeagueFlag = 1;
    window.PaintNews();
    EXPECT_TRUE(toggle->isHidden());
    EXPECT_EQ(league->geometry().right(), withToggle + 7 + toggle->width());
    program.session.league.Rules.LeagueRules.PlayoffLeagueFlag = 0;
    window.PaintNews();
    besideTheLabel("back in the regular season");
    window.ExitProgram();
}

// The games grids are sized from the news picture: when the window takes another size after its
// first paint (a window manager maximising it, the user dragging its edge), the columns follow at
// once, as wide as a later paint (a window closing over the screen) makes them.
TEST(OpeningScreenWindow, TheGamesGridsColumnsFollowTheWindowsSize) {
    pelvane::test::qtTestApp();
    platform::qt::ScopedScriptedDialogs dialogs;
    dialogs.answers = {platform::qt::Answer::No, platform::qt::Answer::No};
    pelvane::test::ProgramHome home;
    pelvane::test::StartedProgram program(home);
    shell::MainWindow window(program.session, program.state);
    window.resize(900, 600);
    window.FirstShow(program.notes);
    shell::OpeningScreenView& view = *window.OpeningScreen();
    const auto widths = [&] {
        std::vector<int> w;
        for (const platform::qt::GridView* g : {view.RecentGamesGrid, view.UpcomingGamesGrid})
            for (int c = 0; c < g->grid().cols(); ++c) w.push_back(g->grid().colWidth(c));
        return w;
    };
    const std::vector<int> small = widths();
    window.resize(1366, 740);
    QApplication::processEvents();
    const std::vector<int> resized = widths();
    window.PaintNews();
    EXPECT_EQ(resized, widths());
    EXPECT_NE(resized, small);
    window.ExitProgram();
}

// The games grids stand side by side, no higher than 0.55 of the news picture's height: the
// recent games at the left, the upcoming games from 0.51 of its width, at the same top and height.
TEST(OpeningScreenWindow, TheGamesGridsStandSideBySideBelowTheStandings) {
    pelvane::test::qtTestApp();
    platform::qt::ScopedScriptedDialogs dialogs;
    dialogs.answers = {platform::qt::Answer::No, platform::qt::Answer::No};
    pelvane::test::ProgramHome home;
    pelvane::test::StartedProgram program(home);
    shell::MainWindow window(program.session, program.state);
    window.resize(1366, 740);
    window.FirstShow(program.notes);
    window.PaintNews();
    shell::OpeningScreenView& view = *window.OpeningScreen();
    const QWidget* news = window.NewsPicture;
    const QRect recent = view.RecentGamesGrid->geometry(), upcoming = view.UpcomingGamesGrid->geometry();
    EXPECT_GE(recent.top(), static_cast<int>(0.55 * news->height()));
    EXPECT_EQ(upcoming.left(), static_cast<int>(0.51 * news->width()));
    EXPECT_LE(recent.right(), upcoming.left());
    EXPECT_EQ(upcoming.top(), recent.top());
    EXPECT_EQ(upcoming.height(), recent.height());
    EXPECT_TRUE(view.RecentGamesGrid->isVisible());
    EXPECT_TRUE(view.UpcomingGamesGrid->isVisible());
    window.ExitProgram();
}

// Each start-of-run choice opens its own window, once, on the first full paint.
TEST(OpeningScreenWindow, EachStartOfRunChoiceOpensItsWindow) {
    pelvane::test::qtTestApp();
    const std::vector<std::pair<int, const char*>> choices = {
        {0, ""}, {2, "HkRosters2021"},  {3, "HKVIEWDATAPLAYER"},
        {4, ""}, {6, "HKENCYCLOPEDIA"}, {7, "HKSETUPFORM"}};
    for (auto [choice, expected] : choices) {
        SCOPED_TRACE(choice);
        platform::qt::ScopedScriptedDialogs dialogs;
        dialogs.answers = {platform::qt::Answer::No, platform::qt::Answer::No};
        pelvane::test::ProgramHome home;
        pelvane::test::StartedProgram program(home);
        program.session.program.Settings.SetupData.OpeningScreenChoice = static_cast<std::uint8_t>(choice);
        shell::SaveSessionSetup(program.session);
        shell::MainWindow window(program.session, program.state);
        std::vector<std::string> opened;
        // Every modal window the choice opens is noted and closed at once.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&opened] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) {
                    opened.push_back(d->objectName().toStdString());
                    d->reject();
                    d->hide();
                }
        });
        closer.start(20);
        window.FirstShow(program.notes);
        window.onActivated();
        QApplication::processEvents();
        closer.stop();
        EXPECT_EQ(opened, expected[0] ? std::vector<std::string>{expected} : std::vector<std::string>{});
        EXPECT_TRUE(program.state.OpeningWindowDone);
        window.ExitProgram();
    }
}

namespace {

// A click on a standings heading (a cell of no team) opens nothing. A game left in progress keeps
// the standings from opening rosters until a stored game is looked at from Recent Games: that
// click ends the game in progress, so the standings open rosters again.
TEST(OpeningScreenWindow, AHeadingOpensNoRosterAndARecentGameEndsTheGameInProgress) {
    pelvane::test::qtTestApp();
    platform::qt::ScopedScriptedDialogs dialogs;
    dialogs.answers = {platform::qt::Answer::No, platform::qt::Answer::No};
    pelvane::test::ProgramHome home;
    pelvane::test::StartedProgram program(home);
    shell::MainWindow window(program.session, program.state);
    window.FirstShow(program.notes);
    shell::OpeningScreenView& view = *window.OpeningScreen();
    // The cells of the standings as now shown (each click repaints them): a heading, a team.
    const auto firstCell = [&view](bool team) {
        const std::vector<int>& teams = view.standings().SlabTeams;
        const auto at = std::find_if(teams.begin(), teams.end(), [team](int t) { return (t != 0) == team; });
        return at == teams.end() ? -1 : static_cast<int>(at - teams.begin());
    };
    int opened = 0;
    const auto click = [&](int id) {
        ASSERT_GE(id, 0);
        opened = 0;
        QTimer::singleShot(0, [&opened] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                ++opened;
                w->close();
            }
        });
        view.onSlabClicked(id);
        QApplication::processEvents();
    };
    program.state.SetGameInProgress(false);
    program.state.game->Sides.SideTeam[1] = 1;
    click(firstCell(false));
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(program.state.game->Sides.SideTeam[1], 1);

    // A computer game played from Upcoming Games heads Recent Games.
    ASSERT_FALSE(program.state.News.UpcomingGames.empty());
    const int index = program.state.News.UpcomingGames[0].ScheduleIndex;
    program.session.league.ScheduleGames[static_cast<std::size_t>(index)].CoachFlags = {"C", "C"};
    {
        UpcomingGameAnswers answers;
        view.onUpcomingGamesGridClicked(1);
    }
    const platform::Grid& recent = view.RecentGamesGrid->grid();
    ASSERT_GT(recent.rows(), 1);
    program.state.SetGameInProgress(true);
    click(firstCell(true));
    EXPECT_EQ(opened, 0);  // not during a game
    {
        shell::ScopedRecordedReportViewer viewer;
        view.onRecentGamesGridClicked(1);
        ASSERT_EQ(viewer.shown.size(), 1u);
        EXPECT_EQ(viewer.shown[0].kind, "BOX");
    }
    click(firstCell(true));
    EXPECT_EQ(opened, 1);
    window.ExitProgram();
}

}  // namespace

}  // namespace opening_screen_view_test
