// The schedule, "SCORES", the standings and the box files of the played games, checked against
// each other when a league opens: a league whose accounts disagree is refused (games posted on top
// would only widen the gap), box files that cannot be shown are named, and a game played outside
// the schedule counts as one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/Session.h"
#include "core/league/League.h"
#include "core/league/LeagueSwitch.h"
#include "core/league/PlayedGamesCheck.h"
#include "core/records/BoxFileLayout.h"
#include "core/records/ScheduleFiles.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/MarkupNames.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
namespace mk = pelvane::test::markup;
using platform::Bytes;

// A program started in a fresh home, and a league to open in it: four teams (team 1 under the
// markup names), twelve games, the first eight played and posted.
class PlayedGamesCheckTest : public ::testing::Test {
protected:
    pelvane::test::TempFolder home, install;
    core::ProgramPaths paths = core::ResolveProgramPaths(home.path().string(), nullptr, nullptr);
    core::Session session;
    pelvane::test::FixtureLeague fx;
    std::vector<core::GameRecord> schedule;  // as written

    void SetUp() override {
        std::vector<std::string> messages;
        core::StartSession(session, paths, install.path(), messages);
        pelvane::test::FixtureOptions o;
        o.playedGames = 8;
        o.markupNames = true;
        fx = pelvane::test::WriteFixtureLeague(core::HockeyFolder(paths.DataRoot) / "Seasons" / "Pro", 4, 6,
                                               o);
        const platform::RecordFile file =
            platform::RecordFile::open(fx.folder / "Sked.skd", core::GameRecord::kLength, false);
        for (std::size_t g = 1; g <= 12; ++g)
            schedule.push_back(platform::unpackRecord<core::GameRecord>(file.read(g)));
    }
    void TearDown() override { core::CloseSession(session); }

    // The league opened as a switch to it opens it.
    core::LeagueSwitchResult open() { return core::SwitchActiveLeague(session, fx.folder.string()); }
    fs::path file(const std::string& name) const { return fx.folder / name; }
    Bytes bytes(const std::string& name) const { return platform::readDiskFile(file(name)); }
    void put(const std::string& name, const Bytes& b) const { platform::writeFileAtomic(file(name), b); }
    // Schedule game g (from 1) as the messages name it.
    std::string named(std::size_t g) const {
        const core::GameRecord& s = schedule.at(g - 1);
        const auto city = [](int t) {
            return t == 1 ? mk::kCityUtf8 : pelvane::test::fixture_detail::cityOf(t);
        };
        return city(s.VisitorTeam) + " at " + city(s.HomeTeam) + " on " + std::to_string(s.Month) + "/" +
               std::to_string(s.Day);
    }
};

const std::string kRestoreBoth =
    ": one of the files was damaged, lost or restored on its own. Games posted now would agree with "
    "neither; restore both files from the same copy of the league before playing on.";

// Garbage, a run of one byte, a lost or emptied "SCORES", a record lost: the league is refused,
// the user told which file and what to do, and nothing is changed.
TEST_F(PlayedGamesCheckTest, ALeagueWhoseScoresFileIsDamagedOrLostIsRefused) {
    const Bytes scores = bytes("SCORES");
    ASSERT_EQ(scores.size(), 7 * 200 + 198u);
    const auto filled = [&](auto byteAt) {
        Bytes b(scores.size());
        for (std::size_t i = 0; i < b.size(); ++i) b[i] = byteAt(i);
        return b;
    };
    const std::string damaged =
        "The played-games file \"SCORES\" is damaged: 8 of its 8 records hold no played game (the first is "
        "record 1). Games posted on top of it would not agree with the schedule \"Sked.skd\" and the "
        "standings; "
        "restore \"SCORES\" from a copy of the league before playing on.";
    Bytes once = scores, twice = scores;
    once.resize(6 * 200 + 198);
    twice.resize(8 * 200);
    twice.insert(twice.end(), scores.end() - 198, scores.end());
    const struct {
        const char* what;
        std::optional<Bytes> scores;  // nullopt: the file is gone
        std::string says;
    } cases[] = {
        {"garbage",
         filled([](std::size_t i) { return static_cast<std::uint8_t>((i * 2654435761u >> 13) ^ i); }),
         damaged},
        {"0xFF records", filled([](std::size_t) { return std::uint8_t{0xFF}; }), damaged},
        {"0x7F records", filled([](std::size_t) { return std::uint8_t{0x7F}; }), damaged},
        // Sound games every one, but not played ones: no posting wrote them.
        {"a copy of the schedule", bytes("Sked.skd"),
         "The played-games file \"SCORES\" is damaged: 12 of its 12 records hold no played game (the first "
         "is record 1)."},
        {"missing", std::nullopt,
         "The schedule \"Sked.skd\" marks 8 games as played that the played-games file \"SCORES\" does not "
         "hold "
         "(the first: " +
             named(1) + ")" + kRestoreBoth},
        {"empty", Bytes{}, "The schedule \"Sked.skd\" marks 8 games as played"},
        {"its last record lost", once,
         "The schedule \"Sked.skd\" marks 1 game as played that the played-games file \"SCORES\" does not "
         "hold "
         "(the first: " +
             named(8) + ")" + kRestoreBoth},
    };
    const std::string before = session.league.LeagueFolder.string();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.scores)
            put("SCORES", *c.scores);
        else
            fs::remove(file("SCORES"));
        const auto schedule = bytes("Sked.skd"), teams = bytes("HKTEAMS");
        const core::LeagueSwitchResult r = open();
        EXPECT_FALSE(r.FolderFound);
        ASSERT_EQ(r.messages.size(), 1u);
        EXPECT_NE(r.messages[0].find(c.says), std::string::npos) << r.messages[0];
        EXPECT_NE(r.messages[0].find(fx.folder.string()), std::string::npos) << "names the league";
        EXPECT_EQ(session.league.LeagueFolder.string(), before);
        EXPECT_EQ(bytes("SCORES"), c.scores.value_or(Bytes{}));  // a missing one is at most made empty
        EXPECT_EQ(bytes("Sked.skd"), schedule);
        EXPECT_EQ(bytes("HKTEAMS"), teams);
    }
    // A record there twice reads as a game played outside the schedule: the standings, which do not
    // count it, are told of, as a record set by hand in the team editor would be.
    put("SCORES", twice);
    const core::LeagueSwitchResult r = open();
    EXPECT_TRUE(r.FolderFound);
    EXPECT_EQ(r.messages,
              std::vector<std::string>{
                  "The standings in the team file \"HKTEAMS\" count 16 team results, but the 9 games "
                  "of \"SCORES\" make 18: the files do not agree. Unless a team's record was set by "
                  "hand, restore the league's files from one copy before playing on."});
    put("SCORES", scores);
    EXPECT_TRUE(open().messages.empty());
}

// At start-up the same league is refused the same way, as a file error of the league folder that
// keeps each disagreement for the window that offers another league.
TEST_F(PlayedGamesCheckTest, AtStartTheRefusalNamesTheLeagueAndKeepsEachDisagreement) {
    fs::remove(file("SCORES"));
    core::League league;
    try {
        core::LoadLeague(league, fx.folder, session.program.Era);
        FAIL() << "opened";
    } catch (const core::PlayedGamesDisagree& e) {
        EXPECT_EQ(e.file(), fx.folder);
        ASSERT_EQ(e.disagreements().size(), 1u);
        EXPECT_EQ(e.disagreements()[0].rfind("The schedule \"Sked.skd\" marks 8 games as played", 0), 0u);
        EXPECT_EQ(std::string(e.what()), "\"" + fx.folder.string() + "\": " + e.disagreements()[0]);
    }
    EXPECT_TRUE(league.ScheduleGames.empty());
}

// A schedule cut short, at a record's end or inside one, is refused naming the file and left as
// it is: the next save would have made the loss permanent.
TEST_F(PlayedGamesCheckTest, AScheduleCutShortIsRefusedAndLeftAsItIs) {
    const Bytes whole = bytes("Sked.skd");
    ASSERT_EQ(whole.size(), 11 * 200 + 198u);
    const struct {
        const char* what;
        std::size_t length;
        std::string says;
    } cases[] = {
        {"half of it", 6 * 200,
         "The schedule \"Sked.skd\" holds 6 games, but the played-games file \"SCORES\" holds 2 more played "
         "games "
         "of it from past its end (the first: record 7, " +
             named(7) + "): part of the schedule is missing."},
        {"inside a record", 1234,
         "Sked.skd\": is 1234 bytes long, not a whole number of 200-byte game records: the file is damaged, "
         "and "
         "part of it may be missing. The schedule was not read and is left as it is"},
        // Past the played games the schedule and "SCORES" agree; the file's end says it was cut.
        {"past its played games, at a record's end", 10 * 200,
         "Sked.skd\": holds 10 games and ends on a whole record, as no save ends it: the file was cut short, "
         "and a season of 82 games for each of the 4 teams has 164: part of the schedule is missing. The "
         "schedule was not read and is left as it is; restore it from a copy of the league"},
        {"right after its played games", 8 * 200, "Sked.skd\": holds 8 games and ends on a whole record"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        put("Sked.skd", Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(c.length)));
        const core::LeagueSwitchResult r = open();
        EXPECT_FALSE(r.FolderFound);
        ASSERT_EQ(r.messages.size(), 1u);
        EXPECT_NE(r.messages[0].find(c.says), std::string::npos) << r.messages[0];
        EXPECT_EQ(bytes("Sked.skd").size(), c.length);
    }
}

// The sample league's schedule (1,312 games, 82 for each of its 32 teams) cut at a record's end
// past its played games: the league is refused naming the file, which is left as it is, where it
// opened before and the next save made the loss for good.
TEST(PlayedGamesCheck, TheSampleLeaguesScheduleCutPastItsPlayedGamesIsRefused) {
    pelvane::test::TempFolder home;
    core::Session session;
    std::vector<std::string> messages;
    core::StartSession(session, core::ResolveProgramPaths(home.path().string(), nullptr, nullptr),
                       PELVANE_INSTALL_DIR, messages);
    const fs::path league = session.league.LeagueFolder;
    ASSERT_EQ(session.league.ScheduleGames.size(), 1312u);
    const fs::path sked = league / "Sked.skd";
    const Bytes whole = platform::readDiskFile(sked);
    for (const std::size_t length : {std::size_t{656 * 200}, std::size_t{4000}}) {
        SCOPED_TRACE(length);
        platform::writeFileAtomic(sked,
                                  Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length)));
        const core::LeagueSwitchResult r = core::MakeActiveLeague(session, league.string());
        EXPECT_FALSE(r.FolderFound);
        ASSERT_EQ(r.messages.size(), 1u);
        EXPECT_NE(
            r.messages[0].find("Sked.skd\": holds " + std::to_string(length / 200) +
                               " games and ends on a whole record, as no save ends it: the file was cut "
                               "short, and a season of 82 games for each of the 32 teams has 1312"),
            std::string::npos)
            << r.messages[0];
        EXPECT_EQ(platform::readDiskFile(sked).size(), length);
        EXPECT_EQ(session.league.ScheduleGames.size(), 1312u);
    }
    platform::writeFileAtomic(sked, whole);
    EXPECT_TRUE(core::MakeActiveLeague(session, league.string()).FolderFound);
    core::CloseSession(session);
}

// A shorter season the program saved itself is no cut: a save ends the file's last record without
// its two spare bytes, so its end gives nothing away, and the league opens.
TEST_F(PlayedGamesCheckTest, AShorterScheduleTheProgramSavedOpens) {
    std::vector<core::GameRecord> shorter(schedule.begin(), schedule.begin() + 10);
    core::SaveSchedule(fx.folder, "Sked.skd", shorter, 2000, 2000);
    ASSERT_EQ(bytes("Sked.skd").size(), 9 * 200 + 198u);
    const core::LeagueSwitchResult r = open();
    EXPECT_TRUE(r.FolderFound) << (r.messages.empty() ? "" : r.messages[0]);
    EXPECT_EQ(session.league.ScheduleGames.size(), 10u);
}

// A team record the schedule or "SCORES" names that holds no team (filled with 0xFF or 0x7F)
// would read as a deleted team: its games out of the standings, its roster garbage. The league is
// refused naming "HKTEAMS" and the record; a damaged slot no game names is no team of the league.
TEST_F(PlayedGamesCheckTest, ADamagedTeamRecordTheGamesNameIsRefusedByRecord) {
    const Bytes teams = bytes("HKTEAMS");
    const int named = schedule[0].HomeTeam;
    int other = 1;
    while (other == schedule[0].HomeTeam || other == schedule[0].VisitorTeam) ++other;
    const auto filled = [&](std::uint8_t fill, std::vector<int> records) {
        Bytes b = teams;
        for (const int t : records)
            for (std::size_t i = (t - 1) * std::size_t{1500}; i < t * std::size_t{1500} && i < b.size(); ++i)
                b[i] = fill;
        return b;
    };
    for (const std::uint8_t fill : {std::uint8_t{0xFF}, std::uint8_t{0x7F}}) {
        SCOPED_TRACE(fill);
        const Bytes damaged = filled(fill, {named, other});
        put("HKTEAMS", damaged);
        const core::LeagueSwitchResult r = open();
        EXPECT_FALSE(r.FolderFound);
        ASSERT_EQ(r.messages.size(), 1u);
        const std::string mark = fill == 0xFF ? "-1" : std::to_string(0x7F7F);
        EXPECT_NE(
            r.messages[0].find("The team file \"HKTEAMS\" is damaged: record " + std::to_string(named) +
                               ", a team the schedule \"Sked.skd\" names (in its game 1), holds no team "
                               "(its in-use mark reads " +
                               mark + "). Its games would be left out of the standings"),
            std::string::npos)
            << r.messages[0];
        EXPECT_EQ(bytes("HKTEAMS"), damaged);
    }
    // Named by "SCORES" only: the schedule no longer lists the team's games.
    std::vector<core::GameRecord> without;
    for (const core::GameRecord& g : schedule)
        if (g.HomeTeam != other && g.VisitorTeam != other) without.push_back(g);
    const Bytes wholeSchedule = bytes("Sked.skd");
    core::SaveSchedule(fx.folder, "Sked.skd", without, 2000, 2000);
    put("HKTEAMS", filled(0xFF, {other}));
    core::LeagueSwitchResult r = open();
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_NE(r.messages[0].find("record " + std::to_string(other) +
                                 ", a team the played-games file \"SCORES\" names"),
              std::string::npos)
        << r.messages[0];
    put("Sked.skd", wholeSchedule);
    put("HKTEAMS", filled(0xFF, {200}));
    r = open();
    EXPECT_TRUE(r.FolderFound) << (r.messages.empty() ? "" : r.messages[0]);
}

// Box files of played games that are empty, far too long or gone are named at open, game and file
// each; the league opens. A box file found under another spelling is whole.
TEST_F(PlayedGamesCheckTest, BoxFilesThatCannotBeShownAreNamedWhenTheLeagueOpens) {
    fs::resize_file(file("BOX2.BOX"), 0);
    fs::resize_file(file("BOX3.BOX"), std::uintmax_t{2} << 30);
    fs::remove(file("BOX5.BOX"));
    fs::resize_file(file("BOX6.BOX"), core::kBoxFileShortest - 1);
    fs::rename(file("BOX7.BOX"), file("box7.box"));
    const core::LeagueSwitchResult r = open();
    EXPECT_TRUE(r.FolderFound);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0],
              "4 played games have no box score to show: " + named(2) + " (\"BOX2.BOX\" is empty); " +
                  named(3) +
                  " (\"BOX3.BOX\" is 2147483648 bytes long, longer than a box score file (120000 "
                  "bytes)); " +
                  named(5) + " (\"BOX5.BOX\" is missing); " + named(6) +
                  " (\"BOX6.BOX\" is 25711 bytes long, too short for a box score). The box score "
                  "window and the league's web site leave them out; restore the files from a copy "
                  "of the league to show them again.");
}

// How the check counts each game of "SCORES" against the schedule, on the league's own files: a
// game played outside the schedule (its box file says so) is counted as such, one the schedule
// lists unplayed or that lies past its end is not.
TEST_F(PlayedGamesCheckTest, AGameOutsideTheScheduleCountsAsOneAndNoOtherDoes) {
    core::League league;
    core::LoadLeague(league, fx.folder, session.program.Era);
    core::GameRecord extra = league.PlayedGames.back();  // game 8, played again outside the schedule
    extra.BoxFile = "BOX9.BOX";
    const auto boxSays = [&](char scheduleGame, int place) {
        platform::writeFileAt(
            file("BOX9.BOX"), core::kBoxFileGameKind,
            {'L', static_cast<std::uint8_t>(place), 0, static_cast<std::uint8_t>(scheduleGame)});
        fs::resize_file(file("BOX9.BOX"), core::kBoxFileLength);
    };
    const struct {
        const char* what;
        char scheduleGame;  // what the box file says; 0: no box file
        int place;
        int day;           // the extra game's day; 0 as game 8's
        std::string says;  // the first disagreement; "" none
    } cases[] = {
        {"outside the schedule", 'N', 0, 0, ""},
        {"its box file gone", 0, 0, 0, ""},
        {"a game of the schedule inside it", 'Y', 8, 0, ""},
        {"a game of the schedule past its end", 'Y', 13, 0,
         "The schedule \"Sked.skd\" holds 12 games, but the played-games file \"SCORES\" holds 1 more played "
         "game "
         "of it from past its end (the first: record 9, " +
             named(8) + ")"},
        {"a game the schedule lists unplayed", 'N', 0, schedule[8].Day,
         "The schedule \"Sked.skd\" shows 1 game as unplayed that the played-games file \"SCORES\" holds as "
         "played (the first: record 9, " +
             named(9) + ")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(file("BOX9.BOX"));
        if (c.scheduleGame) boxSays(c.scheduleGame, c.place);
        core::GameRecord g = extra;
        if (c.day) {
            g.Day = static_cast<std::uint8_t>(c.day);
            g.VisitorTeam = schedule[8].VisitorTeam;
            g.HomeTeam = schedule[8].HomeTeam;
        }
        std::vector<core::GameRecord> scores = league.PlayedGames;
        scores.push_back(g);
        core::TeamTable teams = league.Teams;
        ++teams[static_cast<std::size_t>(g.HomeTeam)].ReplayWins;
        ++teams[static_cast<std::size_t>(g.VisitorTeam)].ReplayLosses;
        const core::PlayedGamesFindings f =
            core::CheckPlayedGames(fx.folder, "Sked.skd ", league.ScheduleGames, scores, teams);
        if (c.says.empty()) {
            EXPECT_TRUE(f.disagreements.empty()) << f.disagreements.front();
        } else {
            ASSERT_EQ(f.disagreements.size(), 1u);
            EXPECT_EQ(f.disagreements[0].rfind(c.says, 0), 0u) << f.disagreements[0];
        }
        EXPECT_EQ(f.notes.size(), c.scheduleGame ? 0u : 1u);
    }
    // A team gone from the league (deleted, as "Delete All Teams" does to every one) takes its
    // games out of the accounts: the schedule drops them at its next save, and only the teams in
    // the league keep standings.
    core::TeamTable without = league.Teams;
    const int gone = schedule[0].HomeTeam;
    without[static_cast<std::size_t>(gone)].Active = 0;
    std::vector<core::GameRecord> kept;
    for (const core::GameRecord& g : league.ScheduleGames)
        if (g.HomeTeam != gone && g.VisitorTeam != gone) kept.push_back(g);
    for (const auto& games : {league.ScheduleGames, kept}) {
        const core::PlayedGamesFindings f =
            core::CheckPlayedGames(fx.folder, "Sked.skd", games, league.PlayedGames, without);
        EXPECT_TRUE(f.disagreements.empty()) << f.disagreements.front();
        EXPECT_TRUE(f.notes.empty()) << f.notes.front();
    }
    // A playoff folder's "SCORES" holds playoff games the schedule does not; its standings count
    // other games.
    core::GameRecord playoff = extra;
    playoff.GameKindLetter = "P";
    playoff.PlayoffFlag = "Y";
    std::vector<core::GameRecord> scores = league.PlayedGames;
    scores.push_back(playoff);
    boxSays('Y', 13);
    EXPECT_TRUE(core::CheckPlayedGames(fx.folder, "Sked.skd", league.ScheduleGames, scores, league.Teams)
                    .disagreements.empty());
}

}  // namespace
