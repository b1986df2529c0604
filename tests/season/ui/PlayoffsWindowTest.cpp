// The playoff window offscreen: seeds, pairings, settings, the report, the detail panel and quick
// play against a stand-in for the game engine that posts each game the way posting does.
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <map>
#include <set>

#include "core/records/ScheduleFiles.h"
#include "core/teamload/TeamLoadRecords.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "season/BoxScoreFile.h"
#include "season/EngineGamePlayer.h"
#include "season/PlayoffBracket.h"
#include "season/ShortGameResolution.h"
#include "season/ui/GameFinishedDialog.h"
#include "season/ui/PlayoffsWindow.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/MainWindowLook.h"
#include "tests/support/MarkupNames.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/SeasonMonths.h"
#include "tests/support/SmallScreen.h"
#include "tests/support/TempFolder.h"

namespace {

using platform::qt::Answer;

// Posts a game as posting does for the bracket: the home side of the game wins 3-1; the win,
// the game's entry, its date, the next date two days on, and the played game in "SCORES".
class PostingStandIn : public season::PlayoffGamePlayer {
public:
    explicit PostingStandIn(core::Session& session) : session_(session) {}
    season::PlayedGameOutcome PlayAndPost(const season::PlayoffGameSetup& g) override {
        if (failOn != 0 && posted + 1 == failOn)
            return {false, "The game stopped before its end.", "", 0, 0, ""};
        core::PlayoffRecord& p = session_.league.Playoffs;
        const auto s = static_cast<std::size_t>(g.series);
        if (p.SeriesHome[s] == g.home)
            ++p.SeriesHomeWins[s];
        else
            ++p.SeriesVisitorWins[s];
        const std::size_t e = core::PlayoffRecord::gameEntry(g.gameNumber, g.series);
        p.GameMonths[e] = static_cast<std::uint8_t>(g.seasonMonth);
        p.GameDays[e] = static_cast<std::uint8_t>(g.day);
        p.GameBoxFiles[e] = "BOX" + std::to_string(++posted) + ".BOX";
        p.SeriesDateMonth[s] = static_cast<std::uint8_t>(g.calendarMonth);
        p.SeriesDateDay[s] = static_cast<std::uint8_t>(g.day);
        int month = g.seasonMonth, day = g.day;
        core::AdvanceSeasonDay(month, day);
        core::AdvanceSeasonDay(month, day);
        p.SeriesStartMonth[s] = static_cast<std::uint8_t>(month + 8 > 12 ? month - 4 : month + 8);
        p.SeriesStartDay[s] = static_cast<std::uint8_t>(day);
        core::GameRecord r = platform::unpackRecord<core::GameRecord>({});
        r.Month = static_cast<std::uint8_t>(g.calendarMonth);
        r.Day = static_cast<std::uint8_t>(g.day);
        r.VisitorTeam = static_cast<std::int16_t>(g.visitor);
        r.HomeTeam = static_cast<std::int16_t>(g.home);
        r.VisitorScore = 1;
        r.HomeScore = 3;
        r.Status = "P";
        r.PlayoffFlag = "Y";
        r.GameKindLetter = "P";
        r.PlayoffGameNumber = static_cast<std::uint8_t>(g.series);
        session_.league.PlayedGames.push_back(r);
        core::SaveScores(session_.league.LeagueFolder, session_.league.PlayedGames);
        core::SavePlayoffs(p, session_.league.LeagueFolder);
        return {true, "", "BOX" + std::to_string(posted) + ".BOX", 1, 3, ""};
    }
    int posted = 0;
    int failOn = 0;  // the game (counted from 1) that fails to play; 0 none

private:
    core::Session& session_;
};

class PlayoffsWindowTest : public ::testing::Test {
public:
    void SetUp() override {
        pelvane::test::qtTestApp();
        fx = pelvane::test::WriteFixtureLeague(tmp.path(), 16, 2, {});
        core::LoadLeague(session.league, fx.folder, pelvane::test::FixtureEraTable());
        session.program.SeasonMonthNames = pelvane::test::SeasonMonthNames();
        hooks.ShowReport = [this](QWidget*, const std::string& kind, const std::vector<std::string>& lines) {
            reports.push_back({kind, lines});
        };
        hooks.ShowBoxScore = [this](QWidget*, const std::string& box) { boxes.push_back(box); };
    }
    std::unique_ptr<season::ui::PlayoffsWindow> open(season::PlayoffGamePlayer* player = nullptr) {
        auto w = std::make_unique<season::ui::PlayoffsWindow>(session, hooks, player);
        // A game-done dialog is read as it opens, then closed as its "&Ok" would.
        w->RunModal = [this](QDialog& d) {
            auto* done = qobject_cast<season::ui::GameFinishedDialog*>(&d);
            ASSERT_NE(done, nullptr);
            gamesDone.push_back(
                done->TeamLabel[1]->text().trimmed() + " " + done->PointsLabel[1]->text().trimmed() + ", " +
                done->TeamLabel[2]->text().trimmed() + " " + done->PointsLabel[2]->text().trimmed());
        };
        w->onActivated();
        return w;
    }
    // Seeds place k with the team whose list item is `item`, as a click on the seed list does.
    void seed(season::ui::PlayoffsWindow& w, int place, int team) {
        const auto& items = w.TeamListTeams;
        const auto it = std::find(items.begin(), items.end(), team);
        w.TeamList[static_cast<std::size_t>(place)]->setCurrentIndex(static_cast<int>(it - items.begin()));
        w.onTeamListClicked(place);
    }
    void seedAll(season::ui::PlayoffsWindow& w) {
        w.TeamsPerBracketList->setCurrentIndex(1);
        w.onTeamsPerBracketListClicked();
        for (int k = 1; k <= 16; ++k) seed(w, k, k);
        w.onPairingsClicked();
    }

    pelvane::test::TempFolder tmp;
    pelvane::test::FixtureLeague fx;
    core::Session session;
    season::ui::SeasonWindowHooks hooks;
    platform::qt::ScopedScriptedDialogs dialogs;
    std::vector<std::pair<std::string, std::vector<std::string>>> reports;
    std::vector<std::string> boxes;
    std::vector<QString> gamesDone;  // each game-done dialog's teams and score
};

TEST_F(PlayoffsWindowTest, SeedsPairAndTheBoardShowsTheSeries) {
    auto w = open();
    pelvane::test::ExpectFitsSmallScreen(*w);
    EXPECT_EQ(w->TeamList[1]->count(), 17);  // the blank item and 16 teams by name
    seedAll(*w);
    const auto& p = session.league.Playoffs;
    EXPECT_EQ(p.SeriesHome[1], 1);
    EXPECT_EQ(p.SeriesVisitor[1], 8);
    EXPECT_EQ(p.SeriesHome[4], 3);
    EXPECT_EQ(p.SeriesVisitor[4], 6);
    EXPECT_TRUE(w->VisitorLabel[1]->text().endsWith(" 0"));
    EXPECT_TRUE(w->GameCommand[1]->isEnabled());
    EXPECT_FALSE(w->GameCommand[9]->isEnabled());
    EXPECT_FALSE(w->SwapHomeIceAdvantageCommand[13]->isVisible());
    // The record on disk holds the pairing.
    core::PlayoffRecord onDisk;
    std::vector<std::int16_t> active(session.league.Teams.size(), 1);
    core::LoadPlayoffs(onDisk, fx.folder, session.league.LeagueYear(), active);
    EXPECT_EQ(onDisk.SeriesHome[1], 1);

    w->onViewBracketsClicked();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first, "DATA");
    EXPECT_EQ(reports[0].second.size(), 47u);

    // Round 2 of the board: a feeder still open refuses the series.
    w->onGameClicked(9);
    EXPECT_EQ(dialogs.shown.back().text, "The Previous Round Has Not Been Completed!");
    w->onGameClicked(1);
    EXPECT_EQ(dialogs.shown.back().text, "Playing playoff games is not available in this version.");
}

TEST_F(PlayoffsWindowTest, TheSeedListsKeepTheExchangeSortsOrderOfEqualNames) {
    // Names A A B B A for teams 1..5: the exchange sort gives 1 2 5 4 3, a stable sort 1 2 5 3 4,
    // and swapping equal names too 5 2 1 4 3. Team 16's city reads with its "Y", last, and
    // shows as written.
    auto& teams = session.league.Teams;
    teams[1].City = teams[2].City = teams[5].City = "Alder <i>";
    teams[3].City = teams[4].City = "Brook &";
    for (int t = 6; t <= 15; ++t) teams[static_cast<std::size_t>(t)].City = "T" + std::to_string(t + 10);
    teams[16].City = "\xDDstad <b>&";
    auto w = open();
    const std::vector<int> expected = {0, 1, 2, 5, 4, 3, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    EXPECT_EQ(w->TeamListTeams, expected);
    EXPECT_EQ(w->TeamList[16]->itemText(16).toStdString(), "\xC3\x9Dstad <b>&");
    EXPECT_EQ(w->TeamList[16]->itemText(4).toStdString(), "Brook &");
}

TEST_F(PlayoffsWindowTest, DetailPanelStartDateAndCalendar) {
    auto w = open();
    seedAll(*w);
    // No played game bounds the start: April 10 with its message, and the panel opens with it,
    // its calendar where the date is changed.
    w->show();
    w->onBoxClicked(1);
    EXPECT_EQ(dialogs.shown.back().title, "Start Date: April 10");
    EXPECT_EQ(
        dialogs.shown.back().text.toStdString(),
        "A starting date has not been set for this series. This series will start April 10th. To change "
        "the start date pick another day on the calendar.");
    EXPECT_TRUE(w->PlayoffFrame->isVisible());
    EXPECT_EQ(w->MonthView->selectedDate().month(), 4);
    EXPECT_EQ(w->MonthView->selectedDate().day(), 10);
    // The date is kept: the second opening says nothing more.
    const std::size_t told = dialogs.shown.size();
    w->onXplayoffLabelClicked();
    w->onBoxClicked(1);
    EXPECT_EQ(dialogs.shown.size(), told);
    EXPECT_TRUE(w->PlayoffFrame->isVisible());
    ASSERT_EQ(w->PlayoffBoxList->count(), 1);
    EXPECT_EQ(w->PlayoffBoxList->item(0)->text(), "Next: April 10");
    w->MonthView_DateClick(4, 20);
    EXPECT_EQ(w->PlayoffBoxList->item(0)->text(), "Next: April 20");
    w->onPlayoffBoxListDoubleClicked(0);  // the "Next" line does nothing
    EXPECT_TRUE(boxes.empty());
    w->onBoxClicked(12);  // an empty series only beeps
    EXPECT_EQ(dialogs.beeps, 1);
}

// The seed numbers follow the grouping: with four teams a bracket each frame holds two groups
// of four, parted by a line and numbered 1 to 4 each; with eight, one group numbered 1 to 8.
// Every "1" is bold and two points larger than the other numbers.
TEST_F(PlayoffsWindowTest, TheSeedNumbersAndGroupLinesFollowTheTeamsPerBracket) {
    auto w = open();
    w->show();
    for (const int perBracketItem : {0, 1}) {
        SCOPED_TRACE(perBracketItem);
        w->TeamsPerBracketList->setCurrentIndex(perBracketItem);
        w->onTeamsPerBracketListClicked();
        const bool four = perBracketItem == 0;
        EXPECT_EQ(w->Line2->isVisible(), four);
        EXPECT_EQ(w->Line3->isVisible(), four);
        QStringList numbers;
        for (int k = 1; k <= 16; ++k) numbers << w->seedLabels[static_cast<std::size_t>(k)]->text();
        EXPECT_EQ(numbers.join(""), four ? "1234123412341234" : "1234567812345678");
        const qreal plain = w->seedLabels[2]->font().pointSizeF();
        for (int k = 1; k <= 16; ++k) {
            const QFont f = w->seedLabels[static_cast<std::size_t>(k)]->font();
            const bool one = numbers[k - 1] == "1";
            EXPECT_EQ(f.bold(), one) << k;
            EXPECT_EQ(f.pointSizeF(), one ? plain + 2 : plain) << k;
        }
    }
}

// The detail panel closes on a click on the window's background or on its "X"; a click on a
// team's label or inside the panel leaves it open.
TEST_F(PlayoffsWindowTest, AClickOnTheBackgroundClosesTheDetailPanel) {
    auto w = open();
    seedAll(*w);
    w->show();
    auto reopen = [&] {
        w->onBoxClicked(1);
        ASSERT_TRUE(w->PlayoffFrame->isVisible());
    };
    reopen();
    QTest::mouseClick(w->VisitorLabel[2], Qt::LeftButton);
    EXPECT_TRUE(w->PlayoffFrame->isVisible());
    QTest::mouseClick(w->PlayoffFrame, Qt::LeftButton, {}, QPoint(w->PlayoffFrame->width() / 2, 8));
    EXPECT_TRUE(w->PlayoffFrame->isVisible());
    QTest::mouseClick(w.get(), Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_FALSE(w->PlayoffFrame->isVisible());
    reopen();
    QTest::mouseClick(w->XplayoffLabel, Qt::LeftButton);
    EXPECT_FALSE(w->PlayoffFrame->isVisible());
}

// The window takes the main window's leader picture as its background; alone it keeps its own.
TEST_F(PlayoffsWindowTest, TheWindowWearsTheMainWindowsPicture) {
    EXPECT_FALSE(open()->autoFillBackground());
    pelvane::test::MainWindowLook look;
    auto w = open();
    EXPECT_EQ(pelvane::test::BackgroundTextureSize(*w), QSize(16, 8));
}

// Before the pairing the empty seed lists say what to do; a round-2 series holding only the
// winner of its first feeder offers its detail but no game to play until its second team comes.
TEST_F(PlayoffsWindowTest, EmptySeedsSayWhatToDoAndAHalfFilledSeriesOffersNoGame) {
    PostingStandIn player(session);
    auto w = open(&player);
    w->show();
    EXPECT_TRUE(w->SeedHintLabel->isVisible());
    EXPECT_EQ(w->SeedHintLabel->text().toStdString(), season::kSeedHintText);
    for (int k = 1; k <= 16; ++k)
        EXPECT_EQ(w->TeamList[static_cast<std::size_t>(k)]->currentIndex(), -1) << k;
    seedAll(*w);
    EXPECT_FALSE(w->SeedHintLabel->isVisible());
    // One game a round-1 series: series 1 is decided by its first game, series 2 still open.
    w->RoundList[1]->setCurrentIndex(0);
    w->onRoundListClicked(1);
    w->MonthView_DateClick(4, 20);  // no series selected yet: nothing
    w->SelectedSeries = 1;
    w->MonthView_DateClick(4, 20);
    dialogs.answers = {Answer::No};  // one game, not the whole series
    w->onAutoPlayClicked(1);
    const auto& p = session.league.Playoffs;
    ASSERT_EQ(p.SeriesHomeWins[1] + p.SeriesVisitorWins[1], 1);
    ASSERT_TRUE((p.SeriesHome[9] != 0) != (p.SeriesVisitor[9] != 0));
    EXPECT_FALSE(w->GameCommand[9]->isEnabled());
    EXPECT_FALSE(w->AutoPlayCommand[9]->isEnabled());
    EXPECT_TRUE(w->BoxCommand[9]->isEnabled());
    EXPECT_TRUE(w->GameCommand[2]->isEnabled());
    // Its second team in, the series offers its game.
    w->SelectedSeries = 2;
    w->MonthView_DateClick(4, 20);
    w->onAutoPlayClicked(2);
    EXPECT_TRUE(w->GameCommand[9]->isEnabled());
    EXPECT_TRUE(w->AutoPlayCommand[9]->isEnabled());
}

TEST_F(PlayoffsWindowTest, SettingsRefusalsAndClearing) {
    auto w = open();
    seedAll(*w);
    session.league.Playoffs.SeriesHomeWins[9] = 1;
    w->RoundList[2]->setCurrentIndex(2);
    w->onRoundListClicked(2);
    EXPECT_EQ(dialogs.shown.back().text, "You may not change series length after the round has started!");
    EXPECT_EQ(w->RoundList[2]->currentIndex(), 3);
    session.league.Playoffs.SeriesHomeWins[9] = 0;
    w->RoundList[2]->setCurrentIndex(2);
    w->onRoundListClicked(2);
    EXPECT_EQ(session.league.Playoffs.WinsNeeded[2], 3);

    // Watching computer games refuses every computer play path.
    session.program.Settings.SetupData.ViewComputerPlays = 1;
    PostingStandIn player(session);
    auto played = open(&player);
    played->onQuickPlayRoundClicked();
    EXPECT_EQ(dialogs.shown.back().title, "Invalid Choice!");
    played->onQuickPlayBracketClicked();
    EXPECT_EQ(dialogs.shown.back().title, "Invalid Choice!");
    EXPECT_EQ(player.posted, 0);

    dialogs.answers = {Answer::Yes};
    w->onClearPlayoffsClicked();
    EXPECT_EQ(session.league.Playoffs.SeriesHome[1], 0);
    EXPECT_EQ(session.league.Playoffs.Seeds[1], 1);
}

TEST_F(PlayoffsWindowTest, QuickPlayBracketPlaysAndPostsEveryGame) {
    PostingStandIn player(session);
    auto w = open(&player);
    seedAll(*w);
    dialogs.answers = {Answer::Yes};
    w->onQuickPlayBracketClicked();
    EXPECT_EQ(dialogs.shown.back().text, "Bracket Complete!");
    // A question asks with the question icon, not an error's.
    for (const auto& shown : dialogs.shown) {
        if (shown.question) {
            EXPECT_EQ(shown.icon, platform::qt::Icon::Question) << shown.text.toStdString();
        }
    }
    const auto& p = session.league.Playoffs;
    // The game's home side always wins: every best-of-7 goes the distance, the series' home team winning.
    for (int s = 1; s <= 15; ++s) {
        EXPECT_EQ(p.SeriesHomeWins[static_cast<std::size_t>(s)], 4) << s;
        EXPECT_EQ(p.SeriesVisitorWins[static_cast<std::size_t>(s)], 3) << s;
    }
    EXPECT_EQ(player.posted, 15 * 7);
    EXPECT_FALSE(w->AutoPlayCommand[15]->isEnabled());
    auto scores = core::LoadScores(fx.folder);
    ASSERT_EQ(scores.size(), 105u);
    std::set<int> series;
    for (const auto& g : scores) series.insert(g.PlayoffGameNumber);
    EXPECT_EQ(series.size(), 15u);
    // Game order of series 1: H,H,R,R,H,R,H at the series' home team's rink.
    std::string order;
    for (const auto& g : scores)
        if (g.PlayoffGameNumber == 1) order += g.HomeTeam == p.SeriesHome[1] ? 'H' : 'R';
    EXPECT_EQ(order, "HHRRHRH");

    // Clear Playoffs takes every playoff game back out of "SCORES".
    dialogs.answers = {Answer::Yes};
    w->onClearPlayoffsClicked();
    EXPECT_TRUE(core::LoadScores(fx.folder).empty());
}

TEST_F(PlayoffsWindowTest, QuickPlayRoundEndsWithTheRoundMessage) {
    PostingStandIn player(session);
    auto w = open(&player);
    seedAll(*w);
    dialogs.answers = {Answer::Yes};
    w->onQuickPlayRoundClicked();
    EXPECT_EQ(dialogs.shown.back().text, "Round 1 Complete!");
    for (int s = 1; s <= 8; ++s) EXPECT_FALSE(w->AutoPlayCommand[static_cast<std::size_t>(s)]->isEnabled());
    EXPECT_TRUE(w->AutoPlayCommand[9]->isEnabled());
    EXPECT_EQ(player.posted, 8 * 7);
}

// A third game that fails to play is reported and nothing is played after it.
void expectStopsAtFailedGame(PlayoffsWindowTest& t, void (season::ui::PlayoffsWindow::*click)()) {
    PostingStandIn player(t.session);
    player.failOn = 3;
    auto w = t.open(&player);
    t.seedAll(*w);
    t.dialogs.shown.clear();
    t.dialogs.answers = {Answer::Yes};
    ((*w).*click)();
    EXPECT_EQ(player.posted, 2);
    ASSERT_FALSE(t.dialogs.shown.empty());
    EXPECT_TRUE(t.dialogs.shown.back().text.contains("was not played: The game stopped before its end."));
    for (const auto& shown : t.dialogs.shown) EXPECT_FALSE(shown.text.contains("Complete!"));
}

TEST_F(PlayoffsWindowTest, AFailedGameStopsQuickPlayRound) {
    expectStopsAtFailedGame(*this, &season::ui::PlayoffsWindow::onQuickPlayRoundClicked);
}

TEST_F(PlayoffsWindowTest, AFailedGameStopsQuickPlayBracket) {
    expectStopsAtFailedGame(*this, &season::ui::PlayoffsWindow::onQuickPlayBracketClicked);
}

TEST_F(PlayoffsWindowTest, AutoPlaysAWholeSeriesThroughTheEnginePlayer) {
    session.program.Era = pelvane::test::FixtureEraTable();
    season::EngineGamePlayer player(session.league, session.program.Era, session.dice);
    player.EntryDate = "04-10-2001";
    pelvane::test::ShortGameResolution shortGame;  // the home side wins every game 1-0
    player.Services().resolution = &shortGame;
    auto w = open(&player);
    seedAll(*w);
    dialogs.answers = {Answer::Yes};
    w->onAutoPlayClicked(1);
    EXPECT_EQ(dialogs.shown.back().text, "Series Complete!");
    const auto& p = session.league.Playoffs;
    EXPECT_EQ(p.SeriesHomeWins[1], 4);
    EXPECT_EQ(p.SeriesVisitorWins[1], 3);
    // The winner moved on to round 2, and every game is in "SCORES" with its series.
    EXPECT_TRUE(p.SeriesVisitor[9] == p.SeriesHome[1] || p.SeriesHome[9] == p.SeriesHome[1]);
    const auto scores = core::LoadScores(fx.folder);
    ASSERT_EQ(scores.size(), 7u);
    for (const auto& g : scores) EXPECT_EQ(g.PlayoffGameNumber, 1);
    // The bracket on file holds the result too.
    core::PlayoffRecord onFile;
    std::vector<std::int16_t> active(session.league.Teams.size(), 0);
    for (std::size_t t = 1; t < session.league.Teams.size(); ++t) active[t] = session.league.Teams[t].Active;
    core::LoadPlayoffs(onFile, fx.folder, session.league.LeagueYear(), active);
    EXPECT_EQ(onFile.SeriesHomeWins[1], 4);
}

// A game the computer plays from "Auto" ends as any game does: with its box score when the
// preference asks for one, else with the game-done dialog. A quick-played series shows each
// game's dialog but opens no box score.
TEST_F(PlayoffsWindowTest, AnAutoPlayedGameEndsWithItsBoxScoreOrItsGameDoneDialog) {
    struct Case {
        std::uint8_t autoBox;
        Answer wholeSeries;
        bool dialogEachGame, boxEachGame, boxFirstGameOnly;
    };
    // A whole series quick-played opens its first game's box score only: from the second game
    // on it is a batch of games.
    for (const Case c :
         {Case{0, Answer::No, true, false, false}, Case{1, Answer::No, false, true, false},
          Case{0, Answer::Yes, true, false, false}, Case{1, Answer::Yes, false, false, true}}) {
        const std::string tag =
            std::to_string(c.autoBox) + (c.wholeSeries == Answer::Yes ? " series" : " game");
        dialogs.shown.clear();
        boxes.clear();
        gamesDone.clear();
        session.program.Settings.SetupData.AutoDisplayBoxAfterGame = c.autoBox;
        PostingStandIn player(session);
        auto w = open(&player);
        dialogs.answers = {Answer::Yes};
        w->onClearPlayoffsClicked();
        seedAll(*w);
        // A series' first press may only tell its default start date.
        for (int press = 1; press <= 2 && player.posted == 0; ++press) {
            dialogs.answers = {c.wholeSeries};
            w->onAutoPlayClicked(1);
        }
        ASSERT_GE(player.posted, c.wholeSeries == Answer::Yes ? 7 : 1) << tag;
        EXPECT_EQ(gamesDone.size(), c.dialogEachGame ? static_cast<std::size_t>(player.posted) : 0u) << tag;
        EXPECT_EQ(boxes.size(), c.boxEachGame        ? static_cast<std::size_t>(player.posted)
                                : c.boxFirstGameOnly ? 1u
                                                     : 0u)
            << tag;
        const auto& p = session.league.Playoffs;
        const auto city = [&](int team) {
            return season::ui::q(
                platform::TrimSpaces(session.league.Teams[static_cast<std::size_t>(team)].City));
        };
        const QString home = city(p.SeriesHome[1]), road = city(p.SeriesVisitor[1]);
        // The first game is at the series' home team's rink, which the stand-in's home side wins 3-1.
        if (!gamesDone.empty()) {
            EXPECT_EQ(gamesDone.front(), road + " 1, " + home + " 3") << tag;
        }
        // The third at the other team's, whose home side then wins.
        if (gamesDone.size() > 2) {
            EXPECT_EQ(gamesDone[2], home + " 1, " + road + " 3") << tag;
        }
        if (!boxes.empty()) {
            EXPECT_EQ(boxes.front(), "BOX1.BOX") << tag;
        }
    }
}

TEST_F(PlayoffsWindowTest, PlayHandsTheSeriesNextGameToTheGameWindow) {
    PostingStandIn standIn(session);
    std::vector<season::GameToPlay> handed;
    bool cancel = false;
    hooks.PlayPlayoffGame = [&](QWidget*, const season::GameToPlay& g) {
        handed.push_back(g);
        return cancel ? season::PlayedGameOutcome{} : standIn.PlayAndPost(g);
    };
    auto w = open();
    seedAll(*w);
    auto& p = session.league.Playoffs;
    p.SeriesStartMonth[1] = 4;  // April 20
    p.SeriesStartDay[1] = 20;
    for (int n = 0; n < 3; ++n) w->onGameClicked(1);
    ASSERT_EQ(handed.size(), 3u);
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(handed[static_cast<std::size_t>(n)].series, 1);
        EXPECT_EQ(handed[static_cast<std::size_t>(n)].round, 1);
        EXPECT_EQ(handed[static_cast<std::size_t>(n)].gameNumber, n + 1);
    }
    // Games 1 and 2 at the series' home team's rink, game 3 at the road team's.
    EXPECT_EQ(handed[0].home, p.SeriesHome[1]);
    EXPECT_EQ(handed[1].home, p.SeriesHome[1]);
    EXPECT_EQ(handed[2].home, p.SeriesVisitor[1]);
    EXPECT_EQ(handed[0].calendarMonth, 4);
    EXPECT_EQ(handed[0].day, 20);
    EXPECT_EQ(p.SeriesHomeWins[1], 2);
    EXPECT_EQ(p.SeriesVisitorWins[1], 1);
    EXPECT_TRUE(w->HomeLabel[1]->text().endsWith(" 2"));
    // A game the user cancels or leaves changes nothing and says nothing more.
    cancel = true;
    const std::size_t shown = dialogs.shown.size();
    w->onGameClicked(1);
    EXPECT_EQ(handed.size(), 4u);
    EXPECT_EQ(handed[3].gameNumber, 4);
    EXPECT_EQ(p.SeriesHomeWins[1] + p.SeriesVisitorWins[1], 3);
    EXPECT_EQ(dialogs.shown.size(), shown);
}

// A series without a start date: its first "Play" tells the default date and plays nothing, so
// the user may move the date in the series' detail first; the next "Play" plays on that date.
TEST_F(PlayoffsWindowTest, TheFirstPlayOfASeriesTellsItsDefaultStartDateAndTheNextPlaysOnIt) {
    PostingStandIn standIn(session);
    std::vector<season::GameToPlay> handed;
    hooks.PlayPlayoffGame = [&](QWidget*, const season::GameToPlay& g) {
        handed.push_back(g);
        return standIn.PlayAndPost(g);
    };
    auto w = open(&standIn);
    seedAll(*w);
    w->onGameClicked(1);
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown.back().title, "Start Date: April 10");
    EXPECT_TRUE(handed.empty()) << "the click that tells the default date plays nothing";
    const auto& p = session.league.Playoffs;
    EXPECT_EQ(p.SeriesHomeWins[1] + p.SeriesVisitorWins[1], 0);
    const std::size_t told = dialogs.shown.size();
    w->onGameClicked(1);
    EXPECT_EQ(dialogs.shown.size(), told) << "the date is told once";
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].gameNumber, 1);
    EXPECT_EQ(handed[0].calendarMonth, 4);
    EXPECT_EQ(handed[0].day, 10);
    EXPECT_EQ(p.SeriesHomeWins[1] + p.SeriesVisitorWins[1], 1);
    EXPECT_TRUE(w->HomeLabel[1]->text().endsWith(" 1"));
}

// Only the first seed of each bracket, as the hint says is enough: "Set Pairings" pairs them in
// the final, at the foot of the board, and the board brings that series into view.
TEST_F(PlayoffsWindowTest, PairingsOfOnlyTheFirstSeedsShowTheirSeries) {
    auto w = open();
    w->resize(1300, 700);
    w->show();
    EXPECT_TRUE(w->SeedHintLabel->isVisible());
    seed(*w, 1, 1);
    seed(*w, 9, 2);
    w->onPairingsClicked();
    const auto& p = session.league.Playoffs;
    ASSERT_EQ(p.SeriesHome[15], 1);
    ASSERT_EQ(p.SeriesVisitor[15], 2);
    for (int s = 1; s <= 14; ++s) EXPECT_EQ(p.SeriesHome[static_cast<std::size_t>(s)], 0) << s;
    auto* board = w->BracketScroll->viewport();
    for (QWidget* row :
         std::initializer_list<QWidget*>{w->VisitorLabel[15], w->HomeLabel[15], w->GameCommand[15]}) {
        const QRect at(row->mapTo(board, QPoint(0, 0)), row->size());
        EXPECT_TRUE(board->rect().contains(at)) << "the final's row lies off the board's view";
    }
    EXPECT_TRUE(dialogs.shown.empty());
}

// A best-of-3 round played game by game by the engine, the home side winning each: every game's
// stored box score tells the series with that game counted, the deciding one that it is won.
TEST_F(PlayoffsWindowTest, EachGamesBoxScoreTellsTheSeriesWithThatGameCounted) {
    session.program.Era = pelvane::test::FixtureEraTable();
    season::EngineGamePlayer player(session.league, session.program.Era, session.dice);
    player.EntryDate = "04-10-2001";
    pelvane::test::ShortGameResolution shortGame;  // the home side wins every game 1-0
    player.Services().resolution = &shortGame;
    auto w = open(&player);
    seedAll(*w);
    w->RoundList[1]->setCurrentIndex(1);  // best of 3
    w->onRoundListClicked(1);
    const auto& p = session.league.Playoffs;
    const std::string home =
        platform::TrimSpaces(session.league.Teams[static_cast<std::size_t>(p.SeriesHome[1])].City);
    const std::vector<std::string> expected = {home + " Leads Series 1-0", "Series Tied At 1",
                                               home + " Wins Series 2-1"};
    // The series' first click only tells its default start date.
    dialogs.answers = {Answer::No};
    w->onAutoPlayClicked(1);
    ASSERT_EQ(dialogs.shown.back().title, "Start Date: April 10");
    ASSERT_EQ(p.SeriesHomeWins[1] + p.SeriesVisitorWins[1], 0);
    for (std::size_t game = 1; game <= expected.size(); ++game) {
        SCOPED_TRACE(game);
        dialogs.answers = {Answer::No};
        w->onAutoPlayClicked(1);
        ASSERT_EQ(p.SeriesHomeWins[1] + p.SeriesVisitorWins[1], static_cast<int>(game));
        const std::string box =
            platform::TrimSpaces(p.GameBoxFiles[core::PlayoffRecord::gameEntry(static_cast<int>(game), 1)]);
        const auto stored = season::LoadBoxScoreFile(fx.folder, box);
        ASSERT_TRUE(stored.has_value()) << box;
        ASSERT_FALSE(stored->TextLines.empty());
        // The title names the series as it stands after the game, the venue two blanks on.
        const std::string& title = stored->TextLines.front();
        const std::string series = "Playoff Game: " + expected[game - 1];
        const std::size_t at = title.find(series);
        ASSERT_NE(at, std::string::npos) << title;
        const std::string rest = title.substr(at + series.size());
        EXPECT_TRUE(rest.empty() || rest.rfind("  ", 0) == 0) << title;
    }
    EXPECT_TRUE(season::SeriesDecided(p, 1));
}

// The whole bracket by the engine's own game, on sixteen full rosters: every series is played
// to its end and posted.
TEST(PlayoffRealGames, QuickPlayBracketPlaysEverySeriesToItsEnd) {
    pelvane::test::qtTestApp();
    pelvane::test::TempFolder tmp;
    pelvane::test::FixtureOptions options;
    options.gamesPerPair = 0;
    const auto fx = pelvane::test::WriteFixtureLeague(tmp.path(), 16, 22, options);
    core::Session session;
    session.program.Era = pelvane::test::FixtureEraTable();
    core::LoadLeague(session.league, fx.folder, session.program.Era);
    session.dice = core::Dice(2024);
    season::EngineGamePlayer player(session.league, session.program.Era, session.dice);
    player.EntryDate = "04-10-2001";
    platform::qt::ScopedScriptedDialogs dialogs;
    season::ui::PlayoffsWindow w(session, {}, &player);
    int gamesDone = 0;
    w.RunModal = [&gamesDone](QDialog&) { ++gamesDone; };
    w.onActivated();
    w.TeamsPerBracketList->setCurrentIndex(1);
    w.onTeamsPerBracketListClicked();
    for (int k = 1; k <= 16; ++k) {
        const auto& items = w.TeamListTeams;
        w.TeamList[static_cast<std::size_t>(k)]->setCurrentIndex(
            static_cast<int>(std::find(items.begin(), items.end(), k) - items.begin()));
        w.onTeamListClicked(k);
    }
    w.onPairingsClicked();
    dialogs.answers = {Answer::Yes};
    w.onQuickPlayBracketClicked();
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown.back().text, "Bracket Complete!");
    for (const auto& shown : dialogs.shown)
        EXPECT_FALSE(shown.text.contains("was not played")) << shown.text.toStdString();

    const core::PlayoffRecord& p = session.league.Playoffs;
    int games = 0;
    std::set<int> champions;
    for (int s = 1; s <= 15; ++s) {
        const auto i = static_cast<std::size_t>(s);
        const int needed = p.WinsNeeded[static_cast<std::size_t>(season::PlayoffRoundOf(s))];
        EXPECT_TRUE(season::SeriesDecided(p, s)) << s;
        EXPECT_EQ(std::max(p.SeriesHomeWins[i], p.SeriesVisitorWins[i]), needed) << s;
        EXPECT_LT(std::min(p.SeriesHomeWins[i], p.SeriesVisitorWins[i]), needed) << s;
        games += p.SeriesHomeWins[i] + p.SeriesVisitorWins[i];
    }
    // Each round's winners are the next round's teams.
    for (int s = 9; s <= 15; ++s) {
        const auto i = static_cast<std::size_t>(s);
        EXPECT_NE(p.SeriesHome[i], 0) << s;
        EXPECT_NE(p.SeriesVisitor[i], 0) << s;
    }
    const auto scores = core::LoadScores(fx.folder);
    ASSERT_EQ(static_cast<int>(scores.size()), games);
    EXPECT_EQ(gamesDone, games);
    std::map<int, int> perSeries;
    for (const auto& g : scores) {
        EXPECT_EQ(g.GameKindLetter, "P");
        EXPECT_NE(g.VisitorScore, g.HomeScore);
        ++perSeries[g.PlayoffGameNumber];
    }
    EXPECT_EQ(perSeries.size(), 15u);
    for (const auto& [s, n] : perSeries) {
        const auto i = static_cast<std::size_t>(s);
        EXPECT_EQ(n, p.SeriesHomeWins[i] + p.SeriesVisitorWins[i]) << s;
    }
}

}  // namespace
