// The autoplay window offscreen: its board, calendar, standings, runs and tiles.
#include "core/records/PlayerFile.h"
#include "platform/Text1252.h"
#include "platform/qt/RecordText.h"
#include "season/GameHighlights.h"
#include "tests/season/ui/AutoplayWindowFixture.h"

namespace {

using namespace autoplay_window_test;

TEST_F(AutoplayWindowTest, BeforeItsFirstShowingTheDateReadsToday) {
    season::ui::AutoplayWindow w(session, hooks, player.get());
    EXPECT_EQ(w.DateLabel->text(), "Today");
    EXPECT_TRUE(w.Board->tiles().empty());
}

TEST_F(AutoplayWindowTest, OpensOnTheFirstOpenDateWithItsPlayCaptions) {
    auto w = open();
    EXPECT_EQ(w->windowTitle(), "Pelvane Hockey Scheduled Games");
    pelvane::test::ExpectFitsSmallScreen(*w);
    EXPECT_EQ(w->BoardMonth, 10);
    EXPECT_EQ(w->BoardDay, 5);
    EXPECT_EQ(w->MonthView->selectedDate().month(), 10);
    EXPECT_EQ(w->MonthView->selectedDate().day(), 5);
    EXPECT_EQ(w->PlayDayCommand[1]->text(), "Play Oct 5");
    EXPECT_EQ(w->PlayDayCommand[2]->text(), "Play Through Oct 5");
    EXPECT_EQ(w->PlayDayCommand[3]->text(), "Play October");
    EXPECT_EQ(w->PlayDayCommand[4]->text(), "Play All Games");
    EXPECT_EQ(w->DateLabel->text(), "October 5");
    // The day's two games: a list row and a tile each, both offering Play and Auto.
    ASSERT_EQ(w->Grid->rowCount(), 3);
    EXPECT_EQ(w->Grid->item(1, 0)->text(), "Unplayed X= 1");
    ASSERT_EQ(w->Board->tiles().size(), 2u);
    for (const auto& tile : w->Board->tiles()) EXPECT_FALSE(tile.played);
    // The board's three columns are seen whole.
    EXPECT_LE(w->Board->tileRect(2).right(), w->Board->width());
    EXPECT_FALSE(w->SeasonCompleteLabel->isVisible());
    // Four active teams in the first division of the standings.
    EXPECT_EQ(w->StandingsGrid->item(1, 5)->text(), "0");
    EXPECT_FALSE(w->StandingsGrid->item(4, 0)->text().isEmpty());
}

TEST_F(AutoplayWindowTest, PlayAllGamesPostsEveryGameAndRedrawsOncePerGame) {
    auto w = open();
    const int redraws = w->RedrawCount;
    w->onPlayDayClicked(4);
    runTimer(*w);
    EXPECT_EQ(dialogs.shown.back().text, "All requested games have been played.");
    EXPECT_EQ(statusesOnFile(), "PPPPPP");
    for (const auto& g : session.league.ScheduleGames) {
        const std::string box = platform::TrimSpaces(g.BoxFile);
        ASSERT_FALSE(box.empty());
        EXPECT_TRUE(std::filesystem::exists(fx.folder / box)) << box;
    }
    EXPECT_EQ(core::LoadScores(fx.folder).size(), 6u);
    EXPECT_EQ(w->RedrawCount - redraws, 6);
    EXPECT_TRUE(w->SeasonCompleteLabel->isVisible());
    // The run counted its games out of the six requested.
    EXPECT_TRUE(w->RunProgress->isVisible());
    EXPECT_EQ(w->RunProgress->text(), "6 of 6 games played");
    // The board followed the games to their last day, each tile showing its result.
    EXPECT_EQ(w->BoardDay, 9);
    for (const auto& tile : w->Board->tiles()) EXPECT_TRUE(tile.played);
    EXPECT_EQ(w->Grid->item(1, 0)->text(), "  0-1 X= 5");
    pelvane::test::SaveWindowPicture(*w, "autoplay-played");
    // The home side won every game: the standings rank from the league in memory.
    int points = 0;
    for (int row = 1; row <= 4; ++row) points += w->StandingsGrid->item(row, 5)->text().toInt();
    EXPECT_EQ(points, 12);
}

// With the engine's own seams "Play All Games" plays each day's games side by side: one redraw
// a day, and the progress counts every game posted.
TEST_F(AutoplayWindowTest, PlayAllGamesSideBySideCountsEveryPostedGame) {
    player = std::make_unique<season::EngineGamePlayer>(session.league, session.program.Era, session.dice);
    player->EntryDate = "12-17-2026";
    auto w = open();
    const int redraws = w->RedrawCount;
    w->onPlayDayClicked(4);
    EXPECT_TRUE(w->autoplay().SideBySide);
    runTimer(*w);
    EXPECT_EQ(dialogs.shown.back().text, "All requested games have been played.");
    EXPECT_EQ(statusesOnFile(), "PPPPPP");
    EXPECT_EQ(core::LoadScores(fx.folder).size(), 6u);
    EXPECT_EQ(w->RunProgress->text(), "6 of 6 games played");
    EXPECT_EQ(w->RedrawCount - redraws, 3);  // three days of two games
}

TEST_F(AutoplayWindowTest, TheLeadersTabShowsTheLeadersFile) {
    season::LeadersTable leaders = season::ReadLeadersFile(fx.folder);
    leaders.Marker = season::kLeadersMarker;
    leaders.at(1, 2) = {"Ann Able", "ABC", 7, 1};
    leaders.at(1, 5) = {"Bo Baker", "XYZ", 9123, 2};
    season::WriteLeadersFile(fx.folder, leaders);
    auto w = open();
    EXPECT_EQ(w->LeaderGrid[1]->item(0, 0)->text(), "Goals");
    EXPECT_EQ(w->LeaderGrid[1]->item(1, 0)->text().trimmed(), "Ann Able");
    EXPECT_EQ(w->LeaderGrid[1]->item(1, 2)->text(), "7");
    EXPECT_EQ(w->LeaderGrid[4]->item(1, 2)->text(), ".912");
    EXPECT_TRUE(w->LeaderGrid[1]->item(2, 0)->text().isEmpty());
}

// A redraw keeps the cells whose text stays, so only what a posted game changed is drawn again;
// a cell the redraw no longer fills is emptied, as clearing the grid would.
TEST_F(AutoplayWindowTest, ARedrawTouchesOnlyTheCellsThatChangedAndEmptiesTheOnesLeftOver) {
    auto w = open();
    int standingsChanges = 0, leaderChanges = 0;
    const auto count = [](QTableWidget* grid, int& changes) {
        QObject::connect(grid->model(), &QAbstractItemModel::dataChanged, [&changes] { ++changes; });
        QObject::connect(grid->model(), &QAbstractItemModel::modelReset, [&changes] { ++changes; });
    };
    count(w->StandingsGrid, standingsChanges);
    count(w->LeaderGrid[1], leaderChanges);
    const QString firstTeam = w->StandingsGrid->item(1, 0)->text();
    // A text left in a division the league does not use is not the board's.
    w->StandingsGrid->setItem(3, 8, new QTableWidgetItem("stale"));
    w->DisplaySked();
    w->DisplayStandings();
    EXPECT_EQ(w->StandingsGrid->item(3, 8), nullptr);
    EXPECT_EQ(w->StandingsGrid->item(1, 0)->text(), firstTeam);
    EXPECT_EQ(leaderChanges, 0);
    // Nothing changed since: nothing is drawn again.
    standingsChanges = 0;
    w->DisplaySked();
    w->DisplayStandings();
    EXPECT_EQ(standingsChanges, 0);
    EXPECT_EQ(leaderChanges, 0);

    // A new goal leader: his two cells of the goals grid and no other.
    season::LeadersTable leaders = season::ReadLeadersFile(fx.folder);
    leaders.Marker = season::kLeadersMarker;
    leaders.at(1, 2) = {"\xC5ldervoss, N\xF8rd", "ABC", 7, 1};
    season::WriteLeadersFile(fx.folder, leaders);
    w->DisplaySked();
    EXPECT_EQ(leaderChanges, 3);  // name, team and goals of the first rank
    EXPECT_EQ(w->LeaderGrid[1]->item(1, 0)->text().trimmed(), QString::fromUtf8("\u00C5ldervoss, N\u00F8rd"));
    EXPECT_EQ(w->LeaderGrid[1]->item(1, 2)->text(), "7");
    EXPECT_EQ(standingsChanges, 0);
}

TEST_F(AutoplayWindowTest, PauseUnmarksAndSavesAndTheNextOpeningResumesAtTheFirstUnplayedGame) {
    auto w = open();
    w->onPlayDayClicked(4);  // the first game is played at once
    w->onPlayTimer();        // and the second by the timer
    w->onPauseClicked();
    EXPECT_FALSE(w->autoplay().TimerMayStart());
    EXPECT_EQ(statusesOnFile(), "PPUUUU");
    EXPECT_EQ(w->RunProgress->text(), "2 of 6 games played");
    w->onPlayTimer();
    EXPECT_EQ(statusesOnFile(), "PPUUUU");
    w->hide();
    w->show();
    EXPECT_EQ(w->BoardDay, 7);
    EXPECT_EQ(w->PlayDayCommand[1]->text(), "Play Oct 7");
    w->onPlayDayClicked(1);
    runTimer(*w);
    EXPECT_EQ(statusesOnFile(), "PPPPUU");
    // Closing the window is its Exit: nothing stays marked.
    w->close();
    EXPECT_EQ(statusesOnFile(), "PPPPUU");
}

TEST_F(AutoplayWindowTest, APlayedDayMovesTheCalendarOnAndACompleteSeasonReopensOnItsLastDay) {
    auto w = open();
    w->onPlayDayClicked(1);  // October 5
    runTimer(*w);
    EXPECT_EQ(dialogs.shown.back().text, "All requested games have been played.");
    EXPECT_EQ(w->RunProgress->text(), "2 of 2 games played");
    // The board, the calendar and the buttons go on to the next day with games to play.
    EXPECT_EQ(std::make_pair(w->BoardMonth, w->BoardDay), std::make_pair(10, 7));
    EXPECT_EQ(w->MonthView->selectedDate().day(), 7);
    EXPECT_EQ(w->PlayDayCommand[1]->text(), "Play Oct 7");
    EXPECT_EQ(w->DateLabel->text(), "October 7");
    for (const auto& tile : w->Board->tiles()) EXPECT_FALSE(tile.played);

    // The whole season played, the window opened again: everything names the last day.
    w->onPlayDayClicked(4);
    runTimer(*w);
    w->hide();
    w->show();
    EXPECT_TRUE(w->SeasonCompleteLabel->isVisible());
    EXPECT_FALSE(w->RunProgress->isVisible());
    EXPECT_EQ(std::make_pair(w->BoardMonth, w->BoardDay), std::make_pair(10, 9));
    EXPECT_EQ(w->MonthView->selectedDate().month(), 10);
    EXPECT_EQ(w->MonthView->selectedDate().day(), 9);
    EXPECT_EQ(w->PlayDayCommand[1]->text(), "Play Oct 9");
    EXPECT_EQ(w->DateLabel->text(), "October 9");
    for (const auto& tile : w->Board->tiles()) EXPECT_TRUE(tile.played);
    // Each played tile's star line has a row of its own inside the tile, clear of its Box button.
    for (int tile = 0; tile < static_cast<int>(w->Board->tiles().size()); ++tile) {
        const QRect star = w->Board->starRect(tile);
        EXPECT_TRUE(w->Board->tileRect(tile).contains(star)) << tile;
        EXPECT_FALSE(star.intersects(w->Board->partRect(tile, season::ui::AutoplayTileBoard::Part::Box)))
            << tile;
        EXPECT_GE(star.width(), w->Board->tileWidth() - 16) << tile;
    }
}

TEST_F(AutoplayWindowTest, HighlightsFollowTheFileNewestFirst) {
    const auto file = fx.folder / "HkHighlights.txt";
    auto write = [&](const std::vector<std::string>& lines) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        for (const std::string& l : lines) out << '"' << l << "\"\r\n";
    };
    write({"h1", "h2"});
    auto w = open();
    auto shown = [&] {
        std::vector<std::string> items;
        for (int i = 0; i < w->HighlightGrid->count(); ++i)
            items.push_back(w->HighlightGrid->item(i)->text().toStdString());
        return items;
    };
    EXPECT_EQ(shown(), (std::vector<std::string>{"h2", "h1"}));
    // Each redraw after a posting brings the file's new lines to the top.
    write({"h1", "h2", "h3", "h4", "h5"});
    w->DisplaySked();
    EXPECT_EQ(shown(), (std::vector<std::string>{"h5", "h4", "h3", "h2", "h1"}));
    w->DisplaySked();
    EXPECT_EQ(w->HighlightGrid->count(), 5);
    // A file begun afresh replaces the list.
    write({"n1"});
    w->DisplaySked();
    EXPECT_EQ(shown(), (std::vector<std::string>{"n1"}));
}

// A highlight about a name with double quotes and a comma keeps them: in the file the quotes are
// doubled, and the board shows the line as it was made.
TEST_F(AutoplayWindowTest, AHighlightKeepsTheQuotesOfAName) {
    const std::string line = "Oct  7 ALD Zo\xEB O'Brien, \"Jr\" 2 Goals, 1 Ast,";
    season::AddGameHighlight(fx.folder, line);
    const platform::Bytes bytes = platform::readWholeFile(fx.folder / "HkHighlights.txt");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
              "\"Oct  7 ALD Zo\xC3\xAB O'Brien, \"\"Jr\"\" 2 Goals, 1 Ast,\"\r\n");
    auto w = open();
    ASSERT_EQ(w->HighlightGrid->count(), 1);
    EXPECT_EQ(w->HighlightGrid->item(0)->text(), platform::qt::fromRecordText(line));
}

// A run's highlights (the home side's first skater scores twice in each game) appended to a
// league's file that holds an older Windows-1252 line: the new lines go to the file in UTF-8,
// and the list reads every line whole, the older one too.
TEST_F(AutoplayWindowTest, ARunsHighlightsAreUtf8BesideOlderLinesAndAllShowWhole) {
    struct TwoGoalGame : engine::ResolutionService {
        void ResolvePlay(engine::GameContext& ctx) override {
            if (++plays % 5 != 0) return;
            engine::Game& g = ctx.game;
            g.score.SideScores[2] = 2;
            g.Sides.SidePlayers[2][1].Stats[2].Goals = 2;
            g.energy.GameIceSeconds[2][1] = 600;
            g.endStage.SideShots[2] = 2;
            g.flow.GameOver = true;
        }
        int plays = 0;
    } twoGoals;
    player->Services().resolution = &twoGoals;
    for (int n = 1; n <= fx.playerCount; ++n) {
        core::PlayerRecord p = core::readPlayer(fx.folder, static_cast<std::size_t>(n));
        p.LastName = "Nord\xE9";
        core::writePlayer(fx.folder, static_cast<std::size_t>(n), p);
        session.league.Players.at(static_cast<std::size_t>(n)) = p;
    }
    const std::string older = "\"Oct  1 AAA Zo\xEB Older 2 Goals\"\r\n";
    std::ofstream(fx.folder / "HkHighlights.txt", std::ios::binary) << older;
    auto w = open();
    w->onPlayDayClicked(1);  // October 5
    runTimer(*w);
    const platform::Bytes bytes = platform::readWholeFile(fx.folder / "HkHighlights.txt");
    const std::string file(bytes.begin(), bytes.end());
    ASSERT_EQ(file.rfind(older, 0), 0u);
    const std::string added = file.substr(older.size());
    EXPECT_TRUE(platform::isUtf8(added));
    EXPECT_NE(added.find("Nord\xC3\xA9 2 Goals\"\r\n"), std::string::npos) << added;
    ASSERT_EQ(w->HighlightGrid->count(), 3);  // the day's two games, and the older line
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(w->HighlightGrid->item(i)->text().endsWith(QString::fromUtf8("Nord\xC3\xA9 2 Goals")))
            << w->HighlightGrid->item(i)->text().toStdString();
    EXPECT_EQ(w->HighlightGrid->item(2)->text(), QString::fromUtf8("Oct  1 AAA Zo\xC3\xAB Older 2 Goals"));
}

TEST_F(AutoplayWindowTest, StandingsTabsShowSixDivisionsEachAndFitTheirTexts) {
    auto w = open();
    // Four tabs of six divisions; the fixture's four teams are all in division 1.
    ASSERT_EQ(w->Tabs->count(), 4);
    const char* captions[] = {"Divisions 1-6", "Divisions 7-12", "Divisions 13-18", "Divisions 19-24"};
    for (int t = 0; t < 4; ++t) {
        EXPECT_TRUE(w->Tabs->isTabVisible(t)) << t;
        EXPECT_EQ(w->Tabs->tabText(t), captions[t]);
    }
    // A tab whose divisions have no team shows an empty grid.
    w->onTabChanged(1);
    for (int c = 0; c < w->StandingsGrid->columnCount(); ++c)
        EXPECT_EQ(w->StandingsGrid->item(0, c), nullptr) << c;
    w->onTabChanged(0);
    EXPECT_FALSE(w->StandingsGrid->item(1, 0)->text().isEmpty());
    // Long names and three-digit points are shown whole.
    session.league.Teams[1].City = "Aldervale Northshore";
    session.league.Teams[1].ReplayWins = 150;
    core::SaveTeams(fx.folder, session.league.Teams);
    w->DisplayStandings();
    const QFontMetrics metrics(w->StandingsGrid->font());
    int checked = 0;
    for (int r = 0; r < w->StandingsGrid->rowCount(); ++r)
        for (int c = 0; c < w->StandingsGrid->columnCount(); ++c) {
            const QTableWidgetItem* item = w->StandingsGrid->item(r, c);
            if (!item || item->text().trimmed().isEmpty() || w->StandingsGrid->isColumnHidden(c)) continue;
            EXPECT_LE(metrics.horizontalAdvance(item->text().trimmed()), w->StandingsGrid->columnWidth(c))
                << item->text().toStdString();
            ++checked;
        }
    EXPECT_GT(checked, 20);
    bool found = false;
    for (int r = 1; r <= 4; ++r) found |= w->StandingsGrid->item(r, 5)->text() == "300";
    EXPECT_TRUE(found);
}

TEST(AutoplayTileText, FitFontShrinksATextToItsWidthDownToSixPoints) {
    pelvane::test::qtTestApp();
    QFont font;
    font.setPointSizeF(10);
    const QString star = "Lennart Brockolm (OT)";
    const int natural = QFontMetrics(font).horizontalAdvance(star);
    struct Case {
        int width;
        bool fits;
    };
    for (const Case c : {Case{natural + 5, true}, Case{natural * 3 / 4, true}, Case{natural / 4, false}}) {
        const QFont fitted = season::ui::FitFont(font, star, c.width);
        const int advance = QFontMetrics(fitted).horizontalAdvance(star);
        if (c.fits) {
            EXPECT_LE(QFontMetricsF(fitted).horizontalAdvance(star), c.width) << c.width;
            EXPECT_GT(fitted.pointSizeF(), 6.0) << c.width;
        } else {
            EXPECT_EQ(fitted.pointSizeF(), 6.0);  // the rest is elided
            EXPECT_GT(advance, c.width);
        }
    }
    EXPECT_EQ(season::ui::FitFont(font, star, natural + 5).pointSizeF(), 10.0);
}

TEST_F(AutoplayWindowTest, TileButtonsAndTheGameList) {
    auto w = open();
    // Auto plays the tile's game alone and says nothing at the end.
    const std::size_t shown = dialogs.shown.size();
    w->onGameAutoClicked(1);
    EXPECT_EQ(dialogs.shown.size(), shown);
    EXPECT_EQ(session.league.ScheduleGames[1].Status, "P");
    EXPECT_EQ(session.league.ScheduleGames[0].Status, "U");
    // Box of the played tile shows its stored box score.
    w->onGameBoxClicked(1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], platform::TrimSpaces(session.league.ScheduleGames[1].BoxFile));
    // The list's status column marks and unmarks; a played game says so.
    w->onGridClicked(1, 0);
    EXPECT_EQ(session.league.ScheduleGames[0].Status, "N");
    w->onGridClicked(1, 0);
    EXPECT_EQ(session.league.ScheduleGames[0].Status, "U");
    w->onGridClicked(2, 0);
    EXPECT_EQ(dialogs.shown.back().text, "This game has been played");
    w->onGridClicked(1, 6);
    EXPECT_EQ(dialogs.shown.back().text, "This game has not been played");
    // A coach button switches the flag and saves it.
    w->onVisitorGameCoachClicked(0);
    EXPECT_EQ(session.league.ScheduleGames[0].CoachFlags[0], "H");
    // Play hands a human-coached game to the game screen, which this version lacks: the game
    // stays unplayed and the run ends.
    w->onGamePlayClicked(0);
    EXPECT_EQ(session.league.ScheduleGames[0].Status, "U");
    EXPECT_TRUE(dialogs.shown.back().text.contains("human coach"));
    EXPECT_FALSE(w->autoplay().TimerMayStart());
}

// A played game's tile keeps the coaches it was played with: a click on its greyed coach
// buttons changes nothing in memory or on file; an unplayed tile's buttons still switch.
TEST_F(AutoplayWindowTest, APlayedTilesCoachButtonsTakeNoClickAndItsNamesHaveTheirTooltips) {
    using Part = season::ui::AutoplayTileBoard::Part;
    auto w = open();
    w->onPlayDayClicked(1);
    runTimer(*w);
    w->MonthView->setSelectedDate(QDate(w->MonthView->selectedDate().year(), 10, 5));
    ASSERT_TRUE(w->Board->tiles().at(0).played);
    const int game = w->Board->tiles().at(0).scheduleIndex;
    const auto schedule = fx.folder / fx.scheduleFileName;
    const auto bytesBefore = platform::readWholeFile(schedule);
    for (const Part part : {Part::VisitorCoach, Part::HomeCoach})
        QTest::mouseClick(w->Board, Qt::LeftButton, {}, w->Board->partRect(0, part).center());
    w->onVisitorGameCoachClicked(0);
    w->onHomeGameCoachClicked(0);
    const core::GameRecord& played = session.league.ScheduleGames.at(static_cast<std::size_t>(game - 1));
    EXPECT_EQ(played.CoachFlags, (std::array<std::string, 2>{"C", "C"}));
    EXPECT_EQ(platform::readWholeFile(schedule), bytesBefore);
    // The list's coach column refuses it as well.
    w->onGridClicked(1, 2);
    EXPECT_EQ(dialogs.shown.back().text, "This game has been played");
    EXPECT_EQ(played.CoachFlags[0], "C");

    // Each name bar tells its whole text, two blanks either side, the score of a played game
    // included.
    const auto& tile = w->Board->tiles().at(0);
    EXPECT_EQ(w->Board->toolTipAt(w->Board->nameRect(0, 1).center()),
              "  " + season::ui::q(tile.visitorText) + "  ");
    EXPECT_EQ(w->Board->toolTipAt(w->Board->nameRect(0, 2).center()),
              "  " + season::ui::q(tile.homeText) + "  ");
    EXPECT_TRUE(w->Board->toolTipAt(w->Board->partRect(0, Part::Box).center()).isEmpty());

    // On the next day's unplayed tile the click switches the coach and saves it.
    w->MonthView->setSelectedDate(QDate(w->MonthView->selectedDate().year(), 10, 7));
    ASSERT_FALSE(w->Board->tiles().at(0).played);
    const int open = w->Board->tiles().at(0).scheduleIndex;
    QTest::mouseClick(w->Board, Qt::LeftButton, {}, w->Board->partRect(0, Part::HomeCoach).center());
    EXPECT_EQ(session.league.ScheduleGames.at(static_cast<std::size_t>(open - 1)).CoachFlags[1], "H");
    std::vector<core::GameRecord> onFile;
    std::int16_t year = 0;
    core::LoadSchedule(fx.folder, session.league.Rules.ScheduleFileText,
                       core::ScheduleViewOf(session.league.Teams), onFile, year);
    EXPECT_EQ(onFile.at(static_cast<std::size_t>(open - 1)).CoachFlags[1], "H");
}

// A playoff folder keeps the regular season's schedule, every game unplayed, only to date the
// playoffs: its board lists none of them, offers nothing to play and says where the playoffs are
// played; a game marked all the same is refused by the posting, and nothing reaches the files.
TEST_F(AutoplayWindowTest, APlayoffFoldersBoardNeverPlaysTheRegularSeason) {
    session.league.Rules.LeagueRules.PlayoffLeagueFlag = 1;
    auto w = open();
    EXPECT_TRUE(w->Board->tiles().empty());
    EXPECT_EQ(w->Grid->rowCount(), 1);  // the heading alone
    EXPECT_TRUE(w->PlayoffFolderLabel->isVisible());
    EXPECT_EQ(w->PlayoffFolderLabel->text().toStdString(), season::kPlayoffFolderBoardText);
    for (int b = 1; b <= 4; ++b)
        EXPECT_FALSE(w->PlayDayCommand[static_cast<std::size_t>(b)]->isEnabled()) << b;
    EXPECT_FALSE(w->SelectTeamList->isEnabled());
    // The board stands on the regular season's last day.
    EXPECT_EQ(std::make_pair(w->BoardMonth, w->BoardDay), std::make_pair(10, 9));
    w->onPlayDayClicked(1);
    EXPECT_EQ(dialogs.shown.back().text.toStdString(), season::kPlayoffFolderBoardText);
    dialogs.answers = {Answer::Yes};
    w->onSelectTeamListClicked(0);
    EXPECT_EQ(dialogs.shown.back().text.toStdString(), season::kPlayoffFolderBoardText);
    EXPECT_EQ(statusesOnFile(), "UUUUUU");
    // A game marked by other means is played by the loop but not posted: the run stops there.
    session.league.ScheduleGames[0].Status = "N";
    const season::AutoplayResult r = w->autoplay().PlayCommandChosen();
    EXPECT_EQ(r.step, season::AutoplayStep::Failed);
    EXPECT_NE(r.message.find("this is a playoff folder, which takes playoff games only"), std::string::npos)
        << r.message;
    EXPECT_EQ(statusesOnFile(), "UUUUUU");
    EXPECT_TRUE(core::LoadScores(fx.folder).empty());
    EXPECT_FALSE(std::filesystem::exists(fx.folder / "BOX1.BOX"));
    // The regular season's own board is not touched by any of it.
    session.league.Rules.LeagueRules.PlayoffLeagueFlag = 0;
    w->hide();
    w->show();
    EXPECT_FALSE(w->PlayoffFolderLabel->isVisible());
    EXPECT_EQ(w->Board->tiles().size(), 2u);
    EXPECT_TRUE(w->PlayDayCommand[1]->isEnabled());
}

// A Play button that finds nothing left to play says so, by what it looked for, also after a
// run has been through the timer.
TEST_F(AutoplayWindowTest, APlayButtonOnAPlayedMonthSaysThereIsNothingToPlay) {
    auto w = open();
    w->onPlayDayClicked(4);
    runTimer(*w);
    ASSERT_EQ(statusesOnFile(), "PPPPPP");
    w->MonthView->setSelectedDate(QDate(w->MonthView->selectedDate().year(), 10, 5));
    struct Case {
        int button;
        const char* text;
    };
    for (const Case c :
         {Case{3, "No games are marked to play: every game of October has been played."},
          Case{1, "No games are marked to play: every game on October 5 has been played."},
          Case{2, "No games are marked to play: every game through October 5 has been played."},
          Case{4, "No games are marked to play: every game of the schedule has been played."}}) {
        w->onPlayDayClicked(c.button);
        EXPECT_EQ(dialogs.shown.back().text.toStdString(), c.text);
        EXPECT_EQ(dialogs.shown.back().title, "No games are marked to play");
    }
    EXPECT_EQ(statusesOnFile(), "PPPPPP");
}

TEST_F(AutoplayWindowTest, BoxPreviewReadsTheBoxFileAndNeverCreatesIt) {
    auto w = open();
    w->onPlayDayClicked(1);
    runTimer(*w);
    // Back from the next day to play to the day just played.
    w->MonthView->setSelectedDate(QDate(w->MonthView->selectedDate().year(), 10, 5));
    ASSERT_TRUE(w->Board->tiles().at(0).played);
    w->onGameBoxMouseMoved(0);
    EXPECT_TRUE(w->MouseBox->isVisible());
    EXPECT_TRUE(w->GameBoxStatLabel->text().contains("SOG"));
    EXPECT_FALSE(w->MouseVisitorLabel->text().isEmpty());
    // The second game's box file is gone: a blank box, not the first game's, and no new file.
    const std::filesystem::path box =
        fx.folder / platform::TrimSpaces(session.league.ScheduleGames[1].BoxFile);
    std::filesystem::remove(box);
    w->onGameBoxMouseMoved(1);
    EXPECT_TRUE(w->GameBoxStatLabel->text().isEmpty());
    EXPECT_TRUE(w->MouseVisitorLabel->text().isEmpty());
    EXPECT_FALSE(std::filesystem::exists(box));
    w->onMouseBoxXClicked();
    EXPECT_FALSE(w->MouseBox->isVisible());
}

TEST_F(AutoplayWindowTest, SelectAndDeselectATeamsGames) {
    auto w = open();
    // Team 1's three games are played, the others stay unplayed.
    dialogs.answers = {Answer::Yes};
    w->onSelectTeamListClicked(0);
    runTimer(*w);
    int played = 0;
    for (const auto& g : session.league.ScheduleGames) {
        const bool teamOne = g.VisitorTeam == 1 || g.HomeTeam == 1;
        EXPECT_EQ(g.Status, teamOne ? "P" : "U");
        played += g.Status == "P";
    }
    EXPECT_EQ(played, 3);
    // Deselect leaves played and unmarked games alone and unmarks the team's marked ones.
    for (auto& g : session.league.ScheduleGames)
        if (g.Status == "U") g.Status = "N";
    w->onUnselectTeamListClicked(1);
    for (const auto& g : session.league.ScheduleGames) {
        if (g.Status == "P") continue;
        EXPECT_EQ(g.Status, g.VisitorTeam == 2 || g.HomeTeam == 2 ? "U" : "N");
    }
}

// Computer games followed play by play where the game window is not there: each game asked for
// is played in turn and its "Game Finished" dialog shown, until every one is done.
TEST_F(AutoplayWindowTest, FollowingComputerGamesShowsEachGamesFinishedDialogInTurn) {
    session.program.Settings.SetupData.ViewComputerPlays = 1;  // "Regular - View Plays"
    auto w = open();
    std::vector<QString> finished;
    w->RunModal = [&](QDialog& d) {
        auto& done = dynamic_cast<season::ui::GameFinishedDialog&>(d);
        finished.push_back(done.PointsLabel[1]->text() + "-" + done.PointsLabel[2]->text());
    };
    w->onPlayDayClicked(4);
    runTimer(*w);
    EXPECT_EQ(finished, std::vector<QString>(6, "  0-  1"));
    EXPECT_EQ(statusesOnFile(), "PPPPPP");
    EXPECT_EQ(w->RunProgress->text().toStdString(), "6 of 6 games played");
    EXPECT_EQ(dialogs.shown.back().text.toStdString(), season::kAllPlayedMessage);
    EXPECT_TRUE(w->Board->buttonsEnabled());
}

// Where the game window is there, the computer games watched play by play are played on it, one
// after another; the run ends once the day is done. A
// game with a human coach is played there too and ends the run, saying so.
TEST_F(AutoplayWindowTest, WatchedComputerGamesArePlayedOnTheGameWindowOneAfterAnother) {
    session.program.Settings.SetupData.ViewComputerPlays = 1;
    std::vector<int> onWindow;
    standInForTheGameWindow(onWindow);
    auto w = open();
    int modal = 0;
    w->RunModal = [&](QDialog&) { ++modal; };  // the game window has its own "Game Finished"
    std::vector<int> day;
    for (const auto& tile : w->board().tiles) day.push_back(tile.scheduleIndex);
    ASSERT_EQ(day.size(), 2u);
    w->onPlayDayClicked(1);
    runTimer(*w);
    EXPECT_EQ(onWindow, day);
    EXPECT_EQ(modal, 0);
    EXPECT_EQ(statusesOnFile(), "PPUUUU");
    EXPECT_EQ(w->RunProgress->text().toStdString(), "2 of 2 games played");
    EXPECT_EQ(dialogs.shown.back().text.toStdString(), season::kAllPlayedMessage);
    EXPECT_FALSE(w->autoplay().TimerMayStart());
    EXPECT_TRUE(w->Board->buttonsEnabled());
    // The next day's second game with a human coach: its computer game comes first, unseen, then
    // it, and the run ends with the last day unplayed.
    auto& schedule = session.league.ScheduleGames;
    const auto human = std::find_if(schedule.begin(), schedule.end(),
                                    [](const core::GameRecord& g) { return g.Status == "U"; });
    ASSERT_NE(human, schedule.end());
    const auto humanDay = std::find_if(human + 1, schedule.end(), [&](const core::GameRecord& g) {
        return g.Status == "U" && g.Month == human->Month && g.Day == human->Day;
    });
    ASSERT_NE(humanDay, schedule.end());
    humanDay->CoachFlags = {"H", "C"};
    session.program.Settings.SetupData.ViewComputerPlays = 0;
    w->autoplay().ComputerGameSpeed = 0;
    w->onPlayDayClicked(4);
    runTimer(*w);
    EXPECT_EQ(onWindow.size(), 3u);
    EXPECT_EQ(onWindow.back(), static_cast<int>(humanDay - schedule.begin()) + 1);
    EXPECT_EQ(w->RunProgress->text().toStdString(), "2 of 4 games played");
    EXPECT_EQ(
        dialogs.shown.back().text.toStdString(),
        "A game with a human coach is played on its own: the other 2 games asked for were left unplayed. "
        "Press a Play button to play on.");
}

// "View Computer vs Computer Plays" turned off in the first watched game's set-up: the games after
// it are played straight through, unseen.
TEST_F(AutoplayWindowTest, AViewTurnedOffInAWatchedGamePlaysTheRestStraightThrough) {
    session.program.Settings.SetupData.ViewComputerPlays = 1;
    std::vector<int> onWindow;
    standInForTheGameWindow(onWindow);
    const auto play = hooks.PlayScheduledGame;
    hooks.PlayScheduledGame = [&](QWidget* parent, int index) {
        session.program.Settings.SetupData.ViewComputerPlays = 0;
        play(parent, index);
    };
    auto w = open();
    w->onPlayDayClicked(4);
    runTimer(*w);
    EXPECT_EQ(onWindow.size(), 1u);
    EXPECT_EQ(statusesOnFile(), "PPPPPP");
    EXPECT_EQ(w->RunProgress->text().toStdString(), "6 of 6 games played");
    EXPECT_EQ(dialogs.shown.back().text.toStdString(), season::kAllPlayedMessage);
}

// A watched game the user leaves before its end (the window closed) ends the run there: it goes
// back to unplayed with every game after it, and the board says so.
TEST_F(AutoplayWindowTest, AWatchedGameLeftBeforeItsEndStopsTheRun) {
    session.program.Settings.SetupData.ViewComputerPlays = 1;
    std::vector<int> onWindow;
    standInForTheGameWindow(onWindow);
    const auto play = hooks.PlayScheduledGame;
    hooks.PlayScheduledGame = [&](QWidget* parent, int index) {
        if (onWindow.size() == 2) {
            onWindow.push_back(index);  // left unfinished: nothing posted
            return;
        }
        play(parent, index);
    };
    auto w = open();
    w->onPlayDayClicked(4);
    runTimer(*w);
    EXPECT_EQ(onWindow.size(), 3u);
    EXPECT_EQ(statusesOnFile(), "PPUUUU");
    EXPECT_EQ(w->RunProgress->text().toStdString(), "2 of 6 games played");
    EXPECT_EQ(dialogs.shown.back().text.toStdString(),
              "A game watched play by play was left before its end: the other 3 games asked for were left "
              "unplayed. Press a Play button to play on.");
    EXPECT_FALSE(w->autoplay().TimerMayStart());
    EXPECT_TRUE(w->Board->buttonsEnabled());
}

// The dialog after a followed game names its stars by their last names, from the stored game.
TEST_F(AutoplayWindowTest, TheGameFinishedDialogNamesTheStarsByTheirLastNames) {
    session.program.Settings.SetupData.ViewComputerPlays = 1;
    engine::PlayServices engineDefaults;
    player->Services().resolution = engineDefaults.resolution;  // a whole game: every star played
    auto w = open();
    std::vector<QString> stars;
    w->RunModal = [&](QDialog& d) {
        auto& done = dynamic_cast<season::ui::GameFinishedDialog&>(d);
        for (int k = 1; k <= 3; ++k) stars.push_back(done.StarLabel[static_cast<std::size_t>(k)]->text());
    };
    w->onPlayDayClicked(4);
    runTimer(*w);
    std::set<QString> lastNames;
    for (const core::PlayerRecord& p : session.league.Players)
        lastNames.insert(QString::fromStdString(platform::TrimSpaces(p.LastName)));
    ASSERT_EQ(stars.size(), 3u * 6);  // the six games' dialogs
    for (const QString& star : stars)
        EXPECT_TRUE(lastNames.count(star) == 1 && !star.isEmpty()) << star.toStdString();
}

TEST_F(AutoplayWindowTest, LogosAreDecodedOnceAndOnlyFromPictureFiles) {
    const auto logos = tmp.path() / "Logos";
    std::filesystem::create_directories(logos);
    session.program.Folders.LogoFolder = logos;
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(QString::fromStdString((logos / "one.bmp").string())));
    ASSERT_TRUE(picture.save(QString::fromStdString((logos / "two.png").string())));
    session.league.Teams[1].LogoFile = "one.bmp";
    session.league.Teams[2].LogoFile = "two.png";    // not one of the board's picture kinds
    session.league.Teams[3].LogoFile = "three.gif";  // missing
    auto w = open();
    const QPixmap* first = w->Board->logoOf(1);
    ASSERT_NE(first, nullptr);
    std::filesystem::remove(logos / "one.bmp");
    EXPECT_EQ(w->Board->logoOf(1), first);  // kept from the first decoding
    EXPECT_EQ(w->Board->logoOf(2), nullptr);
    EXPECT_EQ(w->Board->logoOf(3), nullptr);
    EXPECT_FALSE(std::filesystem::exists(logos / "three.gif"));
}

TEST_F(AutoplayWindowTest, MarksLeftOnFileByAStoppedRunAreNotPlayedByTheNextRequest) {
    // A run killed after its first game: the posting saved the schedule with the run's marks.
    auto& games = session.league.ScheduleGames;
    games[0].Status = "P";
    for (std::size_t i = 1; i < games.size(); ++i) games[i].Status = "N";
    season::SaveLeagueSchedule(session.league);
    auto w = open();
    EXPECT_EQ(w->BoardDay, 5);
    EXPECT_TRUE(w->Grid->item(2, 0)->text().startsWith("Unplayed"));
    w->onPlayDayClicked(1);
    runTimer(*w);
    EXPECT_EQ(statusesOnFile(), "PPUUUU");
}

TEST_F(AutoplayWindowTest, AHumanCoachedGameGoesToTheGameWindowAndIsPostedThere) {
    std::vector<int> onWindow;
    standInForTheGameWindow(onWindow);
    auto w = open();
    const std::size_t shown = dialogs.shown.size();
    const int game = w->board().tiles.at(0).scheduleIndex;
    w->onGamePlayClicked(0);
    EXPECT_EQ(onWindow, std::vector<int>{game});
    const core::GameRecord& entry = session.league.ScheduleGames.at(static_cast<std::size_t>(game - 1));
    EXPECT_EQ(entry.Status, "P");
    EXPECT_EQ(entry.CoachFlags[0], "H");  // Play makes the user coach the game
    EXPECT_EQ(dialogs.shown.size(), shown);
    // The run ended with the game, and the board shows its result.
    EXPECT_FALSE(w->autoplay().TimerMayStart());
    EXPECT_TRUE(w->Board->tiles().at(0).played);
    EXPECT_EQ(core::LoadScores(fx.folder).size(), 1u);
}

}  // namespace
