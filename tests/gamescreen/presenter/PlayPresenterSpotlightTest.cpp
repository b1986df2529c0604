// The presenter's last steps: the spotlight cards after the play, and the play trace before it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamescreen/presenter/PlayPresenter.h"
#include "tests/support/GameFixture.h"

namespace {

using gamescreen::PlayPresenter;
using gamescreen::PresentStepKind;

struct Env : pelvane::test::GameFixture {
    PlayPresenter presenter;
    core::SetupRecord setup;
    Env() : GameFixture(5) {
        services.presenter = &presenter;
        setup.ViewComputerPlays = 1;
        setup.PostPlayPopups.fill(1);
        game->Sides.SideControl = {"", "H", "C"};
        game->Sides.GameKind = "E";
    }
    // A goal by slot 7 of side 1 at centre, as a two-line play; `event` flashes with its shot.
    void goal(char event = 0) {
        engine::Game& g = *game;
        g.pbp.ClearPlayLines();
        g.pbp.PbpLines[static_cast<std::size_t>(g.pbp.NewPbpLine())] = "Shot";
        g.pbp.PbpLines[static_cast<std::size_t>(g.pbp.NewPbpLine())] = "Goal";
        g.pbp.PbpLineEvents[1] = event;
        g.flow.PlayResult = engine::Word::Goal;
        g.marks.PlayStartSides = {1, 2};
        g.marks.PreviousOnIce[1][2] = 7;
        g.ice.ActingSlot = 7;
        engine::GameContext c = ctx(&setup);
        c.presenter.ShowPlayResult(c);
    }
    std::vector<std::pair<PresentStepKind, int>> tail() {
        std::vector<std::pair<PresentStepKind, int>> out;
        while (auto step = presenter.NextStep())
            if (step->kind != PresentStepKind::Line) out.emplace_back(step->kind, step->pauseMs);
        return out;
    }
};

using Steps = std::vector<std::pair<PresentStepKind, int>>;

// A flash left on the rink (a hit, a takeaway) stands a second more at the play's last step,
// after the cards' own delay, before the window is handed back.
TEST(PlayPresenterSpotlight, AFlashOnTheRinkHoldsTheHandBackASecondMore) {
    Env env;
    env.setup.PostPlayPopupClose = 3;
    env.setup.ShowTurnoverIcon = 1;
    env.goal('H');
    const Steps flashed = env.tail();
    ASSERT_FALSE(flashed.empty());
    EXPECT_EQ(flashed.back(), (std::pair{PresentStepKind::SpotlightsOut, 1000}));
    EXPECT_EQ(flashed[flashed.size() - 2], (std::pair{PresentStepKind::Spotlight, 3000}));
    env.setup.ShowTurnoverIcon = 0;
    env.goal('H');
    EXPECT_EQ(env.tail().back(), (std::pair{PresentStepKind::SpotlightsOut, 0}));
}

TEST(PlayPresenterSpotlight, TheCardsFollowTheLampAndCloseAfterTheirDelay) {
    Env env;
    env.setup.PostPlayPopupClose = 3;
    env.goal();
    EXPECT_EQ(env.tail(), (Steps{{PresentStepKind::ClearPanel, 0},
                                 {PresentStepKind::PlayEnd, 0},
                                 {PresentStepKind::LampOut, 0},
                                 {PresentStepKind::Spotlight, 3000},
                                 {PresentStepKind::SpotlightsOut, 0}}));
    // "Click To Close": the cards stay after the play.
    env.setup.PostPlayPopupClose = 0;
    env.goal();
    const Steps stay = env.tail();
    ASSERT_FALSE(stay.empty());
    EXPECT_EQ(stay.back(), (std::pair{PresentStepKind::Spotlight, 0}));
    // Two computer sides with a close delay get no cards at all.
    env.game->Sides.SideControl = {"", "C", "C"};
    env.setup.PostPlayPopupClose = 2;
    env.goal();
    EXPECT_EQ(env.tail().back().first, PresentStepKind::LampOut);
}

TEST(PlayPresenterSpotlight, TheTraceIsAskedBeforeThePlayAndNoStopsIt) {
    Env env;
    std::vector<std::string> asked;
    env.presenter.traceBox = [&](const std::string& text) {
        asked.push_back(text);
        return false;  // "No": tracing stops, the game goes on
    };
    env.goal();
    EXPECT_TRUE(asked.empty());  // off until asked for
    env.presenter.trace.everyPlay = true;
    env.goal();
    env.goal();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].find("\rShot\rGoal\r"), std::string::npos);
    EXPECT_NE(asked[0].find("Playresult:GOAL"), std::string::npos);
    EXPECT_TRUE(env.presenter.Presenting());  // every play was still queued to be shown
}

}  // namespace

namespace {

TEST(PlayPresenterSpotlight, TheWrapUpOfAGoalAsksForASave) {
    Env env;
    env.goal();
    int lampOut = 0;
    while (auto step = env.presenter.NextStep()) {
        if (step->kind != PresentStepKind::LampOut) continue;
        ++lampOut;
        EXPECT_TRUE(step->play->wrapUp.autosave);
    }
    EXPECT_EQ(lampOut, 1);
}

}  // namespace
