// A seeded run of a few hundred plays through the real driver, with a scripted resolution that
// moves the game between every kind of situation, call, strength and score. Each play's weights
// (as the stages leave them and as the draw's bands) and its result are written out and compared
// with the stored run in golden/play_run.txt, so moving or retyping the engine's code cannot
// change a single weight unnoticed. After a change that is meant to alter the weights, run the
// test once with PELVANE_WRITE_GOLDEN=1 to store the new run, and review its difference.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/OutcomeWeights.h"
#include "engine/PlayDriver.h"
#include "tests/engine/PlayDriverFixture.h"

namespace {

using engine::Game;
using engine::GameContext;
using pelvane::test::DriverFixture;

constexpr int kPlays = 400;
constexpr double kScriptedPlayTime = 9;

constexpr std::array<const char*, 10> kSituations = {
    "NEUTRAL-ZONE",     "DEFENSE-ZONE",        "OFFENSE-ZONE",        "OFFENSE-SHOOTER", "RUSH",
    "FACEOFF-CENTER-1", "FACEOFF-DEFENSE-1-2", "FACEOFF-NEUTRAL-2-1", "DEFENSE-ZONE",    "NEUTRAL-ZONE"};
constexpr std::array<const char*, 4> kRushTypes = {"1-0", "2-1", "3-1", "3-2"};
constexpr std::array<const char*, 13> kCalls = {
    "BALANCED",   "SAFE",       "SHOOT",      "PASS",      "AGGRESSIVE", "CLEAR",  "PENETRATE",
    "SKATE/PASS", "DUMP/CHASE", "PLAY-SHOOT", "PASS-SAFE", "RETREAT",    "ADVANCE"};

void appendWeights(std::string& out, const engine::PlayWeights& w) {
    char buf[512];
    std::snprintf(buf, sizeof buf,
                  "gc=%.17g shot=%d setup=%d pass=%d goal=%d save=%d block=%d miss=%d clear=%d "
                  "offs=%d pdef=%d poff=%d pboth=%d fight=%d to=%d sh=%.17g/%.17g/%.17g",
                  w.GoalChance, w.ShotWeight, w.SetupWeight, w.PassWeight, w.GoalWeight, w.SaveWeight,
                  w.BlockWeight, w.MissWeight, w.ClearWeight, w.OffsidesWeight, w.PenaltyDefWeight,
                  w.PenaltyOffWeight, w.PenaltyBothWeight, static_cast<int>(w.FightWeight), w.TurnoverWeight,
                  w.ToDefenseShare, w.ToNeutralShare, w.ToRushShare);
    out += buf;
}

// The resolution's stand-in: records the drawn result and the bands it was drawn from, then
// moves the game on by a fixed script.
class ScriptedResolution : public engine::ResolutionService {
public:
    std::string* out = nullptr;
    int resolved = 0;

    void ResolvePlay(GameContext& ctx) override {
        Game& g = ctx.game;
        *out += " | bands ";
        appendWeights(*out, g);
        *out += " | ";
        *out += g.PlayResult;
        ++resolved;
        g.PlayStartSides = {g.PuckSide, g.DefendingSide};
        g.PlayStartSkaters = g.SkatersOnIce;
        g.PreviousOnIce = g.OnIceSlots;
        g.PlayTime = kScriptedPlayTime;
        const int n = g.NewPbpLine();
        g.PbpLines[static_cast<std::size_t>(n)] = "the play";

        for (int side = 1; side <= 2; ++side)
            for (int slot = 1; slot <= core::kSideSlots; ++slot) {
                int& box = g.PenaltyBoxSeconds[side][slot];
                if (box <= 0) continue;
                box -= static_cast<int>(kScriptedPlayTime);
                if (box <= 0) {
                    box = 0;
                    g.ShorthandedPenalty[side][slot] = 0;
                }
            }

        const std::string& r = g.PlayResult;
        const std::string next =
            kSituations[static_cast<std::size_t>(resolved * 7 + r.size()) % kSituations.size()];
        if (r == "GOAL") {
            ++g.SideScores[g.PuckSide];
            g.PlaySituation = "FACEOFF-CENTER-1";
            g.PuckSide = 1;
        } else if (r == "PENALTY") {
            const int side = g.PenaltySides[g.DefendingSide] > 0 ? g.DefendingSide : g.PuckSide;
            const int slot = g.OnIceSlots[side][1 + resolved % 3];
            if (slot >= 1) {
                g.ShorthandedPenalty[side][slot] = 1;
                g.PenaltyBoxSeconds[side][slot] = 120;
            }
            g.PlaySituation = next;
        } else if (r.rfind("TO", 0) == 0) {
            g.PuckSide = 3 - g.PuckSide;
            g.PlaySituation = next;
        } else if (r == "SAVE" || r == "MISS" || r == "BLOCK") {
            g.PlaySituation = resolved % 2 == 0 ? "OFFENSE-ZONE" : next;
        } else {
            g.PlaySituation = next;
        }
        g.DefendingSide = 3 - g.PuckSide;
        g.RushType = kRushTypes[static_cast<std::size_t>(resolved) % kRushTypes.size()];
    }
};

// The shooter pick's stand-in: each pick takes the next skater of the puck side's unit.
class RotatingShooter : public engine::ParticipantService {
public:
    int picks = 0;
    void PickShooter(GameContext& ctx) override {
        Game& g = ctx.game;
        ++picks;
        g.ActingSlot = g.OnIceSlots[g.PuckSide][1 + picks % 5];
    }
};

std::string goldenPath() { return std::string(PELVANE_SOURCE_DIR) + "/tests/engine/golden/play_run.txt"; }

std::string playRun() {
    ScriptedResolution resolution;
    RotatingShooter shooter;
    engine::PlayServices services;
    services.resolution = &resolution;
    services.participants = &shooter;
    DriverFixture fx(&services);
    Game& g = *fx.game;
    g.Sides.GameKind = std::string("L");
    g.PlaySituation = std::string("FACEOFF-CENTER-1");
    g.RushType = std::string("2-1");
    std::string out;
    resolution.out = &out;
    for (int i = 0; i < kPlays && g.GameOver != "Y"; ++i) {
        g.PlayCall = kCalls[static_cast<std::size_t>(i * 5 + i / 13) % kCalls.size()];
        for (int pos = 1; pos <= 5; ++pos) g.SpotCodes[static_cast<std::size_t>(pos)] = 1 + (i + pos * 2) % 5;
        // Late in the last period a trailing side sends a sixth skater for its goalie.
        for (int side = 1; side <= 2; ++side) {
            const bool trailing = g.SideScores[side] < g.SideScores[3 - side];
            const bool pull = trailing && g.CurrentPeriod == 3 && g.PeriodSecondsLeft < 240;
            g.ExtraAttacker[side] = g.ExtraAttackerOnIce[side] = pull ? 1 : 0;
            g.OnIceSlots[side][6] = pull ? 10 : 19;
        }
        char head[96];
        std::snprintf(head, sizeof head, "%03d p%d %4d %s %s %s ", i, g.CurrentPeriod,
                      static_cast<int>(g.PeriodSecondsLeft), g.PlaySituation.c_str(), g.PlayCall.c_str(),
                      g.StrengthText.c_str());
        out += head;
        if (!engine::BeginPlay(fx.ctx)) {
            out += "no play\n";
            continue;
        }
        engine::ComputeOutcomeWeights(fx.ctx);
        appendWeights(out, g);
        engine::FinishPlay(fx.ctx);
        out += '\n';
    }
    char tail[96];
    std::snprintf(tail, sizeof tail, "end %d-%d period %d next %.9g\n", g.SideScores[1], g.SideScores[2],
                  g.CurrentPeriod, static_cast<double>(fx.dice.Fraction()));
    out += tail;
    return out;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(GoldenPlayRun, WeightsAndResultsMatchTheStoredRun) {
    const std::string run = playRun();
    if (const char* write = std::getenv("PELVANE_WRITE_GOLDEN"); write != nullptr && *write == '1') {
        std::ofstream(goldenPath(), std::ios::binary) << run;
    }
    std::ifstream in(goldenPath(), std::ios::binary);
    ASSERT_TRUE(in) << "no stored run at " << goldenPath();
    std::stringstream stored;
    stored << in.rdbuf();
    const std::vector<std::string> expected = linesOf(stored.str());
    const std::vector<std::string> actual = linesOf(run);
    ASSERT_GE(actual.size(), 300u);  // a few hundred plays
    for (std::size_t i = 0; i < std::min(expected.size(), actual.size()); ++i)
        ASSERT_EQ(actual[i], expected[i]) << "first difference at line " << i + 1;
    EXPECT_EQ(actual.size(), expected.size());
}

}  // namespace
