// The autoplay window's "Play All Games" with the program's own game player (the one the window
// builds, committing a second's games together) while the league's disk fails: the folder
// deleted, made read-only, or a full disk, struck at the k-th change the league's journal makes.
// Never a crash; every message names the games that were not kept; the board and the progress
// count only kept games; once the disk is sound again the season plays to its end and its files
// agree with each other.
#include <gtest/gtest.h>

#include <QProgressBar>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/records/ScheduleFiles.h"
#include "platform/FolderJournal.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "season/EngineGamePlayer.h"
#include "season/GameFilm.h"
#include "season/LeagueInvariants.h"
#include "season/ui/AutoplayWindow.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/SeasonMonths.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

enum class Fault { FolderGone, ReadOnly, DiskFull };
const char* faultName(Fault f) {
    return f == Fault::FolderGone ? "folder gone" : f == Fault::ReadOnly ? "read-only" : "disk full";
}

// Strikes at the k-th change the journal makes on disk (counting only changes to files whose
// names end in `only`, when given): the folder renamed away and removed, or every change from
// then on refused as a read-only folder or a full disk refuses it. The writer thread calls it too.
class DiskFault {
public:
    DiskFault(Fault fault, int at, fs::path folder, fs::path away, std::string only = {})
        : fault_(fault), at_(at), only_(std::move(only)), folder_(std::move(folder)), away_(std::move(away)) {
        platform::SetJournalChangeHook([this](const fs::path& file) { return onChange(file); });
    }
    ~DiskFault() { platform::SetJournalChangeHook({}); }
    // The folder writable again, or space freed (only while no commit is on its way).
    void mend() { mended_ = true; }
    bool struck() const { return struck_; }
    // The folder gone as the run's last save, committed whole, removes its journal takes nothing
    // the run still had to write: the run has nothing to tell. How the days are batched into
    // commits depends on timing, so a moment drawn from the counting run may fall there.
    bool struckBeforeAWrite() const {
        return struck_ && !(fault_ == Fault::FolderGone && laterChanges_ == 0 && struckJournal_);
    }
    std::function<void()> alsoWhenStruck;  // more of the same fault, at the same moment

private:
    int onChange(const fs::path& file) {
        if (mended_) return 0;
        const std::string name = file.filename().string();
        const bool counts =
            name.size() >= only_.size() && name.compare(name.size() - only_.size(), only_.size(), only_) == 0;
        if (struck_) ++laterChanges_;
        if (!struck_ && counts && ++count_ == at_) {
            struck_ = true;
            struckJournal_ = file.filename() == platform::kJournalFileName;
            if (alsoWhenStruck) alsoWhenStruck();
            if (fault_ == Fault::FolderGone) {
                fs::rename(folder_, away_);
                fs::remove_all(away_);
            }
        }
        if (!struck_ || fault_ == Fault::FolderGone) return 0;
        return fault_ == Fault::ReadOnly ? EACCES : ENOSPC;
    }
    Fault fault_;
    int at_;
    std::string only_;
    fs::path folder_, away_;
    std::atomic<int> count_{0}, laterChanges_{0};
    std::atomic<bool> struck_{false}, mended_{false}, struckJournal_{false};
};

class AutoplayWindowFailureTest : public ::testing::Test {
public:
    void SetUp() override {
        pelvane::test::qtTestApp();
        pelvane::test::FixtureOptions options;
        options.gamesPerPair = envNumber("PELVANE_CHAOS_GAMES_PER_PAIR", 2);
        options.markupNames = true;
        fs::create_directories(tmp.path() / "league");
        fx = pelvane::test::WriteFixtureLeague(tmp.path() / "league", envNumber("PELVANE_CHAOS_TEAMS", 4), 20,
                                               options);
        fs::copy(fx.folder, pristine());
        session.program.Era = pelvane::test::FixtureEraTable();
        session.program.SeasonMonthNames = pelvane::test::SeasonMonthNames();
        core::LoadLeague(session.league, fx.folder, session.program.Era);
        start = pelvane::test::TotalsOnFile(session.league);
    }
    static int envNumber(const char* name, int otherwise) {
        const char* v = std::getenv(name);
        return v && std::atoi(v) > 0 ? std::atoi(v) : otherwise;
    }
    fs::path pristine() const { return tmp.path() / "pristine"; }
    // The league as it was before the season, read afresh, and nothing seen played.
    void startAfresh() {
        fs::remove_all(fx.folder);
        fs::copy(pristine(), fx.folder);
        core::LoadLeague(session.league, fx.folder, session.program.Era);
        seen.clear();
        seenSet.clear();
    }
    fs::path away() const { return tmp.path() / "away"; }
    std::unique_ptr<season::ui::AutoplayWindow> open() {
        // No player given: the window plays with the program's own, as the program opens it.
        auto w = std::make_unique<season::ui::AutoplayWindow>(session, hooks);
        w->show();
        return w;
    }
    // The same player, made as the window makes it, whose second day of games begins a little
    // late: the run's first games are then saved apart from the rest, and a failure of their
    // save comes to light while the run still posts games.
    std::unique_ptr<season::ui::AutoplayWindow> openWithALateSecondDay() {
        core::Program& program = session.program;
        player = std::make_unique<season::EngineGamePlayer>(session.league, program.Era, session.dice,
                                                            &program.Phrases, &program.Settings.SetupData,
                                                            &program.SeasonMonthNames);
        const int dayGames = session.league.ActiveTeamCount() / 2;
        gamesBegun = 0;
        player->BeforeDayGamePlays = [this, dayGames](std::size_t) {
            const int n = ++gamesBegun;
            if (n > dayGames && n <= 2 * dayGames)
                std::this_thread::sleep_for(season::kRunCommitWhenIdleAfter * 2);
            // The third day waits for the fault to strike the first save and for its writer to
            // give up, so the failure comes to light while games remain however slowly a loaded
            // machine writes.
            const DiskFault* fault = striking.load();
            if (fault && n > 2 * dayGames && n <= 3 * dayGames) {
                for (int wait = 0; wait < 500 && !fault->struck(); ++wait)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                std::this_thread::sleep_for(season::kRunCommitWhenIdleAfter);
            }
        };
        auto w = std::make_unique<season::ui::AutoplayWindow>(session, hooks, player.get());
        w->show();
        return w;
    }
    // "Play All Games" and the timer until it starts nothing more; notes each game the board
    // shows played, in the order they were first seen so.
    void playAll(season::ui::AutoplayWindow& w) {
        w.onPlayDayClicked(4);
        noteSeen();
        for (int tick = 0; tick < 2000 && w.autoplay().TimerMayStart(); ++tick) {
            w.onPlayTimer();
            noteSeen();
        }
    }
    void noteSeen() {
        const auto& games = session.league.ScheduleGames;
        for (std::size_t i = 0; i < games.size(); ++i)
            if (games[i].Status == "P" && seenSet.insert(static_cast<int>(i) + 1).second)
                seen.push_back(static_cast<int>(i) + 1);
    }
    std::string gameText(int index) const {
        const core::GameRecord& g = session.league.ScheduleGames.at(static_cast<std::size_t>(index - 1));
        const auto city = [&](int t) {
            return platform::TrimSpaces(session.league.Teams.at(static_cast<std::size_t>(t)).City);
        };
        // As the message shows it: record text made readable.
        return season::ui::q(city(g.VisitorTeam) + " at " + city(g.HomeTeam) + " (" +
                             season::DateLabelText(g.Month, g.Day, session.program.SeasonMonthNames) + ")")
            .toStdString();
    }
    int playedInMemory() const {
        int n = 0;
        for (const auto& g : session.league.ScheduleGames) n += g.Status == "P" ? 1 : 0;
        return n;
    }
    // The warnings shown from message `from` on.
    std::vector<QString> warningsFrom(std::size_t from) const {
        std::vector<QString> texts;
        for (std::size_t i = from; i < dialogs.shown.size(); ++i)
            if (dialogs.shown[i].icon == platform::qt::Icon::Warning) texts.push_back(dialogs.shown[i].text);
        return texts;
    }
    // The one message of a run that a failed save ended: how many games of the run were not kept
    // and which (the first of them, or each when few); the board and the progress count only
    // the games kept. Returns the message.
    QString expectLossTold(season::ui::AutoplayWindow& w, std::size_t from, const std::string& at) {
        const std::vector<QString> warnings = warningsFrom(from);
        EXPECT_EQ(warnings.size(), 1u) << at;
        if (warnings.empty()) return {};
        const std::string text = warnings.front().toStdString();
        std::vector<int> notKept;
        for (int index : seen)
            if (session.league.ScheduleGames.at(static_cast<std::size_t>(index - 1)).Status != "P")
                notKept.push_back(index);
        std::smatch m;
        if (!std::regex_search(text, m, std::regex("^(\\d+) games? played (was|were) not kept: "))) {
            ADD_FAILURE() << at << ": " << text;
            return warnings.front();
        }
        const int told = std::stoi(m[1]);
        // The games seen played and not kept, and of the day being posted those posted before
        // the failure came to light and the one it came to light in (never seen played).
        const int dayGames = static_cast<int>(session.league.ActiveTeamCount()) / 2;
        EXPECT_GE(told, std::max<int>(1, static_cast<int>(notKept.size()))) << at << ": " << text;
        EXPECT_LE(told, static_cast<int>(notKept.size()) + dayGames) << at << ": " << text;
        if (!notKept.empty()) {
            EXPECT_NE(text.find(gameText(notKept.front())), std::string::npos) << at << ": " << text;
        }
        for (std::size_t i = 0; told <= 4 && i < notKept.size(); ++i) {
            EXPECT_NE(text.find(gameText(notKept[i])), std::string::npos) << at << ": " << text;
        }
        // The board and the progress show only the games kept.
        for (const auto& tile : w.board().tiles)
            EXPECT_EQ(
                tile.played,
                session.league.ScheduleGames.at(static_cast<std::size_t>(tile.scheduleIndex - 1)).Status ==
                    "P")
                << at << ": tile of game " << tile.scheduleIndex;
        EXPECT_EQ(w.RunProgress->value(), static_cast<int>(seen.size() - notKept.size())) << at;
        EXPECT_EQ(w.RunProgress->value(), playedInMemory()) << at << ": the game being posted too";
        EXPECT_EQ(w.RunProgress->text().contains("not yet saved"), false) << at;
        return warnings.front();
    }
    // Every game the schedule holds played has its box score, its film, its SCORES record, and
    // the standings are the sums of them.
    void expectSeasonWhole(const std::string& at) {
        auto fresh = pelvane::test::MakeLoadContext(&fx);
        pelvane::test::ExpectLeagueWhole(fresh->league, start, at);
        std::set<int> played;
        for (std::size_t i = 0; i < fresh->league.ScheduleGames.size(); ++i)
            if (fresh->league.ScheduleGames[i].Status == "P") played.insert(static_cast<int>(i) + 1);
        EXPECT_EQ(played.size(), fresh->league.ScheduleGames.size())
            << at << ": the season played to its end";
        std::set<int> filmed;
        for (const auto& entry : fs::directory_iterator(fx.folder)) {
            const std::string name = entry.path().filename().string();
            if (name.size() < 4 || name.substr(name.size() - 4) != ".flm") continue;
            filmed.insert(std::atoi(name.c_str()));  // a film's name begins with its schedule game
            EXPECT_FALSE(season::ReadGameFilm(entry.path()).frames.empty()) << at << ": " << name;
        }
        EXPECT_EQ(filmed, played) << at << ": one film for each played game";
    }

    pelvane::test::TempFolder tmp;
    pelvane::test::FixtureLeague fx;
    core::Session session;
    season::ui::SeasonWindowHooks hooks;
    platform::qt::ScopedScriptedDialogs dialogs;
    pelvane::test::LeagueTotals start;
    std::vector<int> seen;
    std::set<int> seenSet;
    std::unique_ptr<season::EngineGamePlayer> player;
    std::atomic<int> gamesBegun{0};
    std::atomic<const DiskFault*> striking{nullptr};  // the fault the late days wait for
};

// One run struck at the k-th change: the message names the games not kept; then the disk is
// mended (the folder put back as it was before the season, made writable, space freed) and the
// rest of the season is played to its end.
void strikeAndRecover(AutoplayWindowFailureTest& t, Fault fault, int at, const std::string& only,
                      const std::string& why) {
    auto w = t.openWithALateSecondDay();
    const std::size_t from = t.dialogs.shown.size();
    {
        DiskFault disk(fault, at, t.fx.folder, t.away(), only);
        t.striking = &disk;
        t.playAll(*w);
        t.striking = nullptr;
        ASSERT_TRUE(disk.struck()) << why << ": the run ended before the fault";
        // It came to light while the run still posted games, which it stopped.
        EXPECT_LT(t.seen.size(), t.fx.scheduleGames) << why;
        const QString told = t.expectLossTold(*w, from, why);
        if (fault == Fault::FolderGone) {
            EXPECT_TRUE(told.contains("is no longer there")) << why << ": " << told.toStdString();
            // Nothing plays on from a league that could not be read again.
            const std::size_t refusedFrom = t.dialogs.shown.size();
            w->onPlayDayClicked(4);
            ASSERT_EQ(t.warningsFrom(refusedFrom).size(), 1u) << why;
            EXPECT_TRUE(
                t.warningsFrom(refusedFrom)[0].contains("No game is played until the league has been read"))
                << why << ": " << t.warningsFrom(refusedFrom)[0].toStdString();
            EXPECT_FALSE(fs::exists(t.fx.folder)) << why << ": nothing written where the folder was";
            // The user puts the folder back as it was before the season.
            fs::copy(t.pristine(), t.fx.folder);
        }
        disk.mend();
    }
    if (fault == Fault::FolderGone) {
        // Opened again, the window reads the league again from its files.
        w->hide();
        w->show();
    }
    const std::size_t restFrom = t.dialogs.shown.size();
    t.playAll(*w);
    EXPECT_TRUE(t.warningsFrom(restFrom).empty())
        << why << ": " << t.warningsFrom(restFrom).front().toStdString();
    EXPECT_EQ(t.dialogs.shown.back().text, "All requested games have been played.") << why;
    t.expectSeasonWhole(why);
}

TEST_F(AutoplayWindowFailureTest, EachFaultInARunIsToldWithTheGamesNotKeptAndTheSeasonEndsWhole) {
    struct Case {
        Fault fault;
        int at;                // the change to the journal's file it strikes at
        const char* expected;  // in the message
        bool journalLeft;      // an earlier save's journal could not be removed
    };
    // The folder gone and the disk full as the run's first save writes its journal; the folder
    // read-only from the start, with the journal of an earlier save that could not be removed
    // still there.
    const Case cases[] = {
        {Fault::FolderGone, 1, "is no longer there", false},
        {Fault::DiskFull, 1, "could not be written: No space left on device", false},
        {Fault::ReadOnly, 1, "an earlier journal is still here and could not be removed: Permission denied",
         true},
    };
    for (const Case& c : cases) {
        const std::string why = faultName(c.fault);
        startAfresh();
        if (c.journalLeft) {
            int journalChanges = 0;  // its write, then its removal
            platform::SetJournalChangeHook([&](const fs::path& file) {
                return file.filename() == platform::kJournalFileName && ++journalChanges == 2 ? EACCES : 0;
            });
            platform::CommitJournal(fx.folder, {});
            platform::SetJournalChangeHook({});
            ASSERT_TRUE(fs::exists(fx.folder / platform::kJournalFileName));
        }
        const std::size_t from = dialogs.shown.size();
        strikeAndRecover(*this, c.fault, c.at, platform::kJournalFileName, why);
        const std::vector<QString> told = warningsFrom(from);
        ASSERT_FALSE(told.empty()) << why;
        EXPECT_TRUE(told.front().contains(c.expected)) << why << ": " << told.front().toStdString();
        if (HasFailure()) return;
    }
}

// A save that fails while the league cannot be read again either (its schedule file turned into
// a folder): the message says so, and no game is played, posted or saved over the files from
// the tables left in memory until the league has been read again; the window opened again
// reads it, and the season ends whole.
TEST_F(AutoplayWindowFailureTest, ALeagueThatCouldNotBeReadAgainPlaysNothingUntilItIs) {
    auto w = open();
    const fs::path schedule = fx.folder / fx.scheduleFileName;
    const fs::path aside = tmp.path() / "schedule-aside";
    {
        DiskFault disk(Fault::DiskFull, 300, fx.folder, away());
        disk.alsoWhenStruck = [&] {
            fs::rename(schedule, aside);
            fs::create_directory(schedule);
        };
        playAll(*w);
        ASSERT_TRUE(disk.struck());
        const QString told = expectLossTold(*w, 0, "not read again");
        EXPECT_TRUE(told.contains("could not be read again")) << told.toStdString();
        disk.mend();
    }
    // The file is back; the tables in memory are still those the failed save left.
    fs::remove(schedule);
    fs::rename(aside, schedule);
    const platform::Bytes scores = platform::readDiskFile(fx.folder / core::kScoresFileName);
    const platform::Bytes games = platform::readDiskFile(schedule);
    const std::size_t from = dialogs.shown.size();
    w->onPlayDayClicked(4);
    for (int tick = 0; tick < 100 && w->autoplay().TimerMayStart(); ++tick) w->onPlayTimer();
    ASSERT_EQ(warningsFrom(from).size(), 1u);
    EXPECT_TRUE(warningsFrom(from)[0].contains("No game is played until the league has been read again"))
        << warningsFrom(from)[0].toStdString();
    w->close();  // the window's Exit saves no schedule from them either
    EXPECT_EQ(platform::readDiskFile(fx.folder / core::kScoresFileName), scores);
    EXPECT_EQ(platform::readDiskFile(schedule), games);
    w->show();
    const std::size_t restFrom = dialogs.shown.size();
    playAll(*w);
    EXPECT_TRUE(warningsFrom(restFrom).empty());
    EXPECT_EQ(dialogs.shown.back().text, "All requested games have been played.");
    expectSeasonWhole("read again");
}

// A save that fails while the schedule file is emptied: the league read again holds no game,
// and the run stops with its message without reaching for a game past the schedule's end.
TEST_F(AutoplayWindowFailureTest, AScheduleReadAgainShorterThanTheRunIsNeverIndexedPastItsEnd) {
    auto w = open();
    DiskFault disk(Fault::DiskFull, 300, fx.folder, away());
    disk.alsoWhenStruck = [&] { fs::resize_file(fx.folder / fx.scheduleFileName, 0); };
    playAll(*w);
    ASSERT_TRUE(disk.struck());
    ASSERT_EQ(warningsFrom(0).size(), 1u);
    EXPECT_TRUE(warningsFrom(0)[0].contains("not kept")) << warningsFrom(0)[0].toStdString();
    EXPECT_TRUE(session.league.ScheduleGames.empty());
}

// A full disk met first by a game's film, its box score or a file of the whole league: the
// message names the file that failed, with the game it belongs to when it is a game's own.
TEST_F(AutoplayWindowFailureTest, AFullDiskNamesTheFileThatFailedWithItsOwnGame) {
    const struct {
        const char* only;
        const char* kind;
    } cases[] = {{".flm", "film"}, {".BOX", "box score"}, {"HKPLAYER", "league file"}};
    for (const auto& c : cases) {
        startAfresh();
        auto w = open();
        const std::size_t from = dialogs.shown.size();
        DiskFault disk(Fault::DiskFull, 1, fx.folder, away(), c.only);
        playAll(*w);
        ASSERT_TRUE(disk.struck()) << c.kind;
        const std::string text = expectLossTold(*w, from, c.kind).toStdString();
        std::smatch m;
        ASSERT_TRUE(
            std::regex_search(text, m,
                              std::regex("The (film|box score|league file) \"([^\"]+)\" (of (.+) "
                                         "\\(([^)]+)\\) )?could not be saved: No space left on device")))
            << text;
        EXPECT_EQ(m[1], c.kind) << text;
        if (m[1] == "league file") {
            EXPECT_EQ(m[2], "HKPLAYER") << text;
            continue;
        }
        const std::string named = m[4].str() + " (" + m[5].str() + ")";
        // The game it names was played in this run and is not kept; a film's name begins with
        // the game's own number.
        int namedIndex = 0;
        for (std::size_t i = 0; i < session.league.ScheduleGames.size(); ++i)
            if (session.league.ScheduleGames[i].Status != "P" && gameText(static_cast<int>(i) + 1) == named)
                namedIndex = static_cast<int>(i) + 1;
        EXPECT_NE(namedIndex, 0) << text;
        if (m[1] == "film") {
            EXPECT_EQ(std::atoi(m[2].str().c_str()), namedIndex) << text;
        }
        if (HasFailure()) return;
    }
}

// A team's player record damaged on disk (stray bytes over it): the run says so, naming the file,
// the record and what to do, and stops there as at any game it cannot play; none of that team's
// games is posted, and nothing is written over another player.
TEST_F(AutoplayWindowFailureTest, ADamagedPlayerRecordIsNamedAndItsTeamsGamesAreNotPlayed) {
    const int entry = session.league.Teams.at(1).RosterPlayer(3);
    ASSERT_GE(entry, 1);
    {
        std::fstream file(fx.folder / "HKPLAYER", std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(static_cast<std::streamoff>(entry - 1) * 1500);
        const std::string stray(1500, 'A');
        file.write(stray.data(), static_cast<std::streamsize>(stray.size()));
    }
    const std::uintmax_t bytes = fs::file_size(fx.folder / "HKPLAYER");
    core::LoadLeague(session.league, fx.folder, session.program.Era);
    auto w = open();
    const std::size_t from = dialogs.shown.size();
    playAll(*w);
    const std::string record =
        "record " + std::to_string(entry) + " of the player file \"HKPLAYER\" holds player number 16705";
    bool named = false;
    for (std::size_t i = from; i < dialogs.shown.size(); ++i) {
        const std::string text = dialogs.shown[i].text.toStdString();
        named = named || (text.find(record) != std::string::npos &&
                          text.find("Restore HKPLAYER") != std::string::npos);
    }
    EXPECT_TRUE(named);
    for (const core::GameRecord& g : session.league.ScheduleGames) {
        if (g.VisitorTeam == 1 || g.HomeTeam == 1) {
            EXPECT_NE(g.Status, "P");
        }
    }
    EXPECT_EQ(fs::file_size(fx.folder / "HKPLAYER"), bytes);
}

// Three faults, each at three moments drawn from a seeded generator over the changes a whole
// season makes; PELVANE_CHAOS_SEED, PELVANE_CHAOS_MOMENTS and the league's size (above) make a
// longer run of it (scripts/autoplay-chaos.sh).
TEST_F(AutoplayWindowFailureTest, ASeasonStruckAtRandomMomentsNeverCrashesAndEndsWhole) {
    // The changes a whole season makes, counted on a copy.
    int changes = 0;
    {
        pelvane::test::TempFolder countTmp;
        core::Session counting;
        counting.program.Era = session.program.Era;
        counting.program.SeasonMonthNames = session.program.SeasonMonthNames;
        const fs::path copy = countTmp.path() / "league";
        fs::copy(pristine(), copy);
        core::LoadLeague(counting.league, copy, counting.program.Era);
        std::atomic<int> n{0};
        platform::SetJournalChangeHook([&n](const fs::path&) { return ++n, 0; });
        season::ui::AutoplayWindow w(counting, hooks);
        w.show();
        w.onPlayDayClicked(4);
        for (int tick = 0; tick < 2000 && w.autoplay().TimerMayStart(); ++tick) w.onPlayTimer();
        w.close();
        platform::SetJournalChangeHook({});
        changes = n;
    }
    ASSERT_GT(changes, 100);
    std::mt19937 dice(static_cast<unsigned>(envNumber("PELVANE_CHAOS_SEED", 93)));
    std::uniform_int_distribution<int> moment(1, changes - 1);
    const int moments = envNumber("PELVANE_CHAOS_MOMENTS", 3);
    for (Fault fault : {Fault::FolderGone, Fault::ReadOnly, Fault::DiskFull})
        for (int k = 0; k < moments; ++k) {
            const int at = moment(dice);
            const std::string why = std::string(faultName(fault)) + " at change " + std::to_string(at);
            startAfresh();
            auto w = open();
            const std::size_t from = dialogs.shown.size();
            bool struck = false;
            {
                DiskFault disk(fault, at, fx.folder, away());
                playAll(*w);
                struck = disk.struck();
                if (disk.struckBeforeAWrite()) expectLossTold(*w, from, why);
                if (fault == Fault::FolderGone && struck) fs::copy(pristine(), fx.folder);
                disk.mend();
            }
            w->hide();
            w->show();
            if (!fs::exists(fx.folder)) fs::copy(pristine(), fx.folder);
            // A moment past the run's last change strikes nothing: the season is whole already.
            if (struck) playAll(*w);
            expectSeasonWhole(why);
            if (HasFailure()) return;
        }
}

// The folder turned read-only once a save's journal is written: the save can be neither finished
// nor taken back, and its journal stays whole for the league's next opening, which keeps its games.
// The run's message tells those games apart from the games not kept; the opening says which it
// kept, and they are as many.
TEST_F(AutoplayWindowFailureTest, AFolderTurnedReadOnlyAfterTheJournalKeepsTheGamesTheMessageSaysItKeeps) {
    if (!pelvane::test::SetFolderTakesNoNames(fx.folder, false))
        GTEST_SKIP() << "the folder cannot be made read-only here";
    auto w = openWithALateSecondDay();
    const std::size_t from = dialogs.shown.size();
    std::atomic<bool> journalWritten{false}, struck{false};
    platform::SetJournalChangeHook([&](const fs::path& file) {
        if (struck) return 0;
        if (file.filename() == platform::kJournalFileName)
            journalWritten = true;
        else if (journalWritten)
            struck = pelvane::test::SetFolderTakesNoNames(fx.folder, true);
        return 0;
    });
    playAll(*w);
    platform::SetJournalChangeHook({});
    ASSERT_TRUE(pelvane::test::SetFolderTakesNoNames(fx.folder, false));
    ASSERT_TRUE(struck);
    const std::vector<QString> warnings = warningsFrom(from);
    ASSERT_EQ(warnings.size(), 1u);
    const std::string text = warnings[0].toStdString();
    std::smatch m;
    ASSERT_TRUE(std::regex_search(
        text, m,
        std::regex(
            "(\\d+) games? played (is|are) kept: its save is made whole when the league is opened next")))
        << text;
    const int kept = std::stoi(m[1]);
    EXPECT_TRUE(
        std::regex_search(text, std::regex("^(\\d+) games? played (was|were) not kept: |^The last save")))
        << text;
    EXPECT_NE(text.find("could not be read again"), std::string::npos) << text;
    // The first file refused is the first new file of the save, a kept game's film, named as such.
    EXPECT_NE(text.find("The film \""), std::string::npos) << text;
    // Nothing of the save was made while the folder took no changes.
    EXPECT_TRUE(fs::exists(fx.folder / platform::kJournalFileName));

    const std::size_t onDisk = core::LoadScores(fx.folder).size();
    core::League opened;
    const core::LeagueLoadReport report = core::LoadLeague(opened, fx.folder, session.program.Era);
    EXPECT_EQ(opened.PlayedGames.size(), onDisk + static_cast<std::size_t>(kept));
    ASSERT_FALSE(report.messages.empty());
    EXPECT_TRUE(std::regex_search(
        report.messages[0],
        std::regex("is made whole now: the " +
                   (kept == 1 ? std::string("game ") : std::to_string(kept) + " games of "))))
        << report.messages[0];
    pelvane::test::ExpectLeagueWhole(opened, start, "after the opening");
}

}  // namespace
