#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/records/PlayerFile.h"
#include "platform/Text.h"
#include "team/admin/PlayerAdmin.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using pelvane::test::FixtureOptions;

std::string fileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::size_t recordsOnDisk(const fs::path& folder) { return fs::file_size(folder / "HKPLAYER") / 1500; }

// Team 1 of a fixture league loaded for roster work on side 1; team 1 holds players 1..n.
struct Admin {
    pelvane::test::TempFolder tmp;
    pelvane::test::FixtureLeague fx;
    std::unique_ptr<pelvane::test::FixtureLoadContext> ctx;

    explicit Admin(int teams = 2, int players = 20, FixtureOptions options = {}) {
        fx = pelvane::test::WriteFixtureLeague(tmp.path() / "league", teams, players, options);
        ctx = pelvane::test::MakeLoadContext(&fx);
        ctx->load.CurrentTeam = 1;
        ctx->sides->SideTeam[1] = 1;
        core::LoadTeam(ctx->load);
    }
    const fs::path& folder() const { return fx.folder; }
    core::TeamLoad& load() { return ctx->load; }
    core::PlayerRecord& slot(int s) { return ctx->sides->SidePlayers[1][s]; }
    std::int16_t entry(int s) { return ctx->league.Teams[1].RosterPlayer(s); }
    core::PlayerRecord onDisk(int number) {
        return core::readPlayer(folder(), static_cast<std::size_t>(number));
    }
    // The team's player in `s` has played `games` replayed-season games, on disk too.
    void played(int s, int games) {
        slot(s).stats(2).GamesPlayed = static_cast<std::uint8_t>(games);
        slot(s).stats(2).Goals = 7;
        core::writePlayer(folder(), static_cast<std::size_t>(slot(s).PlayerNumber), slot(s));
    }
    // The league files as they are now (length and the part the fixture's records fill), to
    // show that a refusal wrote nothing.
    std::vector<std::string> files() const {
        std::vector<std::string> out;
        for (const char* name : {"HKPLAYER", "HKTEAMS", "HKgameplan", "HKTeamSounds"}) {
            std::ifstream in(fx.folder / name, std::ios::binary);
            std::string head(400000, '\0');
            in.read(head.data(), static_cast<std::streamsize>(head.size()));
            head.resize(static_cast<std::size_t>(in.gcount()));
            out.push_back(std::to_string(fs::file_size(fx.folder / name)) + ":" + head);
        }
        return out;
    }
};

TEST(CreatePlayer, AppendsANonameCentreInTheLowestFreeSlotFromAZeroedRecord) {
    Admin a;
    // Whatever an earlier team left in the free slot must not reach the new player.
    a.slot(21).stats(2).Goals = 9;
    a.slot(21).stats(3).Goals = 4;
    a.slot(21).Nickname = "Leftover";
    a.slot(21).SkatingRating = 80;
    const auto out = team::CreatePlayer(a.load());
    ASSERT_TRUE(out.done) << out.message;
    EXPECT_EQ(out.slot, 21);
    EXPECT_EQ(out.playerNumber, 41);
    EXPECT_EQ(recordsOnDisk(a.folder()), 41u);
    const core::PlayerRecord p = a.onDisk(41);
    EXPECT_EQ(p.PlayerNumber, 41);
    EXPECT_EQ(p.TeamNumber, 1);
    EXPECT_EQ(p.FirstName, "Noname");
    EXPECT_EQ(p.LastName, "Noname");
    EXPECT_EQ(p.ShortName, "Noname");
    EXPECT_EQ(p.PlaysCenter, 1);
    EXPECT_EQ(p.PlaysLeftWing + p.PlaysRightWing + p.PlaysDefense + p.PlaysGoal, 0);
    EXPECT_EQ(p.BaseYear, 2000);
    EXPECT_EQ(p.stats(2).Goals, 0);
    EXPECT_EQ(p.stats(3).Goals, 0);
    EXPECT_EQ(p.Nickname, "");
    EXPECT_EQ(p.SkatingRating, 0);
    EXPECT_EQ(a.entry(21), 41);
    core::TeamLoad& load = a.load();
    core::LoadTeam(load);  // the saved team lists him
    EXPECT_EQ(a.slot(21).PlayerNumber, 41);
}

TEST(CreatePlayer, TakesTheSlotOfAnEarlierTeamRecordAndLeavesThatRecordInTheFile) {
    Admin a;
    a.slot(5).TeamNumber = 1001;
    core::writePlayer(a.folder(), 5, a.slot(5));
    const auto out = team::CreatePlayer(a.load());
    ASSERT_TRUE(out.done);
    EXPECT_EQ(out.slot, 5);
    EXPECT_EQ(a.entry(5), 41);
    EXPECT_EQ(a.onDisk(5).TeamNumber, 1001);
}

TEST(CopyPlayer, AppendsTheWholeRecordUnderANewNumberInTheLowestEmptyEntry) {
    Admin a;
    a.played(3, 12);
    const auto out = team::CopyPlayer(a.load(), 3);
    ASSERT_TRUE(out.done) << out.message;
    EXPECT_EQ(out.slot, 21);
    const core::PlayerRecord copy = a.onDisk(41);
    EXPECT_EQ(copy.PlayerNumber, 41);
    EXPECT_EQ(copy.LastName, a.onDisk(3).LastName);
    EXPECT_EQ(copy.stats(2).GamesPlayed, 12);
    EXPECT_EQ(copy.stats(1).GamesPlayed, a.onDisk(3).stats(1).GamesPlayed);
    EXPECT_EQ(team::CopyPlayer(a.load(), 0).message, "You must highlight a player!");
}

// With every roster entry taken, a copy takes the highest-numbered slot of another team's record
// with the fewest replay games, up to 80 of them; past 80 the roster is full.
TEST(CopyPlayer, WithNoEmptyEntryTakesAFormerRecordOfAtMost80ReplayGames) {
    struct Case {
        int games, slot;
    };
    for (const Case& c : {Case{80, 50}, Case{81, 0}}) {
        Admin a;
        for (int s = 21; s <= 50; ++s) {
            a.ctx->league.Teams[1].RosterPlayer(s) = static_cast<std::int16_t>(100 + s);
            a.slot(s).TeamNumber = 1001;
            a.slot(s).stats(2).GamesPlayed = static_cast<std::uint8_t>(c.games);
        }
        const auto out = team::CopyPlayer(a.load(), 3);
        EXPECT_EQ(out.done, c.slot != 0) << c.games;
        EXPECT_EQ(out.slot, c.slot) << c.games;
        if (c.slot == 0) {
            EXPECT_EQ(out.message, "This roster is full!");
        }
    }
}

// Every way of making a player number, refused on a full roster or a full player file, must
// leave every league file as it was.
TEST(PlayerAdmin, RefusalsChangeNoLeagueFile) {
    struct Case {
        const char* name;
        int players;
        bool fullFile;
        std::function<team::AdminOutcome(Admin&)> run;
        const char* message;
    };
    const auto trade = [](Admin& a) { return team::TradePlayer(a.load(), 3, 2, {}); };
    const auto importOne = [](Admin& a) { return team::ImportPlayers(a.load(), {a.slot(2)}); };
    const std::vector<Case> cases{
        {"create, full roster", 50, false, [](Admin& a) { return team::CreatePlayer(a.load()); },
         "This roster is full!"},
        {"copy, full roster", 50, false, [](Admin& a) { return team::CopyPlayer(a.load(), 2); },
         "This roster is full!"},
        {"import, full roster", 50, false, importOne, "Roster is full! Players imported: 0"},
        {"trade, receiver full", 50, false, trade, "Brackwater has a full roster!"},
        {"create, full file", 20, true, [](Admin& a) { return team::CreatePlayer(a.load()); },
         "Data base is full!"},
        {"copy, full file", 20, true, [](Admin& a) { return team::CopyPlayer(a.load(), 2); },
         "Data base is full!"},
        {"release, full file", 20, true,
         [](Admin& a) { return team::ReleasePlayer(a.load(), 3, team::ReleaseStyle::RosterWindow); },
         "Data base is full!"},
        {"trade, full file", 20, true, trade, "Data base is full!"},
        {"import, full file", 20, true, importOne, "Data base is full!"},
        {"delete, played", 20, false, [](Admin& a) { return team::DeletePlayer(a.load(), 3); },
         "* has already played games and may not be deleted!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Team 2 is the trade partner; with 50 players it has no room.
        Admin a(2, c.players);
        a.played(3, 4);
        const auto number = a.slot(3).PlayerNumber;
        if (c.fullFile) {
            // A sparse player file as long as 32,767 records: the next number would not fit.
            fs::resize_file(a.folder() / "HKPLAYER", 32767ull * 1500);
        }
        const auto before = a.files();
        const auto slot3 = a.slot(3);
        const auto out = c.run(a);
        EXPECT_FALSE(out.done);
        std::string message = c.message;
        if (message[0] == '*') message.replace(0, 1, a.slot(3).ShortName);  // the player's own name
        EXPECT_EQ(out.message, message);
        EXPECT_EQ(a.files(), before);
        EXPECT_EQ(a.slot(3).TeamNumber, slot3.TeamNumber);
        EXPECT_EQ(a.slot(3).PlayerNumber, number);
        EXPECT_EQ(a.slot(3).LeftWingDepth, slot3.LeftWingDepth);
    }
}

TEST(ReleasePlayer, WithoutReplayGamesKeepsHisNumberAndClearsHisDailyStarts) {
    Admin a;
    a.load().league.Plans[1].DateFlag(3, 4) = 7;
    a.slot(7).LeftWingDepth = 2;
    a.slot(7).ShootoutOrder = 3;
    a.slot(7).OriginalTeamMarker = 0;  // never released before
    const auto out = team::ReleasePlayer(a.load(), 7, team::ReleaseStyle::RosterWindow);
    ASSERT_TRUE(out.done) << out.message;
    EXPECT_EQ(recordsOnDisk(a.folder()), 40u);
    const core::PlayerRecord p = a.onDisk(7);
    EXPECT_EQ(p.TeamNumber, 999);
    EXPECT_EQ(p.OriginalTeam, "1");
    EXPECT_EQ(p.OriginalTeamMarker, 22);
    EXPECT_EQ(p.LeftWingDepth, 0);
    EXPECT_EQ(p.ShootoutOrder, 0);
    EXPECT_EQ(a.entry(7), 0);
    EXPECT_EQ(a.load().league.Plans[1].DateFlag(3, 4), 0);
}

TEST(ReleasePlayer, WithReplayGamesAppendsAFreeAgentAndKeepsAnEarlierTeamRecordBothOnDisk) {
    Admin a;
    a.played(3, 10);
    a.slot(3).OriginalTeam = "9";
    a.slot(3).OriginalTeamMarker = 22;  // released before from team 9: the first team stays
    a.load().league.Plans[1].DateFlag(3, 4) = 3;
    const auto out = team::ReleasePlayer(a.load(), 3, team::ReleaseStyle::RosterWindow);
    ASSERT_TRUE(out.done) << out.message;
    EXPECT_EQ(out.playerNumber, 41);
    const core::PlayerRecord freeAgent = a.onDisk(41);
    EXPECT_EQ(freeAgent.TeamNumber, 999);
    EXPECT_EQ(freeAgent.PlayerNumber, 41);
    EXPECT_EQ(freeAgent.stats(2).Goals, 7);
    EXPECT_EQ(freeAgent.OriginalTeam, "9");
    const core::PlayerRecord kept = a.onDisk(3);
    EXPECT_EQ(kept.TeamNumber, 1001);
    EXPECT_EQ(kept.PlayerNumber, 3);
    EXPECT_EQ(kept.stats(2).Goals, 7);
    EXPECT_EQ(a.entry(3), 3);
    EXPECT_EQ(a.slot(3).TeamNumber, 1001);
    EXPECT_EQ(a.load().league.Plans[1].DateFlag(3, 4), 3);
}

TEST(ReleasePlayer, SeveralWithReplayGamesGetConsecutiveNumbers) {
    Admin a;
    for (int s : {2, 4, 6}) a.played(s, 1);
    const auto out = team::ReleasePlayers(a.load(), {2, 3, 4, 6}, team::ReleaseStyle::Multiple);
    ASSERT_TRUE(out.done) << out.message;
    EXPECT_EQ(recordsOnDisk(a.folder()), 43u);
    EXPECT_EQ(a.onDisk(41).LastName, a.onDisk(2).LastName);
    EXPECT_EQ(a.onDisk(42).LastName, a.onDisk(4).LastName);
    EXPECT_EQ(a.onDisk(43).LastName, a.onDisk(6).LastName);
    for (int n : {41, 42, 43}) EXPECT_EQ(a.onDisk(n).TeamNumber, 999);
    EXPECT_EQ(a.onDisk(3).TeamNumber, 999);
    EXPECT_EQ(a.onDisk(2).TeamNumber, 1001);
}

TEST(ReleasePlayer, AFailedWriteIsReportedAndChangesNothing) {
    Admin a;
    a.played(3, 2);
    fs::remove(a.folder() / "HKPLAYER");
    fs::create_directory(a.folder() / "HKPLAYER");  // nothing can be written there
    const auto out = team::ReleasePlayer(a.load(), 3, team::ReleaseStyle::RosterWindow);
    EXPECT_FALSE(out.done);
    EXPECT_NE(out.message.find("could not be written"), std::string::npos);
    EXPECT_EQ(a.slot(3).TeamNumber, 1);
    EXPECT_EQ(a.entry(3), 3);
}

TEST(DeletePlayer, TakesHimOffTheTeamAndLeavesHisRecord) {
    Admin a;
    a.load().league.Plans[1].DateFlag(1, 1) = 20;
    a.slot(20).stats(1).GamesPlayed = 30;  // real games do not stop a delete
    const auto out = team::DeletePlayer(a.load(), 20);
    ASSERT_TRUE(out.done) << out.message;
    EXPECT_EQ(a.onDisk(20).TeamNumber, 0);
    EXPECT_EQ(recordsOnDisk(a.folder()), 40u);
    EXPECT_EQ(a.entry(20), 0);
    EXPECT_EQ(a.load().league.Plans[1].DateFlag(1, 1), 0);
    EXPECT_EQ(a.load().league.Players[20].TeamNumber, 0);
    // Several at once go whether or not they have played.
    a.played(4, 3);
    ASSERT_TRUE(team::DeletePlayers(a.load(), {4, 5}).done);
    EXPECT_EQ(a.onDisk(4).TeamNumber, 0);
    EXPECT_EQ(a.onDisk(5).TeamNumber, 0);
    EXPECT_EQ(a.entry(4), 0);
}

TEST(TradePlayer, CopyLandsInTheReceiversLowestEmptyEntryAndTheSenderKeepsHisRecord) {
    for (bool reset : {false, true}) {
        SCOPED_TRACE(reset);
        Admin a;
        a.played(3, 6);
        a.slot(3).LeftWingDepth = 1;
        a.slot(3).ExtraAttackerOrder = 4;
        team::TradeQuestions ask;
        ask.resetStatistics = [reset] { return reset; };
        const auto out = team::TradePlayer(a.load(), 3, 2, ask);
        ASSERT_TRUE(out.done) << out.message;
        EXPECT_EQ(out.slot, 21);
        EXPECT_EQ(out.playerNumber, 41);
        const core::PlayerRecord copy = a.onDisk(41);
        EXPECT_EQ(copy.TeamNumber, 2);
        EXPECT_EQ(copy.LeftWingDepth, 0);
        EXPECT_EQ(copy.ExtraAttackerOrder, 4);  // travels with him
        EXPECT_EQ(copy.stats(2).Goals, reset ? 0 : 7);
        EXPECT_EQ(a.ctx->league.Teams[2].RosterPlayer(21), 41);
        EXPECT_EQ(a.slot(3).TeamNumber, 1001);
        EXPECT_EQ(a.onDisk(3).TeamNumber, 1001);
        EXPECT_EQ(a.slot(3).stats(2).Goals, 7);
        EXPECT_EQ(a.entry(3), 3);
        EXPECT_EQ(a.load().CurrentSide, 1);
        EXPECT_EQ(a.load().CurrentTeam, 1);
    }
    Admin a;  // no replay games: nothing is asked, his old record ends with no team
    team::TradeQuestions never;
    never.resetStatistics = [] {
        ADD_FAILURE() << "asked";
        return true;
    };
    ASSERT_TRUE(team::TradePlayer(a.load(), 4, 2, never).done);
    EXPECT_EQ(a.slot(4).TeamNumber, 0);
    EXPECT_EQ(a.onDisk(4).TeamNumber, 0);
    EXPECT_EQ(team::TradePlayer(a.load(), 5, 0, never).message, "You must select a new team!");
}

TEST(ImportPlayers, NumbersFollowTheReceivingLeagueAndTheOtherLeagueIsOnlyRead) {
    Admin a(12, 20);  // 240 records
    pelvane::test::TempFolder other;
    const auto fxOther = pelvane::test::WriteFixtureLeague(other.path() / "other", 2, 22);
    const auto otherBefore = fileBytes(fxOther.folder / "HKPLAYER");
    const auto teamsBefore = fileBytes(fxOther.folder / "HKTEAMS");

    const auto teams = team::ImportTeamList(fxOther.folder);
    ASSERT_EQ(teams.size(), 2u);
    EXPECT_EQ(teams[0].text, "2000 Aldmoor             ");
    const auto lines = team::ImportPlayerList(fxOther.folder, teams[1].team);
    ASSERT_EQ(lines.size(), 22u);
    const auto out = team::ImportPlayers(a.load(), {lines[0].player, lines[5].player});
    EXPECT_TRUE(out.done);
    EXPECT_EQ(out.message, "2 players have been imported!");
    EXPECT_EQ(a.onDisk(241).TeamNumber, 1);
    EXPECT_EQ(a.onDisk(242).TeamNumber, 1);
    EXPECT_EQ(a.onDisk(241).LastName, lines[0].player.LastName);
    EXPECT_EQ(a.entry(21), 241);
    EXPECT_EQ(a.entry(22), 242);
    EXPECT_EQ(a.load().league.LeagueFolder, a.folder());
    EXPECT_EQ(fileBytes(fxOther.folder / "HKPLAYER"), otherBefore);
    EXPECT_EQ(fileBytes(fxOther.folder / "HKTEAMS"), teamsBefore);
}

TEST(ImportPlayers, PlayerListLinesAndTheFreeSlotRule) {
    Admin a(2, 6);
    const auto lines = team::ImportPlayerList(a.folder(), 2);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].text.size(), 17u + 1 + 8 + 4 + 7 + 7 + 8);
    EXPECT_EQ(lines[0].text.substr(18, 8), "C       ");
    core::PlayerRecord all = lines[1].player;
    all.PlaysLeftWing = all.PlaysCenter = all.PlaysRightWing = all.PlaysDefense = 1;
    // The lowest slot without a current player: an earlier-team record keeps its place while it
    // holds replay games, so a free agent's slot above it is taken; without games it is taken.
    a.slot(2).TeamNumber = 999;
    a.slot(1).TeamNumber = 1001;
    a.slot(1).stats(2).GamesPlayed = 3;
    const int former = a.slot(1).PlayerNumber;
    core::writePlayer(a.folder(), static_cast<std::size_t>(former), a.slot(1));
    const auto out = team::ImportPlayers(a.load(), {all});
    ASSERT_TRUE(out.done) << out.message;
    EXPECT_EQ(out.message, "One player has been imported!");
    EXPECT_EQ(a.entry(1), former);
    EXPECT_EQ(a.entry(2), 13);
    a.slot(1).stats(2).GamesPlayed = 0;
    EXPECT_EQ(team::ImportPlayers(a.load(), {all}).message, "One player has been imported!");
    EXPECT_EQ(a.entry(1), 14);
    EXPECT_EQ(a.onDisk(former).TeamNumber, 1001);
    EXPECT_EQ(team::ImportPlayers(a.load(), {}).message, "No players have been imported!");
}

// Two free slots and three players: two are placed, saved and taken out of the lines their slots
// were on, then the roster is full; a trailing part of the file past half a record counts.
TEST(ImportPlayers, AFullRosterStopsTheImportAfterThePlayersPlaced) {
    Admin a(2, 48);  // slots 49 and 50 free
    fs::resize_file(a.folder() / "HKPLAYER", 96 * 1500 + 800);
    a.ctx->sides->LineMembership[1][1][49] = 1;  // unit 1 of side 1
    a.ctx->sides->LineMembership[3][1][50] = 2;
    a.ctx->sides->PairMembership[30][1][49] = 1;
    const auto lines = team::ImportPlayerList(a.folder(), 2);
    ASSERT_GE(lines.size(), 3u);
    core::PlayerRecord first = lines[0].player;
    first.OriginalTeam = "ALD";  // where he came from means nothing in this league
    first.OriginalTeamMarker = 7;
    const auto out = team::ImportPlayers(a.load(), {first, lines[1].player, lines[2].player});
    EXPECT_EQ(out.message, "Roster is full! Players imported: 2");
    EXPECT_EQ(out.count, 2);
    EXPECT_EQ(a.entry(49), 98);
    EXPECT_EQ(a.entry(50), 99);
    EXPECT_EQ(a.onDisk(98).LastName, lines[0].player.LastName);
    EXPECT_EQ(a.onDisk(99).TeamNumber, 1);
    EXPECT_EQ(platform::TrimSpaces(a.onDisk(98).OriginalTeam), "");
    EXPECT_EQ(a.onDisk(98).OriginalTeamMarker, 0);
    EXPECT_EQ(a.ctx->sides->LineMembership[1][1][49], 0);
    EXPECT_EQ(a.ctx->sides->LineMembership[3][1][50], 0);
    EXPECT_EQ(a.ctx->sides->PairMembership[30][1][49], 0);
}

// A trailing part of a record in the player file counts as a record from half a record on when a
// player is created, and from a tenth on when a release leaves an earlier-team record.
TEST(PlayerAdmin, NewNumbersCountATrailingPartOfTheFile) {
    struct Case {
        std::uintmax_t tail;
        int created, released;
    };
    for (const Case& c : {Case{100, 41, 41}, Case{300, 41, 42}, Case{800, 42, 42}}) {
        Admin created;
        fs::resize_file(created.folder() / "HKPLAYER", 40 * 1500 + c.tail);
        EXPECT_EQ(team::CreatePlayer(created.load()).playerNumber, c.created) << c.tail;
        Admin released;
        released.played(3, 5);
        fs::resize_file(released.folder() / "HKPLAYER", 40 * 1500 + c.tail);
        EXPECT_EQ(team::ReleasePlayer(released.load(), 3, team::ReleaseStyle::RosterWindow).playerNumber,
                  c.released)
            << c.tail;
    }
}

// The roster window's single release clears the player's depth orders and line places; Release
// All (and the transactions window's release) leave both as they were.
TEST(ReleasePlayer, OnlyTheSingleReleaseClearsDepthAndLines) {
    struct Case {
        bool all;
        int depth, line;
    };
    for (const Case& c : {Case{false, 0, 0}, Case{true, 2, 1}}) {
        Admin a;
        a.slot(3).LeftWingDepth = 2;
        a.ctx->sides->LineMembership[1][1][3] = 1;
        const auto out = c.all ? team::ReleaseAllPlayers(a.load())
                               : team::ReleasePlayer(a.load(), 3, team::ReleaseStyle::RosterWindow);
        ASSERT_TRUE(out.done) << out.message;
        EXPECT_EQ(a.slot(3).TeamNumber, 999);
        EXPECT_EQ(a.slot(3).LeftWingDepth, c.depth) << c.all;
        EXPECT_EQ(a.ctx->sides->LineMembership[1][1][3], c.line) << c.all;
    }
}

// An import needs a slot that is neither a current player nor a record the team keeps for its
// replayed season: an earlier-team record or a free agent with replayed games.
TEST(ImportPlayers, RoomIsASlotNoKeptRecordHolds) {
    struct Case {
        int team, games;
        bool room;
    };
    const Case cases[] = {{1001, 1, false}, {1001, 0, true}, {999, 1, false},
                          {999, 0, true},   {0, 5, true},    {2, 5, true}};
    Admin a(2, 49);
    for (const Case& c : cases) {
        a.slot(50).TeamNumber = static_cast<std::int16_t>(c.team);
        a.slot(50).stats(2).GamesPlayed = static_cast<std::uint8_t>(c.games);
        EXPECT_EQ(team::ImportRoomSlot(a.load()), c.room ? 50 : 0) << c.team << " " << c.games;
    }
    // The transactions window's second look takes a kept record of at most 80 replay games, the
    // highest-numbered of those with the fewest.
    struct Kept {
        int games49, games50, room;
    };
    for (const Kept& k : {Kept{80, 81, 49}, Kept{81, 81, 0}, Kept{3, 3, 50}, Kept{2, 3, 49}}) {
        Admin full(2, 48);
        for (const auto& [s, games] : {std::pair{49, k.games49}, std::pair{50, k.games50}}) {
            full.slot(s).TeamNumber = 1001;
            full.slot(s).stats(2).GamesPlayed = static_cast<std::uint8_t>(games);
        }
        EXPECT_EQ(team::ImportRoomSlot(full.load()), 0);
        EXPECT_EQ(team::ImportRoomSlot(full.load(), team::ImportRoom::FewestReplayGames), k.room)
            << k.games49 << " " << k.games50;
    }
}

// A receiving roster whose only free places are earlier-team records of more than 80 replayed
// games asks before one of them is taken, counting them in its question.
TEST(TradePlayer, AFullRosterOfFormerPlayersAsksFirst) {
    for (bool allow : {false, true}) {
        SCOPED_TRACE(allow);
        Admin a(2, 50);
        for (int number = 98; number <= 100; ++number) {  // team 2's slots 48..50
            core::PlayerRecord p = a.onDisk(number);
            p.TeamNumber = 1002;
            p.stats(2).GamesPlayed = 81;
            core::writePlayer(a.folder(), static_cast<std::size_t>(number), p);
        }
        std::vector<std::pair<std::string, std::string>> asked;
        team::TradeQuestions ask;
        ask.allowFullRoster = [&](const std::string& question, const std::string& title) {
            asked.emplace_back(question, title);
            return allow;
        };
        const auto out = team::TradePlayer(a.load(), 3, 2, ask);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(
            asked[0].first,
            "Roster full! \rCurrent Roster: 47\rRoster slots occupied by players who played "
            "previously with the team: 3\r\rUse a roster spot occupied by a player no longer with the team?");
        EXPECT_EQ(asked[0].second, "Allow trade to full roster?");
        EXPECT_EQ(out.done, allow);
        EXPECT_EQ(out.slot, allow ? 48 : 0);
        EXPECT_EQ(a.slot(3).TeamNumber, allow ? 0 : 1);
    }
}

}  // namespace
