// Team-versus-team logs: which games count, the season series after each game, the summary per
// pairing, the month rule of the date column, the stars taken from the schedule and the printout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/TeamVsTeam.h"
#include "tests/support/SeasonMonths.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace team_vs_team_test {

namespace {

using reports::TeamVsTeamOutcome;
using Row = std::vector<std::string>;

// Numbers and city names are ordered differently on purpose of the listing: by number Yarrow
// precedes Birch, by city it follows. A plain int base lets them serve as function arguments and,
// after a cast, as indexes.
enum : int { kAlder = 1, kYarrow = 2, kBirch = 3, kIdle = 4 };

core::SeasonMonthNameList months() { return pelvane::test::SeasonMonthNames(); }

// Alder's city is padded with blanks, so cells such as "Alder 3" also prove that the name is
// trimmed. Aaron would come first by city, but being inactive it must not be listed.
core::TeamTable teams() {
    core::TeamTable t(core::kTeamTableSize);
    const auto set = [&](int n, const char* city, const char* abbreviation, int active) {
        t[static_cast<std::size_t>(n)].City = city;
        t[static_cast<std::size_t>(n)].Abbreviation = abbreviation;
        t[static_cast<std::size_t>(n)].Active = static_cast<std::int16_t>(active);
    };
    set(kAlder, "Alder               ", "ABC", 1);
    set(kYarrow, "Yarrow", "XYZ", 1);
    set(kBirch, "Birch", "BIR", 1);
    set(kIdle, "Aaron", "AAR", 0);
    return t;
}

// Arguments run visitor first, then home, each followed by its goals. Fields not set here stay at
// their defaults, so stars are empty unless a test fills them.
core::GameRecord game(int visitor, int visitorGoals, int home, int homeGoals, int month = 10, int day = 5) {
    core::GameRecord g{};
    g.VisitorTeam = static_cast<std::int16_t>(visitor);
    g.HomeTeam = static_cast<std::int16_t>(home);
    g.VisitorScore = static_cast<std::int16_t>(visitorGoals);
    g.HomeScore = static_cast<std::int16_t>(homeGoals);
    g.Month = static_cast<std::uint8_t>(month);
    g.Day = static_cast<std::uint8_t>(day);
    // Alder at Yarrow gives 1 * 100 + 2, hence BOX102.BOX. The trailing blanks are there to be
    // trimmed, as the row's box file name shows.
    g.BoxFile = "BOX" + std::to_string(visitor * 100 + home) + ".BOX    ";
    return g;
}

// Runs the whole path on the standard teams: list the active ones, add the selection, build the
// logs. A mustInclude of 0 means no team is required.
reports::TeamVsTeamLogs build(const std::vector<core::GameRecord>& played, std::vector<int> selected,
                              int mustInclude = 0) {
    const core::TeamTable t = teams();
    reports::TeamVsTeamQuery q;
    q.listedTeams = reports::TeamVsTeamListedTeams(t);
    q.selectedTeams = std::move(selected);
    q.mustIncludeTeam = mustInclude;
    return reports::BuildTeamVsTeam(played, t, months(), q);
}

// Alder wins on the road and at home, a tie at Alder's, then Yarrow wins at home.
std::vector<core::GameRecord> fourGames() {
    return {game(kAlder, 3, kYarrow, 1), game(kYarrow, 2, kAlder, 4), game(kYarrow, 2, kAlder, 2),
            game(kAlder, 1, kYarrow, 3)};
}

TEST(TeamVsTeam, SeasonSeriesAfterEachGameAndPairingRowsEachWay) {
    const reports::TeamVsTeamLogs logs = build(fourGames(), {kAlder, kYarrow});
    ASSERT_EQ(logs.outcome, TeamVsTeamOutcome::Listed);
    ASSERT_EQ(logs.games.size(), 4u);
    // The cells are date, a blank one, visitor with score, home team with score, three stars and
    // the season series.
    EXPECT_EQ(logs.games[0], (Row{"October 5", "", "Alder 3", "Yarrow 1", "", "", "", "ABC 1 XYZ 0"}));
    // The visitor is named first, so the order of the two abbreviations turns around with the
    // venue. The series counts this game too: Alder now has two wins.
    EXPECT_EQ(logs.games[1][7], "XYZ 0 ABC 2");
    EXPECT_EQ(logs.games[2][7], "XYZ 0 ABC 2  T-1");
    EXPECT_EQ(logs.games[3][7], "ABC 2 XYZ 1  T-1");
    EXPECT_EQ(logs.rowBoxFiles[0], "BOX102.BOX");

    ASSERT_EQ(logs.pairings.size(), 2u);
    // Alder's side: a win and a loss on the road, a win and a tie at home, and goals 3 + 4 + 2 + 1
    // against 1 + 2 + 2 + 3, or 10-8.
    EXPECT_EQ(logs.pairings[0],
              (Row{"Alder 2", "Yarrow 1", " 1", "ABC 1  XYZ 1", "ABC 1  XYZ 0  T-1", "10-8", ""}));
    // The same four games from the other side: Yarrow's road record is Alder's home record turned
    // around, and the goals swap to 8-10.
    EXPECT_EQ(logs.pairings[1],
              (Row{"Yarrow 1", "Alder 2", " 1", "XYZ 0  ABC 1  T-1", "XYZ 1  ABC 1", "8-10", ""}));
}

TEST(TeamVsTeam, MustIncludeTeamNarrowsGamesAndPairings) {
    // Birch wins both of its games, once as visitor and once at home, so the filter below is tried
    // on both sides of a game.
    const std::vector<core::GameRecord> played = {game(kAlder, 3, kYarrow, 1), game(kBirch, 2, kAlder, 1),
                                                  game(kYarrow, 0, kBirch, 5), game(kAlder, 1, kIdle, 0)};
    const auto firstCells = [](const reports::TeamVsTeamLogs& logs) {
        std::vector<std::string> cells;
        for (const Row& r : logs.pairings) cells.push_back(r[0] + "|" + r[1]);
        return cells;
    };
    // Every pairing from each side, in list order (Alder, Birch, Yarrow); the idle team's game
    // is never counted since it cannot be chosen.
    const reports::TeamVsTeamLogs all = build(played, {kAlder, kYarrow, kBirch});
    EXPECT_EQ(all.games.size(), 3u);
    EXPECT_EQ(firstCells(all),
              (std::vector<std::string>{"Alder 0|Birch 1", "Alder 1|Yarrow 0", "Birch 1|Alder 0",
                                        "Birch 1|Yarrow 0", "Yarrow 0|Alder 1", "Yarrow 0|Birch 1"}));

    // Requiring Birch drops the game between Alder and Yarrow. Of the pairings, only those with
    // Birch in the first column remain, not their mirrored rows.
    const reports::TeamVsTeamLogs withBirch = build(played, {kAlder, kYarrow, kBirch}, kBirch);
    ASSERT_EQ(withBirch.games.size(), 2u);
    EXPECT_EQ(withBirch.games[0][2], "Birch 2");
    EXPECT_EQ(withBirch.games[1][3], "Birch 5");
    EXPECT_EQ(firstCells(withBirch), (std::vector<std::string>{"Birch 1|Alder 0", "Birch 1|Yarrow 0"}));
}

TEST(TeamVsTeam, RefusalsAndEmptyOutcomes) {
    // TooFewTeams means fewer than two different teams were chosen, so naming Alder twice is
    // refused. NoMatches means the choice was valid but no game fits it. A single tie is listed as
    // a game yet makes no pairing row, since neither team has a win.
    const struct {
        const char* name;
        std::vector<core::GameRecord> played;
        std::vector<int> selected;
        int mustInclude;
        TeamVsTeamOutcome outcome;
        std::size_t games;
        std::size_t pairings;
    } cases[] = {
        {"no team", fourGames(), {}, 0, TeamVsTeamOutcome::TooFewTeams, 0, 0},
        {"one team", fourGames(), {kAlder}, 0, TeamVsTeamOutcome::TooFewTeams, 0, 0},
        {"one team twice", fourGames(), {kAlder, kAlder}, 0, TeamVsTeamOutcome::TooFewTeams, 0, 0},
        {"must-include not selected",
         fourGames(),
         {kAlder, kYarrow},
         kBirch,
         TeamVsTeamOutcome::NoMatches,
         0,
         0},
        {"no game between them", fourGames(), {kAlder, kBirch}, 0, TeamVsTeamOutcome::NoMatches, 0, 0},
        {"only a tie: listed, no pairing",
         {game(kAlder, 2, kBirch, 2)},
         {kAlder, kBirch},
         0,
         TeamVsTeamOutcome::Listed,
         1,
         0},
        {"teams out of range skipped",
         {game(300, 2, kAlder, 1), game(-4, 1, kYarrow, 0), game(kAlder, 1, 0, 0)},
         {kAlder, kYarrow},
         0,
         TeamVsTeamOutcome::NoMatches,
         0,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const reports::TeamVsTeamLogs logs = build(c.played, c.selected, c.mustInclude);
        EXPECT_EQ(logs.outcome, c.outcome);
        EXPECT_EQ(logs.games.size(), c.games);
        EXPECT_EQ(logs.pairings.size(), c.pairings);
    }
    // Before any win, the series still names both teams with 0 and adds the tie.
    EXPECT_EQ(build({game(kAlder, 2, kBirch, 2)}, {kAlder, kBirch}).games[0][7], "ABC 0 BIR 0  T-1");
}

TEST(TeamVsTeam, DateTakesTheStoredMonthAsCalendarMonth) {
    // Game records use calendar months, so 1 is January, unlike the season months in player
    // records. Month 13 has no name, which leaves only the blank and the day.
    const struct {
        int month;
        const char* date;
    } cases[] = {{8, "August 5"}, {9, "September 5"}, {1, "January 5"}, {12, "December 5"}, {13, " 5"}};
    for (const auto& c : cases) {
        // The marker must not influence the date, so each month is tried with 0 and with 99.
        for (const std::uint8_t marker : {std::uint8_t{0}, std::uint8_t{99}}) {
            core::GameRecord g = game(kAlder, 1, kYarrow, 0, c.month);
            g.ScoresMarker = marker;
            EXPECT_EQ(build({g}, {kAlder, kYarrow}).games[0][0], c.date)
                << c.month << " marker " << int(marker);
        }
    }
}

TEST(TeamVsTeam, ListOrderByCityCharacterCodesActiveOnly) {
    core::TeamTable t = teams();
    t[10].City = "alder";  // lower case after every upper-case city
    t[10].Active = 1;
    t[11].City = "Birch";  // same city as team 3: the exchange sort's tie order
    t[11].Active = 1;
    t.resize(290);  // a team number past the league's last slot is never listed
    t[289].City = "Beyond";
    t[289].Active = 1;
    // Cities compare by character code: "Yarrow" starts with 89 and "alder" with 97, so the
    // lower-case name ends the list. Aaron is missing because it is inactive.
    EXPECT_EQ(reports::TeamVsTeamListedTeams(t), (std::vector<int>{kAlder, kBirch, 11, kYarrow, 10}));
}

TEST(TeamVsTeam, StarsComeFromTheFirstMatchingScheduleEntry) {
    std::vector<core::GameRecord> played = {game(kAlder, 3, kYarrow, 1), game(kYarrow, 2, kAlder, 4)};
    played[0].GameStars = {"own one", "own two", "own three"};
    played[1].GameStars = {"kept one", "kept two", "kept three"};
    // Same teams and date as the first game but one goal more for the home side, so it must be
    // passed over although it comes first in the schedule.
    core::GameRecord differentScore = game(kAlder, 3, kYarrow, 2);
    differentScore.GameStars = {"wrong", "wrong", "wrong"};
    core::GameRecord first = game(kAlder, 3, kYarrow, 1);
    first.GameStars = {"first", "second", "third"};
    // Agrees with the previous entry in everything but its stars, so using it would mean the
    // search had not stopped at the first match.
    core::GameRecord later = first;
    later.GameStars = {"later", "later", "later"};
    // Only the day differs from the second played game. That game finds no match and keeps its own
    // stars.
    core::GameRecord otherDay = game(kYarrow, 2, kAlder, 4, 10, 6);
    otherDay.GameStars = {"wrong", "wrong", "wrong"};

    reports::CopyScheduleStars(played, {differentScore, first, later, otherDay});
    EXPECT_EQ(played[0].GameStars, (std::array<std::string, 3>{"first", "second", "third"}));
    EXPECT_EQ(played[1].GameStars, (std::array<std::string, 3>{"kept one", "kept two", "kept three"}));
}

TEST(TeamVsTeam, PrintoutCutsAndPadsEveryCellToItsColumn) {
    core::TeamTable t = teams();
    t[kYarrow].City = "Yarrowdale Harbourside";  // with its score longer than the 18-character column
    std::vector<core::GameRecord> played = fourGames();
    played[0].GameStars = {"A. Star", "", ""};
    reports::TeamVsTeamQuery q{reports::TeamVsTeamListedTeams(t), {kAlder, kYarrow}, 0};
    const std::vector<std::string> lines =
        reports::TeamVsTeamReport(reports::BuildTeamVsTeam(played, t, months(), q));

    // Pairing heading, two pairing rows, a blank line, the game heading and four games.
    ASSERT_EQ(lines.size(), 1u + 2u + 1u + 1u + 4u);
    EXPECT_EQ(lines[0], std::string("Team Wins         Opponent Wins     Ties  Road                    ") +
                            "Home                    Goals             " + std::string(18, ' '));
    // City and win count are joined before the cut to 18, so the count is lost here. The 1 that
    // follows directly is the tie column, printed without its leading blank.
    EXPECT_EQ(lines[1].substr(0, 42), "Alder 2           Yarrowdale Harbour1     ");
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4].substr(0, 52), "Date          Road              Home              St");
    const std::string& first = lines[5];
    // Date 13, the blank cell 1, two teams of 18, three stars of 30 and the series of 18 make 158.
    EXPECT_EQ(first.size(), 13u + 1 + 18 + 18 + 30 * 3 + 18);
    EXPECT_EQ(first.substr(0, 14), "October 5     ");
    EXPECT_EQ(first.substr(14, 18), "Alder 3           ");
    EXPECT_EQ(first.substr(32, 18), "Yarrowdale Harbour");
    EXPECT_EQ(first.substr(50, 30), "A. Star" + std::string(23, ' '));
    // The stars start at 50 and take 90 characters, so the series begins at 140, padded to its
    // full width.
    EXPECT_EQ(first.substr(140), "ABC 1 XYZ 0       ");
}

}  // namespace

}  // namespace team_vs_team_test
