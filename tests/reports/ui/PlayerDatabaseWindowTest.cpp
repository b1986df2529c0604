// The player database window on a small league, driven through its handlers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <optional>

#include "platform/Numbers.h"
#include "platform/Text1252.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/GridView.h"
#include "platform/qt/Twips.h"
#include "reports/PlayerDatabase.h"
#include "reports/ui/CsvExportDialog.h"
#include "reports/ui/PlayerDatabaseWindow.h"
#include "tests/reports/CsvParse.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/SmallScreen.h"
#include "tests/support/TempFolder.h"

namespace {

using reports::PlayerDbMinimum;

// A league built in memory for the window to work on. Slot 0 of the players and of the teams is a
// placeholder, so player n sits at players[n] and teams 1 and 2 are the two real ones. A window
// gets pointers to these members, so a DbLeague has to be declared before its windows and stay
// where it is while they live.
struct DbLeague {
    std::vector<core::PlayerRecord> players = std::vector<core::PlayerRecord>(1);
    core::TeamTable teams = core::TeamTable(3);
    core::SetupRecord setup;
    core::RulesRecord rules;
    core::EraTable era;
    core::WordTables words;

    explicit DbLeague(int count) {
        core::LoadStatCategoryLabels(words);
        teams[1].Abbreviation = "AAA";
        teams[2].Abbreviation = "BBB";
        // Listed by name, in character-code order: "Zed Bay" after "Aldon".
        teams[1].City = "Zed Bay";
        teams[2].City = "Aldon";
        teams[1].Active = teams[2].Active = 1;
        rules.DivisionNames[0] = "North          ";
        setup.PlayerDbReportNames[1] = "Basic";
        // Report 1 shows columns 1 to 13 in order. Column 9 is the one headed "SOG", which is why
        // the one-column reports below are given 9.
        for (int c = 1; c <= 13; ++c) setup.reportColumn(1, c) = static_cast<std::int16_t>(c);
        setup.PlayerDbReportNames[12] = "High Games";
        setup.reportColumn(12, 1) = 133;
        setup.PlayerDbReportNames[20] = "Mine";
        setup.reportColumn(20, 1) = 9;
        // Home and road games, and the printed widths of the goalie and per-game reports.
        for (const auto& [report, name] : {std::pair{21, "Home Games"},
                                           {22, "Road Games"},
                                           {23, "Homers"},
                                           {6, "Goalie"},
                                           {7, "Per Game"},
                                           {9, "Nine"}}) {
            setup.PlayerDbReportNames[static_cast<std::size_t>(report)] = name;
            setup.reportColumn(report, 1) = 9;
        }
        for (int n = 1; n <= count; ++n) {
            core::PlayerRecord p;
            p.PlayerNumber = static_cast<std::int16_t>(n);
            // Odd numbers go to team 2 and even ones to team 1: player 3 gets 1 + 3 % 2 = 2. Both
            // teams have players as soon as there are two of them.
            p.TeamNumber = static_cast<std::int16_t>(1 + n % 2);
            p.FirstName = "Ann";
            p.LastName = "Player" + std::to_string(n);
            p.BaseYear = 2020;
            // Both sets of statistics get the same figures, so the expected rows don't depend on
            // whether real or replay statistics are chosen.
            for (int kind : {1, 2}) {
                p.stats(kind).GamesPlayed = 10;
                // Goals start again after 49: player 50 has 0 and player 51 has 1. In the small
                // leagues a player's goals equal his number.
                p.stats(kind).Goals = static_cast<std::uint8_t>(n % 50);
                // Shots fall as the number rises, from 199 for player 1 to 0 for player 200, so an
                // order by shots can be told from an order by player number.
                p.stats(kind).ShotsOnGoal = static_cast<std::int16_t>(200 - n);
                // Player 1 is the one with a negative figure, which lets a plus/minus minimum of 0
                // drop exactly one row.
                p.stats(kind).PlusMinus = static_cast<std::int16_t>(n == 1 ? -5 : 1);
            }
            players.push_back(p);
        }
    }
    // Builds a new set of pointers to this league. Tests that need a league folder, a logo folder
    // or a header colour set it on the returned value before they open the window.
    reports::ui::PlayerDatabaseSources sources() {
        return {&players, &teams, &setup, &rules, &era, &words, {}, {}, {}};
    }
};

// Records what a window asks of the program around it: setups saved, player cards opened and
// reports printed. The hooks capture this object's address, so it must outlive the window they are
// given to.
struct Opened {
    std::vector<int> cards;
    std::vector<reports::ReportText> printed;
    int saves = 0;
    reports::ui::PlayerDatabaseHooks hooks() {
        reports::ui::PlayerDatabaseHooks h;
        h.SaveSetup = [this] { ++saves; };
        h.OpenPlayerCard = [this](int p) { cards.push_back(p); };
        h.Route = [this](const reports::ReportText& r) { printed.push_back(r); };
        return h;
    }
};

// Each case needs a fresh league, because the window reads the stored choice when it is
// constructed. Report numbers 0 and 150 fall back to report 1, while 20, named "Mine" in the
// league, is kept.
TEST(PlayerDatabaseWindow, StoredChoicesOutsideTheirListsFallBack) {
    pelvane::test::qtTestApp();
    for (const auto& [stored, report] : {std::pair{0, 1}, {150, 1}, {20, 20}}) {
        DbLeague l(3);
        l.setup.PlayerDbReport = static_cast<std::uint8_t>(stored);
        Opened o;
        reports::ui::PlayerDatabaseWindow w(l.sources(), o.hooks());
        EXPECT_EQ(w.CurrentReport(), report) << stored;
    }
    // The team list has 40 entries here, numbered 0 to 39, so a stored 40 is one past the end and
    // falls back to "All Teams". Entry 12 is a division and is restored.
    for (const auto& [stored, choice] : {std::pair{40, 0}, {12, 12}}) {
        DbLeague l(3);
        l.setup.PlayerDbSetting = static_cast<std::int16_t>(stored);
        Opened o;
        reports::ui::PlayerDatabaseWindow w(l.sources(), o.hooks());
        EXPECT_EQ(w.TEAMlist->currentIndex(), choice) << stored;
    }
    DbLeague l(3);
    l.setup.PlayerDbSetting = 0;
    Opened o;
    reports::ui::PlayerDatabaseWindow w(l.sources(), o.hooks());
    EXPECT_EQ(w.TEAMlist->itemText(0), "All Teams");
    EXPECT_EQ(w.windowTitle(), "Pelvane Hockey Database ");
    EXPECT_EQ(w.Zlist->currentText(), "Real Stats");
    const char* positions[] = {"All Positions", "Skater", "Goalie",     "Forward",
                               "Defenseman",    "Center", "Right Wing", "Left Wing"};
    ASSERT_EQ(w.PositionList->count(), 8);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(w.PositionList->itemText(i), positions[i]) << i;
    // The first window has already been built, so the rule is tested on a second one. There the
    // choice of statistics is fixed on replay and its list is disabled.
    l.rules.HideRealStats = 1;
    reports::ui::PlayerDatabaseWindow hidden(l.sources(), o.hooks());
    EXPECT_EQ(hidden.Zlist->currentText(), "Replay Stats");
    EXPECT_FALSE(hidden.Zlist->isEnabled());
}

TEST(PlayerDatabaseWindow, MinimumBoxesFilterAndAreStored) {
    pelvane::test::qtTestApp();
    DbLeague l(3);
    Opened o;
    reports::ui::PlayerDatabaseWindow w(l.sources(), o.hooks());
    QLineEdit* goals = w.Minimums[static_cast<std::size_t>(PlayerDbMinimum::Goals)];
    // Setting the text is enough to run the box's handler: the negative number is replaced by 0 in
    // the box itself, and below the rows and the stored minimum follow without a call to
    // DisplayData.
    goals->setText("-3");
    EXPECT_EQ(goals->text(), "0");
    // The three players have 1, 2 and 3 goals, so a minimum of 2 leaves players 2 and 3.
    goals->setText("2");
    EXPECT_EQ(w.Rows().rows.size(), 2U);
    EXPECT_EQ(l.setup.DbMinSkater[2], 2);
    // The goals box is emptied again so that the counts below depend on plus/minus alone.
    goals->setText("");

    QLineEdit* plusMinus = w.Minimums[static_cast<std::size_t>(PlayerDbMinimum::PlusMinus)];
    EXPECT_EQ(w.Rows().rows.size(), 3U) << "a -5 is listed while the box is empty";
    // A typed 0 is a real limit here and differs from an empty box: it drops player 1 at -5. The
    // value 0 can't show that difference in the setup, but the sign field does: it is 1 now and 0
    // once the box is cleared.
    plusMinus->setText("0");
    EXPECT_EQ(w.Rows().rows.size(), 2U);
    EXPECT_EQ(l.setup.DbMinPlusMinusSign, 1);

    QLineEdit* games = w.Minimums[static_cast<std::size_t>(PlayerDbMinimum::Games)];
    // 300 doesn't fit in a byte. It is held at 255 and not wrapped round to 300 - 256 = 44.
    games->setText("300");
    EXPECT_EQ(l.setup.DbMinGames, 255) << "the stored games minimum keeps its byte's range";
}

TEST(PlayerDatabaseWindow, HighGamesAreRefusedForRealStatistics) {
    pelvane::test::qtTestApp();
    // Catches message boxes for as long as it is in scope, so the refusal can be read from its
    // list and no dialog waits for a user.
    platform::qt::ScopedScriptedDialogs dialogs;
    DbLeague l(3);
    Opened o;
    reports::ui::PlayerDatabaseWindow w(l.sources(), o.hooks());
    w.Zlist->setCurrentIndex(0);
    // List entries carry their report number as data, so the entry is looked up by number and not
    // by position. Selecting it raises no message; the handler on the next line does, which is why
    // exactly one dialog is expected.
    w.ReportList->setCurrentIndex(w.ReportList->findData(12));
    w.onReportListClicked(w.ReportList->currentIndex());
    ASSERT_EQ(dialogs.shown.size(), 1U);
    EXPECT_EQ(dialogs.shown[0].text, "This report is not available for real statistics");
    // The refusal concerns the display: report 12 is still stored as the chosen report, and the
    // setup is saved once.
    EXPECT_EQ(l.setup.PlayerDbReport, 12);
    EXPECT_EQ(o.saves, 1);
}

TEST(PlayerDatabaseWindow, PrintMaxSortingAndCards) {
    pelvane::test::qtTestApp();
    DbLeague l(200);
    Opened o;
    reports::ui::PlayerDatabaseWindow w(l.sources(), o.hooks());
    ASSERT_EQ(w.Rows().rows.size(), 200U);
    // "Print Max" counts the rows printed under the header line; "All", or more than are shown,
    // prints every row.
    for (const auto& [max, lines] : {std::pair{"50", 1U + 50U}, {"All", 1U + 200U}, {"300", 1U + 200U}}) {
        // The recorder keeps every report routed to it, so it is emptied before each print to
        // leave one entry to look at.
        o.printed.clear();
        w.PrintMaxList->setCurrentText(max);
        w.onPrintClicked();
        ASSERT_EQ(o.printed.size(), 1U);
        EXPECT_EQ(o.printed[0].lines.size(), lines) << max;
    }
    EXPECT_EQ(w.PrintMaxList->itemText(0), "All");
    EXPECT_EQ(w.PrintMaxList->itemText(10), "100");

    // "SOG" is the ninth report column after rank, name, team and position.
    const platform::Grid& g = w.DATAgrid->grid();
    // The column is found by its header because the columns in front of it depend on which boxes
    // are checked. Staying at -1, or finding it in the rank column, stops the test.
    int sog = -1;
    for (int c = 0; c < g.cols(); ++c)
        if (QString::fromStdString(g.text(0, c)).trimmed() == "SOG") sog = c;
    ASSERT_GT(sog, 0);
    // Player 200 has 0 shots and comes first. The rank cell still reads 1, so the ranks are
    // written again after a sort and don't travel with their rows.
    w.HeaderClick(sog, true);
    EXPECT_EQ(g.text(1, sog), "0") << "a right click sorts lowest first";
    EXPECT_EQ(g.text(1, 0), "1");
    // This also shows that cells are compared as numbers: the shots run from 0 to 199, and as text
    // "99" would come before "199".
    w.HeaderClick(sog, false);
    EXPECT_EQ(g.text(1, sog), "199");

    // Every row opens its own player, named by the number the grid keeps out of sight.
    w.onDataGridDoubleClicked(1);
    ASSERT_EQ(o.cards.size(), 1U);
    EXPECT_EQ(o.cards[0], 1);
    EXPECT_EQ(g.colWidth(g.cols() - 1), 0);
}

// The window works through pointers to the league's own records, so anything it changed there
// while building rows would stay changed. The test runs the filters and optional columns over the
// league and compares the records with a copy taken beforehand.
TEST(PlayerDatabaseWindow, EveryFilterLeavesThePlayersAsTheyWere) {
    pelvane::test::qtTestApp();
    DbLeague l(20);
    // Player 3 gets a hitting rating and an old base year, so that the hitting, age and year paths
    // have a record unlike the generated ones.
    l.players[3].HittingRating = 12;
    l.players[3].BaseYear = 1988;
    l.setup.reportColumn(1, 14) = 111;  // hitting
    // A copy by value, taken before the window opens. A reference would change along with the
    // records and the comparison could not fail.
    const auto before = l.players;
    Opened o;
    reports::ui::PlayerDatabaseWindow w(l.sources(), o.hooks());
    w.SalaryCheck->setChecked(true);
    w.AgeCheck->setChecked(true);
    for (int i = 0; i < w.TEAMlist->count(); ++i) w.onTeamListClicked(i);
    for (int i = 0; i < w.PositionList->count(); ++i) {
        w.PositionList->setCurrentIndex(i);
        w.DisplayData();
    }
    w.LastNameText->setText("Player1");
    w.FirstYearText->setText("2000");
    for (QLineEdit* box : w.Minimums) box->setText("1");
    // Starts at 1 to pass over the placeholder in slot 0.
    for (std::size_t n = 1; n < before.size(); ++n) {
        EXPECT_EQ(l.players[n].HittingRating, before[n].HittingRating);
        EXPECT_EQ(l.players[n].HittingFixMarker, before[n].HittingFixMarker);
        EXPECT_EQ(l.players[n].Salary, before[n].Salary);
        EXPECT_EQ(l.players[n].BaseYear, before[n].BaseYear);
    }
}

// Takes the last names from the name cells, which read "Last,First", by cutting at the first
// comma. The result is sorted by character code so that tests compare which rows are shown and not
// their order; "Player12" therefore comes before "Player2". A last name that itself holds a comma
// would be cut short.
std::vector<std::string> lastNames(const reports::PlayerDbGrid& grid) {
    std::vector<std::string> names;
    for (const auto& row : grid.rows) names.push_back(row.cells[1].substr(0, row.cells[1].find(',')));
    std::sort(names.begin(), names.end());
    return names;
}

TEST(PlayerDatabaseWindow, ComboSearchAddsEachSearchToTheRowsShown) {
    pelvane::test::qtTestApp();
    DbLeague l(12);
    Opened o;
    reports::ui::PlayerDatabaseWindow w(l.sources(), o.hooks());
    EXPECT_FALSE(w.ComboSearchCheck->isChecked());
    // The box matches the start of a name, so "Player1" also finds players 10, 11 and 12. With
    // "Combo Search" unchecked the rows follow the text at once.
    w.LastNameText->setText("Player1");
    const std::vector<std::string> first = {"Player1", "Player10", "Player11", "Player12"};
    EXPECT_EQ(lastNames(w.Rows()), first);

    // Checked, the filters wait for "&Refresh", which keeps the rows shown and adds the new ones.
    w.ComboSearchCheck->setChecked(true);
    w.LastNameText->setText("Player2");
    w.AgeCheck->setChecked(true);
    EXPECT_EQ(lastNames(w.Rows()), first);
    w.RefreshReport();
    EXPECT_EQ(lastNames(w.Rows()),
              (std::vector<std::string>{"Player1", "Player10", "Player11", "Player12", "Player2"}));
    w.LastNameText->setText("Player3");
    // The name and goals filters together pick out player 3, who has 3 goals. He joins the five
    // rows already shown, which makes six, and player 1 stays although he has one goal: new
    // filters don't remove earlier finds.
    w.Minimums[static_cast<std::size_t>(PlayerDbMinimum::Goals)]->setText("3");  // a box refreshes too
    EXPECT_EQ(lastNames(w.Rows()).size(), 6U);
    EXPECT_EQ(lastNames(w.Rows()).back(), "Player3");

    // Unchecked, the next display starts afresh.
    w.ComboSearchCheck->setChecked(false);
    // The boxes still hold "Player3" and 3 goals, so a display that starts from nothing finds that
    // one row.
    w.DisplayData();
    EXPECT_EQ(lastNames(w.Rows()), (std::vector<std::string>{"Player3"}));
}

TEST(PlayerDatabaseWindow, ClearButtonsEmptyTheirBoxesAndStoredValuesWithoutARebuild) {
    pelvane::test::qtTestApp();
    DbLeague l(12);
    Opened o;
    reports::ui::PlayerDatabaseWindow w(l.sources(), o.hooks());
    // Every box gets 1, the maximum goals-against box included. Player 1 at least is filtered out
    // by his -5, which gives the refresh at the end of the test something to bring back.
    for (QLineEdit* box : w.Minimums) box->setText("1");
    w.FirstNameText->setText("Ann");
    w.LastNameText->setText("Player");
    w.FirstYearText->setText("2000");
    w.LastYearText->setText("2030");
    const std::size_t shown = w.Rows().rows.size();
    ASSERT_LT(shown, 12U);
    ASSERT_EQ(l.setup.DbMinPlusMinusSign, 1);

    // Filling the boxes may have saved the setup already, so the clicks are counted from here:
    // each button saves once.
    const int saves = o.saves;
    w.ClearSkaterFilterCommand->click();
    EXPECT_EQ(o.saves, saves + 1);
    EXPECT_EQ(w.Rows().rows.size(), shown) << "the rows wait for the next display";
    for (QLineEdit* e : {w.FirstNameText, w.LastNameText, w.FirstYearText, w.LastYearText})
        EXPECT_TRUE(e->text().isEmpty());
    for (int b = 0; b < reports::kPlayerDbMinimumCount; ++b) {
        // Relies on the order of the minimums: the skater boxes come first and end with
        // plus/minus, and the goalie boxes follow. A skater box added after PlusMinus would be
        // taken for a goalie one here.
        const bool skater = b <= static_cast<int>(PlayerDbMinimum::PlusMinus);
        EXPECT_EQ(w.Minimums[static_cast<std::size_t>(b)]->text().isEmpty(), skater) << b;
    }
    EXPECT_EQ(l.setup.DbMinGames, 0);
    EXPECT_EQ(l.setup.DbMinToi, 0);
    EXPECT_EQ(l.setup.DbMinToiPerGame, 0);
    EXPECT_EQ(l.setup.DbMinSkater, (std::array<std::int16_t, 9>{}));
    EXPECT_EQ(l.setup.DbMinShootingPct, 0);
    EXPECT_EQ(l.setup.DbMinShots, 0);
    EXPECT_EQ(l.setup.DbMinPlusMinusSign, 0);
    EXPECT_EQ(l.setup.DbMinGoalieGames, 1) << "the goalie boxes keep theirs";

    w.ClearGoalieFilterCommand->click();
    EXPECT_EQ(o.saves, saves + 2);
    EXPECT_EQ(w.Rows().rows.size(), shown);
    for (PlayerDbMinimum b :
         {PlayerDbMinimum::GoalieGames, PlayerDbMinimum::GoalieSaves, PlayerDbMinimum::GoalieSavePct,
          PlayerDbMinimum::GoalieRating, PlayerDbMinimum::GoalieWins})
        EXPECT_TRUE(w.Minimums[static_cast<std::size_t>(b)]->text().isEmpty());
    // This box holds a maximum. Clearing it to 0 would set the tightest limit, so its open value
    // is 999, in the box and in the setup alike.
    EXPECT_EQ(w.Minimums[static_cast<std::size_t>(PlayerDbMinimum::GoalieMaxGaa)]->text(), "999");
    EXPECT_EQ(l.setup.DbMaxGaa, 999);
    EXPECT_EQ(l.setup.DbMinGoalieGames, 0);
    EXPECT_EQ(l.setup.DbMinSaves, 0);
    EXPECT_EQ(l.setup.DbMinSavePct, 0);
    EXPECT_EQ(l.setup.DbMinGoalieRating, 0);
    EXPECT_EQ(l.setup.DbMinGoalieWins, 0);

    // With all limits gone, a refresh applies the emptied boxes and brings back all 12 players.
    w.RefreshReport();
    EXPECT_EQ(w.Rows().rows.size(), 12U);
}

TEST(PlayerDatabaseWindow, HomeAndRoadReportsSwitchToReplayStatistics) {
    pelvane::test::qtTestApp();
    const struct {
        int report;
        bool replay;
    } cases[] = {{21, true}, {22, true}, {23, true}, {20, false}, {1, false}};
    // Each case starts from real statistics, so "Replay Stats" can only come from choosing the
    // report. Reports 21, 22 and 23, "Homers" included, switch over; "Mine" and "Basic" leave the
    // choice alone.
    for (const auto& c : cases) {
        DbLeague l(3);
        Opened o;
        reports::ui::PlayerDatabaseWindow w(l.sources(), o.hooks());
        w.Zlist->setCurrentIndex(0);
        w.ReportList->setCurrentIndex(w.ReportList->findData(c.report));
        w.onReportListClicked(w.ReportList->currentIndex());
        EXPECT_EQ(w.Zlist->currentText(), c.replay ? "Replay Stats" : "Real Stats") << c.report;
    }
}

TEST(PlayerDatabaseWindow, GoalieAndPerGameReportsPrintWiderColumns) {
    pelvane::test::qtTestApp();
    // One "SOG" column (550 twips) after rank, name and team (530): 6 and 6 characters at the
    // design size, one more each in the goalie report, two more in the per-game one.
    const struct {
        int report;
        std::size_t width;
    } cases[] = {{9, 25 + 6 + 6}, {6, 25 + 7 + 7}, {7, 25 + 8 + 8}};
    // The 25 characters are the rank and name together, followed by the team and "SOG". That gives
    // lines of 37 characters for report 9, 39 for the goalie report and 41 for the per-game one.
    // The position column is switched off so that it doesn't add to them.
    for (const auto& c : cases) {
        DbLeague l(3);
        Opened o;
        reports::ui::PlayerDatabaseWindow w(l.sources(), o.hooks());
        w.PositionCheck->setChecked(false);
        w.ReportList->setCurrentIndex(w.ReportList->findData(c.report));
        w.onReportListClicked(w.ReportList->currentIndex());
        w.onPrintClicked();
        ASSERT_EQ(o.printed.size(), 1U);
        ASSERT_GE(o.printed[0].lines.size(), 1U);
        EXPECT_EQ(o.printed[0].lines[0].size(), c.width) << c.report;
        // The header ends in its title, with no padding after it: the last column is set against
        // the right edge.
        EXPECT_EQ(o.printed[0].lines[0].substr(c.width - 3), "SOG") << c.report;
        for (std::size_t r = 1; r < o.printed[0].lines.size(); ++r)
            EXPECT_EQ(o.printed[0].lines[r].size(), c.width) << c.report;
    }
}

TEST(PlayerDatabaseWindow, ColumnsFitTheirWidestText) {
    pelvane::test::qtTestApp();
    DbLeague l(12);
    // A name far longer than the generated ones, so a fixed width chosen for ordinary names would
    // fail the check.
    l.players[5].LastName = "Vandermeulenbroek";
    l.players[5].FirstName = "Maximiliano";
    Opened o;
    reports::ui::PlayerDatabaseWindow w(l.sources(), o.hooks());
    w.SalaryCheck->setChecked(true);
    w.AgeCheck->setChecked(true);
    const platform::Grid& g = w.DATAgrid->grid();
    // Text is measured in the grid's own font. The column widths are kept in twips and have to be
    // converted to pixels before the two can be compared.
    const QFontMetrics metrics(w.DATAgrid->font());
    ASSERT_EQ(g.rows(), 13);
    for (int c = 0; c < g.cols(); ++c) {
        if (g.colWidth(c) == 0) continue;  // the hidden salary and player numbers
        for (int r = 0; r < g.rows(); ++r)
            EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(g.text(r, c))),
                      platform::qt::twipsToPixels(g.colWidth(c)))
                << r << "," << c << " " << g.text(r, c);
    }
    // With "Salary" checked the last two columns have no width: the raw salary, then the player
    // number.
    EXPECT_EQ(g.colWidth(g.cols() - 2), 0) << "the raw salary stays hidden";
}

TEST(PlayerDatabaseWindow, ARecentLeagueSwitchesThePlayersUnlessRefused) {
    pelvane::test::qtTestApp();
    DbLeague l(4);
    DbLeague other(7);
    other.teams[1].City = "CCC";
    Opened o;
    auto hooks = o.hooks();
    std::vector<std::string> asked;
    int listed = 0;
    // Each entry pairs the text shown in the list with the folder that is handed to the switch.
    // The counter shows how often the window reads the list.
    hooks.RecentLeagues = [&listed] {
        ++listed;
        return std::vector<std::pair<std::string, std::string>>{
            {".../Here/", "/l/Here/"}, {".../Gone/", "/l/Gone/"}, {".../There/", "/l/There/"}};
    };
    // Stands in for the program's league switch. It replaces the contents of the player and team
    // tables but leaves the tables themselves in place, so the pointers the window already holds
    // now lead to the new league. An empty result means that nothing was switched.
    hooks.SwitchLeague = [&](const std::string& folder) -> std::optional<std::filesystem::path> {
        asked.push_back(folder);
        if (folder == "/l/Gone/") return std::nullopt;  // refused, reported by the switch itself
        l.players = other.players;
        l.teams = other.teams;
        return std::filesystem::path(folder);
    };
    reports::ui::PlayerDatabaseWindow w(l.sources(), std::move(hooks));
    ASSERT_EQ(w.RecentList->count(), 3);
    EXPECT_EQ(w.RecentList->itemText(0), ".../Here/");
    EXPECT_EQ(w.TEAMlist->findText("CCC"), -1);

    w.onRecentListClicked(1);
    EXPECT_EQ(w.Rows().rows.size(), 4U) << "a refused switch stays on the league shown";
    w.onRecentListClicked(2);
    EXPECT_EQ(asked, (std::vector<std::string>{"/l/Gone/", "/l/There/"}));
    EXPECT_EQ(w.Rows().rows.size(), 7U);
    EXPECT_NE(w.TEAMlist->findText("CCC"), -1) << "the new league's teams are listed";
    // Three readings: one when the window opens, one after the refused choice and one after the
    // accepted choice.
    EXPECT_EQ(listed, 3) << "the list is read again after each choice";
}

// The window fits a small screen with its choices, the recent leagues (a long one among them)
// and Close all inside it, and no label lies under a box.
TEST(PlayerDatabaseWindow, FitsASmallScreenWithEveryControlShown) {
    pelvane::test::qtTestApp();
    DbLeague l(4);
    Opened o;
    auto hooks = o.hooks();
    hooks.RecentLeagues = [] {
        return std::vector<std::pair<std::string, std::string>>{
            {".../Åldervoss, Nørd Historical Replay League 1987-88 Playoffs/", "/l/A/"},
            {".../Here/", "/l/Here/"}};
    };
    reports::ui::PlayerDatabaseWindow w(l.sources(), std::move(hooks));
    // Showing the window makes Qt lay out its controls, so their positions are settled before the
    // two checks.
    w.show();
    pelvane::test::ExpectFitsSmallScreen(w);
    pelvane::test::ExpectNoOverlappingControls(w);
}

// Reads a whole file in binary mode, so line endings reach the parser as they were written. A file
// that can't be opened gives an empty string.
std::string fileText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The export window is modal: name the file and save it as the user would, then read it back.
std::vector<std::vector<std::string>> exportCsv(reports::ui::PlayerDatabaseWindow& w,
                                                const std::filesystem::path& folder) {
    // The call that opens the dialog doesn't return until the dialog closes, so the typing and
    // saving have to be queued first. The timer fires once the dialog's own event loop runs, when
    // it is the active modal window. Queued after onCsvClicked, it would come too late.
    QTimer::singleShot(0, [] {
        auto* csv = qobject_cast<reports::CsvExportDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(csv, nullptr);
        csv->FileNameText->setText("players");
        csv->onSaveClicked();
    });
    w.onCsvClicked();
    // The name was typed without an extension and the file is read with ".csv". The folder passed
    // in must be the league folder the window was opened with, as the dialog is given no other.
    return reports::test::parseCsv(fileText(folder / "players.csv"));
}

TEST(PlayerDatabaseWindow, AReportsNameHeadsTheGridAndTheCsvWhole) {
    pelvane::test::qtTestApp();
    platform::qt::ScopedScriptedDialogs dialogs;
    pelvane::test::TempFolder folder;
    DbLeague l(3);
    l.setup.PlayerDbReportNames[18] = "Advanced Metrics";
    // Nine columns, numbered 350 to 358, fill the report. Its name stands in the first header
    // cell, above the ranks, and must not be shortened there or in the file.
    for (int c = 1; c <= 9; ++c) l.setup.reportColumn(18, c) = static_cast<std::int16_t>(349 + c);
    Opened o;
    auto sources = l.sources();
    sources.leagueFolder = folder.path();
    reports::ui::PlayerDatabaseWindow w(sources, o.hooks());
    const int index = w.ReportList->findData(18);
    ASSERT_GE(index, 0);
    w.ReportList->setCurrentIndex(index);
    w.onReportListClicked(index);
    EXPECT_EQ(w.DATAgrid->grid().text(0, 0), "Advanced Metrics");
    const auto rows = exportCsv(w, folder.path());
    ASSERT_FALSE(rows.empty());
    ASSERT_FALSE(rows[0].empty());
    EXPECT_EQ(rows[0][0], "Advanced Metrics");
}

TEST(PlayerDatabaseWindow, CsvExportReadsBackAsTheGridsVisibleColumns) {
    pelvane::test::qtTestApp();
    platform::qt::ScopedScriptedDialogs dialogs;
    pelvane::test::TempFolder folder;
    DbLeague l(12);
    // A comma and quotation marks inside one name test the quoting: unquoted, the comma would
    // split the cell and shift the columns after it.
    l.players[4].LastName = "Comma, \"Quoted\"";
    Opened o;
    auto sources = l.sources();
    sources.leagueFolder = folder.path();
    reports::ui::PlayerDatabaseWindow w(sources, o.hooks());
    w.AgeCheck->setChecked(true);
    // Sorting by name brings "Comma" in front of the "Player" names, which puts the awkward name
    // in the first data row for the last check.
    w.HeaderClick(1, true);

    const auto rows = exportCsv(w, folder.path());
    const reports::PlayerDbGrid& grid = w.Rows();
    ASSERT_EQ(rows.size(), grid.rows.size() + 1);
    ASSERT_EQ(rows[0].size(), grid.headers.size()) << "the player numbers stay out of the file";
    // The grid pads its cells and the file doesn't, so both titles and cells are trimmed before
    // they are compared.
    const auto trimmedText = [](const std::string& s) {
        return QString::fromStdString(s).trimmed().toStdString();
    };
    for (std::size_t c = 0; c < grid.headers.size(); ++c) {
        // An untitled column is titled by its place.
        const std::string title = trimmedText(reports::PlayerDbHeaderGridText(grid.headers[c]));
        EXPECT_EQ(rows[0][c], title.empty() ? "Column " + std::to_string(c + 1) : title) << c;
    }
    for (std::size_t r = 0; r < grid.rows.size(); ++r)
        for (std::size_t c = 0; c < grid.headers.size(); ++c)
            EXPECT_EQ(rows[r + 1][c], trimmedText(grid.rows[r].cells[c])) << r << "," << c;
    EXPECT_EQ(rows[1][1], "Comma, \"Quoted\",Ann") << "sorted by name, lowest first";
}

}  // namespace

namespace {

TEST(PlayerDatabaseWindow, TeamListNamesDivisionsAndActiveTeamsInCharacterOrder) {
    pelvane::test::qtTestApp();
    DbLeague l(6);
    l.teams.resize(4);
    l.teams[3].City = "Middle";  // not active: not listed
    Opened o;
    reports::ui::PlayerDatabaseWindow w(l.sources(), o.hooks());
    // "All Teams", 36 divisions, the two active teams and "Free Agents Only" make 40 entries.
    // Divisions are listed with or without a name: number 36 has none and ends after its space.
    ASSERT_EQ(w.TEAMlist->count(), 1 + 36 + 2 + 1);
    EXPECT_EQ(w.TEAMlist->itemText(1), "Div: 1 North");
    EXPECT_EQ(w.TEAMlist->itemText(36), "Div: 36 ");
    EXPECT_EQ(w.TEAMlist->itemText(37), "Aldon");
    EXPECT_EQ(w.TEAMlist->itemText(38), "Zed Bay");
    EXPECT_EQ(w.TEAMlist->itemText(39), "Free Agents Only");
    // Entry 37 is "Aldon", which is team 2 in the table. The teams are listed by name, so an
    // entry's place can't be used directly as a team number.
    w.TEAMlist->setCurrentIndex(37);
    w.onTeamListClicked(37);
    ASSERT_FALSE(w.Rows().rows.empty());
    for (const auto& row : w.Rows().rows)
        EXPECT_EQ(l.players[static_cast<std::size_t>(row.player)].TeamNumber, 2) << row.player;
    EXPECT_EQ(l.setup.PlayerDbSetting, 37);
    // A single team chosen last time is not restored; a division is.
    reports::ui::PlayerDatabaseWindow again(l.sources(), o.hooks());
    EXPECT_EQ(again.TEAMlist->currentIndex(), 0);
    l.setup.PlayerDbSetting = 36;
    reports::ui::PlayerDatabaseWindow division(l.sources(), o.hooks());
    EXPECT_EQ(division.TEAMlist->currentIndex(), 36);
}

TEST(PlayerDatabaseWindow, RefreshOrdersByTheLastColumnHighestFirst) {
    pelvane::test::qtTestApp();
    DbLeague l(12);
    l.setup.PlayerDbReport = 9;
    // One column: shots on goal; without a figure of its own the report stands on its row numbers.
    for (std::size_t p = 1; p < l.players.size(); ++p)
        for (int kind : {1, 2}) l.players[p].stats(kind).ShotsOnGoal = static_cast<std::int16_t>(100 + p);
    Opened o;
    reports::ui::PlayerDatabaseWindow w(l.sources(), o.hooks());
    ASSERT_EQ(w.Rows().rows.front().player, 12);
    w.RefreshReport();
    const auto& rows = w.Rows().rows;
    ASSERT_EQ(rows.size(), 12U);
    const std::size_t last = w.Rows().headers.size() - 1;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        // Compared by their leading number and not as text, where "99" would rank above "100".
        EXPECT_GE(platform::LeadingNumber(rows[r - 1].cells[last]),
                  platform::LeadingNumber(rows[r].cells[last]))
            << r;
        EXPECT_EQ(rows[r].cells[0], std::to_string(r + 1)) << "ranks written again";
    }
}

TEST(PlayerDatabaseWindow, OpeningScreenChoiceAndTheLeagueLogo) {
    pelvane::test::qtTestApp();
    pelvane::test::TempFolder logos;
    DbLeague l(3);
    // With 3 stored the box is checked. Unchecking it stores 0, checking it again stores 3, and
    // each click saves the setup at once.
    l.setup.OpeningScreenChoice = 3;
    l.rules.LeagueLogoFile = "LeagueLogo.jpg";
    auto sources = l.sources();
    sources.logoFolder = logos.path();
    Opened o;
    {
        reports::ui::PlayerDatabaseWindow w(sources, o.hooks());
        EXPECT_TRUE(w.OpeningCheck->isChecked());
        // The window is not shown in this test, so isVisible would be false in any case.
        // isVisibleTo asks whether the image would appear if the window were shown.
        EXPECT_FALSE(w.LeagueLogoImage->isVisibleTo(&w)) << "no logo file: hidden";
        w.OpeningCheck->click();
        EXPECT_EQ(l.setup.OpeningScreenChoice, 0);
        EXPECT_EQ(o.saves, 1);
        w.OpeningCheck->click();
        EXPECT_EQ(l.setup.OpeningScreenChoice, 3);
        EXPECT_EQ(o.saves, 2);
    }
    l.setup.OpeningScreenChoice = 1;  // another window's choice stays until the box is checked
    QImage logo(8, 8, QImage::Format_RGB32);
    logo.fill(Qt::red);
    // The file's name differs in letter case from the one in the rules, and its contents are PNG
    // despite the ending, so the picture has to be recognised by its contents.
    ASSERT_TRUE(logo.save(QString::fromStdString((logos.path() / "leaguelogo.JPG").string()), "PNG"));
    reports::ui::PlayerDatabaseWindow w(sources, o.hooks());
    EXPECT_FALSE(w.OpeningCheck->isChecked());
    EXPECT_TRUE(w.LeagueLogoImage->isVisibleTo(&w)) << "found in any letter case";
    l.rules.LeagueLogoFile = "../LeagueLogo.jpg";
    w.DisplayLeagueLogo();
    EXPECT_FALSE(w.LeagueLogoImage->isVisibleTo(&w)) << "only a bare name of the logo folder";
}

// Names typed into the boxes are compared in the records' code page, any letter's case alike.
TEST(PlayerDatabaseWindow, NameBoxesFindAccentedAndMarkupNames) {
    pelvane::test::qtTestApp();
    DbLeague l(4);
    // Records hold one byte per character in code page 1252, while this source and the boxes use
    // Unicode. Names are converted on the way in here and converted back in the lambda below for
    // comparison.
    l.players[2].LastName = platform::utf8ToCp1252("Åldervoss");
    l.players[2].FirstName = platform::utf8ToCp1252("Nørd");
    l.players[3].LastName = platform::utf8ToCp1252("<b>Al Nordé & <i>");
    l.players[4].LastName = platform::utf8ToCp1252("O'Brien, \"Jr\"");
    l.players[4].FirstName = platform::utf8ToCp1252("Zoë");
    Opened o;
    reports::ui::PlayerDatabaseWindow w(l.sources(), o.hooks());
    const auto shown = [&] {
        std::vector<std::string> names;
        for (const auto& row : w.Rows().rows) names.push_back(platform::cp1252ToUtf8(row.cells[1]));
        return names;
    };
    const struct {
        const char* first;
        const char* last;
        std::vector<std::string> names;
    } cases[] = {
        {"", "åld", {"Åldervoss,Nørd"}},
        {"NØR", "", {"Åldervoss,Nørd"}},
        {"", "<B>AL NORDÉ", {"<b>Al Nordé & <i>,Ann"}},
        {"zoË", "o'brien, \"", {"O'Brien, \"Jr\",Zoë"}},
        {"Nor", "", {}},
    };
    // Both boxes match from the start of a name, and an empty one matches everything. Case is
    // ignored for accented letters too, but accents are not: "Nor" doesn't find "Nørd". Markup and
    // quotation marks count as plain characters.
    for (const auto& c : cases) {
        w.FirstNameText->setText(QString::fromUtf8(c.first));
        w.LastNameText->setText(QString::fromUtf8(c.last));
        w.DisplayData();
        EXPECT_EQ(shown(), c.names) << c.first << "/" << c.last;
    }
}

// A report chosen from the list, or a box changed, shows the report in its own order; only
// "&Refresh" orders by the last column. "Nine" has no figure of its own to order on, so its
// rows stand on their row numbers, highest first.
TEST(PlayerDatabaseWindow, ChoicesShowTheReportsOwnOrderAndRefreshTheLastColumns) {
    pelvane::test::qtTestApp();
    DbLeague l(6);
    Opened o;
    reports::ui::PlayerDatabaseWindow w(l.sources(), o.hooks());
    const auto players = [&] {
        std::vector<int> numbers;
        for (const auto& row : w.Rows().rows) numbers.push_back(row.player);
        return numbers;
    };
    const std::vector<int> ownOrder{6, 5, 4, 3, 2, 1};
    const std::vector<int> byShots{1, 2, 3, 4, 5, 6};  // shots on goal fall with the number
    w.ReportList->setCurrentIndex(w.ReportList->findData(9));
    w.onReportListClicked(w.ReportList->currentIndex());
    EXPECT_EQ(players(), ownOrder);
    w.RefreshReport();
    EXPECT_EQ(players(), byShots);
    // All six players have at least one goal, so this minimum removes nobody. What changes is the
    // order, back from the refreshed one to the report's own.
    w.Minimums[static_cast<std::size_t>(PlayerDbMinimum::Goals)]->setText("1");
    EXPECT_EQ(players(), ownOrder);
    // In "Combo Search" a box refreshes, and the rows keep the refreshed order.
    w.ComboSearchCheck->setChecked(true);
    // Player 1 has one goal and fails this minimum, yet all six rows remain because "Combo Search"
    // keeps the rows already shown.
    w.Minimums[static_cast<std::size_t>(PlayerDbMinimum::Goals)]->setText("2");
    EXPECT_EQ(players(), byShots);
}

TEST(PlayerDatabaseWindow, ExitSavesTheSetupHeadersTakeTheSeasonColourAndThePlayoffModuleIsMarked) {
    pelvane::test::qtTestApp();
    for (const int playoffLeague : {0, 1}) {
        DbLeague l(3);
        l.rules.PlayoffLeagueFlag = static_cast<std::uint8_t>(playoffLeague);
        Opened o;
        auto sources = l.sources();
        sources.headerBack = platform::Rgb(0, 128, 128);
        reports::ui::PlayerDatabaseWindow w(sources, o.hooks());
        // The window must be shown for the two isVisible checks to mean anything: a child of a
        // hidden window counts as hidden whatever its own setting.
        w.show();
        EXPECT_EQ(w.DATAgrid->grid().backColorFixed, platform::Rgb(0, 128, 128));
        EXPECT_EQ(w.DATAgrid->grid().foreColorFixed, platform::colours::White);
        EXPECT_EQ(w.PlayoffModuleLabel->text(), "Playoffs");
        EXPECT_EQ(w.PlayoffModuleLabel->isVisible(), playoffLeague == 1);
        EXPECT_EQ(w.ExitCommand->text(), "E&xit");
        QPushButton* csv = nullptr;
        // The button is found by its text, as this test has no member to reach it by.
        for (QPushButton* b : w.findChildren<QPushButton*>())
            if (b->text() == "CSV") csv = b;
        ASSERT_NE(csv, nullptr);
        EXPECT_EQ(csv->toolTip(), " Export Data To Csv File. ");
        const int saves = o.saves;
        // One click does both things: it saves the setup once more and closes the window.
        w.ExitCommand->click();
        EXPECT_EQ(o.saves, saves + 1);
        EXPECT_FALSE(w.isVisible());
    }
}

// With "Salary" checked the hidden raw salary prints nothing but goes into the CSV file; the
// rank header sorts nothing.
TEST(PlayerDatabaseWindow, HiddenSalaryIsExportedButNotPrinted) {
    pelvane::test::qtTestApp();
    platform::qt::ScopedScriptedDialogs dialogs;
    pelvane::test::TempFolder folder;
    DbLeague l(5);
    Opened o;
    auto sources = l.sources();
    sources.leagueFolder = folder.path();
    reports::ui::PlayerDatabaseWindow w(sources, o.hooks());
    w.ReportList->setCurrentIndex(w.ReportList->findData(9));
    w.onReportListClicked(w.ReportList->currentIndex());
    w.SalaryCheck->setChecked(true);
    // Copied by value, since a reference to the window's rows would show a new order on both sides
    // of the comparison.
    const std::vector<reports::PlayerDbGrid::Row> before = w.Rows().rows;
    w.HeaderClick(0, false);
    w.HeaderClick(0, true);
    ASSERT_EQ(w.Rows().rows.size(), before.size());
    for (std::size_t r = 0; r < before.size(); ++r) EXPECT_EQ(w.Rows().rows[r].player, before[r].player);

    w.onPrintClicked();
    ASSERT_EQ(o.printed.size(), 1U);
    const std::string& header = o.printed[0].lines[0];
    // The last six characters, the length of "Salary", show that neither the raw salary nor the
    // player number is printed after it.
    EXPECT_EQ(header.substr(header.size() - 6), "Salary") << "nothing after the salary";

    const auto rows = exportCsv(w, folder.path());
    ASSERT_EQ(rows.size(), w.Rows().rows.size() + 1);
    // The raw salary is the last of the headers; the player number has no header there. The file
    // therefore has hidden + 1 columns, one for each header.
    const std::size_t hidden = w.Rows().headers.size() - 1;
    ASSERT_EQ(rows[0].size(), hidden + 1) << "every column but the player numbers";
    EXPECT_EQ(rows[0][hidden], "HIDDEN SALARY");
    for (std::size_t r = 0; r < w.Rows().rows.size(); ++r)
        EXPECT_EQ(rows[r + 1][hidden], w.Rows().rows[r].cells[hidden]) << r;
}

}  // namespace
