#include <gtest/gtest.h>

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
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/Text1252.h"
#include "season/EngineGamePlayer.h"
#include "season/GameMail.h"
#include "season/LeadersFile.h"
#include "support/FixtureLeague.h"
#include "support/TempFolder.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/MarkupNames.h"
#include "tools/exchange/GameExchange.h"
#include "tools/exchange/GameImport.h"

namespace {

namespace fs = std::filesystem;
using namespace tools::exchange;

constexpr int kGamesPlayed = 8;

std::vector<int> statsOf(const core::StatBlockRecord& b) {
    return {b.GamesPlayed,
            b.GamesStarted,
            b.Goals,
            b.Assists,
            b.PlusMinus,
            b.PenaltyMinutes,
            b.IceSeconds,
            b.PowerPlaySeconds,
            b.ShortHandedSeconds,
            b.Shifts,
            b.ShotsOnGoal,
            b.PowerPlayGoals,
            b.PowerPlayAssists,
            b.ShortHandedGoals,
            b.ShortHandedAssists,
            b.FaceoffsWon,
            b.FaceoffsLost,
            b.GameWinningGoals,
            b.MissedShots,
            b.PenaltyShotAttempts,
            b.PenaltyShotGoals,
            b.Giveaways,
            b.EmptyNetGoals,
            b.Hits,
            b.BlockedShots,
            b.Takeaways,
            b.GoalsAgainst,
            b.PenaltyShotsFaced,
            b.PenaltyShotGoalsAgainst,
            b.Wins,
            b.Losses,
            b.Ties,
            b.Saves,
            b.Shutouts,
            b.OvertimeLosses};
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

// Two members' copies of the sample league: games the first plays go to the second as the
// export writes them (one of them first as the game-data mail sends it), and both copies then
// hold the same standings, player statistics and leaders.
TEST(GameExchangeCopies, TwoCopiesAgreeAfterTheirGamesAreExportedAndImported) {
    pelvane::test::TempFolder tmp;
    const fs::path source = fs::path(PELVANE_INSTALL_DIR) / core::kSampleLeagueFolderName;
    const fs::path a = tmp.path() / "a" / core::kSampleLeagueFolderName;
    const fs::path b = tmp.path() / "b" / core::kSampleLeagueFolderName;
    fs::create_directories(a.parent_path());
    fs::create_directories(b.parent_path());
    fs::copy(source, a, fs::copy_options::recursive);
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

    core::Dice dice(20261218);
    season::EngineGamePlayer player(first, era, dice);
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

    // The first game as the "Game Finished" dialog mails it to the statistician.
    core::AddressBookRecord book = core::LoadAddressBook(a);
    book.MemberInUse[1] = 1;
    book.MemberNames[1] = "Statistician";
    book.MemberEmails[1] = "stats@example.org";
    book.MemberStatistician[1] = 1;
    const auto mail = season::ComposeGameDataMail(a, book, "Mailed Game", first.PlayedGames[0].BoxFile);
    ASSERT_TRUE(mail.written) << mail.message;

    ImportContext ctx{second, era, dice};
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
    // loads a team (the player's form and the computer manager's scratches) and what the injury
    // draw of the copy that played leaves beside the return date (the kind of injury, its flag
    // and the season share it took), which the exchanged game does not carry.
    int recordsDiffering = 0;
    for (std::size_t n = 1; n < first.Players.size(); ++n) {
        const auto& x = first.Players[n];
        core::PlayerRecord y = second.Players[n];
        y.RealityAdjustment = x.RealityAdjustment;
        y.InactiveMark = x.InactiveMark;
        y.InjuryKind = x.InjuryKind;
        y.InjuryFlag = x.InjuryFlag;
        y.ActiveStartMonth = x.ActiveStartMonth;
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
    EXPECT_EQ(first.Teams[1].City, pelvane::test::markup::kCity);
    int differing = 0;
    for (std::size_t n = 1; n < first.Players.size(); ++n) {
        const auto& x = first.Players[n];
        const auto& y = second.Players[n];
        if (statsOf(x.Stats[1]) != statsOf(y.Stats[1]) || x.HatTricks != y.HatTricks ||
            x.ShutoutStreak != y.ShutoutStreak || x.PointStreak != y.PointStreak) {
            ++differing;
            ADD_FAILURE() << "player " << n << ": " << ::testing::PrintToString(statsOf(x.Stats[1]))
                          << " here, " << ::testing::PrintToString(statsOf(y.Stats[1])) << " imported";
            if (differing > 5) break;
        }
    }
    const platform::Bytes leaders = platform::readDiskFile(a / season::kLeadersFileName);
    ASSERT_FALSE(leaders.empty());
    EXPECT_EQ(platform::readDiskFile(b / season::kLeadersFileName), leaders);
}

}  // namespace
