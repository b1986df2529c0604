// The main window's quick reports: headings and columns of each, on a small fixture league or on
// tables made by the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>

#include "core/league/League.h"
#include "core/records/PlayerFile.h"
#include "core/records/RecordsBook.h"
#include "core/settings/WordLists.h"
#include "platform/Bytes.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "season/GameHighlights.h"
#include "shell/QuickReports.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/SeasonMonths.h"
#include "tests/support/TempFolder.h"

namespace {

using shell::Spaces;

// A fixture league loaded into a session of its own.
struct ReportLeague {
    explicit ReportLeague(int teams = 3, int playersPerTeam = 12,
                          pelvane::test::FixtureOptions options = {}) {
        fx = pelvane::test::WriteFixtureLeague(tmp.path() / "league", teams, playersPerTeam, options);
        load();
    }
    // Replaces the session with a fresh one read from the league folder. The constructor calls it
    // once. Tests that use editPlayer() or writeFile() afterwards change the disk and not this
    // session, so they depend on the report builders reading those files again.
    void load() {
        session = std::make_unique<core::Session>();
        // The era table has to be in place first, because LoadLeague takes it as an argument.
        session->program.Era = pelvane::test::FixtureEraTable();
        core::LoadLeague(session->league, fx.folder, session->program.Era);
        core::LoadInjuryNames(session->program.Settings.Words);
        session->program.SeasonMonthNames = pelvane::test::SeasonMonthNames();
    }
    // Reads one record, lets the callback change it and writes it back under the same number.
    // Fields the callback leaves alone keep the fixture's values.
    void editPlayer(int number, const std::function<void(core::PlayerRecord&)>& edit) {
        core::PlayerRecord p = core::readPlayer(fx.folder, static_cast<std::size_t>(number));
        edit(p);
        core::writePlayer(fx.folder, static_cast<std::size_t>(number), p);
    }
    core::PlayerRecord player(int number) const {
        return core::readPlayer(fx.folder, static_cast<std::size_t>(number));
    }
    const core::TeamRecord& team(int t) const { return session->league.Teams[static_cast<std::size_t>(t)]; }
    void writeFile(const std::string& name, const std::string& text) const {
        // Binary mode keeps the \r\n in the test text as written on every platform. Opening this
        // way also replaces the old contents, so a second call does not append.
        std::ofstream(fx.folder / name, std::ios::binary) << text;
    }

    // Declared first, so it is constructed before the league and session that use its folder and
    // destroyed after them.
    pelvane::test::TempFolder tmp;
    pelvane::test::FixtureLeague fx;
    std::unique_ptr<core::Session> session;
};

// Gives "Last,First C": no blank after the comma and one before the position. PositionText may
// begin with a blank of its own, which is why it is trimmed here.
std::string nameAndPosition(const core::PlayerRecord& p) {
    return platform::TrimSpaces(p.LastName) + "," + platform::TrimSpaces(p.FirstName) + " " +
           platform::TrimSpaces(shell::PositionText(p));
}

TEST(QuickReports, PositionText) {
    struct Case {
        int lw, c, rw, d, g;
        const char* text;
    };
    // Left wing, center and right wing together collapse into "F", which has no leading blank.
    // Otherwise each position adds a blank and its letters, so left wing, right wing and goal give
    // " LW RW G", while all three forward flags plus defense give "F D".
    const Case cases[] = {{0, 1, 0, 0, 0, " C"}, {1, 0, 1, 0, 1, " LW RW G"}, {1, 1, 1, 1, 0, "F D"},
                          {1, 1, 1, 0, 0, "F"},  {0, 0, 0, 1, 0, " D"},       {0, 0, 0, 0, 0, ""}};
    for (const Case& c : cases) {
        core::PlayerRecord p{};
        p.PlaysLeftWing = static_cast<std::uint8_t>(c.lw);
        p.PlaysCenter = static_cast<std::uint8_t>(c.c);
        p.PlaysRightWing = static_cast<std::uint8_t>(c.rw);
        p.PlaysDefense = static_cast<std::uint8_t>(c.d);
        p.PlaysGoal = static_cast<std::uint8_t>(c.g);
        EXPECT_EQ(shell::PositionText(p), c.text);
    }
}

// --- records ---

void setRecord(core::RecordsBookRecord& r, int rank, int value, const std::string& holder,
               const std::string& team, const std::string& opponent, const std::string& season) {
    // Ranks count from 1 and the arrays from 0. Rank 0 would wrap to a huge index.
    const auto i = static_cast<std::size_t>(rank - 1);
    r.RecordValues[i] = static_cast<std::int16_t>(value);
    r.RecordHolders[i] = holder;
    r.RecordTeams[i] = team;
    r.RecordOpponents[i] = opponent;
    r.RecordSeasons[i] = season;
}

TEST(QuickReports, RecordsPutGameRecordsLeftAndSeasonRecordsAtColumn45) {
    core::RecordsBook book;
    // Ranks 1 to 3 get the values 5, 4 and 3, while the season loop below gives five ranks 59 down
    // to 55. The unequal lengths make the left side run out, so the last two rows must hold their
    // place with blanks.
    for (int r = 1; r <= 3; ++r) setRecord(book.Record(1, 3), r, 6 - r, "Lund", "ALD", "BRA", "2000");
    for (int r = 1; r <= 5; ++r) setRecord(book.Record(1, 2), r, 60 - r, "Kase", "COR", "", "2001");
    setRecord(book.Record(2, 2), 1, 0, "Nobody", "ALD", "", "2000");        // no record: left out
    setRecord(book.Record(50, 3), 1, 45, "Saveson", "ALD", "BRA", "1999");  // goalie records, game only
    setRecord(book.Record(100, 3), 1, 9, "Unnamed", "ALD", "BRA", "1999");  // a category without a name

    const shell::ReportText report = shell::BuildIndividualRecords(book);
    EXPECT_EQ(report.kind, "RECORDS");
    // The game side takes 4 characters for the value, 25 for holder and teams, 12 for the season
    // and a gap of 3. That makes 44, so the season side begins at column 45, and a row without a
    // game record starts with 44 blanks.
    const std::string gameRow = "  5 Lund(ALD vs BRA)" + Spaces(9) + "2000        " + Spaces(3);
    const std::vector<std::string> expected{
        "Pelvane Hockey Records",
        "",
        "    Goals (Game)" + Spaces(28) + Spaces(5) + "Goals (Season)",
        gameRow + "  59 Kase(COR)" + Spaces(11) + "2001        ",
        "  4 Lund(ALD vs BRA)" + Spaces(9) + "2000        " + Spaces(3) + "  58 Kase(COR)" + Spaces(11) +
            "2001        ",
        "  3 Lund(ALD vs BRA)" + Spaces(9) + "2000        " + Spaces(3) + "  57 Kase(COR)" + Spaces(11) +
            "2001        ",
        Spaces(44) + "  56 Kase(COR)" + Spaces(11) + "2001        ",
        Spaces(44) + "  55 Kase(COR)" + Spaces(11) + "2001        ",
        "",
        "    Saves (Game)" + Spaces(28) + Spaces(5),
        " 45 Saveson(ALD vs BRA)" + Spaces(6) + "1999        " + Spaces(3),
        Spaces(44),
        Spaces(44),
        Spaces(44),
        Spaces(44),
        "",
    };
    // Whole lines are compared, so trailing blanks count. The saves block shows this: its four
    // unused ranks still print 44 blanks each.
    EXPECT_EQ(report.lines, expected);
}

TEST(QuickReports, IndividualRecordsReadsTheBookOfTheRecordsFolder) {
    ReportLeague lg(2, 10);
    pelvane::test::TempFolder allTime;
    core::RecordsBook book;
    setRecord(book.Record(4, 3), 1, 7, "Pointer", "ALD", "BRA", "1988");
    core::SaveRecords(allTime.path(), book);

    // The book lies outside the league folder, so finding its record proves that RecordsFolder was
    // followed. The finished report is still read from the league folder.
    lg.session->league.RecordsFolder = allTime.path();
    shell::IndividualRecords(*lg.session);
    const auto lines = shell::ReadReportFile(lg.fx.folder);
    // Title, blank line, one heading, five ranks and a closing blank line make nine.
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[2], "    Points (Game)" + Spaces(27) + Spaces(5));
    EXPECT_EQ(lines[3].substr(0, 22), "  7 Pointer(ALD vs BRA");
    // Running the report also leaves the book loaded in the session.
    EXPECT_EQ(lg.session->league.Records.Record(4, 3).RecordValues[0], 7);
}

// --- injuries and suspensions ---

TEST(QuickReports, CurrentInjuriesListTheTeamsOwnInjuredPlayersWhoPlayed) {
    ReportLeague lg(3, 12);
    const int listed = lg.fx.rosterPlayer(2, 3);
    lg.editPlayer(listed, [](core::PlayerRecord& p) {
        p.InjuryReturnMonth = 4;  // December
        p.InjuryReturnDay = 9;
        p.InjuryKind = 2;
        // Games played must be above zero for the player to be listed. The next edit sets up the
        // opposite case.
        p.stats(2).GamesPlayed = 5;
    });
    lg.editPlayer(lg.fx.rosterPlayer(1, 2), [](core::PlayerRecord& p) {  // has not played this season
        p.InjuryReturnMonth = 4;
        p.stats(2).GamesPlayed = 0;
    });
    lg.editPlayer(lg.fx.rosterPlayer(3, 4),
                  [](core::PlayerRecord& p) {  // on team 3's roster, another team's player
                      p.InjuryReturnMonth = 4;
                      p.stats(2).GamesPlayed = 5;
                      p.TeamNumber = 1;
                  });

    const shell::ReportText report = shell::BuildCurrentInjuries(*lg.session);
    EXPECT_EQ(report.kind, "DATABASE");
    // Title, blank line and a single row: the player without games and the one whose team number
    // differs from his roster are both left out.
    ASSERT_EQ(report.lines.size(), 3u);
    EXPECT_EQ(report.lines[0], "Fixture League Injuries");
    EXPECT_EQ(report.lines[1], "");
    // The name is cut to 28 characters before the position is added, so a long name cannot push
    // the position out of its 35-character column.
    const std::string who = shell::Left(platform::TrimSpaces(lg.player(listed).LastName) + "," +
                                            platform::TrimSpaces(lg.player(listed).FirstName),
                                        28) +
                            " " + platform::TrimSpaces(shell::PositionText(lg.player(listed)));
    // Widths of 35, 4 and 15 put the team at column 36, the date at column 40 and the injury at
    // column 55. Month 4 prints as December because the season's months count from September.
    const std::string expected = shell::Fixed(who, 35) + shell::Fixed(lg.team(2).Abbreviation, 4) +
                                 shell::Fixed("December 9", 15) + "knee";
    EXPECT_EQ(report.lines[2], expected);
}

TEST(QuickReports, CurrentSuspensionsShowGamesLeft) {
    ReportLeague lg(2, 10);
    const int listed = lg.fx.rosterPlayer(1, 1);
    lg.editPlayer(listed, [](core::PlayerRecord& p) {
        p.SuspensionGames = 3;
        p.stats(2).GamesPlayed = 2;
    });
    const shell::ReportText report = shell::BuildCurrentSuspensions(*lg.session);
    ASSERT_EQ(report.lines.size(), 3u);
    EXPECT_EQ(report.lines[0], "Fixture League Current Suspensions");
    // The name and position fill 29 characters here, not the 35 of the injury report, so the team
    // starts at column 30.
    EXPECT_EQ(report.lines[2], shell::Fixed(nameAndPosition(lg.player(listed)), 29) + "ALD   3 Games");
}

TEST(QuickReports, InjuryHistoryPrintsSixFieldsAtTheirColumns) {
    ReportLeague lg(2, 10);
    // The history file is made when missing.
    shell::ReportText empty = shell::BuildInjuryHistory(*lg.session);
    EXPECT_TRUE(std::filesystem::exists(lg.fx.folder / "HkInjuryHistory"));
    const std::vector<std::string> headings{
        "Fixture League Injury History", "",
        "Injury Date  Team Pos      Player                     Return Date  Injury", ""};
    EXPECT_EQ(empty.lines, headings);
    EXPECT_EQ(empty.kind, "INJURIES");

    // The first line has all six fields. The second stops after three, and its date is 24
    // characters long where the column has 13, which tests overflow and missing fields together.
    lg.writeFile("HkInjuryHistory",
                 "\"Oct 5\",\"ALD\",\"C\",\"Bo Lund\",\"Oct 19\",\"knee\"\r\n"
                 "\"A very long injury date\",\"BRA\",\"D\"\r\n");
    const shell::ReportText report = shell::BuildInjuryHistory(*lg.session);
    std::vector<std::string> expected = headings;
    expected.push_back("Oct 5        ALD  C        Bo Lund                    Oct 19       knee");
    // A date too long for its column keeps its own line, and the remaining fields go on the next
    // line at column 14, where they would have stood anyway.
    expected.push_back("A very long injury date");
    expected.push_back(Spaces(13) + "BRA  D" + Spaces(8 + 27 + 13));  // empty fields keep their columns
    EXPECT_EQ(report.lines, expected);
}

TEST(QuickReports, HighlightsNewestFirst) {
    ReportLeague lg(2, 10);
    shell::ReportText none = shell::BuildHighlights(*lg.session);
    // With no highlights on file the report is the title alone, without a blank line after it.
    EXPECT_EQ(none.lines, std::vector<std::string>{"Fixture League Highlights"});
    // The quotes hold the comma inside one field. Splitting at it would cut the second highlight
    // in two.
    lg.writeFile("HkHighlights.txt", "\"first\"\r\n\"second, with comma\"\r\n\"third\"\r\n");
    const shell::ReportText report = shell::BuildHighlights(*lg.session);
    EXPECT_EQ(report.kind, "Highlights");
    EXPECT_EQ(report.lines, (std::vector<std::string>{"Fixture League Highlights", "third",
                                                      "second, with comma", "first"}));

    // A league whose file holds older Windows-1252 lines takes new ones in UTF-8: each reads whole.
    lg.writeFile("HkHighlights.txt", "\"Oct  5 ALD Zo\xEB O'Brien 2 Goals\"\r\n");
    season::AddGameHighlight(lg.fx.folder, "Oct  7 ALD Nord\xE9 & <i> Injured");
    const platform::Bytes bytes = platform::readWholeFile(lg.fx.folder / "HkHighlights.txt");
    // The old line keeps its single byte EB, while the new line's E9 is stored as the two bytes C3
    // A9. Adding a highlight must not rewrite the lines already there.
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
              "\"Oct  5 ALD Zo\xEB O'Brien 2 Goals\"\r\n\"Oct  7 ALD Nord\xC3\xA9 & <i> Injured\"\r\n");
    // Both encodings come back as Windows-1252 text: C3 A9 is E9 again, and the lone EB passes
    // through unchanged.
    EXPECT_EQ(shell::BuildHighlights(*lg.session).lines,
              (std::vector<std::string>{"Fixture League Highlights", "Oct  7 ALD Nord\xE9 & <i> Injured",
                                        "Oct  5 ALD Zo\xEB O'Brien 2 Goals"}));
    // A name's double quotes reach the report as they were in the line.
    season::AddGameHighlight(lg.fx.folder, "Oct  8 ALD O'Brien, \"Jr\" Ejected");
    EXPECT_EQ(shell::BuildHighlights(*lg.session).lines[1], "Oct  8 ALD O'Brien, \"Jr\" Ejected");
}

// --- directory, salaries, transactions ---

TEST(QuickReports, DirectoryIsSortedByNameAndBlanksUnmarkedEmail) {
    ReportLeague lg(3, 10);
    // Team 2 on file has no e-mail marker yet but some e-mail bytes.
    platform::RecordFile teams =
        platform::RecordFile::open(lg.fx.folder / "HKTEAMS", core::TeamRecord::kLength);
    // Records in the file are numbered like the teams, so record 2 is Brackwater.
    core::TeamRecord t2 = platform::unpackRecord<core::TeamRecord>(teams.read(2));
    t2.EmailMarker = 0;
    t2.Email = "old@bytes";
    teams.write(2, platform::packRecord(t2));
    teams.save();
    // In memory team 1 is renamed: the sort goes by the table in memory, the lines by the file.
    lg.session->league.Teams[1].City = "Zed";

    const shell::ReportText report = shell::BuildLeagueDirectory(*lg.session);
    EXPECT_EQ(report.kind, "DATABASE");
    ASSERT_EQ(report.lines.size(), 7u);
    EXPECT_EQ(report.lines[0], "Fixture League League Directory");
    EXPECT_EQ(report.lines[3],
              "Team                      Nickname             Abbrev   Arena                         Coach   "
              "        "
              "     Email");
    // Taken after the report was built, so it shows the team as the report left it in memory.
    const core::TeamRecord& b = lg.team(2);
    // The old e-mail bytes must not be printed: 50 blanks stand in their place.
    EXPECT_EQ(report.lines[4], "2000 " + shell::Fixed("Brackwater", 20) + " " + shell::Fixed(b.Nickname, 20) +
                                   " BRA" + Spaces(6) + shell::Fixed("Brackwater Arena", 25) + Spaces(5) +
                                   shell::Fixed(b.CoachName, 41) + " " + Spaces(50));
    EXPECT_EQ(report.lines[5].substr(0, 15), "2000 Corrin Bay");
    EXPECT_EQ(report.lines[6].substr(0, 12), "2000 Aldmoor");  // read again from the file
    // Building the directory also changes the session. Team 2 now has the marker and an empty
    // address, and team 1's rename in memory has been replaced by the name on file.
    EXPECT_EQ(b.EmailMarker, 222);
    EXPECT_EQ(b.Email, "");
    EXPECT_EQ(lg.team(1).City, "Aldmoor");
}

TEST(QuickReports, TeamSalariesTotalEachTeamHighestFirst) {
    ReportLeague lg(3, 10);
    const shell::ReportText report = shell::BuildTeamSalaries(*lg.session);
    EXPECT_EQ(report.kind, "DATABASE");
    ASSERT_EQ(report.lines.size(), 4u);
    EXPECT_EQ(report.lines[0], "League Salary Report");
    // Starts above any possible total, so the first team passes the comparison.
    double previous = 1e300;
    for (std::size_t i = 1; i < report.lines.size(); ++i) {
        const std::string& l = report.lines[i];
        // Twenty characters of name, a blank and fifteen of amount make 36.
        ASSERT_EQ(l.size(), 36u) << l;
        EXPECT_EQ(l[20], ' ');
        std::string digits;
        // Blanks and commas are dropped because stod stops at the first comma and would read
        // "1,250,000" as 1.
        for (char c : l.substr(21))
            if (c != ' ' && c != ',') digits += c;
        const double total = std::stod(digits.empty() ? "0" : digits);
        EXPECT_LE(total, previous);
        // Salaries are stored in thousands, so a printed total ends in three zeros.
        EXPECT_EQ(static_cast<long long>(total) % 1000, 0);
        previous = total;
    }
}

TEST(QuickReports, TopPlayerSalariesLeaveOutFreeAgentsButNotTradedCopies) {
    ReportLeague lg(2, 10, {.freeAgents = 1});
    // The free agent was added after the rosters, so his number equals the player count.
    const int freeAgent = lg.fx.playerCount;
    lg.editPlayer(lg.fx.rosterPlayer(1, 1), [](core::PlayerRecord& p) { p.Salary = 1250; });
    lg.editPlayer(lg.fx.rosterPlayer(2, 5), [](core::PlayerRecord& p) {
        p.Salary = 2000;
        // 1000 does not count as a free agent for this report: the player stays in the list,
        // although his team prints as "FA".
        p.TeamNumber = 1000;
    });
    // The highest salary of the three. If free agents were not left out, he would take first
    // place.
    lg.editPlayer(freeAgent, [](core::PlayerRecord& p) { p.Salary = 9000; });

    const shell::ReportText report = shell::BuildTopPlayerSalaries(*lg.session);
    EXPECT_EQ(report.kind, "LEAGUE");
    const core::PlayerRecord traded = lg.player(lg.fx.rosterPlayer(2, 5));
    const core::PlayerRecord first = lg.player(lg.fx.rosterPlayer(1, 1));
    // Adding 27 blanks and then cutting to 27 both pads short names and trims long ones. The
    // position keeps its own leading blank, so two blanks follow the dash.
    auto who = [](const core::PlayerRecord& p) {
        return shell::Left(platform::TrimSpaces(p.FirstName) + " " + platform::TrimSpaces(p.LastName) +
                               " - " + shell::PositionText(p) + Spaces(27),
                           27);
    };
    const std::vector<std::string> expected{
        Spaces(40) + " Player Salaries",
        "",
        "  1 " + who(traded) + "  FA     2,000,000",
        "  2 " + who(first) + " ALD     1,250,000",
    };
    EXPECT_EQ(report.lines, expected);
    // The table has one slot more than there are players, because player numbers start at 1.
    EXPECT_EQ(lg.session->league.Players.size(), static_cast<std::size_t>(lg.fx.playerCount + 1));
}

TEST(QuickReports, TransactionsListPlayersWithoutTheWholeSeasonByName) {
    ReportLeague lg(2, 10);
    const int late = lg.fx.rosterPlayer(1, 2);
    const int early = lg.fx.rosterPlayer(2, 3);
    const int longName = lg.fx.rosterPlayer(2, 4);
    lg.editPlayer(late, [](core::PlayerRecord& p) {
        p.LastName = "Bravo";
        // Months count from September as 1, so 3 is November and 2 is October.
        p.ActiveStartMonth = 3;
        p.ActiveStartDay = 10;
    });
    lg.editPlayer(early, [](core::PlayerRecord& p) {  // leaves on August 29
        p.LastName = "Alpha";
        // Only the day changes; the end month stays August. An end on the 29th is reported, while
        // the 30th below still counts as the whole season.
        p.ActiveEndDay = 29;
    });
    lg.editPlayer(lg.fx.rosterPlayer(1, 5),
                  [](core::PlayerRecord& p) { p.ActiveEndDay = 30; });  // whole season
    lg.editPlayer(longName, [](core::PlayerRecord& p) {
        // "Charliewhiskeyz, Maximilianusxyz" has 32 characters and is cut to 30. With the team and
        // position it runs past the 33 characters before the dates, so the dates move to a line of
        // their own.
        p.LastName = "Charliewhiskeyz";
        p.FirstName = "Maximilianusxyz";
        p.ActiveStartMonth = 2;
    });
    // A free agent shows as "FA", the record a team keeps of a player who left it under that
    // team; a deleted player (team 0) is collected, not printed.
    const int freeAgent = lg.fx.rosterPlayer(1, 6);
    lg.editPlayer(freeAgent, [](core::PlayerRecord& p) {
        p.LastName = "Delta";
        p.ActiveStartMonth = 2;
        p.TeamNumber = 999;
    });
    const int former = lg.fx.rosterPlayer(1, 7);
    lg.editPlayer(former, [](core::PlayerRecord& p) {
        p.LastName = "Echo";
        p.ActiveEndMonth = 3;
        p.ActiveEndDay = 11;
        // 1002 is 1000 plus team 2, so this player is listed under BRA although he is on team 1's
        // roster.
        p.TeamNumber = 1002;
    });
    lg.editPlayer(lg.fx.rosterPlayer(1, 8), [](core::PlayerRecord& p) {
        p.ActiveStartMonth = 2;
        p.TeamNumber = 0;
    });

    const shell::ReportText report = shell::BuildTransactions(*lg.session);
    EXPECT_EQ(report.kind, "DATABASE");
    // Read back from disk after the edits, so the expected lines use the changed names.
    const core::PlayerRecord a = lg.player(early), b = lg.player(late), c = lg.player(longName);
    auto head = [](const std::string& abbr, const core::PlayerRecord& p) {
        return abbr + " " +
               shell::Left(platform::TrimSpaces(p.LastName) + ", " + platform::TrimSpaces(p.FirstName), 30) +
               " " + platform::TrimSpaces(shell::PositionText(p));
    };
    // Order follows the last names, Alpha to Echo, whatever the team or player number. An
    // untouched start or end prints as September 1 or August 31.
    const std::vector<std::string> expected{
        "Transactions",
        shell::Fixed(head("BRA", a), 33) + "September 1 to August 29",
        shell::Fixed(head("ALD", b), 33) + "November 10 to August 31",
        head("BRA", c),
        Spaces(33) + "October 1 to August 31",
        shell::Fixed(head(" FA", lg.player(freeAgent)), 33) + "October 1 to August 31",
        shell::Fixed(head("BRA", lg.player(former)), 33) + "September 1 to November 11",
    };
    EXPECT_EQ(report.lines, expected);
}

// --- quick league report ---

TEST(QuickReports, LeadersFileOffsetsAndTheTwoLeaderBlocks) {
    pelvane::test::TempFolder tmp;
    platform::Bytes record(30000, 0);
    auto put = [&](int rank, int category, const std::string& name, const std::string& abbr, int value) {
        // A rank takes 31 slots, and slot 0 is not used for categories or ranks. Rank 2, category
        // 4 is slot 66, with its name at offset 1651, its team at 8724 and its value at 9681. The
        // tables adjoin: 341 slots, or 11 rows of 31, of 25 bytes lead from 1 to 8526, and 341 of
        // 3 bytes lead on to 9549.
        const auto n = static_cast<std::size_t>(31 * rank + category);
        platform::putText(record.data(), 1 + 25 * n, 25, name);
        platform::putText(record.data(), 8526 + 3 * n, 3, abbr);
        platform::putI16(record.data(), 9549 + 2 * n, static_cast<std::int16_t>(value));
    };
    record[0] = 99;
    put(1, 1, "Alder Kamerdun Longername", "ALD", 88);
    // A negative value checks that the 16-bit field is read as signed.
    put(2, 4, "Bram Lo", "BRA", -3);
    // Save percentage is stored in ten-thousandths: 9215 is .9215 and prints as .922.
    put(1, 5, "Cole Vor", "COR", 9215);
    put(1, 8, "Dane Sel", "DUN", 12);
    put(3, 7, "", "0", 0);
    platform::RecordFile file(tmp.path() / "HkLeaders", 30000);
    file.write(1, record);
    file.save();

    const shell::LeadersTable leaders = shell::ReadLeadersTable(tmp.path());
    EXPECT_EQ(leaders.at(1, 1).Name, "Alder Kamerdun Longername");
    EXPECT_EQ(leaders.at(2, 4).Value, -3);
    EXPECT_EQ(leaders.at(1, 5).Abbreviation, "COR");

    shell::ReportWriter out;
    shell::PrintQuickLeagueLeaders(out, leaders);
    const auto lines = out.takeLines();
    // A blank line, the title, and two blocks of a heading with five ranks, separated by a blank
    // line, make 15.
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "  League Leaders");
    EXPECT_EQ(lines[2], "  Points" + Spaces(23) + "Goals" + Spaces(25) + "Assists" + Spaces(23) + "+/-");
    // In the first block an unused rank still prints its zero. The second block leaves team and
    // value out instead.
    const std::string empty1 = "1 " + Spaces(14) + " " + Spaces(3) + " 0";
    // A name longer than its block keeps its first 14 characters.
    EXPECT_EQ(lines[3], shell::Fixed("1 Alder Kamerdun ALD 88", 29) + shell::Fixed(empty1, 30) +
                            shell::Fixed(empty1, 30) + empty1);
    // Blocks start at offsets 0, 29, 59 and 89, so cutting at 89 leaves the plus/minus block.
    EXPECT_EQ(lines[4].substr(89), "2 Bram Lo" + Spaces(8) + "BRA -3");
    EXPECT_EQ(lines[9], "  Save%" + Spaces(24) + "Shutouts" + Spaces(22) + "PIM" + Spaces(27) + "Fights");
    // Without a value only the rank and the name are shown.
    EXPECT_EQ(lines[10], shell::Fixed("1 Cole Vor" + Spaces(7) + "COR .922", 29) +
                             shell::Fixed("1" + Spaces(15), 30) + shell::Fixed("1" + Spaces(15), 30) +
                             "1 Dane Sel" + Spaces(7) + "DUN 12");
    // Rank 3 of the penalty minutes was stored with team "0" and value 0, and neither is printed.
    EXPECT_EQ(lines[12].substr(59), "3" + Spaces(15) + Spaces(14) + "3" + Spaces(15));
}

// The block shows the first 14 characters of the 25-character name field, blanks included.
TEST(QuickReports, LeaderNamesKeepTheirFirstFourteenCharacters) {
    // Each expected text is exactly 14 characters. The accented letters are single Windows-1252
    // bytes, so counting bytes and counting characters give the same cut.
    const std::pair<const char*, const char*> cases[] = {
        {"Lennart Brockolm", "Lennart Brocko"},
        {"Zo\xEB O'Brien, \"Jr\"", "Zo\xEB O'Brien, \""},
        {"Bram Lo", "Bram Lo       "},
        {"  Al Nord\xE9 & <i>", "  Al Nord\xE9 & <"},
        {"", "              "},
    };
    for (const auto& [stored, shown] : cases) EXPECT_EQ(shell::QuickLeaderName(stored), shown) << stored;
}

TEST(QuickReports, QuickLeagueReportWithTheLeagueReports) {
    ReportLeague lg(3, 10);
    lg.editPlayer(1, [](core::PlayerRecord& p) {
        p.stats(2).Goals = 20;
        p.stats(2).Assists = 10;
    });
    // Taken after the edit above, so any later change of the time comes from building the report.
    const auto before = std::filesystem::last_write_time(lg.fx.folder / "HKPLAYER");
    const shell::ReportText report =
        shell::BuildQuickLeagueReport(*lg.session, shell::LeagueReportSources(*lg.session));
    // Gives the index of a line, or the line count when it is missing. The tests below use the
    // second result to show that a heading is absent.
    auto at = [&](const std::string& line) {
        return std::find(report.lines.begin(), report.lines.end(), line) - report.lines.begin();
    };
    EXPECT_EQ(report.lines[0], "Fixture League Standings");
    const auto rankings = at("  Power Rankings");
    // Makes sure the heading was found and three rows follow it before they are indexed.
    ASSERT_LT(rankings + 3, static_cast<long>(report.lines.size()));
    EXPECT_EQ(report.lines[static_cast<std::size_t>(rankings + 1)].substr(0, 3), " 1 ");
    EXPECT_EQ(report.lines[static_cast<std::size_t>(rankings + 3)].substr(0, 3), " 3 ");
    EXPECT_LT(rankings, at("  League Leaders"));
    const auto allStars = at("    All-Star Teams");
    EXPECT_LT(at("  League Leaders"), allStars);
    EXPECT_EQ(report.lines[static_cast<std::size_t>(allStars + 1)], "    First Team");
    EXPECT_EQ(at("    Fourth Team"), static_cast<long>(report.lines.size()));  // three teams only
    const auto mvp = at("    MVP Award Standings");
    // The heading and ten lines must end the report. A missing heading fails here too, since its
    // index would then be the line count.
    ASSERT_EQ(mvp + 11, static_cast<long>(report.lines.size()));  // ten lines
    EXPECT_EQ(report.lines[static_cast<std::size_t>(mvp + 1)].substr(0, 4), "  1 ");
    // The builders wrote no report of their own and left the player file alone.
    EXPECT_FALSE(std::filesystem::exists(lg.fx.folder / "PVN.txt"));
    EXPECT_EQ(std::filesystem::last_write_time(lg.fx.folder / "HKPLAYER"), before);
}

TEST(QuickReports, QuickLeagueReportGathersItsParts) {
    ReportLeague lg(3, 10);
    std::vector<std::string> calls;
    shell::QuickLeagueSources sources;
    sources.WriteStandings = [&](shell::ReportWriter& out, bool conference) {
        calls.push_back(conference ? "conference" : "division");
        out.line("Fixture League Standings");
    };
    sources.ComputePowerRankings = [] {
        // 87.25 lies exactly halfway between two printable values, and the expected 87.3 fixes the
        // rounding as upward. Rounding halves to even would give 87.2.
        return std::vector<shell::PowerRank>{{2, "12-3-1", 87.25}, {1, "9-7-0", 5.0}};
    };
    sources.PrintAllStarTeams = [&](shell::ReportWriter& out) { out.line("ALL-STARS"); };
    sources.PrintLeagueMvp = [&](shell::ReportWriter& out) { out.line("MVP"); };

    const shell::ReportText report = shell::BuildQuickLeagueReport(*lg.session, sources);
    EXPECT_EQ(report.kind, "QUICKLEAGUEREPORT");
    // Standings are asked for once, by division.
    EXPECT_EQ(calls, std::vector<std::string>{"division"});
    ASSERT_GE(report.lines.size(), 23u);
    EXPECT_EQ(report.lines[0], "Fixture League Standings");
    EXPECT_EQ(report.lines[1], "");
    EXPECT_EQ(report.lines[2], "  Power Rankings");
    EXPECT_EQ(report.lines[3], " 1 Brackwater " + Spaces(15) + "12-3-1 " + "  87.3 ");
    EXPECT_EQ(report.lines[4], " 2 Aldmoor " + Spaces(18) + "9-7-0  " + "   5.0 ");
    EXPECT_EQ(report.lines[5], "");
    EXPECT_EQ(report.lines[6], "  League Leaders");
    // The closing lines are counted from the end, so they do not depend on the length of the
    // leader blocks.
    const std::size_t n = report.lines.size();
    EXPECT_EQ(report.lines[n - 3], "");
    EXPECT_EQ(report.lines[n - 2], "ALL-STARS");
    EXPECT_EQ(report.lines[n - 1], "MVP");
    // The leaders file was missing: it is made empty, as a record file always was.
    EXPECT_TRUE(std::filesystem::exists(lg.fx.folder / "HkLeaders"));
}

// --- team versus team ---

core::GameRecord quickGame(int visitor, int home, int vs, int hs, int overtimeKind = 0) {
    // Fields not set below stay zero. In these tests an overtime kind of 1 marks an overtime win
    // and 2 a shootout win.
    core::GameRecord g{};
    g.VisitorTeam = static_cast<std::int16_t>(visitor);
    g.HomeTeam = static_cast<std::int16_t>(home);
    g.VisitorScore = static_cast<std::int16_t>(vs);
    g.HomeScore = static_cast<std::int16_t>(hs);
    g.OvertimeKind = static_cast<std::uint8_t>(overtimeKind);
    return g;
}

TEST(QuickReports, TeamVersusTeamCountsRecordsAndGoalsByPair) {
    core::TeamTable teams(core::kTeamTableSize);
    core::TeamDerivedTables tables;
    const std::pair<int, const char*> active[] = {
        {1, "Aldmoor"}, {2, "Brackwater"}, {3, "Corrin Bay"}, {13, "Marrowgate"}};
    for (const auto& [t, city] : active) {
        teams[static_cast<std::size_t>(t)].Active = 1;
        teams[static_cast<std::size_t>(t)].City = city;
        teams[static_cast<std::size_t>(t)].Abbreviation = std::string(city).substr(0, 3);
        // Twelve team numbers share a division: 1 to 3 fall in division 1, and 13 gives (13 - 1) /
        // 12 + 1 = 2.
        tables.TeamDivision[static_cast<std::size_t>(t)] = static_cast<std::int16_t>((t - 1) / 12 + 1);
    }
    // Aldmoor beats Brackwater 3-2 in a shootout and loses 1-4. With the shootout goal dropped,
    // its goals are 2 + 1 for and 2 + 4 against, hence 1-1 and 3/6. Marrowgate's two wins keep
    // their goals in full, 3 + 2 for and 1 + 0 against, hence 5/1.
    const std::vector<core::GameRecord> played{
        quickGame(1, 2, 3, 2, 2),  // a shootout win: the extra goal is not counted against the loser
        quickGame(2, 1, 4, 1),    quickGame(1, 3, 2, 2),
        quickGame(13, 3, 3, 1),   quickGame(3, 13, 0, 2, 1),  // an overtime win counts its goals
        quickGame(300, 1, 9, 9),                              // a damaged game record is passed over
    };
    const shell::ReportText report = shell::BuildTeamVersusTeam("  Fixture League ", teams, tables, played);
    EXPECT_EQ(report.kind, "POWER");
    // The record takes 7 characters, then a blank and the goals, padded to 15 and followed by 2
    // blanks. The 17 characters match the heading columns. A zero count prints as nothing: "2-" is
    // two wins, "--1" a single tie and "-" no meeting at all.
    auto cell = [](const std::string& record, const std::string& goals) {
        return shell::Fixed(shell::Fixed(record, 7) + " " + goals, 15) + "  ";
    };
    const std::string self = "-" + Spaces(16);
    const std::string dashes(117, '-');
    // A division's teams are printed first against their own division and then against the other
    // one, and a line of dashes closes the division.
    const std::vector<std::string> expected{
        "Fixture League Team Versus Team Report",
        Spaces(17) + shell::Fixed("Ald", 17) + shell::Fixed("Bra", 17) + shell::Fixed("Cor", 17),
        "Aldmoor          " + self + cell("1-1", "3/6") + cell("--1", "2/2"),
        "Brackwater       " + cell("1-1", "6/3") + self + cell("-", "/"),
        "Corrin Bay       " + cell("--1", "2/2") + cell("-", "/") + self,
        "",
        Spaces(17) + shell::Fixed("Mar", 17),
        "Aldmoor          " + cell("-", "/"),
        "Brackwater       " + cell("-", "/"),
        "Corrin Bay       " + cell("-2", "1/5"),
        "",
        dashes,
        Spaces(17) + shell::Fixed("Mar", 17),
        "Marrowgate       " + self,
        "",
        Spaces(17) + shell::Fixed("Ald", 17) + shell::Fixed("Bra", 17) + shell::Fixed("Cor", 17),
        "Marrowgate       " + cell("-", "/") + cell("-", "/") + cell("2-", "5/1"),
        "",
        dashes,
    };
    EXPECT_EQ(report.lines, expected);
}

TEST(QuickReports, TeamVersusTeamReadsThePlayedGames) {
    ReportLeague lg(2, 10);
    core::SaveScores(lg.fx.folder, {quickGame(1, 2, 5, 1)});
    const shell::ReportText report = shell::BuildTeamVersusTeam(*lg.session);
    ASSERT_GE(report.lines.size(), 3u);
    // The city column and Aldmoor's own cell take 17 characters each, so the cell against
    // Brackwater starts at offset 34.
    EXPECT_EQ(report.lines[2].substr(34, 15), shell::Fixed("1-      5/1", 15));
    // The session was loaded before the scores were saved, so the report must have read the game
    // into it.
    EXPECT_EQ(lg.session->league.PlayedGames.size(), 1u);
}

// --- top performances ---

TEST(QuickReports, TopPerformancesInThreeGroupsOfThree) {
    shell::Top40Table table;
    table.at(1, 1) = {12, "Lund", "ALD vs BRA 10/15"};
    table.at(1, 2) = {5, "Kase", "BRA vs ALD  9/5"};
    // Rank 2 has a value in the third category only. Its row must open with 89 blanks so the entry
    // stands under its heading.
    table.at(2, 3) = {3, "Vor", "COR vs ALD 11/2"};
    // The last rank of the last category checks the far corner of the table, which is also the
    // report's last line.
    table.at(40, 9) = {101, "Taker", "ALD vs COR 12/1"};
    const shell::ReportText report = shell::BuildTopPerformances(table);
    EXPECT_EQ(report.kind, "TOPPERFORMANCES");
    // The title, three groups of a heading with 40 ranks, and two blank lines between the groups
    // make 126.
    ASSERT_EQ(report.lines.size(), 1u + 3u * 41u + 2u);
    EXPECT_EQ(report.lines[0], "Top 40 Performances");
    EXPECT_EQ(report.lines[1],
              shell::Fixed("    Points", 44) + shell::Fixed("    Goals", 45) + "    Assists");
    EXPECT_EQ(report.lines[2], shell::Fixed(" 12 " + shell::Fixed("Lund", 15) + "  ALD vs BRA 10/15", 44) +
                                   "  5 " + shell::Fixed("Kase", 15) + "  " +
                                   shell::Fixed("BRA vs ALD  9/5", 20));
    EXPECT_EQ(report.lines[3],
              Spaces(89) + "  3 " + shell::Fixed("Vor", 15) + "  " + shell::Fixed("COR vs ALD 11/2", 20));
    // Rank 3 has no values but keeps an empty line, so a line's place still tells its rank.
    EXPECT_EQ(report.lines[4], "");
    EXPECT_EQ(report.lines[42], "");
    EXPECT_EQ(report.lines[43],
              shell::Fixed("    PIM", 44) + shell::Fixed("    Saves", 45) + "     Great Saves");
    EXPECT_EQ(report.lines[85],
              shell::Fixed("    Hits", 44) + shell::Fixed("    Blocks", 45) + "     Takeaways");
    EXPECT_EQ(report.lines.back(),
              Spaces(89) + "101 " + shell::Fixed("Taker", 15) + "  " + shell::Fixed("ALD vs COR 12/1", 20));
}

TEST(QuickReports, Top40FileOffsets) {
    pelvane::test::TempFolder tmp;
    // An empty (here: missing) file gives the title and three headings over forty empty lines.
    const shell::ReportText empty = shell::BuildTopPerformances(shell::ReadTop40Table(tmp.path()));
    ASSERT_EQ(empty.lines.size(), 126u);
    // 120 empty ranks and the two separators make 122. The other four lines are the title and the
    // headings.
    EXPECT_EQ(std::count(empty.lines.begin(), empty.lines.end(), std::string()), 122);

    platform::Bytes record(30000, 0);
    record[0] = 22;
    // Twelve categories per rank give slot 76, so the value lies at offset 305, the name at 3061
    // and the game at 10641. The tables adjoin: 480 slots of 4 bytes lead from 1 to 1921, and 480
    // of 15 bytes lead on to 9121.
    const std::size_t n = 12 * (7 - 1) + (5 - 1);  // rank 7, saves
    platform::putF32(record.data(), 1 + 4 * n, 44.0f);
    platform::putText(record.data(), 1921 + 15 * n, 15, "Goalie");
    platform::putText(record.data(), 9121 + 20 * n, 20, "ALD vs BRA  9/5");
    platform::putText(record.data(), 18721 + 20 * n, 20, "BOX12.BOX");
    // The updater's own spelling of the name; the file is found in any letter case.
    pelvane::test::TempFolder written;
    platform::RecordFile file(written.path() / "hktop40", 30000);
    file.write(1, record);
    file.save();
    const shell::Top40Table table = shell::ReadTop40Table(written.path());
    // 44 has an exact float representation, so plain equality is enough.
    EXPECT_EQ(table.at(7, 5).Value, 44.0f);
    EXPECT_EQ(table.at(7, 5).Name, "Goalie");
    EXPECT_EQ(table.at(7, 5).Game, "ALD vs BRA  9/5");
    // The slot just before the filled one must still read zero, which catches an index that is off
    // by one.
    EXPECT_EQ(table.at(7, 4).Value, 0.0f);
}

}  // namespace
