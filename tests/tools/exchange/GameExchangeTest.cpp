/*
 * Checks the export half of the game exchange: naming the file, counting games by file length,
 * listing played games and writing their box-score records. The listing and writing tests share
 * playedGame and twoTeams, which build league data in memory, while the fixture puts box files in
 * a temporary folder that also receives the exports. Rows carry a ScoresRecord number, and
 * ExportGames takes those numbers to choose the games and their order in the file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/RecordFile.h"
#include "support/TempFolder.h"
#include "tools/exchange/GameExchange.h"

namespace {

namespace fs = std::filesystem;
using namespace tools::exchange;

TEST(ExportFileName, RefusesShortNamesAndAddsTheExtensionOnce) {
    struct Case {
        const char* typed;
        std::optional<std::string> expected;
    };
    // Leading spaces and a typed extension count toward the six characters needed, trailing spaces
    // do not: "  abcd" and "ab.HKX" pass with six, "abcde   " fails with five.
    const Case cases[] = {
        {"abcde", std::nullopt},
        {"abcde   ", std::nullopt},
        {"", std::nullopt},
        {"abcdef", "abcdef.HKX"},
        {"games1.hkx", "games1.hkx"},
        {"  abcd", "  abcd.HKX"},
        {"League Me 12-18-2026", "League Me 12-18-2026.HKX"},
        {"ab.HKX", "ab.HKX"},
    };
    for (const auto& c : cases) EXPECT_EQ(ExportFileNameOf(c.typed), c.expected) << '"' << c.typed << '"';
}

TEST(ExchangeGameCount, ListsAndImportsWholeGamesWithTheirRoundingMargins) {
    constexpr std::uintmax_t r = kExchangeRecordLength;
    struct Case {
        std::uintmax_t length;
        int listed, imported;
    };
    // A game is four records, so seven records still hold one game. The two counts part just above
    // three records: 97500 and 99999 bytes list no game yet import one, while three and a half
    // records give one in both.
    const Case cases[] = {
        {0, 0, 0},     {3 * r, 0, 0},         {4 * r, 1, 1},
        {7 * r, 1, 1}, {8 * r, 2, 2},         {97500, 0, 1},
        {99999, 0, 1}, {3 * r + r / 2, 1, 1}, {3 * r + r / 4 - 1, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GamesListedForLength(c.length), c.listed) << c.length;
        EXPECT_EQ(GamesImportedForLength(c.length), c.imported) << c.length;
    }
}

core::GameRecord playedGame(int visitor, int home, int vGoals, int hGoals, const std::string& box) {
    core::GameRecord g;
    g.VisitorTeam = static_cast<std::int16_t>(visitor);
    g.HomeTeam = static_cast<std::int16_t>(home);
    g.VisitorScore = static_cast<std::int16_t>(vGoals);
    g.HomeScore = static_cast<std::int16_t>(hGoals);
    g.Month = 10;
    g.Day = 5;
    g.Year = 2024;
    // Padded with spaces on purpose; the row test expects the played date without them.
    g.PlayedDateText = "12-17-2026  ";
    g.BoxFile = box;
    return g;
}

std::vector<core::TeamRecord> twoTeams() {
    // Team numbers index this vector directly, so element 0 is a blank filler and a visitor of 0
    // means no team.
    std::vector<core::TeamRecord> teams(3);
    teams[1].City = "Boston              ";
    teams[2].City = "Chicago";
    return teams;
}

TEST(ExportRows, ListNewestFirstWithScoreDateAndPlayedDate) {
    const std::vector<core::GameRecord> played = {
        playedGame(1, 2, 3, 2, "BOX1.BOX"), playedGame(0, 2, 1, 1, ""), playedGame(2, 1, 0, 4, "BOX3.BOX")};
    const auto rows = ExportRowsOf(played, twoTeams());
    ASSERT_EQ(rows.size(), 2u);  // the game without a visitor gets no row
    // ScoresRecord is the one-based position in the played list, not the row's: the game dropped
    // from the middle keeps number 2, leaving 3 and 1.
    EXPECT_EQ(rows[0].ScoresRecord, 3);
    EXPECT_EQ(rows[0].Score, "Chicago 0  Boston 4 ");
    EXPECT_EQ(rows[1].ScoresRecord, 1);
    EXPECT_EQ(rows[1].Score, "Boston 3  Chicago 2 ");
    EXPECT_EQ(rows[1].Date, "10/5/2024");
    EXPECT_EQ(rows[1].Played, "12-17-2026");
}

class ExportGamesTest : public ::testing::Test {
protected:
    // A box-score file whose four records start with the game's number, the first a little short
    // of its record as stored games are.
    void writeBox(const std::string& name, std::uint8_t mark) {
        // The fourth record gets just 100 bytes, so an exported game reaches four full records
        // only if ExportGames pads it.
        platform::Bytes bytes(3 * kExchangeRecordLength + 100, 0);
        for (std::size_t r = 0; r < 4 && r * kExchangeRecordLength < bytes.size(); ++r)
            bytes[r * kExchangeRecordLength] = static_cast<std::uint8_t>(mark + r);
        platform::writeFileAtomic(tmp.path() / name, bytes);
    }
    pelvane::test::TempFolder tmp;
};

TEST_F(ExportGamesTest, ThreeGamesMakeTwelveRecordsInTheOrderGivenAndReplaceAnOlderFile) {
    std::vector<core::GameRecord> played;
    for (int n = 1; n <= 4; ++n) {
        played.push_back(playedGame(1, 2, n, 0, "BOX" + std::to_string(n) + ".BOX"));
        // Steps of ten keep the games' marks apart: game 4 marks its records 40 to 43.
        writeBox("BOX" + std::to_string(n) + ".BOX", static_cast<std::uint8_t>(10 * n));
    }
    const fs::path file = tmp.path() / "out.HKX";
    // Leftover bytes of this file would make the result 20 records long instead of 12.
    platform::writeFileAtomic(file, platform::Bytes(20 * kExchangeRecordLength, 7));  // an older, longer file
    const auto rows = ExportRowsOf(played, twoTeams());
    const ExportOutcome out = ExportGames(
        tmp.path(), played, {rows[0].ScoresRecord, rows[1].ScoresRecord, rows[2].ScoresRecord}, file);
    EXPECT_EQ(out.written, 3);
    EXPECT_TRUE(out.skipped.empty());
    const platform::Bytes image = platform::readDiskFile(file);
    // Must stop the test on a wrong size, since the loop below reads up to the start of the
    // twelfth record.
    ASSERT_EQ(image.size(), 12 * kExchangeRecordLength);
    // Newest first: games 4, 3, 2, each with its four records in order.
    const std::uint8_t expected[] = {40, 41, 42, 43, 30, 31, 32, 33, 20, 21, 22, 23};
    for (std::size_t r = 0; r < 12; ++r)
        EXPECT_EQ(image[r * kExchangeRecordLength], expected[r]) << "record " << r + 1;
    EXPECT_NE(ExportReport(out).find("Games Exported To:" + file.string()), std::string::npos);
}

TEST_F(ExportGamesTest, AGameWithoutItsBoxScoreIsSkippedAndReportedNotWrittenEmpty) {
    std::vector<core::GameRecord> played = {playedGame(1, 2, 1, 0, "BOX1.BOX"),
                                            playedGame(1, 2, 2, 0, "BOX2.BOX"),
                                            playedGame(1, 2, 3, 0, "   ")};
    writeBox("BOX1.BOX", 10);
    const fs::path file = tmp.path() / "out.HKX";
    // Skipped entries follow the order asked for: game 3 with its blank box name comes first, then
    // game 2, whose file was not written. Game 1 is still exported after both.
    const ExportOutcome out = ExportGames(tmp.path(), played, {3, 2, 1}, file);
    EXPECT_EQ(out.written, 1);
    ASSERT_EQ(out.skipped.size(), 2u);
    EXPECT_NE(out.skipped[1].find("BOX2.BOX"), std::string::npos);
    EXPECT_EQ(platform::readDiskFile(file).size(), 4 * kExchangeRecordLength);
    const std::string report = ExportReport(out);
    EXPECT_NE(report.find("1 game written."), std::string::npos);
    EXPECT_NE(report.find("2 skipped:"), std::string::npos);

    // With no game to write, the export must not leave even an empty file behind.
    const ExportOutcome none = ExportGames(tmp.path(), played, {3}, tmp.path() / "none.HKX");
    EXPECT_EQ(none.written, 0);
    EXPECT_FALSE(fs::exists(tmp.path() / "none.HKX"));
}

}  // namespace
