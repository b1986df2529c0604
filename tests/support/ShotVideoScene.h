#pragma once
// The shot video tests' bare game: six players a side, a rink with every marker placed and shown,
// and a pacer and sound player that record what they are asked and wait for nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gamescreen/video/ShotLog.h"
#include "gamescreen/video/ShotVideo.h"

namespace pelvane::test::shot_video {

using engine::Word;
using gamescreen::RinkModel;
using gamescreen::ShotLog;

constexpr double kHorizontalW = 10080, kHorizontalH = 4500;
constexpr double kVerticalW = 4500, kVerticalH = 10500;

// Records every pause and every picture shown; sleeps for none.
struct RecordingPacer : gamescreen::VideoPacer {
    std::vector<int> sleeps;
    int yields = 0;
    std::vector<RinkModel> shown;
    bool keepPictures = false;
    void Show(const RinkModel& m) override {
        if (keepPictures) shown.push_back(m);
    }
    void Sleep(int ms) override { sleeps.push_back(ms); }
    void Yield() override { ++yields; }
};

struct RecordingSounds : gamescreen::VideoSounds {
    std::vector<std::pair<int, int>> lines;  // (line, code)
    void PlayLineSound(int line, int code) override { lines.emplace_back(line, code); }
    void PlayEffect(gamescreen::ScenePlayer, int, int, int) override {}
};

// A game with six players a side on the ice and a rink with every marker placed and shown.
struct Scene {
    std::unique_ptr<engine::Game> game = std::make_unique<engine::Game>();
    RinkModel model;
    ShotLog log;
    gamescreen::ShotScene scene;
    gamescreen::ReplayFrames frames;
    RecordingPacer pacer;
    core::Dice dice;

    explicit Scene(int orientation = 0, std::uint64_t seed = 11) : dice(seed) {
        game->modes.ZoomTarget = Word::None;
        model.settings.RinkOrientation = orientation;
        const double w = orientation == 1 ? kVerticalW : kHorizontalW;
        const double h = orientation == 1 ? kVerticalH : kHorizontalH;
        gamescreen::SizeRinkModel(model, w, h);
        for (int side = 1; side <= 2; ++side)
            for (int p = 1; p <= 6; ++p) {
                game->ice.OnIceSlots[static_cast<std::size_t>(side)][static_cast<std::size_t>(p)] = p;
                game->Sides.SidePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(p)]
                    .OffenseRating = 70;
                const int k = RinkModel::Marker(side, p);
                auto& l = model.label(k);
                l.Left = w * (side == 1 ? 0.3 : 0.6) + 150.0 * p;
                l.Top = h * 0.15 * p;
                l.Visible = true;
                l.Caption = "P" + std::to_string(k);
                gamescreen::CentreShape(model, k);
            }
        // The goalies in their nets, as the horizontal view stores them.
        model.GoalieMarkerLeft = {0, gamescreen::Nearest(0.055 * w),
                                  gamescreen::Nearest(0.925 * w - 0.6 * model.label(1).Width)};
        model.GoalieMarkerTop = {0, gamescreen::Nearest(h / 2 - model.label(1).Height / 2),
                                 gamescreen::Nearest(h / 2 - model.label(1).Height / 2)};
        model.label(6).Left = model.GoalieMarkerLeft[1];
        model.label(6).Top = model.GoalieMarkerTop[1];
        model.label(12).Left = model.GoalieMarkerLeft[2];
        model.label(12).Top = model.GoalieMarkerTop[2];
        model.Puck = {w / 2, h / 2, 120, 120, true};
    }
    // Logs a shot by side `side`'s position 2 at line 1.
    void logShot(int side, Word result, int range, int spot = 3, Word call = Word::Shoot) {
        gamescreen::ShotFacts f;
        f.actingSlot = 2;
        f.offenseSide = side;
        f.playCall = call;
        f.playResult = result;
        f.playSituation = Word::OffenseZone;
        f.shotRange = range;
        f.spotCode = spot;
        f.defenseSkatersOnIce = 4;  // no random blocker
        ASSERT_TRUE(gamescreen::LogShotForVideo(log, f, dice));
        game->flow.PlayResult = result;
    }
    gamescreen::ShotVideoInputs in() { return {*game, log, 1, {0, 0, false, false}, nullptr, nullptr}; }
};

}  // namespace pelvane::test::shot_video
