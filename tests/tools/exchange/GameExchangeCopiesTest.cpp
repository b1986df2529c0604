#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "core/league/SampleLeagueInstall.h"
#include "core/records/AddressBook.h"
#include "core/records/PlayerFile.h"
#include "core/records/ScheduleFiles.h"
#include "core/records/TeamFiles.h"
#include "core/teamload/TeamLoadRecords.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/Text1252.h"
#include "season/BoxScoreFile.h"
#include "season/EngineGamePlayer.h"
#include "season/GameHighlights.h"
#include "season/GameMail.h"
#include "season/LeadersFile.h"
#include "support/FixtureLeague.h"
#include "support/TempFolder.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/MarkupNames.h"
#include "tests/support/SampleLeagueCopy.h"
#include "tests/support/SeasonMonths.h"
#include "tools/exchange/GameExchange.h"
#include "tools/exchange/GameImport.h"

namespace {

namespace fs = std::filesystem;
using namespace tools::exchange;

constexpr int kGamesPlayed = 24;

// A player's season statistics (stat block 1) as the player file stores them: every field of the
// block, whatever fields it gains.
platform::Bytes seasonStatsOf(const core::PlayerRecord& p) {
    const platform::Bytes bytes = platform::packRecord(p);
    const auto from = bytes.begin() + core::PlayerRecord::kStatsOffset + core::StatBlockRecord::kLength;
    return platform::Bytes(from, from + core::StatBlockRecord::kLength);
}

std::vector<int> standingsOf(const core::TeamRecord& t) {
    std::vector<int> v = {t.ReplayWins,        t.ReplayLosses,     t.ReplayTies,   t.ReplayOvertimeLosses,
                          t.HomeWins,          t.HomeLosses,       t.ShootoutWins, t.SeasonCounter1179,
                          t.StandingsMarks[0], t.StandingsMarks[1]};
    for (const auto& r : t.LastGameResults) v.push_back(r.empty() ? 0 : r[0]);
    v.push_back(t.HomeTies);
    v.push_back(t.HomeOvertimeLosses);
    // The team's own and its opponents' totals of the replayed season.
    for (const core::TeamStatsBlock* block : {&t.TeamStatsA[0], &t.TeamStatsB[0]}) {
        v.insert(v.end(), block->LeadIntegers.begin(), block->LeadIntegers.end());
        v.insert(v.end(), block->Longs.begin(), block->Longs.end());
        v.insert(v.end(), block->TrailIntegers.begin(), block->TrailIntegers.end());
    }
    return v;
}

// A goalie beaten before his first save of the game (here in play, his shootout's goals against
// aside): his run of saves started again at that goal, though the saves he made since are all
// the game's.
bool beatenBeforeHisFirstSave(const season::StoredGame& g) {
    for (std::size_t s = 1; s <= 2; ++s)
        for (std::size_t k = 1; k <= static_cast<std::size_t>(core::kSideSlots); ++k) {
            const auto& line = g.GameStats[s][k];
            if (g.TimeOnIce[s][k] > 0 && line.GoalsAgainst > 0 && line.Saves > 0 &&
                g.GoalieSaveRun[s][k] == line.Saves)
                return true;
        }
    return false;
}

// A player thrown out of a game without a game misconduct: the first brawler of his side, whose
// misconduct ends as an ejection but counts as a misconduct.
bool brawlerThrownOut(const season::StoredGame& g) {
    for (std::size_t s = 1; s <= 2; ++s)
        for (std::size_t k = 1; k <= static_cast<std::size_t>(core::kSideSlots); ++k)
            if (g.GameEjections[s][k] >= 1 && g.GameGameMisconducts[s][k] == 0 &&
                g.GameMisconducts[s][k] >= 1)
                return true;
    return false;
}

// The seeds of the games, each for what its games hold besides goals, saves and injuries.
struct ExchangeSeed {
    std::uint32_t seed;
    bool timedMisconduct;           // a timed misconduct, which ends a run of games without one here only
    bool beatenBeforeFirstSave;     // a goalie beaten before his first save of a game
    bool brawlerThrownOut = false;  // a brawler thrown out, with a misconduct and no game misconduct
};

class GameExchangeCopies : public ::testing::TestWithParam<ExchangeSeed> {};

// Two members' copies of the sample league: games the first plays go to the second as the
// export writes them (one of them first as the game-data mail sends it), and both copies then
// hold the same files: standings, player records (injuries too), records, leaders, top games,
// played games and box files, highlights and the injury history.
TEST_P(GameExchangeCopies, TwoCopiesAgreeAfterTheirGamesAreExportedAndImported) {
    pelvane::test::TempFolder tmp;
    const fs::path a = pelvane::test::CopySampleLeague(tmp.path() / "a" / core::kSampleLeagueFolderName);
    const fs::path b = tmp.path() / "b" / core::kSampleLeagueFolderName;
    fs::create_directories(b.parent_path());
    core::EraTable era = pelvane::test::FixtureEraTable();
    core::TakeSeasonEraRows(a, era);
    core::League first, second;
    core::LoadLeague(first, a, era);
    // Both copies carry names outside plain ASCII with markup characters: the team's city goes
    // into its opponents' records (their last opponent), the players' names into the leaders.
    {
        using namespace pelvane::test::markup;
        first.Teams[1].City = kCity;
        first.Teams[1].Nickname = kNickname;
        core::SaveTeams(a, first.Teams);
        auto players = core::readLeaguePlayers(a);
        const std::pair<std::string, std::string> names[] = {{kFirst1, kLast1}, {kFirst2, kLast2}};
        for (int slot = 1; slot <= 2; ++slot) {
            auto& p = players.at(static_cast<std::size_t>(first.Teams[1].RosterPlayer(slot)));
            std::tie(p.FirstName, p.LastName) = names[slot - 1];
        }
        core::saveLeaguePlayers(a, players);
    }
    fs::copy(a, b, fs::copy_options::recursive);
    core::LoadLeague(first, a, era);
    core::LoadLeague(second, b, era);

    const ExchangeSeed& param = GetParam();
    core::Dice dice(param.seed);
    const core::SeasonMonthNameList months = pelvane::test::SeasonMonthNames();
    season::EngineGamePlayer player(first, era, dice, nullptr, nullptr, &months);
    player.EntryDate = "12-17-2026";
    int played = 0;
    for (std::size_t i = 0; i < first.ScheduleGames.size() && played < kGamesPlayed; ++i) {
        const core::GameRecord e = first.ScheduleGames[i];
        if (e.Status == "P") continue;
        season::GameToPlay game;
        game.visitor = e.VisitorTeam;
        game.home = e.HomeTeam;
        game.calendarMonth = e.Month;
        game.seasonMonth = core::SeasonMonthOf(e.Month);
        game.day = e.Day;
        game.gameYear = e.Year;
        game.scheduleIndex = static_cast<int>(i) + 1;
        const auto out = player.PlayAndPost(game);
        ASSERT_TRUE(out.posted) << out.message;
        ++played;
    }
    ASSERT_EQ(first.PlayedGames.size(), static_cast<std::size_t>(kGamesPlayed));
    if (param.beatenBeforeFirstSave) {
        ASSERT_TRUE(std::any_of(first.PlayedGames.begin(), first.PlayedGames.end(), [&](const auto& played) {
            const auto g = season::LoadBoxScoreFile(a, played.BoxFile);
            return g && beatenBeforeHisFirstSave(*g);
        }));
    }
    if (param.brawlerThrownOut) {
        ASSERT_TRUE(std::any_of(first.PlayedGames.begin(), first.PlayedGames.end(), [&](const auto& played) {
            const auto g = season::LoadBoxScoreFile(a, played.BoxFile);
            return g && brawlerThrownOut(*g);
        }));
    }
    // The games hurt players and left highlights: the files below have lines to agree on.
    ASSERT_FALSE(platform::readDiskFile(a / season::kInjuryHistoryFileName).empty());
    ASSERT_FALSE(platform::readDiskFile(a / season::kHighlightsFileName).empty());

    // The first game as the "Game Finished" dialog mails it to the statistician.
    core::AddressBookRecord book = core::LoadAddressBook(a);
    book.MemberInUse[1] = 1;
    book.MemberNames[1] = "Statistician";
    book.MemberEmails[1] = "stats@example.org";
    book.MemberStatistician[1] = 1;
    const auto mail = season::ComposeGameDataMail(a, book, "Mailed Game", first.PlayedGames[0].BoxFile);
    ASSERT_TRUE(mail.written) << mail.message;

    ImportContext ctx{second, era, dice, &months};
    ImportHooks hooks;
    std::vector<std::string> messages;
    hooks.Critical = [&](const std::string& text, const std::string&) { messages.push_back(text); };
    auto run = ImportExchangeFiles(ctx, {a / "Mailed Game.HKX"}, hooks);
    ASSERT_EQ(run.files.size(), 1u);
    EXPECT_EQ(run.files[0].imported, 1) << ::testing::PrintToString(run.files[0].notes);

    const auto rows = ExportRowsOf(first.PlayedGames, first.Teams);
    std::vector<int> records;
    for (const auto& row : rows) records.push_back(row.ScoresRecord);
    const ExportOutcome exported = ExportGames(a, first.PlayedGames, records, tmp.path() / "games.HKX");
    ASSERT_EQ(exported.written, kGamesPlayed);
    run = ImportExchangeFiles(ctx, {exported.file}, hooks);
    EXPECT_EQ(run.files[0].imported, kGamesPlayed - 1) << ::testing::PrintToString(run.files[0].notes);
    EXPECT_EQ(run.files[0].alreadyPlayed, 1);
    EXPECT_FALSE(fs::exists(exported.file));

    core::LoadLeague(first, a, era);
    core::LoadLeague(second, b, era);
    ASSERT_EQ(second.PlayedGames.size(), first.PlayedGames.size());
    for (std::size_t i = 0; i < first.ScheduleGames.size(); ++i)
        EXPECT_EQ(second.ScheduleGames[i].Status, first.ScheduleGames[i].Status) << "schedule game " << i + 1;
    for (std::size_t t = 1; t < first.Teams.size(); ++t) {
        EXPECT_EQ(standingsOf(second.Teams[t]), standingsOf(first.Teams[t])) << "team " << t;
        // Every counter of the team record as well (penalties, fights, power plays, periods).
        EXPECT_EQ(platform::packRecord(second.Teams[t]), platform::packRecord(first.Teams[t]))
            << "team " << t;
    }
    ASSERT_EQ(second.Players.size(), first.Players.size());
    // Every player record alike, byte for byte, but for what each copy draws for itself when it
    // loads a team for a game (the player's form and the computer manager's scratches): a draw
    // made when the game began, not a count the game posted. And the run of games without a
    // misconduct: a game played here ends it on any misconduct, an imported one on a game
    // misconduct only, so the importing copy's run is never the shorter.
    int recordsDiffering = 0, runsLonger = 0;
    for (std::size_t n = 1; n < first.Players.size(); ++n) {
        const auto& x = first.Players[n];
        core::PlayerRecord y = second.Players[n];
        y.RealityAdjustment = x.RealityAdjustment;
        y.InactiveMark = x.InactiveMark;
        EXPECT_GE(y.GamesWithoutMisconduct, x.GamesWithoutMisconduct) << "player " << n;
        runsLonger += y.GamesWithoutMisconduct > x.GamesWithoutMisconduct ? 1 : 0;
        y.GamesWithoutMisconduct = x.GamesWithoutMisconduct;
        const auto here = platform::packRecord(x);
        const auto there = platform::packRecord(y);
        if (here == there) continue;
        std::size_t at = 0;
        while (here[at] == there[at]) ++at;
        if (++recordsDiffering <= 5)
            ADD_FAILURE() << "player " << n << " (" << platform::cp1252ToUtf8(x.FirstName + " " + x.LastName)
                          << ") differs first at offset " << at << ": " << int(here[at]) << " here, "
                          << int(there[at]) << " imported";
    }
    EXPECT_EQ(recordsDiffering, 0);
    if (param.timedMisconduct) {
        EXPECT_GE(runsLonger, 1) << "the games hold a timed misconduct, which ends the run here only";
    }
    // Every other file the posting wrote for those games, byte for byte.
    struct Unlike {
        const char* name;  // a file name, or an extension with its dot
        const char* why;
    };
    static const Unlike kByDesign[] = {
        {"HKPLAYER", "compared record by record above"},
        {".flm", "the exchange file carries no film"},
        {"HKTICKER", "the score ticker follows the games this copy plays as they are played"},
        {".HKX", "the exchange files themselves"},
        {".eml", "the mail of the first game"},
        {".zip", "the mail's zipped exchange file"},
        {"HKADDRESSBOOK", "the first copy's members, to whom it mailed its first game"},
    };
    auto byDesign = [](const std::string& name) {
        for (const Unlike& u : kByDesign)
            if (platform::asciiLower(name) == platform::asciiLower(u.name) ||
                (u.name[0] == '.' && platform::asciiLower(name).ends_with(platform::asciiLower(u.name))))
                return true;
        return false;
    };
    std::vector<std::string> compared;
    for (const std::string& name : platform::folderEntryNames(a)) {
        if (byDesign(name)) continue;
        compared.push_back(name);
        EXPECT_TRUE(platform::existsInFolder(b, name)) << name << " is missing from the importing copy";
        const platform::Bytes here = platform::readDiskFile(a / name);
        const platform::Bytes there = platform::readDiskFile(platform::findInFolder(b, name));
        if (here == there) continue;
        std::size_t at = 0;
        while (at < here.size() && at < there.size() && here[at] == there[at]) ++at;
        ADD_FAILURE() << name << " differs first at byte " << at << " of " << here.size() << " here and "
                      << there.size() << " imported";
    }
    for (const std::string& name : platform::folderEntryNames(b))
        if (!byDesign(name) && !platform::existsInFolder(a, name))
            ADD_FAILURE() << name << " only in the importing copy";
    // The files that carry what the games posted are among those compared.
    for (const char* name : {"HKTEAMS", "SCORES", "HkRecords", "HkLeaders", "HkTop40", "HkInjuryHistory",
                             "HkHighlights.txt", "BOX1.BOX"})
        EXPECT_TRUE(std::any_of(
            compared.begin(), compared.end(),
            [&](const std::string& n) { return platform::asciiLower(n) == platform::asciiLower(name); }))
            << name << " was not compared";
    EXPECT_EQ(first.Teams[1].City, pelvane::test::markup::kCity);
    int differing = 0;
    for (std::size_t n = 1; n < first.Players.size() && differing <= 5; ++n) {
        const auto& x = first.Players[n];
        const auto& y = second.Players[n];
        if (seasonStatsOf(x) != seasonStatsOf(y) || x.HatTricks != y.HatTricks ||
            x.ShutoutStreak != y.ShutoutStreak || x.PointStreak != y.PointStreak) {
            ++differing;
            ADD_FAILURE() << "player " << n << ": goals " << x.Stats[1].Goals << ", assists "
                          << x.Stats[1].Assists << " here, " << y.Stats[1].Goals << ", " << y.Stats[1].Assists
                          << " imported";
        }
    }
    const platform::Bytes leaders = platform::readDiskFile(a / season::kLeadersFileName);
    ASSERT_FALSE(leaders.empty());
    EXPECT_EQ(platform::readDiskFile(b / season::kLeadersFileName), leaders);
}

INSTANTIATE_TEST_SUITE_P(Seeds, GameExchangeCopies,
                         ::testing::Values(ExchangeSeed{20261236, true, false},
                                           ExchangeSeed{20261290, false, true},
                                           ExchangeSeed{20266854, false, false, true}));

}  // namespace
