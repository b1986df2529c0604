#pragma once
// The posting tests' fixture: a fixture league loaded into a game context, a finished game of
// it ready to post, and the league folder's files read back as bytes.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/records/PlayerFile.h"
#include "core/records/RecordsBook.h"
#include "core/records/ScheduleFiles.h"
#include "core/teamload/TeamLoad.h"
#include "platform/Bytes.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "season/BoxScoreFile.h"
#include "season/GamePosting.h"
#include "season/LeadersFile.h"
#include "season/PostingRun.h"
#include "season/Top40File.h"
#include "support/FixtureLeague.h"
#include "support/TempFolder.h"

namespace posting_test {

using pelvane::test::TempFolder;
using Files = std::map<std::string, std::string>;

inline Files folderImage(const std::filesystem::path& folder) {
    Files files;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(e.path(), std::ios::binary);
        files[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

inline std::string fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline constexpr int kPlayers = 20;
inline constexpr int kGoalie = 19;  // the fixture's goalies stand in the last two slots

// A fixture league of two teams with the first schedule game's teams loaded on the sides and a
// hand-filled finished game between them.
class GamePostingTest : public ::testing::Test {
public:
    void SetUp() override {
        fx = pelvane::test::WriteFixtureLeague(tmp.path(), 2, kPlayers);
        ctx = pelvane::test::MakeLoadContext(&fx);
        league().Rules.LeagueRules.OvertimeLossPoint = 1;
        const auto& first = league().ScheduleGames.at(0);
        loadSide(first.VisitorTeam, 1);
        loadSide(first.HomeTeam, 2);
        sides().GameKind = "L";
        game.CalendarMonth = first.Month;
        game.GameDay = first.Day;
        game.GameMonth = 3;
        game.GameYear = 2000;
        game.EntryDate = "12-17-2026";
        for (int side = 1; side <= 2; ++side) game.GoalieOfRecord[static_cast<std::size_t>(side)] = kGoalie;
    }

    core::League& league() { return ctx->league; }
    core::GameSides& sides() { return *ctx->sides; }
    core::PlayerRecord& player(int side, int slot) {
        return sides().SidePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)];
    }
    core::StatBlockRecord& gameStats(int side, int slot) { return player(side, slot).Stats[2]; }
    core::TeamRecord& teamOnSide(int side) {
        return league().Teams[static_cast<std::size_t>(sides().SideTeam[static_cast<std::size_t>(side)])];
    }
    void loadSide(int team, int side) {
        ctx->load.CurrentTeam = team;
        ctx->load.CurrentSide = side;
        sides().SideTeam[static_cast<std::size_t>(side)] = static_cast<std::int16_t>(team);
        core::LoadTeam(ctx->load);
    }

    // Goals of a side, each scorer's slot in order, with assists from `assister`; the other
    // side's goalie saves `saves` and the shots on goal follow.
    void scoreGoals(int side, std::initializer_list<int> scorers, int assister, int saves) {
        const auto s = static_cast<std::size_t>(side);
        int n = 0;
        for (int slot : scorers) {
            gameStats(side, slot).Goals += 1;
            gameStats(side, slot).ShotsOnGoal += 1;
            game.GoalScorers[s][static_cast<std::size_t>(++n)] = slot;
            gameStats(side, assister).Assists += 1;
        }
        game.SideScores[s] = n;
        const int other = side == 1 ? 2 : 1;
        gameStats(other, kGoalie).Saves = static_cast<std::int16_t>(saves);
        gameStats(other, kGoalie).GoalsAgainst = static_cast<std::int16_t>(n);
        game.ShotsOnGoal[s] = saves + n;
    }

    void playEveryone(int seconds, int goalieSeconds) {
        for (int side = 1; side <= 2; ++side)
            for (int slot = 1; slot <= kPlayers; ++slot) {
                if (slot == kPlayers) continue;  // the backup goalie sits
                gameStats(side, slot).GamesPlayed = 1;
                game.TimeOnIce[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)] =
                    slot == kGoalie ? goalieSeconds : seconds;
            }
    }

    // Visitors 2, home 3 after one overtime period.
    void overtimeHomeWin() {
        playEveryone(1000, 3900);
        scoreGoals(1, {1, 1}, 2, 18);
        scoreGoals(2, {1, 1, 2}, 3, 22);
        gameStats(1, 2).FaceoffsWon = 10;
        gameStats(1, 2).FaceoffsLost = 12;
        gameStats(2, 2).FaceoffsWon = 12;
        gameStats(2, 2).FaceoffsLost = 10;
        game.OvertimeLossFlag = true;
        game.CurrentPeriod = 4;
    }

    season::PostingOutcome post() {
        season::PostingContext pc{league(), sides(), game, ctx->era, ctx->dice};
        return season::PostFinishedGame(pc);
    }

    TempFolder tmp;
    pelvane::test::FixtureLeague fx;
    std::unique_ptr<pelvane::test::FixtureLoadContext> ctx;
    season::FinishedGame game;
};

}  // namespace posting_test
