// Keeping a slot: its season list, deleting found seasons, cleaning, erasing, renaming, the
// name editors and adding the seasons of league folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/records/PlayerFile.h"
#include "core/records/RulesRecord.h"
#include "history/EncyclopediaTools.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "tests/history/HistoryFixture.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using namespace history;
using history::testing::skater;
using history::testing::team;
using history::testing::writeLeague;
using pelvane::test::TempFolder;

namespace {

// Slot n sits at index n - 1, and slot 1 alone carries no number, so slot 2 is "HKencyclopedia 2".
std::array<std::string, core::kHistorySlotCount> defaultNames() {
    std::array<std::string, core::kHistorySlotCount> names;
    for (int n = 1; n <= core::kHistorySlotCount; ++n)
        names[static_cast<std::size_t>(n - 1)] =
            n == 1 ? "HKencyclopedia" : "HKencyclopedia " + std::to_string(n);
    return names;
}

// The result of historySlotFiles is dereferenced unchecked, so pass a slot from 1 to
// kHistorySlotCount. The paths come from the default names: after a rename they still point at the
// old files, and the new ones have to be asked for with the changed names array.
core::HistorySlotFiles slotFiles(const fs::path& folder, int slot = 1) {
    return *core::historySlotFiles(folder, slot, defaultNames());
}

// Every file of a folder with its bytes, to show a folder was only read.
std::map<std::string, platform::Bytes> snapshot(const fs::path& folder) {
    // Keyed by file name, so comparing two snapshots shows an added, removed or altered file
    // whatever order the directory iterator gives. It doesn't descend into subfolders.
    std::map<std::string, platform::Bytes> files;
    for (const auto& e : fs::directory_iterator(folder))
        files[e.path().filename().string()] = platform::readDiskFile(e.path());
    return files;
}

}  // namespace

TEST(EncyclopediaToolsTest, SeasonListCountsPlayersAndTeamsByYear) {
    TempFolder dir;
    const auto files = slotFiles(dir.path());
    // The slot is still without seasons here. By the time the list is built both files must exist
    // with zero bytes, since this form of fs::file_size throws on a missing file.
    SeasonList empty = buildSeasonList(files);
    EXPECT_EQ(empty.Entries, std::vector<std::string>{"None"});
    EXPECT_EQ(empty.Text, "None");
    EXPECT_EQ(fs::file_size(files.PlayerFile), 0u);
    EXPECT_EQ(fs::file_size(files.TeamFile), 0u);

    // Neither of these two may be counted: 1919 is too early for a player season, and team number
    // 999 marks a free agent. That leaves One, Two and Three for 1995, hence Players-3.
    auto early = skater("Ea", "Early", 1919);
    auto freeAgent = skater("Fr", "Free", 1995);
    freeAgent.TeamNumber = 999;
    core::appendPlayerSeasons(files.PlayerFile,
                              {skater("A", "One", 1995), skater("B", "Two", 1995), skater("C", "Three", 1995),
                               skater("D", "Four", 1996), early, freeAgent});
    // Teams reach further back than players: 1880 is the first year listed and 1879 is dropped.
    // The years left are 1880, 1995 and 1996, which gives the total of 3.
    core::appendTeamSeasons(files.TeamFile, {team("Halifax", "HLX", 1995), team("Bayport", "BAY", 1995),
                                             team("Old", "OLD", 1880), team("Gone", "GON", 1879)});
    const SeasonList list = buildSeasonList(files);
    // The wording is checked to the letter: a year with teams alone reads "Team-1", while a year
    // with both kinds reads "Teams-", even when the count is one.
    EXPECT_EQ(list.Entries, (std::vector<std::string>{"1880 (Team-1)", "1995 (Players-3, Teams-2)",
                                                      "1996 (Players-1)", "Seasons: All 3"}));
    EXPECT_EQ(list.Text, "Seasons:3");

    // A year entry gives the same year as both ends of the range. The "All" entry gives two empty
    // ends, whatever count it shows, and "None" gives no range at all.
    EXPECT_EQ(pickedYears("1995 (Players-3, Teams-2)"),
              (std::pair<std::string, std::string>{"1995", "1995"}));
    EXPECT_EQ(pickedYears("Seasons: All 2"), (std::pair<std::string, std::string>{"", ""}));
    EXPECT_FALSE(pickedYears("None"));
}

TEST(EncyclopediaToolsTest, DeletedSeasonsStayInPlaceAndLeaveTheLists) {
    TempFolder dir;
    const auto files = slotFiles(dir.path());
    core::appendPlayerSeasons(
        files.PlayerFile, {skater("A", "One", 1995), skater("B", "Two", 1995), skater("C", "Three", 1996)});
    core::appendTeamSeasons(files.TeamFile, {team("Halifax", "HLX", 1995), team("Bayport", "BAY", 1996)});
    // Positions count from 1, and one past the end is skipped without an error: of 1, 3 and 9 in a
    // file of three seasons, two are deleted.
    EXPECT_EQ(deletePlayerSeasons(files.PlayerFile, {1, 3, 9}), 2u);
    EXPECT_EQ(deleteTeamSeasons(files.TeamFile, {2}), 1u);
    const auto players = core::readPlayerHistory(files.PlayerFile).Seasons;
    ASSERT_EQ(players.size(), 3u);
    // Deleting only sets the team number to 0. The name stays and the later records keep their
    // positions, so positions already handed out remain valid.
    EXPECT_EQ(players[0].TeamNumber, 0);
    EXPECT_EQ(players[0].LastName, "One");
    EXPECT_EQ(players[1].TeamNumber, 3);
    // The year 1996 vanishes altogether, because its one player (position 3) and its one team
    // (position 2) were both deleted.
    EXPECT_EQ(buildSeasonList(files).Entries,
              (std::vector<std::string>{"1995 (Players-1, Teams-1)", "Seasons: All 1"}));
}

TEST(EncyclopediaToolsTest, CleanKeepsTheFirstOfEachRepeatedSeason) {
    TempFolder dir;
    const auto files = slotFiles(dir.path());
    // Seven seasons go in and three are dropped as repeats: caseOnly, live and accentedCaps. The
    // four left keep their order: first, otherGoals, deleted, accented.
    auto first = skater("Ari", "Able", 1995);
    first.stats(2).Goals = 10;
    auto caseOnly = skater("ARI", "ABLE", 1995);  // a repeat in other letters
    caseOnly.stats(2).Goals = 10;
    // The abbreviation differs on purpose: it plays no part in the comparison, so this season
    // still counts as a repeat of the first.
    caseOnly.SeasonTeamAbbreviation = "XYZ";
    auto otherGoals = skater("Ari", "Able", 1995);
    // One goal of difference is enough to make this a season of its own, though name and year
    // match.
    otherGoals.stats(2).Goals = 11;
    // Same player and year as the live season below, but already marked deleted. The team number
    // is not compared either, so the live one is dropped as the repeat.
    auto deleted = skater("Bo", "Bell", 1996);
    deleted.TeamNumber = 0;
    auto live = skater("Bo", "Bell", 1996);
    // Accented letters have capitals too: "ZOË" repeats "Zoë".
    auto accented = skater("Zo\xEB", "O'Brien", 1997);
    // The names are single-byte text: \xCB is the capital of \xEB. Folding only A to Z would leave
    // this pair as two seasons.
    auto accentedCaps = skater("ZO\xCB", "O'BRIEN", 1997);
    core::appendPlayerSeasons(files.PlayerFile,
                              {first, caseOnly, otherGoals, deleted, live, accented, accentedCaps});
    EXPECT_EQ(cleanPlayerHistory(files.PlayerFile), 3u);
    const auto kept = core::readPlayerHistory(files.PlayerFile).Seasons;
    ASSERT_EQ(kept.size(), 4u);
    EXPECT_EQ(kept[3].FirstName, "Zo\xEB");
    EXPECT_EQ(kept[0].FirstName, "Ari");
    EXPECT_EQ(kept[1].stats(2).Goals, 11);
    EXPECT_EQ(kept[2].TeamNumber, 0);  // the deleted season came first and stays

    // Under 1000 bytes nothing is touched.
    const auto small = slotFiles(dir.path(), 2);
    // Appending nothing leaves the file below the limit; a single player record would already take
    // 1500 bytes.
    core::appendPlayerSeasons(small.PlayerFile, {});
    EXPECT_EQ(cleanPlayerHistory(small.PlayerFile), 0u);
}

TEST(EncyclopediaToolsTest, RenameCopiesBothFilesOrRefusesWithAReason) {
    TempFolder dir;
    auto names = defaultNames();
    const auto files = slotFiles(dir.path());
    core::appendPlayerSeasons(files.PlayerFile, {skater("A", "One", 1995)});
    core::appendTeamSeasons(files.TeamFile, {team("Halifax", "HLX", 1995)});

    // renameSlot trims the name, changes the names array in place and writes the files under the
    // capitalised name, with "-TEAM" added for the team file.
    RenameOutcome out = renameSlot(dir.path(), names, 1, "  Classic ");
    EXPECT_TRUE(out.Renamed) << out.Refusal;
    EXPECT_EQ(names[0], "Classic");
    EXPECT_EQ(platform::readDiskFile(dir.path() / "CLASSIC"), platform::readDiskFile(files.PlayerFile));
    EXPECT_EQ(platform::readDiskFile(dir.path() / "CLASSIC-TEAM"), platform::readDiskFile(files.TeamFile));
    EXPECT_TRUE(fs::exists(files.PlayerFile));  // the old files stay
    // The slot now reads the copies.
    EXPECT_EQ(core::historySlotFiles(dir.path(), 1, names)->PlayerFile.filename(), "CLASSIC");

    // Besides the empty name, these start with a digit, repeat slot 2's name in other letter case,
    // hold a path separator, are a folder reference, or run to 28 characters.
    struct Refused {
        const char* name;
    } refused[] = {{""}, {"2nd"}, {"hkencyclopedia 2"}, {"a/b"}, {".."}, {"ThisNameIsFarTooLongForASlot"}};
    for (const Refused& r : refused) {
        // Copied afresh for each name, because renameSlot edits the array it is given. A refusal
        // must leave every slot's name as it was, not only slot 1's.
        auto before = names;
        out = renameSlot(dir.path(), names, 1, r.name);
        EXPECT_FALSE(out.Renamed) << r.name;
        EXPECT_FALSE(out.Refusal.empty()) << r.name;
        EXPECT_EQ(names, before) << r.name;
    }
    // When one file cannot be copied, neither is and the name stays.
    fs::create_directory(dir.path() / "MODERN-TEAM");
    // The directory just made occupies the name the team copy needs, while nothing blocks the
    // player copy. So a missing MODERN shows that the pair is handled as one, and a missing
    // MODERN.copying that no temporary file is left behind.
    const auto beforeModern = names;
    out = renameSlot(dir.path(), names, 1, "Modern");
    EXPECT_FALSE(out.Renamed);
    EXPECT_FALSE(out.Refusal.empty());
    EXPECT_EQ(names, beforeModern);
    EXPECT_FALSE(fs::exists(dir.path() / "MODERN"));
    EXPECT_FALSE(fs::exists(dir.path() / "MODERN.copying"));

    // A change of letter case alone keeps the files and stores the spelling.
    out = renameSlot(dir.path(), names, 1, "CLASSIC");
    EXPECT_TRUE(out.Renamed);
    EXPECT_EQ(names[0], "CLASSIC");

    // A file of 100 bytes or fewer holds no season worth taking along; one byte more is copied.
    const auto second = *core::historySlotFiles(dir.path(), 2, names);
    // The bytes are filler and not valid records, as size alone decides what is copied. The player
    // file sits on the limit at 100 and stays behind, the team file at 101 goes along, and the
    // rename still succeeds with one copy.
    platform::writeFileAtomic(second.PlayerFile, platform::Bytes(100, 1));
    platform::writeFileAtomic(second.TeamFile, platform::Bytes(101, 1));
    out = renameSlot(dir.path(), names, 2, "Edge");
    EXPECT_TRUE(out.Renamed) << out.Refusal;
    EXPECT_FALSE(fs::exists(dir.path() / "EDGE"));
    EXPECT_EQ(platform::readDiskFile(dir.path() / "EDGE-TEAM"), platform::Bytes(101, 1));
}

TEST(EncyclopediaToolsTest, NameEditorsRewriteEverySeasonThatMatches) {
    TempFolder dir;
    const auto files = slotFiles(dir.path());
    auto fa = skater("Fay", "Free", 1995);
    // Stored with the leading space a free agent's abbreviation has; the search for "FA" below
    // must still find it.
    fa.SeasonTeamAbbreviation = " FA";
    auto lower = skater("ari", "able", 1996, 80, "hlx");
    core::appendPlayerSeasons(files.PlayerFile, {skater("Ari", "Able", 1995), fa, lower});
    EXPECT_EQ(renameAbbreviation(files.PlayerFile, "FA", "UFA"), 1u);
    // Only the third season has "hlx"; the first keeps its "HLX". The new text is cut to the three
    // characters of the field, so "NEWX" is stored as "NEW".
    EXPECT_EQ(renameAbbreviation(files.PlayerFile, "hlx", "NEWX"), 1u);  // letter case counts
    // Player names are matched more loosely than abbreviations: outer spaces and letter case are
    // both ignored, so the 1995 and the 1996 season are changed.
    EXPECT_EQ(renamePlayer(files.PlayerFile, " ari", "ABLE ", "Aaron", "Abel"), 2u);
    const auto seasons = core::readPlayerHistory(files.PlayerFile).Seasons;
    EXPECT_EQ(seasons[1].SeasonTeamAbbreviation, "UFA");
    EXPECT_EQ(seasons[2].SeasonTeamAbbreviation, "NEW");
    EXPECT_EQ(seasons[0].FirstName, "Aaron");
    EXPECT_EQ(seasons[2].LastName, "Abel");
    EXPECT_EQ(seasons[0].SeasonTeamAbbreviation, "HLX");

    // Letter case is ignored in accented letters as in plain ones.
    core::appendPlayerSeasons(files.PlayerFile, {skater("Zo\xEB", "Nord\xE9", 1997)});
    // Comma, apostrophe and quotes are kept as typed. The new last name has 13 characters, so it
    // fits its field whole.
    EXPECT_EQ(renamePlayer(files.PlayerFile, "ZO\xCB", "NORD\xC9", "Zo\xEB", "O'Brien, \"Jr\""), 1u);
    EXPECT_EQ(platform::TrimSpaces(core::readPlayerHistory(files.PlayerFile).Seasons[3].LastName),
              "O'Brien, \"Jr\"");

    // A new name keeps the first 15 characters its field holds.
    EXPECT_EQ(renamePlayer(files.PlayerFile, "Aaron", "Abel", "<b>Al \xC5ldervoss-N\xF8rd",
                           "Nord\xE9 & <i> J\xFCnior"),
              2u);
    const auto renamed = core::readPlayerHistory(files.PlayerFile).Seasons;
    EXPECT_EQ(platform::TrimSpaces(renamed[0].LastName), "Nord\xE9 & <i> J\xFCn");
    EXPECT_EQ(platform::TrimSpaces(renamed[2].FirstName), "<b>Al \xC5ldervoss");
}

TEST(EncyclopediaToolsTest, AddedSeasonsMarkFreeAgentsDraftPoolsAndPlayoffsAndLeaveTheLeaguesAlone) {
    TempFolder dir;
    const auto files = slotFiles(dir.path());
    auto pro = team("Halifax", "HLX", 1995);
    auto draft = team("Draft Pool", "DRF", 1995);
    // Kind "D" is what makes a team a draft pool. Player team numbers count from 1 in the team
    // list, so p2 with number 2 belongs to it and gets the draft mark.
    draft.TeamKind = "D";
    auto unused = team("Empty", "EMP", 1995);
    unused.Active = 0;
    auto p1 = skater("A", "Pro", 1995);
    p1.TeamNumber = 1;
    auto p2 = skater("B", "Drafted", 1995);
    p2.TeamNumber = 2;
    auto p3 = skater("C", "Agent", 1995);
    p3.TeamNumber = 999;
    auto p4 = skater("D", "Nobody", 1995);
    p4.TeamNumber = 0;
    auto p5 = skater("E", "Ancient", 1919);
    p5.TeamNumber = 1;
    const fs::path season = dir.path() / "seasons" / "1995";
    const fs::path playoffs = dir.path() / "seasons" / "1995-Playoffs";
    writeLeague(season, {pro, draft, unused}, {p1, p2, p3, p4, p5}, false);
    writeLeague(playoffs, {pro}, {p1}, true);
    // Taken before addSeasons runs, so the comparisons at the end prove that both league folders
    // were only read.
    const auto before = snapshot(season);
    const auto beforePlayoffs = snapshot(playoffs);

    // The season folder gives three players: p4 has no team and p5 is from 1919. It gives two
    // teams, as the unused one is skipped. The playoffs folder adds one of each, for totals of 4
    // and 3.
    const AddedSeasons added = addSeasons({season, playoffs}, files, true, true);
    EXPECT_EQ(added.Players, 4u);
    EXPECT_EQ(added.Teams, 3u);
    const auto players = core::readPlayerHistory(files.PlayerFile).Seasons;
    ASSERT_EQ(players.size(), 4u);
    EXPECT_EQ(players[0].SeasonTeamAbbreviation, "HLX");
    EXPECT_EQ(core::historyDraftMark(players[0]), 0);
    EXPECT_EQ(core::historyDraftMark(players[1]), core::kHistoryMark);
    // The free agent's abbreviation is stored with its leading space, as readers expect it.
    const platform::Bytes image = platform::readDiskFile(files.PlayerFile);
    // A player record takes 1500 bytes and its three abbreviation bytes start at offset 698. The
    // free agent is the third record, so they begin at 2 * 1500 + 698 = 3698.
    EXPECT_EQ(std::string(image.begin() + 2 * 1500 + 698, image.begin() + 2 * 1500 + 701), " FA");
    // Folders are added in the order given: index 2 is the last player of the regular season,
    // index 3 the one from the playoffs.
    EXPECT_EQ(core::historyPlayoffMark(players[2]), 0);
    EXPECT_EQ(core::historyPlayoffMark(players[3]), core::kHistoryMark);
    const auto teams = core::readTeamHistory(files.TeamFile).Seasons;
    ASSERT_EQ(teams.size(), 3u);
    EXPECT_EQ(teams[0].EncyclopediaTeamFlag, 0);
    EXPECT_EQ(teams[2].EncyclopediaTeamFlag, core::kHistoryMark);
    EXPECT_EQ(snapshot(season), before);
    EXPECT_EQ(snapshot(playoffs), beforePlayoffs);
}

TEST(EncyclopediaToolsTest, AddedSeasonsKeepYearsFrom1920To2100AndTeamsUpToTheLastSlot) {
    TempFolder dir;
    const auto files = slotFiles(dir.path());
    // The team list is filled to its full length with inactive teams, so the entry in the last
    // slot can be reached by a player whose team number is kMaxTeams.
    std::vector<core::TeamRecord> teams(core::kMaxTeams, team("", "", 1995));
    for (auto& t : teams) t.Active = 0;
    teams[0] = team("Halifax", "HLX", 1995);
    teams[1] = team("Draft Pool", "DRF", 1995);
    teams[1].TeamKind = "D";
    teams[2] = team("Half Used", "HLF", 1995);
    teams[2].Active = 2;  // only a flag of 1 is a team in use
    teams[core::kMaxTeams - 1] = team("Lastport", "LST", 1995);
    // A kind other than "D" must not bring the draft mark, so the player on this team expects 0.
    teams[core::kMaxTeams - 1].TeamKind = "C";
    // Each row is one player and what should be stored for him. The years test both sides of each
    // limit: 1920 and 2100 are kept, 1919, 2101 and 0 are not. Numbers 777 and 1001 end up as free
    // agents just as 999 does, while 0 means no season is added.
    const struct {
        const char* last;
        int year, teamNumber;
        bool added;
        const char* abbreviation;
        int draft;
    } cases[] = {
        {"Firstyear", 1920, 1, true, "HLX", 0},
        {"Tooearly", 1919, 1, false, "", 0},
        {"Lastyear", 2100, 2, true, "DRF", core::kHistoryMark},
        {"Toolate", 2101, 1, false, "", 0},
        {"Noyear", 0, 1, false, "", 0},
        {"O'Brien, \"Jr\"", 1995, core::kMaxTeams, true, "LST", 0},
        {"Traded", 1995, 1001, true, " FA", 0},
        {"Combined", 1995, 777, true, " FA", 0},
        {"Noteam", 1995, 0, false, "", 0},
    };
    std::vector<core::PlayerRecord> roster;
    for (const auto& c : cases) {
        auto p = skater("Zo\xEB", c.last, c.year);
        p.TeamNumber = static_cast<std::int16_t>(c.teamNumber);
        roster.push_back(p);
    }
    const fs::path season = dir.path() / "seasons" / "Mixed";
    writeLeague(season, teams, roster, false);

    const AddedSeasons added = addSeasons({season}, files, true, true);
    const auto players = core::readPlayerHistory(files.PlayerFile).Seasons;
    const platform::Bytes image = platform::readDiskFile(files.PlayerFile);
    // Counts only the players that were added, so it is the index of the next stored record. This
    // relies on seasons being stored in roster order, with no gap for a skipped player.
    std::size_t at = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.last);
        if (!c.added) continue;
        // Stops the test before a missing season would make the lines below index past the end of
        // the list or the file image.
        ASSERT_LT(at, players.size());
        EXPECT_EQ(players[at].LastName, c.last);
        EXPECT_EQ(players[at].FirstName, "Zo\xEB");
        // As stored: a free agent's abbreviation keeps its leading space.
        const auto record = image.begin() + static_cast<std::ptrdiff_t>(at * 1500 + 698);
        EXPECT_EQ(std::string(record, record + 3), c.abbreviation);
        EXPECT_EQ(core::historyDraftMark(players[at]), c.draft);
        ++at;
    }
    // Catches what the loop can't see: a season stored after the last expected one, such as that
    // of the player without a team.
    EXPECT_EQ(players.size(), at);
    EXPECT_EQ(added.Players, at);
    std::vector<std::string> teamSeasons;
    for (const auto& t : core::readTeamHistory(files.TeamFile).Seasons) teamSeasons.push_back(t.Abbreviation);
    // The team with flag 2 is missing here, while the one in the last slot is present.
    EXPECT_EQ(teamSeasons, (std::vector<std::string>{"HLX", "DRF", "LST"}));
    EXPECT_EQ(added.Teams, 3u);
}

TEST(EncyclopediaToolsTest, MessagesReadAsTheSystemWordsThem) {
    // Held as std::string so that the loop compares text and not pointers. In addQuestion the
    // first flag stands for players and the second for teams, and abbreviationQuestion trims the
    // new abbreviation, turning " BRU " into BRU.
    const std::pair<std::string, std::string> cases[] = {
        {messages::kDeleteFound, "Delete all found records?"},
        {messages::kConfirmDeleteFound, "Confirm..Delete all found records?"},
        {messages::kNothingToDelete, "No records found to delete!"},
        {messages::kNotForRecords, "Not available for league records."},
        {messages::kCleanQuestion, "Clean encyclopedia and remove duplicate entries?"},
        {messages::kCleanDone, "Cleanup Complete!"},
        {messages::kUpdateDone, "Encyclopedia Update Complete!"},
        {messages::kSelectFolder, "You must select at least one season folder."},
        {messages::kSelectKinds, "You must select player data, team data, or both!"},
        {messages::kModified, "Modification Complete!"},
        {messages::eraseQuestion("Classic"), "Delete the current encyclopedia: Classic?"},
        {messages::eraseConfirmation("Classic"), "Please confirm. Delete the current encyclopedia: Classic?"},
        {messages::addQuestion(true, true, "Classic"),
         "Add PLAYER and TEAM data to the encyclopedia Classic?"},
        {messages::addQuestion(false, true, "Classic"), "Add TEAM data to the encyclopedia Classic?"},
        {messages::abbreviationQuestion("BOS", " BRU "), "Confirm: Change All Players With 'BOS' to 'BRU?"},
        {messages::playerNameQuestion("Ari", "Able", "Aaron", "Abel"),
         "Confirm: Change All Players With 'Ari Able' to 'Aaron Abel'"}};
    for (const auto& [got, want] : cases) EXPECT_EQ(got, want);
}
