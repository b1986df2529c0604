/*
 * Checks how a new season's ratings are pulled towards those of the season before. The first two
 * tests call BlendWithEarlierSeason on pairs of records, covering shares, limits, rounding and the
 * ratings that depend on defence. The last one runs the whole tool on two season folders, then
 * reads back the saved players and the list of those left unchanged. Matching goes by name and not
 * by team, and a player with two earlier records is blended once for each.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/records/PlayerFile.h"
#include "tests/tools/dev/TeamToolFixture.h"
#include "tools/dev/RatingBlend.h"

namespace {

using core::PlayerRecord;
using pelvane::test::TeamToolLeague;

TEST(RatingBlend, EachRatingByItsShareAndLimit) {
    // The limit is measured from the new season's own value, after the blend: 0.8 x 60 + 0.2 x 90
    // = 66, but 60 may rise by 5 at most, giving 65. The member pointer lets one loop set and read
    // a different rating in each row.
    const struct {
        const char* what;
        std::uint8_t PlayerRecord::*rating;
        int now, before, blended;
    } cases[] = {
        {"offence 80/20, limit 5", &PlayerRecord::OffenseRating, 60, 90, 65},  // 66 held to +5
        {"offence, within the limit", &PlayerRecord::OffenseRating, 60, 40, 56},
        {"defence 70/30, limit 5", &PlayerRecord::DefenseRating, 50, 10, 45},  // 38 held to -5
        {"skating 50/50, limit 3", &PlayerRecord::SkatingRating, 5, 9, 7},
        {"faceoff 50/50, limit 3", &PlayerRecord::FaceoffRating, 2, 12, 5},
        {"shot in 30/70, limit 1", &PlayerRecord::ScoringInRating, 50, 60, 51},           // 57 held to +1
        {"shot in 30/70, within the limit", &PlayerRecord::ScoringInRating, 50, 51, 51},  // 50.7
        {"shot out 30/70, limit 1", &PlayerRecord::ScoringOutRating, 50, 40, 49},
        {"hitting 70/30, no limit", &PlayerRecord::HittingRating, 10, 90, 34},
        {"penalty shot 70/30, half up", &PlayerRecord::PenaltyShotRating, 5, 10, 7},  // 6.5
    };
    for (const auto& c : cases) {
        // Fresh records for each row, so a rating set by one row cannot carry over into the next.
        PlayerRecord now;
        PlayerRecord before;
        now.*c.rating = static_cast<std::uint8_t>(c.now);
        before.*c.rating = static_cast<std::uint8_t>(c.before);
        tools::BlendWithEarlierSeason(now, before);
        EXPECT_EQ(now.*c.rating, c.blended) << c.what;
    }
}

TEST(RatingBlend, TakeawaysAndBlocksFollowDefencePositionsAreAddedAndTheEnforcerMarkKept) {
    PlayerRecord now;
    now.DefenseRating = 60;
    now.TakeawayRating = 8;
    now.ShotBlockingRating = 8;
    now.PlaysCenter = 1;
    PlayerRecord before;
    before.DefenseRating = 40;  // blended defence 54
    before.TakeawayRating = 4;
    before.ShotBlockingRating = 6;
    before.PlaysLeftWing = 1;
    before.Enforcer = 1;
    // Defence is blended first, because takeaways and blocks are rebuilt around a tenth of the
    // result: each adds the mean distance that the two seasons' ratings had from their defence
    // tenth, here 55 / 10 for the new season and 40 / 10 for the earlier one.
    tools::BlendWithEarlierSeason(now, before);
    EXPECT_EQ(now.DefenseRating, 55);  // 54, limited to 60 - 5
    // 5.5 + ((8 - 5.5) + (4 - 4)) / 2 + 0.5 = 7.25 -> 7; (8 - 5.5 + 6 - 4) / 2 = 2.25 -> 8.25 -> 8
    EXPECT_EQ(now.TakeawayRating, 7);
    EXPECT_EQ(now.ShotBlockingRating, 8);
    EXPECT_EQ(now.PlaysLeftWing, 1);
    EXPECT_EQ(now.PlaysCenter, 1);
    EXPECT_EQ(now.Enforcer, 1);
}

TEST(RatingBlend, TheToolBlendsPlayersAboveTheThresholdAndListsThoseWithoutAnEarlierSeason) {
    TeamToolLeague l(2, 20, 0);
    const tools::DevFolders folders = tools::DevFolders::under(l.tmp.path());
    auto player = [](int team, const char* first, const char* last, int games, int offence) {
        PlayerRecord p;
        p.TeamNumber = static_cast<std::int16_t>(team);
        p.FirstName = first;
        p.LastName = last;
        p.Stats[0].GamesPlayed = static_cast<std::uint8_t>(games);
        p.OffenseRating = static_cast<std::uint8_t>(offence);
        return p;
    };
    // Entry 0 is a blank, so the first player added is number 1 in the checks below.
    core::LeaguePlayers now(1);
    // 0.8 x 60 + 18 = 66, held to 65; the second record then gives 0.8 x 65 + 18 = 70, as its
    // limit counts from 65.
    now.push_back(player(1, "Ivo", "Marsh", 60, 60));            // blended twice: 65, then 70
    now.push_back(player(2, "Cole", "Brand", 29, 60));           // under the threshold: untouched, unlisted
    now.push_back(player(2, "<b>Al", "Nordé & <i>", 40, 60));    // earlier record of 19 games: listed
    now.push_back(player(999, "Emil", "Roe", 40, 60));           // no earlier record: listed as a free agent
    now.push_back(player(0, "Finn", "Lowe", 40, 60));            // team 0 repeats the line before
    now.push_back(player(1, "Zo\xEB", "\xC5ldervoss", 40, 60));  // record text: matched in capitals
    core::LeaguePlayers before(1);
    before.push_back(player(3, "IVO", "marsh", 40, 90));
    // Twenty games are enough for an earlier record to count; the 19 of the fourth record are not.
    before.push_back(player(4, "Ivo", "Marsh", 20, 90));
    before.push_back(player(3, "Cole", "Brand", 60, 90));
    before.push_back(player(3, "<b>Al", "Nordé & <i>", 19, 90));
    before.push_back(player(3, "ZO\xCB", "\xE5LDERVOSS", 40, 90));
    const auto folder = folders.Seasons / "HK2000";
    std::filesystem::create_directories(folder);
    std::filesystem::create_directories(folders.Seasons / "HK1999");
    core::saveLeaguePlayers(folder, now);
    core::saveLeaguePlayers(folders.Seasons / "HK1999", before);

    // Changed in memory without saving, and the list still shows it, so the label comes from the
    // loaded league.
    l.team(2).Abbreviation = "LA";
    const std::filesystem::path leagueFolder = l.ctx->league.LeagueFolder;
    tools::BlendNewSeasonRatings(l.target(), l.prompter);
    // The tool works on the season's folder, but the loaded league must keep pointing at its own.
    EXPECT_EQ(l.ctx->league.LeagueFolder, leagueFolder);
    ASSERT_EQ(l.prompter.messages.size(), 1u);
    // Joining an empty name to the folder adds the closing separator that the message has before
    // the file name.
    EXPECT_EQ(l.prompter.messages[0], "Complete! Check" + (folder / "").string() + "Player Not Changed.txt");
    const core::LeaguePlayers after = core::readLeaguePlayers(folder);
    EXPECT_EQ(after[1].OffenseRating, 70);
    EXPECT_EQ(after[2].OffenseRating, 60);
    EXPECT_EQ(after[3].OffenseRating, 60);
    EXPECT_EQ(after[6].OffenseRating, 65);
    // Binary mode keeps the \r\n line ends as they are on every platform, so they can be compared
    // exactly.
    std::ifstream in(folder / "Player Not Changed.txt", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // A two-letter abbreviation keeps its label's three characters.
    EXPECT_EQ(text.str(), "LA  Nordé & <i>,<b>Al\r\nFA  Roe,Emil\r\nFA  Lowe,Finn\r\n");

    // In the short season 26 games are enough.
    tools::ScriptedPrompter again;
    // The table in memory still holds the ratings from before the first run, so saving it undoes
    // that run: Cole Brand starts at 60 again and one blend gives 65.
    now[2].Stats[0].GamesPlayed = 26;
    core::saveLeaguePlayers(folder, now);
    tools::BlendNewSeasonRatings(l.target(), again, 2000);
    EXPECT_EQ(core::readLeaguePlayers(folder)[2].OffenseRating, 65);
}

}  // namespace
