// The program run through its main window: start on a temporary home with a small league,
// the command bar and menus it shows, the first-run steps, and every way it ends.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include "platform/FolderLock.h"
#include "platform/qt/Dialogs.h"
#include "shell/OpeningScreen.h"
#include "shell/ui/AboutDialog.h"
#include "shell/ui/LeagueChooserDialog.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/OpeningScreenView.h"
#include "shell/ui/ReportOutput.h"
#include "shell/ui/Splash.h"
#include "team/ui/RosterWindow.h"
#include "tests/shell/ProgramFixture.h"
#include "tests/support/QtTestApp.h"
#include "tools/ui/SeasonInstallDialog.h"

namespace fs = std::filesystem;
using platform::qt::Answer;

namespace {

int countShown(const platform::qt::ScriptedDialogs& d, const QString& text) {
    return static_cast<int>(
        std::count_if(d.shown.begin(), d.shown.end(), [&](const auto& s) { return s.text == text; }));
}

// The program's run: dialogs answered by script, the session started, the window shown.
struct ProgramRun {
    struct AppFirst {
        AppFirst() { pelvane::test::qtTestApp(); }
    } app;
    platform::qt::ScopedScriptedDialogs dialogs;
    pelvane::test::StartedProgram program;
    shell::MainWindow window;

    explicit ProgramRun(const pelvane::test::ProgramHome& home, std::deque<Answer> answers = {},
                        platform::SpeechVoices* voices = nullptr)
        : program(home), window(program.session, program.state, nullptr, voices) {
        dialogs.answers = std::move(answers);
        window.FirstShow(program.notes);
    }
    int newsletterQuestions() const { return countShown(dialogs, shell::kNewsletterQuestion); }
};

const QString kInstallationComplete = "Installation complete!";

}  // namespace

TEST(MainWindow, RunsOnAFixtureLeagueAndTheFirstRunStepsComeOnce) {
    pelvane::test::ProgramHome home;
    {
        ProgramRun run(home, {Answer::No});
        EXPECT_EQ(home.status(), "\"Open\"\r\n");
        EXPECT_EQ(countShown(run.dialogs, kInstallationComplete), 1);
        const auto it = std::find_if(run.dialogs.shown.begin(), run.dialogs.shown.end(),
                                     [](const auto& s) { return s.text == kInstallationComplete; });
        EXPECT_EQ(it->title, kInstallationComplete);
        EXPECT_EQ(home.setupByte(13093), shell::kMediaInstalledMark);

        // Coming back from a window repeats the activation, not the first-run steps.
        run.window.onActivated();
        EXPECT_EQ(countShown(run.dialogs, kInstallationComplete), 1);
        EXPECT_EQ(run.window.YearLabel->text(), "2025 Edition");
        // The league name and its season mode, and beside it the league's folder.
        QString mode = QString::fromStdString(shell::SeasonModeOf(run.program.session.league).Text);
        QLabel* modeLabel = run.window.SeasonModeLabel;
        EXPECT_EQ(modeLabel->text(), mode.replace('\r', '\n'));
        EXPECT_TRUE(modeLabel->text().endsWith("Regular Season"));
        EXPECT_EQ(run.window.CurrentLabel->text(),
                  QString::fromStdString(" " + run.program.session.league.LeagueFolder.string() + " "));
        EXPECT_FALSE(modeLabel->geometry().intersects(run.window.CurrentLabel->geometry()));
        // Both of its lines fit the label, even when the window is laid out while the label
        // still holds one line (as at start-up, before the opening screen is painted).
        const QString twoLines = modeLabel->text();
        modeLabel->setText("one line");
        run.window.resize(run.window.width() + 1, run.window.height());
        QApplication::processEvents();
        modeLabel->setText(twoLines);
        const QRect needed = modeLabel->fontMetrics().boundingRect(QRect(0, 0, 10000, 10000), 0, twoLines);
        EXPECT_GE(modeLabel->height(), needed.height());
        run.window.resize(1366, 740);
        QApplication::processEvents();
        EXPECT_GE(modeLabel->contentsRect().width(), needed.width());
        EXPECT_EQ(run.program.state.LeaguePlayerCount(), static_cast<std::size_t>(home.league.playerCount));

        run.window.ExitProgram();
        EXPECT_EQ(home.status(), "\"Closed\"\r\n");
        EXPECT_EQ(run.newsletterQuestions(), 1);
        const auto q = std::find_if(run.dialogs.shown.begin(), run.dialogs.shown.end(),
                                    [](const auto& s) { return s.question; });
        EXPECT_EQ(q->title, shell::kNewsletterTitle);
        EXPECT_EQ(run.program.state.MessageAnswer, 7);
        EXPECT_FALSE(run.window.isVisible());
    }
    const platform::Bytes setup = platform::readWholeFile(home.setupFile());
    EXPECT_EQ(setup.at(23016) | setup.at(23017) << 8, 2025);

    // The next run of the same edition neither installs nor asks.
    ProgramRun again(home);
    EXPECT_EQ(countShown(again.dialogs, kInstallationComplete), 0);
    again.window.ExitProgram();
    EXPECT_EQ(again.newsletterQuestions(), 0);
    EXPECT_EQ(home.status(), "\"Closed\"\r\n");
}

TEST(MainWindow, StockMediaIsUnpackedAtFirstStartAndAgainOnlyWhenNoneOfItIsThere) {
    pelvane::test::ProgramHome home;
    fs::path sounds, rinks;
    {
        ProgramRun run(home, {Answer::No});
        EXPECT_EQ(countShown(run.dialogs, kInstallationComplete), 1);
        sounds = run.program.session.program.Folders.SoundsFolder;
        rinks = run.program.session.program.Folders.RinksFolder;
        run.window.ExitProgram();
    }
    ASSERT_TRUE(fs::exists(sounds / "Horn.wav"));
    ASSERT_FALSE(fs::is_empty(rinks));
    // A folder marked before anything could be unpacked: the stock files come at the next start.
    for (const fs::path& f : {sounds, rinks, home.paths.DataRoot / "vossfield-data" / "Hockey" / "TeamLogos"})
        for (const auto& e : fs::directory_iterator(f)) fs::remove_all(e.path());
    {
        ProgramRun run(home);
        EXPECT_EQ(countShown(run.dialogs, kInstallationComplete), 1);
        run.window.ExitProgram();
    }
    EXPECT_TRUE(fs::exists(sounds / "Horn.wav"));
    // The user's own file in place of a stock one is kept, and nothing is announced.
    std::ofstream(sounds / "Horn.wav", std::ios::binary | std::ios::trunc) << "the user's horn";
    {
        ProgramRun run(home);
        EXPECT_EQ(countShown(run.dialogs, kInstallationComplete), 0);
        run.window.ExitProgram();
    }
    const platform::Bytes horn = platform::readWholeFile(sounds / "Horn.wav");
    EXPECT_EQ(std::string(horn.begin(), horn.end()), "the user's horn");
}

TEST(MainWindow, StartsWithoutWaitingForTheSpeechVoices) {
    // A speech service that has not answered yet holds nothing up; its answer fills the list.
    struct SilentVoices : platform::SpeechVoices {
        std::function<void(platform::VoiceDescriptions)> pending;
        void ListVoices(std::function<void(platform::VoiceDescriptions)> done) override {
            pending = std::move(done);
        }
    } voices;
    pelvane::test::ProgramHome home;
    ProgramRun run(home, {Answer::No}, &voices);
    EXPECT_EQ(home.status(), "\"Open\"\r\n");
    EXPECT_TRUE(run.program.state.VoiceList.empty());
    ASSERT_TRUE(voices.pending);
    voices.pending({"kal - English (United States)"});
    EXPECT_EQ(run.program.state.VoiceList, std::vector<std::string>{"kal - English (United States)"});
    run.window.ExitProgram();
}

TEST(MainWindow, CommandBarShowsSixteenButtonsWithTheirWidthsAndGaps) {
    pelvane::test::ProgramHome home;
    ProgramRun run(home);
    // The window opens within the screen, however small the screen.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(run.window.width(), area.width());
    EXPECT_LE(run.window.height(), area.height());
    QWidget* canvas = run.window.centralWidget();
    std::vector<QPushButton*> visible;
    for (QPushButton* b : run.window.MainCommand)
        if (b->isVisibleTo(&run.window)) visible.push_back(b);
    std::sort(visible.begin(), visible.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    std::vector<std::string> captions;
    for (QPushButton* b : visible) captions.push_back(b->text().toStdString());
    EXPECT_EQ(captions,
              (std::vector<std::string>{"Play", "Exhibition", "Rosters", "Coach/GM", "Draft", "Standings",
                                        "Compare", "Team Stats", "Leaders", "Database", "Encyclopedia",
                                        "Rules", "Reset Tools", "Setup", "Season", "Exit"}));

    const double W = canvas->width(), H = canvas->height(), u = 0.007 * H;
    const auto bar = shell::LayoutCommandBar(W, H, run.window.MainCommand[0]->height());
    for (int i = 0; i < shell::kCommandBarSize; ++i) {
        if (i == shell::kLegacyCommand) continue;
        const QRect g = run.window.MainCommand[static_cast<std::size_t>(i)]->geometry();
        EXPECT_NEAR(g.x(), bar[i].left, 0.51) << i;
        EXPECT_NEAR(g.x() + g.width(), bar[i].right(), 0.51) << i;
        EXPECT_NEAR(g.y(), bar[i].top, 0.51) << i;
    }
    for (std::size_t k = 1; k < visible.size(); ++k)
        EXPECT_NEAR(visible[k]->x() - (visible[k - 1]->x() + visible[k - 1]->width()), 0.5 * u, 1.0) << k;
    const QPushButton* exit = visible.back();
    EXPECT_NEAR(exit->x() + exit->width(), 8.5 * u + 16.9 * (W - 8.5 * u) / 17, 0.51);
    EXPECT_EQ(run.window.MainCommand[0]->height(),
              shell::CommandButtonHeight(run.window.MainCommand[0]->font().pointSizeF()));
}

TEST(MainWindow, MenusCarryEveryItemAndThePlayerReports) {
    pelvane::test::ProgramHome home;
    ProgramRun run(home);
    ASSERT_EQ(run.window.ReportsPlayerSubMenu.size(), 12u);
    for (int i = 1; i <= shell::kPlayerReportCount; ++i)
        EXPECT_EQ(run.window.ReportsPlayerSubMenu[static_cast<std::size_t>(i)]->text().toStdString(),
                  shell::kPlayerReportCaptions[static_cast<std::size_t>(i - 1)]);
    for (const shell::MenuEntry& e : shell::MainMenuEntries()) {
        if (e.index) continue;
        const QAction* a = run.window.MenuItems.at(e.command);
        EXPECT_EQ(a->text().toStdString(), e.caption);
        EXPECT_EQ(a->isVisible(), e.visible) << e.control;
    }
    EXPECT_EQ(run.window.EXITMENU->text(), "Exit");
    EXPECT_EQ(run.window.Menus.at("REPORTSMENU")->title(), "Reports");

    // A Players report item stores its layout code and opens the player database on it, as the
    // Database item does; each window that opens is noted and closed at once.
    std::vector<QString> opened;
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [&opened] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            opened.push_back(d->objectName());
            d->reject();
        }
    });
    closer.start();
    run.window.ReportsPlayerSubMenu[4]->trigger();  // "Goalie Stats"
    EXPECT_EQ(home.setupByte(103), 6);
    run.window.MenuItems.at(shell::MainCommandId::Database)->trigger();
    run.window.MenuItems.at(shell::MainCommandId::TeamInformation)->trigger();  // Organize > the team editor
    closer.stop();
    EXPECT_EQ(opened, (std::vector<QString>{"HKVIEWDATAPLAYER", "HKVIEWDATAPLAYER", "HKMODIFYTEAM"}));
    EXPECT_EQ(countShown(run.dialogs, "Team Information is not available in this version."), 0);
    EXPECT_EQ(countShown(run.dialogs, "Goalie Stats is not available in this version."), 0);
    EXPECT_EQ(countShown(run.dialogs, "Database is not available in this version."), 0);
}

// Every menu item and button of the window runs exactly one command, its own, and every
// command is run by one of them. Each command's handler is replaced by one that notes its id, so
// an item wired to no command, to another's, or a command left without an item shows up.
TEST(MainWindow, EveryMenuItemAndButtonRunsItsOwnCommandAndEveryCommandIsReached) {
    pelvane::test::ProgramHome home;
    ProgramRun run(home);
    std::vector<int> ran;
    for (std::size_t i = 0; i < shell::kMainCommandCount; ++i)
        run.window.Commands().Set(static_cast<shell::MainCommandId>(i),
                                  [&ran, i] { ran.push_back(static_cast<int>(i)); });
    std::map<int, std::string> reachedBy;
    const auto check = [&](QObject* control, const std::string& name, const std::function<void()>& activate) {
        const QVariant id = control->property(shell::kCommandIdProperty);
        ASSERT_TRUE(id.isValid()) << name << " has no command";
        ran.clear();
        activate();
        EXPECT_EQ(ran, std::vector<int>{id.toInt()}) << name;
        const auto [at, first] = reachedBy.emplace(id.toInt(), name);
        EXPECT_TRUE(first) << name << " and " << at->second << " share one command";
    };
    std::function<void(const QList<QAction*>&)> walk = [&](const QList<QAction*>& actions) {
        for (QAction* a : actions) {
            if (a->menu()) {
                walk(a->menu()->actions());
                continue;
            }
            // Hidden and greyed items keep their command; they are wired as the others are.
            check(a, a->text().toStdString(), [a] {
                a->setEnabled(true);
                a->trigger();
            });
        }
    };
    walk(run.window.menuBar()->actions());
    for (QPushButton* b :
         run.window.centralWidget()->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly))
        check(b, b->objectName().toStdString(), [b] { b->click(); });

    for (std::size_t i = 0; i < shell::kMainCommandCount; ++i)
        EXPECT_TRUE(reachedBy.count(static_cast<int>(i))) << "command " << i << " is reached by no item";
    EXPECT_EQ(reachedBy.size(), shell::kMainCommandCount);
}

TEST(MainWindow, BoxSearchItemsOpenTheirWindows) {
    pelvane::test::ProgramHome home;
    ProgramRun run(home);
    std::vector<QString> opened;
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [&opened] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            opened.push_back(d->objectName());
            d->reject();
        }
    });
    closer.start();
    run.window.MenuItems.at(shell::MainCommandId::PlayerBoxSearch)->trigger();
    run.window.MenuItems.at(shell::MainCommandId::TeamBoxSearch)->trigger();
    closer.stop();
    EXPECT_EQ(opened, (std::vector<QString>{"HKPLAYERGAMELOGS", "HKTeamGameLogs"}));
    EXPECT_EQ(countShown(run.dialogs, "Box Search - Players is not available in this version."), 0);
    EXPECT_EQ(countShown(run.dialogs, "Box Search - Teams is not available in this version."), 0);
}

TEST(MainWindow, GrabbedWindowShowsTheCommandBar) {
    pelvane::test::ProgramHome home;
    ProgramRun run(home);
    QWidget* canvas = run.window.centralWidget();
    const QImage image = canvas->grab().toImage();
    ASSERT_FALSE(image.isNull());
    const QColor background = image.pixelColor(0, 0);
    const QRect barArea =
        run.window.MainCommand[0]->geometry().united(run.window.MainCommand[16]->geometry());
    int differing = 0, total = 0;
    for (int y = barArea.top(); y <= barArea.bottom(); ++y)
        for (int x = barArea.left(); x <= barArea.right(); ++x, ++total)
            if (image.pixelColor(x, y) != background) ++differing;
    // Buttons fill the bar bar their small gaps; text and borders differ from the window.
    EXPECT_GT(differing, total * 8 / 10);
    // And the bar's captions are drawn: the first button is not one flat colour.
    const QRect play = run.window.MainCommand[0]->geometry();
    std::set<QRgb> colours;
    for (int y = play.top(); y <= play.bottom(); ++y)
        for (int x = play.left(); x <= play.right(); ++x) colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 4u);
}

// The "Seasons" label closes the network and ends at once: no newsletter question, and the
// edition it was last asked for stays as it was, so the next orderly exit still asks it.
TEST(MainWindow, SeasonsLabelClosesTheNetworkAndEndsWithoutTheQuestion) {
    pelvane::test::ProgramHome home;
    ProgramRun run(home, {Answer::No});
    EXPECT_EQ(run.window.seasonsLabel->text(), "Seasons");
    const std::uint8_t editionLow = home.setupByte(23016);
    const std::uint8_t editionHigh = home.setupByte(23017);
    int closed = 0;
    run.window.Commands().Set(shell::MainRoutine::CloseNetwork, [&] { ++closed; });
    run.program.state.ReceivedLength = 12;
    QTest::mouseClick(run.window.seasonsLabel, Qt::LeftButton);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(run.program.state.ReceivedLength, 0);
    EXPECT_EQ(home.status(), "\"Closed\"\r\n");
    EXPECT_EQ(run.newsletterQuestions(), 0);
    EXPECT_EQ(home.setupByte(23016), editionLow);
    EXPECT_EQ(home.setupByte(23017), editionHigh);
    EXPECT_TRUE(run.window.Exiting());
    run.window.ExitProgram();  // the program is already ending
    EXPECT_EQ(run.newsletterQuestions(), 0);
}

TEST(MainWindow, CloseBoxWritesClosedWithoutTheQuestion) {
    pelvane::test::ProgramHome home;
    ProgramRun run(home);
    run.window.close();
    EXPECT_EQ(home.status(), "\"Closed\"\r\n");
    EXPECT_EQ(run.newsletterQuestions(), 0);
    run.window.ExitProgram();  // the program is already ending
    EXPECT_EQ(run.newsletterQuestions(), 0);
}

// The exit ends the program's running event loop, and only that: an exit with no loop running
// leaves the loops started later (a modal dialog's) to run.
TEST(MainWindow, ExitEndsTheRunningEventLoopAndNoLaterOne) {
    {
        pelvane::test::ProgramHome home;
        ProgramRun run(home, {Answer::No});
        QTimer::singleShot(0, &run.window, [&run] { run.window.ExitProgram(); });
        // Should the exit not end the loop, this ends it with a code of its own (and goes with
        // the block, so no later loop meets it).
        QTimer fallback;
        fallback.setSingleShot(true);
        QObject::connect(&fallback, &QTimer::timeout, [] { QCoreApplication::exit(7); });
        fallback.start(5000);
        EXPECT_EQ(QCoreApplication::exec(), 0);
    }
    pelvane::test::ProgramHome home;
    ProgramRun run(home, {Answer::No});
    run.window.ExitProgram();
    bool ran = false;
    QEventLoop later;
    QTimer::singleShot(0, &later, [&] {
        ran = true;
        later.quit();
    });
    later.exec();
    EXPECT_TRUE(ran);
}

TEST(MainWindow, StatusFileThatCannotBeWrittenStopsNeitherStartNorExit) {
    pelvane::test::ProgramHome home;
    fs::create_directories(home.paths.DataRoot / "Hockey-Status");  // a folder where the file should be
    ProgramRun run(home, {Answer::No});
    EXPECT_TRUE(run.window.isVisible());
    EXPECT_TRUE(std::any_of(run.program.notes.begin(), run.program.notes.end(),
                            [](const std::string& n) { return n.find("status file") != std::string::npos; }));
    run.window.ExitProgram();
    EXPECT_TRUE(run.window.Exiting());
    EXPECT_EQ(run.newsletterQuestions(), 1);
}

// "FREE Newsletter!" and a Yes to the exit question go to the sign-up page, whose address is not set.
TEST(MainWindow, TheNewsletterItemAndTheExitQuestionsYesGoToTheSignUpPage) {
    pelvane::test::ProgramHome home;
    ProgramRun run(home, {Answer::Yes});
    const QString unset = "The address of the newsletter sign-up page is not set.";
    EXPECT_TRUE(run.window.Commands().Run(shell::MainCommandId::FreeNewsletter));
    EXPECT_EQ(countShown(run.dialogs, unset), 1);
    run.window.ExitProgram();
    EXPECT_EQ(run.newsletterQuestions(), 1);
    EXPECT_EQ(countShown(run.dialogs, unset), 2);
}

TEST(MainWindow, NetworkClientHasFiveMenusLockedHostDoesNot) {
    pelvane::test::ProgramHome home;
    ProgramRun run(home);
    engine::Game& game = *run.program.state.game;
    auto lockedStates = [&] {
        std::vector<bool> enabled;
        for (const char* m : shell::kLockedMenus)
            enabled.push_back(run.window.Menus.at(m)->menuAction()->isEnabled());
        return enabled;
    };
    game.start.NetClient = true;
    run.window.onActivated();
    EXPECT_EQ(lockedStates(), std::vector<bool>(5, false));
    EXPECT_EQ(run.window.WinsockLabel->text(), "Connected To Internet Game Session");
    EXPECT_TRUE(run.window.Menus.at("HELPMENU")->menuAction()->isEnabled());
    game.start.NetClient = false;
    game.start.NetHost = true;
    run.window.onActivated();
    EXPECT_EQ(lockedStates(), std::vector<bool>(5, true));
    EXPECT_EQ(run.window.WinsockLabel->text(), "Hosting Internet Game Session");
}

TEST(MainWindow, PlayoffButtonsOnlyInAPlayoffLeague) {
    pelvane::test::ProgramHome regular;
    {
        ProgramRun run(regular);
        EXPECT_FALSE(run.window.PlayoffBracketsCommand->isVisibleTo(&run.window));
        EXPECT_FALSE(run.window.SwitchToRegularSeasonCommand->isVisibleTo(&run.window));
    }
    pelvane::test::FixtureOptions options;
    options.playoffLeague = 1;
    pelvane::test::ProgramHome playoffs(options);
    // The playoff flag counts once its marker (rules byte 979) says the group was set up.
    platform::Bytes rules = platform::readWholeFile(playoffs.league.folder / "HKRULES");
    rules.at(979) = 99;
    platform::writeFileAtomic(playoffs.league.folder / "HKRULES", rules);
    ProgramRun run(playoffs);
    EXPECT_TRUE(run.window.PlayoffBracketsCommand->isVisibleTo(&run.window));
    EXPECT_TRUE(run.window.SwitchToRegularSeasonCommand->isVisibleTo(&run.window));
}

// A regular league offers no playoff games, whose results its standings would take; a playoff
// folder offers no league games; "Create Playoff Folder" until the playoff folder exists; the
// season switch names the season it leads to.
TEST(MainWindow, PlayMenusFollowTheKindOfLeagueFolder) {
    struct Case {
        int playoffFolder, playoffFolderExists;
        bool playoffItems, leagueItems, createFolder;
    } cases[] = {{0, 0, false, true, true}, {0, 1, false, true, false}, {1, 0, true, false, false}};
    for (const Case& c : cases) {
        pelvane::test::FixtureOptions options;
        options.playoffLeague = c.playoffFolder;
        pelvane::test::ProgramHome home(options);
        platform::Bytes rules = platform::readWholeFile(home.league.folder / "HKRULES");
        rules.at(979) = 99;  // the folder's kind is set up, so its flags count
        rules.at(981) = static_cast<std::uint8_t>(c.playoffFolderExists);
        platform::writeFileAtomic(home.league.folder / "HKRULES", rules);
        ProgramRun run(home);
        const std::string where = "playoff folder " + std::to_string(c.playoffFolder) + ", exists " +
                                  std::to_string(c.playoffFolderExists);
        using Id = shell::MainCommandId;
        auto enabled = [&](Id command) { return run.window.MenuItems.at(command)->isEnabled(); };
        for (Id item : {Id::PlayoffBracket, Id::ScheduledPlayoffGames, Id::UnscheduledPlayoffGames})
            EXPECT_EQ(enabled(item), c.playoffItems) << static_cast<int>(item) << ", " << where;
        for (Id item : {Id::UnscheduledLeagueGame, Id::ScheduledLeagueGame})
            EXPECT_EQ(enabled(item), c.leagueItems) << static_cast<int>(item) << ", " << where;
        EXPECT_EQ(enabled(Id::CreatePlayoffFolder), c.createFolder) << where;
        EXPECT_EQ(run.window.MenuItems.at(shell::MainCommandId::SwitchToPlayoffs)->text(),
                  c.playoffFolder == 1 ? "Switch To Regular Season" : "Switch To Playoffs")
            << where;
    }
}

// Every routed report drops the game's sim-to stop point, whatever the output, and the
// opening screen is painted again.
TEST(MainWindow, AReportDropsTheSimToStopPoint) {
    pelvane::test::ProgramHome home;
    ProgramRun run(home);
    shell::ScopedRecordedReportViewer viewer;
    engine::Game& game = *run.program.state.game;
    for (const int output : {0, 7}) {
        run.program.session.program.Settings.SetupData.ReportOutput = static_cast<std::uint8_t>(output);
        game.modes.ZoomTarget = engine::Word::Zoom2At5;
        EXPECT_TRUE(run.window.Commands().Run(shell::MainCommandId::InjuryHistory));
        EXPECT_EQ(game.modes.ZoomTarget, engine::Word::None) << output;
    }
    EXPECT_EQ(viewer.shown.size(), 1u);
}

TEST(MainWindow, MouseOverTheBarBoldsOneButtonOutsideAGame) {
    pelvane::test::ProgramHome home;
    ProgramRun run(home);
    auto bold = [&] {
        std::vector<int> b;
        for (int i = 0; i < shell::kCommandBarSize; ++i)
            if (run.window.MainCommand[static_cast<std::size_t>(i)]->font().bold()) b.push_back(i);
        return b;
    };
    run.window.onMainCommandMouseMoved(3);
    EXPECT_EQ(bold(), std::vector<int>{3});
    run.program.state.SetGameInProgress(true);
    run.window.onMainCommandMouseMoved(5);
    EXPECT_EQ(bold(), std::vector<int>{3});
}

TEST(MainWindow, SplashNamesTheEditionAndABarClickHidesIt) {
    pelvane::test::ProgramHome home;
    ProgramRun run(home);
    shell::Splash* splash = run.window.SplashPicture;
    EXPECT_EQ(splash->SplashLoadingLabel->text(), " Loading Pelvane Hockey 2025.. ");
    ASSERT_TRUE(splash->isVisible());
    // "Draft" opens the draft room modally: close it as soon as it shows.
    bool roomShown = false;
    QTimer::singleShot(0, [&roomShown] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* room = qobject_cast<QDialog*>(w);
                room && room->objectName() == "HKDRAFTFORM" && room->isVisible()) {
                roomShown = true;
                room->reject();
            }
    });
    QTest::mouseClick(run.window.MainCommand[4], Qt::LeftButton);  // "Draft"
    EXPECT_FALSE(splash->isVisible());
    EXPECT_TRUE(roomShown);
    EXPECT_EQ(countShown(run.dialogs, "Draft is not available in this version."), 0);
}

// A team in the standings opens that team's roster screen, not the league organiser.
TEST(MainWindow, AStandingsTeamOpensThatTeamsRoster) {
    pelvane::test::ProgramHome home;
    ProgramRun run(home);
    shell::OpeningScreenView& opening = *run.window.OpeningScreen();
    opening.Paint();
    const auto& teams = opening.standings().SlabTeams;
    int id = -1, team = 0;
    // The last team listed, so that a roster opened on the first team would not pass.
    for (std::size_t i = 0; i < teams.size(); ++i)
        if (teams[i] != 0) id = static_cast<int>(i), team = teams[i];
    ASSERT_GE(id, 0);
    std::vector<std::string> opened;
    int rosterTeam = -1;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) {
                opened.push_back(d->objectName().toStdString());
                if (auto* roster = qobject_cast<team::ui::RosterWindow*>(d)) {
                    const int item = roster->TeamList->currentIndex();
                    if (item >= 0 && static_cast<std::size_t>(item) < roster->TeamListTeams.size())
                        rosterTeam = roster->TeamListTeams[static_cast<std::size_t>(item)];
                }
                d->reject();
            }
    });
    opening.onSlabClicked(id);
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(rosterTeam, team);
}

// Once the schedule is played the bottom row's "Create Playoff Folder" is where a click lands,
// with no label over it, and its click makes the playoff folder and enters it. The row follows
// each change of folder, made from it or from the menu, without the window coming to the front
// again: the playoff folder shows "Playoff Brackets" and "Switch To Regular Season", the regular
// season neither, nor "Create Playoff Folder" once the folder exists.
TEST(MainWindow, TheBottomButtonsMakeThePlayoffFolderAndFollowTheSeasonSwitch) {
    pelvane::test::FixtureOptions options;
    options.playedGames = 12;  // four teams meeting twice: the whole schedule
    pelvane::test::ProgramHome home(options);
    ProgramRun run(home);
    run.window.PaintNews();
    auto shown = [&](QPushButton* b) { return b->isVisibleTo(&run.window); };
    auto bottomRow = [&] {
        return std::vector<bool>{shown(run.window.PlayoffBracketsCommand),
                                 shown(run.window.SwitchToRegularSeasonCommand),
                                 shown(run.window.CreatePlayoffFolderCommand)};
    };
    EXPECT_EQ(bottomRow(), (std::vector<bool>{false, false, true}));
    QPushButton* button = run.window.CreatePlayoffFolderCommand;
    QWidget* row = button->parentWidget();
    EXPECT_EQ(row->childAt(button->geometry().center()), button);
    EXPECT_FALSE(button->geometry().intersects(run.window.WinsockLabel->geometry()));
    QTest::mouseClick(button, Qt::LeftButton);
    const std::string active = run.program.session.league.LeagueFolder.lexically_normal().string();
    EXPECT_NE(active.find("-Playoffs"), std::string::npos) << active;
    ASSERT_EQ(run.program.session.league.Rules.LeagueRules.PlayoffLeagueFlag, 1);
    EXPECT_EQ(bottomRow(), (std::vector<bool>{true, true, false}));
    QTest::mouseClick(run.window.SwitchToRegularSeasonCommand, Qt::LeftButton);
    ASSERT_EQ(run.program.session.league.Rules.LeagueRules.PlayoffLeagueFlag, 0);
    EXPECT_TRUE(run.window.SeasonModeLabel->text().contains("Regular Season"));
    EXPECT_EQ(bottomRow(), (std::vector<bool>{false, false, false}));
    // A click on the season mode switches to the playoffs and back.
    QTest::mouseClick(run.window.SeasonModeLabel, Qt::LeftButton);
    ASSERT_EQ(run.program.session.league.Rules.LeagueRules.PlayoffLeagueFlag, 1);
    EXPECT_TRUE(run.window.SeasonModeLabel->text().endsWith("Playoffs"));
    EXPECT_TRUE(run.window.CurrentLabel->text().contains("-Playoffs"));
    QTest::mouseClick(run.window.SeasonModeLabel, Qt::LeftButton);
    ASSERT_EQ(run.program.session.league.Rules.LeagueRules.PlayoffLeagueFlag, 0);
    // And back again through the Play menu's switch.
    platform::qt::ScopedScriptedDialogs dialogs;
    run.window.MenuItems.at(shell::MainCommandId::SwitchToPlayoffs)->trigger();
    ASSERT_EQ(run.program.session.league.Rules.LeagueRules.PlayoffLeagueFlag, 1);
    EXPECT_EQ(bottomRow(), (std::vector<bool>{true, true, false}));
}

// Internet > Disconnect is offered only while a network session is there to end.
TEST(MainWindow, DisconnectIsOfferedOnlyWithANetworkSession) {
    pelvane::test::ProgramHome home;
    ProgramRun run(home);
    QAction* disconnect = run.window.MenuItems.at(shell::MainCommandId::Disconnect);
    auto* menu = qobject_cast<QMenu*>(disconnect->parent());
    ASSERT_NE(menu, nullptr);
    disconnect->setEnabled(true);
    emit menu->aboutToShow();
    EXPECT_FALSE(disconnect->isEnabled());
}

TEST(Splash, GeometryFollowsTheScreenAndTheWindow) {
    const shell::SplashGeometry g = shell::LayoutSplash(19200, 20000, 14000, 300);
    EXPECT_DOUBLE_EQ(g.splash.width, 7680);
    EXPECT_DOUBLE_EQ(g.splash.height, 5376);
    EXPECT_DOUBLE_EQ(g.splash.left + g.splash.width / 2, 10000);
    EXPECT_DOUBLE_EQ(g.splash.top + g.splash.height / 2, 0.47 * 14000);
    EXPECT_DOUBLE_EQ(g.logo.width, 0.6 * 7680);
    EXPECT_DOUBLE_EQ(g.logo.height, g.logo.width * 956 / 2865);
    EXPECT_DOUBLE_EQ(g.logo.top, 5376 / 2.0 - g.logo.height / 2 - 300);
    EXPECT_DOUBLE_EQ(g.frame.width, 1.06 * g.logo.width);
    EXPECT_DOUBLE_EQ(g.frame.left, g.logo.left - 0.05 * g.logo.width);
    EXPECT_DOUBLE_EQ(g.loadingLine.top, g.frame.top + 1.2 * g.frame.height);
    EXPECT_DOUBLE_EQ(g.loadingLine.left, g.frame.left);
}

TEST(About, EditionAndVersionLine) {
    pelvane::test::qtTestApp();
    EXPECT_EQ(shell::AboutEditionText(2025, 1, 0, 2), "2025 Edition   0-2-1");
    shell::AboutDialog about(nullptr);
    EXPECT_EQ(about.windowTitle(), "Pelvane Hockey");
    EXPECT_EQ(about.okButton->text(), "Ok");
    EXPECT_TRUE(about.CurrentFileLabel->text().startsWith("2025 Edition   "));
}

// Another program holds the league (a process of its own holding the league folder's lock): the
// window starts without it and says which folder is in use.
TEST(MainWindow, ALeagueAnotherProgramHoldsIsNamedAndNotOpened) {
    pelvane::test::ProgramHome home;
    int ready[2], release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t other = fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        ::close(release[1]);  // its input ends when the test closes its own end
        platform::FolderLock lock;
        const char said = lock.acquire(home.league.folder) == platform::FolderLock::Outcome::Held ? 'h' : 'n';
        (void)!::write(ready[1], &said, 1);
        char c = 0;
        (void)!::read(release[0], &c, 1);
        _exit(0);
    }
    ::close(release[0]);
    char said = 0;
    ASSERT_EQ(::read(ready[0], &said, 1), 1);
    ASSERT_EQ(said, 'h');
    {
        // The start without its league leaves the choice of another to the user.
        pelvane::test::qtTestApp();
        int chooserShown = 0;
        QTimer chooser;
        QObject::connect(&chooser, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* form = qobject_cast<shell::LeagueChooserDialog*>(w); form && form->isVisible()) {
                    ++chooserShown;
                    form->cancelButton->click();
                }
        });
        chooser.start(10);
        ProgramRun run(home, {Answer::No});
        EXPECT_EQ(chooserShown, 1);
        const auto it = std::find_if(run.dialogs.shown.begin(), run.dialogs.shown.end(), [](const auto& s) {
            return s.text.contains("is in use by another Pelvane Hockey program");
        });
        ASSERT_NE(it, run.dialogs.shown.end());
        std::string folder = home.league.folder.string();
        core::NormalizeLeagueFolder(folder);
        EXPECT_TRUE(it->text.contains(QString::fromStdString(folder))) << it->text.toStdString();
        EXPECT_TRUE(run.program.session.program.Folders.LeagueFolder.empty());
        // That one message says it all: nothing follows about the files of a league not opened.
        for (const auto& shown : run.dialogs.shown)
            EXPECT_FALSE(shown.text.contains("rules name no schedule file")) << shown.text.toStdString();
    }
    ::close(release[1]);
    ::waitpid(other, nullptr, 0);
}

// A league that cannot be read at start-up (a team file far over its size, as a damaged disk
// leaves it) does not end the program: the user reads which file and why, the league chooser
// opens, and once the file is put right choosing the league again opens it.
TEST(MainWindow, ALeagueThatCannotBeReadAtStartLeavesTheChooserAndOpensOnceRepaired) {
    pelvane::test::ProgramHome home;
    const fs::path teams = home.league.folder / "HKTEAMS";
    const platform::Bytes good = platform::readWholeFile(teams);
    fs::resize_file(teams, std::uintmax_t{2} << 30);
    pelvane::test::qtTestApp();
    platform::qt::ScopedScriptedDialogs dialogs;
    pelvane::test::StartedProgram program(home);
    EXPECT_TRUE(program.session.program.Folders.LeagueFolder.empty());
    const auto refused = std::find_if(program.notes.begin(), program.notes.end(), [&](const std::string& n) {
        return n.find("could not be opened") != std::string::npos &&
               n.find(teams.string()) != std::string::npos;
    });
    ASSERT_NE(refused, program.notes.end());
    EXPECT_NE(refused->find("Choose another league, or put this one right and choose it again."),
              std::string::npos);

    shell::MainWindow window(program.session, program.state);
    int chooserShown = 0;
    QTimer chooser;
    QObject::connect(&chooser, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<shell::LeagueChooserDialog*>(w); form && form->isVisible()) {
                ++chooserShown;
                platform::writeFileAtomic(teams, good);
                ASSERT_GE(form->RecentList->count(), 1);
                form->RecentList->setCurrentRow(0);
                form->onRecentListDoubleClicked();
            }
    });
    chooser.start(10);
    window.FirstShow(program.notes);
    EXPECT_EQ(chooserShown, 1);
    EXPECT_EQ(countShown(dialogs, QString::fromStdString(*refused)), 1);
    std::string folder = home.league.folder.string();
    core::NormalizeLeagueFolder(folder);
    EXPECT_EQ(program.session.program.Folders.LeagueFolder, folder);
    EXPECT_EQ(program.session.league.ActiveTeamCount(), 4);
    EXPECT_EQ(program.state.LeaguePlayerCount(), static_cast<std::size_t>(home.league.playerCount));
}

// The first start opens its league with "Installation complete!" and no season installation on
// top of it; the mark that it was offered is set all the same, and the menu opens it.
TEST(MainWindow, TheFirstStartOpensItsLeagueWithoutTheSeasonInstallationAndTheMenuOpensIt) {
    pelvane::test::ProgramHome home;
    pelvane::test::qtTestApp();
    platform::qt::ScopedScriptedDialogs dialogs;
    dialogs.answers = {Answer::No};
    pelvane::test::StartedProgram program(home, true);
    shell::MainWindow window(program.session, program.state);
    int installShown = 0;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* form = qobject_cast<tools::ui::SeasonInstallDialog*>(w); form && form->isVisible()) {
                ++installShown;
                form->cancelButton->click();
            }
        }
    });
    closer.start(10);
    window.FirstShow(program.notes);
    EXPECT_EQ(countShown(dialogs, kInstallationComplete), 1);
    EXPECT_EQ(installShown, 0);
    EXPECT_EQ(home.setupByte(13094), shell::kInstallShownMark);
    EXPECT_FALSE(program.session.program.Folders.LeagueFolder.empty());
    window.onActivated();
    EXPECT_EQ(installShown, 0);
    EXPECT_TRUE(window.Commands().Run(shell::MainCommandId::SetupInstallSeason));
    EXPECT_EQ(installShown, 1);
    EXPECT_EQ(countShown(dialogs, "Install Season is not available in this version."), 0);
}
