/*
 * Exercises loading and saving of the schedule and played-games files on real files in a temporary
 * folder. Helpers build input in two forms: raw byte images in 200-byte slots for what is on disk,
 * and unpacked records for what is in memory. A typical test puts an image in the folder, calls
 * the load or save, then compares the returned games and the file's bytes with what it expects.
 * Tests of a refused call also look at the message and at what the file holds afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/records/ScheduleEntry.h"
#include "core/records/ScheduleFiles.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using core::GameRecord;
using pelvane::test::TempFolder;
using platform::Bytes;

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace schedule_files_test {

namespace {

// Images take this year by default and the byte-for-byte tests give it to the active teams too, so
// a load finds no year to repair.
constexpr std::int16_t kLeagueYear = 2024;

// A 198-byte game image: every byte a pattern (reserved bytes included), with the named
// fields the load checks set to a sound game.
Bytes gameImage(int seed, std::int16_t visitor, std::int16_t home, char status = 'U',
                std::int16_t year = kLeagueYear) {
    Bytes b(GameRecord::kWritten);
    // The step of 31 makes neighbouring bytes differ and the seed shifts the whole record, so a
    // lost or moved byte shows up in a comparison. With seed 1 the first bytes are 8, 39 and 70.
    for (std::size_t i = 0; i < b.size(); ++i)
        b[i] = static_cast<std::uint8_t>((i * 31 + seed * 7 + 1) & 0xff);
    // Bytes 4 and 5, the month and day, keep their pattern values (132 and 163 for seed 1), so the
    // round-trip tests also need the load to accept a date that is not a real one.
    platform::putI16(b.data(), 6, year);
    b[80] = static_cast<std::uint8_t>(status);
    platform::putI16(b.data(), 114, visitor);
    platform::putI16(b.data(), 116, home);
    return b;
}

// Games back to back in 200-byte slots, the last one 198 bytes long, as a save leaves them.
Bytes scheduleBytes(const std::vector<Bytes>& games) {
    Bytes out;
    for (const Bytes& g : games) {
        // The two spare bytes go in front of every game but the first, which leaves none after the
        // last: three games give 198 + 200 + 200 = 598 bytes.
        out.resize(out.size() + (out.empty() ? 0 : 2), 0);
        out.insert(out.end(), g.begin(), g.end());
    }
    return out;
}

GameRecord game(std::int16_t visitor, std::int16_t home, std::uint8_t month, std::uint8_t day,
                const char* status = "U") {
    GameRecord g = platform::unpackRecord<GameRecord>({});
    g.VisitorTeam = visitor;
    g.HomeTeam = home;
    g.Month = month;
    g.Day = day;
    g.Status = status;
    return g;
}

// The vectors are indexed by team number, so 289 entries cover teams 1 to 288 and entry 0 stays
// unused. Passing 0 for activeTeams gives a league without an active team.
core::ScheduleTeamView teamsWithYear(std::int16_t year, int activeTeams = 4) {
    core::ScheduleTeamView v;
    v.Active.assign(289, false);
    v.SeasonYear.assign(289, 0);
    v.City.assign(289, "");
    for (int t = 1; t <= activeTeams; ++t) {
        v.Active[t] = true;
        v.SeasonYear[t] = year;
    }
    return v;
}

class ScheduleFilesTest : public ::testing::Test {
protected:
    TempFolder dir;
    fs::path sked() const { return dir.path() / "Sked.skd"; }
    void put(const fs::path& p, const Bytes& b) const { platform::writeFileAtomic(p, b); }
    Bytes get(const fs::path& p) const { return platform::readWholeFile(p); }
    // Starts from an empty list and year 0, so it suits tests of what a file yields. Tests of what
    // survives a refused load, or of a year taken from games already held, call LoadSchedule
    // directly with their own values.
    std::vector<GameRecord> load(const core::ScheduleTeamView& teams, std::int16_t* year = nullptr) const {
        std::vector<GameRecord> games;
        std::int16_t y = 0;
        core::LoadSchedule(dir.path(), "Sked.skd", teams, games, y);
        if (year) *year = y;
        return games;
    }
};

}  // namespace

// Pins where each count steps up: the schedule's 50 bytes into a slot, the played games' at 100. A
// length of 250 is one slot and 50 bytes, so it gives 2 schedule games but 1 played game. Uneven
// lengths are only rounded here; the loads refuse them.
TEST(ScheduleFileCounts, RoundingTermsOfBothFiles) {
    struct Case {
        std::size_t length, schedule, played;
    };
    for (Case c : std::vector<Case>{{0, 0, 0},
                                    {49, 0, 0},
                                    {50, 1, 0},
                                    {99, 1, 0},
                                    {100, 1, 1},
                                    {198, 1, 1},
                                    {249, 1, 1},
                                    {250, 2, 1},
                                    {299, 2, 1},
                                    {300, 2, 2}}) {
        EXPECT_EQ(core::ScheduleGameCountForLength(c.length), c.schedule) << c.length;
        EXPECT_EQ(core::PlayedGameCountForLength(c.length), c.played) << c.length;
    }
}

// A schedule holds whole records (the last without its two spare bytes, as a save leaves it):
// any other length is a file cut short or damaged, refused with its length and left as it is, so
// no save makes the loss for good; a whole file of zeros is refused by its first record.
TEST_F(ScheduleFilesTest, AScheduleOfPartRecordsIsRefusedWithItsLengthAndLeftAsItIs) {
    struct Case {
        std::size_t length;
        const char* says;
    };
    // The last two lengths are whole, 200 as one full slot and 398 as 200 + 198, so they pass the
    // length check and fail on their contents: zero bytes give team number 0, which is below the
    // valid range.
    for (const Case c : {Case{49, "49 bytes long, not a whole number of 200-byte game records"},
                         Case{50, "50 bytes long, not a whole number"}, Case{199, "199 bytes long"},
                         Case{201, "201 bytes long"}, Case{1234, "1234 bytes long"},
                         Case{200, "game record 1 of 1"}, Case{398, "game record 1 of 2"}}) {
        put(sked(), Bytes(c.length, 0));
        try {
            load(teamsWithYear(kLeagueYear));
            ADD_FAILURE() << c.length << " bytes were read";
        } catch (const platform::FileError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(c.says), std::string::npos) << what;
            EXPECT_NE(what.find("Sked.skd"), std::string::npos) << what;
        }
        EXPECT_EQ(get(sked()).size(), c.length);
    }
    put(sked(), Bytes{});
    EXPECT_EQ(load(teamsWithYear(kLeagueYear)).size(), 0u);
}

// The played-games file holds whole records (the last without its two spare bytes, as a save
// leaves it): any other length is a damaged file, refused with its length and the record size
// instead of loading the games the length's rounding would give.
TEST_F(ScheduleFilesTest, APlayedGamesFileOfPartRecordsIsRefusedWithItsLength) {
    struct Case {
        std::size_t length;
        int games;  // -1: refused
    };
    // Accepted lengths are multiples of 200, or 2 less: 398 is 200 + 198. Rounding would give 1
    // game for 100 bytes and 5 for 999. The records are all zeros and still load, so team numbers
    // are not checked here as they are for a schedule.
    for (const Case c : {Case{0, 0}, Case{198, 1}, Case{200, 1}, Case{398, 2}, Case{1000, 5}, Case{1, -1},
                         Case{99, -1}, Case{100, -1}, Case{199, -1}, Case{201, -1}, Case{999, -1}}) {
        put(dir.path() / "SCORES", Bytes(c.length, 0));
        if (c.games >= 0) {
            EXPECT_EQ(core::LoadScores(dir.path()).size(), static_cast<std::size_t>(c.games)) << c.length;
            continue;
        }
        try {
            core::LoadScores(dir.path());
            ADD_FAILURE() << c.length << " bytes were read";
        } catch (const platform::FileError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(std::to_string(c.length) + " bytes long"), std::string::npos) << what;
            EXPECT_NE(what.find("200-byte game records"), std::string::npos) << what;
        }
    }
}

TEST(GameRecordLayout, NamedFieldsLandAtTheirOffsets) {
    GameRecord g = platform::unpackRecord<GameRecord>({});
    g.CoachFlags = {"C", "H"};
    g.Month = 10;
    g.Day = 31;
    // Two different bytes show the order: 0x34 lands at offset 6 and 0x12 at 7, low byte first.
    g.Year = 0x1234;
    g.PlayedDateText = "10-31-2024";
    g.ScoresMarker = 99;
    g.TeamMarker = 98;
    g.SideStatA = {1, 2};
    g.PimTotal = {255, 7};
    g.AttackSeconds = {-2, 0x0102};
    g.FaceoffTotal = {30, 31};
    g.RecordAfterGame = {"10-2-1", "3-9-0"};
    g.Status = "P";
    g.VisitorScore = 4;
    g.HomeScore = -1;
    g.BoxFile = "BOX12.BOX";
    // The highest team number needs both bytes: 288 is 0x0120, stored as 20 01.
    g.VisitorTeam = 288;
    g.HomeTeam = 0x0203;
    g.ScheduleMark = 1;
    g.PlayoffFlag = "Y";
    g.OvertimeKind = 2;
    // Names take 25 bytes each, so the three start at 121, 146 and 171, and byte 195 is the last
    // one's padding space.
    g.GameStars = {"A", "B", "C"};
    g.GameKindLetter = "P";
    g.PlayoffGameNumber = 15;
    Bytes b = platform::packRecord(g);
    ASSERT_EQ(b.size(), 198u);
    EXPECT_EQ(b[2], 'C');
    EXPECT_EQ(b[3], 'H');
    EXPECT_EQ(b[4], 10);
    EXPECT_EQ(b[5], 31);
    EXPECT_EQ(b[6], 0x34);
    EXPECT_EQ(b[7], 0x12);
    EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 20), "10-31-2024  ");
    EXPECT_EQ(b[20], 99);
    EXPECT_EQ(b[37], 98);
    EXPECT_EQ(b[38], 1);
    EXPECT_EQ(b[39], 2);
    EXPECT_EQ(b[44], 255);
    EXPECT_EQ(b[54], 0xFE);
    EXPECT_EQ(b[55], 0xFF);
    EXPECT_EQ(b[56], 0x02);
    EXPECT_EQ(b[57], 0x01);
    EXPECT_EQ(b[58], 30);
    EXPECT_EQ(std::string(b.begin() + 60, b.begin() + 80), "10-2-1    3-9-0     ");
    EXPECT_EQ(b[80], 'P');
    EXPECT_EQ(b[81], 4);
    EXPECT_EQ(b[83], 0xFF);
    EXPECT_EQ(b[84], 0xFF);
    EXPECT_EQ(std::string(b.begin() + 99, b.begin() + 108), "BOX12.BOX");
    EXPECT_EQ(b[114], 0x20);
    EXPECT_EQ(b[115], 0x01);
    EXPECT_EQ(b[116], 0x03);
    EXPECT_EQ(b[117], 0x02);
    EXPECT_EQ(b[118], 1);
    EXPECT_EQ(b[119], 'Y');
    EXPECT_EQ(b[120], 2);
    EXPECT_EQ(b[121], 'A');
    EXPECT_EQ(b[146], 'B');
    EXPECT_EQ(b[171], 'C');
    EXPECT_EQ(b[195], ' ');
    EXPECT_EQ(b[196], 'P');
    EXPECT_EQ(b[197], 15);
    // Reserved bytes of a fresh record stay zero.
    for (std::size_t i : {0u, 1u, 21u, 36u, 85u, 98u}) EXPECT_EQ(b[i], 0) << i;
}

TEST_F(ScheduleFilesTest, ScheduleAndScoresWriteBackByteIdentical) {
    Bytes file = scheduleBytes({gameImage(1, 1, 2), gameImage(2, 3, 4, 'P'), gameImage(3, 2, 3, 'N')});
    put(sked(), file);
    std::int16_t year = 0;
    auto games = load(teamsWithYear(kLeagueYear), &year);
    ASSERT_EQ(games.size(), 3u);
    EXPECT_EQ(year, kLeagueYear);
    EXPECT_EQ(games[1].Status, "P");
    core::SaveSchedule(dir.path(), "Sked.skd", games, year, kLeagueYear);
    EXPECT_EQ(get(sked()), file);

    // "SCORES" keeps the bytes after each record's 198 too, and any record past the list.
    Bytes scores = scheduleBytes({gameImage(4, 5, 6, 'P'), gameImage(5, 0, 0, 'P'), gameImage(6, 9, 1, 'P')});
    // These are the spare bytes between the first two records. scheduleBytes leaves them zero, so
    // other values are needed to see that a save keeps what the file had instead of writing zeros.
    scores[198] = 0xAA;
    scores[199] = 0xBB;
    put(dir.path() / "SCORES", scores);
    auto played = core::LoadScores(dir.path());
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[2].VisitorTeam, 9);
    core::SaveScores(dir.path(), played);
    EXPECT_EQ(get(dir.path() / "SCORES"), scores);
    // Saving two games over a file of three must not shorten it, unlike a schedule, whose file
    // shrinks with its list.
    played.pop_back();
    core::SaveScores(dir.path(), played);
    EXPECT_EQ(get(dir.path() / "SCORES"), scores);
}

TEST_F(ScheduleFilesTest, LoadRepairsInMemoryButNeverRewritesTheFile) {
    Bytes file = scheduleBytes({gameImage(1, 1, 3), gameImage(2, 1, 2, 'U', 1999)});
    put(sked(), file);
    auto games = load(teamsWithYear(kLeagueYear));
    EXPECT_EQ(get(sked()), file);
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[1].Year, kLeagueYear);

    // The next save stores the league year.
    core::SaveSchedule(dir.path(), "Sked.skd", games, kLeagueYear, kLeagueYear);
    // The default year makes this the repaired file. It differs from the first one in a single
    // byte: 1999 is 0x07CF and 2024 is 0x07E8, so byte 206, the low year byte of the second
    // record, goes from CF to E8.
    Bytes expected = scheduleBytes({gameImage(1, 1, 3), gameImage(2, 1, 2)});
    EXPECT_EQ(get(sked()), expected);
}

// A record without two numbered teams is damage (a save never writes one): the load refuses the
// file, names it and the record, and neither the file nor the games in memory change, so no
// later save can cut the schedule short.
TEST_F(ScheduleFilesTest, ADamagedRecordRefusesTheScheduleAndLeavesItWhole) {
    // 650 bytes are three slots and 50 bytes over, so the length alone refuses them. The first 600
    // pass that check, and then record 1 fails because bytes 114 and 115 (A9 02) read as visitor
    // 681.
    Bytes garbage(650);
    for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<std::uint8_t>(i * 89 + 7);
    Bytes truncated = scheduleBytes({gameImage(1, 1, 2), gameImage(2, 2, 1)});
    truncated.resize(GameRecord::kLength + 60);  // the second record cut to 60 bytes
    const struct {
        const char* name;
        Bytes file;
        const char* record;
    } cases[] = {
        {"home team 300", scheduleBytes({gameImage(1, 1, 2), gameImage(2, 1, 300), gameImage(3, 2, 1, 'P')}),
         "game record 2 of 3"},
        {"negative visitor", scheduleBytes({gameImage(1, -4, 2)}), "game record 1 of 1"},
        {"a cut last record", truncated, "is 260 bytes long, not a whole number of 200-byte game records"},
        {"garbage", garbage, "is 650 bytes long"},
        {"garbage of whole records", Bytes(garbage.begin(), garbage.begin() + 600), "game record 1 of 3"},
        {"0xFF records", Bytes(400, 0xFF), "game record 1 of 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        put(sked(), c.file);
        // The list holds one game and 1999 is not the league's year, so a load that cleared the
        // list or set the year before it had finished checking would show up after the catch.
        std::vector<GameRecord> games{game(1, 2, 10, 5)};
        std::int16_t year = 1999;
        try {
            core::LoadSchedule(dir.path(), "Sked.skd", teamsWithYear(kLeagueYear), games, year);
            ADD_FAILURE() << "a damaged schedule was read";
        } catch (const platform::FileError& e) {
            EXPECT_EQ(e.file(), sked());
            EXPECT_NE(std::string(e.what()).find(c.record), std::string::npos) << e.what();
        }
        EXPECT_EQ(get(sked()), c.file);
        ASSERT_EQ(games.size(), 1u);
        EXPECT_EQ(games[0].HomeTeam, 2);
        EXPECT_EQ(year, 1999);
    }
}

TEST_F(ScheduleFilesTest, GamesOfAnInactiveTeamSurviveLoadAndSave) {
    put(sked(), scheduleBytes({gameImage(1, 1, 2), gameImage(2, 5, 1), gameImage(3, 2, 1)}));
    // Team 5 still has a valid number; just its Active flag is off. The load must judge a game by
    // the number, because dropping it would make the next save remove it from the file.
    auto teams = teamsWithYear(kLeagueYear, 2);  // team 5 is inactive this season
    auto games = load(teams);
    ASSERT_EQ(games.size(), 3u);
    EXPECT_EQ(games[1].Status, "U");
    core::SaveSchedule(dir.path(), "Sked.skd", games, kLeagueYear, kLeagueYear);
    auto again = load(teams);
    ASSERT_EQ(again.size(), 3u);
    EXPECT_EQ(again[1].VisitorTeam, 5);
}

TEST_F(ScheduleFilesTest, LeagueYearIsTheLowestActiveTeamsElseTheYearInMemory) {
    put(sked(), scheduleBytes({gameImage(1, 1, 2, 'U', 1900)}));
    auto teams = teamsWithYear(0, 0);
    teams.Active[7] = true;
    teams.SeasonYear[7] = 2011;
    teams.Active[3] = true;
    teams.SeasonYear[3] = 2010;
    std::int16_t year = 0;
    auto games = load(teams, &year);
    EXPECT_EQ(year, 2010);
    EXPECT_EQ(games[0].Year, 2010);

    // Without active teams the year comes from the games in the list, not from the year argument,
    // which still holds 2010 here. It replaces the file's own 1900 as well, so the result and the
    // loaded game both say 1977.
    std::vector<GameRecord> held = games;
    held[0].Year = 1977;
    core::LoadSchedule(dir.path(), "Sked.skd", teamsWithYear(0, 0), held, year);
    EXPECT_EQ(year, 1977);
    EXPECT_EQ(held[0].Year, 1977);
}

TEST_F(ScheduleFilesTest, DuplicateListingsOf1990) {
    // 1990: a game listed twice keeps one copy; the played copy wins over an unplayed one,
    // and a deleted listing never takes its twin with it.
    std::vector<GameRecord> games = {game(1, 2, 11, 3),      game(3, 4, 11, 4),      game(1, 2, 11, 3),
                                     game(3, 4, 11, 4, "P"), game(5, 6, 12, 1, "D"), game(5, 6, 12, 1)};
    // The save marks the copies it drops as D in the caller's list too. Of games 0 and 2 the first
    // stays; game 1 gives way to the played game 3; game 4 is already deleted and does not count
    // as a copy, so game 5 stays. Three are left to write: 2 x 200 + 198 = 598 bytes.
    core::SaveSchedule(dir.path(), "Sked.skd", games, 1990, 1990);
    std::vector<std::string> status;
    for (const auto& g : games) status.push_back(g.Status);
    EXPECT_EQ(status, (std::vector<std::string>{"U", "D", "D", "P", "D", "U"}));
    EXPECT_EQ(get(sked()).size(), 2u * 200 + 198);

    // The same listing in another season is left alone.
    games = {game(1, 2, 11, 3), game(1, 2, 11, 3)};
    core::SaveSchedule(dir.path(), "Sked.skd", games, 1991, 1991);
    EXPECT_EQ(get(sked()).size(), 398u);
}

TEST_F(ScheduleFilesTest, WashingtonsRoadGamesOfOctoberSixthMoveADayIn1992) {
    // Team 1 is Washington; only its road games of 10/6 in a 1992 league move to 10/7.
    const struct {
        const char* name;
        std::int16_t leagueYear;
        std::int16_t visitor;
        std::uint8_t month, day;
        const char* city;
        int dayAfter;
    } cases[] = {
        {"road game of 10/6", 1992, 1, 10, 6, "Washington", 7},
        {"at home on 10/6", 1992, 2, 10, 6, "Washington", 6},
        {"another city", 1992, 1, 10, 6, "Washingtonville", 6},
        {"another day", 1992, 1, 10, 5, "Washington", 5},
        {"another month", 1992, 1, 11, 6, "Washington", 6},
        {"another season", 1993, 1, 10, 6, "Washington", 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Team 1 takes part in every case: with visitor 2 it becomes the home team, as the at-home
        // case needs.
        Bytes image = gameImage(1, c.visitor, c.visitor == 1 ? 2 : 1);
        image[4] = c.month;
        image[5] = c.day;
        put(sked(), image);
        // The image still says 2024; the move depends on the league year, which comes from the
        // active teams.
        core::ScheduleTeamView teams = teamsWithYear(c.leagueYear);
        teams.City[1] = c.city;
        const std::vector<GameRecord> games = load(teams);
        ASSERT_EQ(games.size(), 1u);
        EXPECT_EQ(games[0].Day, c.dayAfter);
        EXPECT_EQ(games[0].Month, c.month);
    }
}

TEST_F(ScheduleFilesTest, EmptyDefaultScheduleTakesOverOldSkedOnce) {
    Bytes old = scheduleBytes({gameImage(1, 1, 2), gameImage(2, 2, 1)});
    put(dir.path() / "SKED", old);
    // Ten bytes round to no game, so the file counts as empty although its length is not 0. With a
    // SKED to take over, they are not refused as a part record.
    put(dir.path() / "SKED.SKD", Bytes(10, 0));  // found whatever its letter case
    auto games = load(teamsWithYear(kLeagueYear));
    EXPECT_EQ(games.size(), 2u);
    // The games go into the file found, under its own spelling, and SKED is emptied rather than
    // removed. Being empty, it gives a later load nothing to take over again.
    EXPECT_EQ(get(dir.path() / "SKED.SKD"), old);
    EXPECT_EQ(get(dir.path() / "SKED").size(), 0u);
    EXPECT_FALSE(fs::exists(sked()));

    // Another schedule name never takes the old file.
    put(dir.path() / "SKED", old);
    std::vector<GameRecord> other;
    std::int16_t year = 0;
    core::LoadSchedule(dir.path(), "  Other.skd ", teamsWithYear(kLeagueYear), other, year);
    EXPECT_TRUE(other.empty());
    EXPECT_EQ(get(dir.path() / "SKED"), old);
    EXPECT_TRUE(fs::exists(dir.path() / "Other.skd"));
}

TEST_F(ScheduleFilesTest, OverTenThousandGamesIsAnErrorAndNothingChanges) {
    Bytes big((core::kMaxScheduleGames + 1) * 200 - 2, 0);
    put(sked(), big);
    std::vector<GameRecord> held = {game(1, 2, 10, 1)};
    std::int16_t year = 5;
    try {
        core::LoadSchedule(dir.path(), "Sked.skd", teamsWithYear(kLeagueYear), held, year);
        FAIL() << "no error";
    } catch (const platform::FileError& e) {
        EXPECT_NE(std::string(e.what()).find("Sked.skd"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("10001"), std::string::npos);
    }
    EXPECT_EQ(held.size(), 1u);
    EXPECT_EQ(year, 5);
    EXPECT_EQ(get(sked()).size(), big.size());

    Bytes small = scheduleBytes({gameImage(1, 1, 2)});
    put(sked(), small);
    // Copies of a game with year 0. A save that repaired the list before counting it would leave
    // 2024 in them, which the check of many[0] below would catch.
    std::vector<GameRecord> many(core::kMaxScheduleGames + 1, game(1, 2, 10, 1));
    EXPECT_THROW(core::SaveSchedule(dir.path(), "Sked.skd", many, kLeagueYear, kLeagueYear),
                 platform::FileError);
    EXPECT_EQ(get(sked()), small);
    EXPECT_EQ(many[0].Year, 0);  // not touched either

    // Exactly 10000 games are still allowed. They are identical, but the year is not 1990, so none
    // is dropped as a copy and the file is 1,999,998 bytes long.
    many.pop_back();
    core::SaveSchedule(dir.path(), "Sked.skd", many, kLeagueYear, kLeagueYear);
    EXPECT_EQ(get(sked()).size(), core::kMaxScheduleGames * 200 - 2);
}

TEST_F(ScheduleFilesTest, UnreadableFilesAndBadNamesAreErrorsNamingTheFile) {
    // A directory under the file's name exists but cannot be read or written as a file, which
    // makes each call fail without relying on permissions.
    fs::create_directory(sked());
    fs::create_directory(dir.path() / "SCORES");
    std::vector<GameRecord> games;
    std::int16_t year = 0;
    // A braced list needs one element type, and each lambda has its own. The unary plus turns them
    // into function pointers of one type, which works because none of them captures anything.
    for (auto call :
         {+[](const fs::path&d, std::vector<GameRecord>&g, std::int16_t&y) {
              core::LoadSchedule(d, "Sked.skd", teamsWithYear(kLeagueYear), g, y);
          },
          +[](const fs::path&d, std::vector<GameRecord>&g, std::int16_t&y) {
              core::SaveSchedule(d, "Sked.skd", g, y, y);
          },
          +[](const fs::path&d, std::vector<GameRecord>&g, std::int16_t&) { g = core::LoadScores(d); },
          +[](const fs::path&d, std::vector<GameRecord>&g, std::int16_t&) { core::SaveScores(d, g); }}) {
        try {
            call(dir.path(), games, year);
            ADD_FAILURE() << "no error";
        } catch (const platform::FileError& e) {
            std::string what = e.what();
            EXPECT_TRUE(what.find("Sked.skd") != std::string::npos ||
                        what.find("SCORES") != std::string::npos)
                << what;
        }
    }
    EXPECT_TRUE(fs::is_directory(sked()));
    EXPECT_TRUE(fs::is_directory(dir.path() / "SCORES"));

    for (const char* bad : {"", "   ", "../Sked.skd", "sub/Sked.skd", "/tmp/Sked.skd", "..", "C:Sked.skd"}) {
        EXPECT_THROW(core::LoadSchedule(dir.path(), bad, teamsWithYear(kLeagueYear), games, year),
                     platform::FileError)
            << bad;
        EXPECT_THROW(core::SaveSchedule(dir.path(), bad, games, year, year), platform::FileError) << bad;
    }
    EXPECT_FALSE(fs::exists(dir.path().parent_path() / "Sked.skd"));
}

// A posting's entry written in place leaves the file a whole save would: for the first, a middle
// and the last game, with deleted games before it; and where the file or another game is not as
// a whole save leaves them, it writes nothing and says so.
TEST_F(ScheduleFilesTest, AnEntryWrittenInPlaceLeavesTheFileAWholeSaveWould) {
    const auto fresh = [] {
        // Deleted games are not written, so list index and file slot drift apart: indexes 0, 2, 4
        // and 5 are records 0, 1, 2 and 3 of the file.
        std::vector<GameRecord> games = {game(1, 2, 10, 1),      game(0, 0, 10, 1, "D"), game(3, 4, 10, 2),
                                         game(2, 3, 10, 3, "D"), game(4, 1, 10, 4),      game(2, 4, 10, 5)};
        for (GameRecord& g : games) g.Year = kLeagueYear;
        return games;
    };
    // Index 5 is the last record, with no spare bytes behind it; writing a full 200-byte slot
    // there would make the file two bytes too long.
    for (std::size_t index : {0u, 2u, 4u, 5u}) {
        SCOPED_TRACE(index);
        std::vector<GameRecord> games = fresh();
        core::SaveSchedule(dir.path(), "Sked.skd", games, kLeagueYear, kLeagueYear);
        games[index].Status = "P";
        games[index].VisitorScore = 7;
        games[index].BoxFile = "BOX12.BOX";
        ASSERT_TRUE(core::SaveScheduleEntry(dir.path(), "Sked.skd", games, index, kLeagueYear, kLeagueYear));
        const Bytes inPlace = get(sked());
        core::SaveSchedule(dir.path(), "Sked.skd", games, kLeagueYear, kLeagueYear);
        EXPECT_EQ(inPlace, get(sked()));
    }

    struct Case {
        const char* what;
        std::function<void(std::vector<GameRecord>&, std::int16_t&)> change;
    };
    // In each case a whole save could change more than the posted record. Deleting game 4, for
    // example, would move game 5 from record 3 of the file to record 2.
    const std::vector<Case> wholeSaves = {
        {"a game added since the file was saved",
         [](std::vector<GameRecord>& g, std::int16_t&) { g.push_back(game(1, 3, 11, 1)); }},
        {"a game deleted since", [](std::vector<GameRecord>& g, std::int16_t&) { g[4].Status = "D"; }},
        {"a game whose team a save repairs",
         [](std::vector<GameRecord>& g, std::int16_t&) { g[5].HomeTeam = 300; }},
        {"another game of another year", [](std::vector<GameRecord>& g, std::int16_t&) { g[5].Year = 1999; }},
        {"the game itself deleted", [](std::vector<GameRecord>& g, std::int16_t&) { g[2].Status = "D"; }},
        {"a 1990 season", [](std::vector<GameRecord>&, std::int16_t& first) { first = 1990; }},
    };
    for (const Case& c : wholeSaves) {
        SCOPED_TRACE(c.what);
        std::vector<GameRecord> games = fresh();
        core::SaveSchedule(dir.path(), "Sked.skd", games, kLeagueYear, kLeagueYear);
        const Bytes before = get(sked());
        std::int16_t first = kLeagueYear;
        c.change(games, first);
        // Game 2 is posted as in the loop above, except where the case has deleted it, so the
        // refusal comes from the change and not from a missing posting.
        games[2].Status = games[2].Status == "D" ? "D" : "P";
        EXPECT_FALSE(core::SaveScheduleEntry(dir.path(), "Sked.skd", games, 2, kLeagueYear, first));
        EXPECT_EQ(get(sked()), before);
    }
}

}  // namespace schedule_files_test
