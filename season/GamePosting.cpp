#include "season/GamePosting.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "core/records/RecordsBook.h"
#include "core/records/ScheduleEntry.h"
#include "core/records/ScheduleFiles.h"
#include "core/settings/WordLists.h"
#include "core/teamload/SaveTeam.h"
#include "core/teamload/TeamLoad.h"
#include "platform/FolderStore.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "season/BoxScoreFile.h"
#include "season/GameHighlights.h"
#include "season/LeadersFile.h"
#include "season/PlayedGamePosting.h"
#include "season/PlayoffBracket.h"
#include "season/PlayoffSeriesPosting.h"
#include "season/PostingRun.h"
#include "season/PostingSupport.h"
#include "season/RecordsPosting.h"
#include "season/StatisticsPosting.h"
#include "season/TickerPosting.h"
#include "season/Top40File.h"

namespace season {

using namespace posting;

namespace {

namespace fs = std::filesystem;

// Kept beside "SCORES" under a store: the number the next box score file takes, so a run of
// postings does not look through the folder and every game for it.
struct NextBoxNumber {
    std::size_t number = 0;
};
// Kept beside the schedule file under a store: its bytes are those a posting's save left.
struct ScheduleAsPosted {};

// Both sides in one save, so each team file is written once per game.
void saveSides(PostingContext& ctx) {
    int month = ctx.game.GameMonth;
    int day = ctx.game.GameDay;
    core::TeamLoad visitor{ctx.league, ctx.era, ctx.dice, ctx.sides, at(ctx.sides.SideTeam, 1),
                           1,          month,   day,      {}};
    core::TeamLoad home{ctx.league, ctx.era, ctx.dice, ctx.sides, at(ctx.sides.SideTeam, 2),
                        2,          month,   day,      {}};
    core::TeamLoad* loads[] = {&visitor, &home};
    core::SaveTeams(loads, &ctx.game.TimeOnIce);
}

// The game's box file. Its play log, play-by-play and text lines, the bulk of the stored game,
// are lent to the stored game for the save instead of copied: they are the game's again when the
// save returns or throws.
void saveGamesBoxFile(PostingContext& ctx, const std::string& boxFileName) {
    FinishedGame& g = ctx.game;
    struct Lent {
        FinishedGame& game;
        std::vector<StoredLogEntry> playLog;
        std::vector<std::string> pbpLines, textLines;
        ~Lent() {
            game.PlayLog = std::move(playLog);
            game.PbpLines = std::move(pbpLines);
            game.TextBoxLines = std::move(textLines);
        }
    } lent{g, std::move(g.PlayLog), std::move(g.PbpLines), std::move(g.TextBoxLines)};
    StoredGame stored = StoredGameOf(ctx.league, ctx.sides, g);
    struct Back {
        StoredGame& stored;
        Lent& lent;
        void swapLent() {
            std::swap(stored.PlayLog, lent.playLog);
            std::swap(stored.PbpLines, lent.pbpLines);
            std::swap(stored.TextLines, lent.textLines);
        }
        ~Back() { swapLent(); }
    } back{stored, lent};
    back.swapLent();
    SaveBoxScoreFile(ctx.league.LeagueFolder, boxFileName, stored);
}

// The injury names are the program's fixed list: a caller that hands none over gets it, so an
// injury is never posted without its name.
InjuryWords injuryWords(const PostingContext& ctx) {
    static const core::WordTables program = [] {
        core::WordTables words;
        core::LoadInjuryNames(words);
        return words;
    }();
    InjuryWords words = ctx.words;
    if (!words.InjuryNames) words.InjuryNames = &program.InjuryNames;
    return words;
}

// The all-leagues records book is kept in a folder of its own that exists; a league kept in
// that very folder has only the one book, which takes the game once.
bool keepsAllTimeRecords(const PostingContext& ctx) {
    std::error_code ec;
    if (ctx.allTimeRecordsFolder.empty() || !std::filesystem::is_directory(ctx.allTimeRecordsFolder, ec))
        return false;
    return !std::filesystem::equivalent(ctx.allTimeRecordsFolder, ctx.league.LeagueFolder, ec);
}

// One posting's changes to the league's files (and the all-leagues records book), made together
// or not at all. Left without commit() (a stage or a file failed) or failing at its commit, the
// posting's changes are undone, the run's games still pending are committed, and the league in
// memory is read again from its files: nothing of the game stays, and a retry posts it once.
class PostingTransaction {
public:
    explicit PostingTransaction(PostingContext& ctx)
        : ctx_(ctx),
          transaction_(ctx.league.LeagueFolder,
                       keepsAllTimeRecords(ctx)
                           ? core::AllLeaguesRecordsBook(ctx.allTimeRecordsFolder, ctx.league.LeagueFolder)
                           : std::filesystem::path()) {
        if (keepsAllTimeRecords(ctx)) transaction_.store().cover(ctx.allTimeRecordsFolder);
    }
    PostingTransaction(const PostingTransaction&) = delete;
    PostingTransaction& operator=(const PostingTransaction&) = delete;
    ~PostingTransaction() {
        if (committed_) return;
        transaction_.rollback();
        try {
            transaction_.store().commit();
        } catch (const std::exception&) {
            // Those games are lost with this one; the league read below no longer holds them.
        }
        reloadLeague();
    }
    void commit() {
        committed_ = true;  // a failure from here on is handled here
        try {
            transaction_.commit();
        } catch (...) {
            reloadLeague();
            throw;
        }
    }

private:
    void reloadLeague() noexcept {
        try {
            if (ctx_.beforeReadAgain) ctx_.beforeReadAgain();
            // A league that cannot be read again is marked so, and nothing plays on from it.
            ReadLeagueAgain(ctx_.league, ctx_.era);
        } catch (const std::exception&) {
            ctx_.league.NotReadAgain = "The league could not be read again after a failed save.";
        }
    }
    PostingContext& ctx_;
    platform::FolderTransaction transaction_;
    bool committed_ = false;
};

}  // namespace
PostingOutcome PostFinishedGame(PostingContext& ctx) {
    auto& g = ctx.game;
    auto& sides = ctx.sides;
    auto& league = ctx.league;
    PostingOutcome out;

    if (anyShootoutGoal(g)) g.GameWinningGoalSlot = 0;
    if (g.NetClient) {
        out.message = "A network client does not post the game; the host does.";
        return out;
    }
    if (g.Posted) {
        out.message = "This game has been posted already.";
        return out;
    }
    // Tables that may hold games their files do not would carry those games into the files.
    if (!league.NotReadAgain.empty()) {
        out.message = "The game was not posted: the league must be read again from its files first. " +
                      league.NotReadAgain;
        return out;
    }
    if (auto mismatch = FindReconcileMismatch(sides, g)) {
        out.message = "The game was not posted: " + *mismatch;
        return out;
    }
    if (auto refusal = playoffFolderRefusal(league, sides, g)) {
        out.message = *refusal;
        return out;
    }
    const std::string kind = sides.GameKind;
    const bool exhibition = kind == "E";
    if ((kind == "L" || sides.PlayoffGame) &&
        playedGamesOnFile(league.LeagueFolder) >= core::kMaxScheduleGames) {
        out.message = "The game was not posted: the played-games list \"" +
                      std::string(core::kScoresFileName) + "\" holds " +
                      std::to_string(core::kMaxScheduleGames) + " games already.";
        return out;
    }
    if (!exhibition) findScheduleGame(league, sides, g);
    if (g.AutoplayGame && !exhibition && g.CurrentGameIndex >= 1 &&
        static_cast<std::size_t>(g.CurrentGameIndex) <= league.ScheduleGames.size() &&
        league.ScheduleGames[static_cast<std::size_t>(g.CurrentGameIndex - 1)].Status == "P") {
        out.message = "This game has been posted already.";
        return out;
    }
    // A schedule game set on neutral ice (its byte 118 is 1) is played there, whatever the game
    // was started with:
    // its home team gets no home record for it and its box score names no arena.
    if (!exhibition && g.CurrentGameIndex >= 1 &&
        static_cast<std::size_t>(g.CurrentGameIndex) <= league.ScheduleGames.size() &&
        league.ScheduleGames[static_cast<std::size_t>(g.CurrentGameIndex - 1)].ScheduleMark == 1)
        g.NeutralIce = true;
    g.Posted = true;
    PostingTransaction transaction(ctx);

    const auto& rules = league.Rules.LeagueRules;
    const bool imported = g.ImportedGame != nullptr;
    if (!exhibition && !imported && rules.GameScoreTicker == 1 && !g.AnalysisMode)
        appendFinalTicker(league, sides, g);
    setGoalieDecisions(g);
    setGameWinningGoal(g);
    postMilestones(sides, g);
    // One posted game in three gets the injury stage.
    if (!imported && ctx.dice.RollDie(3) == 1 && !exhibition)
        PostGameInjuries(league, sides, g, ctx.era, injuryWords(ctx), ctx.dice);
    // Exhibitions keep the league files as they were, highlights included. An imported game
    // gets the highlights and injury history lines the copy that played it wrote.
    if (!exhibition) out.Highlights = PostGameHighlights(league, sides, g, injuryWords(ctx));

    const int otlPoint = rules.OvertimeLossPoint;
    const std::string monthName = ctx.words.SeasonMonthNames && g.GameMonth >= 1 && g.GameMonth <= 12
                                      ? (*ctx.words.SeasonMonthNames)[static_cast<std::size_t>(g.GameMonth)]
                                      : std::string();
    // A schedule game of autoplay gets its entry in the schedule below, and its text box score is
    // built then, with the standings after it; any other game's is built here.
    const bool scheduleEntry = g.AutoplayGame && !exhibition && g.CurrentGameIndex >= 1 &&
                               static_cast<std::size_t>(g.CurrentGameIndex) <= league.ScheduleGames.size();
    // Built afresh from the game in memory, so a stored copy never holds an older game's text; a
    // playoff game's tells its series with this game counted.
    const auto boxText = [&] {
        BoxScoreInput box = BoxScoreInputOf(league, sides, g, ctx.boxLayout, monthName);
        if (sides.PlayoffGame) countGameInBoxSeries(box, league, sides, g);
        return BuildBoxScoreText(box);
    };
    if (!scheduleEntry) g.TextBoxLines = boxText();
    if (!exhibition && !imported && rules.SaveGameFilms == 1) {
        static const core::SeasonMonthNameList kNoMonthNames{};
        g.FilmFileName =
            FilmFileNameFor(g.CurrentGameIndex, g.GameMonth, g.GameDay,
                            ctx.words.SeasonMonthNames ? *ctx.words.SeasonMonthNames : kNoMonthNames,
                            teamOf(league, sides.SideTeam[1]).City, g.SideScores[1],
                            teamOf(league, sides.SideTeam[2]).City, g.SideScores[2]);
        if (g.FilmBytes.empty())
            WriteGameFilm(league.LeagueFolder, g.FilmFileName, g.FilmFrames);
        else
            WritePackedGameFilm(league.LeagueFolder, g.FilmFileName, std::move(g.FilmBytes));
    }
    PerSide<int> sideAssists{};
    if (!exhibition) {
        for (int side = 1; side <= 2; ++side) postTeamCounters(league, sides, g, side);
        for (int side = 1; side <= 2; ++side) postPlayers(league, sides, g, side, otlPoint, sideAssists);
        postStandings(league, sides, g, otlPoint);
    }
    const auto& folder = league.LeagueFolder;
    if (kind == "L") {
        const RecordsDate date{g.CalendarMonth, g.GameDay, g.GameYear};
        PostGameRecords(folder, league, sides, g.TimeOnIce, date);
        if (!sides.PlayoffGame && rules.AllTimeRecords == 1 && keepsAllTimeRecords(ctx))
            PostGameRecords(ctx.allTimeRecordsFolder, league, sides, g.TimeOnIce, date);
    }
    const std::size_t onFile = playedGamesOnFile(folder);
    out.PlayedGameCount = static_cast<int>(onFile);
    // The number after the played games, or past any box number already used (a box file or a
    // game naming one) when that is higher: a number is never given twice.
    // Under a store the last posting left the next number beside "SCORES"; it stands while the
    // file is as that posting left it.
    const fs::path scoresFile = platform::findInFolder(folder, core::kScoresFileName);
    platform::FolderStore* store = platform::FolderStore::covering(scoresFile);
    const std::shared_ptr<NextBoxNumber> keptNumber =
        store ? store->kept<NextBoxNumber>(scoresFile) : nullptr;
    const std::size_t boxNumber =
        std::max(onFile + 1, keptNumber ? keptNumber->number
                                        : static_cast<std::size_t>(NextBoxFileNumber(
                                              folder, league.PlayedGames, league.ScheduleGames)));
    out.BoxFileName = boxFileNameFor(boxNumber);
    if (kind == "L") {
        saveSides(ctx);
        UpdateLeadersFile(league, sides);
        UpdateTop40File(league, sides, g.CalendarMonth, g.GameDay, out.BoxFileName);
    }
    if (scheduleEntry) {
        const bool othersChanged = writeScheduleEntry(league, sides, g, otlPoint, out.BoxFileName);
        g.TextBoxLines = boxText();
        // Under a store, a schedule file still as the last posting saved it needs this game's
        // entry alone: a run's postings change nothing else of the schedule.
        const auto scheduleFile =
            platform::joinBareName(folder, platform::TrimSpaces(league.Rules.ScheduleFileText));
        platform::FolderStore* scheduleStore =
            scheduleFile ? platform::FolderStore::covering(*scheduleFile) : nullptr;
        const bool asPosted = scheduleStore && scheduleStore->kept<ScheduleAsPosted>(*scheduleFile);
        if (othersChanged || !asPosted ||
            !core::SaveScheduleEntry(folder, league.Rules.ScheduleFileText, league.ScheduleGames,
                                     static_cast<std::size_t>(g.CurrentGameIndex - 1), league.CalendarYear,
                                     teamOf(league, 1).SeasonYear))
            core::SaveSchedule(folder, league.Rules.ScheduleFileText, league.ScheduleGames,
                               league.CalendarYear, teamOf(league, 1).SeasonYear);
        if (scheduleStore) scheduleStore->keep(*scheduleFile, std::make_shared<ScheduleAsPosted>());
    }
    if (kind == "L" || sides.PlayoffGame) {
        const std::size_t n = onFile + 1;
        // The file decides the record number; memory follows it so no record is written blank.
        if (league.PlayedGames.size() != onFile) league.PlayedGames = core::LoadScores(folder);
        league.PlayedGames.push_back(playedGameRecord(league, sides, g, otlPoint, rules.PeriodFormat[0],
                                                      sideAssists, out.BoxFileName));
        appendPlayedGame(folder, n, league.PlayedGames.back());
        if (store) store->keep(scoresFile, std::make_shared<NextBoxNumber>(NextBoxNumber{boxNumber + 1}));
        if (g.ImportedRecords)
            SaveBoxScoreRecords(folder, out.BoxFileName, *g.ImportedRecords);
        else if (imported)
            SaveBoxScoreFile(folder, out.BoxFileName, *g.ImportedGame);
        else
            saveGamesBoxFile(ctx, out.BoxFileName);
        out.PlayedGameCount = static_cast<int>(n);
    }
    if (sides.PlayoffGame) postPlayoffSeries(league, sides, g, out.BoxFileName);
    std::vector<std::string> storedGames = g.InProgressFiles;
    if (!g.ResumedFile.empty()) storedGames.push_back(g.ResumedFile);
    for (const std::string& name : storedGames)
        if (const auto saved = platform::joinBareName(folder, name)) platform::removeFile(*saved);
    transaction.commit();
    out.posted = true;
    out.FilmFileName = g.FilmFileName;
    return out;
}

}  // namespace season
