// Seeded whole games between teams of the sample league, played by the computer from the
// opening faceoff to the end: none may hang, and the team counts of the resolution must be the
// sums of their players'.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "core/Session.h"
#include "core/teamload/SideRatings.h"
#include "core/teamload/TeamLoad.h"
#include "engine/control/HeadlessGame.h"
#include "engine/driver/GamePreparation.h"
#include "engine/game/GameContext.h"
#include "platform/Paths.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Game;

// The real resolution with the least of the goal branch and the end stage where they leave it
// undone: a goal on the scoreboard with a faceoff after it (a tied game never ends), the play's
// time (without it the clock never moves) and the defending side.
class ResolutionWithPlayTime : public engine::ResolutionService {
public:
    void ResolvePlay(engine::GameContext& ctx) override {
        Game& g = ctx.game;
        g.clock.PlayTime = kUnset;
        const auto score = g.score.SideScores;
        engine::ResolutionService::ResolvePlay(ctx);
        const bool goal =
            g.flow.PlayResult == engine::Word::Goal || g.flow.PlayResult == engine::Word::ClearGoal;
        if (goal && score == g.score.SideScores) {
            ++g.score.SideScores[g.driver.OpeningPuckSide];
            g.flow.PlaySituation = engine::Word::FaceoffCenter1;
            g.flow.PuckSide = 1;
        }
        if (g.clock.PlayTime != kUnset) return;
        g.flow.DefendingSide = g.flow.PuckSide == 1 ? 2 : 1;
        ctx.clock.ComputePlayTime(ctx);
    }

private:
    static constexpr double kUnset = -1;
};

class SampleLeagueGames : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        home_ = new pelvane::test::TempFolder;
        session_ = new core::Session;
        std::vector<std::string> messages;
        core::StartSession(*session_, core::ResolveProgramPaths(home_->path().string(), nullptr, nullptr),
                           PELVANE_INSTALL_DIR, messages);
        for (std::size_t t = 1; t < session_->league.Teams.size() && t <= core::kMaxTeams; ++t)
            if (session_->league.Teams[t].Active == 1) teams_.push_back(static_cast<int>(t));
    }
    static void TearDownTestSuite() {
        delete session_;
        delete home_;
    }

    struct Outcome {
        engine::HeadlessResult result;
        std::unique_ptr<Game> game;
        std::unique_ptr<core::GameSides> loaded;  // the sides as the game began
    };

    // Plays one computer-against-computer game with its own seed, of the stored kind given:
    // stored before the game is prepared or, as an exhibition's start stores it, after.
    static Outcome play(std::uint64_t seed, int visitor, int home, const char* kind = "E",
                        bool storedAfterPreparing = false) {
        core::Session& s = *session_;
        auto game = std::make_unique<Game>();
        Game& g = *game;
        core::Dice dice(seed);
        engine::PlayServices services;
        ResolutionWithPlayTime resolution;
        services.resolution = &resolution;
        engine::NullGameView view;
        engine::NoWaitService wait;
        g.Sides.GameKind = storedAfterPreparing ? "L" : kind;
        g.Sides.PlayoffGame = false;
        g.Sides.RealFightDataFlag = core::RealFightDataFlagOf(s.league.Players);
        g.Sides.FullSeason2020Flag = core::FullSeason2020FlagOf(s.league.Players);
        const int teams[3] = {0, visitor, home};
        for (int side = 1; side <= 2; ++side) {
            g.Sides.SideTeam[side] = static_cast<std::int16_t>(teams[side]);
            g.Sides.SideControl[side] = "C";
            core::TeamLoad load{s.league,          s.program.Era,   dice, g.Sides, teams[side], side,
                                g.start.GameMonth, g.start.GameDay, {}};
            core::LoadTeam(load);
        }
        engine::GameContext ctx{g,    s.league, s.program.Era,      dice,   services,
                                view, wait,     &s.program.Phrases, nullptr};
        engine::PrepareGame(ctx);
        if (storedAfterPreparing) g.Sides.GameKind = kind;
        auto loaded = std::make_unique<core::GameSides>(g.Sides);
        engine::BeginGamePlay(ctx);
        const engine::HeadlessResult result = engine::PlayGameHeadless(ctx);
        return {result, std::move(game), std::move(loaded)};
    }

    static pelvane::test::TempFolder* home_;
    static core::Session* session_;
    static std::vector<int> teams_;
};
pelvane::test::TempFolder* SampleLeagueGames::home_ = nullptr;
core::Session* SampleLeagueGames::session_ = nullptr;
std::vector<int> SampleLeagueGames::teams_;

int playerSum(const Game& g, int side, std::int16_t core::StatBlockRecord::*field) {
    int sum = 0;
    for (int slot = 1; slot <= core::kSideSlots; ++slot)
        sum += g.Sides.SidePlayers[side][slot].stats(3).*field;
    return sum;
}

TEST_F(SampleLeagueGames, EndWithoutHangAndTeamCountsAreTheirPlayersSums) {
    ASSERT_GE(teams_.size(), 2u);
    constexpr int kGames = 40;
    for (int n = 0; n < kGames; ++n) {
        const int visitor = teams_[static_cast<std::size_t>(n) % teams_.size()];
        const int home = teams_[static_cast<std::size_t>(n * 3 + 1) % teams_.size()];
        if (visitor == home) continue;
        SCOPED_TRACE("game " + std::to_string(n));
        const Outcome o = play(7000 + static_cast<std::uint64_t>(n), visitor, home);
        const Game& g = *o.game;
        EXPECT_EQ(o.result, engine::HeadlessResult::GameOver);
        for (int side = 1; side <= 2; ++side) {
            EXPECT_EQ(g.resolution.TeamHits[side], playerSum(g, side, &core::StatBlockRecord::Hits));
            EXPECT_EQ(g.resolution.TeamMissedShots[side],
                      playerSum(g, side, &core::StatBlockRecord::MissedShots));
            EXPECT_EQ(g.resolution.TeamBlockedShots[side],
                      playerSum(g, side, &core::StatBlockRecord::BlockedShots));
        }
    }
}

// Each stored kind plays as that kind, stored before the game was prepared or after it: an
// exhibition marks no player as having played the game and its penalty lines give no season
// minutes; a league or playoff game (or a kind the program does not know) does both.
TEST_F(SampleLeagueGames, EachStoredKindPlaysAsItsKind) {
    ASSERT_GE(teams_.size(), 2u);
    const struct {
        const char* kind;
        bool storedAfterPreparing;
        bool exhibition;
    } cases[] = {{"E", false, true},  {"L", false, false}, {"P", false, false},
                 {"X", false, false}, {"E", true, true},   {"P", true, false}};
    const std::regex seasonMinutes(R"( \([0-9]+\),)");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("kind ") + c.kind +
                     (c.storedAfterPreparing ? " stored after preparing" : ""));
        int onIce = 0, markedPlayed = 0, penaltyLines = 0, minutesLines = 0;
        for (int n = 0; n < 3; ++n) {
            const Outcome o = play(9100 + static_cast<std::uint64_t>(n), teams_[0], teams_[1], c.kind,
                                   c.storedAfterPreparing);
            const Game& g = *o.game;
            ASSERT_EQ(o.result, engine::HeadlessResult::GameOver);
            for (int side = 1; side <= 2; ++side)
                for (int slot = 1; slot <= core::kSideSlots; ++slot) {
                    if (g.energy.GameIceSeconds[side][slot] <= 0) continue;
                    ++onIce;
                    const int before = o.loaded->SidePlayers[side][slot].Stats[2].GamesPlayed;
                    const int after = g.Sides.SidePlayers[side][slot].Stats[2].GamesPlayed;
                    if (after == 1 && before != 1) ++markedPlayed;
                    EXPECT_EQ(after, c.exhibition ? before : 1) << side << "/" << slot;
                }
            const auto& st = g.specialTeams;
            for (int i = 1; i <= st.PenaltySummaryCount; ++i) {
                ++penaltyLines;
                if (std::regex_search(st.PenaltySummaryLines[static_cast<std::size_t>(i)], seasonMinutes))
                    ++minutesLines;
            }
        }
        EXPECT_GT(onIce, 0);
        EXPECT_GT(penaltyLines, 0);
        if (c.exhibition) {
            EXPECT_EQ(minutesLines, 0);
        } else {
            EXPECT_GT(markedPlayed, 0);
            EXPECT_GT(minutesLines, 0);
        }
    }
}

}  // namespace
