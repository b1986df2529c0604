// A new draft league: placeholder or imported teams with empty rosters, imported players as free
// agents, the partial-season duplicates left out, and refusals that write nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

#include "core/Session.h"
#include "core/league/DataFolders.h"
#include "core/league/LeagueSwitch.h"
#include "core/records/PlayerFile.h"
#include "core/records/ScheduleFiles.h"
#include "platform/Text.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/TempFolder.h"
#include "tools/organiser/DraftLeague.h"

namespace {

namespace fs = std::filesystem;

// Maps the path of each file below the folder to its bytes, so two snapshots are equal when no
// file was added, removed or changed. Directories are not recorded.
std::map<std::string, std::string> folderBytes(const fs::path& folder) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        // The lock belongs to whichever league is active, not to the league's data.
        if (!e.is_regular_file() || e.path().filename() == "Hockey-Lock") continue;
        std::ifstream in(e.path(), std::ios::binary);
        out[e.path().string()] = {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    return out;
}

// Starts a session in temporary folders and makes the fixture league Pro the active one, so that a
// test can see whether the active league changes. TearDown closes the session while the folders
// still exist, as they go with the members afterwards.
class DraftLeagueTest : public ::testing::Test {
protected:
    pelvane::test::TempFolder home, install;
    // Initialised from home, so it must be declared after it.
    core::ProgramPaths paths = core::ResolveProgramPaths(home.path().string(), nullptr, nullptr);
    core::Session session;
    pelvane::test::FixtureLeague fx;
    fs::path seasons;

    void SetUp() override {
        std::vector<std::string> messages;
        core::StartSession(session, paths, install.path(), messages);
        seasons = core::HockeyFolder(paths.DataRoot) / "Seasons";
        fx = pelvane::test::WriteFixtureLeague(seasons / "Pro", 3, 4);
        ASSERT_TRUE(core::SwitchActiveLeague(session, fx.folder.string()).FolderFound);
    }
    void TearDown() override { core::CloseSession(session); }
};

// The defaults give two divisions of eight teams. A division owns 12 slots, so the second starts
// at 13, where the ninth team stands, and slot 20 holds the sixteenth. Slots 9 to 12 stay open.
TEST_F(DraftLeagueTest, CreatedTeamsStandInTheFirstSlotsOfEachDivision) {
    tools::DraftLeagueOptions o;
    o.folderName = "Draft";
    o.year = 2030;
    o.teams = tools::DraftTeams::Create;
    const tools::DraftLeagueOutcome done = tools::CreateDraftLeague(session, seasons, o);
    ASSERT_TRUE(done.created) << done.message;
    EXPECT_EQ(done.message, "New Folder Created!");
    // A created league also becomes the active one. Canonical paths make two spellings of one
    // folder equal.
    EXPECT_EQ(fs::canonical(session.league.LeagueFolder), fs::canonical(seasons / "Draft"));
    const core::TeamTable& teams = session.league.Teams;
    for (int slot : {1, 8, 13, 20}) EXPECT_EQ(teams[static_cast<std::size_t>(slot)].Active, 1) << slot;
    for (int slot : {9, 12, 21, 25}) EXPECT_EQ(teams[static_cast<std::size_t>(slot)].Active, 0) << slot;
    EXPECT_EQ(platform::TrimSpaces(teams[13].City), "Team9");
    EXPECT_EQ(platform::TrimSpaces(teams[13].Nickname), "Team9");
    EXPECT_EQ(platform::TrimSpaces(teams[20].Abbreviation), "T16");
    EXPECT_EQ(teams[20].SeasonYear, 2030);
    EXPECT_EQ(teams[1].HomeForeColor, 0xFFFFFF);
    // The road pair is the home pair exchanged, with white as the fixed partner.
    EXPECT_EQ(teams[1].RoadForeColor, teams[1].HomeBackColor);
    EXPECT_GE(teams[1].HomeBackColor, 4);
    EXPECT_LE(teams[1].HomeBackColor, 4 * 32000);
    EXPECT_EQ(teams[1].RoadBackColor, 0xFFFFFF);
    EXPECT_EQ(teams[1].ThirdColor, 0);
    EXPECT_TRUE(session.league.ScheduleGames.empty());

    // Each team's home background is the sum of four rolls of a 32000-sided die, team by team in
    // the order they are made.
    session.dice.Seed(2030);
    o.folderName = "Seeded";
    ASSERT_TRUE(tools::CreateDraftLeague(session, seasons, o).created);
    core::Dice replay(2030);
    for (int slot : {1, 2, 3, 4, 5, 6, 7, 8, 13, 14, 15, 16, 17, 18, 19, 20}) {
        int sum = 0;
        for (int r = 0; r < 4; ++r) sum += replay.RollDie(32000);
        EXPECT_EQ(session.league.Teams[static_cast<std::size_t>(slot)].HomeBackColor, sum) << slot;
    }

    o.folderName = "Big";
    o.divisions = 4;
    o.teamsPerDivision = 10;
    ASSERT_TRUE(tools::CreateDraftLeague(session, seasons, o).created);
    // The fourth division starts at slot 37, so its tenth team, number 40, stands in slot 46.
    EXPECT_EQ(platform::TrimSpaces(session.league.Teams[46].City), "Team40");
    EXPECT_EQ(platform::TrimSpaces(session.league.Teams[46].Abbreviation), "T40");
}

TEST_F(DraftLeagueTest, ImportedTeamsAndPlayersComeEmptyAndFreeAndTheSourceStaysAsItWas) {
    // A player with two partial-season records beside his combined one.
    core::LeaguePlayers players = core::readLeaguePlayers(fx.folder);
    ASSERT_GE(players.size(), 4u);
    // Equal name and age make these three records one player. The one with 90 shots is the
    // combined season and must win over the two with 40.
    for (std::size_t k : {1u, 2u, 3u}) {
        players[k].FirstName = "Same           ";
        players[k].LastName = "Player         ";
        players[k].Age = 25;
        players[k].stats(1).ShotsOnGoal = static_cast<std::int16_t>(k == 3 ? 90 : 40);
    }
    // A replayed season is not carried into a draft league; the real one is.
    players[4].stats(1).Goals = 12;
    players[4].stats(2).Goals = 9;
    players[5].TeamNumber = 0;  // a removed record stays removed
    core::saveLeaguePlayers(fx.folder, players);
    // Taken after the edits are saved, so it holds the source as the import finds it.
    const auto before = folderBytes(fx.folder);

    tools::DraftLeagueOptions o;
    o.folderName = "From Pro";
    o.year = 2031;
    o.teams = tools::DraftTeams::Import;
    o.teamFolder = fx.folder;
    o.importPlayers = true;
    o.playerFolder = fx.folder;
    const tools::DraftLeagueOutcome done = tools::CreateDraftLeague(session, seasons, o);
    ASSERT_TRUE(done.created) << done.message;
    const auto after = folderBytes(fx.folder);
    // An equal number of files, together with the old ones unchanged, rules out an added file.
    EXPECT_EQ(after.size(), before.size());
    for (const auto& [file, bytes] : before)
        EXPECT_TRUE(after.count(file) && after.at(file) == bytes) << file;

    const core::TeamTable& teams = session.league.Teams;
    EXPECT_EQ(teams[2].Active, 1);
    EXPECT_EQ(teams[4].Active, 0);
    EXPECT_EQ(teams[2].SeasonYear, 2031);
    for (int s = 1; s <= core::kRosterSlots; ++s) EXPECT_EQ(teams[2].RosterPlayer(s), 0);
    const core::LeaguePlayers drafted = core::readLeaguePlayers(seasons / "From Pro");
    // A duplicate that is left out keeps its place with team 0, so the numbers of the other
    // players do not move. 999 marks a free agent.
    ASSERT_EQ(drafted.size(), players.size());
    EXPECT_EQ(drafted[1].TeamNumber, 0);
    EXPECT_EQ(drafted[2].TeamNumber, 0);
    EXPECT_EQ(drafted[3].TeamNumber, 999);
    EXPECT_EQ(drafted[4].stats(1).Goals, 12);
    EXPECT_EQ(drafted[4].stats(2).Goals, 0);
    EXPECT_EQ(drafted[5].TeamNumber, 0);
    for (std::size_t k = 6; k < drafted.size(); ++k) EXPECT_EQ(drafted[k].TeamNumber, 999) << k;
}

TEST(DraftLeague, NamesakesAreToldApartByBirthYear) {
    core::LeaguePlayers players(5);
    // Index 0 is not used, so five entries hold four players. The pruning works in place and sets
    // the team of a dropped record to 0. Records 1 to 3 share name and age, and the second has
    // played most. The fourth is 22 and not 30 in the same year, which gives another birth year,
    // so it is not weighed against them.
    for (std::size_t k = 1; k <= 4; ++k) {
        players[k].FirstName = "Same";
        players[k].LastName = "Name";
        players[k].TeamNumber = static_cast<std::int16_t>(k);
        players[k].Age = 30;
    }
    players[1].stats(1).IceSeconds = 100;
    players[2].stats(1).IceSeconds = 300;  // the combined record
    players[3].stats(1).PenaltyMinutes = 50;
    players[4].Age = 22;  // a younger namesake: a player of his own
    players[4].stats(1).ShotsOnGoal = 1;
    tools::DELETEPARTIALPLAYERS(players, 2000);
    // Penalty minutes count in the playing total as shots and ice time do.
    core::LeaguePlayers pair(3);
    for (std::size_t k = 1; k <= 2; ++k) {
        pair[k].FirstName = "Zo\xEB";  // Windows-1252, as record text is kept
        pair[k].LastName = "O'Brien";
        pair[k].TeamNumber = 7;
        pair[k].stats(1).IceSeconds = 600;
    }
    // Ice time is equal at 600, so these two minutes alone decide that the second record stays.
    pair[2].stats(1).PenaltyMinutes = 2;
    tools::DELETEPARTIALPLAYERS(pair, 2000);
    EXPECT_EQ(pair[1].TeamNumber, 0);
    EXPECT_EQ(pair[2].TeamNumber, 7);
    EXPECT_EQ(players[1].TeamNumber, 0);
    EXPECT_EQ(players[2].TeamNumber, 2);
    EXPECT_EQ(players[3].TeamNumber, 0);
    EXPECT_EQ(players[4].TeamNumber, 4);
}

TEST_F(DraftLeagueTest, RefusalsWriteNothing) {
    fs::create_directories(seasons / "Taken");
    const auto before = folderBytes(seasons);
    const std::string activeBefore = session.league.LeagueFolder.string();
    struct Case {
        tools::DraftLeagueOptions options;
        std::string message;
        bool critical;
    };
    tools::DraftLeagueOptions base;
    base.folderName = "New";
    // Applies one change to a copy of the base options, so the cases do not affect each other.
    auto with = [&](auto change) {
        tools::DraftLeagueOptions o = base;
        change(o);
        return o;
    };
    // Only a name that is taken (or cannot be made) stops with the critical-stop icon.
    const Case cases[] = {
        {with([](auto& o) { o.teams = tools::DraftTeams::Import; }), "You must select a TEAM folder!", false},
        {with([](auto& o) { o.importPlayers = true; }), "You must select a PLAYER folder!", false},
        {with([](auto& o) { o.folderName = ""; }), "You must enter a new folder name!", false},
        {with([](auto& o) { o.folderName = "Taken"; }), (seasons / "Taken").string() + " already exists!",
         true},
        {with([](auto& o) { o.folderName = "   "; }), seasons.string() + " already exists!", true},
        {with([](auto& o) { o.folderName = "../Outside"; }), "../Outside is not a folder name!", false},
    };
    for (const Case& c : cases) {
        const tools::DraftLeagueOutcome o = tools::CreateDraftLeague(session, seasons, c.options);
        EXPECT_FALSE(o.created);
        // A name of blanks leads to the Seasons folder itself, which exists, so it is refused as
        // taken; an empty name brings a request for one instead.
        EXPECT_EQ(o.message, c.message);
        EXPECT_EQ(o.critical, c.critical) << c.message;
    }
    EXPECT_TRUE(folderBytes(seasons) == before);
    // The refused name would lead out of Seasons into its parent, which the snapshot does not
    // cover.
    EXPECT_FALSE(fs::exists(seasons.parent_path() / "Outside"));
    // A refusal leaves the active league in place, where a success switches it.
    EXPECT_EQ(session.league.LeagueFolder.string(), activeBefore);
}

}  // namespace
