// A league game played from the Play menu outside the schedule is in "SCORES" and the standings and
// in no schedule entry: switching to the playoff folder and back to the season must take it for
// what it is, not for a damaged league.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "core/records/ScheduleFiles.h"
#include "platform/qt/Dialogs.h"
#include "season/ui/GameFinishedDialog.h"
#include "settings/ui/PreferencesWindow.h"
#include "shell/ui/GameTeamsPick.h"
#include "shell/ui/MainWindow.h"
#include "tests/shell/ProgramFixture.h"
#include "tests/support/QtTestApp.h"

namespace {

// Answers window W once it shows, however many turns of the event loop that takes.
template <class W>
void answerWhenShown(std::function<void(W&)> answer) {
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* w = qobject_cast<W*>(top); w && w->isVisible()) {
                poll->stop();
                poll->deleteLater();
                answer(*w);
                return;
            }
    });
    poll->start();
}

TEST(UnscheduledGameSeasonSwitch, AGamePlayedOutsideTheScheduleLeavesTheSwitchBackQuiet) {
    pelvane::test::qtTestApp();
    pelvane::test::FixtureOptions options;
    options.playedGames = 12;  // four teams meeting twice: the whole schedule played
    pelvane::test::ProgramHome home(options);
    platform::qt::ScopedScriptedDialogs dialogs;
    pelvane::test::StartedProgram program(home);
    shell::MainWindow window(program.session, program.state);
    window.FirstShow(program.notes);

    // Play > Unscheduled League Game: the computer coaches both sides, nobody watches.
    answerWhenShown<shell::GameTeamsPick>([](shell::GameTeamsPick& pick) {
        pick.VisitorList->setCurrentIndex(pick.VisitorList->findData(1));
        pick.HomeList->setCurrentIndex(pick.HomeList->findData(2));
        answerWhenShown<settings::ui::PreferencesWindow>([](settings::ui::PreferencesWindow& form) {
            for (int side = 1; side <= 2; ++side) {
                form.ComputerOption[static_cast<std::size_t>(side)]->setChecked(true);
                form.HumanOption[static_cast<std::size_t>(side)]->setChecked(false);
            }
            form.get<QCheckBox>("ComputerCheck")->setChecked(false);
            form.get<QCheckBox>("AutomaticallyDisplayBoxAfterGameDoneCheck")->setChecked(false);
            answerWhenShown<season::ui::GameFinishedDialog>(
                [](season::ui::GameFinishedDialog& done) { done.okButton->click(); });
            form.onSaveGameSetupClicked();
        });
        pick.PlayCommand->click();
    });
    window.Commands().Run(shell::MainCommandId::UnscheduledLeagueGame);
    const std::filesystem::path season = program.session.league.LeagueFolder;
    ASSERT_EQ(core::LoadScores(season).size(), 13u);
    std::size_t shownBefore = dialogs.shown.size();

    // The season over, its playoff folder made and entered, then back to the season.
    QTest::mouseClick(window.CreatePlayoffFolderCommand, Qt::LeftButton);
    ASSERT_NE(program.session.league.LeagueFolder.string().find("-Playoffs"), std::string::npos);
    QTest::mouseClick(window.SwitchToRegularSeasonCommand, Qt::LeftButton);
    EXPECT_EQ(program.session.league.LeagueFolder.lexically_normal(), season.lexically_normal());
    EXPECT_EQ(program.session.league.PlayedGames.size(), 13u);
    for (std::size_t i = shownBefore; i < dialogs.shown.size(); ++i)
        ADD_FAILURE() << "shown: " << dialogs.shown[i].text.toStdString();
}

}  // namespace
