/*
 * Runs CreateBlankLeague against a real session in a temporary home and checks the league it
 * leaves in memory, the files on disk and the dialogs it raised. The fixture feeds scripted
 * answers through hooks, so a test sets its answers first, calls create, then reads back the
 * recorded questions and messages. A child process holding a real file lock stands in for another
 * program with the folder open. The last two tests call BlankTeamColor directly with seeded dice,
 * one checking its distribution and the other its exact draw order.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "core/records/TeamFiles.h"
#include "platform/FolderLock.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "tests/tools/folders/FolderSessionFixture.h"
#include "tools/folders/BlankLeague.h"

namespace fs = std::filesystem;
using tools::folders::BlankLeagueChoice;
using tools::folders::CreateBlankLeague;

namespace {

class BlankLeagueTest : public folders_test::FolderSessionTest {
protected:
    // Recordings pile up over the calls of one test, so loops that count messages or questions
    // reset this before each call.
    folders_test::Dialogs dialogs;

    // The lambdas capture this, so the hooks must not outlive the test object; create builds a new
    // set for each call. Question titles are dropped, and a question beyond the scripted answers
    // gets No.
    tools::folders::BlankLeagueHooks hooks() {
        tools::folders::BlankLeagueHooks h;
        h.Message = [this](const std::string& text, const std::string& title) {
            dialogs.messages.emplace_back(text, title);
        };
        h.AskError = [this](const std::string& text, const std::string&) { return dialogs.answer(text); };
        return h;
    }
    tools::folders::BlankLeagueOutcome create(const std::string& name, int divisions, int teams,
                                              int year = 1999) {
        return CreateBlankLeague(session, BlankLeagueChoice{name, year, divisions, teams}, hooks());
    }
    // Shift 0 gives red, 8 green and 16 blue, since red sits in the lowest byte.
    static int part(int colour, int shift) { return (colour >> shift) & 0xFF; }
    // The comparison is strict: a part of 200 is not bright, 201 is.
    static int brightParts(int colour) {
        return (part(colour, 0) > 200) + (part(colour, 8) > 200) + (part(colour, 16) > 200);
    }
};

// Divisions are 12 slots wide whatever their team count. With ten teams each, slots 1 to 10 are
// filled, 11 and 12 stay empty, and slot 13 opens the second division. Eight divisions end at slot
// 96 and hold 80 teams.
TEST_F(BlankLeagueTest, EightDivisionsOfTenFillTheFirstTenSlotsOfEachDivisionAndBecomeActive) {
    // A league is made active first so that the recent list has an older entry, which must move
    // down to index 1.
    const auto before = activeFixture("Before", 2, 20);
    const auto out = create("My League", 8, 10);
    ASSERT_TRUE(out.Created);
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.messages.back().first, "MY LEAGUE Created!");
    EXPECT_EQ(dialogs.messages.back().second, "New League Folder Created!");
    EXPECT_TRUE(dialogs.questions.empty());

    const core::League& league = session.league;
    // The trailing empty element adds a closing separator. Path comparison tells "x" from "x/", so
    // the stored folder must end in one.
    EXPECT_EQ(fs::path(league.LeagueFolder), seasons() / "My League" / "");
    EXPECT_EQ(session.program.Folders.RecentLeagues[0],
              tools::folders::LeagueFolderText(seasons() / "My League"));
    EXPECT_EQ(session.program.Folders.RecentLeagues[1], tools::folders::LeagueFolderText(before.folder));
    EXPECT_EQ(league.ActiveTeamCount(), 80);
    // Counts filled slots only, because team names are numbered without gaps: slot 13 holds "Team
    // 11", not "Team 13".
    int n = 0;
    for (int slot = 1; slot <= core::kMaxTeams; ++slot) {
        const core::TeamRecord& t = league.Teams[static_cast<std::size_t>(slot)];
        const int inDivision = (slot - 1) % 12 + 1;
        const bool expected = slot <= 96 && inDivision <= 10;
        ASSERT_EQ(t.Active == 1, expected) << "slot " << slot;
        if (!expected) continue;
        ++n;
        EXPECT_EQ(platform::TrimSpaces(t.City), "Team " + std::to_string(n));
        EXPECT_EQ(platform::TrimSpaces(t.Nickname), "Team " + std::to_string(n));
        EXPECT_EQ(t.Abbreviation, "Tea");
        EXPECT_EQ(t.SeasonYear, 1999);
        EXPECT_EQ(t.TeamFlag736, 37);
        EXPECT_EQ(t.HomeBackColor, 0xFFFFFF);
        EXPECT_EQ(t.RoadForeColor, 0xFFFFFF);
        EXPECT_EQ(t.RoadBackColor, t.HomeForeColor);
        EXPECT_EQ(t.ThirdColor, 0);
        EXPECT_LT(brightParts(t.HomeForeColor), 2) << "slot " << slot;
    }
    EXPECT_EQ(n, 80);
    const core::RulesRecord& rules = league.Rules.LeagueRules;
    EXPECT_EQ(platform::TrimSpaces(rules.LeagueName), "My League");
    // Three periods of twenty minutes, as the game reads them (it stored two of nineteen).
    EXPECT_EQ(rules.PeriodFormat[0], 3);
    EXPECT_EQ(rules.PeriodFormat[1], 20);
    EXPECT_EQ(rules.Injuries, 1);
    EXPECT_TRUE(league.ScheduleGames.empty());
    EXPECT_TRUE(league.PlayedGames.empty());
    EXPECT_LE(league.Players.size(), 1u);
    // file_size throws when a file is missing, so this also proves that the three files were
    // created.
    for (const char* file : {"HKPLAYER", "SCORES", "Sked.skd"})
        EXPECT_EQ(fs::file_size(seasons() / "My League" / file), 0u) << file;
}

// The first slot of division d is 12 * (d - 1) + 1, so three divisions of two fill 1, 2, 13, 14,
// 25 and 26. A zero in either choice gives no teams. The cases share one session, and the empty
// leagues come after filled ones, so teams left over from an earlier case would show up here.
TEST_F(BlankLeagueTest, TeamChoicesGiveTheirSlotsAndNoneGivesAnEmptyLeague) {
    struct Case {
        const char* name;
        int divisions, teams;
        std::set<int> teamSlots;
    };
    const Case cases[] = {{"One", 1, 1, {1}},
                          {"Three", 3, 2, {1, 2, 13, 14, 25, 26}},
                          {"NoDivisions", 0, 10, {}},
                          {"NoTeams", 4, 0, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(create(c.name, c.divisions, c.teams).Created);
        std::set<int> active;
        for (int s = 1; s <= core::kMaxTeams; ++s)
            if (session.league.Teams[static_cast<std::size_t>(s)].Active == 1) active.insert(s);
        EXPECT_EQ(active, c.teamSlots);
        EXPECT_TRUE(fs::exists(seasons() / c.name / "HKRULES"));
    }
}

TEST_F(BlankLeagueTest, TheLeagueNameIsTheFolderNameAsTypedCutToThirty) {
    // The name is 38 characters long. The rules record keeps the first 30, ending after "of",
    // while the folder and the message keep all 38.
    const std::string typed = " The Nordic Ice Association of Pelvane";
    ASSERT_TRUE(create(typed, 0, 0).Created);
    // The rules record holds the name at offset 540, 30 characters wide, its leading blank kept.
    const platform::Bytes rules = platform::readWholeFile(seasons() / typed / "HKRULES");
    // Must stop the test when the file is short, since the iterators below would otherwise run
    // past the end of the buffer.
    ASSERT_GE(rules.size(), 570u);
    EXPECT_EQ(std::string(rules.begin() + 540, rules.begin() + 570), typed.substr(0, 30));
    EXPECT_EQ(dialogs.messages.back().first, " THE NORDIC ICE ASSOCIATION OF PELVANE Created!");
    EXPECT_TRUE(fs::is_directory(seasons() / typed));
}

TEST_F(BlankLeagueTest, NamesThatAreBlankOrReachOutsideTheSeasonsFolderAreRefused) {
    const auto before = activeFixture("Before", 2, 20);
    struct Case {
        const char* name;
        const char* text;  // what the refusal says, at its start
    };
    const Case cases[] = {{"", "You Must Specify A Folder Name!"},
                          {"   ", "You Must Specify A Folder Name!"},
                          {"..", ".. is not a folder name!"},
                          {"../Outside", "../Outside is not a folder name!"},
                          {"a/b", "a/b is not a folder name!"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.name + "'");
        dialogs = {};
        EXPECT_FALSE(create(c.name, 1, 1).Created);
        ASSERT_EQ(dialogs.messages.size(), 1u);
        // rfind with position 0 can match only at the start, which makes this a prefix test.
        EXPECT_EQ(dialogs.messages[0].first.rfind(c.text, 0), 0u) << dialogs.messages[0].first;
        EXPECT_EQ(dialogs.messages[0].second, "Invalid Choice!");
        EXPECT_EQ(fs::path(session.league.LeagueFolder), before.folder / "");
    }
    // "../Outside" would land beside the seasons folder and "a/b" would create "a" inside it, so
    // neither may exist after the refusals.
    EXPECT_FALSE(fs::exists(seasons().parent_path() / "Outside"));
    EXPECT_FALSE(fs::exists(seasons() / "a"));
}

TEST_F(BlankLeagueTest, AFolderHoldingFilesIsOnlyReusedAfterTwoYesesAndIsEmptiedFirst) {
    // The folder to be reused is written but not made active; a different league is active, so a
    // refused overwrite can be seen to leave the session where it was.
    const auto old = pelvane::test::WriteFixtureLeague(seasons() / "Reused", 3, 20);
    std::ofstream(old.folder / "Game1.box") << "box";
    fs::create_directories(old.folder / "-All-Star");
    const auto active = activeFixture("Active", 2, 20);

    // No to the first or to the second question leaves everything as it was.
    for (const std::vector<bool>& answers : {std::vector<bool>{false}, std::vector<bool>{true, false}}) {
        dialogs = {};
        dialogs.answers = answers;
        EXPECT_FALSE(create("Reused", 1, 1).Created);
        // The first No ends the dialogue: {false} gives one question, {true, false} gives two.
        EXPECT_EQ(dialogs.questions.size(), answers.size());
        EXPECT_TRUE(dialogs.messages.empty());
        EXPECT_TRUE(fs::exists(old.folder / "Game1.box"));
        EXPECT_EQ(fs::path(session.league.LeagueFolder), active.folder / "");
    }
    // The recordings still come from the last round of the loop, which answered Yes then No and
    // therefore holds both questions.
    const std::string path = tools::folders::LeagueFolderText(old.folder);
    EXPECT_EQ(dialogs.questions[0], path + "\r\rAlready Exists!\r\rOverwrite Teams And Players?");
    EXPECT_EQ(dialogs.questions[1],
              path + "\r\rAlready Exists!\r\rPlease Confirm!\r\rWARNING: Overwrite Teams And Players?");

    dialogs = {};
    dialogs.answers = {true, true};
    ASSERT_TRUE(create("Reused", 1, 2).Created);
    EXPECT_FALSE(fs::exists(old.folder / "Game1.box"));
    // Emptying the folder removes its files but leaves subfolders in place.
    EXPECT_TRUE(fs::is_directory(old.folder / "-All-Star"));
    EXPECT_EQ(session.league.ActiveTeamCount(), 2);
    EXPECT_EQ(platform::TrimSpaces(session.league.Teams[1].City), "Team 1");
}

TEST_F(BlankLeagueTest, AFolderWithOnlySubfoldersHiddenFilesOrALockIsReusedWithoutAQuestion) {
    fs::create_directories(seasons() / "Quiet" / "sub");
    std::ofstream(seasons() / "Quiet" / ".hidden") << "x";
    // The file exists but no process holds a lock on it, so it must count neither as a league file
    // nor as a folder in use.
    std::ofstream(seasons() / "Quiet" / platform::kFolderLockFileName);  // left by a program that ended
    ASSERT_TRUE(create("Quiet", 1, 1).Created);
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_TRUE(fs::exists(seasons() / "Quiet" / ".hidden"));
}

// The folder being emptied is the one this session has locked. The two Yes answers let the
// overwrite go ahead, and the lock file has to survive the removal of the league's files.
TEST_F(BlankLeagueTest, TheActiveLeagueStartedAgainKeepsTheLockThatKeepsOtherProgramsOut) {
    const auto active = activeFixture("Active", 3, 20);
    ASSERT_TRUE(fs::exists(active.folder / platform::kFolderLockFileName));
    dialogs.answers = {true, true};
    ASSERT_TRUE(create("Active", 1, 2).Created);
    EXPECT_EQ(session.league.ActiveTeamCount(), 2);
    EXPECT_TRUE(fs::exists(active.folder / platform::kFolderLockFileName));
}

// Another program holding a folder: a child process with the folder's lock, until its pipe closes.
class LockHolder {
public:
    // Returns only after the child has reported on its lock, so a test can act at once. The ready
    // pipe carries that report, and closing the done pipe tells the child to end. If a pipe or the
    // fork fails, held() stays false.
    explicit LockHolder(const fs::path& folder) {
        // Built before the fork because string work may allocate memory, which is not safe in the
        // child of a threaded process.
        const std::string lockFile = (folder / platform::kFolderLockFileName).string();
        int ready[2], done[2];
        if (::pipe(ready) != 0 || ::pipe(done) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            // Only calls that are safe after a fork: open, lock, signal, wait for the pipe to close.
            ::close(ready[0]);
            ::close(done[1]);
            // The file is opened in the child, so the lock belongs to the child's own open file
            // and conflicts with a lock the test process takes through another descriptor.
            const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT, 0644);
            const char held = (fd >= 0 && ::flock(fd, LOCK_EX) == 0) ? 'y' : 'n';
            // _exit skips the exit handlers and buffered output inherited from the test process,
            // which would otherwise run or print twice.
            if (::write(ready[1], &held, 1) != 1) _exit(1);
            char c = 0;
            // Nothing is ever written to this pipe; read returns 0 once the parent closes its end.
            // The child closed its own copy of the write end above, or this would wait forever.
            while (::read(done[0], &c, 1) > 0) {
            }
            _exit(0);
        }
        ::close(ready[1]);
        ::close(done[0]);
        done_ = done[1];
        char c = 0;
        // Blocks until the child reports. The parent closed its write end first, so a child that
        // dies early gives end of file and held_ false instead of a hang.
        held_ = ::read(ready[0], &c, 1) == 1 && c == 'y';
        ::close(ready[0]);
    }
    ~LockHolder() {
        // The pipe must be closed before waitpid: the child leaves its loop only on that close,
        // and the reverse order would deadlock.
        if (done_ >= 0) ::close(done_);
        if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
    }
    // A copy would close the same descriptor and wait for the same child a second time.
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;
    bool held() const { return held_; }

private:
    pid_t pid_ = -1;
    int done_ = -1;
    bool held_ = false;
};

TEST_F(BlankLeagueTest, AFolderAnotherProgramHasOpenIsNeitherAskedForNorEmptied) {
    const auto busy = pelvane::test::WriteFixtureLeague(seasons() / "Busy", 2, 20);
    LockHolder other(busy.folder);
    // Without a held lock the folder would be free, and the checks below would test the wrong
    // case.
    ASSERT_TRUE(other.held());
    // Yes is scripted twice so that a question asked by mistake would lead on to emptying the
    // folder and fail the size check.
    dialogs.answers = {true, true};
    EXPECT_FALSE(create("Busy", 1, 1).Created);
    EXPECT_TRUE(dialogs.questions.empty());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_NE(dialogs.messages[0].first.find("in use by another"), std::string::npos)
        << dialogs.messages[0].first;
    EXPECT_GT(fs::file_size(busy.folder / "HKPLAYER"), 0u);
}

// Parts are drawn uniformly on 0..255; a colour is kept when at most one part is above 200, so
// the kept colours with one bright part make 3p / (1 + 2p) of them, p = 55/256 (about 0.451).
TEST(BlankTeamColor, NeverTwoBrightPartsAndOneBrightPartInItsShare) {
    core::Dice dice(11);
    constexpr int kDraws = 20000;
    constexpr double kTolerance = 0.02;  // about 6 standard deviations
    int oneBright = 0, atTwoHundred = 0, atTwoHundredBesideBright = 0;
    for (int i = 0; i < kDraws; ++i) {
        const int c = tools::folders::BlankTeamColor(dice);
        ASSERT_GE(c, 0);
        ASSERT_LE(c, 0xFFFFFF);
        const int parts[] = {c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF};
        int bright = 0;
        for (int p : parts) {
            bright += p > 200;
            atTwoHundred += p == 200;
        }
        ASSERT_LT(bright, 2) << c;
        oneBright += bright == 1;
        // Counts a colour once, even when two of its parts are exactly 200.
        atTwoHundredBesideBright += bright == 1 && (parts[0] == 200 || parts[1] == 200 || parts[2] == 200);
    }
    // The values 201 to 255 are 55 of 256. No bright part has chance (1-p)^3 and exactly one
    // 3p(1-p)^2; dividing the second by their sum gives 3p / (1 + 2p).
    const double p = 55.0 / 256.0;
    EXPECT_NEAR(static_cast<double>(oneBright) / kDraws, 3 * p / (1 + 2 * p), kTolerance);
    EXPECT_GT(atTwoHundred, 0);  // a part of exactly 200 is not bright
    // ... so it may stand beside a bright part (about 0.4% of the colours, some 80 here).
    EXPECT_GT(atTwoHundredBesideBright, 20);
}

// Red, green and blue are drawn in that order and packed as red + 256 green + 65536 blue, the
// way the colour fields store them; a refused draw takes three new parts.
TEST(BlankTeamColor, PartsAreDrawnRedGreenBlueAndStoredRedLowest) {
    // Equal seeds give both dice the same rolls, so this loop can predict each colour. They stay
    // in step only if a refused draw uses up exactly three rolls.
    core::Dice colours(29), parts(29);
    // About 12% of the triples are refused, so 200 colours take in some 27 redraws.
    for (int i = 0; i < 200; ++i) {
        int red = 0, green = 0, blue = 0;
        do {
            red = parts.RollDie(256) - 1;
            green = parts.RollDie(256) - 1;
            blue = parts.RollDie(256) - 1;
        } while ((red > 200) + (green > 200) + (blue > 200) >= 2);
        // For example, red 201, green 10 and blue 0 give 201 + 2560 + 0 = 2761.
        ASSERT_EQ(tools::folders::BlankTeamColor(colours), red + 256 * green + 65536 * blue) << i;
    }
}

}  // namespace
