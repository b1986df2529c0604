// LoadTeam end to end on a small fixture league, and the side reset with the team's game date.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/league/League.h"
#include "core/records/PlayerFile.h"
#include "core/records/TeamFiles.h"
#include "core/teamload/SaveTeam.h"
#include "core/teamload/TeamLoad.h"
#include "core/teamload/TeamLoadRecords.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using pelvane::test::FixtureLoadContext;
using pelvane::test::MakeLoadContext;
using pelvane::test::TempFolder;

// Every file of a folder with its bytes.
std::map<std::string, platform::Bytes> folderImage(const fs::path& folder) {
    std::map<std::string, platform::Bytes> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = platform::readWholeFile(entry.path());
    return files;
}

// The side's players and tables as bytes, for comparing two loads. Offsets listed in
// `ignoredPlayerBytes` are left out of each player's image.
platform::Bytes sideImage(const core::GameSides& sides, int side,
                          const std::set<std::size_t>& ignoredPlayerBytes = {}) {
    platform::Bytes out;
    const auto sd = static_cast<std::size_t>(side);
    for (std::size_t slot = 1; slot <= 50; ++slot) {
        platform::Bytes p = platform::packRecord(sides.SidePlayers[sd][slot]);
        for (std::size_t off : ignoredPlayerBytes) p[off] = 0;
        out.insert(out.end(), p.begin(), p.end());
        for (std::size_t unit = 1; unit <= 30; ++unit) {
            out.push_back(sides.LineMembership[unit][sd][slot]);
            out.push_back(sides.PairMembership[unit][sd][slot]);
        }
        out.push_back(static_cast<std::uint8_t>(sides.AvailableFlags[sd][slot]));
    }
    out.push_back(static_cast<std::uint8_t>(sides.SideSeasonGames[sd]));
    out.push_back(static_cast<std::uint8_t>(sides.SideSeasonGames[sd] >> 8));
    out.push_back(static_cast<std::uint8_t>(sides.SideAvailabilityRefreshed[sd]));
    return out;
}

// The league's three per-team tables for one team, as bytes.
platform::Bytes teamTablesImage(const core::League& league, int team) {
    const auto t = static_cast<std::size_t>(team);
    platform::Bytes out = platform::packRecord(league.Teams[t]);
    const platform::Bytes plan = platform::packRecord(league.Plans[t]);
    const platform::Bytes sounds = platform::packRecord(league.TeamSounds[t]);
    out.insert(out.end(), plan.begin(), plan.end());
    out.insert(out.end(), sounds.begin(), sounds.end());
    return out;
}

// Player bytes a load recomputes or draws anew every time (documented): the value score
// (54..57), the form drawn while the player has no replay games (67..68), the durability
// rating (145) and the goalie's consecutive-start limit (824).
const std::set<std::size_t> kRecomputedPlayerBytes = {54, 55, 56, 57, 67, 68, 145, 824};

class LoadTeamTest : public ::testing::Test {
protected:
    void SetUp() override {
        fx = pelvane::test::WriteFixtureLeague(tmp.path(), 2, 25);
        ctx = MakeLoadContext(&fx);
    }
    core::TeamLoad& load() { return ctx->load; }
    core::PlayerRecord& slot(int side, int s) {
        return ctx->sides->SidePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(s)];
    }
    void loadTeam(int team, int side) {
        load().CurrentTeam = team;
        load().CurrentSide = side;
        ctx->sides->SideTeam[static_cast<std::size_t>(side)] = static_cast<std::int16_t>(team);
        core::LoadTeam(load());
    }

    TempFolder tmp;
    pelvane::test::FixtureLeague fx;
    std::unique_ptr<FixtureLoadContext> ctx;
};

TEST_F(LoadTeamTest, TeamOutsideTheLeagueTouchesNothing) {
    loadTeam(1, 1);  // something in the side and tables to keep
    const auto files = folderImage(fx.folder);
    const platform::Bytes side1 = sideImage(*ctx->sides, 1);
    const platform::Bytes side2 = sideImage(*ctx->sides, 2);
    const platform::Bytes team1 = teamTablesImage(ctx->league, 1);
    ctx->gameMonth = 5;
    ctx->gameDay = 17;
    ctx->dice.Seed(99);

    for (int team : {0, 289, -1}) {
        for (int side : {1, 2}) {
            loadTeam(team, side);
            EXPECT_EQ(sideImage(*ctx->sides, 1), side1) << team;
            EXPECT_EQ(sideImage(*ctx->sides, 2), side2) << team;
        }
    }
    EXPECT_EQ(teamTablesImage(ctx->league, 1), team1);
    EXPECT_EQ(folderImage(fx.folder), files);
    EXPECT_EQ(ctx->gameMonth, 5);
    EXPECT_EQ(ctx->gameDay, 17);
    EXPECT_TRUE(load().messages.empty());
    core::Dice fresh(99);
    EXPECT_EQ(ctx->dice.RollDie(1000000), fresh.RollDie(1000000));  // no dice drawn
}

TEST_F(LoadTeamTest, FillsTheSideFromTheRosterAndRereadsTheTeam) {
    ctx->league.Teams[2].City = "Changed in memory";
    for (int s = 1; s <= 50; ++s) slot(2, s).TeamNumber = 1;  // an earlier team in the side
    const auto files = folderImage(fx.folder);

    loadTeam(2, 2);

    EXPECT_EQ(ctx->league.Teams[2].City, pelvane::test::fixture_detail::cityOf(2));
    for (int s = 1; s <= 25; ++s) {
        EXPECT_EQ(slot(2, s).PlayerNumber, fx.rosterPlayer(2, s)) << s;
        EXPECT_EQ(slot(2, s).TeamNumber, 2) << s;
    }
    for (int s = 26; s <= 50; ++s) EXPECT_EQ(slot(2, s).TeamNumber, 0) << s;
    // The schedule's first game is on 5 October; all of the team's games are unplayed.
    EXPECT_EQ(ctx->gameMonth, 2);
    EXPECT_EQ(ctx->gameDay, 5);
    // Two scheduled games are too few: the era's season length stands in.
    EXPECT_EQ(ctx->sides->SideSeasonGames[2], ctx->era.forYear(2000).ProGames);
    EXPECT_TRUE(load().messages.empty());
    EXPECT_EQ(folderImage(fx.folder), files);  // a load writes nothing
}

TEST_F(LoadTeamTest, DuringAGameTheDateStays) {
    ctx->sides->GameInProgress = true;
    ctx->gameMonth = 6;
    ctx->gameDay = 9;
    loadTeam(1, 1);
    EXPECT_EQ(ctx->gameMonth, 6);
    EXPECT_EQ(ctx->gameDay, 9);
    EXPECT_EQ(slot(1, 1).TeamNumber, 1);
}

TEST_F(LoadTeamTest, LoadingTwiceGivesTheSameSide) {
    loadTeam(1, 2);
    const platform::Bytes first = sideImage(*ctx->sides, 2, kRecomputedPlayerBytes);
    const platform::Bytes tables = teamTablesImage(ctx->league, 1);
    loadTeam(2, 2);  // another team in between
    loadTeam(1, 2);
    EXPECT_EQ(sideImage(*ctx->sides, 2, kRecomputedPlayerBytes), first);
    EXPECT_EQ(teamTablesImage(ctx->league, 1), tables);
}

TEST_F(LoadTeamTest, LoadThenSaveLeavesTheFilesAsTheyWere) {
    const auto before = folderImage(fx.folder);
    for (int team : {1, 2}) {
        loadTeam(team, team);
        core::SaveTeam(load());
    }
    const auto after = folderImage(fx.folder);
    ASSERT_EQ(after.size(), before.size());
    for (const char* name : {"HKTEAMS", "HKgameplan", "HKTeamSounds", "HKRULES", "Sked.skd"})
        EXPECT_EQ(after.at(name), before.at(name)) << name;
    platform::Bytes players = after.at("HKPLAYER");
    platform::Bytes expected = before.at("HKPLAYER");
    ASSERT_EQ(players.size(), expected.size());
    for (std::size_t record = 0; record * 1500 < players.size(); ++record)
        for (std::size_t off : kRecomputedPlayerBytes) {
            players[record * 1500 + off] = 0;
            expected[record * 1500 + off] = 0;
        }
    EXPECT_EQ(players, expected);

    // The comparison means something only if the save writes: a change in memory reaches the file.
    ctx->league.Teams[2].Arena = "Changed Arena";
    core::SaveTeam(load());
    EXPECT_NE(folderImage(fx.folder).at("HKTEAMS"), before.at("HKTEAMS"));
}

TEST_F(LoadTeamTest, OlderEditionRecordsAreUpgradedInMemoryOnly) {
    TempFolder older;
    pelvane::test::FixtureOptions options;
    options.upgraded = false;
    const auto oldFx = pelvane::test::WriteFixtureLeague(older.path(), 2, 22, options);
    auto c = MakeLoadContext(&oldFx);
    const auto files = folderImage(older.path());
    c->load.CurrentTeam = 2;
    c->load.CurrentSide = 1;
    core::LoadTeam(c->load);

    const core::TeamRecord& t = c->league.Teams[2];
    EXPECT_EQ(t.AnthemMarker, 199);
    EXPECT_EQ(t.LogoMarker, 11);
    EXPECT_EQ(c->league.Plans[2].PullTrailingMarker(), 22);
    EXPECT_EQ(c->league.Plans[2].AlternateNickname, t.Nickname);
    EXPECT_EQ(c->league.TeamSounds[2].SoundsMark, 155);
    EXPECT_FALSE(c->league.TeamSounds[2].sound(0, 0).empty());
    const core::PlayerRecord& p = c->sides->SidePlayers[1][1];
    EXPECT_EQ(p.UsageMarker, 222);
    EXPECT_EQ(p.LastGameMarker, 22);
    EXPECT_EQ(p.PullWhenFatigueBelow, 80);
    EXPECT_EQ(folderImage(older.path()), files);  // no "HKTeamSounds" appears either
}

TEST_F(LoadTeamTest, RosterEntryPastThePlayerFileIsReported) {
    core::TeamRecord t = platform::unpackRecord<core::TeamRecord>(
        platform::RecordFile::open(fx.folder / "HKTEAMS", core::TeamRecord::kLength).read(1));
    t.RosterPlayer(30) = static_cast<std::int16_t>(fx.playerCount + 1);
    core::SaveTeamRecord(fx.folder, 1, t);
    loadTeam(1, 1);
    ASSERT_EQ(load().messages.size(), 1u);
    EXPECT_NE(load().messages[0].find(std::to_string(fx.playerCount + 1)), std::string::npos);
    EXPECT_EQ(slot(1, 30).TeamNumber, 0);
}

TEST(LoadTeamEmptyFolderTest, MissingFilesReadAsEmptyAndAreNotCreated) {
    TempFolder tmp;
    auto c = MakeLoadContext();
    c->league.LeagueFolder = tmp.path();
    c->load.CurrentTeam = 5;
    c->load.CurrentSide = 2;
    core::LoadTeam(c->load);
    EXPECT_TRUE(fs::is_empty(tmp.path()));
    EXPECT_EQ(c->league.Teams[5].LogoMarker, 11);
    for (int s = 1; s <= 50; ++s)
        EXPECT_EQ(c->sides->SidePlayers[2][static_cast<std::size_t>(s)].TeamNumber, 0);
}

TEST(LoadTeamEmptyFolderTest, BadSideIsAnError) {
    auto c = MakeLoadContext();
    c->load.CurrentTeam = 1;
    c->load.CurrentSide = 3;
    EXPECT_THROW(core::LoadTeam(c->load), std::invalid_argument);
}

// --- side reset, season games and game date -------------------------------------------------

struct Game {
    int visitor, home, month, day;
    const char* status;
};

struct DateCase {
    const char* what;
    int seasonYear;
    std::vector<Game> games;
    bool inGame = false;
    int playoffLeague = 0;
    std::vector<int> seriesWithTeam;  // series 1..15 that hold the team
    int wantMonth, wantDay;
    int wantSeasonGames;  // -1: the era's ProGames of the year
};

class GameDateTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(GameDateTest, DateAndSeasonGames) {
    const DateCase& k = GetParam();
    SCOPED_TRACE(k.what);
    constexpr int kTeam = 7;
    auto c = MakeLoadContext();
    c->league.Teams.resize(core::kTeamTableSize);
    c->league.Teams[kTeam].SeasonYear = static_cast<std::int16_t>(k.seasonYear);
    for (const Game& g : k.games) {
        core::GameRecord r = platform::unpackRecord<core::GameRecord>({});
        r.VisitorTeam = static_cast<std::int16_t>(g.visitor);
        r.HomeTeam = static_cast<std::int16_t>(g.home);
        r.Month = static_cast<std::uint8_t>(g.month);
        r.Day = static_cast<std::uint8_t>(g.day);
        r.Status = g.status;
        c->league.ScheduleGames.push_back(r);
    }
    c->league.Rules.LeagueRules.PlayoffLeagueFlag = static_cast<std::uint8_t>(k.playoffLeague);
    for (int s = 1; s <= 15; ++s) {  // series s is dated calendar month 4, day s (or 5, s - 10)
        c->league.Playoffs.SeriesDateMonth[static_cast<std::size_t>(s)] =
            static_cast<std::uint8_t>(s <= 10 ? 4 : 5);
        c->league.Playoffs.SeriesDateDay[static_cast<std::size_t>(s)] =
            static_cast<std::uint8_t>(s <= 10 ? 20 + s : s - 10);
        c->league.Playoffs.SeriesHome[static_cast<std::size_t>(s)] = 1;
        c->league.Playoffs.SeriesVisitor[static_cast<std::size_t>(s)] = 2;
    }
    for (int s : k.seriesWithTeam) c->league.Playoffs.SeriesVisitor[static_cast<std::size_t>(s)] = kTeam;
    c->sides->GameInProgress = k.inGame;
    c->gameMonth = 11;
    c->gameDay = 11;
    c->load.CurrentTeam = kTeam;
    c->load.CurrentSide = 2;

    core::ResetSideAndGameDate(c->load);

    EXPECT_EQ(c->gameMonth, k.wantMonth);
    EXPECT_EQ(c->gameDay, k.wantDay);
    const int want = k.wantSeasonGames >= 0 ? k.wantSeasonGames : c->era.forYear(k.seasonYear).ProGames;
    EXPECT_EQ(c->sides->SideSeasonGames[2], want);
}

const std::vector<Game> kFiveGames = {
    {7, 1, 10, 10, "U"}, {2, 7, 10, 12, "U"}, {7, 3, 10, 14, "U"}, {4, 7, 10, 16, "U"}, {7, 5, 10, 18, "U"}};

// Twelve games of team 7, all played, the last on 14 March; other teams' games later.
std::vector<Game> playedSeason(int lastMonth, int lastDay) {
    std::vector<Game> g;
    for (int i = 0; i < 11; ++i) g.push_back({7, 1 + i % 5, 10 + i / 4, 1 + i, "P"});
    g.push_back({3, 7, lastMonth, lastDay, "P"});
    g.push_back({1, 2, 4, 2, "U"});
    return g;
}

std::vector<Game> withUnplayed(std::vector<Game> g, std::vector<Game> extra) {
    g.insert(g.end(), extra.begin(), extra.end());
    return g;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameDateTest,
    ::testing::Values(
        DateCase{"5 games in 1985 take the era's season", 1985, kFiveGames, false, 0, {}, 2, 10, -1},
        DateCase{"5 games in 1900 stay 5", 1900, kFiveGames, false, 0, {}, 2, 10, 5},
        DateCase{"5 games in 1901 take the era's season", 1901, kFiveGames, false, 0, {}, 2, 10, -1},
        DateCase{"5 games with a blank year stay 5", 0, kFiveGames, false, 0, {}, 2, 10, 5},
        DateCase{
            "9 games in 1985 take the era's season",
            1985,
            withUnplayed(kFiveGames,
                         {{7, 1, 11, 1, "U"}, {2, 7, 11, 2, "U"}, {7, 3, 11, 3, "U"}, {4, 7, 11, 4, "U"}}),
            false,
            0,
            {},
            2,
            10,
            -1},
        DateCase{"earliest unplayed in September",
                 1985,
                 withUnplayed(playedSeason(3, 14), {{2, 7, 10, 5, "U"}, {7, 1, 9, 25, "U"}}),
                 false,
                 0,
                 {},
                 1,
                 25,
                 14},
        DateCase{"all played, last 14 March", 1985, playedSeason(3, 14), false, 0, {}, 7, 15, 12},
        DateCase{"all played, last 31 December", 1985, playedSeason(12, 31), false, 0, {}, 5, 1, 12},
        DateCase{"all played, last 28 February", 1985, playedSeason(2, 28), false, 0, {}, 7, 1, 12},
        DateCase{"all played, last 31 August", 1985, playedSeason(8, 31), false, 0, {}, 1, 1, 12},
        DateCase{
            "earliest unplayed, in any order",
            1985,
            withUnplayed(playedSeason(3, 14), {{7, 1, 11, 3, "U"}, {2, 7, 10, 20, "N"}, {7, 4, 1, 2, "U"}}),
            false,
            0,
            {},
            2,
            20,
            15},
        DateCase{"no games, year 1900", 1900, {}, false, 0, {}, 2, 1, 0},
        DateCase{"none played, none to play",
                 1985,
                 {{7, 1, 10, 10, "D"},
                  {2, 7, 10, 12, "D"},
                  {3, 7, 10, 14, "D"},
                  {4, 7, 10, 16, "D"},
                  {7, 5, 10, 18, "D"},
                  {7, 1, 11, 10, "D"},
                  {2, 7, 11, 12, "D"},
                  {3, 7, 11, 14, "D"},
                  {4, 7, 11, 16, "D"},
                  {7, 5, 11, 18, "D"}},
                 false,
                 0,
                 {},
                 2,
                 1,
                 10},
        DateCase{"during a game the date stays", 1985, playedSeason(3, 14), true, 0, {}, 11, 11, 12},
        DateCase{"playoff league: latest series", 1985, {}, false, 1, {9, 13}, 9, 4, 0},
        DateCase{"playoff league: in no series", 1985, {}, false, 1, {}, 8, 1, 0},
        DateCase{"playoff league ignores a schedule", 1985, kFiveGames, false, 1, {1}, 8, 22, 0}),
    [](const ::testing::TestParamInfo<DateCase>& info) { return "Case" + std::to_string(info.index); });

TEST(SideResetTest, ClearsWhatTheSideKeptOnlyForItsSide) {
    auto c = MakeLoadContext();
    c->league.Teams.resize(core::kTeamTableSize);
    core::GameSides& s = *c->sides;
    for (int side : {1, 2}) {
        const auto sd = static_cast<std::size_t>(side);
        s.SideAvailabilityRefreshed[sd] = 1;
        s.LineMembership[30][sd][50] = 3;
        s.PairMembership[1][sd][1] = 2;
        s.SidePlayers[sd][7].ExtraAttackerOrder = 4;
        s.SidePlayers[sd][7].ShootoutOrder = 5;
        s.SidePlayers[sd][7].PlanForwardPlaces[3] = 1;
        s.SidePlayers[sd][7].PlanDefencePlaces[149] = 1;
    }
    c->load.CurrentTeam = 3;
    c->load.CurrentSide = 1;
    core::ResetSideAndGameDate(c->load);
    EXPECT_EQ(s.SideAvailabilityRefreshed[1], 0);
    EXPECT_EQ(s.LineMembership[30][1][50], 0);
    EXPECT_EQ(s.PairMembership[1][1][1], 0);
    EXPECT_EQ(s.SidePlayers[1][7].ExtraAttackerOrder, 0);
    EXPECT_EQ(s.SidePlayers[1][7].ShootoutOrder, 0);
    EXPECT_EQ(s.SidePlayers[1][7].PlanForwardPlaces[3], 0);
    EXPECT_EQ(s.SidePlayers[1][7].PlanDefencePlaces[149], 0);
    // The other side is left alone.
    EXPECT_EQ(s.SideAvailabilityRefreshed[2], 1);
    EXPECT_EQ(s.LineMembership[30][2][50], 3);
    EXPECT_EQ(s.SidePlayers[2][7].ShootoutOrder, 5);
}

}  // namespace

namespace {

// The last team number of the league loads like any other: its record is read and its roster
// fills the side.
TEST_F(LoadTeamTest, TheLastTeamNumberLoads) {
    core::TeamRecord last = ctx->league.Teams[2];
    last.City = "\xC5ldervoss";  // Åldervoss
    core::SaveTeamRecord(fx.folder, 288, last);
    ctx->league.Teams[288].City = "Changed in memory";
    loadTeam(288, 1);
    EXPECT_EQ(ctx->league.Teams[288].City, "\xC5ldervoss");
    EXPECT_EQ(slot(1, 1).PlayerNumber, fx.rosterPlayer(2, 1));
}

// The lineup is prepared from the roster the load has just read, not from the team the side
// held before: each skater's estimated minutes (shown on his card) are his own.
TEST_F(LoadTeamTest, TheLineupIsPreparedFromTheRosterJustRead) {
    loadTeam(2, 1);
    loadTeam(1, 1);
    int skaters = 0;
    for (int s = 1; s <= 25; ++s) {
        const core::StatBlockRecord& real = slot(1, s).stats(1);
        if (slot(1, s).PlaysGoal == 1 || real.GamesPlayed == 0) continue;
        ++skaters;
        EXPECT_DOUBLE_EQ(ctx->sides->IceMinutesPerGame[1][1][static_cast<std::size_t>(s)],
                         real.IceSeconds / 60.0 / real.GamesPlayed)
            << s;
    }
    EXPECT_GE(skaters, 20);
}

// The plan's first upgrades take the team's repaired record: a blank nickname is the city's
// before it becomes the plan's alternate nickname.
TEST_F(LoadTeamTest, ThePlanTakesTheRepairedNickname) {
    core::TeamRecord t = ctx->league.Teams[2];
    t.Nickname = "";
    core::SaveTeamRecord(fx.folder, 2, t);
    core::GamePlanRecord plan = ctx->league.Plans[2];
    plan.AlternateNicknameMarker = 0;
    core::SaveGamePlan(fx.folder, 2, plan);
    loadTeam(2, 2);
    EXPECT_EQ(ctx->league.Plans[2].AlternateNickname, t.City);
    EXPECT_EQ(ctx->league.Teams[2].Nickname, t.City);
}

// Only a rebuild flag of 1 rebuilds the lines and writes the plan back (with the flag cleared);
// any other value leaves the files as they were.
TEST_F(LoadTeamTest, OnlyARebuildFlagOfOneWritesThePlanBack) {
    for (const int flag : {0, 2, 1}) {
        SCOPED_TRACE(flag);
        core::GamePlanRecord plan = ctx->league.Plans[1];
        plan.DepthRebuildFlag = static_cast<std::uint8_t>(flag);
        core::SaveGamePlan(fx.folder, 1, plan);
        const auto files = folderImage(fx.folder);
        loadTeam(1, 1);
        const platform::Bytes stored =
            platform::RecordFile::open(fx.folder / "HKgameplan", core::GamePlanRecord::kLength).read(1);
        EXPECT_EQ(platform::unpackRecord<core::GamePlanRecord>(stored).DepthRebuildFlag,
                  flag == 1 ? 0 : flag);
        EXPECT_EQ(folderImage(fx.folder) == files, flag != 1);
    }
}

// A roster that also lists another team's player (a hand-edited or damaged league): the load
// keeps him out of the team's lineup and clears his places in its depth charts, and a save of
// the team must not write that copy over the record of the team he plays for, neither alone nor
// after a game between the two, where his own team's copy carries the game.
TEST_F(LoadTeamTest, AnotherTeamsPlayerOnTheRosterIsNotSavedOverHisRecord) {
    const int shared = fx.rosterPlayer(2, 3);
    core::TeamRecord one = platform::unpackRecord<core::TeamRecord>(
        platform::RecordFile::open(fx.folder / "HKTEAMS", core::TeamRecord::kLength).read(1));
    one.RosterPlayer(fx.playersPerTeam + 1) = static_cast<std::int16_t>(shared);
    core::SaveTeamRecord(fx.folder, 1, one);
    const auto onFile = [&] { return core::readPlayer(fx.folder, static_cast<std::size_t>(shared)); };
    const core::PlayerRecord before = onFile();
    ASSERT_EQ(before.TeamNumber, 2);
    ASSERT_GT(before.CentreDepth + before.LeftWingDepth + before.RightWingDepth + before.DefenceDepth, 0);

    loadTeam(1, 1);
    const core::PlayerRecord& copy = slot(1, fx.playersPerTeam + 1);
    EXPECT_EQ(copy.PlayerNumber, shared);
    EXPECT_EQ(ctx->sides->AvailableFlags[1][static_cast<std::size_t>(fx.playersPerTeam + 1)], 1);
    core::SaveTeam(load());
    EXPECT_EQ(platform::packRecord(onFile()), platform::packRecord(before));

    // A game of team 2 (visitor) at team 1: his own side's copy is the one that played.
    ctx->sides->GameInProgress = true;
    core::TeamLoad visitor = load();
    visitor.CurrentTeam = 2;
    visitor.CurrentSide = 1;
    ctx->sides->SideTeam[1] = 2;
    core::LoadTeam(visitor);
    core::TeamLoad home = load();
    home.CurrentTeam = 1;
    home.CurrentSide = 2;
    ctx->sides->SideTeam[2] = 1;
    core::LoadTeam(home);
    core::PlayerRecord& played = slot(1, 3);
    ASSERT_EQ(played.PlayerNumber, shared);
    played.stats(2).GamesPlayed = static_cast<std::uint8_t>(played.stats(2).GamesPlayed + 1);
    played.stats(2).Goals = 7;
    core::TeamLoad* both[] = {&visitor, &home};
    core::SaveTeams(both, nullptr);
    EXPECT_EQ(static_cast<int>(onFile().stats(2).Goals), 7);
    EXPECT_EQ(onFile().TeamNumber, 2);
    EXPECT_EQ(onFile().CentreDepth, before.CentreDepth);
}

// A roster that names one player in two slots: he is read into the first only, so he neither
// dresses twice nor has a second copy saved over the first; a save drops the second entry.
TEST_F(LoadTeamTest, APlayerNamedTwiceOnTheRosterIsReadOnce) {
    const int twice = fx.rosterPlayer(1, 3);
    const int second = fx.playersPerTeam + 1;
    core::TeamRecord one = platform::unpackRecord<core::TeamRecord>(
        platform::RecordFile::open(fx.folder / "HKTEAMS", core::TeamRecord::kLength).read(1));
    one.RosterPlayer(second) = static_cast<std::int16_t>(twice);
    core::SaveTeamRecord(fx.folder, 1, one);

    loadTeam(1, 1);
    EXPECT_EQ(slot(1, 3).PlayerNumber, twice);
    EXPECT_EQ(slot(1, 3).TeamNumber, 1);
    EXPECT_EQ(slot(1, second).TeamNumber, 0);
    EXPECT_EQ(ctx->sides->AvailableFlags[1][static_cast<std::size_t>(second)], 1);
    ASSERT_EQ(load().messages.size(), 1u);
    EXPECT_NE(load().messages[0].find("slot 3"), std::string::npos) << load().messages[0];

    slot(1, 3).stats(2).Goals = 9;
    core::SaveTeam(load());
    EXPECT_EQ(static_cast<int>(core::readPlayer(fx.folder, static_cast<std::size_t>(twice)).stats(2).Goals),
              9);
    EXPECT_EQ(ctx->league.Teams[1].RosterPlayer(second), 0);
    core::SaveTeam(load());  // the team record on file keeps a cleared entry until the next save
    const core::TeamRecord saved = platform::unpackRecord<core::TeamRecord>(
        platform::RecordFile::open(fx.folder / "HKTEAMS", core::TeamRecord::kLength).read(1));
    EXPECT_EQ(saved.RosterPlayer(3), twice);
    EXPECT_EQ(saved.RosterPlayer(second), 0);
}

}  // namespace
