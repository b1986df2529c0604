/*
 * Checks how a league is divided into East and West, how ranked players become all-star picks, and
 * how the all-star folder is built, refused or reopened. The first three tests work on a league
 * held in memory, so split and pick rules are tried without files. The fixture tests run folder
 * creation on leagues on disk, with hooks that log dialogs and feed in prepared answers. Creation
 * can change the session's active league, so those tests copy or reopen the season around the
 * call.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/records/PlayerFile.h"
#include "core/records/TeamFiles.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "tests/tools/folders/FolderSessionFixture.h"
#include "tools/folders/AllStarLeague.h"

namespace fs = std::filesystem;
using tools::folders::AllStarPick;
using tools::folders::kEast;
using tools::folders::kWest;

namespace {

// A league in memory with active teams in the given slots and players of the given teams.
core::League leagueOf(const std::vector<int>& activeSlots,
                      const std::vector<std::pair<int, int>>& playerTeams) {
    // Teams and players are addressed by number, so both tables are sized before any slot is
    // written. Player numbers passed in must stay below 60.
    core::League league;
    league.Teams.resize(core::kTeamTableSize);
    // Twelve consecutive slots share a division: slot 12 gives 23 / 12 = 1 and slot 13 gives 24 /
    // 12 = 2. Every slot gets a division, active or not, so only the Active flag decides which
    // divisions are in use.
    for (int t = 1; t <= core::kMaxTeams; ++t)
        league.TeamTables.TeamDivision[static_cast<std::size_t>(t)] =
            static_cast<std::int16_t>((t + 11) / 12);
    for (int s : activeSlots) league.Teams[static_cast<std::size_t>(s)].Active = 1;
    league.Players.resize(60);
    for (auto [player, team] : playerTeams)
        league.Players[static_cast<std::size_t>(player)].TeamNumber = static_cast<std::int16_t>(team);
    return league;
}

// The split is the first division that belongs to the West, chosen by counting the divisions in
// use and not by their numbers. Slots 13, 37, 61, 85, 109 and 133 lie in divisions 2, 4, 6, 8, 10
// and 12; half of six is three, so the fourth, division 8, is the split. With fewer than two in
// use the split is 0.
TEST(AllStarSplit, DivisionsInUseSplitAtTheFirstPastHalf) {
    struct Case {
        std::vector<int> teamSlots;
        int inUse, split;
    };
    const Case cases[] = {{{1, 5, 12}, 1, 0},
                          {{1, 13}, 2, 2},
                          {{1, 13, 25}, 3, 2},
                          {{1, 13, 25, 37}, 4, 3},
                          {{1, 25, 49, 73, 97}, 5, 5},
                          {{13, 37, 61, 85, 109, 133}, 6, 8},
                          {{}, 0, 0}};
    for (const Case& c : cases) {
        // The split depends on teams alone, so no player is given a team here.
        const core::League league = leagueOf(c.teamSlots, {});
        const tools::folders::AllStarSplit split = tools::folders::SplitDivisions(league);
        EXPECT_EQ(split.DivisionsInUse, c.inUse) << c.teamSlots.size();
        EXPECT_EQ(split.SplitDivision, c.split) << c.teamSlots.size();
    }
}

// Group 1 lists both sides alternately, so each side has to skip the other's players without
// losing its own order. East takes 1 to 4 and leaves 5 and 6, which shows a limit of four for that
// group; group 4 stops after six, at player 35.
TEST(AllStarPicks, EachSideTakesItsOwnBestInPlanOrderAndNoPlayerTwice) {
    // Teams 1 (division 1, East), 13 and 25 (divisions 2 and 3, West).
    std::vector<std::pair<int, int>> teams;
    for (int p = 1; p <= 6; ++p) teams.emplace_back(p, 1);
    for (int p = 7; p <= 12; ++p) teams.emplace_back(p, 13);
    teams.insert(teams.end(), {{20, 25}, {21, 1}, {22, 0}, {40, 1005}, {41, 1}, {42, 1}});
    for (int p = 30; p <= 37; ++p) teams.emplace_back(p, 1);
    const core::League league = leagueOf({1, 13, 25}, teams);

    reports::AllStarTables ranked;
    // Rank 0 stays unused: the first player of the list goes to rank 1. Ranks past the end of the
    // list keep their default.
    auto rank = [&](int group, std::vector<int> players) {
        for (std::size_t k = 0; k < players.size(); ++k)
            ranked.Groups[static_cast<std::size_t>(group)][k + 1].Player = players[k];
    };
    rank(1, {7, 1, 8, 2, 9, 3, 10, 4, 11, 5, 12, 6});
    rank(2, {40, 41});    // team 1005 is no team of the league
    rank(3, {1, 0, 42});  // an empty rank, and a left wing already taken
    rank(4, {30, 31, 32, 33, 34, 35, 36, 37, 30});
    rank(6, {20, 21, 22});  // the best goalie plays in the West; team 0 counts as East

    // A split of 2 puts division 1 in the East and divisions 2 and 3 in the West.
    const std::vector<AllStarPick> picks = tools::folders::PickAllStars(ranked, league, 2);
    const std::vector<std::pair<int, int>> expected = {
        {1, kEast},  {2, kEast},  {3, kEast},  {4, kEast},  {41, kEast}, {42, kEast}, {30, kEast},
        {31, kEast}, {32, kEast}, {33, kEast}, {34, kEast}, {35, kEast}, {21, kEast}, {22, kEast},
        {7, kWest},  {8, kWest},  {9, kWest},  {10, kWest}, {20, kWest}};
    // Sizes must agree before the loop, which indexes both lists with the same k.
    ASSERT_EQ(picks.size(), expected.size());
    for (std::size_t k = 0; k < picks.size(); ++k) {
        EXPECT_EQ(picks[k].Player, expected[k].first) << "pick " << k + 1;
        EXPECT_EQ(picks[k].Side, expected[k].second) << "pick " << k + 1;
        // Numbering runs on across the sides: East has 14 picks here, so the first West pick,
        // player 7, gets number 15.
        EXPECT_EQ(picks[k].NewNumber, static_cast<int>(k) + 1);
    }
}

TEST(AllStarPicks, AFullListGivesAtMostTwentyOnePerSide) {
    std::vector<std::pair<int, int>> teams;
    // Odd players go to the East and even ones to the West, 30 and 29 of them, enough for both
    // sides to fill up.
    for (int p = 1; p < 60; ++p) teams.emplace_back(p, p % 2 ? 1 : 13);
    const core::League league = leagueOf({1, 13}, teams);
    reports::AllStarTables ranked;
    // All the groups filled here rank the same players in the same order, so each later group must
    // pass over those already picked and go further down its list.
    for (int group : {1, 2, 3, 4, 6})
        for (int k = 1; k < 60; ++k)
            ranked.Groups[static_cast<std::size_t>(group)][static_cast<std::size_t>(k)].Player = k;
    const std::vector<AllStarPick> picks = tools::folders::PickAllStars(ranked, league, 2);
    std::set<int> players;
    int east = 0, west = 0;
    for (const AllStarPick& p : picks) {
        EXPECT_TRUE(players.insert(p.Player).second) << p.Player;
        (p.Side == kEast ? east : west)++;
    }
    EXPECT_EQ(east, 21);
    EXPECT_EQ(west, 21);
}

// Holds what the hooks record, so a test can see which dialogs came up and how often the news was
// refreshed. The hooks capture this fixture and must not outlive it.
class AllStarFolderTest : public folders_test::FolderSessionTest {
protected:
    folders_test::Dialogs dialogs;
    int refreshed = 0;

    tools::folders::AllStarHooks hooks() {
        tools::folders::AllStarHooks h;
        h.Message = [this](const std::string& text, const std::string& title) {
            dialogs.messages.emplace_back(text, title);
        };
        h.AskYesNo = [this](const std::string& text, const std::string&) { return dialogs.answer(text); };
        h.RefreshNews = [this] { ++refreshed; };
        return h;
    }
    static void playedGames(const fs::path& folder) {
        std::ofstream(folder / "SCORES") << std::string(200, 'x');
    }
    // A season under way: its first game posted.
    pelvane::test::FixtureLeague seasonFixture() {
        pelvane::test::FixtureOptions options;
        options.playedGames = 1;
        return activeFixture("Season", 25, 20, options);
    }
    // A season in progress: every player has scored, some more than others; the league is read again.
    void scored(const fs::path& folder) {
        core::LeaguePlayers players = core::readLeaguePlayers(folder);
        // Record 0 is no player, so the loop starts at 1. Goals run from 1 to 23, never 0: player
        // 1 gets 1 + 7 = 8 and player 4 gets 1 + 28 % 23 = 6.
        for (std::size_t n = 1; n < players.size(); ++n) {
            players[n].stats(2).Goals = static_cast<std::int16_t>(1 + (n * 7) % 23);
            players[n].stats(2).Assists = static_cast<std::int16_t>(n % 5);
        }
        // Saving changes only the files, so the switch that follows is needed to bring the new
        // statistics into the session's league. A failed assertion there ends this helper but not
        // the calling test.
        core::saveLeaguePlayers(folder, players);
        ASSERT_TRUE(core::SwitchActiveLeague(session, folder.string()).FolderFound);
    }
};

TEST_F(AllStarFolderTest, ThreeDivisionsGiveAnEastOfDivisionOneAndTheFolderBecomesActive) {
    // 25 teams: slots 1-12 division 1, 13-24 division 2, 25 division 3.
    const auto fx = seasonFixture();
    scored(fx.folder);
    // Copied before the call, because creation replaces the session's league with the all-star one
    // and the checks below still need the season's teams and players.
    const core::League season = session.league;
    dialogs.answers = {true};

    const auto out = tools::folders::CreateAllStarFolder(session, hooks());
    ASSERT_TRUE(out.Built);
    ASSERT_TRUE(out.Switched);
    EXPECT_EQ(dialogs.questions, std::vector<std::string>{"Create An All Star Folder?"});
    EXPECT_EQ(refreshed, 1);
    const fs::path allStar = fx.folder / "-All-Star";
    // Joining an empty name adds the trailing separator that the league folder carries.
    EXPECT_EQ(fs::path(session.league.LeagueFolder), allStar / "");

    const core::TeamTable& teams = session.league.Teams;
    EXPECT_EQ(session.league.ActiveTeamCount(), 2);
    EXPECT_EQ(platform::TrimSpaces(teams[1].City), "East");
    EXPECT_EQ(platform::TrimSpaces(teams[2].City), "West");
    EXPECT_EQ(platform::TrimSpaces(teams[1].Abbreviation), "E");
    EXPECT_EQ(platform::TrimSpaces(teams[2].Abbreviation), "W");
    EXPECT_EQ(teams[1].HomeBackColor, 255);
    EXPECT_EQ(teams[2].HomeBackColor, 16711680);
    EXPECT_EQ(teams[1].SeasonYear, season.Teams[1].SeasonYear);
    // The rules as written: one division, the others blank until the loader names them.
    const auto rules = platform::unpackRecord<core::RulesRecord>(
        platform::RecordFile::open(allStar / "HKRULES", core::RulesRecord::kLength, false).read(1));
    EXPECT_EQ(platform::TrimSpaces(rules.DivisionNames[0]), "All-Stars");
    EXPECT_TRUE(platform::TrimSpaces(rules.DivisionNames[1]).empty());
    EXPECT_EQ(platform::TrimSpaces(rules.LeagueName),
              platform::TrimSpaces(season.Rules.LeagueRules.LeagueName));

    // Numbers run from 1 in pick order, East first; each all-star is one league player whose
    // team lies on his side, listed on his side's roster.
    const core::LeaguePlayers stars = core::readLeaguePlayers(allStar);
    ASSERT_GT(stars.size(), 2u);
    std::set<std::string> names;
    int lastSide = kEast;
    std::array<int, 3> count{};
    for (std::size_t n = 1; n < stars.size(); ++n) {
        const core::PlayerRecord& p = stars[n];
        EXPECT_EQ(p.PlayerNumber, static_cast<int>(n));
        ASSERT_TRUE(p.TeamNumber == kEast || p.TeamNumber == kWest);
        // Sides may only rise along the numbers, so no East player can follow a West one.
        EXPECT_GE(p.TeamNumber, lastSide);
        lastSide = p.TeamNumber;
        // Players get new numbers in the all-star league, so the name is what identifies one here
        // and in the season search below.
        EXPECT_TRUE(names.insert(p.FirstName + " " + p.LastName).second) << p.LastName;
        const auto side = static_cast<std::size_t>(p.TeamNumber);
        // Roster places count from 1, hence the increment before use: the first East player met
        // must stand at place 1 of team 1.
        EXPECT_EQ(teams[side].RosterPlayer(++count[side]), static_cast<int>(n));
        EXPECT_EQ(p.CentreDepth + p.DefenceDepth + p.GoaliePriority, 0);
        // Find him in the season: East players come from division 1, West from 2 and 3.
        int from = 0;
        for (std::size_t k = 1; k < season.Players.size() && from == 0; ++k)
            if (season.Players[k].FirstName == p.FirstName && season.Players[k].LastName == p.LastName)
                from = season.Players[k].TeamNumber;
        // Slot 12 is the last of division 1, and three divisions in use split at 2, so a player
        // from team 12 belongs to the East and one from team 13 to the West.
        EXPECT_EQ(from <= 12 ? kEast : kWest, p.TeamNumber) << "team " << from;
    }
    EXPECT_LE(count[kEast], 21);
    EXPECT_LE(count[kWest], 21);
    EXPECT_GT(count[kWest], 0);
}

TEST_F(AllStarFolderTest, RefusalsComeBeforeTheQuestionAndWriteNothing) {
    struct Case {
        const char* name;
        int teams;
        bool scores;
        int playoff;
        const char* text;
    };
    // Each row has a single obstacle, so the expected text shows which check fired. The third
    // differs from an acceptable league only in its folder name, and the fourth has 12 teams,
    // which all fall in division 1.
    const Case cases[] = {
        {"Playoffs", 25, true, 1, "All-Star Teams Many Only Be Created For Regular Season Leagues."},
        {"Unplayed", 25, false, 0, "No games have been played in this league!"},
        {"Old-All-Star", 25, true, 0, "This folder is already an All-Star folder!"},
        {"OneDivision", 12, true, 0, "There must be at least two divisions for an All-Star folder!"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto fx = activeFixture(c.name, c.teams, 4);
        // The flag is set only in the session's rules, not in the files, so the check has to read
        // the league in memory.
        session.league.Rules.LeagueRules.PlayoffLeagueFlag = static_cast<std::uint8_t>(c.playoff);
        if (c.scores) playedGames(fx.folder);
        dialogs = {};
        // A yes is ready, so a question asked by mistake would go on to build the folder and be
        // noticed.
        dialogs.answers = {true};
        const auto out = tools::folders::CreateAllStarFolder(session, hooks());
        EXPECT_FALSE(out.Built);
        EXPECT_TRUE(dialogs.questions.empty());
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].first, c.text);
        EXPECT_EQ(dialogs.messages[0].second, c.text);
        EXPECT_FALSE(fs::exists(fx.folder / "-All-Star"));
        EXPECT_EQ(fs::path(session.league.LeagueFolder), fx.folder / "");
    }
}

// A played-games file of 19 bytes holds no game; one of 20 lets the question come.
TEST_F(AllStarFolderTest, APlayedGamesFileOfTwentyBytesCountsAsPlayed) {
    for (const std::size_t bytes : {std::size_t{19}, std::size_t{20}}) {
        SCOPED_TRACE(bytes);
        const auto fx = activeFixture("Season" + std::to_string(bytes), 25, 4);
        std::ofstream(fx.folder / "SCORES") << std::string(bytes, 'x');
        dialogs = {};
        // The answer is no, so nothing is built for either size; what tells them apart is whether
        // a question or a refusal message appeared.
        dialogs.answers = {false};
        EXPECT_FALSE(tools::folders::CreateAllStarFolder(session, hooks()).Built);
        EXPECT_EQ(dialogs.questions.size(), bytes == 20 ? 1u : 0u);
        EXPECT_EQ(dialogs.messages.size(), bytes == 20 ? 0u : 1u);
    }
}

TEST_F(AllStarFolderTest, NoToOverwriteOpensTheExistingAllStarLeagueUnchanged) {
    const auto fx = seasonFixture();
    scored(fx.folder);
    dialogs.answers = {true};
    ASSERT_TRUE(tools::folders::CreateAllStarFolder(session, hooks()).Built);
    const fs::path players = fx.folder / "-All-Star" / "HKPLAYER";
    const auto written = fs::last_write_time(players);
    // The extra bytes mark this copy of the file: if creation wrote it afresh, they would be lost
    // and the size compared below would differ.
    std::ofstream(players, std::ios::app) << "marker";
    const auto size = fs::file_size(players);

    // The first creation left the all-star league active, so the season must be opened again
    // before a second attempt can start from it.
    ASSERT_TRUE(core::SwitchActiveLeague(session, fx.folder.string()).FolderFound);
    dialogs = {};
    // Yes to creating, then no to overwriting. The second answer prevents the build but still
    // leads to the existing folder, so Built is false while Switched is true.
    dialogs.answers = {true, false};
    const auto out = tools::folders::CreateAllStarFolder(session, hooks());
    EXPECT_FALSE(out.Built);
    EXPECT_TRUE(out.Switched);
    ASSERT_EQ(dialogs.questions.size(), 2u);
    EXPECT_EQ(dialogs.questions[1], "An All-Star folder already exists for this league. Overwrite?");
    EXPECT_EQ(fs::file_size(players), size);
    EXPECT_GE(fs::last_write_time(players), written);
    EXPECT_EQ(fs::path(session.league.LeagueFolder), fx.folder / "-All-Star" / "");
}

}  // namespace
