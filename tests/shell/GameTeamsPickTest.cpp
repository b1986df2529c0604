#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <string>
#include <vector>

#include "core/records/ScheduleFiles.h"
#include "core/records/TeamFiles.h"
#include "gamescreen/rink/ZoomChoice.h"
#include "gamescreen/ui/CoachedGame.h"
#include "gamescreen/ui/GameWindow.h"
#include "platform/RecordCodec.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"
#include "settings/ui/PreferencesWindow.h"
#include "shell/GameStartCommands.h"
#include "shell/TeamRosterPreview.h"
#include "shell/ui/GameStartDialogs.h"
#include "team/ui/RosterWindow.h"
#include "tests/shell/MarkupLeagueStart.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/LeagueTablesImage.h"
#include "tests/support/MarkupNames.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/SmallScreen.h"
#include "tests/support/TempFolder.h"

namespace {

namespace mk = pelvane::test::markup;

class GameTeamsPickTest : public pelvane::test::MarkupLeagueStartTest {
protected:
    void SetUp() override {
        MarkupLeagueStartTest::SetUp();
        // The user coaches the home side, as the game before left the coaches.
        state.game->Sides.SideControl = {"", "C", "H"};
    }
};

// The set-up window of the game start answered with "&Ok", counted.
void confirmPickSetup(shell::GameStartDialogs& dialogs, int& shown) {
    dialogs.AnswerGameSetup = [&shown](settings::ui::PreferencesWindow& form) {
        ++shown;
        form.onSaveGameSetupClicked();
    };
}

std::vector<std::string> comboRows(const QComboBox& list) {
    std::vector<std::string> rows;
    for (int i = 0; i < list.count(); ++i) rows.push_back(list.itemText(i).toStdString());
    return rows;
}

std::vector<std::string> folderRows(const QListWidget& list) {
    std::vector<std::string> rows;
    for (int i = 0; i < list.count(); ++i) rows.push_back(list.item(i)->text().toStdString());
    return rows;
}

// Clicks the row of the side's folder list that shows `text`, as the user does.
void clickFolderRow(shell::GameTeamsPick& pick, int side, const std::string& text) {
    QListWidget& list = *pick.TeamDir[static_cast<std::size_t>(side)];
    const auto found = list.findItems(QString::fromStdString(text), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text;
    list.setCurrentItem(found[0]);
    pick.onTeamDirClicked(side);
}

}  // namespace

// Picking a team loads it into its side and shows its preview: the label in the team's colours,
// the best scorers in a fixed-width picture in the reversed colours, markup and accents shown as
// they are; the scenario's goals and possession rows take the teams' labels. A pick is no game
// yet: Play marks the game in progress again and Cancel leaves it not in progress.
TEST_F(GameTeamsPickTest, APickedTeamIsLoadedPreviewedAndNamesTheScenarioRows) {
    shell::GameStartDialogs dialogs(session, state, flags, {}, nullptr);
    int setUps = 0;
    confirmPickSetup(dialogs, setUps);
    game().Sides.GameKind = "E";
    game().start.ScenarioGame = 1;
    state.SetGameInProgress(true);
    shell::GameTeamsPick pick(dialogs.context());
    EXPECT_FALSE(game().Sides.GameInProgress);
    pick.HomeList->setCurrentIndex(1);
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

    // A row with no team: the side's number and picture are emptied and the pick is no game,
    // the sides back to the visitor's puck; its label, its goals and the possession rows stay.
    const QString homeStyle = pick.TeamLabel[2]->styleSheet();
    pick.ScenarioSituationList->setCurrentIndex(2);
    state.SetGameInProgress(true);
    game().flow.PuckSide = 2;
    game().flow.DefendingSide = 1;
    pick.HomeList->setCurrentIndex(-1);
    EXPECT_EQ(game().Sides.SideTeam[2], 0);
    EXPECT_FALSE(game().Sides.GameInProgress);
    EXPECT_EQ(game().flow.PuckSide, 1);
    EXPECT_EQ(game().flow.DefendingSide, 2);
    EXPECT_TRUE(pick.TeamRosterPicture[2]->text().isEmpty());
    EXPECT_EQ(pick.TeamLabel[2]->text(), homeLabel);
    EXPECT_EQ(pick.TeamLabel[2]->styleSheet(), homeStyle);
    EXPECT_EQ(pick.ScenarioPointsLabel[2]->text(), homeLabel);
    EXPECT_EQ(comboRows(*pick.ScenarioSituationList),
              (std::vector<std::string>{"Faceoff", label + " Possession",
                                        homeLabel.toStdString() + " Possession"}));
    EXPECT_EQ(pick.ScenarioSituationList->currentIndex(), 2);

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
    EXPECT_EQ(setUps, 1);
    EXPECT_TRUE(inProgressOnScreen);
    EXPECT_EQ(monthOnScreen, 3);
    EXPECT_EQ(dayOnScreen, 23);
    shell::GameTeamsPick again(dialogs.context());
    state.SetGameInProgress(true);
    again.CancelCommand->click();
    EXPECT_FALSE(game().Sides.GameInProgress);
}

// The scenario pick with both teams previewed fits a 1366 x 768 screen: it opens at 0.85 of the
// screen's height, with its situation list and Play and Cancel inside it.
TEST_F(GameTeamsPickTest, TheScenarioPickWithBothTeamsFitsASmallScreen) {
    shell::GameStartDialogs dialogs(session, state, flags, {}, nullptr);
    game().Sides.GameKind = "E";
    game().start.ScenarioGame = 1;
    shell::GameTeamsPick pick(dialogs.context());
    pick.VisitorList->setCurrentIndex(0);
    pick.HomeList->setCurrentIndex(1);
    pick.show();
    QApplication::processEvents();
    pelvane::test::ExpectFitsSmallScreen(pick);
    EXPECT_LE(pick.minimumSizeHint().height(), 768 * 85 / 100);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(pick.height(),
              std::max(static_cast<int>(area.height() * 0.85), pick.minimumSizeHint().height()));
    for (QWidget* w : std::initializer_list<QWidget*>{pick.ScenarioSituationList, pick.PlayCommand,
                                                      pick.CancelCommand, pick.TeamRosterPicture[1]}) {
        ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
        const QRect inPick(w->mapTo(&pick, QPoint(0, 0)), w->size());
        EXPECT_TRUE(pick.rect().contains(inPick)) << w->objectName().toStdString();
    }
    pick.reject();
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

// An unscheduled playoff game opens two days after the league's latest game (the regular
// season's end, or a later played game), in the season's second year, and says it is a playoff
// game; a league game keeps the last day picked and its own label.
TEST_F(GameTeamsPickTest, APlayoffGameOpensAfterTheLatestGameAndSaysItIsOne) {
    auto& schedule = session.league.ScheduleGames;
    ASSERT_FALSE(schedule.empty());
    schedule.back().Month = 4;
    schedule.back().Day = 14;
    flags.CalendarDate[0] = 10;
    game().start.GameDay = 8;
    struct Case {
        bool playoff;
        int playedMonth, playedDay;  // a game in "SCORES"; 0 none
        QDate shown;
        const char* label;
    };
    const Case cases[] = {{true, 0, 0, QDate(2001, 4, 16), "Playoff Game"},
                          {true, 4, 29, QDate(2001, 5, 1), "Playoff Game"},
                          {false, 4, 29, QDate(2000, 10, 8), "League Game"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.toString().toStdString());
        std::vector<core::GameRecord> played;
        if (c.playedMonth != 0) {
            core::GameRecord r = platform::unpackRecord<core::GameRecord>({});
            r.Month = static_cast<std::uint8_t>(c.playedMonth);
            r.Day = static_cast<std::uint8_t>(c.playedDay);
            r.VisitorTeam = 1;
            r.HomeTeam = 2;
            r.Status = "P";
            played.push_back(r);
        }
        core::SaveScores(session.league.LeagueFolder, played);
        shell::GameStartDialogs dialogs(session, state, flags, {}, nullptr);
        game().Sides.GameKind = "L";
        game().Sides.PlayoffGame = c.playoff;
        shell::GameTeamsPick pick(dialogs.context());
        EXPECT_EQ(pick.MonthView->selectedDate(), c.shown);
        EXPECT_EQ(pick.LeagueGameLabel->text().toStdString(), c.label);
        EXPECT_TRUE(pick.LeagueGamePicture->isVisibleTo(&pick));
        // The game takes the date shown.
        EXPECT_EQ(flags.GameYear, c.shown.year());
        EXPECT_EQ(flags.CalendarDate[0], c.shown.month());
        EXPECT_EQ(game().start.GameDay, c.shown.day());
        flags.CalendarDate[0] = 10;
        game().start.GameDay = 8;
    }
}

// The day kept from the game before is shown in the season's calendar, from January on in its
// second year, and the game takes that year.
TEST_F(GameTeamsPickTest, TheKeptDayIsShownInTheSeasonsCalendar) {
    const struct {
        int month, day;
        QDate shown;
    } cases[] = {{2, 11, QDate(2001, 2, 11)}, {8, 31, QDate(2001, 8, 31)}, {9, 1, QDate(2000, 9, 1)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown.toString().toStdString());
        flags.CalendarDate[0] = c.month;
        game().start.GameDay = c.day;
        shell::GameStartDialogs dialogs(session, state, flags, {}, nullptr);
        game().Sides.GameKind = "E";
        shell::GameTeamsPick pick(dialogs.context());
        EXPECT_EQ(pick.MonthView->selectedDate(), c.shown);
        EXPECT_EQ(flags.GameYear, c.shown.year());
    }
}

// With no day picked yet the chooser opens on the league's date (its first game still to play,
// in the season's second year from January on), whatever the computer's calendar says.
TEST_F(GameTeamsPickTest, WithNoDayPickedTheChooserOpensOnTheLeaguesDate) {
    auto& schedule = session.league.ScheduleGames;
    ASSERT_GT(schedule.size(), 2u);
    for (core::GameRecord& g : schedule) g.Status = "P";
    const struct {
        int month, day;
        QDate shown;
    } cases[] = {{2, 11, QDate(2001, 2, 11)}, {11, 3, QDate(2000, 11, 3)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown.toString().toStdString());
        schedule[1].Status = "U";
        schedule[1].Month = static_cast<std::uint8_t>(c.month);
        schedule[1].Day = static_cast<std::uint8_t>(c.day);
        flags.CalendarDate[0] = 0;
        shell::GameStartDialogs dialogs(session, state, flags, {}, nullptr);
        game().Sides.GameKind = "E";
        shell::GameTeamsPick pick(dialogs.context());
        EXPECT_EQ(pick.MonthView->selectedDate(), c.shown);
    }
}

// Play's checks, in their order: a date, two teams, and two different teams for a league game
// only. A refusal shows its message (text and title alike) and starts no game; an exhibition
// may put one team on both sides, each side holding its own copy of the roster.
TEST_F(GameTeamsPickTest, PlayRefusesMissingTeamsAndALeagueTeamMeetingItself) {
    struct Case {
        const char* kind;
        int visitor, home;  // team numbers; 0 leaves the side unpicked
        const char* refusal;
    };
    const Case cases[] = {
        {"E", 0, 0, "You must select two teams!"},
        {"E", 1, 0, "You must select two teams!"},
        {"L", 0, 3, "You must select two teams!"},
        {"L", 1, 1, "You must select two different teams for a league game!"},
        {"E", 1, 1, nullptr},
        {"L", 2, 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.visitor) + "-" + std::to_string(c.home));
        shell::GameStartDialogs dialogs(session, state, flags, {}, nullptr);
        dialogs.GameScreenMedia = false;
        int setUps = 0;
        confirmPickSetup(dialogs, setUps);
        int screens = 0;
        dialogs.DriveGameScreen = [&](gamescreen::ui::GameWindow&, gamescreen::ui::CoachedGame&) {
            ++screens;
        };
        game().Sides.GameKind = c.kind;
        game().start.ScenarioGame = 0;
        shell::GameTeamsPick pick(dialogs.context());
        EXPECT_EQ(game().Sides.SideTeam[1], 0);
        EXPECT_EQ(game().Sides.SideTeam[2], 0);
        if (c.visitor != 0) pick.VisitorList->setCurrentIndex(pick.VisitorList->findData(c.visitor));
        if (c.home != 0) pick.HomeList->setCurrentIndex(pick.HomeList->findData(c.home));
        pick.MonthView->setSelectedDate(QDate(2000, 12, 2));
        pick.onMonthViewClicked();
        platform::qt::ScopedScriptedDialogs shown;
        pick.PlayCommand->click();
        if (c.refusal != nullptr) {
            ASSERT_EQ(shown.shown.size(), 1u);
            EXPECT_EQ(shown.shown[0].text.toStdString(), c.refusal);
            EXPECT_EQ(shown.shown[0].title.toStdString(), c.refusal);
            EXPECT_EQ(screens, 0);
            EXPECT_EQ(setUps, 0);
            EXPECT_FALSE(game().Sides.GameInProgress);
        } else {
            EXPECT_TRUE(shown.shown.empty());
            EXPECT_EQ(screens, 1);
            EXPECT_EQ(setUps, 1);
            EXPECT_EQ(game().Sides.SideTeam[1], c.visitor);
            EXPECT_EQ(game().Sides.SideTeam[2], c.home);
            EXPECT_EQ(game().Sides.SidePlayers[1][1].PlayerNumber, fx.rosterPlayer(c.visitor, 1));
            EXPECT_EQ(game().Sides.SidePlayers[2][1].PlayerNumber, fx.rosterPlayer(c.home, 1));
        }
        game().Sides.GameInProgress = false;
    }
}

// The scenario's boxes are read by their leading numbers, a box without one as 0, and the time
// left is rounded as a whole: four and a half minutes is 270 seconds.
TEST_F(GameTeamsPickTest, TheScenarioBoxesAreReadByTheirLeadingNumbers) {
    struct Case {
        const char *minutes, *seconds, *visitor, *home;
        int secondsLeft, visitorGoals, homeGoals;
    };
    const Case cases[] = {
        {"4", "30", "2", "1", 270, 2, 1},
        {"4.5", "0", "3 goals", " 2", 270, 3, 2},
        {"2min", "15 sec", "none", "", 135, 0, 0},
        {"0.01", "0.2", "2.5", "3.5", 1, 2, 4},  // halves to the even number
        {"", "", "-1", "+4", 0, -1, 4},
        // Past what the game's counts hold: half the largest they hold.
        {"71582789", "0", "4294967298", "-99999999999", 1073741823, 1073741823, -1073741823},
    };
    shell::GameStartDialogs dialogs(session, state, flags, {}, nullptr);
    dialogs.GameScreenMedia = false;
    dialogs.DriveGameScreen = [](gamescreen::ui::GameWindow&, gamescreen::ui::CoachedGame&) {};
    int setUps = 0;
    confirmPickSetup(dialogs, setUps);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.minutes) + "|" + c.seconds + "|" + c.visitor + "|" + c.home);
        game().Sides.GameKind = "E";
        game().start.ScenarioGame = 1;
        shell::GameTeamsPick pick(dialogs.context());
        pick.VisitorList->setCurrentIndex(0);
        pick.HomeList->setCurrentIndex(1);
        pick.ScenarioMinutesText->setText(c.minutes);
        pick.ScenarioSecondsText->setText(c.seconds);
        pick.ScenarioPointsText[1]->setText(c.visitor);
        pick.ScenarioPointsText[2]->setText(c.home);
        platform::qt::ScopedScriptedDialogs shown;
        pick.PlayCommand->click();
        EXPECT_EQ(flags.Scenario.Minutes * 60 + flags.Scenario.Seconds, c.secondsLeft);
        EXPECT_EQ(flags.Scenario.VisitorGoals, c.visitorGoals);
        EXPECT_EQ(flags.Scenario.HomeGoals, c.homeGoals);
        game().Sides.GameInProgress = false;
    }
}

// Each side's folder list stands at the league folder as a folder list shows it: the folders from
// the root down, then the folders in it. A click moves the side's list to the clicked folder and
// its team list to that folder's teams, none picked; a folder that holds no league lists no team
// and gets no file. A team of another league is loaded and previewed from its own folder, over the
// active league's team of its number; Cancel gives the active league's tables back as they were.
TEST_F(GameTeamsPickTest, EachSidesFolderListOffersTheTeamsOfTheFolderItStandsAt) {
    pelvane::test::FixtureOptions other;
    other.markupNames = true;
    other.seasonYear = 1990;
    const std::string otherName = "N\xC3\xB8rd & <i>Other \"League\"";  // UTF-8, as the file system names it
    const auto ox = pelvane::test::WriteFixtureLeague(tmp.path() / otherName, 3, 20, other);
    const auto tablesBefore = pelvane::test::LeagueTablesImage(session.league);
    const auto filesBefore = pelvane::test::FolderFileBytes(fx.folder);
    const auto otherBefore = pelvane::test::FolderFileBytes(ox.folder);
    shell::GameStartDialogs dialogs(session, state, flags, {}, nullptr);
    game().Sides.GameKind = "E";
    game().start.ScenarioGame = 0;
    {
        shell::GameTeamsPick pick(dialogs.context());
        // "/", then a row per folder on the way down, two spaces further in each.
        const auto depth = static_cast<std::size_t>(std::distance(fx.folder.begin(), fx.folder.end()) - 1);
        const std::string in(2 * depth, ' ');
        for (int side = 1; side <= 2; ++side) {
            const QListWidget& dir = *pick.TeamDir[static_cast<std::size_t>(side)];
            ASSERT_EQ(dir.count(), static_cast<int>(depth) + 1);
            EXPECT_EQ(dir.item(0)->text().toStdString(), "/");
            EXPECT_EQ(dir.item(static_cast<int>(depth) - 1)->text().toStdString(),
                      in.substr(2) + tmp.path().filename().string());
            EXPECT_EQ(dir.currentRow(), static_cast<int>(depth));
            EXPECT_EQ(dir.currentItem()->text().toStdString(), in + "League");
            EXPECT_FALSE(dir.isHidden());
        }
        EXPECT_TRUE(pick.LeagueGamePicture->isHidden());

        // Up to the folder both leagues stand in: its own row, then the two leagues inside it.
        pick.VisitorList->setCurrentIndex(pick.VisitorList->findData(2));
        ASSERT_EQ(game().Sides.SideTeam[1], 2);
        clickFolderRow(pick, 1, in.substr(2) + tmp.path().filename().string());
        const std::vector<std::string> rows = folderRows(*pick.TeamDir[1]);
        ASSERT_EQ(rows.size(), depth + 2);
        EXPECT_EQ(rows[depth - 1], in.substr(2) + tmp.path().filename().string());
        EXPECT_EQ(rows[depth], in + "League");
        EXPECT_EQ(rows[depth + 1], in + otherName);
        EXPECT_EQ(pick.TeamDir[1]->currentRow(), static_cast<int>(depth) - 1);
        EXPECT_EQ(pick.VisitorList->count(), 0);
        EXPECT_EQ(game().Sides.SideTeam[1], 0);
        EXPECT_TRUE(pick.TeamRosterPicture[1]->text().isEmpty());
        EXPECT_FALSE(std::filesystem::exists(tmp.path() / "HKTEAMS"));
        EXPECT_FALSE(std::filesystem::exists(tmp.path() / "HKgameplan"));

        // Into the other league: its three teams, their stored 20-character names.
        clickFolderRow(pick, 1, in + otherName);
        EXPECT_TRUE(pick.SideFolder(1) == ox.folder);
        const std::vector<std::string> teams = comboRows(*pick.VisitorList);
        ASSERT_EQ(teams.size(), 3u);
        EXPECT_EQ(std::count(teams.begin(), teams.end(), mk::kCityUtf8 + std::string(5, ' ')), 1);
        EXPECT_EQ(pick.VisitorList->currentIndex(), -1);
        EXPECT_EQ(comboRows(*pick.HomeList).size(), 4u) << "the home side stays at the league";

        pick.VisitorList->setCurrentIndex(pick.VisitorList->findData(1));
        pick.HomeList->setCurrentIndex(pick.HomeList->findData(1));
        EXPECT_EQ(pick.TeamLabel[1]->text().toStdString(), "1990 " + mk::kCityUtf8);
        EXPECT_EQ(pick.TeamLabel[2]->text().toStdString(), "2000 " + mk::kCityUtf8);
        EXPECT_EQ(game().Sides.SidePlayers[1][1].FirstName.substr(0, 3), mk::kFirst1);
        EXPECT_EQ(comboRows(*pick.ScenarioSituationList)[1], "1990 " + mk::kCityUtf8 + " Possession");
        pick.VisitorList->setCurrentIndex(pick.VisitorList->findData(2));
        EXPECT_EQ(game().Sides.SidePlayers[1][1].PlayerNumber, ox.rosterPlayer(2, 1));
        EXPECT_EQ(session.league.Teams[2].SeasonYear, 1990) << "loaded over the league's team 2";
        // Another folder again: no team is picked there yet, and the side's label says so.
        clickFolderRow(pick, 1, in + otherName);
        EXPECT_EQ(pick.TeamLabel[1]->text().toStdString(), "Visiting Team");
        EXPECT_EQ(game().Sides.SideTeam[1], 0);

        pick.CancelCommand->click();
        EXPECT_TRUE(pelvane::test::LeagueTablesImage(session.league) == tablesBefore);
    }
    EXPECT_TRUE(pelvane::test::FolderFileBytes(fx.folder) == filesBefore);
    EXPECT_TRUE(pelvane::test::FolderFileBytes(ox.folder) == otherBefore);

    // Closed without Cancel, the form still gives the tables back.
    {
        shell::GameTeamsPick pick(dialogs.context());
        clickFolderRow(pick, 2,
                       pick.TeamDir[2]->item(pick.TeamDir[2]->currentRow() - 1)->text().toStdString());
        clickFolderRow(pick, 2, folderRows(*pick.TeamDir[2]).back());
        pick.HomeList->setCurrentIndex(pick.HomeList->findData(3));
        EXPECT_EQ(session.league.Teams[3].SeasonYear, 1990);
        // A team whose players cannot be read is told of and leaves its side empty; what the
        // failed load wrote over goes back with the rest.
        std::filesystem::remove(ox.folder / "HKPLAYER");
        std::filesystem::create_directory(ox.folder / "HKPLAYER");
        platform::qt::ScopedScriptedDialogs shown;
        pick.HomeList->setCurrentIndex(pick.HomeList->findData(2));
        ASSERT_EQ(shown.shown.size(), 1u);
        EXPECT_NE(shown.shown[0].text.toStdString().find("HKPLAYER"), std::string::npos);
        EXPECT_EQ(game().Sides.SideTeam[2], 0);
        EXPECT_EQ(pick.TeamLabel[2]->text().toStdString(), "Home Team");
        EXPECT_EQ(pick.ScenarioPointsLabel[2]->text().toStdString(), "Home Goals");
    }
    EXPECT_TRUE(pelvane::test::LeagueTablesImage(session.league) == tablesBefore);

    // A league game takes both teams from the league folder: the lists are covered.
    game().Sides.GameKind = "L";
    shell::GameTeamsPick league(dialogs.context());
    EXPECT_TRUE(league.TeamDir[1]->isHidden());
    EXPECT_TRUE(league.TeamDir[2]->isHidden());
    EXPECT_FALSE(league.LeagueGamePicture->isHidden());
    EXPECT_EQ(league.findChild<QLabel*>("LeagueGameLabel"), league.LeagueGameLabel);
    EXPECT_EQ(league.LeagueGameLabel->parentWidget(), league.LeagueGamePicture);
    EXPECT_EQ(league.LeagueGameLabel->text().toStdString(), "League Game");
    EXPECT_EQ(league.LeagueGameLabel->toolTip().toStdString(), "All teams must come from the league folder.");
}

// An exhibition of another league's team: one team number from both leagues is refused, as the
// game would show the visitor under the home team's name and colours. A game that is played keeps
// nothing in the active league's folder: no game to resume (it would resume with the active
// league's team of that number), and a dressed list saved on the team's roster during the game
// goes to the team's own league.
TEST_F(GameTeamsPickTest, AnotherLeaguesTeamIsNeverKeptInTheActiveLeague) {
    pelvane::test::FixtureOptions other;
    other.markupNames = true;
    other.seasonYear = 1990;
    const auto ox = pelvane::test::WriteFixtureLeague(tmp.path() / "Zo\xC3\xAB <b>& \"Co\"", 3, 20, other);
    shell::GameStartDialogs dialogs(session, state, flags, {}, nullptr);
    dialogs.GameScreenMedia = false;
    int setUps = 0, screens = 0;
    confirmPickSetup(dialogs, setUps);
    game().Sides.GameKind = "E";
    game().start.ScenarioGame = 0;
    // As the exhibition opener leaves the game: the user coaches both sides.
    game().Sides.SideControl = {"", "H", "H"};
    shell::GameTeamsPick pick(dialogs.context());
    const std::string up = pick.TeamDir[1]->item(pick.TeamDir[1]->currentRow() - 1)->text().toStdString();
    clickFolderRow(pick, 1, up);
    clickFolderRow(pick, 1, folderRows(*pick.TeamDir[1]).back());
    ASSERT_TRUE(pick.SideFolder(1) == ox.folder);
    pick.VisitorList->setCurrentIndex(pick.VisitorList->findData(1));
    pick.HomeList->setCurrentIndex(pick.HomeList->findData(1));
    pick.MonthView->setSelectedDate(QDate(2000, 12, 2));
    pick.onMonthViewClicked();
    const auto activeBefore = pelvane::test::FolderFileBytes(fx.folder);
    const auto otherBefore = pelvane::test::FolderFileBytes(ox.folder);
    dialogs.DriveGameScreen = [&](gamescreen::ui::GameWindow& w, gamescreen::ui::CoachedGame& coached) {
        ++screens;
        EXPECT_TRUE(flags.TeamFolders[1] == ox.folder);
        EXPECT_TRUE(flags.TeamFolders[2].empty());
        coached.modalHook = [](QDialog&) {};
        EXPECT_EQ(coached.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
        ASSERT_TRUE(coached.autosave);
        coached.autosave();
        // The visitor's plan as the game holds it, told apart from the active league's team 1.
        session.league.Plans[1].Forecheck = 7;
        int rosters = 0;
        QTimer::singleShot(0, [&] {
            if (auto* roster = qobject_cast<team::ui::RosterWindow*>(QApplication::activeModalWidget())) {
                ++rosters;
                roster->onSaveCurrentActivesAsDressedListSubClicked(1);
                roster->onOkClicked();
            }
        });
        w.VisitorMenu->trigger();
        EXPECT_EQ(rosters, 1);
    };
    {
        platform::qt::ScopedScriptedDialogs shown;
        pick.PlayCommand->click();
        ASSERT_EQ(shown.shown.size(), 1u);
        EXPECT_EQ(shown.shown[0].text.toStdString(), shell::kSameNumberTwoLeaguesRefusal);
        EXPECT_EQ(shown.shown[0].title.toStdString(), shell::kSameNumberTwoLeaguesRefusal);
        EXPECT_EQ(screens, 0);
        // The same number from one folder is one team on both sides, as an exhibition allows.
        EXPECT_EQ(shell::ChosenTeamsRefusal(dialogs.context(), 1, 1, {{{}, ox.folder, ox.folder}}),
                  std::nullopt);
        EXPECT_EQ(shell::ChosenTeamsRefusal(dialogs.context(), 1, 1, {{{}, {}, fx.folder / ""}}),
                  std::nullopt);
        EXPECT_EQ(shell::ChosenTeamsRefusal(dialogs.context(), 1, 1, {{{}, {}, ox.folder}}),
                  shell::kSameNumberTwoLeaguesRefusal);
    }
    pick.HomeList->setCurrentIndex(pick.HomeList->findData(2));
    {
        platform::qt::ScopedScriptedDialogs shown;
        pick.PlayCommand->click();
    }
    EXPECT_EQ(screens, 1);
    EXPECT_TRUE(flags.TeamFolders[1].empty()) << "the folders go with the game";
    EXPECT_TRUE(pelvane::test::FolderFileBytes(fx.folder) == activeBefore);
    EXPECT_FALSE(pelvane::test::FolderFileBytes(ox.folder) == otherBefore) << "the dressed list is saved";
    game().Sides.GameInProgress = false;
}

// Play goes through the game set-up window before the game screen. It opens in game mode on the
// two teams as stored (markup and accents shown as text) with both sides human, offers no zoom,
// and its close box is refused. Its "&Ok" prepares the game, and the game screen takes up the
// coaches and neutral ice chosen there; the visitor's user takes the opening faceoff.
TEST_F(GameTeamsPickTest, PlayGoesThroughTheGameSetUpWhoseOkPreparesTheGame) {
    const std::string visitorCity = mk::kFirst2 + " " + mk::kLast2;  // "<b>Al Nordé & <i>"
    session.league.Teams[1].City = visitorCity;
    session.league.Teams[2].City = mk::kFirst1 + " " + mk::kLast1;  // Zoë O'Brien, "Jr"
    // The picks load the teams from their files.
    core::SaveTeamRecord(session.league.LeagueFolder, 1, session.league.Teams[1]);
    core::SaveTeamRecord(session.league.LeagueFolder, 2, session.league.Teams[2]);
    shell::GameStartDialogs dialogs(session, state, flags, {}, nullptr);
    dialogs.GameScreenMedia = false;
    // As the exhibition opener leaves the game.
    game().Sides.GameKind = "E";
    game().start.ScenarioGame = 0;
    game().Sides.SideControl = {"", "H", "H"};
    shell::GameTeamsPick pick(dialogs.context());
    pick.VisitorList->setCurrentIndex(pick.VisitorList->findData(1));
    pick.HomeList->setCurrentIndex(pick.HomeList->findData(2));
    pick.MonthView->setSelectedDate(QDate(2000, 12, 2));
    pick.onMonthViewClicked();

    int setUps = 0, screens = 0;
    engine::PerSlot<int> goalieForms{};  // drawn by the game's preparation
    const int periodSeconds = session.league.Rules.LeagueRules.PeriodFormat[1] * 60;
    dialogs.AnswerGameSetup = [&](settings::ui::PreferencesWindow& form) {
        ++setUps;
        EXPECT_EQ(screens, 0) << "the set-up comes before the game screen";
        EXPECT_FALSE(form.CoachFrame[1]->isHidden());
        EXPECT_EQ(form.TeamLabel[1]->text().toStdString(), mk::kFull2Utf8);
        EXPECT_EQ(form.TeamLabel[2]->text().toStdString(), mk::kFull1Utf8);
        EXPECT_EQ(form.TeamLabel[1]->textFormat(), Qt::PlainText);
        // An exhibition opens with both sides human: the user chooses the coaches here.
        EXPECT_TRUE(form.HumanOption[1]->isChecked());
        EXPECT_TRUE(form.HumanOption[2]->isChecked());
        form.ComputerOption[2]->setChecked(true);
        EXPECT_FALSE(form.control("ZoomFrame")->isEnabled());
        EXPECT_FALSE(form.ZoomOption[2]->isEnabled());
        form.show();
        form.reject();  // the close box: a game start is left only by "&Ok"
        EXPECT_TRUE(form.isVisible());
        form.NeutralCheck->setChecked(true);
        // Left over from the game before: "&Ok" prepares this one afresh.
        game().clock.PeriodSecondsLeft = 5;
        form.onSaveGameSetupClicked();
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(game().clock.PeriodSecondsLeft, periodSeconds);
        goalieForms = game().calibration.GoalieForm;
    };
    platform::qt::ScopedScriptedDialogs shown;
    dialogs.DriveGameScreen = [&](gamescreen::ui::GameWindow& w, gamescreen::ui::CoachedGame& coached) {
        ++screens;
        const engine::Game& g = coached.context().game;
        EXPECT_EQ(g.Sides.SideControl[1], "H");
        EXPECT_EQ(g.Sides.SideControl[2], "C");
        // Kept for the game: a zoom's stop gives the sides back to these coaches.
        EXPECT_EQ(g.Sides.SavedSideControl, (core::PerSide<std::string>{"", "H", "C"}));
        EXPECT_TRUE(g.flow.NeutralIce);
        // The game "&Ok" prepared is the one played: not prepared again, with other draws.
        EXPECT_TRUE(g.calibration.GoalieForm == goalieForms);
        EXPECT_EQ(g.modes.ZoomTarget, engine::Word::None);
        EXPECT_TRUE(w.PauseCommand->isHidden());
        coached.modalHook = [](QDialog&) {};
        EXPECT_EQ(coached.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
        EXPECT_EQ(g.flow.PlayNumber, 0);
        EXPECT_EQ(g.clock.PeriodSecondsLeft, periodSeconds);
        EXPECT_EQ(g.flow.PlaySituation, engine::Word::FaceoffCenter1);
    };
    pick.PlayCommand->click();
    EXPECT_EQ(setUps, 1);
    EXPECT_EQ(screens, 1);
    game().Sides.GameInProgress = false;
}

// The date is read on any change of the calendar, a keyboard step as well as a click; and the
// form's controls keep the names the form had, for the scripts and tests that find them.
TEST_F(GameTeamsPickTest, TheGameDateFollowsTheCalendarAndTheControlsKeepTheirNames) {
    shell::GameStartDialogs dialogs(session, state, flags, {}, nullptr);
    game().Sides.GameKind = "E";
    game().start.ScenarioGame = 1;
    shell::GameTeamsPick pick(dialogs.context());
    EXPECT_EQ(pick.objectName().toStdString(), "HKGameTeams2008");
    struct Named {
        const char* name;
        const QWidget* widget;
    };
    for (const Named& n : {Named{"TeamList1", pick.VisitorList}, Named{"TeamList2", pick.HomeList},
                           Named{"PlayCommand", pick.PlayCommand}, Named{"CancelCommand", pick.CancelCommand},
                           Named{"ScenarioPeriodList", pick.ScenarioPeriodList},
                           Named{"ScenarioSituationList", pick.ScenarioSituationList},
                           Named{"ScenarioMinutesText", pick.ScenarioMinutesText},
                           Named{"ScenarioSecondsText", pick.ScenarioSecondsText},
                           Named{"ScenarioPointsText1", pick.ScenarioPointsText[1]},
                           Named{"ScenarioPointsText2", pick.ScenarioPointsText[2]},
                           Named{"ScenarioPointsLabel1", pick.ScenarioPointsLabel[1]},
                           Named{"ScenarioPointsLabel2", pick.ScenarioPointsLabel[2]}})
        EXPECT_EQ(pick.findChild<QWidget*>(n.name), n.widget) << n.name;

    // A keyboard step moves the selection without a click: the game's date follows all the same.
    struct DateCase {
        QDate date;
        int seasonMonth;
    };
    for (const DateCase& c :
         {DateCase{QDate(2000, 12, 5), 4}, DateCase{QDate(2001, 2, 28), 6}, DateCase{QDate(2000, 9, 1), 1}}) {
        pick.MonthView->setSelectedDate(c.date);
        EXPECT_EQ(game().start.GameDay, c.date.day()) << c.date.toString().toStdString();
        EXPECT_EQ(game().start.GameMonth, c.seasonMonth) << c.date.toString().toStdString();
        EXPECT_EQ(flags.CalendarDate[0], c.date.month());
        EXPECT_EQ(flags.GameYear, c.date.year());
    }
    pick.reject();
}
