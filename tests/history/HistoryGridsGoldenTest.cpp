// The encyclopedia's grids exactly as the window shows them: every width, heading and cell of the
// skater, goalie and team searches and of the record book, with the totals strips and the found
// records, for a small slot whose names are not plain ASCII and hold markup characters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "history/GridPrintout.h"
#include "history/HistorySearch.h"
#include "history/RecordBook.h"
#include "platform/Text1252.h"
#include "tests/history/HistoryFixture.h"
#include "tests/support/GoldenFile.h"
#include "tests/support/MarkupNames.h"

using namespace history;
namespace mk = pelvane::test::markup;

namespace {

// Widths on the first line, then one line a row, cells between bars.
std::string historyGoldenGrid(const platform::Grid& g) {
    std::string out;
    // Widths are part of the comparison because a hidden column still has its cells: a career grid
    // gives the year column width 0 and keeps it in the grid.
    for (int c = 0; c < g.cols(); ++c) out += (c ? "|" : "") + std::to_string(g.colWidth(c));
    out += "\n";
    // Row 0 holds the headings, so they are printed like any other row, with their leading spaces.
    for (int r = 0; r < g.rows(); ++r) {
        for (int c = 0; c < g.cols(); ++c) out += (c ? "|" : "") + g.text(r, c);
        out += "\n";
    }
    return out;
}

// Puts everything a search returns into one titled section. The totals grid is written only when
// the strip is shown, while the shown or hidden line is always there, so a strip that comes or
// goes changes the text either way. Found records are numbered from 1 by their place in the
// searched list, not by their row in the grid.
std::string historyGoldenResult(const std::string& title, const SearchResult& r) {
    std::string out = "## " + title + "\n" + historyGoldenGrid(r.Grid);
    out += std::string("-- totals ") + (r.TotalsShown ? "shown" : "hidden") + "\n";
    if (r.TotalsShown) out += historyGoldenGrid(r.Totals);
    out += "-- caption " + r.Caption + (r.CaptionRed ? " (red)" : "") + "\n-- found";
    for (std::size_t n : r.FoundRecords) out += " " + std::to_string(n);
    return out + "\n";
}

// Fills a block with unlike figures times a scale, so that real (1) and replayed (2) statistics
// cannot be mistaken for each other: 31 goals against 62. Shares such as goals on shots stay equal
// at both scales. Goals are kept in a byte, so a scale above 8 would wrap them (31 * 9 = 279).
void setBlock(core::StatBlockRecord& b, int scale) {
    b.Goals = static_cast<std::uint8_t>(31 * scale);
    b.Assists = static_cast<std::int16_t>(47 * scale);
    b.PlusMinus = static_cast<std::int16_t>(-3 * scale);
    b.PenaltyMinutes = static_cast<std::int16_t>(12 * scale);
    // Not a whole number of minutes: 98,765 seconds are 1,646 minutes and 5 seconds, which brings
    // the dropping of odd seconds into play.
    b.IceSeconds = 98765 * scale;
    b.PowerPlaySeconds = 12345 * scale;
    b.ShortHandedSeconds = 5430 * scale;
    b.ShotsOnGoal = static_cast<std::int16_t>(211 * scale);
    b.PowerPlayGoals = static_cast<std::uint8_t>(9 * scale);
    b.ShortHandedGoals = static_cast<std::uint8_t>(2 * scale);
    b.FaceoffsWon = static_cast<std::int16_t>(400 * scale);
    b.FaceoffsLost = static_cast<std::int16_t>(321 * scale);
    b.GameWinningGoals = static_cast<std::uint8_t>(4 * scale);
    b.MissedShots = static_cast<std::int16_t>(66 * scale);
    b.Giveaways = static_cast<std::int16_t>(17 * scale);
    b.EmptyNetGoals = static_cast<std::uint8_t>(1 * scale);
    b.Hits = static_cast<std::int16_t>(88 * scale);
    b.BlockedShots = static_cast<std::int16_t>(23 * scale);
    b.Takeaways = static_cast<std::int16_t>(41 * scale);
}

// Three skater seasons and two goalie seasons in one list, which both kinds of search read. The
// order matters, since found records are printed by position: a new season belongs at the end, or
// the numbers of those after it shift.
std::vector<core::PlayerRecord> historyGoldenPlayers() {
    using history::testing::goalie;
    using history::testing::skater;
    auto zoe = skater(mk::kFirst1, mk::kLast1, 1995, 82, "HLX");
    setBlock(zoe.stats(1), 1);
    setBlock(zoe.stats(2), 2);
    zoe.RealFights = 3;
    zoe.ReplayFights = 5;
    zoe.PlaysLeftWing = 1;
    zoe.PlaysCenter = 1;
    zoe.ReplayMinors = 14;
    zoe.ReplayMajors = 6;
    zoe.ReplayMisconducts = 2;
    zoe.ReplayGameMisconducts = 1;
    zoe.OffenseRating = 101;
    zoe.FaceoffRating = 77;
    zoe.PassingRating = 100;
    zoe.ScoringInRating = 11;
    zoe.ScoringOutRating = 10;
    zoe.PenaltyShotRating = 6;
    zoe.SkatingRating = 8;
    zoe.DefenseRating = 85;
    zoe.ShotBlockingRating = 4;
    zoe.HittingRating = 3;
    zoe.TakeawayRating = 2;
    zoe.PenaltyKillLevel = 2;
    zoe.SportsmanshipRating = 5;
    zoe.DurabilityRating = 9;
    zoe.Enforcer = 1;
    // Zones 1 to 5 get 11 to 15 replayed goals, all different, so two zones exchanged would show.
    for (int zone = 1; zone <= 5; ++zone)
        zoe.GoalsByZone[core::PlayerRecord::zoneIndex(2, zone)] = static_cast<std::uint8_t>(10 + zone);

    auto al = skater(mk::kFirst2, mk::kLast2, 1996, 70, "NRD");
    // Only the real block is filled in full. The replayed one gets a few figures below and no
    // faceoffs, which leaves the faceoff share with nothing to divide by.
    setBlock(al.stats(1), 1);
    al.stats(2).Goals = 12;
    al.stats(2).Assists = 5;
    al.stats(2).PlusMinus = 7;
    // Comes to 19 whole minutes, with 40 seconds left over, for 70 games.
    al.stats(2).IceSeconds = 1180;
    al.stats(2).ShotsOnGoal = 100;
    al.ReplayFights = 1;
    al.PlaysLeftWing = 1;
    al.PlaysDefense = 1;
    al.PenaltyKillLevel = 0;
    al.OffenseRating = 100;

    // Zoë's later season under another club: careers add it.
    auto zoeLater = skater(mk::kFirst1, mk::kLast1, 1997, 60, "BAY");
    // The same name as the first season makes one career: 62 + 4 = 66 replayed goals, 94 + 6 = 100
    // assists and 82 + 60 = 142 games. The real block has games only, so the real career grows in
    // games but stays at 31 goals.
    zoeLater.stats(2).Goals = 4;
    zoeLater.stats(2).Assists = 6;
    zoeLater.stats(2).ShotsOnGoal = 40;
    zoeLater.ReplayFights = 2;
    zoeLater.PlaysRightWing = 1;

    auto gate = goalie(mk::kFirst2, "Gr\xE5 & <u>", 1995, 55);
    gate.stats(2).GoalsAgainst = 140;
    // With ice time recorded, the average is taken per 60 minutes: 140 goals in 190,000 seconds is
    // about 2.65.
    gate.stats(2).IceSeconds = 190000;
    gate.stats(2).Saves = 1500;
    gate.stats(2).Wins = 30;
    gate.stats(2).Losses = 15;
    gate.stats(2).Ties = 4;
    gate.stats(2).OvertimeLosses = 3;
    gate.stats(2).Shutouts = 5;
    // Two goals on six penalty shots leave four stopped, a share of about .667.
    gate.stats(2).PenaltyShotsFaced = 6;
    gate.stats(2).PenaltyShotGoalsAgainst = 2;
    gate.GoalieRating = 87;
    gate.GreatSaves[core::PlayerRecord::pairIndex(2)] = 44;

    auto backup = goalie(mk::kFirst1, "\xC5str\xF6m \"B\"", 1996, 20);
    // No ice time is set for this goalie, so the average falls back on games: 50 goals in 20 games
    // is 2.50.
    backup.stats(2).GoalsAgainst = 50;
    backup.stats(2).Saves = 450;
    backup.stats(2).Wins = 8;
    backup.stats(2).Losses = 9;
    backup.stats(2).Shutouts = 1;
    // Above 100 a goalie rating is shown as "10+", while the other goalie's 87 is shown in tenths
    // as 8.7.
    backup.GoalieRating = 101;
    return {zoe, al, zoeLater, gate, backup};
}

// Two team seasons, listed with the later year first; the search sorts years ascending, so the
// 1993 club stands above the 1995 one.
std::vector<core::TeamRecord> historyGoldenTeams() {
    using history::testing::setTeamCounter;
    using history::testing::setTeamGoals;
    auto lamp = history::testing::team(mk::kCity, "\xC5LD", 1995, 45, 30);
    lamp.ReplayTies = 5;
    lamp.ReplayOvertimeLosses = 2;
    // 280 goals on 2,500 shots is 11.2 percent, and 2,170 saves on 2,400 shots is about .904.
    setTeamGoals(lamp, 280, 2500, 230, 2400);
    lamp.TeamStatsA[0].LeadIntegers[0] = 1640;  // the players' games
    lamp.TeamStatsA[0].LeadIntegers[3] = 470;   // assists
    lamp.TeamStatsA[0].LeadIntegers[4] = 910;   // penalty minutes
    lamp.TeamStatsA[0].TrailIntegers[2] = 61;   // power-play goals
    lamp.TeamStatsA[0].TrailIntegers[4] = 7;    // short-handed goals
    lamp.TeamStatsA[0].TrailIntegers[6] = 2100;
    lamp.TeamStatsA[0].TrailIntegers[7] = 1900;
    lamp.TeamStatsA[0].TrailIntegers[12] = 333;  // giveaways
    lamp.TeamStatsA[0].TrailIntegers[14] = 1777;
    lamp.TeamStatsA[0].TrailIntegers[15] = 999;
    lamp.TeamStatsA[0].TrailIntegers[16] = 444;
    lamp.ShootoutWins = 6;
    lamp.TeamShutouts = 4;
    // Power plays, then power-play goals, times shorthanded and power-play goals against: 61 of
    // 300 is about 20.3 percent, and 55 against in 290 leaves about 81.0 percent killed.
    setTeamCounter(lamp, 1154, 300);
    setTeamCounter(lamp, 1158, 61);
    setTeamCounter(lamp, 1162, 290);
    setTeamCounter(lamp, 1166, 55);
    // The count behind the Fights column. Its offset lies past the counter array, so it is written
    // to the raw image.
    setTeamCounter(lamp, 1172, 37);

    auto bay = history::testing::team("<b>Bay & Co</b>", "BAY", 1993, 40, 42);
    setTeamGoals(bay, 190, 2200, 260, 2600);
    bay.TeamStatsA[0].LeadIntegers[0] = 1500;
    setTeamCounter(bay, 1154, 280);
    setTeamCounter(bay, 1158, 40);
    setTeamCounter(bay, 1162, 300);
    setTeamCounter(bay, 1166, 70);
    setTeamCounter(bay, 1172, 12);
    return {lamp, bay};
}

}  // namespace

// Gathers ten searches over the same records into one text and compares it once, so the sections
// must keep their order.
TEST(HistoryGridsGolden, SearchesShowTheirColumnsCellsAndTotals) {
    const auto players = historyGoldenPlayers();
    const auto teams = historyGoldenTeams();
    // Its boxes are left blank, so the filter itself turns no season away.
    const SearchFilter all;
    std::string text;
    text += historyGoldenResult("skaters, replay, seasons",
                                searchSkaters(players, all, StatsView::Replay, false));
    text += historyGoldenResult("skaters, real, careers", searchSkaters(players, all, StatsView::Real, true));
    text +=
        historyGoldenResult("skaters, replay, careers", searchSkaters(players, all, StatsView::Replay, true));
    text += historyGoldenResult("skaters, ratings", searchSkaters(players, all, StatsView::Ratings, false));
    // Repeats the first search with only the window's width factor changed, to bring out what it
    // does to the column widths.
    text += historyGoldenResult("skaters, replay, seasons, window 1.5 wide",
                                searchSkaters(players, all, StatsView::Replay, false, 1.5));
    text += historyGoldenResult("goalies, replay, seasons",
                                searchGoalies(players, all, StatsView::Replay, false));
    text +=
        historyGoldenResult("goalies, replay, careers", searchGoalies(players, all, StatsView::Replay, true));
    text += historyGoldenResult("goalies, ratings", searchGoalies(players, all, StatsView::Ratings, false));
    // For teams the last argument chooses totals or per-game averages; for skaters and goalies it
    // chooses careers or seasons.
    text += historyGoldenResult("teams, totals", searchTeams(teams, all, StatsView::Replay, true));
    text += historyGoldenResult("teams, averages", searchTeams(teams, all, StatsView::Replay, false));
    // Names are held as single Windows-1252 bytes, so the whole text is converted before it is
    // compared as UTF-8.
    pelvane::test::ExpectGoldenText(platform::cp1252ToUtf8(text), "tests/history/golden/search_grids.txt");
}

TEST(HistoryGridsGolden, RecordBookShowsItsBooksAndPrintsThemSideBySide) {
    const auto players = historyGoldenPlayers();
    const auto teams = historyGoldenTeams();
    // The last argument is the number of entries a category: two here, one in the real book below.
    const auto books = buildRecordBook(players, teams, {}, StatsView::Replay, 2);
    std::string text;
    for (const auto& book : books) text += historyGoldenGrid(book);
    text += "## printout\n";
    // The closing bar makes spaces at the end of a printed line visible in the comparison.
    for (const std::string& line : recordBookPrintout(books)) text += line + "|\n";
    text += "## real statistics, one a category\n";
    for (const auto& book : buildRecordBook(players, teams, {}, StatsView::Real, 1))
        text += historyGoldenGrid(book);
    pelvane::test::ExpectGoldenText(platform::cp1252ToUtf8(text), "tests/history/golden/record_book.txt");
}

// The printout is given the grid alone and adds its totals up from the cells, not from the
// search's totals strip. Seasons and careers are both printed for skaters because a career grid
// hides the year, team and position columns, which moves the fields after them.
TEST(HistoryGridsGolden, PrintoutsFollowTheShownColumns) {
    const auto players = historyGoldenPlayers();
    const auto teams = historyGoldenTeams();
    std::string text;
    auto add = [&text](const std::string& title, const std::vector<std::string>& lines) {
        text += "## " + title + "\n";
        for (const std::string& line : lines) text += line + "|\n";
    };
    add("skaters, replay, seasons",
        gridPrintout(searchSkaters(players, {}, StatsView::Replay, false).Grid, PrintedGrid::Skaters));
    add("skaters, replay, careers",
        gridPrintout(searchSkaters(players, {}, StatsView::Replay, true).Grid, PrintedGrid::Skaters));
    add("goalies, replay, seasons",
        gridPrintout(searchGoalies(players, {}, StatsView::Replay, false).Grid, PrintedGrid::Goalies));
    // The layout named here must fit the kind of grid passed, since it decides where the fields of
    // the totals stand.
    add("teams, totals",
        gridPrintout(searchTeams(teams, {}, StatsView::Replay, true).Grid, PrintedGrid::Teams));
    pelvane::test::ExpectGoldenText(platform::cp1252ToUtf8(text),
                                    "tests/history/golden/search_printouts.txt");
}
