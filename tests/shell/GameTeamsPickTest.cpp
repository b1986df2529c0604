#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <string>
#include <vector>

#include "core/records/TeamFiles.h"
#include "gamescreen/ui/CoachedGame.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"
#include "shell/GameStartCommands.h"
#include "shell/TeamRosterPreview.h"
#include "shell/ui/GameStartDialogs.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/MarkupNames.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/TempFolder.h"

namespace {

namespace mk = pelvane::test::markup;

// The four-team fixture league with team 1 and its first players under markup names.
class GameTeamsPickTest : public ::testing::Test {
protected:
    pelvane::test::TempFolder tmp;
    pelvane::test::FixtureLeague fx;
    core::Session session;
    shell::MainMenuState state;
    shell::GameStartFlags flags;

    void SetUp() override {
        pelvane::test::qtTestApp();
        pelvane::test::FixtureOptions options;
        options.markupNames = true;
        fx = pelvane::test::WriteFixtureLeague(tmp.path() / "League", 4, 22, options);
        session.program.Era = pelvane::test::FixtureEraTable();
        core::LoadLeague(session.league, fx.folder, session.program.Era);
        session.dice = core::Dice(20250101);
    }
    engine::Game& game() { return *state.game; }
};

std::vector<std::string> comboRows(const QComboBox& list) {
    std::vector<std::string> rows;
    for (int i = 0; i < list.count(); ++i) rows.push_back(list.itemText(i).toStdString());
    return rows;
}

}  // namespace

// Picking a team loads it into its side and shows its preview: the label in the team's colours,
// the best scorers in a fixed-width picture in the reversed colours, markup and accents shown as
// they are; the scenario's goals and possession rows take the teams' labels. A pick is no game
// yet: Play marks the game in progress again and Cancel leaves it not in progress.
TEST_F(GameTeamsPickTest, APickedTeamIsLoadedPreviewedAndNamesTheScenarioRows) {
    shell::GameStartDialogs dialogs(session, state, flags, {}, nullptr);
    game().Sides.GameKind = "E";
    game().start.ScenarioGame = 1;
    state.SetGameInProgress(true);
    shell::GameTeamsPick pick(dialogs.context());
    EXPECT_FALSE(game().Sides.GameInProgress);
    const int home = pick.HomeList->currentData().toInt();
    ASSERT_GE(home, 2);
    const QString homeLabel = pick.TeamLabel[2]->text();
    EXPECT_EQ(homeLabel.toStdString(),
              "2000 " + platform::qt::fromRecordText(
                            platform::TrimSpaces(session.league.Teams[static_cast<std::size_t>(home)].City))
                            .toStdString());

    // The date picked first stays the game's through the team loads of the picks.
    pick.MonthView->setSelectedDate(QDate(2000, 11, 23));
    pick.onMonthViewClicked();
    state.SetGameInProgress(true);
    pick.VisitorList->setCurrentIndex(pick.VisitorList->findData(1));
    EXPECT_FALSE(game().Sides.GameInProgress);
    EXPECT_EQ(game().start.GameMonth, 3);
    EXPECT_EQ(game().start.GameDay, 23);
    EXPECT_EQ(game().Sides.SideTeam[1], 1);
    EXPECT_EQ(game().Sides.SidePlayers[1][1].PlayerNumber, fx.rosterPlayer(1, 1));

    const core::TeamRecord& team1 = session.league.Teams[1];
    const std::string label = "2000 " + mk::kCityUtf8;
    EXPECT_EQ(pick.TeamLabel[1]->text().toStdString(), label);
    EXPECT_EQ(pick.TeamLabel[1]->textFormat(), Qt::PlainText);
    EXPECT_EQ(pick.TeamLabel[1]->styleSheet(),
              platform::qt::colourStyle(team1.HomeForeColor, team1.HomeBackColor));
    EXPECT_EQ(pick.TeamRosterPicture[1]->styleSheet(),
              platform::qt::colourStyle(team1.HomeBackColor, team1.HomeForeColor));
    EXPECT_EQ(pick.TeamRosterPicture[1]->textFormat(), Qt::PlainText);
    EXPECT_EQ(pick.TeamRosterPicture[1]->font().family().toStdString(), "Courier New");
    // The picture holds the lines of the preview, as UTF-8, the markup names among them.
    QStringList expected;
    for (const std::string& line : shell::TeamRosterPreviewOf(team1, 1, game().Sides, 1, false).Lines)
        expected << platform::qt::fromRecordText(line);
    const QString picture = pick.TeamRosterPicture[1]->text();
    EXPECT_EQ(picture, expected.join('\n'));
    EXPECT_EQ(picture.split('\n').size(), 12);  // two empty lines, the header, 5 + 3 + 1 rows
    EXPECT_TRUE(picture.contains(QString::fromStdString(mk::kFull1Utf8)) ||
                picture.contains(QString::fromStdString(mk::kFull2Utf8)))
        << picture.toStdString();

    EXPECT_EQ(pick.ScenarioPointsLabel[1]->text().toStdString(), label);
    EXPECT_EQ(pick.ScenarioPointsLabel[2]->text(), homeLabel);
    EXPECT_EQ(comboRows(*pick.ScenarioSituationList),
              (std::vector<std::string>{"Faceoff", label + " Possession",
                                        homeLabel.toStdString() + " Possession"}));
    EXPECT_EQ(pick.ScenarioSituationList->currentIndex(), 0);

    // A row with no team: the side is emptied back to its plain label and possession row.
    pick.HomeList->setCurrentIndex(-1);
    EXPECT_EQ(game().Sides.SideTeam[2], 0);
    EXPECT_EQ(pick.TeamLabel[2]->text().toStdString(), "Home Team");
    EXPECT_TRUE(pick.TeamRosterPicture[2]->text().isEmpty());
    EXPECT_EQ(pick.TeamLabel[2]->styleSheet(), platform::qt::colourStyle(0xFFFFFF, 0x0000FF));
    EXPECT_EQ(pick.ScenarioPointsLabel[2]->text().toStdString(), "Home Goals");
    EXPECT_EQ(comboRows(*pick.ScenarioSituationList),
              (std::vector<std::string>{"Faceoff", label + " Possession", "Home Team Possession"}));

    // Play marks the game in progress before the game screen opens; Cancel leaves it not.
    pick.HomeList->setCurrentIndex(pick.HomeList->findData(home));
    // The teams are loaded again for the game, as a game's teams: the game keeps the calendar's date.
    bool inProgressOnScreen = false;
    int monthOnScreen = 0, dayOnScreen = 0;
    dialogs.DriveGameScreen = [&](gamescreen::ui::GameWindow&, gamescreen::ui::CoachedGame& coached) {
        inProgressOnScreen = game().Sides.GameInProgress;
        monthOnScreen = coached.context().game.start.GameMonth;
        dayOnScreen = coached.context().game.start.GameDay;
    };
    dialogs.GameScreenMedia = false;
    platform::qt::ScopedScriptedDialogs shown;
    pick.PlayCommand->click();
    EXPECT_TRUE(inProgressOnScreen);
    EXPECT_EQ(monthOnScreen, 3);
    EXPECT_EQ(dayOnScreen, 23);
    shell::GameTeamsPick again(dialogs.context());
    state.SetGameInProgress(true);
    again.CancelCommand->click();
    EXPECT_FALSE(game().Sides.GameInProgress);
}

// In a league game the label carries the team's record once it has a win or a loss.
TEST_F(GameTeamsPickTest, ALeagueGamesLabelCarriesTheTeamsRecord) {
    session.league.Teams[1].ReplayWins = 7;
    session.league.Teams[1].ReplayLosses = 0;
    session.league.Teams[1].ReplayTies = 2;
    session.league.Teams[1].ReplayOvertimeLosses = 1;
    // The pick loads the team from its file.
    core::SaveTeamRecord(session.league.LeagueFolder, 1, session.league.Teams[1]);
    shell::GameStartDialogs dialogs(session, state, flags, {}, nullptr);
    game().Sides.GameKind = "L";
    shell::GameTeamsPick pick(dialogs.context());
    pick.VisitorList->setCurrentIndex(pick.VisitorList->findData(1));
    EXPECT_EQ(pick.TeamLabel[1]->text().toStdString(), "2000 " + mk::kCityUtf8 + "  (7-0-2-1)");
}
